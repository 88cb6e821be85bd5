/*
 * Turns the description of a decoder, a matrix or a screen server into the fixed-size byte blocks
 * that stand for its answers. Validate returns the text of the first fault, or an empty string;
 * Build relies on the ranges checked there, because single-byte writes keep just the low eight
 * bits. Build fills the device info, then stores ability, display and configuration blocks under
 * an ability code, an output number, or a command with an index. Blocks start zeroed in Sized and
 * are filled through the Put functions, while U8, U16, U32 and Text read them back.
 */
#include "CBrontelBlockBuilder.h"
#include "CBrontelConfigBlocks.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

using Block = CBrontelBlockBuilder::Block;

// Bytes that are not written later stay zero, which is how unused entries show. With sizeWord set,
// the first four bytes hold the whole block length, low byte first: a block of 300 bytes starts 2C
// 01 00 00. Pass false for a layout without that header, as ServerPorts does.
Block Sized(size_t size, bool sizeWord = true)
{
    Block block(size, 0);
    if (sizeWord) CBrontelBlockBuilder::PutU32(block, 0, static_cast<uint32_t>(size));
    return block;
}

// Collects the first fault of a description.
class Checker {
public:
    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // Later faults are dropped, so the order of the checks decides which text the caller sees: an
    // empty address hides a bad port.
    void Fail(const std::string& text)
    {
        if (m_error.empty()) m_error = text;
    }
    // Both bounds are allowed values. When high lies below low, as in 0..-1 for a device without
    // big screens, no value passes.
    void Range(long long value, long long low, long long high, const std::string& what)
    {
        if (value < low || value > high)
            Fail(what + " must be within " + std::to_string(low) + ".." + std::to_string(high) + " (is " +
                 std::to_string(value) + ")");
    }
    void MaxCount(size_t count, size_t max, const std::string& what)
    {
        if (count > max) Fail(what + ": at most " + std::to_string(max) + " (has " + std::to_string(count) + ")");
    }
    // Counts bytes, not characters, since bytes are what PutText and DeviceInfo copy. A text of
    // exactly max bytes passes.
    void MaxBytes(const std::string& text, size_t max, const std::string& what)
    {
        if (text.size() > max) Fail(what + " is longer than " + std::to_string(max) + " bytes");
    }

private:
    std::string m_error;
};

// The three Validate overloads call this before their own checks, so a fault found here is the one
// they report. The remote configuration is judged by CBrontelConfigBlocks, and a non-empty result
// from it is used as the fault text.
void CheckDevice(Checker& check, const BrontelDeviceDesc& desc)
{
    if (desc.address.empty()) check.Fail("address is empty");
    check.MaxBytes(desc.address, 64, "address");
    if (desc.port == 0) check.Fail("port must not be 0");
    check.MaxBytes(desc.serial, BRONTEL_SERIAL_LEN, "serial");
    const std::string config = CBrontelConfigBlocks::Validate(desc.remoteConfig);
    if (!config.empty()) check.Fail(config);
}

// The limit of 255 comes from BigScreen storing each of these values in one byte, where 256 would
// turn into 0. The display format is not checked because it is stored as a four-byte word.
void CheckBigScreen(Checker& check, const BrontelBigScreenDesc& big, const std::string& what)
{
    check.Range(big.useFlag, 0, 255, what + " use flag");
    check.Range(big.rows, 0, 255, what + " rows");
    check.Range(big.columns, 0, 255, what + " columns");
    check.Range(big.mainSource, 0, 255, what + " main source");
    check.Range(big.mainOutputNo, 0, 255, what + " main output");
    check.Range(big.videoFormat, 0, 255, what + " video format");
    // BigScreen copies at most 100 cells, so a longer list would lose its tail.
    check.MaxCount(big.cells.size(), 100, what + " cells");
    for (const auto& cell : big.cells) {
        check.Range(cell.position, 0, 255, what + " cell position");
        check.Range(cell.slot, 0, 255, what + " cell slot");
        check.Range(cell.outputNo, 0, 255, what + " cell output");
    }
}

// The count is how many big screens the device offers, and their numbers start at 0: with a count
// of 4 the range is 0..3, and with 0 any described screen fails.
void CheckBigScreens(Checker& check, const std::vector<BrontelBigScreenDesc>& screens, int count)
{
    std::set<int> numbers;
    for (const auto& big : screens) {
        const std::string what = "big screen " + std::to_string(big.number);
        check.Range(big.number, 0, count - 1, "big-screen number");
        // The second part of the insert result is false for a number already in the set. In Build,
        // the later of two descriptions with one number would replace the earlier, so duplicates
        // are refused here.
        if (!numbers.insert(big.number).second) check.Fail(what + " is given twice");
        CheckBigScreen(check, big, what);
    }
}

// Any index other than those for VGA, HDMI and DVI falls to the BNC description, so a caller
// holding an index outside the four kinds has to sort it out first, as Build does. The reference
// points into desc and must not outlive it.
const BrontelOutputKind& KindOf(const BrontelDecoderDesc& desc, int typeIndex)
{
    switch (typeIndex) {
        case CBrontelBlockBuilder::kTypeVga:
            return desc.vga;
        case CBrontelBlockBuilder::kTypeHdmi:
            return desc.hdmi;
        case CBrontelBlockBuilder::kTypeDvi:
            return desc.dvi;
        default:
            return desc.bnc;
    }
}

// A first number of 0 stands for the default of the kind, so HDMI outputs with firstNo 0 start at
// 25.
int FirstNo(const BrontelOutputKind& kind, int typeIndex)
{
    return kind.firstNo > 0 ? kind.firstNo : CBrontelBlockBuilder::DefaultFirstNo(typeIndex);
}

