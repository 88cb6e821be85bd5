/*
 * Marks up a section's text so that the typed digits stand out.
 */
#include "widgets/QCalendarDateSectionValidator.h"

namespace Korvane {

QCalendarDateSectionValidator::QCalendarDateSectionValidator() = default;

QCalendarDateSectionValidator::~QCalendarDateSectionValidator() = default;

QString QCalendarDateSectionValidator::HighlightString(const QString& str, int pos)
{
    if (pos == 0) return QStringLiteral("<b>") + str + QStringLiteral("</b>");
    // Position counts from the end: "05" at 1 gives "0<b>5</b>". It must not exceed the length.
    const int start = str.length() - pos;
    return str.left(start) + QStringLiteral("<b>") + str.mid(start, pos) + QStringLiteral("</b>");
}

}  // namespace Korvane
