// The exception handling block of a decoder (commands 1034 / 1035): one record per exception type.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagExceptionRecord {
    uint32_t dwHandleFlags;  // bit 1 audio warning, bit 2 upload to center, bit 3 trigger alarm output
    uint8_t byTriggerOutput[96];
};

struct tagExceptionData {
    uint32_t dwHeader;
    tagExceptionRecord struRecord[32];  // by exception type
};
#pragma pack(pop)

static_assert(sizeof(tagExceptionRecord) == 100, "tagExceptionRecord layout");
static_assert(offsetof(tagExceptionRecord, byTriggerOutput) == 4, "tagExceptionRecord layout");
static_assert(sizeof(tagExceptionData) == 3204, "tagExceptionData layout");
static_assert(offsetof(tagExceptionData, struRecord) == 4, "tagExceptionData layout");
