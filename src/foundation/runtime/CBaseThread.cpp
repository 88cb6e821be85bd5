#include "foundation/runtime/CBaseThread.h"

#include <cassert>

namespace Korvane {

CBaseThread::CBaseThread()
    : m_hThread(nullptr), m_hStartEvent(nullptr), m_hStopEvent(nullptr), m_bRunning(false), m_bStarted(false)
{
}

CBaseThread::~CBaseThread()
{
    Stop();
    if (!m_hThread) CloseEvents();
}

bool CBaseThread::Start()
{
    if (IsRunning()) return false;
    JoinEndedThread();
    if (m_hThread) return false;

    m_hStartEvent = Vekt_CreateEvent(1, 0);
    if (!m_hStartEvent) return false;
    m_bStarted = false;
    m_bRunning.store(true);
    m_hThread = Vekt_Thread_Create(&CBaseThread::ThreadProc, this, 0);
    if (!m_hThread) {
        m_bRunning.store(false);
        CloseEvents();
        return false;
    }

    // The start event stays open until the thread is joined: the thread may still be
    // inside Vekt_SetEvent when the wait returns.
    Vekt_WaitForSingleObject(m_hStartEvent, VEKT_INFINITE);

    if (!m_bStarted) {
        // OnStart refused: the thread is ending without a pass.
        JoinEndedThread();
        return false;
    }
    // A loop that already ended by itself still counts as started.
    return true;
}

void CBaseThread::Stop()
{
    if (!m_hThread) return;
    if (m_hStopEvent) Vekt_SetEvent(m_hStopEvent);
    if (Vekt_Thread_Wait(m_hThread) != 0) {
        assert(!"Vekt_Thread_Wait");
        return;
    }
    m_hThread = nullptr;
    m_bRunning.store(false);
    CloseEvents();
}

void CBaseThread::JoinEndedThread()
{
    if (!m_hThread) return;
    if (Vekt_Thread_Wait(m_hThread) != 0) {
        assert(!"Vekt_Thread_Wait");
        return;
    }
    m_hThread = nullptr;
    CloseEvents();
}

void CBaseThread::CloseEvents()
{
    if (m_hStartEvent) {
        Vekt_CloseEvent(m_hStartEvent);
        m_hStartEvent = nullptr;
    }
    if (m_hStopEvent) {
        Vekt_CloseEvent(m_hStopEvent);
        m_hStopEvent = nullptr;
    }
}

void* CBaseThread::ThreadProc(void* pArg)
{
    auto* pThis = static_cast<CBaseThread*>(pArg);
    assert(pThis);

    if (!pThis->OnStart()) {
        pThis->OnStop();
        pThis->m_bRunning.store(false);
        Vekt_SetEvent(pThis->m_hStartEvent);
        Vekt_Thread_Exit();
        return nullptr;
    }

    // The stop event exists before Start returns, so Stop always finds it.
    pThis->m_hStopEvent = Vekt_CreateEvent(1, 0);
    pThis->m_bStarted = true;
    Vekt_SetEvent(pThis->m_hStartEvent);

    while (Vekt_WaitForSingleObject(pThis->m_hStopEvent, 0) != VEKT_WAIT_OBJECT_0) {
        if (!pThis->Run()) break;
    }

    pThis->OnStop();
    pThis->m_bRunning.store(false);
    Vekt_Thread_Exit();
    return nullptr;
}

}  // namespace Korvane
