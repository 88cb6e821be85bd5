/*
 * Decodes the raw answer blocks of a decoder into plain structs by fixed byte offsets, and answers
 * questions about outputs from those structs. Each Read function checks the pointer and the size
 * once, then reads through CBlock, which checks nothing itself. Counts that drive a loop pass
 * through Clamp first; an excess sets bMalformed, yet the read still succeeds. The lookup
 * functions touch only the structs, so a Read function must have returned true before them.
 */
#include "devices/DecoderAbilityReader.h"
#include "devices/LogCategory.h"

#include "devices/DeviceTypeCodes.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace Korvane {

namespace {

// Device information.
const size_t kInfoSerial = 0;
// Must equal the size of tagLoginDeviceInfo::bySerial, because the copy takes its length from
// here.
const size_t kInfoSerialLen = 48;
const size_t kInfoChannelCount = 52;
const size_t kInfoFirstChannel = 53;
const size_t kInfoDeviceType = 62;

// Ability 608.
const size_t kDecChannelCount = 5;
const size_t kDecFirstChannel = 6;
// Each block is 4 header bytes plus 32 four-byte codes, 132 in all, so the answer holds them in
// the order VGA 12, BNC 144, HDMI 276, DVI 408, and DVI ends at 540 where the entries begin.
const size_t kDecKindBlock[4] = {144, 12, 276, 408};  // by type index: BNC, VGA, HDMI, DVI
const size_t kKindCount = 0;
const size_t kKindFirstNo = 1;
const size_t kKindFormats = 4;
const size_t kDecEntries = 540;
const size_t kDecEntrySize = 16;
const size_t kEntryType = 0;
const size_t kEntryNumber = 1;
const size_t kEntryDivideTypes = 4;
const size_t kDecBigScreenCount = 1052;
const size_t kDecFirstBigScreen = 1053;

// Ability 624.
const size_t kBoardCount = 4;
const size_t kBoardBase = 5;
const size_t kBoardBlocks = 8;
const size_t kBoardBlockSize = 660;
const size_t kBoardKind = 0;
const size_t kBoardChannels = 1;
const size_t kBoardOutputs = 2;
const size_t kBoardOutputOffset = 4;
const size_t kBoardVGAFormats = 8;
const size_t kBoardHDMIFormats = 136;
const size_t kBoardDVIFormats = 264;
const size_t kBoardYPbPrFormats = 392;
const size_t kBoardTypeFlags = 520;
const size_t kBoardDivideTypes = 528;

static_assert(kDecEntries + DECODER_MAX_OUTPUT_ENTRIES * kDecEntrySize <= kDecBigScreenCount, "608 entries");
static_assert(kBoardBlocks + DECODER_MAX_BOARDS * kBoardBlockSize <= DECODER_BOARD_ABILITY_SIZE, "624 boards");
// 528 + 11 * 12 = 660, so the arrays fill a board block to its last byte and a twelfth output
// would read past it.
static_assert(kBoardDivideTypes + DECODER_MAX_BOARD_OUTPUTS * DECODER_DIVIDE_TYPE_COUNT <= kBoardBlockSize,
              "624 division arrays");

// Reads of a block whose size has been checked against the highest offset used.
class CBlock {
public:
    explicit CBlock(const void* pBlock) : m_pBytes(static_cast<const unsigned char*>(pBlock)) {}

