// The kit's calendar widget: construction, navigation bar and pages, properties
// and bounds, selection in its modes, date ranges, date marks and leave detection.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarTextNavigator.h"
#include "widgets/CCalendarView.h"
#include "widgets/CCalendarWidget.h"
#include "widgets/CCursorProvider.h"

namespace {

// Exposes the painting of one cell.
class PaintableCalendar : public CCalendarWidget {
public:
    using CCalendarWidget::CCalendarWidget;
    using CCalendarWidget::paintCell;
};

// Builds a fresh calendar for each test and gives the tests dates in place of cells: the helpers
// turn a date into a cell of the page on show, send mouse events there and read the selection back
// as dates. The calendar is the only owner; view and model are its children, found by type. It
// starts hidden, and only tests that need a window on screen call Show.
class CCalendarWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calendar = std::make_unique<PaintableCalendar>();
        // The tests compare names such as January and Monday, so the language must not depend on
        // the machine.
        calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // At 183 by 200 pixels the window covers about 100 to 282 across and 100 to 299 down. The
        // leave test relies on this: (150, 150) is inside, (20, 20) outside.
        calendar->move(100, 100);
        view = calendar->findChild<CCalendarView*>();
        model = calendar->findChild<CCalendarModel*>();
        ASSERT_TRUE(view && model);
    }
    // The cursor position set through CCursorProvider is not part of the fixture and would carry
    // over into the next test. The calendar goes first, so it no longer exists when the position
    // changes.
    void TearDown() override
    {
        calendar.reset();
        CCursorProvider::ResetPos();
    }
    void Show()
    {
        calendar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
    }
    // Works for the page on show only, including the greyed days of the months beside it. After a
    // page turn the same index holds another day, so it has to be asked for again.
    QModelIndex IndexOf(const QDate& date) const
    {
        int row = -1;
        int column = -1;
        model->CellForDate(date, &row, &column);
        return model->index(row, column);
    }
    QPoint PointOf(const QDate& date) const { return view->visualRect(IndexOf(date)).center(); }
    void Click(const QDate& date)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(date));
    }
    // Jumps to the target in one move. The move event is made by hand because it must say that the
    // left button is held: a move has no button of its own, so the button goes into the held
    // buttons alone.
    void Drag(const QDate& from, const QDate& to)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(from));
        QMouseEvent move(QEvent::MouseMove, PointOf(to), view->viewport()->mapToGlobal(PointOf(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(to));
    }
    // Reads the view's selection, which can differ from the calendar's selected date. The
    // selection model promises no order, so the dates are sorted before they are compared.
    QList<QDate> SelectedDates() const
    {
        QList<QDate> dates;
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
            dates.append(model->DateForCell(index.row(), index.column()));
        }
        std::sort(dates.begin(), dates.end());
        return dates;
    }
    QToolButton* Button(const char* name) const { return calendar->findChild<QToolButton*>(QString::fromLatin1(name)); }
    // The year buttons are told from the month buttons by having no object name. Another unnamed
    // tool button in the calendar, or a name for these two, would break the tests that use this.
    QList<QToolButton*> YearButtons() const
    {
        QList<QToolButton*> buttons;
        for (QToolButton* b : calendar->findChildren<QToolButton*>()) {
            if (b->objectName().isEmpty()) buttons.append(b);
        }
        return buttons;
    }
    // The name has to exist, since the label found is used without a check.
    QString Label(const char* name) const { return calendar->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    std::unique_ptr<PaintableCalendar> calendar;
    CCalendarView* view = nullptr;
    CCalendarModel* model = nullptr;
};

