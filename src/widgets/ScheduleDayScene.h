#pragma once

#include "widgets/ScheduleTimeItem.h"

#include <QGraphicsScene>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTime>

// One day row of the schedule editor: a scene one row high holding the day's spans.
// On an editable row a press on free space and a drag draw a new span of the current
// type, which stops at its neighbours and at the row ends. Active marks the row the
// Remove and Copy buttons act on; modified marks edits not yet cached.
class ScheduleDayScene : public QGraphicsScene {
    Q_OBJECT

public:
    ScheduleDayScene(qreal x, qreal y, qreal w, qreal h, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    // Adds a span from start to stop unless both fall on the same column; no maximum applies.
    void AddTimeItem(QTime start, QTime stop, int type);
    int TimeToX(const QTime& time) const;
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    void SetActive(bool active);
    bool IsActive() const { return m_bActive; }
    void SetModified(bool modified);
    bool IsModified() const { return m_bModified; }
    // 0 to 8; other values are ignored.
    void SetMaxItemCount(int count);
    int GetMaxItemCount() const { return m_iMaxCount; }
    int GetType() const { return m_iType; }
    void SetSelectedItemType(int type);
    // The row's spans in the order they were added.
    QList<ScheduleTimeItem*> GetTimeItems() const;

signals:
    void TimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void TimeItemDeleteSelect();
    // The active flag is about to change.
    void SceneSelectChaned();
    void SetSaveBtnEnable(bool bEnabled);
    void SignalScenceSelect(bool bSelected);

public slots:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void OnTimeItemModify();
    // Only on the active row.
    void DeleteSelectItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ScheduleTimeItem* CreateItem(int type);
    // The pointer's x limited to the free gap around the span being drawn.
    QPointF LimitToGap(QPointF point) const;

    bool m_bDrawing;
    bool m_bEditable;
    QRectF m_rcRow;
    QPointer<ScheduleTimeItem> m_pDrawingItem;
    QPointF m_ptPress;
    int m_iType;
    bool m_bActive;
    bool m_bModified;
    int m_iMaxCount;
};
