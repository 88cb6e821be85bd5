// Test and demo controls of the wall's part of the device SDK stand-in: the state of decode channels and the
// decoder's work state. Included by BrontelControl.h. The matrix big-screen window lists are configuration
// blocks (BRONTEL_GET_ALLWINCFG, channel: big-screen number) of BrontelControl_GetConfig / _SetConfig.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What one decode channel of a decoder holds.
struct BrontelDecodeChannel {
    std::vector<uint8_t> source;     // the dynamic source as last started (492 bytes); empty: none
    uint32_t enable = 1;             // the enable word as last set
    std::vector<uint8_t> cycleList;  // the cycling list as last loaded (31,512 bytes); empty: none
    uint32_t cycleEnable = 0;        // the cycling word as last set
    bool cycling = false;            // cycles its list, running or paused, since it was last switched on
    std::vector<uint8_t> logo;       // header (28 bytes) and picture as last uploaded; empty: none
    unsigned int logoCommand = 0;    // the last logo switch command; 0: none
};

// False for an unknown device or a channel the device does not have. Setting a channel whose cycling word is 1
// also sets `cycling`.
BRONTEL_CXX_API bool BrontelControl_GetDecodeChannel(const std::string& address, uint16_t port, int channel,
                                                     BrontelDecodeChannel& state);
BRONTEL_CXX_API bool BrontelControl_SetDecodeChannel(const std::string& address, uint16_t port, int channel,
                                                     const BrontelDecodeChannel& state);
// The 864-byte state the channel reports; empty for an unknown device or channel.
BRONTEL_CXX_API std::vector<uint8_t> BrontelControl_GetDecodeChannelState(const std::string& address, uint16_t port,
                                                                          int channel);
// The decoder's 3,492-byte work state; empty for an unknown device or one that is no decoder.
BRONTEL_CXX_API std::vector<uint8_t> BrontelControl_GetDecoderStatus(const std::string& address, uint16_t port);
BRONTEL_CXX_API bool BrontelControl_SetDecoderStatus(const std::string& address, uint16_t port,
                                                     const std::vector<uint8_t>& block);
