#pragma once

#include "foundation/KorvaneExport.h"
#include "foundation/db/RecordScheduleDataProcess.h"
#include "foundation/db/RecordingTimeDataProcess.h"
#include "foundation/schedule/CRecordingTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane {

// One weekly recording-schedule template: eight days (0 Monday .. 6 Sunday, 7 holiday),
// each a list of spans.
class KORVANE_API CRecordSchedule {
public:
    enum { DaysOfWeek = 8 };
    typedef std::vector<std::vector<CRecordingTime>> Week;

    // Reads the template's days and spans; a template without exactly eight day rows
    // raises CError code 4.
    CRecordSchedule(uint32_t no, const std::string& name);

    uint32_t GetNo() const { return m_uNo; }
    const std::string& GetName() const { return m_strName; }

    // The spans of one day in their stored order; empty for a day outside 0 to 7.
    void GetDayTimes(std::vector<CRecordingTime>& times, unsigned day) const;
    // Replaces the spans of one day in the table and in memory, in one transaction:
    // a failure raises CError code 3 and leaves the day as it was.
    void SetDayTimes(const std::vector<CRecordingTime>& times, unsigned day);
    // Stores a changed name; an equal one writes nothing.
    bool SetName(const std::string& name);

    // Each given day (7 or 8 of them) has this template's spans, in order.
    bool IsSameWeek(const Week& week) const;
    // Each given day starts with this template's first spans, up to limit of them.
    bool MatchFirstSpans(const Week& week, unsigned limit) const;

private:
    uint32_t m_uNo;
    std::string m_strName;
    std::vector<tagRecordScheduleData> m_vsSchduleDays;
    std::vector<tagRecordingTimeData> m_vsDayTimes[DaysOfWeek];
};

}  // namespace Korvane
