/*
 * Keeps the spans of one day as graphics items and turns mouse drags into new ones. Loaded spans
 * and drawn spans both come from CreateItem, which wires their signals to the row. A press only
 * arms drawing, the first move creates the item, later moves resize it within its free gap and the
 * release lets go of it. The items are the row's data, so GetTimeItems reads them back from the
 * scene. Drawing, item edits and deletion set the modified flag, and a change of that flag is
 * reported through SetSaveBtnEnable.
 */
#include "widgets/ScheduleDayScene.h"

#include "widgets/ScheduleFun.h"

#include <QGraphicsSceneMouseEvent>

#include <algorithm>

ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal w, qreal h, QObject* parent)
    : QGraphicsScene(x, y, w, h, parent),
      m_bDrawing(false),
      m_bEditable(true),
      m_rcRow(x, y, w, h),
      m_iType(ScheduleTimeItem::Continuous),
      m_bActive(false),
      m_bModified(false),
      m_iMaxCount(8)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The spans go while this row still stands, without selection reports.
    blockSignals(true);
    clear();
}

int ScheduleDayScene::TimeToX(const QTime& time) const
{
    return ScheduleTimeToX(time, m_rcRow.width());
}

ScheduleTimeItem* ScheduleDayScene::CreateItem(int type)
{
    // The scene owns the item once it is added. The signals are connected after the type is set,
    // so the initial type cannot mark the row modified through them.
    auto* item = new ScheduleTimeItem(this);
    item->SetEditable(m_bEditable);
    item->SetItemType(type);
    addItem(item);
    connect(item, &ScheduleTimeItem::TimeItemChange, this, &ScheduleDayScene::TimeItemChange);
    connect(item, &ScheduleTimeItem::TimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

void ScheduleDayScene::AddTimeItem(QTime start, QTime stop, int type)
{
    const int x1 = TimeToX(start);
    const int x2 = TimeToX(stop);
    // A span whose stop falls on or before its start column has no width to draw and is dropped.
    if (x2 - x1 <= 0) return;
    ScheduleTimeItem* item = CreateItem(type);
    item->SetPosAndWidth(x1, x2 - x1);
}

QList<ScheduleTimeItem*> ScheduleDayScene::GetTimeItems() const
{
    QList<ScheduleTimeItem*> spans;
    const QList<QGraphicsItem*> all = items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all) {
        if (auto* span = qobject_cast<ScheduleTimeItem*>(item->toGraphicsObject())) spans.append(span);
    }
    return spans;
}

void ScheduleDayScene::SetEditable(bool editable)
{
    m_bEditable = editable;
    for (ScheduleTimeItem* span : GetTimeItems())
        span->SetEditable(editable);
}

void ScheduleDayScene::SetActive(bool active)
{
    if (active == m_bActive) return;
    // Emitted before the flag is stored, so a receiver that reads IsActive during the signal still
    // sees the old value.
    emit SceneSelectChaned();
    m_bActive = active;
    update();
}

void ScheduleDayScene::SetModified(bool modified)
{
    if (modified == m_bModified) return;
    emit SetSaveBtnEnable(modified);
    m_bModified = modified;
}

void ScheduleDayScene::SetMaxItemCount(int count)
{
    if (count >= 0 && count < 9) m_iMaxCount = count;
}

void ScheduleDayScene::SetSelectedItemType(int type)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty()) return;
    if (auto* span = qobject_cast<ScheduleTimeItem*>(selected.first()->toGraphicsObject())) span->SetItemType(type);
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

void ScheduleDayScene::OnTypeChange(ScheduleTimeItem::ScheduleItemType type)
{
    m_iType = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    SetModified(true);
}

void ScheduleDayScene::DeleteSelectItem()
{
    if (!m_bActive) return;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        // removeItem hands ownership back to the caller, hence the delete.
        removeItem(item);
        delete item;
    }
    SetModified(true);
    emit TimeItemDeleteSelect();
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class goes first so that a press on a span can select it; the selection test below
    // then keeps drawing from starting.
    QGraphicsScene::mousePressEvent(event);
    // A full row refuses to start, also one loaded beyond a maximum lowered since; so does
    // a row that is not editable.
    if (m_bEditable && selectedItems().isEmpty() && !m_bDrawing && items().size() < m_iMaxCount) {
        m_bDrawing = true;
        m_ptPress = event->scenePos();
        event->accept();
    }
}

QPointF ScheduleDayScene::LimitToGap(QPointF point) const
{
    QList<QGraphicsItem*> sorted = items(Qt::AscendingOrder);
    std::stable_sort(sorted.begin(), sorted.end(), ScheduleItemLessThan);
    // The neighbours are taken from the item's place before this move. With index -1 the item is
    // not in the row and only the row ends limit the point.
    const int index = sorted.indexOf(m_pDrawingItem.data());
    auto rectOf = [](QGraphicsItem* item) {
        auto* span = qobject_cast<ScheduleTimeItem*>(item->toGraphicsObject());
        return span ? span->mapRectToScene(span->GetItemRect()) : item->sceneBoundingRect();
    };
    if (index > 0) {
        const QRectF previous = rectOf(sorted.at(index - 1));
        if (point.x() < previous.right()) point.setX(previous.right());
    }
    if (index >= 0 && index + 1 < sorted.size()) {
        const QRectF next = rectOf(sorted.at(index + 1));
        if (next.left() < point.x()) point.setX(next.left());
    }
    const QRectF rect = sceneRect();
    if (point.x() > rect.right())
        point.setX(rect.right());
    else if (point.x() < rect.left())
        point.setX(rect.left());
    return point;
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_bDrawing) return;

    // Because the item is created on the first move, a click without a drag leaves no span. It
    // must be in the scene before LimitToGap looks for its neighbours.
    if (!m_pDrawingItem) {
        m_pDrawingItem = CreateItem(m_iType);
        m_pDrawingItem->SetPosAndWidth(static_cast<int>(m_ptPress.x()), 1);
    }
    const QPointF point = LimitToGap(event->scenePos());
    int dx = static_cast<int>(point.x() - m_ptPress.x());
    int x = static_cast<int>(m_ptPress.x());
    // Dragging left moves the start instead: pressed at 100 with the pointer at 60, dx is -40, so
    // the span gets x 60 and width 40.
    if (dx < 0) {
        x += dx;
        dx = -dx;
    }
    m_pDrawingItem->SetPosAndWidth(x, std::max(1, dx));
    SetModified(true);
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_bDrawing = false;
    // The finished item stays in the scene; dropping the pointer makes the next drag create a new
    // one.
    m_pDrawingItem = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}
