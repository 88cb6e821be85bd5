// The configuration block operations against the simulated decoder and its journal: command, channel, size and
// bytes of every get and set, the calls refused before the SDK, refused gets that leave the caller's block as it
// was, the alarm readers and writers, reboot and factory reset.
#include "remoteconfig/DecoderConfigSdk.h"

#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using B = CBrontelBlockBuilder;

// The simulator keys a decoder by this address together with port 8000, so each control call in
// the tests names both; the login in SetUp must use the same pair and the same password as the
// description it adds.
const char* const kAddress = "198.51.100.60";
const char* const kPassword = "sdk-Pass3";

// One get or set operation on a raw buffer of its block's size.
struct Operation {
    const char* name;
    unsigned int command;
    // -1 is what the journal is expected to show for an operation that takes no channel. Only the
    // pairs 1062/1063 (channel 0) and 1102/1103 (channel 1) expect a real one.
    int channel;
    size_t size;
    bool isSet;
    // The block pointer is erased to void* so that operations on different block types fit in one
    // table. The buffer passed in must hold at least size bytes, since the call reads or writes a
    // whole block there.
    std::function<int(int, void*)> call;
};

// T is deduced from the function pointer, so the expected size is sizeof the block type the method
// really takes and no size is typed by hand. A method given the wrong block type therefore shows
// up as a size, not as a compile error.
template <typename T>
Operation GetOp(const char* name, unsigned int command, int (*fn)(int, T*), int channel = -1)
{
    return {name, command, channel, sizeof(T), false, [fn](int id, void* p) { return fn(id, static_cast<T*>(p)); }};
}

// Takes const T* where GetOp takes T*, which keeps a reader from being listed as a writer by
// mistake: the function pointer would not match. The lambda still accepts a plain void*, so both
// kinds share one call signature.
template <typename T>
Operation SetOp(const char* name, unsigned int command, int (*fn)(int, const T*), int channel = -1)
{
    return {name,      command, channel,
            sizeof(T), true,    [fn](int id, void* p) { return fn(id, static_cast<const T*>(p)); }};
}

std::vector<Operation> Operations()
{
    using S = DecoderConfigSdk;
    // Command numbers are spelled out so that they are checked independently of the class under
    // test. Most writes use the read's number plus one, but 307/306 and 309/308 run the other way
    // round, and 305 and 1240 have a read without a write.
    return {
        GetOp("GetDeviceConfig", 1100, &S::GetDeviceConfig),
        SetOp("SetDeviceConfig", 1101, &S::SetDeviceConfig),
        GetOp("GetNetConfig", 1000, &S::GetNetConfig),
        SetOp("SetNetConfig", 1001, &S::SetNetConfig),
        GetOp("GetNetExtraConfig", 1012, &S::GetNetExtraConfig),
        SetOp("SetNetExtraConfig", 1013, &S::SetNetExtraConfig),
        GetOp("GetNTPConfig", 224, &S::GetNTPConfig),
        SetOp("SetNTPConfig", 225, &S::SetNTPConfig),
        GetOp("GetDDNSConfig", 1010, &S::GetDDNSConfig),
        SetOp("SetDDNSConfig", 1011, &S::SetDDNSConfig),
        GetOp("GetExceptionConfig", 1034, &S::GetExceptionConfig),
        SetOp("SetExceptionConfig", 1035, &S::SetExceptionConfig),
        GetOp("GetRS232Config", 1036, &S::GetRS232Config),
        SetOp("SetRS232Config", 1037, &S::SetRS232Config),
        GetOp("GetUserConfig", 1006, &S::GetUserConfig),
        SetOp("SetUserConfig", 1007, &S::SetUserConfig),
        GetOp("GetDeviceStatus", 1060, &S::GetDeviceStatus),
        SetOp("SetDeviceStatus", 1061, &S::SetDeviceStatus),
        GetOp("GetConfig1254", 1254, &S::GetConfig1254),
        SetOp("SetConfig1255", 1255, &S::SetConfig1255),
        GetOp("GetConfig1161", 1161, &S::GetConfig1161),
        SetOp("SetConfig1162", 1162, &S::SetConfig1162),
        GetOp("GetConfig307", 307, &S::GetConfig307),
        SetOp("SetConfig306", 306, &S::SetConfig306),
        GetOp("GetConfig309", 309, &S::GetConfig309),
        SetOp("SetConfig308", 308, &S::SetConfig308),
        GetOp("GetConfig305", 305, &S::GetConfig305),
        GetOp("GetConfig1054", 1054, &S::GetConfig1054),
        SetOp("SetConfig1055", 1055, &S::SetConfig1055),
        GetOp("GetConfig230", 230, &S::GetConfig230),
        SetOp("SetConfig231", 231, &S::SetConfig231),
        GetOp("GetConfig1056", 1056, &S::GetConfig1056),
        SetOp("SetConfig1057", 1057, &S::SetConfig1057),
        GetOp("GetConfig1062", 1062, &S::GetConfig1062, 0),
        SetOp("SetConfig1063", 1063, &S::SetConfig1063, 0),
        GetOp("GetConfig1102", 1102, &S::GetConfig1102, 1),
        SetOp("SetConfig1103", 1103, &S::SetConfig1103, 1),
        GetOp("GetConfig1104", 1104, &S::GetConfig1104),
        SetOp("SetConfig1105", 1105, &S::SetConfig1105),
        GetOp("GetConfig134", 134, &S::GetConfig134),
        SetOp("SetConfig135", 135, &S::SetConfig135),
        GetOp("GetConfig1112", 1112, &S::GetConfig1112),
        SetOp("SetConfig1113", 1113, &S::SetConfig1113),
        GetOp("GetConfig1240", 1240, &S::GetConfig1240),
        GetOp("GetConfig1038", 1038, &S::GetConfig1038),
        SetOp("SetConfig1039", 1039, &S::SetConfig1039),
        GetOp("GetConfig1134", 1134, &S::GetConfig1134),
        SetOp("SetConfig1135", 1135, &S::SetConfig1135),
    };
}

