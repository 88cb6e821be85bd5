// Device network SDK: C interface.
#pragma once

#define BRONTEL_API extern "C" __attribute__((visibility("default")))

BRONTEL_API bool BRONTEL_Init();
BRONTEL_API bool BRONTEL_Cleanup();
