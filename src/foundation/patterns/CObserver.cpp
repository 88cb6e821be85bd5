/*
 * Keeps an observer's subject list and the subjects' own observer lists in step. Each change locks
 * the observer's list first, then registers or unregisters with the subject, and edits the list to
 * match. The list lives in a shared core, so it stays valid for whoever still holds that core
 * after the observer is gone. Destruction unregisters everywhere and then retires the core, which
 * waits for Update calls running on other threads.
 */
#include "foundation/patterns/CObserver.h"

#include "foundation/patterns/CObservable.h"
#include "foundation/patterns/CObserverCore.h"

#include <algorithm>
#include <mutex>

namespace Korvane {

CObserver::CObserver() : m_spCore(std::make_shared<CObserverCore>(this)) {}

CObserver::CObserver(const CObserver& other) : m_spCore(std::make_shared<CObserverCore>(this))
{
    // The source's lock keeps its subjects alive while this one registers with them.
    std::shared_lock<std::shared_mutex> sourceLock(other.m_spCore->m_lock);
    std::unique_lock<std::shared_mutex> lock(m_spCore->m_lock);
    for (CObservable* pObservable : other.m_spCore->m_lstObservables) {
        if (pObservable->RegisterObserver(this)) m_spCore->m_lstObservables.push_back(pObservable);
    }
}

CObserver& CObserver::operator=(const CObserver& other)
{
    // Going on with the same object would take one mutex both shared and exclusive on this thread,
    // which std::shared_mutex does not allow.
    if (this == &other) return *this;

    CObserverCore& own = *m_spCore;
    CObserverCore& source = *other.m_spCore;
    // Two observer locks: always in address order.
    std::shared_lock<std::shared_mutex> sourceLock(source.m_lock, std::defer_lock);
    std::unique_lock<std::shared_mutex> lock(own.m_lock, std::defer_lock);
    // If the order followed the roles, a = b on one thread and b = a on another could each hold
    // one lock and wait for the other.
    if (&source < &own) {
        sourceLock.lock();
        lock.lock();
    } else {
        lock.lock();
        sourceLock.lock();
    }

    // A subject watched by both sides is unregistered here and registered again below, so this
    // observer loses its earlier place in that subject's order.
    for (CObservable* pObservable : own.m_lstObservables)
        pObservable->UnregisterObserver(this);
    own.m_lstObservables.clear();
    for (CObservable* pObservable : source.m_lstObservables) {
        if (pObservable->RegisterObserver(this)) own.m_lstObservables.push_back(pObservable);
    }
    return *this;
}

CObserver::~CObserver()
{
    RemoveAllObservables();
}

void CObserver::AddObservable(CObservable* pObservable)
{
    if (!pObservable) return;
    std::unique_lock<std::shared_mutex> lock(m_spCore->m_lock);
    // The observer's side changes only when the subject takes the registration.
    if (pObservable->RegisterObserver(this)) m_spCore->m_lstObservables.push_back(pObservable);
}

void CObserver::AddObservables(const std::vector<CObservable*>& subjects)
{
    std::unique_lock<std::shared_mutex> lock(m_spCore->m_lock);
    auto& list = m_spCore->m_lstObservables;
    const std::size_t needed = list.size() + subjects.size();
    // Room at least doubles, so that many small batches do not reallocate each time: a full list
    // of 10 given 3 more reserves max(13, 20) = 20.
    if (list.capacity() < needed) list.reserve(std::max(needed, 2 * list.size()));
    for (CObservable* pObservable : subjects) {
        if (pObservable && pObservable->RegisterObserver(this)) list.push_back(pObservable);
    }
}

void CObserver::RemoveObservable(CObservable* pObservable)
{
    if (!pObservable) return;
    std::unique_lock<std::shared_mutex> lock(m_spCore->m_lock);
    auto& subjects = m_spCore->m_lstObservables;
    auto it = std::find(subjects.begin(), subjects.end(), pObservable);
    // The pointer has only been compared so far; a subject that is not in the list is never
    // dereferenced.
    if (it == subjects.end()) return;
    pObservable->UnregisterObserver(this);
    subjects.erase(it);
}

bool CObserver::IsObserving(const CObservable* pObservable) const
{
    std::shared_lock<std::shared_mutex> lock(m_spCore->m_lock);
    const auto& subjects = m_spCore->m_lstObservables;
    return pObservable && std::find(subjects.begin(), subjects.end(), pObservable) != subjects.end();
}

std::size_t CObserver::GetObservableCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_spCore->m_lock);
    return m_spCore->m_lstObservables.size();
}

void CObserver::RemoveAllObservables()
{
    {
        std::unique_lock<std::shared_mutex> lock(m_spCore->m_lock);
        for (CObservable* pObservable : m_spCore->m_lstObservables)
            pObservable->UnregisterObserver(this);
        m_spCore->m_lstObservables.clear();
    }
    // Runs after the list lock is released: an Update still running on another thread may need
    // that lock, for instance in IsObserving, and waiting for it with the lock held would never
    // end.
    m_spCore->Retire();
}

void CObserver::CompactObservables()
{
    std::unique_lock<std::shared_mutex> lock(m_spCore->m_lock);
    m_spCore->m_lstObservables.shrink_to_fit();
}

}  // namespace Korvane
