// A day row: drawing spans with the mouse up to the row's limit, deleting the selected
// ones, its flags, and the view that blocks every move while the row is read-only.
#include "ScheduleTestSupport.h"

#include "widgets/CGraphicsView.h"
#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleFun.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Holds a row of 576 columns for 24 hours, which is 24 columns an hour or 2.5 minutes a column.
// Column 192 is therefore 08:00. The expected texts read as start column + width / type.
class ScheduleDaySceneTest : public ::testing::Test {
protected:
    // Gives the times stored in the span, so a test can check them next to the columns it
    // occupies. The index must exist.
    std::string Times(int index) const
    {
        QTime start;
        QTime stop;
        ScheduleTimeItem* item = row.GetTimeItems().at(index);
        item->GetTime(&start, &stop);
        return SpanText(ScheduleData(start, stop, item->GetItemType()));
    }

    ScheduleDayScene row{0, 0, 576, 14};
};

TEST_F(ScheduleDaySceneTest, DrawingMakesOneSpanFromThePressToThePointer)
{
    QSignalSpy modified(&row, &ScheduleDayScene::SetSaveBtnEnable);
    // A press and a release without a move add nothing.
    DragOnRow(&row, {100});
    EXPECT_EQ(RowText(&row), "");
    EXPECT_FALSE(row.IsModified());

    // Press at 192, move over 230, release at 288: 288 / 24 is 12:00, so the span is 96 columns
    // wide.
    DragOnRow(&row, {192, 230, 288});
    EXPECT_EQ(RowText(&row), "192+96/1");
    EXPECT_EQ(Times(0), "08:00-12:00/1");
    EXPECT_TRUE(row.IsModified());
    // The signal comes once for the whole drag, when the row changes from unmodified to modified,
    // and not for each move.
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(modified.at(0).at(0).toBool());

    // Leftwards: from the pointer to the press point.
    DragOnRow(&row, {400, 380, 350});
    EXPECT_EQ(RowText(&row), "192+96/1 350+50/1");
    // 350 x 2.5 is 875 minutes, or 14:35, and 400 x 2.5 is 1000 minutes, or 16:40.
    EXPECT_EQ(Times(1), "14:35-16:40/1");

    // Only one span per drag, however far it goes.
    EXPECT_EQ(row.GetTimeItems().size(), 2);
}

TEST_F(ScheduleDaySceneTest, DrawingStopsAtTheNeighboursAndTheRowEnds)
{
    row.AddTimeItem(QTime(8, 0), QTime(10, 0), ScheduleTimeItem::Event);  // 192 .. 240
    // Four drags that each run into a limit: the left side of the loaded span at 192, its right
    // side at 240, the end of the row at 576, and column 0. The spans are then listed in the order
    // they were added, not by time.
    DragOnRow(&row, {100, 200, 300});
    DragOnRow(&row, {300, 250, 210});
    DragOnRow(&row, {500, 560, 700});
    DragOnRow(&row, {20, -40});
    EXPECT_EQ(RowText(&row), "192+48/2 100+92/1 240+60/1 500+76/1 0+20/1");
    // The end of the row is stored as 23:59:59 because a QTime cannot hold 24:00.
    EXPECT_EQ(Times(3), "20:50-23:59:59/1");
    EXPECT_EQ(Times(4), "00:00-00:50/1");
}

TEST_F(ScheduleDaySceneTest, ARowHoldsAtMostItsMaximum)
{
    // Draws spans of 30 columns, 60 apart, from 10 to 460. The range 530 to 560 stays free, so the
    // refusal that follows comes from the limit and not from a neighbour.
    for (int i = 0; i < 8; ++i)
        DragOnRow(&row, {10.0 + i * 60, 40.0 + i * 60});
    ASSERT_EQ(row.GetTimeItems().size(), 8);
    DragOnRow(&row, {530, 560});
    EXPECT_EQ(row.GetTimeItems().size(), 8);

    // Deleting one lets the operator draw again.
    row.SetActive(true);
    row.GetTimeItems().at(3)->setSelected(true);
    row.DeleteSelectItem();
    EXPECT_EQ(row.GetTimeItems().size(), 7);
    DragOnRow(&row, {530, 560});
    EXPECT_EQ(row.GetTimeItems().size(), 8);

    // Values outside 0 to 8 are ignored and the old maximum stays; 0 is a valid value.
    for (int ignored : {9, -1}) {
        row.SetMaxItemCount(ignored);
        EXPECT_EQ(row.GetMaxItemCount(), 8) << ignored;
    }
    row.SetMaxItemCount(0);
    EXPECT_EQ(row.GetMaxItemCount(), 0);
    // Loading is not limited; only drawing is.
    for (int i = 0; i < 10; ++i)
        row.AddTimeItem(QTime(i, 0), QTime(i, 30), ScheduleTimeItem::Continuous);
    // Eight drawn and ten loaded. Loading does not look for overlaps either: 00:00 to 00:30 takes
    // columns 0 to 12 and runs into the drawn span at 10.
    EXPECT_EQ(row.GetTimeItems().size(), 18);
}

