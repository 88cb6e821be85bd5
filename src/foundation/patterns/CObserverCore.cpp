/*
 * Counts the running Update calls of one observer and lets its owner wait for them to end. The
 * count shares one atomic word with the retired flag in the top bit, so a call announces itself
 * and learns of retirement in a single step.
 */
#include "foundation/patterns/CObserverCore.h"

namespace Korvane {

namespace {
// Innermost call of Update running on this thread.
thread_local const CObserverCore::CCall* t_pTopCall = nullptr;
}  // namespace

CObserverCore::CObserverCore(CObserver* pOwner) : m_pOwner(pOwner), m_uState(0) {}

bool CObserverCore::BeginCall()
{
    // Counting comes before testing the flag, so either Retire sees this call or this call sees
    // the flag.
    if (m_uState.fetch_add(1) & RETIRED) {
        EndCall();
        return false;
    }
    return true;
}

void CObserverCore::EndCall()
{
    if (m_uState.fetch_sub(1) & RETIRED) {
        // Retire checks its condition under the mutex, so the wake-up is not lost.
        {
            std::lock_guard<std::mutex> lock(m_waitMutex);
        }
        m_waitCond.notify_all();
    }
}

unsigned CObserverCore::OwnCallsOnThisThread() const
{
    unsigned count = 0;
    for (const CCall* call = t_pTopCall; call; call = call->m_pPrev) {
        if (&call->m_core == this) ++count;
    }
    return count;
}

void CObserverCore::Retire()
{
    m_uState.fetch_or(RETIRED);
    const unsigned own = OwnCallsOnThisThread();
    std::unique_lock<std::mutex> lock(m_waitMutex);
    // With two calls running, one of them on this thread, own is 1 and the wait ends when the
    // count drops to 1; waiting for 0 would block on itself.
    m_waitCond.wait(lock, [this, own] { return (m_uState.load() & ~RETIRED) <= own; });
}

CObserverCore::CCall::CCall(CObserverCore& core) : m_core(core), m_pPrev(nullptr), m_bEntered(core.BeginCall())
{
    if (m_bEntered) {
        m_pPrev = t_pTopCall;
        t_pTopCall = this;
    }
}

CObserverCore::CCall::~CCall()
{
    if (m_bEntered) {
        t_pTopCall = m_pPrev;
        m_core.EndCall();
    }
}

}  // namespace Korvane
