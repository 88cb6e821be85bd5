// The wall screens' view of the TV wall's monitors: the monitor registry and the wall factory.
#pragma once

#include "devices/IWallScreenMonitors.h"

class CWallScreenMonitors : public IWallScreenMonitors {
public:
    void FindMonitorIDsByScreen(int uLsh, std::vector<MONITORINFO_ID>& vecIDs) const override;
    // The cell is read through a plain view of the monitor's shared block.
    bool GetMonitorCell(const MONITORINFO_ID& struID, int& iRow, int& iColumn) const override;
    void RemoveMonitor(const MONITORINFO_ID& struID) override;
    // True: the factory has taken the screen (it leaves out one it cannot build).
    bool CreateBackGroundFromDb(const tagMatrixBackGround& struData) override;
};
