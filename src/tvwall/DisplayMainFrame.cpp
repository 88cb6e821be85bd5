/*
 * Runs the TV wall page: it fills the canvas with the monitors of the chosen wall screen, turns
 * drops, buttons and menu entries into device commands, and takes in the host's changes to
 * devices, groups and streams. Most commands act on the monitor selected in the scene, and drops
 * also on the stream tree's current item, both read when the command runs. The constructor builds
 * the controls, scene and trees before it connects them, and the page stays disabled until the
 * logins end or the wait limit passes. UpdateToolState works out which buttons fit the selection.
 */
#include "tvwall/DisplayMainFrame.h"

#include "data/MatrixDataProcess.h"
#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/CScreenCtrl.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCError.h"

#include "widgets/CBaseDialog.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/PublicControlFunc.h"

#include "tvwall/LogCategory.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/TvwallScene.h"
#include "tvwall/control/CBigScreenCtrl.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/IHostDecodeSources.h"
#include "tvwall/control/IHostStreamCatalogue.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/control/ITvwallStartup.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/dialogs/CDecodeState.h"
#include "tvwall/dialogs/CScreenPicAdjust.h"
#include "tvwall/dialogs/CUpdateLogo.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"
#include "tvwall/monitorinfo/tagMonitorCreateData.h"
#include "tvwall/monitorinfo/tagMonitorInfoUseType.h"
#include "tvwall/ptz/CPTZControlWnd.h"
#include "tvwall/ptz/CTvwallPTZControl.h"
#include "tvwall/trees/CItemGroup.h"
#include "tvwall/trees/CItemGroup_Matrix.h"
#include "tvwall/trees/CItemMatrixSignal.h"
#include "tvwall/trees/CItemScreenSignal.h"
#include "tvwall/trees/CItemStream.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"
#include "tvwall/trees/_tag_struct_Item.h"

#include "ui_CTVWallDecOut.h"
#include "ui_DisplayMainFrame.h"

#include <Brontel.h>

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QHideEvent>
#include <QMenu>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTimer>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using nameMonitorInfoData::g_ciInvalidID;

namespace {

// One limit for the whole process, not per page. The start-up timer compares against it while
// logins are pending, so a change made during a running wait counts from the next tick on.
int g_iLoginWaitLimitMs = DisplayMainFrame::DEFAULT_LOGIN_WAIT_MS;

const char* const kCheckedIcon = ":/images/public/CheckBox/checkbox.png";
const char* const kUncheckedIcon = ":/images/public/CheckBox/uncheckbox.png";

// The array reference lets the compiler deduce N, so the last byte is found without passing a
// size; a plain char pointer does not match. In a char[32] field the call writes index 31 and
// leaves a shorter text unchanged.
template <size_t N>
void Terminate(char (&field)[N])
{
    field[N - 1] = '\0';
}

// Host records are copied whole: their texts are cut at the field's end.
void TerminateTexts(Korvane::tagStreamData& stream)
{
    Terminate(stream.szStreamName);
    Terminate(stream.szStreamText);
}

void TerminateTexts(DynamicDecodeInfo& channel)
{
    Terminate(channel.szText1);
    Terminate(channel.szText2);
}

void TerminateTexts(Korvane::tagDecoderData& decoder)
{
    Terminate(decoder.szName);
    Terminate(decoder.szAddress);
    Terminate(decoder.szUserName);
    Terminate(decoder.szUserPwd);
    Terminate(decoder.szIdentifier);
    Terminate(decoder.szIPServerAddr);
    Terminate(decoder.szIDForLoginIPServer);
}

// The matrix row with that key, with the ports whose stored password could not be read.
bool ReadMatrixRow(int iKey, _tagMatrix& row, std::vector<Korvane::tagUnreadablePassword>& vecBadPorts)
{
    // Zeroed first so that a field the reader leaves alone is 0 rather than stack contents; the
    // callers hand the row on whole.
    std::memset(static_cast<void*>(&row), 0, sizeof(row));
    return MatrixDataProcess::GetMatrixCheckingPort(row, iKey, vecBadPorts);
}

// A matrix the host added: its group row in the stream tree, its login and its registration.
void AddHostMatrix(int iKey, CTvwallStreamModelEx& model)
{
    _tagMatrix row;
    std::vector<Korvane::tagUnreadablePassword> badPorts;
    if (!ReadMatrixRow(iKey, row, badPorts)) return;
    Korvane::CHandle<CMatrixDev> matrix = CMatrixManage::GetInstance()->AddMatrix(row);
    if (matrix.Empty()) return;
    // No login to another port than the stored one.
    if (!badPorts.empty()) matrix->SetStoredPortError(badPorts.front().error.GetMessage());
    _tag_struct_Item item;
    item.iKind = _tag_struct_Item::enumMatrixGroup;
    item.hMatrix = matrix;
    model.AddGroup(item);
    // The result is not looked at: the group row stays and the matrix is registered whether or not
    // the login succeeds. A port error has to be on the matrix before this call.
    matrix->Login();
    CTvwallCtrlCenter::GetInstance()->RegisterMatrix(matrix);
}

// A matrix the host modified: its new row, logged in again when its address or port changed.
void ModifyHostMatrix(int iKey)
{
    Korvane::CHandle<CMatrixDev> matrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iKey, matrix)) return;
    // The old row is copied before SetMatrixInfo replaces it, as the comparison below needs both.
    const _tagMatrix current = matrix->GetMatrixInfo();
    _tagMatrix row;
    std::vector<Korvane::tagUnreadablePassword> badPorts;
    if (!ReadMatrixRow(iKey, row, badPorts)) return;
    // The ports are compared as 16-bit unsigned numbers, so one above 32767 matches whether a
    // field holds it signed or not: 40000 and -25536 both convert to 40000.
    const bool moved = std::strncmp(current.szDeviceIP, row.szDeviceIP, sizeof(row.szDeviceIP)) != 0 ||
                       static_cast<uint16_t>(current.wPort) != static_cast<uint16_t>(row.wPort);
    // The old session is ended while the matrix still holds the address it was opened with; the
    // new login follows once the new row is in place.
    if (moved) matrix->Logout();
    matrix->SetMatrixInfo(row);
    if (!badPorts.empty()) matrix->SetStoredPortError(badPorts.front().error.GetMessage());
    if (moved) matrix->Login();
}

void RemoveHostMatrix(int iKey)
{
    CMatrixManage* matrices = CMatrixManage::GetInstance();
    Korvane::CHandle<CMatrixDev> matrix;
    if (matrices->FindMatrix(iKey, matrix)) matrices->RemoveMatrix(iKey);
}

// A stream group the host added, modified (both only when the host still knows it) or deleted.
void UpdateStreamGroup(int iOperation, int iGroupId, CTvwallStreamModelEx& model)
{
    _tag_struct_Item item;
    item.iKind = _tag_struct_Item::enumStreamGroup;
    item.iGroupID = iGroupId;
    if (iOperation == 1 || iOperation == 2) {
        Korvane::tagGroupData group;
        std::vector<Korvane::tagStreamData> streams;
        if (!IHostStreamCatalogue::Get()->FindGroup(iGroupId, &group, &streams)) return;
        if (iOperation == 1)
            model.AddGroup(item);
        else
            model.ModifyGroup(item);
    } else if (iOperation == 3) {
        // Removal asks the host nothing, since a deleted group need not be known there any more.
        model.RemoveGroup(item);
    }
}

// A stream the host added, modified or deleted, under its group; false when an added or modified
// stream has no place in its group.
bool UpdateGroupStream(int iOperation, int iStreamId, CTvwallStreamModelEx& model)
{
    Korvane::tagGroupData group;
    Korvane::tagStreamData stream;
    // An unknown stream counts as handled, not as an error. The lookup is needed for a removal as
    // well, because it supplies the group number the row is removed under.
    if (!IHostStreamCatalogue::Get()->FindGroupAndStream(iStreamId, &group, &stream)) return true;
    if (iOperation == 1 || iOperation == 2) {
        // Starts at -1 so that a host that reports membership without giving a position is treated
        // as having no place for the stream.
        int position = -1;
        if (!IHostWallServices::Get()->IsStreamInGroup(group.iGroupID, iStreamId, &position) || position < 0)
            return false;
        if (iOperation == 1)
            model.AddStreamToGroup(group.iGroupID, position);
        else
            model.AddStream(group.iGroupID, position);
    } else if (iOperation == 3) {
        model.RemoveStream(group.iGroupID, iStreamId);
    }
    return true;
}

}  // namespace

// The steps depend on each other: Init must run before the combo and trees read stored data, the
// scene must exist before ConnectPage connects its signals, and the combo is filled before its
// signal is connected. The closing OnRefreshFrame draws the first wall screen; unless an entry
// matches the initial key of -1, the first one is taken.
DisplayMainFrame::DisplayMainFrame(QWidget* parent)
    : CBaseFrame(parent),
      m_ui(new Ui::DisplayMainFrame),
      m_iCurScreenLsh(-1),
      m_pTvwallScene(nullptr),
      m_pPTZWnd(nullptr),
      m_pBigScreenTimer(nullptr),
      m_bTVWallRight(true),
      m_pActionExpandAll(nullptr),
      m_pActionShrinkAll(nullptr),
      m_bSupportScreenCtrl(true),
      m_iRefreshCount(0),
      m_iStartupTicks(0)
{
    // The form names the frame "DisplayMainFrame" unless it has a name already.
    m_ui->setupUi(this);
    SetUpControls();

    // The start-up records the data directory before anything opens a database.
    Init();

    ApplyStyleSheet();
    SetUpScene();
    SetUpTrees();
    ConnectPage();
    UpdateToolState(false);
    SetUpTreeMenu();
    StartProgress();

    OnRefreshFrame();
}

