// Screen servers against simulated devices: the login that reads the controllers and keeps
// their rows (matched by controller number, placement kept across logouts and restarts), the
// failed logins, the login without reading controllers, removing, adding and finding
// controllers, and the login data.
#include "ScreenServerTestFixture.h"

#include "data/ScreenCtrlDataProcess.h"
#include "foundation/CError.h"

#include <QString>

using namespace Korvane;
using namespace screentest;
using Builder = CBrontelBlockBuilder;

namespace {

// Follows a controller handle: whether it was empty at each notification of its link.
class CHandleWatch : public CObserver {
public:
    // The watch subscribes to the link key of the handle, so it is told when the link changes. It
    // sees the same link as other handles to that controller.
    explicit CHandleWatch(const CHandle<CScreenCtrl>& handle) : m_handle(handle) { AddObservable(handle.GetLinkKey()); }
    ~CHandleWatch() override { RemoveAllObservables(); }
    // The state is taken during the notification itself. A list of exactly {true} thus means one
    // notification, with the handle already empty when it came.
    void Update() override { m_vcEmpty.push_back(m_handle.Empty()); }

    CHandle<CScreenCtrl> m_handle;
    std::vector<bool> m_vcEmpty;
};

}  // namespace

using ScreenServerTest = ScreenServerFixture;

TEST_F(ScreenServerTest, LoginReadsTheControllersAndStoresTheirRows)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    // Created after StoredServer has inserted the row, so it sees the writes of the login alone.
    RowWriteCounter serverWrites("TInfo_ScreenServer");
    EXPECT_EQ(server->GetScreenCtrlCount(), 0);
    EXPECT_EQ(server->GetDeviceKind(), 1);

    ASSERT_TRUE(server->Login());
    EXPECT_TRUE(server->IsLogin());
    // These are controller numbers in list order. Number 3 sits at position 1, and the calls below
    // that take a position use 1 for it.
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0, 3}));
    EXPECT_EQ(server->GetScreenServerData().wComPortNum, 4);
    // The stored port count differed from the device's 4, so the login wrote the server row, and
    // did so once.
    EXPECT_EQ(serverWrites.Updates(), 1);
    EXPECT_EQ(TestDatabases::QueryResourceSysInt(
                  "SELECT ComPortNum FROM TInfo_ScreenServer WHERE LSH = " + std::to_string(m_iServerLsh) + ";"),
              4);
    ASSERT_GE(server->GetSerialPorts().size(), 3u);
    EXPECT_EQ(server->GetSerialPorts()[0], 1);
    EXPECT_EQ(server->GetSerialPorts()[2], 5);
    // Places without a port hold 0.
    EXPECT_EQ(server->GetSerialPorts()[3], 0);

    const tagScreenCtrlData& north = server->GetScreenCtrlAt(0)->GetScreenCtrlData();
    EXPECT_STREQ(north.szName, "North wall");
    EXPECT_STREQ(north.szPortText, "COM01");
    // The text is put together from the type and the size: type 1 gives "Calvo", followed by rows
    // * columns.
    EXPECT_STREQ(north.szTypeText, "Calvo 3*2");
    EXPECT_EQ(north.uServerLsh, m_iServerLsh);
    EXPECT_EQ(north.uCtrlType, 1);
    // Type 1 takes no signal bases at login; its serial flag 0 has the serial block read.
    EXPECT_EQ(north.uSignalBase3, 0);
    EXPECT_EQ(north.uBaudRate, 6);
    EXPECT_EQ(north.uDataBit, 3);
    EXPECT_EQ(north.uStopBit, 1);
    EXPECT_EQ(north.uParity, 2);

    const tagScreenCtrlData& east = server->GetScreenCtrlAt(1)->GetScreenCtrlData();
    // All 32 name bytes of the block, unterminated there.
    EXPECT_STREQ(east.szName, "East wall of the control room 01");
    EXPECT_STREQ(east.szPortText, "COM12");
    EXPECT_STREQ(east.szTypeText, "Dernal 2*2");
    EXPECT_EQ(east.uSignalBase1, 4);
    EXPECT_EQ(east.uSignalBase2, 8);
    EXPECT_EQ(east.uSignalBase3, 16);
    // The serial settings stay 0 because the login did not ask for the serial block of this
    // controller.
    EXPECT_EQ(east.uBaudRate, 0);

    // The serial block was read for controller 0 only.
    std::vector<int> serialChannels;
    // Command 1042 reads the serial block. The other configuration reads of the login are in the
    // same journal and have to be sorted out.
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_GetDVRConfig"))
        if (call.command == 1042) serialChannels.push_back(call.channel);
    EXPECT_EQ(serialChannels, (std::vector<int>{0}));

    ASSERT_EQ(CtrlRowCount(m_iServerLsh), 2);
    const StoredCtrl row0 = CtrlRow(m_iServerLsh, 0);
    const StoredCtrl row3 = CtrlRow(m_iServerLsh, 3);
    // The key of the inserted row is put back into the controller's record, which is how later
    // updates find the row.
    EXPECT_EQ(row0.lsh, north.uLsh);
    EXPECT_EQ(row0.name, "North wall");
    EXPECT_EQ(row0.ctrlType, 1);
    EXPECT_EQ(row0.portNum, 1);
    EXPECT_EQ(row0.rows, 3);
    EXPECT_EQ(row0.columns, 2);
    EXPECT_EQ(row3.lsh, east.uLsh);
    EXPECT_EQ(row3.name, "East wall of the control room 01");
    EXPECT_EQ(row3.ctrlType, 3);
    EXPECT_EQ(row3.portNum, 12);

    // The controllers have the login id; their wall size waits for the signals or CheckLogin.
    EXPECT_EQ(server->GetScreenCtrlAt(0)->GetLoginID(), server->GetUserID());
    EXPECT_EQ(server->GetScreenCtrlAt(0)->GetWallWidth(), -1);

    // A second login reads nothing and keeps the list.
    const CHandle<CScreenCtrl> first = server->GetScreenCtrlAt(0);
    BrontelControl_ClearJournal();
    EXPECT_TRUE(server->Login());
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_TRUE(server->GetScreenCtrlAt(0) == first);
}

