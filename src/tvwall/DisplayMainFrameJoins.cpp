// The TV-wall page's big-screen joins: the checks of a rubber-band selection and the join itself.
#include "tvwall/DisplayMainFrame.h"

#include "devices/CBigScreenMgr_Base.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CDecOutput.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGroundMgr.h"

#include "widgets/CInformationDlg.h"
#include "widgets/CWarnDlg.h"
#include "widgets/PublicControlFunc.h"

#include "tvwall/LogCategory.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/TvwallScene.h"
#include "tvwall/control/CBigScreenCtrl.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/monitorinfo/tagMonitorCreateData.h"
#include "tvwall/trees/CItemDecoderBigScreen.h"
#include "tvwall/trees/CItemGroup_Decoder.h"
#include "tvwall/trees/CItemGroup_Matrix.h"
#include "tvwall/trees/CItemMatrixBigScreen.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"

#include "ui_DisplayMainFrame.h"

#include <QStandardItemModel>

#include <algorithm>
#include <cstring>
#include <string>

using nameMonitorInfoData::g_ciInvalidID;

namespace {

// The decoder and output a plain cell is bound to; false when the cell is no plain bound monitor
// (the code says why, 0 when it stays unchanged).
struct tagCellBinding {
    // Empty when the lookup by the cell's stored decoder key failed, in which case CheckCell has
    // already returned false.
    HDecoder hDecoder;
    Korvane::CHandle<Korvane::CDecOutput> hOutput;
    // CountShape compares the left and top edges of this rectangle to tell rows from columns.
    QRect rect;
};

// The tests run from the cell's kind to its binding, its division and finally its output, and the
// first one that fails decides the code. A cell whose information, decoder or output cannot be
// found returns false with iCode as the caller set it. CheckRubberBand starts it at 0, so the
// operator then gets the default text of GetJoinErrorText.
bool CheckCell(const MONITORINFO_ID& id, tagCellBinding& binding, int& iCode)
{
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
    if (!info) return false;
    int state = 0;
    // A plain monitor already joined into a big screen is no cell for another one.
    if (id.enumInfoType != nameMonitorInfoData::enumNormalMonitor ||
        (info->GetMonitorType(state) && state == MonitorInfo_Base::enumCellJoined)) {
        iCode = 1;
        return false;
    }
    int decoderKey = -1;
    int outputNo = -1;
    // Both keys must be read and be zero or more. A negative key counts as unbound, just like one
    // that cannot be read.
    if (!info->GetBindKey1(decoderKey) || !info->GetBindKey2(outputNo) || decoderKey < 0 || outputNo < 0) {
        iCode = 2;
        return false;
    }
    int cells = 0;
    // Only an undivided monitor can become a cell, so one split into 4 windows stops here with
    // code 3.
    if (!info->GetCellCount(cells) || cells != 1) {
        iCode = 3;
        return false;
    }
    // A key can outlive its decoder or output, so the stored numbers are resolved to real objects
    // here. The failure has no code of its own.
    binding.hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(decoderKey);
    if (binding.hDecoder.Empty() || !binding.hDecoder->FindOutputByNo(outputNo, binding.hOutput) ||
        binding.hOutput.Empty())
        return false;
    info->GetRect(binding.rect);
    return true;
}

// A cell of a device big screen placed on the wall, with its output as it was before.
struct tagPlacedCell {
    MONITORINFO_ID id;
    HDecoder hDecoder;
    Korvane::CHandle<Korvane::CDecOutput> hOutput;
    // Copied by CheckPlacedCell before anything is bound. Both ways back, in BindDeviceBigScreen
    // and UndoPlacement, restore from this copy.
    Korvane::tagDecoderOutputData struBefore;
};

// Drops the big screen made by a placement and gives its cells and outputs back their state.
void UndoPlacement(const MONITORINFO_ID& struCreated, const std::vector<tagPlacedCell>& vecPlaced)
{
    // struCreated may be an invalid id when the factory made nothing. The loop over the cells is
    // then the part that matters, because they were bound before the factory was called.
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    // The rove windows the device showed on it go with it.
    std::vector<MONITORINFO_ID> roves;
    if (std::unique_ptr<MonitorInfo_Base> created = infos->GetMonitorInfo(struCreated))
        created->GetChildMonitorIDs(roves, nameMonitorInfoData::enumRoveMonitor);
    // The rove ids were collected above while the big screen's information still existed. Removing
    // that information first would lose the list of its children.
    for (const MONITORINFO_ID& rove : roves) {
        MonitorMgr::GetInstance()->DeleteMonitor(rove);
        infos->RemoveMonitorInfo(rove);
    }
    MonitorMgr::GetInstance()->DeleteMonitor(struCreated);
    infos->RemoveMonitorInfo(struCreated);
    for (const tagPlacedCell& cell : vecPlaced) {
        // The cell goes back to standing alone, without parent or binding. CheckPlacedCell refuses
        // a cell that still has either a decoder key or a parent, so anything left here would
        // block a second attempt.
        CTvwallCtrlCenter::GetInstance()->SetMonitorJoinState(cell.id, MonitorInfo_Base::enumCellAlone);
        if (std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(cell.id)) {
            info->SetParentMonitorID(MONITORINFO_ID());
            info->ClearBinding();
        }
        const Korvane::tagDecoderOutputData& before = cell.struBefore;
        // A row that cannot be written back is logged by the decoder.
        cell.hDecoder->StoreAllOrNone([&] {
            // Position, division and screen type are the three output values BindDeviceBigScreen
            // changes, so these three are written back. They go through StoreAllOrNone because the
            // changed rows were already stored by then.
            cell.hOutput->SetPosition(before.uBackGroundLsh, before.uXPos, before.uYPos);
            cell.hOutput->SetDivideType(before.uDivideType);
            cell.hOutput->SetScreenType(before.uScreenType);
            return true;
        });
    }
}

// The factory takes no big screen without its place, main output and decode channel.
bool IsCompleteBigScreen(const tagMonitorCreateData& create, bool bMatrix)
{
    // Only the join data of the matching kind is tested, since BigScreenRecord fills one of the
    // two and leaves the other at its defaults.
    return create.CheckBaseData() && (bMatrix ? create.struMatrixJoinScreenData.CheckMatrixJoinData()
                                              : create.struDecoderJoinScreenData.CheckDecoderJoinData());
}

// Counts only the cells that share the first cell's top or left edge, so the first must be the top
// left one. With the first at (0,0), cells at (100,0) and (200,0) give 3 columns, a cell at (0,80)
// gives 2 rows, and one at (100,80) changes nothing. A hole inside the block therefore goes
// unnoticed here, and CheckRubberBand finds it by comparing rows times columns with the number of
// cells.
void CountShape(const QRect& first, const QRect& cell, bool bFirst, int& iRows, int& iColumns)
{
    // The first cell starts the count at 1 by 1. Without this branch it would match its own top
    // edge and be counted as an extra column.
    if (bFirst) {
        iRows = 1;
        iColumns = 1;
    } else if (cell.y() == first.y()) {
        ++iColumns;
    } else if (cell.x() == first.x()) {
        ++iRows;
    }
}

// The creation record of a big screen on the cells that start at the first one; the cells are added by the caller.
tagMonitorCreateData BigScreenRecord(int iScreenLsh, bool bMatrix, const tagRowColumn& struShape,
                                     const MonitorInfo_Base& first, int iDeviceKey, int iScreenNo, int iOutputNo,
                                     int iValue)
{
    tagMonitorCreateData create;
    create.iScreenLsh = iScreenLsh;
    create.enumInfoType = bMatrix ? nameMonitorInfoData::enumMainMonitor : nameMonitorInfoData::enumDecoderMainMonitor;
    create.struRowColumn = struShape;
    // Param1 serves as the row and Param2 as the column, the same reading SortCells uses. The big
    // screen thus takes the grid place of its first cell.
    create.iRowIndex = first.GetParam1();
    create.iColumnIndex = first.GetParam2();
    // Matrix and decoder joins keep the same four values in separate records. The caller's bMatrix
    // must agree with the information type set above, or the factory gets a type whose join data
    // is empty.
    if (bMatrix) {
        create.struMatrixJoinScreenData.iMatrixKey = iDeviceKey;
        create.struMatrixJoinScreenData.iScreenNo = iScreenNo;
        create.struMatrixJoinScreenData.iOutputNo = iOutputNo;
        create.struMatrixJoinScreenData.iValue = iValue;
    } else {
        create.struDecoderJoinScreenData.iDecoderKey = iDeviceKey;
        create.struDecoderJoinScreenData.iScreenNo = iScreenNo;
        create.struDecoderJoinScreenData.iOutputNo = iOutputNo;
        create.struDecoderJoinScreenData.iValue = iValue;
    }
    return create;
}

// The view of a matrix or decoder big screen.
std::unique_ptr<MonitorInfo_Base> BigScreenView(const MONITORINFO_ID& struID, bool bMatrix)
{
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    // The two kinds have separate view classes, so bMatrix must match the type the monitor was
    // created with.
    if (bMatrix) return infos->CreateMainMonitorInfo(struID);
    return infos->CreateDecoderMainMonitorInfo(struID);
}

}  // namespace