// The tool bar's buttons and the zoom slider; the controls the page does not use are hidden.
void DisplayMainFrame::SetUpControls()
{
    m_ui->label_3->hide();
    m_ui->comboBox_3->hide();
    m_ui->pushButton->hide();
    m_ui->pushButton_2->hide();
    m_ui->label_2->hide();
    m_ui->comboBox_2->hide();

    connect(m_ui->m_pBtnSplit1, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnSplit1Click);
    connect(m_ui->m_pBtnSplit4, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnSplit4Click);
    connect(m_ui->m_pBtnSplit9, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnSplit9Click);
    connect(m_ui->m_pBtnSplit16, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnSplit16Click);
    m_ui->m_pBtnSplit1->setToolTip(tr("1x1"));
    m_ui->m_pBtnSplit4->setToolTip(tr("2x2"));
    m_ui->m_pBtnSplit9->setToolTip(tr("3x3"));
    m_ui->m_pBtnSplit16->setToolTip(tr("4x4"));

    connect(m_ui->m_pBtnStart, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnStartClick);
    connect(m_ui->m_pBtnStop, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnStopClick);
    connect(m_ui->m_pBtnCycle, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnCycleClick);
    connect(m_ui->m_pBtnPauseCycle, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnPauseCycleClick);
    m_ui->m_pBtnStart->setToolTip(tr("Start Decoding"));
    m_ui->m_pBtnStop->setToolTip(tr("Stop Decoding"));
    m_ui->m_pBtnCycle->setToolTip(tr("Start Cycling"));
    m_ui->m_pBtnPauseCycle->setToolTip(tr("Pause Cycling"));

    connect(m_ui->m_pBtnPreview, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnPreviewClick);
    connect(m_ui->m_pBtnAlarm, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnAlarmClick);
    m_ui->m_pBtnPreview->setToolTip(tr("Preview Usage"));
    m_ui->m_pBtnAlarm->setToolTip(tr("Alarm Usage"));
    connect(m_ui->m_pBtnPtz, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnPtzClick);
    m_ui->m_pBtnPtz->setToolTip(tr("PTZ"));

    m_ui->m_phorizontalSliderLarge->setRange(1, 6);
    // Set before the connection below, so building the page does not run OnSliderLargeChange. The
    // value 3 equals the cell scale CMonitorInfoMgr starts with.
    m_ui->m_phorizontalSliderLarge->setValue(3);
    connect(m_ui->m_phorizontalSliderLarge, &QSlider::valueChanged, this, &DisplayMainFrame::OnSliderLargeChange);
    m_ui->m_phorizontalSliderLarge->hide();
}

void DisplayMainFrame::ApplyStyleSheet()
{
    QFile qss(QStringLiteral(":/qss/Saltrel.qss"));
    QString styleSheet;
    if (qss.open(QIODevice::ReadOnly)) styleSheet = QString::fromLatin1(qss.readAll());
    // The rule finds the frame by its object name, so it has no effect on a page that was given
    // another name before setupUi.
    styleSheet += QStringLiteral("QFrame#DisplayMainFrame{background-color: rgb(204, 204, 204);}");
    setStyleSheet(styleSheet);
}

// The canvas in the page's grid and the PTZ panel, hidden until asked for.
void DisplayMainFrame::SetUpScene()
{
    m_pTvwallScene = new TvwallScene(this);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(m_pTvwallScene->sizePolicy().hasHeightForWidth());
    m_pTvwallScene->setSizePolicy(policy);
    m_ui->gridLayout_3->addWidget(m_pTvwallScene, 1, 1, 1, 1);
    connect(m_pTvwallScene, &TvwallScene::UnSelect, this, &DisplayMainFrame::OnUnSelectMonitor);

    m_pPTZWnd = new CPTZControlWnd(this, 1);
    m_pPTZWnd->hide();
}

// The screen combo on the first screen and the stream tree's model.
void DisplayMainFrame::SetUpTrees()
{
    FillScreenCombo();
    if (m_ui->comboBox->count() > 0) m_ui->comboBox->setCurrentIndex(0);

    m_ui->m_pGroupTree->SetDrawBranches(true);
    if (QAbstractItemModel* model = ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree))
        m_ui->m_pGroupTree->setModel(model);
}

// The signals of the canvas, the combo (connected only once it is filled), the reset button and the
// tree's double click.
void DisplayMainFrame::ConnectPage()
{
    connect(m_pTvwallScene, &TvwallScene::SigSelectRubberBand, this, &DisplayMainFrame::OnSigSelectRubberBand);
    connect(m_ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DisplayMainFrame::OnScreenBackGroundChanged);

    // Queued delivery copies the arguments, and Qt can do that just for types registered with the
    // meta-object system.
    qRegisterMetaType<MONITORINFO_ID>("MONITORINFO_ID");
    connect(m_pTvwallScene, &TvwallScene::OperatorSceneMonitorAreaClick, this,
            &DisplayMainFrame::OperatorSceneMonitorAreaClick);
    connect(m_pTvwallScene, &TvwallScene::MonitorRegionRightMenuClick, this,
            &DisplayMainFrame::MonitorRegionRightMenuClick);
    connect(m_pTvwallScene, &TvwallScene::MonitorDropSignal, this, &DisplayMainFrame::OnMonitorDropSlot);
    // The output-free check of the decode-resource manager is installed with the device hooks.

    m_ui->m_pBtnReset->setToolTip(tr("Reset Screen Controller"));
    connect(m_ui->m_pBtnReset, &QAbstractButton::clicked, this, &DisplayMainFrame::OnBtnResetClick);

    m_ui->m_pLocationViewWidget->SetView(m_ui->m_pGroupTree);
    connect(m_ui->m_pGroupTree, &TreeView::ItemDoubleClicked, this, &DisplayMainFrame::OnGroupTreeDbClick);
}

// The tree's expand and shrink actions and its signals.
void DisplayMainFrame::SetUpTreeMenu()
{
    // State 2 ticks the expand action and 0 the shrink action; any other value leaves both boxes
    // unchecked. OnExpandStateChanged applies the same mapping when the tree changes later.
    const int expandState = m_ui->m_pGroupTree->GetExpandState();
    m_pActionExpandAll =
        new QAction(QIcon(QLatin1String(expandState == 2 ? kCheckedIcon : kUncheckedIcon)), tr("All Expand"), this);
    m_pActionShrinkAll =
        new QAction(QIcon(QLatin1String(expandState == 0 ? kCheckedIcon : kUncheckedIcon)), tr("All Shrink"), this);
    connect(m_pActionExpandAll, &QAction::triggered, m_ui->m_pGroupTree, &QTreeView::expandAll);
    connect(m_pActionShrinkAll, &QAction::triggered, m_ui->m_pGroupTree, &QTreeView::collapseAll);

    connect(m_ui->m_pGroupTree, &TreeView::ItemRightClicked, this, &DisplayMainFrame::OnItemRightClicked);
    connect(m_ui->m_pGroupTree, &QTreeView::expanded, this, &DisplayMainFrame::OnExpandStateChanged);
    connect(m_ui->m_pGroupTree, &QTreeView::collapsed, this, &DisplayMainFrame::OnExpandStateChanged);
    // With an automatic connection an emit from the page's own thread runs the slot at once, and
    // one from another thread is queued until the page's event loop gets to it. Widgets are thus
    // rebuilt in their own thread.
    connect(this, &DisplayMainFrame::RefreshFrameSiganl, this, &DisplayMainFrame::OnRefreshFrame, Qt::AutoConnection);
    // Called on the rebuilding thread, as RefreshDisplayFrame is.
    connect(TvwallFactory::GetInstance(), &TvwallFactory::ShownWallRebuilt, this, &DisplayMainFrame::OnShownWallRebuilt,
            Qt::DirectConnection);
}

// The page stays disabled while the start-up progress runs.
void DisplayMainFrame::StartProgress()
{
    // The page owns the timer, and EndStartupWait stops it. Each tick disables the page again at
    // its start, so an enable from elsewhere during the wait lasts no longer than one interval.
    m_pBigScreenTimer = new QTimer(this);
    setEnabled(false);
    connect(m_pBigScreenTimer, &QTimer::timeout, this, &DisplayMainFrame::OnGetBigScreenTimer);
    m_pBigScreenTimer->start(PROGRESS_TICK_MS);
}

DisplayMainFrame::~DisplayMainFrame()
{
    // Deleted ahead of the base class's clean-up of child widgets. A deleted child leaves its
    // parent's list, so the scene is not destroyed twice.
    delete m_pTvwallScene;
    m_pTvwallScene = nullptr;
}

void DisplayMainFrame::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void DisplayMainFrame::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    OnRefreshFrame();
}

void DisplayMainFrame::hideEvent(QHideEvent* event)
{
    CBaseFrame::hideEvent(event);
    // The panel may be a window of its own, as OnBtnPtzClick allows for, so it is hidden
    // explicitly.
    if (m_pPTZWnd) m_pPTZWnd->hide();
}

int DisplayMainFrame::GetFrameType()
{
    return FrameType;
}

// Switches the listed controls as one block. With the right, enabling them all is too generous,
// and UpdateToolState then narrows the tool buttons to what the selection permits; without it they
// stay disabled. The reset button is hidden at the end in both cases.
void DisplayMainFrame::ApplyManageRight()
{
    const bool right = m_bTVWallRight;
    QWidget* const controls[] = {m_ui->m_pBtnCycle,   m_ui->m_pBtnPauseCycle, m_ui->m_pBtnReset,  m_ui->m_pBtnSplit1,
                                 m_ui->m_pBtnSplit16, m_ui->m_pBtnSplit4,     m_ui->m_pBtnSplit9, m_ui->m_pBtnStart,
                                 m_ui->m_pBtnStop,    m_ui->m_pGroupTree,     m_ui->comboBox,     m_pTvwallScene,
                                 m_ui->m_pBtnPreview, m_ui->m_pBtnAlarm,      m_ui->m_pBtnPtz};
    for (QWidget* control : controls) {
        if (control) control->setEnabled(right);
    }
    if (right) UpdateToolState(false);
    m_ui->m_pBtnReset->hide();
}

bool DisplayMainFrame::Init()
{
    return ITvwallStartup::Get()->Run();
}

void DisplayMainFrame::SetLoginWaitLimit(int iMilliseconds)
{
    // A negative limit becomes 0, and 0 ends the wait on the first tick even if logins are still
    // pending.
    g_iLoginWaitLimitMs = iMilliseconds < 0 ? 0 : iMilliseconds;
}

