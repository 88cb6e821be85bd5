// One entry of an IP alarm list: the IP device that carries alarm input (or output) 32 + the entry's index.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct tagIPAlarmLink {
    uint8_t byDeviceID;  // the IP device's id (record id - 1 of the IP device block); 0: no such alarm
    uint8_t byAlarmNo;   // the alarm's number on that device
    uint8_t byRes[18];
};
#pragma pack(pop)

static_assert(sizeof(tagIPAlarmLink) == 20, "tagIPAlarmLink layout");
