// Feeds arbitrary bytes to the readers of a screen server's blocks: the server ability (1552),
// the controller ability (1536), the signal sources (1608), and the controller, display,
// serial-port and server-port blocks read at login. Each reader gets the bytes as they are and
// padded to its block's size.
#include "devices/ScreenServerBlocks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

volatile int s_sink;

void Read(const uint8_t* data, size_t size)
{
    int sum = 0;
    uint16_t comPorts = 0;
    sum += Korvane::ReadScreenServerAbility(data, size, comPorts) ? comPorts : 0;

    Korvane::ScreenCtrlAbilityBlock ability;
    Korvane::ReadScreenCtrlAbility(data, size, ability);
    sum += ability[0] + ability[ability.size() - 1];

    std::vector<Korvane::tagScreenCtrlSignal> sources;
    Korvane::ReadSignalSources(data, size, sources);
    for (const Korvane::tagScreenCtrlSignal& signal : sources)
        sum += signal.uSignalType + signal.uSignalNo + static_cast<int>(strnlen(signal.szSignalName, 65));

    Korvane::tagScreenCtrlCfg ctrl;
    Korvane::ReadScreenCtrlCfg(data, size, ctrl);
    sum += ctrl.iCtrlType + ctrl.iPortNum + static_cast<int>(strnlen(ctrl.szName, sizeof(ctrl.szName)));
    Korvane::tagScreenDisplayCfg display;
    Korvane::ReadScreenDisplayCfg(data, size, display);
    int width = 0;
    int height = 0;
    Korvane::ScreenResolutionOf(display.dwDisplayFormat, width, height);
    sum += display.iRows * width + display.iColumns * height;
    Korvane::tagScreenSerialCfg serial;
    Korvane::ReadScreenSerialCfg(data, size, serial);
    sum += serial.iDataBit;
    Korvane::ScreenServerPorts ports;
    Korvane::ReadServerPorts(data, size, ports);
    sum += ports[31];
    s_sink = sum;
}

void ReadPadded(const uint8_t* data, size_t size, size_t blockSize)
{
    std::vector<uint8_t> padded(blockSize, 0);
    if (size > 0) std::memcpy(padded.data(), data, size < blockSize ? size : blockSize);
    Read(padded.data(), padded.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Read(data, size);
    for (size_t blockSize : {size_t(Korvane::SCREEN_SERVER_ABILITY_SIZE), size_t(Korvane::SCREEN_CTRL_ABILITY_SIZE),
                             size_t(Korvane::SCREEN_CTRL_CFG_SIZE), size_t(Korvane::SCREEN_DISPLAY_CFG_SIZE),
                             size_t(Korvane::SCREEN_SERIAL_CFG_SIZE), size_t(Korvane::SCREEN_SERVER_PORTS_SIZE)})
        ReadPadded(data, size, blockSize);
    // The signal sources: the input repeated over the 224 entries.
    std::vector<uint8_t> sources(Korvane::SCREEN_SIGNAL_SOURCES_SIZE, 0);
    if (size > 0) {
        size_t filled = size < sources.size() ? size : sources.size();
        std::memcpy(sources.data(), data, filled);
        // Tile the block by doubling what is filled, a whole number of inputs at a time.
        while (filled < sources.size()) {
            const size_t chunk = filled < sources.size() - filled ? filled : sources.size() - filled;
            std::memcpy(sources.data() + filled, sources.data(), chunk);
            filled += chunk;
        }
    }
    Read(sources.data(), sources.size());
    return 0;
}
