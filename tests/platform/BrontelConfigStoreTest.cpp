// The remote configuration blocks of the simulated devices: what a device starts with, writes that land where
// their read looks (with or without a size word), refused writes, reboot and factory reset, and blocks stated in
// a device file.
#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using B = CBrontelBlockBuilder;
using Bytes = std::vector<uint8_t>;

const char* const kAddress = "198.51.100.40";
const char* const kPassword = "st0re-Test";

class BrontelConfigStoreTest : public ::testing::Test {
protected:
    void SetUp() override { BrontelControl_Reset(); }
    void TearDown() override { BrontelControl_Reset(); }

    static BrontelDecoderDesc Decoder()
    {
        BrontelDecoderDesc desc;
        desc.address = kAddress;
        desc.password = kPassword;
        desc.name = "east-decoder";
        desc.serial = "SN0123456789";
        desc.deviceType = 28;
        desc.decodeChannels = 4;
        desc.remoteConfig.alarmInputs = 4;
        desc.remoteConfig.alarmOutputs = 2;
        desc.remoteConfig.ipAlarmInputs = {{0, 1, 3}, {5, 2, 1}};
        desc.remoteConfig.ipAlarmOutputs = {{1, 2, 2}};
        return desc;
    }

    static int AddAndLogin(const BrontelDecoderDesc& desc)
    {
        std::string error;
        EXPECT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        const int id =
            BRONTEL_Login_V30(desc.address.c_str(), desc.port, desc.user.c_str(), desc.password.c_str(), nullptr);
        EXPECT_GE(id, 0);
        return id;
    }

    static bool Read(int id, unsigned int command, int channel, Bytes& block)
    {
        unsigned int returned = 0;
        return BRONTEL_GetDVRConfig(id, command, channel, block.data(), static_cast<unsigned int>(block.size()),
                                    &returned);
    }

    static Bytes Stored(unsigned int command, int channel)
    {
        return BrontelControl_GetConfig(kAddress, 8000, command, channel);
    }
};

TEST_F(BrontelConfigStoreTest, ADecoderStartsWithItsSettingsAndASummaryOfItsAlarms)
{
    const int id = AddAndLogin(Decoder());

    Bytes general(BRONTEL_DEVICECFG_SIZE);
    ASSERT_TRUE(Read(id, BRONTEL_GET_DEVICECFG, -1, general));
    EXPECT_EQ(B::Text(general, 4, 32), "east-decoder");
    EXPECT_EQ(B::Text(general, 44, 48), "SN0123456789");
    EXPECT_EQ(B::U8(general, 116), 4);
    EXPECT_EQ(B::U8(general, 117), 2);
    EXPECT_EQ(B::U8(general, 124), 4);
    EXPECT_EQ(B::U16(general, 138), 28);

    Bytes summary(BRONTEL_ALARM_SUMMARY_SIZE);
    ASSERT_TRUE(Read(id, BRONTEL_GET_ALARM_SUMMARY, -1, summary));
    EXPECT_EQ(B::U8(summary, 116), 4);
    EXPECT_EQ(B::U8(summary, 117), 2);
    EXPECT_NE(B::U8(summary, 131), 0);

    Bytes list(BRONTEL_IPALARMINLIST_SIZE);
    ASSERT_TRUE(Read(id, BRONTEL_GET_IPALARMINLIST, 0, list));
    EXPECT_EQ(B::U8(list, 4 + 20 * 0), 1);
    EXPECT_EQ(B::U8(list, 4 + 20 * 0 + 1), 3);
    EXPECT_EQ(B::U8(list, 4 + 20 * 5), 2);
    EXPECT_EQ(B::U8(list, 4 + 20 * 1), 0);

    // Records exist for the inputs the device has, and only for those.
    for (int input : {0, 3, 32, 37}) {
        Bytes record(BRONTEL_ALARMINCFG_SIZE);
        EXPECT_TRUE(Read(id, BRONTEL_GET_ALARMINCFG, input, record)) << input;
        EXPECT_NE(B::U32(record, 0), 0u) << input;
    }
    for (int input : {4, 31, 33, 159}) {
        Bytes record(BRONTEL_ALARMINCFG_SIZE);
        EXPECT_FALSE(Read(id, BRONTEL_GET_ALARMINCFG, input, record)) << input;
        EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_PARAMETER));
    }

    // The login user is the device's administrator with the right to change parameters, and no password is kept.
    Bytes users(BRONTEL_USERCFG_SIZE);
    ASSERT_TRUE(Read(id, BRONTEL_GET_USERCFG, -1, users));
    EXPECT_EQ(B::Text(users, 4, 32), "admin");
    EXPECT_EQ(B::U8(users, 4 + 83), 1);
    EXPECT_EQ(B::U8(users, 4 + 774), 2);
    EXPECT_EQ(B::Text(users, 4 + 32, 16), "");
    EXPECT_EQ(B::Text(users, 4 + 792, 32), "");

    Bytes network(BRONTEL_NETCFG_SIZE);
    ASSERT_TRUE(Read(id, BRONTEL_GET_NETCFG, -1, network));
    EXPECT_EQ(B::Text(network, 4, 16), kAddress);
    EXPECT_EQ(B::U16(network, 296), 8000);
    EXPECT_EQ(B::Text(network, 1552, 16), "198.51.100.1");
}

