/*
 * Passes the PTZ panel's commands and the three marks of a window on to one target that it does
 * not own. The commands first ask HasTarget, which needs both kind 1 and a non-null pointer, and
 * return false without it. The marks are not kept here: GetMark and SetMark take the monitor key
 * and window number from the target, look the monitor up in CMonitorInfoMgr and read or write one
 * attribute of that sub-window. A new target therefore brings its own marks with it.
 */
#include "tvwall/ptz/CPTZControlHandle.h"

#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/ptz/CTvwallPTZControl.h"

#include <memory>

CPTZControlHandle::CPTZControlHandle(int iType) : m_iType(iType), m_pTarget(nullptr) {}

bool CPTZControlHandle::SetTarget(Korvane::CTvwallPTZControl* pTarget)
{
    // The pointer starts as null, so clearing a handle that is already empty also returns false.
    if (m_iType != TYPE_TVWALL || pTarget == m_pTarget) return false;
    m_pTarget = pTarget;
    return true;
}

bool CPTZControlHandle::HasTarget() const
{
    return m_iType == TYPE_TVWALL && m_pTarget != nullptr;
}

bool CPTZControlHandle::IsValid() const
{
    // HasTarget comes first so that IsPlaying is not called through a null pointer.
    return HasTarget() && m_pTarget->IsPlaying();
}

MONITORINFO_ID CPTZControlHandle::GetMonitorInfoId() const
{
    if (!m_pTarget) return MONITORINFO_ID();
    return m_pTarget->GetMonitorInfoId();
}

int CPTZControlHandle::GetRegionIndex() const
{
    if (!m_pTarget) return 0;
    return m_pTarget->GetRegionIndex();
}

// False means either that the mark is off or that it could not be read: no target, an invalid key,
// an unknown monitor or a failed read. Any non-zero byte counts as on.
bool CPTZControlHandle::GetMark(int iByte) const
{
    if (!HasTarget()) return false;
    const MONITORINFO_ID struID = GetMonitorInfoId();
    if (!struID.IsValid()) return false;
    std::unique_ptr<MonitorInfo_Base> pInfo = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struID);
    if (!pInfo) return false;
    const int iWindow = GetRegionIndex();
    uint8_t byValue = 0;
    bool bRead = false;
    switch (iByte) {
        case 0:
            bRead = pInfo->GetSubWindowAttr(iWindow, byValue);
            break;
        case 1:
            bRead = pInfo->GetSubWindowAttr2(iWindow, byValue);
            break;
        default:
            bRead = pInfo->GetSubWindowAttr3(iWindow, byValue);
            break;
    }
    return bRead && byValue != 0;
}

// Stores 1 or 0. True comes only from the attribute setter itself; the earlier exits return false
// with nothing written.
bool CPTZControlHandle::SetMark(int iByte, bool bOn)
{
    if (!HasTarget()) return false;
    const MONITORINFO_ID struID = GetMonitorInfoId();
    if (!struID.IsValid()) return false;
    std::unique_ptr<MonitorInfo_Base> pInfo = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struID);
    if (!pInfo) return false;
    const int iWindow = GetRegionIndex();
    const uint8_t byValue = bOn ? 1 : 0;
    switch (iByte) {
        case 0:
            return pInfo->SetSubWindowAttr(iWindow, byValue);
        case 1:
            return pInfo->SetSubWindowAttr2(iWindow, byValue);
        default:
            return pInfo->SetSubWindowAttr3(iWindow, byValue);
    }
}

bool CPTZControlHandle::GetLightState() const
{
    return GetMark(0);
}

bool CPTZControlHandle::GetWiperState() const
{
    return GetMark(1);
}

bool CPTZControlHandle::GetAutoTurnState() const
{
    return GetMark(2);
}

bool CPTZControlHandle::SetLightState(bool bOn)
{
    return SetMark(0, bOn);
}

bool CPTZControlHandle::SetWiperState(bool bOn)
{
    return SetMark(1, bOn);
}

bool CPTZControlHandle::SetAutoTurnState(bool bOn)
{
    return SetMark(2, bOn);
}

bool CPTZControlHandle::PTZControl(int iCommand, bool bStop, int iSpeed)
{
    if (!HasTarget()) return false;
    return m_pTarget->PTZControl(iCommand, bStop ? 1 : 0, iSpeed);
}

bool CPTZControlHandle::PTZPreset(int iCommand, int iPreset)
{
    if (!HasTarget()) return false;
    return m_pTarget->PTZPreset(iCommand, iPreset);
}

bool CPTZControlHandle::PTZTrack(int iCommand)
{
    if (!HasTarget()) return false;
    return m_pTarget->PTZTrack(iCommand);
}

bool CPTZControlHandle::PTZCruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t wValue)
{
    if (!HasTarget()) return false;
    return m_pTarget->PTZCruise(iCommand, byRoute, byPoint, wValue);
}

bool CPTZControlHandle::GetCruisePoints(int iRoute, uint8_t* pPoints)
{
    // The caller's buffer has to hold 32 entries of 4 bytes, 128 bytes in all.
    if (!HasTarget() || !pPoints) return false;
    return m_pTarget->GetCruisePoints(iRoute, pPoints);
}
