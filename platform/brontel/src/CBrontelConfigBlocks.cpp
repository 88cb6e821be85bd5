/*
 * Holds the byte blocks of a simulated device as two maps, one keyed by command and channel, the
 * other by call name and argument. Two static tables drive the work: checking, building and
 * restoring look entries up there instead of switching on commands. A description goes through
 * Validate and then Build, which lays down zeroed blocks, fills the known fields, copies the
 * stated bytes over them and saves the outcome as factory state. Restore later works from that
 * saved copy, while BlankPasswords clears password fields by their offsets in a block.
 */
#include "CBrontelConfigBlocks.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

using Block = CBrontelConfigBlocks::Block;
using B = CBrontelBlockBuilder;

// The blocks that a device has once, at their channel, and those it has per alarm input or output.
const std::vector<BrontelConfigCommand> kCommands = {
    {BRONTEL_GET_DEVICECFG, BRONTEL_SET_DEVICECFG, BRONTEL_DEVICECFG_SIZE, -1},
    {BRONTEL_GET_NETCFG, BRONTEL_SET_NETCFG, BRONTEL_NETCFG_SIZE, -1},
    {BRONTEL_GET_DDNSCFG, BRONTEL_SET_DDNSCFG, BRONTEL_DDNSCFG_SIZE, -1},
    {BRONTEL_GET_NTPCFG, BRONTEL_SET_NTPCFG, BRONTEL_NTPCFG_SIZE, -1},
    {BRONTEL_GET_NETEXTRACFG, BRONTEL_SET_NETEXTRACFG, BRONTEL_NETEXTRACFG_SIZE, -1},
    {BRONTEL_GET_ALARM_SUMMARY, 0, BRONTEL_ALARM_SUMMARY_SIZE, -1},
    {BRONTEL_GET_IPALARMINLIST, 0, BRONTEL_IPALARMINLIST_SIZE, 0},
    {BRONTEL_GET_IPALARMOUTLIST, 0, BRONTEL_IPALARMOUTLIST_SIZE, 0},
    {BRONTEL_GET_ALARMINCFG, BRONTEL_SET_ALARMINCFG, BRONTEL_ALARMINCFG_SIZE, kBrontelAny},
    {BRONTEL_GET_IPALARMINCFG, BRONTEL_SET_IPALARMINCFG, BRONTEL_IPALARMCFG_SIZE, kBrontelAny},
    {BRONTEL_GET_ALARMOUTCFG, BRONTEL_SET_ALARMOUTCFG, BRONTEL_ALARMOUTCFG_SIZE, kBrontelAny},
    {BRONTEL_GET_IPALARMOUTCFG, BRONTEL_SET_IPALARMOUTCFG, BRONTEL_IPALARMCFG_SIZE, kBrontelAny},
    {BRONTEL_GET_USERCFG, BRONTEL_SET_USERCFG, BRONTEL_USERCFG_SIZE, -1},
    {BRONTEL_GET_EXCEPTIONCFG, BRONTEL_SET_EXCEPTIONCFG, BRONTEL_EXCEPTIONCFG_SIZE, -1},
    {BRONTEL_GET_RS232CFG, BRONTEL_SET_RS232CFG, BRONTEL_RS232CFG_SIZE, -1},
    {BRONTEL_GET_IPDEVICECFG, BRONTEL_SET_IPDEVICECFG, BRONTEL_IPDEVICECFG_SIZE, -1},
    // Blocks of other settings, kept as the last write left them.
    {1254, 1255, 1000, -1},
    {1161, 1162, 3848, -1},
    {307, 306, 296, -1},
    {309, 308, 8, -1},
    {305, 0, 1048, -1},
    {1054, 1055, 4760, -1},
    {230, 231, 1156, -1},
    {1056, 1057, 1224, -1},
    {1062, 1063, 50792, 0},
    {1102, 1103, 48, 1},
    {1104, 1105, 288, -1},
    {134, 135, 108, -1},
    {1112, 1113, 244, -1},
    {1240, 0, 2340, -1},
    {1038, 1039, 5508, -1},
    {1134, 1135, 48, -1},
};

