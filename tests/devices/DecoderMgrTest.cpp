// The decoder manager against stored rows and simulated devices: the load, every lookup, the
// checks and fills of a new decoder, adding and removing with their rows and handles, the
// patrol, the reconnection guard and the pass-throughs of output regions and streams on the wall.
#include "DeviceTestSupport.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "data/ScreenServerDataProcess.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderGuard.h"
#include "devices/CDecoderMgr.h"
#include "devices/CScreenCtrl.h"
#include "devices/CScreenServer.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/db/CSecretStore.h"

#include <BrontelControl.h>
#include <VektControl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Korvane;

namespace {

// Device, Record and ServerRecord share this password, so a stored row can log in to its simulated
// device unless a case changes one side on purpose.
const char* const kPassword = "mgr-Pass7";

BrontelDecoderDesc Device(const std::string& address, uint16_t type = 28, const std::string& serial = "")
{
    BrontelDecoderDesc desc;
    desc.address = address;
    desc.port = 8000;
    desc.user = "admin";
    desc.password = kPassword;
    desc.serial = serial.empty() ? "SN-" + address : serial;
    desc.deviceType = type;
    desc.decodeChannels = 4;
    desc.vga.count = 1;
    desc.bnc.count = 2;
    return desc;
}

// Builds the login data that match Device. The key uLsh keeps its default of -1 until an insertion
// fills it in, and several cases use that value to tell whether a row was written.
tagDecoderData Record(const std::string& name, const std::string& address, uint16_t port = 8000)
{
    tagDecoderData record;
    CopyToField(record.szName, name);
    CopyToField(record.szAddress, address);
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, kPassword);
    record.wPort = port;
    return record;
}

// A stored screen server "screens".
tagScreenServerData ServerRecord(const std::string& address)
{
    tagScreenServerData record;
    CopyToField(record.szName, "screens");
    CopyToField(record.szAddress, address);
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, kPassword);
    return record;
}

long long Count(const std::string& sql)
{
    return TestDatabases::QueryResourceSysInt(sql);
}

std::string Key(int key)
{
    return std::to_string(key);
}

// Follows a handle's link: whether the handle was empty at each notification.
class LinkWatcher : public CObserver {
public:
    // The handle is copied before its link key is observed, so the watcher follows the same link
    // as the caller's handle and its own copy is emptied along with it.
    explicit LinkWatcher(const HDecoder& decoder) : m_decoder(decoder) { AddObservable(m_decoder.GetLinkKey()); }
    // Unregisters while the members still exist, so no notification can reach a watcher whose
    // vector or hook is gone.
    ~LinkWatcher() override { RemoveAllObservables(); }
    void Update() override
    {
        // The state is recorded before the hook runs, so whatever the hook does in the manager
        // cannot change what this notification saw.
        m_vbEmpty.push_back(m_decoder.Empty());
        if (m_fnOnUpdate) m_fnOnUpdate();
    }

    HDecoder m_decoder;
    std::vector<bool> m_vbEmpty;
    std::function<void()> m_fnOnUpdate;
};

}  // namespace

// The manager is a single instance shared by all cases, as is the state of the simulators. Each
// case therefore starts and ends with the manager uninitialised and the simulators cleared, and
// works on its own databases in m_db.
class DecoderMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the case's body, so nothing runs against
        // databases that were not set up.
        ASSERT_TRUE(m_db.IsValid());
        BrontelControl_Reset();
        VektControl_ClearHosts();
        VektControl_SetHostsOnly(1);
        Manager()->UnInit();
    }

    void TearDown() override
    {
        // The manager lets go of its decoders before the simulator is reset, while the devices
        // they may be logged in to still exist. The member m_db is destroyed only after TearDown,
        // so the databases are still there too.
        Manager()->UnInit();
        BrontelControl_Reset();
        VektControl_ClearHosts();
        VektControl_SetHostsOnly(0);
    }

    static CDecoderMgr* Manager() { return CDecoderMgr::GetInstance(); }

    static void AddDevice(const BrontelDecoderDesc& desc)
    {
        // ASSERT leaves only this helper, not the calling case. A device that could not be added
        // is reported, but the case goes on without it.
        std::string error;
        ASSERT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
    }

    // A stored decoder in the manager.
    static HDecoder Add(tagDecoderData record)
    {
        // The record is a copy, so the key written into it does not reach the caller. Cases that
        // need the key ask the decoder with GetDecoderID(). The true asks for a row to be inserted
        // as well.
        HDecoder decoder = Manager()->AddDecoder(record, true);
        EXPECT_FALSE(decoder.Empty()) << record.szName;
        return decoder;
    }

    TestDatabases m_db;
};

// The rows are written straight through the data classes, behind the manager's back, and Init then
// has to build the list from the tables alone.
TEST_F(DecoderMgrTest, InitLoadsEveryStoredDecoderInTableOrderWithoutLoggingIn)
{
    AddDevice(Device("198.51.100.1"));
    tagDecoderData first = Record("first", "198.51.100.1");
    first.uVGAOutputNum = 1;
    DecoderDataProcess::AddDecoder(first);
    tagDecoderOutputData output;
    CopyToField(output.szName, "VGA01");
    // The insertion above has filled in the decoder's key, which ties the output row to it.
    // Inserting in the other order would leave the output without an owner.
    output.uDecoderLsh = first.uLsh;
    output.uOutputNo = 1;
    output.uOutputType = 1;
    DecoderOutputDataProcess::AddOutput(output);
    tagDecoderData joined = Record("joined", "198.51.100.2");
    // This stored type is what marks the decoder as waiting for a login after the load. The first
    // decoder leaves it at its default and is not pending.
    joined.wSubSysType = 701;
    DecoderDataProcess::AddDecoder(joined);

    // A decoder already listed goes: the list is rebuilt from the table.
    HDecoder old = Add(Record("old", "198.51.100.9"));
    ASSERT_TRUE(Manager()->Init());
    // Init drops the objects it finds, so handles taken before it become empty even when the same
    // row is loaded again as a new object.
    EXPECT_TRUE(old.Empty());

    std::vector<HDecoder> all;
    Manager()->GetAllDecoders(all);
    // "old" has its row, so it is loaded again, after the two stored before it.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_STREQ(all[0]->GetDecoderData().szName, "first");
    EXPECT_STREQ(all[1]->GetDecoderData().szName, "joined");
    EXPECT_STREQ(all[2]->GetDecoderData().szName, "old");
    EXPECT_EQ(all[0]->GetDecOutputCount(), 1);
    EXPECT_FALSE(all[0]->IsLoginPending());
    EXPECT_TRUE(all[1]->IsLoginPending());
    for (const HDecoder& decoder : all)
        EXPECT_FALSE(decoder->IsLogin());
    // Loading must not contact devices. The device of "first" is reachable, so a login attempt
    // would show up in this count.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), 0);
}

