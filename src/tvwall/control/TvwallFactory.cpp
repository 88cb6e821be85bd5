/*
 * Builds the monitors of a TV wall: CreateMonitor checks a creation record and hands it to the
 * builder of its kind, which takes a fresh key, fills a view and passes it to Register. Wall
 * screens are built on top of that, plain cells first, because joined screens and controller areas
 * are placed by looking up cells already in the registry. After a login the two refresh handlers
 * send device big screens down the same path, and RecreateMonitor adds the rove windows of a
 * matrix one. The factory keeps no state itself; it works on the singletons for views, widgets,
 * screens and devices.
 */
#include "tvwall/control/TvwallFactory.h"

#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/control/CBigScreenCtrl.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/DecoderMainMonitorInfoData.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/MainMonitorInfoData.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"
#include "tvwall/monitorinfo/MonitorInfo_Normal.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"
#include "tvwall/monitorinfo/RoveMonitorInfoData.h"
#include "tvwall/monitorinfo/SCtrlRoveMointorInfo.h"
#include "tvwall/monitorinfo/SCtrlRoveMonitorInfoData.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"
#include "tvwall/monitorinfo/ScreenCtrlMonitorInfoData.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"

#include "data/DecoderOutputDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "data/tagBigScreenInfo.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixDev.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGround.h"
#include "devices/CScreenBackGroundMgr.h"
#include "foundation/CError.h"
#include "tvwall/LogCategory.h"

#include <QtGlobal>

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace nameMonitorInfoData;

namespace {

// Sub-window usage of a stored region usage.
int UsageOfRegion(int32_t iStoredUsage)
{
    // The two scales run in opposite directions: stored 1 gives 3 and stored 2 gives 2. Everything
    // else, 0, 3 and negative values included, gives 1, so the result stays within 1 to 3 whatever
    // the row holds.
    switch (iStoredUsage) {
        case 1:
            return 3;
        case 2:
            return 2;
        default:
            return 1;
    }
}

// Registers the view (deleting it when refused) and, for the kinds shown by a widget of their
// own, has the monitor manager make that widget.
MONITORINFO_ID Register(MonitorInfo_Base* pView, const MONITORINFO_ID& struID, bool bWithWidget)
{
    // Ownership comes in with the pointer. Callers must have let go of the view before the call
    // and must not delete it after a refusal.
    if (!CMonitorInfoMgr::GetInstance()->AddMonitorInfo(pView)) {
        delete pView;
        return MONITORINFO_ID();
    }
    // The monitor manager gets only the key, so the view has to be in the registry before its
    // widget is made.
    if (bWithWidget) MonitorMgr::GetInstance()->CreateMonitor(struID);
    return struID;
}

}  // namespace

// Picks the builder by kind after the checks that kind needs. The builders are public too and
// repeat only part of these checks, so records of unknown quality should enter here.
MONITORINFO_ID TvwallFactory::CreateMonitor(const tagMonitorCreateData& InitData)
{
    switch (InitData.enumInfoType) {
        case enumNormalMonitor:
            // Each assertion is paired with a plain test of the same condition, because Q_ASSERT_X
            // compiles to nothing when QT_NO_DEBUG is defined. A debug build stops on a bad
            // record, while a release build returns the invalid key.
            Q_ASSERT_X(InitData.CheckBaseData(), "TvwallFactory::CreateMonitor", "InitData.CheckBaseData()");
            if (!InitData.CheckBaseData()) return MONITORINFO_ID();
            return CreateNormalMonitor(InitData);
        case enumMainMonitor:
            Q_ASSERT_X(InitData.CheckBaseData(), "TvwallFactory::CreateMonitor", "InitData.CheckBaseData()");
            Q_ASSERT_X(InitData.struMatrixJoinScreenData.CheckMatrixJoinData(), "TvwallFactory::CreateMonitor",
                       "InitData.struMatrixJoinScreenData.CheckMatrixJoinData()");
            if (!InitData.CheckBaseData() || !InitData.struMatrixJoinScreenData.CheckMatrixJoinData()) {
                return MONITORINFO_ID();
            }
            return CreateMainMonitor(InitData);
        case enumRoveMonitor:
            // Only the rove data is checked: the builder reads the parent key, the rectangles, the
            // input and the layer, but no row, column or cell list.
            Q_ASSERT_X(InitData.struRoveData.CheckRoveData(), "TvwallFactory::CreateMonitor",
                       "InitData.struRoveData.CheckRoveData()");
            if (!InitData.struRoveData.CheckRoveData()) return MONITORINFO_ID();
            return CreateRoveMonitor(InitData);
        // The two controller kinds arrive unchecked. Their builders test what they need: the cell
        // list and grid for an area, the parent's selected sub-area for a window.
        case enumScreenCtrlMonitor:
            return CreateScreenCtrlMonitor(InitData);
        case enumScreenCtrlRoveMonitor:
            return CreateScreenCtrlRoveMonitor(InitData);
        case enumDecoderMainMonitor:
            Q_ASSERT_X(InitData.CheckBaseData(), "TvwallFactory::CreateMonitor", "InitData.CheckBaseData()");
            Q_ASSERT_X(InitData.struDecoderJoinScreenData.CheckDecoderJoinData(), "TvwallFactory::CreateMonitor",
                       "InitData.struDecoderJoinScreenData.CheckDecoderJoinData()");
            if (!InitData.CheckBaseData() || !InitData.struDecoderJoinScreenData.CheckDecoderJoinData()) {
                return MONITORINFO_ID();
            }
            return CreateDecoderMainMonitor(InitData);
        default:
            return MONITORINFO_ID();
    }
}