TEST_F(CCalendarWidgetTest, NewCalendarShowsTodayInSingleLetterSundayFirstGrid)
{
    Show();
    EXPECT_EQ(calendar->size(), QSize(183, 200));
    EXPECT_EQ(calendar->objectName(), QStringLiteral("CCalendarWidget"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar->GetSelectedDate(), today);
    EXPECT_EQ(calendar->GetYearShown(), today.year());
    EXPECT_EQ(calendar->GetMonthShown(), today.month());
    EXPECT_EQ(SelectedDates(), QList<QDate>{today});
    EXPECT_EQ(view->currentIndex(), IndexOf(today));

    EXPECT_EQ(calendar->GetFirstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(calendar->GetHorizontalHeaderFormat(), CCalendarWidget::SingleLetterDayNames);
    EXPECT_EQ(calendar->GetVerticalHeaderFormat(), CCalendarWidget::NoVerticalHeader);
    EXPECT_EQ(calendar->GetSelectionMode(), CCalendarWidget::SingleSelection);
    EXPECT_EQ(model->columnCount(), 7);
    // Row 0 of the model is the header with the day names, and without week numbers column 0 is
    // already the first day.
    EXPECT_EQ(model->data(model->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("S"));
    EXPECT_EQ(model->data(model->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("M"));
    EXPECT_EQ(calendar->GetMinimumDate(), QDate::fromJulianDay(1));
    EXPECT_EQ(calendar->GetMaximumDate(), QDate(7999, 12, 31));
    EXPECT_TRUE(calendar->IsDateEditEnabled());
    EXPECT_EQ(calendar->GetDateEditAcceptDelay(), 1500);
    EXPECT_TRUE(calendar->IsNavigationBarVisible());
    EXPECT_FALSE(calendar->IsGridVisible());

    // Weekend numbers are red; the grid's columns are 25 pixels wide; the top corner is rounded.
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
    // Asks for the property and not for a colour, because a weekday must have no colour of its own
    // at all.
    EXPECT_FALSE(calendar->weekdayTextFormat(Qt::Monday).hasProperty(QTextFormat::ForegroundBrush));
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(view->columnWidth(column), 25);
    // On its own the calendar is cut at the top left only; the top right corner (182, 0) stays.
    EXPECT_FALSE(calendar->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(calendar->mask().contains(QPoint(182, 0)));
    EXPECT_TRUE(calendar->mask().contains(QPoint(0, 199)));

    // The navigation bar.
    auto* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), 26);
    EXPECT_EQ(Label("qt_calendar_m_monthlabel"), calendar->locale().standaloneMonthName(today.month()));
    EXPECT_EQ(Label("qt_calendar_m_yearlabel"), QString::number(today.year()));
    EXPECT_EQ(YearButtons().size(), 2);
}

TEST_F(CCalendarWidgetTest, PagesTurnAcrossTheYearWithoutChangingTheSelection)
{
    // Set before the spies exist, so that their counts start with the page turns.
    calendar->SetSelectedDate(QDate(2023, 12, 31));
    QSignalSpy pages(calendar.get(), &CCalendarWidget::CurrentPageChanged);
    QSignalSpy selection(calendar.get(), &CCalendarWidget::SelectionChanged);

    calendar->ShowNextMonth();
    EXPECT_EQ(calendar->GetYearShown(), 2024);
    EXPECT_EQ(calendar->GetMonthShown(), 1);
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 2024);
    EXPECT_EQ(pages.at(0).at(1).toInt(), 1);
    EXPECT_EQ(Label("qt_calendar_m_monthlabel"), QStringLiteral("January"));
    EXPECT_EQ(Label("qt_calendar_m_yearlabel"), QStringLiteral("2024"));
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2023, 12, 31));
    // The current cell moves along with the page and keeps the day of the month, while the
    // selected date stays on 31 December.
    EXPECT_EQ(view->currentIndex(), IndexOf(QDate(2024, 1, 31)));

    calendar->ShowNextMonth();  // the 31st is held to February's last day
    EXPECT_EQ(view->currentIndex(), IndexOf(QDate(2024, 2, 29)));
    // From here the pages run February 2023, January 2023, December 2022 and, with the next year,
    // December 2023.
    calendar->ShowPreviousYear();
    EXPECT_EQ(calendar->GetYearShown(), 2023);
    EXPECT_EQ(calendar->GetMonthShown(), 2);
    calendar->ShowPreviousMonth();
    calendar->ShowPreviousMonth();
    EXPECT_EQ(calendar->GetYearShown(), 2022);
    EXPECT_EQ(calendar->GetMonthShown(), 12);
    calendar->ShowNextYear();
    EXPECT_EQ(calendar->GetYearShown(), 2023);
    calendar->ShowSelectedDate();
    EXPECT_EQ(calendar->GetMonthShown(), 12);
    calendar->ShowToDay();
    EXPECT_EQ(calendar->GetMonthShown(), QDate::currentDate().month());
    calendar->SetCurrentPage(2030, 6);
    EXPECT_EQ(calendar->GetYearShown(), 2030);
    // The page already shown and a month 13 both leave June 2030 in place.
    calendar->SetCurrentPage(2030, 6);
    calendar->SetCurrentPage(2030, 13);
    EXPECT_EQ(calendar->GetMonthShown(), 6);
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2023, 12, 31));
}

