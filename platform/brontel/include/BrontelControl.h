// Test and demo controls of the device SDK stand-in.
//
// Devices are keyed by address and port. Everything here and every SDK call share one lock, so the controls may be
// used from any thread. The SDK's last error is kept per thread (BRONTEL_GetLastError reads the calling thread's).
#pragma once

#include "Brontel.h"
#include "BrontelDeviceDesc.h"
#include "CBrontelBlockBuilder.h"

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// How often the named SDK function was called since the last reset.
BRONTEL_API int BrontelControl_CallCount(const char* function);
// Forgets devices, IP-server entries, logins, alarm channels, failures, the journal and the call counts.
// Login ids and alarm handles are never handed out twice, also across resets.
BRONTEL_API void BrontelControl_Reset();

// Adds the devices and IP-server entries of a JSON device file; all or nothing. On false,
// BrontelControl_LastLoadError tells why.
BRONTEL_API bool BrontelControl_LoadDeviceFile(const char* path);
BRONTEL_API bool BrontelControl_RemoveDevice(const char* address, unsigned short port);
BRONTEL_API bool BrontelControl_HasDevice(const char* address, unsigned short port);
// An offline device refuses logins and fails every call of its logins with BRONTEL_ERR_CONNECT; logins survive.
BRONTEL_API bool BrontelControl_SetDeviceOnline(const char* address, unsigned short port, bool online);
// Changes the credentials a device accepts from the next login on.
BRONTEL_API bool BrontelControl_SetCredentials(const char* address, unsigned short port, const char* user,
                                               const char* password);
BRONTEL_API void BrontelControl_AddIpServerEntry(const char* server, const char* serial, const char* name,
                                                 const char* address);

// The next `count` calls of `function` (any function for null or "") fail with `error`; count -1: every call.
BRONTEL_API void BrontelControl_FailNext(const char* function, unsigned int error, int count);
BRONTEL_API void BrontelControl_ClearFailures();
BRONTEL_API void BrontelControl_ClearJournal();
// Sets the calling thread's last error.
BRONTEL_API void BrontelControl_SetLastError(unsigned int error);
// The stable text of an error code.
BRONTEL_API const char* BrontelControl_ErrorText(unsigned int error);

// Whether the login id is valid now.
BRONTEL_API bool BrontelControl_IsLoggedIn(int loginId);
// Open logins and alarm channels of a device.
BRONTEL_API int BrontelControl_LoginCount(const char* address, unsigned short port);
BRONTEL_API int BrontelControl_AlarmChannelCount(const char* address, unsigned short port);

// ---- C++ part ---------------------------------------------------------------------------------------------------

// A rule of failure injection. Empty texts and -1 / kBrontelAny match anything.
constexpr int kBrontelAny = INT_MIN;

struct BrontelFailure {
    std::string function;       // e.g. "BRONTEL_Login_V30"
    std::string device;         // "address:port"
    long long command = -1;     // command, ability number, window command
    int channel = kBrontelAny;  // as in BrontelCall
    unsigned int error = BRONTEL_ERR_BUSY;
    int count = 1;          // calls to fail; -1: every call
    int skip = 0;           // matching calls let through before the first that fails
    bool apply = false;     // do the work, then report the failure
    int failedResult = -1;  // BRONTEL_Login_V30 and BRONTEL_SetupAlarmChan_V30: the negative value they return
};

// One SDK call as the journal keeps it. Passwords are never kept.
struct BrontelCall {
    std::string function;
    int loginId = -1;
    std::string device;         // "address:port" the call addressed; empty when none
    long long command = -1;     // command, ability number, window command
    int channel = kBrontelAny;  // channel, window key, output number, alarm handle; login and resolve: port
    std::string text;           // login: user name; resolve: server, name and serial
    std::vector<uint8_t> in;    // copy of the block passed in
    std::vector<uint8_t> out;   // copy of the block passed out
    bool result = false;
    unsigned int error = 0;
};

BRONTEL_CXX_API bool BrontelControl_AddDecoder(const BrontelDecoderDesc& desc, std::string* error = nullptr);
BRONTEL_CXX_API bool BrontelControl_AddMatrix(const BrontelMatrixDesc& desc, std::string* error = nullptr);
BRONTEL_CXX_API bool BrontelControl_AddScreenServer(const BrontelScreenServerDesc& desc, std::string* error = nullptr);
// Adds a whole set; all or nothing.
BRONTEL_CXX_API bool BrontelControl_AddDevices(const BrontelDeviceSet& set, std::string* error = nullptr);
// Parses a device file's text (see resources/devices/demo-devices.json) and adds it; all or nothing.
BRONTEL_CXX_API bool BrontelControl_LoadDeviceText(const std::string& json, std::string* error = nullptr);
BRONTEL_CXX_API std::string BrontelControl_LastLoadError();
// Parses a device file's text without adding anything.
BRONTEL_CXX_API bool BrontelControl_ParseDeviceText(const std::string& json, BrontelDeviceSet& set, std::string* error);

// Adds a rule; returns its id.
BRONTEL_CXX_API int BrontelControl_InjectFailure(const BrontelFailure& rule);
BRONTEL_CXX_API void BrontelControl_RemoveFailure(int id);

// Calls in order; only those of `function` when it is not empty.
BRONTEL_CXX_API std::vector<BrontelCall> BrontelControl_Journal(const std::string& function = std::string());

// Stored blocks of a device; empty when the device or block does not exist. Configuration blocks are addressed
// by either the read or the write command and the channel as the SDK call passes it.
BRONTEL_CXX_API std::vector<uint8_t> BrontelControl_GetAbility(const std::string& address, uint16_t port,
                                                               unsigned int ability);
BRONTEL_CXX_API bool BrontelControl_SetAbility(const std::string& address, uint16_t port, unsigned int ability,
                                               const std::vector<uint8_t>& block);
BRONTEL_CXX_API std::vector<uint8_t> BrontelControl_GetConfig(const std::string& address, uint16_t port,
                                                              unsigned int command, int channel);
BRONTEL_CXX_API bool BrontelControl_SetConfig(const std::string& address, uint16_t port, unsigned int command,
                                              int channel, const std::vector<uint8_t>& block);
BRONTEL_CXX_API std::vector<uint8_t> BrontelControl_GetDisplayConfig(const std::string& address, uint16_t port,
                                                                     unsigned int outputNo);
BRONTEL_CXX_API bool BrontelControl_SetDisplayConfig(const std::string& address, uint16_t port, unsigned int outputNo,
                                                     const std::vector<uint8_t>& block);
BRONTEL_CXX_API std::vector<uint8_t> BrontelControl_GetJoinInfo(const std::string& address, uint16_t port);
BRONTEL_CXX_API bool BrontelControl_SetJoinInfo(const std::string& address, uint16_t port,
                                                const std::vector<uint8_t>& block);
// Open windows of a screen controller: window number -> the 44-byte block last sent for it.
BRONTEL_CXX_API std::map<int, std::vector<uint8_t>> BrontelControl_GetWindows(const std::string& address, uint16_t port,
                                                                              int controller);
// Read command that a write command lands in (the command itself when it is a read or unknown).
BRONTEL_CXX_API unsigned int BrontelControl_ReadCommandOf(unsigned int command);

// The wall's decode channels and work state.
#include "BrontelWallControl.h"
// Remote configuration: its commands and the maintenance counts.
#include "BrontelConfigControl.h"
// The device log, the upgrade script and the configuration file.
#include "BrontelMaintenanceControl.h"