TEST_F(ScreenServerTest, AServerWithoutControllersEndsWithAnEmptyList)
{
    AddDevice(ServerDesc({}));
    auto server = StoredServer();
    // No controllers is a valid answer, not a failed login.
    ASSERT_TRUE(server->Login());
    EXPECT_EQ(server->GetScreenCtrlCount(), 0);
    EXPECT_EQ(CtrlRowCount(m_iServerLsh), 0);
}

TEST_F(ScreenServerTest, LogoutAndLoginKeepTheRowsAndTheirPlacement)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());
    const int key0 = server->GetScreenCtrlAt(0)->GetScreenCtrlID();
    const int key3 = server->GetScreenCtrlAt(1)->GetScreenCtrlID();
    // The placement goes directly to the database and the server's records do not know it. A login
    // that rewrote these columns from memory would lose it.
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(key0, 7, 1, 2);
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(key3, 7, 0, 4);

    // Taken before the logout to tell the two steps apart: logging out leaves this controller in
    // place, the next login replaces it and empties the handle.
    const CHandle<CScreenCtrl> before = server->GetScreenCtrlAt(0);
    server->Logout();
    EXPECT_FALSE(server->IsLogin());
    EXPECT_EQ(BrontelControl_LoginCount(Address(), 8000), 0);
    // The controllers stay listed, without a login id, like those of a server just loaded.
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0, 3}));
    EXPECT_FALSE(before.Empty());
    EXPECT_EQ(before->GetLoginID(), -1);
    EXPECT_EQ(CtrlRowCount(m_iServerLsh), 2);

    ASSERT_TRUE(server->Login());
    EXPECT_TRUE(before.Empty());
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0, 3}));
    // The new objects take over the old keys, because rows are matched by controller number.
    // Another key here would mean a new row without the placement.
    EXPECT_EQ(server->GetScreenCtrlAt(0)->GetScreenCtrlID(), key0);
    EXPECT_EQ(server->GetScreenCtrlAt(1)->GetScreenCtrlID(), key3);
    ASSERT_EQ(CtrlRowCount(m_iServerLsh), 2);
    const StoredCtrl row0 = CtrlRow(m_iServerLsh, 0);
    EXPECT_EQ(row0.lsh, key0);
    EXPECT_EQ(row0.backLsh, 7);
    EXPECT_EQ(row0.x, 1);
    EXPECT_EQ(row0.y, 2);
    const StoredCtrl row3 = CtrlRow(m_iServerLsh, 3);
    EXPECT_EQ(row3.backLsh, 7);
    EXPECT_EQ(row3.y, 4);
}

TEST_F(ScreenServerTest, ARestartTakesTheStoredControllersAndKeepsTheirPlacement)
{
    AddDevice(ServerDesc());
    tagScreenServerData record = ServerRecord();
    int key0 = -1;
    {
        // The inner scope ends the first server's life while it is logged in, as a program exit
        // would; its destructor has to log out.
        auto server = StoredServer(record);
        ASSERT_TRUE(server->Login());
        key0 = server->GetScreenCtrlAt(0)->GetScreenCtrlID();
        ScreenCtrlDataProcess::UpdateScreenCtrlPosition(key0, 3, 2, 1);
    }
    EXPECT_EQ(BrontelControl_LoginCount(Address(), 8000), 0);

    std::vector<tagScreenServerData> rows;
    ScreenServerDataProcess::GetAllScreenServers(rows);
    ASSERT_EQ(rows.size(), 1u);
    // Building a server from a stored row also loads its controller rows, so the list is filled
    // before there is any login.
    CScreenServer server(rows[0]);
    EXPECT_FALSE(server.IsLogin());
    EXPECT_EQ(server.GetDecoderID(), m_iServerLsh);
    EXPECT_STREQ(server.GetDecoderData().szName, "screens-north");
    // Reading the row through the data class gives back the usable password, which the login below
    // needs.
    EXPECT_STREQ(server.GetDecoderData().szUserPwd, Password());
    EXPECT_EQ(server.GetDeviceKind(), 1);
    EXPECT_STREQ(server.GetDecoderData().szIdentifier, "Screen Server");
    ASSERT_EQ(CtrlNumbers(server), (std::vector<int>{0, 3}));
    const tagScreenCtrlData& stored = server.GetScreenCtrlAt(0)->GetScreenCtrlData();
    EXPECT_EQ(stored.uLsh, key0);
    EXPECT_STREQ(stored.szPortText, "COM01");
    EXPECT_STREQ(stored.szTypeText, "Calvo 3*2");
    // Controllers loaded from rows have no login id until the server logs in.
    EXPECT_EQ(server.GetScreenCtrlAt(0)->GetLoginID(), -1);

    ASSERT_TRUE(server.Login());
    // The login replaces the loaded controllers by those read from the device, yet finds their
    // rows by number and keeps key and placement.
    EXPECT_EQ(server.GetScreenCtrlAt(0)->GetScreenCtrlID(), key0);
    EXPECT_EQ(CtrlRowCount(m_iServerLsh), 2);
    const StoredCtrl row0 = CtrlRow(m_iServerLsh, 0);
    EXPECT_EQ(row0.backLsh, 3);
    EXPECT_EQ(row0.x, 2);
    EXPECT_EQ(row0.y, 1);
}

