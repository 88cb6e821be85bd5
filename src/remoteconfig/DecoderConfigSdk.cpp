/*
 * Moves fixed-size configuration blocks between the caller and the device by SDK command number,
 * with one small wrapper for each block. The wrappers pass a typed pointer to Get or Set, which
 * take the byte count from the pointed-to type, so the length given to the SDK follows the struct.
 * Reads, including those through dedicated SDK calls, end in ReadBlock. Alarm inputs and outputs
 * share one read and one write sequence, GetAlarms and SetAlarms, each steered by a table of
 * commands.
 */
#include "remoteconfig/DecoderConfigSdk.h"

#include "remoteconfig/tagDeviceSummaryData.h"

#include <Brontel.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The structs go to the SDK as raw bytes with sizeof as the length, so a changed field or
// different padding has to stop the build here. Only the total is compared: two swapped fields of
// equal size would still pass.
static_assert(sizeof(tagDeviceGeneralData) == BRONTEL_DEVICECFG_SIZE, "general block");
static_assert(sizeof(tagNetworkData) == BRONTEL_NETCFG_SIZE, "network block");
static_assert(sizeof(tagDDNSData) == BRONTEL_DDNSCFG_SIZE, "DDNS block");
static_assert(sizeof(tagNTPData) == BRONTEL_NTPCFG_SIZE, "NTP block");
static_assert(sizeof(tagNetExtraData) == BRONTEL_NETEXTRACFG_SIZE, "network extra block");
static_assert(sizeof(tagIPAlarmInList) == BRONTEL_IPALARMINLIST_SIZE, "IP alarm-input list");
static_assert(sizeof(tagIPAlarmOutList) == BRONTEL_IPALARMOUTLIST_SIZE, "IP alarm-output list");
static_assert(sizeof(tagAlarmInData) == BRONTEL_ALARMINCFG_SIZE, "alarm-input record");
static_assert(sizeof(tagAlarmOutData) == BRONTEL_ALARMOUTCFG_SIZE, "alarm-output record");
static_assert(sizeof(tagIPAlarmRecord) == BRONTEL_IPALARMCFG_SIZE, "IP alarm record");
static_assert(sizeof(tagDeviceUserCfg) == BRONTEL_USERCFG_SIZE, "user table");
static_assert(sizeof(tagExceptionData) == BRONTEL_EXCEPTIONCFG_SIZE, "exception block");
static_assert(sizeof(tagRS232Data) == BRONTEL_RS232CFG_SIZE, "serial-port block");
static_assert(sizeof(tagIPDeviceData) == BRONTEL_IPDEVICECFG_SIZE, "IP device block");
// The SDK calls behind these blocks take no length, so a smaller array would be overrun. The sizes
// are repeated from the class's signatures; a change there needs the same change here.
static_assert(sizeof(std::array<uint8_t, 57760>) == BRONTEL_DVR_WORKSTATE_SIZE, "work state");
static_assert(sizeof(std::array<uint8_t, 20>) == BRONTEL_SCALECFG_SIZE, "scale settings");
static_assert(sizeof(std::array<uint8_t, 1016>) == BRONTEL_IPC_PROTOLIST_SIZE, "IP camera protocol list");
static_assert(sizeof(std::array<uint8_t, 2760>) == BRONTEL_PD_LIST_SIZE, "physical disk list");
static_assert(sizeof(std::array<uint8_t, 1544>) == BRONTEL_ARRAY_LIST_SIZE, "array list");
static_assert(sizeof(std::array<uint8_t, 18440>) == BRONTEL_VD_LIST_SIZE, "virtual disk list");
static_assert(sizeof(std::array<uint8_t, 2052>) == BRONTEL_ARRAY_SPACE_ALLOC_SIZE, "array space allocation");
// These counts bound the alarm loops and set the length of the caller's arrays, and each index
// below them can go to the SDK as a record number.
static_assert(DecoderConfigSdk::kAlarmInCount == BRONTEL_MAX_ALARMIN, "alarm inputs");
static_assert(DecoderConfigSdk::kAlarmOutCount == BRONTEL_MAX_ALARMOUT, "alarm outputs");

// The channel passed when a caller names none. The alarm sequences use the same argument for the
// record's index, and 0 for the list.
constexpr int kWholeDevice = -1;