// An empty list stands for the defaults of the kind. BNC has no default formats, so the result can
// still be empty and must be tested before its first element is taken.
std::vector<uint32_t> Formats(const BrontelOutputKind& kind, int typeIndex)
{
    return kind.formats.empty() ? CBrontelBlockBuilder::DefaultFormats(typeIndex) : kind.formats;
}

// The order in which a standard decoder lists its kinds.
const int kKindOrder[4] = {CBrontelBlockBuilder::kTypeVga, CBrontelBlockBuilder::kTypeBnc,
                           CBrontelBlockBuilder::kTypeHdmi, CBrontelBlockBuilder::kTypeDvi};

// Gives the start of the kind's section in the decoder ability block. Count, first number and
// formats are written relative to it, so the same code in DecoderAbility serves the four kinds.
size_t KindBlockOffset(int typeIndex)
{
    switch (typeIndex) {
        case CBrontelBlockBuilder::kTypeVga:
            return CBrontelBlockBuilder::kDecVgaKind;
        case CBrontelBlockBuilder::kTypeHdmi:
            return CBrontelBlockBuilder::kDecHdmiKind;
        case CBrontelBlockBuilder::kTypeDvi:
            return CBrontelBlockBuilder::kDecDviKind;
        default:
            return CBrontelBlockBuilder::kDecBncKind;
    }
}

// Holds a board's offsets once the automatic ones are worked out. The output offset leaves out the
// board base, which is added when output numbers are formed.
struct ResolvedBoard {
    int outputOffset;
    int channelOffset;
};

// An offset of 0 or more is taken as given; a negative one places the board right behind the
// previous one. Boards with 4, 8 and 4 outputs and the offsets -1, 16 and -1 get 0, 16 and 24.
// Channels follow the same rule on a counter of their own. The result has one entry per board in
// the same order, so callers use one index for both lists.
std::vector<ResolvedBoard> ResolveBoards(const BrontelDecoderDesc& desc)
{
    std::vector<ResolvedBoard> out;
    int outputs = 0;
    int channels = 0;
    for (const auto& board : desc.boards) {
        ResolvedBoard resolved{board.outputOffset >= 0 ? board.outputOffset : outputs,
                               board.channelOffset >= 0 ? board.channelOffset : channels};
        // The counters go on from the resolved offset, not from a plain sum of sizes, so an
        // explicit offset also moves the automatic boards that follow it.
        outputs = resolved.outputOffset + board.outputs;
        channels = resolved.channelOffset + board.channels;
        out.push_back(resolved);
    }
    return out;
}

// Each code takes four bytes. Codes beyond kMaxFormats are left out so that they cannot run into
// the bytes behind the list, and unused slots keep their zero.
void PutFormats(Block& block, size_t offset, const std::vector<uint32_t>& formats)
{
    const size_t count = std::min(formats.size(), CBrontelBlockBuilder::kMaxFormats);
    for (size_t i = 0; i < count; ++i)
        CBrontelBlockBuilder::PutU32(block, offset + 4 * i, formats[i]);
}

// Each division type takes one byte, at most kMaxDivisions of them, so rows of that width can
// stand side by side as in BoardAbility.
void PutDivisions(Block& block, size_t offset, const std::vector<int>& divisions)
{
    const size_t count = std::min(divisions.size(), CBrontelBlockBuilder::kMaxDivisions);
    for (size_t i = 0; i < count; ++i)
        CBrontelBlockBuilder::PutU8(block, offset + i, divisions[i]);
}

// Searches by the controller's number, not by its place in the list. Null means that no controller
// has the number, which the configuration block functions taking a pointer accept. The pointer
// leads into desc.controllers and must not outlive it.
const BrontelScreenCtrlDesc* FindController(const BrontelScreenServerDesc& desc, int number)
{
    for (const auto& ctrl : desc.controllers)
        if (ctrl.number == number) return &ctrl;
    return nullptr;
}

}  // namespace

// Packs the width from bit 16, the height from bit 7 and the rate into the low seven bits;
// interlaced modes add 0x10000000. 1920x1080 at 60 gives 0x07800000 | 0x00021C00 | 0x3C =
// 0x07821C3C, or 0x17821C3C interlaced. Heights from 512 up reach into bits 16 and 17, which are
// clear in the default widths, so the parts do not mix there.
uint32_t CBrontelBlockBuilder::DisplayFormat(int width, int height, int rate, bool interlaced)
{
    uint32_t code = (static_cast<uint32_t>(width) << 16) | (static_cast<uint32_t>(height) << 7) |
                    static_cast<uint32_t>(rate & 0x7F);
    return interlaced ? code + 0x10000000u : code;
}

// The order matters: Build takes the first entry as the current format of an output. A kind
// without its own formats therefore starts at 800x600 for VGA, 1280x720 for HDMI and 1024x768 for
// DVI, while BNC gets an empty list.
std::vector<uint32_t> CBrontelBlockBuilder::DefaultFormats(int typeIndex)
{
    switch (typeIndex) {
        case kTypeVga:
            return {DisplayFormat(800, 600, 60), DisplayFormat(1024, 768, 60), DisplayFormat(1280, 1024, 60),
                    DisplayFormat(1920, 1080, 60)};
        case kTypeHdmi:
            return {DisplayFormat(1280, 720, 60), DisplayFormat(1920, 1080, 50), DisplayFormat(1920, 1080, 60)};
        case kTypeDvi:
            return {DisplayFormat(1024, 768, 60), DisplayFormat(1280, 1024, 60), DisplayFormat(1920, 1080, 60)};
        default:
            return {};
    }
}

// The gaps between these numbers set how many outputs fit before the next kind begins: 8 VGA
// outputs from 1, 16 BNC from 9 and 4 HDMI from 25, with DVI last from 29. A kind that grows into
// numbers in use is caught by the duplicate check in Validate.
int CBrontelBlockBuilder::DefaultFirstNo(int typeIndex)
{
    switch (typeIndex) {
        case kTypeVga:
            return 1;
        case kTypeHdmi:
            return 25;
        case kTypeDvi:
            return 29;
        default:
            return 9;
    }
}

