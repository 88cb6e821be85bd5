/*
 * Translates between raw device blocks, low byte first, and plain structs. Each reader clears its
 * output before it checks pointer and size, so a failed read leaves no old values behind. The
 * fixed-field blocks are refused whole when short, whereas the controller ability, signal sources
 * and server ports yield what is there and still return false. The builders start from a zeroed
 * block, put its total size in the first word and write the fields at the offsets the readers use.
 */
#include "devices/ScreenServerBlocks.h"

#include "devices/CDecOutput.h"

#include <algorithm>

namespace Korvane {

namespace {

uint8_t Byte(const uint8_t* pBytes, size_t offset)
{
    return pBytes[offset];
}

// Low byte first, whatever the host's byte order: bytes 0x34, 0x12 give 0x1234. Neither this nor
// its siblings check bounds, so the caller must know that the whole value lies inside the block.
uint16_t Word16(const uint8_t* pBytes, size_t offset)
{
    return static_cast<uint16_t>(pBytes[offset] | (pBytes[offset + 1] << 8));
}

uint32_t Word32(const uint8_t* pBytes, size_t offset)
{
    // Each byte is widened to unsigned before the shift; as a plain int, a byte of 128 or more
    // moved up by 24 would run into the sign bit.
    return static_cast<uint32_t>(pBytes[offset]) | (static_cast<uint32_t>(pBytes[offset + 1]) << 8) |
           (static_cast<uint32_t>(pBytes[offset + 2]) << 16) | (static_cast<uint32_t>(pBytes[offset + 3]) << 24);
}

template <typename Block>
void PutWord32(Block& block, size_t offset, uint32_t value)
{
    // Lowest byte first, the mirror of Word32: 296 (0x128) is stored as 0x28, 0x01, 0, 0.
    for (size_t i = 0; i < 4; ++i)
        block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A text of at most `length` bytes that may lack its terminator, into a field of more.
template <size_t N>
void CopyText(char (&field)[N], const uint8_t* pText, size_t length)
{
    static_assert(N > 1, "a field needs room for a terminator");
    std::memset(field, 0, N);
    // Keeps the last byte of the field zero. A 32-byte name without terminator fills indexes 0 to
    // 31 of a char[33], and index 32 ends it.
    const size_t limit = std::min(length, N - 1);
    for (size_t i = 0; i < limit && pText[i] != 0; ++i)
        field[i] = static_cast<char>(pText[i]);
}

struct tagResolution {
    uint32_t dwFormat;
    int iWidth;
    int iHeight;
};

const tagResolution RESOLUTIONS[] = {
    {CDecOutput::enumSVGA_800x600_60, 800, 600},      {CDecOutput::enumSVGA_800x600_75, 800, 600},
    {CDecOutput::enumXGA_1024x768_60, 1024, 768},     {CDecOutput::enumXGA_1024x768_75, 1024, 768},
    {CDecOutput::enumSXGA_1280x1024_60, 1280, 1024},  {CDecOutput::enumSXGA2_1280x960_60, 1280, 960},
    {CDecOutput::enum720P_1280x720_60, 1280, 720},    {CDecOutput::enum720P_1280x720_50, 1280, 720},
    {CDecOutput::enum1080I_1920x1080_60, 1920, 1080}, {CDecOutput::enum1080I_1920x1080_50, 1920, 1080},
    {CDecOutput::enum1080P_1920x1080_60, 1920, 1080}, {CDecOutput::enum1080P_1920x1080_50, 1920, 1080},
    {CDecOutput::enum1080P_1920x1080_30, 1920, 1080}, {CDecOutput::enum1080P_1920x1080_25, 1920, 1080},
    {CDecOutput::enum1080P_1920x1080_24, 1920, 1080}, {CDecOutput::enumUXGA_1600x1200_60, 1600, 1200},
    {CDecOutput::enumUXGA_1600x1200_30, 1600, 1200},  {CDecOutput::enumWSXGA_1680x1050_60, 1680, 1050},
    {CDecOutput::enumWUXGA_1920x1200_60, 1920, 1200}, {CDecOutput::enumWUXGA_1920x1200_30, 1920, 1200},
    {CDecOutput::enumWXGA_1360x768_60, 1366, 768},    {CDecOutput::enumSXGA_PLUS_1400x1050_60, 1400, 1050},
};

}  // namespace

bool ReadScreenServerAbility(const void* pBlock, size_t size, uint16_t& comPortNum)
{
    comPortNum = 0;
    if (!pBlock || size < SCREEN_SERVER_ABILITY_SIZE) return false;
    comPortNum = Byte(static_cast<const uint8_t*>(pBlock), SERVER_ABILITY_COM_PORTS);
    return true;
}

bool ReadScreenCtrlAbility(const void* pBlock, size_t size, ScreenCtrlAbilityBlock& ability)
{
    ability.fill(0);
    if (!pBlock) return false;
    // A 600-byte block is copied whole, leaves the last 8 bytes 0 and returns false; a longer one
    // than 608 is cut to 608 and succeeds.
    const size_t held = std::min(size, ability.size());
    if (held > 0) std::memcpy(ability.data(), pBlock, held);
    return size >= ability.size();
}

bool ReadScreenCtrlCfg(const void* pBlock, size_t size, tagScreenCtrlCfg& cfg)
{
    // Clearing by memset works only while the struct holds plain data; a member such as
    // std::string would be corrupted by it.
    std::memset(&cfg, 0, sizeof(cfg));
    if (!pBlock || size < SCREEN_CTRL_CFG_SIZE) return false;
    const uint8_t* pBytes = static_cast<const uint8_t*>(pBlock);
    cfg.bPresent = Byte(pBytes, CTRL_CFG_PRESENT) != 0;
    cfg.iSerialFlag = Byte(pBytes, CTRL_CFG_SERIAL_FLAG);
    cfg.iCtrlType = Byte(pBytes, CTRL_CFG_TYPE);
    CopyText(cfg.szName, pBytes + CTRL_CFG_NAME, SCREEN_CTRL_NAME_LEN);
    cfg.iPortNum = Byte(pBytes, CTRL_CFG_PORT);
    for (int i = 0; i < 3; ++i)
        cfg.iSignalBases[i] = Byte(pBytes, CTRL_CFG_SIGNAL_BASES + static_cast<size_t>(i));
    return true;
}

bool ReadScreenDisplayCfg(const void* pBlock, size_t size, tagScreenDisplayCfg& cfg)
{
    std::memset(&cfg, 0, sizeof(cfg));
    if (!pBlock || size < SCREEN_DISPLAY_CFG_SIZE) return false;
    const uint8_t* pBytes = static_cast<const uint8_t*>(pBlock);
    cfg.iRows = Byte(pBytes, DISPLAY_CFG_ROWS);
    cfg.iColumns = Byte(pBytes, DISPLAY_CFG_COLUMNS);
    cfg.iOutputType = Byte(pBytes, DISPLAY_CFG_OUTPUT_TYPE);
    cfg.dwDisplayFormat = Word32(pBytes, DISPLAY_CFG_FORMAT);
    return true;
}

tagScreenDisplayCfg ReadScreenDisplayCfg(const ScreenDisplayBlock& block)
{
    tagScreenDisplayCfg cfg;
    // The result can be ignored: the array type is exactly SCREEN_DISPLAY_CFG_SIZE bytes long, so
    // the size check passes.
    ReadScreenDisplayCfg(block.data(), block.size(), cfg);
    return cfg;
}

bool ReadScreenSerialCfg(const void* pBlock, size_t size, tagScreenSerialCfg& cfg)
{
    std::memset(&cfg, 0, sizeof(cfg));
    if (!pBlock || size < SCREEN_SERIAL_CFG_SIZE) return false;
    const uint8_t* pBytes = static_cast<const uint8_t*>(pBlock);
    cfg.iBaudRate = static_cast<int32_t>(Word32(pBytes, SERIAL_CFG_BAUD_RATE));
    cfg.iDataBit = Byte(pBytes, SERIAL_CFG_DATA_BIT);
    cfg.iStopBit = Byte(pBytes, SERIAL_CFG_STOP_BIT);
    cfg.iParity = Byte(pBytes, SERIAL_CFG_PARITY);
    return true;
}

bool ReadSignalSources(const void* pBlock, size_t size, std::vector<tagScreenCtrlSignal>& sources)
{
    sources.clear();
    if (!pBlock) return false;
    const uint8_t* pBytes = static_cast<const uint8_t*>(pBlock);
    // The comparison protects the unsigned subtraction, which would wrap for a size below 8. The
    // division drops a partial last entry: 1200 bytes give 1192 / 584 = 2 entries, and the
    // remaining 24 bytes are ignored.
    const size_t held = size > SIGNAL_ENTRIES ? (size - SIGNAL_ENTRIES) / SCREEN_SIGNAL_ENTRY_SIZE : 0;
    // 224 entries of 584 bytes after the 8-byte header make exactly 130824, so bytes beyond the
    // full block are not read as entries.
    const size_t count = std::min<size_t>(held, SCREEN_MAX_SIGNALS);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* pEntry = pBytes + SIGNAL_ENTRIES + i * SCREEN_SIGNAL_ENTRY_SIZE;
        // Absent entries are skipped, so an index into sources is not the slot in the block; the
        // number to go by is uSignalNo.
        if (Byte(pEntry, SIGNAL_PRESENT) == 0) continue;
        tagScreenCtrlSignal signal;
        signal.uSignalType = Byte(pEntry, SIGNAL_TYPE);
        signal.uSignalNo = Word16(pEntry, SIGNAL_NO);
        CopyText(signal.szSignalName, pEntry + SIGNAL_NAME, SCREEN_SIGNAL_NAME_LEN);
        sources.push_back(signal);
    }
    return size >= SCREEN_SIGNAL_SOURCES_SIZE;
}

bool ReadServerPorts(const void* pBlock, size_t size, ScreenServerPorts& ports)
{
    ports.fill(0);
    if (!pBlock) return false;
    const uint8_t* pBytes = static_cast<const uint8_t*>(pBlock);
    // Stops at whichever ends first, the array or the block: 20 bytes give 12 ports, from bytes 8
    // to 19, and leave the other 20 at 0.
    for (size_t i = 0; i < ports.size() && SERVER_PORTS + i < size; ++i)
        ports[i] = Byte(pBytes, SERVER_PORTS + i);
    return size >= SCREEN_SERVER_PORTS_SIZE;
}

ScreenDisplayBlock BuildScreenDisplayCfg(int rows, int columns, int outputType, uint32_t displayFormat)
{
    ScreenDisplayBlock block;
    block.fill(0);
    PutWord32(block, 0, SCREEN_DISPLAY_CFG_SIZE);
    // One byte per field, so only 0 to 255 survives the cast; 256 rows would be stored as 0.
    block[DISPLAY_CFG_ROWS] = static_cast<uint8_t>(rows);
    block[DISPLAY_CFG_COLUMNS] = static_cast<uint8_t>(columns);
    block[DISPLAY_CFG_OUTPUT_TYPE] = static_cast<uint8_t>(outputType);
    PutWord32(block, DISPLAY_CFG_FORMAT, displayFormat);
    return block;
}

std::vector<uint8_t> BuildScreenCtrlCfg(int ctrlType, const char* pName, size_t nameSize, int portNum)
{
    std::vector<uint8_t> block(SCREEN_CTRL_CFG_SIZE, 0);
    PutWord32(block, 0, SCREEN_CTRL_CFG_SIZE);
    block[CTRL_CFG_PRESENT] = 1;
    block[CTRL_CFG_SERIAL_FLAG] = 0;
    block[CTRL_CFG_TYPE] = static_cast<uint8_t>(ctrlType);
    // A shorter name is padded by the zeroed block; one of 32 bytes fills the field with no
    // terminator, which CopyText allows for on reading. The copy does not stop at a zero byte, so
    // pName must have min(nameSize, 32) readable bytes.
    if (pName) std::memcpy(block.data() + CTRL_CFG_NAME, pName, std::min<size_t>(nameSize, SCREEN_CTRL_NAME_LEN));
    block[CTRL_CFG_PORT] = static_cast<uint8_t>(portNum);
    return block;
}

std::vector<uint8_t> BuildScreenSerialCfg(int32_t baudRate, int dataBit, int stopBit, int parity)
{
    std::vector<uint8_t> block(SCREEN_SERIAL_CFG_SIZE, 0);
    PutWord32(block, 0, SCREEN_SERIAL_CFG_SIZE);
    PutWord32(block, SERIAL_CFG_BAUD_RATE, static_cast<uint32_t>(baudRate));
    block[SERIAL_CFG_DATA_BIT] = static_cast<uint8_t>(dataBit);
    block[SERIAL_CFG_STOP_BIT] = static_cast<uint8_t>(stopBit);
    block[SERIAL_CFG_PARITY] = static_cast<uint8_t>(parity);
    return block;
}

void ScreenResolutionOf(uint32_t displayFormat, int& width, int& height)
{
    for (const tagResolution& entry : RESOLUTIONS) {
        if (entry.dwFormat == displayFormat) {
            width = entry.iWidth;
            height = entry.iHeight;
            return;
        }
    }
    // Both paths set width and height, so callers need not preset them.
    width = 1024;
    height = 768;
}

}  // namespace Korvane
