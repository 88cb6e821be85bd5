// Layouts of the device blocks, and the building of a simulated device's blocks from its description.
#pragma once

#include "Brontel.h"
#include "BrontelDeviceDesc.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Defines where the fields of a simulated device's byte blocks lie and declares the functions that
// compose those blocks. A device description goes through Validate first and then through the
// Build overload for its type, which returns a BrontelDeviceBlocks holding everything kept for one
// device. The functions for single blocks and the little-endian accessors are public too, so a
// block can be made or inspected without building a whole device. The builder class has only
// static members and shares no state between calls.
#define BRONTEL_CXX_API __attribute__((visibility("default")))

enum class EBrontelDeviceKind { Decoder, Matrix, ScreenServer };

// Every block of one simulated device, as the simulator keeps it.
struct BrontelDeviceBlocks {
    // A default-constructed record already reads as a decoder, so the kind alone does not tell
    // whether the blocks have been built.
    EBrontelDeviceKind kind = EBrontelDeviceKind::Decoder;
    BrontelDeviceDesc device;
    BRONTEL_DEVICE_INFO info{};
    std::map<unsigned int, std::vector<uint8_t>> abilities;                // by ability number
    // The key holds the read command, so a write command has to be mapped to its read command
    // before the lookup: 1202 changes one window of the block listed under 1503.
    std::map<std::pair<unsigned int, int>, std::vector<uint8_t>> configs;  // by (read command, key)
    std::map<unsigned int, std::vector<uint8_t>> displays;                 // by output number
    std::vector<uint8_t> joinInfo;                                         // matrix only
    // Remote configuration's blocks of calls of their own, by (read call, argument).
    std::map<std::pair<std::string, uint32_t>, std::vector<uint8_t>> calls;
    // Remote configuration: its blocks as built, which a factory reset restores, and the maintenance counts.
    std::map<std::pair<unsigned int, int>, std::vector<uint8_t>> factoryConfigs;
    // Uses the same key as `calls`, name and argument, so that a built block can be matched with
    // its current one.
    std::map<std::pair<std::string, uint32_t>, std::vector<uint8_t>> factoryCalls;
    int reboots = 0;
    int restores = 0;
};

// A Block is a bare byte vector without type information. Offsets count bytes either from the
// start of the block or, for fields inside a repeated record, from the start of that record; the
// two must be added before an accessor is called.
class BRONTEL_CXX_API CBrontelBlockBuilder {
public:
    using Block = std::vector<uint8_t>;

    // Decoder ability 608.
    static constexpr size_t kDecChannelCount = 5;
    static constexpr size_t kDecFirstChannel = 6;
    // The four kind blocks are 132 bytes apart, a 4-byte head and 32 formats of 4 bytes. The last
    // one starts at 408 and ends at 540, where the output entries begin.
    static constexpr size_t kDecVgaKind = 12;
    static constexpr size_t kDecBncKind = 144;
    static constexpr size_t kDecHdmiKind = 276;
    static constexpr size_t kDecDviKind = 408;
    static constexpr size_t kKindCount = 0;  // within a kind block
    static constexpr size_t kKindFirstNo = 1;
    // Added to a kind offset: VGA format 2 lies at 12 + 4 + 2 * 4 = 24, and format 31 at 140 ends
    // exactly where the BNC block starts.
    static constexpr size_t kKindFormats = 4;  // 32 x u32
    static constexpr size_t kMaxFormats = 32;
    // Entry n starts at 540 + 16 * n. With 32 entries the table ends at 1052, the big-screen
    // count, so a larger maximum would overwrite that count.
    static constexpr size_t kDecOutputEntries = 540;
    static constexpr size_t kDecOutputEntrySize = 16;
    static constexpr size_t kDecMaxOutputEntries = 32;
    static constexpr size_t kEntryType = 0;
    static constexpr size_t kEntryNumber = 1;
    // Twelve division bytes from offset 4 fill the 16-byte entry to its end.
    static constexpr size_t kEntryDivisions = 4;
    static constexpr size_t kMaxDivisions = 12;
    static constexpr size_t kDecBigScreenCount = 1052;
    static constexpr size_t kDecFirstBigScreen = 1053;

