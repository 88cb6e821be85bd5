// Typing a date into the calendar: the section validators, the date being typed
// after a format, and the navigator's label, keys and accept delay.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "KitTestSupport.h"
#include "widgets/CCalendarDateValidator.h"
#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarTextNavigator.h"
#include "widgets/CCalendarView.h"
#include "widgets/CCalendarWidget.h"
#include "widgets/QCalendarDayValidator.h"
#include "widgets/QCalendarMonthValidator.h"
#include "widgets/QCalendarYearValidator.h"

using Korvane::QCalendarDateSectionValidator;
using Korvane::QCalendarDayValidator;
using Korvane::QCalendarMonthValidator;
using Korvane::QCalendarYearValidator;

namespace {

// Checks run from the smallest part up to a live calendar window. A section validator takes one
// key at a time and answers whether the section stays current, is complete or is to be left
// backwards. The date validator passes key events to its current section and uses that answer to
// pick the next one. The navigator catches the view's keys, shows the date being typed in a label
// and keeps it apart from the selected date until it is accepted. Steps within a test build on
// each other, so the keys sent earlier decide what later lines expect.
constexpr auto kNext = QCalendarDateSectionValidator::MoveToNext;
constexpr auto kStay = QCalendarDateSectionValidator::StayInSection;
constexpr auto kPrevious = QCalendarDateSectionValidator::MoveToPrevious;

// The text stays empty for keys such as Backspace and the arrows. Digits get theirs from the
// caller, so the event carries both key code and character.
QKeyEvent Key(int key, const QString& text = QString())
{
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text);
}

void Type(CCalendarDateValidator& validator, const QString& digits)
{
    for (QChar ch : digits) {
        // The key codes for 0 to 9 are consecutive, so '3' becomes Qt::Key_0 + 3. Only digits may
        // be passed, because digitValue() is -1 for other characters.
        QKeyEvent event = Key(Qt::Key_0 + ch.digitValue(), QString(ch));
        validator.HandleKeyEvent(&event);
    }
}

TEST(CalendarSectionValidatorTest, DayAndMonthKeys)
{
    QCalendarDayValidator day;
    day.SetDate(QDate(2024, 5, 31));
    // The day wraps at both ends of its range: Up from 31 gives 1, and Down from 1 gives 31 again.
    EXPECT_EQ(day.HandleKey(Qt::Key_Up), kStay);
    EXPECT_EQ(day.GetValue(), 1);
    EXPECT_EQ(day.HandleKey(Qt::Key_Down), kStay);
    EXPECT_EQ(day.GetValue(), 31);

    // The first digit replaces the old value instead of being added to it, so 31 becomes 3. The
    // second makes 3 * 10 + 5 = 35, which also completes the section and sets the position back to
    // 0.
    EXPECT_EQ(day.HandleKey(Qt::Key_3), kStay);
    EXPECT_EQ(day.GetValue(), 3);
    EXPECT_EQ(day.HandleKey(Qt::Key_5), kNext);
    EXPECT_EQ(day.GetValue(), 31);  // 35 is held to 31
    EXPECT_EQ(day.GetPosition(), 0);

    QCalendarMonthValidator month;
    month.SetDate(QDate(2024, 1, 15));
    EXPECT_EQ(month.HandleKey(Qt::Key_Down), kStay);
    EXPECT_EQ(month.GetValue(), 12);
    EXPECT_EQ(month.HandleKey(Qt::Key_Up), kStay);
    EXPECT_EQ(month.GetValue(), 1);
    // Digits 1 and 9 make 19, which is held to 12. The section is left only on the second digit.
    EXPECT_EQ(month.HandleKey(Qt::Key_1), kStay);
    EXPECT_EQ(month.HandleKey(Qt::Key_9), kNext);
    EXPECT_EQ(month.GetValue(), 12);
    // A key that is not a digit changes neither the value nor the section.
    EXPECT_EQ(month.HandleKey(Qt::Key_A), kStay);
    EXPECT_EQ(month.GetValue(), 12);

    // Backspace: one digit back, then back to the old value and the previous section.
    month.SetDate(QDate(2024, 7, 1));
    EXPECT_EQ(month.HandleKey(Qt::Key_1), kStay);
    EXPECT_EQ(month.HandleKey(Qt::Key_Backspace), kPrevious);
    EXPECT_EQ(month.GetValue(), 7);
    // This validator still holds 31 from the digits typed above. Backspace takes off the last
    // digit, 31 / 10 = 3, and keeps the section current because one digit is left.
    EXPECT_EQ(day.HandleKey(Qt::Key_Backspace), kStay);  // from position 0 the position wraps to 1
    EXPECT_EQ(day.GetValue(), 3);
}

