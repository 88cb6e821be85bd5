/*
 * Turns the end of editing, a mouse press and a focus gain into the class's own signals.
 */
#include "widgets/CLineEdit.h"

CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished);
}

CLineEdit::~CLineEdit() = default;

void CLineEdit::OnEditingFinished()
{
    emit SignalEditingFinished(text());
}

void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    // The base class places the cursor first, so the position emitted is the new one.
    QLineEdit::mousePressEvent(event);
    emit SignalCursorPosition(cursorPosition());
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}
