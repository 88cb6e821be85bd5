/*
 * Builds monitors from creation data and wall screens from stored records. CreateMonitor checks
 * the data for its kind and passes it to that kind's creator; a creator draws a new key,
 * initialises a view on fresh data blocks, links any cells it covers and ends in Register, which
 * puts the view in the registry. A failure gives the invalid key. For a stored screen, the screen
 * object goes to its manager first, then come the plain monitors of the grid with their decoder
 * outputs, and last the controller areas, which need those plain monitors as cells.
 */
#include "tvwall/TvwallFactory.h"

#include "tvwall/CDecoderMainMonitorInfo.h"
#include "tvwall/CMonitorInfoMgr.h"
#include "tvwall/DecoderMainMonitorInfoData.h"
#include "tvwall/MainMonitorInfo.h"
#include "tvwall/MainMonitorInfoData.h"
#include "tvwall/Monitor.h"
#include "tvwall/MonitorInfoData.h"
#include "tvwall/MonitorInfo_Normal.h"
#include "tvwall/MonitorMgr.h"
#include "tvwall/RoveMointorInfo.h"
#include "tvwall/RoveMonitorInfoData.h"
#include "tvwall/SCtrlRoveMointorInfo.h"
#include "tvwall/SCtrlRoveMonitorInfoData.h"
#include "tvwall/ScreenCrtlMonitorInfo.h"
#include "tvwall/ScreenCtrlMonitorInfoData.h"

#include "data/DecoderOutputDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CScreenBackGround.h"
#include "devices/CScreenBackGroundMgr.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace nameMonitorInfoData;

namespace {

// Sub-window usage of a stored region usage.
int UsageOfRegion(int32_t iStoredUsage)
{
    // Stored 1 becomes 3, stored 2 stays 2, and anything else, 0 included, becomes 1, the value
    // SetCellCount gives to windows past the count.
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
    if (!CMonitorInfoMgr::GetInstance()->AddMonitorInfo(pView)) {
        delete pView;
        return MONITORINFO_ID();
    }
    // The monitor manager is handed only the key, so the view has to be in the registry by now.
    // The call's outcome is not looked at: the monitor counts as created once it is registered.
    if (bWithWidget) MonitorMgr::GetInstance()->CreateMonitor(struID);
    return struID;
}

}  // namespace

MONITORINFO_ID TvwallFactory::CreateMonitor(const tagMonitorCreateData& InitData)
{
    // Where data is checked, it is tested twice: Q_ASSERT_X stops a debug build at the spot but is
    // compiled out of release builds, where the plain test returns the invalid key.
    switch (InitData.enumInfoType) {
        case enumNormalMonitor:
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
            Q_ASSERT_X(InitData.struRoveData.CheckRoveData(), "TvwallFactory::CreateMonitor",
                       "InitData.struRoveData.CheckRoveData()");
            if (!InitData.struRoveData.CheckRoveData()) return MONITORINFO_ID();
            return CreateRoveMonitor(InitData);
        case enumScreenCtrlMonitor:
            // The two controller kinds have no check here; their creators themselves refuse
            // missing cells or a parent without a sub-area.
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
    if (!view->Init(id, InitData.iRowIndex, InitData.iColumnIndex, InitData.iScreenLsh)) {
        delete view;
        return MONITORINFO_ID();
    }
    // Plain cells are shown by the widgets of the monitor manager's pool.
    return Register(view, id, false);
}

MONITORINFO_ID TvwallFactory::CreateMainMonitor(const tagMonitorCreateData& InitData)
{
    const int rows = InitData.struRowColumn.iRow;
    const int columns = InitData.struRowColumn.iColumn;
    const size_t cells = InitData.vecCellIDs.size();
    // The keys must fill the grid exactly: 2 rows by 3 columns take 6 keys. The factors are
    // widened before they are multiplied, so the product is not formed in int.
    if (cells == 0 || rows < 1 || columns < 1 || cells != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
        return MONITORINFO_ID();
    }
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    // Held by unique_ptr until Register takes it over, so each early return below frees the view.
    std::unique_ptr<MainMonitorInfo> view(new MainMonitorInfo(new MonitorInfoData, new MainMonitorInfoData));
    const MONITORINFO_ID id(CMonitorInfoMgr::NewMonitorInfoID(), enumMainMonitor);

    std::unique_ptr<MonitorInfo_Base> firstCell = registry->GetMonitorInfo(InitData.vecCellIDs.front());
    if (!firstCell) return MONITORINFO_ID();

    tagJoinScreenInitData init;
    init.struMonitorID = id;
    init.iRow = InitData.iRowIndex;
    init.iColumn = InitData.iColumnIndex;
    firstCell->GetRect(init.rectFirstCell);
    init.iScreenLsh = InitData.iScreenLsh;
    // Four general words carry the binding; for a matrix they are its key, the screen number, the
    // output number and the value.
    init.iDeviceKey = InitData.struMatrixJoinScreenData.iMatrixKey;
    init.iSecondWord = InitData.struMatrixJoinScreenData.iScreenNo;
    init.iThirdWord = InitData.struMatrixJoinScreenData.iOutputNo;
    init.iFourthWord = InitData.struMatrixJoinScreenData.iValue;
    init.struRowColumn = InitData.struRowColumn;
    init.vecCellIDs = InitData.vecCellIDs;
    if (!view->Init(init)) return MONITORINFO_ID();

    for (const MONITORINFO_ID& cellID : InitData.vecCellIDs) {
        std::unique_ptr<MonitorInfo_Base> cell = registry->GetMonitorInfo(cellID);
        if (!cell) continue;
        // SetParentMonitorID stores the key before it looks the parent up, so the link holds
        // although the view is registered only below. A cell that is gone has been passed over.
        cell->SetParentMonitorID(id);
        cell->SetMonitorType(3);
    }
    return Register(view.release(), id, true);
}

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
    // The words are ordered differently from those of a matrix screen: here the second is the
    // output number, the third the value and the fourth the screen number. Copying the matrix
    // order would mix up output and screen.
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
        cell->SetMonitorType(3);
    }
    return Register(view.release(), id, true);
}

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
    // Both rectangles come ready in the creation data; unlike a joined screen, this kind does not
    // work out its place from cells.
    init.rect = InitData.rectMonitor;
    init.rectBase = InitData.rectBase;
    view->Init(init);
    return Register(view, id, true);
}

