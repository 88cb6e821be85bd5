// The device layer seen from a host that loads libVistrel.so at run time, over the demo wall's
// databases and devices: the start-up order, the decoder exports, the host's decoder updates
// and the tear-down.
#include "DemoWallData.h"
#include "ModuleLoader.h"
#include "StatementTrace.h"

#include "TestDatabases.h"

#include "foundation/Functional.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/Databases.h"

#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>
#include <string>
#include <vector>

namespace {

const char* const kEast = "192.168.50.11:8000";
const char* const kWest = "192.168.50.12:8000";
const char* const kMatrix = "192.168.50.20:8000";
const char* const kServer = "192.168.50.30:8000";
const char* const kBoard = "192.168.50.21:8000";

// Logins so far, by device.
std::map<std::string, int> LoginsByDevice()
{
    std::map<std::string, int> logins;
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_Login_V30"))
        if (call.result) ++logins[call.device];
    return logins;
}

std::map<std::string, int> AlarmChannelsByDevice()
{
    std::map<std::string, int> channels;
    for (const char* device : {"192.168.50.11", "192.168.50.12", "192.168.50.20", "192.168.50.30"})
        channels[std::string(device) + ":8000"] = BrontelControl_AlarmChannelCount(device, 8000);
    return channels;
}

long long Count(const std::string& sql)
{
    return TestDatabases::QueryResourceSysInt(sql);
}

std::string Text(const char (&field)[65])
{
    return std::string(field, strnlen(field, sizeof(field)));
}

}  // namespace

class DeviceStartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_wall.IsValid());
        ASSERT_TRUE(m_module.Load(QCoreApplication::applicationDirPath() + QStringLiteral("/libVistrel.so")))
            << m_module.ErrorString().toStdString();
        m_module.Init();
    }

    // Builds the frames; the journal from here on.
    void Start()
    {
        BrontelControl_ClearJournal();
        ASSERT_NE(m_module.CreateTvWall(), nullptr);
    }

    std::vector<Korvane::tagDecoderData> AllDecoders() const
    {
        std::vector<Korvane::tagDecoderData> all;
        EXPECT_TRUE(m_module.GetAllDecoders(all));
        return all;
    }

    DemoWallData m_wall;
    ModuleLoader m_module;
};

TEST_F(DeviceStartupTest, CreateVistrelLoadsTheWallInOrderAndLogsInNoDecoder)
{
    StatementTrace trace(Korvane::GetResourceSysDB()->GetHandle());
    Start();

    const std::vector<BrontelCall> journal = BrontelControl_Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front().function, "BRONTEL_Init");
    // The hall's screen-controller area reads the controller's signals when the page shows it.
    EXPECT_EQ(LoginsByDevice(), (std::map<std::string, int>{{kMatrix, 1}, {kServer, 1}}));

    // Matrices, then decoders and screen servers, then wall screens; no login before the last.
    const int matrices = trace.First("FROM TMatrix");
    const int decoders = trace.First("FROM TInfo_Decoder");
    const int servers = trace.First("FROM TInfo_ScreenServer");
    const int screens = trace.First("FROM TInfo_ScreenBackGround");
    ASSERT_GE(matrices, 0);
    EXPECT_LT(matrices, decoders);
    EXPECT_LT(decoders, servers);
    EXPECT_LT(servers, screens);
    EXPECT_EQ(trace.At(screens).logins, 0);
    // The matrix logs in after the last statement of the wall screens' load.
    int lastBeforeLogin = -1;
    for (size_t i = 0; i < trace.Size(); ++i)
        if (trace.At(static_cast<int>(i)).logins == 0) lastBeforeLogin = static_cast<int>(i);
    EXPECT_GE(lastBeforeLogin, screens);

    // The loaded decoders and the screen server are there, none logged in.
    const std::vector<Korvane::tagDecoderData> all = AllDecoders();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(Text(all[0].szName), "decoder-east");
    EXPECT_EQ(Text(all[1].szName), "decoder-west");
    EXPECT_EQ(Text(all[2].szName), "matrix-board-1");
    EXPECT_EQ(Text(all[3].szName), "screen-server");
    EXPECT_EQ(all[3].uDeviceKind, 1);
}

