/*
 * Works out a month page cell by cell on request instead of storing it. DateForCell and
 * CellForDate are inverse calculations built on ReferenceDate and ColumnOfFirstDay, so a change to
 * one has to be matched in the other. data gets its day numbers from DateForCell and its fonts,
 * colours and tool tips from FormatForCell. Setters that alter the grid update their fields and
 * then call Refresh; showing or hiding a header row or column also needs Qt's insert or remove
 * notices around the change.
 */
#include "widgets/CCalendarModel.h"

#include <QPalette>
#include <QTableView>

#include <utility>

CCalendarModel::CCalendarModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_date(QDate::currentDate()),
      m_minimumDate(QDate::fromJulianDay(1)),
      m_maximumDate(7999, 12, 31),
      m_iShownYear(m_date.year()),
      m_iShownMonth(m_date.month()),
      m_rangeBegin(m_date),
      m_rangeEnd(m_date)
{
}

CCalendarModel::~CCalendarModel() = default;

Qt::DayOfWeek CCalendarModel::DayOfWeekForColumn(int column) const
{
    // Columns outside the seven day columns, such as the week numbers, yield Sunday. Inside, the
    // weekday wraps past 7: with Sunday (7) first, the second day column gives 7 + 1 = 8, which
    // becomes 1, Monday.
    const int c = column - m_iFirstColumn;
    if (c < 0 || c > 6) return Qt::Sunday;
    int day = m_eFirstDay + c;
    if (day > 7) day -= 7;
    return static_cast<Qt::DayOfWeek>(day);
}

int CCalendarModel::ColumnForDayOfWeek(Qt::DayOfWeek day) const
{
    if (day < 1 || day > 7) return -1;
    int c = day - m_eFirstDay;
    if (c < 0) c += 7;
    return c + m_iFirstColumn;
}

QDate CCalendarModel::ReferenceDate() const
{
    // The first valid day anchors the cell arithmetic; a year or month that QDate rejects gives a
    // null date, and the page then has no dates.
    for (int day = 1; day <= 31; ++day) {
        const QDate date(m_iShownYear, m_iShownMonth, day);
        if (date.isValid()) return date;
    }
    return QDate();
}

int CCalendarModel::ColumnOfFirstDay(const QDate& ref) const
{
    // Steps back from the weekday of ref to the column of the 1st, modulo 7. With week numbers
    // shown the day columns are 1 to 7, so a 1st in column 7 comes out as (7 - 1 + 8) % 7 = 0.
    // Both callers make up for that wrap with their test on first - m_iFirstColumn.
    return (ColumnForDayOfWeek(static_cast<Qt::DayOfWeek>(ref.dayOfWeek())) - (ref.day() % 7) + 8) % 7;
}

QDate CCalendarModel::DateForCell(int row, int column) const
{
    if (row < m_iFirstRow || row > m_iFirstRow + 5 || column < m_iFirstColumn || column > m_iFirstColumn + 6) {
        return QDate();
    }
    const QDate ref = ReferenceDate();
    if (!ref.isValid()) return QDate();

    const int first = ColumnOfFirstDay(ref);
    // The difference is 0 when the 1st lies in the first day column, and the shift then opens the
    // page with a full week of the previous month. It is -1 when column 7 has wrapped to 0, and
    // the shift undoes the wrap. With week numbers and the 1st in column 1, the top left day is 7
    // * -1 + 1 - 1 - 1 + 1 = -7 days from the 1st.
    if (first - m_iFirstColumn < 1) --row;
    const int offset = 7 * (row - m_iFirstRow) + column - first - ref.day() + 1;
    const QDate date = ref.addDays(offset);
    if (!m_bOtherMonthDaysVisible && date.month() != m_iShownMonth) return QDate();
    return date;
}

void CCalendarModel::CellForDate(const QDate& date, int* row, int* column) const
{
    if (!row && !column) return;
    // Callers see -1 for an invalid date or one outside the six week rows.
    if (row) *row = -1;
    if (column) *column = -1;

    const QDate ref = ReferenceDate();
    if (!ref.isValid() || !date.isValid()) return;

    const int first = ColumnOfFirstDay(ref);
    const int pos = static_cast<int>(ref.daysTo(date)) - m_iFirstColumn + first + ref.day() - 1;
    int c = pos % 7;
    int w = pos / 7;
    // Division rounds toward zero, so a negative position has to borrow a week: -1 gives column -1
    // of week 0, corrected to column 6 of week -1.
    if (c < 0) {
        c += 7;
        w -= 1;
    }
    // Same row shift as in DateForCell; without it the two mappings would be a week apart.
    if (first - m_iFirstColumn < 1) ++w;
    if (w < 0 || w > 5 || c < 0 || c > 6) return;
    if (row) *row = w + m_iFirstRow;
    if (column) *column = c + m_iFirstColumn;
}

