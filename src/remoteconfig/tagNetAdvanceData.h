// The advanced network settings the configuration dialog takes from the network block and edits on their own.
#pragma once

#include "remoteconfig/tagIPAddrBlock.h"

#include <cstdint>

struct tagNetAdvanceData {
    tagIPAddrBlock struDNS1;
    tagIPAddrBlock struDNS2;
    tagIPAddrBlock struAlarmHost;
    uint16_t wAlarmHostPort;

    // Three empty addresses and port 7200.
    tagNetAdvanceData();
};
