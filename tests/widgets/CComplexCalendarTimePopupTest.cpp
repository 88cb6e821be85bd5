// The calendar-and-time pop-up: its form, the quick half-hour choices, the hour
// and minute tables over the time field, and what "Confirm" reports.
#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

#include "KitTestSupport.h"
#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarView.h"
#include "widgets/CCalendarWidget.h"
#include "widgets/CComplexCalendarTimePopup.h"
#include "widgets/CListView.h"
#include "widgets/CTimeEdit.h"
#include "widgets/CTimeEditPopup.h"

namespace {

// Drives a real calendar-and-time pop-up through simulated mouse and key input and checks what it
// shows, hides and reports. Each test gets a fresh edit field and a pop-up built on it, with the
// inner widgets looked up by object name. Tests normally load a value and show the window through
// Open, act through the click helpers, then read the time field, the list or a signal spy. Open
// has to come before simulated clicks, since these aim at laid-out, visible widgets.
class CComplexCalendarTimePopupTest : public ::testing::Test {
protected:
    // A failed assertion here ends the setup and GoogleTest skips the test body, so tests can use
    // the looked-up pointers without checking them again.
    void SetUp() override
    {
        edit = std::make_unique<QDateTimeEdit>();
        edit->move(200, 100);
        edit->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
        popup = new CComplexCalendarTimePopup(edit.get());
        calendar = popup->findChild<CCalendarWidget*>(QStringLiteral("m_pCalendarWidget"));
        list = popup->findChild<CListView*>(QStringLiteral("m_pListView"));
        time = popup->findChild<CTimeEdit*>(QStringLiteral("m_pTimeEdit"));
        confirm = popup->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
        ASSERT_TRUE(calendar && list && time && confirm);
    }
    void Open(const QDateTime& value)
    {
        // The value is loaded before the window is shown. The position is mapped to global
        // coordinates because a pop-up is a window of its own.
        popup->SetDateTime(value);
        popup->move(edit->mapToGlobal(edit->rect().bottomLeft()));
        popup->show();
        // A fatal assertion in a helper returns only from that helper; the calling test carries
        // on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    }
    QStringList QuickPicks() const
    {
        QStringList texts;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            texts << list->model()->index(row, 0).data().toString();
        }
        return texts;
    }
    void PickQuick(int row)
    {
        // visualRect answers in viewport coordinates, so the click must go to the viewport and not
        // to the list itself.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // Clicks into the time field's text just after character position pos.
    void ClickTime(int pos)
    {
        auto* line = time->findChild<QLineEdit*>();
        // Walks one pixel at a time along the middle of the text until the cursor position there
        // equals pos, so no font widths are assumed. If the position is never met, x reaches the
        // line's width and the assertion below reports it.
        QPoint point(0, line->height() / 2);
        while (point.x() < line->width() && line->cursorPositionAt(point) != pos)
            point.rx()++;
        ASSERT_LT(point.x(), line->width()) << "no place for cursor position " << pos;
        QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, point);
    }
    QList<CTimeEditPopup*> Tables() const { return popup->findChildren<CTimeEditPopup*>(); }
    // Gives null while no table of that name exists, which is the case until a click in the time
    // field has created it.
    CTimeEditPopup* Table(const char* name) const
    {
        for (CTimeEditPopup* table : Tables()) {
            if (table->objectName() == QLatin1String(name)) return table;
        }
        return nullptr;
    }

