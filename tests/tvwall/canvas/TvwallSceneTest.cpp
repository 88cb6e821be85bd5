// The wall canvas offscreen: rubber-band selection, scene modes, rove-window drags inside their big
// screen, display scales and the monitors' connections.
#include "MonitorWidgetTestSupport.h"

#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/TvwallScene.h"
#include "tvwall/canvas/TvwallSceneReal.h"
#include "tvwall/canvas/TvwallSceneSelector.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>
#include <QSignalSpy>

#include <memory>

using namespace nameMonitorInfoData;
using namespace WallTestRows;
using namespace monitorwidgets;

namespace {

// Builds one mouse event and delivers it synchronously with sendEvent, which does no hit testing:
// the target gets it even where a child widget lies under the point. The point is local to the
// target and mapped to the screen from where the target stands at that moment.
void Mouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt separates the button that caused an event from the buttons held down. A move is caused by
    // none but still reports the left one as held, and a release reports none held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// Drags from one canvas point to the other with a single move in between. The end point may lie
// above and to the left of the start.
void Band(QWidget* canvas, const QPoint& from, const QPoint& to)
{
    Mouse(canvas, QEvent::MouseButtonPress, from);
    Mouse(canvas, QEvent::MouseMove, to);
    Mouse(canvas, QEvent::MouseButtonRelease, to);
}

// Writes the rectangle kept in the monitor's record, not the widget's geometry. The looked-up
// record is used unchecked, so the ID must belong to an existing monitor.
void SetStoredRect(const MONITORINFO_ID& id, const QRect& rect)
{
    CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)->SetRect(rect);
}

}  // namespace

// Each test gets a fresh scene on top of the wall data of the base fixture. The scene is built
// after the base SetUp and taken down before the base TearDown, so it lives entirely within that
// data's lifetime.
class TvwallSceneTest : public WallFixture {
protected:
    void SetUp() override
    {
        WallFixture::SetUp();
        m_pScene = std::make_unique<TvwallScene>();
        m_pScene->resize(900, 700);
        m_pScene->show();
        // Belongs to the scene, so the pointer is good only until TearDown resets the scene.
        m_pCanvas = m_pScene->GetSceneReal();
    }
    void TearDown() override
    {
        // Qt deletes child widgets together with their parent, and the monitor widgets come from
        // MonitorMgr rather than from the scene. The scene is therefore cleared while it still
        // exists, before reset destroys it.
        m_pScene->ClearScene();
        m_pScene.reset();
        WallFixture::TearDown();
    }

    // A plain cell on the canvas at that rectangle.
    MONITORINFO_ID PlaceCell(int row, int column, const QRect& rect, Monitor** ppWidget = nullptr)
    {
        const MONITORINFO_ID id = PlainCell(row, column);
        // This helper returns a value, and the ASSERT macros of GoogleTest only compile in void
        // functions, hence EXPECT.
        EXPECT_TRUE(id.IsValid());
        // The record and, further down, the widget get the same rectangle, so a test may read its
        // position from either.
        SetStoredRect(id, rect);
        Monitor* widget = MonitorMgr::GetInstance()->AddNormalMonitor();
        EXPECT_TRUE(m_pScene->AddMonitor(id, widget));
        widget->setGeometry(rect);
        if (ppWidget) *ppWidget = widget;
        return id;
    }

