/*
 * Shows one monitor of the wall as a frame with sub-windows, a title and a close button, and
 * passes user actions on as signals. Init builds the widgets and then the split manager that
 * arranges them; SetMonitorInfoID then binds the widget to a record, which is fetched again by key
 * whenever it is needed. The sub-windows form a pool that grows on demand, and a window's index is
 * the same in the pool, the split manager and the record. Selection, usage and cell count are
 * written to both the widget and the record. Dragging swaps monitors or drops a stream on a
 * window.
 */
#include "tvwall/canvas/Monitor.h"

#include "tvwall/canvas/AreaLabel.h"
#include "tvwall/canvas/CInterfaceSplitManager.h"
#include "tvwall/canvas/MonitorContextMenu.h"
#include "tvwall/canvas/MonitorDragSource.h"
#include "tvwall/canvas/MonitorSubArea.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "widgets/CModalSeam.h"
#include "widgets/PublicControlFunc.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

using namespace nameMonitorInfoData;

const char* const Monitor::kMonitorMimeType = "MointorInfoType/MointorInfoID";
const char* const Monitor::kStreamMimeType = "Group/Stream";

namespace {

const char* const kTemplate = ":/template/Default.xml";

std::unique_ptr<MonitorInfo_Base> InfoOf(const MONITORINFO_ID& id)
{
    return CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
}

// A scale level outside 1..6 counts as the fallback.
int ValidScale(int iScale, int iFallback)
{
    return iScale >= 1 && iScale <= 6 ? iScale : iFallback;
}

// Guards dropEvent against a kind number in the drag data that matches no monitor kind.
bool IsKnownKind(qint32 kind)
{
    switch (kind) {
        case enumNormalMonitor:
        case enumMainMonitor:
        case enumRoveMonitor:
        case enumScreenCtrlMonitor:
        case enumScreenCtrlRoveMonitor:
        case enumDecoderMainMonitor:
            return true;
        default:
            return false;
    }
}

}  // namespace

// No window is selected at first (-1), and scene mode 1 keeps mouseMoveEvent from starting drags
// until SetSceneMode(0).
Monitor::Monitor(QWidget* parent)
    : QFrame(parent),
      m_pTitleLabel(nullptr),
      m_pCloseButton(nullptr),
      m_pContainer(nullptr),
      m_iState(STATE_NONE),
      m_colorState(Qt::transparent),
      m_iSceneMode(1),
      m_bShowCloseBtn(false),
      m_bLeftPressed(false),
      m_iSelectedArea(-1)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    m_mapRightMenus = MonitorContextMenu::BuildTables();
}

Monitor::~Monitor()
{
    // The sub-windows go with their Qt parents; the split manager holds no ownership.
    m_pSplitManager.reset();
}

void Monitor::Init(int)
{
    SetupUi();
    // Must follow SetupUi, which makes the container and window 0 that the split manager takes
    // over.
    InitSplitManager();
    setStyleSheet("Monitor{background-color: rgb(54, 54, 54);}");
    m_colorState = Qt::transparent;
}

// False lets mouseMoveEvent start the swap drag; a monitor that returns true is left out of it.
bool Monitor::IsMovable() const
{
    return false;
}

// Meant to run once per monitor: a widget keeps its first layout, and a second run would add
// another window 0.
void Monitor::SetupUi()
{
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    // The margin puts the container at (6, 6), the offset SelectSubAreaAt counts on, and leaves a
    // border wide enough for the 4-pixel handles.
    grid->setContentsMargins(6, 6, 6, 6);

    m_pContainer = new QFrame(this);
    m_pContainer->setObjectName("frame");
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    m_pContainer->setSizePolicy(policy);
    m_pContainer->setStyleSheet("border-style: solid;");
    m_pContainer->setFrameShape(QFrame::StyledPanel);
    m_pContainer->setFrameShadow(QFrame::Raised);
    grid->addWidget(m_pContainer, 0, 0);

    auto* strip = new QHBoxLayout();
    strip->setObjectName("horizontalLayout");
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setMaximumSize(3890, 64);
    m_pTitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pTitleLabel->setStyleSheet("QLabel{font: bold; color: white; }");
    strip->addWidget(m_pTitleLabel);

    m_pCloseButton = new QToolButton(this);
    m_pCloseButton->setObjectName("toolButton");
    m_pCloseButton->setMaximumSize(16, 16);
    m_pCloseButton->setStyleSheet(
        "QToolButton#toolButton{border-image:url(:/images/TvwallSence/MonitorClose.png); border: none;} \n"
        "QToolButton#toolButton:hover{border-image:url(:/images/TvwallSence/MonitorClose.png); }");
    m_pCloseButton->setMouseTracking(true);
    m_pCloseButton->setToolTip(tr("clear configuration"));
    connect(m_pCloseButton, &QToolButton::clicked, this, &Monitor::OnBtnClose);
    m_pCloseButton->installEventFilter(this);
    // Matches m_bShowCloseBtn, which starts false; ShowCloseButton compares against that flag.
    m_pCloseButton->hide();
    strip->addWidget(m_pCloseButton);
    grid->addLayout(strip, 1, 0);

    m_vecSubArea.push_back(NewSubArea(0));
}

