/*
 * Passes the wall screens' requests on to the monitor registry and the wall factory, both reached
 * as singletons, and keeps no state of its own.
 */
#include "tvwall/control/CWallScreenMonitors.h"

#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <memory>

using namespace nameMonitorInfoData;

void CWallScreenMonitors::FindMonitorIDsByScreen(int uLsh, std::vector<MONITORINFO_ID>& vecIDs) const
{
    CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDsByScreen(uLsh, vecIDs);
}

bool CWallScreenMonitors::GetMonitorCell(const MONITORINFO_ID& struID, int& iRow, int& iColumn) const
{
    // Only iInfoID is taken from the caller's id; the kind is forced to the normal monitor. The
    // column is asked for only after the row was read, so on false neither value may be used.
    std::unique_ptr<MonitorInfo_Base> info =
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(MONITORINFO_ID(struID.iInfoID, enumNormalMonitor));
    return info && info->GetParam1(iRow) && info->GetParam2(iColumn);
}

void CWallScreenMonitors::RemoveMonitor(const MONITORINFO_ID& struID)
{
    CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(struID);
}

bool CWallScreenMonitors::CreateBackGroundFromDb(const tagMatrixBackGround& struData)
{
    TvwallFactory::GetInstance()->CreateBackGroundFromDb(struData);
    return true;
}
