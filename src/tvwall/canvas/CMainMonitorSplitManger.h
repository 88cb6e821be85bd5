// The split manager of a big screen: rows x columns equal frames instead of the named layouts.
#pragma once

#include "tvwall/canvas/CInterfaceSplitManager.h"

class CMainMonitorSplitManger : public CInterfaceSplitManager {
public:
    CMainMonitorSplitManger();

    // Frame r x columns + c at cell (r, c). True at once for the rows and columns last laid out;
    // false for no rows or columns, or when a frame is missing (the rows and columns are then
    // not recorded).
    bool SetSplitModeByRowCol(int iRows, int iColumns) override;
    // Shows the frames below n and hides the others.
    void ShowFirstFrames(int n);

private:
    int m_iRows;
    int m_iColumns;
};
