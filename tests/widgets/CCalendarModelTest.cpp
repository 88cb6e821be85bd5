// Month grid of the calendar: cell and date arithmetic, bounds, header rows and
// columns, cell formats and flags.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableView>

#include "KitTestSupport.h"
#include "widgets/CCalendarModel.h"

namespace {

// The same round trip between dates and cells runs over eight layouts, and single tests then pin
// edge cases on fresh models. CellForDate() and DateForCell() must undo each other wherever a cell
// has a date. The header row and the week-number column push the day cells down and right, so
// positions are measured from GetFirstRow() and GetFirstColumn(). Calls within a test build on
// each other, and signal spies show which of them really changed something. Each GridCase holds
// one layout, and its name becomes part of the test's name.
struct GridCase {
    const char* name;
    Qt::DayOfWeek firstDay;
    bool weekNumbers;
    int headerFormat;
    bool otherMonthDays;
};

class CCalendarModelGridTest : public ::testing::TestWithParam<GridCase> {};

// Every day of every month of a leap year finds its cell, and that cell gives the day back;
// every dated cell of the page maps back to itself.
TEST_P(CCalendarModelGridTest, DateAndCellRoundTripOverAYear)
{
    const GridCase& c = GetParam();
    CCalendarModel model;
    model.SetFirstDayOfWeek(c.firstDay);
    model.SetWeekNumbersShown(c.weekNumbers);
    model.SetHorizontalHeaderFormat(c.headerFormat);
    model.SetOtherMonthDaysVisible(c.otherMonthDays);
    // A page has six week rows and seven day columns, plus the optional header row and week-number
    // column: 7 by 8 with both, 6 by 7 with neither.
    ASSERT_EQ(model.rowCount(), model.GetFirstRow() + 6);
    ASSERT_EQ(model.columnCount(), model.GetFirstColumn() + 7);

    for (int month = 1; month <= 12; ++month) {
        model.ShowMonth(2024, month);
        const QDate first(2024, month, 1);
        // The loop ends when adding a day leaves the month. This works for December too, where the
        // next day has month 1.
        for (QDate day = first; day.month() == month; day = day.addDays(1)) {
            int row = -1;
            int column = -1;
            model.CellForDate(day, &row, &column);
            // This check is fatal because the lines below need a real cell; -1 means that the date
            // was not found.
            ASSERT_NE(row, -1) << day.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(model.DateForCell(row, column), day) << day.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(model.DayOfWeekForColumn(column), day.dayOfWeek());
        }
        int dated = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QDate date = model.DateForCell(row, column);
                // Header cells, week numbers and hidden days of other months give an invalid date
                // and are not counted.
                if (!date.isValid()) continue;
                ++dated;
                int r = -1;
                int col = -1;
                model.CellForDate(date, &r, &col);
                EXPECT_EQ(r, row);
                EXPECT_EQ(col, column);
            }
        }
        // With neighbouring months shown, the cells number 6 * 7 = 42. Otherwise only the month's
        // own days count, such as 29 for February 2024.
        EXPECT_EQ(dated, c.otherMonthDays ? 42 : first.daysInMonth());
    }
}

// The last argument turns each case's name into the test suffix, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Layouts, CCalendarModelGridTest,
                         ::testing::Values(GridCase{"SundayPlain", Qt::Sunday, false, 1, true},
                                           GridCase{"MondayPlain", Qt::Monday, false, 1, true},
                                           GridCase{"SundayWeekNumbers", Qt::Sunday, true, 2, true},
                                           GridCase{"MondayWeekNumbers", Qt::Monday, true, 2, true},
                                           GridCase{"SundayNoHeader", Qt::Sunday, false, 0, true},
                                           GridCase{"MondayNoHeaderWeekNumbers", Qt::Monday, true, 0, true},
                                           GridCase{"SundayOwnMonthOnly", Qt::Sunday, false, 1, false},
                                           GridCase{"MondayOwnMonthOnly", Qt::Monday, true, 2, false}),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

