/*
 * Negative decoder ids count as free without asking the monitor registry, which decides the rest.
 */
#include "tvwall/control/IsDecoderOutputFree.h"

#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

bool IsDecoderOutputFree(int decoderID, int outputNo, int cells)
{
    if (decoderID < 0) return true;
    return !CMonitorInfoMgr::GetInstance()->IsOutputInUse(decoderID, outputNo, cells);
}