// A rubber-band selection being joined into a big screen.
struct DisplayMainFrame::tagRubberBandJoin {
    // Sorted row by row before the first check. CheckRubberBand, the device join and the creation
    // record all rely on that order, with the top left cell in front.
    std::vector<MONITORINFO_ID> vecCells;
    // A view of the front cell, fetched again by each CheckRubberBand so that it is current after
    // the operator's answer. CreateJoinedMonitor takes the grid place from it.
    std::unique_ptr<MonitorInfo_Base> pFirst;
    // The decoder of the first cell. For a matrix join this need not be the board that carries the
    // main output.
    HDecoder hDecoder;
    Korvane::tagDecoderData struDecoder;
    // True when the first cell's decoder belongs to no matrix. It selects the decoder or the
    // matrix path in each later step.
    bool bStandAlone = false;
    int iRows = 0;
    int iColumns = 0;
    // The screen chosen in the combo box when the check ran, not m_iCurScreenLsh.
    int iScreenLsh = 0;
    // What the device gave the join.
    int iScreenNo = -1;
    // Filled by the decoder join as well as the matrix join. It is passed on as iValue of the
    // creation record and set on the view before the row is stored.
    int iChannel = -1;
    int iMainOutput = -1;
    // Filled by a matrix join only and left at -1 for a stand-alone decoder. StoreJoinedBigScreen
    // uses it to find the board with the main output.
    int iMainSlot = -1;

    // RollBackJoin picks the clearing command by this value, so it has to follow the same flag as
    // JoinRubberBandOnDevice.
    int Kind() const
    {
        return bStandAlone ? nameMonitorInfoData::enumDecoderMainMonitor : nameMonitorInfoData::enumMainMonitor;
    }
    // The decoder's own key for a stand-alone join, otherwise the key of the matrix it belongs to.
    // The two are different number ranges and only make sense together with Kind.
    int DeviceKey() const { return bStandAlone ? struDecoder.uLsh : struDecoder.uLshMatrix; }
};

