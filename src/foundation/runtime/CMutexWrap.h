// Mutex over the runtime's C mutex functions; tolerates a failed creation.
#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"

#include <Vekt.h>

namespace Korvane {

class KORVANE_API CMutexWrap : private CNoncopyable {
public:
    CMutexWrap();
    ~CMutexWrap();

    // False when the runtime could not create the mutex.
    bool IsValid() const { return m_bValid; }

private:
    friend class CGuardWrap;

    VEKT_MUTEX_T m_mutex;
    bool m_bValid;
};

}  // namespace Korvane