// An empty result means that no fault was found. Device type 201 is described by its boards and
// other types by their output kinds, so just the group that Build will use is checked.
std::string CBrontelBlockBuilder::Validate(const BrontelDecoderDesc& desc)
{
    Checker check;
    CheckDevice(check, desc);
    check.Range(desc.decodeChannels, 0, 255, "decode channels");
    check.Range(desc.firstChannel, 0, 255, "first channel");
    check.MaxCount(desc.divisions.size(), kMaxDivisions, "divisions");
    for (int division : desc.divisions)
        check.Range(division, 0, 255, "division type");
    check.Range(desc.joinableBigScreens, 0, 255, "joinable big screens");
    check.Range(desc.firstBigScreen, 0, 255, "first big screen");
    // Build makes blocks for the numbers from 0 to the joinable count less one, so a described
    // screen above that range would not be built.
    CheckBigScreens(check, desc.bigScreens, desc.joinableBigScreens);

    if (desc.deviceType == 201) {
        check.MaxCount(desc.boards.size(), kMaxBoards, "boards");
        check.Range(desc.boardBase, 0, 255, "board base");
        // Offsets are checked after they are resolved, because an automatic one can pass 255
        // although the given values do not: a board at channel offset 250 with 10 channels puts
        // the next automatic board at 260.
        const auto resolved = ResolveBoards(desc);
        int channels = 0;
        for (size_t b = 0; b < desc.boards.size(); ++b) {
            const auto& board = desc.boards[b];
            const std::string what = "board " + std::to_string(b);
            check.Range(board.kind, 0, 2, what + " kind");
            check.Range(board.channels, 0, 255, what + " channels");
            check.Range(board.outputs, 0, static_cast<long long>(kMaxBoardOutputs), what + " outputs");
            check.Range(resolved[b].outputOffset, 0, 255, what + " output offset");
            check.Range(resolved[b].channelOffset, 0, 255, what + " channel offset");
            // This is the number of the board's last output, formed as in DecoderOutputs: offset
            // 8, base 1 and 4 outputs give 12.
            check.Range(resolved[b].outputOffset + desc.boardBase + board.outputs - 1, 0, 255, what + " last output");
            check.MaxCount(board.vgaFormats.size(), kMaxFormats, what + " VGA formats");
            check.MaxCount(board.hdmiFormats.size(), kMaxFormats, what + " HDMI formats");
            check.MaxCount(board.dviFormats.size(), kMaxFormats, what + " DVI formats");
            check.MaxCount(board.ypbprFormats.size(), kMaxFormats, what + " YPbPr formats");
            // BoardAbility uses a flag as an index into eight bytes and skips values outside 0..7.
            for (int flag : board.typeFlags)
                check.Range(flag, 0, 7, what + " type flag");
            channels += board.channels;
        }
        // Boards can pass one by one while their sum does not: 128 and 128 make 256, which the
        // one-byte channel count of the device info would store as 0.
        check.Range(channels, 0, 255, "channels of all boards");
    } else {
        size_t outputs = 0;
        for (int type : kKindOrder) {
            const BrontelOutputKind& kind = KindOf(desc, type);
            const std::string what = type == kTypeVga    ? "VGA"
                                     : type == kTypeBnc  ? "BNC"
                                     : type == kTypeHdmi ? "HDMI"
                                                         : "DVI";
            check.Range(kind.count, 0, 255, what + " count");
            check.Range(kind.firstNo, 0, 255, what + " first number");
            // FirstNo gives at least 1, so a kind without outputs reaches at least 0 here and is
            // not refused for being empty. Ten outputs from 250 end at 259 and fail.
            check.Range(FirstNo(kind, type) + kind.count - 1, 0, 255, what + " last output number");
            check.MaxCount(kind.formats.size(), kMaxFormats, what + " formats");
            // A negative count is already recorded as a fault; taking it as 0 keeps the conversion
            // to size_t from making a huge sum.
            outputs += static_cast<size_t>(std::max(kind.count, 0));
        }
        // The entries in DecoderAbility are shared by the four kinds, so the limit applies to
        // their sum.
        check.MaxCount(outputs, kDecMaxOutputEntries, "outputs");
    }
    // Output numbers are expanded only when the checks above found nothing, which keeps the loops
    // over the counts bounded. Numbers are compared across kinds and boards: 9 VGA outputs from 1
    // take number 9, where BNC outputs start by default, so the first BNC output would clash.
    if (check.Ok()) {
        std::set<int> numbers;
        for (const Output& output : DecoderOutputs(desc))
            if (!numbers.insert(output.number).second)
                check.Fail("output number " + std::to_string(output.number) + " is used twice");
    }
    return check.Error();
}

// Slots and first channels of matrix boards are taken as given, with no automatic placement. The
// limits on boards and on 4 joins match what MatrixJoinInfo copies.
std::string CBrontelBlockBuilder::Validate(const BrontelMatrixDesc& desc)
{
    Checker check;
    CheckDevice(check, desc);
    check.Range(desc.screenCount, 0, 255, "screen count");
    check.Range(desc.abilityByte17, 0, 255, "ability byte 17");
    check.Range(desc.signalCount, 0, 255, "signal count");
    check.Range(desc.reserveResources, 0, 255, "reserve-resources flag");
    check.MaxCount(desc.boards.size(), kMatMaxBoards, "boards");
    int channels = 0;
    for (size_t b = 0; b < desc.boards.size(); ++b) {
        const auto& board = desc.boards[b];
        const std::string what = "board " + std::to_string(b);
        check.Range(board.slot, 0, 255, what + " slot");
        check.Range(board.channels, 0, 255, what + " channels");
        check.Range(board.firstChannel, 0, 255, what + " first channel");
        check.MaxCount(board.joins.size(), 4, what + " joins");
        for (const auto& join : board.joins) {
            check.Range(join.joined, 0, 255, what + " join flag");
            check.Range(join.slot, 0, 255, what + " join slot");
            check.Range(join.outputNo, 0, 255, what + " join output");
            check.Range(join.window, 0, 255, what + " join window");
        }
        channels += board.channels;
    }
    check.Range(channels, 0, 255, "channels of all boards");
    CheckBigScreens(check, desc.bigScreens, desc.screenCount);
    return check.Error();
}