// The window starts as a child of the monitor and moves to the container once a grid places it.
// From then on its geometry is relative to the container.
MonitorSubArea* Monitor::NewSubArea(int iIndex)
{
    auto* area = new MonitorSubArea(iIndex, this);
    // Hidden until a layout places it: a window the current layout leaves out would show up
    // loose over the monitor.
    area->hide();
    connect(area, &MonitorSubArea::SubAreaClick, this, &Monitor::OnSubAreaClick);
    area->installEventFilter(this);
    area->setMouseTracking(true);
    return area;
}

void Monitor::InitSplitManager()
{
    m_pSplitManager.reset(new CInterfaceSplitManager);
    QList<QWidget*> frames;
    for (MonitorSubArea* area : m_vecSubArea)
        frames.append(area);
    m_pSplitManager->Init(kTemplate, m_pContainer, frames, 1);
}

void Monitor::PrepareSubAreas(int iCount)
{
    // Windows are added but not removed here, so a smaller count changes nothing and existing
    // indexes stay valid.
    if (iCount <= 0 || iCount <= GetSubAreaCount()) return;
    for (int i = GetSubAreaCount(); i < iCount; ++i) {
        MonitorSubArea* area = NewSubArea(i);
        m_vecSubArea.push_back(area);
        // AddFrame numbers by its own count, so appending to both lists in step keeps the frame
        // key equal to the window index.
        if (m_pSplitManager) m_pSplitManager->AddFrame(area);
    }
}

int Monitor::HitTestHandle(const QPoint&) const
{
    return 1;
}

void Monitor::ResizeByHandle(const QPoint&, int) {}

void Monitor::BeginCanvasDrag() {}

void Monitor::EndCanvasDrag() {}

// The modes are not ordered by window count, hence the explicit pairs: 8 windows are mode 7 and 9
// windows mode 6. A count without a case, such as 2, falls to mode 1.
int Monitor::SplitModeOfCount(int iCount)
{
    switch (iCount) {
        case 4:
            return 4;
        case 6:
            return 5;  // "3x3-6"
        case 8:
            return 7;
        case 9:
            return 6;
        case 16:
            return 10;
        default:
            return 1;
    }
}

// The key is stored even when no record or rectangle is found, but the widget then keeps its
// earlier look. Otherwise the windows are created before the split mode is set, since a layout can
// place only frames that exist.
void Monitor::SetMonitorInfoID(const MONITORINFO_ID& struID)
{
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(struID);
    QRect rect;
    if (!info || !info->GetRect(rect)) {
        m_struMonitorID = struID;
        return;
    }
    // Done before the comparison of keys, so binding the same monitor again still picks up a
    // changed rectangle.
    setGeometry(rect);
    if (struID == m_struMonitorID) return;

    m_struMonitorID = struID;
    int count = 1;
    info->GetCellCount(count);
    PrepareSubAreas(count);
    if (m_pSplitManager) m_pSplitManager->SetSplitMode(SplitModeOfCount(count));
    if (GetSubAreaCount() < count) return;
    // Every window, the hidden ones too: a pooled widget still shows the marks of the monitor it
    // showed before, and a later split reveals them.
    for (int i = 0; i < GetSubAreaCount(); ++i) {
        // Starts at preview for each window, so no usage carries over from the window before it.
        int usage = MonitorInfo_Base::enumUsagePreview;
        info->GetSubWindowState(i, usage);
        m_vecSubArea[static_cast<size_t>(i)]->SetState(usage);
    }
    // A widget bound before may have disabled windows of another output.
    for (int i = 0; i < GetSubAreaCount(); ++i)
        SetSubAreaEnabled(i, true);

    int decoderKey = -1;
    int outputNo = -1;
    if (info->GetBindKey1(decoderKey) && decoderKey >= 0 && count != 1 && info->GetBindKey2(outputNo)) {
        HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(decoderKey);
        Korvane::CHandle<Korvane::CDecOutput> output;
        if (!decoder.Empty() && decoder->FindOutputByNo(outputNo, output) && !output.Empty()) {
            // Windows from the output's enabled number on are switched off: with 9 windows and 4
            // enabled, 4 to 8 are disabled and 0 to 3 stay on. Zero or a negative number leaves
            // them all enabled.
            const int enabled = output->GetOutputData().uEnableWnd;
            if (enabled > 0 && enabled != count) {
                for (int i = enabled; i < count; ++i)
                    SetSubAreaEnabled(i, false);
            }
        }
    }
    RefreshTitle();
}

