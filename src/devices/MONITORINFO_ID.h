// The key of a monitor on the wall: its number and its kind.
#pragma once

#include <QMetaType>

#include <cstdint>

namespace nameMonitorInfoData {

enum MonitorInfoType : int32_t {
    enumNormalMonitor = 1,          // a plain cell of a wall screen
    enumMainMonitor = 2,            // a big screen joined on a matrix
    enumRoveMonitor = 4,            // a rove window on a matrix big screen
    enumScreenCtrlMonitor = 5,      // the display area of a screen controller
    enumScreenCtrlRoveMonitor = 6,  // a window opened on a screen controller
    enumDecoderMainMonitor = 7,     // a big screen joined on one decoder output
};

// All ones: the key names no monitor.
const int32_t g_ciInvalidID = -1;

struct MONITORINFO_ID {
    int32_t iInfoID;  // compared unsigned, so the invalid number sorts last
    MonitorInfoType enumInfoType;

    MONITORINFO_ID() : iInfoID(g_ciInvalidID), enumInfoType(enumNormalMonitor) {}
    MONITORINFO_ID(int32_t id, MonitorInfoType type) : iInfoID(id), enumInfoType(type) {}

    bool IsValid() const { return iInfoID != g_ciInvalidID; }

    bool operator==(const MONITORINFO_ID& other) const
    {
        return iInfoID == other.iInfoID && enumInfoType == other.enumInfoType;
    }
    bool operator!=(const MONITORINFO_ID& other) const { return !(*this == other); }

    // By number alone, unsigned; numbers are unique across kinds.
    bool operator<(const MONITORINFO_ID& other) const
    {
        return static_cast<uint32_t>(iInfoID) < static_cast<uint32_t>(other.iInfoID);
    }
    bool operator>(const MONITORINFO_ID& other) const { return other < *this; }
};

}  // namespace nameMonitorInfoData

using nameMonitorInfoData::MONITORINFO_ID;

// Travels in signals under the name "MONITORINFO_ID".
Q_DECLARE_METATYPE(MONITORINFO_ID)
