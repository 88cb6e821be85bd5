// The owner's handle: the only one that may re-point the shared link.
#pragma once

#include "foundation/patterns/CHandle.h"

#include <memory>

namespace Korvane {

template <typename T>
class CRelinkableHandle : public CHandle<T> {
public:
    CRelinkableHandle() = default;
    CRelinkableHandle(T* pTarget, bool bObserve) : CHandle<T>(pTarget, bObserve) {}

    // A handle on an object the caller built; the object is deleted when no handle can be made.
    template <typename U>
    static CRelinkableHandle Adopt(std::unique_ptr<U> pTarget, bool bObserve)
    {
        CRelinkableHandle handle(pTarget.get(), bObserve);
        pTarget.release();
        return handle;
    }

    // Every copy of the handle sees the new target; a null target empties them all. The
    // link's observers are told unless target and flag stay as they are. An owner empties
    // the handle this way before it deletes the object.
    void Relink(T* pTarget, bool bObserve) { this->m_spLink->SetTarget(pTarget, bObserve); }

    // How an owner gives up its object: every copy is emptied first (the link's observers
    // are told), then the object is deleted, also when an observer throws. Nothing happens
    // to an empty handle.
    void ReleaseTarget()
    {
        if (this->Empty()) return;
        std::unique_ptr<T> pOwned(this->GetPtr());
        Relink(nullptr, false);
    }
};

}  // namespace Korvane