// The shape is dropped here: 2 x 3 and 3 x 2 both ask for 6 windows.
void Monitor::SetAreaNumByRowCol(int iRows, int iColumns)
{
    SetAreaNum(iRows * iColumns);
}

void Monitor::RescaleMonitor(const MONITORINFO_ID& struID)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    const int current = ValidScale(registry->GetCellScale(), 3);
    // An invalid previous level falls back to the current one, so the next line leaves the
    // rectangle alone.
    const int previous = ValidScale(registry->GetPrevCellScale(), current);
    if (current == previous) return;
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(struID);
    QRect rect;
    if (!info || !info->GetRect(rect)) return;
    // Multiplying before dividing keeps the fraction until the end: from level 2 to 3, a width of
    // 101 becomes 303 / 2 = 151, while 3 / 2 taken first would give 101.
    const QRect scaled(rect.x() * current / previous, rect.y() * current / previous, rect.width() * current / previous,
                       rect.height() * current / previous);
    setGeometry(scaled);
    // SetMonitorInfoID and ApplyInfoRect take the geometry from the record, so the scaled
    // rectangle has to be stored there too. Call this once per change of level, or the result is
    // scaled again.
    info->SetRect(scaled);
}

void Monitor::Rescale()
{
    RescaleMonitor(m_struMonitorID);
}

void Monitor::SetSceneMode(int iMode)
{
    if (iMode != m_iSceneMode) m_iSceneMode = iMode;
}

void Monitor::ShowCloseButton(bool bShow)
{
    // Compares with the remembered flag, because a button's isVisible() is also false while the
    // monitor itself is hidden.
    if (bShow == m_bShowCloseBtn) return;
    m_bShowCloseBtn = bShow;
    if (m_pCloseButton) m_pCloseButton->setVisible(bShow);
}

// The colour chosen here is the one paintEvent fills the handles with.
void Monitor::SetState(int iState)
{
    m_iState = iState;
    switch (iState) {
        case STATE_SELECTED:
            m_colorState = QColor(255, 237, 49);
            break;
        case STATE_CURRENT:
            m_colorState = QColor(225, 1, 2);
            break;
        default:
            m_colorState = Qt::transparent;
            break;
    }
    // The current monitor keeps its sub-window selection.
    if (iState != STATE_CURRENT) UnselectArea();
    update();
}

MonitorSubArea* Monitor::GetSubArea(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetSubAreaCount()) return nullptr;
    return m_vecSubArea[static_cast<size_t>(iIndex)];
}

void Monitor::SelectArea(int iIndex, bool bGetState)
{
    // Selecting the selected window again does nothing and emits no signal, so a caller cannot use
    // it to force a refresh.
    if (iIndex < 0 || iIndex >= GetSubAreaCount() || iIndex == m_iSelectedArea) return;
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(m_struMonitorID);
    if (!info) return;
    // Runs while m_iSelectedArea still names the old window; with -1 GetSubArea gives null and
    // nothing is unselected.
    if (MonitorSubArea* previous = GetSubArea(m_iSelectedArea)) previous->Unselect();
    m_iSelectedArea = iIndex;
    info->SetParam4(iIndex);
    m_vecSubArea[static_cast<size_t>(iIndex)]->Select();
    emit MonitorAreaClick(m_struMonitorID, iIndex, bGetState);
}