// A device big screen of the tree being placed on the wall.
struct DisplayMainFrame::tagDevicePlacement {
    bool bMatrix = false;
    const char* pszPrefix = nullptr;
    MONITORINFO_ID struSelection;
    // Set for a decoder big screen only; a matrix placement leaves it empty and finds a decoder
    // for each cell by slot.
    HDecoder hDecoder;
    Korvane::CHandle<CMatrixDev> hMatrix;
    // Borrowed from the device held in hDecoder or hMatrix and not deleted here.
    CBigScreenMgr_Base* pList = nullptr;
    int iBigScreenId = -1;
    tagDeviceBigScreenInfo struDevice;
    // A typed copy of the join bytes in struDevice. Its struCells run parallel to vecCells, so
    // index i in one is index i in the other.
    tagBRONTEL_BIGSCREENCFG struJoin{};
    int iRows = 0;
    int iColumns = 0;
    std::vector<MONITORINFO_ID> vecCells;
    // The decoder with the big screen's main output: hDecoder itself, or for a matrix the board on
    // the main slot.
    HDecoder hMainDecoder;
    // One entry for each cell that passed CheckPlacedCell, in the order of vecCells. It is
    // complete before BindDeviceBigScreen changes anything.
    std::vector<tagPlacedCell> vecPlaced;
    // Prepared by CheckDeviceBigScreen without its cells; BindDeviceBigScreen adds them once the
    // outputs are stored.
    tagMonitorCreateData struCreate;
};

// Codes 1 to 3 come from CheckCell, 4 to 7 from the matrix check, 21 and 22 from the decoder
// check. Code 0 means a check failed without a reason of its own and ends in the default text.
// iDecoderId is read for code 7 only, so other callers pass -1.
QString DisplayMainFrame::GetJoinErrorText(int iCode, int iDecoderId)
{
    switch (iCode) {
        case 1:
            return tr("All the child screen must be Normal screen!");
        case 2:
            return tr("All the child screen must have the output info!");
        case 3:
            return tr("All the child screen must be 1 divide!");
        case 4:
            return tr("BNC can't be join the screen except bnc1!");
        case 5:
            return tr("All the child screen must be the matrix decoder!");
        case 6:
            return tr("All the child screen must be the same matrix!");
        case 7: {
            // The decoder is looked up again by its id and may be gone by now; without its name
            // the general text is used.
            HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderId);
            if (decoder.Empty()) return tr("Unknow Error!");
            const Korvane::tagDecoderData data = decoder->GetDecoderData();
            // strnlen stops at the size of the field, because a name that fills it completely has
            // no closing zero.
            const QString name = PublicControlFunc::MultiByteToQString(
                std::string(data.szName, strnlen(data.szName, sizeof(data.szName))).c_str(), false);
            return QStringLiteral("%1 %2").arg(
                tr("BNC2 has used, the decoding subsystem of BNC1cannot be used as a large screen."), name);
        }
        case 21:
            return tr("All the child screen must be the same decoder!");
        case 22:
            return tr("Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)");
        default:
            return tr("Unknow Error!");
    }
}

// Works on local values and copies rows and columns out at the very end, so a failed check leaves
// the caller's shape alone. An empty list passes with 0 rows and 0 columns; OnSigSelectRubberBand
// returns before it could get here with one.
bool DisplayMainFrame::CheckMatrixJoinScreens(const std::vector<MONITORINFO_ID>& vecCells, int& iCode, int& iDecoderId,
                                              int& iRows, int& iColumns)
{
    int rows = 0;
    int columns = 0;
    int firstMatrix = -1;
    QRect firstRect;
    for (size_t i = 0; i < vecCells.size(); ++i) {
        tagCellBinding cell;
        if (!CheckCell(vecCells[i], cell, iCode)) return false;
        const Korvane::tagDecoderOutputData& output = cell.hOutput->GetOutputData();
        // The extra output rules hold for type 0 only; other output types go straight on to the
        // matrix test.
        if (output.uOutputType == 0) {
            const unsigned local = cell.hOutput->GetLocalOutputNo();
            if (local != 0) {
                iCode = 4;
                return false;
            }
            // The second BNC output of the board shares its decoding subsystem with the first.
            MONITORINFO_ID other;
            // Looks for a monitor bound to the next output of the same decoder. A cell on output 5
            // with local number 0 is refused when some monitor on the wall is bound to output 6.
            if (CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(cell.hDecoder->GetDecoderID(), output.uOutputNo + 1,
                                                                  other)) {
                iCode = 7;
                iDecoderId = cell.hDecoder->GetDecoderID();
                return false;
            }
        }
        const int matrixKey = cell.hDecoder->GetDecoderData().uLshMatrix;
        // Keys below 1 mean that the decoder belongs to no matrix, the same test that sets
        // bStandAlone in CheckRubberBand.
        if (matrixKey < 1) {
            iCode = 5;
            return false;
        }
        // The first cell sets the matrix and the reference rectangle for the rest, so cells may
        // lie on different decoders as long as these share one matrix.
        if (i == 0) {
            firstMatrix = matrixKey;
            firstRect = cell.rect;
        } else if (matrixKey != firstMatrix) {
            iCode = 6;
            return false;
        }
        CountShape(firstRect, cell.rect, i == 0, rows, columns);
    }
    iRows = rows;
    iColumns = columns;
    return true;
}

bool DisplayMainFrame::CheckDecoderJoinScreens(const std::vector<MONITORINFO_ID>& vecCells, int& iCode, int& iRows,
                                               int& iColumns)
{
    // The smallest supported shape is 2 by 2, so fewer cells are refused before any of them is
    // looked at.
    if (vecCells.size() < 4) {
        iCode = 22;
        return false;
    }
    int rows = 0;
    int columns = 0;
    int firstDecoder = -1;
    QRect firstRect;
    for (size_t i = 0; i < vecCells.size(); ++i) {
        tagCellBinding cell;
        if (!CheckCell(vecCells[i], cell, iCode)) return false;
        // Stricter than the matrix check: the cells must share the decoder itself.
        if (i == 0) {
            firstDecoder = cell.hDecoder->GetDecoderID();
            firstRect = cell.rect;
        } else if (cell.hDecoder->GetDecoderID() != firstDecoder) {
            iCode = 21;
            return false;
        }
        CountShape(firstRect, cell.rect, i == 0, rows, columns);
    }
    // The shapes a decoder joins: 2x2, 2x3, 3x2, 2x4 and 4x2.
    const bool supported = (rows == 2 && columns >= 2 && columns <= 4) || (columns == 2 && rows >= 2 && rows <= 4);
    // A row of 4 cells counts as 1 by 4 and fails, since neither side is 2; 3 by 3 fails for the
    // same reason. Five cells in an uneven 2 by 3 pass here, because only the edges are counted,
    // and are stopped afterwards by CheckRubberBand.
    if (!supported) {
        iCode = 22;
        return false;
    }
    iRows = rows;
    iColumns = columns;
    return true;
}