// One read through an SDK call of its own, on a raw buffer of its block's size.
struct CallOperation {
    const char* name;
    // The SDK function's name serves three purposes: it filters the journal, selects the call to
    // be made to fail, and names the stored block that the call answers from.
    const char* function;
    uint32_t argument;  // of the space allocation; 0 for the others
    size_t size;
    std::function<int(int, void*)> call;
};

// N comes from the std::array in the method's signature, so the block size again follows the
// declaration. The argument is fixed at 0, which the tests take to mean that the call has none.
template <size_t N>
CallOperation CallOp(const char* name, const char* function, int (*fn)(int, std::array<uint8_t, N>*))
{
    return {name, function, 0, N, [fn](int id, void* p) { return fn(id, static_cast<std::array<uint8_t, N>*>(p)); }};
}

// The top bit is set on purpose for the check of the journal: as an unsigned value it must arrive
// as 2147483655, whereas a path through a signed 32-bit integer would turn it negative.
constexpr uint32_t kArray = 0x80000007u;

std::vector<CallOperation> CallOperations()
{
    using S = DecoderConfigSdk;
    std::vector<CallOperation> ops = {
        CallOp("GetWorkState", "BRONTEL_GetDVRWorkState_V30", &S::GetWorkState),
        CallOp("GetScaleConfig", "BRONTEL_GetScaleCFG_V30", &S::GetScaleConfig),
        CallOp("GetIPCProtoList", "BRONTEL_GetIPCProtoList", &S::GetIPCProtoList),
        CallOp("GetPhysicalDiskList", "BRONTEL_GetPDList", &S::GetPhysicalDiskList),
        CallOp("GetArrayList", "BRONTEL_GetArrayList", &S::GetArrayList),
        CallOp("GetVirtualDiskList", "BRONTEL_GetVDList", &S::GetVirtualDiskList),
    };
    // This read takes an array id between the login id and the block, so it does not match the
    // signature CallOp accepts and is wrapped by hand; its size of 2052 has to agree with the
    // array type in the cast.
    ops.push_back({"GetArraySpaceAlloc", "BRONTEL_GetArraySpaceAlloc", kArray, 2052, [](int id, void* p) {
                       return S::GetArraySpaceAlloc(id, kArray, static_cast<std::array<uint8_t, 2052>*>(p));
                   }});
    return ops;
}

// Fills a block with bytes that depend on position and seed. Since 31 is odd, 256 neighbouring
// bytes are all different, so a shifted or truncated copy is noticed. Seed 1100 starts with 7701 &
// 0xFF = 21, then 52; seed 1101 starts with 28.
Bytes Pattern(size_t size, unsigned int seed)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 31 + seed * 7 + 1) & 0xFF);
    return bytes;
}

