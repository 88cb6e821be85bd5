/*
 * Turns mouse, key and table input into PTZ commands for one wall window and shows that window's
 * marks. Pad and lens buttons reach SendHeld through eventFilter, arrow keys through
 * KeyPTZControl; both share m_iActiveCommand, so one movement is held at a time, and hiding,
 * losing activation, retargeting or destruction ends it through StopHeldCommand. Marks are stored
 * through m_handle and a change is announced to CPTZMgr, while UpdatePTZState redraws from the
 * stored mark. m_handle and m_pTarget must name the same object, so SetPTZControl switches the
 * handle before it lets the old target go.
 */
#include "tvwall/ptz/CPTZControlWnd.h"

#include "ui_CPTZControlClass.h"

#include "tvwall/ptz/CPTZMgr.h"
#include "tvwall/ptz/CTvwallPTZControl.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CPushButton.h"
#include "widgets/CSlider.h"
#include "widgets/CTableView.h"
#include "widgets/CTreeViewItem.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>

namespace {

const char* const kTableStyle = "CTableView::item:selected{background-color:rgb(200, 200, 200); color:rgb(0,0,0);}";
// The lit style already uses the hover image, so only the unlit one below needs a hover rule.
const char* const kMiddleOn = "QPushButton{border-image:url(:/images/button/button_hover.png); border: none;}";
const char* const kMiddleOff =
    "QPushButton{border-image:url(:/images/button/button.png); border: none;}"
    "QPushButton:hover{border-image:url(:/images/button/button_hover.png); }";
const char* const kLightOn = ":/images/MainView/PTZ/light.png";
const char* const kLightOff = ":/images/MainView/PTZ/LightFalse.png";
const char* const kWiperOn = ":/images/MainView/PTZ/rain_brush.png";
const char* const kWiperOff = ":/images/MainView/PTZ/WiperLeft.png";

// The form's designed size and the title bar of the dialog base above it.
const QSize kFormSize(198, 371);
const QSize kTitleHeight(0, 32);

bool IsArrowKey(int iKey)
{
    return iKey == Qt::Key_Up || iKey == Qt::Key_Down || iKey == Qt::Key_Left || iKey == Qt::Key_Right;
}

// The codes match those of the pad in GetCommandOfButton: the Up key and the Up button both give
// 21, so the release of either one ends the same held move. Other keys give -1.
int CommandOfKey(int iKey)
{
    switch (iKey) {
        case Qt::Key_Up:
            return 21;
        case Qt::Key_Down:
            return 22;
        case Qt::Key_Left:
            return 23;
        case Qt::Key_Right:
            return 24;
        default:
            return -1;
    }
}

}  // namespace