TEST(CalendarSectionValidatorTest, YearDigitsReplaceTheYearFromTheRight)
{
    QCalendarYearValidator year;
    year.SetDate(QDate(2000, 1, 1));
    // Typed digits cover the right end of the year that was set, here 2000: "1" gives 2001, "19"
    // gives 2019, "199" gives 2199. Only the fourth digit replaces the whole year and moves on.
    const struct {
        int key;
        int value;
        QCalendarDateSectionValidator::Section move;
    } steps[] = {
        {Qt::Key_1, 2001, kStay}, {Qt::Key_9, 2019, kStay}, {Qt::Key_9, 2199, kStay}, {Qt::Key_5, 1995, kNext}};
    for (const auto& step : steps) {
        EXPECT_EQ(year.HandleKey(step.key), step.move);
        EXPECT_EQ(year.GetValue(), step.value);
    }
    year.SetDate(QDate(2000, 1, 1));
    year.HandleKey(Qt::Key_1);
    year.HandleKey(Qt::Key_9);
    // Each Backspace rebuilds the year from the digits that remain: "19" shrinks to "1", giving
    // 2001. Without digits the year set before typing returns and the previous section is asked
    // for.
    EXPECT_EQ(year.HandleKey(Qt::Key_Backspace), kStay);
    EXPECT_EQ(year.GetValue(), 2001);
    EXPECT_EQ(year.HandleKey(Qt::Key_Backspace), kPrevious);
    EXPECT_EQ(year.GetValue(), 2000);

    // No wrap: Up and Down just count.
    year.SetDate(QDate(9999, 1, 1));
    year.HandleKey(Qt::Key_Up);
    EXPECT_EQ(year.GetValue(), 10000);
}

TEST(CalendarSectionValidatorTest, ApplyingHoldsTheDateValid)
{
    const struct {
        const char* name;
        QDate date;
        int key1;
        int key2;
        QDate expected;
    } cases[] = {
        {"day 31 in a 30-day month", QDate(2024, 4, 10), Qt::Key_3, Qt::Key_1, QDate(2024, 4, 30)},
        {"day 31 in February", QDate(2023, 2, 1), Qt::Key_3, Qt::Key_1, QDate(2023, 2, 28)},
        {"day 0 becomes 1", QDate(2024, 4, 10), Qt::Key_0, Qt::Key_0, QDate(2024, 4, 1)},
    };
    // The typed value is fitted to a real date only when it is applied. Two digits "31" give 30 in
    // April and 28 in February 2023, while "00" is raised to day 1.
    for (const auto& c : cases) {
        QCalendarDayValidator day;
        day.SetDate(c.date);
        day.HandleKey(c.key1);
        day.HandleKey(c.key2);
        EXPECT_EQ(day.ApplyToDate(c.date), c.expected) << c.name;
    }

    QCalendarMonthValidator month;
    month.SetDate(QDate(2024, 3, 31));
    // The "0" waits as the first digit of the month, so the "2" that follows makes "02".
    // ApplyToDate gets the original 31 March both times, so the day is cut to 29 for February 2024
    // without being affected by the earlier call.
    month.HandleKey(Qt::Key_0);
    EXPECT_EQ(month.ApplyToDate(QDate(2024, 3, 31)), QDate(2024, 1, 31));  // month 0 is held to 1
    month.HandleKey(Qt::Key_2);
    EXPECT_EQ(month.ApplyToDate(QDate(2024, 3, 31)), QDate(2024, 2, 29));

    QCalendarYearValidator year;
    year.SetDate(QDate(2024, 2, 29));
    // The validator itself keeps year 0; the correction happens in ApplyToDate, where the day must
    // then be checked again for the corrected year.
    for (int key : {Qt::Key_0, Qt::Key_0, Qt::Key_0, Qt::Key_0})
        year.HandleKey(key);
    EXPECT_EQ(year.GetValue(), 0);
    EXPECT_EQ(year.ApplyToDate(QDate(2024, 2, 29)), QDate(1, 2, 28));  // year 0 is year 1, not a leap year
}

