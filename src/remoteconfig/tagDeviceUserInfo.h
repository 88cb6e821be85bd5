// One user entry of a decoder's user table.
#pragma once

#include "remoteconfig/tagIPAddrBlock.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The 792 bytes repeat 32 times in tagDeviceUserCfg, so a change of size here shifts the later
// entries of that table and breaks its size assert as well as the one below.
struct tagDeviceUserInfo {
    char szUserName[32];  // empty: a free entry
    char szPassword[16];
    // Only the first ten of the 32 bytes have a meaning; the others still take up space, which
    // puts byRemoteRights at 80.
    uint8_t byLocalRights[32];   // bytes 0-9
    uint8_t byRemoteRights[32];  // bytes 0-13; 3 is the remote parameter settings
    // Eight channel arrays of 64 bytes start here: 8 * 64 = 512, so struUserIP begins at 112 + 512
    // = 624.
    uint8_t byRemotePreviewChans[64];
    uint8_t byLocalPlaybackChans[64];
    uint8_t byRemotePlaybackChans[64];
    uint8_t byLocalRecordChans[64];
    uint8_t byRemoteRecordChans[64];
    uint8_t byLocalPTZChans[64];
    uint8_t byRemotePTZChans[64];
    uint8_t byLocalBackupChans[64];
    tagIPAddrBlock struUserIP;
    uint8_t byMAC[6];
    // 255 is a separate case and not the highest level: a test such as "at least 2" would also
    // take in users with no type.
    uint8_t byUserLevel;  // 0 guest, 1 operator, 2 administrator, 255 no type
    uint8_t byRes[17];
};
#pragma pack(pop)

using tagRemoteUserEntry = tagDeviceUserInfo;

// The remote right to change the device's parameters.
constexpr int kRemoteRightParameters = 3;

static_assert(sizeof(tagDeviceUserInfo) == 792, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, szPassword) == 32, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byLocalRights) == 48, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byRemoteRights) == 80, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byRemotePreviewChans) == 112, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byLocalPlaybackChans) == 176, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byRemotePlaybackChans) == 240, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byLocalRecordChans) == 304, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byRemoteRecordChans) == 368, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byLocalPTZChans) == 432, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byRemotePTZChans) == 496, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byLocalBackupChans) == 560, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, struUserIP) == 624, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byMAC) == 768, "tagDeviceUserInfo layout");
static_assert(offsetof(tagDeviceUserInfo, byUserLevel) == 774, "tagDeviceUserInfo layout");
// Ties the index to the layout: right 3 of the array at 80 is byte 83 of the entry.
static_assert(offsetof(tagDeviceUserInfo, byRemoteRights) + kRemoteRightParameters == 83, "tagDeviceUserInfo layout");
