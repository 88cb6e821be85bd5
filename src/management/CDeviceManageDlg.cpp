/*
 * Shows the shared device table in a tree view through a sort and filter proxy, and turns button
 * clicks, double clicks, searches and header clicks into actions on it. View indexes belong to the
 * proxy, so a slot that acts on a device maps them back to the table model before it asks for the
 * handle. The add, modify, delete, configure and discovery slots test the manage right themselves,
 * whatever state the controls are in. An accepted dialog or a removed row is then reported as an
 * operation-log code. The table model may be null, so code that reads it tests it first.
 */
#include "management/CDeviceManageDlg.h"

#include "devices/CDecoderMgr.h"
#include "devices/DeviceTypeCodes.h"
#include "management/CAddDecoderDlg.h"
#include "management/DecodeDevModel.h"
#include "management/QtTirox.h"
#include "remoteconfig/CDecoderConfig.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/trees/ModelManager.h"
#include "widgets/CBaseDialog.h"
#include "widgets/CHeaderView.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CWarnDlg.h"
#include "widgets/PublicControlFunc.h"

#include "ui_CDeviceManageDlg.h"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <cstring>

CDeviceManageDlg::CDeviceManageDlg(QWidget* parent)
    : CBaseFrame(parent),
      m_ui(new Ui::m_pDeviceManageDlg),
      m_pDecodeDevModel(nullptr),
      m_bManageRight(true),
      m_bSupportScreenCtrl(true),
      m_pProxyModel(nullptr)
{
    m_ui->setupUi(this);
    // The model belongs to the shared ModelManager and is not deleted here. The cast leaves null
    // when the manager has no table of this type; the proxy then stays without a source.
    m_pDecodeDevModel =
        dynamic_cast<DecodeDevModel*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDeviceTable));
    InitDlg();
}

CDeviceManageDlg::~CDeviceManageDlg() = default;

int CDeviceManageDlg::GetFrameType()
{
    return FrameType;
}

bool CDeviceManageDlg::InitDlg()
{
    CTreeView* view = m_ui->m_pTreeView;
    auto* header = new CHeaderView(Qt::Horizontal, view);
    header->setSectionsMovable(false);
    header->setSectionsClickable(true);
    view->setHeader(header);
    view->setAllColumnsShowFocus(true);
    view->setIndentation(0);
    view->setExpandsOnDoubleClick(false);
    view->setRootIsDecorated(false);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);

    // The proxy has to be in place before the view is wired: setModel gives the view a new
    // selection model, and the selectionChanged connection below must be made on that one.
    m_pProxyModel = new QSortFilterProxyModel(this);
    if (m_pDecodeDevModel) m_pProxyModel->setSourceModel(m_pDecodeDevModel);
    m_pProxyModel->setFilterKeyColumn(0);
    m_pProxyModel->setFilterCaseSensitivity(Qt::CaseSensitive);
    // Each row is judged by its own text in column 0. A server that does not match is hidden
    // together with its controllers, even when one of them matches.
    m_pProxyModel->setRecursiveFilteringEnabled(false);
    view->setModel(m_pProxyModel);
    view->setColumnWidth(0, 120);
    view->setColumnWidth(1, 240);
    view->setColumnWidth(2, 360);
    // Rows keep the manager's order until the operator sorts.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's indicator, so the indicator must already be
    // at -1 here; otherwise the table would open sorted by a column.
    view->setSortingEnabled(true);
    view->expandAll();
    // New rows of the table (an add, a server's controllers) show expanded too.
    connect(m_pProxyModel, &QAbstractItemModel::rowsInserted, view, [view] { view->expandAll(); });

    // This selects the first row before selectionChanged is connected, so no slot runs for it; the
    // call of OnSelectionChanged further down makes up for that.
    view->setCurrentIndex(m_pProxyModel->index(0, 0));

    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceManageDlg::OnSelectionChanged);
    connect(view, &QAbstractItemView::doubleClicked, this, &CDeviceManageDlg::OnDoubleClicked);
    connect(m_ui->m_pAddBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnAddDeviceClicked);
    connect(m_ui->m_pModifyBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnModifyDeviceClicked);
    connect(m_ui->m_pRemoveBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnRemoveDeviceClicked);
    connect(m_ui->m_pConfigBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnConfigDeviceClicked);
    connect(m_ui->m_pTIROXBtn, &QPushButton::clicked, this, &CDeviceManageDlg::OnShowTIROX);
    connect(header, &QHeaderView::sectionClicked, this, &CDeviceManageDlg::OnSortTable);
    connect(m_ui->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CDeviceManageDlg::OnSearchDev);

    m_ui->m_pModifyBtn->setEnabled(false);
    m_ui->m_pRemoveBtn->setEnabled(false);
    m_ui->m_pConfigBtn->setEnabled(false);
    m_ui->m_pAddBtn->setEnabled(true);
    view->expandAll();
    // Brings the buttons in line with the row selected above. With an empty table the count is 0
    // and the three row buttons stay disabled.
    OnSelectionChanged(view->selectionModel()->selection(), QItemSelection());

    m_ui->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_ui->m_pSearchEdit->setValidator(new CRegExpValidator(32, m_ui->m_pSearchEdit));
    m_ui->m_pSearchEdit->hide();
    return true;
}