MONITORINFO_ID TvwallFactory::CreateNormalMonitor(const tagMonitorCreateData& InitData)
{
    auto* view = new MonitorInfo_Normal(new MonitorInfoData);
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumNormalMonitor);
    // The view has not reached the registry yet, so a failed Init has to delete it here. The
    // number taken for the key is not handed back, so keys may have gaps.
    if (!view->Init(id, InitData.iRowIndex, InitData.iColumnIndex, InitData.iScreenLsh)) {
        delete view;
        return MONITORINFO_ID();
    }
    // Plain cells are shown by the widgets of the monitor manager's pool.
    return Register(view, id, false);
}

// Order matters: the view is initialised first, then the cells are marked as joined, and the view
// is registered last, which also makes its widget. Every refusal up to and including Init leaves
// the cells as they were.
MONITORINFO_ID TvwallFactory::CreateMainMonitor(const tagMonitorCreateData& InitData)
{
    const int rows = InitData.struRowColumn.iRow;
    const int columns = InitData.struRowColumn.iColumn;
    const size_t cells = InitData.vecCellIDs.size();
    // The list must hold exactly one key per grid position. Rows and columns are tested for being
    // positive before the casts, since a negative int would turn into a huge size_t, and the
    // product is formed in size_t so it does not overflow int.
    if (cells == 0 || rows < 1 || columns < 1 || cells != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
        return MONITORINFO_ID();
    }
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    // The unique_ptr deletes the view on each early return below.
    std::unique_ptr<MainMonitorInfo> view(new MainMonitorInfo(new MonitorInfoData, new MainMonitorInfoData));
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumMainMonitor);

    // The front of the list is the anchor: its rectangle goes into Init as rectFirstCell, so the
    // order in which callers fill vecCellIDs matters.
    std::unique_ptr<MonitorInfo_Base> firstCell = registry->GetMonitorInfo(InitData.vecCellIDs.front());
    if (!firstCell) return MONITORINFO_ID();

    tagJoinScreenInitData init;
    init.struMonitorID = id;
    init.iRow = InitData.iRowIndex;
    init.iColumn = InitData.iColumnIndex;
    firstCell->GetRect(init.rectFirstCell);
    init.iScreenLsh = InitData.iScreenLsh;
    // The generic words have a different order for each kind. Here they are screen number, output
    // number and value; the decoder builder passes output number, value and screen number. Keep
    // each order in step with the view class that reads it.
    init.iDeviceKey = InitData.struMatrixJoinScreenData.iMatrixKey;
    init.iSecondWord = InitData.struMatrixJoinScreenData.iScreenNo;
    init.iThirdWord = InitData.struMatrixJoinScreenData.iOutputNo;
    init.iFourthWord = InitData.struMatrixJoinScreenData.iValue;
    init.struRowColumn = InitData.struRowColumn;
    init.vecCellIDs = InitData.vecCellIDs;
    if (!view->Init(init)) return MONITORINFO_ID();

    for (const MONITORINFO_ID& cellID : InitData.vecCellIDs) {
        std::unique_ptr<MonitorInfo_Base> cell = registry->GetMonitorInfo(cellID);
        // A cell that has left the registry is passed over without failing the join.
        if (!cell) continue;
        // The view fetched here is dropped at the end of each pass, so the code relies on these
        // setters reaching the registered monitor and not just this object.
        cell->SetParentMonitorID(id);
        cell->SetMonitorType(MonitorInfo_Base::enumCellJoined);
    }
    // Released because Register deletes a refused view itself; passing get() instead would delete
    // it twice.
    return Register(view.release(), id, true);
}

