// One device log record as a log search returns it.
#pragma once

#include "remoteconfig/tagIPAddrBlock.h"
#include "remoteconfig/tagLogTime.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// RemoteLogSearchThread copies a BRONTEL_LOG_V30 over this struct with memcpy and asserts there
// that both have the same size. The field offsets have to match the SDK's record as well, which
// equal sizes alone do not prove.
struct tagDeviceLogRecord {
    tagLogTime struTime;
    uint32_t dwMajorType;
    uint32_t dwMinorType;
    char szLocalOperator[16];
    char szRemoteOperator[16];
    tagIPAddrBlock struRemoteHost;
    uint8_t byRes1[4];
    // The log row shows 5 as "Camera 05" and leaves its cell empty for 0.
    uint32_t dwChannel;  // 0: no channel
    uint8_t byRes[16];
    // May be full with no zero byte, so readers have to stop at 11840 characters.
    char szDescription[11840];  // the client's codec
};
#pragma pack(pop)

static_assert(sizeof(tagDeviceLogRecord) == 12072, "tagDeviceLogRecord layout");
static_assert(offsetof(tagDeviceLogRecord, dwMajorType) == 24, "tagDeviceLogRecord layout");
static_assert(offsetof(tagDeviceLogRecord, dwMinorType) == 28, "tagDeviceLogRecord layout");
static_assert(offsetof(tagDeviceLogRecord, szLocalOperator) == 32, "tagDeviceLogRecord layout");
static_assert(offsetof(tagDeviceLogRecord, szRemoteOperator) == 48, "tagDeviceLogRecord layout");
static_assert(offsetof(tagDeviceLogRecord, struRemoteHost) == 64, "tagDeviceLogRecord layout");
static_assert(offsetof(tagDeviceLogRecord, dwChannel) == 212, "tagDeviceLogRecord layout");
static_assert(offsetof(tagDeviceLogRecord, szDescription) == 232, "tagDeviceLogRecord layout");
