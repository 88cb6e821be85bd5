/*
 * Shows the icon of the row's record type as the mouse cursor over free space of an editable
 * schedule row. Enter events and mouse moves lead to UpdateTypeCursor, and Leave takes the cursor
 * away. The read-only flag, set at construction, cuts this path off in both event handlers.
 */
#include "widgets/CGraphicsView.h"

#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleFun.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent), m_bReadOnly(true)
{
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CGraphicsView::~CGraphicsView() {}

void CGraphicsView::SetReadOnly(bool readOnly)
{
    m_bReadOnly = readOnly;
}

void CGraphicsView::UpdateTypeCursor(const QPoint& pos)
{
    // Over an item the cursor is left unchanged.
    if (itemAt(pos)) return;
    auto* row = qobject_cast<ScheduleDayScene*>(scene());
    if (!row) return;
    const QPixmap icon(ScheduleTypeIcon(row->GetType()));
    // The hot spot is near the icon's left edge at half height: for a 16 pixel high icon it is (1,
    // 8).
    setCursor(QCursor(icon, 1, icon.height() / 2));
}

bool CGraphicsView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_bReadOnly) {
        if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::GraphicsSceneMouseMove) {
            if (underMouse()) unsetCursor();
            return true;
        }
    } else if (type == QEvent::Enter) {
        // The cursor position is global, while itemAt expects viewport coordinates.
        UpdateTypeCursor(viewport()->mapFromGlobal(QCursor::pos()));
    } else if (type == QEvent::Leave) {
        unsetCursor();
    }
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bReadOnly) return;
    UpdateTypeCursor(event->position().toPoint());
    QGraphicsView::mouseMoveEvent(event);
}