// A month whose first day falls in the first day column starts in the second week row;
// the first row holds the seven days before it.
TEST(CCalendarModelTest, MonthStartingOnFirstColumnBeginsInSecondWeekRow)
{
    struct Case {
        Qt::DayOfWeek firstDay;
        bool weekNumbers;
        QDate firstOfMonth;
    };
    const Case cases[] = {
        {Qt::Sunday, false, QDate(2024, 9, 1)},  // a Sunday
        {Qt::Monday, false, QDate(2024, 7, 1)},  // a Monday
        {Qt::Monday, true, QDate(2024, 7, 1)},
        {Qt::Sunday, true, QDate(2023, 10, 1)},  // a Sunday
    };
    for (const Case& c : cases) {
        CCalendarModel model;
        model.SetFirstDayOfWeek(c.firstDay);
        model.SetWeekNumbersShown(c.weekNumbers);
        model.SetHorizontalHeaderFormat(CCalendarModel::SingleLetterDayNames);
        model.ShowMonth(c.firstOfMonth.year(), c.firstOfMonth.month());
        int row = -1;
        int column = -1;
        // Row 0 is the header and row 1 the week before, so the month starts in row 2. For
        // September 2024 with Sunday first, row 1 runs from 25 to 31 August, the dates checked at
        // both of its ends.
        model.CellForDate(c.firstOfMonth, &row, &column);
        EXPECT_EQ(row, 2);
        EXPECT_EQ(column, model.GetFirstColumn());
        EXPECT_EQ(model.DateForCell(1, model.GetFirstColumn()), c.firstOfMonth.addDays(-7));
        EXPECT_EQ(model.DateForCell(1, model.GetFirstColumn() + 6), c.firstOfMonth.addDays(-1));
    }

    // One day later the month starts in the first week row.
    CCalendarModel model;
    // Without week numbers the day columns start at 0. The first weekday is left as the model
    // starts with it, Sunday, so a Tuesday lands in column 2. Row 1 is the first week row under
    // the header.
    model.SetWeekNumbersShown(false);
    model.ShowMonth(2024, 10);  // 1 October 2024 is a Tuesday
    int row = -1;
    int column = -1;
    model.CellForDate(QDate(2024, 10, 1), &row, &column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 2);
}

TEST(CCalendarModelTest, CellsWithoutDates)
{
    CCalendarModel model;
    model.ShowMonth(2024, 5);
    // Header row and week-number column (both shown by default) have no dates.
    for (int column = 0; column < model.columnCount(); ++column)
        EXPECT_FALSE(model.DateForCell(0, column).isValid());
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_FALSE(model.DateForCell(row, 0).isValid());
    // Rows end at 6 and columns at 7 here, so these positions lie just past the grid. They must
    // give an invalid date rather than a computed one.
    EXPECT_FALSE(model.DateForCell(7, 3).isValid());
    EXPECT_FALSE(model.DateForCell(3, 8).isValid());

    // A date off the page, and an invalid date, have no cell; null outputs are allowed.
    int row = 5;
    int column = 5;
    // With Sunday first, the page for May 2024 runs from 28 April to 8 June, so 1 August has no
    // cell.
    model.CellForDate(QDate(2024, 8, 1), &row, &column);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    model.CellForDate(QDate(), &row, &column);
    EXPECT_EQ(row, -1);
    // Leaving out one output must not stop the other from being filled.
    model.CellForDate(QDate(2024, 5, 3), nullptr, &column);
    EXPECT_NE(column, -1);
    model.CellForDate(QDate(2024, 5, 3), nullptr, nullptr);

    // Hidden days of other months: no number, no date, but CellForDate still places them.
    model.SetOtherMonthDaysVisible(false);
    // 30 April is the Tuesday of the page's first week. Its position is still known while its date
    // and text are withheld, so a caller must not take a found cell as proof of a visible day.
    model.CellForDate(QDate(2024, 4, 30), &row, &column);
    ASSERT_NE(row, -1);
    EXPECT_FALSE(model.DateForCell(row, column).isValid());
    EXPECT_EQ(model.data(model.index(row, column), Qt::DisplayRole).toString(), QString());
}