// The blocks read with calls of their own. The space allocation is kept per array (the call's argument).
const std::vector<BrontelConfigCall> kCalls = {
    {"BRONTEL_GetDVRWorkState_V30", "", BRONTEL_DVR_WORKSTATE_SIZE, false},
    {"BRONTEL_GetScaleCFG_V30", "BRONTEL_SetScaleCFG_V30", BRONTEL_SCALECFG_SIZE, false},
    {"BRONTEL_GetIPCProtoList", "", BRONTEL_IPC_PROTOLIST_SIZE, false},
    {"BRONTEL_GetPDList", "", BRONTEL_PD_LIST_SIZE, false},
    {"BRONTEL_GetArrayList", "", BRONTEL_ARRAY_LIST_SIZE, false},
    {"BRONTEL_GetVDList", "", BRONTEL_VD_LIST_SIZE, false},
    {"BRONTEL_GetArraySpaceAlloc", "", BRONTEL_ARRAY_SPACE_ALLOC_SIZE, true},
};

// Offsets of the fields the stand-in fills.
constexpr size_t kGenName = 4;
constexpr size_t kGenNumber = 36;
constexpr size_t kGenSerial = 44;
constexpr size_t kGenSoftware = 92;
constexpr size_t kGenSoftwareDate = 96;
constexpr size_t kGenDecoding = 100;
constexpr size_t kGenDecodingDate = 104;
constexpr size_t kGenPanel = 108;
constexpr size_t kGenHardware = 112;
constexpr size_t kGenAlarmIn = 116;
constexpr size_t kGenAlarmOut = 117;
constexpr size_t kGenChannels = 124;
constexpr size_t kGenType = 138;
constexpr size_t kGenTypeName = 140;
constexpr size_t kSumIpLists = 131;
constexpr size_t kListEntries = 4;
constexpr size_t kListEntrySize = 20;
constexpr size_t kAlarmName = 4;
constexpr size_t kNetAddress = 4;
constexpr size_t kNetMask = 148;
constexpr size_t kNetNicType = 292;
constexpr size_t kNetPort = 296;
constexpr size_t kNetMac = 300;
constexpr size_t kNetAlarmHostPort = 1048;
constexpr size_t kNetGateway = 1552;
constexpr size_t kNetPppoePassword = 1732;
constexpr size_t kDdnsRecords = 4;
constexpr size_t kDdnsRecordSize = 188;
// Whole records that fit behind the first four bytes. The division drops a remainder, so a tail
// shorter than a record is not counted.
constexpr size_t kDdnsRecordCount = (BRONTEL_DDNSCFG_SIZE - kDdnsRecords) / kDdnsRecordSize;
// Counted from the start of a record: the second record's password lies at 4 + 188 + 32 = 224.
constexpr size_t kDdnsPassword = 32;
constexpr size_t kNtpInterval = 64;
constexpr size_t kNtpPort = 70;
constexpr size_t kUserEntries = 4;
constexpr size_t kUserEntrySize = 792;
constexpr size_t kUserCount = 32;
// Counted from the start of a user entry, like the other kUser offsets below: the second user's
// password lies at 4 + 792 + 32 = 828.
constexpr size_t kUserPassword = 32;
constexpr size_t kUserLocalRights = 48;
constexpr size_t kUserRemoteRights = 80;
constexpr size_t kUserChannelArrays = 112;  // eight arrays of 64 bytes
constexpr size_t kUserIp = 624;
constexpr size_t kUserLevel = 774;
constexpr size_t kSerialBaud = 4;
constexpr size_t kSerialDataBits = 8;
constexpr size_t kSerialWorkMode = 12;
constexpr size_t kIpDevices = 4;
constexpr size_t kIpDeviceSize = 296;
constexpr size_t kIpDeviceAddress = 116;
constexpr size_t kIpChannels = 9508;
constexpr size_t kIpChannelSize = 36;

// The password fields of a block: `count` fields of kPasswordWidth bytes, `stride` apart from `first`.
struct PasswordFields {
    // A row is found by read command, so a write command has to be turned into its read command
    // before the lookup.
    unsigned int block;
    size_t first;
    // Zero where the block has a single such field, since the stride is then multiplied by index 0
    // only.
    size_t stride;
    size_t count;
};
constexpr size_t kPasswordWidth = 16;
const PasswordFields kPasswords[] = {
    {BRONTEL_GET_NETCFG, kNetPppoePassword, 0, 1},
    {BRONTEL_GET_DDNSCFG, kDdnsRecords + kDdnsPassword, kDdnsRecordSize, kDdnsRecordCount},
    {BRONTEL_GET_USERCFG, kUserEntries + kUserPassword, kUserEntrySize, kUserCount},
};