// Follows the same steps as CreateMainMonitor, but with the decoder's join data and its own view
// class. A change to the joining rules usually has to be made in both.
MONITORINFO_ID TvwallFactory::CreateDecoderMainMonitor(const tagMonitorCreateData& InitData)
{
    const int rows = InitData.struRowColumn.iRow;
    const int columns = InitData.struRowColumn.iColumn;
    const size_t cells = InitData.vecCellIDs.size();
    if (cells == 0 || rows < 1 || columns < 1 || cells != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
        return MONITORINFO_ID();
    }
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<CDecoderMainMonitorInfo> view(
        new CDecoderMainMonitorInfo(new MonitorInfoData, new DecoderMainMonitorInfoData));
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumDecoderMainMonitor);

    std::unique_ptr<MonitorInfo_Base> firstCell = registry->GetMonitorInfo(InitData.vecCellIDs.front());
    if (!firstCell) return MONITORINFO_ID();

    tagJoinScreenInitData init;
    init.struMonitorID = id;
    init.iRow = InitData.iRowIndex;
    init.iColumn = InitData.iColumnIndex;
    firstCell->GetRect(init.rectFirstCell);
    init.iScreenLsh = InitData.iScreenLsh;
    // Word order for a decoder big screen: output number, value, screen number. It differs from
    // the matrix builder, so the two blocks cannot be merged by copying.
    init.iDeviceKey = InitData.struDecoderJoinScreenData.iDecoderKey;
    init.iSecondWord = InitData.struDecoderJoinScreenData.iOutputNo;
    init.iThirdWord = InitData.struDecoderJoinScreenData.iValue;
    init.iFourthWord = InitData.struDecoderJoinScreenData.iScreenNo;
    init.struRowColumn = InitData.struRowColumn;
    init.vecCellIDs = InitData.vecCellIDs;
    // A decoder or output that is gone refuses the big screen before any cell is touched.
    if (!view->Init(init)) return MONITORINFO_ID();

    for (const MONITORINFO_ID& cellID : InitData.vecCellIDs) {
        std::unique_ptr<MonitorInfo_Base> cell = registry->GetMonitorInfo(cellID);
        if (!cell) continue;
        cell->SetParentMonitorID(id);
        cell->SetMonitorType(MonitorInfo_Base::enumCellJoined);
    }
    return Register(view.release(), id, true);
}

// A rove window covers no cells. It hangs on its parent by key, so no cell is looked up or marked,
// and its place comes from the record's rectangles alone.
MONITORINFO_ID TvwallFactory::CreateRoveMonitor(const tagMonitorCreateData& InitData)
{
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumRoveMonitor);
    auto* view = new RoveMointorInfo(new MonitorInfoData, new RoveMonitorInfoData);

    tagRoveInitData init;
    init.struMonitorID = id;
    init.struParentID = InitData.struParentID;
    init.iScreenLsh = InitData.iScreenLsh;
    init.iInputIndex = InitData.struRoveData.iInputIndex;
    init.iLayerIndex = InitData.struRoveData.iLayerIndex;
    // The two rectangles belong together: RecreateMonitor passes one scaled to the big screen's
    // size, with the big screen's own rectangle as the base.
    init.rect = InitData.rectMonitor;
    init.rectBase = InitData.rectBase;
    view->Init(init);
    return Register(view, id, true);
}

MONITORINFO_ID TvwallFactory::CreateScreenCtrlMonitor(const tagMonitorCreateData& InitData)
{
    // The grid must be at least 1 by 1 and the list must not be empty. Unlike for the joined
    // screens, the number of cells is not compared with rows times columns.
    if (InitData.vecCellIDs.empty() || InitData.struRowColumn.iRow < 1 || InitData.struRowColumn.iColumn < 1) {
        return MONITORINFO_ID();
    }
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<ScreenCrtlMonitorInfo> view(
        new ScreenCrtlMonitorInfo(new MonitorInfoData, new ScreenCtrlMonitorInfoData));
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumScreenCtrlMonitor);

    std::unique_ptr<MonitorInfo_Base> firstCell = registry->GetMonitorInfo(InitData.vecCellIDs.front());
    if (!firstCell) return MONITORINFO_ID();

    tagScreenCtrlInitData init;
    init.struMonitorID = id;
    // Row and column come from the first cell and not from the record, whose row and column
    // CreateBackGroundScreenCtrlMonitors leaves unset.
    init.iRow = firstCell->GetParam1();
    init.iColumn = firstCell->GetParam2();
    firstCell->GetRect(init.rectFirstCell);
    init.iScreenLsh = InitData.iScreenLsh;
    // Word 0 is the controller's key and word 1 its type, the order in which
    // CreateBackGroundScreenCtrlMonitors writes them.
    init.iScreenCtrlKey = InitData.aiKindWords[0];
    init.iCtrlType = InitData.aiKindWords[1];
    // The copy length is the size of the destination, so the record's szName must be at least that
    // long. Resizing either field affects this line.
    std::memcpy(init.szCtrlName, InitData.szName, sizeof(init.szCtrlName));
    init.struRowColumn = InitData.struRowColumn;
    init.vecCellIDs = InitData.vecCellIDs;
    if (!view->Init(init)) return MONITORINFO_ID();

    for (const MONITORINFO_ID& cellID : InitData.vecCellIDs) {
        std::unique_ptr<MonitorInfo_Base> cell = registry->GetMonitorInfo(cellID);
        // The cells get their parent but keep their monitor type; only the big-screen builders set
        // them to enumCellJoined.
        if (cell) cell->SetParentMonitorID(id);
    }
    return Register(view.release(), id, true);
}

