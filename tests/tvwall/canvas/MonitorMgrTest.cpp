// The monitor manager's widgets and the canvas selection over them.
#include "MonitorWidgetTestSupport.h"

#include "tvwall/canvas/MainMonitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/RoveMonitor.h"
#include "tvwall/canvas/TvwallSceneSelector.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>
#include <vector>

using namespace nameMonitorInfoData;
using namespace WallTestRows;
using namespace monitorwidgets;

namespace {

MonitorMgr* Mgr()
{
    return MonitorMgr::GetInstance();
}

// Drops the result of FindMonitor and relies on the null start value, so an id without a widget
// reads as nullptr, which the tests compare against.
Monitor* WidgetOf(const MONITORINFO_ID& id)
{
    Monitor* monitor = nullptr;
    Mgr()->FindMonitor(id, monitor);
    return monitor;
}

// Plain monitors of the pool placed on a canvas, as the canvas places them.
struct PlacedCells {
    // The points are (column, row), while PlainCell takes the row first, hence the swapped y and
    // x. QPoint(1, 2) is the cell in column 1 of row 2.
    explicit PlacedCells(const std::vector<QPoint>& cells)
    {
        canvas.resize(2000, 2000);
        // The pool must hold a widget for each index before the loop, which uses the result of
        // GetMonitorAt without checking it.
        Mgr()->EnsureMonitorCount(static_cast<int>(cells.size()));
        for (size_t i = 0; i < cells.size(); ++i) {
            const MONITORINFO_ID id = PlainCell(cells[i].y(), cells[i].x());
            Monitor* monitor = nullptr;
            Mgr()->GetMonitorAt(static_cast<int>(i), monitor);
            monitor->AttachToParent(&canvas);
            monitor->SetMonitorInfoID(id);
            monitor->ShowMonitor(true);
            // Binding the id to the widget does not make it findable by itself; this registration
            // is what lets FindMonitor return a pool widget for the cell.
            Mgr()->AddPlacedMonitor(id, monitor);
            ids.push_back(id);
            monitors.push_back(monitor);
        }
        canvas.show();
    }
    // A destructor's body runs before its members are destroyed. Detaching here takes the pool
    // widgets off the canvas first; otherwise the dying canvas would delete them as its children.
    ~PlacedCells() { Mgr()->DetachAllMonitors(); }

    QWidget canvas;
    std::vector<MONITORINFO_ID> ids;
    std::vector<Monitor*> monitors;
};

class MonitorMgrTest : public WallFixture {};

}  // namespace

TEST_F(MonitorMgrTest, MakesMainAndRoveMonitorsOnly)
{
    const MONITORINFO_ID cell = PlainCell(0, 0);
    // Plain cells get their widgets from the pool, so CreateMonitor refuses them, as it does an
    // invalid id and the type value 3. None of these calls may leave the cell registered.
    EXPECT_EQ(Mgr()->CreateMonitor(cell), nullptr);
    EXPECT_EQ(Mgr()->CreateMonitor(MONITORINFO_ID()), nullptr);
    EXPECT_EQ(Mgr()->CreateMonitor(MONITORINFO_ID(cell.iInfoID, static_cast<MonitorInfoType>(3))), nullptr);
    EXPECT_FALSE(Mgr()->IsRegistered(cell));

    // The factory has the widgets made; asking again gives the same widget.
    const MONITORINFO_ID bigScreen = MatrixBigScreen({cell}, 1, 1);
    const MONITORINFO_ID rove = RoveWindow(bigScreen, 1, 0, QRect(5, 5, 120, 100));
    Monitor* main = WidgetOf(bigScreen);
    Monitor* window = WidgetOf(rove);
    ASSERT_NE(qobject_cast<MainMonitor*>(main), nullptr);
    ASSERT_NE(qobject_cast<RoveMonitor*>(window), nullptr);
    EXPECT_EQ(Mgr()->CreateMonitor(bigScreen), main);
    EXPECT_EQ(main->GetMonitorInfoID(), bigScreen);
    EXPECT_EQ(window->geometry(), QRect(5, 5, 120, 100));
    EXPECT_TRUE(Mgr()->ContainsMonitor(main));
    EXPECT_FALSE(Mgr()->ContainsMonitor(nullptr));

    MonitorMgr::MonitorMap all;
    Mgr()->GetPlacedMonitors(all);
    // The size is checked before the lookup below, because operator[] would insert an empty entry
    // for a missing key and change the count.
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(all[rove], window);

    ASSERT_TRUE(InfoOf(bigScreen)->SetName("Renamed"));
    EXPECT_TRUE(Mgr()->RefreshMonitor(bigScreen));
    EXPECT_EQ(main->GetTitle(), "Renamed");
    // The cell is a valid registered monitor but has no placed widget here, so there is nothing to
    // refresh and the result is false.
    EXPECT_FALSE(Mgr()->RefreshMonitor(cell));
    EXPECT_FALSE(Mgr()->RefreshMonitor(MONITORINFO_ID()));
}

