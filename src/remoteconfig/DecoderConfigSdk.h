// The configuration blocks of one logged-in decoder, read and written through the device SDK. Every operation
// takes the login id first and keeps no state. Gets read into a zeroed scratch block and copy it out only on
// success, so a failed get leaves the caller's block as it was. Results: 0 success, -1 failure (a negative login
// id or a null block fails without a call), except for the reboot and the factory reset.
#pragma once

#include "remoteconfig/tagAlarmInData.h"
#include "remoteconfig/tagAlarmOutData.h"
#include "remoteconfig/tagDDNSData.h"
#include "remoteconfig/tagDeviceGeneralData.h"
#include "remoteconfig/tagDeviceUserCfg.h"
#include "remoteconfig/tagExceptionData.h"
#include "remoteconfig/tagIPAlarmInList.h"
#include "remoteconfig/tagIPAlarmOutList.h"
#include "remoteconfig/tagIPAlarmRecord.h"
#include "remoteconfig/tagIPDeviceData.h"
#include "remoteconfig/tagNTPData.h"
#include "remoteconfig/tagNetExtraData.h"
#include "remoteconfig/tagNetworkData.h"
#include "remoteconfig/tagRS232Data.h"

#include <array>
#include <cstdint>

class DecoderConfigSdk {
public:
    // Alarm inputs 0-159 and outputs 0-95; the first 32 of each are the decoder's own.
    static constexpr int kAlarmInCount = 160;
    static constexpr int kAlarmOutCount = 96;
    static constexpr int kAnalogAlarmCount = 32;

    static int GetDeviceConfig(int loginId, tagDeviceGeneralData* out);
    static int SetDeviceConfig(int loginId, const tagDeviceGeneralData* in);
    static int GetNetConfig(int loginId, tagNetworkData* out);
    static int SetNetConfig(int loginId, const tagNetworkData* in);
    static int GetNetExtraConfig(int loginId, tagNetExtraData* out);
    static int SetNetExtraConfig(int loginId, const tagNetExtraData* in);
    static int GetNTPConfig(int loginId, tagNTPData* out);
    static int SetNTPConfig(int loginId, const tagNTPData* in);
    static int GetDDNSConfig(int loginId, tagDDNSData* out);
    static int SetDDNSConfig(int loginId, const tagDDNSData* in);
    static int GetExceptionConfig(int loginId, tagExceptionData* out);
    static int SetExceptionConfig(int loginId, const tagExceptionData* in);
    static int GetRS232Config(int loginId, tagRS232Data* out);
    static int SetRS232Config(int loginId, const tagRS232Data* in);
    static int GetUserConfig(int loginId, tagDeviceUserCfg* out);
    static int SetUserConfig(int loginId, const tagDeviceUserCfg* in);
    static int GetDeviceStatus(int loginId, tagIPDeviceData* out);
    static int SetDeviceStatus(int loginId, const tagIPDeviceData* in);

    // Reads the summary block (100); -1 when that fails, the caller's areas untouched. Then the IP list (when the
    // summary's byte 131 is set) and, for each input that exists (below the analog count, or from 32 on with a
    // device in its list entry), its record and its IP record. Failures of those reads are not examined: a record
    // not read stays zero. `out` holds kAlarmInCount records; `detail`, when given, as many.
    static int GetAlarmInConfig(int loginId, tagAlarmInData* out, tagIPAlarmInList* list, tagIPAlarmRecord* detail);
    // Writes, in index order, every record whose header is not zero and then, when `detail` is given, its IP
    // record when that one's header is not zero. Stops at the first refused write with -1; the records before it
    // stay written, and *failedIndex (when given) names the refused one (-1 when none was refused).
    static int SetAlarmInConfig(int loginId, const tagAlarmInData* in, const tagIPAlarmRecord* detail,
                                int* failedIndex = nullptr);
    // The same over outputs 0-95 (kAlarmOutCount records).
    static int GetAlarmOutConfig(int loginId, tagAlarmOutData* out, tagIPAlarmOutList* list, tagIPAlarmRecord* detail);
    static int SetAlarmOutConfig(int loginId, const tagAlarmOutData* in, const tagIPAlarmRecord* detail,
                                 int* failedIndex = nullptr);

