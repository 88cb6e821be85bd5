// The context menu of a monitor's sub-window: the table of each kind, the entries the window's state
// enables, where the menu opens and what the choice emits.
#include "MonitorWidgetTestSupport.h"

#include "tvwall/canvas/MonitorContextMenu.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>

#include <map>
#include <set>
#include <vector>

using namespace nameMonitorInfoData;
using namespace WallTestRows;
using namespace monitorwidgets;

namespace {

// What the menu offered, and the value to choose (-1: close without a choice).
struct CMenuRecord {
    int iRuns = 0;
    // Filled in the same pass as vecTexts, so the entries at one index of both vectors describe
    // the same action.
    std::vector<int> vecValues;
    std::vector<QString> vecTexts;
    std::set<int> setEnabled;
    int iChoose = -1;
};

// Lets the expected set be written inside the assertion macros: the commas of Values({0, 10}) sit
// within call parentheses, so the preprocessor doesn't split them into extra macro arguments.
std::set<int> Values(std::initializer_list<int> values)
{
    return std::set<int>(values);
}

}  // namespace

// Replaces the step that runs the built menu by a recorder, so a simulated right click returns at
// once with the offered entries in m_record. Nothing resets the record within a test; one that
// opens several menus either counts on or assigns a fresh CMenuRecord.
class MonitorContextMenuTest : public WallFixture {
protected:
    void SetUp() override
    {
        WallFixture::SetUp();
        MonitorContextMenu::SetRunner([this](QMenu& menu, const QPoint&) -> QAction* {
            ++m_record.iRuns;
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions()) {
                // An action without data would be recorded as 0, because an invalid QVariant
                // converts to 0. It would then show up as an extra value in the expected lists.
                const int value = action->data().toInt();
                m_record.vecValues.push_back(value);
                m_record.vecTexts.push_back(action->text());
                if (action->isEnabled()) m_record.setEnabled.insert(value);
                // The match ignores whether the entry is enabled. With iChoose at -1 no listed
                // value matches, and the null result stands for a menu closed without a choice.
                if (value == m_record.iChoose) chosen = action;
            }
            return chosen;
        });
    }
    void TearDown() override
    {
        // The installed runner captures this fixture, or locals of a test that set its own. It has
        // to be replaced before those captures are used again by a later test.
        MonitorContextMenu::SetRunner(MonitorContextMenu::Runner());
        WallFixture::TearDown();
    }

    // A shown widget for the monitor, with that many sub-windows.
    Monitor* Widget(const MONITORINFO_ID& id, int areas)
    {
        // The two kinds come from different places: a plain monitor is added to the pool and
        // registered under its id by hand, while CreateMonitor makes and registers big screens and
        // gives nothing for a plain cell.
        Monitor* widget = nullptr;
        if (id.enumInfoType == enumNormalMonitor) {
            widget = MonitorMgr::GetInstance()->AddNormalMonitor();
            MonitorMgr::GetInstance()->AddPlacedMonitor(id, widget);
        } else {
            widget = MonitorMgr::GetInstance()->CreateMonitor(id);
        }
        widget->SetMonitorInfoID(id);
        widget->SetAreaNum(areas);
        widget->setGeometry(0, 0, 400, 300);
        widget->show();
        // Lets the pending show and layout events run, so that AreaRect gives the final window
        // positions when a test computes its click point.
        QApplication::processEvents();
        return widget;
    }

    // Gives the registered monitor the two keys that make it count as bound; without them a right
    // click opens no menu at all. The id must already be registered, since the info is used
    // without a check.
    static void Bind(const MONITORINFO_ID& id)
    {
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
        info->SetBindKey1(3);
        info->SetBindKey2(2);
    }

    // Takes the point in widget coordinates. sendEvent delivers synchronously, so the runner has
    // finished and m_record is complete when this returns.
    void RightClick(Monitor* widget, const QPoint& pt)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pt, widget->mapToGlobal(pt));
        QApplication::sendEvent(widget, &event);
    }
    void RightClickArea(Monitor* widget, int area) { RightClick(widget, AreaRect(*widget, area).center()); }

    CMenuRecord m_record;
};

