// What the TV wall installs into the device layer at start-up: the wall screens' monitors,
// the big-screen controller behind the big-screen lists and the decode-resource callback.
#pragma once

class CTvwallDeviceHooks {
public:
    static void Install();
    // Puts the device layer back to having no TV wall.
    static void Uninstall();
};
