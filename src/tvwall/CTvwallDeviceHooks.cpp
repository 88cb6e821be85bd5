/*
 * Plugs the TV wall into the device layer through four hooks and sets each back to null on
 * removal, so that no hook points into the wall afterwards.
 */
#include "tvwall/CTvwallDeviceHooks.h"

#include "devices/CDecoderMgr.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/IBigScreenJoins.h"
#include "devices/IWallScreenMonitors.h"
#include "tvwall/CBigScreenCtrl.h"
#include "tvwall/CTvwallCtrlCenter.h"
#include "tvwall/CWallScreenMonitors.h"
#include "tvwall/IsDecoderOutputFree.h"

namespace {

// The device layer is given its address from Install to Uninstall, so it has static lifetime.
CWallScreenMonitors g_wallScreenMonitors;

bool RegisterWithControlCentre(const HDecoder& decoder)
{
    return CTvwallCtrlCenter::GetInstance()->RegisterDecoder(decoder);
}

}  // namespace

void CTvwallDeviceHooks::Install()
{
    IWallScreenMonitors::Install(&g_wallScreenMonitors);
    IBigScreenJoins::Install(CBigScreenCtrl::GetInstance());
    DECRCCDecoderMgr::GetInstance()->SetCallBack(&IsDecoderOutputFree);
    Korvane::CDecoderMgr::SetDecoderRegistrar(&RegisterWithControlCentre);
}

void CTvwallDeviceHooks::Uninstall()
{
    IWallScreenMonitors::Install(nullptr);
    IBigScreenJoins::Install(nullptr);
    DECRCCDecoderMgr::GetInstance()->SetCallBack(nullptr);
    Korvane::CDecoderMgr::SetDecoderRegistrar(nullptr);
}
