// Level slider: groove clicks, grab offset while dragging, snapping to the
// labels, the two signals and the value tip.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/CPelmorStyle.h"
#include "widgets/CScheduleComBoBox.h"
#include "widgets/CSlider.h"
#include "widgets/CToolTip.h"

namespace {

// Exposes the style option of the slider to the tests.
class ProbeSlider : public CSlider {
public:
    using CSlider::CSlider;

    // Asks the style for the rectangle afresh on each call, so the answer follows the current
    // value, size, range and style. initStyleOption is protected in QSlider, which is why the
    // tests need a subclass to reach it.
    QRect SubRect(QStyle::SubControl sc) const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_Slider, &opt, sc, this);
    }
    QRect Handle() const { return SubRect(QStyle::SC_SliderHandle); }
    QRect Groove() const { return SubRect(QStyle::SC_SliderGroove); }
    // Where the centre of the handle stands for a value.
    QPoint CentreFor(int iValue)
    {
        // The slider really moves to iValue and back, so the position comes from the style's own
        // arithmetic and not from a copy of it here. Some tests call this while a spy on
        // SignalLevelChanged is already counting, so they rely on a plain setValue not emitting
        // that signal.
        const int iOld = value();
        setValue(iValue);
        const QPoint pt = Handle().center();
        setValue(iOld);
        return pt;
    }
};

// Gives each test a fresh, visible horizontal slider. With 220 pixels for the values 0 to 100, one
// value step is about two pixels, which is why positions are compared with a tolerance of 2.
class CSliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        slider = std::make_unique<ProbeSlider>(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->resize(220, 30);
        slider->show();
        // A fatal failure in SetUp makes the test body be skipped, while TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(slider.get()));
    }
    void TearDown() override
    {
        // The tip is reached through static functions and does not belong to the slider. Left
        // visible, it would leak into the next test, and one test expects no tip after a press.
        CToolTip::hideText();
        slider.reset();
    }

    // A point on the groove, away from the handle.
    QPoint GroovePoint(int x) const { return QPoint(x, slider->Groove().center().y()); }

    std::unique_ptr<ProbeSlider> slider;
};

TEST_F(CSliderTest, GrooveClickPutsHandleCentreUnderPointer)
{
    // The slider is not reset between the clicks, so each one starts with the handle where the
    // previous click left it.
    for (int x : {60, 120, 180}) {
        QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, GroovePoint(x));
        EXPECT_NEAR(slider->Handle().center().x(), x, 2) << "click at " << x;
    }
}

TEST_F(CSliderTest, GrooveClickUnderKitStyle)
{
    CPelmorStyle style;
    // setStyle does not take ownership. The slider belongs to the fixture and outlives this local
    // style, so the style has to be taken off again before the test returns.
    slider->setStyle(&style);
    QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, GroovePoint(150));
    EXPECT_NEAR(slider->Handle().center().x(), 150, 2);
    EXPECT_EQ(slider->Handle().height(), 10);
    slider->setStyle(nullptr);
}

TEST_F(CSliderTest, DragKeepsGrabOffset)
{
    slider->setValue(20);
    const QRect handle = slider->Handle();
    // Grabs the handle two pixels inside its left edge and not at the centre. If a press pulled
    // the centre under the pointer, the left edge would no longer move by exactly the pointer's
    // distance.
    const QPoint grab(handle.left() + 2, handle.center().y());
    QSignalSpy released(slider.get(), &CSlider::SignalSliderChangedReleased);

    QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, grab);
    EXPECT_TRUE(slider->isSliderDown());
    QTest::mouseMove(slider.get(), grab + QPoint(40, 0));
    EXPECT_NEAR(slider->Handle().left(), handle.left() + 40, 2);
    QTest::mouseMove(slider.get(), grab + QPoint(60, 0));
    // The moves alone must not emit the signal; it comes once, on release, with the final value.
    EXPECT_TRUE(released.isEmpty());
    QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, grab + QPoint(60, 0));

    EXPECT_FALSE(slider->isSliderDown());
    EXPECT_NEAR(slider->Handle().left(), handle.left() + 60, 2);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), slider->value());
    EXPECT_GT(slider->value(), 20);
}

TEST_F(CSliderTest, PressAndReleaseWithoutMoveReportsNothing)
{
    slider->setValue(30);
    QSignalSpy released(slider.get(), &CSlider::SignalSliderChangedReleased);
    // mouseClick sends press and release at the same point with no move between, so the value has
    // no reason to change and no report is due.
    const QPoint onHandle = slider->Handle().center();
    QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, onHandle);
    EXPECT_EQ(slider->value(), 30);
    EXPECT_TRUE(released.isEmpty());
}

TEST_F(CSliderTest, IgnoredPressesChangeAndReportNothing)
{
    slider->setValue(10);
    QSignalSpy released(slider.get(), &CSlider::SignalSliderChangedReleased);

    // Only the left button is a page-step button with Qt's styles.
    QTest::mouseClick(slider.get(), Qt::RightButton, Qt::NoModifier, GroovePoint(180));
    EXPECT_EQ(slider->value(), 10);

    // An empty range takes no press at all.
    slider->setRange(40, 40);
    QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, GroovePoint(180));
    // The 40 comes from setRange, which clamps the old value 10 into the new range; the click adds
    // nothing to it.
    EXPECT_EQ(slider->value(), 40);
    EXPECT_TRUE(released.isEmpty());
}

