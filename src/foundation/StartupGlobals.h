// The globals that the client library builds when it is loaded, in this order:
// the fixed texts, the executable-directory cache, the thirteen table locks and
// the output-resolution names. Each is registered with CLoadTimeRegistry right
// after it is built; unloading destroys them in reverse.
#pragma once

#include "foundation/CLoadTimeRegistry.h"
#include "foundation/CommonTextTable.h"
#include "foundation/KorvaneExport.h"
#include "foundation/TableLocks.h"

#include <string>

// Filled before any code runs; never changed.
extern KORVANE_API const CommonTextTable g_struCommonTextTable;

// Filled by GetExeDirectory only.
extern std::string g_strExeDirectory;

enum { OUTPUT_RESOLUTION_NAME_COUNT = 40 };
// Index 0 is empty; 1 "SVGA(800*600)60HZ" ... 39 "D1(704*576)".
extern KORVANE_API const std::string OutputResolutionNames[OUTPUT_RESOLUTION_NAME_COUNT];
