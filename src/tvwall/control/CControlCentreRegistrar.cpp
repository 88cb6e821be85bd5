/*
 * Forwards each decoder to the control centre singleton and returns its answer unchanged.
 */
#include "tvwall/control/CControlCentreRegistrar.h"

#include "tvwall/control/CTvwallCtrlCenter.h"

bool CControlCentreRegistrar::RegisterDecoder(const Korvane::CHandle<Korvane::CDecoder>& hDecoder)
{
    return CTvwallCtrlCenter::GetInstance()->RegisterDecoder(hDecoder);
}