TEST_F(CCalendarWidgetTest, NavigationButtonsStopAtTheBounds)
{
    // The bounds lie inside their months. A page can be reached as soon as one of its days is
    // allowed, so March 2024 and June 2025 are the first and last pages.
    calendar->SetDateRange(QDate(2024, 3, 15), QDate(2025, 6, 10));
    calendar->SetSelectedDate(QDate(2024, 3, 20));
    QToolButton* prevMonth = Button("qt_calendar_prevmonth");
    QToolButton* nextMonth = Button("qt_calendar_nextmonth");
    ASSERT_TRUE(prevMonth && nextMonth);
    const QList<QToolButton*> years = YearButtons();  // next year, previous year (order of creation)
    ASSERT_EQ(years.size(), 2);
    QToolButton* nextYear = years.at(0);
    QToolButton* prevYear = years.at(1);

    EXPECT_FALSE(prevMonth->isEnabled());
    EXPECT_FALSE(prevYear->isEnabled());
    EXPECT_TRUE(nextMonth->isEnabled());
    nextMonth->click();
    EXPECT_EQ(calendar->GetMonthShown(), 4);
    EXPECT_TRUE(prevMonth->isEnabled());
    // April 2023 would be out of bounds, yet the button is enabled: it is enough that an earlier
    // page exists, as the step is cut short at the minimum.
    EXPECT_TRUE(prevYear->isEnabled());

    // Eleven months after the minimum the previous-year button stops at the minimum's page.
    calendar->SetCurrentPage(2025, 2);
    EXPECT_TRUE(prevYear->isEnabled());
    // Twelve months back from February 2025 is February 2024, one month too early, so the page
    // becomes March 2024.
    prevYear->click();
    EXPECT_EQ(calendar->GetYearShown(), 2024);
    EXPECT_EQ(calendar->GetMonthShown(), 3);
    EXPECT_FALSE(prevYear->isEnabled());

    // The first click leads to March 2025. The second would lead to March 2026 and is held at the
    // maximum's page, June 2025.
    nextYear->click();
    nextYear->click();
    EXPECT_EQ(calendar->GetYearShown(), 2025);
    EXPECT_EQ(calendar->GetMonthShown(), 6);
    EXPECT_FALSE(nextMonth->isEnabled());
    EXPECT_FALSE(nextYear->isEnabled());
    prevMonth->click();
    EXPECT_EQ(calendar->GetMonthShown(), 5);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 3, 20));
}

