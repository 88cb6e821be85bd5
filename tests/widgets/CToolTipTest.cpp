// The kit's tool tip: one window per process, reuse, placement on the stated
// screens, expiry by text length, and the ways a tip closes.
#include "widgets/CScreenProvider.h"
#include "widgets/CToolLabel.h"
#include "widgets/CToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// A Qt message handler is a plain function pointer and cannot capture, so the messages are
// collected in a variable at file level.
QStringList s_lstWarnings;

void CaptureWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg) s_lstWarnings.append(message);
}

// Hidden windows are counted too, because topLevelWidgets lists them; a leftover label that is
// merely invisible would therefore show up here.
int TipWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CToolLabel*>(widget)) ++count;
    }
    return count;
}

// Replaces the real monitors by two stated screens side by side, each 400 x 600 with the border at
// x = 400. Positions can then be written as fixed numbers, whatever display the tests run on.
class ToolTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CScreenProvider::SetScreens(
            {{QRect(0, 0, 400, 600), QRect(0, 0, 400, 560)}, {QRect(400, 0, 400, 600), QRect(400, 0, 400, 600)}});
    }

    void TearDown() override
    {
        // Deleting a null instance is harmless, so this also serves tests whose tip has already
        // gone. The tip is removed while the stated screens still apply, and one test's tip cannot
        // leak into the next.
        delete CToolLabel::Instance();
        QApplication::processEvents();
        CScreenProvider::ResetScreens();
    }
};

TEST_F(ToolTipTest, OneWindowIsReused)
{
    CToolTip::showText(QPoint(50, 50), QStringLiteral("first"));
    CToolLabel* label = CToolLabel::Instance();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(label->objectName(), QStringLiteral("ctooltip_label"));
    EXPECT_TRUE(label->windowFlags() & Qt::ToolTip);

    CToolTip::showText(QPoint(60, 60), QStringLiteral("second, longer"));
    EXPECT_EQ(CToolLabel::Instance(), label);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("second, longer"));
    // The tip stands 2 to the right of and 21 below the given point: 60 + 2 = 62 and 60 + 21 = 81.
    EXPECT_EQ(label->pos(), QPoint(62, 81));
    EXPECT_EQ(TipWindows(), 1);

    // The same text for the same widget stays where it is.
    CToolTip::showText(QPoint(200, 200), QStringLiteral("second, longer"));
    EXPECT_EQ(label->pos(), QPoint(62, 81));

    // A hidden tip is replaced by a new window, still only one.
    CToolTip::hideText();
    EXPECT_FALSE(CToolTip::isVisible());
    // Hiding does not delete the label at once; it stays the registered instance until it is
    // replaced or its deletion runs.
    EXPECT_EQ(CToolLabel::Instance(), label);
    CToolTip::showText(QPoint(10, 10), QStringLiteral("third"));
    // Only the presence of a label is checked. A new object may be given the address of the old
    // one, so comparing the pointers would prove nothing.
    EXPECT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_EQ(TipWindows(), 1);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("third"));
}

TEST_F(ToolTipTest, EmptyTextWithoutTipDoesNothing)
{
    CToolTip::showText(QPoint(10, 10), QString());
    EXPECT_EQ(CToolLabel::Instance(), nullptr);
    EXPECT_TRUE(CToolTip::text().isEmpty());
}

