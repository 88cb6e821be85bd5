// Status strip: the clock, the two meters and the detail pop-up.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/StatusMoreWidget.h"
#include "widgets/StatusWidget.h"

namespace {

// Puts the strip at a fixed place and size so that the pop-up position can be worked out. The
// pop-up and labels are children of the strip and are deleted with it, so the raw pointers must
// not be used after the strip is gone.
class StatusWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        strip = std::make_unique<StatusWidget>();
        strip->move(300, 200);
        strip->resize(220, 44);
        strip->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get()));
        more = strip->findChild<StatusMoreWidget*>();
        ASSERT_NE(more, nullptr);
        timeLabel = strip->findChild<QLabel*>("TimeLabel");
        dateLabel = strip->findChild<QLabel*>("DateLabel");
        ASSERT_NE(timeLabel, nullptr);
        ASSERT_NE(dateLabel, nullptr);
    }
    // Sends a made-up enter event, so the pop-up opens without moving the real cursor. Delivery is
    // synchronous, so the result can be checked on the next line.
    void Enter()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(strip->mapToGlobal(QPoint(5, 5))));
        QApplication::sendEvent(strip.get(), &enter);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(strip.get(), &leave);
    }

    std::unique_ptr<StatusWidget> strip;
    StatusMoreWidget* more = nullptr;
    QLabel* timeLabel = nullptr;
    QLabel* dateLabel = nullptr;
};

TEST_F(StatusWidgetTest, ClockShowsTimeAndIsoDateAndAdvances)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timeLabel->text().isEmpty(); }, 3000));
    const QTime shown = QTime::fromString(timeLabel->text(), "hh:mm:ss");
    ASSERT_TRUE(shown.isValid()) << timeLabel->text().toStdString();
    const int drift = qAbs(shown.secsTo(QTime::currentTime()));
    // QTime knows no date, so a wrap at midnight looks like almost a day: from 23:59:59 to
    // 00:00:01 is 86398 seconds apart, which the second condition lets through.
    EXPECT_TRUE(drift <= 3 || drift >= 86400 - 3) << drift;

    const QDate date = QDate::fromString(dateLabel->text(), "yyyy-MM-dd");
    ASSERT_TRUE(date.isValid()) << dateLabel->text().toStdString();
    // One day of slack covers midnight falling between the label's update and this check.
    EXPECT_LE(qAbs(date.daysTo(QDate::currentDate())), 1);

    const QString first = timeLabel->text();
    EXPECT_TRUE(QTest::qWaitFor([&] { return timeLabel->text() != first; }, 5000));
}

TEST_F(StatusWidgetTest, MetersAtLevelZeroAreAllGreen)
{
    auto* cpu = strip->findChild<QLabel*>("CpuLabel");
    auto* net = strip->findChild<QLabel*>("NetworkLabel");
    ASSERT_NE(cpu, nullptr);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(cpu->width(), 43);
    const QImage img = strip->grab().toImage();
    const QColor green(134, 183, 66);
    for (QLabel* label : {cpu, net}) {
        const QRect rc = label->geometry();
        // QRect::right() is the last column inside the label, so adding 2 leaves a one-pixel gap
        // before the first bar.
        const int left = rc.right() + 2;
        // Integer division makes each bar 4 pixels wide. Sampling 2 pixels in hits the middle,
        // from left + 2 for the first bar to left + 38 for the tenth.
        const int bar = 41 / 10;
        for (int i = 0; i < 10; ++i) {
            const QPoint inside(left + i * bar + bar / 2, rc.center().y());
            EXPECT_EQ(QColor(img.pixel(inside)), green) << label->objectName().toStdString() << " bar " << i;
        }
    }
}

TEST_F(StatusWidgetTest, PopupOpensUnderTheRightEndAndClosesOnLeave)
{
    EXPECT_TRUE(more->isHidden());
    Enter();
    ASSERT_TRUE(more->isVisible());
    // The pop-up hangs from the strip's last row, with its width measured back from the last
    // column. In a 220x44 strip, a pop-up 150 wide starts at local (69, 43).
    const QPoint expected = strip->mapToGlobal(QPoint(strip->width() - 1 - more->width(), strip->height() - 1));
    EXPECT_EQ(more->pos(), expected);
    Leave();
    EXPECT_TRUE(more->isHidden());
}

TEST_F(StatusWidgetTest, PopupClosesOnKeysAndOnClicksOutside)
{
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F4}) {
        // Every key in the list closes the pop-up, so it has to be opened again on each round.
        Enter();
        ASSERT_TRUE(more->isVisible());
        // Qt sends ShortcutOverride ahead of the key press itself, and the pop-up already closes
        // at this stage.
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier);
        QApplication::sendEvent(more, &override);
        EXPECT_TRUE(more->isHidden()) << "key " << key;
    }

    Enter();
    QKeyEvent other(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(more, &other);
    EXPECT_TRUE(more->isVisible());

    // A press inside leaves it open, one outside closes it.
    QTest::mouseClick(more, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(more->isVisible());
    // Negative coordinates lie left of and above the pop-up. An open Qt pop-up still receives such
    // presses, which is how it can notice a click elsewhere.
    QTest::mousePress(more, Qt::LeftButton, Qt::NoModifier, QPoint(-40, -40));
    EXPECT_TRUE(more->isHidden());
    // With this attribute Qt does not replay the closing press to the widget underneath, so one
    // click does not do two things.
    EXPECT_TRUE(more->testAttribute(Qt::WA_NoMouseReplay));
}

TEST_F(StatusWidgetTest, LoginTimeIsEmptyUntilSet)
{
    EXPECT_EQ(more->GetLoginTimeText(), QString());
    // Set through the strip but read from the pop-up, which shows that the strip passes the value
    // on. Time comes first and fields are zero-padded, so 9:07 on 5 March reads "09:07
    // 2024-03-05".
    strip->SetLoginTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    EXPECT_EQ(more->GetLoginTimeText(), QString("09:07 2024-03-05"));
    // A default QDateTime is invalid and has to clear the text again.
    more->SetLoginTime(QDateTime());
    EXPECT_EQ(more->GetLoginTimeText(), QString());
}

}  // namespace
