// Table TCfg_RecordSchedule of "Ardel.db": the day rows of the recording-schedule templates.
#pragma once

#include "foundation/KorvaneExport.h"

#include <cstdint>
#include <vector>

namespace Korvane {

struct tagRecordScheduleData {
    int32_t uLsh;        // -1 until stored
    int32_t uDayOfWeek;  // orders the days of a template
    int32_t uTemplateNo;

    tagRecordScheduleData() : uLsh(-1), uDayOfWeek(0), uTemplateNo(-1) {}
};

namespace RecordScheduleDataProcess {

// The day rows of one template in day order.
KORVANE_API void GetScheduleDays(std::vector<tagRecordScheduleData>& days, uint32_t templateNo);
KORVANE_API void AddScheduleDay(tagRecordScheduleData& day);
KORVANE_API void UpdateScheduleDay(const tagRecordScheduleData& day);
KORVANE_API void DeleteScheduleDays(uint32_t templateNo);

}  // namespace RecordScheduleDataProcess

}  // namespace Korvane