TEST_F(ScreenServerTest, LoginAddsNewControllersAndRemovesVanishedOnes)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());
    const int key0 = server->GetScreenCtrlAt(0)->GetScreenCtrlID();
    const int key3 = server->GetScreenCtrlAt(1)->GetScreenCtrlID();
    // Rows the device cannot have: a second row of controller 0 and a number past 15.
    tagScreenCtrlData extra;
    // The table accepts both rows, so the login has to sort them out. Four rows now belong to this
    // server: 0, 3, a second 0 and 1000.
    extra.uServerLsh = m_iServerLsh;
    extra.uCtrlNo = 0;
    ScreenCtrlDataProcess::AddScreenCtrl(extra);
    extra.uCtrlNo = 1000;
    ScreenCtrlDataProcess::AddScreenCtrl(extra);
    server->Logout();

    BrontelScreenCtrlDesc renamed = NorthCtrl();
    renamed.name = "North wall B";
    BrontelScreenCtrlDesc added = EastCtrl();
    added.number = 5;
    added.name = "West";
    // The device now reports a renamed controller 0 and a new 5, and no longer has 3.
    ReplaceDevice(ServerDesc({renamed, added}));

    ASSERT_TRUE(server->Login());
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0, 5}));
    // Of the two rows for controller 0 the first one survives, and with it the key that other
    // tables may refer to.
    EXPECT_EQ(server->GetScreenCtrlAt(0)->GetScreenCtrlID(), key0);
    // Four rows less the second 0, the 3 and the 1000, plus the new 5, make two.
    EXPECT_EQ(CtrlRowCount(m_iServerLsh), 2);
    EXPECT_EQ(CtrlRow(m_iServerLsh, 0).name, "North wall B");
    // CtrlRow gives a key of -1 when there is no such row.
    EXPECT_EQ(CtrlRow(m_iServerLsh, 3).lsh, -1);
    // Asked by key, this also shows that the row of controller 3 was deleted and not reused for
    // controller 5.
    EXPECT_EQ(TestDatabases::QueryResourceSysInt(
                  "SELECT COUNT(*) FROM TInfo_ScreenCtrl WHERE LSH = " + std::to_string(key3) + ";"),
              0);
    const StoredCtrl row5 = CtrlRow(m_iServerLsh, 5);
    EXPECT_EQ(row5.lsh, server->GetScreenCtrlAt(1)->GetScreenCtrlID());
    EXPECT_EQ(row5.name, "West");
}

TEST_F(ScreenServerTest, AControllerThatCannotBeReadKeepsItsRow)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());
    const int key3 = server->GetScreenCtrlAt(1)->GetScreenCtrlID();
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(key3, 5, 1, 1);
    server->Logout();

    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    rule.command = 1601;
    // The channel carries the controller number in its high word, so the rule hits controller 3
    // and lets the reads of the other numbers pass.
    rule.channel = 3 << 16;
    rule.error = BRONTEL_ERR_TIMEOUT;
    rule.count = 1;
    rule.apply = true;  // the block arrives, the call still fails: it counts as unread
    BrontelControl_InjectFailure(rule);

    ASSERT_TRUE(server->Login());
    // The login succeeds without the unread controller, which is simply not listed this time.
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0}));
    // A failed read says nothing about whether the controller exists, so its row must stay.
    // Deleting it as if the controller had vanished would lose the placement.
    EXPECT_EQ(CtrlRow(m_iServerLsh, 3).lsh, key3);
    EXPECT_EQ(CtrlRow(m_iServerLsh, 3).backLsh, 5);

    server->Logout();
    // The rule applied once and is used up, so this login reads controller 3 again and joins it to
    // its old row.
    ASSERT_TRUE(server->Login());
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0, 3}));
    EXPECT_EQ(server->GetScreenCtrlAt(1)->GetScreenCtrlID(), key3);
}

