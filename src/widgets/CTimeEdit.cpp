/*
 * Reports a mouse release in the time text and writes a picked number into the current section.
 * The constructors filter the line edit because clicks reach that child, not the spin box.
 */
#include "widgets/CTimeEdit.h"

#include <QEvent>
#include <QLineEdit>

CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

CTimeEdit::CTimeEdit(const QTime& time, QWidget* parent) : QTimeEdit(time, parent)
{
    lineEdit()->installEventFilter(this);
}

CTimeEdit::~CTimeEdit() = default;

bool CTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) emit SignalClicked();
    // The line edit still gets the event.
    return false;
}

void CTimeEdit::OnChangeTime(int value)
{
    const QTime current = time();
    QTime changed;
    switch (sectionAt(currentSectionIndex())) {
        case QDateTimeEdit::HourSection:
            changed = QTime(value, current.minute(), current.second(), current.msec());
            break;
        case QDateTimeEdit::MinuteSection:
            changed = QTime(current.hour(), value, current.second(), current.msec());
            break;
        case QDateTimeEdit::SecondSection:
            changed = QTime(current.hour(), current.minute(), value, current.msec());
            break;
        default:
            return;
    }
    // Out-of-range values change nothing: minute 60 makes an invalid QTime.
    if (changed.isValid()) setTime(changed);
}