    // A big screen on the canvas with a rove window inside its widget.
    void PlaceBigScreenWithRove(const QRect& bigRect, const QRect& roveRect, Monitor** ppBig, Monitor** ppRove,
                                MONITORINFO_ID* pRoveID = nullptr)
    {
        // Cell (3, 3) keeps the big screen clear of the plain cells that tests place in the first
        // rows.
        const MONITORINFO_ID cell = PlainCell(3, 3);
        const MONITORINFO_ID big = MatrixBigScreen({cell}, 1, 1);
        // A failed ASSERT leaves only this helper, not the calling test. The output pointers are
        // set last, so they then keep the null their callers gave them.
        ASSERT_TRUE(big.IsValid());
        SetStoredRect(big, bigRect);
        const MONITORINFO_ID rove = RoveWindow(big, 1, 0, roveRect);
        ASSERT_TRUE(rove.IsValid());
        Monitor* bigWidget = MonitorMgr::GetInstance()->CreateMonitor(big);
        Monitor* roveWidget = MonitorMgr::GetInstance()->CreateMonitor(rove);
        ASSERT_TRUE(bigWidget && roveWidget);
        ASSERT_TRUE(m_pScene->AddMonitor(big, bigWidget));
        ASSERT_TRUE(m_pScene->AddMonitor(rove, roveWidget, bigWidget));
        bigWidget->setGeometry(bigRect);
        // Relative to the big screen's widget, which is the parent: (0, 0) is the top-left corner
        // of the big screen, not of the canvas.
        roveWidget->setGeometry(roveRect);
        *ppBig = bigWidget;
        *ppRove = roveWidget;
        if (pRoveID) *pRoveID = rove;
    }

    std::vector<MONITORINFO_ID> Selected() const
    {
        std::vector<MONITORINFO_ID> ids;
        m_pScene->GetSelectedMonitorIDs(ids);
        return ids;
    }

    std::unique_ptr<TvwallScene> m_pScene;
    TvwallSceneReal* m_pCanvas = nullptr;
};

TEST_F(TvwallSceneTest, TheCanvasIsBuiltInsideTheScrollView)
{
    EXPECT_EQ(m_pScene->widget(), m_pScene->GetInnerWidget());
    EXPECT_EQ(m_pCanvas->parentWidget(), m_pScene->GetInnerWidget());
    EXPECT_TRUE(m_pScene->acceptDrops());
    EXPECT_TRUE(m_pCanvas->hasMouseTracking());
    EXPECT_EQ(m_pCanvas->styleSheet(), QString("TvwallSceneReal{background-color: rgb(109, 109, 109);}"));
    // Mode 1 is the mode a new scene starts in, so the selection and drag tests below run in it
    // without setting it.
    EXPECT_EQ(m_pCanvas->GetSceneMode(), 1);
    EXPECT_FALSE(m_pScene->GetSelectedMonitor().IsValid());
    EXPECT_EQ(m_pScene->GetSelectedMonitorWidget(), nullptr);
    // An ID that is not on the canvas gives an empty rectangle at the origin.
    EXPECT_EQ(m_pScene->GetMonitorRect(MONITORINFO_ID(777, enumNormalMonitor)), QRect(0, 0, 0, 0));
}

TEST_F(TvwallSceneTest, DisplayScalesGiveTheThreeCanvasSizes)
{
    struct Case {
        int level;
        int size;
    };
    // The sizes are 1, 1.5 and 2 times 3890. Level 5 lies past the last step and gets the size of
    // level 2, and the closing level 0 checks that the minimum goes back down.
    for (const Case& c : {Case{0, 3890}, Case{1, 5835}, Case{2, 7780}, Case{5, 7780}, Case{0, 3890}}) {
        m_pScene->SetDisplayScale(c.level);
        EXPECT_EQ(m_pCanvas->minimumSize(), QSize(c.size, c.size)) << "level " << c.level;
        // The minimum size is there at once, but the layout around the canvas may still have
        // events queued. They are handled here, before the actual widths are read.
        QApplication::processEvents();
        EXPECT_GE(m_pScene->GetInnerWidget()->width(), c.size) << "level " << c.level;
        EXPECT_GE(m_pCanvas->width(), c.size) << "level " << c.level;
    }
}

