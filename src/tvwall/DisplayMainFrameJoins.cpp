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

#include "tvwall/CBigScreenCtrl.h"
#include "tvwall/CDecoderMainMonitorInfo.h"
#include "tvwall/CItemDecoderBigScreen.h"
#include "tvwall/CItemGroup_Decoder.h"
#include "tvwall/CItemGroup_Matrix.h"
#include "tvwall/CItemMatrixBigScreen.h"
#include "tvwall/CMonitorInfoMgr.h"
#include "tvwall/CTvwallCtrlCenter.h"
#include "tvwall/CTvwallStreamModelEx.h"
#include "tvwall/LogCategory.h"
#include "tvwall/MainMonitorInfo.h"
#include "tvwall/ModelManager.h"
#include "tvwall/MonitorInfo_Base.h"
#include "tvwall/MonitorMgr.h"
#include "tvwall/TvwallFactory.h"
#include "tvwall/TvwallScene.h"
#include "tvwall/tagMonitorCreateData.h"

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
    HDecoder hDecoder;
    Korvane::CHandle<Korvane::CDecOutput> hOutput;
    QRect rect;
};

bool CheckCell(const MONITORINFO_ID& id, tagCellBinding& binding, int& iCode)
{
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
    if (!info) return false;
    int state = 0;
    // A plain monitor already joined into a big screen has the state 3.
    if (id.enumInfoType != nameMonitorInfoData::enumNormalMonitor || (info->GetMonitorType(state) && state == 3)) {
        iCode = 1;
        return false;
    }
    int decoderKey = -1;
    int outputNo = -1;
    if (!info->GetBindKey1(decoderKey) || !info->GetBindKey2(outputNo) || decoderKey < 0 || outputNo < 0) {
        iCode = 2;
        return false;
    }
    int cells = 0;
    if (!info->GetCellCount(cells) || cells != 1) {
        iCode = 3;
        return false;
    }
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
    Korvane::tagDecoderOutputData struBefore;
};

// Drops the big screen made by a placement and gives its cells and outputs back their state.
void UndoPlacement(const MONITORINFO_ID& struCreated, const std::vector<tagPlacedCell>& vecPlaced)
{
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    // The rove windows the device showed on it go with it.
    std::vector<MONITORINFO_ID> roves;
    if (std::unique_ptr<MonitorInfo_Base> created = infos->GetMonitorInfo(struCreated))
        created->GetChildMonitorIDs(roves, nameMonitorInfoData::enumRoveMonitor);
    for (const MONITORINFO_ID& rove : roves) {
        MonitorMgr::GetInstance()->DeleteMonitor(rove);
        infos->RemoveMonitorInfo(rove);
    }
    MonitorMgr::GetInstance()->DeleteMonitor(struCreated);
    infos->RemoveMonitorInfo(struCreated);
    for (const tagPlacedCell& cell : vecPlaced) {
        CTvwallCtrlCenter::GetInstance()->SetMonitorJoinState(cell.id, 1);
        if (std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(cell.id)) {
            info->SetParentMonitorID(MONITORINFO_ID());
            info->ClearBinding();
        }
        const Korvane::tagDecoderOutputData& before = cell.struBefore;
        // A row that cannot be written back is logged by the decoder.
        cell.hDecoder->StoreAllOrNone([&] {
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
    return create.CheckBaseData() && (bMatrix ? create.struMatrixJoinScreenData.CheckMatrixJoinData()
                                              : create.struDecoderJoinScreenData.CheckDecoderJoinData());
}

void CountShape(const QRect& first, const QRect& cell, bool bFirst, int& iRows, int& iColumns)
{
    if (bFirst) {
        iRows = 1;
        iColumns = 1;
    } else if (cell.y() == first.y()) {
        ++iColumns;
    } else if (cell.x() == first.x()) {
        ++iRows;
    }
}

}  // namespace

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
            HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderId);
            if (decoder.Empty()) return tr("Unknow Error!");
            const Korvane::tagDecoderData data = decoder->GetDecoderData();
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
        if (output.uOutputType == 0) {
            const unsigned local = cell.hOutput->GetLocalOutputNo();
            if (local != 0) {
                iCode = 4;
                return false;
            }
            // The second BNC output of the board shares its decoding subsystem with the first.
            MONITORINFO_ID other;
            if (CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(cell.hDecoder->GetDecoderID(), output.uOutputNo + 1,
                                                                  other)) {
                iCode = 7;
                iDecoderId = cell.hDecoder->GetDecoderID();
                return false;
            }
        }
        const int matrixKey = cell.hDecoder->GetDecoderData().uLshMatrix;
        if (matrixKey < 1) {
            iCode = 5;
            return false;
        }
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
    std::vector<std::pair<std::pair<int, int>, MONITORINFO_ID>> keyed;
    for (const MONITORINFO_ID& id : vecCells) {
        std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(id);
        const int row = info ? info->GetParam1() : -1;
        const int column = info ? info->GetParam2() : -1;
        keyed.push_back({{row, column}, id});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    vecCells.clear();
    for (const auto& entry : keyed)
        vecCells.push_back(entry.second);
}

void DisplayMainFrame::RollBackJoin(int iKind, int iDeviceKey, int iScreenNo,
                                    const std::vector<MONITORINFO_ID>& vecCells, const MONITORINFO_ID& struCreated)
{
    if (iKind == nameMonitorInfoData::enumMainMonitor)
        CBigScreenCtrl::GetInstance()->ClearJoinConfig_Matrix(iDeviceKey, iScreenNo);
    else
        CBigScreenCtrl::GetInstance()->ClearJoinConfig_Decoder(iDeviceKey, iScreenNo);
    for (const MONITORINFO_ID& cell : vecCells) {
        CTvwallCtrlCenter::GetInstance()->SetMonitorJoinState(cell, 1);
        if (std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cell)) {
            info->SetMonitorType(1);
            info->SetParentMonitorID(MONITORINFO_ID());
        }
    }
    if (struCreated.iInfoID != g_ciInvalidID) {
        m_pTvwallScene->ClearSelection();
        MonitorMgr::GetInstance()->DeleteMonitor(struCreated);
        CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(struCreated);
    }
    m_pTvwallScene->UpdateScene();
    ShowInformation(tr("Join the big screen failed"), this);
}