// setupUi runs first because the tables, tooltips and connections below reach their widgets
// through m_ui. The handle's kind is fixed here for the panel's lifetime. No target is attached
// yet, so the marks start as off until SetPTZControl supplies one.
CPTZControlWnd::CPTZControlWnd(QWidget* parent, int type)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(new Ui::CPTZControlClass),
      m_pForm(GetCentralFrame()),
      m_pLightTimer(nullptr),
      m_pWiperTimer(nullptr),
      m_handle(type),
      m_iActiveCommand(-1)
{
    m_ui->setupUi(m_pForm);
    m_pLightTimer = new QTimer(this);
    m_pWiperTimer = new QTimer(this);
    InitTables();
    SetTitle(QStringLiteral("PTZ"));
    ShowButtonBar(false);
    SetCloseBtnVisible(true);
    SetBtnsToolTip();
    // The form keeps its designed size inside the dialog's frame.
    resize(kFormSize + kTitleHeight);
    // Activating the layout gives the central frame its real size, and the second resize adds what
    // the frame still lacks. If the 198 x 403 dialog leaves a frame of 196 x 369, the dialog grows
    // by 2 x 2 to 200 x 405.
    if (layout()) layout()->activate();
    resize(size() + kFormSize - GetCentralFrame()->size());

    Ui::CPTZControlClass& ui = *m_ui;
    connect(ui.m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    connect(ui.m_pTreeViewPatrol, &CTableView::ClickedBtn, this, &CPTZControlWnd::PatrolTableClicked);
    connect(ui.m_pTreeViewPatrol, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::DoubleClickedPatrol);
    connect(ui.m_pBtnPresetEdit, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPresetEdit);
    connect(ui.m_pBtnPresetRemove, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPresetRemove);
    connect(ui.m_pBtnPresetRun, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPresetRun);
    connect(ui.m_pBtnPatternStart, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPatternStart);
    connect(ui.m_pBtnPatternEnd, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPatternEnd);
    connect(ui.m_pBtnPatternRun, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPatternRun);
    connect(ui.m_pBtnPatternStop, &QToolButton::clicked, this, &CPTZControlWnd::StopRunPattern);
    connect(ui.m_pBtnPatrolRun, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPatrolRun);
    connect(ui.m_pBtnPatrolStop, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPatrolStop);
    connect(ui.m_pBtnPatrolEdit, &QToolButton::clicked, this, &CPTZControlWnd::ClickBtnPatrolEdit);
    connect(ui.m_pComboPatrol, &QComboBox::currentIndexChanged, this, &CPTZControlWnd::ChangePatrolRoute);
    connect(ui.m_pBtnMiddle, &QPushButton::clicked, this, &CPTZControlWnd::AutoTurn);
    connect(ui.m_pBtn3D, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtn3D);
    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::ClickBtn3D);
    connect(ui.m_pBtnLight, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtnLight);
    connect(ui.m_pBtnWiper, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtnWiper);
    connect(m_pLightTimer, &QTimer::timeout, this, &CPTZControlWnd::UpdateLightIcon);
    connect(m_pWiperTimer, &QTimer::timeout, this, &CPTZControlWnd::UpdateWiperIcon);
    connect(ui.m_pTreeViewPreset, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::DoubleClickedPreset);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CPTZControlWnd::ClickedCloseBtn);

    // A movement needs the press and the release separately, which the clicked signal does not
    // give, so eventFilter watches these buttons. The list has to agree with GetCommandOfButton: a
    // button missing from either one sends nothing.
    for (QWidget* pButton :
         {static_cast<QWidget*>(ui.m_pBtnUp), static_cast<QWidget*>(ui.m_pBtnDown),
          static_cast<QWidget*>(ui.m_pBtnLeft), static_cast<QWidget*>(ui.m_pBtnRight),
          static_cast<QWidget*>(ui.m_pBtnLeftUp), static_cast<QWidget*>(ui.m_pBtnRightUp),
          static_cast<QWidget*>(ui.m_pBtnLeftDown), static_cast<QWidget*>(ui.m_pBtnRightDown),
          static_cast<QWidget*>(ui.m_pBtnFocusDistanceAdd), static_cast<QWidget*>(ui.m_pBtnFocusDistanceSub),
          static_cast<QWidget*>(ui.m_pBtnFocusPointAdd), static_cast<QWidget*>(ui.m_pBtnFocusPointSub),
          static_cast<QWidget*>(ui.m_pBtnApertureAdd), static_cast<QWidget*>(ui.m_pBtnApertureSub)})
        pButton->installEventFilter(this);
    // Closing is left to ClickedCloseBtn, because the target has to be detached as well as the
    // panel hidden.
    SetCloseBtnAutoClose(false);

    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::UpdateBtnsState);
    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::UpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::SetTablesDefault);

    if (type == CPTZControlHandle::TYPE_TVWALL) {
        // The higher index goes first: removing tab 1 first would move the old tab 2 to index 1,
        // and removeTab(2) would then miss it.
        ui.m_pTabWidget->removeTab(2);
        ui.m_pTabWidget->removeTab(1);
        Show3DButton(false);
        ui.m_pBtnPresetEdit->hide();
        ui.m_pBtnPresetRemove->hide();
    }
    UpdateBtnsState();
}

