// The module's start-up, which the TV-wall page runs once, at its construction. The module installs
// it before it builds the page; until then the page starts nothing.
#pragma once

#include "foundation/CUpwardPort.h"

class ITvwallStartup {
public:
    virtual ~ITvwallStartup() = default;

    // False when the start-up did not run.
    virtual bool Run() = 0;

    static Korvane::CUpwardPort<ITvwallStartup>& Port();
    // The installed start-up or the default; never null.
    static ITvwallStartup* Get() { return Port().Get(); }
};
