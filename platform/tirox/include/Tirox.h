// Stand-in for the device discovery library: devices on the local network announce themselves, and a few
// network settings can be sent to them. Reports reach the caller's callback on a thread of the library.
#pragma once

#include <cstddef>
#include <cstdint>

#define TIROX_API extern "C" __attribute__((visibility("default")))

// Result codes of a report.
#define TIROX_ONLINE 1   // a device answers
#define TIROX_UPDATE 2   // a device's data changed
#define TIROX_DEC 3      // a device has left
#define TIROX_RESTART 4  // a device came back after a restart

// One device event. Texts are zero-terminated when shorter than their field.
struct TIROX_DEVICE_REPORT {
    char szVersion[12];      // 0: protocol text
    char szSerial[48];       // 12
    char szMacAddr[20];      // 60
    char szIPv4[16];         // 80
    char szMask[16];         // 96
    uint32_t dwTypeCode;     // 112
    uint32_t dwPort;         // 116
    uint32_t dwChannels;     // 120
    uint32_t dwDisks;        // 124
    char szSoftVersion[48];  // 128
    char szDspVersion[48];   // 176
    char szStartTime[48];    // 224
    uint32_t dwResult;       // 272
    char szTypeName[24];     // 276
    uint8_t byReserved[20];  // 300
};

static_assert(offsetof(TIROX_DEVICE_REPORT, szSerial) == 12, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, szMacAddr) == 60, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, szIPv4) == 80, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, szMask) == 96, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, dwTypeCode) == 112, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, dwPort) == 116, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, szSoftVersion) == 128, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, szDspVersion) == 176, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, szStartTime) == 224, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, dwResult) == 272, "report layout");
static_assert(offsetof(TIROX_DEVICE_REPORT, szTypeName) == 276, "report layout");
static_assert(sizeof(TIROX_DEVICE_REPORT) == 320, "report layout");

typedef void (*TIROX_DEVICE_CALLBACK)(const TIROX_DEVICE_REPORT* report, void* userData);

// Starts discovery; 1 when it runs (0 when it runs already or the callback is null).
TIROX_API int TIROX_Start_V20(TIROX_DEVICE_CALLBACK callback, void* userData);
// Asks every device to announce itself; 1 while discovery runs.
TIROX_API int TIROX_SendInquiry();
// Ends discovery. Returns when no callback runs and none will follow; 1. From the callback thread itself it
// refuses (0), since it cannot wait for its own callback.
TIROX_API int TIROX_Stop();
// Sends new network settings to the device with that MAC address; 1 when the device took them (the password
// must be the device's, the address a dotted IPv4 one). Never waits for a callback.
TIROX_API int TIROX_SendUpdateIp(const char* macAddr, const char* ipAddr, const char* mask, const char* password,
                                 const char* port);
// Restores the device's default password; 1 when the device took the reset code.
TIROX_API int TIROX_SendSetUserPasswd(const char* macAddr, const char* ipAddr, const char* mask, const char* code,
                                      const char* port);