TEST(CalendarSectionValidatorTest, TextsOfEditedAndShownSections)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate date(2024, 3, 5);  // a Tuesday
    QCalendarDayValidator day;
    day.SetLocale(english);
    day.SetDate(date);
    // Text() without arguments is the section being edited. With nothing typed the whole padded
    // number is bold; after "2" only the typed digit is, and the leading zero is mere padding.
    EXPECT_EQ(day.Text(), QStringLiteral("<b>05</b>"));
    day.HandleKey(Qt::Key_2);
    EXPECT_EQ(day.Text(), QStringLiteral("0<b>2</b>"));
    // With a date and a count, Text() shows that date rather than the typed value: 5 appears
    // although 2 has been typed. The count works like repeated format letters, from a bare number
    // through a padded one to the short and the long name.
    EXPECT_EQ(day.Text(date, 1), QStringLiteral("5"));
    EXPECT_EQ(day.Text(date, 2), QStringLiteral("05"));
    EXPECT_EQ(day.Text(date, 3), QStringLiteral("Tue"));
    EXPECT_EQ(day.Text(date, 4), QStringLiteral("Tuesday"));

    QCalendarMonthValidator month;
    month.SetLocale(english);
    EXPECT_EQ(month.Text(date, 1), QStringLiteral("3"));
    EXPECT_EQ(month.Text(date, 2), QStringLiteral("03"));
    EXPECT_EQ(month.Text(date, 3), QStringLiteral("Mar"));
    EXPECT_EQ(month.Text(date, 4), QStringLiteral("March"));

    QCalendarYearValidator year;
    year.SetDate(QDate(7, 1, 1));
    // The edited year is padded to four digits, so year 7 reads 0007.
    EXPECT_EQ(year.Text(), QStringLiteral("<b>0007</b>"));
    EXPECT_EQ(year.Text(QDate(2005, 1, 1), 2), QStringLiteral("05"));
    EXPECT_EQ(year.Text(QDate(2005, 1, 1), 4), QStringLiteral("2005"));
    year.SetDate(QDate(2024, 1, 1));
    year.HandleKey(Qt::Key_1);
    year.HandleKey(Qt::Key_9);
    // Bold covers just the two typed digits; the leading "20" still comes from the year 2024 set
    // before.
    EXPECT_EQ(year.Text(), QStringLiteral("20<b>19</b>"));
}

