// The remote configuration blocks of a simulated decoder or screen server: the command table, the check of a
// description and the blocks a device starts with.
#pragma once

#include "BrontelControl.h"

#include <string>

class CBrontelConfigBlocks {
public:
    using Block = std::vector<uint8_t>;

    // The read command a remote configuration write lands in; 0 for any other command.
    static unsigned int ReadCommandOf(unsigned int writeCommand);
    static bool IsConfigRead(unsigned int command);
    // The entry of a call of its own, by its read or its write call; null for another function.
    static const BrontelConfigCall* FindCall(const std::string& function);
    // Blanks every password field of a block of `readCommand` (user table, DDNS, PPPoE of the network block), as far
    // as the block goes: the journal keeps no password.
    static void BlankPasswords(unsigned int readCommand, Block& block);

    // Empty text when the description fits its blocks, else what is wrong.
    static std::string Validate(const BrontelRemoteConfigDesc& desc);
    // Adds the device's blocks to `blocks` and keeps them as its factory state. `channels` is the device's number
    // of analog channels. The description must pass Validate.
    static void Build(const BrontelDeviceDesc& device, int channels, BrontelDeviceBlocks& blocks);
    // Puts the factory blocks back, and of the calls' blocks those that a write call changes.
    static void Restore(BrontelDeviceBlocks& blocks);
};