    // Board ability 624.
    static constexpr size_t kBoardCount = 4;
    static constexpr size_t kBoardBase = 5;
    static constexpr size_t kBoardBlocks = 8;
    // Board n starts at 8 + 660 * n, so board 1 is at 668. The offsets from kBoardKind to
    // kBoardDivisions are relative to that start.
    static constexpr size_t kBoardBlockSize = 660;
    static constexpr size_t kMaxBoards = 6;
    static constexpr size_t kBoardKind = 0;
    static constexpr size_t kBoardChannels = 1;
    static constexpr size_t kBoardOutputs = 2;
    static constexpr size_t kBoardOutputOffset = 4;
    // Each of the four format tables takes 32 * 4 = 128 bytes, which gives the starts 8, 136, 264
    // and 392 and puts the type flags at 520.
    static constexpr size_t kBoardVgaFormats = 8;
    static constexpr size_t kBoardHdmiFormats = 136;
    static constexpr size_t kBoardDviFormats = 264;
    static constexpr size_t kBoardYpbprFormats = 392;
    static constexpr size_t kBoardTypeFlags = 520;  // 8 bytes
    // Output n has its divisions at 528 + 12 * n. Eleven outputs end at 660, the size of the board
    // block, so a twelfth would run into the next board.
    static constexpr size_t kBoardDivisions = 528;  // 12 bytes per output
    static constexpr size_t kMaxBoardOutputs = 11;

    // Card ability 544.
    static constexpr size_t kCardCount = 4;
    static constexpr size_t kCardBase = 5;
    static constexpr size_t kCardEntries = 8;
    // Card n starts at 8 + 160 * n; the kCard offsets below are relative to it.
    static constexpr size_t kCardEntrySize = 160;
    static constexpr size_t kCardType = 0;
    static constexpr size_t kCardChannels = 1;
    static constexpr size_t kCardOutputs = 2;
    static constexpr size_t kCardFirstChannel = 3;
    static constexpr size_t kCardFirstOutput = 4;

    // Matrix ability 560.
    static constexpr size_t kMatScreenCount = 11;
    static constexpr size_t kMatByte17 = 17;
    static constexpr size_t kMatSignalCount = 20;
    static constexpr size_t kMatBoards = 24;
    // Board n starts at 24 + 208 * n. 120 boards end at 24984, just below kMatReserveResources.
    static constexpr size_t kMatBoardSize = 208;
    static constexpr size_t kMatMaxBoards = 120;
    static constexpr size_t kMatBoardPresent = 0;
    static constexpr size_t kMatBoardChannels = 1;
    static constexpr size_t kMatBoardFirstChannel = 2;
    static constexpr size_t kMatBoardSlot = 3;
    static constexpr size_t kMatBoardVga = 8;
    static constexpr size_t kMatBoardBnc = 9;
    static constexpr size_t kMatBoardHdmi = 10;
    static constexpr size_t kMatBoardDvi = 11;
    static constexpr size_t kMatReserveResources = 24987;

    // Screen server ability 1552.
    static constexpr size_t kServerComPorts = 5;
    // Controller block 1601 / 1602.
    static constexpr size_t kCtrlPresent = 4;
    static constexpr size_t kCtrlSerialFlag = 5;
    static constexpr size_t kCtrlType = 6;
    static constexpr size_t kCtrlName = 60;
    // The name field runs from 60 up to 92, where the port number follows directly, so text longer
    // than 32 bytes would spill into it.
    static constexpr size_t kCtrlNameLen = 32;
    static constexpr size_t kCtrlPortNo = 92;
    static constexpr size_t kCtrlSignalBases = 264;  // 3 bytes
    static constexpr int kMaxControllers = 16;
    // Display block 1611 / 1610.
    static constexpr size_t kDispRows = 4;
    static constexpr size_t kDispColumns = 5;
    static constexpr size_t kDispOutputType = 16;
    static constexpr size_t kDispFormat = 20;
    // Serial-port block 1042 / 1043.
    static constexpr size_t kSerialBaud = 4;
    static constexpr size_t kSerialDataBits = 8;
    static constexpr size_t kSerialStopBits = 9;
    static constexpr size_t kSerialParity = 10;
    // Signal sources 1608.
    static constexpr size_t kSignalEntries = 8;
    // Entry n starts at 8 + 584 * n, so entry 1 is at 592 and its name at 596. All 224 entries end
    // at 130824.
    static constexpr size_t kSignalEntrySize = 584;
    static constexpr size_t kMaxSignals = 224;
    static constexpr size_t kSignalPresent = 0;
    static constexpr size_t kSignalType = 1;
    static constexpr size_t kSignalNo = 2;
    static constexpr size_t kSignalName = 4;
    static constexpr size_t kSignalNameLen = 64;
    // Server ports 1614.
    static constexpr size_t kServerPorts = 8;
    static constexpr size_t kMaxServerPorts = 32;

