/*
 * Turns the widget's enter and leave events into signals.
 */
#include "widgets/CPushButton.h"

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}

CPushButton::CPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent) : QPushButton(icon, text, parent) {}

CPushButton::~CPushButton() = default;

void CPushButton::enterEvent(QEnterEvent* event)
{
    // Emitted before the base handler, so directly connected slots run ahead of the widget's own
    // handling.
    emit SignalMouseEnter();
    QWidget::enterEvent(event);
}

void CPushButton::leaveEvent(QEvent* event)
{
    emit SignalMouseLeave();
    QWidget::leaveEvent(event);
}