int DisplayMainFrame::GetLoginWaitLimit()
{
    return g_iLoginWaitLimitMs;
}

// Common end of the wait for no decoders, all logins done, and the time limit. Enabling the page
// leaves controls that were disabled individually as they are, so choices made by ApplyToolState
// or ApplyManageRight survive it.
void DisplayMainFrame::EndStartupWait()
{
    setEnabled(true);
    m_pBigScreenTimer->stop();
    m_ui->m_pprogressBar_BigScreen->hide();
    m_ui->m_plabel_GetBigScreenInfo->hide();
}

// Runs once per tick. The decoder list is read anew each time, so devices added or removed during
// the wait change the base of the percentage. The logins are not started here, just watched.
void DisplayMainFrame::OnGetBigScreenTimer()
{
    setEnabled(false);
    std::vector<HDecoder> decoders;
    Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(decoders);
    const unsigned n = static_cast<unsigned>(decoders.size());
    // Ends the wait at once and also keeps the percentage below from dividing by zero.
    if (n == 0) {
        EndStartupWait();
        return;
    }
    unsigned pending = 0;
    QStringList pendingNames;
    for (const HDecoder& decoder : decoders) {
        if (!decoder.Empty() && decoder->IsLoginPending()) {
            ++pending;
            const Korvane::tagDecoderData data = decoder->GetDecoderData();
            pendingNames.append(PublicControlFunc::MultiByteToQString(
                std::string(data.szName, strnlen(data.szName, sizeof(data.szName))).c_str(), false));
        }
    }
    // Integer division rounds down, so 100 is reached only with nothing pending: with 8 decoders
    // and 1 pending it is 700 / 8 = 87, with none pending 800 / 8 = 100.
    const unsigned progress = (n - pending) * 100u / n;
    m_ui->m_pprogressBar_BigScreen->setValue(static_cast<int>(progress));
    if (progress == 100) {
        EndStartupWait();
        return;
    }
    // The wait is bounded: logins that never end do not keep the page disabled.
    ++m_iStartupTicks;
    if (m_iStartupTicks * PROGRESS_TICK_MS >= g_iLoginWaitLimitMs) {
        // The wait is closed before the message appears, so the timer cannot tick and disable the
        // page again while the operator reads it. With a tick of 500 ms and a limit of 20000 ms,
        // for instance, this is reached on the 40th tick.
        m_lstLoginsNotFinished = pendingNames;
        EndStartupWait();
        ShowInformation(tr("These decoders have not logged in yet: %1").arg(pendingNames.join(QStringLiteral(", "))),
                        this);
    }
}

// ---- Host notifications ----

bool DisplayMainFrame::UpdateDecoder(int operation, const Korvane::tagDecoderData* record, int* newKey)
{
    // Operations are 1 add, 2 modify and 3 remove. The record is copied so that its texts can be
    // terminated without writing into the host's memory. newKey is used by the add alone.
    if (operation < 1 || !record) return false;
    Korvane::tagDecoderData data = *record;
    TerminateTexts(data);
    switch (operation) {
        case 1:
            return AddHostDecoder(data, newKey);
        case 2:
            return ModifyHostDecoder(data);
        case 3: {
            // Decoders and screen servers number their keys apart: the kind tells them apart.
            const int index = FindDeviceIndex(data.uLsh, data.uDeviceKind);
            if (index < 0) return false;
            // Removal goes by list position, so the index just found must be used before anything
            // else changes the list.
            Korvane::CDecoderMgr::GetInstance()->RemoveDecoderAt(index, true);
            if (data.uDeviceKind != 1) DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(data.uLsh);
            return true;
        }
        default:
            return false;
    }
}

// Linear search over a freshly fetched list. Key and kind must both match: with a decoder 5 and a
// screen server 5 present, the kind decides which index comes back. -1 means none, and the index
// holds only as long as the manager's list is unchanged.
int DisplayMainFrame::FindDeviceIndex(int key, int deviceKind)
{
    Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
    std::vector<HDecoder> devices;
    manager->GetAllDecoders(devices);
    for (size_t i = 0; i < devices.size(); ++i) {
        const HDecoder& device = devices[i];
        if (!device.Empty() && device->GetDecoderID() == key && device->GetDeviceKind() == deviceKind)
            return static_cast<int>(i);
    }
    return -1;
}

bool DisplayMainFrame::AddHostDecoder(Korvane::tagDecoderData& data, int* newKey)
{
    Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
    HDecoder decoder;
    if (data.uDeviceKind == 1) {
        // A screen server keeps its row in TInfo_ScreenServer, which the manager inserts.
        decoder = manager->AddDecoder(data, true);
        if (decoder.Empty()) return false;
    } else {
        // The database rows come first and the object second. If building the object throws or
        // gives an empty handle, the rows are deleted again, so the two are added together or not
        // at all.
        if (!manager->AddDecoderToDb(data)) return false;
        try {
            decoder = manager->AddDecoder(data, false);
        } catch (...) {
            // No rows of a decoder that was not built stay behind.
            manager->DeleteDecoderFromDb(data.uLsh);
            throw;
        }
        if (decoder.Empty()) {
            manager->DeleteDecoderFromDb(data.uLsh);
            return false;
        }
    }
    if (newKey) *newKey = data.uLsh;
    AddToDecoderTree(decoder);
    RegisterWithControlCentre(decoder);
    return true;
}

bool DisplayMainFrame::ModifyHostDecoder(const Korvane::tagDecoderData& data)
{
    const int index = FindDeviceIndex(data.uLsh, data.uDeviceKind);
    if (index < 0) return false;
    HDecoder decoder;
    Korvane::CDecoderMgr::GetInstance()->GetDecoderAt(decoder, index);
    if (decoder.Empty()) return false;

    const Korvane::tagDecoderData stored = decoder->GetDecoderData();
    // Compares as bounded strings, because bytes behind the terminator may differ between the two
    // records and a full field has no terminator at all.
    const auto text = [](const char* field, size_t size) { return std::string(field, strnlen(field, size)); };
    const std::string name = text(data.szName, sizeof(data.szName));
    const std::string address = text(data.szAddress, sizeof(data.szAddress));
    const std::string user = text(data.szUserName, sizeof(data.szUserName));
    const std::string password = text(data.szUserPwd, sizeof(data.szUserPwd));
    // For a decoder, a changed name alone does not end the session; a changed address, port, user
    // or password does.
    const bool loginChanged = address != text(stored.szAddress, sizeof(stored.szAddress)) ||
                              data.wPort != stored.wPort ||
                              user != text(stored.szUserName, sizeof(stored.szUserName)) ||
                              password != text(stored.szUserPwd, sizeof(stored.szUserPwd));
    if (data.uDeviceKind == 1) {
        // A screen server takes new login data only while logged out, into its own row.
        if (decoder->IsLogin()) decoder->Logout();
        return decoder->SetLoginInfo(name, address, data.wPort, user, password);
    }
    // Logged out while the old address and account are still set; ModifyDecoderInfo is given the
    // new ones afterwards.
    if (loginChanged) decoder->Logout();
    if (!decoder->ModifyDecoderInfo(name, address, data.wPort, user, password, true)) return false;
    // The decode-resource object was built from the old record, so it is replaced once the change
    // has been accepted.
    RegisterWithControlCentre(decoder);
    return true;
}

void DisplayMainFrame::AddToDecoderTree(const HDecoder& decoder)
{
    // The decoder tree of the item-model registry takes the new device.
    if (auto* tree =
            dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree)))
        tree->AddDecoder(decoder);
}

void DisplayMainFrame::RegisterWithControlCentre(const HDecoder& decoder)
{
    // The decode-resource object is made anew from the current record. Screen servers have none.
    if (decoder.Empty() || decoder->GetDeviceKind() == 1) return;
    // Removal precedes registration, so that two objects for one key do not exist side by side.
    DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(decoder->GetDecoderID());
    CTvwallCtrlCenter::GetInstance()->RegisterDecoder(decoder);
}

// Null when no stream model is registered or the registered one has another class; the callers in
// this page test for that before use.
CTvwallStreamModelEx* DisplayMainFrame::StreamModel() const
{
    return dynamic_cast<CTvwallStreamModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree));
}

// Routes a host change by kind: 1 is a matrix, 3 a stream group, 2 is accepted without any work,
// and every other kind is taken as a stream. Past the first two checks only the stream branch can
// answer false, when the host gives the stream no position in its group.
bool DisplayMainFrame::UpdateGroup(int operation, int kind, int id)
{
    if (id < 1) return false;
    CTvwallStreamModelEx* model = StreamModel();
    if (!model) return false;

    if (kind == 1) {
        if (operation == 1)
            AddHostMatrix(id, *model);
        else if (operation == 2)
            ModifyHostMatrix(id);
        else if (operation == 3)
            RemoveHostMatrix(id);
        return true;
    }
    if (kind == 2) return true;
    if (kind == 3) {
        UpdateStreamGroup(operation, id, *model);
        return true;
    }
    return UpdateGroupStream(operation, id, *model);
}

// Shows a stream in the alarm window. OnBtnAlarmClick turns the other alarm windows back to
// preview, so the first entry is normally the one; without an alarm window nothing is touched.
bool DisplayMainFrame::MonitorAlarmShow(int streamId)
{
    std::vector<tagMonitorInfoUseType> windows;
    CMonitorInfoMgr::GetInstance()->FindSubWindowsByState(windows, MonitorInfo_Base::enumUsageAlarm);
    if (windows.empty()) return false;
    const tagMonitorInfoUseType alarmWindow = windows.front();

    CTvwallStreamModelEx* model = StreamModel();
    Korvane::tagStreamData stream;
    if (!model || !model->OnAlarmStream(streamId, &stream)) return false;
    TerminateTexts(stream);

    int error = 0;
    if (!Korvane::CTvwallCtrl::GetInstance()->MonitorRegionStartShow(alarmWindow.struMonitorID, alarmWindow.iIndex,
                                                                     stream, &error)) {
        if (error == Korvane::CTvwallCtrl::START_NO_CHANNEL)
            ShowInformation(tr("Output no association resources, please reallocate resources."), this);
        else if (error == Korvane::CTvwallCtrl::START_NO_LOGIN)
            ShowInformation(tr("Login Decoder failed."), this);
        // A refused start is no alarm display: nothing is logged.
        return false;
    }
    LogOperation(1715);
    UpdateToolState(false);
    return true;
}

