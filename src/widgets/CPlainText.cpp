/*
 * Prepares text so that Qt displays any markup in it literally.
 */
#include "widgets/CPlainText.h"

#include <QTextDocument>

QString CPlainText::ToHtml(const QString& text)
{
    // Escaping comes first, or the inserted break tags would be escaped too.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return html;
}

QString CPlainText::ToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<qt>%1</qt>").arg(ToHtml(text));
}
