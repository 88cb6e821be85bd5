#include "widgets/CPasswordLineEdit.h"

#include <QKeyEvent>
#include <QKeySequence>

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
}

CPasswordLineEdit::~CPasswordLineEdit() = default;

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Left accepted, so the key does not travel on to the parent either.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))
        return;
    QLineEdit::keyPressEvent(event);
}
