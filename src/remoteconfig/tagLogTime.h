// The time of a device log entry and of a log search's range, as the device SDK carries it.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct tagLogTime {
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
};
#pragma pack(pop)

static_assert(sizeof(tagLogTime) == 24, "tagLogTime layout");