TEST_F(ToolTipTest, PlacementKeepsTheTipOnItsScreen)
{
    CToolTip::showText(QPoint(100, 100), QStringLiteral("tip text"));
    CToolLabel* label = CToolLabel::Instance();
    ASSERT_NE(label, nullptr);
    // The size depends on the font in use, so the expected positions are worked out from the
    // measured width and height.
    const int w = label->width();
    const int h = label->height();
    EXPECT_EQ(label->pos(), QPoint(102, 121));

    // The usual spot is the point plus (2, 21). Where the tip would cross the right edge, x drops
    // by 4 and the tip's width: 390 + 2 = 392, then 392 - 4 - w, which ends the tip at 388. At the
    // bottom, y drops by 24 and the height: 590 + 21 = 611, then 611 - 24 - h, which ends it at
    // 587, just above the pointer. A corner applies both.
    struct Case {
        QPoint at;
        QPoint expected;
    } cases[] = {
        {QPoint(390, 100), QPoint(392 - 4 - w, 121)},           // right edge of the first screen
        {QPoint(100, 590), QPoint(102, 611 - 24 - h)},          // bottom edge: above the pointer
        {QPoint(790, 595), QPoint(792 - 4 - w, 616 - 24 - h)},  // corner of the second screen
        {QPoint(402, 100), QPoint(404, 121)},                   // left edge of the second screen
    };
    for (const Case& c : cases) {
        label->placeTip(c.at, nullptr);
        EXPECT_EQ(label->pos(), c.expected) << c.at.x() << "," << c.at.y();
        // The screen is chosen from the pointer, not from the tip, so a tip that slid over the
        // border to the neighbouring screen would fail here.
        const QRect screen = CScreenProvider::ScreenGeometry(CScreenProvider::ScreenNumberAt(c.at));
        EXPECT_TRUE(screen.contains(label->geometry())) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(ToolTipTest, AWideTipIsClampedToTheScreen)
{
    CToolTip::showText(QPoint(350, 20), QString(80, QLatin1Char('W')));
    CToolLabel* label = CToolLabel::Instance();
    ASSERT_NE(label, nullptr);
    // Guards the premise. With a width of 401 the right-edge shift alone would give 352 - 4 - 401
    // = -53, and only a tip this wide shows that x is then raised to 0.
    ASSERT_GT(label->width(), 400);
    // Wider than the screen: its left edge stays on the screen.
    EXPECT_EQ(label->x(), 0);
}

TEST_F(ToolTipTest, ShortTextExpiresAfterEightSeconds)
{
    CToolTip::showText(QPoint(10, 10), QString(20, QLatin1Char('a')));
    // Twenty characters earn no extra time, so the tip must still stand at 7.2 s and be gone by
    // 9.7 s at the latest. The margins on both sides absorb timer jitter.
    QTest::qWait(7200);
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CToolLabel::Instance() == nullptr; }, 2500));
}

TEST_F(ToolTipTest, LongTextLivesLonger)
{
    // 150 characters: 8 s + 50 x 40 ms = 10 s.
    CToolTip::showText(QPoint(10, 10), QString(150, QLatin1Char('a')));
    // At 9.3 s the basic 8 s are over, so a tip that is still visible proves the extra time for
    // the 50 characters beyond 100.
    QTest::qWait(9300);
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CToolLabel::Instance() == nullptr; }, 2500));
}

TEST_F(ToolTipTest, LeaveClosesAfterADelay)
{
    QWidget other;
    CToolTip::showText(QPoint(10, 10), QStringLiteral("tip"));
    QEvent leave(QEvent::Leave);
    // The event goes to a widget that has nothing to do with the tip, so the tip has to notice
    // events sent to other widgets. sendEvent returns after delivery, which lets the next lines
    // see the state between the start of hiding and the actual close.
    QApplication::sendEvent(&other, &leave);
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_TRUE(CToolLabel::Instance()->IsHiding());
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CToolLabel::Instance() == nullptr; }, 1500));
}

TEST_F(ToolTipTest, EmptyTextClosesAVisibleTipAfterADelay)
{
    CToolTip::showText(QPoint(10, 10), QStringLiteral("tip"));
    // With a tip on screen, empty text starts the delayed close; without one it does nothing at
    // all.
    CToolTip::showText(QPoint(10, 10), QString());
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CToolLabel::Instance() == nullptr; }, 1500));
}

TEST_F(ToolTipTest, WindowActivationClosesAtOnce)
{
    QWidget other;
    CToolTip::showText(QPoint(10, 10), QStringLiteral("tip"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&other, &activate);
    // Unlike a leave event, activation hides the tip before sendEvent returns. The object itself
    // disappears a little later, once the event loop runs.
    EXPECT_FALSE(CToolTip::isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CToolLabel::Instance() == nullptr; }, 500));
}

TEST_F(ToolTipTest, ShowingAgainRestartsTheExpiry)
{
    CToolTip::showText(QPoint(10, 10), QStringLiteral("one"));
    QTest::qWait(5000);
    // The text differs, so this counts as a new showing and the 8 s start again. Without the
    // restart the tip would have ended 8 s after the first call, 2 s before the check below.
    CToolTip::showText(QPoint(10, 10), QStringLiteral("two"));
    QTest::qWait(5000);
    // 10 s after the first showing, 5 s after the change.
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("two"));
}