TEST_F(CSliderTest, GrooveClickSnapsToLabels)
{
    ASSERT_TRUE(slider->SetLabels({"A", "B", "C"}));
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
    slider->SetShowTip(true);
    QSignalSpy level(slider.get(), &CSlider::SignalLevelChanged);

    // The three labels stand at 0, 50 and 100. From 60 it is 10 to "B" and 40 to "C", so the click
    // lands on 50 and the signal carries the label index 1.
    const QPoint near60 = GroovePoint(slider->CentreFor(60).x());
    QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, near60);
    EXPECT_EQ(slider->value(), 50);
    ASSERT_EQ(level.count(), 1);
    EXPECT_EQ(level.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), QString("B"));

    // Exactly between two labels goes to the upper one.
    slider->setValue(0);
    level.clear();
    QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, GroovePoint(slider->CentreFor(75).x()));
    EXPECT_EQ(slider->value(), 100);
    ASSERT_EQ(level.count(), 1);
    EXPECT_EQ(level.at(0).at(0).toInt(), 2);
}

TEST_F(CSliderTest, ClickSnappingToCurrentValueEmitsNoLevel)
{
    ASSERT_TRUE(slider->SetLabels({"A", "B", "C"}));
    slider->SetShowTip(true);
    slider->setValue(50);
    QSignalSpy level(slider.get(), &CSlider::SignalLevelChanged);
    // 40 snaps up to 50, which the slider already holds, so the level does not change although the
    // groove was clicked away from the handle.
    const QPoint near40 = GroovePoint(slider->CentreFor(40).x());
    // Press and release are sent apart to look at the state between them: the press shows no tip,
    // the release does.
    QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, near40);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_TRUE(level.isEmpty());
    EXPECT_FALSE(CToolTip::isVisible());
    // The release shows the value's label as usual.
    QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, near40);
    EXPECT_TRUE(level.isEmpty());
    EXPECT_EQ(CToolTip::text(), QString("B"));
}

TEST_F(CSliderTest, HandleReleaseSnapsToNearestLabel)
{
    ASSERT_TRUE(slider->SetLabels({"low", "mid", "high"}));
    QSignalSpy level(slider.get(), &CSlider::SignalLevelChanged);
    const QPoint start = slider->Handle().center();
    // Must be worked out before the press, because CentreFor moves the handle while it measures.
    // The value 40 is 10 from the middle label and 40 from the first, so the release settles on
    // 50.
    const QPoint target(slider->CentreFor(40).x(), start.y());
    QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(slider.get(), target);
    QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_EQ(slider->value(), 50);
    ASSERT_EQ(level.count(), 1);
    EXPECT_EQ(level.at(0).at(0).toInt(), 1);
}

TEST_F(CSliderTest, FewerThanThreeLabelsAreRefused)
{
    // Three labels are the minimum. A refused call returns false and leaves both the label list
    // and the tick marks as they were.
    EXPECT_FALSE(slider->SetLabels({"on", "off"}));
    EXPECT_FALSE(slider->SetLabels({}));
    EXPECT_TRUE(slider->GetLabels().isEmpty());
    EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
    // Without labels a groove click is not snapped.
    QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, GroovePoint(slider->CentreFor(37).x()));
    // One pixel is about half a value step, so the click may land one value off.
    EXPECT_NEAR(slider->value(), 37, 1);
}

TEST_F(CSliderTest, TipFollowsHoverAndDrag)
{
    slider->SetShowTip(true);
    slider->setValue(42);
    // The enter event is built by hand so that the test does not depend on where the real pointer
    // is. The local and the window position are equal because the slider is itself the top-level
    // window.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(slider->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(slider.get(), &enter);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), QString("42"));

    const QPoint start = slider->Handle().center();
    QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(slider.get(), start + QPoint(30, 0));
    // Keeps the text of the first move, so that the later check proves the tip changed during the
    // drag and did not merely match once.
    const QString first = CToolTip::text();
    EXPECT_EQ(first, QString::number(slider->value()));
    QTest::mouseMove(slider.get(), start + QPoint(50, 0));
    EXPECT_EQ(CToolTip::text(), QString::number(slider->value()));
    EXPECT_NE(CToolTip::text(), first);
    QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(50, 0));
}

TEST(CScheduleComBoBoxTest, OpeningAsksForTheDialog)
{
    CScheduleComBoBox box;
    box.addItems({"one", "two"});
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &CScheduleComBoBox::ShowDialog);
    // Opening the box emits ShowDialog in place of showing the list, so the item view stays
    // hidden.
    box.showPopup();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(box.view()->isVisible());
    // QComboBox opens its list on F4 through the same virtual showPopup, so the keyboard route has
    // to end in the signal too.
    QTest::keyClick(&box, Qt::Key_F4);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(box.view()->isVisible());
}

}  // namespace