MONITORINFO_ID TvwallFactory::CreateScreenCtrlRoveMonitor(const tagMonitorCreateData& InitData)
{
    std::unique_ptr<SCtrlRoveMointorInfo> view(
        new SCtrlRoveMointorInfo(new MonitorInfoData, new SCtrlRoveMonitorInfoData));
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumScreenCtrlRoveMonitor);

    // The window opens on the selected sub-area of its controller's area.
    Monitor* area = nullptr;
    QRect rect;
    // The place is read from the parent's widget, and the record's own rectangle is not used. The
    // tests run left to right, so area is used only after it was found and is not null. Without a
    // selected sub-area no window is made.
    if (!MonitorMgr::GetInstance()->FindMonitor(InitData.struParentID, area) || !area || !area->GetSubAreaRect(rect)) {
        return MONITORINFO_ID();
    }

    tagSCtrlRoveInitData init;
    init.struMonitorID = id;
    init.struParentID = InitData.struParentID;
    init.iScreenLsh = InitData.iScreenLsh;
    init.iValue1 = InitData.aiKindWords[0];
    init.iValue2 = InitData.aiKindWords[1];
    init.iValue3 = InitData.aiKindWords[2];
    init.rect = rect;
    view->Init(init);
    // One byte longer than the name field and filled with zeros, so a name that takes up all
    // NAME_LEN bytes still ends in a terminator.
    char name[tagMonitorCreateData::NAME_LEN + 1] = {0};
    std::memcpy(name, InitData.szName, tagMonitorCreateData::NAME_LEN);
    view->SetName(name);
    return Register(view.release(), id, true);
}

// The screen is added to its manager before any cell is made. A cell that cannot be created is
// passed over, so a returned screen does not prove that every cell exists.
CScreenBackGround* TvwallFactory::CreateScreenBackGround(const tagMatrixBackGround& struBackGround)
{
    auto* screen = new CScreenBackGround(struBackGround);
    if (!CScreenBackGroundMgr::GetInstance()->Add(screen)) {
        // The detach comes before the delete because another screen may already hold this key, and
        // the monitors filed under it are that screen's.
        screen->DetachMonitors();
        delete screen;
        return nullptr;
    }
    // Cells are made row by row: a screen of 2 rows and 3 columns gives (0,0), (0,1), (0,2), then
    // (1,0), (1,1), (1,2). With no rows or no columns the screen stays without cells.
    for (int row = 0; row < struBackGround.uRow; ++row) {
        for (int column = 0; column < struBackGround.uColumn; ++column) {
            tagMonitorCreateData cell;
            cell.iScreenLsh = struBackGround.uLsh;
            cell.enumInfoType = enumNormalMonitor;
            cell.struRowColumn = tagRowColumn(1, 1);
            cell.iRowIndex = row;
            cell.iColumnIndex = column;
            CreateMonitor(cell);
        }
    }
    return screen;
}

CScreenBackGround* TvwallFactory::CreateBackGroundFromDb(const tagMatrixBackGround& struBackGround)
{
    CScreenBackGroundMgr* screens = CScreenBackGroundMgr::GetInstance();
    // The monitors with that screen key belong to the screen already there.
    tagMatrixBackGround present;
    // The found data is not used; only the answer whether the key is taken counts. Testing before
    // the new object exists means nothing has to be undone.
    if (screens->FindByLsh(struBackGround.uLsh, present)) return nullptr;

    auto* screen = new CScreenBackGround(struBackGround);
    if (!screens->Add(screen)) {
        screen->DetachMonitors();
        delete screen;
        return nullptr;
    }
    // This call has to come first: it makes the plain cells that the controller areas are then
    // laid over. Neither result is tested, so a screen whose rows could not be read is still
    // returned.
    CreateBackGroundDecoderMonitors(struBackGround.uLsh);
    CreateBackGroundScreenCtrlMonitors(struBackGround.uLsh);
    return screen;
}