// Reads with `read` into a zeroed scratch block; the caller's block changes only on success.
template <typename Read>
int ReadBlock(int loginId, void* out, size_t size, Read read)
{
    if (loginId < 0 || !out) return -1;
    std::vector<uint8_t> scratch(size, 0);
    if (!read(scratch.data())) return -1;
    // Copies the full size, so bytes that the SDK left alone reach the caller as zeros and not as
    // remains of an earlier read.
    std::memcpy(out, scratch.data(), size);
    return 0;
}

int GetBlock(int loginId, unsigned int command, int channel, void* out, size_t size)
{
    return ReadBlock(loginId, out, size, [&](void* scratch) {
        unsigned int returned = 0;
        return BRONTEL_GetDVRConfig(loginId, command, channel, scratch, static_cast<unsigned int>(size), &returned);
    });
}

// A read through a call of its own, which takes the login id and the block.
template <size_t N>
int GetByCall(int loginId, std::array<uint8_t, N>* out, bool (*call)(int, void*))
{
    return ReadBlock(loginId, out, N, [&](void* scratch) { return call(loginId, scratch); });
}

// Sends the caller's block unchanged.
int SetBlock(int loginId, unsigned int command, int channel, const void* in, size_t size)
{
    if (loginId < 0 || !in) return -1;
    // The SDK's true becomes 0 and its false -1, so callers test for a value other than 0 to
    // detect a failure.
    return BRONTEL_SetDVRConfig(loginId, command, channel, in, static_cast<unsigned int>(size)) ? 0 : -1;
}

// T is deduced from the pointer and fixes the number of bytes read. Nothing ties the command to
// the type, so the two must be paired by hand at each call.
template <typename T>
int Get(int loginId, unsigned int command, T* out, int channel = kWholeDevice)
{
    return GetBlock(loginId, command, channel, out, sizeof(T));
}

// The counterpart of Get: sizeof(T) bytes are sent, whichever fields the caller changed. A caller
// who wants to keep the other settings therefore has to start from a block that was read before.
template <typename T>
int Set(int loginId, unsigned int command, const T* in, int channel = kWholeDevice)
{
    return SetBlock(loginId, command, channel, in, sizeof(T));
}

// What differs between the alarm-input and the alarm-output sequences.
struct AlarmCommands {
    // Both the loop bound and the number of records in the caller's arrays.
    int count;
    // Read once with channel 0; its entries tell which indexes from 32 on are in use.
    unsigned int list;
    // Read and written once per index, with the index as the channel; the IP record commands work
    // the same way.
    unsigned int record;
    unsigned int recordSet;
    unsigned int ipRecord;
    unsigned int ipRecordSet;
};

// The values are matched to the fields by position, and the five commands share one type, so a
// swapped pair would compile and address the wrong block.
const AlarmCommands kInputs = {DecoderConfigSdk::kAlarmInCount, BRONTEL_GET_IPALARMINLIST, BRONTEL_GET_ALARMINCFG,
                               BRONTEL_SET_ALARMINCFG,          BRONTEL_GET_IPALARMINCFG,  BRONTEL_SET_IPALARMINCFG};
const AlarmCommands kOutputs = {DecoderConfigSdk::kAlarmOutCount, BRONTEL_GET_IPALARMOUTLIST,
                                BRONTEL_GET_ALARMOUTCFG,          BRONTEL_SET_ALARMOUTCFG,
                                BRONTEL_GET_IPALARMOUTCFG,        BRONTEL_SET_IPALARMOUTCFG};

