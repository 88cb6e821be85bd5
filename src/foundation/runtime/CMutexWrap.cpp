/*
 * Creates the runtime mutex and destroys it only if creation succeeded.
 */
#include "foundation/runtime/CMutexWrap.h"

namespace Korvane {

CMutexWrap::CMutexWrap() : m_bValid(Vekt_MutexCreate(&m_mutex, -1) != -1) {}

CMutexWrap::~CMutexWrap()
{
    if (m_bValid) Vekt_MutexDestroy(&m_mutex);
}

}  // namespace Korvane
