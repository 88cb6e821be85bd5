// One alarm-input record (commands 1024 / 1025, channel: input 0-159; 0-31 analog, 32-159 of IP devices).
#pragma once

#include "remoteconfig/tagTimeFrame.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Packing is one byte, so the 1020 bytes are the plain sum of the fields, with no padding. Each
// field's place depends on the sizes before it: resizing one moves all that follow, so the
// reserved arrays have to keep their lengths too.
struct tagAlarmInData {
    uint32_t dwHeader;  // not 0 when the device filled the record
    char szName[32];
    uint8_t byAlarmType;  // 0 NO, 1 NC
    uint8_t byHandleOn;
    uint8_t byRes1[2];
    uint32_t dwHandleFlags;
    uint8_t byTriggerOutput[96];
    // Indexed by day, then by frame: 7 days of 8 frames of 4 bytes take 224 bytes, so bytes 140 to
    // 363. Day 1 (Tuesday), frame 2 starts at 140 + 1 * 32 + 2 * 4 = 180.
    tagTimeFrame struArmSchedule[kScheduleDays][kTimeFramesPerDay];
    uint8_t byTriggerRecord[64];
    uint8_t byPresetOn[64];
    uint8_t byPresetNo[64];
    // Covers bytes 556 to 747, between the preset arrays and the patrol arrays.
    uint8_t byRes2[192];
    uint8_t byPatrolOn[64];
    uint8_t byPatrolNo[64];
    uint8_t byPatternOn[64];
    uint8_t byPatternNo[64];
    uint8_t byRes3[16];
};
#pragma pack(pop)

using tagAlarmInCfg = tagAlarmInData;

static_assert(sizeof(tagAlarmInData) == 1020, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, szName) == 4, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byAlarmType) == 36, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byHandleOn) == 37, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, dwHandleFlags) == 40, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byTriggerOutput) == 44, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, struArmSchedule) == 140, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byTriggerRecord) == 364, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byPresetOn) == 428, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byPresetNo) == 492, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byPatrolOn) == 748, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byPatrolNo) == 812, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byPatternOn) == 876, "tagAlarmInData layout");
static_assert(offsetof(tagAlarmInData, byPatternNo) == 940, "tagAlarmInData layout");
