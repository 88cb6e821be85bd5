/*
 * Hosts the monitors of a wall and turns mouse input on them into selection, moves and resizes.
 * AddMonitor puts the canvas in as event filter and connects the monitor's signals; the widgets
 * themselves are found again through MonitorMgr, which other canvases share. A press on a movable
 * monitor starts a drag, moves apply clamped offsets, and the end of the drag lets the windows
 * send their geometry. A press on the bare canvas starts a rubber band, which selects what it
 * touches or, if tiny, counts as a click. TvwallSceneSelector holds the selection both ways work
 * on.
 */
#include "tvwall/canvas/TvwallSceneReal.h"

#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/TvwallSceneSelector.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "widgets/CInformationDlg.h"

#include <QMouseEvent>
#include <QRubberBand>

#include <memory>

using namespace nameMonitorInfoData;

namespace {

// Handles that drag the left edge, where a positive x makes the window narrower. The set has to
// agree with the left-edge codes in RoveMonitor::ResizeByHandle.
bool IsLeftEdgeCode(int iCode)
{
    return iCode == TvwallSceneReal::HANDLE_BOTTOM_LEFT || iCode == TvwallSceneReal::HANDLE_TOP_LEFT ||
           iCode == TvwallSceneReal::HANDLE_LEFT;
}

// Handles that drag the top edge, the counterpart for y.
bool IsTopEdgeCode(int iCode)
{
    return iCode == TvwallSceneReal::HANDLE_TOP_RIGHT || iCode == TvwallSceneReal::HANDLE_TOP_LEFT ||
           iCode == TvwallSceneReal::HANDLE_TOP;
}

// The operation-log code of a close by kind; 0 logs nothing.
int CloseOperationCode(int iKind)
{
    switch (iKind) {
        case enumMainMonitor:
            return 1712;
        case enumRoveMonitor:
            return 1714;
        case enumDecoderMainMonitor:
            return 1718;
        // The remaining kinds, plain monitors among them, close without a log entry.
        default:
            return 0;
    }
}

}  // namespace

TvwallSceneReal::TvwallSceneReal(QWidget* parent)
    : QFrame(parent),
      m_pRubberBand(new QRubberBand(QRubberBand::Rectangle, this)),
      m_pSelector(new TvwallSceneSelector(this)),
      m_bBandActive(false),
      m_bDragging(false),
      m_iDragCode(HANDLE_NONE),
      m_iSceneMode(1)
{
    setObjectName(QStringLiteral("TvwallSceneReal"));
    // The selector names the class, so the grey background does not spread to the monitors placed
    // on the canvas.
    setStyleSheet(QStringLiteral("TvwallSceneReal{background-color: rgb(109, 109, 109);}"));
    setMouseTracking(true);
    m_pRubberBand->hide();
}

TvwallSceneReal::~TvwallSceneReal() = default;

// The registry serves the whole process, so its monitors are filtered down to those inside this
// canvas, whether direct children or nested in another widget.
std::vector<std::pair<MONITORINFO_ID, Monitor*>> TvwallSceneReal::HostedMonitors() const
{
    MonitorMgr::MonitorMap all;
    MonitorMgr::GetInstance()->GetPlacedMonitors(all);
    std::vector<std::pair<MONITORINFO_ID, Monitor*>> hosted;
    for (const auto& entry : all) {
        Monitor* pMonitor = entry.second;
        if (pMonitor && (pMonitor->parentWidget() == this || isAncestorOf(pMonitor)))
            hosted.emplace_back(entry.first, pMonitor);
    }
    return hosted;
}

// Nested monitors have a geometry relative to their own parent, so they are mapped before a
// comparison with canvas points. A window at (40, 20) inside a big screen at (500, 300) gives
// (540, 320). The monitor has to be inside this canvas, as mapTo needs an ancestor; HostedMonitors
// ensures that for its callers.
QRect TvwallSceneReal::CanvasRect(const Monitor* pMonitor) const
{
    if (pMonitor->parentWidget() == this) return pMonitor->geometry();
    return QRect(pMonitor->mapTo(this, QPoint(0, 0)), pMonitor->size());
}

