// The device summary block (command 100), read by the alarm readers only.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagDeviceSummaryData {
    uint32_t dwHeader;
    uint8_t byRes1[112];
    uint8_t byAlarmInNum;   // analog alarm inputs
    uint8_t byAlarmOutNum;  // analog alarm outputs
    uint8_t byRes2[13];
    uint8_t byIPAlarmLists;  // not 0: the IP alarm lists are read
};
#pragma pack(pop)

static_assert(sizeof(tagDeviceSummaryData) == 132, "tagDeviceSummaryData layout");
static_assert(offsetof(tagDeviceSummaryData, byAlarmInNum) == 116, "tagDeviceSummaryData layout");
static_assert(offsetof(tagDeviceSummaryData, byAlarmOutNum) == 117, "tagDeviceSummaryData layout");
static_assert(offsetof(tagDeviceSummaryData, byIPAlarmLists) == 131, "tagDeviceSummaryData layout");