void DisplayMainFrame::SortCells(std::vector<MONITORINFO_ID>& vecCells)
{
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    // Row and column are read once for each cell and kept beside its id, so the sort itself needs
    // no lookups.
    std::vector<std::pair<std::pair<int, int>, MONITORINFO_ID>> keyed;
    for (const MONITORINFO_ID& id : vecCells) {
        std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(id);
        // A cell whose information is gone gets (-1, -1) and sorts to the front. CheckRubberBand
        // reads the front cell first, finds no information and stops the join.
        const int row = info ? info->GetParam1() : -1;
        const int column = info ? info->GetParam2() : -1;
        keyed.push_back({{row, column}, id});
    }
    // Pairs compare by row and then by column, so (1,0), (0,1), (0,0) becomes (0,0), (0,1), (1,0).
    // Only the keys are compared, and cells with equal keys keep the order of the selection.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    vecCells.clear();
    for (const auto& entry : keyed)
        vecCells.push_back(entry.second);
}

// Called when a step after the device join fails. It clears the join on the device, frees the
// cells, removes the big screen if there is one and then tells the operator. Callers return false
// right after it, so that no later step runs on the undone join.
void DisplayMainFrame::RollBackJoin(int iKind, int iDeviceKey, int iScreenNo,
                                    const std::vector<MONITORINFO_ID>& vecCells, const MONITORINFO_ID& struCreated)
{
    // Matrix and decoder joins are cleared by different commands, and iDeviceKey is a matrix key
    // or a decoder key to match.
    if (iKind == nameMonitorInfoData::enumMainMonitor)
        CBigScreenCtrl::GetInstance()->ClearJoinConfig_Matrix(iDeviceKey, iScreenNo);
    else
        CBigScreenCtrl::GetInstance()->ClearJoinConfig_Decoder(iDeviceKey, iScreenNo);
    for (const MONITORINFO_ID& cell : vecCells) {
        CTvwallCtrlCenter::GetInstance()->SetMonitorJoinState(cell, MonitorInfo_Base::enumCellAlone);
        // The cell's information is reset as well as its join state. CheckCell refuses a monitor
        // whose type is still joined, so the same cells could not be selected for another try
        // otherwise.
        if (std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cell)) {
            info->SetMonitorType(MonitorInfo_Base::enumCellAlone);
            info->SetParentMonitorID(MONITORINFO_ID());
        }
    }
    // Callers pass a default id when no monitor was created yet, and there is nothing to remove
    // then.
    if (struCreated.iInfoID != g_ciInvalidID) {
        // The selection is dropped before the monitor is deleted, so that it does not go on naming
        // a monitor that no longer exists.
        m_pTvwallScene->ClearSelection();
        MonitorMgr::GetInstance()->DeleteMonitor(struCreated);
        CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(struCreated);
    }
    m_pTvwallScene->UpdateScene();
    ShowInformation(tr("Join the big screen failed"), this);
}

// Nothing is written until JoinRubberBandOnDevice. Once that has succeeded, CreateJoinedMonitor
// and StoreJoinedBigScreen undo the device join themselves when they fail, so this method simply
// returns.
void DisplayMainFrame::OnSigSelectRubberBand()
{
    if (!m_bTVWallRight) return;
    tagRubberBandJoin join;
    m_pTvwallScene->GetSelectedMonitorIDs(join.vecCells);
    // CheckRubberBand takes the front cell without a test, so an empty selection must end here.
    if (join.vecCells.empty()) return;
    // The device and the checks see the cells row by row.
    SortCells(join.vecCells);
    if (!CheckRubberBand(join)) return;
    // Any answer other than 1 counts as a refusal and drops the selection. A failed check, by
    // contrast, leaves the cells selected.
    if (ShowWarnDialog(tr("Join Screen"), tr("Do you want to join the screen?"), this) != 1) {
        m_pTvwallScene->ClearSelection();
        return;
    }
    // The question's loop may have changed the cells meanwhile: what is written is checked again.
    if (!CheckRubberBand(join)) return;
    if (!JoinRubberBandOnDevice(join)) return;
    MONITORINFO_ID created;
    Monitor* widget = nullptr;
    if (!CreateJoinedMonitor(join, created, widget)) return;
    tagBigScreenInfo stored;
    if (!StoreJoinedBigScreen(join, created, stored)) return;
    ShowJoinedBigScreen(join, created, widget, stored);
}

