/*
 * Draws one span of a day row and lets the mouse move or resize it. A press asks CursorShapeAt
 * what lies under the pointer, which decides between moving and resizing and records the edge;
 * each mouse move then passes the wanted step through LimitMove or LimitResize and applies what is
 * left of it. Position and width in whole pixels are the real state of a span, and its times are
 * worked out from them through ScheduleXToTime. Listeners get the times on a press and after each
 * real change, and a separate modify signal for real changes alone.
 */
#include "widgets/ScheduleTimeItem.h"

#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleFun.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

// The row rectangle is copied here once, so a later change of the scene's rectangle does not reach
// the item. A null scene gives an empty row.
ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene* scene)
    : QGraphicsObject(nullptr),
      m_rcRow(scene ? scene->sceneRect() : QRectF()),
      m_iWidth(0),
      m_bMoving(false),
      m_bResizing(false),
      m_iEdge(0),
      m_pRow(scene),
      m_bEditable(true),
      m_iType(Continuous)
{
    // The selectable flag lets the base press handler select the item; the drag itself is worked
    // out in mouseMoveEvent.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

ScheduleTimeItem::~ScheduleTimeItem() {}

void ScheduleTimeItem::SetPosAndWidth(int x, int width)
{
    // Must come before the width changes, because boundingRect depends on it and the scene has to
    // drop the old area first.
    prepareGeometryChange();
    m_iWidth = width;
    // Two moves, so the scene repaints the item also when x stays.
    setPos(x - 1, m_rcRow.top());
    setPos(x, m_rcRow.top());
}

// Either pointer may be null. On a row 720 wide, a span at x 180 with width 60 runs from 06:00 to
// 08:00.
void ScheduleTimeItem::GetTime(QTime* start, QTime* stop) const
{
    const int rowWidth = static_cast<int>(m_rcRow.width());
    const int x = static_cast<int>(pos().x());
    if (start) *start = ScheduleXToTime(x, rowWidth);
    if (stop) *stop = ScheduleXToTime(x + m_iWidth, rowWidth);
}

void ScheduleTimeItem::SetEditable(bool editable)
{
    m_bEditable = editable;
}

void ScheduleTimeItem::SetItemType(int type)
{
    m_iType = type;
    update();
}

QRectF ScheduleTimeItem::GetItemRect() const
{
    return QRectF(0, 0, m_iWidth, m_rcRow.height());
}

// Using pos() as a scene position holds because the item is created without a parent.
QRectF ScheduleTimeItem::SceneItemRect() const
{
    return QRectF(pos(), QSizeF(m_iWidth, m_rcRow.height()));
}

QRectF ScheduleTimeItem::boundingRect() const
{
    // One more column on the right, so the right edge column is painted and hit.
    return QRectF(0, 0, m_iWidth + 1, m_rcRow.height());
}

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    const QBrush brush(ScheduleTypeColor(m_iType), Qt::SolidPattern);
    QRectF rect = GetItemRect();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect, brush);

    auto* row = qobject_cast<ScheduleDayScene*>(m_pRow);
    // The selection frame shows just while the item's row is the active one; a scene that is not a
    // ScheduleDayScene gets no frame.
    if ((option->state & QStyle::State_Selected) && row && row->IsActive()) {
        // A one-pixel pen on the full rectangle would draw its right and bottom lines outside the
        // filled area.
        rect.adjust(0, 0, -1, -1);
        QPen pen(Qt::black, 1, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
    }
}

// Besides choosing the cursor this sets m_iEdge, which LimitResize reads, so it has to run before
// a resize starts. Over the body or on a read-only item m_iEdge keeps its old value, which does no
// harm as no resize starts there.
Qt::CursorShape ScheduleTimeItem::CursorShapeAt(const QPointF& point)
{
    if (!m_bEditable) return Qt::ArrowCursor;

    const QRectF scene = SceneItemRect();
    qreal left = 2;
    qreal right = 2;
    // A span one pixel wide is all edge. In the last column it can grow to the left alone, in the
    // first column to the right alone, and elsewhere both zones cover it and the drag direction
    // decides.
    if (m_iWidth == 1) {
        if (scene.left() >= m_rcRow.right() - 1) {
            left = 1;
            right = 0;
        } else if (scene.left() <= m_rcRow.left()) {
            left = 0;
            right = 1;
        } else {
            left = 1;
            right = 1;
        }
    }
    const qreal height = m_rcRow.height();
    // Inclusive of their borders; a zone of no width holds no point.
    auto inZone = [&](qreal x0, qreal w) {
        // Because the borders count, a zone of width 0 would still match a point exactly on x0;
        // the test of w prevents that.
        return w > 0 && point.x() >= x0 && point.x() <= x0 + w && point.y() >= 0 && point.y() <= height;
    };
    // With width 10 the zones are 0 to 2 and 8 to 10. With width 4 they meet at 2, and a point
    // there leaves the edge undecided.
    const bool inLeft = inZone(0, left);
    const bool inRight = inZone(m_iWidth - right, right);
    if (inLeft && inRight) {
        m_iEdge = 0;
        return Qt::SizeHorCursor;
    }
    if (inLeft) {
        m_iEdge = -1;
        return Qt::SizeHorCursor;
    }
    if (inRight) {
        m_iEdge = 1;
        return Qt::SizeHorCursor;
    }
    return Qt::OpenHandCursor;
}