void Monitor::UnselectArea()
{
    if (MonitorSubArea* selected = GetSubArea(m_iSelectedArea)) selected->Unselect();
    // Back at -1, the next SelectArea accepts any existing index, the one just unselected
    // included.
    m_iSelectedArea = -1;
    if (std::unique_ptr<MonitorInfo_Base> info = InfoOf(m_struMonitorID)) info->SetParam4(-1);
}

// Grows the pool first, then changes the record and the layout. The old cell count has to be read
// before SetCellCount, as OnAreaNumChange needs both numbers to tell which windows drop out.
void Monitor::SetAreaNum(int iCount)
{
    PrepareSubAreas(iCount);
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(m_struMonitorID);
    int previous = 0;
    if (!info || !info->GetCellCount(previous)) return;
    const int mode = SplitModeOfCount(iCount);
    if (m_pSplitManager && mode == m_pSplitManager->GetCurrentMode() && previous != 0) return;

    info->SetCellCount(iCount);
    if (previous != -1) OnAreaNumChange(previous, iCount);
    if (m_pSplitManager) m_pSplitManager->SetSplitMode(mode);
    SelectArea(0, false);
    for (int i = 0; i < GetSubAreaCount(); ++i)
        SetSubAreaEnabled(i, true);
}

void Monitor::OnAreaNumChange(int iPreNum, int iCurNum)
{
    if (iPreNum == iCurNum) return;
    PrepareSubAreas(iCurNum);
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(m_struMonitorID);
    // Windows that fall out of the split return to preview, in the widget and the record, so a
    // later larger split does not bring back their old marks. Going from 9 to 4 resets windows 4
    // to 8.
    for (int i = qMax(0, iCurNum); i < GetSubAreaCount(); ++i) {
        m_vecSubArea[static_cast<size_t>(i)]->SetState(MonitorInfo_Base::enumUsagePreview);
        if (info) info->SetSubWindowState(i, MonitorInfo_Base::enumUsagePreview);
    }
}

void Monitor::SetSubAreaState(int iIndex, int iUsage)
{
    MonitorSubArea* area = GetSubArea(iIndex);
    if (!area) return;
    area->SetState(iUsage);
    if (std::unique_ptr<MonitorInfo_Base> info = InfoOf(m_struMonitorID)) info->SetSubWindowState(iIndex, iUsage);
}

// With nothing selected the index is -1, which SetSubAreaState ignores.
void Monitor::SetSelectedAreaState(int iUsage)
{
    SetSubAreaState(m_iSelectedArea, iUsage);
}

void Monitor::SetSubAreaEnabled(int iIndex, bool bEnabled)
{
    MonitorSubArea* area = GetSubArea(iIndex);
    if (!area) return;
    // A disabled widget gets no mouse or keyboard input from the user; the next call passes the
    // same flag on to the window itself.
    area->setEnabled(bEnabled);
    area->SetWindowEnabled(bEnabled);
}

void Monitor::SetTitle(const QString& strTitle)
{
    if (!m_pTitleLabel) return;
    m_pTitleLabel->setText(strTitle);
    m_pTitleLabel->setToolTip(strTitle);
}

QString Monitor::GetTitle() const
{
    return m_pTitleLabel ? m_pTitleLabel->text() : QString();
}

void Monitor::RefreshTitle()
{
    if (!m_struMonitorID.IsValid()) return;
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(m_struMonitorID);
    char name[65] = {0};
    // A failed lookup leaves the title already shown in place.
    if (!info || !info->GetName(name, sizeof(name))) return;
    SetTitle(PublicControlFunc::MultiByteToQString(name));
}

void Monitor::ApplyInfoRect()
{
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(m_struMonitorID);
    QRect rect;
    if (info && info->GetRect(rect)) setGeometry(rect);
}

// Gives the selected window in the monitor's coordinates. A window at (100, 0) in a container at
// (6, 6) comes out at (106, 6); without a selection rect is left untouched.
bool Monitor::GetSubAreaRect(QRect& rect) const
{
    MonitorSubArea* area = GetSubArea(m_iSelectedArea);
    if (!area) return false;
    rect = area->geometry().translated(m_pContainer ? m_pContainer->pos() : QPoint());
    return true;
}

