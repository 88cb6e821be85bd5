/*
 * Hands a decoder to the wall's control centre and returns its answer unchanged.
 */
#include "tvwall/CControlCentreRegistrar.h"

#include "tvwall/CTvwallCtrlCenter.h"

bool CControlCentreRegistrar::RegisterDecoder(const Korvane::CHandle<Korvane::CDecoder>& hDecoder)
{
    return CTvwallCtrlCenter::GetInstance()->RegisterDecoder(hDecoder);
}
