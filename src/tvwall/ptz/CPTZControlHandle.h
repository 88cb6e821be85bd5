// What the PTZ panel steers: a target of one kind (1, a wall window through Korvane::CTvwallPTZControl)
// and the light, wiper and auto-turn marks of that window. The handle does not own its target.
#pragma once

#include "devices/MONITORINFO_ID.h"

#include <cstdint>

namespace Korvane {
class CTvwallPTZControl;
}

class CPTZControlHandle {
public:
    enum { TYPE_TVWALL = 1 };

    explicit CPTZControlHandle(int iType);

    // False for a handle of another kind or the current target; null clears the target.
    bool SetTarget(Korvane::CTvwallPTZControl* pTarget);
    Korvane::CTvwallPTZControl* GetTarget() const { return m_pTarget; }
    int GetType() const { return m_iType; }

    // A target of kind 1 whose window shows a stream or runs its cycle.
    bool IsValid() const;

    // The target's monitor; the invalid key without a target.
    MONITORINFO_ID GetMonitorInfoId() const;
    // The target's window; 0 without a target.
    int GetRegionIndex() const;

    bool GetLightState() const;
    bool GetWiperState() const;
    bool GetAutoTurnState() const;
    bool SetLightState(bool bOn);
    bool SetWiperState(bool bOn);
    bool SetAutoTurnState(bool bOn);

    // Forwarded to the target as they are; IsValid is the caller's test.
    bool PTZControl(int iCommand, bool bStop, int iSpeed);
    bool PTZPreset(int iCommand, int iPreset);
    bool PTZTrack(int iCommand);
    bool PTZCruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t wValue);
    // 32 entries of 4 bytes: preset (0 ends the list), dwell seconds, speed, reserved.
    bool GetCruisePoints(int iRoute, uint8_t* pPoints);

private:
    bool HasTarget() const;
    // Byte 0 light, 1 wiper, 2 auto turn of the window's PTZ record.
    bool GetMark(int iByte) const;
    bool SetMark(int iByte, bool bOn);

    int32_t m_iType;
    Korvane::CTvwallPTZControl* m_pTarget;
};
