// Device network SDK, the wall's part: dynamic and cyclic decoding on decode channels, the decoder's work
// state, display control, logos, picture shifts, PTZ of the camera behind a decode channel, and the rove
// windows of matrix big screens. Included by Brontel.h.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Sizes ---------------------------------------------------------------------------------------------------------
#define BRONTEL_STREAM_SOURCE_SIZE 492
#define BRONTEL_CYCLE_DECODE_LIST_SIZE 31512
#define BRONTEL_CYCLE_DECODE_ENTRIES 64
#define BRONTEL_DECODE_CHANNEL_STATE_SIZE 864
#define BRONTEL_DECODER_STATUS_SIZE 3492
#define BRONTEL_LOGO_INFO_SIZE 28
#define BRONTEL_LOGO_MAX_SIZE 102400  // bytes of a logo picture
#define BRONTEL_WINCFG_SIZE 40
#define BRONTEL_ALLWINCFG_SIZE 1308
#define BRONTEL_ALLWINCFG_WINDOWS 32

// ---- Configuration commands of matrix big-screen windows (BRONTEL_GetDVRConfig / BRONTEL_SetDVRConfig) ------------
#define BRONTEL_GET_ALLWINCFG 1503  // 1308 bytes; channel: big-screen number; read only
#define BRONTEL_SET_WINCFG 1202     // 40 bytes; channel: big-screen number; lands in one window of 1503

// ---- Records -------------------------------------------------------------------------------------------------------
// One cell of a big-screen configuration (BRONTEL_BIGSCREEN_CELL of Brontel.h).
typedef BRONTEL_BIGSCREEN_CELL tagBRONTEL_SINGLESCREENCFG;

// The source of dynamic decoding: one stream of an encoding device, directly or through a stream-media
// server (492 bytes).
typedef struct {
    uint32_t dwSize;          // 0: 492
    uint8_t byUseServer;      // 4: 1 through the stream-media server
    uint8_t byRes1[3];        // 5
    char sServerAddress[16];  // 8
    uint8_t byRes2[128];      // 24
    uint16_t wServerPort;     // 152
    uint8_t byServerFlag;     // 154
    uint8_t byRes3[69];       // 155
    char sDeviceAddress[16];  // 224
    uint8_t byRes4[128];      // 240
    uint16_t wDevicePort;     // 368
    uint8_t byChannel;        // 370: channel on the encoding device
    uint8_t byTransport2;     // 371
    uint8_t byTransport1;     // 372
    uint8_t byRes5[71];       // 373
    char sUserName[32];       // 444
    char sPassword[16];       // 476
} BRONTEL_STREAM_SOURCE;

// The cycling list of one decode channel (31,512 bytes). An entry is a stream source whose leading word is 1
// while the entry is in use.
typedef struct {
    uint32_t dwSize;                                                  // 0: 31,512
    uint32_t dwCycleSetting;                                          // 4
    BRONTEL_STREAM_SOURCE struEntries[BRONTEL_CYCLE_DECODE_ENTRIES];  // 8
    uint8_t byRes[16];                                                // 31,496
} BRONTEL_CYCLE_DECODE_LIST;

// What one decode channel decodes (864 bytes). The source's leading word is this record's size.
typedef struct {
    BRONTEL_STREAM_SOURCE struSource;  // 0
    uint32_t dwCycling;                // 492: 1 while the channel cycles its list
    uint8_t byRes[368];                // 496
} BRONTEL_DECODE_CHANNEL_STATE;

// The work state of a decoder (3,492 bytes).
typedef struct {
    uint32_t dwSize;       // 0
    uint8_t byData[3488];  // 4
} BRONTEL_DECODER_STATUS;

// The header of a logo upload (28 bytes); the picture follows as a second buffer.
typedef struct {
    uint32_t dwPosX;      // 0
    uint32_t dwPosY;      // 4
    uint8_t byRes1[8];    // 8
    uint8_t byFlash;      // 16
    uint8_t byRes2[7];    // 17
    uint32_t dwLogoSize;  // 24: bytes of the picture
} BRONTEL_LOGO_INFO;

// One window of a matrix big screen (40 bytes).
typedef struct {
    uint32_t dwSize;       // 0: 40
    uint8_t byEnable;      // 4
    uint8_t byInputIdx;    // 5: from 1; 0 and 255 none
    uint8_t byLayerIdx;    // 6
    uint8_t byWindowNo;    // 7: the device's window number + 1 as it lists it; 0 in a new window
    uint16_t wLeft;        // 8
    uint16_t wTop;         // 10
    uint16_t wWidth;       // 12
    uint16_t wHeight;      // 14
    uint16_t wBaseHeight;  // 16
    uint16_t wBaseWidth;   // 18
    uint8_t byRes[20];     // 20
} BRONTEL_WINCFG;

// Every window of a matrix big screen (1,308 bytes).
typedef struct {
    uint32_t dwSize;                                       // 0: 1308
    BRONTEL_WINCFG struWinCfg[BRONTEL_ALLWINCFG_WINDOWS];  // 4
    uint8_t byRes[24];                                     // 1284
} BRONTEL_ALLWINCFG;

