#pragma once

#include "widgets/QCalendarDateSectionValidator.h"

namespace Korvane {

// The year section of a typed date: four digits typed over the old year.
class QCalendarYearValidator : public QCalendarDateSectionValidator {
public:
    QCalendarYearValidator();
    ~QCalendarYearValidator() override;

    Section HandleKey(int key) override;
    QDate ApplyToDate(const QDate& date) const override;
    void SetDate(const QDate& date) override;
    QString Text(const QDate& date, int repeat) const override;
    QString Text() const override;

    int GetValue() const { return m_iValue; }
    int GetPosition() const { return m_iPos; }

private:
    int Pow10(int n) const;

    int m_iPos = 0;
    int m_iValue = 2000;
    int m_iOldValue = 2000;
};

}  // namespace Korvane
