// One decoder: a TInfo_Decoder row plus values that live only in memory.
// It crosses to the host by value, so field order and widths are fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Korvane {

// Only fixed-width integers and char arrays, with no pointers or virtual functions, so a plain
// byte copy carries the whole record and memset may clear it. A std::string member would break
// both.
struct tagDecoderData {
    int32_t uLsh;  // -1 before the first insert
    char szName[65];
    char szAddress[65];
    char szUserName[65];
    char szUserPwd[65];
    uint16_t wPort;
    // The four 65-byte texts before it end at 4 + 4 * 65 = 264, an even offset, so the port
    // follows without padding.
    char szIdentifier[257];
    char szIDForLoginIPServer[257];
    char szIPServerAddr[65];
    int32_t uLoginType;  // 0 by address, 1 by host name, 2 through the IP server
    int32_t uBNCOutputNum;
    int32_t uVGAOutputNum;
    int32_t uHDMIOutputNum;
    int32_t uDVIOutputNum;
    int32_t uVGAOutputStartNo;
    int32_t uBNCOutputStartNo;
    int32_t uHDMIOutputStartNo;
    int32_t uDVIOutputStartNo;
    int32_t uDecodingResolution;
    int32_t uLshMatrix;
    int32_t uSlotNum;
    uint16_t wSubSysType;
    int32_t uDeviceKind;  // 0 decoder, 1 screen server
    int32_t uReserved1;
    int32_t uReserved2;
    int32_t uReserved3;
    int32_t uGuardState;
    int32_t uAbilityFlag1;
    int32_t uAbilityFlag2;

    tagDecoderData()
    {
        // Must come before the defaults below, which it would otherwise wipe. The cast to void*
        // keeps GCC from warning about memset on a type with a constructor.
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uLsh = -1;
        wPort = 8000;
        // The default start numbers leave room for 8 VGA outputs (1 to 8), 16 BNC (9 to 24) and 4
        // HDMI (25 to 28) before DVI begins at 29. The output counts themselves stay 0.
        uVGAOutputStartNo = 1;
        uBNCOutputStartNo = 9;
        uHDMIOutputStartNo = 25;
        uDVIOutputStartNo = 29;
        uDecodingResolution = 1;
        uLshMatrix = -1;
        uSlotNum = -1;
        uAbilityFlag2 = 1;
    }
};

}  // namespace Korvane

// Also the stride of the vector that VISTREL_GetAllDecoders fills: with another size, a host built
// for 928 would misread the elements after the first.
static_assert(sizeof(Korvane::tagDecoderData) == 928, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, szName) == 4, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, szAddress) == 69, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, szUserName) == 134, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, szUserPwd) == 199, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, wPort) == 264, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, szIdentifier) == 266, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, szIDForLoginIPServer) == 523, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, szIPServerAddr) == 780, "tagDecoderData layout");
// The text before it ends at 780 + 65 = 845, so three padding bytes bring this int32_t to a
// multiple of 4.
static_assert(offsetof(Korvane::tagDecoderData, uLoginType) == 848, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, uDecodingResolution) == 884, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, wSubSysType) == 896, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, uDeviceKind) == 900, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, uGuardState) == 916, "tagDecoderData layout");
static_assert(offsetof(Korvane::tagDecoderData, uAbilityFlag2) == 924, "tagDecoderData layout");
