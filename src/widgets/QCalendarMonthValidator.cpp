/*
 * Edits a month number key by key, from the value SetDate loads to the date ApplyToDate builds.
 * HandleKey's result tells the caller when to move on: after the second digit, or back once
 * Backspace has undone the entry.
 */
#include "widgets/QCalendarMonthValidator.h"

#include <QtGlobal>

namespace Korvane {

namespace {

QString TwoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

}  // namespace

QCalendarMonthValidator::QCalendarMonthValidator() = default;

QCalendarMonthValidator::~QCalendarMonthValidator() = default;

QCalendarDateSectionValidator::Section QCalendarMonthValidator::HandleKey(int key)
{
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        m_iPos = 0;
        return StayInSection;
    }
    // The arrows wrap between 12 and 1 and carry nothing into the year.
    if (key == Qt::Key_Up) {
        m_iPos = 0;
        if (++m_iValue > 12) m_iValue = 1;
        return StayInSection;
    }
    if (key == Qt::Key_Down) {
        m_iPos = 0;
        if (--m_iValue < 1) m_iValue = 12;
        return StayInSection;
    }
    if (key == Qt::Key_Back || key == Qt::Key_Backspace) {
        // From position 0 this wraps to 1 and 12 becomes 1, ready for a new second digit; from 1
        // it restores the loaded month.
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
    // Typing 1 then 5 gives 15, held at 12.
    if (m_iValue > 12) m_iValue = 12;
    if (++m_iPos > 1) {
        m_iPos = 0;
        return MoveToNext;
    }
    return StayInSection;
}

QDate QCalendarMonthValidator::ApplyToDate(const QDate& date) const
{
    const int month = qBound(1, m_iValue, 12);
    // The day shrinks to fit the new month: 31 January moved to month 2 of 2023 gives 28 February.
    const int day = qMin(date.day(), QDate(date.year(), month, 1).daysInMonth());
    return QDate(date.year(), month, day);
}

void QCalendarMonthValidator::SetDate(const QDate& date)
{
    m_iValue = m_iOldValue = date.month();
    m_iPos = 0;
}

QString QCalendarMonthValidator::Text(const QDate& date, int repeat) const
{
    if (repeat <= 1) return QString::number(date.month());
    if (repeat == 2) return TwoDigits(date.month());
    // The standalone form is the month's name without a day beside it, which some languages
    // inflect differently.
    if (repeat == 3) return m_locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
    return m_locale.standaloneMonthName(date.month(), QLocale::LongFormat);
}

QString QCalendarMonthValidator::Text() const
{
    return HighlightString(TwoDigits(m_iValue), m_iPos);
}

}  // namespace Korvane