TEST_F(TvwallSceneTest, ARubberBandSelectsTheMonitorsItMeetsInKeyOrder)
{
    Monitor* a = nullptr;
    Monitor* b = nullptr;
    Monitor* c = nullptr;
    // The places disagree with the order of creation on purpose: from the left the order is C, A,
    // B, and A lies lowest of the three. The list A, B, C expected below can therefore not come
    // from positions.
    const MONITORINFO_ID idA = PlaceCell(0, 0, QRect(10, 50, 100, 80), &a);
    const MONITORINFO_ID idB = PlaceCell(0, 1, QRect(200, 20, 100, 80), &b);
    const MONITORINFO_ID idC = PlaceCell(0, 2, QRect(5, 20, 100, 80), &c);
    const MONITORINFO_ID far = PlaceCell(1, 0, QRect(600, 500, 100, 80));
    QSignalSpy banded(m_pScene.get(), &TvwallScene::SigSelectRubberBand);

    // Drawn from the bottom right to the top left, so the band has to be normalised before it is
    // compared with the monitors. It covers A, B and C and ends well short of the cell at (600,
    // 500).
    Band(m_pCanvas, QPoint(300, 400), QPoint(1, 1));

    EXPECT_EQ(banded.count(), 1);
    EXPECT_EQ(Selected(), (std::vector<MONITORINFO_ID>{idA, idB, idC}));
    // The last monitor in the order becomes the current one; the others are merely selected.
    EXPECT_EQ(m_pScene->GetSelectedMonitor(), idC);
    EXPECT_EQ(m_pScene->GetSelectedMonitorWidget(), c);
    EXPECT_EQ(c->GetState(), Monitor::STATE_CURRENT);
    EXPECT_EQ(a->GetState(), Monitor::STATE_SELECTED);
    EXPECT_EQ(b->GetState(), Monitor::STATE_SELECTED);
    // The band widget is hidden after use, not deleted: it can still be found as a child of the
    // canvas.
    EXPECT_FALSE(m_pCanvas->findChild<QRubberBand*>()->isVisible());
    EXPECT_TRUE(m_pCanvas->hasMouseTracking());
    (void)far;
}

TEST_F(TvwallSceneTest, ABandBelowTenPixelsSelectsNothing)
{
    const MONITORINFO_ID id = PlaceCell(0, 0, QRect(100, 100, 100, 100));
    struct Case {
        QPoint from;
        QPoint to;
        bool selects;
        bool unselects;
    };
    // Both sides must reach 10 pixels. From x 95 to 103 is 103 - 95 + 1 = 9, so the first band
    // fails on its width although it is 200 high and crosses the monitor.
    const Case cases[] = {
        // The band covers both end points.
        {QPoint(95, 50), QPoint(103, 249), false, true},     // 9 by 200, over the monitor, released off it
        {QPoint(50, 95), QPoint(249, 103), false, true},     // 200 by 9
        {QPoint(120, 120), QPoint(125, 125), false, false},  // released on the monitor: selection kept
        {QPoint(95, 95), QPoint(104, 104), true, false},     // 10 by 10
    };
    for (const Case& c : cases) {
        // Each case starts with nothing selected. The spies are created after this call, so a
        // signal it might send is not counted.
        m_pScene->ClearSelection();
        QSignalSpy unselect(m_pScene.get(), &TvwallScene::UnSelect);
        QSignalSpy banded(m_pScene.get(), &TvwallScene::SigSelectRubberBand);
        Band(m_pCanvas, c.from, c.to);
        EXPECT_EQ(banded.count(), c.selects ? 1 : 0);
        EXPECT_EQ(Selected(), c.selects ? std::vector<MONITORINFO_ID>{id} : std::vector<MONITORINFO_ID>{});
        // Too small a band acts like a click: released off the monitors it asks for the selection
        // to be dropped, released on one it does not.
        EXPECT_EQ(unselect.count(), c.unselects ? 1 : 0);
    }
}