TEST_F(BrontelConfigStoreTest, AWriteLandsWhereItsReadLooksWithOrWithoutASizeWord)
{
    const int id = AddAndLogin(Decoder());
    struct Case {
        unsigned int set;
        unsigned int get;
        int channel;
        unsigned int size;
    };
    const Case cases[] = {
        {BRONTEL_SET_DEVICECFG, BRONTEL_GET_DEVICECFG, -1, BRONTEL_DEVICECFG_SIZE},
        {BRONTEL_SET_NETCFG, BRONTEL_GET_NETCFG, -1, BRONTEL_NETCFG_SIZE},
        {BRONTEL_SET_DDNSCFG, BRONTEL_GET_DDNSCFG, -1, BRONTEL_DDNSCFG_SIZE},
        {BRONTEL_SET_NTPCFG, BRONTEL_GET_NTPCFG, -1, BRONTEL_NTPCFG_SIZE},
        {BRONTEL_SET_ALARMINCFG, BRONTEL_GET_ALARMINCFG, 37, BRONTEL_ALARMINCFG_SIZE},
        {BRONTEL_SET_ALARMOUTCFG, BRONTEL_GET_ALARMOUTCFG, 1, BRONTEL_ALARMOUTCFG_SIZE},
        {BRONTEL_SET_USERCFG, BRONTEL_GET_USERCFG, -1, BRONTEL_USERCFG_SIZE},
        {BRONTEL_SET_RS232CFG, BRONTEL_GET_RS232CFG, -1, BRONTEL_RS232CFG_SIZE},
        {306, 307, -1, 296},
        {1103, 1102, 1, 48},
    };
    for (const Case& c : cases) {
        for (uint32_t header : {0u, c.size}) {
            Bytes block(c.size);
            for (size_t i = 0; i < block.size(); ++i)
                block[i] = static_cast<uint8_t>(i * 7 + c.set + header);
            B::PutU32(block, 0, header);
            ASSERT_TRUE(BRONTEL_SetDVRConfig(id, c.set, c.channel, block.data(), c.size))
                << c.set << " error " << BRONTEL_GetLastError();
            Bytes read(c.size);
            ASSERT_TRUE(Read(id, c.get, c.channel, read)) << c.get;
            EXPECT_EQ(read, block) << c.set;
            EXPECT_EQ(Stored(c.set, c.channel), block) << c.set;
        }
    }
}

