// What a simulated device keeps for the wall: its decode channels and its work state.
#pragma once

#include "BrontelControl.h"

#include <map>
#include <vector>

struct CBrontelWallState {
    std::map<int, BrontelDecodeChannel> channels;  // by decode channel, made on first use
    std::vector<uint8_t> status;                   // decoders only: the 3,492-byte work state; empty until used
};
