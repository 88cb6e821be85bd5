// Test and demo controls of the device SDK stand-in.
#pragma once

#include "Brontel.h"

// How often the named SDK function was called since the last reset.
BRONTEL_API int BrontelControl_CallCount(const char* function);
// Forgets devices, failures and the journal.
BRONTEL_API void BrontelControl_Reset();
