// Makes the TV-wall page re-read the big screens after the screen management frame changed them.
// The module installs it at start-up; until then nothing is refreshed.
#pragma once

#include "foundation/CUpwardPort.h"

class IDisplayRefresh {
public:
    virtual ~IDisplayRefresh() = default;

    virtual void RefreshDisplayFrame() = 0;

    static Korvane::CUpwardPort<IDisplayRefresh>& Port();
    // The installed refresh or the default; never null.
    static IDisplayRefresh* Get() { return Port().Get(); }
};