static_assert(sizeof(BRONTEL_STREAM_SOURCE) == BRONTEL_STREAM_SOURCE_SIZE, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, sServerAddress) == 8, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, wServerPort) == 152, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, byServerFlag) == 154, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, sDeviceAddress) == 224, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, wDevicePort) == 368, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, byChannel) == 370, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, byTransport2) == 371, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, byTransport1) == 372, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, sUserName) == 444, "stream source");
static_assert(offsetof(BRONTEL_STREAM_SOURCE, sPassword) == 476, "stream source");
static_assert(sizeof(BRONTEL_CYCLE_DECODE_LIST) == BRONTEL_CYCLE_DECODE_LIST_SIZE, "cycling list");
static_assert(offsetof(BRONTEL_CYCLE_DECODE_LIST, struEntries) == 8, "cycling list");
static_assert(offsetof(BRONTEL_CYCLE_DECODE_LIST, byRes) == 31496, "cycling list");
static_assert(sizeof(BRONTEL_DECODE_CHANNEL_STATE) == BRONTEL_DECODE_CHANNEL_STATE_SIZE, "channel state");
static_assert(offsetof(BRONTEL_DECODE_CHANNEL_STATE, dwCycling) == 492, "channel state");
static_assert(sizeof(BRONTEL_DECODER_STATUS) == BRONTEL_DECODER_STATUS_SIZE, "decoder status");
static_assert(sizeof(BRONTEL_LOGO_INFO) == BRONTEL_LOGO_INFO_SIZE, "logo header");
static_assert(offsetof(BRONTEL_LOGO_INFO, byFlash) == 16, "logo header");
static_assert(offsetof(BRONTEL_LOGO_INFO, dwLogoSize) == 24, "logo header");
static_assert(sizeof(BRONTEL_WINCFG) == BRONTEL_WINCFG_SIZE, "window");
static_assert(offsetof(BRONTEL_WINCFG, wLeft) == 8, "window");
static_assert(offsetof(BRONTEL_WINCFG, wBaseHeight) == 16, "window");
static_assert(offsetof(BRONTEL_WINCFG, wBaseWidth) == 18, "window");
static_assert(sizeof(BRONTEL_ALLWINCFG) == BRONTEL_ALLWINCFG_SIZE, "window list");
static_assert(offsetof(BRONTEL_ALLWINCFG, struWinCfg) == 4, "window list");

// ---- Functions -----------------------------------------------------------------------------------------------------
// Decode channels are numbered as the device's login information counts them (first channel, count).

// Starts dynamic decoding of the source; the channel stops cycling.
BRONTEL_API bool BRONTEL_MatrixStartDynamic_V30(int loginId, unsigned int decChannel,
                                                const BRONTEL_STREAM_SOURCE* source);
// Ends dynamic decoding and cycling on the channel.
BRONTEL_API bool BRONTEL_MatrixStopDynamic(int loginId, unsigned int decChannel);
BRONTEL_API bool BRONTEL_MatrixSetDecChanEnable(int loginId, unsigned int decChannel, unsigned int enable);
BRONTEL_API bool BRONTEL_MatrixGetDecChanEnable(int loginId, unsigned int decChannel, unsigned int* enable);
BRONTEL_API bool BRONTEL_MatrixSetLoopDecChanInfo_V30(int loginId, unsigned int decChannel,
                                                      const BRONTEL_CYCLE_DECODE_LIST* list);
BRONTEL_API bool BRONTEL_MatrixGetLoopDecChanInfo_V30(int loginId, unsigned int decChannel,
                                                      BRONTEL_CYCLE_DECODE_LIST* list);
BRONTEL_API bool BRONTEL_MatrixSetLoopDecChanEnable(int loginId, unsigned int decChannel, unsigned int enable);
BRONTEL_API bool BRONTEL_MatrixGetLoopDecChanEnable(int loginId, unsigned int decChannel, unsigned int* enable);
BRONTEL_API bool BRONTEL_MatrixGetDecChanInfo_V30(int loginId, unsigned int decChannel,
                                                  BRONTEL_DECODE_CHANNEL_STATE* state);
BRONTEL_API bool BRONTEL_MatrixGetDeviceStatus(int loginId, BRONTEL_DECODER_STATUS* status);

// Enlarges a window of an output (the window parameter counts from 1) or restores the output.
BRONTEL_API bool BRONTEL_MatrixDiaplayControl(int loginId, unsigned int outputNo, unsigned int command,
                                              unsigned int windowParam);
// `picture` holds info->dwLogoSize bytes, at most BRONTEL_LOGO_MAX_SIZE.
BRONTEL_API bool BRONTEL_UploadLogo(int loginId, unsigned int decChannel, const BRONTEL_LOGO_INFO* info,
                                    const char* picture);
// Command 1 shows the channel's logo, 2 hides it.
BRONTEL_API bool BRONTEL_LogoSwitch(int loginId, unsigned int decChannel, unsigned int command);
BRONTEL_API bool BRONTEL_MatrixPicAdjust(int loginId, unsigned int outputNo, unsigned int command, int value);

// PTZ of the camera whose stream the decode channel shows.
BRONTEL_API bool BRONTEL_PTZControl_Other(int loginId, int decChannel, unsigned int command, unsigned int stop);
BRONTEL_API bool BRONTEL_PTZControlWithSpeed_Other(int loginId, int decChannel, unsigned int command, unsigned int stop,
                                                   unsigned int speed);
BRONTEL_API bool BRONTEL_PTZPreset_Other(int loginId, int decChannel, unsigned int command, unsigned int preset);
BRONTEL_API bool BRONTEL_PTZCruise_Other(int loginId, int decChannel, unsigned int command, uint8_t route,
                                         uint8_t point, uint16_t value);
BRONTEL_API bool BRONTEL_PTZTrack_Other(int loginId, int decChannel, unsigned int command);
