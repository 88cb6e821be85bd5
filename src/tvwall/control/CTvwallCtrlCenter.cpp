/*
 * Carries out operator actions on a video wall: closing, releasing, dividing, swapping and joining
 * monitors, moving windows, and resizing or removing screens. An action typically looks up the
 * monitor's information in CMonitorInfoMgr, sends the change to the decoder, matrix or screen
 * controller, and then updates the database rows, the information and the Monitor widgets. Closing
 * acts on the device and releasing takes the monitor off the wall; CloseMonitor runs both in that
 * order. The class shows no state of its own here: it works through shared singletons, so registry
 * entries and device handles must still exist when its methods run.
 */
#include "tvwall/control/CTvwallCtrlCenter.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CDecOutput.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/CScreenCtrl.h"
#include "devices/DECRCCDecoder.h"
#include "devices/DECRCCDecoderFactory.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCCMatrix.h"
#include "devices/DECRCError.h"
#include "foundation/CError.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"
#include "tvwall/LogCategory.h"
#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/control/CBigScreenCtrl.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"
#include "tvwall/monitorinfo/SCtrlRoveMointorInfo.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"

#include <Brontel.h>

#include <cassert>
#include <cstring>
#include <memory>

using namespace nameMonitorInfoData;
using Korvane::CTvwallCtrl;

namespace {

const int kAllRegions = 255;
// Number of sub-areas whose state is reset when a cell is released, indexes 0 to 15.
const int kSubAreas = 16;
// Marks an unusable cell in a join entry. It is also what -1 becomes when masked to one byte, so a
// slot of -1 and a slot of 255 are treated alike.
const uint8_t kNoSequence = 255;

// Gives null when the monitor has no widget. Callers take that as a normal case and skip the
// visual update, except SetSubAreaUsage, which fails.
Monitor* FindWidget(const MONITORINFO_ID& id)
{
    Monitor* pMonitor = nullptr;
    if (!MonitorMgr::GetInstance()->FindMonitor(id, pMonitor)) return nullptr;
    return pMonitor;
}

// Deletes the widget and the information of a monitor.
void DropMonitor(const MONITORINFO_ID& id)
{
    MonitorMgr::GetInstance()->DeleteMonitor(id);
    CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(id);
}

// Runs a release's row write; a row that cannot be written is logged and gives false.
template <typename Write>
bool WriteReleaseRow(const char* pszOp, Write write)
{
    // Only Korvane::CError is turned into false; another exception type passes through to the
    // caller. The release methods write their row first through this helper, so a false result
    // lets them return before a widget or registry entry is touched.
    try {
        write();
    } catch (const Korvane::CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallCtrlCenter]%s faild:%s", pszOp, e.what());
        return false;
    }
    return true;
}

// Resolves a monitor to the decoder output it is bound to. Both keys start at -1 and a negative
// one means unbound. On false the handles may be empty or only partly filled, so callers must not
// use them.
bool FindBoundOutput(const MonitorInfo_Base& info, HDecoder& hDecoder, Korvane::CHandle<Korvane::CDecOutput>& hOutput,
                     int& iDecoderKey, int& iOutputNo)
{
    iDecoderKey = -1;
    iOutputNo = -1;
    info.GetBindKey1(iDecoderKey);
    info.GetBindKey2(iOutputNo);
    if (iDecoderKey < 0 || iOutputNo < 0) return false;
    hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    return hDecoder->FindOutputByNo(iOutputNo, hOutput) && !hOutput.Empty();
}

// The decode resources of one output division: one channel per window of the divide type.
bool RequestDivideResources(DECRCCDecoder* pRc, int iOutputNo, int iDivideType, std::vector<tagDecRcInfo>& vecRc)
{
    vecRc.clear();
    // A divide type of zero or less asks for no windows. That succeeds with an empty list, which
    // SetDecoderOutputConfig takes as an output showing nothing, the same call CloseNormalMonitor
    // makes.
    const int iNeeded = iDivideType <= 0 ? 0 : CTvwallCtrl::ToWindowMode(iDivideType);
    if (iNeeded == 0) return true;
    tagDecJoinStatus blocking;
    // The join status is a required output of GetOutputRc. It is zeroed beforehand and not passed
    // on, so callers learn only that the request failed and ask DECRCGetLastErrorCode for the
    // reason.
    std::memset(&blocking, 0, sizeof(blocking));
    return pRc->GetOutputRc(iOutputNo, iNeeded, vecRc, blocking);
}

// The rectangle of a screen-controller area on the canvas, which its controller's window
// geometry is measured against.
bool ScreenCtrlAreaRect(const MONITORINFO_ID& areaID, QRect& rect)
{
    std::unique_ptr<MonitorInfo_Base> area = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(areaID);
    return area && area->GetRect(rect);
}