// Emitting is all that happens here, so the call may come from another thread; the connection made
// in SetUpTreeMenu brings the refresh to the page's thread.
void DisplayMainFrame::RefreshDisplayFrame()
{
    Q_EMIT RefreshFrameSiganl();
}

// Climbs from the rebuilt monitor to the nearest page above it. Each open page receives the
// signal, but just the one that holds the monitor refreshes; a null or parentless monitor
// refreshes none.
void DisplayMainFrame::OnShownWallRebuilt(QWidget* pMonitor)
{
    for (QWidget* pWidget = pMonitor ? pMonitor->parentWidget() : nullptr; pWidget; pWidget = pWidget->parentWidget()) {
        if (auto* pFrame = dynamic_cast<DisplayMainFrame*>(pWidget)) {
            if (pFrame == this) RefreshDisplayFrame();
            return;
        }
    }
}

void DisplayMainFrame::SetTVWallRight(bool right)
{
    m_bTVWallRight = right;
    // Withdrawing the right takes effect at once; granting it waits for the host's ApplyManageRight.
    if (!right) {
        if (m_pPTZWnd) {
            m_pPTZWnd->SetPTZControl(nullptr);
            m_pPTZWnd->hide();
        }
        ApplyManageRight();
    }
}

void DisplayMainFrame::SetSupportScreenCtrl(bool supported)
{
    m_bSupportScreenCtrl = supported;
}

void DisplayMainFrame::FillScreenCombo()
{
    m_ui->comboBox->clear();
    std::vector<tagMatrixBackGround> screens;
    CScreenBackGroundMgr::GetInstance()->GetAll(screens);
    for (tagMatrixBackGround& screen : screens) {
        Terminate(screen.szBackgroundName);
        // The screen's key travels as the entry's data, stored as unsigned int. OnRefreshFrame
        // searches with a QVariant of that same type and OnScreenBackGroundChanged reads it back
        // with toUInt, so the three have to stay alike.
        m_ui->comboBox->addItem(PublicControlFunc::MultiByteToQString(screen.szBackgroundName, false),
                                QVariant(static_cast<unsigned int>(screen.uLsh)));
    }
}

void DisplayMainFrame::OnRefreshFrame()
{
    ++m_iRefreshCount;
    // Refilling can change the current index several times. With the slot disconnected the canvas
    // is rebuilt once, by the direct call below, and not for each step. The disconnect also keeps
    // the connect at the end from adding a second connection.
    disconnect(m_ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &DisplayMainFrame::OnScreenBackGroundChanged);
    FillScreenCombo();
    if (m_ui->comboBox->count() > 0) {
        const int index = m_ui->comboBox->findData(QVariant(static_cast<unsigned int>(m_iCurScreenLsh)), Qt::UserRole,
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            m_ui->comboBox->setCurrentIndex(index);
        } else {
            m_ui->comboBox->setCurrentIndex(0);
            // Short-lived: OnScreenBackGroundChanged overwrites it at once with the key of the
            // entry just selected.
            m_iCurScreenLsh = 0;
        }
    }
    OnScreenBackGroundChanged();
    connect(m_ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DisplayMainFrame::OnScreenBackGroundChanged);
    UpdateToolState(false);
}

void DisplayMainFrame::OnScreenBackGroundChanged()
{
    // Cleared before any test, so an empty combo or an unknown screen leaves an empty canvas
    // instead of the former wall.
    m_pTvwallScene->ClearScene();
    if (m_ui->comboBox->currentIndex() < 0) return;
    m_iCurScreenLsh = static_cast<int>(m_ui->comboBox->currentData().toUInt());

    CScreenBackGroundMgr* screens = CScreenBackGroundMgr::GetInstance();
    tagMatrixBackGround screen;
    std::vector<MONITORINFO_ID> ids;
    if (!screens->FindByLsh(m_iCurScreenLsh, screen) || !screens->GetMonitorIDs(m_iCurScreenLsh, ids)) return;

    MonitorMgr* monitors = MonitorMgr::GetInstance();
    monitors->EnsureMonitorCount(screen.uRow * screen.uColumn);
    int placed = 0;
    // First pass, plain monitors: they take pool widgets in the order of the id list. placed
    // counts the widgets handed out, not the ids visited, so a skipped id of another kind uses up
    // no widget.
    for (const MONITORINFO_ID& id : ids) {
        if (id.enumInfoType != nameMonitorInfoData::enumNormalMonitor) continue;
        Monitor* widget = nullptr;
        if (!monitors->GetMonitorAt(placed, widget) || !widget) break;
        ++placed;
        m_pTvwallScene->AddMonitor(id, widget, nullptr);
    }
    m_pTvwallScene->SetSceneMode(1, false);

    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    // Second pass: joined screens and screen controllers have widgets of their own, found by id.
    // They are added once the plain cells are laid out; one without a widget is passed over.
    for (const MONITORINFO_ID& id : ids) {
        const int kind = id.enumInfoType;
        if (kind != nameMonitorInfoData::enumMainMonitor && kind != nameMonitorInfoData::enumScreenCtrlMonitor &&
            kind != nameMonitorInfoData::enumDecoderMainMonitor)
            continue;
        Monitor* widget = nullptr;
        if (!monitors->FindMonitor(id, widget) || !widget) continue;
        m_pTvwallScene->AddMonitor(id, widget, nullptr);
        m_pTvwallScene->SetMonitorSceneMode(id, 1, true);
        if (kind == nameMonitorInfoData::enumMainMonitor) {
            int top = -1;
            if (!infos->GetTopRoveScreenNo(id, &top)) continue;
            // Layers are added from 0 up to the top one, so a higher window is added after those
            // below it. Gaps are allowed: with top 2 and no layer 1, windows 0 and 2 are drawn;
            // top -1 draws none.
            for (int layer = 0; layer <= top; ++layer) {
                MONITORINFO_ID roveId;
                Monitor* rove = nullptr;
                if (!infos->FindRoveMonitorByScreenNo(id, layer, roveId) || !monitors->FindMonitor(roveId, rove) ||
                    !rove)
                    continue;
                m_pTvwallScene->AddMonitor(roveId, rove, widget);
                m_pTvwallScene->SetMonitorSceneMode(roveId, 1, true);
            }
        } else if (kind == nameMonitorInfoData::enumScreenCtrlMonitor) {
            m_pTvwallScene->SetMonitorSceneMode(id, 1, false);
            std::unique_ptr<ScreenCrtlMonitorInfo> info = infos->CreateScreenCtrlMonitorInfo(id);
            int key = -1;
            if (!info || !info->GetScreenCtrlKey(key)) continue;
            Korvane::CHandle<Korvane::CScreenCtrl> controller =
                Korvane::CDecoderMgr::GetInstance()->FindScreenCtrlByID(key);
            if (controller.Empty()) continue;
            // The signals are refreshed before AddGroup puts the controller into the tree, and the
            // view rectangle is read after AddMonitor, when the area has been given to the canvas.
            controller->RefreshSignals();
            controller->SetViewRect(m_pTvwallScene->GetMonitorRect(id));
            _tag_struct_Item item;
            item.iKind = _tag_struct_Item::enumScreenGroup;
            item.hScreenCtrl = controller;
            CTvwallStreamModelEx* model = StreamModel();
            if (!model || !model->AddGroup(item)) ShowInformation(tr("Get Screen Controler singnals failed"), this);
            m_ui->m_pGroupTree->expandAll();
        }
    }
}

void DisplayMainFrame::OnChangeScreenCombox()
{
    (void)m_ui->comboBox->currentIndex();
}

void DisplayMainFrame::OnDisplayScaleCombox()
{
    // Entries 0 and 1 map to themselves; every other index, including -1 for no entry, gives 2.
    const int index = m_ui->comboBox_2->currentIndex();
    m_pTvwallScene->SetDisplayScale(index == 0 ? 0 : (index == 1 ? 1 : 2));
}

void DisplayMainFrame::OnSliderLargeChange(int ivalue)
{
    MonitorMgr::GetInstance()->ApplySizeSlider(ivalue);
}

void DisplayMainFrame::LogOperation(int iCode)
{
    IHostWallServices::Get()->ReportOperation(iCode);
}

// ---- Drops and decoding commands ----

QStandardItem* DisplayMainFrame::CurrentTreeItem() const
{
    // Null when the tree has no QStandardItemModel or no current row, which the drop handlers take
    // as nothing to drop.
    auto* model = qobject_cast<QStandardItemModel*>(m_ui->m_pGroupTree->model());
    const QModelIndex index = m_ui->m_pGroupTree->currentIndex();
    if (!model || !index.isValid()) return nullptr;
    return model->itemFromIndex(index);
}

MONITORINFO_ID DisplayMainFrame::SelectedMonitor() const
{
    // Without a scene the answer is a default key, which UpdateToolState also uses to stand for no
    // selection.
    return m_pTvwallScene ? m_pTvwallScene->GetSelectedMonitor() : MONITORINFO_ID();
}

// The signal's arguments are ignored: the source is the tree's current item and the target the
// scene's selected monitor, each read again by the drop handlers. That is why OnGroupTreeDbClick
// can call this slot with zero positions. The item kind picks the handler.
void DisplayMainFrame::OnMonitorDropSlot(int, int, MONITORINFO_ID, int)
{
    if (!m_bTVWallRight) return;
    CTvwallStreamModelEx* model = StreamModel();
    int kind = 0;
    if (!model || !model->GetItemType(m_ui->m_pGroupTree->currentIndex(), &kind)) return;
    switch (kind) {
        case 1:
            OnDropStreamGroup();
            break;
        case 5:
            OnDropStream();
            break;
        case 6:
            OnDropMatrixSignal();
            break;
        case 7:
            OnDropScreenSignal();
            break;
        case 8:
            OnSetMatrixBigScreen();
            break;
        case 9:
            OnSetDecoderBigScreen();
            break;
        default:
            break;
    }
}

