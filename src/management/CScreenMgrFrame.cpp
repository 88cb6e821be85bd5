/*
 * Drives the table of big screens and turns button presses and double clicks into changes of the
 * stored screens. The view shows a sorting proxy over a model taken from the model manager, so a
 * view row has to be mapped to the source before that model is read or changed. An edit passes the
 * rights check and a modal dialog, then reaches the model, the operation log and the display; a
 * configuration run may follow with its own log entry and refresh. The management right and the
 * selection together decide which buttons are enabled.
 */
#include "management/CScreenMgrFrame.h"

#include "ui_CScreenMgrFrame.h"

#include "devices/CScreenBackGroundMgr.h"
#include "management/AddScreenDlg.h"
#include "management/CScreenCfgDlg.h"
#include "management/IDisplayRefresh.h"
#include "management/ScreenModel.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/trees/ModelManager.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/CWarnDlg.h"
#include "widgets/PublicControlFunc.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The sort role of column 1.
const int kRowSortRole = 234;

}  // namespace

CScreenMgrFrame::CScreenMgrFrame(QWidget* parent)
    : CBaseFrame(parent),
      m_ui(new Ui::CScreenMgrFrame),
      m_pScreenModel(nullptr),
      m_pProxyModel(nullptr),
      m_bManageRight(true)
{
    m_ui->setupUi(this);
    // A missing model or one of another type leaves this null, so the slots that edit screens test
    // it before use.
    m_pScreenModel =
        qobject_cast<ScreenModel*>(ModelManager::GetInstance()->GetModel(ModelManager::enumBigScreenTable));

    connect(m_ui->m_pAddBtn_2, &QPushButton::clicked, this, &CScreenMgrFrame::OnAddScreenClicked);
    connect(m_ui->m_pModifyBtn_2, &QPushButton::clicked, this, &CScreenMgrFrame::OnModifyScreenClicked);
    connect(m_ui->m_pRemoveBtn_2, &QPushButton::clicked, this, &CScreenMgrFrame::OnRemoveScreenClicked);
    connect(m_ui->m_pConfigBtn_2, &QPushButton::clicked, this, &CScreenMgrFrame::OnConfigScreenCliked);

    CTreeView* pView = m_ui->m_pTreeView_2;
    pView->SetRootIsDecorated(false);
    pView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSourceModel(m_pScreenModel);
    m_pProxyModel->setFilterKeyColumn(0);
    pView->setModel(m_pProxyModel);
    // Stored order until the operator sorts by a column.
    pView->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's current indicator, so the indicator has to be
    // cleared to -1 before this call.
    pView->setSortingEnabled(true);
    pView->setCurrentIndex(m_pProxyModel->index(0, 0));

    QItemSelectionModel* pSelection = pView->selectionModel();
    connect(pSelection, &QItemSelectionModel::selectionChanged, this, &CScreenMgrFrame::OnSelectionChanged);
    connect(pView->header(), &QHeaderView::sectionClicked, this, &CScreenMgrFrame::OnSortTable);
    // The first row became current before the signal was connected, so the buttons are brought
    // into line by a direct call.
    OnSelectionChanged(pSelection->selection(), QItemSelection());
    connect(pView, &QAbstractItemView::doubleClicked, this, &CScreenMgrFrame::OnDoubleClicked);
}

// Defined where the generated form class is complete; the forward declaration in the header is not
// enough for the unique_ptr to delete it.
CScreenMgrFrame::~CScreenMgrFrame() = default;

int CScreenMgrFrame::GetFrameType()
{
    return FrameType;
}

void CScreenMgrFrame::ApplyManageRight()
{
    if (!m_bManageRight) {
        m_ui->m_pAddBtn_2->setEnabled(false);
        m_ui->m_pConfigBtn_2->setEnabled(false);
        m_ui->m_pModifyBtn_2->setEnabled(false);
        m_ui->m_pRemoveBtn_2->setEnabled(false);
        m_ui->m_pTreeView_2->setEnabled(false);
        return;
    }
    // Adding needs no selection, so the table and the add button come back unconditionally; the
    // other three depend on the selected rows and are left to OnSelectionChanged.
    m_ui->m_pTreeView_2->setEnabled(true);
    m_ui->m_pAddBtn_2->setEnabled(true);
    OnSelectionChanged(m_ui->m_pTreeView_2->selectionModel()->selection(), QItemSelection());
}

void CScreenMgrFrame::SetManageRight(bool right)
{
    m_bManageRight = right;
    ApplyManageRight();
}

void CScreenMgrFrame::OnSelectionChanged(QItemSelection selected, QItemSelection deselected)
{
    (void)selected;
    (void)deselected;
    // The arguments carry just the difference, so the count comes from the selection model. One
    // selected row enables all three buttons, three rows leave removal alone enabled.
    const int iRows = m_ui->m_pTreeView_2->selectionModel()->selectedRows(0).size();
    const bool bRight = m_bManageRight;
    m_ui->m_pRemoveBtn_2->setEnabled(bRight && iRows >= 1);
    m_ui->m_pModifyBtn_2->setEnabled(bRight && iRows == 1);
    m_ui->m_pConfigBtn_2->setEnabled(bRight && iRows == 1);
}