// Gives the top-left cell and the size in cells of a monitor, and false when its row or column is
// negative. The size is at least 1 by 1: a monitor at row 2, column 3 without a stored size covers
// just cell (2,3).
bool CellsSpan(const MonitorInfo_Base& info, int& iRow, int& iColumn, tagRowColumn& span)
{
    iRow = info.GetParam1();
    iColumn = info.GetParam2();
    if (iRow < 0 || iColumn < 0) return false;
    if (!info.GetRowColumn(span)) span = tagRowColumn(1, 1);
    // A stored size below one is raised to one, since the loops in ModifyScreenBackGround would
    // otherwise visit no cell and miss the monitor.
    if (span.iRow < 1) span.iRow = 1;
    if (span.iColumn < 1) span.iColumn = 1;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Close and release
// ---------------------------------------------------------------------------------------------

bool CTvwallCtrlCenter::CloseMonitor(const MONITORINFO_ID& struMonitorID)
{
    // Runs the device close for the monitor's kind and then ReleaseMonitor. For big screens and
    // windows a failed close stops the release. A normal monitor is released whatever the device
    // answered, because bRelease stays true for it.
    if (!struMonitorID.IsValid()) return false;
    bool bResult = false;
    // A big screen or window whose device close failed stays on the wall.
    bool bRelease = true;
    switch (struMonitorID.enumInfoType) {
        case enumNormalMonitor: {
            int iError = ERR_NONE;
            // The error code is needed only by direct callers of CloseNormalMonitor; here just the
            // result counts, and it does not hold back the release.
            bResult = CloseNormalMonitor(struMonitorID, &iError);
            break;
        }
        case enumMainMonitor:
            bResult = CloseMainMonitor(struMonitorID);
            bRelease = bResult;
            break;
        case enumRoveMonitor:
            bResult = CloseRoveMonitor(struMonitorID);
            bRelease = bResult;
            break;
        case enumScreenCtrlMonitor:
            // A controller area has no device call of its own here, so the outcome depends on the
            // release alone.
            bResult = true;
            break;
        case enumScreenCtrlRoveMonitor:
            bResult = CloseScreenCtrlRoveMonitor(struMonitorID);
            bRelease = bResult;
            break;
        case enumDecoderMainMonitor:
            bResult = CloseDecoderMainMonitor(struMonitorID);
            bRelease = bResult;
            break;
        default:
            return false;
    }
    // A release whose rows cannot be written leaves the monitor on the wall.
    if (bRelease && !ReleaseMonitor(struMonitorID)) return false;
    // False does not prove that the monitor is still on the wall: a normal monitor whose decoder
    // refused the close has been released by now and still reports the failed close.
    return bResult;
}

// Takes a monitor off the wall without any device close, which is why the deletion handlers can
// call it for a decoder or matrix that is going away. False means that the information was missing
// or a row could not be written.
bool CTvwallCtrlCenter::ReleaseMonitor(const MONITORINFO_ID& struMonitorID)
{
    if (!struMonitorID.IsValid()) return false;
    switch (struMonitorID.enumInfoType) {
        case enumNormalMonitor:
            return ReleaseNormalMonitor(struMonitorID);
        case enumMainMonitor:
            return ReleaseMainMonitor(struMonitorID);
        case enumRoveMonitor:
            return ReleaseRoveMonitor(struMonitorID);
        case enumScreenCtrlMonitor:
            return ReleaseScreenCtrlMonitor(struMonitorID);
        case enumScreenCtrlRoveMonitor:
            return ReleaseScreenCtrlRoveMonitor(struMonitorID);
        case enumDecoderMainMonitor:
            return ReleaseDecoderMainMonitor(struMonitorID);
        default:
            // An unlisted kind has nothing to release and counts as success, whereas CloseMonitor
            // refuses it.
            return true;
    }
}

// Blanks the decoder output bound to a cell. Rows, binding and widget stay as they are;
// ReleaseNormalMonitor deals with those. piError may be null, in which case the codes go to a
// local variable.
bool CTvwallCtrlCenter::CloseNormalMonitor(const MONITORINFO_ID& struMonitorID, int* piError)
{
    int iDummy = ERR_NONE;
    int& iError = piError ? *piError : iDummy;
    iError = ERR_NONE;
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struMonitorID);
    if (!info) {
        iError = ERR_NO_INFO;
        return false;
    }
    int iDecoderKey = -1;
    int iOutputNo = -1;
    info->GetBindKey1(iDecoderKey);
    info->GetBindKey2(iOutputNo);
    if (iDecoderKey < 0 || iOutputNo < 0) {
        iError = ERR_NOT_BOUND;
        return false;
    }
    DECRCCDecoder* pRc = nullptr;
    // The resource entry is not used further, but a decoder without one is refused before the
    // device is called.
    if (!DECRCCDecoderMgr::GetInstance()->FindDecoder(iDecoderKey, pRc) || !pRc) {
        iError = ERR_NO_DECODE_RC;
        return false;
    }
    HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    // No windows: the output shows nothing any more.
    if (!CTvwallCtrl::GetInstance()->SetDecoderOutputConfig(hDecoder, iOutputNo, std::vector<tagDecRcInfo>(), 0)) {
        iError = ERR_DEVICE_REFUSED;
        return false;
    }
    return true;
}

// Breaks up a matrix big screen on the device and then marks its cells as standing alone. The
// order matters: if the matrix refuses, the cells keep their joined state and match what the
// device still shows.
bool CTvwallCtrlCenter::CloseMainMonitor(const MONITORINFO_ID& struMonitorID)
{
    std::unique_ptr<MainMonitorInfo> info = CMonitorInfoMgr::GetInstance()->CreateMainMonitorInfo(struMonitorID);
    if (!info) return false;
    int iMatrixKey = 0;
    int iScreenNo = -1;
    info->GetMatrixKey(iMatrixKey);
    info->GetScreenNo(iScreenNo);
    if (!CBigScreenCtrl::GetInstance()->ClearJoinConfig_Matrix(iMatrixKey, iScreenNo)) return false;
    std::vector<MONITORINFO_ID> cells;
    // Only the normal cells are changed here. The rove windows on the big screen are dropped
    // later, by ReleaseMainMonitor.
    info->GetChildMonitorIDs(cells, enumNormalMonitor);
    for (const MONITORINFO_ID& cellID : cells)
        SetMonitorJoinState(cellID, MonitorInfo_Base::enumCellAlone);
    return true;
}

// Decoder counterpart of CloseMainMonitor: the join is cleared on the device first and the cells
// are marked alone only once that worked.
bool CTvwallCtrlCenter::CloseDecoderMainMonitor(const MONITORINFO_ID& struMonitorID)
{
    std::unique_ptr<CDecoderMainMonitorInfo> info =
        CMonitorInfoMgr::GetInstance()->CreateDecoderMainMonitorInfo(struMonitorID);
    if (!info) return false;
    int iOutputNo = -1;
    int iDecoderKey = -1;
    int iScreenNo = -1;
    info->GetOutputNo(iOutputNo);
    info->GetBindKey1(iDecoderKey);
    info->GetScreenNo(iScreenNo);
    // An output number is demanded although the clear call does not use it, so a big screen
    // without a main output is refused here.
    if (iOutputNo < 0 || iDecoderKey < 0 || iScreenNo < 0) return false;
    // The device knows the big screen by its number on the decoder, not by its main output.
    if (!CBigScreenCtrl::GetInstance()->ClearJoinConfig_Decoder(iDecoderKey, iScreenNo)) return false;
    std::vector<MONITORINFO_ID> cells;
    info->GetChildMonitorIDs(cells, enumNormalMonitor);
    for (const MONITORINFO_ID& cellID : cells)
        SetMonitorJoinState(cellID, MonitorInfo_Base::enumCellAlone);
    return true;
}

// Closes a window lying on a matrix big screen. The window's screen number is its layer, while the
// parent supplies the matrix key and the number of the big screen; without a valid parent there is
// nothing to address and the close fails.
bool CTvwallCtrlCenter::CloseRoveMonitor(const MONITORINFO_ID& struMonitorID)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<RoveMointorInfo> info = registry->CreateRoveMonitorInfo(struMonitorID);
    if (!info) return false;
    MONITORINFO_ID parentID;
    if (!info->GetParentMonitorID(parentID) || !parentID.IsValid()) return false;
    int iLayer = -1;
    info->GetScreenNo(iLayer);
    int iTop = -1;
    // The device clears by layer: the window goes on top first.
    if (registry->GetTopRoveScreenNo(parentID, &iTop) && iLayer != iTop) {
        if (!RaiseRoveWindow(struMonitorID)) return false;
    }
    std::unique_ptr<MainMonitorInfo> parent = registry->CreateMainMonitorInfo(parentID);
    if (!parent) return false;
    // Read again because raising the window can change its layer; clearing with the number read
    // before could hit a different window.
    info->GetScreenNo(iLayer);
    int iMatrixKey = 0;
    int iScreenNo = -1;
    parent->GetMatrixKey(iMatrixKey);
    parent->GetScreenNo(iScreenNo);
    return CBigScreenCtrl::GetInstance()->ClearRoveWindowByLayerIdex(iMatrixKey, iScreenNo, iLayer);
}

