#pragma once

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// The kit's tool tips: one tip window (a CToolLabel) per process, shown near a
// global position, reused while the text or pointer changes, closed after a delay.
class CToolTip {
public:
    // rect: the area, in widget coordinates, in which the pointer may move without hiding the tip.
    static void showText(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect);
    static void showText(const QPoint& globalPos, const QString& text, QWidget* widget = nullptr);
    static void hideText();
    static bool isVisible();
    static QString text();
    static QPalette palette();
    static void setPalette(const QPalette& palette);
    static QFont font();
    static void setFont(const QFont& font);

private:
    CToolTip() = delete;
};
