// Test and demo controls of remote configuration in the device SDK stand-in. Included by BrontelControl.h.
// The blocks themselves are configuration blocks of BrontelControl_GetConfig / _SetConfig, addressed by either
// command of their pair.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One block of remote configuration: its read command, the write command that lands in it (0: read only), its
// size and the channel it is kept at when every device has it (kBrontelAny: per input or output).
struct BrontelConfigCommand {
    unsigned int get = 0;
    unsigned int set = 0;
    unsigned int size = 0;
    int channel = -1;
};

// Every block of remote configuration the stand-in knows.
BRONTEL_CXX_API const std::vector<BrontelConfigCommand>& BrontelControl_ConfigCommands();
// The command's entry (by either command); null for another command.
BRONTEL_CXX_API const BrontelConfigCommand* BrontelControl_FindConfigCommand(unsigned int command);

// Reboots and factory resets the device accepted since it was added; -1 for an unknown device.
BRONTEL_CXX_API int BrontelControl_RebootCount(const std::string& address, uint16_t port);
BRONTEL_CXX_API int BrontelControl_RestoreCount(const std::string& address, uint16_t port);
