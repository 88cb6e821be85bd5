// Device network SDK: C interface.
//
// All blocks are little-endian byte images. Callers zero-fill them; unless noted, the leading 32-bit word holds
// the block's own size (the stand-in insists on it for the blocks written by BRONTEL_SetDVRConfig and
// BRONTEL_ScreenWinCtrl). Failures are learnt from the result, then from BRONTEL_GetLastError, which keeps the last
// error of the calling thread.
#pragma once

#include <cstddef>
#include <cstdint>

#define BRONTEL_API extern "C" __attribute__((visibility("default")))

// ---- Sizes -------------------------------------------------------------------------------------------------------
#define BRONTEL_SERIAL_LEN 48
#define BRONTEL_ADDRESS_BUFFER_LEN 65  // out address of BRONTEL_GetDVRIPByResolveSvr: at most 64 characters and a zero
#define BRONTEL_IPSERVER_PORT 7071

#define BRONTEL_DEVICE_INFO_SIZE 80
#define BRONTEL_DECODER_ABILITY_SIZE 1184
#define BRONTEL_BOARD_ABILITY_SIZE 4032
#define BRONTEL_CARD_ABILITY_SIZE 1032
#define BRONTEL_MATRIX_ABILITY_SIZE 25624
#define BRONTEL_SCREEN_SERVER_ABILITY_SIZE 456
#define BRONTEL_SCREEN_CTRL_ABILITY_SIZE 608
#define BRONTEL_BIGSCREEN_CFG_SIZE 1232
#define BRONTEL_SCREEN_CTRL_CFG_SIZE 296
#define BRONTEL_SCREEN_DISPLAY_CFG_SIZE 88
#define BRONTEL_SCREEN_SERIAL_CFG_SIZE 784
#define BRONTEL_SIGNAL_SOURCES_SIZE 130824
#define BRONTEL_SERVER_PORTS_SIZE 72  // no size word
#define BRONTEL_OUTPUT_DISPLAY_CFG_SIZE 296
#define BRONTEL_SUBDEC_JOIN_INFO_SIZE 12532
#define BRONTEL_SCREEN_WINDOW_SIZE 44

// ---- Device abilities (BRONTEL_GetDeviceAbility) -------------------------------------------------------------------
#define BRONTEL_ABILITY_DECODER 608         // 1184 bytes: channels, outputs per kind, divisions, big screens
#define BRONTEL_ABILITY_DECODER_BOARDS 624  // 4032 bytes: decoding boards (device type 201)
#define BRONTEL_ABILITY_CARD_SERVER 544     // 1032 bytes: cards of a card server (device type 201)
#define BRONTEL_ABILITY_MATRIX 560          // 25624 bytes: screens and boards of a matrix
#define BRONTEL_ABILITY_SCREEN_SERVER 1552  // 456 bytes: byte 5 = number of COM ports
#define BRONTEL_ABILITY_SCREEN_CTRL 1536    // 608 bytes: screen controller ability

// ---- Configuration commands (BRONTEL_GetDVRConfig / BRONTEL_SetDVRConfig) -----------------------------------------
// Read and write numbers differ; a write lands in the block that the matching read returns.
#define BRONTEL_GET_BIGSCREEN_CFG 1140  // 1232 bytes; channel: big-screen number
#define BRONTEL_SET_BIGSCREEN_CFG 1141
#define BRONTEL_GET_SCREEN_CTRL_CFG 1601  // 296 bytes; channel: controller << 16
#define BRONTEL_SET_SCREEN_CTRL_CFG 1602
#define BRONTEL_GET_SCREEN_DISPLAY_CFG 1611  // 88 bytes; channel: controller << 16
#define BRONTEL_SET_SCREEN_DISPLAY_CFG 1610
#define BRONTEL_GET_SCREEN_SERIAL_CFG 1042  // 784 bytes; read channel controller << 16
#define BRONTEL_SET_SCREEN_SERIAL_CFG 1043  //            write channel (controller << 16) | port number
#define BRONTEL_GET_SIGNAL_SOURCES 1608     // 130824 bytes; channel: controller << 16; read only
#define BRONTEL_GET_SERVER_PORTS 1614       // 72 bytes, no size word; channel -1; read only

