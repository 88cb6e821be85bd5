// The NTP block of a decoder (commands 224 / 225).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagNTPData {
    char szServer[64];
    uint16_t wSyncInterval;  // minutes
    uint8_t byEnable;
    // Signed, as is cMinuteOffset, so that offsets below zero fit: -5 is stored as the byte 0xFB,
    // which an unsigned read would turn into 251.
    int8_t cHourOffset;
    int8_t cMinuteOffset;
    // Fills byte 69 so that wPort starts at the even offset 70.
    uint8_t byReserved1;
    uint16_t wPort;
    uint8_t byReserved2[8];
};
#pragma pack(pop)

static_assert(sizeof(tagNTPData) == 80, "tagNTPData layout");
static_assert(offsetof(tagNTPData, wSyncInterval) == 64, "tagNTPData layout");
static_assert(offsetof(tagNTPData, byEnable) == 66, "tagNTPData layout");
static_assert(offsetof(tagNTPData, cHourOffset) == 67, "tagNTPData layout");
static_assert(offsetof(tagNTPData, cMinuteOffset) == 68, "tagNTPData layout");
static_assert(offsetof(tagNTPData, wPort) == 70, "tagNTPData layout");