TEST_F(MonitorMgrTest, DeletesOnlyWhatItOwns)
{
    PlacedCells placed({QPoint(0, 0)});
    const MONITORINFO_ID cell = placed.ids[0];
    const MONITORINFO_ID bigScreen = MatrixBigScreen({cell}, 1, 1);
    const MONITORINFO_ID rove = RoveWindow(bigScreen, 1, 0, QRect(5, 5, 120, 100));
    // The QPointer turns null when the widget is destroyed, which separates a real deletion from a
    // mere removal from the manager's map.
    QPointer<Monitor> window = WidgetOf(rove);
    ASSERT_TRUE(window);

    // For a plain cell the call reports success, yet the pool widget stays alive and placed under
    // the same id. For the rove window below it destroys the widget and drops the registration, so
    // a second call returns false.
    EXPECT_TRUE(Mgr()->DeleteMonitor(cell));
    EXPECT_EQ(WidgetOf(cell), placed.monitors[0]);
    EXPECT_TRUE(Mgr()->DeleteMonitor(rove));
    EXPECT_FALSE(window);
    EXPECT_FALSE(Mgr()->DeleteMonitor(rove));
    EXPECT_FALSE(Mgr()->DeleteMonitor(MONITORINFO_ID()));
    EXPECT_FALSE(Mgr()->IsRegistered(rove));
    EXPECT_TRUE(Mgr()->IsRegistered(bigScreen));

    // A widget destroyed with its canvas is simply not found any more.
    QPointer<Monitor> main = WidgetOf(bigScreen);
    {
        QWidget canvas;
        main->AttachToParent(&canvas);
    }
    EXPECT_FALSE(main);
    EXPECT_FALSE(Mgr()->IsRegistered(bigScreen));
    EXPECT_FALSE(Mgr()->DeleteMonitor(MONITORINFO_ID(bigScreen.iInfoID + 50, enumMainMonitor)));
}

TEST_F(MonitorMgrTest, DetachingKeepsOnlyMainAndRoveMonitorsRegistered)
{
    PlacedCells placed({QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)});
    const MONITORINFO_ID bigScreen = MatrixBigScreen({placed.ids[0]}, 1, 1);
    Monitor* main = WidgetOf(bigScreen);
    main->AttachToParent(&placed.canvas);
    main->ShowMonitor(true);
    // Gives one pool widget a state other than the default, so that the value 1 expected after
    // detaching shows a real reset.
    placed.monitors[1]->SetState(2);
    ASSERT_EQ(WidgetOf(placed.ids[1]), placed.monitors[1]);

    Mgr()->DetachAllMonitors();
    for (size_t i = 0; i < placed.ids.size(); ++i) {
        // A pool widget goes back blank: no registration, no parent, hidden, no id and state 1.
        // The big screen loses its parent as well but keeps its id and its registration.
        EXPECT_EQ(WidgetOf(placed.ids[i]), nullptr) << i;
        Monitor* pooled = placed.monitors[i];
        EXPECT_EQ(pooled->parentWidget(), nullptr);
        EXPECT_FALSE(pooled->isVisible());
        EXPECT_FALSE(pooled->GetMonitorInfoID().IsValid());
        EXPECT_EQ(pooled->GetState(), 1);
    }
    EXPECT_EQ(WidgetOf(bigScreen), main);
    EXPECT_EQ(main->parentWidget(), nullptr);
    EXPECT_EQ(main->GetMonitorInfoID(), bigScreen);
    // Detaching returns widgets to the pool without destroying them, and the big screen is not
    // counted in it.
    EXPECT_EQ(Mgr()->GetPoolSize(), 3);
}

// The pool never shrinks in this sequence: asking for 4, 2 and 6 gives the sizes 4, 4 and 6. Valid
// indexes run from 0 to size - 1.
TEST_F(MonitorMgrTest, PoolGrowsToTheCountAsked)
{
    Mgr()->EnsureMonitorCount(4);
    EXPECT_EQ(Mgr()->GetPoolSize(), 4);
    Mgr()->EnsureMonitorCount(2);
    EXPECT_EQ(Mgr()->GetPoolSize(), 4);
    Mgr()->EnsureMonitorCount(6);
    ASSERT_EQ(Mgr()->GetPoolSize(), 6);
    Monitor* monitor = nullptr;
    ASSERT_TRUE(Mgr()->GetMonitorAt(5, monitor));
    EXPECT_EQ(monitor->GetSubAreaCount(), 1);
    // Both refused calls have to leave the pointer at the widget of index 5, since that is the one
    // deleted next.
    EXPECT_FALSE(Mgr()->GetMonitorAt(6, monitor));
    EXPECT_FALSE(Mgr()->GetMonitorAt(-1, monitor));

    // A pool monitor destroyed with its canvas is made again in its place.
    delete monitor;
    // The slot remains but is empty, so the lookup fails until EnsureMonitorCount fills it again.
    // Asking for the same count of 6 is enough for that.
    EXPECT_FALSE(Mgr()->GetMonitorAt(5, monitor));
    Mgr()->EnsureMonitorCount(6);
    EXPECT_TRUE(Mgr()->GetMonitorAt(5, monitor));
    EXPECT_EQ(Mgr()->GetPoolSize(), 6);
}

