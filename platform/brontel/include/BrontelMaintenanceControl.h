// Test and demo controls of the device log, the upgrade and the configuration file. Included by BrontelControl.h.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One entry of a simulated device log.
struct BrontelLogEntry {
    BRONTEL_TIME time{};
    unsigned int major = 0;
    unsigned int minor = 0;
    std::string localOperator;
    std::string remoteOperator;
    std::string remoteHost;
    unsigned int channel = 0;
    std::string description;  // bytes as the device keeps them
};

// Appends entries to the device's log; false for an unknown device.
BRONTEL_CXX_API bool BrontelControl_AddLogEntries(const std::string& address, uint16_t port,
                                                  const std::vector<BrontelLogEntry>& entries);
// The number of "still searching" answers a search gives before its n-th answer (a record or the end), for each
// search opened from now on; answers past the list's end come at once. -1: searching for ever.
BRONTEL_CXX_API bool BrontelControl_SetLogBusyScript(const std::string& address, uint16_t port,
                                                     const std::vector<int>& busyBefore);
// Log searches of the device that are open now.
BRONTEL_CXX_API int BrontelControl_OpenLogSearchCount(const std::string& address, uint16_t port);

// The (state, progress) pairs an upgrade reports: each BRONTEL_GetUpgradeState moves to the next pair (the last
// one repeats), BRONTEL_GetUpgradeProgress reports the current pair's progress. Default: (2, 50), (1, 100).
BRONTEL_CXX_API bool BrontelControl_SetUpgradeScript(const std::string& address, uint16_t port,
                                                     const std::vector<std::pair<int, int>>& script);
// Upgrade handles of the device that are open now, and the file its last upgrade was started with.
BRONTEL_CXX_API int BrontelControl_OpenUpgradeCount(const std::string& address, uint16_t port);
BRONTEL_CXX_API std::string BrontelControl_LastUpgradeFile(const std::string& address, uint16_t port);

// The device's configuration file content (what BRONTEL_GetConfigFile writes, what BRONTEL_SetConfigFile set).
BRONTEL_CXX_API std::vector<uint8_t> BrontelControl_GetConfigFileContent(const std::string& address, uint16_t port);
BRONTEL_CXX_API bool BrontelControl_SetConfigFileContent(const std::string& address, uint16_t port,
                                                         const std::vector<uint8_t>& content);
