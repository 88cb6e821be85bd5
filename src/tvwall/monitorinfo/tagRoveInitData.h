// What a rove window on a matrix big screen is initialised from.
#pragma once

#include "devices/MONITORINFO_ID.h"

#include <QRect>

#include <cstdint>

struct tagRoveInitData {
    MONITORINFO_ID struMonitorID;
    MONITORINFO_ID struParentID;  // the big screen
    int32_t iScreenLsh;
    int32_t iInputIndex;  // from 1
    int32_t iLayerIndex;
    QRect rect;      // on the canvas
    QRect rectBase;  // the big screen's rectangle

    tagRoveInitData() : iScreenLsh(0), iInputIndex(-1), iLayerIndex(-1), rect(0, 0, 0, 0), rectBase(0, 0, 0, 0) {}
};