// Fills the decoder, the screen and the shape of the join, and overwrites them when it runs a
// second time after the question. It changes nothing on the device or the wall.
bool DisplayMainFrame::CheckRubberBand(tagRubberBandJoin& join)
{
    // Tested here as well as at the start of the slot, because the right may be withdrawn while
    // the question is open.
    if (!m_bTVWallRight) return false;
    join.pFirst = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(join.vecCells.front());
    if (!join.pFirst) return false;
    // The big screen goes on the screen shown: its cells must still lie there.
    join.iScreenLsh = static_cast<int>(m_ui->comboBox->currentData().toUInt());
    int cellScreen = -1;
    // Switching the combo box to another screen during the question ends the join here without a
    // message.
    if (!join.pFirst->GetScreenLsh(cellScreen) || cellScreen != join.iScreenLsh) return false;
    int decoderKey = -1;
    join.pFirst->GetBindKey1(decoderKey);
    join.hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(decoderKey);
    // An unbound first cell has no decoder to ask for, so it is reported with the text of code 2,
    // as CheckCell would do.
    if (join.hDecoder.Empty()) {
        ShowInformation(GetJoinErrorText(2, -1), this);
        return false;
    }
    join.struDecoder = join.hDecoder->GetDecoderData();
    // The first cell alone decides which path is taken. The check that follows then makes sure
    // that the other cells belong to the same decoder or the same matrix.
    join.bStandAlone = join.struDecoder.uLshMatrix < 1;
    int code = 0;
    int failedDecoder = -1;
    if (join.bStandAlone) {
        // A stand-alone decoder of another subsystem type is not joined, and the operator gets no
        // message.
        if (join.struDecoder.wSubSysType != 701) return false;
        if (!CheckDecoderJoinScreens(join.vecCells, code, join.iRows, join.iColumns)) {
            ShowInformation(GetJoinErrorText(code, -1), this);
            return false;
        }
    } else if (!CheckMatrixJoinScreens(join.vecCells, code, failedDecoder, join.iRows, join.iColumns)) {
        ShowInformation(GetJoinErrorText(code, failedDecoder), this);
        return false;
    }
    // A selection that is no full rectangle has no shape to join.
    if (join.iRows * join.iColumns != static_cast<int>(join.vecCells.size())) {
        // Five cells that span 2 rows and 3 columns give 6 and not 5, so they are refused. A
        // decoder join names the supported modes, while a matrix join has no code for this and
        // shows the general text.
        ShowInformation(GetJoinErrorText(join.bStandAlone ? 22 : 0, -1), this);
        return false;
    }
    return true;
}

// Reserves a free screen number and then writes the join. The values the device hands back stay in
// the join record for the steps that follow.
bool DisplayMainFrame::JoinRubberBandOnDevice(tagRubberBandJoin& join)
{
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    CTvwallCtrlCenter* centre = CTvwallCtrlCenter::GetInstance();
    const tagRowColumn shape(join.iRows, join.iColumns);
    if (join.bStandAlone) {
        // Without a free screen number nothing has been written yet, so there is nothing to undo.
        if (!infos->FindFreeDecoderScreenNo(join.DeviceKey(), &join.iScreenNo)) return false;
        int error = 0;
        if (!centre->JoinDecoderBigScreen(join.vecCells.front(), join.iScreenNo, shape, join.vecCells, &join.iChannel,
                                          &join.iMainOutput, &error)) {
            // An error of -1 gets its own text, which asks the operator to set up the output
            // again; other values share the general one.
            ShowInformation(error == -1 ? tr("Output distribution channel decoding, please reconfigure output")
                                        : tr("Join the big screen failed"),
                            this);
            return false;
        }
        return true;
    }
    if (!infos->FindFreeMainScreenNo(join.DeviceKey(), &join.iScreenNo)) return false;
    // Unlike the decoder join this also returns the main slot, because the main output may be on a
    // different board from the first cell.
    if (!centre->JoinMatrixBigScreen(join.DeviceKey(), join.iScreenNo, shape, join.vecCells, &join.iMainSlot,
                                     &join.iChannel, &join.iMainOutput)) {
        ShowInformation(tr("Join the big screen failed"), this);
        return false;
    }
    return true;
}

bool DisplayMainFrame::CreateJoinedMonitor(const tagRubberBandJoin& join, MONITORINFO_ID& struCreated,
                                           Monitor*& pWidget)
{
    // The channel the device assigned travels as iValue, and the place on the wall comes from the
    // first cell.
    tagMonitorCreateData create =
        BigScreenRecord(join.iScreenLsh, !join.bStandAlone, tagRowColumn(join.iRows, join.iColumns), *join.pFirst,
                        join.DeviceKey(), join.iScreenNo, join.iMainOutput, join.iChannel);
    create.vecCellIDs = join.vecCells;
    // Not one the factory takes: the join is undone.
    if (!IsCompleteBigScreen(create, !join.bStandAlone)) {
        // No monitor exists yet, so the default id tells RollBackJoin to skip the removal.
        RollBackJoin(join.Kind(), join.DeviceKey(), join.iScreenNo, join.vecCells, MONITORINFO_ID());
        return false;
    }
    struCreated = TvwallFactory::GetInstance()->CreateMonitor(create);
    pWidget = nullptr;
    if (struCreated.iInfoID == g_ciInvalidID || !MonitorMgr::GetInstance()->FindMonitor(struCreated, pWidget) ||
        !pWidget) {
        // The factory may have returned an id without a widget to be found. Passing the id on lets
        // RollBackJoin remove what was created.
        RollBackJoin(join.Kind(), join.DeviceKey(), join.iScreenNo, join.vecCells, struCreated);
        return false;
    }
    return true;
}

bool DisplayMainFrame::StoreJoinedBigScreen(const tagRubberBandJoin& join, const MONITORINFO_ID& struCreated,
                                            tagBigScreenInfo& struStored)
{
    const bool bMatrix = !join.bStandAlone;
    // The big screen's main output: on the decoder itself, or on the matrix board of the main slot.
    HDecoder mainDecoder = join.hDecoder;
    // The handle starts as the first cell's decoder, which is right for a stand-alone join only.
    // If the slot lookup fails it must be emptied, or the main output would be searched for on the
    // wrong board.
    if (bMatrix &&
        !Korvane::CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(join.DeviceKey(), join.iMainSlot, mainDecoder))
        mainDecoder = HDecoder();
    Korvane::CHandle<Korvane::CDecOutput> output;
    if (mainDecoder.Empty() || !mainDecoder->FindOutputByNo(join.iMainOutput, output) || output.Empty()) {
        // A big screen without its main output cannot be shown: the join is undone.
        RollBackJoin(join.Kind(), join.DeviceKey(), join.iScreenNo, join.vecCells, struCreated);
        return false;
    }
    bool haveKeys = false;
    if (std::unique_ptr<MonitorInfo_Base> view = BigScreenView(struCreated, bMatrix)) {
        // The view is first filled from the main output and then given the channel, so that the
        // keys read from it for the stored row include both.
        view->InitFromDecoderOutput(mainDecoder->GetDecoderData(), output->GetOutputData());
        view->SetValue(join.iChannel);
        haveKeys = view->GetMonitorKeys(struStored);
    }
    // A big screen whose row cannot be stored would be lost at the next start: the join is undone.
    if (!haveKeys || !CTvwallCtrlCenter::GetInstance()->SaveBigScreen(struStored)) {
        RollBackJoin(join.Kind(), join.DeviceKey(), join.iScreenNo, join.vecCells, struCreated);
        return false;
    }
    return true;
}