// Closes a controller window by the three values kept in its information: controller key, signal
// and window number. MoveScreenCtrlRoveWindow reads the same three in the same order.
bool CTvwallCtrlCenter::CloseScreenCtrlRoveMonitor(const MONITORINFO_ID& struMonitorID)
{
    std::unique_ptr<SCtrlRoveMointorInfo> info =
        CMonitorInfoMgr::GetInstance()->CreateScreenCtrlRoveMonitorInfo(struMonitorID);
    if (!info) return false;
    int iCtrlKey = -1;
    int iSignal = -1;
    int iWindow = -1;
    info->GetValue1(iCtrlKey);
    info->GetValue2(iSignal);
    info->GetValue3(iWindow);
    Korvane::CHandle<Korvane::CScreenCtrl> hCtrl = Korvane::CDecoderMgr::GetInstance()->FindScreenCtrlByID(iCtrlKey);
    if (hCtrl.Empty()) return false;
    return hCtrl->CloseWindow(iWindow, iSignal);
}

// Unlike the other releases, this one keeps the cell's information and widget, since the cell
// remains part of the screen. Only the output's rows, the binding and the widget's look are reset.
// An unbound cell gives false, because there is no output to free.
bool CTvwallCtrlCenter::ReleaseNormalMonitor(const MONITORINFO_ID& struMonitorID)
{
    assert(enumNormalMonitor == struMonitorID.enumInfoType);
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struMonitorID);
    if (!info) return false;
    int iDecoderKey = -1;
    int iOutputNo = -1;
    info->GetBindKey1(iDecoderKey);
    info->GetBindKey2(iOutputNo);
    if (iDecoderKey < 0 || iOutputNo < 0) return false;
    // The decoder must still be found in CDecoderMgr. If it is already gone, the method returns
    // before ClearBinding and the cell stays bound.
    HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    Korvane::CHandle<Korvane::CDecOutput> hOutput;
    // Rows that cannot be written keep the monitor bound.
    if (hDecoder->FindOutputByNo(iOutputNo, hOutput) && !hOutput.Empty() && !hDecoder->StoreAllOrNone([&] {
            // Screen, row and column all become -1, so the output no longer names a place on the
            // wall. SwapMonitors and SetMonitorDecoderOutput pass the same three values in the
            // same order.
            hOutput->SetPosition(-1, -1, -1);
            hOutput->SetDivideType(0);
            // The same field into which SetMonitorJoinState stores the join state, so a released
            // output does not keep the state of a former big screen.
            hOutput->SetScreenType(1);
            Korvane::CDecoderMgr::GetInstance()->DeleteOutputRegion(hOutput->GetOutputData().uLsh, kAllRegions);
            return true;
        }))
        return false;
    // Reached as well when the decoder has no such output: there is no row to reset then, and the
    // binding is cleared all the same.
    info->ClearBinding();
    if (Monitor* pMonitor = FindWidget(struMonitorID)) {
        // Each sub-area goes back to preview before the widget is reduced to one area, so a later
        // division does not start with old usages.
        for (int i = 0; i < kSubAreas; ++i)
            pMonitor->SetSubAreaState(i, MonitorInfo_Base::enumUsagePreview);
        pMonitor->RefreshTitle();
        pMonitor->SetAreaNum(1);
    }
    return true;
}

// Removes a matrix big screen in the order row, rove windows, widget, information, matrix entry.
// The row comes first because it is the step that can fail, and nothing else has changed by then.
bool CTvwallCtrlCenter::ReleaseMainMonitor(const MONITORINFO_ID& struMonitorID)
{
    assert(enumMainMonitor == struMonitorID.enumInfoType);
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<MainMonitorInfo> info = registry->CreateMainMonitorInfo(struMonitorID);
    if (!info) return false;
    int iMatrixKey = 0;
    int iScreenNo = -1;
    info->GetMatrixKey(iMatrixKey);
    info->GetScreenNo(iScreenNo);
    // Rows of big screens are addressed by matrix key, decoder key and screen number. A matrix
    // screen has zero as decoder key; ReleaseDecoderMainMonitor passes zero as matrix key instead.
    if (!WriteReleaseRow("ReleaseMainMonitor",
                         [&] { BigScreenInfoDataProcess::DeleteBigScreen(iMatrixKey, 0, iScreenNo); }))
        return false;
    std::vector<MONITORINFO_ID> roves;
    info->GetChildMonitorIDs(roves, enumRoveMonitor);
    for (const MONITORINFO_ID& roveID : roves)
        DropMonitor(roveID);
    MonitorMgr::GetInstance()->DeleteMonitor(struMonitorID);
    registry->RemoveMonitorInfo(struMonitorID);
    Korvane::CHandle<CMatrixDev> hMatrix;
    // The matrix may already be gone or have no big screen manager. Its entry is then simply not
    // removed, and the release still succeeds.
    if (CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, hMatrix) && !hMatrix.Empty() &&
        hMatrix->GetBigScreenMgr()) {
        hMatrix->GetBigScreenMgr()->RemoveBigScreen(iScreenNo);
    }
    return true;
}

// Removes a decoder big screen: row first, then widget and information, and the decoder's own
// entry last if the decoder can still be found. The cells are not set free here;
// CloseDecoderMainMonitor or FreeJoinedCells must have done that before, while the list of
// children still exists.
bool CTvwallCtrlCenter::ReleaseDecoderMainMonitor(const MONITORINFO_ID& struMonitorID)
{
    assert(enumDecoderMainMonitor == struMonitorID.enumInfoType);
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<CDecoderMainMonitorInfo> info = registry->CreateDecoderMainMonitorInfo(struMonitorID);
    if (!info) return false;
    int iDecoderKey = -1;
    int iScreenNo = -1;
    info->GetBindKey1(iDecoderKey);
    info->GetScreenNo(iScreenNo);
    if (!WriteReleaseRow("ReleaseDecoderMainMonitor",
                         [&] { BigScreenInfoDataProcess::DeleteBigScreen(0, iDecoderKey, iScreenNo); }))
        return false;
    MonitorMgr::GetInstance()->DeleteMonitor(struMonitorID);
    registry->RemoveMonitorInfo(struMonitorID);
    HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (!hDecoder.Empty() && hDecoder->GetBigScreenMgr()) hDecoder->GetBigScreenMgr()->RemoveBigScreen(iScreenNo);
    return true;
}

// Takes a controller area off the wall together with its windows. The controller itself remains
// and only its stored position is set to zeros.
bool CTvwallCtrlCenter::ReleaseScreenCtrlMonitor(const MONITORINFO_ID& struMonitorID)
{
    assert(enumScreenCtrlMonitor == struMonitorID.enumInfoType);
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<ScreenCrtlMonitorInfo> info = registry->CreateScreenCtrlMonitorInfo(struMonitorID);
    if (!info) return false;
    int iCtrlKey = -1;
    info->GetScreenCtrlKey(iCtrlKey);
    if (!WriteReleaseRow("ReleaseScreenCtrlMonitor",
                         [&] { ScreenCtrlDataProcess::UpdateScreenCtrlPosition(iCtrlKey, 0, 0, 0); }))
        return false;
    std::vector<MONITORINFO_ID> windows;
    // The IDs are collected before anything is dropped, because DropMonitor removes entries from
    // the registry that the list is read from.
    info->GetChildMonitorIDs(windows, enumScreenCtrlRoveMonitor);
    for (const MONITORINFO_ID& windowID : windows)
        DropMonitor(windowID);
    MonitorMgr::GetInstance()->DeleteMonitor(struMonitorID);
    // The covered cells are free again.
    info->DetachChildren();
    registry->RemoveMonitorInfo(struMonitorID);
    return true;
}

