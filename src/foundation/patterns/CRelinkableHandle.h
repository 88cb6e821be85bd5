// The owner's handle: the only one that may re-point the shared link.
#pragma once

#include "CHandle.h"

namespace Korvane {

template <typename T>
class CRelinkableHandle : public CHandle<T> {
public:
    CRelinkableHandle() = default;
    CRelinkableHandle(T* pTarget, bool bObserve) : CHandle<T>(pTarget, bObserve) {}

    // Every copy of the handle sees the new target; a null target empties them all. The
    // link's observers are told unless target and flag stay as they are. An owner empties
    // the handle this way before it deletes the object.
    void Relink(T* pTarget, bool bObserve) { this->m_spLink->SetTarget(pTarget, bObserve); }
};

}  // namespace Korvane