// Accepts a read or a write command and returns the first entry with either, so a caller that
// cares which one it had must compare with get or set itself. The pointer leads into the static
// table and must not be freed.
const BrontelConfigCommand* Find(unsigned int command)
{
    // The test for zero keeps command 0 from matching the read-only entries, whose write command
    // is 0.
    for (const auto& entry : kCommands)
        if (entry.get == command || (entry.set != 0 && entry.set == command)) return &entry;
    return nullptr;
}

// Meaningful only for the entries of kCommands with channel kBrontelAny: a command that is neither
// of the two alarm input reads gets the output count.
int ChannelCount(unsigned int readCommand)
{
    return readCommand == BRONTEL_GET_ALARMINCFG || readCommand == BRONTEL_GET_IPALARMINCFG ? BRONTEL_MAX_ALARMIN
                                                                                            : BRONTEL_MAX_ALARMOUT;
}

// A zeroed block that states its own size in its first field. Fields placed in such a block
// therefore start at offset 4 or later.
Block Headed(unsigned int size)
{
    Block block(size, 0);
    B::PutU32(block, 0, size);
    return block;
}

// The address with its last part made 1 when it is a dotted address; empty otherwise.
std::string GatewayOf(const std::string& address)
{
    // Keeps the text up to the last dot and appends ".1", so a last part of 17 becomes 1. A host
    // name fails the character test and a name without a dot fails the first test; both give empty
    // text, which NetworkBlock takes as "no dotted address".
    const size_t dot = address.rfind('.');
    if (dot == std::string::npos || address.find_first_not_of("0123456789.") != std::string::npos) return {};
    return address.substr(0, dot) + ".1";
}

Block GeneralBlock(const BrontelDeviceDesc& device, int channels)
{
    const BrontelRemoteConfigDesc& desc = device.remoteConfig;
    Block block = Headed(BRONTEL_DEVICECFG_SIZE);
    B::PutText(block, kGenName, 32, device.name);
    B::PutU32(block, kGenNumber, 1);
    B::PutText(block, kGenSerial, BRONTEL_SERIAL_LEN, device.serial);
    B::PutU32(block, kGenSoftware, 0x02010003u);  // V2.1.3
    // A date takes one byte per part: 24, 5 and 17 give 0x180511.
    B::PutU32(block, kGenSoftwareDate, (24u << 16) | (5u << 8) | 17u);
    B::PutU32(block, kGenDecoding, (1u << 16) | 2u);
    B::PutU32(block, kGenDecodingDate, (24u << 16) | (4u << 8) | 2u);
    B::PutU32(block, kGenPanel, 1);
    B::PutU32(block, kGenHardware, 0x100);
    // Both counts go into single bytes; Validate has limited them to BRONTEL_ANALOG_ALARMS before
    // Build gets here.
    B::PutU8(block, kGenAlarmIn, desc.alarmInputs);
    B::PutU8(block, kGenAlarmOut, desc.alarmOutputs);
    B::PutU8(block, kGenChannels, channels);
    B::PutU16(block, kGenType, device.deviceType);
    B::PutText(block, kGenTypeName, 40, "Network video decoder");
    return block;
}

Block NetworkBlock(const BrontelDeviceDesc& device)
{
    Block block = Headed(BRONTEL_NETCFG_SIZE);
    // The gateway doubles as the test for a dotted address. For a host name the address, mask and
    // gateway fields stay zero, while the port and the hardware address are still filled.
    const std::string gateway = GatewayOf(device.address);
    if (!gateway.empty()) {
        B::PutText(block, kNetAddress, 15, device.address);
        B::PutText(block, kNetMask, 15, "255.255.255.0");
        B::PutText(block, kNetGateway, 15, gateway);
    }
    B::PutU32(block, kNetNicType, 5);
    B::PutU16(block, kNetPort, device.port);
    // A locally administered address made from the device's key.
    const size_t hash = std::hash<std::string>()(device.address + ":" + std::to_string(device.port));
    // In the first byte of a hardware address the bit 0x02 marks it as locally administered, and
    // the clear lowest bit keeps it a unicast address.
    B::PutU8(block, kNetMac, 0x02);
    // The other five bytes come from bits 8 to 47 of the hash. Address and port decide them, so a
    // device keeps its value within a run, but std::hash does not promise the same result from
    // another library implementation.
    for (size_t i = 1; i < 6; ++i)
        B::PutU8(block, kNetMac + i, static_cast<int>((hash >> (8 * i)) & 0xFF));
    B::PutU16(block, kNetAlarmHostPort, 7200);
    return block;
}

