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

private:
    struct Holder {
        std::atomic<T*> instance{nullptr};
        ~Holder() { delete instance.load(); }
    };
};

// Not inline on purpose: a singleton that the shared library declares with
// KORVANE_SINGLETON_EXTERN is instantiated there only, so the module and the
// host reach the same instance.
template <typename T>
T* CSingleton<T>::GetInstance()
{
    // The holder is created before the lock, so it is destroyed after it.
    static Holder s_holder;
    static Vekt_Mutex s_lock;

    T* instance = s_holder.instance.load(std::memory_order_acquire);
    if (instance) return instance;

    Vekt_Guard guard(&s_lock);
    instance = s_holder.instance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new T;
        s_holder.instance.store(instance, std::memory_order_release);
    }
    return instance;
}

}  // namespace Korvane

// In the header of a shared-library class reached through CSingleton.
#define KORVANE_SINGLETON_EXTERN(T) extern template class Korvane::CSingleton<T>;
// In its source file.
#define KORVANE_SINGLETON_INSTANTIATE(T) template class Korvane::CSingleton<T>;