void CCalendarModel::SetDate(const QDate& date)
{
    if (!date.isValid() || date == m_date) return;
    const QDate old = m_date;
    m_date = date;
    // The signal depends on the clamped result: asking for a day past the maximum while already on
    // the maximum emits nothing. The shown page does not follow; that takes ShowMonth.
    if (m_date < m_minimumDate) {
        m_date = m_minimumDate;
    } else if (m_date > m_maximumDate) {
        m_date = m_maximumDate;
    }
    if (m_date != old) emit SignalDateChanged(m_date);
}

void CCalendarModel::ShowMonth(int year, int month)
{
    if (year == m_iShownYear && month == m_iShownMonth) return;
    m_iShownYear = year;
    m_iShownMonth = month;
    Refresh();
}

void CCalendarModel::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_minimumDate) return;
    m_minimumDate = date;
    // The newer bound wins and drags the other along, so the minimum stays at or below the
    // maximum. The date is pulled into range without SignalDateChanged.
    if (m_maximumDate < m_minimumDate) m_maximumDate = m_minimumDate;
    if (m_date < m_minimumDate) m_date = m_minimumDate;
    Refresh();
}

void CCalendarModel::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_maximumDate) return;
    m_maximumDate = date;
    if (m_minimumDate > m_maximumDate) m_minimumDate = m_maximumDate;
    if (m_date > m_maximumDate) m_date = m_maximumDate;
    Refresh();
}

void CCalendarModel::SetRange(const QDate& min, const QDate& max)
{
    if (!min.isValid() || !max.isValid()) return;
    m_minimumDate = min;
    m_maximumDate = max;
    if (m_minimumDate > m_maximumDate) std::swap(m_minimumDate, m_maximumDate);
    if (m_date < m_minimumDate) m_date = m_minimumDate;
    if (m_date > m_maximumDate) m_date = m_maximumDate;
    Refresh();
}

void CCalendarModel::SetHorizontalHeaderFormat(int format)
{
    if (format == m_iHorizontalHeaderFormat) return;
    const int old = m_iHorizontalHeaderFormat;
    if (old == NoHorizontalHeader) {
        beginInsertRows(QModelIndex(), 0, 0);
        // The offset must change between the begin and end calls, because rowCount is derived from
        // it and views expect the new count when endInsertRows runs.
        m_iFirstRow = 1;
        m_iHorizontalHeaderFormat = format;
        endInsertRows();
    } else if (format == NoHorizontalHeader) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_iFirstRow = 0;
        m_iHorizontalHeaderFormat = format;
        endRemoveRows();
    }
    // Covers the switch between two visible formats, where the row stays and only its texts
    // change.
    m_iHorizontalHeaderFormat = format;
    Refresh();
}

void CCalendarModel::SetWeekNumbersShown(bool show)
{
    if (show == m_bWeekNumbersShown) return;
    if (show) {
        beginInsertColumns(QModelIndex(), 0, 0);
        m_bWeekNumbersShown = true;
        m_iFirstColumn = 1;
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), 0, 0);
        m_bWeekNumbersShown = false;
        m_iFirstColumn = 0;
        endRemoveColumns();
    }
    Refresh();
}

void CCalendarModel::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_eFirstDay) return;
    m_eFirstDay = day;
    Refresh();
}

void CCalendarModel::SetSelectRange(const QDate& begin, const QDate& end)
{
    m_rangeBegin = begin;
    m_rangeEnd = end;
}

bool CCalendarModel::IsHeaderCell(int row, int column) const
{
    return (m_bWeekNumbersShown && column == 0) || (m_iHorizontalHeaderFormat != NoHorizontalHeader && row == 0);
}

