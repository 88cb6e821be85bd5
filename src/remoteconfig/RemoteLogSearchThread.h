// The device log search worker of the configuration dialog's Log page. Made idle with the dialog; stopping it
// ends its loops and wakes it when it waits between batches.
#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class RemoteLogSearchThread : public QThread {
    Q_OBJECT

public:
    explicit RemoteLogSearchThread(QObject* parent = nullptr);
    // Stops the thread and waits for it, without a time limit.
    ~RemoteLogSearchThread() override;

    // Sets both stop flags under the mutex and wakes the waiting thread; the owner then waits for the thread.
    void Stop();

protected:
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_bStopSearch = false;
    bool m_bStopHandOver = false;
};
