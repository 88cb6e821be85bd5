// Helpers of the big-screen tests.
#pragma once

#include "devices/CBigScreenMgr_Base.h"

#include <BrontelControl.h>

#include <vector>

namespace bigscreentest {

// The screen indexes of a device big-screen list, in order.
inline std::vector<int> Indexes(const std::vector<tagDeviceBigScreenInfo>& list)
{
    std::vector<int> indexes;
    for (const auto& big : list)
        indexes.push_back(big.uScreenIndex);
    return indexes;
}

// Writes of block 1141, by channel.
inline std::vector<int> JoinWrites()
{
    std::vector<int> channels;
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_SetDVRConfig"))
        if (call.command == BRONTEL_SET_BIGSCREEN_CFG) channels.push_back(call.channel);
    return channels;
}

}  // namespace bigscreentest