// What the journal keeps of a written block: its password fields (PPPoE, DDNS records, users) blanked.
Bytes Journaled(unsigned int command, Bytes block)
{
    // Zeroes 16 bytes at first + stride * k for each k below count. It works on the function's own
    // copy of the block, so the caller's bytes stay intact; fill_n checks no bounds, so the block
    // must be of its command's full size.
    auto blank = [&block](size_t first, size_t stride, size_t count) {
        for (size_t k = 0; k < count; ++k)
            std::fill_n(block.begin() + static_cast<long>(first + stride * k), 16, 0);
    };
    if (command == 1001) blank(1732, 0, 1);
    // Ten records of 188 bytes follow a 4-byte start, with the field 32 bytes into each: offsets
    // 36, 224 and so on up to 36 + 9 * 188 = 1728.
    if (command == 1011) blank(4 + 32, 188, 10);
    // The same layout with 32 records of 792 bytes: the blanked fields start at 36, 828 and so on
    // up to 36 + 31 * 792 = 24588.
    if (command == 1007) blank(4 + 32, 792, 32);
    return block;
}

class DecoderConfigSdkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The simulator's state is global to the process, so it is reset before a decoder is added
        // as well as in TearDown; decoders, failures or journal entries of another test would
        // otherwise leak in.
        BrontelControl_Reset();
        BrontelDecoderDesc desc;
        desc.address = kAddress;
        desc.password = kPassword;
        desc.deviceType = 28;
        desc.decodeChannels = 4;
        desc.remoteConfig.alarmInputs = 4;
        desc.remoteConfig.alarmOutputs = 2;
        // Each entry gives list index, device id and alarm number. IP entries follow the first 32
        // record slots, so input entries 0 and 5 become records 32 and 37, and output entry 3
        // becomes record 35. The tests below count on these positions.
        desc.remoteConfig.ipAlarmInputs = {{0, 1, 1}, {5, 2, 4}};
        desc.remoteConfig.ipAlarmOutputs = {{3, 2, 1}};
        m_desc = desc;
        std::string error;
        ASSERT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        m_id = BRONTEL_Login_V30(kAddress, 8000, "admin", kPassword, nullptr);
        ASSERT_GE(m_id, 0);
        // The journal is emptied after the login, because several tests compare it as a whole or
        // require it to be empty.
        BrontelControl_ClearJournal();
    }
    void TearDown() override { BrontelControl_Reset(); }

    // Looks into the simulated device directly instead of through the SDK, so it adds no
    // BRONTEL_GetDVRConfig entry to the call lists that the tests compare exactly. An empty result
    // means that nothing is stored there.
    static Bytes Stored(unsigned int command, int channel)
    {
        return BrontelControl_GetConfig(kAddress, 8000, command, channel);
    }

    // The (command, channel) of every configuration call in the journal.
    static std::vector<std::pair<long long, int>> Calls(const char* function)
    {
        // Journal order is kept, so comparing the returned list checks the sequence of the calls
        // as well as their number.
        std::vector<std::pair<long long, int>> calls;
        for (const BrontelCall& call : BrontelControl_Journal(function))
            calls.emplace_back(call.command, call.channel);
        return calls;
    }

    BrontelDecoderDesc m_desc;
    int m_id = -1;
};

// Runs the whole table against one login. The journal is cleared for each operation, so exactly
// one SDK call must be found afterwards; a second read or a retry inside a method would fail the
// count.
TEST_F(DecoderConfigSdkTest, EveryGetAndSetSendsItsCommandChannelSizeAndBytes)
{
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        BrontelControl_ClearJournal();
        if (op.isSet) {
            Bytes block = Pattern(op.size, op.command);
            ASSERT_EQ(op.call(m_id, block.data()), 0);
            const auto calls = BrontelControl_Journal("BRONTEL_SetDVRConfig");
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].command, op.command);
            EXPECT_EQ(calls[0].channel, op.channel);
            // The journal does not hold password bytes, so the sent block is compared after the
            // same fields have been blanked. The unblanked block is checked against the device's
            // store further down.
            EXPECT_EQ(calls[0].in, Journaled(op.command, block));
            // The caller's block is sent unchanged, and the next read returns it.
            EXPECT_EQ(block, Pattern(op.size, op.command));
            // The store is asked with the set command here, while other tests ask with the get
            // command after a write; both numbers lead to the same block.
            EXPECT_EQ(Stored(op.command, op.channel), block);
        } else {
            Bytes stored = Pattern(op.size, op.command + 1);
            ASSERT_TRUE(BrontelControl_SetConfig(kAddress, 8000, op.command, op.channel, stored));
            // The buffer starts with a filler, so bytes that the read leaves out stand out against
            // the stored pattern.
            Bytes block(op.size, 0xEE);
            ASSERT_EQ(op.call(m_id, block.data()), 0);
            const auto calls = BrontelControl_Journal("BRONTEL_GetDVRConfig");
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].command, op.command);
            EXPECT_EQ(calls[0].channel, op.channel);
            EXPECT_EQ(calls[0].out.size(), op.size);
            EXPECT_EQ(block, stored);
        }
    }
}