void TvwallSceneReal::ClearScene()
{
    // The selection goes first, while its monitors are still on the canvas.
    m_pSelector->Clear();
    MonitorMgr::GetInstance()->DetachAllMonitors();
}

bool TvwallSceneReal::AddMonitor(const MONITORINFO_ID& struID, Monitor* pMonitor, QWidget* pParent)
{
    if (!pMonitor) return false;
    QWidget* pTarget = pParent ? pParent : this;
    // Wiring happens only on a change of parent, so adding a monitor again does not connect its
    // signals twice.
    if (pMonitor->parentWidget() != pTarget) {
        pMonitor->installEventFilter(this);
        // Drops the connections to every receiver, not just this canvas; a monitor taken over from
        // another canvas would otherwise go on notifying that one too.
        disconnect(pMonitor, &Monitor::MonitorAreaClick, nullptr, nullptr);
        disconnect(pMonitor, &Monitor::MonitorBtnClose, nullptr, nullptr);
        disconnect(pMonitor, &Monitor::MonitorDropSignal, nullptr, nullptr);
        disconnect(pMonitor, &Monitor::MonitorRegionRightMenuClick, nullptr, nullptr);
        connect(pMonitor, &Monitor::MonitorAreaClick, this, &TvwallSceneReal::OnMonitorAreaClick);
        // Queued: the close may delete the monitor whose button is still being clicked.
        connect(pMonitor, &Monitor::MonitorBtnClose, this, &TvwallSceneReal::OnMonitorBtnClose, Qt::QueuedConnection);
        connect(pMonitor, &Monitor::MonitorDropSignal, this, &TvwallSceneReal::MonitorDropSignal);
        connect(pMonitor, &Monitor::MonitorRegionRightMenuClick, this, &TvwallSceneReal::MonitorRegionRightMenuClick);
        pMonitor->setParent(pTarget);
    }
    pMonitor->SetMonitorInfoID(struID);
    // setParent hides a widget, so it has to be shown again.
    pMonitor->show();
    MonitorMgr* manager = MonitorMgr::GetInstance();
    // Main and rove monitors are in the registry since their creation; what is new here is entered
    // as a placed one.
    if (!manager->IsRegistered(struID)) manager->AddPlacedMonitor(struID, pMonitor);
    return true;
}

MONITORINFO_ID TvwallSceneReal::GetSelectedMonitor() const
{
    Monitor* pMonitor = m_pSelector->GetAnchorMonitor();
    // The current ID counts only while there is an anchor monitor; without one the caller gets a
    // default ID.
    return pMonitor ? m_pSelector->GetCurrentMonitorID() : MONITORINFO_ID();
}

Monitor* TvwallSceneReal::GetSelectedMonitorWidget() const
{
    const MONITORINFO_ID id = GetSelectedMonitor();
    if (!id.IsValid()) return nullptr;
    Monitor* pMonitor = nullptr;
    // Looked up again by key, so a selection whose monitor has left the registry gives null.
    if (!MonitorMgr::GetInstance()->FindMonitor(id, pMonitor)) return nullptr;
    return pMonitor;
}

void TvwallSceneReal::GetSelectedMonitorIDs(std::vector<MONITORINFO_ID>& vecIDs) const
{
    QList<Monitor*> monitors;
    m_pSelector->GetSelectedMonitors(monitors);
    // Appends to vecIDs without clearing it first.
    for (Monitor* pMonitor : monitors)
        vecIDs.push_back(pMonitor->GetMonitorInfoID());
}

void TvwallSceneReal::ClearSelection()
{
    m_pSelector->Clear();
    // Sent even when nothing was selected.
    emit UnSelectMonitor();
}