QString CCalendarModel::DayName(Qt::DayOfWeek day) const
{
    const QLocale locale = m_pView ? m_pView->locale() : QLocale();
    switch (m_iHorizontalHeaderFormat) {
        case SingleLetterDayNames: {
            QString name = locale.standaloneDayName(day, QLocale::NarrowFormat);
            if (name == locale.dayName(day, QLocale::NarrowFormat)) name = name.left(1);
            return name;
        }
        case ShortDayNames:
            return locale.dayName(day, QLocale::ShortFormat);
        case LongDayNames:
            return locale.dayName(day, QLocale::LongFormat);
        default:
            return QString();
    }
}

// Builds the format in layers, later ones overriding earlier ones: view palette, header, weekday,
// single date, then the colours for out-of-range and other-month days. The weekday layer also
// reaches the header cell of its column.
QTextCharFormat CCalendarModel::FormatForCell(int row, int column) const
{
    QPalette::ColorGroup group = QPalette::Active;
    QPalette palette;
    QTextCharFormat format;
    if (m_pView) {
        if (!m_pView->isEnabled()) {
            group = QPalette::Disabled;
        } else if (!m_pView->isActiveWindow()) {
            group = QPalette::Inactive;
        }
        palette = m_pView->palette();
        format.setFont(m_pView->font());
    }

    const bool header = IsHeaderCell(row, column);
    format.setBackground(palette.brush(group, header ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (header) format.merge(m_headerFormat);
    if (column >= m_iFirstColumn && column < m_iFirstColumn + 7) {
        const auto it = m_dayFormats.constFind(DayOfWeekForColumn(column));
        if (it != m_dayFormats.constEnd()) format.merge(it.value());
    }
    if (!header) {
        const QDate date = DateForCell(row, column);
        format.merge(m_dateFormats.value(date));
        // A cell with a null date takes this branch and the next, since a null QDate sorts before
        // valid dates and its month is 0.
        if (date < m_minimumDate || date > m_maximumDate) {
            format.setBackground(palette.brush(group, QPalette::Window));
        }
        if (date.month() != m_iShownMonth) {
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
        }
    }
    return format;
}

int CCalendarModel::rowCount(const QModelIndex&) const
{
    return m_iFirstRow + 6;
}

int CCalendarModel::columnCount(const QModelIndex&) const
{
    return m_iFirstColumn + 7;
}

QVariant CCalendarModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);

    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole: {
            if (m_bWeekNumbersShown && column == 0 && row >= m_iFirstRow && row < m_iFirstRow + 6) {
                // ISO weeks start on Monday, so the row's Monday supplies the number even when the
                // row begins with Sunday. If that Monday is hidden as a day of another month, the
                // cell stays empty.
                const QDate monday = DateForCell(row, ColumnForDayOfWeek(Qt::Monday));
                if (monday.isValid()) return QString::number(monday.weekNumber());
            }
            if (m_iHorizontalHeaderFormat != NoHorizontalHeader && row == 0 && column >= m_iFirstColumn &&
                column < m_iFirstColumn + 7) {
                return DayName(DayOfWeekForColumn(column));
            }
            const QDate date = DateForCell(row, column);
            if (date.isValid()) return QString::number(date.day());
            return QString();
        }
        case Qt::ToolTipRole:
            return FormatForCell(row, column).toolTip();
        case Qt::FontRole:
            return FormatForCell(row, column).font();
        case Qt::BackgroundRole:
            return FormatForCell(row, column).background().color();
        case Qt::ForegroundRole:
            return FormatForCell(row, column).foreground().color();
        default:
            return QVariant();
    }
}

bool CCalendarModel::insertRows(int row, int count, const QModelIndex&)
{
    beginInsertRows(QModelIndex(), row, row + count - 1);
    endInsertRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex&)
{
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex&)
{
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex&)
{
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    endRemoveColumns();
    return true;
}

Qt::ItemFlags CCalendarModel::flags(const QModelIndex& index) const
{
    const QDate date = DateForCell(index.row(), index.column());
    // Days outside the bounds can be neither selected nor activated; cells without a date keep the
    // default flags.
    if (date.isValid() && (date < m_minimumDate || date > m_maximumDate)) return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

void CCalendarModel::Refresh()
{
    // A new month, weekday order or bound can alter text and colour across the grid, so the whole
    // of it is announced.
    emit dataChanged(index(0, 0), index(m_iFirstRow + 5, m_iFirstColumn + 6));
    emit headerDataChanged(Qt::Vertical, 0, m_iFirstRow + 5);
    emit headerDataChanged(Qt::Horizontal, 0, m_iFirstColumn + 6);
}
