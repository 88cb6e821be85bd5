/*
 * Splits a date format into day, month and year sections and edits a date through them one key at
 * a time. SetFormat builds the section list, SetInitialDate loads the date, and HandleKeyEvent
 * hands each key to the current section's validator, merges the three validators into
 * m_currentDate and moves on as the validator's answer says. CurrentText joins separators and
 * sections again for display.
 */
#include "widgets/CCalendarDateValidator.h"

#include <QKeyEvent>

#include "widgets/QCalendarDayValidator.h"
#include "widgets/QCalendarMonthValidator.h"
#include "widgets/QCalendarYearValidator.h"

using Korvane::QCalendarDateSectionValidator;

CCalendarDateValidator::CCalendarDateValidator()
    : m_pYearValidator(std::make_unique<Korvane::QCalendarYearValidator>()),
      m_pMonthValidator(std::make_unique<Korvane::QCalendarMonthValidator>()),
      m_pDayValidator(std::make_unique<Korvane::QCalendarDayValidator>()),
      m_initialDate(QDate::currentDate()),
      m_currentDate(m_initialDate)
{
}

// Defined here because the header only forward-declares the validators, and unique_ptr needs the
// complete types to delete them.
CCalendarDateValidator::~CCalendarDateValidator() = default;

void CCalendarDateValidator::SetLocale(const QLocale& locale)
{
    m_pYearValidator->SetLocale(locale);
    m_pMonthValidator->SetLocale(locale);
    m_pDayValidator->SetLocale(locale);
}

// Leaves one separator more than tokens: "dd/MM/yyyy" gives day 2, month 2, year 4 and the
// separators "", "/", "/", "". Quotes are dropped, and quoted letters count as separator text.
void CCalendarDateValidator::SetFormat(const QString& format)
{
    m_separators.clear();
    m_tokens.clear();
    m_iCurrentToken = -1;

    QString separator;
    bool quoting = false;
    int pos = 0;
    while (pos < format.size()) {
        const QChar ch = format.at(pos);
        if (ch == QLatin1Char('\'')) {
            quoting = !quoting;
            ++pos;
            continue;
        }
        QCalendarDateSectionValidator* validator = nullptr;
        if (!quoting) {
            if (ch == QLatin1Char('d')) {
                validator = m_pDayValidator.get();
            } else if (ch == QLatin1Char('M')) {
                validator = m_pMonthValidator.get();
            } else if (ch == QLatin1Char('y')) {
                validator = m_pYearValidator.get();
            }
        }
        if (!validator) {
            separator += ch;
            ++pos;
            continue;
        }
        int repeat = 0;
        // A section takes at most four equal letters; a fifth starts another section of the same
        // kind.
        while (repeat < 4 && pos + repeat < format.size() && format.at(pos + repeat) == ch)
            ++repeat;
        m_tokens.append(Token{validator, repeat});
        m_separators.append(separator);
        separator.clear();
        if (m_iCurrentToken < 0) m_iCurrentToken = 0;
        pos += repeat;
    }
    m_separators.append(separator);
}

void CCalendarDateValidator::SetInitialDate(const QDate& date)
{
    m_pYearValidator->SetDate(date);
    m_pMonthValidator->SetDate(date);
    m_pDayValidator->SetDate(date);
    m_initialDate = date;
    m_currentDate = date;
    m_eLastSectionMove = QCalendarDateSectionValidator::StayInSection;
}

void CCalendarDateValidator::ToNextToken()
{
    if (m_tokens.isEmpty()) return;
    m_iCurrentToken = (m_iCurrentToken + 1) % m_tokens.size();
}

void CCalendarDateValidator::ToPreviousToken()
{
    if (m_tokens.isEmpty()) return;
    // Adding the size before subtracting keeps the index from going negative: with three tokens, 0
    // becomes (0 + 3 - 1) % 3 = 2.
    m_iCurrentToken = (m_iCurrentToken + m_tokens.size() - 1) % m_tokens.size();
}

void CCalendarDateValidator::HandleKeyEvent(QKeyEvent* event)
{
    if (m_iCurrentToken < 0 || !event) return;

    const int key = event->key();
    // The last key finished its section and moved on, so Backspace first returns to that section
    // and edits it rather than the untouched one after it.
    if (m_eLastSectionMove == QCalendarDateSectionValidator::MoveToNext &&
        (key == Qt::Key_Back || key == Qt::Key_Backspace)) {
        ToPreviousToken();
    }
    if (key == Qt::Key_Right) {
        ToNextToken();
    } else if (key == Qt::Key_Left) {
        ToPreviousToken();
    }

    m_eLastSectionMove = m_tokens.at(m_iCurrentToken).validator->HandleKey(key);

    m_currentDate = m_pYearValidator->ApplyToDate(m_currentDate);
    m_currentDate = m_pMonthValidator->ApplyToDate(m_currentDate);
    // The day goes last, once year and month are in place, because the length of the month depends
    // on both.
    m_currentDate = m_pDayValidator->ApplyToDate(m_currentDate);

    if (m_eLastSectionMove == QCalendarDateSectionValidator::MoveToNext) {
        ToNextToken();
    } else if (m_eLastSectionMove == QCalendarDateSectionValidator::MoveToPrevious) {
        ToPreviousToken();
    }
}

QString CCalendarDateValidator::CurrentText() const
{
    QString text;
    int token = 0;
    for (const QString& separator : m_separators) {
        text += separator;
        if (token < m_tokens.size()) {
            const Token& t = m_tokens.at(token);
            // The edited section shows its validator's own text, so unfinished typing stays
            // visible; the others are formatted from m_currentDate.
            text += token == m_iCurrentToken ? t.validator->Text() : t.validator->Text(m_currentDate, t.repeat);
            ++token;
        }
    }
    return text;
}