bool Monitor::FindSubAreaAt(const QPoint& pt, QRect& rect) const
{
    const QPoint offset = m_pContainer ? m_pContainer->pos() : QPoint();
    for (MonitorSubArea* area : m_vecSubArea) {
        // Windows report their place within the container, while pt is in the monitor's
        // coordinates, so the offset is added first.
        const QRect geometry = area->geometry().translated(offset);
        if (geometry.contains(pt)) {
            rect = geometry;
            return true;
        }
    }
    return false;
}

QRect Monitor::GetContainerRect() const
{
    return m_pContainer ? m_pContainer->geometry() : QRect();
}

bool Monitor::ShowMonitor(bool bShow)
{
    if (bShow != isVisible()) setVisible(bShow);
    return true;
}

bool Monitor::AttachToParent(QWidget* pParent)
{
    // Calling setParent hides a widget even when the parent stays the same, so it is skipped then.
    // After a real change the monitor must be shown again.
    if (pParent != parentWidget()) setParent(pParent);
    return true;
}

// Writes the kind and then the number, each as a 32-bit integer; dropEvent has to read them in the
// same order and size. The caller takes ownership of the result.
QMimeData* Monitor::CreateDragData() const
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << static_cast<qint32>(m_struMonitorID.enumInfoType) << static_cast<qint32>(m_struMonitorID.iInfoID);
    auto* data = new QMimeData;
    data->setData(kMonitorMimeType, payload);
    return data;
}

void Monitor::OnSubAreaClick(int iSubAreaIndex)
{
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(m_struMonitorID);
    bool getState = true;
    // The signal asks for the window's state unless the record does not use the selected window
    // and some window was already selected.
    if (info && !info->UsesSelectedWindow() && m_iSelectedArea != -1) getState = false;
    SelectArea(iSubAreaIndex, getState);
    // A roving window comes to the front on screen only if RaiseOnDevice returns true.
    if (m_struMonitorID.enumInfoType == enumRoveMonitor && RaiseOnDevice()) raise();
}

bool Monitor::RaiseOnDevice()
{
    return CTvwallCtrlCenter::GetInstance()->RaiseRoveWindow(m_struMonitorID);
}

void Monitor::OnBtnClose()
{
    emit MonitorBtnClose(m_struMonitorID);
}

// Sub-windows and the close button send their events through here; this version passes them to the
// base class unchanged.
bool Monitor::eventFilter(QObject* watched, QEvent* event)
{
    return QFrame::eventFilter(watched, event);
}

void Monitor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Kept as the starting point from which mouseMoveEvent measures the drag distance.
        m_ptPress = event->position().toPoint();
        m_bLeftPressed = true;
    }
    QFrame::mousePressEvent(event);
}

void Monitor::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    // In the screen configuration dialog a monitor is dragged onto another to swap them.
    if (m_iSceneMode != 0 || !m_bLeftPressed || !(event->buttons() & Qt::LeftButton)) return;
    if (IsMovable() || !m_struMonitorID.IsValid()) return;
    // Small movements during a click stay below the system's drag distance and start nothing.
    if ((event->position().toPoint() - m_ptPress).manhattanLength() < QApplication::startDragDistance()) return;
    // Cleared in advance, since the drag takes over the mouse and its release may not arrive here.
    m_bLeftPressed = false;
    // The move is taken: unaccepted, Qt would pass it on to the parent through this monitor,
    // which the drag's receivers may have deleted.
    event->accept();
    StartDrag();
}

void Monitor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) m_bLeftPressed = false;
    QFrame::mouseReleaseEvent(event);
}

void Monitor::StartDrag()
{
    // The drag is a child of this monitor and is deleted with it. The guarded pointer then turns
    // null, which the question below and the final delete can both cope with.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(CreateDragData());
    // Set before the drag runs, because the enter, move and drop handlers of the receiving
    // monitors ask for the source while it lasts.
    MonitorDragSource::Set(this);
    CModalSeam::Ask("Monitor drag", [drag]() {
        return QVariant(drag ? static_cast<int>(drag->exec(Qt::MoveAction)) : static_cast<int>(Qt::IgnoreAction));
    });
    // A drop may have deleted this monitor by now, so no member may be used from here on.
    MonitorDragSource::Set(nullptr);
    // The drag may outlive this monitor only as long as the drag manager holds it.
    delete drag.data();
}