TEST_F(DecoderMgrTest, ReleaseLogsOutEmptiesEveryHandleAndForgetsTheList)
{
    AddDevice(Device("198.51.100.1"));
    HDecoder decoder = Add(Record("east", "198.51.100.1"));
    ASSERT_TRUE(decoder->Login());
    // A second handle to the same decoder, to show that releasing the list empties all the handles
    // to an object, not just the one returned by the add.
    HDecoder copy = Manager()->FindDecoderByID(decoder->GetDecoderID());
    // The recorder is attached to the object itself, not to a handle's link, so it also hears the
    // events sent during the deletion.
    EventRecorder<CDecoder> events(decoder.GetPtr());

    Manager()->Release();
    // The logout of every entry first, then the deletion's own.
    EXPECT_EQ(events.Events(), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_TRUE(decoder.Empty());
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(Manager()->GetDecoderCount(), 0);
    // The device itself no longer counts a session, so the logout reached it and was not just
    // noted in the object.
    EXPECT_EQ(BrontelControl_LoginCount("198.51.100.1", 8000), 0);
    // The row stays.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 1);
}

// Three decoders are listed: two at the same address with ports 8000 and 8001, and one that is a
// board in a matrix. Each lookup must pick the right one or give an empty handle.
TEST_F(DecoderMgrTest, EveryLookupFindsTheFirstMatchOrGivesAnEmptyHandle)
{
    AddDevice(Device("198.51.100.1", 28, "SER-EAST"));
    HDecoder east = Add(Record("east", "198.51.100.1"));
    HDecoder eastWide = Add(Record("east-wide", "198.51.100.1", 8001));
    tagDecoderData board = Record("board", "198.51.100.3");
    // The matrix key and slot make this decoder findable by slot, and they also keep it out of the
    // list of decoders without a matrix.
    board.uLshMatrix = 4;
    board.uSlotNum = 2;
    HDecoder matrixBoard = Add(board);
    // The serial SER-EAST is known only to the device, not to the stored record. The decoder
    // learns it at login, so the lookups by serial and by login id need this step first.
    ASSERT_TRUE(east->Login());
    const int loginId = east->GetUserID();

    // The handles are looked up while the table is built, so the login above must come before it.
    // The last row asks for login id -1 while two decoders are logged out, and neither of them may
    // be returned.
    struct Case {
        const char* what;
        HDecoder found;
        HDecoder expected;
    } cases[] = {
        {"key", Manager()->FindDecoderByID(eastWide->GetDecoderID()), eastWide},
        {"missing key", Manager()->FindDecoderByID(9999), HDecoder()},
        {"name", Manager()->FindDecoderByName("east"), east},
        {"name is whole", Manager()->FindDecoderByName("eas"), HDecoder()},
        {"name of another", Manager()->FindDecoderByName("east-wide"), eastWide},
        {"serial read at login", Manager()->FindDecoderBySN("SER-EAST"), east},
        {"serial unknown", Manager()->FindDecoderBySN("SER-NONE"), HDecoder()},
        {"address and port", Manager()->FindDecoderByAddress("198.51.100.1", 8001), eastWide},
        {"address first port", Manager()->FindDecoderByAddress("198.51.100.1", 8000), east},
        {"address other port", Manager()->FindDecoderByAddress("198.51.100.1", 9000), HDecoder()},
        {"empty address", Manager()->FindDecoderByAddress("", 8000), HDecoder()},
        {"login id", Manager()->FindDecoderByUserID(loginId), east},
        {"logged-out id", Manager()->FindDecoderByUserID(-1), HDecoder()},
    };
    for (const Case& c : cases) {
        if (c.expected.Empty())
            EXPECT_TRUE(c.found.Empty()) << c.what;
        else
            EXPECT_EQ(c.found, c.expected) << c.what;
    }

    HDecoder out = east;
    // When no board is in the slot the handle passed in keeps its old value, so callers must go by
    // the return value and not by whether the handle is empty.
    EXPECT_FALSE(Manager()->FindDecoderByMatrixSlot(4, 3, out));
    EXPECT_EQ(out, east);
    EXPECT_TRUE(Manager()->FindDecoderByMatrixSlot(4, 2, out));
    EXPECT_EQ(out, matrixBoard);

    std::vector<HDecoder> standalone(1);
    Manager()->GetDecodersWithoutMatrix(standalone);
    EXPECT_EQ(standalone.size(), 3u);  // appended after the entry there
    EXPECT_EQ(standalone[1], east);
    EXPECT_EQ(standalone[2], eastWide);

    HDecoder at;
    Manager()->GetDecoderAt(at, 2);
    EXPECT_EQ(at, matrixBoard);
    // Unlike the lookup by slot, an index out of range empties the handle passed in: it still held
    // the matrix board from the call before.
    Manager()->GetDecoderAt(at, 3);
    EXPECT_TRUE(at.Empty());
    Manager()->GetDecoderAt(at, -1);
    EXPECT_TRUE(at.Empty());
    // Indexes count from 0 in list order, and -1 stands for a key that is not listed.
    EXPECT_EQ(Manager()->FindIndexByID(matrixBoard->GetDecoderID()), 2);
    EXPECT_EQ(Manager()->FindIndexByID(9999), -1);
}

TEST_F(DecoderMgrTest, CheckDecoderLegalLogsInOnceAndTellsWhyItRefuses)
{
    // Both devices accept a login, but only type 701 counts as a decoder. Type 100 is refused
    // after a successful login, which gives a different error from a failed one.
    AddDevice(Device("198.51.100.1", 701));
    AddDevice(Device("198.51.100.2", 100));
    BrontelControl_AddIpServerEntry("198.51.100.50", "SN-198.51.100.1", "", "198.51.100.1");
    VektControl_AddHost("decoder.wall.test", "198.51.100.1");

    tagDecoderData wrongPassword = Record("w", "198.51.100.1");
    CopyToField(wrongPassword.szUserPwd, "nope");
    tagDecoderData byHostName = Record("h", "decoder.wall.test");
    // The login type selects how the address is found: 0 takes it as stored, 1 resolves a host
    // name and 2 asks an IP server for the serial.
    byHostName.uLoginType = 1;
    tagDecoderData unknownHost = Record("u", "nowhere.wall.test");
    unknownHost.uLoginType = 1;
    tagDecoderData byIpServer = Record("i", "");
    byIpServer.uLoginType = 2;
    CopyToField(byIpServer.szIPServerAddr, "198.51.100.50");
    CopyToField(byIpServer.szIDForLoginIPServer, "SN-198.51.100.1");
    tagDecoderData badType = Record("b", "198.51.100.1");
    // The address and password are right, so the refusal can only come from the unknown login
    // type.
    badType.uLoginType = 9;
    // An IP server whose answer is no address is not logged in to.
    BrontelControl_AddIpServerEntry("198.51.100.50", "SN-BAD", "", "not-an-address");
    tagDecoderData badAnswer = byIpServer;
    CopyToField(badAnswer.szIDForLoginIPServer, "SN-BAD");

    // The result and the error code have to be read together. A host name that cannot be resolved
    // gives false while the code stays CHECK_OK, so the code alone does not say that a record is
    // legal.
    struct Case {
        const char* what;
        tagDecoderData record;
        bool legal;
        int error;
    } cases[] = {
        {"decoder by address", Record("a", "198.51.100.1"), true, CDecoderMgr::CHECK_OK},
        {"wrong password", wrongPassword, false, CDecoderMgr::CHECK_LOGIN_FAILED},
        {"no device", Record("n", "198.51.100.3"), false, CDecoderMgr::CHECK_LOGIN_FAILED},
        {"not a decoder type", Record("m", "198.51.100.2"), false, CDecoderMgr::CHECK_NOT_DECODER},
        {"by host name", byHostName, true, CDecoderMgr::CHECK_OK},
        {"host name without address", unknownHost, false, CDecoderMgr::CHECK_OK},
        {"through the IP server", byIpServer, true, CDecoderMgr::CHECK_OK},
        {"unknown login type", badType, false, CDecoderMgr::CHECK_LOGIN_FAILED},
        {"IP server answering no address", badAnswer, false, CDecoderMgr::CHECK_LOGIN_FAILED},
    };
    for (const Case& c : cases) {
        // No case expects -7, so a check that left the code unwritten would show up, also in the
        // rows expecting CHECK_OK.
        int error = -7;
        const tagDecoderData before = c.record;
        EXPECT_EQ(Manager()->CheckDecoderLegal(c.record, error), c.legal) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        // The caller's record stays as it was. An address found through a host name or an IP
        // server is not written back into it.
        EXPECT_EQ(std::memcmp(&before, &c.record, sizeof(before)), 0) << c.what;
        // The test login is never left open.
        EXPECT_EQ(BrontelControl_LoginCount("198.51.100.1", 8000), 0) << c.what;
        EXPECT_EQ(BrontelControl_LoginCount("198.51.100.2", 8000), 0) << c.what;
    }
    // The check logs in on its own, without listing a decoder in the manager.
    EXPECT_EQ(Manager()->GetDecoderCount(), 0);
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_Login_V30")) {
        EXPECT_EQ(call.device.find("not-an-address"), std::string::npos);
    }
}

