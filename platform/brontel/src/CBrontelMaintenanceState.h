// The simulator's device log, upgrade and configuration-file state.
#pragma once

#include "BrontelControl.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// What one device keeps.
struct CBrontelMaintenanceState {
    std::vector<BrontelLogEntry> log;
    std::vector<int> logBusyScript;
    std::vector<std::pair<int, int>> upgradeScript{{BRONTEL_UPGRADE_RUNNING, 50}, {BRONTEL_UPGRADE_DONE, 100}};
    std::string lastUpgradeFile;
    std::vector<uint8_t> configFile;
    bool configFileSet = false;
};

// The open log searches and upgrades of every device.
struct CBrontelMaintenanceHandles {
    struct LogSearch {
        std::string device;
        std::vector<BrontelLogEntry> found;
        std::vector<int> busyScript;
        size_t next = 0;     // the next record to return
        size_t answers = 0;  // answers other than "still searching" given so far
        int busyGiven = 0;   // "still searching" answers given before the coming answer
    };
    struct Upgrade {
        std::string device;
        std::vector<std::pair<int, int>> script;
        size_t current = 0;
        size_t next = 0;
    };

    std::map<int, LogSearch> searches;
    std::map<int, Upgrade> upgrades;
    int nextSearch = 0;
    int nextUpgrade = 0;

    // Handles are never handed out twice, also across resets.
    void Clear()
    {
        searches.clear();
        upgrades.clear();
    }
};