void CDeviceManageDlg::Report(int code)
{
    IHostWallServices::Get()->ReportOperation(code);
}

int CDeviceManageDlg::TopLevelRows() const
{
    return m_pProxyModel->rowCount();
}

// A row outside the shown table gives an invalid index, which leaves the view without a current
// row; no range check is needed before the call.
void CDeviceManageDlg::MakeRowCurrent(int row)
{
    m_ui->m_pTreeView->setCurrentIndex(m_pProxyModel->index(row, 0));
}

void CDeviceManageDlg::MakeDeviceCurrent(const HDecoder& device)
{
    if (!m_pDecodeDevModel || device.Empty()) return;
    // Walks the top-level source rows from the last one up, so controllers are not searched. The
    // hit is mapped through the proxy because sorting can show it in another row; a row hidden by
    // the filter maps to an invalid index.
    for (int row = m_pDecodeDevModel->rowCount() - 1; row >= 0; --row) {
        if (m_pDecodeDevModel->GetDecoderOfRow(row) != device) continue;
        m_ui->m_pTreeView->setCurrentIndex(m_pProxyModel->mapFromSource(m_pDecodeDevModel->index(row, 0)));
        return;
    }
}

void CDeviceManageDlg::OnAddDeviceClicked()
{
    if (!m_bManageRight) return;
    if (TopLevelRows() >= enumMaxDevices) {
        ShowInformation(tr("Decoder number already achieved maximum."), this, false);
        return;
    }
    CAddDecoderDlg dialog(HDecoder(), m_bSupportScreenCtrl, this);
    dialog.SetManageRight(m_bManageRight);
    dialog.SetTitle(tr("Add Decoder Device"));
    dialog.SetOkBtnText(tr("Add"));
    // A cancelled dialog leaves both the current row and the log as they were.
    if (CModalSeam::Exec(&dialog) != QDialog::Accepted) return;
    MakeDeviceCurrent(dialog.GetDecoder());
    Report(enumLogAdd);
}

void CDeviceManageDlg::OnModifyDeviceClicked()
{
    if (!m_bManageRight || !m_pDecodeDevModel) return;
    // The current index is edited, not the selection. Without a current row the mapped index is
    // invalid and the slot ends quietly.
    const QModelIndex source = m_pProxyModel->mapToSource(m_ui->m_pTreeView->selectionModel()->currentIndex());
    if (!source.isValid()) return;
    const HDecoder decoder = m_pDecodeDevModel->GetDecoder(source);
    if (decoder.Empty()) return;
    CAddDecoderDlg dialog(decoder, m_bSupportScreenCtrl, this);
    dialog.SetManageRight(m_bManageRight);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetOkBtnText(tr("Modify"));
    if (CModalSeam::Exec(&dialog) == QDialog::Accepted) Report(enumLogModify);
}

// The index is not needed: the click has already made its row current, and the modify slot reads
// the current index.
void CDeviceManageDlg::OnDoubleClicked(QModelIndex)
{
    OnModifyDeviceClicked();
}

