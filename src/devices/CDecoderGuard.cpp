/*
 * Logs in, pass after pass on the thread that calls Run, the decoders that are not logged in. Run
 * takes the manager's decoders one after another, then waits on a semaphore that doubles as the
 * stop signal: a timeout leads on to the next pass, another result ends the loop. The mutex guards
 * the done flags and the running mark; it is not held during a login, so Stop need not wait for
 * one.
 */
#include "devices/CDecoderGuard.h"
#include "devices/LogCategory.h"

#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "foundation/patterns/CHandleException.h"

#include <QDebug>

#include <exception>

namespace Korvane {

namespace {

const unsigned FIRST_WAIT_MS = 500;
const unsigned STEP_WAIT_MS = 300;
const unsigned PASS_WAIT_MS = 60000;

}  // namespace

CDecoderGuard::CDecoderGuard() : m_bRunning(false)
{
    Vekt_SemCreate(&m_sema, 0);
}

CDecoderGuard::~CDecoderGuard()
{
    Stop();
    Vekt_SemDestroy(&m_sema);
}

bool CDecoderGuard::IsRunning() const
{
    Vekt_Guard guard(&m_mutex);
    return m_bRunning;
}

void CDecoderGuard::Stop()
{
    Vekt_Guard guard(&m_mutex);
    if (!m_bRunning) return;
    // The post stays counted until the next wait in Run, so a stop in mid-pass takes effect after
    // the remaining decoders were checked.
    Vekt_SemPost(&m_sema);
    m_vbDone.clear();
    m_bRunning = false;
}

bool CDecoderGuard::AllDone() const
{
    Vekt_Guard guard(&m_mutex);
    for (bool done : m_vbDone)
        if (!done) return false;
    return true;
}

void CDecoderGuard::CheckDecoder(int iDecoderIndex)
{
    try {
        HDecoder decoder;
        CDecoderMgr::GetInstance()->GetDecoderAt(decoder, iDecoderIndex);
        if (!decoder.Empty() && !decoder->IsLogin()) decoder->Login();
    } catch (const CHandleException&) {
        // The decoder was removed meanwhile.
    } catch (const std::exception& e) {
        // A stored login type of no meaning; it must not end the thread.
        qCDebug(lcDevices, "[Vistrel][CDecoderGuard]decoder %d skipped: %s", iDecoderIndex, e.what());
    }
}

void CDecoderGuard::RunTask(tagGuardTask* pTask)
{
    CheckDecoder(pTask->iDecoderIndex);
    Vekt_Guard guard(&m_mutex);
    // Flags count only the decoders found: with an empty handle at index 1, decoder 2 has flag 1.
    // Stop may have cleared the list during the login, hence the bounds check.
    if (pTask->uFlagIndex < m_vbDone.size()) m_vbDone[pTask->uFlagIndex] = true;
    delete pTask;
}

bool CDecoderGuard::WaitForPass()
{
    int rc = Vekt_SemTimedWait(&m_sema, FIRST_WAIT_MS);
    while (rc == VEKT_WAIT_TIMEOUT && !AllDone())
        rc = Vekt_SemTimedWait(&m_sema, STEP_WAIT_MS);
    return rc == VEKT_WAIT_TIMEOUT;
}

void CDecoderGuard::Run()
{
    {
        Vekt_Guard guard(&m_mutex);
        m_bRunning = true;
    }
    CDecoderMgr* pManager = CDecoderMgr::GetInstance();
    for (;;) {
        {
            Vekt_Guard guard(&m_mutex);
            m_vbDone.clear();
        }
        const int count = pManager->GetDecoderCount();
        for (int i = 0; i < count; ++i) {
            HDecoder decoder;
            pManager->GetDecoderAt(decoder, i);
            if (decoder.Empty()) continue;
            size_t flag = 0;
            {
                Vekt_Guard guard(&m_mutex);
                flag = m_vbDone.size();
                m_vbDone.push_back(false);
            }
            RunTask(new tagGuardTask{flag, i});
        }
        if (!WaitForPass()) break;
        // With no login to make, passes start about 60.5 seconds apart: 500 ms in WaitForPass,
        // then this wait.
        if (Vekt_SemTimedWait(&m_sema, PASS_WAIT_MS) != VEKT_WAIT_TIMEOUT) break;
    }
    Vekt_Guard guard(&m_mutex);
    m_bRunning = false;
}

}  // namespace Korvane