void CScreenMgrFrame::OnSortTable(int iColumn)
{
    // A changed role makes the proxy sort again by itself, so no sort call follows.
    m_pProxyModel->setSortRole(iColumn == 1 ? kRowSortRole : static_cast<int>(Qt::DisplayRole));
}

void CScreenMgrFrame::OnDoubleClicked(QModelIndex index)
{
    (void)index;
    OnModifyScreenClicked();
}

void CScreenMgrFrame::Report(int iCode)
{
    IHostWallServices::Get()->ReportOperation(iCode);
}

void CScreenMgrFrame::RefreshDisplay()
{
    IDisplayRefresh::Get()->RefreshDisplayFrame();
}

QModelIndex CScreenMgrFrame::CurrentSourceIndex() const
{
    return m_pProxyModel->mapToSource(m_ui->m_pTreeView_2->selectionModel()->currentIndex());
}

bool CScreenMgrFrame::RunConfigDialog(int uLsh, int rows, int columns, bool* pbChanged)
{
    CScreenCfgDlg dialog(this);
    // On this path pbChanged is not written, so callers start their flag at false.
    if (!dialog.InitScreen(uLsh, rows, columns)) {
        ShowInformation(tr("Screen Config Frame init failed"), this, false);
        return false;
    }
    // Closing and accepting end the dialog alike; what counts is whether it changed anything.
    CModalSeam::Exec(&dialog);
    dialog.ClearScene();
    if (pbChanged) *pbChanged = dialog.HasChanged();
    return true;
}

void CScreenMgrFrame::OnAddScreenClicked()
{
    // The slot is public and can be reached without the button, so the right is checked here
    // again.
    if (!m_bManageRight || !m_pScreenModel) return;
    if (m_ui->m_pTreeView_2->GetRowCount() >= MAX_SCREENS) {
        ShowInformation(tr("Screen number already achieved maximum."), this, false);
        return;
    }
    // The dialog fills this record through the pointer, so the record has to outlive it. The inner
    // block ends the dialog before the configuration dialog can open, and bInputConfig carries the
    // answer out.
    tagMatrixBackGround record;
    bool bInputConfig = false;
    {
        AddScreenDlg dialog(&record, this);
        dialog.SetMode(AddScreenDlg::enumAddMode);
        dialog.SetOkBtnText(tr("Add"));
        if (CModalSeam::Exec(&dialog) != QDialog::Accepted) return;
        bInputConfig = dialog.IsInputConfig();
    }
    m_pScreenModel->AddRow(record);
    // The new screen is the model's last row, wherever a sorted view shows it.
    m_ui->m_pTreeView_2->setCurrentIndex(
        m_pProxyModel->mapFromSource(m_pScreenModel->index(m_pScreenModel->rowCount() - 1, 0)));
    // Logged before any configuration, so a configuration that fails to start or changes nothing
    // still leaves the added screen on record.
    Report(enumOpAddScreen);
    RefreshDisplay();

    if (!bInputConfig) return;
    bool bChanged = false;
    if (!RunConfigDialog(record.uLsh, record.uRow, record.uColumn, &bChanged)) return;
    if (bChanged) Report(enumOpScreenConfig);
    RefreshDisplay();
}

void CScreenMgrFrame::OnModifyScreenClicked()
{
    if (!m_bManageRight || !m_pScreenModel) return;
    const QModelIndex source = CurrentSourceIndex();
    if (!source.isValid()) return;
    tagMatrixBackGround record;
    if (!m_pScreenModel->GetRowData(source, &record)) return;
    // The dialog edits the same record, so the old size is copied first. A 2 x 3 screen that comes
    // back as 2 x 3 needs no refresh yet; one that comes back as 3 x 3 does.
    const int iOldRow = record.uRow;
    const int iOldColumn = record.uColumn;
    bool bInputConfig = false;
    {
        AddScreenDlg dialog(&record, this);
        dialog.SetMode(AddScreenDlg::enumModifyMode);
        dialog.SetOkBtnText(tr("Modify"));
        if (CModalSeam::Exec(&dialog) != QDialog::Accepted) return;
        bInputConfig = dialog.IsInputConfig();
    }
    m_pScreenModel->ModifyRow(source.row(), &record);
    Report(enumOpModifyScreen);
    // A new name alone leaves the wall as it is.
    if (record.uRow != iOldRow || record.uColumn != iOldColumn) RefreshDisplay();

    if (!bInputConfig) return;
    bool bChanged = false;
    if (!RunConfigDialog(record.uLsh, record.uRow, record.uColumn, &bChanged)) return;
    if (bChanged) Report(enumOpScreenConfig);
    RefreshDisplay();
}