void DisplayMainFrame::OnDropStream()
{
    QStandardItem* item = CurrentTreeItem();
    if (!item) return;
    // Role 132 holds the online mark of the stream row; an absent value converts to false and
    // counts as offline.
    if (!item->data(132).toBool()) {
        ShowInformation(tr("The channel is not online."), this);
        return;
    }
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    // Both types are tested before the static_casts below, which would otherwise read a row of
    // another class as a stream or group.
    if (item->type() != QStandardItem::UserType + CItemStream::enumKind || !item->parent() ||
        item->parent()->type() != QStandardItem::UserType + CItemGroup::enumKind)
        return;
    const int groupId = static_cast<CItemGroup*>(item->parent())->GetGroupID();
    const int streamId = static_cast<CItemStream*>(item)->GetStreamID();
    if (groupId == -1 || streamId == -1) return;

    // A stream or channel the host cannot deliver stops the drop.
    Korvane::tagStreamData stream;
    if (!IHostWallServices::Get()->FindStream(groupId, streamId, &stream)) {
        ShowInformation(tr("The stream is not available."), this);
        return;
    }
    TerminateTexts(stream);
    DynamicDecodeInfo channel;
    if (!IHostDecodeSources::Get()->GetChannelByStream(stream.iStreamID, &channel)) {
        ShowInformation(tr("The stream is not available."), this);
        return;
    }
    TerminateTexts(channel);
    // Channel kind 2 is a zero channel, which is turned away here with a message and left out of
    // cycling lists by OnDropStreamGroup.
    if (channel.iChannelKind == 2) {
        ShowInformation(tr("Start Dynamic Decode") + QLatin1Char(' ') + tr("Zero channel is not support."), this);
        return;
    }

    int error = 0;
    if (Korvane::CTvwallCtrl::GetInstance()->MonitorRegionStartShow(selection, -1, stream, &error)) {
        LogOperation(1700);
        UpdateToolState(false);
        return;
    }
    if (error == Korvane::CTvwallCtrl::START_NO_CHANNEL) {
        ShowInformation(tr("Output no association resources, please reallocate resources."), this);
        return;
    }
    if (error == Korvane::CTvwallCtrl::START_NO_LOGIN) {
        ShowInformation(tr("Login Decoder failed."), this);
        return;
    }
    UpdateToolState(false);
}

void DisplayMainFrame::OnDropStreamGroup()
{
    QStandardItem* item = CurrentTreeItem();
    const MONITORINFO_ID selection = SelectedMonitor();
    if (!item || selection.iInfoID == g_ciInvalidID) return;
    if (item->type() != QStandardItem::UserType + CItemGroup::enumKind) return;
    const int groupId = static_cast<CItemGroup*>(item)->GetGroupID();
    if (groupId == -1) return;

    Korvane::tagGroupData group;
    std::vector<Korvane::tagStreamData> streams;
    if (!IHostStreamCatalogue::Get()->FindGroup(groupId, &group, &streams) || streams.empty()) return;
    std::vector<Korvane::tagStreamData> kept;
    // Iterated by value, as TerminateTexts edits the record. A group of 5 streams with one lacking
    // a channel and one zero channel gives a list of 3, in the order the host listed them.
    for (Korvane::tagStreamData stream : streams) {
        TerminateTexts(stream);
        DynamicDecodeInfo channel;
        // A stream without a channel, and a zero channel, cannot be cycled.
        if (!IHostDecodeSources::Get()->GetChannelByStream(stream.iStreamID, &channel)) continue;
        if (channel.iChannelKind == 2) continue;
        kept.push_back(stream);
    }
    if (kept.empty()) {
        // An empty cycling list is never written nor switched on.
        ShowInformation(tr("No stream of the group can be cycled."), this);
        UpdateToolState(false);
        return;
    }
    if (Korvane::CTvwallCtrl::GetInstance()->MonitorRegionSetLoopDecChanInfo(selection, kept))
        LogOperation(1703);
    else
        ShowInformation(tr("The decoder refused the command."), this);
    UpdateToolState(false);
}

void DisplayMainFrame::OnDropMatrixSignal()
{
    QStandardItem* item = CurrentTreeItem();
    MONITORINFO_ID target = SelectedMonitor();
    if (!item || target.iInfoID == g_ciInvalidID) return;
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    if (target.enumInfoType == nameMonitorInfoData::enumRoveMonitor) {
        // A signal dropped on a rove window opens on that window's big screen.
        std::unique_ptr<MonitorInfo_Base> rove = infos->GetMonitorInfo(target);
        MONITORINFO_ID parent;
        if (!rove || !rove->GetParentMonitorID(parent) || parent.iInfoID == g_ciInvalidID) return;
        target = parent;
    }
    if (target.enumInfoType != nameMonitorInfoData::enumMainMonitor) return;
    std::unique_ptr<MainMonitorInfo> bigScreen = infos->CreateMainMonitorInfo(target);
    int matrixKey = -1;
    int screenNo = -1;
    if (!bigScreen || !bigScreen->GetMatrixKey(matrixKey) || !bigScreen->GetScreenNo(screenNo)) return;
    if (item->type() != QStandardItem::UserType + CItemMatrixSignal::enumKind || !item->parent() ||
        item->parent()->type() != QStandardItem::UserType + CItemGroup_Matrix::enumKind)
        return;
    const Korvane::CHandle<CMatrixDev> matrix = static_cast<CItemGroup_Matrix*>(item->parent())->GetMatrix();
    // The signal must come from the matrix that drives the target screen; one dragged from another
    // matrix's group is dropped without a message.
    if (matrix.Empty() || matrix->GetMatrixLsh() != matrixKey) return;

    const int signal = static_cast<CItemMatrixSignal*>(item)->GetSignalIndex();
    int top = -1;
    if (!infos->GetTopRoveScreenNo(target, &top)) return;
    MONITORINFO_ID existing;
    // One rove window per signal and screen: a second drop of the same signal gets a message
    // instead of a second window.
    if (infos->FindRoveMonitorBySignal(target, signal, existing)) {
        ShowInformation(tr("The rove has been opened"), this);
        return;
    }
    // The new window goes one above the highest: with top at -1 the layer is 0, with top at 2 it
    // is 3.
    const int layer = top + 1;

    Monitor* widget = nullptr;
    if (!MonitorMgr::GetInstance()->FindMonitor(target, widget) || !widget) return;
    QRect rect;
    // The widget's own sub-area rectangle is asked for first; failing that, the area under the
    // mouse pointer is used, and without either the drop ends.
    if (!widget->GetSubAreaRect(rect) && !widget->FindSubAreaAt(widget->mapFromGlobal(QCursor::pos()), rect)) return;
    // The tree counts signals from 0 and the device call takes them from 1, so signal index 4 is
    // sent as 5. The device is asked first; the window is drawn on the canvas when it has agreed.
    if (!CTvwallCtrlCenter::GetInstance()->OpenRoveWindow(target, signal + 1, layer, rect)) {
        ShowInformation(tr("Open the rove failed"), this);
        return;
    }

    tagMonitorCreateData create;
    create.iScreenLsh = static_cast<int>(m_ui->comboBox->currentData().toUInt());
    create.enumInfoType = nameMonitorInfoData::enumRoveMonitor;
    create.struParentID = target;
    create.struRoveData.iInputIndex = signal + 1;
    create.struRoveData.iLayerIndex = layer;
    create.rectMonitor = rect;
    bigScreen->GetRect(create.rectBase);
    const MONITORINFO_ID created = TvwallFactory::GetInstance()->CreateMonitor(create);
    Monitor* rove = nullptr;
    if (created.iInfoID == g_ciInvalidID || !MonitorMgr::GetInstance()->FindMonitor(created, rove) || !rove) return;
    m_pTvwallScene->AddMonitor(created, rove, widget);
    m_pTvwallScene->UpdateScene();
    LogOperation(1713);
}

void DisplayMainFrame::OnDropScreenSignal()
{
    QStandardItem* item = CurrentTreeItem();
    const MONITORINFO_ID target = SelectedMonitor();
    if (!item || target.iInfoID == g_ciInvalidID) return;
    if (target.enumInfoType != nameMonitorInfoData::enumScreenCtrlMonitor ||
        item->type() != QStandardItem::UserType + CItemScreenSignal::enumKind)
        return;
    int top = -1;
    if (!CMonitorInfoMgr::GetInstance()->GetTopRoveScreenNo(target, &top)) return;
    Monitor* widget = nullptr;
    QRect rect;
    if (!MonitorMgr::GetInstance()->FindMonitor(target, widget) || !widget || !widget->GetSubAreaRect(rect)) return;

    const auto* signal = static_cast<CItemScreenSignal*>(item);
    // Passed by address: SetScreenCtrlWindow may change it, and the value it leaves is what goes
    // into aiKindWords[2] below.
    int window = widget->GetSelectedAreaIndex();
    if (!CTvwallCtrlCenter::GetInstance()->SetScreenCtrlWindow(target, signal->GetSignalIndex(), &window, rect)) {
        ShowInformation(tr("Open the rove failed"), this);
        return;
    }
    tagMonitorCreateData create;
    create.iScreenLsh = static_cast<int>(m_ui->comboBox->currentData().toUInt());
    create.enumInfoType = nameMonitorInfoData::enumScreenCtrlRoveMonitor;
    const std::string name = PublicControlFunc::QStringToMultiByte(item->text());
    // strncpy writes no terminator when the name fills the field, so the last byte is set by hand.
    std::strncpy(create.szName, name.c_str(), sizeof(create.szName) - 1);
    create.szName[sizeof(create.szName) - 1] = '\0';
    create.struParentID = target;
    create.aiKindWords[0] = signal->GetScreenCtrlID();
    create.aiKindWords[1] = signal->GetSignalIndex();
    create.aiKindWords[2] = window;
    const MONITORINFO_ID created = TvwallFactory::GetInstance()->CreateMonitor(create);
    Monitor* opened = nullptr;
    if (created.iInfoID == g_ciInvalidID || !MonitorMgr::GetInstance()->FindMonitor(created, opened) || !opened) return;
    m_pTvwallScene->AddMonitor(created, opened, widget);
    m_pTvwallScene->UpdateScene();
}