TEST_F(BrontelConfigStoreTest, RefusedWritesChangeNothing)
{
    const int id = AddAndLogin(Decoder());
    const Bytes before = Stored(BRONTEL_GET_DEVICECFG, -1);
    Bytes block(BRONTEL_ALARMINCFG_SIZE, 0x11);
    struct Case {
        const char* what;
        unsigned int command;
        int channel;
        unsigned int length;
        unsigned int error;
    };
    const Case cases[] = {
        {"input the device lacks", BRONTEL_SET_ALARMINCFG, 4, BRONTEL_ALARMINCFG_SIZE, BRONTEL_ERR_PARAMETER},
        {"short block", BRONTEL_SET_DEVICECFG, -1, BRONTEL_DEVICECFG_SIZE - 1, BRONTEL_ERR_PARAMETER},
        {"read-only summary", BRONTEL_GET_ALARM_SUMMARY, -1, BRONTEL_ALARM_SUMMARY_SIZE, BRONTEL_ERR_NOT_SUPPORTED},
        {"read command", BRONTEL_GET_DEVICECFG, -1, BRONTEL_DEVICECFG_SIZE, BRONTEL_ERR_NOT_SUPPORTED},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(BRONTEL_SetDVRConfig(id, c.command, c.channel, block.data(), c.length)) << c.what;
        EXPECT_EQ(BRONTEL_GetLastError(), c.error) << c.what;
    }
    // A write command is no read.
    Bytes read(BRONTEL_DEVICECFG_SIZE);
    EXPECT_FALSE(Read(id, BRONTEL_SET_DEVICECFG, -1, read));
    EXPECT_EQ(Stored(BRONTEL_GET_DEVICECFG, -1), before);

    // An injected refusal keeps its error and the block.
    BrontelFailure rule;
    rule.function = "BRONTEL_SetDVRConfig";
    rule.command = BRONTEL_SET_DEVICECFG;
    rule.error = BRONTEL_ERR_NO_RIGHT;
    BrontelControl_InjectFailure(rule);
    Bytes changed = before;
    changed[4] = 'X';
    EXPECT_FALSE(BRONTEL_SetDVRConfig(id, BRONTEL_SET_DEVICECFG, -1, changed.data(), BRONTEL_DEVICECFG_SIZE));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT));
    EXPECT_EQ(Stored(BRONTEL_GET_DEVICECFG, -1), before);
}

TEST_F(BrontelConfigStoreTest, RebootIsCountedAndAFactoryResetRestoresTheBuiltBlocks)
{
    const int id = AddAndLogin(Decoder());
    const Bytes factory = Stored(BRONTEL_GET_DEVICECFG, -1);
    Bytes changed = factory;
    changed[4] = 'Z';
    ASSERT_TRUE(BRONTEL_SetDVRConfig(id, BRONTEL_SET_DEVICECFG, -1, changed.data(), BRONTEL_DEVICECFG_SIZE));

    EXPECT_TRUE(BRONTEL_RebootDVR(id));
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 1);
    EXPECT_EQ(Stored(BRONTEL_GET_DEVICECFG, -1), changed);

    EXPECT_TRUE(BRONTEL_RestoreConfig(id));
    EXPECT_EQ(BrontelControl_RestoreCount(kAddress, 8000), 1);
    EXPECT_EQ(Stored(BRONTEL_GET_DEVICECFG, -1), factory);

    BrontelControl_FailNext("BRONTEL_RebootDVR", BRONTEL_ERR_NO_RIGHT, 1);
    EXPECT_FALSE(BRONTEL_RebootDVR(id));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT));
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 1);
    EXPECT_FALSE(BRONTEL_RestoreConfig(id + 1000));
    EXPECT_EQ(BrontelControl_RebootCount("198.51.100.99", 8000), -1);
}

// The blocks that remote configuration reads with calls of their own.
struct CallRead {
    const char* function;
    bool (*read)(int, void*);
    unsigned int size;
};

const CallRead kCallReads[] = {
    {"BRONTEL_GetDVRWorkState_V30", &BRONTEL_GetDVRWorkState_V30, BRONTEL_DVR_WORKSTATE_SIZE},
    {"BRONTEL_GetScaleCFG_V30", &BRONTEL_GetScaleCFG_V30, BRONTEL_SCALECFG_SIZE},
    {"BRONTEL_GetIPCProtoList", &BRONTEL_GetIPCProtoList, BRONTEL_IPC_PROTOLIST_SIZE},
    {"BRONTEL_GetPDList", &BRONTEL_GetPDList, BRONTEL_PD_LIST_SIZE},
    {"BRONTEL_GetArrayList", &BRONTEL_GetArrayList, BRONTEL_ARRAY_LIST_SIZE},
    {"BRONTEL_GetVDList", &BRONTEL_GetVDList, BRONTEL_VD_LIST_SIZE},
};

Bytes Pattern(size_t size, unsigned int seed)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 13 + seed);
    return bytes;
}

