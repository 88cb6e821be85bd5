#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace Korvane {

// One section (day, month or year) of a date typed into the kit's calendar:
// turns keys into the section's value and shows it.
class QCalendarDateSectionValidator {
public:
    enum Section { MoveToNext = 0, StayInSection = 1, MoveToPrevious = 2 };

    QCalendarDateSectionValidator();
    virtual ~QCalendarDateSectionValidator();

    virtual Section HandleKey(int key) = 0;
    // The date with this section replaced by the typed value.
    virtual QDate ApplyToDate(const QDate& date) const = 0;
    // Takes the section's value from a date.
    virtual void SetDate(const QDate& date) = 0;
    // The section of a date as a format run of repeat letters shows it.
    virtual QString Text(const QDate& date, int repeat) const = 0;
    // The section being edited, the typed part in bold.
    virtual QString Text() const = 0;

    void SetLocale(const QLocale& locale) { m_locale = locale; }
    QLocale GetLocale() const { return m_locale; }

protected:
    // The whole text in bold at position 0, else its last pos characters.
    static QString HighlightString(const QString& str, int pos);

    QLocale m_locale;
};

}  // namespace Korvane
