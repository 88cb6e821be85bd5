// A reader-writer lock whose shared side one thread may take again while it holds it
// (lookups of the monitor registry call lookups). The exclusive side is not re-entrant and
// must not be asked for by a thread that holds the shared side.
#pragma once

#include <shared_mutex>

class CReentrantSharedMutex {
public:
    CReentrantSharedMutex() = default;
    CReentrantSharedMutex(const CReentrantSharedMutex&) = delete;
    CReentrantSharedMutex& operator=(const CReentrantSharedMutex&) = delete;

    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    void lock_shared();
    void unlock_shared();

private:
    // How often the calling thread holds this lock's shared side.
    int& SharedDepth() const;

    std::shared_mutex m_mutex;
};
