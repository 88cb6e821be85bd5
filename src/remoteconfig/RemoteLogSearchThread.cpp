#include "remoteconfig/RemoteLogSearchThread.h"

#include "remoteconfig/CRemoteLogTrans.h"
#include "remoteconfig/tagDeviceLogRecord.h"
#include "widgets/CTreeViewItem.h"
#include "widgets/PublicControlFunc.h"

#include <Brontel.h>
#include <Vekt.h>

#include <QCoreApplication>

#include <cstring>
#include <memory>
#include <utility>

static_assert(sizeof(tagDeviceLogRecord) == sizeof(BRONTEL_LOG_V30), "log record");

namespace {

constexpr int kStatusFound = 1000;
constexpr int kStatusSearching = 1002;
constexpr unsigned int kBusySleepMs = 5;

// A text field read up to its first zero byte, never past its width.
QString FieldText(const char* field, size_t width)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, width)));
}

}  // namespace

RemoteLogSearchThread::RemoteLogSearchThread(QObject* parent) : QThread(parent) {}

RemoteLogSearchThread::~RemoteLogSearchThread()
{
    Stop();
    wait();
    // A batch that never reached the receiver.
    std::lock_guard<std::mutex> lock(m_mutex);
    qDeleteAll(m_pendingRows);
}

void RemoteLogSearchThread::SetFindHandle(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lFindHandle = handle;
    m_bStopFind = false;
    m_bStopDeliver = false;
}

void RemoteLogSearchThread::Stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStopFind = true;
    m_bStopDeliver = true;
    m_bWoken = true;
    m_waitCondition.notify_one();
}

void RemoteLogSearchThread::Wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bWoken = true;
    m_waitCondition.notify_one();
}

void RemoteLogSearchThread::DeliverPending()
{
    QList<CTreeViewItem*> rows;
    int current = 0;
    int total = 0;
    bool batch = false;
    bool none = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        rows = std::exchange(m_pendingRows, QList<CTreeViewItem*>());
        current = m_iPendingCurrent;
        total = m_iPendingTotal;
        batch = std::exchange(m_bPendingBatch, false);
        none = std::exchange(m_bPendingNull, false);
    }
    if (none) emit SetLogInfoNullToView();
    if (batch) emit SetLogInfoToView(rows, current, total);
}

bool RemoteLogSearchThread::IsFindStopped()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bStopFind;
}

CTreeViewItem* RemoteLogSearchThread::MakeRow(const tagDeviceLogRecord& record, int number)
{
    auto* item = new CTreeViewItem(nullptr);
    item->SetText(0, QString::number(number));
    item->SetText(1, Korvane::CRemoteLogTrans::GetTimeText(record.struTime));
    item->SetText(2, Korvane::CRemoteLogTrans::GetMajorTypeText(record.dwMajorType));
    item->SetText(3, Korvane::CRemoteLogTrans::GetMinorTypeText(record.dwMinorType));
    item->SetText(4, FieldText(record.szRemoteOperator, sizeof(record.szRemoteOperator)));
    item->SetText(5, FieldText(record.szLocalOperator, sizeof(record.szLocalOperator)));
    item->SetText(6, FieldText(record.struRemoteHost.szIPv4, sizeof(record.struRemoteHost.szIPv4)));
    if (record.dwChannel != 0)
        item->SetText(7, QCoreApplication::translate("RemoteLogSearchThread", "Camera ") +
                             QString::asprintf("%02d", static_cast<int>(record.dwChannel)));
    else
        item->SetText(7, QString());
    // Bounded by the field: a description that fills it has no terminator.
    const std::string description(record.szDescription, strnlen(record.szDescription, sizeof(record.szDescription)));
    QString text = PublicControlFunc::MultiByteToQString(description.c_str(), false);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    item->SetText(8, text);
    item->SetData(8, Qt::ToolTipRole, text);
    return item;
}

void RemoteLogSearchThread::run()
{
    int32_t handle;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handle = m_lFindHandle;
    }

    // First phase: every record, each made into its row at once, so only the rows are kept.
    QList<CTreeViewItem*> rows;
    auto record = std::make_unique<BRONTEL_LOG_V30>();
    while (!IsFindStopped()) {
        std::memset(static_cast<void*>(record.get()), 0, sizeof(*record));
        const int status = BRONTEL_FindNextLog_V30(handle, record.get());
        if (status == kStatusFound) {
            tagDeviceLogRecord copy;
            std::memcpy(static_cast<void*>(&copy), record.get(), sizeof(copy));
            rows.append(MakeRow(copy, rows.size() + 1));
        } else if (status == kStatusSearching) {
            Vekt_Sleep(kBusySleepMs);
        } else {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStopFind = true;
        }
    }
    BRONTEL_FindLogClose_V30(handle);
    record.reset();

    // Second phase: the rows in batches; each batch belongs to the receiver once emitted.
    const int total = static_cast<int>(rows.size());
    int delivered = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStopDeliver) {
        if (total == 0) {
            m_bPendingNull = true;
            QMetaObject::invokeMethod(this, "DeliverPending", Qt::QueuedConnection);
            m_bStopDeliver = true;
            break;
        }
        const int end = qMin(delivered + kBatchSize, total);
        m_pendingRows = rows.mid(delivered, end - delivered);
        delivered = end;
        m_iPendingCurrent = delivered;
        m_iPendingTotal = total;
        m_bPendingBatch = true;
        m_bWoken = false;
        QMetaObject::invokeMethod(this, "DeliverPending", Qt::QueuedConnection);
        // The dialog wakes the thread only from its event loop, after this wait has begun.
        m_waitCondition.wait(lock, [this] { return m_bWoken || m_bStopDeliver; });
        if (delivered >= total) m_bStopDeliver = true;
    }
    // Rows never handed over. The lock is let go last, so that whoever joins the thread and then takes the mutex
    // sees everything the run did.
    for (int i = delivered; i < total; ++i)
        delete rows[i];
    rows = QList<CTreeViewItem*>();
}
