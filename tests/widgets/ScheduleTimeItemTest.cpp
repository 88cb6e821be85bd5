// One span of a day row: edge zones and cursors, moving and resizing within the row and
// clear of its neighbours, the times it reports and how it paints its selection.
#include "ScheduleTestSupport.h"

#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleFun.h"
#include "widgets/ScheduleTimeItem.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

namespace {

class ScheduleTimeItemTest : public ::testing::Test {
protected:
    // A span over the columns x .. x + width of the row.
    ScheduleTimeItem* AddSpan(int x, int width, int type = ScheduleTimeItem::Continuous)
    {
        row.AddTimeItem(ScheduleXToTime(x, 576), ScheduleXToTime(x + width, 576), type);
        ScheduleTimeItem* item = row.GetTimeItems().last();
        EXPECT_EQ(item->x(), x);
        EXPECT_EQ(item->GetWidth(), width);
        return item;
    }

    static std::string Place(const ScheduleTimeItem* item)
    {
        return std::to_string(static_cast<int>(item->x())) + "+" + std::to_string(item->GetWidth());
    }

    static std::string Times(const ScheduleTimeItem* item)
    {
        QTime start;
        QTime stop;
        item->GetTime(&start, &stop);
        return SpanText(ScheduleData(start, stop, item->GetItemType()));
    }