// Guards the two preconditions shared by the operations: a login id that is not negative and a
// block that is not null. Both must be checked before the SDK is reached, which the empty journal
// at the end proves for the whole list at once.
TEST_F(DecoderConfigSdkTest, ANegativeLoginIdOrANullBlockFailsWithoutACall)
{
    auto refused = [this](const char* name, size_t size, const std::function<int(int, void*)>& call) {
        SCOPED_TRACE(name);
        // The filler shows that a call refused for its login id does not clear the caller's block
        // on the way out.
        Bytes block(size, 0x5A);
        EXPECT_EQ(call(-1, block.data()), -1);
        EXPECT_EQ(call(m_id, nullptr), -1);
        EXPECT_EQ(block, Bytes(size, 0x5A));
    };
    for (const Operation& op : Operations())
        refused(op.name, op.size, op.call);
    for (const CallOperation& op : CallOperations())
        refused(op.name, op.size, op.call);
    // The tables do not contain the scale writer, the alarm readers and writers, reboot or factory
    // reset, so their refusals are tried one by one.
    std::array<uint8_t, 20> scale{};
    EXPECT_EQ(DecoderConfigSdk::SetScaleConfig(-1, &scale), -1);
    EXPECT_EQ(DecoderConfigSdk::SetScaleConfig(m_id, nullptr), -1);
    tagAlarmInData inputs[DecoderConfigSdk::kAlarmInCount] = {};
    tagAlarmOutData outputs[DecoderConfigSdk::kAlarmOutCount] = {};
    tagIPAlarmInList inList = {};
    tagIPAlarmOutList outList = {};
    EXPECT_EQ(DecoderConfigSdk::GetAlarmInConfig(-1, inputs, &inList, nullptr), -1);
    // Uses -5 to show that the check is for any negative id and not just for the value -1.
    EXPECT_EQ(DecoderConfigSdk::GetAlarmOutConfig(-5, outputs, &outList, nullptr), -1);
    EXPECT_EQ(DecoderConfigSdk::SetAlarmInConfig(-1, inputs, nullptr), -1);
    EXPECT_EQ(DecoderConfigSdk::SetAlarmInConfig(m_id, nullptr, nullptr), -1);
    EXPECT_EQ(DecoderConfigSdk::SetAlarmOutConfig(m_id, nullptr, nullptr), -1);
    EXPECT_EQ(DecoderConfigSdk::RebootDevice(-1), -1);
    EXPECT_EQ(DecoderConfigSdk::RestoreConfig(-1), -1);
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

// A caller may keep showing its old block after a failed read, so the block must come back byte
// for byte, neither zeroed nor partly filled.
TEST_F(DecoderConfigSdkTest, ARefusedGetFailsWithMinusOneAndLeavesTheCallersBlockAsItWas)
{
    for (const Operation& op : Operations()) {
        if (op.isSet) continue;
        SCOPED_TRACE(op.name);
        // Refused with "no right" and with a timeout alike: the result is never the SDK's error.
        for (unsigned int error :
             {static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT), static_cast<unsigned int>(BRONTEL_ERR_TIMEOUT)}) {
            // The count of 1 makes the rule cover a single call, so each error is used up by the
            // one read that follows it.
            BrontelControl_FailNext("BRONTEL_GetDVRConfig", error, 1);
            const Bytes before = Pattern(op.size, op.command + 9);
            Bytes block = before;
            EXPECT_EQ(op.call(m_id, block.data()), -1);
            EXPECT_EQ(block, before);
        }
    }
    // One write stands for the setters here: a refusal by the SDK becomes -1 for them as well.
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_NO_RIGHT, 1);
    tagDeviceGeneralData general = {};
    EXPECT_EQ(DecoderConfigSdk::SetDeviceConfig(m_id, &general), -1);
}

