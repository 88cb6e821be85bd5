// Scope lock on a CMutexWrap that may be taken after construction and released early.
#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"

namespace Korvane {

class CMutexWrap;

class KORVANE_API CGuardWrap : private CNoncopyable {
public:
    CGuardWrap(CMutexWrap* pMutex, bool bLockNow);
    ~CGuardWrap();

    // True when the guard holds the mutex; a guard locks its mutex at most once.
    bool Lock();
    void Unlock();
    bool IsLocked() const { return m_bLocked; }

private:
    CMutexWrap* m_pMutex;
    bool m_bLocked;
};

}  // namespace Korvane
