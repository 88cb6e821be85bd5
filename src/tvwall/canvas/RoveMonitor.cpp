/*
 * Turns the dragging of a floating window into rectangle updates for the device. The canvas
 * brackets a drag with BeginCanvasDrag and EndCanvasDrag and resizes through ResizeByHandle, while
 * a press on the title strip or container is caught by the event filter. Two flags steer the
 * timer: m_bMoved says that the geometry changed, m_bPressed that a drag is on. The timer and the
 * release paths meet in PushGeometry, which compares the widget with the rectangle in
 * CMonitorInfoMgr and asks the device to follow. Init has to run first, as it creates the timer.
 */
#include "tvwall/canvas/RoveMonitor.h"

#include "tvwall/canvas/CInterfaceSplitManager.h"
#include "tvwall/canvas/MonitorSubArea.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

using namespace nameMonitorInfoData;

namespace {

const int kCorner = 16;  // twice the base of 8
const int kMoveInterval = 800;
// Threshold for the timer's pushes during a drag; the push at a release uses 1 pixel instead.
const int kMinMove = 6;

}  // namespace

RoveMonitor::RoveMonitor(QWidget* parent) : Monitor(parent), m_bMoved(false), m_bPressed(false), m_pMoveTimer(nullptr)
{
    setMouseTracking(true);
}

RoveMonitor::~RoveMonitor()
{
    // The timer is null if Init was not called.
    if (m_pMoveTimer && m_pMoveTimer->isActive()) m_pMoveTimer->stop();
}

void RoveMonitor::Init(int iKind)
{
    // The base runs first; the sub-areas, title label and container are used below it.
    Monitor::Init(iKind);
    ShowCloseButton(true);
    for (MonitorSubArea* area : m_vecSubArea)
        area->SetBorderStyle(iKind, false);
    FilterChildren();
    // Call Init once per widget, since each call makes and starts another timer. It runs until
    // destruction, and ticks outside a drag return at once.
    m_pMoveTimer = new QTimer(this);
    connect(m_pMoveTimer, &QTimer::timeout, this, &RoveMonitor::OnTimerMoveMonitor);
    m_pMoveTimer->start(kMoveInterval);
}

void RoveMonitor::FilterChildren()
{
    // A drag started on the title strip or the frame counts as one started on a sub-window.
    if (m_pTitleLabel) m_pTitleLabel->installEventFilter(this);
    if (m_pContainer) m_pContainer->installEventFilter(this);
}

bool RoveMonitor::IsMovable() const
{
    return true;
}

// Grows the set of sub-areas and leaves it as it is when iCount is not larger. With 4 present, a
// call with 9 adds indexes 4 to 8, and a call with 1 does nothing.
void RoveMonitor::PrepareSubAreas(int iCount)
{
    if (iCount <= 0 || iCount <= GetSubAreaCount()) return;
    for (int i = GetSubAreaCount(); i < iCount; ++i) {
        MonitorSubArea* area = NewSubArea(i);
        // Both rove kinds share one pair of border sheets, so this kind gives the right look on a
        // screen controller too.
        area->SetBorderStyle(enumRoveMonitor, false);
        m_vecSubArea.push_back(area);
        if (m_pSplitManager) m_pSplitManager->AddFrame(area);
    }
}

// The first match wins, so the order matters. The top edge's rectangle, for instance, reaches into
// the top-right corner and has to be tested after it. In a 200 x 100 window, (190, 5) is corner 2
// and (100, 5) is edge 6. The strip tested second spans y 80 to 97, so (100, 90) moves the window,
// while (100, 99) just below it is edge 7.
int RoveMonitor::HitTestHandle(const QPoint& ptGlobal) const
{
    const QPoint pt = mapFromGlobal(ptGlobal);
    const int w = width();
    const int h = height();
    if (m_pCloseButton && m_pCloseButton->isVisible() && m_pCloseButton->geometry().contains(pt)) return 1;
    if (QRect(2, h - 20, w - 4, 18).contains(pt)) return 10;
    if (QRect(0, h - kCorner, kCorner, kCorner).contains(pt)) return 3;
    if (QRect(w - kCorner, 0, kCorner, kCorner).contains(pt)) return 2;
    if (QRect(0, 0, kCorner, kCorner).contains(pt)) return 4;
    if (QRect(w - kCorner, h - kCorner, kCorner, kCorner).contains(pt)) return 5;
    if (QRect(kCorner, 0, w - kCorner, kCorner).contains(pt)) return 6;
    if (QRect(kCorner, h - kCorner, w - kCorner, kCorner).contains(pt)) return 7;
    if (QRect(0, kCorner, kCorner, h - kCorner).contains(pt)) return 8;
    if (QRect(w - kCorner, kCorner, kCorner, h - kCorner).contains(pt)) return 9;
    return 10;
}

