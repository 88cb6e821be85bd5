// The target of the PTZ panel of the TV-wall page: the one window it steers (a monitor and a window of
// its output). Each command goes to the wall controller with that window. It never stores an error code.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "foundation/CBaseErrorCode.h"

#include <cstdint>

namespace Korvane {

class CTvwallPTZControl : public CBaseErrorCode {
public:
    CTvwallPTZControl();
    virtual ~CTvwallPTZControl();

    // Keeps the key whatever follows; true when the monitor is bound and its window lies in 0 to 15.
    bool SetMonitor(const MONITORINFO_ID& struID);
    // True while the window shows a stream or cycles its list.
    bool IsPlaying();

    bool PTZControl(int iCommand, int iStop, int iSpeed);
    bool PTZPreset(int iCommand, int iPreset);
    bool PTZCruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t wValue);
    bool PTZTrack(int iCommand);
    // A wall window offers no cruise points: the buffer stays as it is.
    bool GetCruisePoints(int iRoute, uint8_t* pPoints);

    const MONITORINFO_ID& GetMonitorInfoId() const { return m_struMonitorID; }
    int GetRegionIndex() const { return m_iRegionIndex; }

private:
    MONITORINFO_ID m_struMonitorID;
    int32_t m_iRegionIndex;
};

}  // namespace Korvane
