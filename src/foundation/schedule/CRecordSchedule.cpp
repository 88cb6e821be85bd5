/*
 * Holds one template's week in memory as database rows and writes changes through to the tables.
 * The constructor reads the day rows first, because each day's uLsh selects the spans of that day.
 * The comparison methods work on the memory copy alone, converting each row to a CRecordingTime
 * before comparing.
 */
#include "foundation/schedule/CRecordSchedule.h"

#include "foundation/CError.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"
#include "foundation/db/RecordScheduleTemplateDataProcess.h"

#include <algorithm>

namespace Korvane {

namespace {

CRecordingTime ToRecordingTime(const tagRecordingTimeData& data)
{
    return CRecordingTime(data.tBeginTime, data.tEndTime, data.uRecordType);
}

}  // namespace

CRecordSchedule::CRecordSchedule(uint32_t no, const std::string& name) : m_uNo(no), m_strName(name)
{
    RecordScheduleDataProcess::GetScheduleDays(m_vsSchduleDays, m_uNo);
    if (m_vsSchduleDays.size() != DaysOfWeek) {
        throw CError(ERROR_ABNORMAL_DATA, "数据库数据异常，m_vsSchduleDays.size() == DaysOfWeek", 0);
    }
    for (unsigned day = 0; day < DaysOfWeek; ++day) {
        RecordingTimeDataProcess::GetRecordingTimes(m_vsDayTimes[day], m_vsSchduleDays[day].uLsh);
    }
}

void CRecordSchedule::GetDayTimes(std::vector<CRecordingTime>& times, unsigned day) const
{
    times.clear();
    if (day >= DaysOfWeek) return;
    for (const tagRecordingTimeData& data : m_vsDayTimes[day])
        times.push_back(ToRecordingTime(data));
}

void CRecordSchedule::SetDayTimes(const std::vector<CRecordingTime>& times, unsigned day)
{
    if (day >= DaysOfWeek) return;
    const int32_t dayLsh = m_vsSchduleDays[day].uLsh;
    std::vector<tagRecordingTimeData> stored;
    DBGuarded([&] {
        CSQLite3Transaction transaction(GetArdelDB());
        RecordingTimeDataProcess::DeleteRecordingTimesOfDay(dayLsh);
        for (const CRecordingTime& time : times) {
            tagRecordingTimeData data;
            data.tBeginTime = time.GetBeginTime();
            data.tEndTime = time.GetEndTime();
            data.uRecordType = time.GetRecordType();
            data.uRecordScheduleLsh = dayLsh;
            // A span that is not added is left out of stored too, so memory does not show a span
            // the table refused.
            if (RecordingTimeDataProcess::AddRecordingTime(data)) stored.push_back(data);
        }
        transaction.Commit();
    });
    // Not reached when DBGuarded throws, so the old spans stay in memory after a failed write.
    m_vsDayTimes[day].swap(stored);
}

bool CRecordSchedule::SetName(const std::string& name)
{
    if (name == m_strName) return true;
    // The table is written before the member, so an exception here leaves the old name in place
    // and a repeated call tries again.
    RecordScheduleTemplateDataProcess::UpdateTemplateName(name, m_uNo);
    m_strName = name;
    return true;
}

bool CRecordSchedule::IsSameWeek(const Week& week) const
{
    // The size test also keeps day inside m_vsDayTimes. With 7 days given, the holiday is not
    // compared.
    if (week.size() != 7 && week.size() != 8) return false;
    for (size_t day = 0; day < week.size(); ++day) {
        const std::vector<tagRecordingTimeData>& own = m_vsDayTimes[day];
        const std::vector<CRecordingTime>& given = week[day];
        if (own.size() != given.size()) return false;
        for (size_t i = 0; i < own.size(); ++i) {
            if (ToRecordingTime(own[i]) != given[i]) return false;
        }
    }
    return true;
}

bool CRecordSchedule::MatchFirstSpans(const Week& week, unsigned limit) const
{
    if (week.size() != 7 && week.size() != 8) return false;
    for (size_t day = 0; day < week.size(); ++day) {
        const std::vector<tagRecordingTimeData>& own = m_vsDayTimes[day];
        const std::vector<CRecordingTime>& given = week[day];
        const size_t count = std::min<size_t>(limit, own.size());
        if (given.size() < count) return false;
        for (size_t i = 0; i < count; ++i) {
            if (ToRecordingTime(own[i]) != given[i]) return false;
        }
        // A day with fewer spans than limit must match in full. With limit 2 and one own span, a
        // given day of two spans fails, since its second has no counterpart; with three own spans,
        // only the first two count and further given ones are ignored.
        if (own.size() < limit && own.size() < given.size()) return false;
    }
    return true;
}

}  // namespace Korvane