TEST_F(DecoderMgrTest, FillsRefuseEmptyTextsAndIpServerDuplicates)
{
    tagDecoderData data;
    // Each of the three calls leaves a different text empty: the address, the name and the
    // password. A refused fill writes nothing, so the name in data is still empty afterwards.
    EXPECT_FALSE(CDecoderMgr::FillDecoderData("n", "", 8000, "u", "p", true, data, 0));
    EXPECT_FALSE(CDecoderMgr::FillDecoderData("", "a", 8000, "u", "p", true, data, 0));
    EXPECT_FALSE(Manager()->FillDecoderDataLocked("n", "a", 8000, "u", "", data, 0));
    EXPECT_EQ(data.szName[0], 0);

    // The last argument becomes uDeviceKind. The same data are filled again below with 0, which
    // shows that the second fill overwrites the kind left by this one.
    ASSERT_TRUE(Manager()->FillDecoderDataLocked("west", "198.51.100.4", 8002, "admin", "pw", data, 1));
    EXPECT_STREQ(data.szName, "west");
    EXPECT_STREQ(data.szAddress, "198.51.100.4");
    EXPECT_STREQ(data.szUserPwd, "pw");
    EXPECT_EQ(data.wPort, 8002);
    EXPECT_EQ(data.uLoginType, 0);
    EXPECT_EQ(data.uDeviceKind, 1);
    ASSERT_TRUE(Manager()->FillDecoderDataByHostNameLocked("west", "wall.test", 8000, "admin", "pw", data, 0));
    EXPECT_EQ(data.uLoginType, 1);
    EXPECT_EQ(data.uDeviceKind, 0);

    AddDevice(Device("198.51.100.1", 28, "SER-TAKEN"));
    HDecoder taken = Add(Record("taken", "198.51.100.1"));
    // The serial SER-TAKEN becomes known to the manager only through this login. Without it the
    // refusal by serial below would have nothing to compare with.
    ASSERT_TRUE(taken->Login());
    tagDecoderData viaServer;
    // The three refusals have different causes: a name already listed, a serial already listed and
    // an empty IP server address. The login type still being 0 after them shows that the data were
    // left alone.
    EXPECT_FALSE(
        Manager()->FillDecoderDataByIPServer("taken", 8000, "admin", "pw", "198.51.100.50", "SER-X", viaServer));
    EXPECT_FALSE(
        Manager()->FillDecoderDataByIPServer("other", 8000, "admin", "pw", "198.51.100.50", "SER-TAKEN", viaServer));
    EXPECT_FALSE(Manager()->FillDecoderDataByIPServer("other", 8000, "admin", "pw", "", "SER-X", viaServer));
    EXPECT_EQ(viaServer.uLoginType, 0);
    ASSERT_TRUE(
        Manager()->FillDecoderDataByIPServer("other", 8003, "admin", "pw", "198.51.100.50", "SER-X", viaServer));
    EXPECT_STREQ(viaServer.szName, "other");
    EXPECT_STREQ(viaServer.szIDForLoginIPServer, "SER-X");
    EXPECT_STREQ(viaServer.szIPServerAddr, "198.51.100.50");
    EXPECT_EQ(viaServer.wPort, 8003);
    EXPECT_EQ(viaServer.uLoginType, 2);
}

// A name has to be unique, and so does an address together with its port. The same address with
// port 8001 is another decoder.
TEST_F(DecoderMgrTest, AddRefusesDuplicateNamesAndAddressesButNotOtherPorts)
{
    HDecoder first = Add(Record("first", "198.51.100.1"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 1);

    struct Case {
        const char* what;
        tagDecoderData record;
        bool added;
    } cases[] = {
        {"same name", Record("first", "198.51.100.2"), false},
        {"same address and port", Record("second", "198.51.100.1"), false},
        {"same address, other port", Record("third", "198.51.100.1", 8001), true},
    };
    // The cases are taken by reference because AddDecoder writes the new key into the record. A
    // refused record keeps -1, which the second check relies on.
    for (Case& c : cases) {
        HDecoder added = Manager()->AddDecoder(c.record, true);
        EXPECT_EQ(!added.Empty(), c.added) << c.what;
        EXPECT_EQ(c.record.uLsh != -1, c.added) << c.what;
    }
    EXPECT_EQ(Manager()->GetDecoderCount(), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 2);

    // Decoders reached through an IP server have no address: two of them may be added.
    tagDecoderData viaServer1 = Record("via-1", "");
    tagDecoderData viaServer2 = Record("via-2", "");
    // Both records have an empty address and port 8000. Comparing them like other addresses would
    // refuse the second as a duplicate.
    EXPECT_FALSE(Manager()->AddDecoder(viaServer1, true).Empty());
    EXPECT_FALSE(Manager()->AddDecoder(viaServer2, true).Empty());

    // Without insertRow no row is written.
    tagDecoderData unstored = Record("unstored", "198.51.100.7");
    HDecoder loose = Manager()->AddDecoder(unstored, false);
    ASSERT_FALSE(loose.Empty());
    // The key stays -1 since no insertion took place. The 4 rows counted next are "first",
    // "third", "via-1" and "via-2".
    EXPECT_EQ(unstored.uLsh, -1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 4);
}

// AddDecoderToDb writes rows only and leaves the list alone. The object is created in a second
// step from those rows, and DeleteDecoderFromDb takes the rows away again without touching it.
TEST_F(DecoderMgrTest, TheHostsRowsAreAddedWithTheirOutputsAndDeletedAgain)
{
    tagDecoderData record = Record("host", "198.51.100.1");
    record.uVGAOutputNum = 2;
    record.uBNCOutputNum = 3;
    record.uHDMIOutputNum = 1;
    record.uDVIOutputNum = 1;
    ASSERT_TRUE(Manager()->AddDecoderToDb(record));
    ASSERT_GT(record.uLsh, 0);
    EXPECT_EQ(Manager()->GetDecoderCount(), 0);

    std::vector<tagDecoderOutputData> rows;
    DecoderOutputDataProcess::GetOutputsOfDecoder(rows, record.uLsh);
    std::vector<std::string> names;
    std::vector<int> numbers, types;
    for (const auto& row : rows) {
        names.push_back(row.szName);
        numbers.push_back(row.uOutputNo);
        types.push_back(row.uOutputType);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"VGA01", "VGA02", "BNC01", "BNC02", "BNC03", "HDMI01", "DVI01"}));
    // Each kind numbers its outputs from its own fixed start: VGA from 1, BNC from 9, HDMI from 25
    // and DVI from 29. The third BNC output is therefore 9 + 2 = 11, however many VGA outputs
    // there are.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 9, 10, 11, 25, 29}));
    EXPECT_EQ(types, (std::vector<int>{1, 1, 0, 0, 0, 2, 3}));

    // The decoder built afterwards takes those rows.
    HDecoder decoder = Manager()->AddDecoder(record, false);
    ASSERT_FALSE(decoder.Empty());
    EXPECT_EQ(decoder->GetDecOutputCount(), 7);

    EXPECT_TRUE(Manager()->DeleteDecoderFromDb(record.uLsh));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_DecoderOutput;"), 0);
    // The objects are not touched.
    EXPECT_FALSE(decoder.Empty());
    EXPECT_EQ(decoder->GetDecOutputCount(), 7);
}

