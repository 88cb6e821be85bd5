/*
 * Inverts the wall's free-output check, so a negative decoder key holds no window.
 */
#include "tvwall/control/CWallOutputUse.h"

#include "tvwall/control/IsDecoderOutputFree.h"

bool CWallOutputUse::IsWindowHeld(int decoderKey, int outputNo, int windowNo)
{
    return !IsDecoderOutputFree(decoderKey, outputNo, windowNo);
}
