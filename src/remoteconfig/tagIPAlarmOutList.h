// The IP alarm-output list (command 1052, channel 0): entry k describes alarm output 32 + k.
#pragma once

#include "remoteconfig/tagIPAlarmLink.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagIPAlarmOutList {
    uint32_t dwHeader;
    tagIPAlarmLink struLink[64];
};
#pragma pack(pop)

static_assert(sizeof(tagIPAlarmOutList) == 1284, "tagIPAlarmOutList layout");
static_assert(offsetof(tagIPAlarmOutList, struLink) == 4, "tagIPAlarmOutList layout");