// Build looks up controllers by the numbers 0 to kMaxControllers - 1, so a number must lie in that
// range, and it must be unique because FindController stops at the first match. Signal numbers may
// reach 65535, since SignalSources gives them two bytes.
std::string CBrontelBlockBuilder::Validate(const BrontelScreenServerDesc& desc)
{
    Checker check;
    CheckDevice(check, desc);
    check.Range(desc.comPorts, 0, 255, "COM port count");
    check.MaxCount(desc.serialPorts.size(), kMaxServerPorts, "serial ports");
    for (int port : desc.serialPorts)
        check.Range(port, 0, 255, "serial port");
    std::set<int> numbers;
    for (const auto& ctrl : desc.controllers) {
        const std::string what = "controller " + std::to_string(ctrl.number);
        check.Range(ctrl.number, 0, kMaxControllers - 1, "controller number");
        if (!numbers.insert(ctrl.number).second) check.Fail(what + " is given twice");
        check.Range(ctrl.type, 0, 255, what + " type");
        check.MaxBytes(ctrl.name, kCtrlNameLen, what + " name");
        check.Range(ctrl.portNo, 0, 255, what + " port");
        check.Range(ctrl.serialFlag, 0, 255, what + " serial flag");
        for (int base : ctrl.signalBases)
            check.Range(base, 0, 255, what + " signal base");
        check.Range(ctrl.rows, 0, 255, what + " rows");
        check.Range(ctrl.columns, 0, 255, what + " columns");
        check.Range(ctrl.outputType, 0, 255, what + " output type");
        check.Range(ctrl.dataBits, 0, 255, what + " data bits");
        check.Range(ctrl.stopBits, 0, 255, what + " stop bits");
        check.Range(ctrl.parity, 0, 255, what + " parity");
        check.MaxCount(ctrl.sources.size(), kMaxSignals, what + " signals");
        for (const auto& signal : ctrl.sources) {
            check.Range(signal.type, 0, 255, what + " signal type");
            check.Range(signal.number, 0, 65535, what + " signal number");
            check.MaxBytes(signal.name, kSignalNameLen, what + " signal name");
        }
    }
    return check.Error();
}

// The channel values are passed in because the devices derive them differently: from a sum over
// boards, from plain fields, or as 0 for a screen server. The structure is cleared first, so the
// rest of a short serial and the fields not set here are zero.
BRONTEL_DEVICE_INFO CBrontelBlockBuilder::DeviceInfo(const BrontelDeviceDesc& desc, int channels, int firstChannel)
{
    BRONTEL_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    // Copies the serial without adding a terminator. One that fills the field has no zero byte
    // behind it, so a reader needs the field length.
    std::memcpy(info.sSerial, desc.serial.data(), std::min(desc.serial.size(), sizeof(info.sSerial)));
    info.byChannelCount = static_cast<uint8_t>(channels);
    info.byFirstChannel = static_cast<uint8_t>(firstChannel);
    info.wDeviceType = desc.deviceType;
    return info;
}

// Gives each output its device-wide number and type. Validate searches this list for clashes and
// Build uses it to key the display blocks, so both work from the same numbers.
std::vector<CBrontelBlockBuilder::Output> CBrontelBlockBuilder::DecoderOutputs(const BrontelDecoderDesc& desc)
{
    std::vector<Output> outputs;
    if (desc.deviceType == 201) {
        const auto resolved = ResolveBoards(desc);
        // BNC boards first, then HD boards, each in board order.
        for (int hd = 0; hd < 2; ++hd) {
            for (size_t b = 0; b < desc.boards.size(); ++b) {
                const auto& board = desc.boards[b];
                // The first pass skips boards of kind 2 and the second takes only those. Numbers
                // still follow the board positions: with base 1, a kind 2 board and then a kind 0
                // board, each with 4 outputs and automatic offsets, the list runs 5..8 and then
                // 1..4.
                if ((board.kind == 2) != (hd == 1)) continue;
                for (int j = 0; j < board.outputs; ++j)
                    outputs.push_back({resolved[b].outputOffset + desc.boardBase + j, hd ? 4 : kTypeBnc});
            }
        }
        return outputs;
    }
    for (int type : kKindOrder) {
        const BrontelOutputKind& kind = KindOf(desc, type);
        for (int i = 0; i < kind.count; ++i)
            outputs.push_back({FirstNo(kind, type) + i, type});
    }
    return outputs;
}

