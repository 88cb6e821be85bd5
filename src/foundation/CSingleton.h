// One process-wide instance of T, created on first use and kept until unload.
#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"

#include <Vekt.h>

#include <atomic>
#include <memory>

namespace Korvane {

template <typename T>
class KORVANE_API CSingleton : public CNoncopyable {
public:
    static T* GetInstance();
    // Deletes the instance, when there is one; the next GetInstance makes a new one. For tests
    // between cases: no other thread may use the instance, and nothing may keep a pointer to it.
    static void DeleteInstance();

private:
    struct Holder {
        std::atomic<T*> instance{nullptr};
        ~Holder() { delete instance.load(); }
    };
    // The holder is created before the lock, so it is destroyed after it.
    struct Slot {
        Holder holder;
        Vekt_Mutex lock;
    };
    static Slot& GetSlot();
};

// Not inline on purpose: a singleton that the shared library declares with
// KORVANE_SINGLETON_EXTERN is instantiated there only, so the module and the
// host reach the same instance.
template <typename T>
typename CSingleton<T>::Slot& CSingleton<T>::GetSlot()
{
    static Slot s_slot;
    return s_slot;
}

template <typename T>
T* CSingleton<T>::GetInstance()
{
    Slot& slot = GetSlot();
    T* instance = slot.holder.instance.load(std::memory_order_acquire);
    if (instance) return instance;

    Vekt_Guard guard(&slot.lock);
    instance = slot.holder.instance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new T;
        slot.holder.instance.store(instance, std::memory_order_release);
    }
    return instance;
}

template <typename T>
void CSingleton<T>::DeleteInstance()
{
    Slot& slot = GetSlot();
    T* instance = nullptr;
    {
        Vekt_Guard guard(&slot.lock);
        instance = slot.holder.instance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete instance;
}

}  // namespace Korvane

// In the header of a shared-library class reached through CSingleton.
#define KORVANE_SINGLETON_EXTERN(T) extern template class Korvane::CSingleton<T>;
// In its source file.
#define KORVANE_SINGLETON_INSTANTIATE(T) template class Korvane::CSingleton<T>;