TEST(CalendarDateValidatorTest, SectionsFollowTheFormat)
{
    CCalendarDateValidator validator;
    validator.SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // The quoted d is literal text, so it adds no section to the count but does appear in the
    // output in front of the two-digit year.
    validator.SetFormat(QStringLiteral("dd.MM.'d'yy"));
    EXPECT_EQ(validator.TokenCount(), 3);
    validator.SetInitialDate(QDate(2024, 4, 9));
    EXPECT_EQ(validator.CurrentText(), QStringLiteral("<b>09</b>.04.d24"));

    // "3","5": day 31 is held to 30 in April and the month section follows.
    Type(validator, QStringLiteral("35"));
    EXPECT_EQ(validator.CurrentDate(), QDate(2024, 4, 30));
    EXPECT_EQ(validator.CurrentTokenIndex(), 1);
    EXPECT_EQ(validator.CurrentText(), QStringLiteral("30.<b>04</b>.d24"));

    // Backspace right after a completed section goes back into it first.
    QKeyEvent back = Key(Qt::Key_Backspace);
    // The day section still holds the 31 typed before, not the 30 shown for April. Removing its
    // last digit leaves 3, which is why the label reads 03 and the date becomes 3 April.
    validator.HandleKeyEvent(&back);
    EXPECT_EQ(validator.CurrentTokenIndex(), 0);
    EXPECT_EQ(validator.CurrentText(), QStringLiteral("0<b>3</b>.04.d24"));
    EXPECT_EQ(validator.CurrentDate(), QDate(2024, 4, 3));

    // Right and Left move between sections, wrapping at the ends.
    QKeyEvent left = Key(Qt::Key_Left);
    validator.HandleKeyEvent(&left);
    EXPECT_EQ(validator.CurrentTokenIndex(), 2);
    QKeyEvent right = Key(Qt::Key_Right);
    validator.HandleKeyEvent(&right);
    EXPECT_EQ(validator.CurrentTokenIndex(), 0);

    // Typing "0" into the month leaves month 1 once applied.
    validator.HandleKeyEvent(&right);
    // The Right key sent just before moved from section 0 to the month. A lone "0" leaves that
    // section unfinished, yet CurrentDate() must still return a valid date.
    Type(validator, QStringLiteral("0"));
    EXPECT_EQ(validator.CurrentDate().month(), 1);

    // A format made only of quoted text has no section to receive keys. The digit must be ignored
    // without failing, and the text appears without its quotes.
    CCalendarDateValidator none;
    none.SetFormat(QStringLiteral("'dd'"));
    EXPECT_EQ(none.TokenCount(), 0);
    QKeyEvent digit = Key(Qt::Key_1, QStringLiteral("1"));
    none.HandleKeyEvent(&digit);
    EXPECT_EQ(none.CurrentText(), QStringLiteral("dd"));
}

// The navigator on a calendar whose locale types day, month, year.
class CalendarNavigatorTest : public ::testing::Test {
protected:
    // The locale fixes the order of the sections, so it is set before anything is typed. The date
    // 9 April 2024 is the base of the expected labels, and April's 30 days matter when 31 is
    // typed. A failed ASSERT here keeps the test body from running with null pointers.
    void SetUp() override
    {
        calendar = std::make_unique<CCalendarWidget>();
        calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));  // "dd/MM/yyyy"
        calendar->SetSelectedDate(QDate(2024, 4, 9));
        calendar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
        view = calendar->findChild<CCalendarView*>();
        navigator = calendar->findChild<CCalendarTextNavigator*>();
        ASSERT_TRUE(view && navigator);
    }

    // Both events go to the view, as they would from the keyboard, and reach the navigator from
    // there. sendEvent() delivers at once, so the label and the date can be checked right after
    // the call.
    void Press(int key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(view, &release);
    }
    void TypeDigits(const QString& digits)
    {
        for (QChar ch : digits)
            Press(Qt::Key_0 + ch.digitValue(), QString(ch));
    }
    // The accept timer as the event dispatcher knows it.
    QList<QAbstractEventDispatcher::TimerInfo> Timers() const
    {
        // Only timers registered for the navigator object are listed. An empty list therefore
        // means that no delayed accept is waiting.
        return QAbstractEventDispatcher::instance()->registeredTimers(navigator);
    }

    // The calendar owns the two objects below. The raw pointers are dead once it is reset.
    std::unique_ptr<CCalendarWidget> calendar;
    CCalendarView* view = nullptr;
    CCalendarTextNavigator* navigator = nullptr;
};