// The order matters: the held move is stopped while the target still exists, the manager drops the
// panel before it is torn down, and the handle forgets the pointer before reset deletes the
// object. The destructor is defined here because the unique_ptr members need the complete form and
// target classes.
CPTZControlWnd::~CPTZControlWnd()
{
    StopHeldCommand();
    CPTZMgr::GetInstance()->RemovePTZWnd(this);
    m_handle.SetTarget(nullptr);
    m_pTarget.reset();
}

// Takes ownership of a raw pointer by wrapping it. A literal nullptr picks this overload, since a
// pointer conversion ranks above building a unique_ptr, and it ends up as a detach.
void CPTZControlWnd::SetPTZControl(Korvane::CTvwallPTZControl* pTarget)
{
    // The same object again stays owned once.
    if (pTarget && pTarget == m_pTarget.get()) {
        m_ui->m_pTabWidget->setCurrentIndex(0);
        return;
    }
    SetPTZControl(std::unique_ptr<Korvane::CTvwallPTZControl>(pTarget));
}

void CPTZControlWnd::SetPTZControl(std::unique_ptr<Korvane::CTvwallPTZControl> pTarget)
{
    m_ui->m_pTabWidget->setCurrentIndex(0);
    // Two owners would delete the object twice, so the second one lets go and the current target
    // stays attached.
    if (pTarget && pTarget.get() == m_pTarget.get()) {
        (void)pTarget.release();
        return;
    }
    // The same test as in SetTarget, made beforehand because the stop has to go out while the
    // handle still points at the old target. Null is not accepted when nothing is attached, so a
    // repeated detach ends at the return below.
    const bool bAccepted =
        m_handle.GetType() == CPTZControlHandle::TYPE_TVWALL && pTarget.get() != m_handle.GetTarget();
    // A movement still held goes to the window it was started on.
    if (bAccepted) StopHeldCommand();
    if (!m_handle.SetTarget(pTarget.get())) return;  // a refused target is deleted here
    // This assignment deletes the old target. The handle already holds the new pointer by then, so
    // it is not left pointing at a deleted object.
    m_pTarget = std::move(pTarget);

    CPTZMgr* pMgr = CPTZMgr::GetInstance();
    if (!m_pTarget) {
        pMgr->RemovePTZWnd(this);
        emit SetDefaultTableSig();
    } else {
        // The panel is taken out first, so that a change of target enters it afresh rather than on
        // top of its earlier entry.
        pMgr->RemovePTZWnd(this);
        pMgr->AddPTZWnd(this);
        UpdatePresetTable();
        emit UpdateTableSig();
    }
    // Shows the marks of the new window or, after a detach, sets them to off and stops both blink
    // timers.
    UpdateBtnsState();
}

MONITORINFO_ID CPTZControlWnd::GetMonitorInfoEx()
{
    return m_handle.GetMonitorInfoId();
}

int CPTZControlWnd::GetRegionIndex()
{
    return m_handle.GetRegionIndex();
}

// ---- Construction helpers ----

void CPTZControlWnd::InitTables()
{
    InitPresetTable();
    InitPatrolTable();
}

QString CPTZControlWnd::DefaultPresetName(int iPreset) const
{
    return tr("Preset ") + QString::number(iPreset);
}

// Builds one row for each of the 255 presets, with preset 1 in row 0. The first row is made
// current so that the Call Preset button has a valid index from the start.
void CPTZControlWnd::InitPresetTable()
{
    CTableView* pView = m_ui->m_pTreeViewPreset;
    pView->SetHeaderLabels({tr("No."), tr("Name")});
    pView->setColumnWidth(0, 30);
    pView->setStyleSheet(QString::fromLatin1(kTableStyle));
    QList<CTreeViewItem*> lstItems;
    lstItems.reserve(PRESET_COUNT);
    for (int i = 0; i < PRESET_COUNT; ++i) {
        auto* pItem = new CTreeViewItem();
        pItem->SetText(0, QString::asprintf("%02d", i + 1));
        pItem->SetText(1, DefaultPresetName(i + 1));
        lstItems.append(pItem);
    }
    pView->AppendItems(lstItems);
    pView->setCurrentIndex(pView->model()->index(0, 0));
}

