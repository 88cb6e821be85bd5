// What the wall screens need of the TV wall's monitors. The module installs the TV wall's
// implementation at start-up; until then a wall screen has no monitors.
#pragma once

#include "data/tagMatrixBackGround.h"
#include "devices/MONITORINFO_ID.h"
#include "foundation/CUpwardPort.h"

#include <vector>

class IWallScreenMonitors {
public:
    virtual ~IWallScreenMonitors() = default;

    // The monitors placed on that wall screen, in the registry's order (by number).
    virtual void FindMonitorIDsByScreen(int uLsh, std::vector<MONITORINFO_ID>& vecIDs) const = 0;
    // The cell of a registered monitor; false when it is not registered.
    virtual bool GetMonitorCell(const MONITORINFO_ID& struID, int& iRow, int& iColumn) const = 0;
    virtual void RemoveMonitor(const MONITORINFO_ID& struID) = 0;
    // Builds a stored wall screen with its monitors and adds it to the wall-screen manager;
    // false when there is no one to build it.
    virtual bool CreateBackGroundFromDb(const tagMatrixBackGround& struData) = 0;

    static Korvane::CUpwardPort<IWallScreenMonitors>& Port();
    // The installed implementation or the default; never null.
    static IWallScreenMonitors* Get() { return Port().Get(); }
};