TEST(CCalendarModelTest, DateBelowMinimumStoresMinimumAndEmitsOnce)
{
    CCalendarModel model;
    QSignalSpy changed(&model, &CCalendarModel::SignalDateChanged);
    model.SetMinimumDate(QDate(2020, 3, 10));
    model.SetDate(QDate(2020, 3, 20));
    ASSERT_EQ(changed.count(), 1);
    // Clearing the spy makes the next count belong to the next step alone.
    changed.clear();

    model.SetDate(QDate(2019, 1, 1));
    EXPECT_EQ(model.GetDate(), QDate(2020, 3, 10));
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the date that was stored, 10 March 2020, not the one that was asked for.
    EXPECT_EQ(changed.at(0).at(0).toDate(), QDate(2020, 3, 10));
    changed.clear();

    // The same date, or another one that ends on the same stored date, emits nothing.
    model.SetDate(QDate(2020, 3, 10));
    // 2018 is held to the minimum, which is already stored, so the comparison has to be made after
    // holding the date to the bounds. The invalid date that follows is ignored.
    model.SetDate(QDate(2018, 6, 1));
    model.SetDate(QDate());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model.GetDate(), QDate(2020, 3, 10));

    model.SetMaximumDate(QDate(2021, 1, 31));
    model.SetDate(QDate(2030, 1, 1));
    EXPECT_EQ(model.GetDate(), QDate(2021, 1, 31));
}

TEST(CCalendarModelTest, BoundsKeepOrderAndHoldTheDate)
{
    CCalendarModel model;
    EXPECT_EQ(model.GetMinimumDate(), QDate::fromJulianDay(1));
    EXPECT_EQ(model.GetMaximumDate(), QDate(7999, 12, 31));
    model.SetDate(QDate(2024, 6, 15));

    // The ends are given in reverse and get sorted. The date, 15 June, then lies before the new
    // range and moves up to its first day, 1 July.
    model.SetRange(QDate(2024, 12, 31), QDate(2024, 7, 1));
    EXPECT_EQ(model.GetMinimumDate(), QDate(2024, 7, 1));
    EXPECT_EQ(model.GetMaximumDate(), QDate(2024, 12, 31));
    EXPECT_EQ(model.GetDate(), QDate(2024, 7, 1));

    // A minimum above the maximum raises the maximum (and the reverse).
    model.SetMinimumDate(QDate(2025, 2, 1));
    EXPECT_EQ(model.GetMaximumDate(), QDate(2025, 2, 1));
    EXPECT_EQ(model.GetDate(), QDate(2025, 2, 1));
    model.SetMaximumDate(QDate(2025, 1, 1));
    EXPECT_EQ(model.GetMinimumDate(), QDate(2025, 1, 1));
    EXPECT_EQ(model.GetDate(), QDate(2025, 1, 1));

    // Invalid bounds change nothing.
    model.SetMinimumDate(QDate());
    // One invalid end rejects the whole range: the valid 2030 is not taken as the maximum either.
    model.SetRange(QDate(), QDate(2030, 1, 1));
    EXPECT_EQ(model.GetMinimumDate(), QDate(2025, 1, 1));
    EXPECT_EQ(model.GetMaximumDate(), QDate(2025, 1, 1));
}

