// The JSON device file: the shipped demo set, malformed and truncated files, all-or-nothing loading.
#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace {

using B = CBrontelBlockBuilder;

// VISTREL_SOURCE_DIR has to expand to a string literal, because the preprocessor output joins it
// to the path that follows; a variable would not compile here.
const char* const kDemoFile = VISTREL_SOURCE_DIR "/resources/devices/demo-devices.json";

// The device store behind the BrontelControl_ calls outlives a single test, so it is emptied on
// both sides of each one. A device left over from an earlier test would make a later load of the
// same address fail as a clash.
class BrontelDeviceFileTest : public ::testing::Test {
protected:
    void SetUp() override { BrontelControl_Reset(); }
    void TearDown() override { BrontelControl_Reset(); }

    // Gives the demo file as text, so a test can parse or cut it itself. The open is checked with
    // EXPECT_TRUE because the ASSERT macros return without a value and do not compile in a
    // function that returns a string; if the open fails, the test goes on with empty text.
    static std::string ReadDemo()
    {
        QFile file(kDemoFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // A small valid file whose values FieldsReachTheBlocks looks for byte by byte. The decoder
    // names no port and must turn up on 8000, while the screen server names 9000. The format list
    // mixes two texts with a bare number, so both spellings are covered.
    static const char* Good()
    {
        return R"({
          "devices": [
            { "kind": "decoder", "address": "10.5.0.1", "user": "admin", "password": "pw-one", "deviceType": 28,
              "decodeChannels": 4,
              "outputs": { "vga": { "count": 1, "formats": ["1024x768@60", "1920x1080i@50", 123] },
                           "bnc": { "count": 2, "first": 10 } } },
            { "kind": "screenServer", "address": "10.5.0.2", "port": 9000, "user": "admin", "password": "pw-two",
              "controllers": [ { "number": 1, "name": "Wall", "signals": [ { "number": 5, "name": "S5" } ] } ] }
          ],
          "ipServer": [ { "server": "10.5.0.9", "name": "east", "address": "10.5.0.1" } ]
        })";
    }
};

TEST_F(BrontelDeviceFileTest, DemoSetLoadsAndAnswersLogins)
{
    ASSERT_TRUE(BrontelControl_LoadDeviceFile(kDemoFile)) << BrontelControl_LastLoadError();
    EXPECT_TRUE(BrontelControl_LastLoadError().empty());
    BrontelDeviceSet set;
    std::string error;
    // Loading puts the devices in the store but does not hand them back, so the same text is
    // parsed into a set that supplies the expected values. Parsing succeeds although these devices
    // are already loaded, whereas a second load would clash.
    ASSERT_TRUE(BrontelControl_ParseDeviceText(ReadDemo(), set, &error)) << error;
    EXPECT_EQ(set.decoders.size(), 3u);  // east, west and the matrix board
    EXPECT_EQ(set.matrices.size(), 1u);
    ASSERT_EQ(set.screenServers.size(), 1u);
    EXPECT_EQ(set.matrices[0].boards.size(), 2u);
    EXPECT_EQ(set.screenServers[0].controllers.size(), 1u);

    // Each login goes to the loaded store with credentials from the parsed set, so it succeeds
    // only if both routes read the file alike. The device information is then compared with the
    // same parsed decoder.
    for (const auto& decoder : set.decoders) {
        BRONTEL_DEVICE_INFO info{};
        const int id = BRONTEL_Login_V30(decoder.address.c_str(), decoder.port, decoder.user.c_str(),
                                         decoder.password.c_str(), &info);
        ASSERT_GE(id, 0) << decoder.address;
        EXPECT_EQ(info.wDeviceType, decoder.deviceType);
        EXPECT_EQ(info.byChannelCount, decoder.decodeChannels);
        // The shipped demo decoders must not carry these two common default passwords.
        EXPECT_NE(decoder.password, "admin");
        EXPECT_NE(decoder.password, "12345");
    }
    const auto& server = set.screenServers[0];
    const int serverId =
        BRONTEL_Login_V30(server.address.c_str(), server.port, server.user.c_str(), server.password.c_str(), nullptr);
    ASSERT_GE(serverId, 0);
    std::vector<uint8_t> ctrl(296);
    ASSERT_TRUE(BRONTEL_GetDVRConfig(serverId, BRONTEL_GET_SCREEN_CTRL_CFG, 0, ctrl.data(), 296, nullptr));
    EXPECT_EQ(ctrl[4], 1);
    // The name is a fixed 32-byte text field that starts at byte 60 of the 296-byte block.
    EXPECT_EQ(B::Text(ctrl, 60, 32), "Hall wall");

    char address[BRONTEL_ADDRESS_BUFFER_LEN];
    // The name is empty with length 0, so the lookup rests on the serial, whose 15 characters are
    // passed as its length.
    EXPECT_TRUE(BRONTEL_GetDVRIPByResolveSvr("192.168.50.5", 7071, "", 0, "VD2802401000002", 15, address));
    EXPECT_STREQ(address, "192.168.50.12");
}

