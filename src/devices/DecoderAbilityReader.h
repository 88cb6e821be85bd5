// Readers of the blocks a decoder answers with: the device information of a login and
// the decoder abilities 608 (standard) and 624 (decoding boards of a card server).
// They read only inside the block they are given; counts that claim more than the block
// holds are clamped and the block is marked malformed.
#pragma once

#include "devices/CDecOutput.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Korvane {

enum {
    DECODER_DEVICE_INFO_SIZE = 80,
    DECODER_ABILITY_SIZE = 1184,
    DECODER_BOARD_ABILITY_SIZE = 4032,
    DECODER_MAX_OUTPUT_ENTRIES = 32,  // 16-byte entries from 540 up to byte 1052
    DECODER_MAX_BOARDS = 6,           // 660-byte blocks from 8 within 4032 bytes
    DECODER_MAX_BOARD_OUTPUTS = 11,   // 12-byte division arrays from 528 within a board block
    DECODER_MAX_FORMATS = 32,
    DECODER_DIVIDE_TYPE_COUNT = 12,
};

typedef std::array<unsigned char, DECODER_DIVIDE_TYPE_COUNT> DivideTypeBytes;

// What a login reports of the device.
struct tagLoginDeviceInfo {
    unsigned char bySerial[48];  // as the device sent it, not necessarily terminated
    int iChannelCount;
    int iFirstChannel;
    uint16_t wDeviceType;

    std::string GetSerial() const;
};

// False when the block is shorter than 80 bytes.
bool ReadLoginDeviceInfo(const void* pBlock, size_t size, tagLoginDeviceInfo& info);
// The reported type, except that 255 with '6' and '4' at serial offsets 3 and 4 is 701.
uint16_t DecoderTypeOf(const tagLoginDeviceInfo& info);

// One output type of ability 608.
struct tagOutputKindAbility {
    int iCount;
    int iFirstNo;
    std::vector<uint32_t> vcFormats;  // the non-zero codes, in block order
};

// One output entry of ability 608.
struct tagOutputEntryAbility {
    int iTypeIndex;
    int iNumber;  // from 1 within its type
    DivideTypeBytes byDivideTypes;
};

struct tagDecoderAbility {
    int iChannelCount;
    int iFirstChannel;
    tagOutputKindAbility struKinds[4];  // by output-type index: 0 BNC, 1 VGA, 2 HDMI, 3 DVI
    // As many as the channel count gives, at most DECODER_MAX_OUTPUT_ENTRIES.
    std::vector<tagOutputEntryAbility> vcEntries;
    int iBigScreenCount;
    int iFirstBigScreen;
    bool bMalformed;
};

// False when the block is shorter than 1184 bytes.
bool ReadDecoderAbility(const void* pBlock, size_t size, tagDecoderAbility& ability);
// The division bytes of the entry of an output of type 0 to 3; null when none matches.
const DivideTypeBytes* FindOutputDivideTypes(const tagDecoderAbility& ability, int typeIndex, int outputNo);
// The display formats an output of that type offers (empty for BNC and other types).
std::vector<tagDecoderResolutionAbility> OutputDispAbility(const tagDecoderAbility& ability, int typeIndex);

// One decoding board of ability 624.
struct tagBoardAbility {
    int iKind;  // 0 or 1 BNC board, 2 HD board
    int iChannels;
    int iOutputs;  // at most DECODER_MAX_BOARD_OUTPUTS
    int iOutputOffset;
    std::vector<uint32_t> vcVGAFormats;
    std::vector<uint32_t> vcHDMIFormats;
    std::vector<uint32_t> vcDVIFormats;
    std::vector<uint32_t> vcYPbPrFormats;
    unsigned char byTypeFlags[8];
    std::vector<DivideTypeBytes> vcDivideTypes;  // one per output
};

struct tagBoardAbilities {
    int iBase;                              // first decode channel and base of the output numbers
    std::vector<tagBoardAbility> vcBoards;  // at most DECODER_MAX_BOARDS
    bool bMalformed;

    int GetChannelCount() const;
    // Outputs of BNC boards (kind 0 or 1), or of HD boards (kind 2).
    int GetOutputCount(bool hdBoards) const;
    // Their numbers (offset + base + j) in board order.
    std::vector<int> GetOutputNumbers(bool hdBoards) const;
};

// False when the block is shorter than 4032 bytes.
bool ReadBoardAbility(const void* pBlock, size_t size, tagBoardAbilities& abilities);
// The board and the output within it of an output: HD boards for type 4, else BNC boards
// of kind 0, then of kind 1. False when no board holds the number.
bool FindBoardOfOutput(const tagBoardAbilities& abilities, int typeIndex, int outputNo, size_t& board, size_t& output);
// Type masks set on a board (1 << k for every non-zero flag byte k), in flag order.
std::vector<uint32_t> BoardOutputTypes(const tagBoardAbility& board);
// (0, mask, code) for the formats of masks 2 DVI, 4 VGA, 8 HDMI and 16 YPbPr that the board sets.
std::vector<tagDecoderResolutionAbility> BoardDispAbility(const tagBoardAbility& board);

}  // namespace Korvane
