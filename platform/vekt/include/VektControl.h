// Test controls of the runtime stand-in.
#pragma once

#include "Vekt.h"

#include <string>
#include <vector>

extern "C" {
// The next `count` calls of Vekt_MutexCreate fail.
VEKT_API void VektControl_FailMutexCreate(int count);
// The next `count` calls of Vekt_Thread_Create fail.
VEKT_API void VektControl_FailThreadCreate(int count);
// Debug output goes to this sink instead of standard error; null restores it.
typedef void (*VEKT_DEBUG_SINK)(const char* text, void* user);
VEKT_API void VektControl_SetDebugSink(VEKT_DEBUG_SINK sink, void* user);
// Host names resolve from this table first (addresses in resolver order).
VEKT_API void VektControl_AddHost(const char* host, const char* address);
VEKT_API void VektControl_ClearHosts();
// 1: only the table answers, a name missing from it fails; 0: the system resolver follows.
VEKT_API void VektControl_SetHostsOnly(int only);
}