TEST_F(CCalendarWidgetTest, BoundsMoveTheSelectionWithoutDateSignal)
{
    calendar->SetSelectedDate(QDate(2024, 5, 14));
    QSignalSpy selection(calendar.get(), &CCalendarWidget::SelectionChanged);
    QSignalSpy changed(calendar.get(), &CCalendarWidget::SignalDateChanged);

    // 14 May lies before the new minimum and is moved to it, 1 July. Listeners of SelectionChanged
    // learn of it, but SignalDateChanged stays silent, unlike after a click or a key.
    calendar->SetDateRange(QDate(2024, 7, 1), QDate(2024, 8, 31));
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 7, 1));
    EXPECT_EQ(calendar->GetMonthShown(), 7);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(SelectedDates(), QList<QDate>{QDate(2024, 7, 1)});

    // Bounds that leave the date where it is, unchanged or invalid bounds: no signal.
    calendar->SetDateRange(QDate(2024, 7, 1), QDate(2024, 8, 31));
    calendar->SetMaximumDate(QDate(2024, 9, 30));
    // An invalid bound is ignored, and a range with one invalid end is ignored as a whole.
    calendar->SetMinimumDate(QDate());
    calendar->SetDateRange(QDate(), QDate(2024, 9, 1));
    EXPECT_EQ(selection.count(), 1);
    calendar->SetMaximumDate(QDate(2024, 6, 30));  // below the date and the minimum: both follow
    // The range has shrunk to a single day, 30 June, and the selected date is that day. The move
    // down from 1 July is the second SelectionChanged.
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 6, 30));
    EXPECT_EQ(calendar->GetMinimumDate(), QDate(2024, 6, 30));
    EXPECT_EQ(selection.count(), 2);
    EXPECT_EQ(changed.count(), 0);

    // An invalid date, or the date already selected, changes nothing.
    calendar->SetSelectedDate(QDate());
    calendar->SetSelectedDate(QDate(2024, 6, 30));
    EXPECT_EQ(selection.count(), 2);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CCalendarWidgetTest, ClickOnAnotherDaySignalsInOrder)
{
    calendar->SetSelectedDate(QDate(2024, 5, 14));
    Show();
    // One log for all signals, since separate spies could count them but not show their order
    // among each other.
    QStringList log;
    QObject::connect(calendar.get(), &CCalendarWidget::SignalDateChanged,
                     [&log](QDate d) { log << QStringLiteral("date ") + d.toString(Qt::ISODate); });
    QObject::connect(calendar.get(), &CCalendarWidget::CurrentPageChanged,
                     [&log](int y, int m) { log << QStringLiteral("page %1-%2").arg(y).arg(m); });
    QObject::connect(calendar.get(), &CCalendarWidget::SelectionChanged,
                     [&log] { log << QStringLiteral("selection"); });
    QObject::connect(calendar.get(), &CCalendarWidget::SignalSelectDate, [&log](QDate b, QDate e) {
        log << QStringLiteral("range %1 %2").arg(b.toString(Qt::ISODate), e.toString(Qt::ISODate));
    });
    QObject::connect(calendar.get(), &CCalendarWidget::clicked,
                     [&log](QDate d) { log << QStringLiteral("clicked ") + d.toString(Qt::ISODate); });
    QObject::connect(calendar.get(), &CCalendarWidget::activated,
                     [&log](QDate d) { log << QStringLiteral("activated ") + d.toString(Qt::ISODate); });

    // The May page runs to 8 June, so this day can be clicked without turning the page first. The
    // date is set before the page turns, and the range and the click are reported last, when the
    // calendar is already up to date.
    Click(QDate(2024, 6, 2));  // a greyed day of the next month
    QStringList expected = {QStringLiteral("date 2024-06-02"), QStringLiteral("page 2024-6"),
                            QStringLiteral("selection"), QStringLiteral("range 2024-06-02 2024-06-02"),
                            QStringLiteral("clicked 2024-06-02")};
    // Some styles activate an item on a single click, which adds one more signal at the end.
    if (view->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, view)) {
        expected << QStringLiteral("activated 2024-06-02");
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 6, 2));
    EXPECT_EQ(SelectedDates(), QList<QDate>{QDate(2024, 6, 2)});

    // Keys move the date; Return activates it.
    log.clear();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 6, 3));
    EXPECT_EQ(view->currentIndex(), IndexOf(QDate(2024, 6, 3)));
    QTest::keyClick(view, Qt::Key_Return);
    // 3 June is on the page already shown, so no page entry comes. A key also reports neither a
    // range nor a click.
    EXPECT_EQ(log, (QStringList{QStringLiteral("date 2024-06-03"), QStringLiteral("selection"),
                                QStringLiteral("activated 2024-06-03")}));
}