// These reads do not go through the command-based configuration call. Each is paired with a block
// stored under its own function name, and the unfiltered journal must then show that one function
// and nothing beside it.
TEST_F(DecoderConfigSdkTest, EveryReadThroughACallOfItsOwnReturnsWhatTheDeviceKeeps)
{
    for (const CallOperation& op : CallOperations()) {
        SCOPED_TRACE(op.name);
        const Bytes stored = Pattern(op.size, static_cast<unsigned int>(op.size));
        // The block is placed in the device before the journal is cleared, so that whatever is
        // journalled afterwards comes from the read itself.
        ASSERT_TRUE(BrontelControl_SetCallBlock(kAddress, 8000, op.function, op.argument, stored));
        BrontelControl_ClearJournal();
        Bytes block(op.size, 0xEE);
        ASSERT_EQ(op.call(m_id, block.data()), 0);
        EXPECT_EQ(block, stored);
        const auto calls = BrontelControl_Journal();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, op.function);
        EXPECT_EQ(calls[0].loginId, m_id);
        // Calls without an argument are journalled with command -1. For the space allocation the
        // array id appears there, widened from an unsigned value: 0x80000007 is expected as
        // 2147483655.
        EXPECT_EQ(calls[0].command, op.argument != 0 ? static_cast<long long>(op.argument) : -1);
        EXPECT_EQ(calls[0].out, stored);
    }
}

TEST_F(DecoderConfigSdkTest, AScaleWriteIsWhatTheNextScaleReadReturns)
{
    std::array<uint8_t, 20> scale{};
    for (size_t i = 0; i < scale.size(); ++i)
        scale[i] = static_cast<uint8_t>(0xA0 + i);
    // A separate copy of the 20 bytes 0xA0 to 0xB3, needed to see whether the write altered the
    // caller's block and to compare the later reads against.
    const std::array<uint8_t, 20> sent = scale;
    ASSERT_EQ(DecoderConfigSdk::SetScaleConfig(m_id, &scale), 0);
    EXPECT_EQ(scale, sent);
    const auto writes = BrontelControl_Journal("BRONTEL_SetScaleCFG_V30");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].in, Bytes(sent.begin(), sent.end()));

    std::array<uint8_t, 20> read{};
    ASSERT_EQ(DecoderConfigSdk::GetScaleConfig(m_id, &read), 0);
    EXPECT_EQ(read, sent);
    // The write goes through the Set function, yet the device keeps the block under the Get
    // function's name; this is the link that makes the next read return it.
    EXPECT_EQ(BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_GetScaleCFG_V30"), Bytes(sent.begin(), sent.end()));

    // A refused write fails with -1, leaves the device's settings and tells its error.
    std::array<uint8_t, 20> other{};
    other.fill(0x11);
    BrontelControl_FailNext("BRONTEL_SetScaleCFG_V30", BRONTEL_ERR_NO_RIGHT, 1);
    EXPECT_EQ(DecoderConfigSdk::SetScaleConfig(m_id, &other), -1);
    // The last error has to be read before the next SDK call, which may replace it.
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT));
    ASSERT_EQ(DecoderConfigSdk::GetScaleConfig(m_id, &read), 0);
    EXPECT_EQ(read, sent);
}

