/*
 * Keeps the list of registered observers and calls their Update on a notification. The list is
 * guarded by m_lock, which is never held while an observer runs: a notification works on a
 * snapshot and uses each registration's bActive flag to skip those withdrawn meanwhile. Where both
 * locks are needed, the observer core's lock is taken before m_lock.
 */
#include "foundation/patterns/CObservable.h"

#include "foundation/CError.h"
#include "foundation/patterns/CObserver.h"
#include "foundation/patterns/CObserverCore.h"

#include <Vekt.h>

#include <QCoreApplication>

#include <cxxabi.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace Korvane {

namespace {

// The text of an observer's failure: its own message, or a notice for a failure without one.
std::string FailureText(const char* pszMessage)
{
    if (pszMessage && *pszMessage) return pszMessage;
    return QCoreApplication::translate("Korvane::CObservable", "Unknown error while notifying observers").toStdString();
}

}  // namespace

CObservable::CObservable() = default;

// Observers registered with one object, so a copy starts without any.
CObservable::CObservable(const CObservable&) {}

// Keeps this object's own observers and tells them of the change; the other's list is not taken
// over.
CObservable& CObservable::operator=(const CObservable& other)
{
    if (this != &other) NotifyObservers();
    return *this;
}

CObservable::~CObservable()
{
    // Detach the observers one by one, each under its own lock first, as the observer does.
    for (;;) {
        std::shared_ptr<SObserverRegistration> spReg;
        {
            // m_lock is given up again before the core's lock is taken, as waiting for the core
            // while holding it would reverse the lock order and could deadlock. The shared pointer
            // keeps the registration alive in between.
            std::shared_lock<std::shared_mutex> lock(m_lock);
            if (m_lstObservers.empty()) break;
            spReg = m_lstObservers.front();
        }
        CObserverCore& core = *spReg->spCore;
        std::unique_lock<std::shared_mutex> observerLock(core.m_lock);
        std::unique_lock<std::shared_mutex> lock(m_lock);
        // The observer may have left on its own meanwhile.
        if (!spReg->bActive.load()) continue;
        spReg->bActive.store(false);
        m_lstObservers.erase(std::remove(m_lstObservers.begin(), m_lstObservers.end(), spReg), m_lstObservers.end());
        // RegisterObserver makes no entry in this list, so finding none is normal.
        auto it = std::find(core.m_lstObservables.begin(), core.m_lstObservables.end(), this);
        if (it != core.m_lstObservables.end()) core.m_lstObservables.erase(it);
    }
}

void CObservable::NotifyObservers()
{
    NotifyObserversAfter(nullptr);
}

// Calls the observers of pFirst, if given, and then its own. The snapshot is taken before either,
// so observers may register or leave during the calls; one that joins now is first called at the
// next notification.
void CObservable::NotifyObserversAfter(CObservable* pFirst)
{
    std::vector<std::shared_ptr<SObserverRegistration>> snapshot;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        snapshot.assign(m_lstObservers.begin(), m_lstObservers.end());
    }

    // From here on nothing of this object is used: an observer may even destroy the subject.
    bool bFailed = false;
    std::string strFailure;
    // The first failure is the one told.
    const auto told = [&](auto&& call) {
        try {
            call();
        } catch (abi::__forced_unwind&) {
            throw;
        } catch (const std::exception& e) {
            if (!bFailed) strFailure = FailureText(e.what());
            bFailed = true;
        } catch (...) {
            if (!bFailed) strFailure = FailureText(nullptr);
            bFailed = true;
        }
    };
    if (pFirst) told([pFirst] { pFirst->NotifyObservers(); });
    for (const auto& spReg : snapshot) {
        CObserverCore& core = *spReg->spCore;
        CObserverCore::CCall call(core);
        if (!call.Entered() || !spReg->bActive.load(std::memory_order_acquire)) continue;
        told([&core] { core.m_pOwner->Update(); });
    }
    // Thrown only after all calls were tried. If the second and third of three observers fail, all
    // three have been called and the second's text is reported.
    if (bFailed) throw CError(ERROR_NOTIFY_FAILED, strFailure, 0);
}

bool CObservable::IsRegisterObserver(const CObserver* pObserver) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return IsRegisteredLocked(pObserver);
}

std::size_t CObservable::GetObserverCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_lstObservers.size();
}

// The caller must hold m_lock, shared or exclusive; locking again here would deadlock in
// RegisterObserver. Observers are matched by their core.
bool CObservable::IsRegisteredLocked(const CObserver* pObserver) const
{
    if (!pObserver) return false;
    const CObserverCore* pCore = pObserver->m_spCore.get();
    return std::any_of(
        m_lstObservers.begin(), m_lstObservers.end(),
        [pCore](const std::shared_ptr<SObserverRegistration>& reg) { return reg->spCore.get() == pCore; });
}

bool CObservable::RegisterObserver(CObserver* pObserver)
{
    if (!pObserver) {
        Vekt_OutputDebugString("[Korvane][Observable]RegisterObserver refused: 0\n");
        return false;
    }
    // Taken exclusively before the check, so two threads cannot both find the observer missing and
    // add it twice.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (IsRegisteredLocked(pObserver)) {
        Vekt_OutputDebugString("[Korvane][Observable]RegisterObserver refused: !IsRegisterObserver(pObserver)\n");
        return false;
    }
    m_lstObservers.push_back(std::make_shared<SObserverRegistration>(pObserver->m_spCore));
    return true;
}

// An unknown observer is ignored. This does not wait for an Update already running in another
// thread.
void CObservable::UnregisterObserver(CObserver* pObserver)
{
    if (!pObserver) return;
    const CObserverCore* pCore = pObserver->m_spCore.get();
    std::unique_lock<std::shared_mutex> lock(m_lock);
    for (auto it = m_lstObservers.begin(); it != m_lstObservers.end(); ++it) {
        // Clearing bActive reaches notifications that still hold the registration in their
        // snapshot; erasing it from the list alone would not stop them.
        if ((*it)->spCore.get() == pCore) {
            (*it)->bActive.store(false);
            m_lstObservers.erase(it);
            return;
        }
    }
}

}  // namespace Korvane