TEST_F(TvwallSceneTest, SceneModeZeroStartsNoBand)
{
    Monitor* widget = nullptr;
    PlaceCell(0, 0, QRect(100, 100, 100, 100), &widget);
    // The mode is passed on to the monitors already on the canvas, and the second argument decides
    // whether they show their close button.
    m_pScene->SetSceneMode(0, true);
    EXPECT_EQ(m_pCanvas->GetSceneMode(), 0);
    EXPECT_EQ(widget->GetSceneMode(), 0);
    EXPECT_TRUE(widget->IsCloseButtonShown());
    QSignalSpy banded(m_pScene.get(), &TvwallScene::SigSelectRubberBand);
    QSignalSpy unselect(m_pScene.get(), &TvwallScene::UnSelect);
    Mouse(m_pCanvas, QEvent::MouseButtonPress, QPoint(50, 50));
    // The band exists before any drag was made, so the lookup finds it; in mode 0 a press just
    // does not show it.
    EXPECT_FALSE(m_pCanvas->findChild<QRubberBand*>()->isVisible());
    Mouse(m_pCanvas, QEvent::MouseMove, QPoint(400, 400));
    Mouse(m_pCanvas, QEvent::MouseButtonRelease, QPoint(400, 400));
    EXPECT_EQ(banded.count(), 0);
    // In mode 1 this release on empty canvas would end a band of 351 by 351 pixels. Here it gives
    // neither a selection nor a request to drop one.
    EXPECT_EQ(unselect.count(), 0);
    EXPECT_TRUE(Selected().empty());

    m_pScene->SetSceneMode(1, false);
    EXPECT_FALSE(widget->IsCloseButtonShown());
    // Reaches a single monitor by its ID and leaves the mode of the scene alone; an ID that is not
    // on the canvas gives false.
    EXPECT_TRUE(m_pScene->SetMonitorSceneMode(widget->GetMonitorInfoID(), 1, true));
    EXPECT_TRUE(widget->IsCloseButtonShown());
    EXPECT_FALSE(m_pScene->SetMonitorSceneMode(MONITORINFO_ID(999, enumNormalMonitor), 1, true));
}

TEST_F(TvwallSceneTest, CtrlPressTogglesARoveWindowInTheSelection)
{
    Monitor* big = nullptr;
    Monitor* rove = nullptr;
    PlaceBigScreenWithRove(QRect(100, 100, 400, 300), QRect(50, 50, 150, 150), &big, &rove);
    Monitor* cell = nullptr;
    PlaceCell(0, 0, QRect(600, 100, 100, 100), &cell);
    // Something is selected beforehand, to tell adding to the selection from replacing it.
    m_pCanvas->GetSelector()->SelectMonitor(cell);
    // The middle of the 150 by 150 window, far from its edges, where a press would start a resize.
    const QPoint centre(75, 75);

    Mouse(rove, QEvent::MouseButtonPress, centre, Qt::ControlModifier);
    Mouse(rove, QEvent::MouseButtonRelease, centre, Qt::ControlModifier);
    EXPECT_TRUE(m_pCanvas->GetSelector()->IsSelected(rove));
    EXPECT_TRUE(m_pCanvas->GetSelector()->IsSelected(cell));
    // The window added last becomes the current one.
    EXPECT_EQ(m_pScene->GetSelectedMonitorWidget(), rove);

    Mouse(rove, QEvent::MouseButtonPress, centre, Qt::ControlModifier);
    Mouse(rove, QEvent::MouseButtonRelease, centre, Qt::ControlModifier);
    EXPECT_FALSE(m_pCanvas->GetSelector()->IsSelected(rove));
    EXPECT_TRUE(m_pCanvas->GetSelector()->IsSelected(cell));

    // Without Ctrl the window becomes the only selected one.
    Mouse(rove, QEvent::MouseButtonPress, centre);
    Mouse(rove, QEvent::MouseButtonRelease, centre);
    EXPECT_TRUE(m_pCanvas->GetSelector()->IsSelected(rove));
    EXPECT_FALSE(m_pCanvas->GetSelector()->IsSelected(cell));
}