TEST_F(MonitorContextMenuTest, TheTablesOfEachKind)
{
    const MonitorContextMenu::MenuTables tables = MonitorContextMenu::BuildTables();
    // Flattens one kind's table into its entry values in table order. A kind without a table gives
    // an empty list, the same as a kind whose table is empty.
    auto keys = [&](int kind) {
        std::vector<int> values;
        const auto it = tables.find(kind);
        if (it != tables.end())
            for (const auto& entry : it->second)
                values.push_back(entry.first);
        return values;
    };
    // The tables build on each other: kind 1 has seven entries, kind 2 adds 11 to 15, kind 4 adds
    // 16, and kind 7 matches kind 4.
    EXPECT_EQ(keys(1), (std::vector<int>{0, 1, 2, 3, 4, 5, 10}));
    EXPECT_EQ(keys(2), (std::vector<int>{0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(keys(4), (std::vector<int>{0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(keys(7), keys(4));
    for (int kind : {3, 5, 6})
        EXPECT_TRUE(keys(kind).empty()) << "kind " << kind;
    // 17 has a text although none of the tables checked above lists it, while 7 belongs to no
    // entry and yields an empty string.
    EXPECT_EQ(MonitorContextMenu::MenuText(17), QString("Modify screen info"));
    EXPECT_EQ(MonitorContextMenu::MenuText(16), QString("Picture Adjust"));
    EXPECT_TRUE(MonitorContextMenu::MenuText(7).isEmpty());
}

TEST_F(MonitorContextMenuTest, AnIdleBoundPlainMonitorOffersSevenEntriesWithOnlyDecoderStatus)
{
    const MONITORINFO_ID id = PlainCell(0, 0);
    Bind(id);
    Monitor* widget = Widget(id, 1);
    QSignalSpy chosen(widget, &Monitor::MonitorRegionRightMenuClick);
    m_record.iChoose = Monitor::enumDecoderStatus;

    RightClickArea(widget, 0);

    ASSERT_EQ(m_record.iRuns, 1);
    EXPECT_EQ(m_record.vecValues, (std::vector<int>{0, 1, 2, 3, 4, 5, 10}));
    const std::vector<QString> texts = {"Start Decode", "Stop Decode", "Start Cycle Decode", "Stop Cycle Decode",
                                        "Open Sound",   "Close Sound", "Decoder Status"};
    EXPECT_EQ(m_record.vecTexts, texts);
    // Binding alone enables just the status entry. The decode, cycle and sound entries are still
    // listed, but disabled, because no window state has been set.
    EXPECT_EQ(m_record.setEnabled, Values({10}));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<MONITORINFO_ID>(), id);
    EXPECT_EQ(chosen[0][1].value<Monitor::RightMenuType>(), Monitor::enumDecoderStatus);
}

TEST_F(MonitorContextMenuTest, NoMenuWhereNoCommandCanApply)
{
    const MONITORINFO_ID unbound = PlainCell(0, 0);
    Monitor* unboundWidget = Widget(unbound, 1);
    RightClickArea(unboundWidget, 0);
    // The run count is never reset in this test, so it has to stay 0 through all the refused
    // clicks and reach 1 at the very end.
    EXPECT_EQ(m_record.iRuns, 0);

    const MONITORINFO_ID bound = PlainCell(0, 1);
    Bind(bound);
    Monitor* widget = Widget(bound, 4);
    // The margin and the title strip are no sub-window.
    RightClick(widget, QPoint(2, 2));
    // With the height of 300 set by Widget this is y = 297, inside the strip below the windows.
    RightClick(widget, QPoint(200, widget->height() - 3));
    EXPECT_EQ(m_record.iRuns, 0);
    // Nor in the screen configuration dialog.
    widget->SetSceneMode(0);
    RightClickArea(widget, 0);
    EXPECT_EQ(m_record.iRuns, 0);
    // Back on the wall page, the same click on the same window opens the menu. This shows that the
    // mode caused the refusal just before.
    widget->SetSceneMode(1);
    // Closing the menu without a choice emits nothing.
    QSignalSpy chosen(widget, &Monitor::MonitorRegionRightMenuClick);
    RightClickArea(widget, 0);
    EXPECT_EQ(m_record.iRuns, 1);
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(MonitorContextMenuTest, TheWindowStateEnablesItsCommands)
{
    struct Case {
        const char* name;
        bool bigScreen;
        int area;
        int display;
        bool cycles;
        int cycle;
        bool audio;
        std::set<int> enabled;
    };
    // In the second row display 1 enables 1 (stop), a cycle in state 2 enables 2 (start cycle) and
    // sound on enables 5 (close). In the third, cycle state 1 gives 3 (stop cycle) and sound off
    // gives 4 (open).
    const Case cases[] = {
        {"plain stopped", false, 2, 2, false, 0, false, Values({0, 10})},
        {"plain showing, cycle paused, sound on", false, 2, 1, true, 2, true, Values({1, 2, 5, 10})},
        {"plain showing, cycling", false, 3, 1, true, 1, false, Values({1, 3, 4, 10})},
        {"big screen showing", true, 0, 1, false, 0, false, Values({1, 4, 10, 11, 12, 13, 14, 15})},
        {"big screen idle", true, 0, 0, false, 0, false, Values({10})},
    };
    int column = 0;
    for (const Case& c : cases) {
        // The runner appends to the record, so without a fresh one the entries enabled in earlier
        // rows would remain in the set.
        m_record = CMenuRecord();
        MONITORINFO_ID id = PlainCell(1, column++);
        // The column was already incremented above, so the two big screens pass different last
        // arguments, 4 and 5, and are built over different cells.
        if (c.bigScreen) id = MatrixBigScreen({id}, 1, 1, column);
        ASSERT_TRUE(id.IsValid()) << c.name;
        Bind(id);
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
        // A big screen addresses window 0 whichever sub-window was clicked.
        const int window = c.bigScreen ? 0 : c.area;
        // The state goes into the registered info and not through the widget, which does not exist
        // yet; the menu has to take it from there.
        info->SetSubWindowValue1(window, c.display);
        info->SetSubWindowFlag1(window, c.cycles);
        info->SetSubWindowValue2(window, c.cycle);
        info->SetSubWindowFlag2(window, c.audio);
        Monitor* widget = Widget(id, c.bigScreen ? 1 : 4);
        RightClickArea(widget, c.area);
        EXPECT_EQ(m_record.iRuns, 1) << c.name;
        EXPECT_EQ(m_record.setEnabled, c.enabled) << c.name;
    }
}

TEST_F(MonitorContextMenuTest, AMonitorDeletedWhileItsMenuIsOpenEmitsNothing)
{
    // A big screen is used because DeleteMonitor destroys its widget. A plain monitor's widget
    // would stay in the pool and the case would not arise.
    const MONITORINFO_ID id = MatrixBigScreen({PlainCell(2, 0)}, 1, 1, 3);
    ASSERT_TRUE(id.IsValid());
    Bind(id);
    Monitor* widget = Widget(id, 1);
    int emitted = 0;
    QObject receiver;
    QObject::connect(widget, &Monitor::MonitorRegionRightMenuClick, &receiver, [&] { ++emitted; });
    // The big screen goes away (a device notification, a queued close) while the menu runs.
    MonitorContextMenu::SetRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        // The choice is made before the deletion and still returned. With a null result nothing
        // would be emitted anyway, and the test would prove nothing.
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions())
            if (action->data().toInt() == Monitor::enumDecoderStatus) chosen = action;
        MonitorMgr::GetInstance()->DeleteMonitor(id);
        return chosen;
    });

    RightClickArea(widget, 0);

    // The widget pointer dangles from here on, so the check asks the manager by id instead.
    Monitor* found = nullptr;
    EXPECT_FALSE(MonitorMgr::GetInstance()->FindMonitor(id, found));
    EXPECT_EQ(emitted, 0);
}