bool TvwallFactory::CreateBackGroundDecoderMonitors(int iBackGroundLsh)
{
    tagMatrixBackGround backGround;
    if (!CScreenBackGroundMgr::GetInstance()->FindByLsh(iBackGroundLsh, backGround)) return false;

    // Outputs that cannot be read leave the cells unbound; the screen is built all the same.
    std::vector<Korvane::tagDecoderOutputData> outputs;
    bool bRead = true;
    try {
        // The order of the types sets their precedence. FindOutputAtCell takes the first match, so
        // where two outputs share a cell, one of type 1 wins over one of type 3 or 7.
        for (int32_t screenType : {1, 3, 7}) {
            std::vector<Korvane::tagDecoderOutputData> ofType;
            DecoderOutputDataProcess::GetOutputsOfBackGround(ofType, iBackGroundLsh, screenType);
            outputs.insert(outputs.end(), ofType.begin(), ofType.end());
        }
    } catch (const Korvane::CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallFactory]the outputs on screen %d cannot be read: %s", iBackGroundLsh,
                  e.what());
        // Drops the types read before the failure as well, so the cells are either bound from the
        // full set or all left unbound.
        outputs.clear();
        bRead = false;
    }

    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    for (int row = 0; row < backGround.uRow; ++row) {
        for (int column = 0; column < backGround.uColumn; ++column) {
            tagMonitorCreateData cell;
            cell.iScreenLsh = iBackGroundLsh;
            cell.enumInfoType = enumNormalMonitor;
            cell.struRowColumn = tagRowColumn(1, 1);
            cell.iRowIndex = row;
            cell.iColumnIndex = column;
            const MONITORINFO_ID id = CreateMonitor(cell);
            if (!id.IsValid()) continue;

            Korvane::tagDecoderData decoder;
            Korvane::tagDecoderOutputData output;
            // A cell without a stored output stays on the wall as a plain, unbound monitor.
            if (!FindOutputAtCell(outputs, row, column, decoder, output)) continue;
            std::unique_ptr<MonitorInfo_Base> info = registry->GetMonitorInfo(id);
            if (!info) continue;
            info->InitFromDecoderOutput(decoder, output);
            // An output has at most 16 windows; another stored count leaves the monitor one window
            // rather than a widget with that many.
            if (output.uDivideType <= MonitorInfoData::MAX_SUB_WINDOWS) info->SetCellCount(output.uDivideType);
            info->SetMonitorType(output.uScreenType);

            std::vector<Korvane::tagDecoderOutputRegionData> regions;
            // A failure here costs only this cell its region usages. The loop goes on with the
            // next cell, and the method returns false at the end.
            try {
                Korvane::CDecoderMgr::GetInstance()->GetOutputRegions(output.uLsh, regions);
            } catch (const Korvane::CError& e) {
                qCWarning(lcTvwall, "[Vistrel][TvwallFactory]the regions of output %d cannot be read: %s", output.uLsh,
                          e.what());
                regions.clear();
                bRead = false;
            }
            // The limit is read back from the view and not taken from the stored count, so it
            // reflects a count that was not applied. With a stored count of 4 and six regions, the
            // first four are used; with a stored count of 25 the view keeps one window and only
            // the first region counts.
            int cells = 1;
            info->GetCellCount(cells);
            const int count = std::min(static_cast<int>(regions.size()), cells);
            for (int i = 0; i < count; ++i)
                info->SetSubWindowState(i, UsageOfRegion(regions[i].uUsage));
        }
    }
    // False at this point means incomplete, not absent: the cells have been made either way.
    return bRead;
}

// Needs the plain cells of the screen to exist already, since each area is built over them.
bool TvwallFactory::CreateBackGroundScreenCtrlMonitors(int iBackGroundLsh)
{
    CScreenBackGroundMgr* screens = CScreenBackGroundMgr::GetInstance();
    tagMatrixBackGround backGround;
    if (!screens->FindByLsh(iBackGroundLsh, backGround)) return false;

    std::vector<Korvane::tagScreenCtrlData> ctrls;
    try {
        ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(ctrls, iBackGroundLsh);
    } catch (const Korvane::CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallFactory]the screen controllers on screen %d cannot be read: %s",
                  iBackGroundLsh, e.what());
        return false;
    }
    for (const Korvane::tagScreenCtrlData& ctrl : ctrls) {
        tagMonitorCreateData area;
        area.iScreenLsh = iBackGroundLsh;
        area.enumInfoType = enumScreenCtrlMonitor;
        area.struRowColumn = tagRowColumn(ctrl.uRowNum, ctrl.uColumnNum);
        // strnlen stops at the end of the source field, so a stored name without a terminator is
        // not read past its end, and the minimum keeps a long name within szName.
        std::memcpy(area.szName, ctrl.szName, std::min(sizeof(area.szName), strnlen(ctrl.szName, sizeof(ctrl.szName))));
        // Fills vecCellIDs with the plain monitors under the controller's rectangle. When the
        // layout is refused, only this controller is left out.
        if (!screens->ApplyLayout(iBackGroundLsh, ctrl.uXPos, ctrl.uYPos, ctrl.uRowNum, ctrl.uColumnNum,
                                  area.vecCellIDs, enumNormalMonitor)) {
            continue;
        }
        // These positions are a contract with CreateScreenCtrlMonitor, which reads the key from
        // word 0 and the type from word 1.
        area.aiKindWords[0] = ctrl.uLsh;
        area.aiKindWords[1] = ctrl.uCtrlType;
        CreateMonitor(area);
    }
    // True says that the rows were read, not that every controller got its area.
    return true;
}

bool TvwallFactory::FindOutputAtCell(const std::vector<Korvane::tagDecoderOutputData>& vecOutputs, int iRow,
                                     int iColumn, Korvane::tagDecoderData& struDecoder,
                                     Korvane::tagDecoderOutputData& struOutput)
{
    // An output whose decoder is gone does not end the search, so a later output stored at the
    // same cell can still be used. Both out-parameters are written only on success; on false they
    // keep what the caller put in.
    for (const Korvane::tagDecoderOutputData& output : vecOutputs) {
        // Stored outputs hold the row in XPos and the column in YPos.
        if (output.uXPos != iRow || output.uYPos != iColumn) continue;
        HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(output.uDecoderLsh);
        if (decoder.Empty()) continue;
        struDecoder = decoder->GetDecoderData();
        struOutput = output;
        return true;
    }
    return false;
}