TEST_F(DecoderConfigSdkTest, ARefusedReadThroughACallOfItsOwnFailsWithMinusOneAndKeepsTheCallersBlock)
{
    for (const CallOperation& op : CallOperations()) {
        SCOPED_TRACE(op.name);
        // The space allocation needs an array that exists on the device. Without this block the
        // call would fail with a parameter error, as the end of this test shows, instead of with
        // the errors being tried.
        if (op.argument != 0) {
            ASSERT_TRUE(BrontelControl_SetCallBlock(kAddress, 8000, op.function, op.argument, Bytes(op.size, 1)));
        }
        for (unsigned int error :
             {static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT), static_cast<unsigned int>(BRONTEL_ERR_TIMEOUT)}) {
            BrontelControl_FailNext(op.function, error, 1);
            const Bytes before = Pattern(op.size, error);
            Bytes block = before;
            EXPECT_EQ(op.call(m_id, block.data()), -1);
            EXPECT_EQ(BRONTEL_GetLastError(), error);
            EXPECT_EQ(block, before);
        }
        // Offline, and logged out.
        BrontelControl_SetDeviceOnline(kAddress, 8000, false);
        Bytes block(op.size, 0x42);
        EXPECT_EQ(op.call(m_id, block.data()), -1);
        EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_CONNECT));
        // The device is brought back first, so that the next failure comes from the unknown login
        // id and not from the connection. The following operations in the loop need it online too.
        BrontelControl_SetDeviceOnline(kAddress, 8000, true);
        EXPECT_EQ(op.call(m_id + 1000, block.data()), -1);
        EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NOT_LOGGED_IN));
        EXPECT_EQ(block, Bytes(op.size, 0x42));
    }
    // The space allocation of an array the device lacks.
    std::array<uint8_t, 2052> allocation;
    // Array 5 was never set up; only kArray has a block here. The filler is then checked at both
    // ends of the 2052 bytes.
    allocation.fill(0x33);
    EXPECT_EQ(DecoderConfigSdk::GetArraySpaceAlloc(m_id, 5, &allocation), -1);
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_PARAMETER));
    EXPECT_EQ(allocation[0], 0x33);
    EXPECT_EQ(allocation[2051], 0x33);
}

// The reader first asks for the summary, then for the IP list, and then for two blocks per present
// input: the record (1024) and its IP record (1248). With six inputs present that makes 2 + 6 * 2
// = 14 calls in a fixed order.
TEST_F(DecoderConfigSdkTest, TheAlarmInputReaderReadsTheAnalogInputsAndThoseOfListedIpDevices)
{
    auto inputs = std::make_unique<tagAlarmInData[]>(DecoderConfigSdk::kAlarmInCount);
    auto detail = std::make_unique<tagIPAlarmRecord[]>(DecoderConfigSdk::kAlarmInCount);
    tagIPAlarmInList list = {};
    ASSERT_EQ(DecoderConfigSdk::GetAlarmInConfig(m_id, inputs.get(), &list, detail.get()), 0);

    // Four inputs of the device's own at 0 to 3, then IP entries 0 and 5 at 32 + 0 and 32 + 5.
    const std::vector<int> present = {0, 1, 2, 3, 32, 37};
    std::vector<std::pair<long long, int>> expected = {{100, -1}, {1050, 0}};
    for (int i : present) {
        expected.emplace_back(1024, i);
        expected.emplace_back(1248, i);
    }
    EXPECT_EQ(Calls("BRONTEL_GetDVRConfig"), expected);
    for (int i = 0; i < DecoderConfigSdk::kAlarmInCount; ++i) {
        const bool read = std::find(present.begin(), present.end(), i) != present.end();
        const auto* bytes = reinterpret_cast<const uint8_t*>(&inputs[i]);
        // Records of absent inputs must be zero throughout. Their zero header is what later tells
        // the writer to leave them out, so stray bytes there could send a record for an input that
        // does not exist.
        if (read) {
            EXPECT_EQ(Bytes(bytes, bytes + sizeof(tagAlarmInData)), Stored(1024, i)) << i;
            EXPECT_NE(detail[i].dwHeader, 0u) << i;
        } else {
            EXPECT_EQ(Bytes(bytes, bytes + sizeof(tagAlarmInData)), Bytes(sizeof(tagAlarmInData), 0)) << i;
            EXPECT_EQ(detail[i].dwHeader, 0u) << i;
        }
    }
    EXPECT_EQ(list.struLink[0].byDeviceID, 1);
    EXPECT_EQ(list.struLink[5].byDeviceID, 2);
    EXPECT_EQ(list.struLink[5].byAlarmNo, 4);
}