void CScreenMgrFrame::OnConfigScreenCliked()
{
    if (!m_bManageRight || !m_pScreenModel) return;
    const QModelIndex source = CurrentSourceIndex();
    if (!source.isValid()) return;
    tagMatrixBackGround record;
    if (!m_pScreenModel->GetRowData(source, &record)) return;
    bool bChanged = false;
    if (!RunConfigDialog(record.uLsh, record.uRow, record.uColumn, &bChanged)) return;
    if (bChanged) Report(enumOpScreenConfig);
    RefreshDisplay();
}

void CScreenMgrFrame::CloseScreenMonitors(int uLsh)
{
    std::vector<MONITORINFO_ID> vecIDs;
    if (!CScreenBackGroundMgr::GetInstance()->GetMonitorIDs(uLsh, vecIDs)) return;
    // Windows go before the big screens that hold them, big screens before the cells they join.
    const auto rank = [](const MONITORINFO_ID& id) {
        // A plain cell, a big screen and a rove window listed in that order get ranks 2, 1 and 0,
        // and so are closed in reverse.
        switch (id.enumInfoType) {
            case nameMonitorInfoData::enumRoveMonitor:
            case nameMonitorInfoData::enumScreenCtrlRoveMonitor:
                return 0;
            case nameMonitorInfoData::enumNormalMonitor:
                return 2;
            default:
                return 1;
        }
    };
    std::stable_sort(vecIDs.begin(), vecIDs.end(),
                     [&rank](const MONITORINFO_ID& a, const MONITORINFO_ID& b) { return rank(a) < rank(b); });
    CTvwallCtrlCenter* pCenter = CTvwallCtrlCenter::GetInstance();
    CMonitorInfoMgr* pRegistry = CMonitorInfoMgr::GetInstance();
    for (const MONITORINFO_ID& id : vecIDs) {
        std::vector<MONITORINFO_ID> vecCells;
        // The cells are noted before the close, while the monitor can still be looked up; a
        // monitor without an entry yields none.
        if (std::unique_ptr<MonitorInfo_Base> info = pRegistry->GetMonitorInfo(id))
            info->GetChildMonitorIDs(vecCells, nameMonitorInfoData::enumNormalMonitor);
        // A plain cell joins no others, so there is nothing to free when the device refuses to
        // close it.
        if (pCenter->CloseMonitor(id) || id.enumInfoType == nameMonitorInfoData::enumNormalMonitor) continue;
        // The device kept it: the screen goes all the same, so the wall lets it go, its cells free again.
        for (const MONITORINFO_ID& cellID : vecCells)
            pCenter->SetMonitorJoinState(cellID, 1);
        pCenter->ReleaseMonitor(id);
    }
}

void CScreenMgrFrame::OnRemoveScreenClicked()
{
    if (!m_bManageRight || !m_pScreenModel) return;
    QModelIndexList selected = m_ui->m_pTreeView_2->selectionModel()->selectedRows(0);
    if (selected.isEmpty()) return;
    // Puts the topmost selected view row first; its number later places the current row.
    std::sort(selected.begin(), selected.end(), PublicControlFunc::ModelIndexRowLessThan);
    if (ShowWarnDialog(tr("Remove"), tr("Are you sure you want to delete selected background?"), this) == 0) return;

    const int iFirstRow = selected.first().row();
    // Source rows, highest first: removing one leaves the rows below it in place, however the view sorts.
    std::vector<int> vecSourceRows;
    for (const QModelIndex& index : selected) {
        const QModelIndex source = m_pProxyModel->mapToSource(index);
        if (source.isValid()) vecSourceRows.push_back(source.row());
    }
    // Source rows 1, 4 and 2 are handled as 4, 2, 1. In rising order, removing row 1 would move
    // the others to 1 and 3, and the next removals would hit the wrong screens.
    std::sort(vecSourceRows.begin(), vecSourceRows.end(), std::greater<int>());

    bool bRemoved = false;
    for (int iRow : vecSourceRows) {
        tagMatrixBackGround record;
        if (!m_pScreenModel->GetRowData(m_pScreenModel->index(iRow, 0), &record)) break;
        CloseScreenMonitors(record.uLsh);
        // A screen whose rows cannot be deleted stays, in the list too.
        if (!CTvwallCtrlCenter::GetInstance()->RemoveScreen(record.uLsh)) {
            ShowInformation(tr("Failed to save the screen."), this, false);
            continue;
        }
        // The list follows the control centre, not the other way round. Three removed screens give
        // three log entries but a single refresh at the end.
        m_pScreenModel->RemoveRow(static_cast<unsigned int>(iRow));
        Report(enumOpRemoveScreen);
        bRemoved = true;
    }
    if (!bRemoved) return;

    // Counted in view rows: with row 3 as the topmost selected, row 2 becomes current, and row 0
    // stays 0. An emptied table gives an invalid index, so no row is current.
    const int iCurrent = iFirstRow > 0 ? iFirstRow - 1 : 0;
    m_ui->m_pTreeView_2->setCurrentIndex(m_pProxyModel->index(iCurrent, 0));
    RefreshDisplay();
}
