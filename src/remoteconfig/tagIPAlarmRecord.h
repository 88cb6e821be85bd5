// The IP alarm-input or IP alarm-output record of one alarm (commands 1248 to 1251); none of its bytes is
// interpreted.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct tagIPAlarmRecord {
    uint32_t dwHeader;  // not 0 when the device filled the record
    uint8_t byData[272];
};
#pragma pack(pop)

static_assert(sizeof(tagIPAlarmRecord) == 276, "tagIPAlarmRecord layout");
