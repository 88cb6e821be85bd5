// Table TCfg_RecordingTime of "Ardel.db": the time spans of the template days.
#pragma once

#include "foundation/KorvaneExport.h"

#include <cstdint>
#include <vector>

namespace Korvane {

struct tagRecordingTimeData {
    int32_t uLsh;  // -1 until stored
    // Stored as their local time of day, "HH:MM:SS"; read back on 4 January 1970.
    int64_t tBeginTime;
    int64_t tEndTime;
    int32_t uRecordType;
    int32_t uRecordScheduleLsh;  // the day row

    tagRecordingTimeData() : uLsh(-1), tBeginTime(0), tEndTime(0), uRecordType(0), uRecordScheduleLsh(-1) {}
};

namespace RecordingTimeDataProcess {

// The spans of one day row, by begin time.
KORVANE_API void GetRecordingTimes(std::vector<tagRecordingTimeData>& times, int32_t dayLsh);
KORVANE_API bool AddRecordingTime(tagRecordingTimeData& time);
KORVANE_API void UpdateRecordingTime(const tagRecordingTimeData& time);
KORVANE_API void DeleteRecordingTime(int32_t lsh);
KORVANE_API void DeleteRecordingTimesOfDay(int32_t dayLsh);

}  // namespace RecordingTimeDataProcess

}  // namespace Korvane