TEST_F(TvwallSceneTest, ARoveDragStopsAtItsBigScreensEdge)
{
    Monitor* big = nullptr;
    Monitor* rove = nullptr;
    PlaceBigScreenWithRove(QRect(100, 100, 400, 300), QRect(50, 50, 150, 150), &big, &rove);
    const QPoint centre(75, 75);
    Mouse(rove, QEvent::MouseButtonPress, centre);
    Mouse(rove, QEvent::MouseMove, centre + QPoint(-30, 10));
    // 50 - 30 = 20 and 50 + 10 = 60; the size does not change in a move.
    EXPECT_EQ(rove->geometry(), QRect(20, 60, 150, 150));
    Mouse(rove, QEvent::MouseMove, centre + QPoint(-200, -300));
    // The point asks for a place far above and left of the big screen, and each axis stops at 0 on
    // its own.
    EXPECT_EQ(rove->geometry(), QRect(0, 0, 150, 150));
    Mouse(rove, QEvent::MouseMove, centre + QPoint(600, 600));
    // The furthest place is the big screen's size less the window's: 400 - 150 = 250 across and
    // 300 - 150 = 150 down.
    EXPECT_EQ(rove->geometry(), QRect(250, 150, 150, 150));
    Mouse(rove, QEvent::MouseButtonRelease, centre + QPoint(600, 600));
    // After the release a move drags nothing.
    Mouse(rove, QEvent::MouseMove, centre);
    // The helper reports the left button as held in this move too, so it is the release that ended
    // the drag, not the button state.
    EXPECT_EQ(rove->geometry(), QRect(250, 150, 150, 150));
}

TEST_F(TvwallSceneTest, DraggingTwoSelectedRoveWindowsKeepsBothInsideTheBigScreen)
{
    Monitor* big = nullptr;
    Monitor* first = nullptr;
    PlaceBigScreenWithRove(QRect(100, 100, 400, 300), QRect(50, 50, 150, 150), &big, &first);
    const MONITORINFO_ID bigID = big->GetMonitorInfoID();
    const MONITORINFO_ID secondID = RoveWindow(bigID, 2, 1, QRect(10, 120, 100, 100));
    ASSERT_TRUE(secondID.IsValid());
    Monitor* second = MonitorMgr::GetInstance()->CreateMonitor(secondID);
    ASSERT_TRUE(second && m_pScene->AddMonitor(secondID, second, big));
    second->setGeometry(QRect(10, 120, 100, 100));
    const QPoint centre(75, 75);
    // A plain click selects the second window alone, then the press with Ctrl adds the first to it
    // and starts the drag of both.
    Mouse(second, QEvent::MouseButtonPress, QPoint(50, 50));
    Mouse(second, QEvent::MouseButtonRelease, QPoint(50, 50));
    Mouse(first, QEvent::MouseButtonPress, centre, Qt::ControlModifier);
    ASSERT_TRUE(m_pCanvas->GetSelector()->IsSelected(second));

    // The first window has room for 30 px, the second only for 10: both stop together.
    Mouse(first, QEvent::MouseMove, centre + QPoint(-30, 0), Qt::ControlModifier);
    // The smallest step open to any of the dragged windows holds for all: 10 - 10 = 0 and 50 - 10
    // = 40, so the distance between the two is kept.
    EXPECT_EQ(second->geometry(), QRect(0, 120, 100, 100));
    EXPECT_EQ(first->geometry(), QRect(40, 50, 150, 150));
    Mouse(first, QEvent::MouseButtonRelease, centre + QPoint(-30, 0), Qt::ControlModifier);
}