// Writes one section per kind and a single run of output entries for all kinds. The entry index
// goes on counting from kind to kind, so the run has no gaps. Outputs past kDecMaxOutputEntries
// get no entry, though the kind's count byte still includes them.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::DecoderAbility(const BrontelDecoderDesc& desc)
{
    Block block = Sized(BRONTEL_DECODER_ABILITY_SIZE);
    PutU8(block, kDecChannelCount, desc.decodeChannels);
    PutU8(block, kDecFirstChannel, desc.firstChannel);
    size_t entry = 0;
    for (int type : kKindOrder) {
        const BrontelOutputKind& kind = KindOf(desc, type);
        const size_t at = KindBlockOffset(type);
        PutU8(block, at + kKindCount, kind.count);
        PutU8(block, at + kKindFirstNo, FirstNo(kind, type));
        PutFormats(block, at + kKindFormats, Formats(kind, type));
        for (int i = 0; i < kind.count && entry < kDecMaxOutputEntries; ++i, ++entry) {
            const size_t e = kDecOutputEntries + entry * kDecOutputEntrySize;
            PutU8(block, e + kEntryType, type);
            // This number counts within the kind from 1 and is not the device-wide one: the second
            // HDMI output with the default first number has 2 here and 26 in DecoderOutputs.
            PutU8(block, e + kEntryNumber, i + 1);
            PutDivisions(block, e + kEntryDivisions, desc.divisions);
        }
    }
    PutU8(block, kDecBigScreenCount, desc.joinableBigScreens);
    PutU8(block, kDecFirstBigScreen, desc.firstBigScreen);
    return block;
}

// The output offset is stored without the base, which stands once in the header; adding both gives
// the first output number, as in DecoderOutputs. The divisions belong to the whole device, so the
// row of each output repeats the same list.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::BoardAbility(const BrontelDecoderDesc& desc)
{
    Block block = Sized(BRONTEL_BOARD_ABILITY_SIZE);
    const size_t count = std::min(desc.boards.size(), kMaxBoards);
    const auto resolved = ResolveBoards(desc);
    PutU8(block, kBoardCount, static_cast<int>(count));
    PutU8(block, kBoardBase, desc.boardBase);
    for (size_t b = 0; b < count; ++b) {
        const auto& board = desc.boards[b];
        const size_t at = kBoardBlocks + b * kBoardBlockSize;
        PutU8(block, at + kBoardKind, board.kind);
        PutU8(block, at + kBoardChannels, board.channels);
        PutU8(block, at + kBoardOutputs, board.outputs);
        PutU8(block, at + kBoardOutputOffset, resolved[b].outputOffset);
        PutFormats(block, at + kBoardVgaFormats, board.vgaFormats);
        PutFormats(block, at + kBoardHdmiFormats, board.hdmiFormats);
        PutFormats(block, at + kBoardDviFormats, board.dviFormats);
        PutFormats(block, at + kBoardYpbprFormats, board.ypbprFormats);
        // Each flag marks one byte by its position: the flags 0 and 2 set the first and third
        // bytes to 1. The bounds test keeps an unchecked flag from writing into a neighbouring
        // field.
        for (int flag : board.typeFlags)
            if (flag >= 0 && flag < 8) PutU8(block, at + kBoardTypeFlags + flag, 1);
        // Limits the division rows to the size of the board's table, so that a larger count cannot
        // write into the bytes behind it.
        const int outputs = std::min(board.outputs, static_cast<int>(kMaxBoardOutputs));
        for (int j = 0; j < outputs; ++j)
            PutDivisions(block, at + kBoardDivisions + j * kMaxDivisions, desc.divisions);
    }
    return block;
}

// Lists the same boards as BoardAbility in a shorter form and adds their first channel, which that
// block lacks. Both take their offsets from ResolveBoards, so the two blocks agree.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::CardAbility(const BrontelDecoderDesc& desc)
{
    Block block = Sized(BRONTEL_CARD_ABILITY_SIZE);
    const size_t count = std::min(desc.boards.size(), kMaxBoards);
    const auto resolved = ResolveBoards(desc);
    PutU8(block, kCardCount, static_cast<int>(count));
    PutU8(block, kCardBase, desc.boardBase);
    for (size_t b = 0; b < count; ++b) {
        const size_t at = kCardEntries + b * kCardEntrySize;
        PutU8(block, at + kCardType, desc.boards[b].kind);
        PutU8(block, at + kCardChannels, desc.boards[b].channels);
        PutU8(block, at + kCardOutputs, desc.boards[b].outputs);
        PutU8(block, at + kCardFirstChannel, resolved[b].channelOffset);
        PutU8(block, at + kCardFirstOutput, resolved[b].outputOffset);
    }
    return block;
}

// The display starts with a window count of 1. Build passes a format of 0 when it has no format
// list to choose from.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::OutputDisplayCfg(int typeIndex, uint32_t displayFormat)
{
    Block block = Sized(BRONTEL_OUTPUT_DISPLAY_CFG_SIZE);
    PutU8(block, offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byInterfaceType), typeIndex);
    PutU32(block, offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwDisplayFormat), displayFormat);
    PutU32(block, offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount), 1);
    return block;
}

// The screen's number is not part of the block; Build expresses it through the key under which the
// block is stored. Offsets come from the SDK structure itself, so the bytes follow its layout.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::BigScreen(const BrontelBigScreenDesc& desc)
{
    Block block = Sized(BRONTEL_BIGSCREEN_CFG_SIZE);
    PutU8(block, offsetof(tagBRONTEL_BIGSCREENCFG, byUseFlag), desc.useFlag);
    PutU8(block, offsetof(tagBRONTEL_BIGSCREENCFG, byRows), desc.rows);
    PutU8(block, offsetof(tagBRONTEL_BIGSCREENCFG, byColumns), desc.columns);
    PutU8(block, offsetof(tagBRONTEL_BIGSCREENCFG, byMainSource), desc.mainSource);
    PutU8(block, offsetof(tagBRONTEL_BIGSCREENCFG, byMainOutputNo), desc.mainOutputNo);
    PutU8(block, offsetof(tagBRONTEL_BIGSCREENCFG, byVideoFormat), desc.videoFormat);
    PutU32(block, offsetof(tagBRONTEL_BIGSCREENCFG, dwDisplayFormat), desc.displayFormat);
    const size_t count = std::min<size_t>(desc.cells.size(), 100);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = offsetof(tagBRONTEL_BIGSCREENCFG, struCells) + i * sizeof(BRONTEL_BIGSCREEN_CELL);
        PutU8(block, at + offsetof(BRONTEL_BIGSCREEN_CELL, byPosition), desc.cells[i].position);
        PutU8(block, at + offsetof(BRONTEL_BIGSCREEN_CELL, bySlot), desc.cells[i].slot);
        PutU8(block, at + offsetof(BRONTEL_BIGSCREEN_CELL, byOutputNo), desc.cells[i].outputNo);
    }
    return block;
}