TEST_F(BrontelDeviceFileTest, FieldsReachTheBlocks)
{
    std::string error;
    ASSERT_TRUE(BrontelControl_LoadDeviceText(Good(), &error)) << error;
    // Good() gives this decoder no port, so finding it on 8000 also checks the default.
    const auto ability = BrontelControl_GetAbility("10.5.0.1", 8000, BRONTEL_ABILITY_DECODER);
    ASSERT_EQ(ability.size(), 1184u);
    EXPECT_EQ(ability[5], 4);
    // The VGA formats lie one after another as 4-byte values from byte 16, in file order.
    // "1024x768@60" becomes the packed value at 16, the "i" in "1920x1080i@50" sets the fourth
    // argument for the value at 20, and the bare 123 is stored unchanged at 24.
    EXPECT_EQ(B::U32(ability, 16), B::DisplayFormat(1024, 768, 60));
    EXPECT_EQ(B::U32(ability, 20), B::DisplayFormat(1920, 1080, 50, true));
    EXPECT_EQ(B::U32(ability, 24), 123u);
    EXPECT_EQ(ability[145], 10);
    // The BNC outputs start at 10 and there are 2 of them, so they are 10 and 11. Asking for 11
    // shows that the count is applied from the given first number.
    EXPECT_EQ(BrontelControl_GetDisplayConfig("10.5.0.1", 8000, 11).size(), 296u);
    // The controller number sits in the upper 16 bits of the channel: controller 1 gives 1 << 16,
    // which is 65536.
    const auto signalBlock = BrontelControl_GetConfig("10.5.0.2", 9000, BRONTEL_GET_SIGNAL_SOURCES, 1 << 16);
    ASSERT_EQ(signalBlock.size(), static_cast<size_t>(BRONTEL_SIGNAL_SOURCES_SIZE));
    // The first signal entry starts after 8 bytes. Its number is 2 bytes into the entry, at byte
    // 10, and its name is 4 bytes in, at byte 12.
    EXPECT_EQ(B::U16(signalBlock, 8 + 2), 5);
    EXPECT_EQ(B::Text(signalBlock, 8 + 4, 64), "S5");
    EXPECT_GE(BRONTEL_Login_V30("10.5.0.2", 9000, "admin", "pw-two", nullptr), 0);
}

