// The runtime's inline lock members are part of the module's export table.
// Taking their addresses (and constructing a guard in a function the
// optimiser leaves alone) emits them into the library with the runtime
// classes' default visibility.
#include <Vekt.h>

namespace {

#if defined(__clang__)
__attribute__((used, optnone)) void EmitRuntimeGuardLifetime()
#else
__attribute__((used, optimize("O0"))) void EmitRuntimeGuardLifetime()
#endif
{
    Vekt_Mutex mutex;
    Vekt_Guard guard(&mutex);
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
    &Vekt_Guard::operator=, &Vekt_Guard::Release, &Vekt_Mutex::operator=, &Vekt_Sema::operator=};

}  // namespace
