// The one place where monitors come into being, and where stored wall screens are built with them.
#pragma once

#include "foundation/CSingleton.h"
#include "devices/MONITORINFO_ID.h"
#include "tvwall/tagMonitorCreateData.h"

#include <vector>

class CScreenBackGround;
struct tagMatrixBackGround;

namespace Korvane {
struct tagDecoderData;
struct tagDecoderOutputData;
}  // namespace Korvane

class TvwallFactory : public Korvane::CSingleton<TvwallFactory> {
public:
    // The new monitor's key, or the invalid key {g_ciInvalidID, 1}.
    MONITORINFO_ID CreateMonitor(const tagMonitorCreateData& InitData);
    MONITORINFO_ID CreateNormalMonitor(const tagMonitorCreateData& InitData);
    MONITORINFO_ID CreateScreenCtrlMonitor(const tagMonitorCreateData& InitData);

    // A stored wall screen, registered with the wall-screen manager, with its decoder and
    // screen-controller monitors. Null when a screen with that key is there already.
    CScreenBackGround* CreateBackGroundFromDb(const tagMatrixBackGround& struBackGround);
    // One plain monitor per cell, bound to the output stored at that cell.
    bool CreateBackGroundDecoderMonitors(int iBackGroundLsh);
    // One area per screen controller placed on the screen, over the cells it covers.
    bool CreateBackGroundScreenCtrlMonitors(int iBackGroundLsh);
    // The first output of the list stored at (row, column) whose decoder exists, with that decoder.
    bool FindOutputAtCell(const std::vector<Korvane::tagDecoderOutputData>& vecOutputs, int iRow, int iColumn,
                          Korvane::tagDecoderData& struDecoder, Korvane::tagDecoderOutputData& struOutput);
};
