// Device-type codes (wSubSysType) that pick a decoder's decode-resource model and kind.
#pragma once

#include <cstdint>

namespace DeviceTypeCodes {

constexpr uint16_t kOltanDecoder = 29;
constexpr uint16_t kSelaDecoder = 27;
constexpr uint16_t kTamoDecoder = 28;
// The high-definition decoder: the only type with big screens of its own. Such devices
// report kUnreportedType and carry '6' and '4' at serial offsets 3 and 4.
constexpr uint16_t kTamoHdDecoder = 701;
constexpr uint16_t kUnreportedType = 255;
constexpr uint16_t kCardServer = 201;
// Decoder boards of a matrix.
constexpr uint16_t kMatrixBoard = 102;
constexpr uint16_t kMatrixBoardB = 131;
constexpr uint16_t kMatrixBoardC = 132;
constexpr uint16_t kMatrixBoardD = 133;
// Decoders whose channels and output count come with the login information; they are asked no ability.
constexpr uint16_t kLoginInfoDecoder = 20;
constexpr uint16_t kLoginInfoDecoderB = 4;
// With the card server, the types of their own network rules: no "No-IP" DDNS protocol, and a reboot
// after any network write.
constexpr uint16_t kOwnNetworkRulesA = 200;
constexpr uint16_t kOwnNetworkRulesB = 202;

inline bool HasAbilitiesInLoginInfo(unsigned type)
{
    return type == kLoginInfoDecoder || type == kLoginInfoDecoderB;
}

inline bool HasOwnNetworkRules(unsigned type)
{
    return type == kOwnNetworkRulesA || type == kCardServer || type == kOwnNetworkRulesB;
}

// What a device row stands for (uDeviceKind, CDecoder::GetDeviceKind).
constexpr int kDeviceKindDecoder = 0;
constexpr int kDeviceKindScreenServer = 1;

// The decoder kind of a decoder board inside a matrix (CDecoder::GetDecoderKind).
constexpr int kKindMatrixBoard = 8;

}  // namespace DeviceTypeCodes
