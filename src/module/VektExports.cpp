// The runtime's inline lock members are part of the module's export table.
// Taking their addresses (and constructing guards in functions the
// optimiser leaves alone) emits them into the library with the runtime
// classes' default visibility. The guard's constructor and destructor are
// exported in both forms, complete object and base object: a whole guard
// emits the first, a guard inside a derived object the second. (This file
// is compiled without constructor aliases, so that clang emits the complete
// forms on their own as gcc does.)
#include <Vekt.h>

namespace {

#if defined(__clang__)
#define VISTREL_KEEP_CALLS __attribute__((used, optnone))
#else
#define VISTREL_KEEP_CALLS __attribute__((used, optimize("O0")))
#endif

struct GuardAsBase : Vekt_Guard {
    VISTREL_KEEP_CALLS explicit GuardAsBase(Vekt_Mutex* mutex) : Vekt_Guard(mutex) {}
    VISTREL_KEEP_CALLS ~GuardAsBase() {}
};

VISTREL_KEEP_CALLS void EmitRuntimeGuardLifetime()
{
    Vekt_Mutex mutex;
    Vekt_Guard guard(&mutex);
    GuardAsBase base(&mutex);
}

typedef Vekt_Guard& (Vekt_Guard::*GuardAssign)(const Vekt_Guard&);
typedef void (Vekt_Guard::*GuardRelease)();
typedef Vekt_Mutex& (Vekt_Mutex::*MutexAssign)(const Vekt_Mutex&);
typedef Vekt_Sema& (Vekt_Sema::*SemaAssign)(const Vekt_Sema&);

struct RuntimeLockMembers {
    GuardAssign guardAssign;
    GuardRelease guardRelease;
    MutexAssign mutexAssign;
    SemaAssign semaAssign;
};

__attribute__((used)) volatile RuntimeLockMembers g_runtimeLockMembers = {
    &Vekt_Guard::operator=, &Vekt_Guard::Release, &Vekt_Mutex::operator=, &Vekt_Sema::operator= };

}  // namespace