TEST_F(MonitorMgrTest, SizeSliderRescalesEveryMonitorOnce)
{
    PlacedCells placed({QPoint(1, 2)});
    const MONITORINFO_ID bigScreen = MatrixBigScreen({PlainCell(0, 0)}, 1, 1);
    Monitor* main = WidgetOf(bigScreen);
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();

    Mgr()->ApplySizeSlider(3);  // the current level
    // A cell's side is 80 times the level: 240 at level 3. Column 1 of row 2 therefore starts at
    // (240, 480); level 6 doubles this to (480, 960) and level 1 gives (80, 160) with a side of
    // 80.
    EXPECT_EQ(placed.monitors[0]->geometry(), QRect(240, 480, 240, 240));
    EXPECT_EQ(main->geometry(), QRect(0, 0, 240, 240));

    Mgr()->ApplySizeSlider(6);
    EXPECT_EQ(placed.monitors[0]->geometry(), QRect(480, 960, 480, 480));
    EXPECT_EQ(main->geometry(), QRect(0, 0, 480, 480));
    // The current and the previous scale are equal once the slider has been applied, so a further
    // rescale would find nothing to do.
    EXPECT_EQ(registry->GetCellScale(), 6);
    EXPECT_EQ(registry->GetPrevCellScale(), 6);
    Mgr()->ApplySizeSlider(1);
    QRect rect;
    InfoOf(placed.ids[0])->GetRect(rect);
    EXPECT_EQ(rect, QRect(80, 160, 80, 80));
}

// Checks the rules for the current monitor. Widget state 2 means current, 3 selected but not
// current, and 1 not selected.
TEST_F(MonitorMgrTest, SelectionKeepsTheUppermostMonitorCurrent)
{
    PlacedCells placed({QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)});
    // Placed at (10, 50), (200, 20) and (5, 20), added in that key order.
    placed.monitors[0]->move(10, 50);
    placed.monitors[1]->move(200, 20);
    placed.monitors[2]->move(5, 20);
    TvwallSceneSelector selector;
    for (Monitor* monitor : placed.monitors)
        selector.AddMonitor(monitor);
    // Monitors 1 and 2 share the top edge y = 20, above monitor 0 at y = 50. Of these two, the one
    // at x = 5 becomes current and not the one at x = 200.
    EXPECT_EQ(selector.GetAnchorMonitor(), placed.monitors[2]);
    EXPECT_EQ(selector.GetCurrentMonitorID(), placed.ids[2]);
    EXPECT_EQ(placed.monitors[2]->GetState(), 2);
    EXPECT_EQ(placed.monitors[0]->GetState(), 3);
    EXPECT_EQ(placed.monitors[1]->GetState(), 3);
    // Adding twice changes nothing.
    selector.AddMonitor(placed.monitors[0]);
    EXPECT_EQ(selector.GetSelectedCount(), 3);

    // The current one leaves: the remaining one with the smaller top edge follows it.
    selector.RemoveMonitor(placed.monitors[2]);
    EXPECT_EQ(placed.monitors[2]->GetState(), 1);
    EXPECT_EQ(selector.GetAnchorMonitor(), placed.monitors[1]);
    EXPECT_EQ(placed.monitors[1]->GetState(), 2);
    // Removing a monitor that is no longer selected changes nothing; the count stays at 2.
    selector.RemoveMonitor(placed.monitors[2]);
    EXPECT_EQ(selector.GetSelectedCount(), 2);

    QList<Monitor*> shown;
    // A hidden monitor is left out of the list but remains selected: after being shown again it
    // still moves with the others below.
    placed.monitors[0]->hide();
    selector.GetSelectedMonitors(shown);
    EXPECT_EQ(shown, (QList<Monitor*>{placed.monitors[1]}));
    placed.monitors[0]->show();

    selector.MoveSelection(0, 0);
    EXPECT_EQ(placed.monitors[0]->pos(), QPoint(10, 50));
    // The arguments are offsets, not a target: (10, 50) becomes (15, 45) and (200, 20) becomes
    // (205, 15).
    selector.MoveSelection(5, -5);
    EXPECT_EQ(placed.monitors[0]->pos(), QPoint(15, 45));
    EXPECT_EQ(placed.monitors[1]->pos(), QPoint(205, 15));

    // Selecting an unselected monitor replaces the selection; selecting a selected one makes it current.
    selector.SelectMonitor(placed.monitors[2]);
    EXPECT_EQ(selector.GetSelectedCount(), 1);
    EXPECT_EQ(placed.monitors[0]->GetState(), 1);
    EXPECT_EQ(placed.monitors[2]->GetState(), 2);
    // Added at (15, 45), below monitor 2 at y = 20, this monitor doesn't become current by
    // position. Selecting it explicitly does make it current, and monitor 2 drops to state 3 while
    // staying selected.
    selector.AddMonitor(placed.monitors[0]);
    selector.SelectMonitor(placed.monitors[0]);
    EXPECT_EQ(placed.monitors[0]->GetState(), 2);
    EXPECT_EQ(placed.monitors[2]->GetState(), 3);
    // A null monitor is ignored and does not clear the selection.
    selector.SelectMonitor(nullptr);
    EXPECT_EQ(selector.GetSelectedCount(), 2);

    selector.Clear();
    EXPECT_EQ(selector.GetSelectedCount(), 0);
    EXPECT_FALSE(selector.GetCurrentMonitorID().IsValid());
    for (Monitor* monitor : placed.monitors)
        EXPECT_EQ(monitor->GetState(), 1);

    // The last one leaving leaves no current monitor behind.
    selector.SelectMonitor(placed.monitors[1]);
    selector.RemoveMonitor(placed.monitors[1]);
    EXPECT_FALSE(selector.GetCurrentMonitorID().IsValid());
    EXPECT_EQ(selector.GetAnchorMonitor(), nullptr);
}