// Codes 3, 4 and 8 move the left edge and the others the right; 2, 4 and 6 move the top and the
// others the bottom. The caller has to zero the part an edge handle does not use: with code 6, an
// x of 5 would shift the right edge. For a window at (100, 100) sized 200 x 150, code 4 with (10,
// -5) gives (110, 95) sized 190 x 155, the opposite corner staying put.
void RoveMonitor::ResizeByHandle(const QPoint& ptDelta, int iCode)
{
    QRect rect = geometry();
    if (ptDelta.x() != 0) {
        if (iCode == 3 || iCode == 4 || iCode == 8) {
            rect.setLeft(rect.left() + ptDelta.x());
        } else {
            rect.setRight(rect.right() + ptDelta.x());
        }
    }
    if (ptDelta.y() != 0) {
        if (iCode == 2 || iCode == 4 || iCode == 6) {
            rect.setTop(rect.top() + ptDelta.y());
        } else {
            rect.setBottom(rect.bottom() + ptDelta.y());
        }
    }
    setGeometry(rect);
    // Set here as well because Qt holds back the move and resize events of a hidden widget until
    // it is shown.
    m_bMoved = true;
}

void RoveMonitor::BeginCanvasDrag()
{
    m_bPressed = true;
}

void RoveMonitor::EndCanvasDrag()
{
    // A release on a filtered child has pushed the geometry already.
    if (!m_bPressed) return;
    // Both flags drop before the final push, so the next timer tick has nothing left to send.
    m_bPressed = false;
    m_bMoved = false;
    PushGeometry(1);
}

void RoveMonitor::OnTimerMoveMonitor()
{
    // Both flags are needed: geometry changed by code, with no drag on, sets m_bMoved too but is
    // not sent from here.
    if (!m_bMoved || !m_bPressed) return;
    // Clearing the flag loses no small step, because PushGeometry measures against the stored
    // rectangle and not the last tick. Two steps of 4 pixels add up to 8 and pass the threshold of
    // 6.
    m_bMoved = false;
    PushGeometry(kMinMove);
}

void RoveMonitor::PushGeometry(int iMinDelta)
{
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(GetMonitorInfoID());
    QRect stored;
    if (!info || !info->GetRect(stored)) return;
    const QRect now = geometry();
    const bool changed = std::abs(now.x() - stored.x()) >= iMinDelta || std::abs(now.y() - stored.y()) >= iMinDelta ||
                         std::abs(now.width() - stored.width()) >= iMinDelta ||
                         std::abs(now.height() - stored.height()) >= iMinDelta;
    if (!changed || now == stored) return;
    // Stored before the call because MoveOnDevice passes just the ID. On refusal the stored
    // rectangle goes back, while the widget keeps its dragged geometry.
    info->SetRect(now);
    if (!MoveOnDevice()) info->SetRect(stored);
}

bool RoveMonitor::MoveOnDevice()
{
    return CTvwallCtrlCenter::GetInstance()->MoveRoveWindow(GetMonitorInfoID());
}

// Corners 2 and 3 lie on one diagonal, 4 and 5 on the other. Code 1, the close button, falls to
// the plain arrow.
void RoveMonitor::UpdateCursor(const QPoint& ptGlobal)
{
    switch (HitTestHandle(ptGlobal)) {
        case 6:
        case 7:
            setCursor(Qt::SizeVerCursor);
            break;
        case 8:
        case 9:
            setCursor(Qt::SizeHorCursor);
            break;
        case 2:
        case 3:
            setCursor(Qt::SizeBDiagCursor);
            break;
        case 4:
        case 5:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case 10:
            setCursor(Qt::OpenHandCursor);
            break;
        default:
            setCursor(Qt::ArrowCursor);
            break;
    }
}

bool RoveMonitor::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseMove:
            // Global coordinates, since the event's local ones belong to the watched child and not
            // to this window.
            UpdateCursor(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::MouseButtonPress:
            m_bPressed = true;
            break;
        case QEvent::MouseButtonRelease:
            m_bPressed = false;
            // The final geometry of a drag, however short, reaches the device.
            m_bMoved = false;
            PushGeometry(1);
            break;
        default:
            break;
    }
    return Monitor::eventFilter(watched, event);
}

void RoveMonitor::mouseMoveEvent(QMouseEvent* event)
{
    Monitor::mouseMoveEvent(event);
    UpdateCursor(event->globalPosition().toPoint());
}

void RoveMonitor::mouseReleaseEvent(QMouseEvent* event)
{
    Monitor::mouseReleaseEvent(event);
    // Reached when the canvas filter did not consume the release; after a canvas drag
    // EndCanvasDrag pushes instead.
    PushGeometry(1);
}

void RoveMonitor::moveEvent(QMoveEvent* event)
{
    // Set for moves by code as well; the timer sends them only while m_bPressed is set.
    m_bMoved = true;
    Monitor::moveEvent(event);
}

void RoveMonitor::resizeEvent(QResizeEvent* event)
{
    m_bMoved = true;
    Monitor::resizeEvent(event);
}