// A rove window has no row to delete here, so dropping the widget and the information is all there
// is, and the release cannot fail.
bool CTvwallCtrlCenter::ReleaseRoveMonitor(const MONITORINFO_ID& struMonitorID)
{
    assert(enumRoveMonitor == struMonitorID.enumInfoType);
    DropMonitor(struMonitorID);
    return true;
}

bool CTvwallCtrlCenter::ReleaseScreenCtrlRoveMonitor(const MONITORINFO_ID& struMonitorID)
{
    assert(enumScreenCtrlRoveMonitor == struMonitorID.enumInfoType);
    DropMonitor(struMonitorID);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Output division, join state, usage, swap
// ---------------------------------------------------------------------------------------------

bool CTvwallCtrlCenter::SetMonitorDecoderOutput(const MONITORINFO_ID& struMonitorID, int iDivideType, int* piError,
                                                int* piWndCount)
{
    // Divides the output behind a cell into windows. The order is decode resources, then device,
    // then rows, so nothing is stored for a division that the decoder did not accept. Both result
    // pointers may be null, and the window count is written only on success.
    int iDummyError = ERR_NONE;
    int iDummyCount = 0;
    int& iError = piError ? *piError : iDummyError;
    int& iWndCount = piWndCount ? *piWndCount : iDummyCount;
    iError = ERR_NONE;
    if (!struMonitorID.IsValid()) {
        iError = ERR_INVALID_ID;
        return false;
    }
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struMonitorID);
    if (!info) {
        iError = ERR_NO_INFO;
        return false;
    }
    int iDecoderKey = -1;
    int iOutputNo = -1;
    info->GetBindKey1(iDecoderKey);
    info->GetBindKey2(iOutputNo);
    if (iDecoderKey < 0 || iOutputNo < 0) {
        iError = ERR_NOT_BOUND;
        return false;
    }
    DECRCCDecoder* pRc = nullptr;
    if (!DECRCCDecoderMgr::GetInstance()->FindDecoder(iDecoderKey, pRc) || !pRc) {
        iError = ERR_NO_DECODE_RC;
        return false;
    }
    HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    std::vector<tagDecRcInfo> vecRc;
    // Stops before the device is contacted if the decoder cannot supply the needed channels. The
    // error is then the code of the resource layer, not one of the ERR_ values set above.
    if (!RequestDivideResources(pRc, iOutputNo, iDivideType, vecRc)) {
        iError = DECRCGetLastErrorCode();
        return false;
    }
    if (!CTvwallCtrl::GetInstance()->SetDecoderOutputConfig(hDecoder, iOutputNo, vecRc, iDivideType)) {
        iError = ERR_DEVICE_REFUSED;
        return false;
    }
    Korvane::CHandle<Korvane::CDecOutput> hOutput;
    if (!hDecoder->FindOutputByNo(iOutputNo, hOutput) || hOutput.Empty()) return false;
    int iScreenLsh = 0;
    info->GetScreenLsh(iScreenLsh);
    const int iEntries = static_cast<int>(vecRc.size());
    if (!hDecoder->StoreAllOrNone([&] {
            // The cell's present place is stored with the division, so the output row names the
            // screen, row and column the cell has in its information.
            hOutput->SetPosition(iScreenLsh, info->GetParam1(), info->GetParam2());
            hOutput->SetDivideType(iDivideType);
            hOutput->SetScreenType(1);
            // The number of windows is the number of resources obtained. With a divide type of
            // zero the list is empty, so zero windows are stored and reported.
            hOutput->SetEnableWnd(iEntries);
            return true;
        }))
        return false;
    iWndCount = iEntries;
    return true;
}

// Records whether a cell stands alone or belongs to a big screen, first in its information and
// then in the output row. An unbound cell still gets the state in its information but returns
// false, so the join and close methods ignore the result.
bool CTvwallCtrlCenter::SetMonitorJoinState(const MONITORINFO_ID& struMonitorID, int iState)
{
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struMonitorID);
    if (!info) return false;
    info->SetMonitorType(iState);
    HDecoder hDecoder;
    Korvane::CHandle<Korvane::CDecOutput> hOutput;
    int iDecoderKey = -1;
    int iOutputNo = -1;
    if (!FindBoundOutput(*info, hDecoder, hOutput, iDecoderKey, iOutputNo)) return false;
    return hDecoder->StoreAllOrNone([&] {
        hOutput->SetScreenType(iState);
        return true;
    });
}

// The widget is looked up first and changed last: without a widget nothing is stored, and if the
// usage cannot be set the widget keeps showing the old one.
bool CTvwallCtrlCenter::SetSubAreaUsage(const MONITORINFO_ID& struMonitorID, int iArea, int iUsage)
{
    if (!struMonitorID.IsValid()) return false;
    Monitor* pMonitor = FindWidget(struMonitorID);
    if (!pMonitor) return false;
    if (!CTvwallCtrl::GetInstance()->SetMonitorRegionUsage(struMonitorID, iArea, iUsage)) return false;
    pMonitor->SetSubAreaState(iArea, iUsage);
    return true;
}