// ---- Screen window control (BRONTEL_ScreenWinCtrl) ------------------------------------------------------------------
#define BRONTEL_WINDOW_OPEN 1  // open or move
#define BRONTEL_WINDOW_CLOSE 2
#define BRONTEL_ALL_WINDOWS 0xFFFF
#define BRONTEL_WINDOW_KEY(controller, window) ((static_cast<unsigned int>(controller) << 16) | ((window)&0xFFFF))

// ---- Error codes (BRONTEL_GetLastError) -----------------------------------------------------------------------------
#define BRONTEL_ERR_NONE 0
#define BRONTEL_ERR_PASSWORD 1        // user name or password wrong
#define BRONTEL_ERR_LOGIN_REFUSED 2   // the device refused the login
#define BRONTEL_ERR_NOT_LOGGED_IN 3   // unknown or logged-out login id
#define BRONTEL_ERR_CONNECT 7         // the device cannot be reached (gone or offline)
#define BRONTEL_ERR_TIMEOUT 10        // the device did not answer in time
#define BRONTEL_ERR_NO_RIGHT 13       // the user has no right for the operation
#define BRONTEL_ERR_PARAMETER 17      // a parameter is wrong (null block, channel or output unknown)
#define BRONTEL_ERR_NOT_SUPPORTED 23  // the device does not offer this operation or block
#define BRONTEL_ERR_BUSY 24           // the device is busy
#define BRONTEL_ERR_BUFFER_SMALL 43   // the caller's buffer is smaller than the block
#define BRONTEL_ERR_RESOLVE 91        // the IP server knows no such device
#define BRONTEL_ERR_ALARM_HANDLE 92   // unknown alarm channel handle

// ---- Records ----------------------------------------------------------------------------------------------------
// Device information filled by BRONTEL_Login_V30 (80 bytes).
typedef struct {
    uint8_t sSerial[BRONTEL_SERIAL_LEN];  // 0: serial number, not necessarily terminated
    uint8_t byRes1[4];                    // 48
    uint8_t byChannelCount;               // 52
    uint8_t byFirstChannel;               // 53
    uint8_t byRes2[8];                    // 54
    uint16_t wDeviceType;                 // 62
    uint8_t byRes3[16];                   // 64
} BRONTEL_DEVICE_INFO;

// Display configuration of one decoder output (296 bytes).
typedef struct {
    uint32_t dwSize;                 // 0
    uint8_t bySoundOn;               // 4
    uint8_t bySoundWindow;           // 5
    uint8_t byInterfaceType;         // 6: 0 BNC, 1 VGA, 2 HDMI, 3 DVI, 4 YPbPr
    uint8_t byVideoFormat;           // 7
    uint32_t dwDisplayFormat;        // 8
    uint32_t dwWindowCount;          // 12
    uint8_t byJoinedChannel[36];     // 16: decode channel per window, 0 = none
    uint8_t byRes1[4];               // 52
    uint8_t byWindowSlot[36];        // 56: cleared together with the channel
    uint8_t byWindowResolution[36];  // 92: cleared together with the channel
    uint8_t byRes2[168];             // 128
} BRONTEL_OUTPUT_DISPLAY_CFG;

// One cell of a big screen.
typedef struct {
    uint8_t byPosition;  // position + 1, 0xFF = none
    uint8_t bySlot;
    uint8_t byOutputNo;
    uint8_t byRes[9];
} BRONTEL_BIGSCREEN_CELL;

// Join information of one big screen (1232 bytes, commands 1140 / 1141).
typedef struct {
    uint32_t dwSize;                        // 0
    uint8_t byUseFlag;                      // 4: 0 and 0xFF = not joined
    uint8_t byRows;                         // 5
    uint8_t byColumns;                      // 6
    uint8_t byMainSource;                   // 7: decoder: valid when not 0; matrix: slot, 0xFF invalid
    uint8_t byMainOutputNo;                 // 8: matrix output number
    uint8_t byVideoFormat;                  // 9
    uint8_t byRes1[2];                      // 10
    uint32_t dwDisplayFormat;               // 12
    BRONTEL_BIGSCREEN_CELL struCells[100];  // 16: the first cell's output (byte 18) is a decoder's output number
    uint8_t byRes2[16];                     // 1216
} tagBRONTEL_BIGSCREENCFG;

