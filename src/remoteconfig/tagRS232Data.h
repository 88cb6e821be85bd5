// The serial-port block of a decoder (commands 1036 / 1037).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagRS232Data {
    uint32_t dwHeader;
    uint32_t dwBaudRate;    // 0 to 14: 50 ... 115.2K
    uint8_t byDataBits;     // 0 to 3: 5 to 8 bits
    uint8_t byStopBits;     // 0 one, 1 two
    uint8_t byParity;       // 0 none, 1 odd, 2 even
    uint8_t byFlowControl;  // 0 none, 1 software, 2 hardware
    uint32_t dwWorkMode;    // 1 control panel, 2 transparent channel
    uint8_t byRes[476];
};
#pragma pack(pop)

static_assert(sizeof(tagRS232Data) == 492, "tagRS232Data layout");
static_assert(offsetof(tagRS232Data, dwBaudRate) == 4, "tagRS232Data layout");
static_assert(offsetof(tagRS232Data, byDataBits) == 8, "tagRS232Data layout");
static_assert(offsetof(tagRS232Data, byStopBits) == 9, "tagRS232Data layout");
static_assert(offsetof(tagRS232Data, byParity) == 10, "tagRS232Data layout");
static_assert(offsetof(tagRS232Data, byFlowControl) == 11, "tagRS232Data layout");
static_assert(offsetof(tagRS232Data, dwWorkMode) == 12, "tagRS232Data layout");
