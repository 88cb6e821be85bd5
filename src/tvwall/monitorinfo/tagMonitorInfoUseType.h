// One sub-window of a monitor, as the registry's search by usage lists it.
#pragma once

#include "devices/MONITORINFO_ID.h"

#include <cstdint>

struct tagMonitorInfoUseType {
    MONITORINFO_ID struMonitorID;
    int32_t iIndex;  // 0..15

    tagMonitorInfoUseType() : iIndex(-1) {}
    tagMonitorInfoUseType(const MONITORINFO_ID& id, int32_t index) : struMonitorID(id), iIndex(index) {}
};