// The member pointer selects the summary's count of the decoder's own inputs or outputs, which
// lets one body serve both. The copies at the end cover the full count, so `out` and a given
// `detail` must have room for commands.count records even when few alarms exist.
template <typename Record, typename List>
int GetAlarms(int loginId, const AlarmCommands& commands, uint8_t tagDeviceSummaryData::*analog, Record* out,
              List* list, tagIPAlarmRecord* detail)
{
    if (loginId < 0 || !out || !list) return -1;
    tagDeviceSummaryData summary{};
    if (Get(loginId, BRONTEL_GET_ALARM_SUMMARY, &summary) != 0) return -1;

    const size_t count = static_cast<size_t>(commands.count);
    // Zero-filled scratch areas (value-initialised).
    std::vector<Record> records(count);
    std::vector<tagIPAlarmRecord> ipRecords(count);
    auto scratchList = std::make_unique<List>();
    // Without the summary's flag, or when this read fails, the list stays zero. Every byDeviceID
    // is then 0, and no index from 32 on counts as existing through the list.
    if (summary.byIPAlarmLists != 0) Get(loginId, commands.list, scratchList.get(), 0);

    const int analogCount = summary.*analog;
    for (int i = 0; i < commands.count; ++i) {
        // With 16 analog inputs, indexes 0 to 15 exist, 16 to 31 are skipped, and index 32 depends
        // on struLink[0], index 40 on struLink[8]. The test for 32 comes before the list access
        // and keeps the subscript from going negative; it runs up to 127 for inputs and 63 for
        // outputs.
        const bool exists =
            i < analogCount || (i >= DecoderConfigSdk::kAnalogAlarmCount &&
                                scratchList->struLink[i - DecoderConfigSdk::kAnalogAlarmCount].byDeviceID != 0);
        if (!exists) continue;
        Get(loginId, commands.record, &records[static_cast<size_t>(i)], i);
        // Read even when the caller gave no `detail`; the result is then dropped.
        Get(loginId, commands.ipRecord, &ipRecords[static_cast<size_t>(i)], i);
    }
    // The caller's areas are written only here, after the last device read, so they never show a
    // half-finished pass.
    std::memcpy(out, records.data(), count * sizeof(Record));
    if (detail) std::memcpy(detail, ipRecords.data(), count * sizeof(tagIPAlarmRecord));
    std::memcpy(list, scratchList.get(), sizeof(List));
    return 0;
}

// Fits the arrays filled by GetAlarms: a record that was skipped or not read there has a zero
// header and is not sent back to the device.
template <typename Record>
int SetAlarms(int loginId, const AlarmCommands& commands, const Record* in, const tagIPAlarmRecord* detail,
              int* failedIndex)
{
    // Set before the argument check, so -1 as result together with -1 here means a bad argument
    // and not a refused record.
    if (failedIndex) *failedIndex = -1;
    if (loginId < 0 || !in) return -1;
    for (int i = 0; i < commands.count; ++i) {
        // This also skips the index's IP record, even if that one has a header of its own.
        if (in[i].dwHeader == 0) continue;
        // The IP record is sent only after the main record was accepted. If the IP record is the
        // one refused, the main record of the same index has already been written, and the
        // reported index does not tell the two cases apart.
        if (Set(loginId, commands.recordSet, &in[i], i) != 0 ||
            (detail && detail[i].dwHeader != 0 && Set(loginId, commands.ipRecordSet, &detail[i], i) != 0)) {
            if (failedIndex) *failedIndex = i;
            return -1;
        }
    }
    return 0;
}

}  // namespace

// The pattern of the plain wrappers below: the parameter's type gives the size, the constant gives
// the block, and the channel stays at kWholeDevice. A new block also needs its size assertion
// above.
int DecoderConfigSdk::GetDeviceConfig(int loginId, tagDeviceGeneralData* out)
{
    return Get(loginId, BRONTEL_GET_DEVICECFG, out);
}

int DecoderConfigSdk::SetDeviceConfig(int loginId, const tagDeviceGeneralData* in)
{
    return Set(loginId, BRONTEL_SET_DEVICECFG, in);
}

int DecoderConfigSdk::GetNetConfig(int loginId, tagNetworkData* out)
{
    return Get(loginId, BRONTEL_GET_NETCFG, out);
}

int DecoderConfigSdk::SetNetConfig(int loginId, const tagNetworkData* in)
{
    return Set(loginId, BRONTEL_SET_NETCFG, in);
}

int DecoderConfigSdk::GetNetExtraConfig(int loginId, tagNetExtraData* out)
{
    return Get(loginId, BRONTEL_GET_NETEXTRACFG, out);
}

int DecoderConfigSdk::SetNetExtraConfig(int loginId, const tagNetExtraData* in)
{
    return Set(loginId, BRONTEL_SET_NETEXTRACFG, in);
}

int DecoderConfigSdk::GetNTPConfig(int loginId, tagNTPData* out)
{
    return Get(loginId, BRONTEL_GET_NTPCFG, out);
}

int DecoderConfigSdk::SetNTPConfig(int loginId, const tagNTPData* in)
{
    return Set(loginId, BRONTEL_SET_NTPCFG, in);
}

int DecoderConfigSdk::GetDDNSConfig(int loginId, tagDDNSData* out)
{
    return Get(loginId, BRONTEL_GET_DDNSCFG, out);
}

int DecoderConfigSdk::SetDDNSConfig(int loginId, const tagDDNSData* in)
{
    return Set(loginId, BRONTEL_SET_DDNSCFG, in);
}

