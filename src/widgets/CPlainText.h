#pragma once

#include <QString>

// Texts from devices, the host and logs are shown as they are: never as rich text.
class CPlainText {
public:
    // The text as HTML that shows it literally (markup escaped, line breaks kept).
    static QString ToHtml(const QString& text);
    // A tool tip that shows the text literally: unchanged when Qt would show it
    // as plain text anyway, else its escaped form in a rich-text wrapper.
    static QString ToolTip(const QString& text);

private:
    CPlainText() = delete;
};