TEST_F(CalendarNavigatorTest, ReturnAcceptsAndFinishesEditing)
{
    QSignalSpy activated(calendar.get(), &CCalendarWidget::activated);
    QSignalSpy finished(navigator, &CCalendarTextNavigator::editingFinished);
    TypeDigits(QStringLiteral("3"));
    ASSERT_NE(navigator->GetDateLabel(), nullptr);
    EXPECT_EQ(navigator->GetDateLabel()->text(), QStringLiteral("0<b>3</b>/04/2024"));
    // The digits make 35, held to 31 in the section and shown as 30 because April is shorter.
    // Keeping 31 rather than 30 is what lets the day come back when January is typed next.
    TypeDigits(QStringLiteral("5"));
    EXPECT_EQ(navigator->GetDateLabel()->text(), QStringLiteral("30/<b>04</b>/2024"));
    TypeDigits(QStringLiteral("1"));  // January: the typed 31 fits again
    EXPECT_EQ(navigator->GetDateLabel()->text(), QStringLiteral("31/0<b>1</b>/2024"));
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 4, 9));  // nothing applied yet

    // Return closes the label, applies the date, turns the page to January and reports activation
    // with the new date. The accept timer has to stop as well, or the same date would be applied
    // again later.
    Press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(navigator->GetDateLabel(), nullptr);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 1, 31));
    EXPECT_EQ(calendar->GetMonthShown(), 1);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toDate(), QDate(2024, 1, 31));
    EXPECT_TRUE(Timers().isEmpty());
}

TEST_F(CalendarNavigatorTest, IdleDelayAppliesWithoutFinishing)
{
    QSignalSpy finished(navigator, &CCalendarTextNavigator::editingFinished);
    QSignalSpy changed(calendar.get(), &CCalendarWidget::SignalDateChanged);
    TypeDigits(QStringLiteral("12"));
    const auto timers = Timers();
    // Two digits were typed, yet one timer is running: further keys do not add timers of their
    // own.
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers.first().interval, 1500);

    // A timer event with the real id stands in for the elapsed delay, so the test does not have to
    // wait for 1500 ms.
    QTimerEvent fire(timers.first().timerId);
    QCoreApplication::sendEvent(navigator, &fire);
    EXPECT_EQ(navigator->GetDateLabel(), nullptr);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 4, 12));
    EXPECT_EQ(changed.count(), 1);
    // Acceptance by the timer changes the date once but is not the user's explicit end of editing,
    // so editingFinished stays silent.
    EXPECT_EQ(finished.count(), 0);

    // The delay is the calendar's property.
    calendar->SetDateEditAcceptDelay(300);
    TypeDigits(QStringLiteral("1"));
    ASSERT_EQ(Timers().size(), 1);
    EXPECT_EQ(Timers().first().interval, 300);
}

TEST_F(CalendarNavigatorTest, EscapeDropsTypingAndReleasesAloneAreSwallowed)
{
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    // The filter is called directly because its return value is under test: true means the event
    // is consumed. A release without a press must not open the label.
    EXPECT_TRUE(navigator->eventFilter(view, &release));
    EXPECT_EQ(navigator->GetDateLabel(), nullptr);

    // Keys without text pass while closed, and go to the label while it is open.
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    EXPECT_FALSE(navigator->eventFilter(view, &arrow));
    TypeDigits(QStringLiteral("2"));
    // The same arrow event that passed before is now consumed. It ends the day with its single
    // digit, giving 02, and makes the month current.
    EXPECT_TRUE(navigator->eventFilter(view, &arrow));
    EXPECT_EQ(navigator->GetDateLabel()->text(), QStringLiteral("02/<b>04</b>/2024"));

    Press(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(navigator->GetDateLabel(), nullptr);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 4, 9));

    // Without a selection mode there is no typing at all.
    calendar->SetSelectionMode(CCalendarWidget::NoSelection);
    // GetWidget() is null while typing is switched off. Turning off the selection or date editing
    // has this effect, and restoring the selection mode attaches the calendar again.
    EXPECT_EQ(navigator->GetWidget(), nullptr);
    TypeDigits(QStringLiteral("2"));
    EXPECT_EQ(navigator->GetDateLabel(), nullptr);
    calendar->SetSelectionMode(CCalendarWidget::SingleSelection);
    EXPECT_EQ(navigator->GetWidget(), calendar.get());
    calendar->SetDateEditEnabled(false);
    EXPECT_EQ(navigator->GetWidget(), nullptr);
}