    int U8(size_t offset) const { return m_pBytes[offset]; }
    // Low byte first, assembled bytewise so that neither host byte order nor alignment matters:
    // bytes BD 02 give 0x02BD, which is 701.
    uint16_t U16(size_t offset) const { return static_cast<uint16_t>(m_pBytes[offset] | (m_pBytes[offset + 1] << 8)); }
    uint32_t U32(size_t offset) const
    {
        // Each byte is widened before its shift; a top byte of 0x80 or more, shifted as a promoted
        // int, would run into the sign bit.
        return static_cast<uint32_t>(m_pBytes[offset]) | (static_cast<uint32_t>(m_pBytes[offset + 1]) << 8) |
               (static_cast<uint32_t>(m_pBytes[offset + 2]) << 16) |
               (static_cast<uint32_t>(m_pBytes[offset + 3]) << 24);
    }
    // The non-zero codes of a list of 32.
    std::vector<uint32_t> Formats(size_t offset) const
    {
        std::vector<uint32_t> formats;
        for (size_t i = 0; i < DECODER_MAX_FORMATS; ++i) {
            const uint32_t code = U32(offset + 4 * i);
            // A zero is skipped, not taken as the end: codes 5, 0, 7 give 5, 7, so an index in the
            // result is not the slot in the block.
            if (code != 0) formats.push_back(code);
        }
        return formats;
    }
    DivideTypeBytes DivideTypes(size_t offset) const
    {
        DivideTypeBytes bytes;
        std::memcpy(bytes.data(), m_pBytes + offset, bytes.size());
        return bytes;
    }
    const unsigned char* At(size_t offset) const { return m_pBytes + offset; }

private:
    const unsigned char* m_pBytes;
};

// Clamps a count that a block claims to what it holds.
int Clamp(int count, int max, const char* what, bool& malformed)
{
    // A count of 40 against a maximum of 32 returns 32 and sets the flag. The flag is not cleared
    // here, so callers reset it before their first call and one excess marks the whole block.
    if (count <= max) return count;
    qCDebug(lcDevices, "[Vistrel][CDecoder]malformed ability block: %s %d, the block holds %d", what, count, max);
    malformed = true;
    return max;
}

void AddFormats(std::vector<tagDecoderResolutionAbility>& ability, uint32_t first, uint32_t second,
                const std::vector<uint32_t>& codes)
{
    for (uint32_t code : codes)
        ability.push_back({first, second, code});
}

}  // namespace

std::string tagLoginDeviceInfo::GetSerial() const
{
    // The search stops at the end of the array, so a serial that fills all 48 bytes without a zero
    // is returned whole.
    const void* end = std::memchr(bySerial, 0, sizeof(bySerial));
    const size_t length =
        end ? static_cast<size_t>(static_cast<const unsigned char*>(end) - bySerial) : sizeof(bySerial);
    return std::string(reinterpret_cast<const char*>(bySerial), length);
}

bool ReadLoginDeviceInfo(const void* pBlock, size_t size, tagLoginDeviceInfo& info)
{
    if (!pBlock || size < DECODER_DEVICE_INFO_SIZE) return false;
    const CBlock block(pBlock);
    std::memcpy(info.bySerial, block.At(kInfoSerial), kInfoSerialLen);
    info.iChannelCount = block.U8(kInfoChannelCount);
    info.iFirstChannel = block.U8(kInfoFirstChannel);
    info.wDeviceType = block.U16(kInfoDeviceType);
    return true;
}

uint16_t DecoderTypeOf(const tagLoginDeviceInfo& info)
{
    // A 255 whose serial lacks these two characters stays 255; for other types the serial plays no
    // part.
    if (info.wDeviceType == DeviceTypeCodes::kUnreportedType && info.bySerial[3] == '6' && info.bySerial[4] == '4')
        return DeviceTypeCodes::kTamoHdDecoder;
    return info.wDeviceType;
}

bool ReadDecoderAbility(const void* pBlock, size_t size, tagDecoderAbility& ability)
{
    if (!pBlock || size < DECODER_ABILITY_SIZE) return false;
    const CBlock block(pBlock);
    ability.bMalformed = false;
    ability.iChannelCount = block.U8(kDecChannelCount);
    ability.iFirstChannel = block.U8(kDecFirstChannel);
    for (int type = 0; type < 4; ++type) {
        const size_t at = kDecKindBlock[type];
        tagOutputKindAbility& kind = ability.struKinds[type];
        kind.iCount = block.U8(at + kKindCount);
        kind.iFirstNo = block.U8(at + kKindFirstNo);
        kind.vcFormats = block.Formats(at + kKindFormats);
    }
    // iChannelCount keeps the unclamped value: a claim of 40 leaves 40 there but 32 in vcEntries,
    // so loops over the entries must use the size of the vector.
    const int entries = Clamp(ability.iChannelCount, DECODER_MAX_OUTPUT_ENTRIES, "output entries", ability.bMalformed);
    ability.vcEntries.clear();
    for (int i = 0; i < entries; ++i) {
        const size_t at = kDecEntries + static_cast<size_t>(i) * kDecEntrySize;
        ability.vcEntries.push_back(
            {block.U8(at + kEntryType), block.U8(at + kEntryNumber), block.DivideTypes(at + kEntryDivideTypes)});
    }
    ability.iBigScreenCount = block.U8(kDecBigScreenCount);
    ability.iFirstBigScreen = block.U8(kDecFirstBigScreen);
    return true;
}