// The device's own login user as its administrator, with every right and no password kept here.
Block UserBlock(const BrontelDeviceDesc& device, int channels)
{
    Block block = Headed(BRONTEL_USERCFG_SIZE);
    // Only the first entry of the table describes a user; the others stay zero apart from the
    // address text written below.
    const size_t entry = kUserEntries;
    B::PutText(block, entry, 32, device.user);
    for (size_t i = 0; i < 10; ++i)
        B::PutU8(block, entry + kUserLocalRights + i, 1);
    for (size_t i = 0; i < 14; ++i)
        B::PutU8(block, entry + kUserRemoteRights + i, 1);
    // Each array has one byte per channel and 64 bytes of room, and the channel loop stops at the
    // lower of `channels` and BRONTEL_ANALOG_ALARMS. Channel 3 of array 2 lies at 4 + 112 + 64 * 2
    // + 3 = 247.
    for (size_t array = 0; array < 8; ++array)
        for (int c = 0; c < channels && c < BRONTEL_ANALOG_ALARMS; ++c)
            B::PutU8(block, entry + kUserChannelArrays + 64 * array + static_cast<size_t>(c), 1);
    // This runs over the whole table, not just the first user, so the offset is worked out from
    // kUserEntries and k. For k = 1 it is 4 + 792 + 624 = 1420.
    for (size_t k = 0; k < 32; ++k)
        B::PutText(block, kUserEntries + kUserEntrySize * k + kUserIp, 16, "0.0.0.0");
    B::PutU8(block, entry + kUserLevel, 2);
    return block;
}

Block SerialBlock()
{
    Block block = Headed(BRONTEL_RS232CFG_SIZE);
    B::PutU32(block, kSerialBaud, 9);      // 9600
    B::PutU8(block, kSerialDataBits, 3);   // 8 bits
    B::PutU32(block, kSerialWorkMode, 1);  // control panel
    return block;
}

Block IpAlarmList(unsigned int size, const std::vector<BrontelIpAlarmDesc>& alarms)
{
    Block block = Headed(size);
    for (const auto& alarm : alarms) {
        // The alarm's index, not its place in the description, picks the slot: index 3 is written
        // at 4 + 20 * 3 = 64. Slots nobody names stay zero. Nothing is checked here, so an index
        // past the list must already have been refused by Validate.
        const size_t at = kListEntries + kListEntrySize * static_cast<size_t>(alarm.index);
        B::PutU8(block, at, alarm.device);
        B::PutU8(block, at + 1, alarm.number);
    }
    return block;
}

void AddIpDevices(Block& block, const std::vector<BrontelIpAlarmDesc>& alarms)
{
    for (const auto& alarm : alarms) {
        // Device numbers start at 1 and table rows at 0. Device 3 has row 2, with its address at 4
        // + 296 * 2 + 116 = 712 and its channel byte at 9508 + 36 * 2 + 1 = 9581. A device number
        // of 0 would wrap to a huge offset, which is why Validate demands 1 to 32.
        const size_t d = static_cast<size_t>(alarm.device - 1);
        B::PutText(block, kIpDevices + kIpDeviceSize * d + kIpDeviceAddress, 15,
                   "192.0.2." + std::to_string(alarm.device));
        B::PutU8(block, kIpChannels + kIpChannelSize * d + 1, alarm.device);
    }
}

// Creates the pair of records for every alarm that exists: the settings block under `record` and a
// block holding only its size under `ipRecord`, both at the same channel. Channels without an
// alarm get no entry in the map at all.
void AddAlarms(BrontelDeviceBlocks& blocks, unsigned int record, unsigned int ipRecord, unsigned int size, int analog,
               const std::vector<BrontelIpAlarmDesc>& ip, const char* name)
{
    std::vector<int> present;
    for (int i = 0; i < analog; ++i)
        present.push_back(i);
    // IP alarms are numbered after the whole analog range, not after the analog alarms in use, so
    // their channel does not move when `analog` changes.
    for (const auto& alarm : ip)
        present.push_back(BRONTEL_ANALOG_ALARMS + alarm.index);
    for (int i : present) {
        Block block = Headed(size);
        // Channels count from 0 but names from 1: channel 0 of the inputs becomes "Alarm input 1".
        B::PutText(block, kAlarmName, 32, std::string(name) + " " + std::to_string(i + 1));
        blocks.configs[{record, i}] = block;
        blocks.configs[{ipRecord, i}] = Headed(BRONTEL_IPALARMCFG_SIZE);
    }
}

