/*
 * Keeps a day being typed together with the state needed to undo it.
 */
#pragma once

#include "widgets/QCalendarDateSectionValidator.h"

namespace Korvane {

// The day section of a typed date: two digits, 1 to 31.
class QCalendarDayValidator : public QCalendarDateSectionValidator {
public:
    QCalendarDayValidator();
    ~QCalendarDayValidator() override;

    Section HandleKey(int key) override;
    QDate ApplyToDate(const QDate& date) const override;
    void SetDate(const QDate& date) override;
    QString Text(const QDate& date, int repeat) const override;
    QString Text() const override;

    int GetValue() const { return m_iValue; }
    int GetPosition() const { return m_iPos; }

private:
    // Digits typed so far, 0 or 1; at 0 the next digit starts a new value.
    int m_iPos = 0;
    int m_iValue = 1;
    // The day from the last SetDate, restored when Backspace leaves the section.
    int m_iOldValue = 1;
};

}  // namespace Korvane
