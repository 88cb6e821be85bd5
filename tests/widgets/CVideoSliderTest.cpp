// The video position slider and the playback-speed slider with its label row.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/CIntervalLabel.h"
#include "widgets/CIntervalSlider.h"
#include "widgets/CVideoSlider.h"

namespace {

// A point on the groove of a horizontal slider, at the given fraction of its length.
QPoint GroovePoint(QSlider* slider, double fraction)
{
    // At 0.8 of a 200 by 24 slider this gives x = 160 and y = 12; the cast cuts off any fraction
    // of a pixel.
    return QPoint(static_cast<int>(slider->width() * fraction), slider->height() / 2);
}

TEST(CVideoSliderTest, ReportsReleasesAndCanIgnoreTheMouse)
{
    CVideoSlider slider;
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.tickPosition(), QSlider::NoTicks);
    EXPECT_TRUE(slider.IsMouseEnabled());
    slider.setRange(0, 100);
    slider.resize(200, 24);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));

    QSignalSpy released(&slider, &CVideoSlider::SliderRelease);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, GroovePoint(&slider, 0.8));
    EXPECT_EQ(released.count(), 1);
    const int clickedValue = slider.value();
    // Only movement away from 0 is asked for, since the exact value of a click can depend on how
    // the style lays out groove and handle.
    EXPECT_GT(clickedValue, 0);

    slider.SetMouseEnabled(false);
    slider.setValue(50);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, GroovePoint(&slider, 0.1));
    QTest::mouseDClick(&slider, Qt::LeftButton, Qt::NoModifier, GroovePoint(&slider, 0.1));
    // A drag move built by hand: no button changes, but the left one counts as held.
    QMouseEvent move(QEvent::MouseMove, GroovePoint(&slider, 0.9), slider.mapToGlobal(GroovePoint(&slider, 0.9)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &move);
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(released.count(), 1);

    // The keyboard still moves it.
    QTest::keyClick(&slider, Qt::Key_Right);
    // One press of the arrow key is one single step, so 50 becomes 51.
    EXPECT_EQ(slider.value(), 51);
}

class CIntervalSliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        speed = std::make_unique<CIntervalSlider>();
        speed->resize(240, 46);
        slider = speed->GetSlider();
        label = speed->GetLabel();
    }
    // Holds the widget under test. The two pointers below are taken from it in SetUp and are meant
    // for use only while it lives.
    std::unique_ptr<CIntervalSlider> speed;
    CVideoSlider* slider = nullptr;
    CIntervalLabel* label = nullptr;
};

TEST_F(CIntervalSliderTest, ReleasesSnapToTheNearestStep)
{
    EXPECT_EQ(slider->objectName(), QStringLiteral("m_pSlider"));
    EXPECT_EQ(label->objectName(), QStringLiteral("m_pLabel"));
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 96);
    EXPECT_EQ(speed->maximumHeight(), 46);
    EXPECT_EQ(label->GetLabels(), (QStringList{"8x", "4x", "2x", "1x", "1/2x", "1/4x", "1/8x"}));

    QSignalSpy multiple(speed.get(), &CIntervalSlider::SetMultiple);
    // Seven labels over 0 to 96 lie 16 apart, and a release goes to the nearest one, which matches
    // index = (value + 8) / 16 in whole numbers. For 7 that is 15 / 16 = 0, for 8 it is 1, and for
    // 87 it is 95 / 16 = 5, at position 80. Halfway values go up.
    const struct {
        int value;
        int position;
        int index;
    } cases[] = {{0, 0, 0},   {7, 0, 0},   {8, 16, 1},  {24, 32, 2}, {40, 48, 3},
                 {47, 48, 3}, {87, 80, 5}, {88, 96, 6}, {90, 96, 6}, {96, 96, 6}};
    for (const auto& c : cases) {
        slider->setValue(c.value);
        // Cleared after setValue, so that the single entry asked for below comes from the release.
        multiple.clear();
        emit slider->SliderRelease();
        EXPECT_EQ(slider->value(), c.position) << "at " << c.value;
        ASSERT_EQ(multiple.count(), 1);
        EXPECT_EQ(multiple.at(0).at(0).toInt(), c.index) << "at " << c.value;
    }
}

TEST_F(CIntervalSliderTest, ResetToMiddleShowsOneTimesQuietly)
{
    QSignalSpy multiple(speed.get(), &CIntervalSlider::SetMultiple);
    slider->setValue(10);
    speed->ResetToMiddle();
    // 48 is 3 * 16, the step of the label 1x; SetMultiple must stay silent although the slider
    // moves there from 10.
    EXPECT_EQ(slider->value(), 48);
    EXPECT_EQ(multiple.count(), 0);
}

TEST_F(CIntervalSliderTest, MouseReleaseOnTheSliderSnaps)
{
    speed->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(speed.get()));
    QSignalSpy multiple(speed.get(), &CIntervalSlider::SetMultiple);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, GroovePoint(slider, 0.98));
    ASSERT_EQ(multiple.count(), 1);
    // Which step the click ends on can depend on the style, so only a multiple of 16 is asked for.
    EXPECT_EQ(slider->value() % 16, 0);

    // A slider that ignores the mouse ignores clicks.
    slider->SetMouseEnabled(false);
    const int before = slider->value();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, GroovePoint(slider, 0.02));
    EXPECT_EQ(slider->value(), before);
    EXPECT_EQ(multiple.count(), 1);
}

TEST(CIntervalLabelTest, LabelsNeedTwoAndHugTheEnds)
{
    CIntervalLabel label;
    EXPECT_EQ(label.GetCount(), 0);
    label.SetLabels({QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ccc")});
    label.SetLabels({QStringLiteral("only")});
    label.SetLabels({});
    // A list needs at least two labels: the single one and the empty list are both refused, and
    // the three set before remain.
    EXPECT_EQ(label.GetCount(), 3);

    const QSize size(200, 30);
    const QRect first = label.LabelRect(0, size);
    const QRect middle = label.LabelRect(1, size);
    const QRect last = label.LabelRect(2, size);
    EXPECT_EQ(first.left(), 0);
    EXPECT_EQ(first.top(), 0);
    EXPECT_EQ(first.height(), 30);  // the whole row: centred vertically
    EXPECT_EQ(middle.center().x(), 100);
    EXPECT_LE(qAbs(middle.center().y() - 15), 1);
    EXPECT_EQ(last.right(), 199);  // ends at the right edge
    EXPECT_EQ(last.top(), 0);
    EXPECT_LT(last.height(), 30);  // and sits at the top of the row
    // Index 3 is one past the last label and gives an invalid rectangle.
    EXPECT_FALSE(label.LabelRect(3, size).isValid());

    label.resize(size);
    const QImage image = label.grab().toImage();
    // The grabbed image is measured in device pixels: at a ratio of 2 it is 400 by 60.
    EXPECT_EQ(image.size(), size * label.devicePixelRatio());
}

}  // namespace