// Empty text when stated bytes of a call's block fit it, else what is wrong.
std::string ValidateCallBlock(const BrontelCallBlockDesc& block)
{
    const std::string what = "remote configuration: block of " + block.call;
    const BrontelConfigCall* entry = CBrontelConfigBlocks::FindCall(block.call);
    // FindCall also answers to write calls, so the name is compared with the read call once more.
    // Blocks are kept under the read call alone.
    if (!entry || entry->get != block.call) return what + " is no read call of remote configuration";
    if (!entry->argument && block.argument != 0) return what + " takes no argument";
    // The offset is tested first because the subtraction is unsigned and would wrap for an offset
    // past the end. With a size of 100 and an offset of 90, ten bytes pass and eleven are refused.
    if (block.offset > entry->size || block.bytes.size() > entry->size - block.offset)
        return what + " bytes end past the block's " + std::to_string(entry->size);
    return std::string();
}

}  // namespace

// The reference stays valid for the program's life. The table is filled during static
// initialisation, so a static object of another source file must not rely on it in its
// constructor.
const std::vector<BrontelConfigCall>& BrontelControl_ConfigCalls()
{
    return kCalls;
}

const BrontelConfigCall* BrontelControl_FindConfigCall(const std::string& function)
{
    return CBrontelConfigBlocks::FindCall(function);
}

const std::vector<BrontelConfigCommand>& BrontelControl_ConfigCommands()
{
    return kCommands;
}

const BrontelConfigCommand* BrontelControl_FindConfigCommand(unsigned int command)
{
    return Find(command);
}

unsigned int CBrontelConfigBlocks::ReadCommandOf(unsigned int writeCommand)
{
    // Find may have matched the read command, so the write side is compared again: 1255 gives
    // 1254, while 1254 itself gives 0.
    const BrontelConfigCommand* entry = Find(writeCommand);
    return entry && entry->set == writeCommand ? entry->get : 0;
}

bool CBrontelConfigBlocks::IsConfigRead(unsigned int command)
{
    // True for read commands only; a write command is found in the table too but fails the
    // comparison.
    const BrontelConfigCommand* entry = Find(command);
    return entry && entry->get == command;
}

const BrontelConfigCall* CBrontelConfigBlocks::FindCall(const std::string& function)
{
    // Read-only calls have an empty write name, so without the test for empty text an empty
    // `function` would match the first of them.
    for (const auto& entry : kCalls)
        if (!function.empty() && (entry.get == function || entry.set == function)) return &entry;
    return nullptr;
}

void CBrontelConfigBlocks::BlankPasswords(unsigned int readCommand, Block& block)
{
    for (const PasswordFields& fields : kPasswords) {
        if (fields.block != readCommand) continue;
        for (size_t k = 0; k < fields.count; ++k) {
            // Offsets grow with k, so the first one past the end finishes this row. A field cut by
            // the end is cleared up to there: in a user block of 830 bytes the second password
            // starts at 828 and only two bytes are written.
            const size_t at = fields.first + fields.stride * k;
            if (at >= block.size()) break;
            std::fill_n(block.begin() + static_cast<long>(at), std::min(kPasswordWidth, block.size() - at), 0);
        }
    }
}