void DisplayMainFrame::OnBtnStartClick()
{
    if (!m_bTVWallRight) return;
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    if (Korvane::CTvwallCtrl::GetInstance()->MonitorRegionEnableShow(selection, true))
        LogOperation(1701);
    else
        ShowInformation(tr("The decoder refused the command."), this);
    // Passing true has the window state read back from the decoder, so the buttons follow what the
    // device reports and not just what was asked of it.
    UpdateToolState(true);
}

void DisplayMainFrame::OnBtnStopClick()
{
    if (!m_bTVWallRight) return;
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    if (Korvane::CTvwallCtrl::GetInstance()->MonitorRegionEnableShow(selection, false)) {
        // The window has been stopped, so an open panel loses its control but stays on screen.
        if (m_pPTZWnd && m_pPTZWnd->isVisible()) m_pPTZWnd->SetPTZControl(nullptr);
        LogOperation(1702);
    } else {
        ShowInformation(tr("The decoder refused the command."), this);
    }
    UpdateToolState(true);
}

void DisplayMainFrame::OnBtnCycleClick()
{
    if (!m_bTVWallRight) return;
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    // Only a window with a cycling list in use is switched to cycling.
    if (!HasCyclingList(selection)) return;
    if (Korvane::CTvwallCtrl::GetInstance()->MonitorRegionEnableLoopSwitch(selection, true)) {
        if (m_pPTZWnd && m_pPTZWnd->isVisible()) m_pPTZWnd->hide();
        LogOperation(1704);
    } else {
        ShowInformation(tr("The decoder refused the command."), this);
    }
    UpdateToolState(true);
}

bool DisplayMainFrame::HasCyclingList(const MONITORINFO_ID& struSelection) const
{
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struSelection);
    int window = 0;
    if (!info || (struSelection.enumInfoType == nameMonitorInfoData::enumNormalMonitor && !info->GetParam4(window)))
        return false;
    bool cycling = false;
    // Windows run from 0 to 15, which covers the 4x4 division. Without the cycling flag the list
    // is not even read.
    if (window < 0 || window > 15 || !info->GetSubWindowFlag1(window, cycling) || !cycling) return false;
    std::unique_ptr<BRONTEL_CYCLE_DECODE_LIST> list(new BRONTEL_CYCLE_DECODE_LIST);
    // Zeroed so that an entry the monitor does not fill has size 0, the mark of an unused entry;
    // one entry with a size is enough.
    std::memset(static_cast<void*>(list.get()), 0, sizeof(*list));
    if (!info->GetLayoutData(list.get(), sizeof(*list))) return false;
    for (const BRONTEL_STREAM_SOURCE& entry : list->struEntries) {
        if (entry.dwSize != 0) return true;
    }
    return false;
}

void DisplayMainFrame::OnBtnPauseCycleClick()
{
    if (!m_bTVWallRight) return;
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    if (Korvane::CTvwallCtrl::GetInstance()->MonitorRegionEnableLoopSwitch(selection, false))
        LogOperation(1705);
    else
        ShowInformation(tr("The decoder refused the command."), this);
    UpdateToolState(true);
}

void DisplayMainFrame::OperatorSceneMonitorAreaClick(MONITORINFO_ID iMonitorID, int iAreaIndex)
{
    (void)iMonitorID;
    (void)iAreaIndex;
    UpdateToolState(true);
}

void DisplayMainFrame::OnUnSelectMonitor()
{
    UpdateToolState(false);
}

// Adds where one playing stream sits in the tree. The two vectors run in parallel, entry i of both
// naming one group and the position in it. A stream listed in two groups adds two pairs; an
// address the host does not know adds none.
void DisplayMainFrame::MarkPlayingStream(const char* pszAddress, unsigned short wPort, unsigned char byChannel,
                                         std::vector<unsigned int>& vecGroups, std::vector<int>& vecPositions)
{
    CTvwallStreamModelEx* model = StreamModel();
    Korvane::tagStreamData stream;
    if (!model || !IHostWallServices::Get()->FindStreamByDev(pszAddress, wPort, byChannel, &stream)) return;
    std::vector<unsigned int> groups;
    std::vector<int> positions;
    model->FindStreamInGroups(stream.iStreamID, groups, positions);
    vecGroups.insert(vecGroups.end(), groups.begin(), groups.end());
    vecPositions.insert(vecPositions.end(), positions.begin(), positions.end());
}

bool DisplayMainFrame::UpdateToolState(bool bReadBack)
{
    // Applied first, so the early return below leaves no button from the previous selection
    // enabled.
    ApplyToolState(tagToolState());

    CTvwallStreamModelEx* model = StreamModel();
    Q_ASSERT_X(nullptr != model, "UpdateToolState", "NULL != pModel");
    if (!model) return false;
    // The old playing marks go before new ones are set, or streams of a window no longer selected
    // would stay marked.
    model->ClearPlayingState();

    // Without the right no control is enabled.
    const MONITORINFO_ID selection = m_bTVWallRight && m_pTvwallScene ? SelectedMonitor() : MONITORINFO_ID();
    // Reading, deciding and applying are kept apart: ReadToolInput touches devices and the
    // registry, DecideToolState works on the collected values alone, and ApplyToolState sets the
    // buttons.
    const tagToolInput input = ReadToolInput(selection, bReadBack);
    const tagToolState state = DecideToolState(input);
    ApplyToolState(state);
    // The last known state stays; the operator sees that it could not be read.
    if (input.bReadFailed) ShowInformation(tr("The window state could not be read from the decoder."), this);
    // PTZ is on just for a window that shows a stream, so the same flag tells whether there is a
    // stream to mark in the tree.
    if (state.bPtz) MarkWindowStreams(selection, input.bCycling, *model);
    return state.bResult;
}

// Collects facts until one is missing and returns what it has; DecideToolState reads the flags to
// see how far it came. Screen-controller kinds stop after the kind, which is all DecideToolState
// looks at for them.
DisplayMainFrame::tagToolInput DisplayMainFrame::ReadToolInput(const MONITORINFO_ID& struSelection, bool bReadBack)
{
    tagToolInput input;
    if (struSelection.iInfoID == g_ciInvalidID) return input;
    input.bSelected = true;
    RefreshPTZPanel(struSelection);
    input.iKind = struSelection.enumInfoType;
    if (input.iKind == nameMonitorInfoData::enumScreenCtrlMonitor ||
        input.iKind == nameMonitorInfoData::enumScreenCtrlRoveMonitor)
        return input;

    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    std::unique_ptr<MonitorInfo_Base> info = infos->GetMonitorInfo(struSelection);
    int decoderKey = -1;
    int outputNo = -1;
    if (!info || !info->GetBindKey1(decoderKey) || !info->GetBindKey2(outputNo) || decoderKey < 0 || outputNo < 0)
        return input;
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(decoderKey);
    Korvane::CHandle<Korvane::CDecOutput> output;
    if (decoder.Empty() || !decoder->FindOutputByNo(outputNo, output) || output.Empty()) return input;
    input.bBound = true;
    for (const auto& type : output->GetDivideTypes())
        input.vecDivideTypes.push_back(static_cast<int>(type));

    // A plain monitor acts on its selected window, the other kinds on window 0.
    int window = 0;
    if (input.iKind == nameMonitorInfoData::enumNormalMonitor && !info->GetParam4(window)) return input;
    input.iWindow = window;
    // Leaves bBound set with the window number out of range, so a plain monitor is still offered
    // its division buttons but not the window's commands.
    if (window < 0 || window > 15) return input;

    // With bReadBack false this load is skipped and the registry's last known state is used.
    input.bReadFailed = bReadBack && !infos->LoadWindowStateFromDevice(struSelection);
    // The view is fetched again after the load, so the values below are read through one made
    // after the device was asked.
    info = infos->GetMonitorInfo(struSelection);
    input.bHaveDisplay = info && info->GetSubWindowValue1(window, input.iDisplay);
    if (input.bReadFailed || !input.bHaveDisplay || input.iDisplay != MonitorInfo_Base::enumDisplayShowing)
        return input;
    info->GetSubWindowFlag1(window, input.bCycling);
    if (input.bCycling) info->GetSubWindowValue2(window, input.iCycle);
    return input;
}

// Depends on nothing but its input. Buttons are added step by step and each return hands back what
// the facts so far allow: a bound plain monitor with no valid window gets its divisions, alarm and
// preview, but not bResult.
DisplayMainFrame::tagToolState DisplayMainFrame::DecideToolState(const tagToolInput& input)
{
    tagToolState state;
    if (!input.bSelected) return state;
    if (input.iKind == nameMonitorInfoData::enumScreenCtrlMonitor ||
        input.iKind == nameMonitorInfoData::enumScreenCtrlRoveMonitor) {
        state.bReset = true;
        state.bResult = true;
        return state;
    }
    if (!input.bBound) return state;
    if (input.iKind == nameMonitorInfoData::enumNormalMonitor) {
        // Division types 1, 4 and 9 switch on the first three buttons and leave the 16 button off;
        // a type outside these four has no button.
        for (int windows : input.vecDivideTypes) {
            state.bSplit1 = state.bSplit1 || windows == 1;
            state.bSplit4 = state.bSplit4 || windows == 4;
            state.bSplit9 = state.bSplit9 || windows == 9;
            state.bSplit16 = state.bSplit16 || windows == 16;
        }
        state.bAlarm = true;
        state.bPreview = true;
    }
    if (input.iWindow < 0 || input.iWindow > 15) return state;
    const bool showing = input.bHaveDisplay && input.iDisplay == MonitorInfo_Base::enumDisplayShowing;
    // A window that could not be read back keeps its Stop button when it was live.
    if (input.bReadFailed) {
        state.bStop = showing;
        return state;
    }
    state.bResult = true;
    if (input.bHaveDisplay && input.iDisplay == MonitorInfo_Base::enumDisplayStopped) state.bStart = true;
    if (!showing) return state;
    state.bStop = true;
    // The two cycle buttons exclude each other: a paused cycle offers Cycle, a running one Pause,
    // and a window that is not cycling neither.
    state.bCycle = input.bCycling && input.iCycle == MonitorInfo_Base::enumCyclePaused;
    state.bPauseCycle = input.bCycling && input.iCycle == MonitorInfo_Base::enumCycleRunning;
    state.bPtz = true;
    return state;
}