TEST_F(BrontelDeviceFileTest, MalformedFilesAreRefusedWithTheirFault)
{
    // The fault is matched as a part of the message, so the wording around it may change, but the
    // path to the bad value must stay. A port of 70000, for example, must be reported under
    // devices[0].port together with its range 1..65535. A new rule of the loader needs a row here
    // with its own path.
    struct Case {
        const char* json;
        const char* fault;  // part of the error text
    } cases[] = {
        {"", "not valid JSON"},
        {"[1, 2]", "one JSON object"},
        {R"({"devices": [ {"kind": "decoder", "address": "a", "user": "u", "password": "p", "deviceType": 28,)",
         "not valid JSON"},
        {R"({"devices": {}})", "file.devices: expected a list"},
        {R"({"devices": [ 5 ]})", "devices[0]: expected an object"},
        {R"({"devices": [ {"kind": "camera"} ]})", "devices[0].kind"},
        {R"({"devices": [ {"kind": "decoder", "user": "u", "password": "p", "deviceType": 28} ]})",
         "devices[0].address: missing"},
        {R"({"devices": [ {"kind": "decoder", "address": "a", "user": "u", "password": "p"} ]})",
         "devices[0].deviceType: missing"},
        {R"({"devices": [ {"kind": "matrix", "address": "a", "user": "u", "password": "p", "port": 70000} ]})",
         "devices[0].port: must be within 1..65535"},
        {R"({"devices": [ {"kind": "matrix", "address": "a", "user": "u", "password": "p", "screenCount": 1.5} ]})",
         "screenCount: expected a whole number"},
        {R"({"devices": [ {"kind": "matrix", "address": "a", "user": "u", "password": "p", "colour": 1} ]})",
         "devices[0].colour: unknown key"},
        {R"({"devices": [ {"kind": "decoder", "address": "a", "user": "u", "password": "p", "deviceType": 28,
              "outputs": {"vga": {"count": 1, "formats": ["big"]}}} ]})",
         "devices[0].outputs.vga.formats[0]"},
        {R"({"devices": [ {"kind": "decoder", "address": "a", "user": "u", "password": "p", "deviceType": 28,
              "outputs": {"bnc": {"count": 40}}} ]})",
         "outputs: at most 32"},
        {R"({"ipServer": [ {"server": "s", "address": "a"} ]})", "ipServer[0].serial"},
        {R"({"devices": [ {"kind": "screenServer", "address": "a", "user": "u", "password": "p",
              "controllers": [ {"number": 16} ]} ]})",
         "number: must be within 0..15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(BrontelControl_LoadDeviceText(c.json, &error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        // The error handed back to the caller and the one kept for later queries must be the same
        // text.
        EXPECT_EQ(BrontelControl_LastLoadError(), error);
    }
    // Checked once after the loop: had a refused case added its device on the default port, it
    // would still be in the store, since nothing resets it between cases.
    EXPECT_FALSE(BrontelControl_HasDevice("a", 8000));
}

TEST_F(BrontelDeviceFileTest, TruncatedFileLoadsNothing)
{
    const std::string demo = ReadDemo();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Cuts at a third, at half and three bytes before the end. The last one matters most, because
    // nearly all devices can be read before the damage shows, and still none may be added.
    for (size_t cut : {demo.size() / 3, demo.size() / 2, demo.size() - 3}) {
        SCOPED_TRACE(cut);
        const QString path = dir.filePath("cut.json");
        QFile file(path);
        // The rounds share one path, so the longer or shorter text of the round before has to be
        // dropped first.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(demo.data(), static_cast<qint64>(cut));
        // Closing flushes the buffered bytes; without it the loader could see a shorter file than
        // the cut intends.
        file.close();
        EXPECT_FALSE(BrontelControl_LoadDeviceFile(path.toLocal8Bit().constData()));
        EXPECT_NE(BrontelControl_LastLoadError().find("not valid JSON"), std::string::npos);
        EXPECT_FALSE(BrontelControl_HasDevice("192.168.50.11", 8000));
    }
    // A file that cannot be opened gets its own error text, so it can be told apart from one with
    // bad JSON.
    EXPECT_FALSE(BrontelControl_LoadDeviceFile(dir.filePath("missing.json").toLocal8Bit().constData()));
    EXPECT_NE(BrontelControl_LastLoadError().find("cannot be opened"), std::string::npos);
}

TEST_F(BrontelDeviceFileTest, LaterFaultOrClashLoadsNothing)
{
    // The second device repeats the first one's address: neither is added.
    const char* clash = R"({"devices": [
        {"kind": "decoder", "address": "10.6.0.1", "user": "u", "password": "p", "deviceType": 28},
        {"kind": "matrix", "address": "10.6.0.1", "user": "u", "password": "p"} ]})";
    std::string error;
    // The two devices differ in kind but share an address and the default port, and that is enough
    // for a clash. The decoder comes first and is valid by itself, so its absence afterwards shows
    // that nothing is added before the whole file has passed.
    EXPECT_FALSE(BrontelControl_LoadDeviceText(clash, &error));
    EXPECT_NE(error.find("exists"), std::string::npos) << error;
    EXPECT_FALSE(BrontelControl_HasDevice("10.6.0.1", 8000));

    // Loading the same file twice: the second load clashes and leaves the first one's devices alone.
    ASSERT_TRUE(BrontelControl_LoadDeviceText(Good(), &error)) << error;
    EXPECT_FALSE(BrontelControl_LoadDeviceText(Good(), &error));
    // Undoing the failed load must not go by address, or it would remove the devices that the
    // first load put there.
    EXPECT_TRUE(BrontelControl_HasDevice("10.5.0.1", 8000));
    EXPECT_TRUE(BrontelControl_HasDevice("10.5.0.2", 9000));
}

}  // namespace