// One join record of a matrix board's decode channel.
typedef struct {
    uint8_t byJoined;  // not 0 = joined
    uint8_t bySlot;
    uint8_t byOutputNo;
    uint8_t byWindow;
    uint8_t byRes[4];
} BRONTEL_SUBDEC_JOIN;

// One board of the sub-decoder join information.
typedef struct {
    uint8_t byValid;                   // 0
    uint8_t byRes1[3];                 // 1
    BRONTEL_SUBDEC_JOIN struJoins[4];  // 4
    uint8_t byBigScreen;               // 36
    uint8_t bySlot;                    // 37
    uint8_t byRes2;                    // 38
    uint8_t byTrunk;                   // 39
    uint8_t byRes3[64];                // 40
} BRONTEL_SUBDEC_ENTRY;

// Sub-decoder join information of a matrix (12532 bytes).
typedef struct {
    uint32_t dwSize;                        // 0
    uint8_t byRes1[4];                      // 4
    BRONTEL_SUBDEC_ENTRY struEntries[120];  // 8
    uint8_t byRes2[44];                     // 12488
} BRONTEL_SUBDEC_JOIN_INFO;

// Window of a screen controller (44 bytes).
typedef struct {
    uint32_t dwSize;       // 0
    uint8_t byEnable;      // 4: 1
    uint8_t bySignalType;  // 5
    uint16_t wSignalNo;    // 6
    uint8_t byRes1[4];     // 8
    uint16_t wX;           // 12
    uint16_t wY;           // 14
    uint16_t wWidth;       // 16
    uint16_t wHeight;      // 18
    uint8_t byWindowNo;    // 20
    uint8_t byRes2[23];    // 21
} BRONTEL_SCREEN_WINDOW;

static_assert(sizeof(BRONTEL_DEVICE_INFO) == BRONTEL_DEVICE_INFO_SIZE, "device information");
static_assert(offsetof(BRONTEL_DEVICE_INFO, byChannelCount) == 52, "device information");
static_assert(offsetof(BRONTEL_DEVICE_INFO, byFirstChannel) == 53, "device information");
static_assert(offsetof(BRONTEL_DEVICE_INFO, wDeviceType) == 62, "device information");
static_assert(sizeof(BRONTEL_OUTPUT_DISPLAY_CFG) == BRONTEL_OUTPUT_DISPLAY_CFG_SIZE, "display configuration");
static_assert(offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwDisplayFormat) == 8, "display configuration");
static_assert(offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount) == 12, "display configuration");
static_assert(offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byJoinedChannel) == 16, "display configuration");
static_assert(offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byWindowSlot) == 56, "display configuration");
static_assert(offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byWindowResolution) == 92, "display configuration");
static_assert(sizeof(BRONTEL_BIGSCREEN_CELL) == 12, "big-screen cell");
static_assert(sizeof(tagBRONTEL_BIGSCREENCFG) == BRONTEL_BIGSCREEN_CFG_SIZE, "big-screen configuration");
static_assert(offsetof(tagBRONTEL_BIGSCREENCFG, byMainOutputNo) == 8, "big-screen configuration");
static_assert(offsetof(tagBRONTEL_BIGSCREENCFG, dwDisplayFormat) == 12, "big-screen configuration");
static_assert(offsetof(tagBRONTEL_BIGSCREENCFG, struCells) == 16, "big-screen configuration");
static_assert(sizeof(BRONTEL_SUBDEC_JOIN) == 8, "join record");
static_assert(sizeof(BRONTEL_SUBDEC_ENTRY) == 104, "join entry");
static_assert(offsetof(BRONTEL_SUBDEC_ENTRY, struJoins) == 4, "join entry");
static_assert(offsetof(BRONTEL_SUBDEC_ENTRY, byBigScreen) == 36, "join entry");
static_assert(offsetof(BRONTEL_SUBDEC_ENTRY, bySlot) == 37, "join entry");
static_assert(offsetof(BRONTEL_SUBDEC_ENTRY, byTrunk) == 39, "join entry");
static_assert(sizeof(BRONTEL_SUBDEC_JOIN_INFO) == BRONTEL_SUBDEC_JOIN_INFO_SIZE, "join information");
static_assert(offsetof(BRONTEL_SUBDEC_JOIN_INFO, struEntries) == 8, "join information");
static_assert(sizeof(BRONTEL_SCREEN_WINDOW) == BRONTEL_SCREEN_WINDOW_SIZE, "window block");
static_assert(offsetof(BRONTEL_SCREEN_WINDOW, wSignalNo) == 6, "window block");
static_assert(offsetof(BRONTEL_SCREEN_WINDOW, wX) == 12, "window block");
static_assert(offsetof(BRONTEL_SCREEN_WINDOW, wHeight) == 18, "window block");
static_assert(offsetof(BRONTEL_SCREEN_WINDOW, byWindowNo) == 20, "window block");

