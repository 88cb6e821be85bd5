/*
 * Loads the whole template set on the first lookup and answers from memory afterwards. Each lookup
 * method calls LoadIfNeeded before it touches the vector. The vector is filled once and not
 * resized later, so the schedule pointers handed out stay valid as long as the manager lives.
 */
#include "foundation/schedule/CRecordScheduleMgr.h"

#include "foundation/CError.h"
#include "foundation/db/RecordScheduleTemplateDataProcess.h"

#include <algorithm>
#include <string>

KORVANE_SINGLETON_INSTANTIATE(Korvane::CRecordScheduleMgr)

namespace Korvane {

CRecordScheduleMgr::CRecordScheduleMgr() : m_bLoaded(false) {}

CRecordScheduleMgr::~CRecordScheduleMgr() = default;

void CRecordScheduleMgr::LoadIfNeeded()
{
    // The acquire pairs with the release store below: a thread that reads true also sees the
    // filled vector. The second test, under the lock, stops a thread that waited there from
    // loading again.
    if (m_bLoaded.load(std::memory_order_acquire)) return;
    Vekt_Guard guard(&m_lock);
    if (m_bLoaded.load(std::memory_order_relaxed)) return;

    std::vector<tagRecordScheduleTemplate> templates;
    RecordScheduleTemplateDataProcess::GetAllTemplates(templates);
    // Exactly the numbers 1 to 66, in order; anything else is not a template table we can use.
    bool complete = templates.size() == TemplateCount;
    for (size_t i = 0; complete && i < templates.size(); ++i)
        complete = templates[i].uNo == i + 1;
    if (!complete) {
        throw CError(
            ERROR_ABNORMAL_DATA,
            "The template table does not hold the templates 1 to 66 (" + std::to_string(templates.size()) + " rows)",
            0);
    }
    // Built aside, because reading a schedule may throw; the member then stays empty and the flag
    // false.
    std::vector<CRecordSchedule> schedules;
    schedules.reserve(TemplateCount);
    for (const tagRecordScheduleTemplate& record : templates)
        schedules.emplace_back(record.uNo, record.szName);
    m_vsSchedules.swap(schedules);
    m_bLoaded.store(true, std::memory_order_release);
}

void CRecordScheduleMgr::GetAllSchedules(std::vector<CRecordSchedule*>& schedules)
{
    LoadIfNeeded();
    schedules.clear();
    for (CRecordSchedule& schedule : m_vsSchedules)
        schedules.push_back(&schedule);
}

CRecordSchedule* CRecordScheduleMgr::GetSchedule(unsigned index)
{
    LoadIfNeeded();
    return index < m_vsSchedules.size() ? &m_vsSchedules[index] : nullptr;
}

int CRecordScheduleMgr::FindSchedule(const CRecordSchedule::Week& week, unsigned first, unsigned count, int spanLimit)
{
    LoadIfNeeded();
    // The sum is taken in 64 bits: first 60 with count 4294967295 would wrap to 59 in 32 bits and
    // search nothing, while here the end is capped at the vector's size.
    const uint64_t end = std::min<uint64_t>(static_cast<uint64_t>(first) + count, m_vsSchedules.size());
    for (uint64_t i = first; i < end; ++i) {
        const CRecordSchedule& schedule = m_vsSchedules[i];
        const bool match = spanLimit < 1 ? schedule.IsSameWeek(week)
                                         : schedule.MatchFirstSpans(week, static_cast<unsigned>(spanLimit));
        if (match) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Korvane