TEST_F(BrontelConfigStoreTest, TheBlocksOfCallsOfTheirOwnReadWhatTheDeviceKeeps)
{
    const int id = AddAndLogin(Decoder());
    unsigned int seed = 1;
    for (const CallRead& c : kCallReads) {
        SCOPED_TRACE(c.function);
        // A device starts with the block zero but for its size word.
        Bytes block(c.size, 0xEE);
        ASSERT_TRUE(c.read(id, block.data()));
        Bytes built(c.size, 0);
        B::PutU32(built, 0, c.size);
        EXPECT_EQ(block, built);
        EXPECT_EQ(BrontelControl_GetCallBlock(kAddress, 8000, c.function), built);

        const Bytes stated = Pattern(c.size, ++seed);
        ASSERT_TRUE(BrontelControl_SetCallBlock(kAddress, 8000, c.function, 0, stated));
        BrontelControl_ClearJournal();
        ASSERT_TRUE(c.read(id, block.data()));
        EXPECT_EQ(block, stated);
        const auto calls = BrontelControl_Journal(c.function);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].loginId, id);
        EXPECT_EQ(calls[0].command, -1);
        EXPECT_EQ(calls[0].out, stated);
        EXPECT_TRUE(calls[0].result);

        EXPECT_FALSE(c.read(id, nullptr));
        EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_PARAMETER));
        EXPECT_FALSE(c.read(id + 1000, block.data()));
        EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NOT_LOGGED_IN));
    }

    // Space allocations exist per array, for the arrays stated.
    Bytes allocation(BRONTEL_ARRAY_SPACE_ALLOC_SIZE, 0x5A);
    EXPECT_FALSE(BRONTEL_GetArraySpaceAlloc(id, 3, allocation.data()));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_PARAMETER));
    EXPECT_EQ(allocation, Bytes(BRONTEL_ARRAY_SPACE_ALLOC_SIZE, 0x5A));
    const Bytes third = Pattern(BRONTEL_ARRAY_SPACE_ALLOC_SIZE, 3);
    ASSERT_TRUE(BrontelControl_SetCallBlock(kAddress, 8000, "BRONTEL_GetArraySpaceAlloc", 3, third));
    ASSERT_TRUE(BrontelControl_SetCallBlock(kAddress, 8000, "BRONTEL_GetArraySpaceAlloc", 0xFFFFFFF0u,
                                            Pattern(BRONTEL_ARRAY_SPACE_ALLOC_SIZE, 4)));
    BrontelControl_ClearJournal();
    ASSERT_TRUE(BRONTEL_GetArraySpaceAlloc(id, 3, allocation.data()));
    EXPECT_EQ(allocation, third);
    ASSERT_TRUE(BRONTEL_GetArraySpaceAlloc(id, 0xFFFFFFF0u, allocation.data()));
    EXPECT_EQ(allocation, Pattern(BRONTEL_ARRAY_SPACE_ALLOC_SIZE, 4));
    EXPECT_FALSE(BRONTEL_GetArraySpaceAlloc(id, 0, allocation.data()));
    const auto calls = BrontelControl_Journal("BRONTEL_GetArraySpaceAlloc");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].command, 3);
    EXPECT_EQ(calls[1].command, 0xFFFFFFF0LL);
    EXPECT_EQ(calls[0].out, third);
    EXPECT_FALSE(calls[2].result);

    // The controls take only blocks of the call's size, and an argument only for the call that takes one.
    EXPECT_FALSE(BrontelControl_SetCallBlock(kAddress, 8000, "BRONTEL_GetPDList", 0, Bytes(BRONTEL_PD_LIST_SIZE - 1)));
    EXPECT_FALSE(BrontelControl_SetCallBlock(kAddress, 8000, "BRONTEL_GetPDList", 1, Bytes(BRONTEL_PD_LIST_SIZE)));
    EXPECT_FALSE(BrontelControl_SetCallBlock(kAddress, 8000, "BRONTEL_GetDVRConfig", 0, Bytes(20)));
    EXPECT_FALSE(BrontelControl_SetCallBlock("198.51.100.99", 8000, "BRONTEL_GetPDList", 0, Bytes(2760)));
    EXPECT_TRUE(BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_GetPDList", 1).empty());

    // An offline device and an injected refusal fail with their errors and change nothing.
    BrontelControl_SetDeviceOnline(kAddress, 8000, false);
    Bytes disks(BRONTEL_PD_LIST_SIZE);
    EXPECT_FALSE(BRONTEL_GetPDList(id, disks.data()));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_CONNECT));
    BrontelControl_SetDeviceOnline(kAddress, 8000, true);
    BrontelFailure rule;
    rule.function = "BRONTEL_GetArraySpaceAlloc";
    rule.command = 3;
    rule.error = BRONTEL_ERR_NO_RIGHT;
    BrontelControl_InjectFailure(rule);
    ASSERT_TRUE(BRONTEL_GetArraySpaceAlloc(id, 0xFFFFFFF0u, allocation.data()));
    EXPECT_FALSE(BRONTEL_GetArraySpaceAlloc(id, 3, allocation.data()));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT));
    EXPECT_EQ(allocation, Pattern(BRONTEL_ARRAY_SPACE_ALLOC_SIZE, 4));
}