void Monitor::SelectSubAreaAt(const QPoint& pos)
{
    for (int i = 0; i < GetSubAreaCount(); ++i) {
        MonitorSubArea* area = m_vecSubArea[static_cast<size_t>(i)];
        // Windows outside the current split are hidden but keep their old geometry, so they must
        // not catch the point. The shift by 6 is the layout margin around the container.
        if (area->isVisibleTo(this) && area->geometry().translated(6, 6).contains(pos)) {
            SelectArea(i, false);
            return;
        }
    }
}

// Refuses a drag without a known source as well as one that began on this monitor, so a monitor
// cannot be swapped with itself.
bool Monitor::IsForeignSource(const QDropEvent* event) const
{
    QObject* source = MonitorDragSource::Of(event);
    return source && source != this;
}

// A stream is accepted from another source and selects the window under the cursor; a monitor key
// counts only when the source really is a Monitor. Without acceptance here Qt sends no drop to
// this widget.
void Monitor::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !IsForeignSource(event)) {
        event->ignore();
        return;
    }
    if (data->hasFormat(kStreamMimeType)) {
        SelectSubAreaAt(event->position().toPoint());
    } else if (!data->hasFormat(kMonitorMimeType) || !qobject_cast<Monitor*>(MonitorDragSource::Of(event))) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void Monitor::dragMoveEvent(QDragMoveEvent* event)
{
    if (!IsForeignSource(event)) {
        event->ignore();
        return;
    }
    // The stream goes to the window it is dropped on, not to the one the drag came in over.
    const QMimeData* data = event->mimeData();
    if (data && data->hasFormat(kStreamMimeType)) SelectSubAreaAt(event->position().toPoint());
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void Monitor::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !IsForeignSource(event)) {
        event->ignore();
        return;
    }
    if (data->hasFormat(kStreamMimeType)) {
        // The signal does not name a window: the stream belongs to the selected one, which the
        // drag handlers have kept under the cursor. The last argument tells a stream (0) from a
        // monitor (1).
        emit MonitorDropSignal(0, 0, m_struMonitorID, 0);
    } else if (data->hasFormat(kMonitorMimeType)) {
        QDataStream stream(data->data(kMonitorMimeType));
        qint32 kind = 0;
        qint32 number = g_ciInvalidID;
        stream >> kind >> number;
        // Data that is too short sets the stream's status, and an unknown kind or the invalid
        // number is refused too, so receivers get just keys that passed these checks.
        if (stream.status() != QDataStream::Ok || !IsKnownKind(kind) || number == g_ciInvalidID) {
            event->ignore();
            return;
        }
        emit MonitorDropSignal(kind, number, m_struMonitorID, 1);
    } else {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void Monitor::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QColor(54, 54, 54));
    // An outline drawn by drawRect reaches one pixel beyond the given size, so one is taken off to
    // keep the right and bottom edges inside.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (m_iState == STATE_CURRENT || m_iState == STATE_SELECTED) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colorState);
        for (const QRect& handle : m_aRectHandles)
            painter.drawRect(handle);
    }
}

void Monitor::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The handles depend only on the size, so they are worked out here and paintEvent just draws
    // them.
    ComputeHandleRects();
}

void Monitor::ComputeHandleRects()
{
    const int w = width();
    const int h = height();
    // Goes row by row: three on top, two at the sides, three at the bottom. For a monitor of 204 x
    // 104 the top ones start at x = 0, 100 and 200, the side ones at y = 50 and the bottom ones at
    // y = 100.
    const QPoint corners[8] = {{0, 0},     {w / 2 - 2, 0},     {w - 4, 0},    {0, h / 2 - 2}, {w - 4, h / 2 - 2},
                               {0, h - 4}, {w / 2 - 2, h - 4}, {w - 4, h - 4}};
    for (int i = 0; i < 8; ++i)
        m_aRectHandles[i] = QRect(corners[i], QSize(4, 4));
}

void Monitor::contextMenuEvent(QContextMenuEvent* event)
{
    const auto table = m_mapRightMenus.find(m_struMonitorID.enumInfoType);
    // A kind without a table has no menu.
    if (table == m_mapRightMenus.end()) return;
    // The menu runs an event loop: the monitor may be deleted before it returns.
    const QPointer<Monitor> self(this);
    const int iValue = MonitorContextMenu::Run(*this, table->second, event->pos(), event->globalPos());
    if (!self) return;
    // A negative value means there is no choice to report, so no signal is sent.
    if (iValue >= 0) emit MonitorRegionRightMenuClick(m_struMonitorID, static_cast<RightMenuType>(iValue));
}