// Runs only after the row is stored and has no way back: it puts the widget on the scene, updates
// the device's own list and writes the log.
void DisplayMainFrame::ShowJoinedBigScreen(const tagRubberBandJoin& join, const MONITORINFO_ID& struCreated,
                                           Monitor* pWidget, const tagBigScreenInfo& struStored)
{
    m_pTvwallScene->AddMonitor(struCreated, pWidget, nullptr);
    m_pTvwallScene->SetMonitorSceneMode(struCreated, 1, true);
    m_pTvwallScene->UpdateScene();
    m_pTvwallScene->ClearSelection();
    m_pTvwallScene->RefreshMonitor(struCreated);
    if (join.bStandAlone) {
        // The device's list is told as well as the database, so that both know the new big screen.
        // A device without a list is passed over.
        if (CBigScreenMgr_Base* list = join.hDecoder->GetBigScreenMgr()) list->AddBigScreen(struStored);
        LogOperation(1716);
    } else {
        Korvane::CHandle<CMatrixDev> matrix;
        // A matrix that can no longer be found costs only the list entry; the big screen stays
        // stored and shown.
        if (CMatrixManage::GetInstance()->FindMatrix(join.DeviceKey(), matrix) && !matrix.Empty()) {
            if (CBigScreenMgr_Base* list = matrix->GetBigScreenMgr()) list->AddBigScreen(struStored);
        }
        LogOperation(1711);
    }
    // The selection was cleared above, so the tool bar is worked out again without reading a
    // window from the decoder.
    UpdateToolState(false);
}

void DisplayMainFrame::OnSetDecoderBigScreen()
{
    PlaceDeviceBigScreen(false);
}

void DisplayMainFrame::OnSetMatrixBigScreen()
{
    PlaceDeviceBigScreen(true);
}

// The first two steps only read and check. Binding writes the outputs, and storing creates the
// monitor, so a refusal in the first two leaves wall and database as they were.
void DisplayMainFrame::PlaceDeviceBigScreen(bool bMatrix)
{
    tagDevicePlacement placement;
    placement.bMatrix = bMatrix;
    placement.pszPrefix = bMatrix ? "[Vistrel][DisplayMainFrame][OnSetMatrixBigScreen] faild:"
                                  : "[Vistrel][DisplayMainFrame][OnSetDecoderBigScreen] faild:";
    if (!ResolveDeviceBigScreen(placement)) return;
    if (!CheckDeviceBigScreen(placement)) return;
    if (!BindDeviceBigScreen(placement)) return;
    StoreDeviceBigScreen(placement);
}

bool DisplayMainFrame::ResolveDeviceBigScreen(tagDevicePlacement& placement)
{
    const bool bMatrix = placement.bMatrix;
    const char* const prefix = placement.pszPrefix;
    // Both the tree row and the selected monitor are needed: the row names the device's big
    // screen, the monitor says where it goes.
    QStandardItem* item = CurrentTreeItem();
    placement.struSelection = m_pTvwallScene->GetSelectedMonitor();
    if (!item) {
        if (!bMatrix) qCDebug(lcTvwall, "%sNULL == pSelectItem", prefix);
        return false;
    }
    if (placement.struSelection.iInfoID == g_ciInvalidID) {
        if (!bMatrix) qCDebug(lcTvwall, "%sg_ciInvalidID == sel_monitor.iInfoID", prefix);
        return false;
    }
    const int itemKind =
        bMatrix ? static_cast<int>(CItemMatrixBigScreen::enumKind) : static_cast<int>(CItemDecoderBigScreen::enumKind);
    const int groupKind =
        bMatrix ? static_cast<int>(CItemGroup_Matrix::enumKind) : static_cast<int>(CItemGroup_Decoder::enumKind);
    // Item kinds are numbered from Qt's UserType. This test is what makes the static_cast to the
    // big-screen item below valid.
    if (item->type() != QStandardItem::UserType + itemKind) {
        if (!bMatrix) qCDebug(lcTvwall, "%sNULL == pDecoderBig", prefix);
        return false;
    }
    // A top-level row has no parent, so that is ruled out before its type is read. The parent row
    // supplies the device.
    if (!item->parent() || item->parent()->type() != QStandardItem::UserType + groupKind) {
        if (!bMatrix) qCDebug(lcTvwall, "%sNULL == pDecoder", prefix);
        return false;
    }

    if (bMatrix) {
        placement.hMatrix = static_cast<CItemGroup_Matrix*>(item->parent())->GetMatrix();
        placement.iBigScreenId = static_cast<CItemMatrixBigScreen*>(item)->GetBigScreenID();
        if (!placement.hMatrix.Empty()) placement.pList = placement.hMatrix->GetBigScreenMgr();
    } else {
        placement.hDecoder = static_cast<CItemGroup_Decoder*>(item->parent())->GetDecoder();
        placement.iBigScreenId = static_cast<CItemDecoderBigScreen*>(item)->GetBigScreenID();
        if (!placement.hDecoder.Empty()) placement.pList = placement.hDecoder->GetBigScreenMgr();
    }
    // The list's copy in struDevice is used from here on, so later steps do not ask the list for
    // the record again.
    if (!placement.pList || !placement.pList->GetDeviceBigScreen(placement.iBigScreenId, placement.struDevice)) {
        if (bMatrix)
            qCDebug(lcTvwall, "%sGetDeviceBigScreen faild", prefix);
        else
            qCDebug(lcTvwall, "%sGetDeviceBigScreen faild, BigScreenID:%d.", prefix, placement.iBigScreenId);
        return false;
    }
    // The device record keeps the join as raw bytes, so struJoinInfo must be at least as large as
    // the typed structure copied from it.
    std::memcpy(&placement.struJoin, placement.struDevice.struJoinInfo, sizeof(placement.struJoin));
    placement.iRows = placement.struJoin.byRows;
    placement.iColumns = placement.struJoin.byColumns;
    return true;
}