TEST_F(ScreenServerTest, AControllerWhoseSizeCannotBeReadKeepsItsStoredSize)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());
    // Taken as the reference for the end of the test; the two assertions make sure that a kept
    // size can be told from a zeroed one.
    const StoredCtrl stored = CtrlRow(m_iServerLsh, 0);
    ASSERT_GT(stored.rows, 0);
    ASSERT_GT(stored.columns, 0);
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(int(stored.lsh), 5, 1, 1);
    server->Logout();

    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    // Command 1611 reads the display block, which holds rows and columns. The controller block
    // itself is still read, so the controller is listed as usual.
    rule.command = 1611;
    rule.channel = 0;
    rule.error = BRONTEL_ERR_TIMEOUT;
    rule.count = 1;
    BrontelControl_InjectFailure(rule);

    ASSERT_TRUE(server->Login());
    const StoredCtrl row = CtrlRow(m_iServerLsh, 0);
    EXPECT_EQ(row.lsh, stored.lsh);
    // A size that could not be read must not overwrite the stored one with zeros.
    EXPECT_EQ(row.rows, stored.rows);
    EXPECT_EQ(row.columns, stored.columns);
    EXPECT_EQ(row.backLsh, 5);
    const tagScreenCtrlData data = server->GetScreenCtrlAt(0)->GetScreenCtrlData();
    // The record in memory takes the stored size too, so a later write of the row cannot bring
    // zeros back.
    EXPECT_EQ(data.uRowNum, stored.rows);
    EXPECT_EQ(data.uColumnNum, stored.columns);
}

TEST_F(ScreenServerTest, FailedLoginsReportFailureAndLeaveNoLoginOpen)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();

    // A wrong password.
    BrontelControl_SetCredentials(Address(), 8000, "admin", "other");
    EXPECT_FALSE(server->Login());
    EXPECT_FALSE(server->CheckLogin());
    EXPECT_FALSE(server->IsLogin());
    EXPECT_EQ(CtrlRowCount(m_iServerLsh), 0);
    BrontelControl_SetCredentials(Address(), 8000, "admin", Password());

    // The ability read fails after the device login: logged out again, for both logins.
    for (bool check : {false, true}) {
        SCOPED_TRACE(check ? "CheckLogin" : "Login");
        // One failure per round: it comes after the device has accepted the login, so the server
        // holds an open login that it has to give back.
        BrontelControl_FailNext("BRONTEL_GetDeviceAbility", BRONTEL_ERR_BUSY, 1);
        EXPECT_FALSE(check ? server->CheckLogin() : server->Login());
        EXPECT_FALSE(server->IsLogin());
        EXPECT_EQ(server->GetUserID(), -1);
        // Counted on the device's side, since a forgotten logout would not show in the server's
        // own state.
        EXPECT_EQ(BrontelControl_LoginCount(Address(), 8000), 0);
        EXPECT_EQ(server->GetScreenCtrlCount(), 0);
    }

    // The next login reads the controllers.
    ASSERT_TRUE(server->Login());
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0, 3}));
}

TEST_F(ScreenServerTest, CheckLoginGivesTheStoredControllersTheLoginAndTheirWallSize)
{
    AddDevice(ServerDesc());
    {
        // This server's login fills the rows that the second one is built from, and its end closes
        // the login.
        auto first = StoredServer();
        ASSERT_TRUE(first->Login());
    }
    std::vector<tagScreenServerData> rows;
    ScreenServerDataProcess::GetAllScreenServers(rows);
    ASSERT_EQ(rows.size(), 1u);
    CScreenServer server(rows[0]);
    RowWriteCounter serverWrites("TInfo_ScreenServer");
    RowWriteCounter ctrlWrites("TInfo_ScreenCtrl");
    // Counters and journal start after the rows are loaded, so what they show belongs to
    // CheckLogin.
    BrontelControl_ClearJournal();

    ASSERT_TRUE(server.CheckLogin());
    EXPECT_TRUE(server.IsLogin());
    EXPECT_EQ(server.GetDecoderID(), m_iServerLsh);
    EXPECT_EQ(server.GetScreenServerData().wComPortNum, 4);
    // CheckLogin takes the controllers from the rows and does not compare them with the device. It
    // therefore writes nothing and, as the last of these checks shows, reads no controller block.
    EXPECT_EQ(serverWrites.All(), 0);
    EXPECT_EQ(ctrlWrites.All(), 0);
    EXPECT_EQ(CallsOf("BRONTEL_GetDVRConfig", 1601), 0);

    CHandle<CScreenCtrl> north = server.GetScreenCtrlAt(0);
    // The loaded controllers are given the new login id; without it they would refuse to ask the
    // device.
    EXPECT_EQ(north->GetLoginID(), server.GetUserID());
    // 3 rows x 2 columns of 1920 x 1080 screens: the rows scale the width.
    EXPECT_EQ(north->GetWallWidth(), 5760);
    EXPECT_EQ(north->GetWallHeight(), 2160);
    CHandle<CScreenCtrl> east = server.GetScreenCtrlAt(1);
    // Each controller's size comes from its own display block, here 2 x 2 screens of 1280 x 720.
    EXPECT_EQ(east->GetWallWidth(), 2 * 1280);
    EXPECT_EQ(east->GetWallHeight(), 2 * 720);

    // Logged in: true at once, nothing sent.
    BrontelControl_ClearJournal();
    EXPECT_TRUE(server.CheckLogin());
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(ScreenServerTest, HandlesAreEmptyBeforeTheirControllersGo)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());
    CHandleWatch atRelogin(server->GetScreenCtrlAt(0));
    server->Logout();
    ASSERT_TRUE(server->Login());
    // A single entry after a logout and a login: the logout does not notify, and the login empties
    // the handle when it replaces the controller.
    EXPECT_EQ(atRelogin.m_vcEmpty, (std::vector<bool>{true}));

    CHandleWatch atRemoval(server->GetScreenCtrlAt(1));
    CHandleWatch atDestruction(server->GetScreenCtrlAt(0));
    // The argument is the position in the list, so this removes controller number 3.
    ASSERT_TRUE(server->RemoveScreenCtrl(1));
    EXPECT_EQ(atRemoval.m_vcEmpty, (std::vector<bool>{true}));
    // Destroying the server empties the handles to its remaining controllers, so an observer that
    // outlives the server finds no dangling controller.
    server.reset();
    EXPECT_EQ(atDestruction.m_vcEmpty, (std::vector<bool>{true}));
    EXPECT_EQ(BrontelControl_LoginCount(Address(), 8000), 0);
}

