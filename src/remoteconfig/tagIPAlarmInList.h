// The IP alarm-input list (command 1050, channel 0): entry k describes alarm input 32 + k.
#pragma once

#include "remoteconfig/tagIPAlarmLink.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagIPAlarmInList {
    uint32_t dwHeader;
    tagIPAlarmLink struLink[128];
};
#pragma pack(pop)

static_assert(sizeof(tagIPAlarmInList) == 2564, "tagIPAlarmInList layout");
static_assert(offsetof(tagIPAlarmInList, struLink) == 4, "tagIPAlarmInList layout");