TEST(CCalendarModelTest, DaysOutsideTheBoundsHaveNoFlags)
{
    CCalendarModel model;
    model.SetWeekNumbersShown(false);
    model.ShowMonth(2024, 5);
    model.SetRange(QDate(2024, 5, 10), QDate(2024, 5, 20));

    // Flags are asked for by date, so the checks do not depend on where the page places a day.
    auto flagsOf = [&model](const QDate& date) {
        int row = -1;
        int column = -1;
        model.CellForDate(date, &row, &column);
        return model.flags(model.index(row, column));
    };
    // Both bounds are inclusive: 9 and 21 May are out, while 10 and 20 May can be used. Days
    // outside get no flags at all, not even the enabled one.
    EXPECT_EQ(flagsOf(QDate(2024, 5, 9)), Qt::NoItemFlags);
    EXPECT_EQ(flagsOf(QDate(2024, 5, 21)), Qt::NoItemFlags);
    EXPECT_EQ(flagsOf(QDate(2024, 4, 30)), Qt::NoItemFlags);
    EXPECT_TRUE(flagsOf(QDate(2024, 5, 10)) & Qt::ItemIsEnabled);
    EXPECT_TRUE(flagsOf(QDate(2024, 5, 20)) & Qt::ItemIsSelectable);
    // A header cell has no date and so is not subject to the range.
    EXPECT_TRUE(model.flags(model.index(0, 3)) & Qt::ItemIsEnabled);  // header cell
}

TEST(CCalendarModelTest, HeaderRowAndWeekNumberColumnComeAndGo)
{
    CCalendarModel model;
    QSignalSpy rowsInserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy rowsRemoved(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy columnsRemoved(&model, &QAbstractItemModel::columnsRemoved);
    ASSERT_EQ(model.rowCount(), 7);
    ASSERT_EQ(model.columnCount(), 8);

    model.SetHorizontalHeaderFormat(CCalendarModel::NoHorizontalHeader);
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.GetFirstRow(), 0);
    EXPECT_EQ(rowsRemoved.count(), 1);
    // Setting the same format again must not announce another removal, since attached views would
    // then lose count of the rows.
    model.SetHorizontalHeaderFormat(CCalendarModel::NoHorizontalHeader);
    EXPECT_EQ(rowsRemoved.count(), 1);

    model.SetHorizontalHeaderFormat(CCalendarModel::LongDayNames);
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(rowsInserted.count(), 1);
    // Going from long to short names only changes the header's texts. The row is inserted or
    // removed only when the header appears or disappears.
    model.SetHorizontalHeaderFormat(CCalendarModel::ShortDayNames);
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(rowsInserted.count(), 1);

    // Without the week-number column the first day column moves from 1 to 0, so cell positions
    // remembered from before no longer fit.
    model.SetWeekNumbersShown(false);
    EXPECT_EQ(model.columnCount(), 7);
    EXPECT_EQ(model.GetFirstColumn(), 0);
    EXPECT_EQ(columnsRemoved.count(), 1);
    EXPECT_FALSE(model.IsWeekNumbersShown());
}

TEST(CCalendarModelTest, DisplayTextsOfHeaderWeekNumbersAndDays)
{
    QTableView view;
    view.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    CCalendarModel model;
    // Day names follow the locale of the attached view. Fixing it to English keeps the expected
    // texts independent of the machine.
    model.SetView(&view);
    model.ShowMonth(2024, 1);

    struct Case {
        int format;
        Qt::DayOfWeek firstDay;
        QString firstHeader;
        QString lastHeader;
    };
    const Case cases[] = {
        {CCalendarModel::SingleLetterDayNames, Qt::Sunday, QStringLiteral("S"), QStringLiteral("S")},
        {CCalendarModel::SingleLetterDayNames, Qt::Monday, QStringLiteral("M"), QStringLiteral("S")},
        {CCalendarModel::ShortDayNames, Qt::Sunday, QStringLiteral("Sun"), QStringLiteral("Sat")},
        {CCalendarModel::LongDayNames, Qt::Monday, QStringLiteral("Monday"), QStringLiteral("Sunday")},
    };
    for (const Case& c : cases) {
        model.SetHorizontalHeaderFormat(c.format);
        model.SetFirstDayOfWeek(c.firstDay);
        // Column 0 holds the week numbers, so the day names span columns 1 to 7. The corner where
        // the header meets that column stays empty.
        EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), c.firstHeader);
        EXPECT_EQ(model.data(model.index(0, 7), Qt::DisplayRole).toString(), c.lastHeader);
        EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString());
    }

    // Monday first, January 2024: 1 January is a Monday and starts the second week row (ISO week 1).
    EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("1"));
    // The loop's last case left Monday as the first day. The first week row therefore holds 25 to
    // 31 December 2023, which is ISO week 52.
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("52"));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("25"));
    // The value is Qt::AlignCenter as a number: 4 for horizontal plus 128 for vertical centring.
    EXPECT_EQ(model.data(model.index(3, 4), Qt::TextAlignmentRole).toInt(), 132);
    // A role that the model does not serve gives an invalid variant, not an empty string.
    EXPECT_FALSE(model.data(model.index(3, 4), Qt::UserRole).isValid());
}