TEST_F(ScreenServerTest, RemovingAControllerMarksItAbsentAndDeletesItsRow)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());
    // Logged out on purpose: removing a controller has to log in by itself when there is something
    // to send.
    server->Logout();

    // A position past the end: nothing is sent, not even a login.
    BrontelControl_ClearJournal();
    EXPECT_FALSE(server->RemoveScreenCtrl(2));
    EXPECT_FALSE(server->RemoveScreenCtrl(-1));
    EXPECT_TRUE(BrontelControl_Journal().empty());

    // The device refuses: the controller and its row stay.
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_NO_RIGHT, 1);
    EXPECT_FALSE(server->RemoveScreenCtrl(1));
    // The login made for the removal stays open after the device has refused.
    EXPECT_TRUE(server->IsLogin());
    EXPECT_EQ(server->GetScreenCtrlCount(), 2);
    EXPECT_EQ(CtrlRowCount(m_iServerLsh), 2);

    const int key3 = server->GetScreenCtrlAt(1)->GetScreenCtrlID();
    BrontelControl_ClearJournal();
    ASSERT_TRUE(server->RemoveScreenCtrl(1));
    const std::vector<BrontelCall> writes = BrontelControl_Journal("BRONTEL_SetDVRConfig");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].command, 1602);
    // The write is addressed by controller number, 3 << 16 = 196608, and not by list position 1.
    EXPECT_EQ(writes[0].channel, 3 << 16);
    ASSERT_EQ(writes[0].in.size(), 296u);
    EXPECT_EQ(Builder::U32(writes[0].in, 0), 296u);
    // Byte 4 is the presence flag. Removal is a write of the controller block with this flag at 0;
    // the simulator's copy, checked next, has taken it over.
    EXPECT_EQ(Builder::U8(writes[0].in, 4), 0);
    EXPECT_EQ(Builder::U8(BrontelControl_GetConfig(Address(), 8000, 1601, 3 << 16), 4), 0);
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0}));
    EXPECT_TRUE(server->FindScreenCtrlByID(key3).Empty());
    EXPECT_EQ(CtrlRow(m_iServerLsh, 3).lsh, -1);
    EXPECT_EQ(CtrlRowCount(m_iServerLsh), 1);
}

