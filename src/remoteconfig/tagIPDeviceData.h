// The IP device block of a decoder (command 1060): the IP devices attached to it and the IP channels they feed.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagIPDeviceRecord {
    uint8_t byRes1[116];
    char szAddress[16];  // the device's address text
    uint8_t byRes2[164];
};

struct tagIPChannelRecord {
    uint8_t byRes1;
    uint8_t byDeviceID;  // the IP device that feeds the channel; 0: none
    uint8_t byRes2[34];
};

struct tagIPDeviceData {
    uint32_t dwHeader;
    tagIPDeviceRecord struDevice[32];  // record d: the device with id d + 1
    uint8_t byRes[32];
    tagIPChannelRecord struChannel[32];  // channel k: IP camera k + 1
};
#pragma pack(pop)

static_assert(sizeof(tagIPDeviceRecord) == 296, "tagIPDeviceRecord layout");
static_assert(offsetof(tagIPDeviceRecord, szAddress) == 116, "tagIPDeviceRecord layout");
static_assert(sizeof(tagIPChannelRecord) == 36, "tagIPChannelRecord layout");
static_assert(offsetof(tagIPChannelRecord, byDeviceID) == 1, "tagIPChannelRecord layout");
static_assert(sizeof(tagIPDeviceData) == 10660, "tagIPDeviceData layout");
static_assert(offsetof(tagIPDeviceData, struDevice) == 4, "tagIPDeviceData layout");
static_assert(offsetof(tagIPDeviceData, struChannel) == 9508, "tagIPDeviceData layout");