void TvwallSceneReal::SetSceneMode(int iMode, bool bShowClose)
{
    for (const auto& entry : HostedMonitors()) {
        entry.second->SetSceneMode(iMode);
        entry.second->ShowCloseButton(bShowClose);
    }
    // Kept for the canvas itself, where mode 0 turns the rubber band off.
    m_iSceneMode = iMode;
}

bool TvwallSceneReal::SetMonitorSceneMode(const MONITORINFO_ID& struID, int iMode, bool bShowClose)
{
    Monitor* pMonitor = nullptr;
    if (!MonitorMgr::GetInstance()->FindMonitor(struID, pMonitor) || !pMonitor) return false;
    pMonitor->SetSceneMode(iMode);
    pMonitor->ShowCloseButton(bShowClose);
    // The canvas takes the mode over from a single monitor too, so mode 0 here also stops the
    // rubber band.
    m_iSceneMode = iMode;
    return true;
}

void TvwallSceneReal::RefreshMonitor(const MONITORINFO_ID& struID)
{
    Monitor* pMonitor = nullptr;
    if (MonitorMgr::GetInstance()->FindMonitor(struID, pMonitor) && pMonitor) pMonitor->RefreshTitle();
}

// The rectangle is relative to the monitor's parent widget, unlike CanvasRect. An unknown ID gives
// an empty rectangle at the origin.
QRect TvwallSceneReal::GetMonitorRect(const MONITORINFO_ID& struID) const
{
    Monitor* pMonitor = nullptr;
    if (!MonitorMgr::GetInstance()->FindMonitor(struID, pMonitor) || !pMonitor) return QRect(0, 0, 0, 0);
    return pMonitor->geometry();
}

void TvwallSceneReal::UpdateScene()
{
    update();
}

void TvwallSceneReal::OnMonitorAreaClick(MONITORINFO_ID iMonitorID, int iAreaIndex, bool bGetState)
{
    // Area indexes run from 0 to 15; others are dropped before the selection changes.
    if (iAreaIndex < 0 || iAreaIndex >= 16) return;
    Monitor* pMonitor = nullptr;
    if (!MonitorMgr::GetInstance()->FindMonitor(iMonitorID, pMonitor) || !pMonitor) return;
    m_pSelector->SelectMonitor(pMonitor);
    // With bGetState false the monitor is selected without the outside being told.
    if (bGetState) emit OperatorSceneMonitorAreaClick(iMonitorID, iAreaIndex);
}

// Runs from the event loop through a queued connection. The ID is a copy, so it stays usable after
// the close has destroyed the widget.
void TvwallSceneReal::OnMonitorBtnClose(MONITORINFO_ID iMonitorID)
{
    const int iCode = CloseOperationCode(iMonitorID.enumInfoType);
    const bool bClosed = CTvwallCtrlCenter::GetInstance()->CloseMonitor(iMonitorID);
    if (!bClosed) {
        // A plain monitor is unbound all the same; anything else stays as it was.
        if (iMonitorID.enumInfoType != enumNormalMonitor)
            ShowInformation(tr("The device refused to close it; it stays on the wall."), window());
        return;
    }
    // Logged only after a successful close, and only for the kinds that have a code.
    if (iCode != 0) IHostWallServices::Get()->ReportOperation(iCode);
}