void DisplayMainFrame::ApplyToolState(const tagToolState& state)
{
    m_ui->m_pBtnStart->setEnabled(state.bStart);
    m_ui->m_pBtnStop->setEnabled(state.bStop);
    m_ui->m_pBtnCycle->setEnabled(state.bCycle);
    m_ui->m_pBtnPauseCycle->setEnabled(state.bPauseCycle);
    m_ui->m_pBtnSplit1->setEnabled(state.bSplit1);
    m_ui->m_pBtnSplit4->setEnabled(state.bSplit4);
    m_ui->m_pBtnSplit9->setEnabled(state.bSplit9);
    m_ui->m_pBtnSplit16->setEnabled(state.bSplit16);
    m_ui->m_pBtnAlarm->setEnabled(state.bAlarm);
    m_ui->m_pBtnPreview->setEnabled(state.bPreview);
    m_ui->m_pBtnPtz->setEnabled(state.bPtz);
    m_ui->m_pBtnReset->setEnabled(state.bReset);
}

void DisplayMainFrame::MarkWindowStreams(const MONITORINFO_ID& struSelection, bool bCycling,
                                         CTvwallStreamModelEx& model)
{
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struSelection);
    if (!info) return;
    std::vector<unsigned int> groups;
    std::vector<int> positions;
    if (bCycling) {
        std::unique_ptr<BRONTEL_CYCLE_DECODE_LIST> list(new BRONTEL_CYCLE_DECODE_LIST);
        std::memset(static_cast<void*>(list.get()), 0, sizeof(*list));
        if (info->GetLayoutData(list.get(), sizeof(*list))) {
            for (BRONTEL_STREAM_SOURCE& entry : list->struEntries) {
                // Size 0 marks an unused slot; used slots may come after it, so the loop goes on.
                if (entry.dwSize == 0) continue;
                Terminate(entry.sDeviceAddress);
                MarkPlayingStream(entry.sDeviceAddress, entry.wDevicePort, entry.byChannel, groups, positions);
            }
        }
    } else {
        BRONTEL_STREAM_SOURCE source;
        std::memset(static_cast<void*>(&source), 0, sizeof(source));
        // The external data begins at the device address, not at the start of the structure, so it
        // is copied in at that offset and the size is shortened to match. If the address lay at
        // byte 8 of a 100-byte structure, 92 bytes would be asked for and the first 8 would stay
        // 0.
        const size_t at = offsetof(BRONTEL_STREAM_SOURCE, sDeviceAddress);
        if (info->GetExtData(reinterpret_cast<unsigned char*>(&source) + at, sizeof(source) - at)) {
            Terminate(source.sDeviceAddress);
            MarkPlayingStream(source.sDeviceAddress, source.wDevicePort, source.byChannel, groups, positions);
        }
    }
    if (!groups.empty()) model.SetStreamPlaying(groups, positions);
}

void DisplayMainFrame::RefreshPTZPanel(const MONITORINFO_ID& struSelection)
{
    if (!m_pPTZWnd || !m_pPTZWnd->isVisible()) return;
    std::unique_ptr<Korvane::CTvwallPTZControl> control(new Korvane::CTvwallPTZControl);
    // Ownership is given up with release. When the monitor cannot be controlled the new object is
    // deleted here and the panel keeps the control it had.
    if (control->SetMonitor(struSelection)) m_pPTZWnd->SetPTZControl(control.release());
}

// ---- Division, usage, PTZ and the monitor menu ----

void DisplayMainFrame::OnBtnSplit1Click()
{
    DivideSelectedOutput(1);
}

void DisplayMainFrame::OnBtnSplit4Click()
{
    DivideSelectedOutput(4);
}

void DisplayMainFrame::OnBtnSplit9Click()
{
    DivideSelectedOutput(9);
}

void DisplayMainFrame::OnBtnSplit16Click()
{
    DivideSelectedOutput(16);
}

void DisplayMainFrame::DivideSelectedOutput(int iWindows)
{
    if (!m_bTVWallRight) return;
    Monitor* widget = m_pTvwallScene->GetSelectedMonitorWidget();
    if (!widget) return;
    const MONITORINFO_ID selection = SelectedMonitor();
    QWidget* const buttons[] = {m_ui->m_pBtnSplit1, m_ui->m_pBtnSplit4, m_ui->m_pBtnSplit9, m_ui->m_pBtnSplit16};
    bool enabled[4];
    for (int i = 0; i < 4; ++i) {
        // The four states are remembered and the buttons switched off for the length of the device
        // call, so no second division starts from them meanwhile. They are put back at the end on
        // success and failure alike.
        enabled[i] = buttons[i]->isEnabled();
        buttons[i]->setEnabled(false);
    }
    int error = 0;
    int entries = 0;
    if (!CTvwallCtrlCenter::GetInstance()->SetMonitorDecoderOutput(selection, iWindows, &error, &entries)) {
        // Codes from 1126 to 1275 get their text from DECRCGetErrorText; the rest share one
        // general message.
        if (error >= 1126 && error <= 1275)
            ShowInformation(DECRCGetErrorText(error, 1), this);
        else
            ShowInformation(tr("set the decoder info failed."), this);
    } else {
        widget->SetAreaNum(iWindows);
        if (entries != iWindows) {
            // The call may report fewer entries than windows. With 9 windows and 4 entries, areas
            // 4 to 8 are disabled, since no entry stands behind them.
            for (int area = entries; area < iWindows; ++area)
                widget->SetSubAreaEnabled(area, false);
        }
        LogOperation(1710);
    }
    for (int i = 0; i < 4; ++i)
        buttons[i]->setEnabled(enabled[i]);
}

void DisplayMainFrame::OnBtnPreviewClick()
{
    if (!m_bTVWallRight) return;
    const MONITORINFO_ID selection = SelectedMonitor();
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(selection);
    int window = -1;
    // window starts at -1 and must end up in 0 to 15, so a monitor with no selected window changes
    // nothing.
    if (!info || !info->GetParam4(window) || window < 0 || window > 15) return;
    CTvwallCtrlCenter::GetInstance()->SetSubAreaUsage(selection, window, MonitorInfo_Base::enumUsagePreview);
}

void DisplayMainFrame::OnBtnAlarmClick()
{
    if (!m_bTVWallRight) return;
    const MONITORINFO_ID selection = SelectedMonitor();
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(selection);
    int window = -1;
    if (!info || !info->GetParam4(window) || window < 0 || window > 15) return;
    std::vector<tagMonitorInfoUseType> alarms;
    CMonitorInfoMgr::GetInstance()->FindSubWindowsByState(alarms, MonitorInfo_Base::enumUsageAlarm);
    // The alarm windows go back to preview before the selected one is marked, so that one alarm
    // window is left for MonitorAlarmShow to find. If the selected one had the mark already, it
    // loses it here and gets it back below.
    for (const tagMonitorInfoUseType& alarm : alarms)
        CTvwallCtrlCenter::GetInstance()->SetSubAreaUsage(alarm.struMonitorID, alarm.iIndex,
                                                          MonitorInfo_Base::enumUsagePreview);
    CTvwallCtrlCenter::GetInstance()->SetSubAreaUsage(selection, window, MonitorInfo_Base::enumUsageAlarm);
}

void DisplayMainFrame::OnBtnPtzClick()
{
    if (!m_bTVWallRight || !m_pPTZWnd || m_pPTZWnd->isVisible()) return;
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    std::unique_ptr<Korvane::CTvwallPTZControl> control(new Korvane::CTvwallPTZControl);
    if (!control->SetMonitor(selection)) return;
    m_pPTZWnd->SetPTZControl(control.release());
    m_pPTZWnd->resize(205, 390);
    QTreeView* tree = m_ui->m_pGroupTree;
    QPoint topLeft = tree->mapToGlobal(QPoint(0, 0));
    // move takes screen coordinates for a window and parent coordinates for a child, so the point
    // is converted in the second case.
    if (m_pPTZWnd->parentWidget() && !m_pPTZWnd->isWindow())
        topLeft = m_pPTZWnd->parentWidget()->mapFromGlobal(topLeft);
    // Lines up the panel's lower edge with the tree's: a tree at y 100 with height 600 gives 100 +
    // 600 - 390 = 310, and 310 + 390 = 700 is the tree's bottom.
    m_pPTZWnd->move(topLeft.x(), topLeft.y() + tree->height() - 390);
    m_pPTZWnd->show();
}

void DisplayMainFrame::OnBtnResetClick()
{
    if (!m_bTVWallRight) return;
    std::vector<MONITORINFO_ID> ids;
    if (!CScreenBackGroundMgr::GetInstance()->GetMonitorIDs(m_iCurScreenLsh, ids)) return;
    CMonitorInfoMgr* infos = CMonitorInfoMgr::GetInstance();
    MonitorMgr* monitors = MonitorMgr::GetInstance();
    // Takes the first screen controller of the wall that has a widget, a view and a device, then
    // stops at the break, even when its windows could not be closed.
    for (const MONITORINFO_ID& id : ids) {
        if (id.enumInfoType != nameMonitorInfoData::enumScreenCtrlMonitor) continue;
        Monitor* widget = nullptr;
        if (!monitors->FindMonitor(id, widget) || !widget) continue;
        std::unique_ptr<ScreenCrtlMonitorInfo> info = infos->CreateScreenCtrlMonitorInfo(id);
        int key = -1;
        if (!info || !info->GetScreenCtrlKey(key)) continue;
        Korvane::CHandle<Korvane::CScreenCtrl> controller =
            Korvane::CDecoderMgr::GetInstance()->FindScreenCtrlByID(key);
        if (controller.Empty()) continue;
        if (controller->CloseAllWindows()) {
            // The windows leave the wall once the device has closed its own. The children are
            // gathered before the loop, so removing them does not disturb the walk, and each
            // widget goes before its registry entry.
            std::vector<MONITORINFO_ID> children;
            info->GetChildMonitorIDs(children, nameMonitorInfoData::enumScreenCtrlRoveMonitor);
            for (const MONITORINFO_ID& child : children) {
                monitors->DeleteMonitor(child);
                infos->RemoveMonitorInfo(child);
            }
        }
        break;
    }
}