TEST_F(DecoderMgrTest, AHostDecoderWhoseOutputRowFailsLeavesNoRow)
{
    // The third output row is refused.
    TestDatabases::ExecResourceSys(
        "CREATE TABLE Inserted (N INTEGER); INSERT INTO Inserted VALUES (0);"
        "CREATE TRIGGER third BEFORE INSERT ON TInfo_DecoderOutput BEGIN "
        "UPDATE Inserted SET N = N + 1; "
        "SELECT RAISE(ABORT, 'third insert refused') WHERE (SELECT N FROM Inserted) = 3; END;");
    // The two VGA rows go in and the first BNC row is the third insert. The failure thus comes
    // midway, after the decoder's own row and two outputs, and all of these must be taken back.
    tagDecoderData record = Record("host", "198.51.100.1");
    record.uVGAOutputNum = 2;
    record.uBNCOutputNum = 3;
    EXPECT_FALSE(Manager()->AddDecoderToDb(record));
    // The key is set back too, so the caller does not keep the number of a row that was rolled
    // back.
    EXPECT_EQ(record.uLsh, -1);
    EXPECT_EQ(m_db.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_Decoder;"), 0);
    EXPECT_EQ(m_db.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_DecoderOutput;"), 0);

    TestDatabases::ExecResourceSys("DROP TRIGGER third;");
    // The same record can be used again once the cause is gone, and now gets its 2 + 3 = 5 output
    // rows.
    EXPECT_TRUE(Manager()->AddDecoderToDb(record));
    EXPECT_EQ(m_db.ReadResourceSysFileInt(
                  "SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = " + std::to_string(record.uLsh) + ";"),
              5);
}

// Removal has a fixed order: event 6 while the decoder is still listed, then out of the list with
// its handles emptied, and last the logout and deletion of the object. Observers rely on it to
// read the decoder one last time.
TEST_F(DecoderMgrTest, RemovalTellsEvent6EmptiesTheHandleFirstThenDeletes)
{
    AddDevice(Device("198.51.100.1"));
    HDecoder keep = Add(Record("keep", "198.51.100.2"));
    HDecoder gone = Add(Record("gone", "198.51.100.1"));
    ASSERT_TRUE(gone->Login());
    const int key = gone->GetDecoderID();

    // An observer of the handle calls back into the manager at every notification.
    LinkWatcher watcher(gone);
    std::vector<int> countsSeen;
    // The hook runs in the middle of the removal and calls the manager again. If the manager
    // notified while holding a lock that cannot be taken twice, this case would hang.
    watcher.m_fnOnUpdate = [&] {
        countsSeen.push_back(Manager()->GetDecoderCount());
        Manager()->FindDecoderByName("keep");
    };
    EventRecorder<CDecoder> events(gone.GetPtr());

    // An unknown key and indexes on either side of the range are ignored: nothing is removed,
    // nobody is notified and no exception is thrown.
    Manager()->RemoveDecoder(9999, true);
    Manager()->RemoveDecoderAt(5, true);
    Manager()->RemoveDecoderAt(-1, true);
    EXPECT_EQ(Manager()->GetDecoderCount(), 2);
    EXPECT_TRUE(watcher.m_vbEmpty.empty());

    Manager()->RemoveDecoder(key, true);
    // Event 6 through the link while listed, then the relink with the handle already empty;
    // the logout of the deletion no longer reaches the link.
    EXPECT_EQ(watcher.m_vbEmpty, (std::vector<bool>{false, true}));
    // The count is 2 during event 6 and 1 at the relink, so the entry has left the list by the
    // time the handle is empty.
    EXPECT_EQ(countsSeen, (std::vector<int>{2, 1}));
    // The recorder on the object hears the logout events 2 and 3, which the watcher on the link
    // misses because the link was already cut.
    EXPECT_EQ(events.Events(), (std::vector<int>{6, 2, 3}));
    EXPECT_TRUE(gone.Empty());
    EXPECT_EQ(Manager()->GetDecoderCount(), 1);
    EXPECT_EQ(BrontelControl_LoginCount("198.51.100.1", 8000), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = " + Key(key) + ";"), 0);

    // Without deleteFromDb the row stays.
    const int kept = keep->GetDecoderID();
    // The object goes and its handle is emptied as before. Only the row survives, to be loaded
    // again by a later Init.
    Manager()->RemoveDecoder(kept, false);
    EXPECT_TRUE(keep.Empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = " + Key(kept) + ";"), 1);
}

// Four decoders cover the combinations: guarded and reachable, reachable but unguarded, guarded
// but without a device, and already logged in with its channel open. GuardState 1 is what asks for
// an alarm channel.
TEST_F(DecoderMgrTest, ThePatrolLogsEveryDecoderInOnceAndOpensAlarmChannelsAsAsked)
{
    AddDevice(Device("198.51.100.1"));
    AddDevice(Device("198.51.100.2"));
    AddDevice(Device("198.51.100.3"));
    tagDecoderData guarded = Record("guarded", "198.51.100.1");
    guarded.uGuardState = 1;
    HDecoder first = Add(guarded);
    HDecoder plain = Add(Record("plain", "198.51.100.2"));
    tagDecoderData unreachable = Record("unreachable", "198.51.100.9");
    unreachable.uGuardState = 1;
    HDecoder missing = Add(unreachable);
    tagDecoderData open = Record("open", "198.51.100.3");
    open.uGuardState = 1;
    HDecoder alreadyOpen = Add(open);
    ASSERT_TRUE(alreadyOpen->Login());
    // The second argument tells whether the guard state is saved to the row. It is false here,
    // since the record was stored with the state already set.
    ASSERT_TRUE(alreadyOpen->SetupAlarmChan(true, false));
    BrontelControl_ClearJournal();
    const int loginsBefore = BrontelControl_CallCount("BRONTEL_Login_V30");
    const int alarmsBefore = BrontelControl_CallCount("BRONTEL_SetupAlarmChan_V30");

    // With false the patrol does not contact the devices at all, as the empty journal shows.
    Manager()->LoginAllDecoders(false);
    EXPECT_TRUE(BrontelControl_Journal().empty());

    Manager()->LoginAllDecoders(true);
    EXPECT_TRUE(first->IsLogin());
    EXPECT_TRUE(plain->IsLogin());
    EXPECT_FALSE(missing->IsLogin());
    // Three attempts: "guarded", "plain" and the unreachable one. The decoder already logged in is
    // not tried again.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30") - loginsBefore, 3);
    EXPECT_TRUE(first->HasAlarmChan());
    EXPECT_FALSE(plain->HasAlarmChan());
    EXPECT_FALSE(missing->HasAlarmChan());
    EXPECT_EQ(BrontelControl_AlarmChannelCount("198.51.100.3", 8000), 1);
    // Only "guarded" gets a new channel. "plain" does not ask for one, "unreachable" has no login,
    // and "open" keeps the one it has.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_SetupAlarmChan_V30") - alarmsBefore, 1);
    // The channel is opened without saving: the rows were not rewritten.
    EXPECT_EQ(Count("SELECT GuardState FROM TInfo_Decoder WHERE LSH = " + Key(plain->GetDecoderID()) + ";"), 0);

    // A second pass only tries the decoder still logged out.
    Manager()->LoginAllDecoders(true);
    // One attempt more than before, 3 + 1 = 4, for the unreachable decoder.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30") - loginsBefore, 4);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_SetupAlarmChan_V30") - alarmsBefore, 1);
}

TEST_F(DecoderMgrTest, APatrolGoesOnPastADecoderWhoseLoginThrows)
{
    AddDevice(Device("198.51.100.2"));
    tagDecoderData broken = Record("broken", "198.51.100.1");
    // Login type 7 is unknown, and Login answers it with an exception rather than with false. The
    // decoder is added first, so the patrol meets it before the reachable one.
    broken.uLoginType = 7;
    HDecoder first = Add(broken);
    HDecoder second = Add(Record("second", "198.51.100.2"));
    EXPECT_THROW(first->Login(), CError);
    Manager()->LoginAllDecoders(true);
    EXPECT_TRUE(second->IsLogin());
}

TEST_F(DecoderMgrTest, LoginAllAndLogoutAll)
{
    // An empty list counts as success.
    EXPECT_TRUE(Manager()->LoginAll());
    AddDevice(Device("198.51.100.1"));
    HDecoder reachable = Add(Record("reachable", "198.51.100.1"));
    HDecoder missing = Add(Record("missing", "198.51.100.9"));
    // The result of the last call.
    EXPECT_FALSE(Manager()->LoginAll());
    EXPECT_TRUE(reachable->IsLogin());
    Manager()->LogoutAll();
    EXPECT_FALSE(reachable->IsLogin());
    Manager()->RemoveDecoder(missing->GetDecoderID(), false);
    EXPECT_TRUE(Manager()->LoginAll());
}

TEST_F(DecoderMgrTest, OutputRegionsAndStreamsOnTheWallPassThroughToTheirRows)
{
    // No output with key 41 is stored. The region calls work on their own table and do not look
    // the output up.
    const int output = 41;
    Manager()->SetOutputRegion(output, CDecoderMgr::ALL_REGIONS, "all", 2);
    Manager()->SetOutputRegion(output + 1, 3, "three", 1);
    std::vector<tagDecoderOutputRegionData> regions;
    Manager()->GetOutputRegions(output, regions);
    // ALL_REGIONS writes one row for each region, numbered 0 to 15. Any other number, such as the
    // 3 above, writes a single row.
    ASSERT_EQ(regions.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(regions[static_cast<size_t>(i)].uRegionNo, i);
        EXPECT_STREQ(regions[static_cast<size_t>(i)].szRegionIndex, "all");
        EXPECT_EQ(regions[static_cast<size_t>(i)].uUsage, 2);
    }

    Manager()->UpdateOutputRegion("changed", 5, output + 1, 3);
    Manager()->GetOutputRegions(output + 1, regions);
    // The vector still held 16 regions from the first read, so the getter replaces its contents
    // instead of appending.
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_STREQ(regions[0].szRegionIndex, "changed");
    EXPECT_EQ(regions[0].uUsage, 5);

    Manager()->DeleteOutputRegion(output, 4);
    Manager()->GetOutputRegions(output, regions);
    EXPECT_EQ(regions.size(), 15u);
    Manager()->DeleteOutputRegion(output, CDecoderMgr::ALL_REGIONS);
    Manager()->GetOutputRegions(output, regions);
    EXPECT_TRUE(regions.empty());
    Manager()->DeleteAllOutputRegions();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_DecoderOutputRegion;"), 0);

    // Several streams may share a region, here 70 and 71 of group 7 in region 2. Deleting goes by
    // output and region, so both go together while the stream in region 3 stays.
    Manager()->AddStreamOnWall(output, 2, 7, 70, true);
    Manager()->AddStreamOnWall(output, 2, 7, 71, false);
    Manager()->AddStreamOnWall(output, 3, 8, 80, true);
    std::vector<tagStreamOnWall> streams;
    Manager()->GetStreamsOnWall(output, 2, streams);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].uGroupLsh, 7);
    EXPECT_EQ(streams[0].uStreamLsh, 70);
    EXPECT_TRUE(streams[0].bStreamEnable);
    EXPECT_FALSE(streams[1].bStreamEnable);
    Manager()->DeleteStreamOnWall(output, 2);
    Manager()->GetStreamsOnWall(output, 2, streams);
    EXPECT_TRUE(streams.empty());
    Manager()->GetStreamsOnWall(output, 3, streams);
    EXPECT_EQ(streams.size(), 1u);
}

TEST_F(DecoderMgrTest, AnOutputsSixteenRegionsAreWrittenAllOrNone)
{
    const int output = 41;
    const std::string regions = "SELECT COUNT(*) FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = 41;";
    const std::string named = "SELECT COUNT(*) FROM TInfo_DecoderOutputRegion WHERE RegionIndex = 'new';";
    // These 16 rows are written before the triggers exist, so they do not count towards the eighth
    // write.
    Manager()->SetOutputRegion(output, CDecoderMgr::ALL_REGIONS, "old", 1);
    // The eighth insert, respectively the eighth delete, is refused.
    TestDatabases::ExecResourceSys(
        "CREATE TABLE Written (N INTEGER); INSERT INTO Written VALUES (0);"
        "CREATE TRIGGER eighthInsert BEFORE INSERT ON TInfo_DecoderOutputRegion BEGIN "
        "UPDATE Written SET N = N + 1; "
        "SELECT RAISE(ABORT, 'refused') WHERE (SELECT N FROM Written) = 8; END;"
        "CREATE TRIGGER eighthDelete BEFORE DELETE ON TInfo_DecoderOutputRegion BEGIN "
        "UPDATE Written SET N = N + 1; "
        "SELECT RAISE(ABORT, 'refused') WHERE (SELECT N FROM Written) = 8; END;");
    // Seven rows are inserted before the refusal, and none of them may remain.
    EXPECT_THROW(Manager()->SetOutputRegion(output + 1, CDecoderMgr::ALL_REGIONS, "new", 1), CError);
    EXPECT_EQ(m_db.ReadResourceSysFileInt(named), 0);
    // Both triggers use the same counter. Setting it to 0 makes the next call fail at its own
    // eighth write, whatever the failed call left behind.
    TestDatabases::ExecResourceSys("UPDATE Written SET N = 0;");
    EXPECT_THROW(Manager()->DeleteOutputRegion(output, CDecoderMgr::ALL_REGIONS), CError);
    EXPECT_EQ(m_db.ReadResourceSysFileInt(regions), 16);
    TestDatabases::ExecResourceSys("UPDATE Written SET N = 0;");
    // A replacement reports the failure with false, where setting and deleting regions throw. The
    // old 16 rows must still be there, as the replacement is a delete and an insert in one.
    EXPECT_FALSE(Manager()->ReplaceOutputRegions(output, "new", 1));
    EXPECT_EQ(m_db.ReadResourceSysFileInt(regions), 16);
    EXPECT_EQ(m_db.ReadResourceSysFileInt(named), 0);

    TestDatabases::ExecResourceSys("DROP TRIGGER eighthInsert; DROP TRIGGER eighthDelete;");
    EXPECT_TRUE(Manager()->ReplaceOutputRegions(output, "new", 1));
    EXPECT_EQ(m_db.ReadResourceSysFileInt(regions), 16);
    EXPECT_EQ(m_db.ReadResourceSysFileInt(named), 16);
}

TEST_F(DecoderMgrTest, DeleteAllEmptiesTheListAndTheTable)
{
    HDecoder decoder = Add(Record("a", "198.51.100.1"));
    Add(Record("b", "198.51.100.2"));
    // In contrast to Release, which leaves the rows for the next start, this also clears the
    // table.
    Manager()->DeleteAll();
    EXPECT_TRUE(decoder.Empty());
    EXPECT_EQ(Manager()->GetDecoderCount(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 0);
}

TEST_F(DecoderMgrTest, TheGuardLogsDecodersInOnItsThreadUntilStopped)
{
    CDecoderGuard idle;
    EXPECT_FALSE(idle.IsRunning());
    // Stopping a guard that was not started does nothing and returns at once.
    idle.Stop();
    EXPECT_FALSE(idle.IsRunning());

    AddDevice(Device("198.51.100.1"));
    HDecoder reachable = Add(Record("reachable", "198.51.100.1"));
    HDecoder missing = Add(Record("missing", "198.51.100.9"));

    CDecoderGuard guard;
    // Run blocks until Stop is called, so it needs a thread of its own. The thread refers to the
    // guard by reference, which is why it has to be joined before the guard goes out of scope.
    std::thread worker([&guard] { guard.Run(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waiting for both conditions avoids a fixed delay: the usual wait is short, and the deadline
    // of 20 seconds turns a guard that does not log in into a failed check instead of a hang.
    while ((!guard.IsRunning() || !reachable->IsLogin()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(guard.IsRunning());
    EXPECT_TRUE(reachable->IsLogin());
    EXPECT_FALSE(missing->IsLogin());
    guard.Stop();
    worker.join();
    EXPECT_FALSE(guard.IsRunning());
}

TEST_F(DecoderMgrTest, TheGuardGoesOnPastADecoderWhoseLoginThrows)
{
    // An exception out of the thread body would end the process.
    AddDevice(Device("198.51.100.2"));
    tagDecoderData broken = Record("broken", "198.51.100.1");
    broken.uLoginType = 7;
    // Listed first, so the guard reaches the throwing decoder before the one it is expected to log
    // in.
    Add(broken);
    HDecoder reachable = Add(Record("reachable", "198.51.100.2"));

    CDecoderGuard guard;
    std::thread worker([&guard] { guard.Run(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((!guard.IsRunning() || !reachable->IsLogin()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // EXPECT rather than ASSERT: leaving the function here would destroy a thread that was not
    // joined, which ends the process.
    EXPECT_TRUE(reachable->IsLogin());
    guard.Stop();
    worker.join();
}

TEST_F(DecoderMgrTest, ADuplicateCheckIsSafeWhileAnotherThreadAddsDecoders)
{
    // Changing login data reads every listed record; the list may grow meanwhile.
    tagDecoderData own = Record("outside", "198.51.100.200");
    own.uLsh = 1;
    // This decoder is not in the manager's list. Changing its login data still has to compare its
    // name and address with all the listed ones, on this thread, while the other thread extends
    // the list.
    CDecoder outside(own);
    std::atomic<bool> done(false);
    std::thread adder([&done] {
        for (int i = 0; i < 600; ++i) {
            tagDecoderData record =
                Record("grown" + std::to_string(i), "198.51.100.1", static_cast<uint16_t>(9000 + i));
            record.uLsh = 1000 + i;
            // Each record has its own name, key and port (9000 to 9599 on one address), so none is
            // refused as a duplicate. No rows are written, which keeps the adding fast and the two
            // threads overlapping.
            Manager()->AddDecoder(record, false);
        }
        done = true;
    });
    int refused = 0;
    // The loop body runs at least once, even if the adding finished before the loop began.
    do {
        if (!outside.ModifyDecoderInfo("outside", "198.51.100.200", 8000, "admin", kPassword, false)) ++refused;
    } while (!done);
    adder.join();
    // The name and address differ from all the added ones, so a single refusal would mean that the
    // list was misread while it grew.
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(Manager()->GetDecoderCount(), 600);
    // A name that is now listed is refused, which proves that the calls above really compared
    // against the list.
    EXPECT_FALSE(outside.ModifyDecoderInfo("grown7", "198.51.100.200", 8000, "admin", kPassword, false));
}

// Screen servers share the manager's list with the decoders but have their own class and their own
// table. uDeviceKind 1 tells them apart.
TEST_F(DecoderMgrTest, ScreenServersLoadAddAndLeadToTheirControllers)
{
    BrontelScreenServerDesc device;
    device.address = "198.51.100.30";
    device.password = kPassword;
    device.serial = "SN-SRV";
    // Numbers 0 and 3 leave a gap, so a controller's position in the list differs from its number:
    // position 1 holds number 3.
    for (int number : {0, 3}) {
        BrontelScreenCtrlDesc ctrl;
        ctrl.number = number;
        ctrl.name = "ctrl " + std::to_string(number);
        device.controllers.push_back(ctrl);
    }
    std::string error;
    ASSERT_TRUE(BrontelControl_AddScreenServer(device, &error)) << error;

    // A stored server loads with its class, after the decoders.
    tagScreenServerData stored;
    CopyToField(stored.szName, "stored server");
    CopyToField(stored.szAddress, "198.51.100.31");
    CopyToField(stored.szUserName, "admin");
    CopyToField(stored.szUserPwd, kPassword);
    ScreenServerDataProcess::AddScreenServer(stored);
    tagDecoderData decoderRow = Record("decoder", "198.51.100.1");
    DecoderDataProcess::AddDecoder(decoderRow);
    ASSERT_TRUE(Manager()->Init());
    HDecoder loaded;
    // The server's row was written before the decoder's, yet the server comes second, because all
    // decoders are loaded ahead of the screen servers.
    Manager()->GetDecoderAt(loaded, 1);
    ASSERT_FALSE(loaded.Empty());
    EXPECT_NE(dynamic_cast<CScreenServer*>(loaded.GetPtr()), nullptr);
    EXPECT_EQ(loaded->GetDeviceKind(), 1);
    EXPECT_STREQ(loaded->GetDecoderData().szName, "stored server");

    // A new one gets its row whatever insertRow says, and the serial text "Screen Server".
    tagDecoderData record = Record("server", "198.51.100.30");
    record.uDeviceKind = 1;
    HDecoder server = Manager()->AddDecoder(record, false);
    ASSERT_FALSE(server.Empty());
    EXPECT_NE(dynamic_cast<CScreenServer*>(server.GetPtr()), nullptr);
    EXPECT_EQ(record.uLsh, stored.uLsh + 1);
    EXPECT_STREQ(record.szIdentifier, "Screen Server");
    EXPECT_STREQ(server->GetDecoderData().szIdentifier, "Screen Server");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_ScreenServer;"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 1);

    // The controllers are reached through the manager, the server logged in on the way.
    ASSERT_TRUE(server->Login());
    auto* pServer = dynamic_cast<CScreenServer*>(server.GetPtr());
    // The two controllers come from the device: the manager was given only the server's login
    // data, and the login reads the rest.
    ASSERT_EQ(pServer->GetScreenCtrlCount(), 2);
    const int ctrlKey = pServer->GetScreenCtrlAt(1)->GetScreenCtrlID();
    // Logged out on purpose, so that the lookup below has to log the server in again before it can
    // give the controller.
    server->Logout();
    CHandle<CScreenCtrl> found = Manager()->FindScreenCtrlByID(ctrlKey);
    ASSERT_FALSE(found.Empty());
    EXPECT_EQ(found->GetScreenCtrlData().uCtrlNo, 3);
    EXPECT_TRUE(server->IsLogin());
    EXPECT_TRUE(Manager()->FindScreenCtrlByID(ctrlKey + 100).Empty());

    // Removing a controller through the server's key.
    EXPECT_FALSE(Manager()->ConfigScreenServer(record.uLsh + 50, 0));
    EXPECT_FALSE(Manager()->ConfigScreenServer(record.uLsh, 5));
    ASSERT_TRUE(Manager()->ConfigScreenServer(record.uLsh, 1));
    EXPECT_TRUE(found.Empty());
    EXPECT_EQ(pServer->GetScreenCtrlCount(), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_ScreenCtrl WHERE LSH = " + Key(ctrlKey) + ";"), 0);

    // Removing the server deletes its row from its own table.
    Manager()->RemoveDecoderAt(Manager()->GetDecoderCount() - 1, true);
    EXPECT_TRUE(server.Empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_ScreenServer WHERE LSH = " + Key(record.uLsh) + ";"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 1);
}

namespace {

// A big screen belongs either to a decoder or to a matrix, and the other key is 0. The two kinds
// of key are independent, so the same number can appear in both columns.
void StoreBigScreen(int decoderLsh, int matrixLsh, int number)
{
    tagBigScreenInfo row;
    std::snprintf(row.szBigScreenName, sizeof(row.szBigScreenName), "big %d", number);
    row.uDecLsh = decoderLsh;
    row.uMatrixLsh = matrixLsh;
    row.uBigScreenID = number;
    BigScreenInfoDataProcess::AddBigScreen(row);
}

long long BigScreensOf(int decoderLsh, int matrixLsh = 0)
{
    // Both keys are compared. Looking at one column alone would count rows of a matrix and a
    // decoder that share a number.
    return Count("SELECT COUNT(*) FROM TInfo_BigScreenInfo WHERE DecLsh = " + Key(decoderLsh) +
                 " AND MatrixLsh = " + Key(matrixLsh) + ";");
}

// A protected value that no key decrypts.
const char* const kTamperedPassword = "enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

}  // namespace

TEST_F(DecoderMgrTest, RemovingADecoderTakesItsBigScreenRowsInTheSameTransaction)
{
    HDecoder gone = Add(Record("gone", "198.51.100.1"));
    HDecoder kept = Add(Record("kept", "198.51.100.2"));
    const int goneKey = gone->GetDecoderID();
    const int keptKey = kept->GetDecoderID();
    StoreBigScreen(goneKey, 0, 1);
    StoreBigScreen(goneKey, 0, 2);
    StoreBigScreen(keptKey, 0, 1);
    // A matrix whose key happens to equal the decoder's keeps its rows.
    StoreBigScreen(0, goneKey, 1);

    // A failing delete of the big screens leaves every row and the decoder as they were.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER TestNoBigScreenDelete BEFORE DELETE ON TInfo_BigScreenInfo BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_THROW(Manager()->RemoveDecoder(goneKey, true), CError);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = " + Key(goneKey) + ";"), 1);
    EXPECT_EQ(BigScreensOf(goneKey), 2);
    // The rows are deleted before the object is touched. When that fails the exception leaves a
    // decoder that still works and is still listed.
    EXPECT_FALSE(gone.Empty());
    // The deletion without an object fails in the same way, and the decoder's own row is restored
    // with the rest.
    EXPECT_THROW(Manager()->DeleteDecoderFromDb(goneKey), CError);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = " + Key(goneKey) + ";"), 1);
    TestDatabases::ExecResourceSys("DROP TRIGGER TestNoBigScreenDelete;");

    Manager()->RemoveDecoder(goneKey, true);
    EXPECT_TRUE(gone.Empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = " + Key(goneKey) + ";"), 0);
    EXPECT_EQ(BigScreensOf(goneKey), 0);
    EXPECT_EQ(BigScreensOf(keptKey), 1);
    EXPECT_EQ(BigScreensOf(0, goneKey), 1);

    // The rows of a decoder the host's add gave up on go the same way.
    StoreBigScreen(keptKey, 0, 2);
    EXPECT_TRUE(Manager()->DeleteDecoderFromDb(keptKey));
    EXPECT_EQ(BigScreensOf(keptKey), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Decoder;"), 0);
}

namespace {

// Writes the row only; the manager learns of it at the next Init. The insertion fills in the key
// that is returned.
int StoreScreenServer(const std::string& name, const std::string& address)
{
    tagScreenServerData server;
    CopyToField(server.szName, name);
    CopyToField(server.szAddress, address);
    CopyToField(server.szUserName, "admin");
    CopyToField(server.szUserPwd, kPassword);
    ScreenServerDataProcess::AddScreenServer(server);
    return server.uLsh;
}

// The controller is tied to its server by uServerLsh, so the server has to be stored first.
int StoreScreenCtrl(int serverLsh, int number)
{
    tagScreenCtrlData ctrl;
    CopyToField(ctrl.szName, "ctrl " + std::to_string(number));
    ctrl.uServerLsh = serverLsh;
    ctrl.uCtrlNo = number;
    ctrl.uRowNum = 2;
    ctrl.uColumnNum = 2;
    ScreenCtrlDataProcess::AddScreenCtrl(ctrl);
    return ctrl.uLsh;
}

}  // namespace

TEST_F(DecoderMgrTest, RemovingAScreenServerTakesItsControllerRowsInTheSameTransaction)
{
    const int goneKey = StoreScreenServer("gone", "198.51.100.30");
    const int keptKey = StoreScreenServer("kept", "198.51.100.31");
    const int placedCtrl = StoreScreenCtrl(goneKey, 0);
    StoreScreenCtrl(goneKey, 3);
    const int keptCtrl = StoreScreenCtrl(keptKey, 0);
    // Both servers have a controller placed on wall screen 7.
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(placedCtrl, 7, 0, 0);
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(keptCtrl, 7, 2, 0);
    ASSERT_TRUE(Manager()->Init());
    const auto serverRows = [&](int key) {
        return m_db.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_ScreenServer WHERE LSH = " + Key(key) + ";");
    };
    const auto ctrlRows = [&](int key) {
        return m_db.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_ScreenCtrl WHERE ServerLSH = " + Key(key) + ";");
    };

    // A failing delete of the controllers leaves every row and the server as they were.
    HDecoder gone = Manager()->FindDecoderByID(goneKey);
    ASSERT_FALSE(gone.Empty());
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER TestNoCtrlDelete BEFORE DELETE ON TInfo_ScreenCtrl BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_THROW(Manager()->RemoveDecoder(goneKey, true), CError);
    // As with decoders, a failed deletion leaves the object and its handle alone, so the removal
    // can be repeated once the cause is gone.
    EXPECT_FALSE(gone.Empty());
    EXPECT_EQ(serverRows(goneKey), 1);
    EXPECT_EQ(ctrlRows(goneKey), 2);
    TestDatabases::ExecResourceSys("DROP TRIGGER TestNoCtrlDelete;");

    Manager()->RemoveDecoder(goneKey, true);
    EXPECT_TRUE(gone.Empty());
    EXPECT_EQ(serverRows(goneKey), 0);
    EXPECT_EQ(ctrlRows(goneKey), 0);
    EXPECT_EQ(serverRows(keptKey), 1);
    EXPECT_EQ(ctrlRows(keptKey), 1);

    // A second start-up finds only the other server and its controller on the wall screen.
    Manager()->UnInit();
    ASSERT_TRUE(Manager()->Init());
    EXPECT_EQ(Manager()->GetDecoderCount(), 1);
    EXPECT_TRUE(Manager()->FindDecoderByID(goneKey).Empty());
    std::vector<tagScreenCtrlData> placed;
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(placed, 7);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].uLsh, keptCtrl);
    EXPECT_EQ(m_db.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_ScreenCtrl;"), 1);
}

TEST_F(DecoderMgrTest, AStoredPasswordThatCannotBeReadStopsOnlyItsOwnDevice)
{
    AddDevice(Device("198.51.100.1"));
    AddDevice(Device("198.51.100.2"));
    tagDecoderData bad = Record("bad", "198.51.100.1");
    DecoderDataProcess::AddDecoder(bad);
    tagDecoderData good = Record("good", "198.51.100.2");
    DecoderDataProcess::AddDecoder(good);
    tagScreenServerData server = ServerRecord("198.51.100.3");
    ScreenServerDataProcess::AddScreenServer(server);
    // The protected text is put in with plain SQL, since the data class would store it as an
    // ordinary password.
    TestDatabases::ExecResourceSys(std::string("UPDATE TInfo_Decoder SET UserPwd = '") + kTamperedPassword +
                                   "' WHERE LSH = " + Key(bad.uLsh) + ";");
    TestDatabases::ExecResourceSys(std::string("UPDATE TInfo_ScreenServer SET UserPwd = '") + kTamperedPassword +
                                   "' WHERE LSH = " + Key(server.uLsh) + ";");

    // An unreadable password does not stop the load. The device is listed with an error text, and
    // only its logins are refused.
    ASSERT_TRUE(Manager()->Init());
    ASSERT_EQ(Manager()->GetDecoderCount(), 3);
    HDecoder badDecoder = Manager()->FindDecoderByID(bad.uLsh);
    HDecoder goodDecoder = Manager()->FindDecoderByID(good.uLsh);
    ASSERT_FALSE(badDecoder.Empty());
    ASSERT_FALSE(goodDecoder.Empty());
    HDecoder serverEntry;
    // Taken by position, because the server's key comes from another table and can equal a
    // decoder's key. The two decoders fill positions 0 and 1.
    Manager()->GetDecoderAt(serverEntry, 2);
    ASSERT_EQ(serverEntry->GetDeviceKind(), 1);
    EXPECT_TRUE(goodDecoder->GetPasswordError().empty());

    // The error names the row and the key file.
    const std::string error = badDecoder->GetPasswordError();
    EXPECT_NE(error.find("TInfo_Decoder row " + Key(bad.uLsh)), std::string::npos) << error;
    EXPECT_NE(error.find(CSecretStore::GetKeyFileName()), std::string::npos) << error;
    EXPECT_NE(serverEntry->GetPasswordError().find("TInfo_ScreenServer row " + Key(server.uLsh)), std::string::npos);

    EventRecorder<CDecoder> events(badDecoder.GetPtr());
    Manager()->LoginAllDecoders(true);
    EXPECT_TRUE(goodDecoder->IsLogin());
    EXPECT_FALSE(badDecoder->IsLogin());
    EXPECT_FALSE(serverEntry->IsLogin());
    // The refused login sends event 7 once and nothing else, so observers learn of the failure
    // without a logout or login event.
    EXPECT_EQ(events.Events(), std::vector<int>{7});
    EXPECT_FALSE(badDecoder->IsLoginPending());
    EXPECT_EQ(badDecoder->GetErrorValue(), MakeErrorValue(2, 0, DECODER_ERROR_PASSWORD_UNREADABLE));
    // No login with an empty password reached either device.
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_Login_V30"))
        EXPECT_EQ(call.device, "198.51.100.2:8000");

    CScreenServer* pServer = dynamic_cast<CScreenServer*>(serverEntry.GetPtr());
    ASSERT_NE(pServer, nullptr);
    EXPECT_FALSE(pServer->CheckLogin());
    EXPECT_EQ(TestDatabases::QueryResourceSysText(
                  "SELECT UserPwd FROM TInfo_ScreenServer WHERE LSH = " + Key(server.uLsh) + ";"),
              kTamperedPassword);

    // Row writes of the device keep the stored value.
    EXPECT_FALSE(badDecoder->SetupAlarmChan(true, true));
    EXPECT_EQ(Count("SELECT GuardState FROM TInfo_Decoder WHERE LSH = " + Key(bad.uLsh) + ";"), 1);
    EXPECT_EQ(
        TestDatabases::QueryResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = " + Key(bad.uLsh) + ";"),
        kTamperedPassword);

    // New login data make it work again.
    ASSERT_TRUE(badDecoder->ModifyDecoderInfo("bad", "198.51.100.1", 8000, "admin", kPassword, true));
    EXPECT_TRUE(badDecoder->GetPasswordError().empty());
    EXPECT_TRUE(badDecoder->Login());
    // The row now holds the new password in its stored form, so the next load can read it.
    EXPECT_NE(
        TestDatabases::QueryResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = " + Key(bad.uLsh) + ";"),
        kTamperedPassword);
}

// A stored port is used as it is or not at all: one outside 1-65535 is never cut down to another
// port (70000 would reach port 4464), and only that decoder or screen server stays logged out.
TEST_F(DecoderMgrTest, AStoredPortOutsideTheRangeStopsOnlyItsOwnDevice)
{
    // Ports cut to 16 bits land on valid ones: 70000 - 65536 = 4464, and -1 becomes 65535. Both
    // also appear as usable cases, which shows that the refusal depends on the stored value and
    // not on the port it would reach.
    const struct {
        long long port;
        bool usable;
    } cases[] = {{70000, false}, {65536, false}, {0, false}, {-1, false}, {1, true}, {65535, true}, {4464, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("port " + std::to_string(c.port));
        // SetUp runs once for the whole case, so each round clears the manager, the simulator and
        // both tables itself.
        Manager()->UnInit();
        BrontelControl_Reset();
        TestDatabases::ExecResourceSys("DELETE FROM TInfo_Decoder; DELETE FROM TInfo_ScreenServer;");
        // Devices where the port cut down to 16 bits would reach (the simulator has none at 0).
        const uint16_t reached = static_cast<uint16_t>(c.port);
        BrontelDecoderDesc decoderDevice = Device("198.51.100.1");
        decoderDevice.port = reached;
        BrontelScreenServerDesc serverDevice;
        serverDevice.address = "198.51.100.30";
        serverDevice.password = kPassword;
        serverDevice.serial = "SN-SRV";
        serverDevice.port = reached;
        std::string error;
        // Both 0 and 65536 become 0, where no device can be added. For the other values a device
        // listens at the shortened port, so a wrong login would succeed and be noticed.
        if (reached != 0) {
            AddDevice(decoderDevice);
            ASSERT_TRUE(BrontelControl_AddScreenServer(serverDevice, &error)) << error;
        }
        AddDevice(Device("198.51.100.2"));
        tagDecoderData stored = Record("stored", "198.51.100.1");
        DecoderDataProcess::AddDecoder(stored);
        tagDecoderData good = Record("good", "198.51.100.2");
        DecoderDataProcess::AddDecoder(good);
        tagScreenServerData server = ServerRecord("198.51.100.30");
        server.wPort = 8000;
        ScreenServerDataProcess::AddScreenServer(server);
        const std::string port = std::to_string(c.port);
        // The port is written with SQL because the record's 16-bit port cannot hold values such as
        // 70000 or -1. GuardState 1 is set so that a later row write has something to change.
        TestDatabases::ExecResourceSys("UPDATE TInfo_Decoder SET Port = " + port +
                                       ", GuardState = 1 WHERE LSH = " + Key(stored.uLsh) + ";");
        TestDatabases::ExecResourceSys("UPDATE TInfo_ScreenServer SET Port = " + port +
                                       " WHERE LSH = " + Key(server.uLsh) + ";");

        ASSERT_TRUE(Manager()->Init());
        HDecoder hStored = Manager()->FindDecoderByID(stored.uLsh);
        HDecoder hGood = Manager()->FindDecoderByID(good.uLsh);
        HDecoder hServer;
        Manager()->GetDecoderAt(hServer, 2);
        ASSERT_FALSE(hStored.Empty());
        ASSERT_FALSE(hGood.Empty());
        ASSERT_FALSE(hServer.Empty());
        ASSERT_EQ(hServer->GetDeviceKind(), 1);
        Manager()->LoginAllDecoders(true);
        EXPECT_TRUE(hGood->IsLogin());
        EXPECT_EQ(hStored->IsLogin(), c.usable);
        // If the patrol has not logged the server in, its own Login is tried. An unusable port has
        // to fail both ways.
        EXPECT_EQ(hServer->IsLogin() || hServer->Login(), c.usable);
        if (c.usable) {
            EXPECT_TRUE(hStored->GetStoredPortError().empty());
            EXPECT_TRUE(hServer->GetStoredPortError().empty());
            continue;
        }
        const std::string decoderError = hStored->GetStoredPortError();
        EXPECT_NE(decoderError.find("TInfo_Decoder row " + Key(stored.uLsh)), std::string::npos) << decoderError;
        // The message quotes the port as it is stored, such as 70000, and not the shortened
        // number, so it can be matched with the row.
        EXPECT_NE(decoderError.find(port), std::string::npos) << decoderError;
        const std::string serverError = hServer->GetStoredPortError();
        EXPECT_NE(serverError.find("TInfo_ScreenServer row " + Key(server.uLsh)), std::string::npos) << serverError;
        EXPECT_NE(serverError.find(port), std::string::npos) << serverError;
        EXPECT_EQ(hStored->GetErrorValue(), MakeErrorValue(2, 0, DECODER_ERROR_PORT_INVALID));
        for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_Login_V30"))
            EXPECT_EQ(call.device, "198.51.100.2:8000");
        // Row writes of the device keep the stored value.
        EXPECT_TRUE(hStored->SetupAlarmChan(false, true));
        EXPECT_EQ(Count("SELECT GuardState FROM TInfo_Decoder WHERE LSH = " + Key(stored.uLsh) + ";"), 0);
        EXPECT_EQ(Count("SELECT Port FROM TInfo_Decoder WHERE LSH = " + Key(stored.uLsh) + ";"), c.port);
        EXPECT_EQ(Count("SELECT Port FROM TInfo_ScreenServer WHERE LSH = " + Key(server.uLsh) + ";"), c.port);

        // New login data with a port make them work again.
        decoderDevice.port = 8000;
        // A second device at the same address, now on port 8000. The one at the shortened port may
        // still be there, so the login succeeds only with the new data.
        AddDevice(decoderDevice);
        serverDevice.port = 8000;
        ASSERT_TRUE(BrontelControl_AddScreenServer(serverDevice, &error)) << error;
        ASSERT_TRUE(hStored->ModifyDecoderInfo("stored", "198.51.100.1", 8000, "admin", kPassword, true));
        EXPECT_TRUE(hStored->GetStoredPortError().empty());
        EXPECT_TRUE(hStored->Login());
        // The server is changed through a different call than the decoder, without a flag for
        // saving. The count at the end shows that its row received port 8000.
        ASSERT_TRUE(hServer->SetLoginInfo("screens", "198.51.100.30", 8000, "admin", kPassword));
        EXPECT_TRUE(hServer->GetStoredPortError().empty());
        EXPECT_TRUE(hServer->Login());
        EXPECT_EQ(Count("SELECT Port FROM TInfo_ScreenServer WHERE LSH = " + Key(server.uLsh) + ";"), 8000);
    }
}