// Finds the big screen a window belongs to and gives its area in the coordinates of the window's
// own parent widget, so that it compares directly with geometry(). It answers false when the
// record, a valid parent ID or the parent's widget is missing; both clamp functions then return
// (0, 0) and the window stays put.
bool TvwallSceneReal::ParentBounds(const Monitor* pMonitor, QRect& rectBounds)
{
    if (!pMonitor) return false;
    std::unique_ptr<MonitorInfo_Base> info =
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(pMonitor->GetMonitorInfoID());
    if (!info) return false;
    MONITORINFO_ID parentID;
    if (!info->GetParentMonitorID(parentID) || !parentID.IsValid()) return false;
    Monitor* pParent = nullptr;
    if (!MonitorMgr::GetInstance()->FindMonitor(parentID, pParent) || !pParent) return false;
    QWidget* pHolder = pMonitor->parentWidget();
    if (pHolder == pParent) {
        // A window inside its big screen's widget.
        rectBounds = QRect(QPoint(0, 0), pParent->size());
    } else if (pHolder == pParent->parentWidget() || !pHolder) {
        // Window and big screen are siblings here, or the window has no parent, so the big
        // screen's geometry is used as it stands.
        rectBounds = pParent->geometry();
    } else {
        // With another holder the big screen's origin is carried over through global coordinates.
        rectBounds = QRect(pHolder->mapFromGlobal(pParent->mapToGlobal(QPoint(0, 0))), pParent->size());
    }
    return true;
}

// Cuts an offset so that the window stays within its big screen. In a parent 1000 wide at x 0,
// whose right() is 999, a window at x 700 and 200 wide has right() 899, so an x offset of 150
// becomes 100. The right and bottom tests come last and win when the window is larger than its
// parent.
QPoint TvwallSceneReal::ClampRoveMove(const QPoint& ptOffset, const Monitor* pMonitor)
{
    QRect P;
    if (!ParentBounds(pMonitor, P)) return QPoint(0, 0);
    const QRect G = pMonitor->geometry();
    int dx = ptOffset.x();
    int dy = ptOffset.y();
    if (G.left() + dx < P.left()) dx = P.left() - G.left();
    if (G.top() + dy < P.top()) dy = P.top() - G.top();
    if (G.right() + dx > P.right()) dx = P.right() - G.right();
    if (G.bottom() + dy > P.bottom()) dy = P.bottom() - G.bottom();
    return QPoint(dx, dy);
}

// A resize that would go below the minimum size stops at it.
QPoint TvwallSceneReal::ClampRoveResize(const QPoint& ptOffset, const Monitor* pMonitor, int iCode)
{
    QRect P;
    if (!ParentBounds(pMonitor, P)) return QPoint(0, 0);
    const QRect G = pMonitor->geometry();
    int dx = ptOffset.x();
    int dy = ptOffset.y();
    // An edge handle works along one axis. The other part has to be zero, because ResizeByHandle
    // would apply it to the right or bottom edge.
    if (iCode == HANDLE_TOP || iCode == HANDLE_BOTTOM) dx = 0;
    if (iCode == HANDLE_LEFT || iCode == HANDLE_RIGHT) dy = 0;
    const bool bLeft = IsLeftEdgeCode(iCode);
    const bool bTop = IsTopEdgeCode(iCode);
    // A negative x widens the window at a left handle, where the parent's edge is the limit, and
    // narrows it at a right one, where the minimum size is.
    if (dx <= 0) {
        if (bLeft) {
            if (G.left() + dx < P.left()) dx = P.left() - G.left();
        } else if (G.width() + dx < MIN_ROVE_SIZE) {
            // A window 30 pixels above the minimum, dragged by -50, gets -30. The qMin keeps one
            // already below the minimum from being pushed wider: its offset is 0.
            dx = qMin(0, MIN_ROVE_SIZE - G.width());
        }
    } else {
        if (bLeft) {
            // The same limit from the left: 50 becomes 30 for a window 30 pixels above the
            // minimum, and 0 for one already below it.
            if (G.width() - dx < MIN_ROVE_SIZE) dx = qMax(0, G.width() - MIN_ROVE_SIZE);
        } else if (G.right() + dx > P.right()) {
            dx = P.right() - G.right();
        }
    }
    // The vertical part follows the same four cases, with top in place of left.
    if (dy <= 0) {
        if (bTop) {
            if (G.top() + dy < P.top()) dy = P.top() - G.top();
        } else if (G.height() + dy < MIN_ROVE_SIZE) {
            dy = qMin(0, MIN_ROVE_SIZE - G.height());
        }
    } else {
        if (bTop) {
            if (G.height() - dy < MIN_ROVE_SIZE) dy = qMax(0, G.height() - MIN_ROVE_SIZE);
        } else if (G.bottom() + dy > P.bottom()) {
            dy = P.bottom() - G.bottom();
        }
    }
    return QPoint(dx, dy);
}

