/*
 * Remembers in a flag whether this guard holds the mutex, so the destructor can follow an early
 * Unlock without unlocking twice.
 */
#include "foundation/runtime/CGuardWrap.h"

#include "foundation/runtime/CMutexWrap.h"

#include <cassert>

namespace Korvane {

CGuardWrap::CGuardWrap(CMutexWrap* pMutex, bool bLockNow) : m_pMutex(pMutex), m_bLocked(false)
{
    assert(pMutex);
    if (bLockNow) Lock();
}

CGuardWrap::~CGuardWrap()
{
    Unlock();
}

bool CGuardWrap::Lock()
{
    if (m_bLocked) return true;
    // A mutex whose creation failed leaves the guard unlocked; after construction only IsLocked or
    // Lock tells.
    if (m_pMutex && m_pMutex->m_bValid) m_bLocked = Vekt_MutexLock(&m_pMutex->m_mutex) == 0;
    return m_bLocked;
}

void CGuardWrap::Unlock()
{
    if (m_pMutex && m_pMutex->m_bValid && m_bLocked) {
        Vekt_MutexUnlock(&m_pMutex->m_mutex);
        m_bLocked = false;
    }
}

}  // namespace Korvane
