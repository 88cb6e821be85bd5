// Test and demo controls of the discovery stand-in.
//
// The devices discovery finds are the device SDK simulator's devices that are online, followed by the devices
// added here. A simulator device's serial (or, without one, its address and port) gives its MAC address; its
// kind gives its type code (decoders 0x4900, matrices 0x5900, screen servers 0x9E00, each with the low byte of
// the device type). Reports are queued and delivered in order on the callback thread.
#pragma once

#include "Tirox.h"

#include <string>
#include <vector>

#define TIROX_CXX_API __attribute__((visibility("default")))

struct TiroxDeviceDesc {
    std::string serial;
    std::string macAddr;
    std::string ipAddr;
    std::string mask = "255.255.255.0";
    uint32_t port = 8000;
    uint32_t typeCode = 0x4900;
    std::string typeName;
    std::string softVersion = "V2.1.0 build 261201";
    std::string startTime = "2026-12-27 08:00:00";
    std::string password;  // what a network change must carry
};

// One call of the device operations as the journal keeps it; never a password or a reset code.
struct TiroxCall {
    std::string function;
    std::string macAddr;
    std::string ipAddr;
    std::string mask;
    std::string port;
    int result = 0;
};

// Stops discovery and forgets the added devices, reset codes, journal, changed masks and kept MACs.
TIROX_CXX_API void TiroxControl_Reset();
// A device that only discovery knows; announced at once while discovery runs.
TIROX_CXX_API void TiroxControl_AddDevice(const TiroxDeviceDesc& device);
// Removes an added device; a leave report follows while discovery runs.
TIROX_CXX_API bool TiroxControl_RemoveDevice(const std::string& serial);
// What discovery finds now, in announcement order.
TIROX_CXX_API std::vector<TiroxDeviceDesc> TiroxControl_Devices();
// Queues a report as it is, for delivery on the callback thread; false while discovery does not run.
TIROX_CXX_API bool TiroxControl_InjectReport(const TIROX_DEVICE_REPORT& report);
// The report the library would send for a device.
TIROX_CXX_API TIROX_DEVICE_REPORT TiroxControl_MakeReport(const TiroxDeviceDesc& device, uint32_t result);
// The reset code the device with that MAC accepts, and the password it then has.
TIROX_CXX_API void TiroxControl_SetResetCode(const std::string& macAddr, const std::string& code,
                                             const std::string& restoredPassword);
// Waits until every queued report was delivered and no callback runs; false when discovery does not run.
TIROX_CXX_API bool TiroxControl_WaitIdle();
TIROX_CXX_API bool TiroxControl_IsRunning();
// Holds the delivery of reports (the queue fills) until released, so that tests can catch a callback waiting.
TIROX_CXX_API void TiroxControl_HoldDelivery(bool hold);
TIROX_CXX_API std::vector<TiroxCall> TiroxControl_Journal();
// How often the named call was made since the last reset.
TIROX_CXX_API int TiroxControl_CallCount(const std::string& function);
