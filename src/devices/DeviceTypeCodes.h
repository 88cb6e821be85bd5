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

}  // namespace DeviceTypeCodes
