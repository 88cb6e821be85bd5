// The one place where monitors come into being, and where wall screens are built with them.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "foundation/CSingleton.h"
#include "tvwall/monitorinfo/tagMonitorCreateData.h"

#include <QObject>

#include <vector>

class CScreenBackGround;
class QWidget;
struct tagMatrixBackGround;

namespace Korvane {
struct tagDecoderData;
struct tagDecoderOutputData;
}  // namespace Korvane

class TvwallFactory : public QObject, public Korvane::CSingleton<TvwallFactory> {
    Q_OBJECT

public:
    // The new monitor's key, or the invalid key {g_ciInvalidID, 1}. A monitor is registered, and
    // gets its widget (every kind but the plain cell), only when all of its steps succeeded.
    MONITORINFO_ID CreateMonitor(const tagMonitorCreateData& InitData);
    MONITORINFO_ID CreateNormalMonitor(const tagMonitorCreateData& InitData);
    MONITORINFO_ID CreateMainMonitor(const tagMonitorCreateData& InitData);
    MONITORINFO_ID CreateRoveMonitor(const tagMonitorCreateData& InitData);
    MONITORINFO_ID CreateScreenCtrlMonitor(const tagMonitorCreateData& InitData);
    MONITORINFO_ID CreateScreenCtrlRoveMonitor(const tagMonitorCreateData& InitData);
    MONITORINFO_ID CreateDecoderMainMonitor(const tagMonitorCreateData& InitData);

    // A new wall screen, added to the wall-screen manager, with one plain monitor per cell row by
    // row. Null when it cannot be added.
    CScreenBackGround* CreateScreenBackGround(const tagMatrixBackGround& struBackGround);
    // A stored wall screen, registered with the wall-screen manager, with its decoder and
    // screen-controller monitors. Null when a screen with that key is there already.
    CScreenBackGround* CreateBackGroundFromDb(const tagMatrixBackGround& struBackGround);
    // One plain monitor per cell, bound to the output stored at that cell. False for an unknown
    // screen, or (logged) when rows cannot be read: the cells are made then, unbound, respectively
    // without their regions.
    bool CreateBackGroundDecoderMonitors(int iBackGroundLsh);
    // One area per screen controller placed on the screen, over the cells it covers; false (logged,
    // no area made) when their rows cannot be read.
    bool CreateBackGroundScreenCtrlMonitors(int iBackGroundLsh);
    // The first output of the list stored at (row, column) whose decoder exists, with that decoder.
    bool FindOutputAtCell(const std::vector<Korvane::tagDecoderOutputData>& vecOutputs, int iRow, int iColumn,
                          Korvane::tagDecoderData& struDecoder, Korvane::tagDecoderOutputData& struOutput);

    // ---- Big screens back on the wall after a device's login ----
    // The rove windows the device lists for a registered matrix big screen, scaled from the device's base
    // to the big screen's rectangle. False when the key is no matrix big screen or the list cannot be read.
    bool RecreateMonitor(int iBackGroundLsh, const MONITORINFO_ID& struBigScreenID);
    // The decoder's joined big screens with a stored row become decoder big screens over their cells.
    void OnDecoderRefresh(int iDecoderKey, int iRefreshType);
    // The matrix's joined big screens with a stored row become matrix big screens with their rove windows;
    // the others and the matrix's input signals are offered in the group and stream tree.
    void OnMatrixRefresh(int iMatrixKey, int iRefreshType);

Q_SIGNALS:
    // The wall was rebuilt while its page is shown; pFirstMonitor is the widget of the first monitor.
    // Emitted on the caller's thread; the frame that holds that widget redraws.
    void ShownWallRebuilt(QWidget* pFirstMonitor);

private:
    // Asks the TV-wall frame to redraw when the wall page is shown.
    void RefreshShownFrame();
};
