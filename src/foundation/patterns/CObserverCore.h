// Shared state of one observer: its subject list and its in-call guard. It outlives the
// observer while a notification still holds its registration.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Korvane {

class CObservable;
class CObserver;

class CObserverCore {
public:
    explicit CObserverCore(CObserver* pOwner);
    CObserverCore(const CObserverCore&) = delete;
    CObserverCore& operator=(const CObserverCore&) = delete;

    // One running call of the owner's Update; Entered is false once the owner is retired.
    class CCall {
    public:
        explicit CCall(CObserverCore& core);
        ~CCall();
        CCall(const CCall&) = delete;
        CCall& operator=(const CCall&) = delete;

        bool Entered() const { return m_bEntered; }

    private:
        CObserverCore& m_core;
        const CCall* m_pPrev;
        bool m_bEntered;

        friend class CObserverCore;
    };

    // No call starts after this; waits for the calls running on other threads (the
    // calling thread's own calls, when it retires the owner from inside Update, go on).
    void Retire();

    CObserver* const m_pOwner;
    // Guards m_lstObservables; taken before a subject's lock.
    mutable std::shared_mutex m_lock;
    std::vector<CObservable*> m_lstObservables;

private:
    bool BeginCall();
    void EndCall();
    unsigned OwnCallsOnThisThread() const;

    static constexpr unsigned RETIRED = 0x80000000u;
    // Retired flag and the number of running calls.
    std::atomic<unsigned> m_uState;
    std::mutex m_waitMutex;
    std::condition_variable m_waitCond;
};

// One entry of a subject's list. Inactive once the observer left the subject.
struct SObserverRegistration {
    explicit SObserverRegistration(std::shared_ptr<CObserverCore> core) : spCore(std::move(core)), bActive(true) {}

    const std::shared_ptr<CObserverCore> spCore;
    std::atomic<bool> bActive;
};

}  // namespace Korvane