TEST_F(TvwallSceneTest, AResizeStopsAtTheMinimumSizeAndAtTheEdge)
{
    Monitor* big = nullptr;
    Monitor* rove = nullptr;
    PlaceBigScreenWithRove(QRect(100, 100, 400, 300), QRect(50, 50, 150, 150), &big, &rove);
    // The right edge, half-way down.
    const QPoint edge(148, 75);
    ASSERT_EQ(rove->HitTestHandle(rove->mapToGlobal(edge)), TvwallSceneReal::HANDLE_RIGHT);
    Mouse(rove, QEvent::MouseButtonPress, edge);
    Mouse(rove, QEvent::MouseMove, edge + QPoint(-30, 40));
    // 150 - 30 = 120. The right handle changes the width only, so the 40 pixels downwards have no
    // effect.
    EXPECT_EQ(rove->geometry(), QRect(50, 50, 120, 150));
    Mouse(rove, QEvent::MouseMove, edge + QPoint(-200, 0));
    // A width of 150 - 200 would be negative; it stops at the minimum of 100.
    EXPECT_EQ(rove->geometry(), QRect(50, 50, 100, 150));
    Mouse(rove, QEvent::MouseMove, edge + QPoint(900, 0));
    // The right edge stops at the big screen's 400, and with the left edge at 50 that leaves a
    // width of 350.
    EXPECT_EQ(rove->geometry(), QRect(50, 50, 350, 150));
    Mouse(rove, QEvent::MouseButtonRelease, edge + QPoint(900, 0));

    // The left edge cannot pass the big screen's left edge nor make the window narrower than 100.
    const QPoint left(1, 75);
    ASSERT_EQ(rove->HitTestHandle(rove->mapToGlobal(left)), TvwallSceneReal::HANDLE_LEFT);
    Mouse(rove, QEvent::MouseButtonPress, left);
    Mouse(rove, QEvent::MouseMove, left + QPoint(-80, 0));
    // The right edge stays where it is while the left one moves: 50 - 80 stops at 0, and the width
    // grows by the 50 gained, from 350 to 400.
    EXPECT_EQ(rove->geometry(), QRect(0, 50, 400, 150));
    Mouse(rove, QEvent::MouseMove, left + QPoint(700, 0));
    EXPECT_EQ(rove->geometry().width(), 100);
    // QRect::right() is left + width - 1, so 399 is the same edge as before: the window now runs
    // from 300 with a width of 100.
    EXPECT_EQ(rove->geometry().right(), 399);
    Mouse(rove, QEvent::MouseButtonRelease, left);
}

TEST_F(TvwallSceneTest, ClampsNeedAParentOnTheCanvas)
{
    Monitor* cell = nullptr;
    PlaceCell(0, 0, QRect(10, 10, 100, 100), &cell);
    // A cell lies directly on the canvas with no big screen around it. The whole step is then
    // refused, even the 5 pixels down that would fit, and a null widget is answered the same way.
    EXPECT_EQ(TvwallSceneReal::ClampRoveMove(QPoint(-50, 5), cell), QPoint(0, 0));
    EXPECT_EQ(TvwallSceneReal::ClampRoveResize(QPoint(-50, 5), cell, 9), QPoint(0, 0));
    EXPECT_EQ(TvwallSceneReal::ClampRoveMove(QPoint(-50, 5), nullptr), QPoint(0, 0));
}

TEST_F(TvwallSceneTest, AddingTheSameMonitorTwiceMakesOneConnection)
{
    Monitor* widget = nullptr;
    const MONITORINFO_ID id = PlaceCell(0, 0, QRect(10, 10, 100, 100), &widget);
    // PlaceCell has added this monitor already. Adding it again succeeds, but a second connection
    // would make each signal below arrive twice.
    EXPECT_TRUE(m_pScene->AddMonitor(id, widget));
    EXPECT_FALSE(m_pScene->AddMonitor(id, nullptr));
    QSignalSpy clicks(m_pScene.get(), &TvwallScene::OperatorSceneMonitorAreaClick);
    QSignalSpy menus(m_pScene.get(), &TvwallScene::MonitorRegionRightMenuClick);
    emit widget->MonitorAreaClick(id, 0, true);
    emit widget->MonitorRegionRightMenuClick(id, Monitor::enumDecoderStatus);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(menus.count(), 1);
    // The click also selects the monitor, as no test step before it did.
    EXPECT_EQ(m_pScene->GetSelectedMonitor(), id);

    // Clicks outside 0..15 and without state change only the selection.
    emit widget->MonitorAreaClick(id, 16, true);
    emit widget->MonitorAreaClick(id, 1, false);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(m_pScene->GetMonitorRect(id), QRect(10, 10, 100, 100));
}
