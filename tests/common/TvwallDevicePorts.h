// For tests that load devices without the module: what the module's wiring installs into the
// device layer from the TV wall (monitors, big-screen controller, held windows, decoder registration).
#pragma once

#include "devices/IBigScreenJoins.h"
#include "devices/IDecoderRegistrar.h"
#include "devices/IWallOutputUse.h"
#include "devices/IWallScreenMonitors.h"
#include "tvwall/control/CBigScreenCtrl.h"
#include "tvwall/control/CControlCentreRegistrar.h"
#include "tvwall/control/CWallOutputUse.h"
#include "tvwall/control/CWallScreenMonitors.h"

inline void InstallTvwallDevicePorts()
{
    static CWallScreenMonitors s_monitors;
    static CWallOutputUse s_outputUse;
    static CControlCentreRegistrar s_registrar;
    IWallScreenMonitors::Port().Install(&s_monitors);
    IBigScreenJoins::Port().Install(CBigScreenCtrl::GetInstance());
    IWallOutputUse::Port().Install(&s_outputUse);
    IDecoderRegistrar::Port().Install(&s_registrar);
}
