/*
 * Gives exported functions unmangled names and default visibility for lookup by name.
 */
#pragma once

#define VISTREL_EXPORT extern "C" __attribute__((visibility("default")))