    // Output-type indexes.
    static constexpr int kTypeBnc = 0;
    // These indexes do not follow the order of the kind blocks in ability 608, where VGA comes
    // before BNC. An offset therefore cannot be computed as 12 + 132 * index: index 0 is BNC at
    // 144 and index 1 is VGA at 12.
    static constexpr int kTypeVga = 1;
    static constexpr int kTypeHdmi = 2;
    static constexpr int kTypeDvi = 3;

    struct Output {
        int number;
        int typeIndex;
    };

    // width << 16 | height << 7 | refresh rate, plus 0x10000000 when interlaced.
    static uint32_t DisplayFormat(int width, int height, int rate, bool interlaced = false);
    static std::vector<uint32_t> DefaultFormats(int typeIndex);
    static int DefaultFirstNo(int typeIndex);

    // Empty text when the description fits its blocks, else what is wrong.
    static std::string Validate(const BrontelDecoderDesc& desc);
    static std::string Validate(const BrontelMatrixDesc& desc);
    static std::string Validate(const BrontelScreenServerDesc& desc);

    // Every block of a device. The description must pass Validate.
    static BrontelDeviceBlocks Build(const BrontelDecoderDesc& desc);
    static BrontelDeviceBlocks Build(const BrontelMatrixDesc& desc);
    static BrontelDeviceBlocks Build(const BrontelScreenServerDesc& desc);

    static BRONTEL_DEVICE_INFO DeviceInfo(const BrontelDeviceDesc& desc, int channels, int firstChannel);
    // Outputs of a decoder in the order the device lists them.
    static std::vector<Output> DecoderOutputs(const BrontelDecoderDesc& desc);

    static Block DecoderAbility(const BrontelDecoderDesc& desc);
    static Block BoardAbility(const BrontelDecoderDesc& desc);
    static Block CardAbility(const BrontelDecoderDesc& desc);
    // The format is a value packed as by DisplayFormat: 1920 x 1080 at 60 gives 0x07821C3C. A
    // height above 511 reaches into the lowest bits of the width, which stay free for heights
    // below 4096 when the width is a multiple of 8.
    static Block OutputDisplayCfg(int typeIndex, uint32_t displayFormat);
    static Block BigScreen(const BrontelBigScreenDesc& desc);
    static Block EmptyBigScreen();
    // The window list (1503) of a matrix big screen: every window closed, each numbered.
    static Block WindowList();
    static Block MatrixAbility(const BrontelMatrixDesc& desc);
    static Block MatrixJoinInfo(const BrontelMatrixDesc& desc);
    static Block ScreenServerAbility(const BrontelScreenServerDesc& desc);
    static Block ScreenCtrlAbility();
    static Block ScreenCtrlCfg(const BrontelScreenCtrlDesc* ctrl);  // null: no controller
    static Block ScreenDisplayCfg(const BrontelScreenCtrlDesc* ctrl);
    static Block ScreenSerialCfg(const BrontelScreenCtrlDesc* ctrl);
    // Takes a reference where the controller blocks above take a pointer, so it needs an actual
    // controller.
    static Block SignalSources(const BrontelScreenCtrlDesc& ctrl);
    static Block ServerPorts(const BrontelScreenServerDesc& desc);

    // Little-endian access.
    static void PutU8(Block& block, size_t offset, int value);
    // The low byte goes first: 0x1234 is stored as 34 12.
    static void PutU16(Block& block, size_t offset, unsigned int value);
    static void PutU32(Block& block, size_t offset, uint32_t value);
    static void PutText(Block& block, size_t offset, size_t length, const std::string& text);
    static uint8_t U8(const Block& block, size_t offset);
    static uint16_t U16(const Block& block, size_t offset);
    static uint32_t U32(const Block& block, size_t offset);
    static std::string Text(const Block& block, size_t offset, size_t length);
};
