// The network extra block of a decoder (commands 1012 / 1013); none of its bytes is interpreted.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct tagNetExtraData {
    uint8_t byData[564];
};
#pragma pack(pop)

static_assert(sizeof(tagNetExtraData) == 564, "tagNetExtraData layout");
