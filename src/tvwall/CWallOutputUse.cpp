/*
 * Tells whether a decoder output's window is taken by negating the output-free check.
 */
#include "tvwall/CWallOutputUse.h"

#include "tvwall/IsDecoderOutputFree.h"

bool CWallOutputUse::IsWindowHeld(int decoderKey, int outputNo, int windowNo)
{
    return !IsDecoderOutputFree(decoderKey, outputNo, windowNo);
}