int DecoderConfigSdk::GetExceptionConfig(int loginId, tagExceptionData* out)
{
    return Get(loginId, BRONTEL_GET_EXCEPTIONCFG, out);
}

int DecoderConfigSdk::SetExceptionConfig(int loginId, const tagExceptionData* in)
{
    return Set(loginId, BRONTEL_SET_EXCEPTIONCFG, in);
}

int DecoderConfigSdk::GetRS232Config(int loginId, tagRS232Data* out)
{
    return Get(loginId, BRONTEL_GET_RS232CFG, out);
}

int DecoderConfigSdk::SetRS232Config(int loginId, const tagRS232Data* in)
{
    return Set(loginId, BRONTEL_SET_RS232CFG, in);
}

int DecoderConfigSdk::GetUserConfig(int loginId, tagDeviceUserCfg* out)
{
    return Get(loginId, BRONTEL_GET_USERCFG, out);
}

int DecoderConfigSdk::SetUserConfig(int loginId, const tagDeviceUserCfg* in)
{
    return Set(loginId, BRONTEL_SET_USERCFG, in);
}

// Despite the name, this reads the IP device configuration block, the same one that
// SetDeviceStatus writes.
int DecoderConfigSdk::GetDeviceStatus(int loginId, tagIPDeviceData* out)
{
    return Get(loginId, BRONTEL_GET_IPDEVICECFG, out);
}

int DecoderConfigSdk::SetDeviceStatus(int loginId, const tagIPDeviceData* in)
{
    return Set(loginId, BRONTEL_SET_IPDEVICECFG, in);
}

int DecoderConfigSdk::GetAlarmInConfig(int loginId, tagAlarmInData* out, tagIPAlarmInList* list,
                                       tagIPAlarmRecord* detail)
{
    // The table and the member pointer must name the same side; inputs combined with byAlarmOutNum
    // would compile and probe the wrong indexes.
    return GetAlarms(loginId, kInputs, &tagDeviceSummaryData::byAlarmInNum, out, list, detail);
}

int DecoderConfigSdk::SetAlarmInConfig(int loginId, const tagAlarmInData* in, const tagIPAlarmRecord* detail,
                                       int* failedIndex)
{
    return SetAlarms(loginId, kInputs, in, detail, failedIndex);
}

int DecoderConfigSdk::GetAlarmOutConfig(int loginId, tagAlarmOutData* out, tagIPAlarmOutList* list,
                                        tagIPAlarmRecord* detail)
{
    return GetAlarms(loginId, kOutputs, &tagDeviceSummaryData::byAlarmOutNum, out, list, detail);
}

int DecoderConfigSdk::SetAlarmOutConfig(int loginId, const tagAlarmOutData* in, const tagIPAlarmRecord* detail,
                                        int* failedIndex)
{
    return SetAlarms(loginId, kOutputs, in, detail, failedIndex);
}

int DecoderConfigSdk::RebootDevice(int loginId)
{
    if (loginId < 0) return -1;
    // A refusal gives 0 here, the value that means success for the block calls, so the two kinds
    // of result cannot share one check.
    return BRONTEL_RebootDVR(loginId) ? 1 : 0;
}

int DecoderConfigSdk::RestoreConfig(int loginId)
{
    if (loginId < 0) return -1;
    return BRONTEL_RestoreConfig(loginId) ? 1 : 0;
}

// The size appears once in an entry and becomes both the array type and, through sizeof, the
// length given to the SDK. The header's declaration must use the same size, or the definition
// matches no member.
#define VISTREL_CONFIG_GET(name, command, size, channel)                    \
    int DecoderConfigSdk::name(int loginId, std::array<uint8_t, size>* out) \
    {                                                                       \
        return Get(loginId, command, out, channel);                         \
    }
#define VISTREL_CONFIG_SET(name, command, size, channel)                         \
    int DecoderConfigSdk::name(int loginId, const std::array<uint8_t, size>* in) \
    {                                                                            \
        return Set(loginId, command, in, channel);                               \
    }

