#pragma once

#include <QGraphicsObject>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QTime>

class QGraphicsScene;
class ScheduleDayScene;

// One coloured time span on a day row of the schedule editor. A click selects it,
// dragging its body moves it along the row and dragging an edge resizes it; every
// change stays inside the row and clear of the neighbouring spans.
class ScheduleTimeItem : public QGraphicsObject {
    Q_OBJECT

public:
    enum ScheduleItemType {
        Continuous = 1,
        Event = 2,
        Command = 3,
        Type4 = 4,
        Type5 = 5,
        Type6 = 6,
        Type7 = 7,
        EventCommand = 8,
    };

    // Takes the scene's rectangle as its row; the caller adds the item to the scene.
    explicit ScheduleTimeItem(QGraphicsScene* scene);
    ~ScheduleTimeItem() override;

    void SetPosAndWidth(int x, int width);
    int GetWidth() const { return m_iWidth; }
    void GetTime(QTime* start, QTime* stop) const;
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    void SetItemType(int type);
    int GetItemType() const { return m_iType; }
    QRectF GetItemRect() const;

    // The cursor over a point in item coordinates; over an edge it also records the edge.
    Qt::CursorShape CursorShapeAt(const QPointF& point);
    // The horizontal step allowed for a wanted move or resize (y is always 0).
    QPointF LimitMove(const QPointF& wanted);
    QPointF LimitResize(const QPointF& wanted);
    // -1 left, 1 right, 0 not decided.
    int GetResizeEdge() const { return m_iEdge; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void TimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void TimeItemModify();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The item rectangle in scene coordinates.
    QRectF SceneItemRect() const;
    void Neighbours(ScheduleTimeItem** previous, ScheduleTimeItem** next) const;
    void SetViewCursors(Qt::CursorShape shape, bool unset = false);
    void UpdateTimes();

    QRectF m_rcRow;
    int m_iWidth;
    bool m_bMoving;
    QPointF m_ptMovePress;
    QPointF m_ptMoveOffset;
    bool m_bResizing;
    QPointF m_ptResizePress;
    QPointF m_ptResizeOffset;
    int m_iEdge;
    QGraphicsScene* m_pRow;
    QTime m_tmStart;
    QTime m_tmStop;
    bool m_bEditable;
    int m_iType;
};

// The order in which a row's spans are sorted to find neighbours: by x position.
bool ScheduleItemLessThan(QGraphicsItem* a, QGraphicsItem* b);