void CPTZControlWnd::SetBtnsToolTip()
{
    Ui::CPTZControlClass& ui = *m_ui;
    ui.m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    ui.m_pBtnPresetEdit->setToolTip(tr("Add/Modify Preset"));
    ui.m_pBtnPresetRemove->setToolTip(tr("Remove Preset"));
    ui.m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    ui.m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    ui.m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    ui.m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
    ui.m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    ui.m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    ui.m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));
}

void CPTZControlWnd::Show3DButton(bool bShow)
{
    m_ui->m_pBtn3D->setVisible(bShow);
}

// ---- Commands ----

int CPTZControlWnd::Speed() const
{
    return m_ui->m_pSliderSpeed->value();
}

// Gives -1 for an object that is not a pad or lens button, which eventFilter takes as a sign to
// send nothing.
int CPTZControlWnd::GetCommandOfButton(QObject* pButton) const
{
    const Ui::CPTZControlClass& ui = *m_ui;
    if (pButton == ui.m_pBtnUp) return 21;
    if (pButton == ui.m_pBtnDown) return 22;
    if (pButton == ui.m_pBtnLeft) return 23;
    if (pButton == ui.m_pBtnRight) return 24;
    if (pButton == ui.m_pBtnLeftUp) return 25;
    if (pButton == ui.m_pBtnRightUp) return 26;
    if (pButton == ui.m_pBtnLeftDown) return 27;
    if (pButton == ui.m_pBtnRightDown) return 28;
    if (pButton == ui.m_pBtnFocusDistanceAdd) return 11;
    if (pButton == ui.m_pBtnFocusDistanceSub) return 12;
    if (pButton == ui.m_pBtnFocusPointAdd) return 13;
    if (pButton == ui.m_pBtnFocusPointSub) return 14;
    if (pButton == ui.m_pBtnApertureAdd) return 15;
    if (pButton == ui.m_pBtnApertureSub) return 16;
    return -1;
}

// Sends a start or a stop and keeps m_iActiveCommand in step. With Up held (21), pressing Right
// (24) stops 21 and starts 24; the later release of Up finds 24 active, returns false and leaves
// 24 running. A start is recorded as held before it is sent, whatever the send returns, so its
// release still sends a stop.
bool CPTZControlWnd::SendHeld(int iCommand, bool bStop)
{
    if (!bStop) {
        // One movement at a time: a new start ends the one still held.
        if (m_iActiveCommand >= 0 && m_iActiveCommand != iCommand) StopHeldCommand();
        m_iActiveCommand = iCommand;
    } else {
        // Only the move still held gets a stop: one ended by another start was stopped then.
        if (m_iActiveCommand != iCommand) return false;
        m_iActiveCommand = -1;
    }
    return m_handle.PTZControl(iCommand, bStop, Speed());
}

// Needs a target but not playback, unlike the IsValid tests for starts: a camera has to be
// stoppable after its window ceased to play. The command is cleared before the send, so a further
// call finds nothing held and sends no second stop.
void CPTZControlWnd::StopHeldCommand()
{
    if (m_iActiveCommand < 0) return;
    const int iCommand = m_iActiveCommand;
    m_iActiveCommand = -1;
    if (m_handle.GetTarget()) m_handle.PTZControl(iCommand, true, Speed());
}

