// The plain monitor widget: its windows, selection marks, faces, drops and the drag of one monitor
// onto another, drawn offscreen and probed pixel by pixel.
#include "MonitorWidgetTestSupport.h"

#include "tvwall/canvas/AreaLabel.h"
#include "tvwall/canvas/CInterfaceSplitManager.h"
#include "tvwall/canvas/MonitorDragSource.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include "widgets/CModalSeam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace nameMonitorInfoData;
using namespace WallTestRows;
using namespace monitorwidgets;

namespace {

// Colours expected at probed pixels. They are compared through Near and CountNear, not for exact
// equality. The fill is also what shows where a selection handle is absent.
const QColor kFill(54, 54, 54);
const QColor kCurrent(225, 1, 2);
const QColor kSelected(255, 237, 49);
const QColor kAreaBorder(128, 128, 128);
const QColor kAreaSelectBorder(40, 170, 250);
const QColor kAlarm(230, 40, 40);

// A shown plain monitor bound to a registered cell.
struct ShownMonitor {
    // Binds the monitor before it is shown. A test that needs several windows sets the cell count
    // on the info first, so that the widget picks it up from there when bound.
    explicit ShownMonitor(const MONITORINFO_ID& id)
    {
        canvas.resize(800, 800);
        monitor = new Monitor(&canvas);
        monitor->Init(enumNormalMonitor);
        monitor->SetMonitorInfoID(id);
        monitor->show();
        canvas.show();
    }
    QWidget canvas;
    // Owned by the canvas as its child and destroyed with it.
    Monitor* monitor;
};

// Sends the drop even when the enter event was refused, so the drop handler has to make its own
// check and can't lean on the earlier refusal. The caller keeps ownership of the data; accepted is
// written on each call, entered only if given.
void SendDrop(QWidget* target, const QPoint& pos, QMimeData* data, bool* accepted, bool* entered = nullptr)
{
    QDragEnterEvent enter(pos, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (entered) *entered = enter.isAccepted();
    QDropEvent drop(QPointF(pos), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    *accepted = drop.isAccepted();
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    // In Qt a move event names no causing button, and the held ones are passed separately in
    // buttons. That is why the button argument depends on the type.
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class MonitorWidgetTest : public WallFixture {
protected:
    // The drag source and the queued modal answers are shared by all tests. A handler left in the
    // queue would also hold references to the locals of a finished test.
    void TearDown() override
    {
        MonitorDragSource::Set(nullptr);
        CModalSeam::Clear();
        WallFixture::TearDown();
    }
};

}  // namespace

TEST_F(MonitorWidgetTest, FourWindowsFillATwoByTwoGrid)
{
    // The four windows are set on the info before the widget is bound to it, so the grid comes
    // from the registered count without a call to SetAreaNum.
    const MONITORINFO_ID id = PlainCell(0, 0);
    InfoOf(id)->SetCellCount(4);
    ShownMonitor shown(id);
    Monitor& m = *shown.monitor;
    EXPECT_EQ(m.geometry(), QRect(0, 0, 240, 240));
    ASSERT_EQ(m.GetSubAreaCount(), 4);
    EXPECT_EQ(m.GetSplitManager()->GetCurrentMode(), 4);
    const QRect container = m.GetContainerRect();
    const QRect a0 = AreaRect(m, 0);
    EXPECT_EQ(a0.topLeft(), container.topLeft());
    // QRect::right() is the last column inside the rectangle, so the neighbour begins at right() +
    // 1. The windows touch without a gap or an overlap.
    EXPECT_EQ(AreaRect(m, 1).topLeft(), QPoint(a0.right() + 1, a0.top()));
    EXPECT_EQ(AreaRect(m, 2).topLeft(), QPoint(a0.left(), a0.bottom() + 1));
    EXPECT_EQ(AreaRect(m, 3).bottomRight(), container.bottomRight());
    // A container that doesn't divide evenly leaves a spare pixel, so widths may differ by one.
    for (int i = 1; i < 4; ++i)
        EXPECT_LE(qAbs(AreaRect(m, i).width() - a0.width()), 1) << i;
    // A placed cell without an output is named by its position counted from 1: row 0, column 0
    // reads 1-1.
    EXPECT_EQ(m.GetTitle(), "1-1");

    // Each window carries the plain border; the middle of a window shows the monitor's fill.
    const QImage picture = Picture(&m);
    EXPECT_TRUE(Near(picture.pixelColor(a0.topLeft()), kAreaBorder))
        << picture.pixelColor(a0.topLeft()).name().toStdString();
    EXPECT_TRUE(Near(picture.pixelColor(a0.center()), kFill));
}

TEST_F(MonitorWidgetTest, WindowCountPicksItsLayoutAndSixIsThreeByThreeSix)
{
    const MONITORINFO_ID id = PlainCell(0, 0);
    ShownMonitor shown(id);
    Monitor& m = *shown.monitor;
    auto info = InfoOf(id);
    QSignalSpy clicks(&m, &Monitor::MonitorAreaClick);

    m.SetAreaNum(4);
    int count = 0;
    // SetAreaNum must write the new count back into the registered info, not just change the
    // widget.
    info->GetCellCount(count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(m.GetSplitManager()->GetCurrentMode(), 4);
    // The signal carries the id, the window index and a flag. The flag is false here because the
    // selection comes from the layout change; a mouse click sends true.
    ASSERT_EQ(clicks.count(), 1);  // window 0 selected, not asking for its state
    EXPECT_EQ(clicks[0][1].toInt(), 0);
    EXPECT_FALSE(clicks[0][2].toBool());

    // The same count in the same layout changes nothing.
    info->SetSubWindowState(3, 2);
    m.SetAreaNum(4);
    EXPECT_EQ(clicks.count(), 1);

    m.SetAreaNum(6);
    info->GetCellCount(count);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(m.GetSplitManager()->GetCurrentMode(), 5);
    EXPECT_EQ(CInterfaceSplitManager::GetSplitModeName(5), "3x3-6");
    // The new layout is applied through the event loop, so the widths are valid only after the
    // pending events have run.
    QApplication::processEvents();
    // In the 3x3-6 layout window 0 spans two of the three columns, and is therefore twice as wide
    // as window 1.
    EXPECT_EQ(AreaRect(m, 0).width(), 2 * AreaRect(m, 1).width());
    EXPECT_TRUE(m.GetSubArea(5)->isVisible());
    // Window 6 may not exist at all with a count of six; the null check comes first so that either
    // case passes.
    EXPECT_FALSE(m.GetSubArea(6) && m.GetSubArea(6)->isVisible());

    // Back to one window: the windows from 1 on are preview windows again.
    info->SetSubWindowState(2, 2);
    // Window 2 was put into state 2 just above. Shrinking to one window must bring it back to 1 in
    // the info and in the widget, or the old mark would return at the next split.
    m.SetAreaNum(1);
    int usage = 0;
    info->GetSubWindowState(2, usage);
    EXPECT_EQ(usage, 1);
    EXPECT_EQ(m.GetSubArea(2)->GetState(), 1);
    EXPECT_FALSE(m.GetSubArea(1)->isVisible());
}

TEST_F(MonitorWidgetTest, WindowsOutsideTheLayoutStayHidden)
{
    // Counts whose layout shows fewer windows than the monitor holds: bound first, shown after,
    // as the canvas does it.
    const struct {
        // Number of windows the monitor holds, which can exceed what its layout displays.
        int count;
        // Windows that are visible, counted from index 0. Counts 2, 3, 5 and 7 show just window 0,
        // while 6 and 9 show all of theirs.
        int shown;
    } cases[] = {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {6, 6}, {9, 9}};
    int column = 0;
    for (const auto& c : cases) {
        // A new cell for each case, because the window count is stored in the cell's info and
        // would carry over.
        const MONITORINFO_ID id = PlainCell(0, column++);
        InfoOf(id)->SetCellCount(c.count);
        ShownMonitor shown(id);
        Monitor& m = *shown.monitor;
        QApplication::processEvents();
        // All the windows exist even when the layout shows only one, so hidden ones must be looked
        // up and checked as well.
        ASSERT_EQ(m.GetSubAreaCount(), c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(m.GetSubArea(i)->isVisible(), i < c.shown) << c.count << " windows, window " << i;
    }
}

TEST_F(MonitorWidgetTest, HandlesShowTheSelectionState)
{
    const MONITORINFO_ID id = PlainCell(0, 0);
    InfoOf(id)->SetCellCount(4);
    ShownMonitor shown(id);
    Monitor& m = *shown.monitor;
    // The corners and edge middles of a 240 by 240 monitor, the size at the default scale. The
    // middle of an edge is at 119 and the far edge is probed at 238.
    const QPoint handles[] = {{1, 1}, {119, 1}, {238, 1}, {1, 119}, {238, 119}, {1, 238}, {119, 238}, {238, 238}};

    struct Case {
        int state;
        QColor color;
        bool marked;
    };
    // State 7 stands for a value with no marks of its own: the widget keeps and reports it, but
    // draws no handles, as for state 1.
    for (const Case& c :
         {Case{2, kCurrent, true}, Case{3, kSelected, true}, Case{1, kFill, false}, Case{7, kFill, false}}) {
        m.SetState(c.state);
        EXPECT_EQ(m.GetState(), c.state);
        const QImage picture = Picture(&m);
        for (const QPoint& p : handles) {
            EXPECT_EQ(Near(picture.pixelColor(p), c.color), true)
                << "state " << c.state << " at " << p.x() << "," << p.y() << " "
                << picture.pixelColor(p).name().toStdString();
        }
        // Between the handles the frame stays dark.
        EXPECT_TRUE(Near(picture.pixelColor(60, 2), kFill)) << c.state;
    }

    // The current monitor keeps its selected window, the others lose it.
    m.SelectArea(2, false);
    // Becoming current keeps window 2 selected; any merely selected monitor drops its window, as
    // state 3 shows below.
    m.SetState(2);
    EXPECT_EQ(m.GetSelectedAreaIndex(), 2);
    int selected = 0;
    // Parameter 4 of the info mirrors the index of the selected window, with -1 for none, and has
    // to follow the widget in both directions.
    InfoOf(id)->GetParam4(selected);
    EXPECT_EQ(selected, 2);
    m.SetState(3);
    EXPECT_EQ(m.GetSelectedAreaIndex(), -1);
    InfoOf(id)->GetParam4(selected);
    EXPECT_EQ(selected, -1);
}

// A window's face is painted again after its border or its size changes, each time it is drawn.
TEST_F(MonitorWidgetTest, WindowFaceFollowsItsBorderAndSize)
{
    const MONITORINFO_ID id = PlainCell(0, 0);
    InfoOf(id)->SetCellCount(4);
    ShownMonitor shown(id);
    Monitor& m = *shown.monitor;
    // The two opposite corner pixels of a window lie on its border, so together they show whether
    // the border was drawn at the window's present size.
    auto corners = [&m](int index) {
        const QRect rect = AreaRect(m, index);
        return std::vector<QPoint>{rect.topLeft(), rect.bottomRight()};
    };
    // Draws the monitor anew on each call, so a face left over from an earlier border or size
    // would fail the corner or the centre probe.
    auto expectFace = [&](const QColor& border, const char* what) {
        const QImage picture = Picture(&m);
        for (const QPoint& p : corners(1)) {
            EXPECT_TRUE(Near(picture.pixelColor(p), border))
                << what << " at " << p.x() << "," << p.y() << " " << picture.pixelColor(p).name().toStdString();
        }
        EXPECT_TRUE(Near(picture.pixelColor(AreaRect(m, 1).center()), kFill)) << what;
    };

    expectFace(kAreaBorder, "plain");
    m.SelectArea(1, false);
    expectFace(kAreaSelectBorder, "selected");
    // Selecting another window must take the border off window 1, which is the one probed
    // throughout.
    m.SelectArea(2, false);
    expectFace(kAreaBorder, "unselected");
    const QSize before = AreaRect(m, 1).size();
    m.resize(m.width() + 80, m.height() + 60);
    QApplication::processEvents();
    // Makes sure the window really changed its size; otherwise the last check would only repeat
    // the unselected one.
    ASSERT_NE(AreaRect(m, 1).size(), before);
    expectFace(kAreaBorder, "resized");
}

TEST_F(MonitorWidgetTest, ClickedWindowIsSelectedOnce)
{
    const MONITORINFO_ID id = PlainCell(0, 0);
    InfoOf(id)->SetCellCount(4);
    ShownMonitor shown(id);
    Monitor& m = *shown.monitor;
    QSignalSpy clicks(&m, &Monitor::MonitorAreaClick);
    MonitorSubArea* area = m.GetSubArea(1);
    // Listens to the window itself as well as the monitor. The window reports both presses, while
    // the monitor passes on only the first, since the second hits the window already selected.
    QSignalSpy areaClicks(area, &MonitorSubArea::SubAreaClick);

    SendMouse(area, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].value<MONITORINFO_ID>(), id);
    EXPECT_EQ(clicks[0][1].toInt(), 1);
    EXPECT_TRUE(clicks[0][2].toBool());
    EXPECT_TRUE(area->IsSelected());
    const QImage picture = Picture(&m);
    const QRect rect = AreaRect(m, 1);
    EXPECT_TRUE(Near(picture.pixelColor(rect.topLeft()), kAreaSelectBorder))
        << picture.pixelColor(rect.topLeft()).name().toStdString();

    SendMouse(area, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(areaClicks.count(), 2);
    EXPECT_EQ(clicks.count(), 1);

    // Another window: the first loses its border.
    SendMouse(m.GetSubArea(3), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(area->IsSelected());

    // A monitor of no registered monitor has no title and never reports a click.
    Monitor stray;
    // The id is far outside the registered ones, so no info is found for it. The handlers are then
    // called directly, and the monitor has to cope with the missing info.
    stray.Init(enumNormalMonitor);
    stray.SetMonitorInfoID(MONITORINFO_ID(id.iInfoID + 900, enumNormalMonitor));
    QSignalSpy strayClicks(&stray, &Monitor::MonitorAreaClick);
    stray.OnSubAreaClick(0);
    stray.RefreshTitle();
    EXPECT_EQ(strayClicks.count(), 0);
    EXPECT_TRUE(stray.GetTitle().isEmpty());
}

TEST_F(MonitorWidgetTest, AlarmWindowsAreMarked)
{
    const MONITORINFO_ID id = PlainCell(0, 0);
    ShownMonitor shown(id);
    Monitor& m = *shown.monitor;
    const QRect rect = AreaRect(m, 0);
    // A 20 by 20 patch that runs from right - 22 to right - 3, and likewise downwards. It covers
    // the corner where the alarm mark is drawn and leaves the border pixels out.
    const QRect corner(rect.right() - 22, rect.bottom() - 22, 20, 20);

    // The patch holds no alarm colour beforehand, so the pixels counted later come from the mark
    // alone.
    EXPECT_EQ(CountNear(Picture(&m), corner, kAlarm, 20), 0);
    m.SetSubAreaState(0, 2);
    int usage = 0;
    InfoOf(id)->GetSubWindowState(0, usage);
    EXPECT_EQ(usage, 2);
    // Known to the face before any painting, which may skip the frame below it.
    EXPECT_TRUE(m.GetSubArea(0)->GetAreaLabel()->IsAlarm());
    EXPECT_GT(CountNear(Picture(&m), corner, kAlarm, 20), 20);
    m.SetSubAreaState(0, 1);
    EXPECT_EQ(CountNear(Picture(&m), corner, kAlarm, 20), 0);
    // An index without a window changes nothing.
    m.SetSubAreaState(5, 2);
    // The monitor has a single window, so index 5 must be refused before it reaches the info,
    // whose state there stays 1.
    InfoOf(id)->GetSubWindowState(5, usage);
    EXPECT_EQ(usage, 1);
}

TEST_F(MonitorWidgetTest, ReusedWidgetShowsOnlyTheMarksOfItsNewMonitor)
{
    const MONITORINFO_ID before = PlainCell(0, 0);
    const MONITORINFO_ID after = PlainCell(0, 1);
    InfoOf(before)->SetCellCount(4);
    // Puts the alarm on window 2 of the first monitor, so the pooled widget carries a mark that
    // could leak into its next use.
    InfoOf(before)->SetSubWindowState(2, 2);
    MonitorMgr* mgr = MonitorMgr::GetInstance();
    mgr->EnsureMonitorCount(1);
    Monitor* m = nullptr;
    ASSERT_TRUE(mgr->GetMonitorAt(0, m));
    QWidget canvas;
    canvas.resize(800, 800);
    m->AttachToParent(&canvas);
    m->SetMonitorInfoID(before);
    m->ShowMonitor(true);
    mgr->AddPlacedMonitor(before, m);
    canvas.show();
    ASSERT_EQ(m->GetSubArea(2)->GetState(), 2);

    // The pooled widget goes to another screen's cell, whose output is then split in four.
    mgr->DetachAllMonitors();
    // The second cell has one window when it is bound. Splitting it in four brings window 2 of the
    // same widget back into view, and its state must then come from the new info.
    m->AttachToParent(&canvas);
    m->SetMonitorInfoID(after);
    m->ShowMonitor(true);
    m->SetAreaNum(4);
    int usage = 0;
    InfoOf(after)->GetSubWindowState(2, usage);
    ASSERT_EQ(usage, 1);
    EXPECT_EQ(m->GetSubArea(2)->GetState(), 1);
    const QRect rect = AreaRect(*m, 2);
    const QRect corner(rect.right() - 22, rect.bottom() - 22, 20, 20);
    EXPECT_EQ(CountNear(Picture(m), corner, kAlarm, 20), 0);
    // The canvas is about to be destroyed and would take the pooled widget with it as its child.
    mgr->DetachAllMonitors();
}

TEST_F(MonitorWidgetTest, WindowsBeyondTheOutputsEnabledOnesShowACross)
{
    const int screen = AddScreen("Main", 2, 2);
    const int decoder = AddDecoder("Dec1");
    Korvane::tagDecoderOutputData output = AddPlacedOutput(decoder, 1, "VGA01", screen, 0, 1, 1, 9);
    // Nine windows are laid out but only four enabled, so windows 0 to 3 work and 4 to 8 show the
    // cross. The row is updated before LoadDecoders so that the loaded data carries the limit.
    output.uEnableWnd = 4;
    DecoderOutputDataProcess::UpdateOutput(output);
    LoadDecoders();
    tagMatrixBackGround background;
    background.uLsh = screen;
    background.uRow = 2;
    background.uColumn = 2;
    ASSERT_NE(TvwallFactory::GetInstance()->CreateBackGroundFromDb(background), nullptr);
    std::vector<MONITORINFO_ID> cell;
    // Looks the cell up by the same screen and the same 0, 1 pair under which the output was
    // placed, since its id is not known beforehand.
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDsByParams(screen, 0, 1, cell, enumNormalMonitor));

    ShownMonitor shown(cell[0]);
    Monitor& m = *shown.monitor;
    ASSERT_EQ(m.GetSubAreaCount(), 9);
    // With an output in the cell, the title joins the decoder's name and the output's name and
    // replaces the position text.
    EXPECT_EQ(m.GetTitle(), "Dec1VGA01");
    const QColor white(255, 255, 255);
    for (int i = 0; i < 9; ++i) {
        const bool enabled = i < 4;
        MonitorSubArea* area = m.GetSubArea(i);
        EXPECT_EQ(area->isEnabled(), enabled) << i;
        EXPECT_EQ(area->GetAreaLabel()->IsWindowEnabled(), enabled) << i;
        // Shrinks the window by 4 pixels on each side so that the border is not counted as part of
        // the cross.
        const QRect rect = AreaRect(m, i).adjusted(4, 4, -4, -4);
        EXPECT_EQ(CountNear(Picture(&m), rect, white, 40) > 10, !enabled) << "window " << i;
    }
    // A disabled window keeps the plain border when selected.
    MonitorSubArea* disabled = m.GetSubArea(6);
    // The style sheet is kept for comparison: neither asking for the selected border nor selecting
    // the window may alter it while the window is disabled.
    const QString plain = disabled->GetAreaLabel()->styleSheet();
    disabled->SetBorderStyle(enumNormalMonitor, true);
    EXPECT_EQ(disabled->GetAreaLabel()->styleSheet(), plain);
    disabled->Select();
    EXPECT_EQ(disabled->GetAreaLabel()->styleSheet(), plain);
}

TEST_F(MonitorWidgetTest, RescaledRectangleFollowsTheCellScale)
{
    // Row 2, column 1. At scale 4 a cell is 4 * 80 = 320 pixels wide, so the rectangle starts at
    // (320, 640).
    const MONITORINFO_ID id = PlainCell(2, 1);
    auto info = InfoOf(id);
    Monitor m;
    m.Init(enumNormalMonitor);
    m.SetMonitorInfoID(id);
    CMonitorInfoMgr::GetInstance()->SetCellScale(4);  // previous 3
    // Updates the rectangle in the info and the widget's geometry together; both are checked,
    // since they must not drift apart.
    m.Rescale();
    QRect rect;
    info->GetRect(rect);
    EXPECT_EQ(rect, QRect(320, 640, 320, 320));
    EXPECT_EQ(m.geometry(), rect);
    // Equal scales change nothing; a scale out of range counts as 3.
    CMonitorInfoMgr::GetInstance()->SetPrevCellScale(4);
    m.Rescale();
    info->GetRect(rect);
    EXPECT_EQ(rect, QRect(320, 640, 320, 320));
    // 9 is out of range and counts as 3, so the side is 3 * 80 = 240 and the cell moves to (240,
    // 480). The previous scale is set to 4 to match the rectangle's present size, which makes the
    // two scales differ.
    CMonitorInfoMgr::GetInstance()->SetCellScale(9);
    CMonitorInfoMgr::GetInstance()->SetPrevCellScale(4);
    m.Rescale();
    info->GetRect(rect);
    EXPECT_EQ(rect, QRect(240, 480, 240, 240));
}

TEST_F(MonitorWidgetTest, StreamDropFromTheTreeIsReportedOnce)
{
    const MONITORINFO_ID id = PlainCell(0, 0);
    InfoOf(id)->SetCellCount(4);
    ShownMonitor shown(id);
    Monitor& m = *shown.monitor;
    QWidget tree;
    QSignalSpy drops(&m, &Monitor::MonitorDropSignal);

    // The source decides whether a drop is taken: a widget of this application that isn't the
    // monitor itself is accepted here, while no source and the monitor as its own source are
    // refused below.
    MonitorDragSource::Set(&tree);
    QMimeData stream;
    // The format name alone marks the payload as a stream; its bytes play no part in the outcome.
    stream.setData("Group/Stream", QByteArray("ignored"));
    bool accepted = false;
    bool entered = false;
    // Over the lower right window: it becomes the selected one.
    SendDrop(&m, AreaRect(m, 3).center(), &stream, &accepted, &entered);
    EXPECT_TRUE(entered);
    EXPECT_TRUE(accepted);
    ASSERT_EQ(drops.count(), 1);
    // A stream drop sends 0, 0, the target's id and 0. The window is not in the signal, so a
    // receiver has to learn it from the selected window.
    EXPECT_EQ(drops[0][0].toInt(), 0);
    EXPECT_EQ(drops[0][1].toInt(), 0);
    EXPECT_EQ(drops[0][2].value<MONITORINFO_ID>(), id);
    EXPECT_EQ(drops[0][3].toInt(), 0);
    EXPECT_EQ(m.GetSelectedAreaIndex(), 3);

    // Other payloads, drags from outside the application and drags from the monitor itself.
    QMimeData text;
    text.setText("camera 1");
    SendDrop(&m, QPoint(20, 20), &text, &accepted, &entered);
    EXPECT_FALSE(entered);
    EXPECT_FALSE(accepted);
    MonitorDragSource::Set(nullptr);
    // No current source stands for a drag that began outside the application, where the same
    // payload is refused.
    SendDrop(&m, QPoint(20, 20), &stream, &accepted, &entered);
    EXPECT_FALSE(entered);
    EXPECT_FALSE(accepted);
    MonitorDragSource::Set(&m);
    SendDrop(&m, QPoint(20, 20), &stream, &accepted, &entered);
    EXPECT_FALSE(entered);
    EXPECT_FALSE(accepted);
    // Monitor data from a source that is not a monitor.
    MonitorDragSource::Set(&tree);
    // The caller owns the data from CreateDragData, as no QDrag takes it over here. The payload is
    // well formed, so the refusal comes from the source not being a monitor.
    std::unique_ptr<QMimeData> forged(m.CreateDragData());
    SendDrop(&m, QPoint(20, 20), forged.get(), &accepted, &entered);
    EXPECT_FALSE(entered);
    // The count spans the whole test: none of the refused drops may have sent the signal.
    EXPECT_EQ(drops.count(), 1);
}

TEST_F(MonitorWidgetTest, StreamGoesToTheWindowItIsDroppedOn)
{
    const MONITORINFO_ID id = PlainCell(0, 0);
    InfoOf(id)->SetCellCount(4);
    ShownMonitor shown(id);
    Monitor& m = *shown.monitor;
    QWidget tree;
    MonitorDragSource::Set(&tree);
    QSignalSpy drops(&m, &Monitor::MonitorDropSignal);
    QMimeData stream;
    stream.setData("Group/Stream", QByteArray("ignored"));

    // In over the upper left window, then on to the lower right one and dropped there.
    QDragEnterEvent enter(AreaRect(m, 0).center(), Qt::MoveAction, &stream, Qt::LeftButton, Qt::NoModifier);
    // Entering already selects the window under the pointer. The test needs this intermediate
    // choice so that the later one can be seen to replace it.
    QApplication::sendEvent(&m, &enter);
    ASSERT_TRUE(enter.isAccepted());
    EXPECT_EQ(m.GetSelectedAreaIndex(), 0);
    QDragMoveEvent move(AreaRect(m, 3).center(), Qt::MoveAction, &stream, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&m, &move);
    QDropEvent drop(QPointF(AreaRect(m, 3).center()), Qt::MoveAction, &stream, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&m, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_EQ(drops.count(), 1);
    // The window under the pointer at the drop wins over the one entered first, in the widget and
    // in the info alike.
    EXPECT_EQ(m.GetSelectedAreaIndex(), 3);
    int window = -1;
    InfoOf(id)->GetParam4(window);
    EXPECT_EQ(window, 3);
}

TEST_F(MonitorWidgetTest, MonitorDraggedOntoAnotherNamesBoth)
{
    const MONITORINFO_ID first = PlainCell(0, 0);
    const MONITORINFO_ID second = PlainCell(0, 1);
    QWidget canvas;
    canvas.resize(600, 300);
    auto* source = new Monitor(&canvas);
    source->Init(enumNormalMonitor);
    source->SetMonitorInfoID(first);
    auto* target = new Monitor(&canvas);
    target->Init(enumNormalMonitor);
    target->SetMonitorInfoID(second);
    canvas.show();
    QSignalSpy drops(target, &Monitor::MonitorDropSignal);

    // On the TV-wall page a monitor starts no drag.
    CModalSeam::PushAnswer(QVariant(0));
    // A drag would consume the answer queued above. One answer still pending after press, move and
    // release therefore means that no drag was started.
    SendMouse(source, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton);
    SendMouse(source, QEvent::MouseMove, QPoint(80, 80), Qt::LeftButton);
    SendMouse(source, QEvent::MouseButtonRelease, QPoint(80, 80), Qt::NoButton);
    EXPECT_EQ(CModalSeam::PendingAnswers(), 1);
    // Drops the unused answer, so that the drag below meets the handler and not this leftover.
    CModalSeam::Clear();

    // In the screen configuration dialog it does; the drop lands on the other monitor.
    source->SetSceneMode(0);
    target->SetSceneMode(0);
    bool dropped = false;
    // Runs in place of the blocking drag and plays the user's part: while the source is registered
    // as dragged, it delivers the drop to the target.
    CModalSeam::PushHandler([&](QDialog*) {
        Monitor* dragged = qobject_cast<Monitor*>(MonitorDragSource::Current());
        EXPECT_EQ(dragged, source);
        // ASSERT macros return void and can't be used in a lambda that returns a value, hence the
        // explicit exit when there is no source.
        if (!dragged) return QVariant(static_cast<int>(Qt::IgnoreAction));
        std::unique_ptr<QMimeData> data(dragged->CreateDragData());
        SendDrop(target, QPoint(40, 40), data.get(), &dropped);
        // A monitor dropped on itself is no swap.
        bool self = true;
        SendDrop(source, QPoint(40, 40), data.get(), &self);
        EXPECT_FALSE(self);
        return QVariant(static_cast<int>(Qt::MoveAction));
    });
    SendMouse(source, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton);
    // One pixel each way from the press at (30, 30) is too short to count as a drag, so the
    // handler stays queued. The move to (80, 80) then consumes it.
    SendMouse(source, QEvent::MouseMove, QPoint(31, 31), Qt::LeftButton);  // below the drag distance
    EXPECT_EQ(CModalSeam::PendingAnswers(), 1);
    SendMouse(source, QEvent::MouseMove, QPoint(80, 80), Qt::LeftButton);
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    EXPECT_TRUE(dropped);
    ASSERT_EQ(drops.count(), 1);
    // For a monitor drop the signal names the source by type and number, then the target's id, and
    // ends with 1 where a stream drop sends 0.
    EXPECT_EQ(drops[0][0].toInt(), enumNormalMonitor);
    EXPECT_EQ(drops[0][1].toInt(), first.iInfoID);
    EXPECT_EQ(drops[0][2].value<MONITORINFO_ID>(), second);
    EXPECT_EQ(drops[0][3].toInt(), 1);
    // The source is cleared when the drag ends, or later drops would still be judged as coming
    // from this monitor.
    EXPECT_EQ(MonitorDragSource::Current(), nullptr);

    // Garbled monitor data is refused.
    MonitorDragSource::Set(source);
    QMimeData garbled;
    garbled.setData("MointorInfoType/MointorInfoID", QByteArray("\x01", 1));
    // The source set above is a real monitor other than the target, so the refusal here is due to
    // the payload alone.
    SendDrop(target, QPoint(40, 40), &garbled, &dropped);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(drops.count(), 1);
}

TEST_F(MonitorWidgetTest, MonitorDeletedDuringItsOwnDragIsNotTouchedAgain)
{
    // A big screen dragged in the screen configuration dialog, closed while the drag runs (a
    // device event or the drop's receiver).
    const MONITORINFO_ID bigScreen = MatrixBigScreen({PlainCell(0, 0)}, 1, 1);
    Monitor* widget = nullptr;
    ASSERT_TRUE(MonitorMgr::GetInstance()->FindMonitor(bigScreen, widget));
    QWidget canvas;
    canvas.resize(600, 600);
    widget->AttachToParent(&canvas);
    // A monitor starts a drag only in this mode; on the wall page the handler below would never
    // run.
    widget->SetSceneMode(0);
    widget->ShowMonitor(true);
    canvas.show();
    // Reports whether the widget was really destroyed, since the raw pointer can't tell.
    const QPointer<Monitor> guard(widget);
    CModalSeam::PushHandler([&](QDialog*) {
        // The comparison comes before the deletion, while the pointer is still valid and the drag
        // is in progress.
        EXPECT_EQ(MonitorDragSource::Current(), widget);
        MonitorMgr::GetInstance()->DeleteMonitor(bigScreen);
        return QVariant(static_cast<int>(Qt::MoveAction));
    });

    SendMouse(widget, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton);
    // Built by hand and not through SendMouse, because the test needs the event's accepted flag
    // after delivery. The jump from (30, 30) to (90, 90) is long enough to start the drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 90), QPointF(widget->mapToGlobal(QPoint(90, 90))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    // Confirms that the drag did start and the handler deleted the widget; without this the checks
    // below could pass or fail for other reasons.
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    EXPECT_FALSE(guard);
    // The source must be cleared even though the widget that started the drag no longer exists to
    // do it.
    EXPECT_EQ(MonitorDragSource::Current(), nullptr);
    // Taken by the monitor: an event left unaccepted goes on to the parent through the deleted
    // widget (a crash once freed memory is reused).
    EXPECT_TRUE(move.isAccepted());
}