// Sees the events of a monitor before the monitor does. Returning true keeps them from its own
// handlers; breaking out of the switch lets them through. Widgets the registry does not know go
// straight to the base.
bool TvwallSceneReal::eventFilter(QObject* watched, QEvent* event)
{
    Monitor* pMonitor = qobject_cast<Monitor*>(watched);
    if (!pMonitor || !MonitorMgr::GetInstance()->ContainsMonitor(pMonitor)) return QFrame::eventFilter(watched, event);

    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // A monitor that cannot be moved handles the press itself and reports it through
            // MonitorAreaClick.
            if (!pMonitor->IsMovable()) break;
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Compares the whole modifier set, so Ctrl together with Shift acts as a plain press.
            if (mouse->modifiers() == Qt::ControlModifier) {
                if (m_pSelector->IsSelected(pMonitor)) {
                    m_pSelector->RemoveMonitor(pMonitor);
                } else {
                    m_pSelector->AddMonitor(pMonitor);
                    m_pSelector->SelectMonitor(pMonitor);
                }
            } else {
                m_pSelector->SelectMonitor(pMonitor);
            }
            m_bDragging = true;
            m_ptDragPress = mouse->globalPosition().toPoint();
            // The handle is settled at the press and kept for the whole drag, even when the
            // pointer slides over another one.
            m_iDragCode = pMonitor->HitTestHandle(m_ptDragPress);
            if (m_iDragCode == HANDLE_MOVE) pMonitor->setCursor(Qt::ClosedHandCursor);
            m_ptMoved = QPoint(0, 0);
            m_ptResized = QPoint(0, 0);
            m_listDragged.clear();
            // The pressed window is listed even if the Ctrl press has just unselected it, so its
            // begin and end calls stay paired.
            m_listDragged.append(pMonitor);
            // Only a move takes the other selected windows along; a resize concerns the pressed
            // one.
            if (m_iDragCode == HANDLE_MOVE) {
                QList<Monitor*> selected;
                m_pSelector->GetSelectedMonitors(selected);
                for (Monitor* pOther : selected) {
                    if (pOther != pMonitor && pOther->IsMovable()) m_listDragged.append(pOther);
                }
            }
            // For a rove window this sets its pressed flag, which lets its timer send the geometry
            // while the drag goes on.
            for (Monitor* pDragged : m_listDragged)
                pDragged->BeginCanvasDrag();
            return true;
        }
        case QEvent::MouseMove: {
            // Moves outside a drag reach the monitor, which sets its hover cursor from them.
            if (!m_bDragging || !pMonitor->IsMovable()) break;
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == Qt::NoButton) {
                // The release went elsewhere (a context menu, another window): the drag is over.
                m_bDragging = false;
                EndDrag();
                break;
            }
            const QPoint ptGlobal = mouse->globalPosition().toPoint();
            if (m_iDragCode == HANDLE_MOVE) {
                // The full distance from the press, less what was already applied. If the pointer
                // went 150 but the border allowed 100, m_ptMoved is 100; back at 120 the remaining
                // 20 is still clamped to 0, and at 80 the window moves by -20. It thus follows
                // again only once the pointer is back at the spot it was gripped by.
                QPoint offset = ClampRoveMove(ptGlobal - m_ptDragPress - m_ptMoved, pMonitor);
                // The other selected windows move by the same offset: each stays inside its big screen.
                QList<Monitor*> selected;
                m_pSelector->GetSelectedMonitors(selected);
                for (Monitor* pOther : selected) {
                    // The offset is handed from window to window and cut further. For a window
                    // whose big screen cannot be found it becomes (0, 0).
                    if (pOther != pMonitor && pOther->IsMovable()) offset = ClampRoveMove(offset, pOther);
                }
                m_pSelector->MoveSelection(offset.x(), offset.y());
                m_ptMoved += offset;
            } else if (m_iDragCode >= HANDLE_TOP_RIGHT && m_iDragCode <= HANDLE_RIGHT) {
                // The same bookkeeping as for a move: m_ptResized holds what was applied, so a
                // clamped drag does not drift away from the pointer.
                const QPoint offset = ClampRoveResize(ptGlobal - m_ptDragPress - m_ptResized, pMonitor, m_iDragCode);
                pMonitor->ResizeByHandle(offset, m_iDragCode);
                m_ptResized += offset;
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            // A release without a drag is left to the monitor; a rove window pushes its geometry
            // from there.
            if (!m_bDragging) break;
            if (m_iDragCode == HANDLE_MOVE) pMonitor->setCursor(Qt::OpenHandCursor);
            m_bDragging = false;
            EndDrag();
            return true;
        case QEvent::MouseButtonDblClick:
            // Swallowed for registered monitors, movable or not, so their own double-click
            // handlers do not run.
            return true;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

void TvwallSceneReal::EndDrag()
{
    // Every window the drag changed is sent and stored, as after a drag on a sub-window.
    const QList<QPointer<Monitor>> dragged = m_listDragged;
    // Emptied before the calls, which work on a copy, so a nested EndDrag would find nothing to
    // send twice.
    m_listDragged.clear();
    for (const QPointer<Monitor>& pDragged : dragged) {
        // The pointers turn null when a window is destroyed during the drag.
        if (pDragged) pDragged->EndCanvasDrag();
    }
}

void TvwallSceneReal::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    if (m_iSceneMode == 0) return;
    // Moves still arrive while the button is held; tracking comes back at the release.
    setMouseTracking(false);
    m_ptBandOrigin = event->position().toPoint();
    m_pRubberBand->setGeometry(QRect(m_ptBandOrigin, QSize()));
    m_pRubberBand->show();
    m_bBandActive = true;
}

