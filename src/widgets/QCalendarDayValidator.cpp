/*
 * Edits a day of the month key by key. HandleKey changes the value and tells the caller whether to
 * stay or change section; ApplyToDate later fits that value to a real month. SetDate must supply
 * the starting day, which is also what Backspace falls back to.
 */
#include "widgets/QCalendarDayValidator.h"

#include <QtGlobal>

namespace Korvane {

namespace {

QString TwoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

}  // namespace

QCalendarDayValidator::QCalendarDayValidator() = default;

QCalendarDayValidator::~QCalendarDayValidator() = default;

QCalendarDateSectionValidator::Section QCalendarDayValidator::HandleKey(int key)
{
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        m_iPos = 0;
        return StayInSection;
    }
    if (key == Qt::Key_Up) {
        m_iPos = 0;
        if (++m_iValue > 31) m_iValue = 1;
        return StayInSection;
    }
    if (key == Qt::Key_Down) {
        m_iPos = 0;
        if (--m_iValue < 1) m_iValue = 31;
        return StayInSection;
    }
    if (key == Qt::Key_Back || key == Qt::Key_Backspace) {
        // At position 0 this wraps to 1 and drops the last digit, so 25 becomes 2; a second
        // Backspace restores the old day and leaves the section.
        if (--m_iPos < 0) m_iPos = 1;
        if (m_iPos == 0) {
            m_iValue = m_iOldValue;
            return MoveToPrevious;
        }
        m_iValue /= 10;
        return StayInSection;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9) return StayInSection;

    const int digit = key - Qt::Key_0;
    m_iValue = m_iPos == 0 ? digit : (m_iValue % 10) * 10 + digit;
    // Typing 3 then 5 gives 35, held at 31.
    if (m_iValue > 31) m_iValue = 31;
    if (++m_iPos > 1) {
        m_iPos = 0;
        return MoveToNext;
    }
    return StayInSection;
}

// A typed 0 becomes 1, and 31 in April becomes 30. The given date must be valid.
QDate QCalendarDayValidator::ApplyToDate(const QDate& date) const
{
    int day = qBound(1, m_iValue, 31);
    day = qMin(day, date.daysInMonth());
    return QDate(date.year(), date.month(), day);
}

void QCalendarDayValidator::SetDate(const QDate& date)
{
    m_iValue = m_iOldValue = date.day();
    m_iPos = 0;
}

QString QCalendarDayValidator::Text(const QDate& date, int repeat) const
{
    if (repeat <= 1) return QString::number(date.day());
    if (repeat == 2) return TwoDigits(date.day());
    if (repeat == 3) return m_locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    return m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString QCalendarDayValidator::Text() const
{
    return HighlightString(TwoDigits(m_iValue), m_iPos);
}

}  // namespace Korvane