// Only the left mouse button moves the camera. The event goes on to the base filter whether or not
// a command was sent, so sending one does not by itself swallow the click.
bool CPTZControlWnd::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type eType = event->type();
    if (eType == QEvent::MouseButtonPress || eType == QEvent::MouseButtonDblClick ||
        eType == QEvent::MouseButtonRelease) {
        const int iCommand = GetCommandOfButton(watched);
        auto* pMouse = static_cast<QMouseEvent*>(event);
        if (iCommand >= 0 && pMouse->button() == Qt::LeftButton) {
            // A quick second click comes as a double click in place of its press.
            const bool bStop = eType == QEvent::MouseButtonRelease;
            // A held move gets its stop even when the window stopped playing meanwhile.
            if (m_handle.IsValid() || (bStop && iCommand == m_iActiveCommand)) SendHeld(iCommand, bStop);
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}

// The keyboard's way to SendHeld. When the window is not playing, a start is dropped but the stop
// of the held command still goes out; the result is false in both cases.
bool CPTZControlWnd::KeyPTZControl(int iCommand, bool bStop)
{
    if (!m_handle.IsValid()) {
        if (bStop && m_iActiveCommand == iCommand) StopHeldCommand();
        return false;
    }
    const bool bResult = SendHeld(iCommand, bStop);
    // A move by hand takes the place of auto turn, so a mark that is still set is cleared and
    // announced. With the mark already off there is nothing to announce.
    if (bResult && m_handle.GetAutoTurnState()) {
        m_handle.SetAutoTurnState(false);
        CPTZMgr::GetInstance()->UpdatePTZWnds(this, STATE_AUTOTURN, -1);
    }
    return bResult;
}

void CPTZControlWnd::keyPressEvent(QKeyEvent* event)
{
    const int iKey = event->key();
    if (IsArrowKey(iKey)) {
        // A held key repeats its press and release: only the first press and the last release count.
        if (!event->isAutoRepeat()) KeyPTZControl(CommandOfKey(iKey), false);
    } else if (iKey == Qt::Key_Escape) {
        // Takes the same path as the close button, so the target is detached too. The return keeps
        // the base class from handling Escape a second time.
        ClickedCloseBtn();
        event->accept();
        return;
    } else if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select) {
        // Hides the panel; the target stays.
        accept();
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* event)
{
    const int iKey = event->key();
    if (IsArrowKey(iKey) && !event->isAutoRepeat()) KeyPTZControl(CommandOfKey(iKey), true);
    CBaseDialog::keyReleaseEvent(event);
}

// A hidden panel may not receive the release that would end the move, so the move ends here.
void CPTZControlWnd::hideEvent(QHideEvent* event)
{
    StopHeldCommand();
    CBaseDialog::hideEvent(event);
}

void CPTZControlWnd::changeEvent(QEvent* event)
{
    // ActivationChange comes on gaining activation as well as on losing it, hence the second test.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) StopHeldCommand();
    CBaseDialog::changeEvent(event);
}

// The stored mark doubles as the stop flag: while it is off, 29 goes out as a start and the mark
// is set; while it is on, 29 goes out as a stop and the mark is cleared. A refused command leaves
// the mark as it was.
void CPTZControlWnd::AutoTurn()
{
    if (!m_handle.IsValid()) return;
    const bool bOn = m_handle.GetAutoTurnState();
    if (!m_handle.PTZControl(29, bOn, Speed())) return;
    m_handle.SetAutoTurnState(!bOn);
    CPTZMgr::GetInstance()->UpdatePTZWnds(this, STATE_AUTOTURN, -1);
}

// Clears the mark and announces it without sending command 29. The preset methods call it once the
// target has accepted their command; with the mark already off it does nothing.
void CPTZControlWnd::ResetAutoTurn(bool bReset)
{
    if (!bReset || !m_handle.IsValid() || !m_handle.GetAutoTurnState()) return;
    m_handle.SetAutoTurnState(false);
    CPTZMgr::GetInstance()->UpdatePTZWnds(this, STATE_AUTOTURN, -1);
}

void CPTZControlWnd::ClickBtn3D() {}

void CPTZControlWnd::UpdateBtnsPattern() {}

void CPTZControlWnd::ClickBtnLight()
{
    if (!m_handle.IsValid()) return;
    // Only the stored mark changes here. The icon and the blink timer follow in UpdatePTZState.
    m_handle.SetLightState(!m_handle.GetLightState());
    CPTZMgr::GetInstance()->UpdatePTZWnds(this, STATE_LIGHT, -1);
}

void CPTZControlWnd::ClickBtnWiper()
{
    if (!m_handle.IsValid()) return;
    m_handle.SetWiperState(!m_handle.GetWiperState());
    CPTZMgr::GetInstance()->UpdatePTZWnds(this, STATE_WIPER, -1);
}

// Redraws from the marks stored for the target's window; iValue matters only for a preset name.
// Without a target the marks read as false, so the buttons get their off images and the blink
// timers stop.
void CPTZControlWnd::UpdatePTZState(int iKind, int iValue)
{
    Ui::CPTZControlClass& ui = *m_ui;
    switch (iKind) {
        case STATE_AUTOTURN:
            ui.m_pBtnMiddle->setStyleSheet(QString::fromLatin1(m_handle.GetAutoTurnState() ? kMiddleOn : kMiddleOff));
            break;
        case STATE_LIGHT:
            if (!m_handle.GetLightState()) {
                m_pLightTimer->stop();
                ui.m_pBtnLight->setIcon(QIcon(QString::fromLatin1(kLightOff)));
            } else {
                // Not checkable is the lit phase, so the blink runs on at 0 ms, off at 500 and on
                // again at 1000. Setting it here also drops a phase left over from the last blink.
                ui.m_pBtnLight->setCheckable(false);
                ui.m_pBtnLight->setIcon(QIcon(QString::fromLatin1(kLightOn)));
                m_pLightTimer->start(BLINK_MS);
            }
            break;
        case STATE_WIPER:
            if (!m_handle.GetWiperState()) {
                m_pWiperTimer->stop();
                ui.m_pBtnWiper->setIcon(QIcon(QString::fromLatin1(kWiperOff)));
            } else {
                ui.m_pBtnWiper->setCheckable(false);
                ui.m_pBtnWiper->setIcon(QIcon(QString::fromLatin1(kWiperOn)));
                m_pWiperTimer->start(BLINK_MS);
            }
            break;
        case STATE_PRESET_NAME:
            // Presets count from 1 and rows from 0: preset 1 is row 0 and preset 255 is row 254. A
            // number outside that range changes no name.
            if (iValue >= 1 && iValue <= PRESET_COUNT)
                ui.m_pTreeViewPreset->SetItemText(iValue - 1, 1, DefaultPresetName(iValue));
            if (IsPatrolPage()) UpdatePatrolTable();
            break;
        default:
            break;
    }
}

void CPTZControlWnd::UpdateLightIcon()
{
    CPushButton* pButton = m_ui->m_pBtnLight;
    // The checkable property is the blink phase.
    if (pButton->isCheckable()) {
        pButton->setCheckable(false);
        pButton->setIcon(QIcon(QString::fromLatin1(kLightOn)));
    } else {
        pButton->setCheckable(true);
        pButton->setIcon(QIcon(QString::fromLatin1(kLightOff)));
    }
}

// Blinks in the same way as the light but on its own timer, so the two icons can be in different
// phases.
void CPTZControlWnd::UpdateWiperIcon()
{
    CPushButton* pButton = m_ui->m_pBtnWiper;
    if (pButton->isCheckable()) {
        pButton->setCheckable(false);
        pButton->setIcon(QIcon(QString::fromLatin1(kWiperOn)));
    } else {
        pButton->setCheckable(true);
        pButton->setIcon(QIcon(QString::fromLatin1(kWiperOff)));
    }
}

// Brings the mark buttons into line with the current target. The value is -1 because these three
// kinds do not read it.
void CPTZControlWnd::UpdateBtnsState()
{
    UpdatePTZState(STATE_AUTOTURN, -1);
    UpdatePTZState(STATE_LIGHT, -1);
    UpdatePTZState(STATE_WIPER, -1);
    UpdateBtnsPattern();
}

// ---- Presets ----

void CPTZControlWnd::UpdatePresetTable()
{
    // A window that is not playing leaves the rows already shown in place.
    if (!m_handle.IsValid()) return;
    QList<CTreeViewItem*> lstItems;
    lstItems.reserve(PRESET_COUNT);
    for (int i = 0; i < PRESET_COUNT; ++i) {
        auto* pItem = new CTreeViewItem();
        pItem->SetText(0, QString::asprintf("%02d", i + 1));
        pItem->SetText(1, DefaultPresetName(i + 1));
        lstItems.append(pItem);
    }
    CTableView* pView = m_ui->m_pTreeViewPreset;
    // Without the removal the 255 new rows would be added to the old ones, and row number plus one
    // would no longer be the preset number.
    pView->RemoveAllRows();
    pView->AppendItems(lstItems);
    // As at construction: "Call Preset" works on preset 1 until another row is chosen.
    pView->setCurrentIndex(pView->model()->index(0, 0));
}

void CPTZControlWnd::UpdateTable()
{
    UpdatePresetTable();
}

// Runs after a detach, when UpdatePresetTable would return at once for lack of a target. The
// preset rows are therefore renamed in place, while the patrol rows are removed.
void CPTZControlWnd::SetTablesDefault()
{
    CTableView* pPreset = m_ui->m_pTreeViewPreset;
    for (int i = 0; i < PRESET_COUNT; ++i)
        pPreset->SetItemText(i, 1, DefaultPresetName(i + 1));
    pPreset->setCurrentIndex(pPreset->model()->index(0, 0));
    if (m_ui->m_pTreeViewPatrol->RowCount() > 0) m_ui->m_pTreeViewPatrol->RemoveAllRows();
}

void CPTZControlWnd::ClickBtnPresetRun()
{
    DoubleClickedPreset(m_ui->m_pTreeViewPreset->currentIndex());
}

// Serves the double click and the Call Preset button alike. Row 0 calls preset 1, and an invalid
// index, meaning no row is chosen, sends nothing. The auto-turn mark is reset only when the target
// accepted the call.
void CPTZControlWnd::DoubleClickedPreset(QModelIndex miIndex)
{
    if (!m_handle.IsValid() || !miIndex.isValid()) return;
    if (m_handle.PTZPreset(39, miIndex.row() + 1)) ResetAutoTurn(true);
}

void CPTZControlWnd::ClickBtnPresetRemove()
{
    if (!m_handle.IsValid()) return;
    const QModelIndex miIndex = m_ui->m_pTreeViewPreset->currentIndex();
    if (!miIndex.isValid()) return;
    const int iPreset = miIndex.row() + 1;
    m_ui->m_pTreeViewPreset->SetItemText(miIndex.row(), 1, DefaultPresetName(iPreset));
    // A refusal ends here, so the auto-turn mark stays and no preset name is announced.
    if (!m_handle.PTZPreset(9, iPreset)) return;
    ResetAutoTurn(true);
    CPTZMgr::GetInstance()->UpdatePTZWnds(this, STATE_PRESET_NAME, iPreset);
}

void CPTZControlWnd::ClickBtnPresetEdit() {}

void CPTZControlWnd::OnSavePresetData(QString strPresetName)
{
    CTableView* pView = m_ui->m_pTreeViewPreset;
    const QModelIndex miIndex = pView->currentIndex();
    if (!miIndex.isValid()) return;
    for (int i = 0; i < pView->RowCount(); ++i) {
        // The row being edited is not its own duplicate, so its unchanged name passes. The name of
        // another row is refused, for example the default name of preset 2 given to preset 1.
        if (i == miIndex.row()) continue;
        if (pView->GetItemText(i, 1) == strPresetName) {
            ShowInformation(tr("This preset name already exist."), this);
            return;
        }
    }
    emit ClosePresetDlg();
}

// ---- Closing ----

void CPTZControlWnd::ClickedCloseBtn()
{
    // Hiding a visible panel first lets hideEvent send the stop while the target is still
    // attached. The detach that follows deletes the target, takes the panel out of the manager and
    // resets the tables.
    hide();
    SetPTZControl(nullptr);
}