TEST_F(MonitorMgrTest, SelectionSurvivesTheDeletionOfASelectedBigScreen)
{
    PlacedCells placed({QPoint(0, 0), QPoint(1, 0)});
    const MONITORINFO_ID bigScreen = MatrixBigScreen({PlainCell(2, 0)}, 1, 1, 0);
    const MONITORINFO_ID rove = RoveWindow(bigScreen, 1, 0, QRect(5, 5, 120, 100));
    Monitor* main = WidgetOf(bigScreen);
    Monitor* window = WidgetOf(rove);
    main->AttachToParent(&placed.canvas);
    // Places the big screen in the upper left corner, so it stays current when the cell of column
    // 1 in the same row joins the selection.
    main->move(0, 0);
    window->AttachToParent(&placed.canvas);

    TvwallSceneSelector selector;
    selector.SelectMonitor(main);
    selector.AddMonitor(window);
    selector.AddMonitor(placed.monitors[1]);
    ASSERT_EQ(selector.GetAnchorMonitor(), main);

    // Closing a big screen deletes its widget and those of its rove windows.
    ASSERT_TRUE(Mgr()->DeleteMonitor(rove));
    ASSERT_TRUE(Mgr()->DeleteMonitor(bigScreen));
    // Unlike RemoveMonitor, a deletion names no successor: one monitor is still selected, but
    // there is no current one until the selection changes again.
    EXPECT_EQ(selector.GetAnchorMonitor(), nullptr);
    EXPECT_EQ(selector.GetSelectedCount(), 1);
    QList<Monitor*> left;
    selector.GetSelectedMonitors(left);
    EXPECT_EQ(left, (QList<Monitor*>{placed.monitors[1]}));
    // Moving the selection right after the deletions has to get past the destroyed widgets.
    selector.MoveSelection(3, 3);
    selector.AddMonitor(placed.monitors[0]);
    selector.RemoveMonitor(placed.monitors[1]);
    EXPECT_EQ(selector.GetAnchorMonitor(), placed.monitors[0]);
    selector.Clear();
    EXPECT_EQ(placed.monitors[0]->GetState(), 1);

    // Every selected monitor gone: the selection is empty and names no current monitor.
    const MONITORINFO_ID other = MatrixBigScreen({PlainCell(3, 0)}, 1, 1, 1);
    selector.SelectMonitor(WidgetOf(other));
    ASSERT_TRUE(selector.GetCurrentMonitorID().IsValid());
    // The selection is not told about this deletion by the test; it has to notice by itself that
    // its widget is gone. Clearing the empty selection afterwards is allowed too.
    Mgr()->DeleteMonitor(other);
    EXPECT_EQ(selector.GetSelectedCount(), 0);
    EXPECT_FALSE(selector.GetCurrentMonitorID().IsValid());
    selector.Clear();
}