namespace {

// The configuration record of a device big-screen entry.
tagBRONTEL_BIGSCREENCFG JoinOf(const tagDeviceBigScreenInfo& struEntry)
{
    // Copied and not cast, so nothing depends on how the stored block is aligned. The assertion
    // breaks the build if the two sizes ever drift apart.
    tagBRONTEL_BIGSCREENCFG struJoin;
    static_assert(sizeof(struJoin) == sizeof(struEntry.struJoinInfo), "the entry holds one big-screen record");
    std::memcpy(&struJoin, struEntry.struJoinInfo, sizeof(struJoin));
    return struJoin;
}

bool IsUsable(uint8_t byValue)
{
    // Accepts 1 to 254. The refresh handlers leave out a cell whose position or output number is 0
    // or 255.
    return byValue != 0 && byValue != 0xFF;
}

// The creation record of a big screen from its stored row and its device configuration.
tagMonitorCreateData BigScreenData(const tagBigScreenInfo& struRow, const tagBRONTEL_BIGSCREENCFG& struJoin,
                                   MonitorInfoType enumKind)
{
    // The place on the wall comes from the stored row, but the number of rows and columns comes
    // from the device's configuration. The join data and the cell list are left for the caller to
    // fill.
    tagMonitorCreateData data;
    data.enumInfoType = enumKind;
    data.iScreenLsh = struRow.uBackGroundLsh;
    data.iRowIndex = struRow.uXPos;
    data.iColumnIndex = struRow.uYPos;
    data.struRowColumn = tagRowColumn(struJoin.byRows, struJoin.byColumns);
    return data;
}

}  // namespace

void TvwallFactory::RefreshShownFrame()
{
    Monitor* pFirst = nullptr;
    // The first monitor's widget stands for the whole wall: if there is none, or its scene mode is
    // 0, no signal is sent.
    if (!MonitorMgr::GetInstance()->GetMonitorAt(0, pFirst) || !pFirst || pFirst->GetSceneMode() == 0) return;
    Q_EMIT ShownWallRebuilt(pFirst);
}

// Adds one rove monitor per usable window and does not look for windows that are already there.
// OnMatrixRefresh therefore calls it only for a big screen it has just made.
bool TvwallFactory::RecreateMonitor(int iBackGroundLsh, const MONITORINFO_ID& struBigScreenID)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<MonitorInfo_Base> pInfo = registry->GetMonitorInfo(struBigScreenID);
    // The cast gives null for an unknown key as well as for a monitor of another kind, so one test
    // covers both.
    auto* pBigScreen = dynamic_cast<MainMonitorInfo*>(pInfo.get());
    if (!pBigScreen) return false;
    int iMatrixKey = -1;
    int iScreenNo = -1;
    if (!pBigScreen->GetMatrixKey(iMatrixKey) || iMatrixKey == -1 || !pBigScreen->GetScreenNo(iScreenNo)) return false;

    BRONTEL_ALLWINCFG struWindows;
    // Zeroed beforehand, so that an entry the call does not fill in reads as disabled and is
    // skipped below.
    std::memset(&struWindows, 0, sizeof(struWindows));
    if (!CBigScreenCtrl::GetInstance()->GetRoveScreenInfo(iMatrixKey, iScreenNo, &struWindows)) return false;
    QRect rectBigScreen;
    pBigScreen->GetRect(rectBigScreen);
    // A negative size would wrap to a huge value in the cast, so it is raised to 0 first. The
    // factors are unsigned so that the products below are not formed in signed int.
    const unsigned int uWidth = static_cast<unsigned int>(std::max(rectBigScreen.width(), 0));
    const unsigned int uHeight = static_cast<unsigned int>(std::max(rectBigScreen.height(), 0));

    for (const BRONTEL_WINCFG& window : struWindows.struWinCfg) {
        if (window.byEnable == 0 || window.byInputIdx == 0) continue;
        // A window measured against no base cannot be placed.
        if (window.wBaseWidth == 0 || window.wBaseHeight == 0) continue;
        tagMonitorCreateData data;
        data.enumInfoType = enumRoveMonitor;
        data.iScreenLsh = iBackGroundLsh;
        data.struRowColumn = tagRowColumn(1, 1);
        data.struParentID = struBigScreenID;
        data.struRoveData.iInputIndex = window.byInputIdx;
        data.struRoveData.iLayerIndex = window.byLayerIdx;
        // Multiplying before dividing keeps the precision of integer arithmetic: a left edge of
        // 480 on a base of 1920, shown on a big screen 800 wide, gives 480 * 800 / 1920 = 200,
        // while dividing first would give 0. The big screen's own offset is not added; it travels
        // in rectBase.
        data.rectMonitor = QRect(static_cast<int>(window.wLeft * uWidth / window.wBaseWidth),
                                 static_cast<int>(window.wTop * uHeight / window.wBaseHeight),
                                 static_cast<int>(window.wWidth * uWidth / window.wBaseWidth),
                                 static_cast<int>(window.wHeight * uHeight / window.wBaseHeight));
        data.rectBase = rectBigScreen;
        CreateMonitor(data);
    }
    return true;
}

