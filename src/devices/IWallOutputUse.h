// Whether the TV wall holds the channel joined to a window of a decoder output, so that the
// decode-resource records must not take it back. The module installs the TV wall's answer at
// start-up; until then no window is held.
#pragma once

#include "foundation/CUpwardPort.h"

class IWallOutputUse {
public:
    virtual ~IWallOutputUse() = default;

    virtual bool IsWindowHeld(int decoderKey, int outputNo, int windowNo) = 0;

    static Korvane::CUpwardPort<IWallOutputUse>& Port();
    // The installed implementation or the default; never null.
    static IWallOutputUse* Get() { return Port().Get(); }
};
