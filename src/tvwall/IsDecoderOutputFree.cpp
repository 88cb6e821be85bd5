/*
 * Asks the monitor registry whether an output is unused; a negative decoder key counts as free.
 */
#include "tvwall/IsDecoderOutputFree.h"

#include "tvwall/CMonitorInfoMgr.h"

bool IsDecoderOutputFree(int decoderID, int outputNo, int cells)
{
    if (decoderID < 0) return true;
    return !CMonitorInfoMgr::GetInstance()->IsOutputInUse(decoderID, outputNo, cells);
}