const DivideTypeBytes* FindOutputDivideTypes(const tagDecoderAbility& ability, int typeIndex, int outputNo)
{
    if (typeIndex < 0 || typeIndex > 3) return nullptr;
    // Entries count from 1 within their type: with iFirstNo 5, output 6 becomes number 2.
    const int number = outputNo - ability.struKinds[typeIndex].iFirstNo + 1;
    // The first match wins. The result points into vcEntries, so it dangles once the ability is
    // read again or destroyed.
    for (const auto& entry : ability.vcEntries)
        if (entry.iTypeIndex == typeIndex && entry.iNumber == number) return &entry.byDivideTypes;
    return nullptr;
}

std::vector<tagDecoderResolutionAbility> OutputDispAbility(const tagDecoderAbility& ability, int typeIndex)
{
    // The triples are (1, type index, code), while BoardDispAbility gives (0, mask, code), so the
    // two results must not be read alike.
    std::vector<tagDecoderResolutionAbility> result;
    const auto& vga = ability.struKinds[CDecOutput::enumTypeVGA].vcFormats;
    const auto& hdmi = ability.struKinds[CDecOutput::enumTypeHDMI].vcFormats;
    const auto& dvi = ability.struKinds[CDecOutput::enumTypeDVI].vcFormats;
    switch (typeIndex) {
        case CDecOutput::enumTypeVGA:
            AddFormats(result, 1, CDecOutput::enumTypeVGA, vga);
            break;
        case CDecOutput::enumTypeHDMI:
            AddFormats(result, 1, CDecOutput::enumTypeHDMI, hdmi);
            // HDMI and DVI outputs each offer both lists, their own first; a code in both lists
            // appears twice, under different types.
            AddFormats(result, 1, CDecOutput::enumTypeDVI, dvi);
            break;
        case CDecOutput::enumTypeDVI:
            AddFormats(result, 1, CDecOutput::enumTypeDVI, dvi);
            AddFormats(result, 1, CDecOutput::enumTypeHDMI, hdmi);
            break;
        default:
            break;
    }
    return result;
}

bool ReadBoardAbility(const void* pBlock, size_t size, tagBoardAbilities& abilities)
{
    if (!pBlock || size < DECODER_BOARD_ABILITY_SIZE) return false;
    const CBlock block(pBlock);
    abilities.bMalformed = false;
    abilities.iBase = block.U8(kBoardBase);
    const int boards = Clamp(block.U8(kBoardCount), DECODER_MAX_BOARDS, "boards", abilities.bMalformed);
    abilities.vcBoards.clear();
    for (int b = 0; b < boards; ++b) {
        const size_t at = kBoardBlocks + static_cast<size_t>(b) * kBoardBlockSize;
        tagBoardAbility board;
        board.iKind = block.U8(at + kBoardKind);
        board.iChannels = block.U8(at + kBoardChannels);
        // Stored clamped, so iOutputs equals the size of vcDivideTypes and can bound an index into
        // it.
        board.iOutputs =
            Clamp(block.U8(at + kBoardOutputs), DECODER_MAX_BOARD_OUTPUTS, "board outputs", abilities.bMalformed);
        board.iOutputOffset = block.U8(at + kBoardOutputOffset);
        board.vcVGAFormats = block.Formats(at + kBoardVGAFormats);
        board.vcHDMIFormats = block.Formats(at + kBoardHDMIFormats);
        board.vcDVIFormats = block.Formats(at + kBoardDVIFormats);
        board.vcYPbPrFormats = block.Formats(at + kBoardYPbPrFormats);
        std::memcpy(board.byTypeFlags, block.At(at + kBoardTypeFlags), sizeof(board.byTypeFlags));
        for (int j = 0; j < board.iOutputs; ++j)
            board.vcDivideTypes.push_back(
                block.DivideTypes(at + kBoardDivideTypes + static_cast<size_t>(j) * DECODER_DIVIDE_TYPE_COUNT));
        abilities.vcBoards.push_back(board);
    }
    return true;
}

