// Shared reference to a device object. Every copy of a handle shares one link, so when the
// owner re-points the link (CRelinkableHandle::Relink) all copies see the new target at once.
#pragma once

#include "foundation/patterns/CHandleException.h"
#include "foundation/patterns/CObservable.h"
#include "foundation/patterns/CObserver.h"

#include <Vekt.h>

#include <atomic>
#include <memory>
#include <typeinfo>

namespace Korvane {

template <typename T>
class CRelinkableHandle;

template <typename T>
class CHandle {
public:
    // The link shared by the copies of a handle. Observers register with it to follow
    // whatever the handle points to; it passes the target's notifications on when it
    // observes the target, and notifies on every change of target.
    class CLink : public CObservable, public CObserver {
    public:
        CLink(T* pTarget, bool bObserve) : m_pTarget(nullptr), m_bObserve(false) { SetTarget(pTarget, bObserve); }
        CLink(const CLink&) = delete;
        CLink& operator=(const CLink&) = delete;
        ~CLink() override { RemoveAllObservables(); }

        void Update() override { NotifyObservers(); }

    private:
        friend class CHandle<T>;
        friend class CRelinkableHandle<T>;

        void SetTarget(T* pTarget, bool bObserve)
        {
            Vekt_Guard guard(&m_mutex);
            T* pOld = m_pTarget.load();
            if (pOld == pTarget && m_bObserve == bObserve) return;
            if (pOld && m_bObserve) RemoveObservable(pOld);
            m_pTarget.store(pTarget);
            m_bObserve = bObserve;
            if (pTarget && bObserve) AddObservable(pTarget);
            guard.Release();
            NotifyObservers();
        }

        Vekt_Mutex m_mutex;
        std::atomic<T*> m_pTarget;
        bool m_bObserve;
    };

    // An empty handle.
    CHandle() : m_spLink(std::make_shared<CLink>(nullptr, false)) {}
    CHandle(T* pTarget, bool bObserve) : m_spLink(std::make_shared<CLink>(pTarget, bObserve)) {}

    bool Empty() const { return m_spLink->m_pTarget.load() == nullptr; }

    // Throw CHandleException when the handle is empty.
    T* operator->() const { return GetPtr(); }
    T* GetPtr() const
    {
        Vekt_Guard guard(&m_spLink->m_mutex);
        T* pTarget = m_spLink->m_pTarget.load();
        if (!pTarget) throw CHandleException(typeid(CHandle<T>));
        return pTarget;
    }

    // The handle's identity, and the observable to register with.
    CLink* GetLinkKey() const { return m_spLink.get(); }

    bool operator==(const CHandle& other) const { return m_spLink == other.m_spLink; }
    bool operator!=(const CHandle& other) const { return m_spLink != other.m_spLink; }

protected:
    std::shared_ptr<CLink> m_spLink;
};

}  // namespace Korvane