void DisplayMainFrame::OnSigSelectRubberBand()
{
    if (!m_bTVWallRight) return;
    std::vector<MONITORINFO_ID> cells;
    m_pTvwallScene->GetSelectedMonitorIDs(cells);
    if (cells.empty()) return;
    // The device and the checks see the cells row by row.
    SortCells(cells);

    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<MonitorInfo_Base> first;
    HDecoder decoder;
    Korvane::tagDecoderData decoderData;
    bool standAlone = false;
    int rows = 0;
    int columns = 0;
    int screenLsh = 0;
    // The checks of the selection, with their notice on failure.
    auto checkSelection = [&]() -> bool {
        if (!m_bTVWallRight) return false;
        first = infos->GetMonitorInfo(cells.front());
        if (!first) return false;
        // The big screen goes on the screen shown: its cells must still lie there.
        screenLsh = static_cast<int>(m_ui->comboBox->currentData().toUInt());
        int cellScreen = -1;
        if (!first->GetScreenLsh(cellScreen) || cellScreen != screenLsh) return false;
        int decoderKey = -1;
        first->GetBindKey1(decoderKey);
        decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(decoderKey);
        if (decoder.Empty()) {
            ShowInformation(GetJoinErrorText(2, -1), this);
            return false;
        }
        decoderData = decoder->GetDecoderData();
        standAlone = decoderData.uLshMatrix < 1;
        int code = 0;
        int failedDecoder = -1;
        if (standAlone) {
            if (decoderData.wSubSysType != 701) return false;
            if (!CheckDecoderJoinScreens(cells, code, rows, columns)) {
                ShowInformation(GetJoinErrorText(code, -1), this);
                return false;
            }
        } else if (!CheckMatrixJoinScreens(cells, code, failedDecoder, rows, columns)) {
            ShowInformation(GetJoinErrorText(code, failedDecoder), this);
            return false;
        }
        // A selection that is no full rectangle has no shape to join.
        if (rows * columns != static_cast<int>(cells.size())) {
            ShowInformation(GetJoinErrorText(standAlone ? 22 : 0, -1), this);
            return false;
        }
        return true;
    };
    if (!checkSelection()) return;
    if (ShowWarnDialog(tr("Join Screen"), tr("Do you want to join the screen?"), this) != 1) {
        m_pTvwallScene->ClearSelection();
        return;
    }
    // The question's loop may have changed the cells meanwhile: what is written is checked again.
    if (!checkSelection()) return;

    const int kind = standAlone ? nameMonitorInfoData::enumDecoderMainMonitor : nameMonitorInfoData::enumMainMonitor;
    const int deviceKey = standAlone ? decoderData.uLsh : decoderData.uLshMatrix;
    int screenNo = -1;
    int channel = -1;
    int mainOutput = -1;
    int mainSlot = -1;
    const tagRowColumn shape(rows, columns);
    if (standAlone) {
        if (!infos->FindFreeDecoderScreenNo(deviceKey, &screenNo)) return;
        int error = 0;
        if (!CTvwallCtrlCenter::GetInstance()->JoinDecoderBigScreen(cells.front(), screenNo, shape, cells, &channel,
                                                                    &mainOutput, &error)) {
            ShowInformation(error == -1 ? tr("Output distribution channel decoding, please reconfigure output")
                                        : tr("Join the big screen failed"),
                            this);
            return;
        }
    } else {
        if (!infos->FindFreeMainScreenNo(deviceKey, &screenNo)) return;
        if (!CTvwallCtrlCenter::GetInstance()->JoinMatrixBigScreen(deviceKey, screenNo, shape, cells, &mainSlot,
                                                                   &channel, &mainOutput)) {
            ShowInformation(tr("Join the big screen failed"), this);
            return;
        }
    }

    tagMonitorCreateData create;
    create.iScreenLsh = screenLsh;
    create.enumInfoType = static_cast<nameMonitorInfoData::MonitorInfoType>(kind);
    create.struRowColumn = shape;
    create.iRowIndex = first->GetParam1();
    create.iColumnIndex = first->GetParam2();
    create.vecCellIDs = cells;
    if (standAlone) {
        create.struDecoderJoinScreenData.iDecoderKey = deviceKey;
        create.struDecoderJoinScreenData.iScreenNo = screenNo;
        create.struDecoderJoinScreenData.iOutputNo = mainOutput;
        create.struDecoderJoinScreenData.iValue = channel;
    } else {
        create.struMatrixJoinScreenData.iMatrixKey = deviceKey;
        create.struMatrixJoinScreenData.iScreenNo = screenNo;
        create.struMatrixJoinScreenData.iOutputNo = mainOutput;
        create.struMatrixJoinScreenData.iValue = channel;
    }
    // Not one the factory takes: the join is undone.
    if (!IsCompleteBigScreen(create, !standAlone)) {
        RollBackJoin(kind, deviceKey, screenNo, cells, MONITORINFO_ID());
        return;
    }
    const MONITORINFO_ID created = TvwallFactory::GetInstance()->CreateMonitor(create);
    Monitor* widget = nullptr;
    if (created.iInfoID == g_ciInvalidID || !MonitorMgr::GetInstance()->FindMonitor(created, widget) || !widget) {
        RollBackJoin(kind, deviceKey, screenNo, cells, created);
        return;
    }

    // The big screen's main output: on the decoder itself, or on the matrix board of the main slot.
    HDecoder mainDecoder = decoder;
    if (!standAlone && !Korvane::CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(deviceKey, mainSlot, mainDecoder))
        mainDecoder = HDecoder();
    Korvane::CHandle<Korvane::CDecOutput> output;
    if (mainDecoder.Empty() || !mainDecoder->FindOutputByNo(mainOutput, output) || output.Empty()) {
        // A big screen without its main output cannot be shown: the join is undone.
        RollBackJoin(kind, deviceKey, screenNo, cells, created);
        return;
    }

    tagBigScreenInfo stored;
    bool haveKeys = false;
    if (standAlone) {
        std::unique_ptr<CDecoderMainMonitorInfo> view = infos->CreateDecoderMainMonitorInfo(created);
        if (view) {
            view->InitFromDecoderOutput(mainDecoder->GetDecoderData(), output->GetOutputData());
            view->SetValue(channel);
            haveKeys = view->GetMonitorKeys(stored);
        }
    } else {
        std::unique_ptr<MainMonitorInfo> view = infos->CreateMainMonitorInfo(created);
        if (view) {
            view->InitFromDecoderOutput(mainDecoder->GetDecoderData(), output->GetOutputData());
            view->SetValue(channel);
            haveKeys = view->GetMonitorKeys(stored);
        }
    }
    // A big screen whose row cannot be stored would be lost at the next start: the join is undone.
    if (!haveKeys || !CTvwallCtrlCenter::GetInstance()->SaveBigScreen(stored)) {
        RollBackJoin(kind, deviceKey, screenNo, cells, created);
        return;
    }

    m_pTvwallScene->AddMonitor(created, widget, nullptr);
    m_pTvwallScene->SetMonitorSceneMode(created, 1, true);
    m_pTvwallScene->UpdateScene();
    m_pTvwallScene->ClearSelection();
    m_pTvwallScene->RefreshMonitor(created);
    if (standAlone) {
        if (CBigScreenMgr_Base* list = decoder->GetBigScreenMgr()) list->AddBigScreen(stored);
        LogOperation(1716);
    } else {
        Korvane::CHandle<CMatrixDev> matrix;
        if (CMatrixManage::GetInstance()->FindMatrix(deviceKey, matrix) && !matrix.Empty()) {
            if (CBigScreenMgr_Base* list = matrix->GetBigScreenMgr()) list->AddBigScreen(stored);
        }
        LogOperation(1711);
    }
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

void DisplayMainFrame::PlaceDeviceBigScreen(bool bMatrix)
{
    const char* const prefix = bMatrix ? "[Vistrel][DisplayMainFrame][OnSetMatrixBigScreen] faild:"
                                       : "[Vistrel][DisplayMainFrame][OnSetDecoderBigScreen] faild:";
    auto* model = qobject_cast<QStandardItemModel*>(m_ui->m_pGroupTree->model());
    const QModelIndex index = m_ui->m_pGroupTree->currentIndex();
    QStandardItem* item = model && index.isValid() ? model->itemFromIndex(index) : nullptr;
    const MONITORINFO_ID selection = m_pTvwallScene->GetSelectedMonitor();
    if (!item) {
        if (!bMatrix) qCDebug(lcTvwall, "%sNULL == pSelectItem", prefix);
        return;
    }
    if (selection.iInfoID == g_ciInvalidID) {
        if (!bMatrix) qCDebug(lcTvwall, "%sg_ciInvalidID == sel_monitor.iInfoID", prefix);
        return;
    }
    const int itemKind =
        bMatrix ? static_cast<int>(CItemMatrixBigScreen::enumKind) : static_cast<int>(CItemDecoderBigScreen::enumKind);
    const int groupKind =
        bMatrix ? static_cast<int>(CItemGroup_Matrix::enumKind) : static_cast<int>(CItemGroup_Decoder::enumKind);
    if (item->type() != QStandardItem::UserType + itemKind) {
        if (!bMatrix) qCDebug(lcTvwall, "%sNULL == pDecoderBig", prefix);
        return;
    }
    if (!item->parent() || item->parent()->type() != QStandardItem::UserType + groupKind) {
        if (!bMatrix) qCDebug(lcTvwall, "%sNULL == pDecoder", prefix);
        return;
    }

    HDecoder decoder;
    Korvane::CHandle<CMatrixDev> matrix;
    CBigScreenMgr_Base* list = nullptr;
    int bigScreenId = -1;
    if (bMatrix) {
        matrix = static_cast<CItemGroup_Matrix*>(item->parent())->GetMatrix();
        bigScreenId = static_cast<CItemMatrixBigScreen*>(item)->GetBigScreenID();
        if (!matrix.Empty()) list = matrix->GetBigScreenMgr();
    } else {
        decoder = static_cast<CItemGroup_Decoder*>(item->parent())->GetDecoder();
        bigScreenId = static_cast<CItemDecoderBigScreen*>(item)->GetBigScreenID();
        if (!decoder.Empty()) list = decoder->GetBigScreenMgr();
    }
    tagDeviceBigScreenInfo device;
    if (!list || !list->GetDeviceBigScreen(bigScreenId, device)) {
        if (bMatrix)
            qCDebug(lcTvwall, "%sGetDeviceBigScreen faild", prefix);
        else
            qCDebug(lcTvwall, "%sGetDeviceBigScreen faild, BigScreenID:%d.", prefix, bigScreenId);
        return;
    }
    tagBRONTEL_BIGSCREENCFG join;
    std::memcpy(&join, device.struJoinInfo, sizeof(join));
    const int rows = join.byRows;
    const int columns = join.byColumns;
    // The record holds no more cells than that.
    if (rows * columns > CBigScreenCtrl::MAX_BIGSCREENNUM) {
        qCDebug(lcTvwall, "%sthe device bigscreen info has %d screens", prefix, rows * columns);
        return;
    }

    std::vector<MONITORINFO_ID> cells;
    if (!CScreenBackGroundMgr::GetInstance()->IsNormalMonitorBlock(m_iCurScreenLsh, selection.iInfoID, rows, columns,
                                                                   cells)) {
        qCDebug(lcTvwall, "%sFindScreenMonitorInfoIDs faild", prefix);
        return;
    }
    if (rows < 1 || columns < 1 || static_cast<int>(cells.size()) != rows * columns) {
        ShowInformation(tr("Insufficient number of the large screen monitor."), this);
        return;
    }
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<MonitorInfo_Base> selected = infos->GetMonitorInfo(selection);
    if (!selected) return;

    // The main decoder: the decoder itself, or the matrix board on the main slot.
    HDecoder mainDecoder = decoder;
    if (bMatrix && !Korvane::CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(matrix->GetMatrixLsh(),
                                                                                 join.byMainSource, mainDecoder)) {
        qCDebug(lcTvwall, "%sFindDecoderBySlotNo faild, MainSlotNo:%d.", prefix, join.byMainSource);
        return;
    }

    // Every cell and its output are checked before anything is bound.
    std::vector<tagPlacedCell> placed;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int child = static_cast<int>(i);
        std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(cells[i]);
        if (!info) return;
        int bound = -1;
        MONITORINFO_ID parent;
        if ((info->GetBindKey1(bound) && bound >= 0) || (info->GetParentMonitorID(parent) && parent.IsValid())) {
            qCDebug(lcTvwall, "%sthe child monitor has a decoder info,childIndex:%d", prefix, child);
            return;
        }
        const tagBRONTEL_SINGLESCREENCFG& entry = join.struCells[i];
        if (entry.byPosition == 0 || entry.byPosition == 255 || entry.byOutputNo == 0 || entry.byOutputNo == 255) {
            qCDebug(lcTvwall, "%sthe device bigscreen info has a invalid screen,childIndex:%d", prefix, child);
            return;
        }
        tagPlacedCell cell;
        cell.id = cells[i];
        cell.hDecoder = decoder;
        if (bMatrix && !Korvane::CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(matrix->GetMatrixLsh(),
                                                                                     entry.bySlot, cell.hDecoder)) {
            qCDebug(lcTvwall, "%sfind the childoutput faild,childIndex %d, child slotNo:%d.", prefix, child,
                    entry.bySlot);
            return;
        }
        if (cell.hDecoder.Empty() || !cell.hDecoder->FindOutputByNo(entry.byOutputNo, cell.hOutput) ||
            cell.hOutput.Empty()) {
            qCDebug(lcTvwall, "%sfind the childoutput faild,childIndex %d, child %s:%d.", prefix, child,
                    bMatrix ? "dispNum" : "dispnum", entry.byOutputNo);
            return;
        }
        cell.struBefore = cell.hOutput->GetOutputData();
        placed.push_back(cell);
    }

    tagMonitorCreateData create;
    create.iScreenLsh = m_iCurScreenLsh;
    create.enumInfoType = bMatrix ? nameMonitorInfoData::enumMainMonitor : nameMonitorInfoData::enumDecoderMainMonitor;
    create.struRowColumn = tagRowColumn(rows, columns);
    create.iRowIndex = selected->GetParam1();
    create.iColumnIndex = selected->GetParam2();
    if (bMatrix) {
        create.struMatrixJoinScreenData.iMatrixKey = matrix->GetMatrixLsh();
        create.struMatrixJoinScreenData.iScreenNo = device.uScreenIndex;
        create.struMatrixJoinScreenData.iOutputNo = device.uOutputNo;
        create.struMatrixJoinScreenData.iValue = device.uValue1;
    } else {
        create.struDecoderJoinScreenData.iDecoderKey = decoder->GetDecoderID();
        create.struDecoderJoinScreenData.iScreenNo = device.uScreenIndex;
        create.struDecoderJoinScreenData.iOutputNo = device.uOutputNo;
        create.struDecoderJoinScreenData.iValue = device.uValue1;
    }
    // Not one the factory takes: nothing is bound.
    if (!IsCompleteBigScreen(create, bMatrix)) {
        qCDebug(lcTvwall, "%sthe device bigscreen info has no main output or channel", prefix);
        return;
    }
    // The output rows of every cell are written together (one database, whatever their decoders) or not at all.
    const bool bBound = placed.front().hDecoder->StoreAllOrNone([&] {
        for (const tagPlacedCell& cell : placed) {
            std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(cell.id);
            info->SetCellCount(1);
            info->InitFromDecoderOutput(cell.hDecoder->GetDecoderData(), cell.hOutput->GetOutputData());
            cell.hOutput->SetPosition(m_iCurScreenLsh, info->GetParam1(), info->GetParam2());
            cell.hOutput->SetDivideType(1);
            cell.hOutput->SetScreenType(3);
        }
        return true;
    });
    if (!bBound) {
        for (const tagPlacedCell& cell : placed) {
            cell.hOutput->RestoreOutputData(cell.struBefore);
            if (std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(cell.id)) info->ClearBinding();
        }
        ShowInformation(tr("Join the big screen failed"), this);
        return;
    }
    for (const tagPlacedCell& cell : placed)
        create.vecCellIDs.push_back(cell.id);

    const MONITORINFO_ID created = TvwallFactory::GetInstance()->CreateMonitor(create);
    std::unique_ptr<MonitorInfo_Base> view;
    if (created.IsValid())
        view = bMatrix ? std::unique_ptr<MonitorInfo_Base>(infos->CreateMainMonitorInfo(created))
                       : std::unique_ptr<MonitorInfo_Base>(infos->CreateDecoderMainMonitorInfo(created));
    if (!view) {
        // The cells and outputs bound above are given back.
        UndoPlacement(created, placed);
        return;
    }
    Korvane::CHandle<Korvane::CDecOutput> mainOutput;
    if (!mainDecoder.Empty() && mainDecoder->FindOutputByNo(device.uOutputNo, mainOutput) && !mainOutput.Empty()) {
        view->InitFromDecoderOutput(mainDecoder->GetDecoderData(), mainOutput->GetOutputData());
        MonitorMgr::GetInstance()->RefreshMonitor(created);
    } else if (!mainDecoder.Empty()) {
        view->SetBindKey1(mainDecoder->GetDecoderID());
    }
    if (bMatrix) TvwallFactory::GetInstance()->RecreateMonitor(m_iCurScreenLsh, created);

    list->SetDeviceBigScreenState(bigScreenId, true);
    tagBigScreenInfo stored;
    bool haveKeys = false;
    if (bMatrix) {
        if (std::unique_ptr<MainMonitorInfo> keys = infos->CreateMainMonitorInfo(created))
            haveKeys = keys->GetMonitorKeys(stored);
    } else if (std::unique_ptr<CDecoderMainMonitorInfo> keys = infos->CreateDecoderMainMonitorInfo(created)) {
        haveKeys = keys->GetMonitorKeys(stored);
    }
    // Not stored, the big screen would be gone at the next start: the placement is undone.
    if (!haveKeys || !CTvwallCtrlCenter::GetInstance()->SaveBigScreen(stored)) {
        list->SetDeviceBigScreenState(bigScreenId, false);
        UndoPlacement(created, placed);
        OnScreenBackGroundChanged();
        ShowInformation(tr("Join the big screen failed"), this);
        return;
    }
    // The device's list knows it as stored: its next refresh marks it shown, not free.
    list->AddBigScreen(stored);
    if (CTvwallStreamModelEx* streams =
            dynamic_cast<CTvwallStreamModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree))) {
        if (bMatrix)
            streams->RemoveMatrixBigScreen(matrix, bigScreenId);
        else
            streams->RemoveDecoderBigScreen(decoder, bigScreenId);
    }
    OnScreenBackGroundChanged();
}
