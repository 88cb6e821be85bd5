// What the discovery stand-in reads of the simulated devices, and the address change it makes.
#pragma once

#include "CBrontelBlockBuilder.h"

#include <string>
#include <vector>

// One simulated device as a network search sees it. The password is the one a login needs.
struct BrontelDeviceSummary {
    EBrontelDeviceKind kind = EBrontelDeviceKind::Decoder;
    std::string address;
    uint16_t port = 8000;
    std::string user;
    std::string password;
    std::string serial;
    uint16_t deviceType = 0;
    bool online = true;
};

// Every device, in key order.
BRONTEL_CXX_API std::vector<BrontelDeviceSummary> BrontelControl_ListDevices();
// Gives a device a new address and port; its logins and alarm channels follow it. False when the device is
// unknown or another device has the new key.
BRONTEL_CXX_API bool BrontelControl_MoveDevice(const std::string& address, uint16_t port, const std::string& newAddress,
                                               uint16_t newPort);
