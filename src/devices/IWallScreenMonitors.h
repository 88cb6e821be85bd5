// What the wall screens need of the TV wall's monitors. The TV wall installs its
// implementation at start-up; until then a wall screen has no monitors.
#pragma once

#include "data/tagMatrixBackGround.h"
#include "devices/MONITORINFO_ID.h"

#include <vector>

class IWallScreenMonitors {
public:
    virtual ~IWallScreenMonitors() = default;

    // The monitors placed on that wall screen, in the registry's order (by number).
    virtual void FindMonitorIDsByScreen(int uLsh, std::vector<MONITORINFO_ID>& vecIDs) const = 0;
    // The cell of a registered monitor; false when it is not registered.
    virtual bool GetMonitorCell(const MONITORINFO_ID& struID, int& iRow, int& iColumn) const = 0;
    virtual void RemoveMonitor(const MONITORINFO_ID& struID) = 0;
    // Builds a stored wall screen with its monitors and adds it to the wall-screen manager.
    virtual void CreateBackGroundFromDb(const tagMatrixBackGround& struData) = 0;

    // The installed implementation, or null. Not owned.
    static void Install(IWallScreenMonitors* pMonitors);
    static IWallScreenMonitors* Installed();
};
