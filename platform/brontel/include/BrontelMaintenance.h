// Device network SDK: the device log search, the firmware upgrade and the configuration file of a decoder.
// Included by Brontel.h.
#pragma once

// ---- Log search -------------------------------------------------------------------------------------------------
#define BRONTEL_LOG_RECORD_SIZE 12072
#define BRONTEL_LOG_DESCRIPTION_LEN 11840

// Search modes.
#define BRONTEL_LOG_MODE_ALL 0
#define BRONTEL_LOG_MODE_TYPE 1
#define BRONTEL_LOG_MODE_TIME 2
#define BRONTEL_LOG_MODE_TYPE_TIME 3

// Statuses of BRONTEL_FindNextLog_V30.
#define BRONTEL_LOG_FOUND 1000      // a record was returned
#define BRONTEL_LOG_NOT_FOUND 1001  // the search found nothing at all
#define BRONTEL_LOG_SEARCHING 1002  // the device is still searching; ask again
#define BRONTEL_LOG_NO_MORE 1003    // every record was returned
#define BRONTEL_LOG_EXCEPTION 1004  // the search handle is unknown or the device failed

#pragma pack(push, 1)
struct BRONTEL_TIME {
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
};

struct BRONTEL_LOG_V30 {
    BRONTEL_TIME strLogTime;
    uint32_t dwMajorType;
    uint32_t dwMinorType;
    char sPanelUser[16];   // local operator
    char sNetUser[16];     // remote operator
    char sRemoteHost[16];  // dotted IPv4 text
    uint8_t byHostRes[128];
    uint8_t byRes1[4];
    uint32_t dwChannel;  // 0: none
    uint8_t byRes[16];
    char sInfo[BRONTEL_LOG_DESCRIPTION_LEN];
};
#pragma pack(pop)

static_assert(sizeof(BRONTEL_TIME) == 24, "time record");
static_assert(sizeof(BRONTEL_LOG_V30) == BRONTEL_LOG_RECORD_SIZE, "log record");
static_assert(offsetof(BRONTEL_LOG_V30, dwChannel) == 212, "log record");
static_assert(offsetof(BRONTEL_LOG_V30, sInfo) == 232, "log record");

// Search handle >= 0, or -1. `onlySmart` is reserved (0).
BRONTEL_API int BRONTEL_FindDVRLog_V30(int loginId, int mode, unsigned int majorType, unsigned int minorType,
                                       const BRONTEL_TIME* start, const BRONTEL_TIME* stop, int onlySmart);
// One of the BRONTEL_LOG_* statuses; `record` receives the record for BRONTEL_LOG_FOUND.
BRONTEL_API int BRONTEL_FindNextLog_V30(int findHandle, BRONTEL_LOG_V30* record);
BRONTEL_API bool BRONTEL_FindLogClose_V30(int findHandle);

// ---- Upgrade ----------------------------------------------------------------------------------------------------
// States of BRONTEL_GetUpgradeState.
#define BRONTEL_UPGRADE_DONE 1
#define BRONTEL_UPGRADE_RUNNING 2
#define BRONTEL_UPGRADE_FAILED 3
#define BRONTEL_UPGRADE_NETWORK 4
#define BRONTEL_UPGRADE_LANGUAGE 5

// Upgrade handle >= 0, or -1; the file must exist and not be empty.
BRONTEL_API int BRONTEL_Upgrade(int loginId, const char* fileName);
// -1 for an unknown handle.
BRONTEL_API int BRONTEL_GetUpgradeState(int upgradeHandle);
BRONTEL_API int BRONTEL_GetUpgradeProgress(int upgradeHandle);
BRONTEL_API bool BRONTEL_CloseUpgradeHandle(int upgradeHandle);

// ---- Configuration file -------------------------------------------------------------------------------------------
// Sends the file's content to the device as its configuration.
BRONTEL_API bool BRONTEL_SetConfigFile(int loginId, const char* fileName);
// Writes the device's configuration into the file.
BRONTEL_API bool BRONTEL_GetConfigFile(int loginId, const char* fileName);