void CDeviceManageDlg::OnRemoveDeviceClicked()
{
    if (!m_bManageRight || !m_pDecodeDevModel) return;
    if (ShowWarnDialog(tr("Information"), tr("Delete the selected decoder?"), this) == 0) return;
    CTreeView* view = m_ui->m_pTreeView;
    if (!view->currentIndex().isValid()) return;
    QModelIndexList rows = view->selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end(), PublicControlFunc::ModelIndexRowLessThan);
    // Remembers the view row when exactly one top-level row is selected. Several rows, or a single
    // controller, give -1.
    const int singleRow = rows.size() == 1 && !rows.first().parent().isValid() ? rows.first().row() : -1;

    // Source rows that stay valid while others go: controllers first, each list from the last row up.
    QList<QPersistentModelIndex> controllers;
    // Removing a row shifts the ones below it, so plain indexes would soon point to other devices.
    // Persistent indexes follow their rows and turn invalid when the row goes.
    QList<QPersistentModelIndex> devices;
    for (const QModelIndex& index : rows) {
        const QModelIndex source = m_pProxyModel->mapToSource(index);
        if (!source.isValid()) continue;
        (source.parent().isValid() ? controllers : devices).append(QPersistentModelIndex(source));
    }
    // Sorts by the parent's row first, then by the own row, both descending. Controllers 0 and 1
    // of server row 2 and controller 3 of server row 5 go in the order 5/3, 2/1, 2/0.
    auto byRowDescending = [](const QPersistentModelIndex& a, const QPersistentModelIndex& b) {
        if (a.parent() != b.parent()) return a.parent().row() > b.parent().row();
        return a.row() > b.row();
    };
    std::sort(controllers.begin(), controllers.end(), byRowDescending);
    std::sort(devices.begin(), devices.end(), byRowDescending);
    // Controllers go before devices. If a server went first, the indexes of its selected
    // controllers would turn invalid, and their removal would be skipped and not reported.
    for (const QList<QPersistentModelIndex>* list : {&controllers, &devices}) {
        for (const QPersistentModelIndex& index : *list) {
            if (!index.isValid()) continue;
            // Reports once per row that the model really removed; a refused row stays out of the
            // log.
            if (m_pDecodeDevModel->RemoveRow(index.row(), index.parent())) Report(enumLogDelete);
        }
    }
    // After deleting row 5 alone, row 4 becomes current. Row 0, several rows or a controller lead
    // to row 0.
    MakeRowCurrent(singleRow > 0 ? singleRow - 1 : 0);
}

void CDeviceManageDlg::OnConfigDeviceClicked()
{
    if (!m_bManageRight || !m_pDecodeDevModel) return;
    const QModelIndex source = m_pProxyModel->mapToSource(m_ui->m_pTreeView->selectionModel()->currentIndex());
    if (!source.isValid()) return;
    HDecoder decoder = m_pDecodeDevModel->GetDecoder(source);
    if (decoder.Empty()) return;
    if (!decoder->IsLogin()) decoder->Login();
    // The result of Login is not read; the user ID decides. A negative ID means that there is no
    // login to configure with.
    const int loginId = decoder->GetUserID();
    if (loginId < 0) {
        ShowInformation(tr("Login failed!"), this, false);
        return;
    }
    CDecoderConfig dialog(this);
    dialog.SetTitle(tr("Decoder Parameters"));
    dialog.m_lUserID = loginId;
    // The login ID must be set before this call, and the dialog opens only when the device's
    // information could be shown.
    if (!dialog.ShowDeviceInfo()) {
        ShowInformation(tr("Login failed!"), this, false);
        return;
    }
    // Closing the dialog with OK is not enough for a log entry: blocks must have been written. A
    // screen server is logged as 26, other kinds as 14.
    if (CModalSeam::Exec(&dialog) == 1 && dialog.HasWrittenBlocks())
        Report(decoder->GetDeviceKind() == DeviceTypeCodes::kDeviceKindScreenServer ? enumLogConfigServer
                                                                                    : enumLogConfig);
}

