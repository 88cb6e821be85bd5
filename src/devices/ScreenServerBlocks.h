// Blocks a screen server and its controllers answer with or are sent: the server ability
// (1552), the controller ability (1536), the controller, display, serial-port, signal-source
// and server-port blocks. The readers read only inside the block they are given; counts that
// claim more than a block holds are clamped to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Korvane {

enum {
    SCREEN_SERVER_ABILITY_SIZE = 456,
    SCREEN_CTRL_ABILITY_SIZE = 608,
    SCREEN_CTRL_CFG_SIZE = 296,
    SCREEN_DISPLAY_CFG_SIZE = 88,
    SCREEN_SERIAL_CFG_SIZE = 784,
    SCREEN_SIGNAL_SOURCES_SIZE = 130824,
    SCREEN_SERVER_PORTS_SIZE = 72,
    SCREEN_MAX_CTRLS = 16,
    SCREEN_MAX_SIGNALS = 224,
    SCREEN_SIGNAL_ENTRY_SIZE = 584,
    SCREEN_MAX_SERIAL_PORTS = 32,
    SCREEN_CTRL_NAME_LEN = 32,
    SCREEN_SIGNAL_NAME_LEN = 64,
};

// Offsets within the blocks.
enum {
    SERVER_ABILITY_COM_PORTS = 5,
    CTRL_CFG_PRESENT = 4,
    CTRL_CFG_SERIAL_FLAG = 5,
    CTRL_CFG_TYPE = 6,
    CTRL_CFG_NAME = 60,
    CTRL_CFG_PORT = 92,
    CTRL_CFG_SIGNAL_BASES = 264,
    DISPLAY_CFG_ROWS = 4,
    DISPLAY_CFG_COLUMNS = 5,
    DISPLAY_CFG_OUTPUT_TYPE = 16,
    DISPLAY_CFG_FORMAT = 20,
    SERIAL_CFG_BAUD_RATE = 4,
    SERIAL_CFG_DATA_BIT = 8,
    SERIAL_CFG_STOP_BIT = 9,
    SERIAL_CFG_PARITY = 10,
    SIGNAL_ENTRIES = 8,
    SIGNAL_PRESENT = 0,
    SIGNAL_TYPE = 1,
    SIGNAL_NO = 2,
    SIGNAL_NAME = 4,
    SERVER_PORTS = 8,
};

// One signal source of a controller.
struct tagScreenCtrlSignal {
    int32_t uSignalType;
    int32_t uSignalNo;
    char szSignalName[65];

    tagScreenCtrlSignal()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uSignalType = 1;
        uSignalNo = -1;
    }
};

static_assert(sizeof(tagScreenCtrlSignal) == 76, "tagScreenCtrlSignal layout");
static_assert(offsetof(tagScreenCtrlSignal, szSignalName) == 8, "tagScreenCtrlSignal layout");

typedef std::array<uint8_t, SCREEN_CTRL_ABILITY_SIZE> ScreenCtrlAbilityBlock;
typedef std::array<uint8_t, SCREEN_DISPLAY_CFG_SIZE> ScreenDisplayBlock;
typedef std::array<int32_t, SCREEN_MAX_SERIAL_PORTS> ScreenServerPorts;

// What the controller block (1601) tells.
struct tagScreenCtrlCfg {
    bool bPresent;        // byte 4 not 0
    int iSerialFlag;      // byte 5: 0 asks for the serial-port block
    int iCtrlType;        // byte 6
    char szName[33];      // bytes 60 to 91, terminated here
    int iPortNum;         // byte 92
    int iSignalBases[3];  // bytes 264, 265, 266
};

// What the display block (1611) tells.
struct tagScreenDisplayCfg {
    int iRows;                 // byte 4
    int iColumns;              // byte 5
    int iOutputType;           // byte 16
    uint32_t dwDisplayFormat;  // word at 20
};

// What the serial-port block (1042) tells.
struct tagScreenSerialCfg {
    int32_t iBaudRate;  // word at 4
    int iDataBit;       // byte 8
    int iStopBit;       // byte 9
    int iParity;        // byte 10
};

// Byte 5 of the server ability. False, with 0, when the block is shorter than the ability.
bool ReadScreenServerAbility(const void* pBlock, size_t size, uint16_t& comPortNum);
// The controller ability, kept whole. False when the block is shorter; the bytes it holds are
// kept and the rest is 0.
bool ReadScreenCtrlAbility(const void* pBlock, size_t size, ScreenCtrlAbilityBlock& ability);
// False, with an absent controller and every value 0, when the block is shorter than 296 bytes.
bool ReadScreenCtrlCfg(const void* pBlock, size_t size, tagScreenCtrlCfg& cfg);
// False, with every value 0, when the block is shorter than 88 bytes.
bool ReadScreenDisplayCfg(const void* pBlock, size_t size, tagScreenDisplayCfg& cfg);
// False, with every value 0, when the block is shorter than 784 bytes.
bool ReadScreenSerialCfg(const void* pBlock, size_t size, tagScreenSerialCfg& cfg);
// The present entries in block order, of those the block holds whole (at most 224). False when
// the block is shorter than the whole signal-source block.
bool ReadSignalSources(const void* pBlock, size_t size, std::vector<tagScreenCtrlSignal>& sources);
// The 32 port numbers of bytes 8 to 39; those the block does not hold are 0. False when the
// block is shorter than 72 bytes.
bool ReadServerPorts(const void* pBlock, size_t size, ScreenServerPorts& ports);

// A display block with its size word, the rows, columns, output type and display format.
ScreenDisplayBlock BuildScreenDisplayCfg(int rows, int columns, int outputType, uint32_t displayFormat);
tagScreenDisplayCfg ReadScreenDisplayCfg(const ScreenDisplayBlock& block);
// A controller block marked present: type, the first 32 bytes of the name, the port number.
std::vector<uint8_t> BuildScreenCtrlCfg(int ctrlType, const char* pName, size_t nameSize, int portNum);
// A serial-port block with the four codes.
std::vector<uint8_t> BuildScreenSerialCfg(int32_t baudRate, int dataBit, int stopBit, int parity);

// Width and height of one screen of a display format; 1024 x 768 for a code not in the table.
void ScreenResolutionOf(uint32_t displayFormat, int& width, int& height);

}  // namespace Korvane