TEST_F(ScheduleDaySceneTest, ARowAlreadyOverItsMaximumDrawsNothing)
{
    // Loading is not limited, and the maximum may be lowered after the row was filled.
    const struct {
        int loaded;
        int maximum;
    } cases[] = {{6, 4}, {10, 8}, {1, 0}};
    for (const auto& c : cases) {
        row.clear();
        // The case before has lowered the maximum, so it is raised again before the row is filled.
        row.SetMaxItemCount(8);
        for (int i = 0; i < c.loaded; ++i)
            row.AddTimeItem(QTime(i, 0), QTime(i, 30), ScheduleTimeItem::Continuous);
        row.SetMaxItemCount(c.maximum);
        // The loaded spans end at 09:30, column 228, at the latest, so both drags are over free
        // space and only the maximum can stop them.
        DragOnRow(&row, {400, 450});
        DragOnRow(&row, {460, 500});
        EXPECT_EQ(row.GetTimeItems().size(), c.loaded) << c.loaded << " spans, maximum " << c.maximum;
        EXPECT_FALSE(row.IsModified());
    }
}

TEST_F(ScheduleDaySceneTest, OnlyTheActiveRowDeletesItsSelectedSpans)
{
    row.AddTimeItem(QTime(1, 0), QTime(2, 0), 1);
    row.AddTimeItem(QTime(3, 0), QTime(4, 0), 2);
    row.AddTimeItem(QTime(5, 0), QTime(6, 0), 3);
    row.GetTimeItems().at(0)->setSelected(true);
    row.GetTimeItems().at(2)->setSelected(true);
    QSignalSpy deleted(&row, &ScheduleDayScene::TimeItemDeleteSelect);

    // The row is not active yet, so the call must leave the two selected spans, the signal and the
    // modified flag alone.
    row.DeleteSelectItem();
    EXPECT_EQ(row.GetTimeItems().size(), 3);
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_FALSE(row.IsModified());

    row.SetActive(true);
    row.DeleteSelectItem();
    EXPECT_EQ(RowText(&row), "72+24/2");
    // One signal for the whole call, although two spans were deleted.
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_TRUE(row.IsModified());
}

TEST_F(ScheduleDaySceneTest, SpansOfOneColumnAreNotAdded)
{
    // One minute is 0.4 of a column, too narrow to be shown or grabbed.
    row.AddTimeItem(QTime(10, 0), QTime(10, 1), 1);
    row.AddTimeItem(QTime(10, 0), QTime(10, 0), 1);
    row.AddTimeItem(QTime(0, 0), QTime(0, 0), 7);
    EXPECT_EQ(RowText(&row), "");
    // 23:59:59 counts as the right end of the row, so a full day fills all 576 columns.
    row.AddTimeItem(QTime(0, 0), QTime(23, 59, 59), 7);
    EXPECT_EQ(RowText(&row), "0+576/7");
    EXPECT_EQ(Times(0), "00:00-23:59:59/7");
}