// Also prepares what the later steps need: the cells, the main decoder, the outputs with their old
// values and the creation record.
bool DisplayMainFrame::CheckDeviceBigScreen(tagDevicePlacement& placement)
{
    const bool bMatrix = placement.bMatrix;
    const char* const prefix = placement.pszPrefix;
    const int rows = placement.iRows;
    const int columns = placement.iColumns;
    // The record holds no more cells than that.
    if (rows * columns > CBigScreenCtrl::MAX_BIGSCREENNUM) {
        // The limit comes before the cell loop because CheckPlacedCell uses the cell's index
        // directly on the record's cell array.
        qCDebug(lcTvwall, "%sthe device bigscreen info has %d screens", prefix, rows * columns);
        return false;
    }
    if (!CScreenBackGroundMgr::GetInstance()->IsNormalMonitorBlock(m_iCurScreenLsh, placement.struSelection.iInfoID,
                                                                   rows, columns, placement.vecCells)) {
        qCDebug(lcTvwall, "%sFindScreenMonitorInfoIDs faild", prefix);
        return false;
    }
    // The size test alone is not enough: a record of 0 rows and 3 columns asks for 0 cells and
    // would match an empty block. Requiring both sides to be at least 1 also ensures that
    // BindDeviceBigScreen has a first cell to work with.
    if (rows < 1 || columns < 1 || static_cast<int>(placement.vecCells.size()) != rows * columns) {
        ShowInformation(tr("Insufficient number of the large screen monitor."), this);
        return false;
    }
    std::unique_ptr<MonitorInfo_Base> selected =
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(placement.struSelection);
    if (!selected) return false;

    // The main decoder: the decoder itself, or the matrix board on the main slot.
    placement.hMainDecoder = placement.hDecoder;
    if (bMatrix && !Korvane::CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(
                       placement.hMatrix->GetMatrixLsh(), placement.struJoin.byMainSource, placement.hMainDecoder)) {
        qCDebug(lcTvwall, "%sFindDecoderBySlotNo faild, MainSlotNo:%d.", prefix, placement.struJoin.byMainSource);
        return false;
    }

    // Every cell and its output are checked before anything is bound.
    for (size_t i = 0; i < placement.vecCells.size(); ++i) {
        // Each successful call adds one entry to vecPlaced. A failure part way leaves some entries
        // there, but the placement ends and nothing was bound.
        if (!CheckPlacedCell(placement, i)) return false;
    }

    const tagDeviceBigScreenInfo& device = placement.struDevice;
    const int deviceKey = bMatrix ? placement.hMatrix->GetMatrixLsh() : placement.hDecoder->GetDecoderID();
    // Screen number, main output and channel value come from the device's record, because the big
    // screen already exists on the device and is only being shown on the wall.
    placement.struCreate = BigScreenRecord(m_iCurScreenLsh, bMatrix, tagRowColumn(rows, columns), *selected, deviceKey,
                                           device.uScreenIndex, device.uOutputNo, device.uValue1);
    // Not one the factory takes: nothing is bound.
    if (!IsCompleteBigScreen(placement.struCreate, bMatrix)) {
        qCDebug(lcTvwall, "%sthe device bigscreen info has no main output or channel", prefix);
        return false;
    }
    return true;
}

bool DisplayMainFrame::CheckPlacedCell(tagDevicePlacement& placement, size_t uIndex)
{
    const char* const prefix = placement.pszPrefix;
    const int child = static_cast<int>(uIndex);
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(placement.vecCells[uIndex]);
    if (!info) return false;
    int bound = -1;
    MONITORINFO_ID parent;
    // A cell is free when it has neither a decoder nor a parent. The parent is asked for only if
    // no decoder key of zero or more was found.
    if ((info->GetBindKey1(bound) && bound >= 0) || (info->GetParentMonitorID(parent) && parent.IsValid())) {
        qCDebug(lcTvwall, "%sthe child monitor has a decoder info,childIndex:%d", prefix, child);
        return false;
    }
    const tagBRONTEL_SINGLESCREENCFG& entry = placement.struJoin.struCells[uIndex];
    // Position and output number both count as unset at 0 and at 255, so a record with such an
    // entry is refused as a whole.
    if (entry.byPosition == 0 || entry.byPosition == 255 || entry.byOutputNo == 0 || entry.byOutputNo == 255) {
        qCDebug(lcTvwall, "%sthe device bigscreen info has a invalid screen,childIndex:%d", prefix, child);
        return false;
    }
    tagPlacedCell cell;
    cell.id = placement.vecCells[uIndex];
    // Right for a decoder, whose cells are its own outputs. For a matrix the lookup by slot
    // replaces it, and each cell may get a different board.
    cell.hDecoder = placement.hDecoder;
    if (placement.bMatrix && !Korvane::CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(
                                 placement.hMatrix->GetMatrixLsh(), entry.bySlot, cell.hDecoder)) {
        qCDebug(lcTvwall, "%sfind the childoutput faild,childIndex %d, child slotNo:%d.", prefix, child, entry.bySlot);
        return false;
    }
    if (cell.hDecoder.Empty() || !cell.hDecoder->FindOutputByNo(entry.byOutputNo, cell.hOutput) ||
        cell.hOutput.Empty()) {
        qCDebug(lcTvwall, "%sfind the childoutput faild,childIndex %d, child %s:%d.", prefix, child,
                placement.bMatrix ? "dispNum" : "dispnum", entry.byOutputNo);
        return false;
    }
    // Must be taken before BindDeviceBigScreen runs, since that overwrites the position, division
    // and screen type.
    cell.struBefore = cell.hOutput->GetOutputData();
    placement.vecPlaced.push_back(cell);
    return true;
}