TEST_F(DeviceStartupTest, TheDecoderExportsFindCopyGuardAndPatrol)
{
    Start();
    static_assert(sizeof(Korvane::tagDecoderData) == 928, "the record crosses the interface");

    // Appended after what the vector holds.
    std::vector<Korvane::tagDecoderData> all(1);
    all[0].uLsh = 4242;
    ASSERT_TRUE(m_module.GetAllDecoders(all));
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].uLsh, 4242);
    EXPECT_EQ(all[1].uLsh, 1);
    EXPECT_EQ(all[2].uLsh, 2);

    // Lookups by serial and by key copy the whole record; a miss leaves it as it was.
    Korvane::tagDecoderData record;
    ASSERT_TRUE(m_module.FindDecoderBySN(std::string("VD2802401000002"), &record));
    EXPECT_EQ(Text(record.szName), "decoder-west");
    EXPECT_EQ(std::memcmp(&record, &all[2], sizeof(record)), 0);
    ASSERT_TRUE(m_module.FindDecoderByLsh(1, &record));
    EXPECT_EQ(Text(record.szName), "decoder-east");
    EXPECT_EQ(record.uGuardState, 1);
    record.uLsh = 77;
    EXPECT_FALSE(m_module.FindDecoderBySN(std::string("NO-SUCH-SERIAL"), &record));
    EXPECT_FALSE(m_module.FindDecoderByLsh(99, &record));
    EXPECT_EQ(record.uLsh, 77);

    // Guarding a decoder that is not logged in: the device cannot open the channel, so false,
    // but the choice is stored for the patrol.
    EXPECT_FALSE(m_module.SetGuardDecoder(std::string("decoder-west"), true));
    EXPECT_EQ(Count("SELECT GuardState FROM TInfo_Decoder WHERE LSH = 2;"), 1);
    EXPECT_FALSE(m_module.SetGuardDecoder(std::string("nobody"), true));

    // The patrol logs every device in once (the screen server is in already) and opens the alarm
    // channels the records ask for.
    BrontelControl_ClearJournal();
    EXPECT_TRUE(m_module.StartDecoderPatrol());
    EXPECT_EQ(LoginsByDevice(), (std::map<std::string, int>{{kEast, 1}, {kWest, 1}, {kBoard, 1}}));
    EXPECT_EQ(AlarmChannelsByDevice(),
              (std::map<std::string, int>{{kEast, 1}, {kWest, 1}, {kMatrix, 0}, {kServer, 0}}));
    // Logged in, a serial read from the device finds its decoder.
    ASSERT_TRUE(m_module.FindDecoderBySN(std::string("VD7012401000001"), &record));
    EXPECT_EQ(record.uLsh, 1);

    // A second patrol finds everyone logged in; stopping does nothing.
    BrontelControl_ClearJournal();
    EXPECT_TRUE(m_module.StartDecoderPatrol());
    EXPECT_TRUE(m_module.StopDecoderPatrol());
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_Login_V30").empty());
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_SetupAlarmChan_V30").empty());

    // Unguarding closes the channel and stores the choice.
    EXPECT_TRUE(m_module.SetGuardDecoder(std::string("decoder-west"), false));
    EXPECT_EQ(BrontelControl_AlarmChannelCount("192.168.50.12", 8000), 0);
    EXPECT_EQ(Count("SELECT GuardState FROM TInfo_Decoder WHERE LSH = 2;"), 0);
    ASSERT_TRUE(m_module.FindDecoderByLsh(2, &record));
    EXPECT_EQ(record.uGuardState, 0);
}

TEST_F(DeviceStartupTest, UpdateDecoderAddsModifiesAndRemovesADecoderWithItsRows)
{
    BrontelDecoderDesc device;
    device.address = "192.168.50.14";
    device.password = "host-Added5";
    device.serial = "VD2802401000014";
    device.deviceType = 28;
    device.decodeChannels = 4;
    device.vga.count = 1;
    device.bnc.count = 2;
    std::string error;
    ASSERT_TRUE(BrontelControl_AddDecoder(device, &error)) << error;
    Start();

    Korvane::tagDecoderData record;
    CopyToField(record.szName, "host-added");
    CopyToField(record.szAddress, "192.168.50.14");
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, "host-Added5");
    record.uVGAOutputNum = 1;
    record.uBNCOutputNum = 2;
    int key = -1;
    ASSERT_TRUE(m_module.UpdateDecoderRecord(1, &record, &key));
    ASSERT_GT(key, 2);
    EXPECT_EQ(record.uLsh, -1);  // the host's record is not written
    const std::string where = " WHERE LSH = " + std::to_string(key) + ";";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder" + where), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = " + std::to_string(key) + ";"), 3);
    // The password is stored protected.
    EXPECT_EQ(TestDatabases::QueryResourceSysText("SELECT UserPwd FROM TInfo_Decoder" + where).rfind("enc1:", 0), 0u);
    Korvane::tagDecoderData found;
    ASSERT_TRUE(m_module.FindDecoderByLsh(key, &found));
    EXPECT_EQ(Text(found.szName), "host-added");

    // A second decoder of the same name is refused and leaves no row.
    Korvane::tagDecoderData twin = record;
    CopyToField(twin.szAddress, "192.168.50.15");
    int twinKey = -9;
    EXPECT_FALSE(m_module.UpdateDecoderRecord(1, &twin, &twinKey));
    EXPECT_EQ(twinKey, -9);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH > " + std::to_string(key) + ";"), 0);

    // Modify: new login data log the decoder out first and rewrite the row.
    EXPECT_TRUE(m_module.StartDecoderPatrol());
    EXPECT_EQ(BrontelControl_LoginCount("192.168.50.14", 8000), 1);
    Korvane::tagDecoderData changed = found;
    CopyToField(changed.szName, "host-renamed");
    changed.wPort = 8001;
    EXPECT_TRUE(m_module.UpdateDecoderRecord(2, &changed, nullptr));
    EXPECT_EQ(BrontelControl_LoginCount("192.168.50.14", 8000), 0);
    EXPECT_EQ(TestDatabases::QueryResourceSysText("SELECT Name FROM TInfo_Decoder" + where), "host-renamed");
    EXPECT_EQ(Count("SELECT Port FROM TInfo_Decoder" + where), 8001);
    changed.uLsh = 999;
    EXPECT_FALSE(m_module.UpdateDecoderRecord(2, &changed, nullptr));

    // Remove: the decoder and its rows go.
    EXPECT_TRUE(m_module.UpdateDecoderRecord(3, &found, nullptr));
    EXPECT_FALSE(m_module.FindDecoderByLsh(key, &found));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder" + where), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = " + std::to_string(key) + ";"), 0);
    EXPECT_FALSE(m_module.UpdateDecoderRecord(3, &found, nullptr));
    EXPECT_FALSE(m_module.UpdateDecoderRecord(4, &found, nullptr));
    EXPECT_EQ(AllDecoders().size(), 4u);
}