// Both results are null without a scene, at the ends of the row, or where the adjoining item is
// not a time span.
void ScheduleTimeItem::Neighbours(ScheduleTimeItem** previous, ScheduleTimeItem** next) const
{
    *previous = nullptr;
    *next = nullptr;
    if (!scene()) return;
    QList<QGraphicsItem*> items = scene()->items(Qt::AscendingOrder);
    std::stable_sort(items.begin(), items.end(), ScheduleItemLessThan);
    const int index = items.indexOf(const_cast<ScheduleTimeItem*>(this));
    if (index < 0) return;
    if (index > 0) *previous = qobject_cast<ScheduleTimeItem*>(items.at(index - 1)->toGraphicsObject());
    if (index + 1 < items.size()) *next = qobject_cast<ScheduleTimeItem*>(items.at(index + 1)->toGraphicsObject());
}

// Cuts the step to whole pixels, then to the row, then to the nearest span on that side. Looking
// at one neighbour is enough, since a span cannot get past it.
QPointF ScheduleTimeItem::LimitMove(const QPointF& wanted)
{
    const QRectF cur = SceneItemRect();
    int dx = static_cast<int>(wanted.x());
    if (m_rcRow.left() > cur.left() + wanted.x()) dx = static_cast<int>(m_rcRow.left() - cur.left());
    if (m_rcRow.right() < cur.right() + wanted.x()) dx = static_cast<int>(m_rcRow.right() - cur.right());
    int allowed = dx;

    ScheduleTimeItem* previous = nullptr;
    ScheduleTimeItem* next = nullptr;
    Neighbours(&previous, &next);
    // With the left edge at 100, a previous span ending at 90 and a wanted step of -25, the target
    // 75 would overlap, so the step becomes -10 and the two spans touch.
    if (dx < 0 && previous && previous->SceneItemRect().right() > cur.left() + dx) {
        allowed = static_cast<int>(previous->SceneItemRect().right() - cur.left());
    } else if (dx > 0 && next && next->SceneItemRect().left() < cur.right() + dx) {
        allowed = static_cast<int>(next->SceneItemRect().left() - cur.right());
    }
    return QPointF(allowed, 0);
}

// The step belongs to the dragged edge, so its sign means opposite things for the width: +5
// shrinks the span on the left edge and widens it on the right.
QPointF ScheduleTimeItem::LimitResize(const QPointF& wanted)
{
    const QRectF cur = SceneItemRect();
    int dx = static_cast<int>(wanted.x());
    int allowed = 0;
    if (m_iEdge == -1) {
        if (m_rcRow.left() > cur.left() + wanted.x()) dx = static_cast<int>(m_rcRow.left() - cur.left());
        // At least one pixel of width stays: with width 10 a step of 12 is cut to 9.
        allowed = m_iWidth - dx <= 1 ? m_iWidth - 1 : dx;
    } else if (m_iEdge == 1) {
        if (m_rcRow.right() < cur.right() + wanted.x()) dx = static_cast<int>(m_rcRow.right() - cur.right());
        allowed = m_iWidth + dx <= 1 ? 1 - m_iWidth : dx;
    } else {
        // The first step of a span whose edges share the pointer only decides the edge.
        m_iEdge = dx < 0 ? -1 : 1;
        return QPointF(0, 0);
    }

    ScheduleTimeItem* previous = nullptr;
    ScheduleTimeItem* next = nullptr;
    Neighbours(&previous, &next);
    // Just a growing edge can run into a neighbour, so shrinking steps skip this check.
    if (dx < 0 && m_iEdge == -1 && previous && previous->SceneItemRect().right() > cur.left() + dx) {
        allowed = static_cast<int>(previous->SceneItemRect().right() - cur.left());
    } else if (dx > 0 && m_iEdge == 1 && next && next->SceneItemRect().left() < cur.right() + dx) {
        allowed = static_cast<int>(next->SceneItemRect().left() - cur.right());
    }
    return QPointF(allowed, 0);
}