TEST_F(CCalendarWidgetTest, SingleSelectionReportsARangeButKeepsShowingTheDate)
{
    calendar->SetSelectedDate(QDate(2024, 5, 14));
    Show();
    QSignalSpy range(calendar.get(), &CCalendarWidget::SignalSelectDate);
    Drag(QDate(2024, 5, 5), QDate(2024, 5, 12));
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range.at(0).at(0).toDate(), QDate(2024, 5, 5));
    EXPECT_EQ(range.at(0).at(1).toDate(), QDate(2024, 5, 12));
    // The drag does not touch the selected date, and the cells marked on the way are given up for
    // the 14th again. The range is kept all the same and can be read back through GetSelectRange.
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 5, 14));
    EXPECT_EQ(SelectedDates(), QList<QDate>{QDate(2024, 5, 14)});
    QDate begin;
    QDate end;
    calendar->GetSelectRange(begin, end);
    EXPECT_EQ(begin, QDate(2024, 5, 5));
    EXPECT_EQ(end, QDate(2024, 5, 12));
}

// A press belongs to the page it was made on: when the wheel turns the page while the
// button is down, the pressed cell holds another day, so the drag selects and reports nothing.
TEST_F(CCalendarWidgetTest, PageTurnedDuringAPressVoidsTheDrag)
{
    calendar->SetSelectedDate(QDate(2024, 5, 14));
    Show();
    QSignalSpy range(calendar.get(), &CCalendarWidget::SignalSelectDate);
    QSignalSpy clicked(calendar.get(), &CCalendarWidget::clicked);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 20)));
    // Taken before the wheel turns the page, while the 20th still has its cell on the May page.
    const QPoint at = PointOf(QDate(2024, 5, 20));
    // One wheel step of 120 goes back one month. The event lists the left button as held, as it
    // would be in the middle of a drag.
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::LeftButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    ASSERT_EQ(calendar->GetMonthShown(), 4);

    // Worked out after the turn, so that it points at a day of the April page.
    const QPoint to = PointOf(QDate(2024, 4, 10));
    QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    // The April page runs from 31 March to 11 May.
    EXPECT_TRUE(SelectedDates().isEmpty());  // 14 May is not on the April page, and nothing else is selected
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(range.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 5, 14));

    // The next click on the new page is an ordinary click.
    Click(QDate(2024, 4, 10));
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range.at(0).at(0).toDate(), QDate(2024, 4, 10));
    EXPECT_EQ(range.at(0).at(1).toDate(), QDate(2024, 4, 10));
}

TEST_F(CCalendarWidgetTest, MultiSelectionShowsTheRangeOnEveryPage)
{
    calendar->SetSelectedDate(QDate(2024, 5, 14));
    calendar->SetSelectionMode(CCalendarWidget::MultiSelection);
    Show();
    Drag(QDate(2024, 5, 5), QDate(2024, 5, 12));
    QList<QDate> expected;
    for (QDate d(2024, 5, 5); d <= QDate(2024, 5, 12); d = d.addDays(1))
        expected.append(d);
    EXPECT_EQ(SelectedDates(), expected);
    EXPECT_EQ(view->currentIndex(), IndexOf(QDate(2024, 5, 12)));

    // The June page begins with 26 May, so it shows none of the days from the 5th to the 12th. The
    // range itself is kept, and going back selects its cells again.
    calendar->ShowNextMonth();
    EXPECT_TRUE(SelectedDates().isEmpty());
    calendar->ShowPreviousMonth();
    EXPECT_EQ(SelectedDates(), expected);

    // A single click ends the range on the clicked day.
    Click(QDate(2024, 5, 20));
    EXPECT_EQ(SelectedDates(), QList<QDate>{QDate(2024, 5, 20)});
    QDate begin;
    QDate end;
    calendar->GetSelectRange(begin, end);
    EXPECT_EQ(begin, QDate(2024, 5, 20));
    EXPECT_EQ(end, QDate(2024, 5, 20));

    // A range set from code across a month end: the next page shows its own days and the
    // days of the month before that it shows.
    QSignalSpy ranges(calendar.get(), &CCalendarWidget::SignalSelectDate);
    QSignalSpy selection(calendar.get(), &CCalendarWidget::SelectionChanged);
    // A range set from code moves the selected date to its first day without any signal, as the
    // two counts below show. Only the user's own drags and clicks report a range.
    calendar->SetSelectRange(QDate(2024, 5, 28), QDate(2024, 6, 3));
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 5, 28));
    calendar->ShowNextMonth();  // June 2024 shows 26 May to 6 July
    QList<QDate> june;
    for (QDate d(2024, 5, 28); d <= QDate(2024, 6, 3); d = d.addDays(1))
        june.append(d);
    EXPECT_EQ(SelectedDates(), june);
    EXPECT_EQ(ranges.count(), 0);
    EXPECT_EQ(selection.count(), 0);

    // A reversed range selects nothing; an invalid one is refused.
    calendar->SetSelectRange(QDate(2024, 6, 5), QDate(2024, 6, 1));
    EXPECT_TRUE(SelectedDates().isEmpty());
    calendar->SetSelectRange(QDate(), QDate(2024, 6, 9));
    calendar->GetSelectRange(begin, end);
    EXPECT_EQ(begin, QDate(2024, 6, 5));
}