// Open typing does not outlive the calendar: closing it takes the typed date over at once,
// hiding it otherwise drops the typing, and a click on a day wins over it. Nothing is
// left to be applied later behind the user's back.
TEST_F(CalendarNavigatorTest, TypingEndsWithTheCalendar)
{
    QSignalSpy finished(navigator, &CCalendarTextNavigator::editingFinished);
    // Closing or hiding leaves the calendar invisible, so it must be shown and exposed again
    // before the next typing. The lambda returns nothing, as ASSERT_TRUE requires.
    auto reopen = [this] {
        calendar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
    };

    TypeDigits(QStringLiteral("12"));
    ASSERT_NE(navigator->GetDateLabel(), nullptr);
    // Closing applies the pending 12 April but, like the timer, does not report editingFinished.
    calendar->close();
    EXPECT_EQ(navigator->GetDateLabel(), nullptr);
    EXPECT_TRUE(Timers().isEmpty());
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 4, 12));
    EXPECT_EQ(finished.count(), 0);

    reopen();
    TypeDigits(QStringLiteral("2"));
    // The lone "2" would have meant 2 April. The date staying at 12 April shows that it was
    // dropped, not applied.
    calendar->hide();
    EXPECT_EQ(navigator->GetDateLabel(), nullptr);
    EXPECT_TRUE(Timers().isEmpty());
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 4, 12));

    reopen();
    TypeDigits(QStringLiteral("2"));
    ASSERT_NE(navigator->GetDateLabel(), nullptr);
    auto* model = calendar->findChild<CCalendarModel*>();
    int row = -1;
    int column = -1;
    // The model tells which cell holds 25 April. The click goes to the viewport because item views
    // take mouse input there, and visualRect() is in its coordinates.
    model->CellForDate(QDate(2024, 4, 25), &row, &column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(model->index(row, column)).center());
    EXPECT_EQ(navigator->GetDateLabel(), nullptr);
    EXPECT_TRUE(Timers().isEmpty());
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 4, 25));

    // A calendar destroyed while typing is open applies nothing.
    QSignalSpy changed(calendar.get(), &CCalendarWidget::SignalDateChanged);
    TypeDigits(QStringLiteral("3"));
    calendar.reset();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CalendarNavigatorTest, LabelIsCentredOverTheCalendar)
{
    TypeDigits(QStringLiteral("1"));
    QLabel* label = navigator->GetDateLabel();
    ASSERT_NE(label, nullptr);
    // The label sits in a frame whose parent is the calendar. The frame's geometry is thus in
    // calendar coordinates and can be compared with the calendar's own rect.
    auto* frame = qobject_cast<QFrame*>(label->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), calendar.get());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->frameShape(), QFrame::Box);
    EXPECT_EQ(frame->frameShadow(), QFrame::Plain);
    // One pixel of tolerance covers integer halving when the frame and the calendar differ by an
    // odd number of pixels.
    EXPECT_LE(qAbs(frame->geometry().center().x() - calendar->rect().center().x()), 1);
    EXPECT_LE(qAbs(frame->geometry().center().y() - calendar->rect().center().y()), 1);
}

}  // namespace
