#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

#include "widgets/QCalendarDateSectionValidator.h"

class QKeyEvent;

namespace Korvane {
class QCalendarDayValidator;
class QCalendarMonthValidator;
class QCalendarYearValidator;
}  // namespace Korvane

// The date being typed into the kit's calendar, section by section, after a
// date format such as the locale's short one.
class CCalendarDateValidator {
public:
    CCalendarDateValidator();
    ~CCalendarDateValidator();
    CCalendarDateValidator(const CCalendarDateValidator&) = delete;
    CCalendarDateValidator& operator=(const CCalendarDateValidator&) = delete;

    void SetLocale(const QLocale& locale);
    void SetFormat(const QString& format);
    void SetInitialDate(const QDate& date);
    void HandleKeyEvent(QKeyEvent* event);
    QString CurrentText() const;
    QDate CurrentDate() const { return m_currentDate; }

    // Index of the section being edited, -1 before a format is set.
    int CurrentTokenIndex() const { return m_iCurrentToken; }
    int TokenCount() const { return m_tokens.size(); }

private:
    struct Token {
        Korvane::QCalendarDateSectionValidator* validator;
        int repeat;
    };

    void ToNextToken();
    void ToPreviousToken();

    QStringList m_separators;
    QList<Token> m_tokens;
    std::unique_ptr<Korvane::QCalendarYearValidator> m_pYearValidator;
    std::unique_ptr<Korvane::QCalendarMonthValidator> m_pMonthValidator;
    std::unique_ptr<Korvane::QCalendarDayValidator> m_pDayValidator;
    int m_iCurrentToken = -1;
    QDate m_initialDate;
    QDate m_currentDate;
    Korvane::QCalendarDateSectionValidator::Section m_eLastSectionMove =
        Korvane::QCalendarDateSectionValidator::StayInSection;
};
