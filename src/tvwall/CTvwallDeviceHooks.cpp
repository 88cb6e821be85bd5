#include "tvwall/CTvwallDeviceHooks.h"

#include "devices/DECRCCDecoderMgr.h"
#include "devices/IBigScreenJoins.h"
#include "devices/IWallScreenMonitors.h"
#include "tvwall/CBigScreenCtrl.h"
#include "tvwall/CWallScreenMonitors.h"
#include "tvwall/IsDecoderOutputFree.h"

namespace {

CWallScreenMonitors g_wallScreenMonitors;

}  // namespace

void CTvwallDeviceHooks::Install()
{
    IWallScreenMonitors::Install(&g_wallScreenMonitors);
    IBigScreenJoins::Install(CBigScreenCtrl::GetInstance());
    DECRCCDecoderMgr::GetInstance()->SetCallBack(&IsDecoderOutputFree);
}

void CTvwallDeviceHooks::Uninstall()
{
    IWallScreenMonitors::Install(nullptr);
    IBigScreenJoins::Install(nullptr);
    DECRCCDecoderMgr::GetInstance()->SetCallBack(nullptr);
}
