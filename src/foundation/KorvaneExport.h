// Visibility of the shared client library's interface.
#pragma once

#if defined(KORVANE_BUILDING)
#define KORVANE_API __attribute__((visibility("default")))
#else
#define KORVANE_API __attribute__((visibility("default")))
#endif