    ScheduleDayScene row{0, 0, 576, 14};
};

TEST_F(ScheduleTimeItemTest, EdgeZonesDecideTheCursorAndTheEdge)
{
    const struct {
        int x;
        int width;
        qreal at;
        Qt::CursorShape cursor;
        int edge;  // checked for the size cursor only
    } cases[] = {
        // One pixel wide: at the row's right end only the left edge, at its start only the right one.
        {575, 1, 0.5, Qt::SizeHorCursor, -1},
        {575, 1, 1.0, Qt::SizeHorCursor, -1},
        {0, 1, 0.5, Qt::SizeHorCursor, 1},
        {0, 1, 0.0, Qt::SizeHorCursor, 1},
        {300, 1, 0.5, Qt::SizeHorCursor, 0},
        // Wider: two pixels at each end, borders included.
        {100, 50, 0.0, Qt::SizeHorCursor, -1},
        {100, 50, 2.0, Qt::SizeHorCursor, -1},
        {100, 50, 2.5, Qt::OpenHandCursor, 0},
        {100, 50, 25.0, Qt::OpenHandCursor, 0},
        {100, 50, 48.0, Qt::SizeHorCursor, 1},
        {100, 50, 50.0, Qt::SizeHorCursor, 1},
        // The extra column of the bounding rectangle is no edge.
        {100, 50, 50.5, Qt::OpenHandCursor, 0},
    };
    for (const auto& c : cases) {
        row.clear();
        ScheduleTimeItem* item = AddSpan(c.x, c.width);
        EXPECT_EQ(item->CursorShapeAt(QPointF(c.at, 7)), c.cursor) << c.x << "+" << c.width << " at " << c.at;
        if (c.cursor == Qt::SizeHorCursor) {
            EXPECT_EQ(item->GetResizeEdge(), c.edge) << c.x << " at " << c.at;
        }
    }
    row.clear();
    ScheduleTimeItem* fixed = AddSpan(100, 50);
    fixed->SetEditable(false);
    EXPECT_EQ(fixed->CursorShapeAt(QPointF(1, 7)), Qt::ArrowCursor);
    EXPECT_EQ(fixed->CursorShapeAt(QPointF(25, 7)), Qt::ArrowCursor);
}

TEST_F(ScheduleTimeItemTest, MovingStopsAtTheRowEndsAndAtTheNeighbours)
{
    ScheduleTimeItem* span = AddSpan(100, 50);
    QSignalSpy modified(span, &ScheduleTimeItem::TimeItemModify);

    // Several steps add up; the body keeps its width.
    DragOnRow(&row, {125, 135, 145});
    EXPECT_EQ(Place(span), "120+50");
    DragOnRow(&row, {145, 400, 900});
    EXPECT_EQ(Place(span), "526+50");
    EXPECT_EQ(Times(span), "21:55-23:59:59/1");
    DragOnRow(&row, {550, 100, -300});
    EXPECT_EQ(Place(span), "0+50");
    const int steps = modified.count();

    // Pushing on at the wall changes nothing and reports nothing.
    DragOnRow(&row, {25, -10, -40});
    EXPECT_EQ(Place(span), "0+50");
    EXPECT_EQ(modified.count(), steps);

    // A neighbour on each side: the span may touch it, never cross it.
    ScheduleTimeItem* right = AddSpan(300, 20);
    ScheduleTimeItem* left = AddSpan(400, 30);
    DragOnRow(&row, {25, 200, 560});
    EXPECT_EQ(Place(span), "250+50");
    QTime stop;
    QTime start;
    span->GetTime(nullptr, &stop);
    right->GetTime(&start, nullptr);
    EXPECT_EQ(stop, start);
    DragOnRow(&row, {415, 100});
    EXPECT_EQ(Place(left), "320+30");
    EXPECT_EQ(Place(right), "300+20");
}

TEST_F(ScheduleTimeItemTest, ResizingKeepsOnePixelAndStopsAtTheWalls)
{
    ScheduleTimeItem* span = AddSpan(100, 50);
    // Left edge dragged past the right one: one pixel stays, at the right end.
    DragOnRow(&row, {100.5, 130, 400});
    EXPECT_EQ(Place(span), "149+1");

    row.clear();
    span = AddSpan(100, 50);
    // Right edge dragged past the left one.
    DragOnRow(&row, {149.5, 120, 0});
    EXPECT_EQ(Place(span), "100+1");

    row.clear();
    span = AddSpan(100, 50);
    DragOnRow(&row, {149.5, 800});
    EXPECT_EQ(Place(span), "100+476");
    EXPECT_EQ(Times(span), "04:10-23:59:59/1");
    DragOnRow(&row, {100.5, -50});
    EXPECT_EQ(Place(span), "0+576");
    EXPECT_EQ(Times(span), "00:00-23:59:59/1");

    // A neighbour stops a growing edge at its own edge column.
    row.clear();
    AddSpan(40, 20);
    span = AddSpan(100, 50);
    AddSpan(200, 10);
    DragOnRow(&row, {100.5, 0});
    EXPECT_EQ(Place(span), "60+90");
    DragOnRow(&row, {149.5, 500});
    EXPECT_EQ(Place(span), "60+140");
}

TEST_F(ScheduleTimeItemTest, AOnePixelSpanWidensOnlyWhereItCan)
{
    // At column 575 only to the left.
    ScheduleTimeItem* end = AddSpan(575, 1);
    DragOnRow(&row, {575.5, 590, 600});
    EXPECT_EQ(Place(end), "575+1");
    DragOnRow(&row, {575.5, 560, 500});
    EXPECT_EQ(Place(end), "500+76");

    // At column 0 only to the right.
    row.clear();
    ScheduleTimeItem* start = AddSpan(0, 1);
    DragOnRow(&row, {0.5, -5, -20});
    EXPECT_EQ(Place(start), "0+1");
    DragOnRow(&row, {0.5, 5, 10});
    EXPECT_EQ(Place(start), "0+10");

    // In the middle the first step only decides the edge; the span grows from the next one on.
    row.clear();
    ScheduleTimeItem* middle = AddSpan(300, 1);
    QSignalSpy modified(middle, &ScheduleTimeItem::TimeItemModify);
    const QPointF press(300.5, 7);
    SendSceneMouse(&row, QEvent::GraphicsSceneMousePress, press);
    SendSceneMouse(&row, QEvent::GraphicsSceneMouseMove, QPointF(299.4, 7), press);
    EXPECT_EQ(Place(middle), "300+1");
    EXPECT_EQ(middle->GetResizeEdge(), -1);
    EXPECT_EQ(modified.count(), 0);
    SendSceneMouse(&row, QEvent::GraphicsSceneMouseMove, QPointF(290, 7), press);
    SendSceneMouse(&row, QEvent::GraphicsSceneMouseRelease, QPointF(290, 7), press);
    EXPECT_EQ(Place(middle), "290+11");
    EXPECT_EQ(modified.count(), 1);
}

TEST_F(ScheduleTimeItemTest, APressReportsTheTimesAndSelectsEvenWhenTheSpanIsFixed)
{
    for (bool editable : {true, false}) {
        row.clear();
        ScheduleTimeItem* span = AddSpan(192, 96, ScheduleTimeItem::Event);
        span->SetEditable(editable);
        QSignalSpy changes(span, &ScheduleTimeItem::TimeItemChange);
        QSignalSpy modified(span, &ScheduleTimeItem::TimeItemModify);

        SendSceneMouse(&row, QEvent::GraphicsSceneMousePress, QPointF(240, 7));
        ASSERT_EQ(changes.count(), 1) << editable;
        EXPECT_EQ(changes.at(0).at(0).toTime(), QTime(8, 0));
        EXPECT_EQ(changes.at(0).at(1).toTime(), QTime(12, 0));
        EXPECT_EQ(changes.at(0).at(2).toPoint(), QPoint(240, 7));
        SendSceneMouse(&row, QEvent::GraphicsSceneMouseRelease, QPointF(240, 7), QPointF(240, 7));
        EXPECT_TRUE(span->isSelected());
        EXPECT_EQ(modified.count(), 0);

        DragOnRow(&row, {240, 260, 300});
        EXPECT_EQ(Place(span), editable ? "252+96" : "192+96");
        EXPECT_EQ(modified.count(), editable ? 2 : 0);
    }
}

TEST_F(ScheduleTimeItemTest, TheOutlineShowsOnlyOnASelectedSpanOfTheActiveRow)
{
    ScheduleTimeItem* span = AddSpan(100, 50, ScheduleTimeItem::Command);
    auto render = [&] {
        QImage image(576, 14, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        row.render(&painter, QRectF(0, 0, 576, 14), row.sceneRect());
        return image;
    };
    const QRgb fill = QColor(141, 239, 41).rgb();

    EXPECT_EQ(render().pixel(100, 0), fill);
    span->setSelected(true);
    EXPECT_EQ(render().pixel(100, 0), fill) << "inactive row";
    row.SetActive(true);
    QImage active = render();
    EXPECT_EQ(active.pixel(100, 0), QColor(Qt::black).rgb());
    EXPECT_EQ(active.pixel(125, 7), fill);
    span->SetItemType(ScheduleTimeItem::Type7);
    EXPECT_EQ(render().pixel(125, 7), QColor(155, 190, 255).rgb());
}

}  // namespace