TEST_F(ToolTipTest, TipRectWarningKeepsTheOldArea)
{
    QWidget widget;
    widget.setGeometry(0, 0, 100, 100);
    // The area is given in the coordinates of the widget, not of the screen, which is why the
    // later points go through mapToGlobal.
    CToolTip::showText(QPoint(10, 10), QStringLiteral("tip"), &widget, QRect(0, 0, 50, 50));
    CToolLabel* label = CToolLabel::Instance();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTipWidget(), &widget);

    s_lstWarnings.clear();
    // The handler is installed around this single call, so the count of one cannot be upset by
    // warnings from elsewhere.
    const QtMessageHandler previous = qInstallMessageHandler(CaptureWarnings);
    // A rectangle without a widget has no coordinate system. The call is refused as a whole: it
    // warns and leaves both the widget and the rectangle unchanged.
    label->setTipRect(nullptr, QRect(1, 1, 5, 5));
    qInstallMessageHandler(previous);
    ASSERT_EQ(s_lstWarnings.size(), 1);
    EXPECT_EQ(s_lstWarnings.at(0), QStringLiteral("CToolTip::setTipRect: Cannot pass null widget if rect is set"));
    EXPECT_EQ(label->GetTipWidget(), &widget);
    EXPECT_EQ(label->GetTipRect(), QRect(0, 0, 50, 50));

    // Inside the area the same text keeps the tip; outside it the tip moves.
    const QPoint before = label->pos();
    // Point (20, 20) lies in the 50 x 50 area and (80, 80) does not. Text and widget are the same
    // in both calls, so only the area decides whether the tip moves.
    CToolTip::showText(widget.mapToGlobal(QPoint(20, 20)), QStringLiteral("tip"), &widget, QRect(0, 0, 50, 50));
    EXPECT_EQ(label->pos(), before);
    CToolTip::showText(widget.mapToGlobal(QPoint(80, 80)), QStringLiteral("tip"), &widget, QRect(0, 0, 50, 50));
    EXPECT_NE(label->pos(), before);
}

TEST_F(ToolTipTest, PointerLeavingTheAreaHidesTheTip)
{
    QWidget widget;
    widget.setGeometry(0, 0, 100, 100);
    CToolTip::showText(widget.mapToGlobal(QPoint(10, 10)), QStringLiteral("tip"), &widget, QRect(0, 0, 30, 30));
    CToolLabel* label = CToolLabel::Instance();
    ASSERT_NE(label, nullptr);
    const QPointF inside = widget.mapToGlobal(QPointF(5, 5));
    // The event carries a position local to the label as well as a global one. Both are derived
    // from the same point of the widget, so they agree wherever the label was placed.
    QMouseEvent moveInside(QEvent::MouseMove, label->mapFromGlobal(inside), inside, Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(label, &moveInside);
    EXPECT_FALSE(label->IsHiding());
    const QPointF outside = widget.mapToGlobal(QPointF(60, 60));
    QMouseEvent moveOutside(QEvent::MouseMove, label->mapFromGlobal(outside), outside, Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
    // Point (60, 60) is outside the 30 x 30 area although still inside the 100 x 100 widget, so it
    // is the area that counts and not the widget.
    QApplication::sendEvent(label, &moveOutside);
    EXPECT_TRUE(label->IsHiding());
}

TEST_F(ToolTipTest, PaletteAndFont)
{
    QPalette palette = CToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor(1, 2, 3));
    // The palette is set before any label exists, so the check below shows that a newly created
    // label takes over the shared palette.
    CToolTip::setPalette(palette);
    CToolTip::showText(QPoint(10, 10), QStringLiteral("tip"));
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_EQ(CToolLabel::Instance()->palette().color(QPalette::ToolTipBase), QColor(1, 2, 3));
    EXPECT_EQ(CToolTip::palette().color(QPalette::ToolTipBase), QColor(1, 2, 3));

    QFont font = CToolTip::font();
    font.setPointSize(17);
    CToolTip::setFont(font);
    EXPECT_EQ(CToolTip::font().pointSize(), 17);
}

}  // namespace