// Apart from the size word everything is zero, including the use flag. Build stores this for a
// screen that the device offers but the description leaves out.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::EmptyBigScreen()
{
    return Sized(BRONTEL_BIGSCREEN_CFG_SIZE);
}

// Sized writes the size word of the whole block only, so each window structure gets its own at its
// start. Window numbers begin at 1: the structure at index 0 carries number 1.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::WindowList()
{
    Block block = Sized(BRONTEL_ALLWINCFG_SIZE);
    for (size_t i = 0; i < BRONTEL_ALLWINCFG_WINDOWS; ++i) {
        const size_t at = offsetof(BRONTEL_ALLWINCFG, struWinCfg) + i * sizeof(BRONTEL_WINCFG);
        PutU32(block, at, BRONTEL_WINCFG_SIZE);
        PutU8(block, at + offsetof(BRONTEL_WINCFG, byWindowNo), static_cast<int>(i) + 1);
    }
    return block;
}

// Boards fill the entries in list order, and the slot is a value inside the entry, not its index.
// No board count is stored, so the present byte is what marks a used entry.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::MatrixAbility(const BrontelMatrixDesc& desc)
{
    Block block = Sized(BRONTEL_MATRIX_ABILITY_SIZE);
    PutU8(block, kMatScreenCount, desc.screenCount);
    PutU8(block, kMatByte17, desc.abilityByte17);
    PutU8(block, kMatSignalCount, desc.signalCount);
    const size_t count = std::min(desc.boards.size(), kMatMaxBoards);
    for (size_t b = 0; b < count; ++b) {
        const auto& board = desc.boards[b];
        const size_t at = kMatBoards + b * kMatBoardSize;
        PutU8(block, at + kMatBoardPresent, 1);
        PutU8(block, at + kMatBoardChannels, board.channels);
        PutU8(block, at + kMatBoardFirstChannel, board.firstChannel);
        PutU8(block, at + kMatBoardSlot, board.slot);
        PutU8(block, at + kMatBoardVga, board.vga ? 1 : 0);
        PutU8(block, at + kMatBoardBnc, board.bnc ? 1 : 0);
        PutU8(block, at + kMatBoardHdmi, board.hdmi ? 1 : 0);
        PutU8(block, at + kMatBoardDvi, board.dvi ? 1 : 0);
    }
    PutU8(block, kMatReserveResources, desc.reserveResources);
    return block;
}

// Boards keep the index they have in MatrixAbility, so entry b describes the same board in both
// blocks. Join records beyond the board's own list stay zero.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::MatrixJoinInfo(const BrontelMatrixDesc& desc)
{
    Block block = Sized(BRONTEL_SUBDEC_JOIN_INFO_SIZE);
    const size_t count = std::min(desc.boards.size(), kMatMaxBoards);
    for (size_t b = 0; b < count; ++b) {
        const auto& board = desc.boards[b];
        const size_t at = offsetof(BRONTEL_SUBDEC_JOIN_INFO, struEntries) + b * sizeof(BRONTEL_SUBDEC_ENTRY);
        PutU8(block, at + offsetof(BRONTEL_SUBDEC_ENTRY, byValid), 1);
        PutU8(block, at + offsetof(BRONTEL_SUBDEC_ENTRY, byBigScreen), board.bigScreen ? 1 : 0);
        PutU8(block, at + offsetof(BRONTEL_SUBDEC_ENTRY, bySlot), board.slot);
        PutU8(block, at + offsetof(BRONTEL_SUBDEC_ENTRY, byTrunk), board.trunk ? 1 : 0);
        const size_t joins = std::min<size_t>(board.joins.size(), 4);
        for (size_t j = 0; j < joins; ++j) {
            // Join records lie inside the board's entry, so the position adds the entry start, the
            // offset of the array and j whole records.
            const size_t r = at + offsetof(BRONTEL_SUBDEC_ENTRY, struJoins) + j * sizeof(BRONTEL_SUBDEC_JOIN);
            PutU8(block, r + offsetof(BRONTEL_SUBDEC_JOIN, byJoined), board.joins[j].joined);
            PutU8(block, r + offsetof(BRONTEL_SUBDEC_JOIN, bySlot), board.joins[j].slot);
            PutU8(block, r + offsetof(BRONTEL_SUBDEC_JOIN, byOutputNo), board.joins[j].outputNo);
            PutU8(block, r + offsetof(BRONTEL_SUBDEC_JOIN, byWindow), board.joins[j].window);
        }
    }
    return block;
}

CBrontelBlockBuilder::Block CBrontelBlockBuilder::ScreenServerAbility(const BrontelScreenServerDesc& desc)
{
    Block block = Sized(BRONTEL_SCREEN_SERVER_ABILITY_SIZE);
    PutU8(block, kServerComPorts, desc.comPorts);
    return block;
}

CBrontelBlockBuilder::Block CBrontelBlockBuilder::ScreenCtrlAbility()
{
    return Sized(BRONTEL_SCREEN_CTRL_ABILITY_SIZE);
}