TEST_F(ScreenServerTest, AddingAndChangingControllers)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());

    // The record starts without a controller number or a row key; the number is chosen by
    // AddScreenCtrl.
    tagScreenCtrlData record;
    CopyToField(record.szName, "South");
    record.uCtrlType = 2;
    record.uPortNum = 7;
    record.uBaudRate = 5;
    record.uDataBit = 3;
    record.uStopBit = 0;
    record.uParity = 1;
    BrontelControl_ClearJournal();
    // With false, the call may add a controller. The record goes both ways and comes back with the
    // number, the server's key and the port text.
    ASSERT_TRUE(server->AddScreenCtrl(record, false));
    // Numbers 0 and 3 are taken: the lowest free one is 1.
    EXPECT_EQ(record.uCtrlNo, 1);
    EXPECT_EQ(record.uServerLsh, m_iServerLsh);
    EXPECT_STREQ(record.szPortText, "COM07");
    // A new controller goes to the end of the list and is not sorted in by number: number 1 is at
    // position 2.
    EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(server->GetScreenCtrlAt(2)->GetLoginID(), server->GetUserID());
    // No row yet: the caller inserts it with the display configuration.
    EXPECT_EQ(CtrlRowCount(m_iServerLsh), 2);

    const std::vector<uint8_t> ctrlBlock = BrontelControl_GetConfig(Address(), 8000, 1601, 1 << 16);
    EXPECT_EQ(Builder::U8(ctrlBlock, 4), 1);
    EXPECT_EQ(Builder::U8(ctrlBlock, 6), 2);
    EXPECT_EQ(Builder::Text(ctrlBlock, 60, 32), "South");
    EXPECT_EQ(Builder::U8(ctrlBlock, 92), 7);
    std::vector<int> serialChannels;
    // Command 1043 writes the serial block. Its channel also holds the port in the low word, 65536
    // + 7 = 65543, while reading it back below takes the controller number alone.
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_SetDVRConfig"))
        if (call.command == 1043) serialChannels.push_back(call.channel);
    EXPECT_EQ(serialChannels, (std::vector<int>{(1 << 16) | 7}));
    const std::vector<uint8_t> serialBlock = BrontelControl_GetConfig(Address(), 8000, 1042, 1 << 16);
    EXPECT_EQ(Builder::U32(serialBlock, 4), 5u);
    EXPECT_EQ(Builder::U8(serialBlock, 8), 3);
    EXPECT_EQ(Builder::U8(serialBlock, 10), 1);

    CHandle<CScreenCtrl> south = server->GetScreenCtrlAt(2);
    // The closing false makes this call insert the row instead of updating one, and the controller
    // has a key from here on.
    ASSERT_TRUE(south->SetScreenCtrlCfg(2, 4, static_cast<int>(Format1080P()), 1, false));
    EXPECT_GE(south->GetScreenCtrlID(), 0);
    EXPECT_STREQ(south->GetScreenCtrlData().szTypeText, "Dernal 2*4");
    EXPECT_EQ(CtrlRow(m_iServerLsh, 1).lsh, south->GetScreenCtrlID());
    EXPECT_EQ(CtrlRow(m_iServerLsh, 1).columns, 4);

    // A record with the number of a listed controller changes that controller and its row.
    const int key3 = server->GetScreenCtrlAt(1)->GetScreenCtrlID();
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(key3, 9, 1, 0);
    // The copy keeps number 3 and the row key. The listed number makes the call below a change
    // even though its flag is false.
    tagScreenCtrlData change = server->GetScreenCtrlAt(1)->GetScreenCtrlData();
    CopyToField(change.szName, "East renamed");
    change.uPortNum = 13;
    ASSERT_TRUE(server->AddScreenCtrl(change, false));
    EXPECT_EQ(server->GetScreenCtrlCount(), 3);
    EXPECT_EQ(server->GetScreenCtrlAt(1)->GetScreenCtrlID(), key3);
    EXPECT_STREQ(server->GetScreenCtrlAt(1)->GetScreenCtrlData().szPortText, "COM13");
    const StoredCtrl row3 = CtrlRow(m_iServerLsh, 3);
    EXPECT_EQ(row3.name, "East renamed");
    EXPECT_EQ(row3.portNum, 13);
    // The row is updated for name and port, and the placement set above is still there.
    EXPECT_EQ(row3.backLsh, 9);

    // Changing a controller that is not listed sends nothing.
    tagScreenCtrlData unknown = record;
    unknown.uCtrlNo = 9;
    BrontelControl_ClearJournal();
    // With true, the record must belong to a listed controller; number 9 does not, so the call
    // ends before any write.
    EXPECT_FALSE(server->AddScreenCtrl(unknown, true));
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_SetDVRConfig").empty());

    // The device refuses the controller block: nothing is added.
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_BUSY, 1);
    tagScreenCtrlData refused = record;
    refused.uCtrlNo = 1000;
    EXPECT_FALSE(server->AddScreenCtrl(refused, false));
    EXPECT_EQ(server->GetScreenCtrlCount(), 3);
}

TEST_F(ScreenServerTest, FindingControllersByKeyNameAndPort)
{
    BrontelScreenCtrlDesc north = NorthCtrl();
    BrontelScreenCtrlDesc east = EastCtrl();
    // Two controllers on one port make the excluded number matter: a search can pass over one and
    // still find the other.
    east.portNo = north.portNo;
    BrontelScreenCtrlDesc west = EastCtrl();
    west.number = 6;
    west.name = "West";
    west.portNo = 2;
    AddDevice(ServerDesc({north, east, west}));
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());
    const CHandle<CScreenCtrl> c0 = server->GetScreenCtrlAt(0);
    const CHandle<CScreenCtrl> c3 = server->GetScreenCtrlAt(1);
    const CHandle<CScreenCtrl> c6 = server->GetScreenCtrlAt(2);

    EXPECT_TRUE(server->FindScreenCtrlByID(c3->GetScreenCtrlID()) == c3);
    EXPECT_TRUE(server->FindScreenCtrlByID(-1).Empty());
    EXPECT_TRUE(server->GetScreenCtrlAt(3).Empty());
    EXPECT_TRUE(server->GetScreenCtrlAt(-1).Empty());

    struct Case {
        int port;
        // A controller number, not a list position; -1 excludes none. A caller that changes a
        // controller can thus check for conflicts without meeting that controller itself.
        int excluded;
        CHandle<CScreenCtrl> expected;
    };
    // With two matches the first in the list wins, so port 1 gives c0. Excluding 0 gives c3, while
    // excluding 3 changes nothing. Port 2 has just c6, so excluding 6 leaves an empty handle.
    const Case portCases[] = {
        {1, -1, c0},
        {1, 0, c3},
        {1, 3, c0},
        {2, -1, c6},
        {2, 6, CHandle<CScreenCtrl>()},
        {9, -1, CHandle<CScreenCtrl>()},
    };
    for (const Case& c : portCases) {
        SCOPED_TRACE(QString("port %1 excluding %2").arg(c.port).arg(c.excluded).toStdString());
        const CHandle<CScreenCtrl> found = server->FindScreenCtrlByPort(c.port, c.excluded);
        EXPECT_EQ(found.Empty(), c.expected.Empty());
        // Two empty handles are compared by their emptiness alone; identity is checked where a
        // controller is expected.
        if (!c.expected.Empty()) {
            EXPECT_TRUE(found == c.expected);
        }
    }

    EXPECT_TRUE(server->FindScreenCtrlByName("West", -1) == c6);
    EXPECT_TRUE(server->FindScreenCtrlByName("West", 6).Empty());
    // Names are compared with their case, and as a whole: the next search shows that the beginning
    // of "North wall" is not enough.
    EXPECT_TRUE(server->FindScreenCtrlByName("west", -1).Empty());
    EXPECT_TRUE(server->FindScreenCtrlByName("North", -1).Empty());
}

