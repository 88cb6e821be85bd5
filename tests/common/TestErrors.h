#pragma once

#include "foundation/CError.h"

#include <functional>

// The CError a call raises, or CError(0, "no error", 0) when it raises none.
inline Korvane::CError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Korvane::CError& e) {
        return e;
    }
    return Korvane::CError(0, "no error", 0);
}
