/*
 * Edits a four-digit year in which typed digits push in from the right while the untyped leading
 * digits stay. m_iPos, 0 to 3, counts the typed digits and drives both the arithmetic and the bold
 * part of Text.
 */
#include "widgets/QCalendarYearValidator.h"

#include <QtGlobal>

namespace Korvane {

QCalendarYearValidator::QCalendarYearValidator() = default;

QCalendarYearValidator::~QCalendarYearValidator() = default;

int QCalendarYearValidator::Pow10(int n) const
{
    int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

QCalendarDateSectionValidator::Section QCalendarYearValidator::HandleKey(int key)
{
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        m_iPos = 0;
        return StayInSection;
    }
    if (key == Qt::Key_Up) {
        m_iPos = 0;
        ++m_iValue;
        return StayInSection;
    }
    if (key == Qt::Key_Down) {
        m_iPos = 0;
        --m_iValue;
        return StayInSection;
    }
    // Typed digits move right by one and the old year's digit returns in front: 2024 at position 0
    // becomes 2202, with "202" bold. Reaching position 0 restores the old year.
    if (key == Qt::Key_Back || key == Qt::Key_Backspace) {
        if (--m_iPos < 0) m_iPos = 3;
        const int p = Pow10(m_iPos);
        m_iValue = (m_iOldValue / p) * p + (m_iValue % (p * 10)) / 10;
        return m_iPos == 0 ? MoveToPrevious : StayInSection;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9) return StayInSection;

    const int digit = key - Qt::Key_0;
    const int p = Pow10(m_iPos);
    // Shifts the typed digits left over the next old one. Typing 1995 over 2024 goes 2021, 2019,
    // 2199, 1995.
    m_iValue = (m_iValue / (p * 10)) * (p * 10) + (m_iValue % p) * 10 + digit;
    if (++m_iPos > 3) {
        m_iPos = 0;
        return MoveToNext;
    }
    return StayInSection;
}

QDate QCalendarYearValidator::ApplyToDate(const QDate& date) const
{
    // The arrows have no limits, so years below 1 are raised here.
    const int year = qMax(1, m_iValue);
    // 29 February becomes the 28th in a common year.
    const int day = qMin(date.day(), QDate(year, date.month(), 1).daysInMonth());
    return QDate(year, date.month(), day);
}

void QCalendarYearValidator::SetDate(const QDate& date)
{
    m_iValue = m_iOldValue = date.year();
    m_iPos = 0;
}

QString QCalendarYearValidator::Text(const QDate& date, int repeat) const
{
    if (repeat < 4) {
        const int year = date.year() % 100;
        return year < 10 ? QStringLiteral("0") + QString::number(year) : QString::number(year);
    }
    return QString::number(date.year());
}

QString QCalendarYearValidator::Text() const
{
    QString str;
    // Pads to four digits, so 25 shows as "0025" and bold positions line up.
    if (m_iValue < 1000) str += QLatin1Char('0');
    if (m_iValue < 100) str += QLatin1Char('0');
    if (m_iValue < 10) str += QLatin1Char('0');
    str += QString::number(m_iValue);
    return HighlightString(str, m_iPos);
}

}  // namespace Korvane