    // The SDK's result: 1 when the device accepted, 0 when not; -1 for a negative login id.
    static int RebootDevice(int loginId);
    static int RestoreConfig(int loginId);

    // Blocks of further settings, by their command numbers; nothing interprets them.
    static int GetConfig1254(int loginId, std::array<uint8_t, 1000>* out);
    static int SetConfig1255(int loginId, const std::array<uint8_t, 1000>* in);
    static int GetConfig1161(int loginId, std::array<uint8_t, 3848>* out);
    static int SetConfig1162(int loginId, const std::array<uint8_t, 3848>* in);
    static int GetConfig307(int loginId, std::array<uint8_t, 296>* out);
    static int SetConfig306(int loginId, const std::array<uint8_t, 296>* in);
    static int GetConfig309(int loginId, std::array<uint8_t, 8>* out);
    static int SetConfig308(int loginId, const std::array<uint8_t, 8>* in);
    static int GetConfig305(int loginId, std::array<uint8_t, 1048>* out);
    static int GetConfig1054(int loginId, std::array<uint8_t, 4760>* out);
    static int SetConfig1055(int loginId, const std::array<uint8_t, 4760>* in);
    static int GetConfig230(int loginId, std::array<uint8_t, 1156>* out);
    static int SetConfig231(int loginId, const std::array<uint8_t, 1156>* in);
    static int GetConfig1056(int loginId, std::array<uint8_t, 1224>* out);
    static int SetConfig1057(int loginId, const std::array<uint8_t, 1224>* in);
    static int GetConfig1062(int loginId, std::array<uint8_t, 50792>* out);
    static int SetConfig1063(int loginId, const std::array<uint8_t, 50792>* in);
    static int GetConfig1102(int loginId, std::array<uint8_t, 48>* out);
    static int SetConfig1103(int loginId, const std::array<uint8_t, 48>* in);
    static int GetConfig1104(int loginId, std::array<uint8_t, 288>* out);
    static int SetConfig1105(int loginId, const std::array<uint8_t, 288>* in);
    static int GetConfig134(int loginId, std::array<uint8_t, 108>* out);
    static int SetConfig135(int loginId, const std::array<uint8_t, 108>* in);
    static int GetConfig1112(int loginId, std::array<uint8_t, 244>* out);
    static int SetConfig1113(int loginId, const std::array<uint8_t, 244>* in);
    static int GetConfig1240(int loginId, std::array<uint8_t, 2340>* out);
    static int GetConfig1038(int loginId, std::array<uint8_t, 5508>* out);
    static int SetConfig1039(int loginId, const std::array<uint8_t, 5508>* in);
    static int GetConfig1134(int loginId, std::array<uint8_t, 48>* out);
    static int SetConfig1135(int loginId, const std::array<uint8_t, 48>* in);

    // Blocks read through calls of their own, as the gets above; nothing interprets them. The space allocation is
    // that of the array `arrayId`.
    static int GetWorkState(int loginId, std::array<uint8_t, 57760>* out);
    static int GetScaleConfig(int loginId, std::array<uint8_t, 20>* out);
    static int SetScaleConfig(int loginId, const std::array<uint8_t, 20>* in);
    static int GetIPCProtoList(int loginId, std::array<uint8_t, 1016>* out);
    static int GetPhysicalDiskList(int loginId, std::array<uint8_t, 2760>* out);
    static int GetArrayList(int loginId, std::array<uint8_t, 1544>* out);
    static int GetVirtualDiskList(int loginId, std::array<uint8_t, 18440>* out);
    static int GetArraySpaceAlloc(int loginId, uint32_t arrayId, std::array<uint8_t, 2052>* out);
};
