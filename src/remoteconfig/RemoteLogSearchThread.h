// The device log search worker of the configuration dialog's Log page. The dialog opens the search, hands the
// handle over with SetFindHandle and starts the thread; the thread pulls every record (building its row at
// once), closes the search, then hands the rows over in batches of 50, waiting after each batch until the
// dialog wakes it. A stop request holds until the thread ends. Its signals reach their receivers through the
// event loop of the thread that owns this object.
#pragma once

#include "widgets/CTreeViewItem.h"

#include <QList>
#include <QThread>

#include <condition_variable>
#include <cstdint>
#include <mutex>

struct tagDeviceLogRecord;

class RemoteLogSearchThread : public QThread {
    Q_OBJECT

public:
    static constexpr int kBatchSize = 50;

    explicit RemoteLogSearchThread(QObject* parent = nullptr);
    // Stops the thread and waits for it, without a time limit.
    ~RemoteLogSearchThread() override;

    // Stores the search handle and clears the stop flags; only while the thread is idle, before start().
    void SetFindHandle(int32_t handle);
    // Sets both stop flags under the mutex and wakes the waiting thread; the owner then waits for the thread.
    void Stop();
    // Wakes the thread waiting after a batch.
    void Wake();

    // The row of one record; `number` is its running number in the search.
    static CTreeViewItem* MakeRow(const tagDeviceLogRecord& record, int number);

signals:
    void SetLogInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void SetLogInfoNullToView();

protected:
    void run() override;

private slots:
    // On the owner's thread: emits the batch or the empty result the thread left, so that the rows pass between
    // the threads only under the mutex.
    void DeliverPending();

private:
    bool IsFindStopped();

    bool m_bStopFind = false;
    bool m_bStopDeliver = false;
    // A wake-up came for the batch last sent.
    bool m_bWoken = false;
    // What the thread left for DeliverPending.
    QList<CTreeViewItem*> m_pendingRows;
    int m_iPendingCurrent = 0;
    int m_iPendingTotal = 0;
    bool m_bPendingBatch = false;
    bool m_bPendingNull = false;
    int32_t m_lFindHandle = -1;
    // The standard primitives, so that thread checkers see the hand-over.
    std::condition_variable m_waitCondition;
    std::mutex m_mutex;
};