// Expects vecPlaced to have at least one entry, which CheckDeviceBigScreen guarantees by refusing
// shapes below 1 by 1.
bool DisplayMainFrame::BindDeviceBigScreen(tagDevicePlacement& placement)
{
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    const std::vector<tagPlacedCell>& placed = placement.vecPlaced;
    // The output rows of every cell are written together (one database, whatever their decoders) or not at all.
    const bool bBound = placed.front().hDecoder->StoreAllOrNone([&] {
        for (const tagPlacedCell& cell : placed) {
            std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(cell.id);
            info->SetCellCount(1);
            // The cell takes over the output's data first; after that the output is given the
            // cell's place on the wall.
            info->InitFromDecoderOutput(cell.hDecoder->GetDecoderData(), cell.hOutput->GetOutputData());
            cell.hOutput->SetPosition(m_iCurScreenLsh, info->GetParam1(), info->GetParam2());
            cell.hOutput->SetDivideType(1);
            // Marks the output as part of a big screen, which is the state CheckCell looks for
            // when it refuses a joined monitor.
            cell.hOutput->SetScreenType(MonitorInfo_Base::enumCellJoined);
        }
        // The steps in this block report no failure of their own, so a false result comes from
        // StoreAllOrNone itself.
        return true;
    });
    if (!bBound) {
        for (const tagPlacedCell& cell : placed) {
            // The rows were not stored, so only the values held in memory are put back.
            // UndoPlacement has to write rows because it runs after they were stored.
            cell.hOutput->RestoreOutputData(cell.struBefore);
            if (std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(cell.id)) info->ClearBinding();
        }
        ShowInformation(tr("Join the big screen failed"), this);
        return false;
    }
    // The cells join the creation record only after the outputs are stored, in the order of the
    // device's own cell list.
    for (const tagPlacedCell& cell : placed)
        placement.struCreate.vecCellIDs.push_back(cell.id);
    return true;
}

// The outputs are already stored as joined here, so each failure has to go through UndoPlacement
// before returning.
void DisplayMainFrame::StoreDeviceBigScreen(tagDevicePlacement& placement)
{
    const bool bMatrix = placement.bMatrix;
    const MONITORINFO_ID created = TvwallFactory::GetInstance()->CreateMonitor(placement.struCreate);
    std::unique_ptr<MonitorInfo_Base> view;
    // An invalid id gets no view, so a factory that made nothing and a view that cannot be made
    // take the same way out.
    if (created.IsValid()) view = BigScreenView(created, bMatrix);
    if (!view) {
        // The cells and outputs bound above are given back.
        UndoPlacement(created, placement.vecPlaced);
        return;
    }
    const HDecoder& mainDecoder = placement.hMainDecoder;
    Korvane::CHandle<Korvane::CDecOutput> mainOutput;
    // With the main output found, the view is filled from it and redrawn. If only the decoder is
    // known, the big screen is at least bound to that decoder.
    if (!mainDecoder.Empty() && mainDecoder->FindOutputByNo(placement.struDevice.uOutputNo, mainOutput) &&
        !mainOutput.Empty()) {
        view->InitFromDecoderOutput(mainDecoder->GetDecoderData(), mainOutput->GetOutputData());
        MonitorMgr::GetInstance()->RefreshMonitor(created);
    } else if (!mainDecoder.Empty()) {
        view->SetBindKey1(mainDecoder->GetDecoderID());
    }
    if (bMatrix) TvwallFactory::GetInstance()->RecreateMonitor(m_iCurScreenLsh, created);

    CBigScreenMgr_Base* list = placement.pList;
    // Marked as shown before the row is saved, so the failure branch below has to set it back to
    // false.
    list->SetDeviceBigScreenState(placement.iBigScreenId, true);
    tagBigScreenInfo stored;
    // A new view is taken here, since a matrix monitor has just been recreated and the stored keys
    // should come from its present state.
    std::unique_ptr<MonitorInfo_Base> keys = BigScreenView(created, bMatrix);
    // Not stored, the big screen would be gone at the next start: the placement is undone.
    if (!keys || !keys->GetMonitorKeys(stored) || !CTvwallCtrlCenter::GetInstance()->SaveBigScreen(stored)) {
        list->SetDeviceBigScreenState(placement.iBigScreenId, false);
        UndoPlacement(created, placement.vecPlaced);
        // Redraws the screen after the cells were given back, before the operator reads the
        // message.
        OnScreenBackGroundChanged();
        ShowInformation(tr("Join the big screen failed"), this);
        return;
    }
    // The device's list knows it as stored: its next refresh marks it shown, not free.
    list->AddBigScreen(stored);
    // The tree offers big screens that can still be placed, so the one now on the wall leaves it.
    // This waits until the row is saved, because the failure branches do not put it back.
    if (CTvwallStreamModelEx* streams = StreamModel()) {
        if (bMatrix)
            streams->RemoveMatrixBigScreen(placement.hMatrix, placement.iBigScreenId);
        else
            streams->RemoveDecoderBigScreen(placement.hDecoder, placement.iBigScreenId);
    }
    OnScreenBackGroundChanged();
}
