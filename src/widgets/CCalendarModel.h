/*
 * Declares a table model whose header row and week-number column are ordinary cells, so the
 * position of the first day cell varies. The two offsets m_iFirstRow and m_iFirstColumn describe
 * that position, and both the grid size and the cell arithmetic build on them. Some setters notify
 * attached views, while the inline ones and SetSelectRange only store their value, leaving the
 * repaint to the caller.
 */
#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QTextCharFormat>

class QTableView;

// The month grid of the kit's calendar: an optional weekday header row, an
// optional ISO week-number column and six week rows of seven days. Maps cells
// to dates and back and holds the calendar's date, bounds, page and range.
class CCalendarModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Same values as CCalendarWidget::HorizontalHeaderFormat.
    enum HeaderFormat { NoHorizontalHeader = 0, SingleLetterDayNames = 1, ShortDayNames = 2, LongDayNames = 3 };

    explicit CCalendarModel(QObject* parent = nullptr);
    ~CCalendarModel() override;

    // Gives a null date for header cells, positions outside the grid and hidden days of other
    // months.
    QDate DateForCell(int row, int column) const;
    // Either pointer may be null if only one coordinate is wanted. Days hidden by
    // SetOtherMonthDaysVisible still get their cell here.
    void CellForDate(const QDate& date, int* row, int* column) const;
    Qt::DayOfWeek DayOfWeekForColumn(int column) const;
    int ColumnForDayOfWeek(Qt::DayOfWeek day) const;

    void SetDate(const QDate& date);
    void ShowMonth(int year, int month);
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    void SetRange(const QDate& min, const QDate& max);
    void SetHorizontalHeaderFormat(int format);
    int GetHorizontalHeaderFormat() const { return m_iHorizontalHeaderFormat; }
    void SetWeekNumbersShown(bool show);
    bool IsWeekNumbersShown() const { return m_bWeekNumbersShown; }
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const { return m_eFirstDay; }
    // The view is borrowed for its palette, font and locale. It has to outlive its use here or be
    // reset to null, in which case defaults are used.
    void SetView(QTableView* view) { m_pView = view; }

    // Takes the dates as given, without ordering them or clamping them to the bounds.
    void SetSelectRange(const QDate& begin, const QDate& end);
    void SetOtherMonthDaysVisible(bool visible) { m_bOtherMonthDaysVisible = visible; }
    bool IsOtherMonthDaysVisible() const { return m_bOtherMonthDaysVisible; }

    int GetFirstColumn() const { return m_iFirstColumn; }
    int GetFirstRow() const { return m_iFirstRow; }
    QDate GetDate() const { return m_date; }
    QDate GetMinimumDate() const { return m_minimumDate; }
    QDate GetMaximumDate() const { return m_maximumDate; }
    int GetShownYear() const { return m_iShownYear; }
    int GetShownMonth() const { return m_iShownMonth; }
    QDate GetRangeBegin() const { return m_rangeBegin; }
    QDate GetRangeEnd() const { return m_rangeEnd; }

    QTextCharFormat GetHeaderFormat() const { return m_headerFormat; }
    void SetHeaderFormat(const QTextCharFormat& format) { m_headerFormat = format; }
    const QMap<Qt::DayOfWeek, QTextCharFormat>& GetDayFormats() const { return m_dayFormats; }
    void SetDayFormat(Qt::DayOfWeek day, const QTextCharFormat& format) { m_dayFormats[day] = format; }
    const QMap<QDate, QTextCharFormat>& GetDateFormats() const { return m_dateFormats; }
    void SetDateFormat(const QDate& date, const QTextCharFormat& format) { m_dateFormats[date] = format; }
    void ClearDateFormats() { m_dateFormats.clear(); }

    // The text format of a cell: palette colours of the view, header, weekday and date formats.
    QTextCharFormat FormatForCell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // Comes from SetDate only; a date moved by new bounds is not reported.
    void SignalDateChanged(QDate date);

private:
    QDate ReferenceDate() const;
    int ColumnOfFirstDay(const QDate& ref) const;
    QString DayName(Qt::DayOfWeek day) const;
    bool IsHeaderCell(int row, int column) const;
    void Refresh();

    // 1 while week numbers are shown, else 0; it has to change together with m_bWeekNumbersShown.
    int m_iFirstColumn = 1;
    // 1 while there is a weekday row, else 0; the defaults here match ShortDayNames.
    int m_iFirstRow = 1;
    // Must stay declared ahead of the shown year and month and the range dates: the constructor
    // initialises those from it, and members are initialised in declaration order.
    QDate m_date;
    QDate m_minimumDate;
    QDate m_maximumDate;
    int m_iShownYear = 0;
    int m_iShownMonth = 0;
    Qt::DayOfWeek m_eFirstDay = Qt::Sunday;
    int m_iHorizontalHeaderFormat = ShortDayNames;
    bool m_bWeekNumbersShown = true;
    bool m_bOtherMonthDaysVisible = true;
    QMap<Qt::DayOfWeek, QTextCharFormat> m_dayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;
    QTableView* m_pView = nullptr;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
};