void TvwallSceneReal::mouseMoveEvent(QMouseEvent* event)
{
    // Normalized, so a drag up or to the left still gives a positive size for the test at the
    // release.
    if (m_bBandActive) m_pRubberBand->setGeometry(QRect(m_ptBandOrigin, event->position().toPoint()).normalized());
    QFrame::mouseMoveEvent(event);
}

void TvwallSceneReal::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (!m_bBandActive) return;
    const QRect band = m_pRubberBand->geometry();
    const std::vector<std::pair<MONITORINFO_ID, Monitor*>> hosted = HostedMonitors();
    // Both sides have to reach MIN_BAND; a long but thin band counts as a click.
    if (band.width() >= MIN_BAND && band.height() >= MIN_BAND) {
        m_pSelector->Clear();
        for (const auto& entry : hosted) {
            // Touching the band is enough, the monitor need not lie inside it. The earlier
            // selection was cleared, so the band replaces it.
            if (CanvasRect(entry.second).intersects(band)) m_pSelector->AddMonitor(entry.second);
        }
        // Sent even when the band touched no monitor, so receivers should expect an empty
        // selection.
        emit SigSelectRubberBand();
    } else {
        m_pRubberBand->setGeometry(QRect(0, 0, 0, 0));
        const QPoint pt = event->position().toPoint();
        bool bOnMonitor = false;
        for (const auto& entry : hosted)
            bOnMonitor = bOnMonitor || CanvasRect(entry.second).contains(pt);
        // A click on bare canvas clears the selection and tells the outside; one whose point lies
        // on a monitor leaves it alone.
        if (!bOnMonitor) ClearSelection();
    }
    m_pRubberBand->hide();
    m_bBandActive = false;
    setMouseTracking(true);
}

void TvwallSceneReal::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
}