    // The one object the fixture deletes itself. The inner widgets below belong to the pop-up and
    // must not be used after it is gone.
    std::unique_ptr<QDateTimeEdit> edit;
    CComplexCalendarTimePopup* popup = nullptr;
    CCalendarWidget* calendar = nullptr;
    CListView* list = nullptr;
    CTimeEdit* time = nullptr;
    QPushButton* confirm = nullptr;
};

TEST_F(CComplexCalendarTimePopupTest, FormHoldsCalendarQuickListTimeAndConfirm)
{
    EXPECT_EQ(popup->windowType(), Qt::Popup);
    EXPECT_EQ(popup->objectName(), QStringLiteral("CComplexCalendarTimePopupClass"));
    // With this attribute a window takes over font and palette from its parent widget, which a
    // separate window otherwise does not.
    EXPECT_TRUE(popup->testAttribute(Qt::WA_WindowPropagation));
    EXPECT_EQ(confirm->text(), QStringLiteral("Confirm"));
    EXPECT_GE(confirm->minimumWidth(), 85);
    auto* label = popup->findChild<QLabel*>(QStringLiteral("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Quick select"));
    EXPECT_EQ(time->minimumWidth(), 120);
    EXPECT_EQ(calendar->size(), QSize(183, 200));
    popup->SetDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(calendar->GetMinimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(calendar->GetMaximumDate(), QDate(2024, 12, 31));
}

// The middle entry is the half hour nearest the time, with three before and three after. Minute 15
// still rounds down whatever the seconds, so 10:15:59 centres on 10:00, while 10:16 centres on
// 10:30. Late lists run on past midnight, as 23:20 shows, but a list never begins before 00:00:
// 0:40 would centre on 00:30 and start at 23:00, so it starts at 00:00 instead.
TEST_F(CComplexCalendarTimePopupTest, QuickPicksAreSevenHalfHoursAroundTheTime)
{
    const struct {
        QTime at;
        QStringList picks;
    } cases[] = {
        {QTime(10, 7), {"08:30", "09:00", "09:30", "10:00", "10:30", "11:00", "11:30"}},
        {QTime(10, 15, 59), {"08:30", "09:00", "09:30", "10:00", "10:30", "11:00", "11:30"}},
        {QTime(10, 16), {"09:00", "09:30", "10:00", "10:30", "11:00", "11:30", "12:00"}},
        {QTime(23, 20), {"22:00", "22:30", "23:00", "23:30", "00:00", "00:30", "01:00"}},
        {QTime(0, 40), {"00:00", "00:30", "01:00", "01:30", "02:00", "02:30", "03:00"}},
        {QTime(23, 50), {"00:00", "00:30", "01:00", "01:30", "02:00", "02:30", "03:00"}},
        {QTime(1, 30), {"00:00", "00:30", "01:00", "01:30", "02:00", "02:30", "03:00"}},
        {QTime(2, 0), {"00:30", "01:00", "01:30", "02:00", "02:30", "03:00", "03:30"}},
    };
    for (const auto& c : cases) {
        // The pop-up is not shown here: loading a value alone must refill both the list and the
        // time field.
        popup->SetDateTime(QDateTime(QDate(2024, 5, 14), c.at));
        EXPECT_EQ(QuickPicks(), c.picks) << c.at.toString().toStdString();
        EXPECT_EQ(time->time(), c.at);
        EXPECT_FALSE(list->model()->flags(list->model()->index(0, 0)) & Qt::ItemIsEditable);
    }
}

TEST_F(CComplexCalendarTimePopupTest, QuickPickKeepsSecondsAndConfirmReportsIt)
{
    QSignalSpy confirmed(popup, &CComplexCalendarTimePopup::SignalNewDateSelected);
    Open(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    PickQuick(4);  // 10:30
    EXPECT_EQ(time->time(), QTime(10, 30, 42));

    // The entry already selected changes nothing.
    time->setTime(QTime(7, 7, 7));
    PickQuick(4);
    EXPECT_EQ(time->time(), QTime(7, 7, 7));
    // The list still holds the entries built around 10:07, so row 5 is 11:00 although the field
    // was set to 07:07:07. Only the seconds, 7, survive from the field.
    PickQuick(5);
    EXPECT_EQ(time->time(), QTime(11, 0, 7));
    PickQuick(4);

    // The lambda runs at once and yields the centre of the cell for 20 May, found through the
    // model so that the test does not depend on the grid's layout.
    QTest::mouseClick(calendar->findChild<CCalendarView*>()->viewport(), Qt::LeftButton, Qt::NoModifier, [this] {
        auto* model = calendar->findChild<CCalendarModel*>();
        auto* view = calendar->findChild<CCalendarView*>();
        int row = -1;
        int column = -1;
        model->CellForDate(QDate(2024, 5, 20), &row, &column);
        return view->visualRect(model->index(row, column)).center();
    }());
    EXPECT_TRUE(popup->isVisible());  // a day click does not close the pop-up
    confirm->click();
    EXPECT_FALSE(popup->isVisible());
    // One report carries both changes: the clicked day and the 10:30 pick with the field's 7
    // seconds.
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 5, 20), QTime(10, 30, 7)));

