// What a window opened on a screen controller is initialised from.
#pragma once

#include "devices/MONITORINFO_ID.h"

#include <QRect>

#include <cstdint>

struct tagSCtrlRoveInitData {
    MONITORINFO_ID struMonitorID;
    MONITORINFO_ID struParentID;  // the screen-controller area
    int32_t iScreenLsh;
    int32_t iValue1;  // controller key
    int32_t iValue2;  // signal index
    int32_t iValue3;  // window number
    QRect rect;

    tagSCtrlRoveInitData() : iScreenLsh(0), iValue1(-1), iValue2(-1), iValue3(-1), rect(0, 0, 0, 0) {}
};