// Checks in a fixed order and reports the first problem alone; once `error` has text the later
// checks are skipped. Build and its helpers index and look up without checks of their own and
// depend on this having passed.
std::string CBrontelConfigBlocks::Validate(const BrontelRemoteConfigDesc& desc)
{
    // Both limits are included. Empty text means the value is good, so the result can be assigned
    // to `error` directly.
    auto range = [](long long value, long long low, long long high, const std::string& what) -> std::string {
        if (value >= low && value <= high) return std::string();
        return "remote configuration: " + what + " must be within " + std::to_string(low) + ".." +
               std::to_string(high) + " (is " + std::to_string(value) + ")";
    };
    std::string error = range(desc.alarmInputs, 0, BRONTEL_ANALOG_ALARMS, "alarm inputs");
    if (error.empty()) error = range(desc.alarmOutputs, 0, BRONTEL_ANALOG_ALARMS, "alarm outputs");
    // Used for inputs and outputs alike. `entries` is the room left for IP alarms after the analog
    // ones, which makes the highest index entries - 1.
    auto checkIp = [&](const std::vector<BrontelIpAlarmDesc>& alarms, int entries, const std::string& what) {
        std::set<int> indexes;
        for (const auto& alarm : alarms) {
            if (error.empty()) error = range(alarm.index, 0, entries - 1, what + " index");
            if (error.empty()) error = range(alarm.device, 1, 32, what + " device");
            if (error.empty()) error = range(alarm.number, 0, 255, what + " number");
            // Two alarms with one index would share a list slot and a channel, and the later one
            // would replace the earlier.
            if (error.empty() && !indexes.insert(alarm.index).second)
                error = "remote configuration: " + what + " " + std::to_string(alarm.index) + " is given twice";
        }
    };
    checkIp(desc.ipAlarmInputs, BRONTEL_MAX_ALARMIN - BRONTEL_ANALOG_ALARMS, "IP alarm input");
    checkIp(desc.ipAlarmOutputs, BRONTEL_MAX_ALARMOUT - BRONTEL_ANALOG_ALARMS, "IP alarm output");
    for (const auto& block : desc.blocks) {
        if (!error.empty()) break;
        const std::string what = "block " + std::to_string(block.command);
        const BrontelConfigCommand* entry = Find(block.command);
        // Find accepts write commands too, but stated bytes are stored under the read command, so
        // a write command is refused here.
        if (!entry || entry->get != block.command) {
            error = "remote configuration: " + what + " is no read command of remote configuration";
        } else if (entry->channel != kBrontelAny && block.channel != entry->channel) {
            // The channel is already known to differ, so a range with equal limits fails for
            // certain and serves to word the message.
            error = range(block.channel, entry->channel, entry->channel, what + " channel");
        } else if (entry->channel == kBrontelAny) {
            error = range(block.channel, 0, ChannelCount(block.command) - 1, what + " channel");
        }
        // `entry` may be null at this point, but then `error` is set and the test stops before
        // using it. As in ValidateCallBlock, the offset is compared before it is subtracted.
        if (error.empty() && (block.offset > entry->size || block.bytes.size() > entry->size - block.offset))
            error = "remote configuration: " + what + " bytes end past the block's " + std::to_string(entry->size);
    }
    for (const auto& block : desc.callBlocks)
        if (error.empty()) error = ValidateCallBlock(block);
    return error;
}

