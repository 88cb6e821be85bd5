#include "remoteconfig/RemoteLogSearchThread.h"

RemoteLogSearchThread::RemoteLogSearchThread(QObject* parent) : QThread(parent) {}

RemoteLogSearchThread::~RemoteLogSearchThread()
{
    Stop();
    wait();
}

void RemoteLogSearchThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStopSearch = true;
    m_bStopHandOver = true;
    m_condition.wakeAll();
}
