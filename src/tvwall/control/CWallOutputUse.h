// The TV wall's answer to the decode-resource records: a window is held while a monitor of the
// wall is bound to that decoder output with at least that many cells.
#pragma once

#include "devices/IWallOutputUse.h"

class CWallOutputUse : public IWallOutputUse {
public:
    bool IsWindowHeld(int decoderKey, int outputNo, int windowNo) override;
};
