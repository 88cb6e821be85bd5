// Device network SDK: the configuration blocks of a decoder's remote configuration, reboot and factory reset.
// Included by Brontel.h.
//
// These blocks are read and written whole with BRONTEL_GetDVRConfig / BRONTEL_SetDVRConfig; a write lands in the
// block that its read returns. Unlike the wall's blocks they need no size word: the device fills the leading
// header word of a block it returns, and takes a written block whatever that word holds.
#pragma once

// ---- Sizes ------------------------------------------------------------------------------------------------------
#define BRONTEL_DEVICECFG_SIZE 180
#define BRONTEL_NETCFG_SIZE 1956
#define BRONTEL_DDNSCFG_SIZE 1900
#define BRONTEL_NTPCFG_SIZE 80
#define BRONTEL_NETEXTRACFG_SIZE 564
#define BRONTEL_ALARM_SUMMARY_SIZE 132
#define BRONTEL_IPALARMINLIST_SIZE 2564
#define BRONTEL_IPALARMOUTLIST_SIZE 1284
#define BRONTEL_ALARMINCFG_SIZE 1020
#define BRONTEL_ALARMOUTCFG_SIZE 280
#define BRONTEL_IPALARMCFG_SIZE 276
#define BRONTEL_USERCFG_SIZE 25348
#define BRONTEL_EXCEPTIONCFG_SIZE 3204
#define BRONTEL_RS232CFG_SIZE 492
#define BRONTEL_IPDEVICECFG_SIZE 10660

// Blocks of the calls of their own below; nothing in them is interpreted.
#define BRONTEL_DVR_WORKSTATE_SIZE 57760
#define BRONTEL_SCALECFG_SIZE 20
#define BRONTEL_IPC_PROTOLIST_SIZE 1016
#define BRONTEL_PD_LIST_SIZE 2760
#define BRONTEL_ARRAY_LIST_SIZE 1544
#define BRONTEL_VD_LIST_SIZE 18440
#define BRONTEL_ARRAY_SPACE_ALLOC_SIZE 2052

#define BRONTEL_MAX_ALARMIN 160   // 32 analog inputs, then 128 of IP devices
#define BRONTEL_MAX_ALARMOUT 96   // 32 analog outputs, then 64 of IP devices
#define BRONTEL_ANALOG_ALARMS 32  // the first IP input or output

// ---- Commands (channel -1 unless noted) -------------------------------------------------------------------------
#define BRONTEL_GET_DEVICECFG 1100  // general block
#define BRONTEL_SET_DEVICECFG 1101
#define BRONTEL_GET_NETCFG 1000  // network block
#define BRONTEL_SET_NETCFG 1001
#define BRONTEL_GET_DDNSCFG 1010
#define BRONTEL_SET_DDNSCFG 1011
#define BRONTEL_GET_NTPCFG 224
#define BRONTEL_SET_NTPCFG 225
#define BRONTEL_GET_NETEXTRACFG 1012
#define BRONTEL_SET_NETEXTRACFG 1013
#define BRONTEL_GET_ALARM_SUMMARY 100    // read only: byte 116 analog inputs, 117 analog outputs, 131 IP lists
#define BRONTEL_GET_IPALARMINLIST 1050   // read only; channel 0
#define BRONTEL_GET_IPALARMOUTLIST 1052  // read only; channel 0
#define BRONTEL_GET_ALARMINCFG 1024      // channel: input 0..159
#define BRONTEL_SET_ALARMINCFG 1025
#define BRONTEL_GET_IPALARMINCFG 1248  // channel: input 0..159
#define BRONTEL_SET_IPALARMINCFG 1249
#define BRONTEL_GET_ALARMOUTCFG 1026  // channel: output 0..95
#define BRONTEL_SET_ALARMOUTCFG 1027
#define BRONTEL_GET_IPALARMOUTCFG 1250  // channel: output 0..95
#define BRONTEL_SET_IPALARMOUTCFG 1251
#define BRONTEL_GET_USERCFG 1006
#define BRONTEL_SET_USERCFG 1007
#define BRONTEL_GET_EXCEPTIONCFG 1034
#define BRONTEL_SET_EXCEPTIONCFG 1035
#define BRONTEL_GET_RS232CFG 1036
#define BRONTEL_SET_RS232CFG 1037
#define BRONTEL_GET_IPDEVICECFG 1060  // IP devices and channels
#define BRONTEL_SET_IPDEVICECFG 1061

// ---- Functions ----------------------------------------------------------------------------------------------------
// Reads and writes by calls of their own; each block has the size above and the buffer must hold it. A write lands in
// what the matching read returns.
BRONTEL_API bool BRONTEL_GetDVRWorkState_V30(int loginId, void* workState);
BRONTEL_API bool BRONTEL_GetScaleCFG_V30(int loginId, void* scale);
BRONTEL_API bool BRONTEL_SetScaleCFG_V30(int loginId, const void* scale);
BRONTEL_API bool BRONTEL_GetIPCProtoList(int loginId, void* protocols);
BRONTEL_API bool BRONTEL_GetPDList(int loginId, void* physicalDisks);
BRONTEL_API bool BRONTEL_GetArrayList(int loginId, void* arrays);
BRONTEL_API bool BRONTEL_GetVDList(int loginId, void* virtualDisks);
// The space allocation of one array, named by `arrayId`.
BRONTEL_API bool BRONTEL_GetArraySpaceAlloc(int loginId, uint32_t arrayId, void* allocation);
// The device accepted the request.
BRONTEL_API bool BRONTEL_RebootDVR(int loginId);
// Factory reset of the configuration blocks.
BRONTEL_API bool BRONTEL_RestoreConfig(int loginId);