TEST_F(CCalendarWidgetTest, SelectionModeSwitchesDateTyping)
{
    auto* navigator = calendar->findChild<CCalendarTextNavigator*>();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->GetWidget(), calendar.get());
    calendar->SetSelectionMode(CCalendarWidget::NoSelection);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::NoSelection);
    // A navigator without a widget means that typed dates are off. The calendar's own setting
    // stays on, so a mode that allows selection attaches the navigator again without a further
    // call.
    EXPECT_EQ(navigator->GetWidget(), nullptr);
    EXPECT_TRUE(calendar->IsDateEditEnabled());
    calendar->SetSelectionMode(CCalendarWidget::MultiSelection);
    EXPECT_EQ(navigator->GetWidget(), calendar.get());
    EXPECT_EQ(calendar->GetSelectionMode(), CCalendarWidget::MultiSelection);
    EXPECT_EQ(calendar->property("GetSelectionMode").toInt(), 2);

    calendar->SetDateEditEnabled(false);
    EXPECT_EQ(navigator->GetWidget(), nullptr);
    // Typing was switched off by hand here, so a change of mode must not switch it on again. The
    // navigator is attached only when both the mode and the setting allow it.
    calendar->SetSelectionMode(CCalendarWidget::SingleSelection);
    EXPECT_EQ(navigator->GetWidget(), nullptr);
    // setProperty returns true only for a property the class declares, so these checks cover the
    // names too. Property names are case-sensitive, and the two used here differ in their first
    // letter.
    EXPECT_TRUE(calendar->setProperty("dateEditEnabled", true));
    EXPECT_EQ(navigator->GetWidget(), calendar.get());
    EXPECT_TRUE(calendar->setProperty("DateEditAcceptDelay", 900));
    EXPECT_EQ(navigator->GetAcceptDelay(), 900);
}