TEST_F(BrontelConfigStoreTest, AScaleWriteIsWhatTheNextReadReturnsUntilAFactoryReset)
{
    const int id = AddAndLogin(Decoder());
    const Bytes factory = BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_GetScaleCFG_V30");
    ASSERT_EQ(factory.size(), static_cast<size_t>(BRONTEL_SCALECFG_SIZE));
    // Taken whatever its leading word holds.
    Bytes scale = Pattern(BRONTEL_SCALECFG_SIZE, 9);
    B::PutU32(scale, 0, 0);
    ASSERT_TRUE(BRONTEL_SetScaleCFG_V30(id, scale.data()));
    Bytes read(BRONTEL_SCALECFG_SIZE);
    ASSERT_TRUE(BRONTEL_GetScaleCFG_V30(id, read.data()));
    EXPECT_EQ(read, scale);
    EXPECT_EQ(BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_SetScaleCFG_V30"), scale);
    const auto writes = BrontelControl_Journal("BRONTEL_SetScaleCFG_V30");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].in, scale);

    BrontelControl_FailNext("BRONTEL_SetScaleCFG_V30", BRONTEL_ERR_NO_RIGHT, 1);
    Bytes refused = Pattern(BRONTEL_SCALECFG_SIZE, 10);
    EXPECT_FALSE(BRONTEL_SetScaleCFG_V30(id, refused.data()));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT));
    EXPECT_FALSE(BRONTEL_SetScaleCFG_V30(id, nullptr));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_PARAMETER));
    EXPECT_EQ(BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_GetScaleCFG_V30"), scale);

    // The reset puts the scale settings back; the disk lists are the device's state and stay.
    const Bytes disks = Pattern(BRONTEL_PD_LIST_SIZE, 11);
    ASSERT_TRUE(BrontelControl_SetCallBlock(kAddress, 8000, "BRONTEL_GetPDList", 0, disks));
    ASSERT_TRUE(BRONTEL_RestoreConfig(id));
    EXPECT_EQ(BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_GetScaleCFG_V30"), factory);
    EXPECT_EQ(BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_GetPDList"), disks);
}

TEST_F(BrontelConfigStoreTest, OnlyDevicesWithRemoteConfigurationHaveTheBlocksOfCallsOfTheirOwn)
{
    BrontelMatrixDesc matrix;
    matrix.address = "198.51.100.41";
    matrix.password = kPassword;
    ASSERT_TRUE(BrontelControl_AddMatrix(matrix));
    BrontelScreenServerDesc server;
    server.address = "198.51.100.42";
    server.password = kPassword;
    ASSERT_TRUE(BrontelControl_AddScreenServer(server));
    const int matrixId = BRONTEL_Login_V30("198.51.100.41", 8000, "admin", kPassword, nullptr);
    const int serverId = BRONTEL_Login_V30("198.51.100.42", 8000, "admin", kPassword, nullptr);
    ASSERT_GE(matrixId, 0);
    ASSERT_GE(serverId, 0);
    Bytes block(BRONTEL_DVR_WORKSTATE_SIZE);
    for (const CallRead& c : kCallReads) {
        SCOPED_TRACE(c.function);
        EXPECT_FALSE(c.read(matrixId, block.data()));
        EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NOT_SUPPORTED));
        EXPECT_TRUE(c.read(serverId, block.data()));
    }
    EXPECT_FALSE(BRONTEL_GetArraySpaceAlloc(matrixId, 0, block.data()));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NOT_SUPPORTED));
    EXPECT_FALSE(BRONTEL_SetScaleCFG_V30(matrixId, block.data()));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NOT_SUPPORTED));
}

