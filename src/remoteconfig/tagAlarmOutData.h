// One alarm-output record (commands 1026 / 1027, channel: output 0-95; 0-31 analog, 32-95 of IP devices).
#pragma once

#include "remoteconfig/tagTimeFrame.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagAlarmOutData {
    uint32_t dwHeader;  // not 0 when the device filled the record
    uint8_t byRes1[32];
    uint32_t dwDelay;  // 0 5s, 1 10s, 2 30s, 3 1m, 4 2m, 5 5m, 6 10m, 7 manual
    tagTimeFrame struSchedule[kScheduleDays][kTimeFramesPerDay];
    uint8_t byRes2[16];
};
#pragma pack(pop)

using tagAlarmOutCfg = tagAlarmOutData;

static_assert(sizeof(tagAlarmOutData) == 280, "tagAlarmOutData layout");
static_assert(offsetof(tagAlarmOutData, dwDelay) == 36, "tagAlarmOutData layout");
static_assert(offsetof(tagAlarmOutData, struSchedule) == 40, "tagAlarmOutData layout");
