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

// A block of remote configuration read with an SDK call of its own: the read call, the write call that lands in it
// (empty: read only), its size, and whether the call takes an argument (the u32 between the login id and the block)
// that picks one of several such blocks.
struct BrontelConfigCall {
    std::string get;
    std::string set;
    unsigned int size = 0;
    bool argument = false;
};

// Every block of remote configuration the stand-in knows.
BRONTEL_CXX_API const std::vector<BrontelConfigCommand>& BrontelControl_ConfigCommands();
// The command's entry (by either command); null for another command.
BRONTEL_CXX_API const BrontelConfigCommand* BrontelControl_FindConfigCommand(unsigned int command);

// Every block of remote configuration read with a call of its own.
BRONTEL_CXX_API const std::vector<BrontelConfigCall>& BrontelControl_ConfigCalls();
// The call's entry (by its read or its write call); null for another function.
BRONTEL_CXX_API const BrontelConfigCall* BrontelControl_FindConfigCall(const std::string& function);
// The block of a call (by its read or its write call) at `argument` (0 for a call without one); empty when the device
// or the block does not exist.
BRONTEL_CXX_API std::vector<uint8_t> BrontelControl_GetCallBlock(const std::string& address, uint16_t port,
                                                                 const std::string& function, uint32_t argument = 0);
// Puts the block; false for an unknown device or call, an argument the call does not take, or a block that is not of
// the call's size.
BRONTEL_CXX_API bool BrontelControl_SetCallBlock(const std::string& address, uint16_t port, const std::string& function,
                                                 uint32_t argument, const std::vector<uint8_t>& block);

// Reboots and factory resets the device accepted since it was added; -1 for an unknown device.
BRONTEL_CXX_API int BrontelControl_RebootCount(const std::string& address, uint16_t port);
BRONTEL_CXX_API int BrontelControl_RestoreCount(const std::string& address, uint16_t port);
