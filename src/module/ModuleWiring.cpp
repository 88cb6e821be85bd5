/*
 * Connects the interfaces of the lower layers to their implementations in the higher ones. Install
 * and Remove both run WireAll, which goes through a single list with a flag for the direction, so
 * an interface added there is both installed and removed. Small adapter classes cover the cases
 * where the target is a static method, a callback or an exported function.
 */
#include "module/ModuleWiring.h"

#include "devices/IBigScreenJoins.h"
#include "devices/IDecoderRegistrar.h"
#include "devices/IWallOutputUse.h"
#include "devices/IWallScreenMonitors.h"
#include "foundation/CSingleton.h"
#include "management/IDisplayRefresh.h"
#include "management/ManagementTableModels.h"
#include "module/HostDecodeSources.h"
#include "module/HostStreamCatalogue.h"
#include "module/HostSystemParamCallback.h"
#include "module/HostWallServices.h"
#include "module/ModuleStartup.h"
#include "remoteconfig/ISystemParamSource.h"
#include "tvwall/control/CBigScreenCtrl.h"
#include "tvwall/control/CControlCentreRegistrar.h"
#include "tvwall/control/CWallOutputUse.h"
#include "tvwall/control/CWallScreenMonitors.h"
#include "tvwall/control/IHostDecodeSources.h"
#include "tvwall/control/IHostStreamCatalogue.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/control/IManagementTableModels.h"
#include "tvwall/control/ITvwallStartup.h"

#include <vistrel/Vistrel.h>

namespace {

class CManagementModels : public IManagementTableModels {
public:
    QAbstractItemModel* MakeTableModel(int id) override { return ManagementTableModels::Make(id); }
};

class CModuleStartup : public ITvwallStartup {
public:
    bool Run() override { return ModuleStartup::Run(); }
};

class CHostSystemParams : public ISystemParamSource {
public:
    // Looks the callback up at each call, so one set after the wiring is used too; with none set,
    // the default answers false.
    bool GetSystemParamData(tagSystemParamData* pParams) override
    {
        return Korvane::CSingleton<HostSystemParamCallback>::GetInstance()->GetSystemParamData(pParams);
    }
};

class CExportedDisplayRefresh : public IDisplayRefresh {
public:
    // Goes through the exported function, which does nothing while there is no TV-wall frame.
    void RefreshDisplayFrame() override { VISTREL_RefreshDisplayFrame(); }
};

// Remove is given the implementation as well, so that the port can tell whether what it holds is
// the one installed from here.
template <class I>
void Wire(bool bInstall, I* pImplementation)
{
    if (bInstall)
        I::Port().Install(pImplementation);
    else
        I::Port().Remove(pImplementation);
}

void WireAll(bool bInstall)
{
    // Function-local statics are built at the first call and keep their addresses, so Remove
    // passes the very pointers that Install did.
    static CWallScreenMonitors s_wallScreenMonitors;
    static CWallOutputUse s_wallOutputUse;
    static CControlCentreRegistrar s_registrar;
    static CManagementModels s_managementModels;
    static CModuleStartup s_startup;
    static CHostSystemParams s_systemParams;
    static CExportedDisplayRefresh s_displayRefresh;

    Wire<IWallScreenMonitors>(bInstall, &s_wallScreenMonitors);
    Wire<IBigScreenJoins>(bInstall, CBigScreenCtrl::GetInstance());
    Wire<IWallOutputUse>(bInstall, &s_wallOutputUse);
    Wire<IDecoderRegistrar>(bInstall, &s_registrar);
    Wire<IHostStreamCatalogue>(bInstall, HostStreamCatalogue::Instance());
    Wire<IHostDecodeSources>(bInstall, HostDecodeSources::Instance());
    Wire<IHostWallServices>(bInstall, HostWallServices::Instance());
    Wire<IManagementTableModels>(bInstall, &s_managementModels);
    Wire<ITvwallStartup>(bInstall, &s_startup);
    Wire<ISystemParamSource>(bInstall, &s_systemParams);
    Wire<IDisplayRefresh>(bInstall, &s_displayRefresh);
}

}  // namespace

void ModuleWiring::Install()
{
    WireAll(true);
}

void ModuleWiring::Remove()
{
    WireAll(false);
}
