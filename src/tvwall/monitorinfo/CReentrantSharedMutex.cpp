#include "tvwall/monitorinfo/CReentrantSharedMutex.h"

#include <unordered_map>

int& CReentrantSharedMutex::SharedDepth() const
{
    thread_local std::unordered_map<const CReentrantSharedMutex*, int> depths;
    return depths[this];
}

void CReentrantSharedMutex::lock_shared()
{
    int& depth = SharedDepth();
    // Only the outermost hold takes the lock, so a waiting writer cannot block a nested reader.
    if (depth == 0) m_mutex.lock_shared();
    ++depth;
}

void CReentrantSharedMutex::unlock_shared()
{
    int& depth = SharedDepth();
    if (depth <= 0) return;
    if (--depth == 0) m_mutex.unlock_shared();
}