    // Reloading clears the list's selection; "Confirm" without a change reports nothing.
    Open(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
    confirm->click();
    EXPECT_EQ(confirmed.count(), 1);
}

// A date typed into the calendar and "Confirm" before the typing pause ends: the typed
// date is the one confirmed.
TEST_F(CComplexCalendarTimePopupTest, ConfirmTakesADateStillBeingTyped)
{
    // Day comes first in this format, so typing "20" replaces the day and leaves May 2024 alone.
    calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));  // "dd/MM/yyyy"
    QSignalSpy confirmed(popup, &CComplexCalendarTimePopup::SignalNewDateSelected);
    Open(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    QTest::keyClicks(calendar->findChild<CCalendarView*>(), QStringLiteral("20"));
    confirm->click();
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 5, 20), QTime(10, 7, 42)));
}

TEST_F(CComplexCalendarTimePopupTest, TimeFieldClicksOpenTheTableOfTheSection)
{
    // Fixes the character positions used below: 1 lies between the hour digits, 4 between the
    // minute digits and 7 between the second digits.
    time->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    Open(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    EXPECT_TRUE(Tables().isEmpty());

    ClickTime(1);
    CTimeEditPopup* hours = Table("HourTimeEditPopupClass");
    ASSERT_NE(hours, nullptr);
    EXPECT_TRUE(hours->isVisible());
    EXPECT_EQ(hours->parentWidget()->objectName(), QStringLiteral("frame"));
    const QPoint corner = time->geometry().topRight();
    // The table extends up and to the left from the field's top right corner. With the corner at x
    // 150 and a table 100 wide, it starts at x 50.
    EXPECT_EQ(hours->pos(), QPoint(corner.x() - hours->width(), corner.y() - hours->height()));

    // A value of the table goes into the hour.
    QTableWidget* table = hours->GetTableWidget();
    // A press without a release is enough to take the value and hide the table. Row 3, column 5
    // holds 23.
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(3, 5)).center());
    EXPECT_FALSE(hours->isVisible());
    EXPECT_EQ(time->time(), QTime(23, 7, 42));

    // Minutes and seconds share the minute table, which takes the hour table's corner.
    ClickTime(1);
    EXPECT_TRUE(hours->isVisible());
    ClickTime(4);
    CTimeEditPopup* minutes = Table("MinuteTimeEditPopupClass");
    ASSERT_NE(minutes, nullptr);
    EXPECT_FALSE(hours->isVisible());
    EXPECT_TRUE(minutes->isVisible());
    EXPECT_EQ(minutes->pos(), QPoint(corner.x() - minutes->width(), corner.y() - minutes->height()));
    // The table stays open but now serves the seconds: the 35 picked below lands there and the
    // minute remains 7.
    ClickTime(7);
    EXPECT_TRUE(minutes->isVisible());
    table = minutes->GetTableWidget();
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(1, 1)).center());
    EXPECT_EQ(time->time(), QTime(23, 7, 35));
    // Tables are kept and shown again, so four clicks over three sections leave just two.
    EXPECT_EQ(Tables().size(), 2);
}

TEST_F(CComplexCalendarTimePopupTest, OpenTablesHideOnOtherClicks)
{
    time->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    Open(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    ClickTime(1);
    CTimeEditPopup* hours = Table("HourTimeEditPopupClass");
    ASSERT_NE(hours, nullptr);

    // Each action must hide the table while leaving the pop-up open: a month change, a quick pick,
    // a press on the pop-up's own surface and a day click signalled by the calendar.
    const std::function<void()> actions[] = {
        [this] { calendar->ShowNextMonth(); },
        [this] { PickQuick(2); },
        [this] {
            QMouseEvent press(QEvent::MouseButtonPress, QPoint(2, 2), popup->mapToGlobal(QPoint(2, 2)), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(popup, &press);
        },
        [this] { emit calendar->clicked(QDate(2024, 5, 3)); },
    };
    for (const auto& action : actions) {
        // On the first round the table is already open, so this also checks that a second click on
        // the same section does not toggle it shut.
        ClickTime(1);
        ASSERT_TRUE(hours->isVisible());
        action();
        EXPECT_FALSE(hours->isVisible());
        EXPECT_TRUE(popup->isVisible());
    }

    // A press outside closes the pop-up and reports nothing.
    QSignalSpy confirmed(popup, &CComplexCalendarTimePopup::SignalNewDateSelected);
    ClickTime(1);
    // Makes a change that "Confirm" would report, so the zero count below proves that closing
    // drops it.
    calendar->SetSelectedDate(QDate(2024, 5, 9));
    // Negative coordinates lie outside the window. The event is sent straight to the pop-up
    // because an open Qt pop-up also receives presses made outside it.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(-20, -20), popup->mapToGlobal(QPoint(-20, -20)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(hours->isVisible());
    EXPECT_EQ(confirmed.count(), 0);
}

}  // namespace
