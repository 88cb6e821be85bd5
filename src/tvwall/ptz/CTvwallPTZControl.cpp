/*
 * Resolves a monitor key to a window index once, in SetMonitor, and sends that pair with each
 * later command to the wall controller. SetMonitor therefore has to succeed before the commands
 * are of use. The play state is not kept but read from a fresh monitor record on each call.
 */
#include "tvwall/ptz/CTvwallPTZControl.h"

#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <memory>

namespace Korvane {

CTvwallPTZControl::CTvwallPTZControl() : m_struMonitorID(), m_iRegionIndex(-1) {}

CTvwallPTZControl::~CTvwallPTZControl() = default;

bool CTvwallPTZControl::SetMonitor(const MONITORINFO_ID& struID)
{
    m_struMonitorID = struID;
    std::unique_ptr<MonitorInfo_Base> pInfo = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struID);
    if (!pInfo) return false;
    int iDecoderKey = -1;
    int iOutputNo = -1;
    if (!pInfo->GetBindKey1(iDecoderKey) || !pInfo->GetBindKey2(iOutputNo) || iDecoderKey < 0 || iOutputNo < 0)
        return false;
    // A monitor that does not use a selected window is steered through window 0. Otherwise the
    // index comes from the record, or is -1 if it cannot be read; it is stored even when out of
    // range, and the return value tells the caller.
    int iIndex = 0;
    if (pInfo->UsesSelectedWindow() && !pInfo->GetParam4(iIndex)) iIndex = -1;
    m_iRegionIndex = iIndex;
    return iIndex >= 0 && iIndex < CTvwallCtrl::WINDOW_COUNT;
}

// A value that cannot be read counts as idle or not cycling, so a failed read never reports
// playing.
bool CTvwallPTZControl::IsPlaying()
{
    std::unique_ptr<MonitorInfo_Base> pInfo = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(m_struMonitorID);
    if (!pInfo) return false;
    int iDisplay = 0;
    if (!pInfo->GetSubWindowValue1(m_iRegionIndex, iDisplay)) iDisplay = MonitorInfo_Base::enumDisplayIdle;
    if (iDisplay == MonitorInfo_Base::enumDisplayShowing) return true;
    bool bCycling = false;
    if (!pInfo->GetSubWindowFlag1(m_iRegionIndex, bCycling)) bCycling = false;
    int iCycleState = 0;
    if (!pInfo->GetSubWindowValue2(m_iRegionIndex, iCycleState)) iCycleState = 0;
    // The flag alone is not enough: a list that is set to cycle but is not running does not count.
    return bCycling && iCycleState == MonitorInfo_Base::enumCycleRunning;
}

bool CTvwallPTZControl::PTZControl(int iCommand, int iStop, int iSpeed)
{
    return CTvwallCtrl::GetInstance()->PTZControl(m_struMonitorID, m_iRegionIndex, iCommand, iStop, iSpeed);
}

bool CTvwallPTZControl::PTZPreset(int iCommand, int iPreset)
{
    return CTvwallCtrl::GetInstance()->PTZPreset(m_struMonitorID, m_iRegionIndex, iCommand, iPreset);
}

bool CTvwallPTZControl::PTZCruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t wValue)
{
    return CTvwallCtrl::GetInstance()->PTZCruise(m_struMonitorID, m_iRegionIndex, iCommand, byRoute, byPoint, wValue);
}

bool CTvwallPTZControl::PTZTrack(int iCommand)
{
    return CTvwallCtrl::GetInstance()->PTZTrack(m_struMonitorID, m_iRegionIndex, iCommand);
}

bool CTvwallPTZControl::GetCruisePoints(int iRoute, uint8_t* pPoints)
{
    (void)iRoute;
    (void)pPoints;
    // Success with an untouched buffer means no points only if the caller zeroed it first, as the
    // panel does.
    return true;
}

}  // namespace Korvane