TEST_F(BrontelConfigStoreTest, ADeviceFileStatesAlarmsAndBlockBytes)
{
    const std::string json = R"({"devices": [{"kind": "decoder", "address": "198.51.100.40", "user": "admin",
        "password": "st0re-Test", "deviceType": 255, "serial": "xxx64-0001",
        "remoteConfig": {"alarmInputs": 2, "alarmOutputs": 1, "ipAlarmInputs": [{"index": 3, "device": 4}],
          "blocks": [{"command": 1100, "offset": 4, "hex": "57 61 6c 6c"},
                     {"command": 100, "offset": 131, "hex": "00"},
                     {"call": "BRONTEL_GetPDList", "offset": 8, "hex": "aa bb"},
                     {"call": "BRONTEL_GetArraySpaceAlloc", "argument": 4000000000, "offset": 2050, "hex": "0102"}]}}]})";
    std::string error;
    ASSERT_TRUE(BrontelControl_LoadDeviceText(json, &error)) << error;
    EXPECT_EQ(B::Text(Stored(BRONTEL_GET_DEVICECFG, -1), 4, 32), "Wall");
    EXPECT_EQ(B::U16(Stored(BRONTEL_GET_DEVICECFG, -1), 138), 255);
    EXPECT_EQ(B::U8(Stored(BRONTEL_GET_ALARM_SUMMARY, -1), 116), 2);
    EXPECT_EQ(B::U8(Stored(BRONTEL_GET_ALARM_SUMMARY, -1), 131), 0);
    EXPECT_EQ(B::U8(Stored(BRONTEL_GET_IPALARMINLIST, 0), 4 + 20 * 3), 4);
    EXPECT_FALSE(Stored(BRONTEL_GET_ALARMINCFG, 35).empty());
    const Bytes disks = BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_GetPDList");
    ASSERT_EQ(disks.size(), static_cast<size_t>(BRONTEL_PD_LIST_SIZE));
    EXPECT_EQ(B::U32(disks, 0), static_cast<uint32_t>(BRONTEL_PD_LIST_SIZE));
    EXPECT_EQ(B::U16(disks, 8), 0xbbaa);
    Bytes allocation(BRONTEL_ARRAY_SPACE_ALLOC_SIZE, 0);
    allocation[2050] = 1;
    allocation[2051] = 2;
    EXPECT_EQ(BrontelControl_GetCallBlock(kAddress, 8000, "BRONTEL_GetArraySpaceAlloc", 4000000000u), allocation);

    const struct {
        const char* remoteConfig;
        const char* fault;
    } refused[] = {
        {R"({"alarmInputs": 33})", "alarmInputs: must be within 0..32"},
        {R"({"ipAlarmOutputs": [{"index": 64}]})", "index: must be within 0..63"},
        {R"({"blocks": [{"command": 1101, "hex": "00"}]})", "no read command"},
        {R"({"blocks": [{"command": 1024, "channel": -1, "hex": "00"}]})", "channel must be within 0..159"},
        {R"({"blocks": [{"command": 224, "offset": 79, "hex": "0102"}]})", "bytes end past the block"},
        {R"({"blocks": [{"command": 224, "hex": "0g"}]})", "expected hexadecimal digits"},
        {R"({"password": "x"})", "unknown key"},
        {R"({"blocks": [{"call": "BRONTEL_SetScaleCFG_V30", "hex": "00"}]})", "no read call"},
        {R"({"blocks": [{"call": "BRONTEL_GetDVRConfig", "hex": "00"}]})", "no read call"},
        {R"({"blocks": [{"call": "", "hex": "00"}]})", "expected the name of a read call"},
        {R"({"blocks": [{"call": "BRONTEL_GetPDList", "argument": 1, "hex": "00"}]})", "takes no argument"},
        {R"({"blocks": [{"call": "BRONTEL_GetScaleCFG_V30", "offset": 19, "hex": "0102"}]})", "bytes end past"},
        {R"({"blocks": [{"call": "BRONTEL_GetPDList", "command": 1100, "hex": "00"}]})", "either a command or a call"},
        {R"({"blocks": [{"call": "BRONTEL_GetPDList", "channel": 0, "hex": "00"}]})", "only with a command"},
        {R"({"blocks": [{"command": 1100, "argument": 1, "hex": "00"}]})", "only with a call"},
        {R"({"blocks": [{"call": "BRONTEL_GetArraySpaceAlloc", "argument": -1, "hex": "00"}]})",
         "must be within 0..4294967295"},
    };
    for (const auto& c : refused) {
        BrontelControl_Reset();
        const std::string text = std::string(R"({"devices": [{"kind": "decoder", "address": "198.51.100.41",
            "user": "admin", "password": "p", "deviceType": 28, "remoteConfig": )") +
                                 c.remoteConfig + "}]}";
        EXPECT_FALSE(BrontelControl_LoadDeviceText(text, &error)) << c.remoteConfig;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_FALSE(BrontelControl_HasDevice("198.51.100.41", 8000));
    }
}

}  // namespace
