// A decoder's user table (commands 1006 / 1007): 32 entries.
#pragma once

#include "remoteconfig/tagDeviceUserInfo.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Entry i starts at byte 4 + 792 * i, so the last one, 31, is at 24556 and ends the table at
// 25348.
struct tagDeviceUserCfg {
    uint32_t dwHeader;
    tagDeviceUserInfo struUser[32];
};
#pragma pack(pop)

using tagRemoteUserTable = tagDeviceUserCfg;

static_assert(sizeof(tagDeviceUserCfg) == 25348, "tagDeviceUserCfg layout");
static_assert(offsetof(tagDeviceUserCfg, struUser) == 4, "tagDeviceUserCfg layout");