// Exchanges the places of two monitors. The output rows are written first, then the registry
// positions, and the widgets last, so a failed write leaves registry and widgets untouched.
bool CTvwallCtrlCenter::SwapMonitors(const MONITORINFO_ID& struMonitorA, const MONITORINFO_ID& struMonitorB)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<MonitorInfo_Base> infoA = registry->GetMonitorInfo(struMonitorA);
    std::unique_ptr<MonitorInfo_Base> infoB = registry->GetMonitorInfo(struMonitorB);
    if (!infoA || !infoB) return false;

    // A copy of what the swap needs from one monitor. Values are taken before the first write, so
    // the second write does not see a position already changed by the first.
    struct Side {
        int iDecoderKey = -1;
        int iOutputNo = -1;
        int iScreenLsh = 0;
        int iRow = -1;
        int iColumn = -1;
    };
    auto read = [](const MonitorInfo_Base& info) {
        Side side;
        info.GetBindKey1(side.iDecoderKey);
        info.GetBindKey2(side.iOutputNo);
        info.GetScreenLsh(side.iScreenLsh);
        side.iRow = info.GetParam1();
        side.iColumn = info.GetParam2();
        return side;
    };
    const Side a = read(*infoA);
    const Side b = read(*infoB);
    // One bound monitor is enough, for example when an output moves to an empty cell. With both
    // unbound there is no row to write and the swap is refused.
    if (a.iDecoderKey < 0 && b.iDecoderKey < 0) return false;

    // The records as they were: an output of another decoder than the first is not put back by it.
    std::vector<std::pair<Korvane::CHandle<Korvane::CDecOutput>, Korvane::tagDecoderOutputData>> written;
    // Writes the position of one side into the output row of the other. With A at row 0, column 1
    // and B at row 2, column 3, store(a, b) puts 2, 3 into A's output and store(b, a) puts 0, 1
    // into B's. A side without a usable output is skipped.
    auto store = [&written](const Side& from, const Side& to) {
        if (from.iDecoderKey < 0 || from.iOutputNo < 0) return;
        HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(from.iDecoderKey);
        Korvane::CHandle<Korvane::CDecOutput> hOutput;
        if (hDecoder.Empty() || !hDecoder->FindOutputByNo(from.iOutputNo, hOutput) || hOutput.Empty()) return;
        // The old record is kept before the position changes, so an output whose write fails
        // halfway is on the list to be put back too.
        written.emplace_back(hOutput, hOutput->GetOutputData());
        hOutput->SetPosition(to.iScreenLsh, to.iRow, to.iColumn);
    };
    // Both rows or neither; the decoder of the first row written puts its output back.
    const auto both = [&] {
        store(a, b);
        store(b, a);
        return true;
    };
    Korvane::CDecoderMgr* decoders = Korvane::CDecoderMgr::GetInstance();
    HDecoder hFirst = decoders->FindDecoderByID(a.iDecoderKey);
    // The second decoder runs the store when the first monitor has none. If neither is found,
    // both() runs directly; store then finds no decoder either, and only the registry and the
    // widgets are swapped.
    if (hFirst.Empty()) hFirst = decoders->FindDecoderByID(b.iDecoderKey);
    if (hFirst.Empty() ? !both() : !hFirst->StoreAllOrNone(both)) {
        // Covers outputs on both decoders. An output that the first decoder has already put back
        // simply receives the same old data once more.
        for (auto& entry : written)
            if (!entry.first.Empty()) entry.first->RestoreOutputData(entry.second);
        return false;
    }
    registry->SwapMonitorPosition(struMonitorA, struMonitorB);
    for (const MONITORINFO_ID& id : {struMonitorA, struMonitorB}) {
        if (Monitor* pMonitor = FindWidget(id)) {
            // The widget takes its rectangle from the information, so this has to follow
            // SwapMonitorPosition.
            pMonitor->ApplyInfoRect();
            pMonitor->RefreshTitle();
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rove windows and screen-controller windows
// ---------------------------------------------------------------------------------------------

bool CTvwallCtrlCenter::OpenRoveWindow(const MONITORINFO_ID& struBigScreenID, int iSignal, int iLayer, QRect rectWindow)
{
    // Looks up the matrix, the screen number and the rectangle of the big screen and hands them on
    // with the window. The big screen's rectangle goes along so that the window can be related to
    // it. No widget or information is created in this method.
    std::unique_ptr<MainMonitorInfo> info = CMonitorInfoMgr::GetInstance()->CreateMainMonitorInfo(struBigScreenID);
    if (!info) return false;
    int iMatrixKey = 0;
    int iScreenNo = -1;
    QRect rectBigScreen;
    info->GetMatrixKey(iMatrixKey);
    info->GetScreenNo(iScreenNo);
    info->GetRect(rectBigScreen);
    return CBigScreenCtrl::GetInstance()->OpenRoveWindow(iMatrixKey, iScreenNo, iSignal, iLayer, rectWindow,
                                                         rectBigScreen);
}

// Sends the rectangle that the registry holds for the window, so the caller must store the new one
// before calling. Controller windows are forwarded to MoveScreenCtrlRoveWindow, and other kinds
// are refused.
bool CTvwallCtrlCenter::MoveRoveWindow(const MONITORINFO_ID& struMonitorID)
{
    if (struMonitorID.enumInfoType == enumScreenCtrlRoveMonitor) return MoveScreenCtrlRoveWindow(struMonitorID);
    if (struMonitorID.enumInfoType != enumRoveMonitor) return false;
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<RoveMointorInfo> info = registry->CreateRoveMonitorInfo(struMonitorID);
    if (!info) return false;
    MONITORINFO_ID parentID;
    info->GetParentMonitorID(parentID);
    std::unique_ptr<MainMonitorInfo> parent = registry->CreateMainMonitorInfo(parentID);
    if (!parent) return false;
    int iMatrixKey = 0;
    int iScreenNo = -1;
    int iLayer = -1;
    QRect rectWindow;
    QRect rectBigScreen;
    parent->GetMatrixKey(iMatrixKey);
    parent->GetScreenNo(iScreenNo);
    parent->GetRect(rectBigScreen);
    info->GetScreenNo(iLayer);
    info->GetRect(rectWindow);
    return CBigScreenCtrl::GetInstance()->MoveRoveWindow(iMatrixKey, iScreenNo, iLayer, rectWindow, rectBigScreen);
}

// Addresses the window by its present layer on the parent big screen. CloseRoveMonitor relies on
// this and reads the layer again afterwards.
bool CTvwallCtrlCenter::RaiseRoveWindow(const MONITORINFO_ID& struMonitorID)
{
    if (struMonitorID.enumInfoType != enumRoveMonitor) return false;
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<RoveMointorInfo> info = registry->CreateRoveMonitorInfo(struMonitorID);
    if (!info) return false;
    MONITORINFO_ID parentID;
    info->GetParentMonitorID(parentID);
    std::unique_ptr<MainMonitorInfo> parent = registry->CreateMainMonitorInfo(parentID);
    if (!parent) return false;
    int iMatrixKey = 0;
    int iScreenNo = -1;
    int iLayer = -1;
    parent->GetMatrixKey(iMatrixKey);
    parent->GetScreenNo(iScreenNo);
    info->GetScreenNo(iLayer);
    return CBigScreenCtrl::GetInstance()->RaiseRoveWindow(iMatrixKey, iScreenNo, iLayer);
}

bool CTvwallCtrlCenter::SetScreenCtrlWindow(const MONITORINFO_ID& struMonitorID, int iSignal, int* piWindow,
                                            QRect rectWindow)
{
    // Opens a signal in a controller area. piWindow is both input and output and must not be null.
    // The number is worked on in a local copy, so the caller's value is unchanged if the open
    // fails.
    if (!piWindow) return false;
    std::unique_ptr<ScreenCrtlMonitorInfo> info =
        CMonitorInfoMgr::GetInstance()->CreateScreenCtrlMonitorInfo(struMonitorID);
    if (!info) return false;
    int iCtrlKey = -1;
    info->GetScreenCtrlKey(iCtrlKey);
    Korvane::CHandle<Korvane::CScreenCtrl> hCtrl = Korvane::CDecoderMgr::GetInstance()->FindScreenCtrlByID(iCtrlKey);
    if (hCtrl.Empty()) return false;
    // The window's rectangle is given in the area's coordinates; the controller measures on the canvas.
    QRect rectArea;
    info->GetRect(rectArea);
    // The view rectangle has to be set before the window is opened, since the controller measures
    // the window against it.
    hCtrl->SetViewRect(rectArea);
    int iWindow = *piWindow;
    // Shifts the window by the corner of the area: with the area at (100, 50), a window at (10,
    // 20) is opened at (110, 70) with its size unchanged.
    if (!hCtrl->OpenWindow(iSignal, rectWindow.translated(rectArea.topLeft()), iWindow)) return false;
    *piWindow = iWindow;
    return true;
}

// Sends a controller window's stored rectangle to its controller, shifted from area to canvas
// coordinates in the same way as in SetScreenCtrlWindow.
bool CTvwallCtrlCenter::MoveScreenCtrlRoveWindow(const MONITORINFO_ID& struMonitorID)
{
    std::unique_ptr<SCtrlRoveMointorInfo> info =
        CMonitorInfoMgr::GetInstance()->CreateScreenCtrlRoveMonitorInfo(struMonitorID);
    if (!info) return false;
    int iCtrlKey = -1;
    int iSignal = -1;
    int iWindow = -1;
    info->GetValue1(iCtrlKey);
    info->GetValue2(iSignal);
    info->GetValue3(iWindow);
    Korvane::CHandle<Korvane::CScreenCtrl> hCtrl = Korvane::CDecoderMgr::GetInstance()->FindScreenCtrlByID(iCtrlKey);
    if (hCtrl.Empty()) return false;
    QRect rectWindow;
    info->GetRect(rectWindow);
    MONITORINFO_ID areaID;
    QRect rectArea;
    // If the area cannot be found, the view rectangle is left alone and the window's rectangle is
    // sent without a shift.
    if (info->GetParentMonitorID(areaID) && ScreenCtrlAreaRect(areaID, rectArea)) {
        hCtrl->SetViewRect(rectArea);
        rectWindow.translate(rectArea.topLeft());
    }
    return hCtrl->MoveWindow(iSignal, rectWindow, iWindow);
}

// ---------------------------------------------------------------------------------------------
// Decoders and matrices
// ---------------------------------------------------------------------------------------------

namespace {

// The cells of a big screen that goes without a device close are free again.
void FreeJoinedCells(const MONITORINFO_ID& struBigScreenID)
{
    // Must run before the big screen is released, because the cells are found through its
    // information. A big screen without information leaves the list empty and nothing happens.
    std::vector<MONITORINFO_ID> cells;
    if (std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struBigScreenID))
        info->GetChildMonitorIDs(cells, enumNormalMonitor);
    for (const MONITORINFO_ID& cellID : cells)
        CTvwallCtrlCenter::GetInstance()->SetMonitorJoinState(cellID, MonitorInfo_Base::enumCellAlone);
}

}  // namespace

// Creates the decode resource entry that CloseNormalMonitor and SetMonitorDecoderOutput look up by
// key. Without it both refuse with ERR_NO_DECODE_RC.
bool CTvwallCtrlCenter::RegisterDecoder(const Korvane::CHandle<Korvane::CDecoder>& hDecoder)
{
    if (hDecoder.Empty()) return false;
    DECRCCDecoderFactory::GetInstance()->CreateDecoder(hDecoder->GetDecoderData());
    return true;
}

// Rebuilds the decoder's resource entry from its current data. Unless bOnlyResource is set, the
// monitors bound to the decoder are then updated as well.
bool CTvwallCtrlCenter::OnDecoderModified(const Korvane::CHandle<Korvane::CDecoder>& hDecoder, bool bOnlyResource)
{
    if (hDecoder.Empty()) return false;
    const Korvane::tagDecoderData struDecoder = hDecoder->GetDecoderData();
    // The old entry goes first: both have the same key, so removing after creating could take away
    // the new one.
    DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(struDecoder.uLsh);
    DECRCCDecoderFactory::GetInstance()->CreateDecoder(struDecoder);
    if (bOnlyResource) return true;

    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::vector<MONITORINFO_ID> ids;
    registry->FindMonitorInfoIDs(struDecoder.uLsh, ids);
    for (const MONITORINFO_ID& id : ids) {
        std::unique_ptr<MonitorInfo_Base> info = registry->GetMonitorInfo(id);
        if (!info) continue;
        int iOutputNo = -1;
        info->GetBindKey2(iOutputNo);
        Korvane::CHandle<Korvane::CDecOutput> hOutput;
        // A monitor whose output the decoder no longer has keeps its present information; only its
        // title is refreshed.
        if (iOutputNo >= 0 && hDecoder->FindOutputByNo(iOutputNo, hOutput) && !hOutput.Empty())
            info->InitFromDecoderOutput(struDecoder, hOutput->GetOutputData());
        if (Monitor* pMonitor = FindWidget(id)) pMonitor->RefreshTitle();
    }
    return true;
}

// Clears the wall of a decoder being deleted. It must be called while CDecoderMgr can still find
// the decoder, because ReleaseNormalMonitor and SetMonitorJoinState reach the output rows through
// it. No device close is attempted.
bool CTvwallCtrlCenter::OnDecoderDeleted(int iDecoderKey)
{
    // Zero names no decoder: it is the decoder key given for big screens that belong to a matrix.
    if (iDecoderKey == 0) return false;
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::vector<MONITORINFO_ID> bigScreens;
    registry->FindDecoderMainMonitorInfoIDs(iDecoderKey, bigScreens);
    // Cells are freed before any release, while each big screen still knows its children and the
    // cells are still bound to their outputs.
    for (const MONITORINFO_ID& id : bigScreens)
        FreeJoinedCells(id);
    std::vector<MONITORINFO_ID> ids;
    registry->FindMonitorInfoIDs(iDecoderKey, ids);
    for (const MONITORINFO_ID& id : ids)
        ReleaseMonitor(id);
    // Searched again because the releases above may have removed some of these big screens, which
    // would leave old IDs in the first list.
    registry->FindDecoderMainMonitorInfoIDs(iDecoderKey, bigScreens);
    for (const MONITORINFO_ID& id : bigScreens)
        ReleaseMonitor(id);
    DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(iDecoderKey);
    return true;
}

// Creates the resource entry for a matrix, which JoinMatrixBigScreen consults to find a free
// decode channel. An empty handle is ignored.
void CTvwallCtrlCenter::RegisterMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix)
{
    if (hMatrix.Empty()) return;
    tagDecRcMatrixData data = MakeDecRcMatrixData(hMatrix->GetMatrixInfo());
    DECRCCDecoderFactory::GetInstance()->CreateMatrix(data);
    std::memset(data.szUserPwd, 0, sizeof(data.szUserPwd));
}