TEST_F(CCalendarWidgetTest, FirstDayHeadersAndWeekNumbers)
{
    calendar->SetSelectedDate(QDate(2024, 5, 14));
    // 14 May 2024 is a Tuesday, so its cell moves from column 2 to column 1. Selection and current
    // cell have to follow the date and not stay on the old column.
    calendar->SetFirstDayOfWeek(Qt::Monday);
    EXPECT_EQ(model->data(model->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("M"));
    EXPECT_EQ(SelectedDates(), QList<QDate>{QDate(2024, 5, 14)});
    EXPECT_EQ(view->currentIndex(), IndexOf(QDate(2024, 5, 14)));

    calendar->SetVerticalHeaderFormat(CCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(calendar->GetVerticalHeaderFormat(), CCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(model->columnCount(), 8);
    calendar->SetHorizontalHeaderFormat(CCalendarWidget::NoHorizontalHeader);
    // Without day names the header row is gone from the model, and the days begin at row 0.
    EXPECT_EQ(model->rowCount(), 6);
    calendar->SetHorizontalHeaderFormat(CCalendarWidget::LongDayNames);
    // Column 0 now holds the week numbers, which puts the first day in column 1.
    EXPECT_EQ(model->data(model->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Monday"));

    // The navigation bar and the header are one thing under two names: what one setter changes,
    // the other getter reports.
    calendar->SetNavigationBarVisible(false);
    EXPECT_FALSE(calendar->IsHeaderVisible());
    calendar->SetHeaderVisible(true);
    EXPECT_TRUE(calendar->IsNavigationBarVisible());
    calendar->SetGridVisible(true);
    EXPECT_TRUE(calendar->IsGridVisible());
}

TEST_F(CCalendarWidgetTest, TextFormatsReachTheCells)
{
    calendar->SetSelectedDate(QDate(2024, 5, 14));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setToolTip(QStringLiteral("Review"));
    calendar->setDateTextFormat(QDate(2024, 5, 21), bold);
    EXPECT_EQ(model->data(IndexOf(QDate(2024, 5, 21)), Qt::ToolTipRole).toString(), QStringLiteral("Review"));
    EXPECT_TRUE(model->data(IndexOf(QDate(2024, 5, 21)), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(calendar->dateTextFormat().size(), 1);
    // An invalid date stands for all dates here and clears every format set so far.
    calendar->setDateTextFormat(QDate(), QTextCharFormat());
    EXPECT_TRUE(calendar->dateTextFormat().isEmpty());

    QTextCharFormat header;
    header.setForeground(QBrush(QColor(1, 2, 3)));
    calendar->setHeaderTextFormat(header);
    EXPECT_EQ(calendar->headerTextFormat().foreground().color(), QColor(1, 2, 3));
    EXPECT_EQ(model->data(model->index(0, 3), Qt::ForegroundRole).value<QColor>(), QColor(1, 2, 3));

    calendar->SetOtherMonthDaysVisible(false);
    // The cell of 30 April is still found on the May page; only its text is empty.
    EXPECT_EQ(model->data(IndexOf(QDate(2024, 4, 30)), Qt::DisplayRole).toString(), QString());
}

TEST_F(CCalendarWidgetTest, DateMarksAreSetReplacedAndRemoved)
{
    const QDate d(2024, 5, 14);
    // -1 means no mark, since 0 is a kind of its own.
    EXPECT_EQ(calendar->GetDateMark(d), -1);
    EXPECT_FALSE(calendar->HasDateMark(d));
    calendar->SetDateMark(d, 2);
    calendar->SetDateMark(d, 0);
    EXPECT_EQ(calendar->GetDateMark(d), 0);
    // Takes off only the mark that is reported, kind 0. The date still has kind 2 from the first
    // call, which now shows.
    calendar->RemoveDateMark(d);
    EXPECT_EQ(calendar->GetDateMark(d), 2);
    EXPECT_TRUE(calendar->HasDateMark(d));
    calendar->RemoveDateMark(d);
    EXPECT_EQ(calendar->GetDateMark(d), -1);
    // Removing a mark from a date that has none is allowed and does nothing.
    calendar->RemoveDateMark(d);

    // A date listed twice under one kind needs two removals.
    calendar->SetDateMark(d, 3);
    calendar->SetDateMark(d, 3);
    calendar->RemoveDateMark(d);
    EXPECT_EQ(calendar->GetDateMark(d), 3);

    // Gives 1 to 4 June the kinds 0 to 3 in turn. Clearing kind 1 may therefore touch 2 June only.
    for (int kind = 0; kind < 4; ++kind)
        calendar->SetDateMark(QDate(2024, 6, 1 + kind), kind);
    calendar->ClearDateMarks(1);
    EXPECT_EQ(calendar->GetDateMark(QDate(2024, 6, 1)), 0);
    EXPECT_EQ(calendar->GetDateMark(QDate(2024, 6, 2)), -1);
    EXPECT_EQ(calendar->GetDateMark(QDate(2024, 6, 3)), 2);
    EXPECT_EQ(calendar->GetDateMark(QDate(2024, 6, 4)), 3);
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(calendar->GetMarkColor(kind), QColor(250, 90, 55, 255));
}

TEST_F(CCalendarWidgetTest, MarkIsACornerTriangleWithLegsOfAThird)
{
    calendar->SetSelectedDate(QDate(2024, 5, 14));
    Show();
    const QDate marked(2024, 5, 21);
    calendar->SetDateMark(marked, 1);
    // The delegate paints with the option of the cell being painted: paint the view once.
    (void)view->viewport()->grab();
    QImage image(25, 22, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        calendar->paintCell(&painter, QRect(0, 0, 25, 22), marked);
    }
    const QColor mark(250, 90, 55);
    // The mark sits in the lower right corner, and (24, 21) is the last pixel of a 25 by 22 image.
    // The next one checked lies a step inwards on the diagonal.
    EXPECT_EQ(image.pixelColor(24, 21), mark);
    EXPECT_EQ(image.pixelColor(23, 20), mark);
    // This pixel is 9 rows above the corner and the next one 8 columns left of it, both beyond the
    // legs.
    EXPECT_NE(image.pixelColor(24, 12), mark);  // legs of 7 pixels: 22 / 3
    EXPECT_NE(image.pixelColor(16, 21), mark);
    EXPECT_NE(image.pixelColor(2, 2), mark);

    // The same cell size with an unmarked day shows that the colour comes from the mark and not
    // from the ordinary painting.
    QImage plain(25, 22, QImage::Format_ARGB32);
    plain.fill(Qt::white);
    {
        QPainter painter(&plain);
        calendar->paintCell(&painter, QRect(0, 0, 25, 22), QDate(2024, 5, 22));
    }
    EXPECT_NE(plain.pixelColor(24, 21), mark);
}

TEST_F(CCalendarWidgetTest, LeaveIsReportedWhenTheCursorIsOutside)
{
    QSignalSpy left(calendar.get(), &CCalendarWidget::LeaveCalendar);
    auto* timer = calendar->findChild<QTimer*>(QStringLiteral("m_pLeaveTimer"));
    ASSERT_NE(timer, nullptr);
    // Sends the timer its own event, so the test need not wait for the 100 ms. The timer must be
    // running, since only then does it have a valid id; being single-shot, it stops after this and
    // needs a new showing to run again.
    auto fire = [timer] {
        ASSERT_TRUE(timer->isActive());
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
    };

    // Shown under the cursor: nothing; shown elsewhere: reported after 100 ms.
    CCursorProvider::SetPos(QPoint(150, 150));
    Show();
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isSingleShot());
    fire();
    EXPECT_EQ(left.count(), 0);

    calendar->hide();
    CCursorProvider::SetPos(QPoint(20, 20));
    calendar->show();
    // Showing alone reports nothing, even with the cursor outside; the check waits for the timer.
    EXPECT_EQ(left.count(), 0);
    fire();
    EXPECT_EQ(left.count(), 1);

    // A leave event reports at once, unless the cursor is still inside.
    QEvent leave(QEvent::Leave);
    // The cursor is still at (20, 20), so the leave counts without the timer.
    QCoreApplication::sendEvent(calendar.get(), &leave);
    EXPECT_EQ(left.count(), 2);
    CCursorProvider::SetPos(calendar->mapToGlobal(QPoint(90, 100)));
    QCoreApplication::sendEvent(calendar.get(), &leave);
    EXPECT_EQ(left.count(), 2);
}

TEST_F(CCalendarWidgetTest, UpdateCellWithInvalidDateOnlyWarns)
{
    // A message handler is a plain function pointer, so the lambda may not capture anything and
    // the list has to be static. It is cleared because it outlives a single run of the test.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler old =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtWarningMsg) warnings << m;
        });
    calendar->updateCell(QDate());
    // A valid date must add no warning, so exactly one entry is expected.
    calendar->updateCell(QDate(2024, 5, 1));
    // The handler applies to the whole process and is put back before the check, so that a failure
    // there cannot leave it installed.
    qInstallMessageHandler(old);
    EXPECT_EQ(warnings, QStringList{QStringLiteral("CCalendarWidget::updateCell: Invalid date")});
}

}  // namespace
