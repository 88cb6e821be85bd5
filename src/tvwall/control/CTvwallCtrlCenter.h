// The control centre of the TV wall: turns an operator's action on the wall into device operations,
// stored rows and monitor updates, and keeps the device layer's decode-resource bookkeeping in step with
// the wall's devices. GUI thread only; it keeps no state of its own.
#pragma once

#include "data/tagBigScreenInfo.h"
#include "data/tagDecoderOutputData.h"
#include "data/tagMatrixBackGround.h"
#include "data/tagScreenCtrlData.h"
#include "devices/CDecoder.h"
#include "devices/CMatrixDev.h"
#include "devices/MONITORINFO_ID.h"
#include "foundation/CSingleton.h"
#include "foundation/patterns/CHandle.h"
#include "tvwall/monitorinfo/tagRowColumn.h"

#include <QRect>

#include <vector>

// Not copyable through its singleton base.
class CTvwallCtrlCenter : public Korvane::CSingleton<CTvwallCtrlCenter> {
public:
    // Error codes of an output division (and of a plain monitor's close); any other value is the
    // decode-resource manager's last error code.
    enum {
        ERR_NONE = 0,
        ERR_INVALID_ID = 2,
        ERR_NO_INFO = 3,
        ERR_NOT_BOUND = 4,
        ERR_NO_DECODE_RC = 5,
        ERR_DEVICE_REFUSED = 6,
    };

    CTvwallCtrlCenter() = default;
    virtual ~CTvwallCtrlCenter() = default;

    // ---- Monitor operations ----
    // Runs the kind's close step, then the release of the same monitor (of a plain monitor or an area
    // always, of the others once the device closed them); the close step's result, false also when the
    // release could not write its rows.
    bool CloseMonitor(const MONITORINFO_ID& struMonitorID);
    // False, the monitor left on the wall, when its rows cannot be written.
    bool ReleaseMonitor(const MONITORINFO_ID& struMonitorID);
    // Divides the bound output into the divide type's windows on the device and stores it; piError gets
    // one of the codes above, piWndCount the number of windows written.
    bool SetMonitorDecoderOutput(const MONITORINFO_ID& struMonitorID, int iDivideType, int* piError, int* piWndCount);
    // 1 free, 3 joined into a big screen; true when the state reached the output row.
    bool SetMonitorJoinState(const MONITORINFO_ID& struMonitorID, int iState);
    // Usage 1 preview, 2 alarm.
    bool SetSubAreaUsage(const MONITORINFO_ID& struMonitorID, int iArea, int iUsage);
    bool SwapMonitors(const MONITORINFO_ID& struMonitorA, const MONITORINFO_ID& struMonitorB);
    // The id is the big screen's; the signal counts from 1.
    bool OpenRoveWindow(const MONITORINFO_ID& struBigScreenID, int iSignal, int iLayer, QRect rectWindow);
    // A rove window's geometry and layer order on its device.
    bool MoveRoveWindow(const MONITORINFO_ID& struMonitorID);
    bool RaiseRoveWindow(const MONITORINFO_ID& struMonitorID);
    // Opens a window on the screen controller of the area; piWindow goes in and comes back as the
    // device's window number. False when the device refused.
    bool SetScreenCtrlWindow(const MONITORINFO_ID& struMonitorID, int iSignal, int* piWindow, QRect rectWindow);

    // ---- Close and release steps of each kind ----
    bool CloseNormalMonitor(const MONITORINFO_ID& struMonitorID, int* piError);
    bool CloseMainMonitor(const MONITORINFO_ID& struMonitorID);
    bool CloseRoveMonitor(const MONITORINFO_ID& struMonitorID);
    bool CloseScreenCtrlRoveMonitor(const MONITORINFO_ID& struMonitorID);
    bool CloseDecoderMainMonitor(const MONITORINFO_ID& struMonitorID);
    bool ReleaseNormalMonitor(const MONITORINFO_ID& struMonitorID);
    bool ReleaseMainMonitor(const MONITORINFO_ID& struMonitorID);
    bool ReleaseRoveMonitor(const MONITORINFO_ID& struMonitorID);
    bool ReleaseScreenCtrlMonitor(const MONITORINFO_ID& struMonitorID);
    bool ReleaseScreenCtrlRoveMonitor(const MONITORINFO_ID& struMonitorID);
    bool ReleaseDecoderMainMonitor(const MONITORINFO_ID& struMonitorID);
    bool MoveScreenCtrlRoveWindow(const MONITORINFO_ID& struMonitorID);

    // ---- Decoders and matrices ----
    // Creates the decoder's decode-resource object; false for an empty handle.
    bool RegisterDecoder(const Korvane::CHandle<Korvane::CDecoder>& hDecoder);
    // Rebuilds the decode-resource object; unless bOnlyResource, rebinds the decoder's monitors.
    bool OnDecoderModified(const Korvane::CHandle<Korvane::CDecoder>& hDecoder, bool bOnlyResource);
    // Releases the decoder's monitors and big screens, then its decode-resource object; false for key 0.
    bool OnDecoderDeleted(int iDecoderKey);
    // Creates the matrix's decode-resource object from its stored data; an empty handle does nothing.
    void RegisterMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix);
    bool OnMatrixModified(const Korvane::CHandle<CMatrixDev>& hMatrix, bool bOnlyResource);
    bool OnMatrixDeleted(int iMatrixKey);

    // ---- Big screens ----
    bool JoinMatrixBigScreen(int iMatrixKey, int iScreenNo, const tagRowColumn& struRowColumn,
                             const std::vector<MONITORINFO_ID>& vecCells, int* piMainSlot, int* piValue,
                             int* piMainOutput);
    // piError becomes -1 when the output's display configuration has no value for the big screen.
    bool JoinDecoderBigScreen(const MONITORINFO_ID& struFirstCell, int iScreenNo, const tagRowColumn& struRowColumn,
                              const std::vector<MONITORINFO_ID>& vecCells, int* piValue, int* piMainOutput,
                              int* piError);
    // Stores the big screen once per (matrix, decoder, number); false, the stored rows unchanged, when the
    // database refuses.
    bool SaveBigScreen(const tagBigScreenInfo& struInfo);

    // ---- Screen backgrounds ----
    // Stores the background (its uLsh is filled) and builds it with one plain monitor per cell.
    // False (logged), with uLsh -1 and nothing built, when its row cannot be written.
    bool AddScreenBackGround(tagMatrixBackGround& struBackGround);
    // Grows or shrinks a stored background; monitors of the shared cells stay. False when there is
    // no such background, or (logged) when its row cannot be written: then nothing changes.
    bool ModifyScreenBackGround(const tagMatrixBackGround& struBackGround);
    // Deletes the background's row and its big-screen rows in one transaction, then the
    // background; false (logged), with all kept, when the rows cannot be deleted.
    bool RemoveScreen(int iBackGroundLsh);
    // What the wall factory reads of a background's devices.
    bool OnScreenFactory(std::vector<Korvane::tagDecoderOutputData>& vecOutputs, int iBackGroundLsh, int iScreenType);
    bool OnScreenFactory(std::vector<Korvane::tagScreenCtrlData>& vecScreenCtrls, int iBackGroundLsh, int iUnused);
    // Releases a plain monitor and removes its information.
    bool DeleteNormalMonitor(const MONITORINFO_ID& struMonitorID);
};