void TvwallFactory::OnDecoderRefresh(int iDecoderKey, int iRefreshType)
{
    (void)iRefreshType;
    // The model is not used further here; its presence is the condition for rebuilding at all.
    if (!dynamic_cast<CTvwallStreamModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree)))
        return;
    HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty() || !hDecoder->IsLogin()) return;
    CBigScreenMgr_Decoder* pMgr = hDecoder->GetBigScreenMgr();
    if (!pMgr) return;
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();

    std::vector<tagDeviceBigScreenInfo> vecEntries;
    // The list holds copies, which is why each state change below is made twice, on the entry and
    // through the manager.
    pMgr->GetDeviceBigScreens(vecEntries);
    for (tagDeviceBigScreenInfo& entry : vecEntries) {
        if (!entry.bState) continue;
        entry.bState = false;
        // The state is cleared first and set again only at the end of the pass. Each way out in
        // between, such as a missing stored row or a refused monitor, thus leaves the big screen
        // marked as not on the wall.
        pMgr->SetDeviceBigScreenState(entry.uScreenIndex, false);
        tagBigScreenInfo struRow;
        if (!pMgr->GetBigScreen(entry.uScreenIndex, struRow)) continue;

        MONITORINFO_ID struID;
        // A big screen still on the wall is not made twice.
        if (!registry->FindDecoderMainMonitorInfoID(iDecoderKey, entry.uScreenIndex, struID)) {
            const tagBRONTEL_BIGSCREENCFG struJoin = JoinOf(entry);
            tagMonitorCreateData data = BigScreenData(struRow, struJoin, enumDecoderMainMonitor);
            data.struDecoderJoinScreenData.iDecoderKey = iDecoderKey;
            data.struDecoderJoinScreenData.iScreenNo = entry.uScreenIndex;
            data.struDecoderJoinScreenData.iOutputNo = entry.uOutputNo;
            data.struDecoderJoinScreenData.iValue = entry.uValue1;
            // Rows and columns are device values and may multiply to far more than the record has
            // cells for, so the cap keeps the index into struCells in range.
            const int cells =
                std::min(struJoin.byRows * struJoin.byColumns, static_cast<int>(CBigScreenCtrl::MAX_BIGSCREENNUM));
            for (int i = 0; i < cells; ++i) {
                const tagBRONTEL_SINGLESCREENCFG& cell = struJoin.struCells[i];
                if (!IsUsable(cell.byPosition) || !IsUsable(cell.byOutputNo)) continue;
                MONITORINFO_ID cellID;
                // Cells not found are left out, which makes the list shorter than the grid. The
                // builder then refuses the join: a 2 by 2 screen with one cell missing brings
                // three keys where four are needed.
                if (registry->FindMonitorInfoID(iDecoderKey, cell.byOutputNo, cellID))
                    data.vecCellIDs.push_back(cellID);
            }
            // Tested here because CreateMonitor asserts the same conditions, and incomplete device
            // data would otherwise stop a debug build.
            if (!data.CheckBaseData() || !data.struDecoderJoinScreenData.CheckDecoderJoinData()) continue;
            struID = CreateMonitor(data);
            if (!struID.IsValid()) continue;
            std::unique_ptr<MonitorInfo_Base> pView = registry->GetMonitorInfo(struID);
            Korvane::CHandle<Korvane::CDecOutput> hOutput;
            if (pView && hDecoder->FindOutputByNo(entry.uOutputNo, hOutput) && !hOutput.Empty()) {
                pView->InitFromDecoderOutput(hDecoder->GetDecoderData(), hOutput->GetOutputData());
                // The widget was made during registration, before the view was bound to its
                // output, so it has to be refreshed now.
                MonitorMgr::GetInstance()->RefreshMonitor(struID);
            } else if (pView) {
                // Without the output's data, at least the decoder key is bound.
                pView->SetBindKey1(hDecoder->GetDecoderID());
            }
        }
        entry.bState = true;
        pMgr->SetDeviceBigScreenState(entry.uScreenIndex, true);
    }
    RefreshShownFrame();
}