MONITORINFO_ID TvwallFactory::CreateScreenCtrlMonitor(const tagMonitorCreateData& InitData)
{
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
    // Row and column come from the first covered cell, because CreateBackGroundScreenCtrlMonitors
    // does not fill in iRowIndex and iColumnIndex.
    init.iRow = firstCell->GetParam1();
    init.iColumn = firstCell->GetParam2();
    firstCell->GetRect(init.rectFirstCell);
    init.iScreenLsh = InitData.iScreenLsh;
    // Word 0 is the controller's key and word 1 its type, as CreateBackGroundScreenCtrlMonitors
    // fills them.
    init.iScreenCtrlKey = InitData.aiKindWords[0];
    init.iCtrlType = InitData.aiKindWords[1];
    // A block copy of the target's full size: szName in the creation data must be at least that
    // long.
    std::memcpy(init.szCtrlName, InitData.szName, sizeof(init.szCtrlName));
    init.struRowColumn = InitData.struRowColumn;
    init.vecCellIDs = InitData.vecCellIDs;
    if (!view->Init(init)) return MONITORINFO_ID();

    for (const MONITORINFO_ID& cellID : InitData.vecCellIDs) {
        std::unique_ptr<MonitorInfo_Base> cell = registry->GetMonitorInfo(cellID);
        // Unlike the cells of a joined screen, these keep their monitor type; only the parent link
        // is set.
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
    // The rectangle comes from the parent's Monitor object, so the parent must have one and that
    // must have a sub-area to give; otherwise no window is made.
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
    // szName may fill all NAME_LEN bytes without a zero, while SetName expects a terminated
    // string; the extra byte supplies the end.
    char name[tagMonitorCreateData::NAME_LEN + 1] = {0};
    std::memcpy(name, InitData.szName, tagMonitorCreateData::NAME_LEN);
    view->SetName(name);
    return Register(view.release(), id, true);
}

CScreenBackGround* TvwallFactory::CreateScreenBackGround(const tagMatrixBackGround& struBackGround)
{
    auto* screen = new CScreenBackGround(struBackGround);
    // The screen is added first, since the manager may refuse it; cells are made only for a screen
    // it accepted.
    if (!CScreenBackGroundMgr::GetInstance()->Add(screen)) {
        screen->DetachMonitors();
        delete screen;
        return nullptr;
    }
    // A screen of 2 rows and 3 columns gets 6 plain monitors, from (0, 0) to (1, 2), row by row. A
    // cell that fails does not stop the rest, and the screen is still returned.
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
    if (screens->FindByLsh(struBackGround.uLsh, present)) return nullptr;

    auto* screen = new CScreenBackGround(struBackGround);
    if (!screens->Add(screen)) {
        screen->DetachMonitors();
        delete screen;
        return nullptr;
    }
    // The order is fixed: the controller areas are laid over plain monitors, which the first call
    // creates. Without them there would be no cells to cover, and CreateScreenCtrlMonitor refuses
    // an empty list.
    CreateBackGroundDecoderMonitors(struBackGround.uLsh);
    CreateBackGroundScreenCtrlMonitors(struBackGround.uLsh);
    return screen;
}

bool TvwallFactory::CreateBackGroundDecoderMonitors(int iBackGroundLsh)
{
    tagMatrixBackGround backGround;
    // The grid size is read back from the manager, so the screen has to be added before this is
    // called.
    if (!CScreenBackGroundMgr::GetInstance()->FindByLsh(iBackGroundLsh, backGround)) return false;

    std::vector<Korvane::tagDecoderOutputData> outputs;
    // One query per screen type, joined in this order. FindOutputAtCell takes the first match, so
    // at a shared cell the outputs of the type 1 query go before those of 3 and 7.
    for (int32_t screenType : {1, 3, 7}) {
        std::vector<Korvane::tagDecoderOutputData> ofType;
        DecoderOutputDataProcess::GetOutputsOfBackGround(ofType, iBackGroundLsh, screenType);
        outputs.insert(outputs.end(), ofType.begin(), ofType.end());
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
            // The monitor is made before an output is looked for, so a cell without one still gets
            // a plain, unbound monitor.
            const MONITORINFO_ID id = CreateMonitor(cell);
            if (!id.IsValid()) continue;

            Korvane::tagDecoderData decoder;
            Korvane::tagDecoderOutputData output;
            if (!FindOutputAtCell(outputs, row, column, decoder, output)) continue;
            std::unique_ptr<MonitorInfo_Base> info = registry->GetMonitorInfo(id);
            if (!info) continue;
            info->InitFromDecoderOutput(decoder, output);
            // An output has at most 16 windows; another stored count leaves the monitor one window
            // rather than a widget with that many.
            if (output.uDivideType <= MonitorInfoData::MAX_SUB_WINDOWS) info->SetCellCount(output.uDivideType);
            // The screen type of the output becomes the monitor type; 3 is also what the joined
            // screens give their cells.
            info->SetMonitorType(output.uScreenType);

            std::vector<Korvane::tagDecoderOutputRegionData> regions;
            Korvane::CDecoderMgr::GetInstance()->GetOutputRegions(output.uLsh, regions);
            int cells = 1;
            info->GetCellCount(cells);
            // Region i belongs to window i, up to the shorter of the two: 9 stored regions on 4
            // windows use the first 4, while 2 regions on 4 windows leave windows 2 and 3 as they
            // are.
            const int count = std::min(static_cast<int>(regions.size()), cells);
            for (int i = 0; i < count; ++i)
                info->SetSubWindowState(i, UsageOfRegion(regions[i].uUsage));
        }
    }
    return true;
}