TEST_F(ScheduleDaySceneTest, FlagsTypesAndSelectionReports)
{
    QSignalSpy activeChanging(&row, &ScheduleDayScene::SceneSelectChaned);
    // Starts as true, so the check below also fails if the slot is never called.
    bool activeWhenAnnounced = true;
    QObject::connect(&row, &ScheduleDayScene::SceneSelectChaned, [&] { activeWhenAnnounced = row.IsActive(); });
    // The row is already inactive, and setting the same value again is not announced.
    row.SetActive(false);
    EXPECT_EQ(activeChanging.count(), 0);
    row.SetActive(true);
    EXPECT_EQ(activeChanging.count(), 1);
    EXPECT_FALSE(activeWhenAnnounced) << "announced before the value is stored";

    QSignalSpy saveEnable(&row, &ScheduleDayScene::SetSaveBtnEnable);
    row.SetModified(false);
    row.SetModified(true);
    row.SetModified(true);
    row.SetModified(false);
    // Four calls but only two changes, to true and back to false; repeated values send nothing.
    ASSERT_EQ(saveEnable.count(), 2);
    EXPECT_FALSE(saveEnable.at(1).at(0).toBool());

    // New spans take the type of the moment; spans already drawn keep theirs.
    DragOnRow(&row, {10, 50});
    row.OnTypeChange(ScheduleTimeItem::Type7);
    EXPECT_EQ(row.GetType(), 7);
    DragOnRow(&row, {100, 150});
    EXPECT_EQ(RowText(&row), "10+40/1 100+50/7");
    row.GetTimeItems().at(0)->setSelected(true);
    // Only the selected span changes, from type 1 to 3; the other keeps its 7.
    row.SetSelectedItemType(ScheduleTimeItem::Command);
    EXPECT_EQ(RowText(&row), "10+40/3 100+50/7");

    // Editability reaches every span, and a fixed row draws nothing.
    row.SetEditable(false);
    for (ScheduleTimeItem* span : row.GetTimeItems())
        EXPECT_FALSE(span->IsEditable());
    // The first span is still selected from above; it is cleared here so that the spy below starts
    // with an empty selection.
    row.clearSelection();
    DragOnRow(&row, {300, 350});
    EXPECT_EQ(row.GetTimeItems().size(), 2);

    QSignalSpy selection(&row, &ScheduleDayScene::SignalScenceSelect);
    row.GetTimeItems().at(1)->setSelected(true);
    row.clearSelection();
    // One report when the selection becomes filled, with true, and one when it becomes empty, with
    // false.
    ASSERT_EQ(selection.count(), 2);
    EXPECT_TRUE(selection.at(0).at(0).toBool());
    EXPECT_FALSE(selection.at(1).at(0).toBool());
}

// The row through its view, with real widget mouse events.
class ScheduleDayViewTest : public ScheduleDaySceneTest {
protected:
    void SetUp() override
    {
        view = new CGraphicsView(&row, &window);
        // A border would shift the viewport against the scene. Without it one view pixel is one
        // column, which the last check here makes sure of and the drags rely on.
        view->setStyleSheet(QStringLiteral("border: none"));
        view->setFixedSize(576, 14);
        window.resize(600, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(view->mapFromScene(QPointF(100, 7)), QPoint(100, 7));
    }

    // Sends the event straight to the viewport, so it is handled before the call returns. A move
    // has no button of its own and names only the ones held down; y is fixed at 7, half the row's
    // height.
    void Mouse(QEvent::Type type, int x, Qt::MouseButtons buttons)
    {
        QWidget* viewport = view->viewport();
        const QPoint local(x, 7);
        QMouseEvent event(type, QPointF(local), QPointF(viewport->mapToGlobal(local)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    // Press, a move half way, a move to the end and the release, where no button is held any more.
    void Drag(int from, int to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // Being a member of the derived class, the window is destroyed with its view before the row in
    // the base class, so the view never outlives its scene.
    QWidget window;
    CGraphicsView* view = nullptr;
};

TEST_F(ScheduleDayViewTest, AnEditableRowDrawsAndMovesThroughItsView)
{
    // The view starts out read-only, so it has to be unlocked before the row can be drawn on.
    view->SetReadOnly(false);
    row.OnTypeChange(ScheduleTimeItem::Event);
    Drag(100, 160);
    EXPECT_EQ(RowText(&row), "100+60/2");
    // The press at 130 lands inside the span from 100 to 160, so the drag moves it by 70 to 170
    // and draws no new one.
    Drag(130, 200);
    EXPECT_EQ(RowText(&row), "170+60/2");

    // Over free space the view shows the type's icon as its cursor (leaving the span unset it first).
    Mouse(QEvent::MouseMove, 400, Qt::NoButton);
    Mouse(QEvent::MouseMove, 410, Qt::NoButton);
    EXPECT_EQ(view->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(view->cursor().hotSpot(), QPoint(1, 8));
}

TEST_F(ScheduleDayViewTest, AReadOnlyViewBlocksMovesButReportsTimes)
{
    ASSERT_TRUE(view->IsReadOnly());
    row.AddTimeItem(QTime(8, 0), QTime(12, 0), ScheduleTimeItem::Type7);
    QSignalSpy changes(&row, &ScheduleDayScene::TimeItemChange);

    // The press at 240 hits the span from 192 to 288. It is selected and its times are reported
    // once, but the 60 columns of movement have no effect.
    Drag(240, 300);
    EXPECT_EQ(RowText(&row), "192+96/7");
    EXPECT_TRUE(row.GetTimeItems().at(0)->isSelected());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toTime(), QTime(8, 0));
    EXPECT_EQ(changes.at(0).at(1).toTime(), QTime(12, 0));

    // Nothing is drawn on free space, and no type cursor is set.
    Drag(400, 450);
    EXPECT_EQ(row.GetTimeItems().size(), 1);
    // Qt sets this attribute when a widget is given a cursor of its own.
    EXPECT_FALSE(view->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(row.IsModified());
}

}  // namespace
