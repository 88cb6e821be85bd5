// An address of the device's configuration and log records: the dotted IPv4 text, then bytes kept as they came.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagIPAddrBlock {
    char szIPv4[16];  // zero-terminated when shorter
    uint8_t byReserved[128];
};
#pragma pack(pop)

static_assert(sizeof(tagIPAddrBlock) == 144, "tagIPAddrBlock layout");
static_assert(offsetof(tagIPAddrBlock, byReserved) == 16, "tagIPAddrBlock layout");
