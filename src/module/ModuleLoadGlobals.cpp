#include "module/ModuleLoadGlobals.h"

#include "foundation/CLoadTimeRegistry.h"
#include "widgets/ClientRestoreMgr.h"

namespace {

// The priorities put the store ahead of the library's other statics (and its
// entry right after it), so it leaves last at unload.
__attribute__((init_priority(1000))) ClientRestoreMgr s_windowLayoutStore;
__attribute__((init_priority(1001)))
Korvane::CLoadTimeRegistry::CEntry s_entryWindowLayoutStore(Korvane::enumLoadTimeWindowLayoutStore, "ClientRestoreMgr");

}  // namespace

ClientRestoreMgr& ModuleLoadGlobals::WindowLayoutStore()
{
    return s_windowLayoutStore;
}
