#pragma once

#include "foundation/CSingleton.h"
#include "foundation/KorvaneExport.h"
#include "foundation/schedule/CRecordSchedule.h"

#include <Vekt.h>

#include <atomic>
#include <vector>

namespace Korvane {

// The 66 recording-schedule templates of "Ardel.db", loaded on first use.
class KORVANE_API CRecordScheduleMgr : public CSingleton<CRecordScheduleMgr> {
public:
    enum { TemplateCount = 66 };

    CRecordScheduleMgr();
    virtual ~CRecordScheduleMgr();

    // Index i points at template i + 1.
    void GetAllSchedules(std::vector<CRecordSchedule*>& schedules);
    // Null for an index of 66 or more.
    CRecordSchedule* GetSchedule(unsigned index);
    // The first index in [first, min(first + count, 66)) whose template matches the week, or -1.
    // spanLimit below 1 asks for the same week, else for the first spanLimit spans of each day.
    int FindSchedule(const CRecordSchedule::Week& week, unsigned first, unsigned count, int spanLimit);

private:
    // A failure leaves no templates, so that the next call loads again.
    void LoadIfNeeded();

    std::vector<CRecordSchedule> m_vsSchedules;
    std::atomic<bool> m_bLoaded;
    Vekt_Mutex m_lock;
};

}  // namespace Korvane

KORVANE_SINGLETON_EXTERN(Korvane::CRecordScheduleMgr)