// ---- Functions ----------------------------------------------------------------------------------------------------
BRONTEL_API bool BRONTEL_Init();
// Ends every login and alarm channel.
BRONTEL_API bool BRONTEL_Cleanup();

// Login id >= 0, or -1. `info` (may be null) receives the device information.
BRONTEL_API int BRONTEL_Login_V30(const char* address, unsigned short port, const char* user, const char* password,
                                  BRONTEL_DEVICE_INFO* info);
BRONTEL_API bool BRONTEL_Logout_V30(int loginId);

// Last error of the calling thread; 0 after a successful call.
BRONTEL_API unsigned int BRONTEL_GetLastError();
// Text of the calling thread's last error; its code goes to *errorNo when that is not null.
BRONTEL_API const char* BRONTEL_GetErrorMsg(int* errorNo);

// Asks an IP server for a device's address, by serial when serialLen > 0, else by name. `outAddress` must hold
// BRONTEL_ADDRESS_BUFFER_LEN bytes.
BRONTEL_API bool BRONTEL_GetDVRIPByResolveSvr(const char* serverAddress, unsigned short serverPort, const char* name,
                                              unsigned short nameLen, const char* serial, unsigned short serialLen,
                                              char* outAddress);

BRONTEL_API bool BRONTEL_GetDeviceAbility(int loginId, unsigned int abilityType, const char* inBuffer,
                                          unsigned int inLength, char* outBuffer, unsigned int outLength);

// Alarm channel handle >= 0, or -1.
BRONTEL_API int BRONTEL_SetupAlarmChan_V30(int loginId);
BRONTEL_API bool BRONTEL_CloseAlarmChan_V30(int alarmHandle);

// `returned` (may be null) receives the number of bytes written.
BRONTEL_API bool BRONTEL_GetDVRConfig(int loginId, unsigned int command, int channel, void* outBuffer,
                                      unsigned int outLength, unsigned int* returned);
BRONTEL_API bool BRONTEL_SetDVRConfig(int loginId, unsigned int command, int channel, const void* inBuffer,
                                      unsigned int inLength);

// windowKey: BRONTEL_WINDOW_KEY(controller, window); command BRONTEL_WINDOW_OPEN or BRONTEL_WINDOW_CLOSE.
BRONTEL_API bool BRONTEL_ScreenWinCtrl(int loginId, unsigned int windowKey, unsigned int command,
                                       const BRONTEL_SCREEN_WINDOW* window);

BRONTEL_API bool BRONTEL_MatrixGetDisplayCfg_V41(int loginId, unsigned int outputNo, BRONTEL_OUTPUT_DISPLAY_CFG* cfg);
BRONTEL_API bool BRONTEL_MatrixSetDisplayCfg_V41(int loginId, unsigned int outputNo,
                                                 const BRONTEL_OUTPUT_DISPLAY_CFG* cfg);
BRONTEL_API bool BRONTEL_MatrixGetSubDecSystemJoinInfo_V40(int loginId, BRONTEL_SUBDEC_JOIN_INFO* info);

// The wall's decoding, window, logo and PTZ calls.
#include "BrontelWall.h"
// Remote configuration blocks, reboot and factory reset.
#include "BrontelConfig.h"
// Device log search, firmware upgrade and configuration file.
#include "BrontelMaintenance.h"
