/*
 * Serves as a static front for the one CToolLabel: showText() updates a visible tip or creates a
 * new one, and the other calls query or change the current instance. Palette and font are kept
 * outside the label, so they carry over to later tips.
 */
#include "widgets/CToolTip.h"

#include "widgets/CToolLabel.h"

#include <QApplication>
#include <QWidget>

void CToolTip::showText(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect)
{
    CToolLabel* current = CToolLabel::Instance();
    if (current && current->isVisible()) {
        if (text.isEmpty()) {
            // Empty text asks for the delayed hide, not an immediate one.
            current->hideTip();
            return;
        }
        if (!current->IsFadingOut()) {
            const QPoint localPos = widget ? widget->mapFromGlobal(globalPos) : globalPos;
            // An unchanged tip is left alone, so repeated calls do not restart its expiry.
            if (current->tipChanged(localPos, text, widget)) {
                current->reuseTip(text);
                current->setTipRect(widget, rect);
                current->placeTip(globalPos, widget);
            }
            return;
        }
    }

    if (text.isEmpty()) return;
    // The tip never takes the widget as parent, so showing it does not raise the widget's window.
    auto* label = new CToolLabel(text, nullptr);
    label->setTipRect(widget, rect);
    label->placeTip(globalPos, widget);
    label->setObjectName(QStringLiteral("ctooltip_label"));
    label->show();
}

void CToolTip::showText(const QPoint& globalPos, const QString& text, QWidget* widget)
{
    showText(globalPos, text, widget, QRect());
}

void CToolTip::hideText()
{
    CToolLabel* current = CToolLabel::Instance();
    // Only hides the label: text() keeps returning its text until the label is deleted, by its
    // timer or by the next tip.
    if (current && current->isVisible()) current->hide();
}

bool CToolTip::isVisible()
{
    CToolLabel* current = CToolLabel::Instance();
    return current && current->isVisible();
}

QString CToolTip::text()
{
    CToolLabel* current = CToolLabel::Instance();
    return current ? current->text() : QString();
}

QPalette CToolTip::palette()
{
    return CToolLabel::TipPalette();
}

void CToolTip::setPalette(const QPalette& palette)
{
    // The stored copy serves later tips, the next line the current one.
    CToolLabel::TipPalette() = palette;
    if (CToolLabel* current = CToolLabel::Instance()) current->setPalette(palette);
}

QFont CToolTip::font()
{
    return QApplication::font("CToolLabel");
}

void CToolTip::setFont(const QFont& font)
{
    QApplication::setFont(font, "CToolLabel");
}