// Replaces the matrix's resource entry, removing the old one before the new one with the same key
// is created. Monitors are not touched, whatever bOnlyResource says.
bool CTvwallCtrlCenter::OnMatrixModified(const Korvane::CHandle<CMatrixDev>& hMatrix, bool bOnlyResource)
{
    (void)bOnlyResource;
    if (hMatrix.Empty()) return false;
    DECRCCDecoderMgr::GetInstance()->RemoveMatrixByKey(hMatrix->GetMatrixInfo().uLsh);
    RegisterMatrix(hMatrix);
    return true;
}

// Removes the matrix's resource entry and then its big screens. No join is cleared on the device,
// so the cells have to be freed here instead of by CloseMainMonitor.
bool CTvwallCtrlCenter::OnMatrixDeleted(int iMatrixKey)
{
    // Zero is the matrix key given for big screens that belong to a decoder, so it is not accepted
    // as a matrix to delete.
    if (iMatrixKey == 0) return false;
    DECRCCDecoderMgr::GetInstance()->RemoveMatrixByKey(iMatrixKey);
    std::vector<MONITORINFO_ID> bigScreens;
    CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoIDs(iMatrixKey, bigScreens);
    for (const MONITORINFO_ID& id : bigScreens) {
        // Before the release, since ReleaseMainMonitor removes the information through which the
        // cells are found.
        FreeJoinedCells(id);
        ReleaseMonitor(id);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Big screens
// ---------------------------------------------------------------------------------------------

namespace {

// One cell entry per cell that has information, in list order.
std::vector<tagBRONTEL_SINGLESCREENCFG> BuildJoinEntries(const std::vector<MONITORINFO_ID>& vecCells, bool bWithSlot)
{
    std::vector<tagBRONTEL_SINGLESCREENCFG> entries;
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    for (size_t i = 0; i < vecCells.size(); ++i) {
        std::unique_ptr<MonitorInfo_Base> info = registry->GetMonitorInfo(vecCells[i]);
        // A cell without information is left out, but the rest keep the number of their place in
        // the list: if the second of three is missing, the entries have positions 1 and 3.
        if (!info) continue;
        tagBRONTEL_SINGLESCREENCFG entry;
        std::memset(&entry, 0, sizeof(entry));
        int iSlot = 0;
        int iOutputNo = -1;
        if (bWithSlot) info->GetBindKey4(iSlot);
        info->GetBindKey2(iOutputNo);
        // Positions count from 1. The fourth cell, index 3, with slot 2 and output 5 gives
        // position 4, slot 2, output 5.
        entry.byPosition = static_cast<uint8_t>((i + 1) & 0xFF);
        entry.bySlot = bWithSlot ? static_cast<uint8_t>(iSlot & 0xFF) : 0;
        entry.byOutputNo = static_cast<uint8_t>(iOutputNo & 0xFF);
        const bool bNoOutput = iOutputNo == 0 || iOutputNo == kNoSequence || iOutputNo < 0;
        // A cell with no usable output, or with no usable slot when slots are wanted, stays in the
        // list but has its position replaced by 255. An output number of 0, 255 or below zero
        // counts as none.
        if (bNoOutput || (bWithSlot && (iSlot & 0xFF) == kNoSequence)) entry.byPosition = kNoSequence;
        entries.push_back(entry);
    }
    return entries;
}

// Tells whether rows times columns equals the number of cells: 2 by 3 needs six. The sign test is
// needed because -2 times -3 would give six as well, and the wider type keeps a large product from
// overflowing.
bool SizeMatches(const tagRowColumn& size, size_t uCells)
{
    return size.iRow >= 0 && size.iColumn >= 0 &&
           static_cast<long long>(size.iRow) * size.iColumn == static_cast<long long>(uCells);
}

}  // namespace

// Joins cells into a matrix big screen: check the size, find a decode channel if one is needed,
// configure the device, then mark the cells as joined. The three result pointers may be null.
bool CTvwallCtrlCenter::JoinMatrixBigScreen(int iMatrixKey, int iScreenNo, const tagRowColumn& struRowColumn,
                                            const std::vector<MONITORINFO_ID>& vecCells, int* piMainSlot, int* piValue,
                                            int* piMainOutput)
{
    if (!SizeMatches(struRowColumn, vecCells.size()) || iScreenNo < 0) return false;
    int iMainSlot = 0;
    int iValue = 0;
    int iMainOutput = 0;
    // Cleared before the lookups, so a later failure leaves zeros in them. A wrong size or a
    // negative screen number returns earlier and leaves them untouched.
    if (piMainSlot) *piMainSlot = 0;
    if (piValue) *piValue = 0;
    if (piMainOutput) *piMainOutput = 0;
    const std::vector<tagBRONTEL_SINGLESCREENCFG> entries = BuildJoinEntries(vecCells, true);
    Korvane::CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, hMatrix) || hMatrix.Empty()) return false;
    // Only a matrix whose ability byte is zero gets a slot and channel chosen here. For others
    // both go into the join call as zero. The call receives pointers, so the values returned to
    // the caller are those that hold after it.
    if (hMatrix->GetAbilityByte24987() == 0) {
        DECRCCMatrix* pRc = nullptr;
        if (!DECRCCDecoderMgr::GetInstance()->FindMatrix(iMatrixKey, pRc) || !pRc) return false;
        tagDecRcInfo free;
        if (!pRc->GetFreeRcForBigScreen(free)) return false;
        iMainSlot = free.iSlotNo;
        iValue = free.iDecChan;
    }
    if (!CBigScreenCtrl::GetInstance()->SetDecoderJoinConfig_Matrix(iMatrixKey, iScreenNo, struRowColumn, entries,
                                                                    &iMainSlot, &iValue, &iMainOutput)) {
        return false;
    }
    if (piMainSlot) *piMainSlot = iMainSlot;
    if (piValue) *piValue = iValue;
    if (piMainOutput) *piMainOutput = iMainOutput;
    // Cells are marked only after the matrix accepted the join. A cell whose state cannot be
    // stored does not undo it.
    for (const MONITORINFO_ID& cellID : vecCells)
        SetMonitorJoinState(cellID, MonitorInfo_Base::enumCellJoined);
    return true;
}

