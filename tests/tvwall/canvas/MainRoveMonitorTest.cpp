// The widgets of big screens and controller areas (main monitors) and of rove windows: cells titled
// with the joined monitors, handle codes, resizing and the pushes of a rove window's geometry.
#include "MonitorWidgetTestSupport.h"

#include "tvwall/canvas/MainMonitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/RoveMonitor.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <cstring>
#include <vector>

using namespace nameMonitorInfoData;
using namespace WallTestRows;
using namespace monitorwidgets;

namespace {

// A rove window whose device answers as told and counts what it was sent.
class RecordingRove : public RoveMonitor {
public:
    bool bAnswer = true;
    bool bRaiseAnswer = false;
    std::vector<QRect> vecSent;

protected:
    bool MoveOnDevice() override
    {
        QRect stored;
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(GetMonitorInfoID())->GetRect(stored);
        vecSent.push_back(stored);
        return bAnswer;
    }
    bool RaiseOnDevice() override { return bRaiseAnswer; }
};

QRect StoredRect(const MONITORINFO_ID& id)
{
    QRect rect;
    if (auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) info->GetRect(rect);
    return rect;
}

void Press(QWidget* target, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(4, 4), QPointF(target->mapToGlobal(QPoint(4, 4))), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

Monitor* WidgetOf(const MONITORINFO_ID& id)
{
    Monitor* monitor = nullptr;
    MonitorMgr::GetInstance()->FindMonitor(id, monitor);
    return monitor;
}

class MainRoveMonitorTest : public WallFixture {};

}  // namespace

TEST_F(MainRoveMonitorTest, MatrixBigScreenTitlesItsCellsWithTheJoinedMonitors)
{
    const std::vector<MONITORINFO_ID> cells = {PlainCell(0, 0), PlainCell(0, 1), PlainCell(1, 0), PlainCell(1, 1)};
    const MONITORINFO_ID bigScreen = MatrixBigScreen(cells, 2, 2);
    Monitor* widget = WidgetOf(bigScreen);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(qobject_cast<MainMonitor*>(widget), nullptr);
    QWidget canvas;
    canvas.resize(800, 800);
    widget->AttachToParent(&canvas);
    widget->ShowMonitor(true);
    canvas.show();

    EXPECT_EQ(widget->geometry(), QRect(0, 0, 480, 480));
    EXPECT_EQ(widget->GetTitle(), "Screen(1)");
    EXPECT_TRUE(widget->IsCloseButtonShown());
    ASSERT_EQ(widget->GetSubAreaCount(), 4);
    const char* names[] = {"1-1", "1-2", "2-1", "2-2"};
    for (int i = 0; i < 4; ++i) {
        MonitorSubArea* area = widget->GetSubArea(i);
        EXPECT_EQ(area->GetMonitorInfoID(), cells[static_cast<size_t>(i)]);
        EXPECT_TRUE(area->IsTitleShown()) << i;
        EXPECT_EQ(area->GetTitle(), names[i]);
        EXPECT_EQ(area->GetBorderKind(), enumMainMonitor);
    }
    // Two by two equal cells.
    const QRect a0 = AreaRect(*widget, 0);
    EXPECT_EQ(AreaRect(*widget, 3).topLeft(), a0.bottomRight() + QPoint(1, 1));

    // A joined cell that is no longer marked joined loses its title.
    InfoOf(cells[2])->SetMonitorType(1);
    widget->GetSubArea(2)->RefreshTitle();
    EXPECT_FALSE(widget->GetSubArea(2)->IsTitleShown());

    // Binding the widget to a key without information changes nothing.
    widget->SetMonitorInfoID(MONITORINFO_ID(bigScreen.iInfoID + 400, enumMainMonitor));
    EXPECT_EQ(widget->GetMonitorInfoID(), bigScreen);
}

TEST_F(MainRoveMonitorTest, ControllerAreaShowsNoCellTitles)
{
    const std::vector<MONITORINFO_ID> cells = {PlainCell(0, 0), PlainCell(0, 1)};
    tagMonitorCreateData data;
    data.iScreenLsh = 1;
    data.enumInfoType = enumScreenCtrlMonitor;
    data.struRowColumn = tagRowColumn(1, 2);
    std::strcpy(data.szName, "C1");
    data.vecCellIDs = cells;
    data.aiKindWords[0] = 3;
    const MONITORINFO_ID area = TvwallFactory::GetInstance()->CreateMonitor(data);
    Monitor* widget = WidgetOf(area);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetTitle(), "C1-1*2");
    ASSERT_EQ(widget->GetSubAreaCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(widget->GetSubArea(i)->IsTitleShown());
        EXPECT_EQ(widget->GetSubArea(i)->GetMonitorInfoID(), cells[static_cast<size_t>(i)]);
    }

