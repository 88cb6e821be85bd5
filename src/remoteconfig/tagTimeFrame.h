// One arming time frame of a schedule. A stop hour of 24 (minute 0) is the end of the day.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct tagTimeFrame {
    uint8_t byStartHour;
    uint8_t byStartMinute;
    uint8_t byStopHour;
    uint8_t byStopMinute;
};
#pragma pack(pop)

static_assert(sizeof(tagTimeFrame) == 4, "tagTimeFrame layout");

// A day holds 8 frames, a schedule 7 days, Monday first.
constexpr int kTimeFramesPerDay = 8;
constexpr int kScheduleDays = 7;
