// Watcher of the observer pair: keeps the subjects it watches, mirrored by their lists.
#pragma once

#include "foundation/KorvaneExport.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Korvane {

class CObservable;
class CObserverCore;

class KORVANE_API CObserver {
public:
    CObserver();
    // Watches the same subjects as the source.
    CObserver(const CObserver& other);
    CObserver& operator=(const CObserver& other);
    // Unregisters from every subject; waits for calls of Update running on other threads.
    virtual ~CObserver();

    // Called once per notification of any watched subject.
    virtual void Update() = 0;

    // Both lists change together; a subject already watched is refused and nothing changes.
    void AddObservable(CObservable* pObservable);
    void RemoveObservable(CObservable* pObservable);
    // AddObservable for each subject in turn, under one lock of the observer's list.
    void AddObservables(const std::vector<CObservable*>& subjects);

    bool IsObserving(const CObservable* pObservable) const;
    std::size_t GetObservableCount() const;

protected:
    // Unregisters from every subject, then waits until no Update of this observer runs on
    // another thread; no Update starts afterwards. A derived observer whose Update may run on
    // another thread calls it first in its destructor, before its own members go.
    void RemoveAllObservables();
    // Gives back the room the subject list holds beyond its entries, after many registrations.
    void CompactObservables();

private:
    friend class CObservable;

    std::shared_ptr<CObserverCore> m_spCore;
};

}  // namespace Korvane