// Decoder counterpart of JoinMatrixBigScreen. No slot is put into the entries and no free channel
// is searched; the first cell is handed on with the join call.
bool CTvwallCtrlCenter::JoinDecoderBigScreen(const MONITORINFO_ID& struFirstCell, int iScreenNo,
                                             const tagRowColumn& struRowColumn,
                                             const std::vector<MONITORINFO_ID>& vecCells, int* piValue,
                                             int* piMainOutput, int* piError)
{
    if (!SizeMatches(struRowColumn, vecCells.size()) || iScreenNo < 0) return false;
    const std::vector<tagBRONTEL_SINGLESCREENCFG> entries = BuildJoinEntries(vecCells, false);
    int iValue = 0;
    int iMainOutput = 0;
    int iError = 0;
    const bool bJoined = CBigScreenCtrl::GetInstance()->SetDecoderJoinConfig_Decoder(
        struFirstCell, iScreenNo, struRowColumn, entries, &iValue, &iMainOutput, &iError);
    // The error code is passed on after success and failure alike, whereas the value and the main
    // output are written only on success. If the size check fails, none of the three is written.
    if (piError) *piError = iError;
    if (!bJoined) return false;
    if (piValue) *piValue = iValue;
    if (piMainOutput) *piMainOutput = iMainOutput;
    for (const MONITORINFO_ID& cellID : vecCells)
        SetMonitorJoinState(cellID, MonitorInfo_Base::enumCellJoined);
    return true;
}

bool CTvwallCtrlCenter::SaveBigScreen(const tagBigScreenInfo& struInfo)
{
    // The write gets a copy, so a change it makes to the row does not reach the caller.
    tagBigScreenInfo row = struInfo;
    try {
        BigScreenInfoDataProcess::ReplaceBigScreen(row);
    } catch (const Korvane::CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallCtrlCenter]SaveBigScreen faild:%s", e.what());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Screen backgrounds
// ---------------------------------------------------------------------------------------------

bool CTvwallCtrlCenter::AddScreenBackGround(tagMatrixBackGround& struBackGround)
{
    // Stores the row before the screen is created, so no screen appears on the wall without one.
    // On failure uLsh is set to -1, and the caller must not use it as a key.
    try {
        ScreenBackGroundDataProcess::AddBackGround(struBackGround);
    } catch (const Korvane::CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallCtrlCenter]the screen '%s' was not added: %s",
                  struBackGround.szBackgroundName, e.what());
        struBackGround.uLsh = -1;
        return false;
    }
    TvwallFactory::GetInstance()->CreateScreenBackGround(struBackGround);
    return true;
}