TEST_F(DecoderConfigSdkTest, WithoutTheListFlagNoIpInputIsRead)
{
    Bytes summary = Stored(100, -1);
    // Byte 131 of the summary block is the flag that says whether the device has an IP list.
    // Cleared, it keeps the reader from asking for command 1050, although the device still holds
    // the list.
    summary[131] = 0;
    ASSERT_TRUE(BrontelControl_SetConfig(kAddress, 8000, 100, -1, summary));
    auto inputs = std::make_unique<tagAlarmInData[]>(DecoderConfigSdk::kAlarmInCount);
    tagIPAlarmInList list;
    // The list is filled with 0x77 to prove that the reader zeroes it even when it does not read
    // it; stale entries would otherwise look like IP devices.
    std::memset(&list, 0x77, sizeof(list));
    // Passing null for the IP records does not save their reads: 1248 is still requested for each
    // input, only the result is not handed out.
    ASSERT_EQ(DecoderConfigSdk::GetAlarmInConfig(m_id, inputs.get(), &list, nullptr), 0);
    EXPECT_EQ(Calls("BRONTEL_GetDVRConfig"),
              (std::vector<std::pair<long long, int>>{
                  {100, -1}, {1024, 0}, {1248, 0}, {1024, 1}, {1248, 1}, {1024, 2}, {1248, 2}, {1024, 3}, {1248, 3}}));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&list);
    EXPECT_EQ(Bytes(bytes, bytes + sizeof(list)), Bytes(sizeof(list), 0));
    EXPECT_EQ(inputs[32].dwHeader, 0u);
}

TEST_F(DecoderConfigSdkTest, AFailedSummaryFailsTheReaderAndLeavesTheCallersAreasUntouched)
{
    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    rule.command = 100;
    rule.error = BRONTEL_ERR_NO_RIGHT;
    BrontelControl_InjectFailure(rule);
    auto outputs = std::make_unique<tagAlarmOutData[]>(DecoderConfigSdk::kAlarmOutCount);
    // Both areas get a filler so that clearing them too early would be seen. The reader may zero
    // them only once the summary has been read successfully.
    std::memset(outputs.get(), 0x3C, sizeof(tagAlarmOutData) * DecoderConfigSdk::kAlarmOutCount);
    tagIPAlarmOutList list;
    std::memset(&list, 0x3C, sizeof(list));
    EXPECT_EQ(DecoderConfigSdk::GetAlarmOutConfig(m_id, outputs.get(), &list, nullptr), -1);
    EXPECT_EQ(outputs[95].dwDelay, 0x3C3C3C3Cu);
    EXPECT_EQ(list.struLink[0].byDeviceID, 0x3C);
    // A single call shows that the reader gives up right after the summary and does not try the
    // list or any record.
    EXPECT_EQ(Calls("BRONTEL_GetDVRConfig").size(), 1u);

    // A failing record read is not examined: the record stays zero and the reader goes on.
    BrontelControl_ClearFailures();
    BrontelControl_ClearJournal();
    rule.command = 1026;
    rule.channel = 1;
    BrontelControl_InjectFailure(rule);
    ASSERT_EQ(DecoderConfigSdk::GetAlarmOutConfig(m_id, outputs.get(), &list, nullptr), 0);
    // Record 1 is the one refused. Its neighbour 0 and the IP output at 32 + 3 = 35 are still
    // read, so one bad record does not cost the others.
    EXPECT_NE(outputs[0].dwHeader, 0u);
    EXPECT_EQ(outputs[1].dwHeader, 0u);
    EXPECT_NE(outputs[35].dwHeader, 0u);
    // Record 95 still held the filler from the failed attempt. It belongs to no output, so its
    // zero shows that a successful read clears the whole area first.
    EXPECT_EQ(outputs[95].dwDelay, 0u);
}

