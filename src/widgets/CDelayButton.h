#pragma once

#include "widgets/CPushButton.h"

#include <QBasicTimer>

// A push button that signals once, two seconds after the last release, when it is not checked then.
class CDelayButton : public CPushButton {
    Q_OBJECT

public:
    explicit CDelayButton(QWidget* parent = nullptr);
    explicit CDelayButton(const QString& text, QWidget* parent = nullptr);
    CDelayButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ~CDelayButton() override;

signals:
    void SignalDelayRelease();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum { kDelayMs = 2000 };
    QBasicTimer m_timerDelay;
};