TEST_F(ScreenServerTest, LoginDataChangesOnlyWhileLoggedOut)
{
    AddDevice(ServerDesc());
    auto server = StoredServer();
    ASSERT_TRUE(server->Login());
    // Refused because the open login belongs to the old address and user.
    EXPECT_FALSE(server->SetLoginInfo("renamed", "10.30.0.6", 8001, "operator", "new-Pass2"));
    server->Logout();

    // Each row leaves a different text empty, so each of the four is shown to be required.
    const char* const empty[][4] = {
        {"", "10.30.0.6", "operator", "new-Pass2"},
        {"renamed", "", "operator", "new-Pass2"},
        {"renamed", "10.30.0.6", "", "new-Pass2"},
        {"renamed", "10.30.0.6", "operator", ""},
    };
    for (const auto& texts : empty)
        EXPECT_FALSE(server->SetLoginInfo(texts[0], texts[1], 8001, texts[2], texts[3]));
    // A refused call must not have taken over the texts that were filled.
    EXPECT_STREQ(server->GetDecoderData().szName, "screens-north");

    const std::string longName(70, 'n');
    // A name that is too long is not refused; it is cut to the 64 characters that the record
    // holds.
    ASSERT_TRUE(server->SetLoginInfo(longName, "10.30.0.6", 8001, "operator", "new-Pass2"));
    const tagDecoderData decoder = server->GetDecoderData();
    EXPECT_EQ(std::string(decoder.szName), longName.substr(0, 64));
    EXPECT_STREQ(decoder.szAddress, "10.30.0.6");
    EXPECT_EQ(decoder.wPort, 8001);
    EXPECT_STREQ(decoder.szUserName, "operator");
    EXPECT_STREQ(decoder.szUserPwd, "new-Pass2");
    // The login data is held in two records, the decoder's and the screen server's, and a change
    // has to reach both or they would disagree.
    EXPECT_STREQ(server->GetScreenServerData().szAddress, "10.30.0.6");
    EXPECT_EQ(server->GetScreenServerData().wPort, 8001);

    std::vector<tagScreenServerData> rows;
    ScreenServerDataProcess::GetAllScreenServers(rows);
    ASSERT_EQ(rows.size(), 1u);
    // The row gets the cut name, so a restart shows the same name as the running server.
    EXPECT_EQ(std::string(rows[0].szName), longName.substr(0, 64));
    EXPECT_STREQ(rows[0].szAddress, "10.30.0.6");
    EXPECT_EQ(rows[0].wPort, 8001);
    EXPECT_STREQ(rows[0].szUserPwd, "new-Pass2");
    // The password is not stored in the clear.
    EXPECT_EQ(TestDatabases::QueryResourceSysText("SELECT UserPwd FROM TInfo_ScreenServer;").find("new-Pass2"),
              std::string::npos);
}

TEST_F(ScreenServerTest, ANewServerFromADecoderRecord)
{
    tagDecoderData data;
    data.uLsh = 12;
    CopyToField(data.szName, "screens-new");
    CopyToField(data.szAddress, Address());
    CopyToField(data.szUserName, "admin");
    CopyToField(data.szUserPwd, Password());
    data.wPort = 8002;
    data.uLoginType = 1;
    CScreenServer server(data);
    // The kind comes from the class: the record passed in does not set it.
    EXPECT_EQ(server.GetDeviceKind(), 1);
    EXPECT_FALSE(server.IsLogin());
    EXPECT_EQ(server.GetScreenCtrlCount(), 0);
    const tagScreenServerData& record = server.GetScreenServerData();
    EXPECT_EQ(record.uLsh, 12);
    EXPECT_STREQ(record.szName, "screens-new");
    EXPECT_STREQ(record.szAddress, Address());
    EXPECT_STREQ(record.szUserPwd, Password());
    EXPECT_EQ(record.wPort, 8002);
    EXPECT_EQ(record.uLoginType, 1);

    CScreenServer empty;
    EXPECT_EQ(empty.GetScreenCtrlCount(), 0);
    // A key of -1 means that the server has no row.
    EXPECT_EQ(empty.GetScreenServerData().uLsh, -1);
}