TEST_F(DeviceStartupTest, AScreenServerFromTheHostKeepsItsRowInItsOwnTable)
{
    Start();
    Korvane::tagDecoderData server;
    CopyToField(server.szName, "host-server");
    CopyToField(server.szAddress, "192.168.50.31");
    CopyToField(server.szUserName, "admin");
    CopyToField(server.szUserPwd, "srv-Pass2");
    server.uDeviceKind = 1;
    int key = -1;
    ASSERT_TRUE(m_module.UpdateDecoderRecord(1, &server, &key));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_ScreenServer WHERE LSH = " + std::to_string(key) + ";"), 1);
    // No orphan decoder row: it would load as a decoder at the next start.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 3);

    const std::vector<Korvane::tagDecoderData> all = AllDecoders();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(Text(all[4].szName), "host-server");
    EXPECT_EQ(all[4].uDeviceKind, 1);
    EXPECT_STREQ(all[4].szIdentifier, "Screen Server");
    Korvane::tagDecoderData found;
    EXPECT_TRUE(m_module.FindDecoderBySN(std::string("Screen Server"), &found));
    EXPECT_EQ(found.uDeviceKind, 1);

    // Removing it by its key and kind leaves the decoder that shares the key number.
    server.uLsh = key;
    ASSERT_EQ(key, 2);
    EXPECT_TRUE(m_module.UpdateDecoderRecord(3, &server, nullptr));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_ScreenServer WHERE LSH = 2;"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = 2;"), 1);
    EXPECT_TRUE(m_module.FindDecoderByLsh(2, &found));
    EXPECT_EQ(Text(found.szName), "decoder-west");
}

TEST_F(DeviceStartupTest, ReleaseVistrelLogsEverythingOutAndCleansTheSdkUp)
{
    Start();
    ASSERT_TRUE(m_module.StartDecoderPatrol());
    EXPECT_EQ(BrontelControl_LoginCount("192.168.50.20", 8000), 1);
    EXPECT_EQ(BrontelControl_LoginCount("192.168.50.11", 8000), 1);
    BrontelControl_ClearJournal();

    EXPECT_TRUE(m_module.Release());
    for (const char* device : {"192.168.50.11", "192.168.50.12", "192.168.50.20", "192.168.50.30"})
        EXPECT_EQ(BrontelControl_LoginCount(device, 8000), 0) << device;
    // The logouts come before the clean-up.
    const std::vector<BrontelCall> journal = BrontelControl_Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().function, "BRONTEL_Cleanup");
    std::map<std::string, int> logouts;
    for (const BrontelCall& call : journal)
        if (call.function == "BRONTEL_Logout_V30" && call.result) ++logouts[call.device];
    EXPECT_EQ(logouts, (std::map<std::string, int>{{kEast, 1}, {kWest, 1}, {kMatrix, 1}, {kBoard, 1}, {kServer, 1}}));

    // The managers are empty; the frames stay.
    EXPECT_TRUE(AllDecoders().empty());
    Korvane::tagDecoderData record;
    EXPECT_FALSE(m_module.FindDecoderByLsh(1, &record));
    EXPECT_NE(m_module.CreateTvWall(), nullptr);
    // The rows stay.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 3);
}