TEST(CCalendarModelTest, CellFormatsFollowPaletteWeekdayDateAndBounds)
{
    QTableView view;
    QPalette palette = view.palette();
    // Each palette role gets its own colour, so a result shows which role it came from.
    palette.setColor(QPalette::Base, QColor(10, 20, 30));
    palette.setColor(QPalette::AlternateBase, QColor(40, 50, 60));
    palette.setColor(QPalette::Window, QColor(70, 80, 90));
    // Active and Inactive text are set alike so that the outcome does not depend on whether the
    // view has the focus.
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(200, 201, 202));
    view.setPalette(palette);

    CCalendarModel model;
    model.SetView(&view);
    model.SetWeekNumbersShown(false);
    model.ShowMonth(2024, 5);
    model.SetMinimumDate(QDate(2024, 5, 3));
    QTextCharFormat red;
    red.setForeground(QBrush(Qt::red));
    // Formats come in two layers, one for a weekday and one for a single date. The chosen days
    // keep them apart: 12 May is a Sunday, 15 May a Wednesday and 14 May has neither format.
    model.SetDayFormat(Qt::Sunday, red);
    QTextCharFormat tip;
    tip.setToolTip(QStringLiteral("Holiday"));
    tip.setBackground(QColor(0, 255, 0));
    model.SetDateFormat(QDate(2024, 5, 15), tip);

    auto cellOf = [&model](const QDate& date) {
        int row = -1;
        int column = -1;
        model.CellForDate(date, &row, &column);
        return model.index(row, column);
    };
    auto colour = [&model](const QModelIndex& index, int role) { return model.data(index, role).value<QColor>(); };

    const QModelIndex header = model.index(0, 2);
    EXPECT_EQ(colour(header, Qt::BackgroundRole), QColor(40, 50, 60));
    const QModelIndex plain = cellOf(QDate(2024, 5, 14));  // a Tuesday
    EXPECT_EQ(colour(plain, Qt::BackgroundRole), QColor(10, 20, 30));
    EXPECT_EQ(colour(plain, Qt::ForegroundRole), QColor(1, 2, 3));
    EXPECT_EQ(colour(cellOf(QDate(2024, 5, 12)), Qt::ForegroundRole), QColor(Qt::red));  // Sunday
    EXPECT_EQ(colour(cellOf(QDate(2024, 5, 15)), Qt::BackgroundRole), QColor(0, 255, 0));
    EXPECT_EQ(model.data(cellOf(QDate(2024, 5, 15)), Qt::ToolTipRole).toString(), QStringLiteral("Holiday"));
    // 2 May belongs to the month shown but lies before the minimum, so it takes the Window colour
    // instead of Base.
    EXPECT_EQ(colour(cellOf(QDate(2024, 5, 2)), Qt::BackgroundRole), QColor(70, 80, 90));     // below the minimum
    EXPECT_EQ(colour(cellOf(QDate(2024, 6, 5)), Qt::ForegroundRole), QColor(200, 201, 202));  // next month
    // 2 June is a Sunday, yet it is not red: the disabled text colour for days of another month
    // wins over the weekday format.
    EXPECT_EQ(colour(cellOf(QDate(2024, 6, 2)), Qt::ForegroundRole), QColor(200, 201, 202));  // next month, Sunday
}

}  // namespace