// A null controller gives a full-size block whose present byte is 0, so an unused controller
// number still has a well-formed answer.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::ScreenCtrlCfg(const BrontelScreenCtrlDesc* ctrl)
{
    Block block = Sized(BRONTEL_SCREEN_CTRL_CFG_SIZE);
    if (!ctrl) return block;
    PutU8(block, kCtrlPresent, 1);
    PutU8(block, kCtrlSerialFlag, ctrl->serialFlag);
    PutU8(block, kCtrlType, ctrl->type);
    PutText(block, kCtrlName, kCtrlNameLen, ctrl->name);
    PutU8(block, kCtrlPortNo, ctrl->portNo);
    for (size_t i = 0; i < 3; ++i)
        PutU8(block, kCtrlSignalBases + i, ctrl->signalBases[i]);
    return block;
}

// Null leaves everything but the size word at zero. This block has no present byte of its own;
// whether the controller exists shows in ScreenCtrlCfg.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::ScreenDisplayCfg(const BrontelScreenCtrlDesc* ctrl)
{
    Block block = Sized(BRONTEL_SCREEN_DISPLAY_CFG_SIZE);
    if (!ctrl) return block;
    PutU8(block, kDispRows, ctrl->rows);
    PutU8(block, kDispColumns, ctrl->columns);
    PutU8(block, kDispOutputType, ctrl->outputType);
    PutU32(block, kDispFormat, ctrl->displayFormat);
    return block;
}

// The baud rate gets four bytes, since a common rate such as 115200 does not fit into two, while
// the other settings take one byte each.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::ScreenSerialCfg(const BrontelScreenCtrlDesc* ctrl)
{
    Block block = Sized(BRONTEL_SCREEN_SERIAL_CFG_SIZE);
    if (!ctrl) return block;
    PutU32(block, kSerialBaud, ctrl->baudRate);
    PutU8(block, kSerialDataBits, ctrl->dataBits);
    PutU8(block, kSerialStopBits, ctrl->stopBits);
    PutU8(block, kSerialParity, ctrl->parity);
    return block;
}

// Takes a reference, not a pointer, because Build calls it just for controllers that exist. A name
// of kSignalNameLen bytes fills its field with no zero behind it, which Text handles through its
// length limit.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::SignalSources(const BrontelScreenCtrlDesc& ctrl)
{
    Block block = Sized(BRONTEL_SIGNAL_SOURCES_SIZE);
    const size_t count = std::min(ctrl.sources.size(), kMaxSignals);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kSignalEntries + i * kSignalEntrySize;
        PutU8(block, at + kSignalPresent, 1);
        PutU8(block, at + kSignalType, ctrl.sources[i].type);
        PutU16(block, at + kSignalNo, static_cast<unsigned int>(ctrl.sources[i].number));
        PutText(block, at + kSignalName, kSignalNameLen, ctrl.sources[i].name);
    }
    return block;
}

// This layout has no size word and no count; unused port bytes stay 0.
CBrontelBlockBuilder::Block CBrontelBlockBuilder::ServerPorts(const BrontelScreenServerDesc& desc)
{
    Block block = Sized(BRONTEL_SERVER_PORTS_SIZE, false);
    const size_t count = std::min(desc.serialPorts.size(), kMaxServerPorts);
    for (size_t i = 0; i < count; ++i)
        PutU8(block, kServerPorts + i, desc.serialPorts[i]);
    return block;
}

// Expects a description that has passed Validate, as it checks nothing itself. The device info
// must be filled before the closing call to CBrontelConfigBlocks::Build, which is given the
// channel count from it.
BrontelDeviceBlocks CBrontelBlockBuilder::Build(const BrontelDecoderDesc& desc)
{
    BrontelDeviceBlocks blocks;
    blocks.kind = EBrontelDeviceKind::Decoder;
    blocks.device = desc;
    if (desc.deviceType == 201) {
        // Type 201 has no channel count of its own to report, so the boards are added up: 16 and 8
        // channels give 24. It gets the board and card abilities in place of the decoder ability,
        // and its first channel is the board base.
        int channels = 0;
        for (const auto& board : desc.boards)
            channels += board.channels;
        blocks.info = DeviceInfo(desc, channels, desc.boardBase);
        blocks.abilities[BRONTEL_ABILITY_DECODER_BOARDS] = BoardAbility(desc);
        blocks.abilities[BRONTEL_ABILITY_CARD_SERVER] = CardAbility(desc);
    } else {
        blocks.info = DeviceInfo(desc, desc.decodeChannels, desc.firstChannel);
        blocks.abilities[BRONTEL_ABILITY_DECODER] = DecoderAbility(desc);
    }
    // The output number is the key, so two outputs with one number would share a block and the
    // later would win; Validate refuses such a description.
    for (const Output& output : DecoderOutputs(desc)) {
        uint32_t format = 0;
        // Type indexes above kTypeDvi have no output kind in the description. Such outputs keep
        // format 0 and are written as VGA.
        if (output.typeIndex <= kTypeDvi) {
            const auto formats = Formats(KindOf(desc, output.typeIndex), output.typeIndex);
            if (!formats.empty()) format = formats.front();
        }
        blocks.displays[static_cast<unsigned int>(output.number)] =
            OutputDisplayCfg(output.typeIndex <= kTypeDvi ? output.typeIndex : kTypeVga, format);
    }
    // A first number of 0 counts as 1.
    const int firstBigScreen = desc.firstBigScreen == 0 ? 1 : desc.firstBigScreen;
    // Description numbers start at 0, while the keys start at the first big-screen number: with
    // two joinable screens and a first number of 0, the numbers 0 and 1 end up under the keys 1
    // and 2. A screen without a description keeps the empty block, so each offered screen has an
    // entry.
    for (int i = 0; i < desc.joinableBigScreens; ++i) {
        Block big = EmptyBigScreen();
        for (const auto& joined : desc.bigScreens)
            if (joined.number == i) big = BigScreen(joined);
        blocks.configs[{BRONTEL_GET_BIGSCREEN_CFG, firstBigScreen + i}] = big;
    }
    CBrontelConfigBlocks::Build(desc, blocks.info.byChannelCount, blocks);
    return blocks;
}