// The steps depend on their order: zeroed blocks, then generated contents, then the description's
// own bytes, then the factory copy. Stated bytes therefore win over generated ones, and Restore
// brings both back.
void CBrontelConfigBlocks::Build(const BrontelDeviceDesc& device, int channels, BrontelDeviceBlocks& blocks)
{
    const BrontelRemoteConfigDesc& desc = device.remoteConfig;
    auto& configs = blocks.configs;
    // Gives every block with a fixed channel an entry, so those not filled below still exist as
    // zeros of the right size. Entries with kBrontelAny are left to AddAlarms, which knows the
    // channels in use.
    for (const auto& entry : kCommands)
        if (entry.channel != kBrontelAny) configs[{entry.get, entry.channel}] = Block(entry.size, 0);

    configs[{BRONTEL_GET_DEVICECFG, -1}] = GeneralBlock(device, channels);
    configs[{BRONTEL_GET_NETCFG, -1}] = NetworkBlock(device);
    // This block has no size field in front, unlike those from Headed. 123 is the standard NTP
    // port.
    Block ntp(BRONTEL_NTPCFG_SIZE, 0);
    B::PutU16(ntp, kNtpInterval, 60);
    B::PutU16(ntp, kNtpPort, 123);
    configs[{BRONTEL_GET_NTPCFG, -1}] = ntp;

    Block summary = Headed(BRONTEL_ALARM_SUMMARY_SIZE);
    // The summary has its two alarm counts at the same offsets as the general block, so those
    // constants are used again.
    B::PutU8(summary, kGenAlarmIn, desc.alarmInputs);
    B::PutU8(summary, kGenAlarmOut, desc.alarmOutputs);
    B::PutU8(summary, kSumIpLists, desc.ipAlarmInputs.empty() && desc.ipAlarmOutputs.empty() ? 0 : 1);
    configs[{BRONTEL_GET_ALARM_SUMMARY, -1}] = summary;
    configs[{BRONTEL_GET_IPALARMINLIST, 0}] = IpAlarmList(BRONTEL_IPALARMINLIST_SIZE, desc.ipAlarmInputs);
    configs[{BRONTEL_GET_IPALARMOUTLIST, 0}] = IpAlarmList(BRONTEL_IPALARMOUTLIST_SIZE, desc.ipAlarmOutputs);
    AddAlarms(blocks, BRONTEL_GET_ALARMINCFG, BRONTEL_GET_IPALARMINCFG, BRONTEL_ALARMINCFG_SIZE, desc.alarmInputs,
              desc.ipAlarmInputs, "Alarm input");
    AddAlarms(blocks, BRONTEL_GET_ALARMOUTCFG, BRONTEL_GET_IPALARMOUTCFG, BRONTEL_ALARMOUTCFG_SIZE, desc.alarmOutputs,
              desc.ipAlarmOutputs, "Alarm output");

    configs[{BRONTEL_GET_USERCFG, -1}] = UserBlock(device, channels);
    configs[{BRONTEL_GET_EXCEPTIONCFG, -1}] = Headed(BRONTEL_EXCEPTIONCFG_SIZE);
    configs[{BRONTEL_GET_RS232CFG, -1}] = SerialBlock();
    Block ipDevices = Headed(BRONTEL_IPDEVICECFG_SIZE);
    // Both lists go into the same block. A device named by an input and an output is written twice
    // with equal values, so neither order nor repetition matters.
    AddIpDevices(ipDevices, desc.ipAlarmInputs);
    AddIpDevices(ipDevices, desc.ipAlarmOutputs);
    configs[{BRONTEL_GET_IPDEVICECFG, -1}] = ipDevices;

    // Every call's block but the space allocations, which exist for the arrays stated.
    for (const auto& entry : kCalls)
        if (!entry.argument) blocks.calls[{entry.get, 0}] = Headed(entry.size);

    // Copies stated bytes over a block and leaves the rest as generated. An empty block is one the
    // map has just created, such as an alarm channel without an alarm or a space allocation, and
    // gets its full size first. The copy does not look at the end of the block; Validate has made
    // sure the bytes fit.
    auto state = [](Block& block, size_t size, const std::vector<uint8_t>& bytes, size_t offset) {
        if (block.empty()) block.assign(size, 0);
        std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<long>(offset));
    };
    // The lookups are dereferenced without a test because Validate has refused unknown commands
    // and calls. Where two stated blocks overlap, the later one in the list wins.
    for (const auto& stated : desc.blocks)
        state(configs[{stated.command, stated.channel}], Find(stated.command)->size, stated.bytes, stated.offset);
    for (const auto& stated : desc.callBlocks)
        state(blocks.calls[{stated.call, stated.argument}], FindCall(stated.call)->size, stated.bytes, stated.offset);

    // Cleared first because insert leaves an existing key alone, so a second Build would otherwise
    // keep old factory blocks.
    blocks.factoryConfigs.clear();
    // `configs` may also hold entries whose command is not a read command of the table; these stay
    // out of the factory copy, just as Restore leaves them untouched.
    for (const auto& config : configs)
        if (IsConfigRead(config.first.first)) blocks.factoryConfigs.insert(config);
    blocks.factoryCalls = blocks.calls;
}

void CBrontelConfigBlocks::Restore(BrontelDeviceBlocks& blocks)
{
    // Erasing comes before inserting for two reasons: insert would not replace a changed block,
    // and a block at a channel the factory state lacks has to disappear.
    for (auto it = blocks.configs.begin(); it != blocks.configs.end();)
        it = IsConfigRead(it->first.first) ? blocks.configs.erase(it) : std::next(it);
    blocks.configs.insert(blocks.factoryConfigs.begin(), blocks.factoryConfigs.end());
    // The settings a write call changes; the work state and the disk lists are the device's state.
    auto written = [](const std::pair<const std::pair<std::string, uint32_t>, Block>& block) {
        // A call counts as changeable when its table entry names a write call. The same test
        // decides what is erased and what is put back, so the two loops cannot disagree.
        const BrontelConfigCall* entry = FindCall(block.first.first);
        return entry && !entry->set.empty();
    };
    for (auto it = blocks.calls.begin(); it != blocks.calls.end();)
        it = written(*it) ? blocks.calls.erase(it) : std::next(it);
    for (const auto& block : blocks.factoryCalls)
        if (written(block)) blocks.calls.insert(block);
}