TEST_F(ScreenServerTest, ALoginWhoseRowWriteFailsIsUndoneAndTheNextLoginRepairsIt)
{
    struct Case {
        const char* what;
        // The part of a trigger that says which write to refuse. The server row already exists and
        // is updated by a login, while the controllers have no rows yet and are inserted.
        const char* trigger;
    } cases[] = {
        {"server row", "BEFORE UPDATE ON TInfo_ScreenServer"},
        {"controller row", "BEFORE INSERT ON TInfo_ScreenCtrl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds use the same databases and the same device, so each starts from a cleared
        // simulator and empty tables.
        BrontelControl_Reset();
        TestDatabases::ExecResourceSys("DELETE FROM TInfo_ScreenCtrl; DELETE FROM TInfo_ScreenServer;");
        AddDevice(ServerDesc());
        auto server = StoredServer();
        // Created after StoredServer, whose own insert has to go through, so that the first
        // refused write is one made by the login.
        TestDatabases::ExecResourceSys(std::string("CREATE TRIGGER TestRefuse ") + c.trigger +
                                       " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        // A row that cannot be written is reported by an exception, unlike a device failure, which
        // makes Login return false.
        EXPECT_THROW(server->Login(), CError);
        EXPECT_FALSE(server->IsLogin());
        // The device login was already open when the exception came and has to be closed on that
        // path too.
        EXPECT_EQ(BrontelControl_LoginCount(Address(), 8000), 0);
        TestDatabases::ExecResourceSys("DROP TRIGGER TestRefuse;");

        ASSERT_TRUE(server->Login());
        EXPECT_EQ(CtrlNumbers(*server), (std::vector<int>{0, 3}));
        EXPECT_EQ(server->GetScreenCtrlAt(0)->GetLoginID(), server->GetUserID());
        EXPECT_EQ(CtrlRowCount(m_iServerLsh), 2);
        // The failed login had already learned the port count. The next one must still write it,
        // so a value known in memory must not pass for one that is stored.
        EXPECT_EQ(TestDatabases::QueryResourceSysInt(
                      "SELECT ComPortNum FROM TInfo_ScreenServer WHERE LSH = " + std::to_string(m_iServerLsh) + ";"),
                  4);
        // Exactly one login is open: the failed attempt left none behind.
        EXPECT_EQ(BrontelControl_LoginCount(Address(), 8000), 1);
    }
}

TEST_F(ScreenServerTest, ALoginThatFindsNothingChangedWritesNoRow)
{
    AddDevice(ServerDesc());
    {
        auto first = StoredServer();
        // This login brings the rows up to date, so the second server finds nothing that differs.
        ASSERT_TRUE(first->Login());
    }
    const std::string password = TestDatabases::QueryResourceSysText(
        "SELECT UserPwd FROM TInfo_ScreenServer WHERE LSH = " + std::to_string(m_iServerLsh) + ";");
    std::vector<tagScreenServerData> rows;
    ScreenServerDataProcess::GetAllScreenServers(rows);
    ASSERT_EQ(rows.size(), 1u);
    CScreenServer server(rows[0]);

    // The next start-up runs from data it may only read.
    TestDatabases::ExecResourceSys("PRAGMA query_only = 1;");
    // The result is kept and asserted after writing is allowed again, so a failed assertion does
    // not leave the connection read-only.
    const bool loggedIn = server.Login();
    TestDatabases::ExecResourceSys("PRAGMA query_only = 0;");
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(CtrlNumbers(server), (std::vector<int>{0, 3}));
    EXPECT_EQ(TestDatabases::QueryResourceSysText(
                  "SELECT UserPwd FROM TInfo_ScreenServer WHERE LSH = " + std::to_string(m_iServerLsh) + ";"),
              password);

    // A controller that the device reports otherwise has its row rewritten.
    server.Logout();
    BrontelScreenServerDesc changed = ServerDesc();
    // Controller 0 goes from 3 rows to 4; the rest of the description stays the same.
    changed.controllers[0].rows = 4;
    ReplaceDevice(changed);
    RowWriteCounter ctrlWrites("TInfo_ScreenCtrl");
    RowWriteCounter serverWrites("TInfo_ScreenServer");
    ASSERT_TRUE(server.Login());
    // One update: just the row of the changed controller is written, and that of controller 3 is
    // left alone.
    EXPECT_EQ(ctrlWrites.Updates(), 1);
    EXPECT_EQ(ctrlWrites.Inserts() + ctrlWrites.Deletes(), 0);
    // The port count is still 4, so the server row has no reason to be written.
    EXPECT_EQ(serverWrites.All(), 0);
    EXPECT_EQ(CtrlRow(m_iServerLsh, 0).rows, 4);
}