bool TvwallFactory::CreateBackGroundScreenCtrlMonitors(int iBackGroundLsh)
{
    CScreenBackGroundMgr* screens = CScreenBackGroundMgr::GetInstance();
    tagMatrixBackGround backGround;
    if (!screens->FindByLsh(iBackGroundLsh, backGround)) return false;

    std::vector<Korvane::tagScreenCtrlData> ctrls;
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(ctrls, iBackGroundLsh);
    for (const Korvane::tagScreenCtrlData& ctrl : ctrls) {
        tagMonitorCreateData area;
        area.iScreenLsh = iBackGroundLsh;
        area.enumInfoType = enumScreenCtrlMonitor;
        area.struRowColumn = tagRowColumn(ctrl.uRowNum, ctrl.uColumnNum);
        // Bounded by both arrays: strnlen stops at the end of an unterminated source, and the
        // minimum cuts a name longer than the target.
        std::memcpy(area.szName, ctrl.szName, std::min(sizeof(area.szName), strnlen(ctrl.szName, sizeof(ctrl.szName))));
        // Collects the keys of the plain monitors the controller covers into vecCellIDs. When that
        // fails, only this controller is left out.
        if (!screens->ApplyLayout(iBackGroundLsh, ctrl.uXPos, ctrl.uYPos, ctrl.uRowNum, ctrl.uColumnNum,
                                  area.vecCellIDs, enumNormalMonitor)) {
            continue;
        }
        area.aiKindWords[0] = ctrl.uLsh;
        area.aiKindWords[1] = ctrl.uCtrlType;
        // A controller that cannot be built does not stop the others; the result is true once the
        // screen is known.
        CreateMonitor(area);
    }
    return true;
}

bool TvwallFactory::FindOutputAtCell(const std::vector<Korvane::tagDecoderOutputData>& vecOutputs, int iRow,
                                     int iColumn, Korvane::tagDecoderData& struDecoder,
                                     Korvane::tagDecoderOutputData& struOutput)
{
    // An output with uXPos 1 and uYPos 2 stands at row 1, column 2.
    for (const Korvane::tagDecoderOutputData& output : vecOutputs) {
        // Stored outputs hold the row in XPos and the column in YPos.
        if (output.uXPos != iRow || output.uYPos != iColumn) continue;
        HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(output.uDecoderLsh);
        // A missing decoder does not end the search: a later output stored at the same cell may
        // still have one. The out parameters are written only on a full match.
        if (decoder.Empty()) continue;
        struDecoder = decoder->GetDecoderData();
        struOutput = output;
        return true;
    }
    return false;
}