void DisplayMainFrame::MonitorRegionRightMenuClick(MONITORINFO_ID infoID, Monitor::RightMenuType enumMenuType)
{
    // infoID is just tested for validity here; the handlers act on the scene's selected monitor,
    // except for the sound switch, which uses infoID itself. The buttons are updated at the end
    // without reading the device, also for an entry that did nothing.
    if (!m_bTVWallRight || infoID.iInfoID == g_ciInvalidID) return;
    Korvane::CTvwallCtrl* control = Korvane::CTvwallCtrl::GetInstance();
    switch (enumMenuType) {
        case Monitor::enumStartDecode:
            OnBtnStartClick();
            break;
        case Monitor::enumStopDecode:
            OnBtnStopClick();
            break;
        case Monitor::enumStartCycleDecode:
            OnBtnCycleClick();
            break;
        case Monitor::enumStopCycleDecode:
            OnBtnPauseCycleClick();
            break;
        case Monitor::enumOpenSound:
        case Monitor::enumCloseSound: {
            const bool on = enumMenuType == Monitor::enumOpenSound;
            if (control->SetDecOutputSoundSwitch(infoID, on))
                LogOperation(on ? 1708 : 1709);
            else
                ShowInformation(tr("The decoder refused the command."), this);
            break;
        }
        case Monitor::enumDivide1:
            DivideSelectedOutput(1);
            break;
        case Monitor::enumDivide4:
            DivideSelectedOutput(4);
            break;
        case Monitor::enumDivide9:
            DivideSelectedOutput(9);
            break;
        case Monitor::enumDivide16:
            DivideSelectedOutput(16);
            break;
        case Monitor::enumDecoderStatus:
            ShowDecodeState();
            break;
        case Monitor::enumEnlarge:
            // Restore is sent ahead of enlarge, so the second command starts from the restored
            // display even when a window was already enlarged. Each failure shows its own message.
            SendDisplayCommand(2);
            SendDisplayCommand(1);
            break;
        case Monitor::enumRestore:
            SendDisplayCommand(2);
            break;
        case Monitor::enumUpdateLogo:
            LogoOperation(0);
            break;
        case Monitor::enumShowLogo:
            LogoOperation(1);
            break;
        case Monitor::enumHideLogo:
            LogoOperation(2);
            break;
        case Monitor::enumPictureAdjust:
            ShowPicAdjust();
            break;
        case Monitor::enumModifyScreenInfo:
            ModifyScreenInfo();
            break;
        default:
            break;
    }
    UpdateToolState(false);
}

void DisplayMainFrame::ShowDecodeState()
{
    const MONITORINFO_ID selection = SelectedMonitor();
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(selection);
    int decoderKey = -1;
    if (!info || !info->GetBindKey1(decoderKey)) return;
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(decoderKey);
    if (decoder.Empty()) return;
    CDecodeState dialog(this);
    if (!dialog.SetDecoder(decoder, -1)) {
        ShowInformation(tr("Get the decoder info failed"), this);
        return;
    }
    CModalSeam::Exec(&dialog);
}

void DisplayMainFrame::SendDisplayCommand(int iCommand)
{
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    if (!Korvane::CTvwallCtrl::GetInstance()->MonitorRegionDiaplayControl(selection, iCommand))
        ShowInformation(tr("Display Control failed!"), this);
}

void DisplayMainFrame::LogoOperation(int iOperation)
{
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    if (iOperation == 0) {
        CUpdateLogo dialog(this);
        dialog.SetMonitorID(selection, m_struLogoInfo);
        // Kept on acceptance alone, so the next dialog is handed the last accepted settings and a
        // cancelled one changes nothing.
        if (CModalSeam::Exec(&dialog) == QDialog::Accepted) m_struLogoInfo = dialog.GetLogoInfo();
        return;
    }
    if (iOperation == 1 && !Korvane::CTvwallCtrl::GetInstance()->MonitorLogoSwitch(selection, 1))
        ShowInformation(tr("Show Logo failed!"), this);
    if (iOperation == 2 && !Korvane::CTvwallCtrl::GetInstance()->MonitorLogoSwitch(selection, 2))
        ShowInformation(tr("Hide Logo failed!"), this);
}

void DisplayMainFrame::ShowPicAdjust()
{
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    CScreenPicAdjust dialog(this);
    dialog.SetMonitorID(selection);
    CModalSeam::Exec(&dialog);
}

// ---- Tree slots ----

void DisplayMainFrame::OnGroupTreeDbClick(QModelIndex& index)
{
    (void)index;
    if (!m_bTVWallRight) return;
    CTvwallStreamModelEx* model = StreamModel();
    int kind = 0;
    if (!model || !model->GetItemType(m_ui->m_pGroupTree->currentIndex(), &kind)) return;
    // A double click works like a drop for stream groups and streams alone; the other kinds have
    // to be dragged. The slot reads the selection itself, so the arguments passed have no effect.
    if (kind == 1 || kind == 5) OnMonitorDropSlot(0, 0, SelectedMonitor(), 0);
}

void DisplayMainFrame::OnItemRightClicked(QModelIndex& index)
{
    // The menu belongs to top-level rows; a click beside the rows or on a child row is ignored.
    if (!index.isValid() || index.parent().isValid()) return;
    QMenu menu(this);
    menu.addAction(m_pActionExpandAll);
    menu.addAction(m_pActionShrinkAll);
    // exec returns the chosen action after it has run, so the icons are taken from the tree's new
    // state; closing the menu without a choice gives null.
    if (menu.exec(QCursor::pos())) OnExpandStateChanged();
}

void DisplayMainFrame::OnExpandStateChanged()
{
    const int state = m_ui->m_pGroupTree->GetExpandState();
    m_pActionExpandAll->setIcon(QIcon(QLatin1String(state == 2 ? kCheckedIcon : kUncheckedIcon)));
    m_pActionShrinkAll->setIcon(QIcon(QLatin1String(state == 0 ? kCheckedIcon : kUncheckedIcon)));
}

void DisplayMainFrame::ModifyScreenInfo()
{
    const MONITORINFO_ID selection = SelectedMonitor();
    if (selection.iInfoID == g_ciInvalidID) return;
    std::unique_ptr<CDecoderMainMonitorInfo> view =
        CMonitorInfoMgr::GetInstance()->CreateDecoderMainMonitorInfo(selection);
    int outputNo = -1;
    int screenNo = -1;
    int decoderKey = -1;
    int outputKey = -1;
    // The numbers have different uses: the big screen's number addresses the settings on the
    // device, the decoder key finds the device, and the output key read below finds the output
    // whose display formats are offered. The output number is just tested. A negative one ends the
    // edit.
    if (!view || !view->GetOutputNo(outputNo) || outputNo < 0 || !view->GetScreenNo(screenNo) || screenNo < 0 ||
        !view->GetBindKey1(decoderKey) || decoderKey < 0)
        return;
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(decoderKey);
    Korvane::CHandle<Korvane::CDecOutput> output;
    if (decoder.Empty() || !view->GetBindKey3(outputKey) || outputKey < 0 ||
        !decoder->FindOutputByID(outputKey, output) || output.Empty())
        return;

    tagBRONTEL_BIGSCREENCFG block;
    std::memset(static_cast<void*>(&block), 0, sizeof(block));
    block.dwSize = sizeof(block);
    // The device keeps the settings under the big screen's number, not its main output's.
    if (!CBigScreenCtrl::GetInstance()->GetJoinScreenInfo(decoderKey, screenNo, &block)) {
        ShowInformation(tr("Get screen informatrion failed!"), this);
        return;
    }

    CBaseDialog dialog(this, true, true, true, false, true);
    dialog.SetTitle(tr("Modify Screen"));
    dialog.SetOkBtnText(tr("Modify"));
    dialog.SetCloseBtnVisible(true);
    Ui::DlgTVWallDecOut form;
    form.setupUi(dialog.GetCentralFrame());
    form.label_1->hide();
    form.m_pLineEditOutputName->hide();
    form.label_3->hide();
    form.m_pcomboBoxDispFormat->hide();
    // Format 2 is PAL and 1 NTSC; any other value leaves both buttons unset by these two lines.
    form.m_pradioButtonPAL->setChecked(block.byVideoFormat == 2);
    form.m_pradioButtonNTSC->setChecked(block.byVideoFormat == 1);
    const std::vector<tagDecoderResolutionAbility>& formats = output->GetDispAbility();
    for (const tagDecoderResolutionAbility& format : formats) {
        // Each entry carries the raw format number as data, and the text is for display. The
        // number is what is looked up and written back.
        form.m_pcomboBoxResolution->addItem(
            QString::fromStdString(Korvane::CDecOutput::DispFormatToText(format.uDispFormat)),
            QVariant(format.uDispFormat));
    }
    form.m_pcomboBoxResolution->setEnabled(!formats.empty());
    const int current = form.m_pcomboBoxResolution->findData(QVariant(block.dwDisplayFormat));
    if (current >= 0) form.m_pcomboBoxResolution->setCurrentIndex(current);
    dialog.setFixedSize(354, 200);
    if (CModalSeam::Exec(&dialog) != QDialog::Accepted) return;

    block.byVideoFormat = form.m_pradioButtonPAL->isChecked() ? 2 : 1;
    // Without any formats the combo has no index, and the display format stays as read from the
    // device.
    if (form.m_pcomboBoxResolution->currentIndex() >= 0)
        block.dwDisplayFormat = form.m_pcomboBoxResolution->currentData().toUInt();
    // The block that was read goes back with just these two fields changed, so the other settings
    // are sent with the values the device gave.
    if (!CBigScreenCtrl::GetInstance()->ModifyDecoderScreenInfo(decoderKey, screenNo, &block))
        ShowInformation(tr("Modify screen informatrion failed!"), this);
}
