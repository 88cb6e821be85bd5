// Helpers shared by the schedule editor's tests: synthetic scene mouse events and
// week builders.
#pragma once

#include "KitTestSupport.h"
#include "widgets/ScheduleData.h"
#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleTimeItem.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QStringList>
#include <QTime>

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QTime& t, std::ostream* os)
{
    *os << t.toString(QStringLiteral("hh:mm:ss")).toStdString();
}

// One left-button mouse event at a scene point, as a view would send it.
inline void SendSceneMouse(QGraphicsScene* scene, QEvent::Type type, QPointF pos, QPointF pressPos = QPointF())
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setLastScenePos(pos);
    event.setLastScreenPos(pos.toPoint());
    event.setButtonDownScenePos(Qt::LeftButton, type == QEvent::GraphicsSceneMousePress ? pos : pressPos);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setAccepted(false);
    QApplication::sendEvent(scene, &event);
}

// Press at the first x, move through the others, release at the last (scene x, middle of the row).
inline void DragOnRow(QGraphicsScene* scene, std::vector<qreal> xs, qreal y = 7)
{
    const QPointF press(xs.front(), y);
    SendSceneMouse(scene, QEvent::GraphicsSceneMousePress, press);
    for (size_t i = 1; i < xs.size(); ++i)
        SendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(xs[i], y), press);
    SendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(xs.back(), y), press);
}

// "hh:mm-hh:mm/type" of a span.
inline std::string SpanText(const ScheduleData& span)
{
    return (span.GetStartTime().toString(QStringLiteral("hh:mm")) + QLatin1Char('-') +
            span.GetStopTime().toString(QString::fromLatin1(span.GetStopTime().second() ? "hh:mm:ss" : "hh:mm")) +
            QLatin1Char('/') + QString::number(span.GetType()))
        .toStdString();
}

// The spans of one day as "a b c" of SpanText.
inline std::string DayText(const std::vector<ScheduleData>& day)
{
    QStringList parts;
    for (const ScheduleData& span : day)
        parts << QString::fromStdString(SpanText(span));
    return parts.join(QLatin1Char(' ')).toStdString();
}

// The row's spans as "x+width/type", in the row's order.
inline std::string RowText(const ScheduleDayScene* row)
{
    QStringList parts;
    for (ScheduleTimeItem* item : row->GetTimeItems())
        parts << QStringLiteral("%1+%2/%3").arg(item->x()).arg(item->GetWidth()).arg(item->GetItemType());
    return parts.join(QLatin1Char(' ')).toStdString();
}

inline ScheduleData Span(int h1, int m1, int h2, int m2, int type = ScheduleTimeItem::Continuous, int s2 = 0)
{
    return ScheduleData(QTime(h1, m1), QTime(h2, m2, s2), type);
}

// Every day of the week (7 or 8 of them) the same spans.
inline ScheduleWeek SameEveryDay(const std::vector<ScheduleData>& spans, int days = 7)
{
    ScheduleWeek week;
    for (int d = 0; d < days; ++d)
        week.insert(d, spans);
    return week;
}
