/*
 * Starts one basic timer at each release, so another release restarts the wait, and signals from
 * timerEvent().
 */
#include "widgets/CDelayButton.h"

#include <QTimerEvent>

CDelayButton::CDelayButton(QWidget* parent) : CPushButton(parent) {}

CDelayButton::CDelayButton(const QString& text, QWidget* parent) : CPushButton(text, parent) {}

CDelayButton::CDelayButton(const QIcon& icon, const QString& text, QWidget* parent) : CPushButton(icon, text, parent) {}

CDelayButton::~CDelayButton() = default;

void CDelayButton::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractButton::mouseReleaseEvent(event);
    m_timerDelay.start(kDelayMs, this);
}

void CDelayButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerDelay.timerId()) {
        QAbstractButton::timerEvent(event);
        return;
    }
    // A button still checked at the timeout waits another two seconds and is tested again, until
    // it is found unchecked.
    if (isChecked()) {
        m_timerDelay.start(kDelayMs, this);
        return;
    }
    m_timerDelay.stop();
    emit SignalDelayRelease();
}