void ScheduleTimeItem::SetViewCursors(Qt::CursorShape shape, bool unset)
{
    if (!scene()) return;
    const QList<QGraphicsView*> views = scene()->views();
    for (QGraphicsView* view : views) {
        // The row may be shown in several views; the cursor changes only in the one under the
        // pointer.
        if (!view->underMouse()) continue;
        if (unset)
            view->unsetCursor();
        else
            view->setCursor(shape);
    }
}

void ScheduleTimeItem::UpdateTimes()
{
    GetTime(&m_tmStart, &m_tmStop);
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewCursors(CursorShapeAt(event->pos()));
    QGraphicsObject::hoverEnterEvent(event);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewCursors(CursorShapeAt(event->pos()));
    QGraphicsObject::hoverMoveEvent(event);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewCursors(Qt::ArrowCursor, true);
    QGraphicsObject::hoverLeaveEvent(event);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Evaluated again at the press, so that the edge belongs to the point where the drag begins. A
    // read-only item gets the arrow and starts neither kind of drag.
    const Qt::CursorShape shape = CursorShapeAt(event->pos());
    if (shape == Qt::OpenHandCursor) {
        m_bMoving = true;
        SetViewCursors(Qt::ClosedHandCursor);
        m_ptMovePress = event->scenePos();
        m_ptMoveOffset = QPointF(0, 0);
    } else if (shape == Qt::SizeHorCursor) {
        m_bResizing = true;
        m_ptResizePress = event->scenePos();
        m_ptResizeOffset = QPointF(0, 0);
    }
    // Sent for a plain click and for read-only items too, so that a listener learns the times of
    // the span that was pressed.
    UpdateTimes();
    emit TimeItemChange(m_tmStart, m_tmStop, event->screenPos());
    QGraphicsObject::mousePressEvent(event);
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt's own dragging of the item never runs.
    if (!m_bEditable) return;

    const int oldX = static_cast<int>(pos().x());
    const int oldWidth = m_iWidth;
    if (m_bMoving) {
        // The part of the drag not applied yet. If the pointer went 30 pixels and a neighbour
        // stopped the span after 20, 10 stay open; when the pointer comes back to 15 the result is
        // -5 and the span follows it again.
        const QPointF wanted = event->scenePos() - m_ptMovePress - m_ptMoveOffset;
        const QPointF allowed = LimitMove(wanted);
        moveBy(allowed.x(), 0);
        m_ptMoveOffset += allowed;
    } else if (m_bResizing) {
        prepareGeometryChange();
        const QPointF wanted = event->scenePos() - m_ptResizePress - m_ptResizeOffset;
        // Remembered first because LimitResize may turn an undecided edge into a decided one. That
        // event changes nothing, and as the offset stays too, the next one still sees the whole
        // distance from the press.
        const int edge = m_iEdge;
        const QPointF allowed = LimitResize(wanted);
        if (edge == -1) {
            // Position and width change by the same amount to hold the right edge still: x 100 and
            // width 50 with a step of 10 become 110 and 40, both ending at 150.
            moveBy(allowed.x(), 0);
            m_iWidth = static_cast<int>(m_iWidth - allowed.x());
        } else if (edge == 1) {
            m_iWidth = static_cast<int>(allowed.x() + m_iWidth);
            // The position is unchanged here, so a move there and back makes the scene repaint the
            // item, as in SetPosAndWidth.
            moveBy(1, 0);
            moveBy(-1, 0);
        }
        m_ptResizeOffset += allowed;
    }

    // A move that was blocked entirely, or was shorter than a pixel, reports nothing and so does
    // not mark the schedule as modified.
    if (static_cast<int>(pos().x()) != oldX || m_iWidth != oldWidth) {
        UpdateTimes();
        emit TimeItemChange(m_tmStart, m_tmStop, event->screenPos());
        emit TimeItemModify();
    }
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving) SetViewCursors(Qt::OpenHandCursor);
    m_bMoving = false;
    m_bResizing = false;
    m_ptMovePress = m_ptMoveOffset = QPointF(0, 0);
    m_ptResizePress = m_ptResizeOffset = QPointF(0, 0);
    QGraphicsObject::mouseReleaseEvent(event);
}

// Equal positions compare as equal both ways, so the stable sort in Neighbours leaves such items
// in stacking order.
bool ScheduleItemLessThan(QGraphicsItem* a, QGraphicsItem* b)
{
    return a->x() < b->x();
}