// Works like OnDecoderRefresh with three differences: the cells may belong to different decoder
// boards, new big screens get their rove windows back, and entries not on the wall go into the
// tree.
void TvwallFactory::OnMatrixRefresh(int iMatrixKey, int iRefreshType)
{
    (void)iRefreshType;
    auto* pStreamModel =
        dynamic_cast<CTvwallStreamModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree));
    if (!pStreamModel) return;
    Korvane::CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, hMatrix) || hMatrix.Empty()) return;
    CBigScreenMgr_Matrix* pMgr = hMatrix->GetBigScreenMgr();
    if (!pMgr) return;
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    Korvane::CDecoderMgr* decoders = Korvane::CDecoderMgr::GetInstance();
    const int iMatrixLsh = hMatrix->GetMatrixLsh();
    const int iGroupRow = pStreamModel->FindMatrixGroupRow(hMatrix);
    // A negative group row switches off only the tree entries; the wall is still rebuilt.
    const QModelIndex groupIndex = iGroupRow >= 0 ? pStreamModel->index(iGroupRow, 0) : QModelIndex();

    std::vector<tagDeviceBigScreenInfo> vecEntries;
    pMgr->GetDeviceBigScreens(vecEntries);
    for (tagDeviceBigScreenInfo& entry : vecEntries) {
        const tagBRONTEL_BIGSCREENCFG struJoin = JoinOf(entry);
        if (!entry.bState) {
            // Not on the wall: offered in the tree.
            if (iGroupRow >= 0) {
                char szName[32];
                // Indexes count from 0 and names from 1, so index 0 is shown as "Screen(1)". The
                // longest int still fits the 32 bytes.
                std::snprintf(szName, sizeof(szName), "Screen(%d)", entry.uScreenIndex + 1);
                pStreamModel->AddMatrixBigScreen(entry.uScreenIndex, groupIndex, szName);
            }
            continue;
        }
        HDecoder hBoard;
        // This test comes before the state is cleared. If the main board cannot be found, the
        // entry keeps its state and is not demoted to a tree entry.
        if (!decoders->FindDecoderByMatrixSlot(iMatrixLsh, struJoin.byMainSource, hBoard) || hBoard.Empty()) continue;
        entry.bState = false;
        pMgr->SetDeviceBigScreenState(entry.uScreenIndex, false);
        tagBigScreenInfo struRow;
        if (!pMgr->GetBigScreen(entry.uScreenIndex, struRow)) continue;

        MONITORINFO_ID struID;
        if (!registry->FindMainMonitorInfoID(iMatrixKey, entry.uScreenIndex, struID)) {
            tagMonitorCreateData data = BigScreenData(struRow, struJoin, enumMainMonitor);
            data.struMatrixJoinScreenData.iMatrixKey = iMatrixLsh;
            data.struMatrixJoinScreenData.iScreenNo = entry.uScreenIndex;
            data.struMatrixJoinScreenData.iOutputNo = entry.uOutputNo;
            data.struMatrixJoinScreenData.iValue = entry.uValue1;
            const int cells =
                std::min(struJoin.byRows * struJoin.byColumns, static_cast<int>(CBigScreenCtrl::MAX_BIGSCREENNUM));
            for (int i = 0; i < cells; ++i) {
                const tagBRONTEL_SINGLESCREENCFG& cell = struJoin.struCells[i];
                if (!IsUsable(cell.byPosition) || !IsUsable(cell.byOutputNo)) continue;
                HDecoder hCellBoard;
                // An output number identifies an output only within one board, so each cell's slot
                // is first turned into the decoder that sits there.
                if (!decoders->FindDecoderByMatrixSlot(iMatrixLsh, cell.bySlot, hCellBoard) || hCellBoard.Empty())
                    continue;
                MONITORINFO_ID cellID;
                if (registry->FindMonitorInfoID(hCellBoard->GetDecoderID(), cell.byOutputNo, cellID))
                    data.vecCellIDs.push_back(cellID);
            }
            // As for decoders, this keeps incomplete device data away from the assertions in
            // CreateMonitor.
            if (!data.CheckBaseData() || !data.struMatrixJoinScreenData.CheckMatrixJoinData()) continue;
            struID = CreateMonitor(data);
            if (!struID.IsValid()) continue;
            std::unique_ptr<MonitorInfo_Base> pView = registry->GetMonitorInfo(struID);
            Korvane::CHandle<Korvane::CDecOutput> hOutput;
            if (pView && hBoard->FindOutputByNo(entry.uOutputNo, hOutput) && !hOutput.Empty()) {
                pView->InitFromDecoderOutput(hBoard->GetDecoderData(), hOutput->GetOutputData());
                MonitorMgr::GetInstance()->RefreshMonitor(struID);
            } else if (pView) {
                // Without the output's data, the board's key and its slot number are bound.
                pView->SetBindKey1(hBoard->GetDecoderID());
                pView->SetBindKey4(hBoard->GetDecoderData().uSlotNum);
            }
            // Must follow the creation, since the big screen is looked up in the registry by its
            // key and its rectangle scales the windows. The result is not tested: if the window
            // list cannot be read, the big screen stays without rove windows.
            RecreateMonitor(struRow.uBackGroundLsh, struID);
        }
        entry.bState = true;
        pMgr->SetDeviceBigScreenState(entry.uScreenIndex, true);
    }
    if (iGroupRow >= 0) {
        // Signals are numbered from 0 up to one less than the reported count; a count of 0 adds
        // none.
        for (int i = 0; i < hMatrix->GetAbilityByte20(); ++i)
            pStreamModel->AddMatrixSignal(i, groupIndex);
    }
    // One signal after all entries, so the frame redraws once per refresh and not once per big
    // screen.
    RefreshShownFrame();
}