    // Rows and columns given again: the cell count follows them.
    widget->SetAreaNumByRowCol(2, 2);
    int count = 0;
    InfoOf(area)->GetCellCount(count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(widget->GetSubAreaCount(), 4);
    EXPECT_EQ(widget->GetSelectedAreaIndex(), 0);
}

TEST_F(MainRoveMonitorTest, RoveWindowAnswersHandleCodesByArea)
{
    const MONITORINFO_ID bigScreen = MatrixBigScreen({PlainCell(0, 0)}, 1, 1);
    const MONITORINFO_ID id = RoveWindow(bigScreen, 2, 0, QRect(20, 20, 200, 150));
    RoveMonitor* rove = qobject_cast<RoveMonitor*>(WidgetOf(id));
    ASSERT_NE(rove, nullptr);
    QWidget canvas;
    canvas.resize(600, 600);
    rove->AttachToParent(&canvas);
    rove->ShowMonitor(true);
    canvas.show();
    EXPECT_TRUE(rove->IsMovable());
    EXPECT_EQ(rove->GetTitle(), "Signal-2");
    ASSERT_NE(rove->GetMoveTimer(), nullptr);
    EXPECT_TRUE(rove->GetMoveTimer()->isActive());
    EXPECT_EQ(rove->GetMoveTimer()->interval(), 800);

    const int W = rove->width();
    const int H = rove->height();
    struct Case {
        QPoint at;
        int code;
    };
    const Case cases[] = {
        {{5, H - 5}, 10},     // the title strip comes before the corner
        {{1, H - 5}, 3},      // bottom-left corner, outermost column
        {{W - 5, 5}, 2},      // top-right corner
        {{5, 5}, 4},          // top-left corner
        {{W - 1, H - 5}, 5},  // bottom-right corner, outermost column
        {{W / 2, 5}, 6},      // top edge
        {{W / 2, H - 1}, 7},  // bottom edge, outermost row
        {{5, H / 2}, 8},      // left edge
        {{W - 5, H / 2}, 9},  // right edge
        {{W / 2, H / 2}, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rove->HitTestHandle(rove->mapToGlobal(c.at)), c.code) << c.at.x() << "," << c.at.y();
    // The close button is no handle.
    QWidget* close = rove->findChild<QWidget*>("toolButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(rove->HitTestHandle(close->mapToGlobal(close->rect().center())), 1);
}

TEST_F(MainRoveMonitorTest, RoveWindowResizesByTheEdgeOfItsHandle)
{
    const MONITORINFO_ID bigScreen = MatrixBigScreen({PlainCell(0, 0)}, 1, 1);
    const MONITORINFO_ID id = RoveWindow(bigScreen, 1, 0, QRect(100, 100, 200, 150));
    RoveMonitor* rove = qobject_cast<RoveMonitor*>(WidgetOf(id));
    ASSERT_NE(rove, nullptr);
    struct Case {
        QPoint delta;
        int code;
        QRect result;
    };
    const Case cases[] = {
        {{10, 0}, 8, QRect(110, 100, 190, 150)},  // left edge right by 10, right edge kept
        {{10, 0}, 9, QRect(100, 100, 210, 150)},  // right edge
        {{0, -10}, 6, QRect(100, 90, 200, 160)},  // top edge up
        {{0, 10}, 7, QRect(100, 100, 200, 160)},  // bottom edge
        {{-5, -5}, 4, QRect(95, 95, 205, 155)},   // top-left corner
        {{5, 5}, 5, QRect(100, 100, 205, 155)},   // bottom-right corner
        {{5, -5}, 2, QRect(100, 95, 205, 155)},   // top-right corner
        {{-5, 5}, 3, QRect(95, 100, 205, 155)},   // bottom-left corner
    };
    for (const Case& c : cases) {
        rove->setGeometry(100, 100, 200, 150);
        rove->ResizeByHandle(c.delta, c.code);
        EXPECT_EQ(rove->geometry(), c.result) << "code " << c.code;
        EXPECT_TRUE(rove->IsMoved());
    }
}

TEST_F(MainRoveMonitorTest, DragPushesChangesOfSixPixelsAndTheFinalGeometryOnRelease)
{
    const MONITORINFO_ID bigScreen = MatrixBigScreen({PlainCell(0, 0)}, 1, 1);
    const MONITORINFO_ID id = RoveWindow(bigScreen, 1, 0, QRect(100, 100, 200, 150));
    QWidget canvas;
    canvas.resize(600, 600);
    auto* rove = new RecordingRove;
    rove->Init(enumRoveMonitor);
    rove->SetMonitorInfoID(id);
    rove->AttachToParent(&canvas);
    rove->ShowMonitor(true);
    canvas.show();
    MonitorSubArea* area = rove->GetSubArea(0);

    // Without a button held nothing is pushed.
    rove->move(130, 100);
    rove->OnTimerMoveMonitor();
    EXPECT_TRUE(rove->vecSent.empty());

    Press(area, QEvent::MouseButtonPress);
    EXPECT_TRUE(rove->IsPressed());
    rove->setGeometry(105, 105, 205, 155);  // 5 pixels in every value
    rove->OnTimerMoveMonitor();
    EXPECT_TRUE(rove->vecSent.empty());
    EXPECT_EQ(StoredRect(id), QRect(100, 100, 200, 150));

    rove->setGeometry(100, 106, 200, 150);  // 6 in one
    rove->OnTimerMoveMonitor();
    ASSERT_EQ(rove->vecSent.size(), 1u);
    EXPECT_EQ(rove->vecSent[0], QRect(100, 106, 200, 150));
    EXPECT_EQ(StoredRect(id), QRect(100, 106, 200, 150));
    // No move since the last tick: nothing more.
    rove->OnTimerMoveMonitor();
    EXPECT_EQ(rove->vecSent.size(), 1u);

    // A small last step reaches the device when the button is released.
    rove->setGeometry(102, 108, 200, 150);
    Press(area, QEvent::MouseButtonRelease);
    EXPECT_FALSE(rove->IsPressed());
    ASSERT_EQ(rove->vecSent.size(), 2u);
    EXPECT_EQ(rove->vecSent[1], QRect(102, 108, 200, 150));
    EXPECT_EQ(StoredRect(id), QRect(102, 108, 200, 150));
    // Released without a change: nothing to send.
    Press(area, QEvent::MouseButtonPress);
    Press(area, QEvent::MouseButtonRelease);
    EXPECT_EQ(rove->vecSent.size(), 2u);

    // A drag on the title strip counts the same.
    auto* title = rove->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    Press(title, QEvent::MouseButtonPress);
    EXPECT_TRUE(rove->IsPressed());
    rove->setGeometry(160, 108, 200, 150);
    rove->OnTimerMoveMonitor();
    ASSERT_EQ(rove->vecSent.size(), 3u);
    Press(title, QEvent::MouseButtonRelease);
    EXPECT_EQ(rove->vecSent.size(), 3u);

    // A refused move keeps the stored rectangle; the widget keeps its place.
    rove->bAnswer = false;
    Press(area, QEvent::MouseButtonPress);
    rove->setGeometry(200, 108, 200, 150);
    rove->OnTimerMoveMonitor();
    EXPECT_EQ(rove->vecSent.size(), 4u);
    EXPECT_EQ(StoredRect(id), QRect(160, 108, 200, 150));
    EXPECT_EQ(rove->geometry(), QRect(200, 108, 200, 150));
    Press(area, QEvent::MouseButtonRelease);
}

TEST_F(MainRoveMonitorTest, RoveWindowIsRaisedOnlyWhenTheDeviceRaisedIt)
{
    const MONITORINFO_ID bigScreen = MatrixBigScreen({PlainCell(0, 0)}, 1, 1);
    const MONITORINFO_ID id = RoveWindow(bigScreen, 1, 0, QRect(10, 10, 200, 150));
    QWidget canvas;
    auto* rove = new RecordingRove;
    rove->Init(enumRoveMonitor);
    rove->SetMonitorInfoID(id);
    rove->setParent(&canvas);
    auto* above = new QWidget(&canvas);
    ASSERT_EQ(canvas.children().last(), above);

    rove->OnSubAreaClick(0);
    EXPECT_EQ(canvas.children().last(), above);
    rove->bRaiseAnswer = true;
    rove->UnselectArea();
    rove->OnSubAreaClick(0);
    EXPECT_EQ(canvas.children().last(), rove);

    // The control centre does not raise windows yet: the monitor stays where it is.
    Monitor* real = WidgetOf(id);
    ASSERT_NE(real, nullptr);
    real->setParent(&canvas);
    above->raise();
    real->OnSubAreaClick(0);
    EXPECT_EQ(canvas.children().last(), above);
    real->setParent(nullptr);
}