int tagBoardAbilities::GetChannelCount() const
{
    int count = 0;
    for (const auto& board : vcBoards)
        count += board.iChannels;
    return count;
}

int tagBoardAbilities::GetOutputCount(bool hdBoards) const
{
    return static_cast<int>(GetOutputNumbers(hdBoards).size());
}

std::vector<int> tagBoardAbilities::GetOutputNumbers(bool hdBoards) const
{
    std::vector<int> numbers;
    for (const auto& board : vcBoards) {
        const bool hd = board.iKind == 2;
        const bool bnc = board.iKind == 0 || board.iKind == 1;
        // A board of a kind other than 0, 1 or 2 is left out of both answers.
        if (hdBoards ? !hd : !bnc) continue;
        // With offset 4 and base 1, a board of two outputs yields 5 and 6.
        for (int j = 0; j < board.iOutputs; ++j)
            numbers.push_back(board.iOutputOffset + iBase + j);
    }
    return numbers;
}

bool FindBoardOfOutput(const tagBoardAbilities& abilities, int typeIndex, int outputNo, size_t& board, size_t& output)
{
    const int kinds[2] = {typeIndex == CDecOutput::enumTypeHD ? 2 : 0, typeIndex == CDecOutput::enumTypeHD ? -1 : 1};
    for (int kind : kinds) {
        if (kind < 0) continue;
        // Boards of kind 0 are all searched before those of kind 1, whatever their order in the
        // block, which decides the result if two boards share a number.
        for (size_t b = 0; b < abilities.vcBoards.size(); ++b) {
            const tagBoardAbility& candidate = abilities.vcBoards[b];
            if (candidate.iKind != kind) continue;
            for (int j = 0; j < candidate.iOutputs; ++j) {
                if (candidate.iOutputOffset + abilities.iBase + j == outputNo) {
                    board = b;
                    output = static_cast<size_t>(j);
                    return true;
                }
            }
        }
    }
    // board and output are left unwritten here, so callers must test the result before using them.
    return false;
}

std::vector<uint32_t> BoardOutputTypes(const tagBoardAbility& board)
{
    std::vector<uint32_t> masks;
    // Any non-zero flag counts: bytes 0, 1, 0, 5 followed by zeros give the masks 2 and 8.
    for (unsigned k = 0; k < sizeof(board.byTypeFlags); ++k)
        if (board.byTypeFlags[k] != 0) masks.push_back(1u << k);
    return masks;
}

std::vector<tagDecoderResolutionAbility> BoardDispAbility(const tagBoardAbility& board)
{
    std::vector<tagDecoderResolutionAbility> result;
    for (uint32_t mask : BoardOutputTypes(board)) {
        switch (mask) {
            case CDecOutput::enumMaskDVI:
                AddFormats(result, 0, mask, board.vcDVIFormats);
                break;
            case CDecOutput::enumMaskVGA:
                AddFormats(result, 0, mask, board.vcVGAFormats);
                break;
            case CDecOutput::enumMaskHDMI:
                AddFormats(result, 0, mask, board.vcHDMIFormats);
                break;
            case CDecOutput::enumMaskYPbPr:
                AddFormats(result, 0, mask, board.vcYPbPrFormats);
                break;
            // Masks without a format list, such as 1 or 32, add nothing to the result.
            default:
                break;
        }
    }
    return result;
}

}  // namespace Korvane
