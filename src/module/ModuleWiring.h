#pragma once

// Every place where a lower layer reaches a higher one, installed and removed here only:
//   IWallScreenMonitors     (devices)      the wall screens' monitors         CWallScreenMonitors (tvwall)
//   IBigScreenJoins         (devices)      the big-screen lists' join blocks  CBigScreenCtrl (tvwall)
//   IWallOutputUse          (devices)      windows the TV wall holds          CWallOutputUse (tvwall)
//   IDecoderRegistrar       (devices)      loaded decoders to the control     CTvwallCtrlCenter (tvwall)
//                                          centre
//   IHostStreamCatalogue    (tvwall)       the host's groups and streams      HostStreamCatalogue (module)
//   IHostDecodeSources      (tvwall)       the host's decode sources          HostDecodeSources (module)
//   IHostWallServices       (tvwall)       stream look-ups, operation log     HostWallServices (module)
//   IManagementTableModels  (tvwall)       the management tables' models      ManagementTableModels (management)
//   ITvwallStartup          (tvwall)       the TV-wall page's start-up        ModuleStartup (module)
//   ISystemParamSource      (remoteconfig) the host's system parameters       HostSystemParamCallback (module)
//   IDisplayRefresh         (management)   the TV-wall page's refresh         VISTREL_RefreshDisplayFrame (module)
// Until installed, and after removal, each answers "not available" and logs that once.
class ModuleWiring {
public:
    // Installs all of them; again changes nothing. Before the TV-wall page is built.
    static void Install();
    // Takes out what Install put in (a stand-in installed in its place stays). At the end of the release.
    static void Remove();
};