// Changes a screen and its grid of cells, which may grow in one direction and shrink in the other.
// From 3 by 4 to 2 by 5, the four cells of row 2 are removed and the two cells of column 4 are
// added. Monitors over removed cells are closed, new cells are created, and the old cells are
// deleted last.
bool CTvwallCtrlCenter::ModifyScreenBackGround(const tagMatrixBackGround& struBackGround)
{
    tagMatrixBackGround old;
    // The previous size comes from the manager, so SetData must not run before the end; otherwise
    // old and new would be equal and no cell would change.
    if (!CScreenBackGroundMgr::GetInstance()->FindByLsh(struBackGround.uLsh, old)) return false;
    const int iKey = struBackGround.uLsh;
    // The row first: a screen whose row cannot be written keeps its cells and its size.
    try {
        ScreenBackGroundDataProcess::UpdateBackGround(struBackGround);
    } catch (const Korvane::CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallCtrlCenter]the screen %d was not modified: %s", iKey, e.what());
        return false;
    }
    // True for a cell that was in the old grid and lies outside the new one. Cells beyond the old
    // grid give false, so a big screen reaching past it is judged only by cells that existed.
    auto removed = [&](int r, int c) {
        return (r < old.uRow && c < old.uColumn) && (r >= struBackGround.uRow || c >= struBackGround.uColumn);
    };

    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    // Big screens and controller areas over a removed cell go first, on the device too, so that no
    // cell stays joined to a parent that lost its cells.
    std::vector<MONITORINFO_ID> onScreen;
    registry->FindMonitorInfoIDsByScreen(iKey, onScreen);
    for (const MONITORINFO_ID& id : onScreen) {
        const int iKind = id.enumInfoType;
        if (iKind != enumMainMonitor && iKind != enumDecoderMainMonitor && iKind != enumScreenCtrlMonitor) continue;
        std::unique_ptr<MonitorInfo_Base> info = registry->GetMonitorInfo(id);
        int iRow = -1;
        int iColumn = -1;
        tagRowColumn span;
        if (!info || !CellsSpan(*info, iRow, iColumn, span)) continue;
        bool bStraddles = false;
        // One removed cell is enough. Going from 3 by 4 to 2 by 5, a 2 by 2 big screen at row 1,
        // column 2 also covers (2,2) and is therefore closed, while one at row 0 stays.
        for (int r = iRow; r < iRow + span.iRow && !bStraddles; ++r)
            for (int c = iColumn; c < iColumn + span.iColumn && !bStraddles; ++c)
                bStraddles = removed(r, c);
        if (!bStraddles) continue;
        // Taken before the close, because afterwards the big screen's information, and its list of
        // children with it, may be gone.
        std::vector<MONITORINFO_ID> cells;
        info->GetChildMonitorIDs(cells, enumNormalMonitor);
        // Let go before CloseMonitor, which can remove the registry entry this object belongs to.
        info.reset();
        if (!CloseMonitor(id)) {
            // The device kept it: the wall lets it go all the same, its cells free again.
            for (const MONITORINFO_ID& cellID : cells)
                SetMonitorJoinState(cellID, MonitorInfo_Base::enumCellAlone);
            ReleaseMonitor(id);
        }
    }

    for (int r = 0; r < struBackGround.uRow; ++r) {
        for (int c = 0; c < struBackGround.uColumn; ++c) {
            // Cells present in both sizes are kept with their bindings; only places outside the
            // old grid get a new 1 by 1 monitor.
            if (r < old.uRow && c < old.uColumn) continue;
            tagMonitorCreateData cell;
            cell.iScreenLsh = iKey;
            cell.enumInfoType = enumNormalMonitor;
            cell.struRowColumn = tagRowColumn(1, 1);
            cell.iRowIndex = r;
            cell.iColumnIndex = c;
            TvwallFactory::GetInstance()->CreateMonitor(cell);
        }
    }
    for (int r = 0; r < old.uRow; ++r) {
        for (int c = 0; c < old.uColumn; ++c) {
            if (!removed(r, c)) continue;
            std::vector<MONITORINFO_ID> ids;
            registry->FindMonitorInfoIDsByParams(iKey, r, c, ids, -1);
            for (const MONITORINFO_ID& id : ids) {
                // A normal cell needs DeleteNormalMonitor, since its release alone would keep its
                // information in the registry. For other kinds found at this place the release
                // removes the information itself.
                if (id.enumInfoType == enumNormalMonitor)
                    DeleteNormalMonitor(id);
                else
                    ReleaseMonitor(id);
            }
        }
    }
    CScreenBackGroundMgr::GetInstance()->SetData(struBackGround);
    return true;
}

bool CTvwallCtrlCenter::RemoveScreen(int iBackGroundLsh)
{
    try {
        // The screen's row and the rows of its big screens are deleted in one transaction, so no
        // big screen row is left pointing to a missing screen. The manager forgets the screen only
        // after the commit.
        Korvane::DBGuarded([&] {
            Korvane::CSQLite3Transaction transaction(Korvane::GetResourceSysDB());
            ScreenBackGroundDataProcess::DeleteBackGround(iBackGroundLsh);
            BigScreenInfoDataProcess::DeleteByBackGround(iBackGroundLsh);
            transaction.Commit();
        });
    } catch (const Korvane::CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallCtrlCenter]the screen %d was not removed: %s", iBackGroundLsh, e.what());
        return false;
    }
    CScreenBackGroundMgr::GetInstance()->Remove(iBackGroundLsh);
    return true;
}

// Loads the stored outputs of a screen, filtered by screen type, into the caller's list. Nothing
// is caught here, so an exception from the query reaches the caller, and the result is otherwise
// true even if no output is found.
bool CTvwallCtrlCenter::OnScreenFactory(std::vector<Korvane::tagDecoderOutputData>& vecOutputs, int iBackGroundLsh,
                                        int iScreenType)
{
    DecoderOutputDataProcess::GetOutputsOfBackGround(vecOutputs, iBackGroundLsh, iScreenType);
    return true;
}

// The same for the screen controllers of a screen. The last argument has no effect on what is
// loaded.
bool CTvwallCtrlCenter::OnScreenFactory(std::vector<Korvane::tagScreenCtrlData>& vecScreenCtrls, int iBackGroundLsh,
                                        int iUnused)
{
    (void)iUnused;
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(vecScreenCtrls, iBackGroundLsh);
    return true;
}

// Removes a cell for good when its screen shrinks. The result of the release is ignored because an
// unbound cell gives false there, and its information has to go as well.
bool CTvwallCtrlCenter::DeleteNormalMonitor(const MONITORINFO_ID& struMonitorID)
{
    ReleaseNormalMonitor(struMonitorID);
    CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(struMonitorID);
    return true;
}