// Literal command numbers and sizes, without assertions against the SDK's constants. The set
// command is usually the get command plus one, but 307 and 309 are read and 306 and 308 written.
// Blocks 1062 and 1063 use channel 0, and 1102 and 1103 channel 1; the others address the whole
// device.
VISTREL_CONFIG_GET(GetConfig1254, 1254, 1000, -1)
VISTREL_CONFIG_SET(SetConfig1255, 1255, 1000, -1)
VISTREL_CONFIG_GET(GetConfig1161, 1161, 3848, -1)
VISTREL_CONFIG_SET(SetConfig1162, 1162, 3848, -1)
VISTREL_CONFIG_GET(GetConfig307, 307, 296, -1)
VISTREL_CONFIG_SET(SetConfig306, 306, 296, -1)
VISTREL_CONFIG_GET(GetConfig309, 309, 8, -1)
VISTREL_CONFIG_SET(SetConfig308, 308, 8, -1)
VISTREL_CONFIG_GET(GetConfig305, 305, 1048, -1)
VISTREL_CONFIG_GET(GetConfig1054, 1054, 4760, -1)
VISTREL_CONFIG_SET(SetConfig1055, 1055, 4760, -1)
VISTREL_CONFIG_GET(GetConfig230, 230, 1156, -1)
VISTREL_CONFIG_SET(SetConfig231, 231, 1156, -1)
VISTREL_CONFIG_GET(GetConfig1056, 1056, 1224, -1)
VISTREL_CONFIG_SET(SetConfig1057, 1057, 1224, -1)
VISTREL_CONFIG_GET(GetConfig1062, 1062, 50792, 0)
VISTREL_CONFIG_SET(SetConfig1063, 1063, 50792, 0)
VISTREL_CONFIG_GET(GetConfig1102, 1102, 48, 1)
VISTREL_CONFIG_SET(SetConfig1103, 1103, 48, 1)
VISTREL_CONFIG_GET(GetConfig1104, 1104, 288, -1)
VISTREL_CONFIG_SET(SetConfig1105, 1105, 288, -1)
VISTREL_CONFIG_GET(GetConfig134, 134, 108, -1)
VISTREL_CONFIG_SET(SetConfig135, 135, 108, -1)
VISTREL_CONFIG_GET(GetConfig1112, 1112, 244, -1)
VISTREL_CONFIG_SET(SetConfig1113, 1113, 244, -1)
VISTREL_CONFIG_GET(GetConfig1240, 1240, 2340, -1)
VISTREL_CONFIG_GET(GetConfig1038, 1038, 5508, -1)
VISTREL_CONFIG_SET(SetConfig1039, 1039, 5508, -1)
VISTREL_CONFIG_GET(GetConfig1134, 1134, 48, -1)
VISTREL_CONFIG_SET(SetConfig1135, 1135, 48, -1)

int DecoderConfigSdk::GetWorkState(int loginId, std::array<uint8_t, 57760>* out)
{
    return GetByCall(loginId, out, &BRONTEL_GetDVRWorkState_V30);
}

int DecoderConfigSdk::GetScaleConfig(int loginId, std::array<uint8_t, 20>* out)
{
    return GetByCall(loginId, out, &BRONTEL_GetScaleCFG_V30);
}

int DecoderConfigSdk::SetScaleConfig(int loginId, const std::array<uint8_t, 20>* in)
{
    // Repeats SetBlock's check because this call bypasses it; in->data() must not be reached with
    // a null pointer.
    if (loginId < 0 || !in) return -1;
    return BRONTEL_SetScaleCFG_V30(loginId, in->data()) ? 0 : -1;
}

int DecoderConfigSdk::GetIPCProtoList(int loginId, std::array<uint8_t, 1016>* out)
{
    return GetByCall(loginId, out, &BRONTEL_GetIPCProtoList);
}

int DecoderConfigSdk::GetPhysicalDiskList(int loginId, std::array<uint8_t, 2760>* out)
{
    return GetByCall(loginId, out, &BRONTEL_GetPDList);
}

int DecoderConfigSdk::GetArrayList(int loginId, std::array<uint8_t, 1544>* out)
{
    return GetByCall(loginId, out, &BRONTEL_GetArrayList);
}

int DecoderConfigSdk::GetVirtualDiskList(int loginId, std::array<uint8_t, 18440>* out)
{
    return GetByCall(loginId, out, &BRONTEL_GetVDList);
}

int DecoderConfigSdk::GetArraySpaceAlloc(int loginId, uint32_t arrayId, std::array<uint8_t, 2052>* out)
{
    // The extra array id does not fit GetByCall's function type, so a lambda carries it.
    // sizeof(*out) does not evaluate the pointer, which leaves the null check to ReadBlock.
    return ReadBlock(loginId, out, sizeof(*out),
                     [&](void* scratch) { return BRONTEL_GetArraySpaceAlloc(loginId, arrayId, scratch); });
}
