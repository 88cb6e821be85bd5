// Subject of the observer pair: keeps its observers in order of registration.
#pragma once

#include "foundation/KorvaneExport.h"

#include <cstddef>
#include <memory>
#include <shared_mutex>
#include <vector>

namespace Korvane {

class CObserver;
struct SObserverRegistration;

class KORVANE_API CObservable {
public:
    CObservable();
    // A copy starts without observers.
    CObservable(const CObservable& other);
    // Keeps the observers and notifies them.
    CObservable& operator=(const CObservable& other);
    virtual ~CObservable();

    // Calls Update of every registered observer, in order of registration. The list is
    // not locked during the calls, so an observer may register, unregister or go away
    // meanwhile; one that is no longer registered when its turn comes is skipped.
    // Throws CError code 1 after the last observer when any Update threw, with the message
    // of the first failure (a translated notice when it has none).
    void NotifyObservers();

    bool IsRegisterObserver(const CObserver* pObserver) const;
    std::size_t GetObserverCount() const;

protected:
    // NotifyObservers with another subject's observers told first, as if that subject were the
    // first observer registered here; null for none. A failure of either is reported the same way.
    void NotifyObserversAfter(CObservable* pFirst);

private:
    friend class CObserver;

    // Called by CObserver only, with the observer's own list locked.
    bool RegisterObserver(CObserver* pObserver);
    void UnregisterObserver(CObserver* pObserver);
    bool IsRegisteredLocked(const CObserver* pObserver) const;

    mutable std::shared_mutex m_lock;
    std::vector<std::shared_ptr<SObserverRegistration>> m_lstObservers;
};

}  // namespace Korvane