// A record counts as filled when its header is not zero. The writer sends the filled ones in index
// order, whether they changed or not, and stops at the first refusal, giving that index to the
// caller.
TEST_F(DecoderConfigSdkTest, TheWriterSendsOnlyFilledRecordsInOrderAndReportsTheRefusedOne)
{
    auto inputs = std::make_unique<tagAlarmInData[]>(DecoderConfigSdk::kAlarmInCount);
    tagIPAlarmInList list = {};
    ASSERT_EQ(DecoderConfigSdk::GetAlarmInConfig(m_id, inputs.get(), &list, nullptr), 0);
    inputs[2].byAlarmType = 1;
    BrontelControl_ClearJournal();

    // The odd start value shows that the writer sets the index itself: -1 when nothing was
    // refused.
    int failed = 99;
    ASSERT_EQ(DecoderConfigSdk::SetAlarmInConfig(m_id, inputs.get(), nullptr, &failed), 0);
    EXPECT_EQ(failed, -1);
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig"), (std::vector<std::pair<long long, int>>{
                                                 {1025, 0}, {1025, 1}, {1025, 2}, {1025, 3}, {1025, 32}, {1025, 37}}));
    EXPECT_EQ(Stored(1024, 2)[36], 1);

    // With IP records, each one whose header is set follows its own record.
    auto detail = std::make_unique<tagIPAlarmRecord[]>(DecoderConfigSdk::kAlarmInCount);
    detail[3].dwHeader = 276;
    detail[40].dwHeader = 276;  // its input record is empty: skipped with it
    BrontelControl_ClearJournal();
    ASSERT_EQ(DecoderConfigSdk::SetAlarmInConfig(m_id, inputs.get(), detail.get()), 0);
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig"),
              (std::vector<std::pair<long long, int>>{
                  {1025, 0}, {1025, 1}, {1025, 2}, {1025, 3}, {1249, 3}, {1025, 32}, {1025, 37}}));

    // Records 0 to 4 of a device with five inputs: the refusal at input 5 stops the writer after 0-4.
    for (int i = 4; i < 6; ++i)
        inputs[i].dwHeader = 1020;
    // SetUp gives the device only four inputs, so channels 4 and 5 need stored blocks before they
    // can be written.
    ASSERT_TRUE(BrontelControl_SetConfig(kAddress, 8000, 1024, 4, Bytes(1020, 0)));
    ASSERT_TRUE(BrontelControl_SetConfig(kAddress, 8000, 1024, 5, Bytes(1020, 0)));
    BrontelFailure rule;
    rule.function = "BRONTEL_SetDVRConfig";
    rule.command = 1025;
    rule.channel = 5;
    rule.error = BRONTEL_ERR_NO_RIGHT;
    BrontelControl_InjectFailure(rule);
    BrontelControl_ClearJournal();
    EXPECT_EQ(DecoderConfigSdk::SetAlarmInConfig(m_id, inputs.get(), nullptr, &failed), -1);
    EXPECT_EQ(failed, 5);
    // Inputs 32 and 37 are filled as well but no longer appear: what follows the refused record is
    // not sent, while what came before it stays written on the device.
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig"), (std::vector<std::pair<long long, int>>{
                                                 {1025, 0}, {1025, 1}, {1025, 2}, {1025, 3}, {1025, 4}, {1025, 5}}));
    ASSERT_FALSE(Stored(1024, 4).empty());
    EXPECT_EQ(Stored(1024, 4)[0], 0xFC);  // written: the low byte of the header 1020
}

TEST_F(DecoderConfigSdkTest, NothingToWriteSucceedsWithoutACall)
{
    // make_unique zeroes the array, so each header is 0 and the writer finds no record to send.
    // That counts as success.
    auto outputs = std::make_unique<tagAlarmOutData[]>(DecoderConfigSdk::kAlarmOutCount);
    int failed = 7;
    EXPECT_EQ(DecoderConfigSdk::SetAlarmOutConfig(m_id, outputs.get(), nullptr, &failed), 0);
    EXPECT_EQ(failed, -1);
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(DecoderConfigSdkTest, RebootAndFactoryResetPassTheDevicesAnswerOn)
{
    // Reboot and factory reset answer 1 for success and 0 for a refusal, unlike the block
    // operations with 0 and -1. Only a negative login id gives -1 here, so callers must not test
    // the two kinds alike.
    EXPECT_EQ(DecoderConfigSdk::RebootDevice(m_id), 1);
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 1);
    BrontelControl_FailNext("BRONTEL_RebootDVR", BRONTEL_ERR_NO_RIGHT, 1);
    EXPECT_EQ(DecoderConfigSdk::RebootDevice(m_id), 0);
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT));

    tagDeviceGeneralData general = {};
    ASSERT_EQ(DecoderConfigSdk::GetDeviceConfig(m_id, &general), 0);
    // The simulated device has not been written yet, so this copy is its initial state, which the
    // reset must bring back in place of device number 77.
    const tagDeviceGeneralData factory = general;
    general.dwDeviceNumber = 77;
    ASSERT_EQ(DecoderConfigSdk::SetDeviceConfig(m_id, &general), 0);
    EXPECT_EQ(DecoderConfigSdk::RestoreConfig(m_id), 1);
    tagDeviceGeneralData restored = {};
    ASSERT_EQ(DecoderConfigSdk::GetDeviceConfig(m_id, &restored), 0);
    EXPECT_EQ(std::memcmp(&restored, &factory, sizeof(factory)), 0);
    EXPECT_EQ(BrontelControl_RestoreCount(kAddress, 8000), 1);
}

}  // namespace