// The screen index is itself the configuration key, from 0 and with no first number added as for
// decoders. Each screen gets a window list besides its big-screen block, and the first channel is
// fixed at 1.
BrontelDeviceBlocks CBrontelBlockBuilder::Build(const BrontelMatrixDesc& desc)
{
    BrontelDeviceBlocks blocks;
    blocks.kind = EBrontelDeviceKind::Matrix;
    blocks.device = desc;
    int channels = 0;
    for (const auto& board : desc.boards)
        channels += board.channels;
    blocks.info = DeviceInfo(desc, channels, 1);
    blocks.abilities[BRONTEL_ABILITY_MATRIX] = MatrixAbility(desc);
    blocks.joinInfo = MatrixJoinInfo(desc);
    for (int i = 0; i < desc.screenCount; ++i) {
        Block big = EmptyBigScreen();
        for (const auto& joined : desc.bigScreens)
            if (joined.number == i) big = BigScreen(joined);
        blocks.configs[{BRONTEL_GET_BIGSCREEN_CFG, i}] = big;
        blocks.configs[{BRONTEL_GET_ALLWINCFG, i}] = WindowList();
    }
    return blocks;
}

// Goes through each possible controller number, not just the described ones, so the control,
// display and serial blocks exist for all of them. Signal sources are stored for described
// controllers only, so that key is absent for the others.
BrontelDeviceBlocks CBrontelBlockBuilder::Build(const BrontelScreenServerDesc& desc)
{
    BrontelDeviceBlocks blocks;
    blocks.kind = EBrontelDeviceKind::ScreenServer;
    blocks.device = desc;
    blocks.info = DeviceInfo(desc, 0, 0);
    blocks.abilities[BRONTEL_ABILITY_SCREEN_SERVER] = ScreenServerAbility(desc);
    blocks.abilities[BRONTEL_ABILITY_SCREEN_CTRL] = ScreenCtrlAbility();
    // The port list belongs to the whole server, so its index is -1, which no controller number
    // can equal.
    blocks.configs[{BRONTEL_GET_SERVER_PORTS, -1}] = ServerPorts(desc);
    for (int c = 0; c < kMaxControllers; ++c) {
        const BrontelScreenCtrlDesc* ctrl = FindController(desc, c);
        blocks.configs[{BRONTEL_GET_SCREEN_CTRL_CFG, c}] = ScreenCtrlCfg(ctrl);
        blocks.configs[{BRONTEL_GET_SCREEN_DISPLAY_CFG, c}] = ScreenDisplayCfg(ctrl);
        blocks.configs[{BRONTEL_GET_SCREEN_SERIAL_CFG, c}] = ScreenSerialCfg(ctrl);
        if (ctrl) blocks.configs[{BRONTEL_GET_SIGNAL_SOURCES, c}] = SignalSources(*ctrl);
    }
    CBrontelConfigBlocks::Build(desc, 0, blocks);
    return blocks;
}

// The other Put functions end here. An offset behind the block is ignored without notice, and the
// value is cut to its low eight bits, so 300 would be stored as 44; the ranges in Validate keep
// described values clear of that.
void CBrontelBlockBuilder::PutU8(Block& block, size_t offset, int value)
{
    if (offset < block.size()) block[offset] = static_cast<uint8_t>(value);
}

// Stores the low byte first: 0x1234 becomes 34 12.
void CBrontelBlockBuilder::PutU16(Block& block, size_t offset, unsigned int value)
{
    PutU8(block, offset, static_cast<int>(value & 0xFF));
    PutU8(block, offset + 1, static_cast<int>((value >> 8) & 0xFF));
}

// Stores the low byte first whatever the byte order of the machine: 0x07821C3C becomes 3C 1C 82
// 07.
void CBrontelBlockBuilder::PutU32(Block& block, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        PutU8(block, offset + i, static_cast<int>((value >> (8 * i)) & 0xFF));
}

// Cuts the text to the field length and adds no terminator. A shorter text ends at the zeros left
// by Sized, so the field must not have held a longer text before.
void CBrontelBlockBuilder::PutText(Block& block, size_t offset, size_t length, const std::string& text)
{
    const size_t count = std::min(text.size(), length);
    for (size_t i = 0; i < count; ++i)
        PutU8(block, offset + i, static_cast<unsigned char>(text[i]));
}

// Reading behind the end gives 0, the same as a byte that was not set, so a short block reads as
// if it were padded with zeros.
uint8_t CBrontelBlockBuilder::U8(const Block& block, size_t offset)
{
    return offset < block.size() ? block[offset] : 0;
}

// Puts the bytes together in the order PutU16 stores them; 34 12 gives 0x1234. A missing second
// byte counts as 0.
uint16_t CBrontelBlockBuilder::U16(const Block& block, size_t offset)
{
    return static_cast<uint16_t>(U8(block, offset) | (U8(block, offset + 1) << 8));
}

// Each half is widened to 32 unsigned bits before the shift. Without that, the upper half would be
// shifted as a signed int and could reach its sign bit.
uint32_t CBrontelBlockBuilder::U32(const Block& block, size_t offset)
{
    return static_cast<uint32_t>(U16(block, offset)) | (static_cast<uint32_t>(U16(block, offset + 2)) << 16);
}

// Stops at the first zero byte, after length bytes or at the end of the block, whichever comes
// first, so it also reads a name that fills its field without a terminator.
std::string CBrontelBlockBuilder::Text(const Block& block, size_t offset, size_t length)
{
    std::string text;
    for (size_t i = 0; i < length && offset + i < block.size() && block[offset + i] != 0; ++i)
        text.push_back(static_cast<char>(block[offset + i]));
    return text;
}