void CDeviceManageDlg::OnShowTIROX()
{
    if (!m_bManageRight) return;
    std::vector<HDecoder> devices;
    Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(devices);
    std::vector<std::string> serials;
    for (const HDecoder& device : devices) {
        if (device.Empty()) continue;
        const Korvane::tagDecoderData data = device->GetDecoderData();
        // strnlen stops at the end of the field, so an identifier that fills the whole array
        // without a terminator is read correctly.
        serials.emplace_back(data.szIdentifier, strnlen(data.szIdentifier, sizeof(data.szIdentifier)));
    }

    CBaseDialog dialog(this, false, false, false, false, true);
    dialog.SetTitle(tr("Online Device"));
    dialog.SetCloseBtnVisible(true);
    // The window is created without a parent and deleted by hand on each way out. A deleted widget
    // leaves its parent's child list, so the dialog does not delete it again.
    auto* window = new QtTirox(serials, 3, nullptr, Qt::WindowFlags());
    window->SetManageRight(m_bManageRight);
    connect(window, &QtTirox::CancleBtn_Clicked, &dialog, &QDialog::reject);
    connect(window, &QtTirox::SelectDevBtn_Clicked, &dialog, &QDialog::accept);
    dialog.SetCentralWidget(window);
    dialog.resize(window->width(), window->height() + 30);
    if (CModalSeam::Exec(&dialog) != QDialog::Accepted || window->m_strSelectDevList.isEmpty()) {
        delete window;
        return;
    }
    // The limit is tested after the choice, so the online devices can still be looked at when the
    // table is full.
    if (TopLevelRows() >= enumMaxDevices) {
        delete window;
        ShowInformation(tr("Decoder number already achieved maximum."), this, false);
        return;
    }
    CAddDecoderDlg add(HDecoder(), m_bSupportScreenCtrl, this);
    add.SetManageRight(m_bManageRight);
    add.SetTitle(tr("Add Decoder"));
    add.SetOkBtnText(tr("Add"));
    // A copy of the first chosen device, taken because the list goes with the window below.
    // Further chosen devices are not used.
    const TIROX_DEVICE_INFO chosen = window->m_strSelectDevList.first();
    add.SetAddressAndPort(
        QString::fromLatin1(chosen.szIPAddr, static_cast<int>(strnlen(chosen.szIPAddr, sizeof(chosen.szIPAddr)))),
        QString::number(chosen.dwPort));
    delete window;
    if (CModalSeam::Exec(&add) != QDialog::Accepted) return;
    MakeDeviceCurrent(add.GetDecoder());
    Report(enumLogAdd);
}

void CDeviceManageDlg::OnSelectionChanged(QItemSelection, QItemSelection)
{
    // Counts the selection anew instead of using the arguments, so other methods can call this by
    // hand. With three rows selected, remove is enabled while modify and configure are not.
    const int count = m_ui->m_pTreeView->selectionModel()->selectedRows(0).size();
    m_ui->m_pRemoveBtn->setEnabled(count != 0);
    m_ui->m_pModifyBtn->setEnabled(count == 1);
    m_ui->m_pConfigBtn->setEnabled(count == 1);
}

void CDeviceManageDlg::ApplyManageRight()
{
    CTreeView* view = m_ui->m_pTreeView;
    if (m_bManageRight) {
        view->setEnabled(true);
        m_ui->m_pAddBtn->setEnabled(true);
        m_ui->m_pTIROXBtn->setEnabled(true);
        // The row buttons must not simply be switched on with the right; they depend on how many
        // rows are selected.
        OnSelectionChanged(view->selectionModel()->selection(), QItemSelection());
        return;
    }
    m_ui->m_pAddBtn->setEnabled(false);
    m_ui->m_pConfigBtn->setEnabled(false);
    m_ui->m_pModifyBtn->setEnabled(false);
    m_ui->m_pRemoveBtn->setEnabled(false);
    m_ui->m_pTIROXBtn->setEnabled(false);
    view->setEnabled(false);
}

void CDeviceManageDlg::SetManageRight(bool right)
{
    m_bManageRight = right;
}

void CDeviceManageDlg::SetSupportScreenCtrl(bool supported)
{
    // The flag is read when an add or modify dialog is built, so a change does not reach a dialog
    // that is already open.
    m_bSupportScreenCtrl = supported;
}

void CDeviceManageDlg::OnSearchDev(QString text)
{
    // A fixed text: no character of the operator's text has a meaning of its own.
    m_pProxyModel->setFilterFixedString(text.trimmed());
    // The filter may have hidden the current row, so the first shown row takes over. An empty text
    // shows the whole table again.
    MakeRowCurrent(0);
}

void CDeviceManageDlg::OnSortTable(int iColumn)
{
    m_pProxyModel->setSortRole(iColumn == DecodeDevModel::enumColumnIP ? int(DecodeDevModel::enumRoleIPSortKey)
                                                                       : int(Qt::DisplayRole));
}
