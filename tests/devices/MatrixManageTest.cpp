// The matrix manager over TMatrix rows and simulated matrices: loading, logins, events, the
// manager's errors, lookups and the handles of added and removed matrices.
#include "MatrixTestFixture.h"

#include "foundation/CBaseErrorCode.h"
#include "foundation/CError.h"
#include "foundation/db/CSecretStore.h"

#include <string>

using namespace matrixtest;
using Korvane::CHandle;
using Korvane::MakeErrorValue;

namespace {

// The manager reports its own errors under module 2, sub-module 0; a failed login is reported on
// the matrix under sub-module 1. These three stand for missing login data, a name or serial number
// already in the list, and an index outside the list.
const uint64_t kMissing = MakeErrorValue(2, 0, 0x10104);
const uint64_t kDuplicate = MakeErrorValue(2, 0, 0x10105);
const uint64_t kIndex = MakeErrorValue(2, 0, 0x10108);

// The tests work on the one manager behind Manager(), with rows in the test database and simulated
// devices. A matrix can be listed without a device; only its login needs one.
class MatrixManageTest : public MatrixFixture {
protected:
    // Rows A (domain 0), B (domain 2), C (domain 0).
    void StoreThreeRows()
    {
        // The records are kept as members because their uLsh is the key the tests use to find the
        // matrices after LoadAll.
        m_recA = MatrixRecord("A", "192.0.2.10", "SN-A");
        m_recB = MatrixRecord("B", "192.0.2.11", "SN-B", 2);
        m_recC = MatrixRecord("C", "192.0.2.12", "SN-C");
        StoreMatrix(m_recA);
        StoreMatrix(m_recB);
        StoreMatrix(m_recC);
    }

    // Gives the names in list order, which is how the tests check content and order at once. It is
    // empty while the manager is not loaded, since GetAllMatrix then leaves the vector alone.
    static std::vector<std::string> Names()
    {
        std::vector<CHandle<CMatrixDev>> all;
        Manager()->GetAllMatrix(all);
        std::vector<std::string> names;
        for (const auto& h : all)
            names.push_back(h.Empty() ? "<empty>" : h->GetMatrixInfo().szMatrixName);
        return names;
    }

    _tagMatrix m_recA, m_recB, m_recC;
};

}  // namespace

TEST_F(MatrixManageTest, LoadsTheMatricesOfDomainZeroOnceUntilCleared)
{
    StoreThreeRows();
    // The vector starts with one empty handle to show that GetAllMatrix does not even clear it
    // before a load.
    std::vector<CHandle<CMatrixDev>> untouched(1);
    Manager()->GetAllMatrix(untouched);
    EXPECT_EQ(untouched.size(), 1u);
    EXPECT_FALSE(Manager()->IsLoaded());

    EXPECT_TRUE(Manager()->LoadAll());
    EXPECT_TRUE(Manager()->IsLoaded());
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
    CHandle<CMatrixDev> hA;
    ASSERT_TRUE(Manager()->FindMatrix(m_recA.uLsh, hA));
    EXPECT_FALSE(hA->IsLoggedIn());
    EXPECT_EQ(hA->GetUserID(), -1);
    EXPECT_STREQ(hA->GetMatrixInfo().szUserPwd, Password());  // clear in memory, for the login
    // Loading only builds the matrices. Connecting to the devices is left to Login and LoginAll.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), 0);
    CHandle<CMatrixDev> hB;
    EXPECT_FALSE(Manager()->FindMatrix(m_recB.uLsh, hB));

    // A second load reads nothing: a row stored meanwhile stays out until the next load after Clear.
    _tagMatrix recD = MatrixRecord("D", "192.0.2.13", "SN-D");
    StoreMatrix(recD);
    // Returns true although it does nothing, so the result does not tell whether rows were read.
    EXPECT_TRUE(Manager()->LoadAll());
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));

    Manager()->Clear();
    // Clear reaches handles held by callers too. hA must be looked up again after it, even if the
    // same row is loaded once more.
    EXPECT_TRUE(hA.Empty());
    EXPECT_FALSE(Manager()->IsLoaded());
    EXPECT_EQ(Manager()->GetMatrixCount(), 0);
    Manager()->LoadAll();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "D"}));
}

TEST_F(MatrixManageTest, LoginAllLogsInAndReadsTheAbilityAtTheFirstSuccessOnly)
{
    StoreThreeRows();
    BrontelMatrixDesc deviceA = MatrixDesc("192.0.2.10", 4);
    deviceA.reserveResources = 1;
    deviceA.abilityByte17 = 2;
    deviceA.signalCount = 9;
    AddDevice(deviceA);
    BrontelMatrixDesc deviceC = MatrixDesc("192.0.2.12", 3);
    // The device expects another password than the record of C holds, so its login is refused
    // until SetCredentials brings the two together.
    deviceC.password = "another";
    AddDevice(deviceC);
    Manager()->LoadAll();
    CHandle<CMatrixDev> hA, hC;
    ASSERT_TRUE(Manager()->FindMatrix(m_recA.uLsh, hA));
    ASSERT_TRUE(Manager()->FindMatrix(m_recC.uLsh, hC));

    // True although C is refused: the result does not say that every matrix is logged in, so each
    // one has to be asked.
    EXPECT_TRUE(Manager()->LoginAll());
    EXPECT_TRUE(hA->IsLoggedIn());
    EXPECT_TRUE(BrontelControl_IsLoggedIn(hA->GetUserID()));
    EXPECT_EQ(hA->GetScreenCount(), 4);
    // The three values come from the ability block of deviceA: abilityByte17 is 2, signalCount 9
    // and reserveResources 1.
    EXPECT_EQ(hA->GetAbilityByte17(), 2);
    EXPECT_EQ(hA->GetAbilityByte20(), 9);
    EXPECT_EQ(hA->GetAbilityByte24987(), 1);
    EXPECT_EQ(hA->GetErrorValue(), 0u);
    EXPECT_EQ(AbilityReads(), 1);

    // C refused the password: the SDK's error under module 2, sub-module 1, and no ability.
    EXPECT_FALSE(hC->IsLoggedIn());
    EXPECT_EQ(hC->GetErrorValue(), MakeErrorValue(2, 1, BRONTEL_ERR_PASSWORD));
    EXPECT_EQ(hC->GetScreenCount(), 0);

    // Logging in again reads no ability; C's first success reads its own.
    hA->Logout();
    EXPECT_FALSE(hA->IsLoggedIn());
    // LoginCount gives the sessions open on the device, unlike CallCount below, which counts calls
    // made.
    EXPECT_EQ(BrontelControl_LoginCount("192.0.2.10", 8000), 0);
    ASSERT_TRUE(BrontelControl_SetCredentials("192.0.2.12", 8000, "admin", Password()));
    Manager()->LoginAll();
    EXPECT_TRUE(hA->IsLoggedIn());
    EXPECT_TRUE(hC->IsLoggedIn());
    EXPECT_EQ(hC->GetScreenCount(), 3);
    // One read for A at its first login and one for C now. The second login of A uses the ability
    // it already has, so its screen count stays 4 without a read.
    EXPECT_EQ(AbilityReads(), 2);
    // Two rounds over two matrices make four calls; the refused one of C counts as well.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), 4);

    // A failed ability read is tried again at the next login.
    hC->Logout();
    hA->Logout();
    // Reloading builds a new A without an ability, which is needed to get a first read that can
    // fail. The old handle is emptied by this, hence the new lookup.
    Manager()->Clear();
    Manager()->LoadAll();
    ASSERT_TRUE(Manager()->FindMatrix(m_recA.uLsh, hA));
    BrontelControl_FailNext("BRONTEL_GetDeviceAbility", BRONTEL_ERR_BUSY, 1);
    // The login counts as a success even when the ability read fails. The matrix is then logged in
    // with a screen count of 0, so that value does not mean it is logged out.
    EXPECT_TRUE(hA->Login());
    EXPECT_EQ(hA->GetScreenCount(), 0);
    hA->Logout();
    EXPECT_TRUE(hA->Login());
    EXPECT_EQ(hA->GetScreenCount(), 4);
}

TEST_F(MatrixManageTest, ObserversOfAHandleGetTheMatrixEvents)
{
    StoreThreeRows();
    AddDevice(MatrixDesc("192.0.2.10"));
    Manager()->LoadAll();
    CHandle<CMatrixDev> hA;
    ASSERT_TRUE(Manager()->FindMatrix(m_recA.uLsh, hA));
    CMatrixEventLog log(hA);

    EXPECT_TRUE(hA->Login());
    EXPECT_TRUE(hA->Login());  // already logged in: nothing new
    // GetMatrixInfo gives a record to edit, and only SetMatrixInfo puts the change into the matrix
    // and raises event 5.
    _tagMatrix changed = hA->GetMatrixInfo();
    CopyToField(changed.szMatrixName, "A renamed");
    hA->SetMatrixInfo(changed);
    EXPECT_STREQ(hA->GetMatrixInfo().szMatrixName, "A renamed");
    EXPECT_TRUE(hA->Logout());
    EXPECT_TRUE(hA->Logout());  // logged out already: event 2 all the same
    ASSERT_TRUE(BrontelControl_SetCredentials("192.0.2.10", 8000, "admin", "changed"));
    EXPECT_FALSE(hA->Login());
    // In order: 1 for the first login, 5 for the changed record, 2 for each of the two logouts and
    // 4 for the refused login. The repeated login in between adds nothing.
    EXPECT_EQ(log.m_vecEvents, (std::vector<int>{1, 5, 2, 2, 4}));
    // The event number holds only during a notification and is back at 0 afterwards, so an
    // observer has to read it inside Update.
    EXPECT_EQ(hA->GetNotifyType(), 0);

    // Removal: event 3 while the matrix is still there, then the emptied handle.
    log.m_vecEvents.clear();
    // Copies share one link to the matrix, so the removal empties this one as well although it is
    // const.
    const CHandle<CMatrixDev> copy = hA;
    EXPECT_TRUE(Manager()->RemoveMatrix(m_recA.uLsh));
    EXPECT_EQ(log.m_vecEvents, (std::vector<int>{3, 0}));
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(hA.Empty());
    // Using an emptied handle throws instead of reaching a matrix that is gone; callers that may
    // outlive a removal check Empty first.
    EXPECT_THROW(hA->GetMatrixLsh(), Korvane::CHandleException);
    EXPECT_EQ(Names(), (std::vector<std::string>{"C"}));
}

TEST_F(MatrixManageTest, ObserversMayLookMatricesUpWhileOneIsRemoved)
{
    StoreThreeRows();
    Manager()->LoadAll();
    CHandle<CMatrixDev> hA;
    ASSERT_TRUE(Manager()->FindMatrix(m_recA.uLsh, hA));
    CMatrixEventLog log(hA);
    std::vector<int> counts;
    std::vector<bool> found;
    // Runs inside each notification and calls back into the manager while RemoveMatrixByHandle is
    // still at work, so the removal must be able to bear such calls.
    log.m_fnOnUpdate = [&]() {
        counts.push_back(Manager()->GetMatrixCount());
        CHandle<CMatrixDev> h;
        found.push_back(Manager()->FindMatrix(m_recA.uLsh, h));
    };
    EXPECT_TRUE(Manager()->RemoveMatrixByHandle(hA));
    EXPECT_EQ(log.m_vecEvents, (std::vector<int>{3, 0}));
    // Of A and C only C is counted both times: A has left the list before event 3 is sent,
    // although the matrix itself still exists then.
    EXPECT_EQ(counts, (std::vector<int>{1, 1}));
    EXPECT_EQ(found, (std::vector<bool>{false, false}));
}

TEST_F(MatrixManageTest, AddMatrixRefusesMissingLoginDataAndDuplicates)
{
    Manager()->LoadAll();
    const CHandle<CMatrixDev> hFirst = Manager()->AddMatrix(MatrixRecord("First", "192.0.2.20", "SN-1"));
    ASSERT_FALSE(hFirst.Empty());
    EXPECT_EQ(Manager()->GetErrorValue(), 0u);

    // Each record breaks a single rule and has an otherwise unused name and serial number, so the
    // error can come only from the field under test.
    struct Case {
        const char* what;
        _tagMatrix record;
        uint64_t error;
    };
    std::vector<Case> cases;
    _tagMatrix noUser = MatrixRecord("X1", "192.0.2.21", "SN-X1");
    noUser.szUserName[0] = '\0';
    cases.push_back({"no user name", noUser, kMissing});
    _tagMatrix noPassword = MatrixRecord("X2", "192.0.2.22", "SN-X2");
    noPassword.szUserPwd[0] = '\0';
    cases.push_back({"no password", noPassword, kMissing});
    _tagMatrix noAddress = MatrixRecord("X3", "", "SN-X3");
    cases.push_back({"no address", noAddress, kMissing});
    cases.push_back({"same name", MatrixRecord("First", "192.0.2.23", "SN-X4"), kDuplicate});
    cases.push_back({"same serial", MatrixRecord("Other", "192.0.2.24", "SN-1"), kDuplicate});
    for (const Case& c : cases) {
        // Reset before each case, because several cases expect the same value and one left over
        // from the case before would pass the check.
        Manager()->SetErrorCode(0, 0, 0);
        EXPECT_TRUE(Manager()->AddMatrix(c.record).Empty()) << c.what;
        EXPECT_EQ(Manager()->GetErrorValue(), c.error) << c.what;
    }
    EXPECT_EQ(Manager()->GetMatrixCount(), 1);

    // Names are alike over their 63 characters: what lies beyond is cut off the field.
    const std::string longName(63, 'N');
    // Both names have 64 characters and differ only in the last. Cut to 63 they are equal, so the
    // second one is refused as a duplicate.
    ASSERT_FALSE(Manager()->AddMatrix(MatrixRecord(longName + "a", "192.0.2.25", "SN-L1")).Empty());
    EXPECT_TRUE(Manager()->AddMatrix(MatrixRecord(longName + "b", "192.0.2.26", "SN-L2")).Empty());
    EXPECT_EQ(Manager()->GetErrorValue(), kDuplicate);

    // Matrices without a serial number are not duplicates of each other.
    EXPECT_FALSE(Manager()->AddMatrix(MatrixRecord("No serial 1", "192.0.2.27", "")).Empty());
    EXPECT_FALSE(Manager()->AddMatrix(MatrixRecord("No serial 2", "192.0.2.28", "")).Empty());

    // Added matrices stand at the end of the list, not logged in, and no row is written.
    const CHandle<CMatrixDev> hLast = Manager()->AddMatrix(MatrixRecord("Last", "192.0.2.29", "SN-Z"));
    ASSERT_FALSE(hLast.Empty());
    // Five matrices are listed by now: First, the long name, the two without a serial number and
    // Last. So hLast stands at index 4 and hFirst still at 0; the refused ones took no place.
    EXPECT_EQ(Manager()->FindIndex(hLast), Manager()->GetMatrixCount() - 1);
    EXPECT_EQ(Manager()->FindIndex(hFirst), 0);
    EXPECT_FALSE(hLast->IsLoggedIn());
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TMatrix;"), 0);
}

TEST_F(MatrixManageTest, AddMatrixByFieldsBuildsTheRecord)
{
    // The field holds 63 characters and the terminator, so 17 of the 80 are cut off without an
    // error.
    const std::string longName(80, 'm');
    EXPECT_TRUE(Manager()->AddMatrixByFields(longName.c_str(), "192.0.2.30", 8010, "admin", "pw", "SN-F"));
    CHandle<CMatrixDev> h;
    // Lookup by index works on added matrices without a LoadAll, unlike GetAllMatrix.
    Manager()->GetMatrixAt(h, 0);
    ASSERT_FALSE(h.Empty());
    const _tagMatrix m = h->GetMatrixInfo();
    EXPECT_EQ(std::string(m.szMatrixName), longName.substr(0, 63));
    EXPECT_STREQ(m.szDeviceIP, "192.0.2.30");
    EXPECT_EQ(m.wPort, 8010);
    EXPECT_STREQ(m.szUserName, "admin");
    EXPECT_STREQ(m.szUserPwd, "pw");
    EXPECT_STREQ(m.szIdentifier, "SN-F");
    // These four values are not among the arguments; the method sets them itself. Domain 0 is the
    // one LoadAll reads.
    EXPECT_EQ(m.uMatrixType, 1);
    EXPECT_EQ(m.uGlobNum, 0);
    EXPECT_EQ(m.uLocalNum, 0);
    EXPECT_EQ(m.uLshDom, 0);

    // A null password is treated like an empty one and refused as missing login data.
    EXPECT_FALSE(Manager()->AddMatrixByFields("Other", "192.0.2.31", 8000, "admin", nullptr, "SN-G"));
    EXPECT_EQ(Manager()->GetErrorValue(), kMissing);
    // Name and address are new, so the serial number alone makes this a duplicate. The value
    // expected before was kMissing, so no reset is needed between the two checks.
    EXPECT_FALSE(Manager()->AddMatrixByFields("Other", "192.0.2.31", 8000, "admin", "pw", "SN-F"));
    EXPECT_EQ(Manager()->GetErrorValue(), kDuplicate);
    EXPECT_EQ(Manager()->GetMatrixCount(), 1);
}

TEST_F(MatrixManageTest, RemovalAndLookupsKeepTheHandlesRight)
{
    StoreThreeRows();
    AddDevice(MatrixDesc("192.0.2.10"));
    Manager()->LoadAll();
    CHandle<CMatrixDev> hA, hC, hAt;
    ASSERT_TRUE(Manager()->FindMatrix(m_recA.uLsh, hA));
    ASSERT_TRUE(Manager()->FindMatrix(m_recC.uLsh, hC));
    Manager()->GetMatrixAt(hAt, 0);
    EXPECT_TRUE(hAt == hA);  // one link per matrix
    EXPECT_EQ(Manager()->FindIndex(hC), 1);
    // An empty handle matches no entry and gives -1, which is also an invalid index for the calls
    // below.
    EXPECT_EQ(Manager()->FindIndex(CHandle<CMatrixDev>()), -1);
    EXPECT_TRUE(Manager()->IsIndexValid(1));
    EXPECT_FALSE(Manager()->IsIndexValid(2));
    EXPECT_FALSE(Manager()->IsIndexValid(-1));

    // Misses: no error value for an unknown key, 0x10108 for an index outside the list.
    Manager()->SetErrorCode(0, 0, 0);
    EXPECT_FALSE(Manager()->RemoveMatrix(999));
    EXPECT_FALSE(Manager()->RemoveMatrixByHandle(CHandle<CMatrixDev>()));
    EXPECT_EQ(Manager()->GetErrorValue(), 0u);
    // With two matrices listed, -1 lies just below the range and 2 just past its end.
    for (int index : {-1, 2, 100}) {
        Manager()->SetErrorCode(0, 0, 0);
        EXPECT_FALSE(Manager()->RemoveMatrixAt(index)) << index;
        EXPECT_EQ(Manager()->GetErrorValue(), kIndex) << index;
    }
    // hOut starts as a copy of hA. A miss empties only the handle passed in, so the matrix and the
    // other handles to it are untouched.
    CHandle<CMatrixDev> hOut = hA;
    Manager()->GetMatrixAt(hOut, 5);
    EXPECT_TRUE(hOut.Empty());
    EXPECT_FALSE(hA.Empty());
    EXPECT_EQ(Manager()->GetMatrixCount(), 2);

    // A logged-in matrix removed by index logs out on its device before it goes.
    ASSERT_TRUE(hA->Login());
    EXPECT_EQ(BrontelControl_LoginCount("192.0.2.10", 8000), 1);
    EXPECT_TRUE(Manager()->RemoveMatrixAt(0));
    EXPECT_TRUE(hA.Empty());
    EXPECT_TRUE(hAt.Empty());
    EXPECT_EQ(BrontelControl_LoginCount("192.0.2.10", 8000), 0);
    // C has moved up from index 1 to 0. An index is good only until the next removal, while a
    // handle or key stays right.
    EXPECT_EQ(Manager()->FindIndex(hC), 0);

    // Clear empties the rest.
    CMatrixEventLog log(hC);
    Manager()->Clear();
    EXPECT_TRUE(hC.Empty());
    // Clear sends no event 3, unlike RemoveMatrix: observers learn of it only through the emptied
    // handle, logged as 0.
    EXPECT_EQ(log.m_vecEvents, (std::vector<int>{0}));
}

TEST_F(MatrixManageTest, LoadingEmptiesTheHandlesOfMatricesAddedBefore)
{
    StoreThreeRows();
    const CHandle<CMatrixDev> hEarly = Manager()->AddMatrix(MatrixRecord("Early", "192.0.2.40", "SN-E"));
    ASSERT_FALSE(hEarly.Empty());
    std::vector<CHandle<CMatrixDev>> none;
    // The vector stays empty although one matrix is listed, since adding a matrix does not make
    // the manager loaded.
    Manager()->GetAllMatrix(none);
    EXPECT_TRUE(none.empty());  // not loaded yet

    // The rows replace the list instead of joining it, so a matrix that was only added and has no
    // row is lost here.
    Manager()->LoadAll();
    EXPECT_TRUE(hEarly.Empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
}

TEST_F(MatrixManageTest, AFailingTableReadLeavesTheListAsItWas)
{
    // The matrix rows themselves, or the big-screen rows each matrix loads when it is built.
    for (const char* table : {"TMatrix", "TInfo_BigScreenInfo"}) {
        // Each round drops a table, so it gets databases of its own, which go away at the end of
        // the round.
        TestDatabases fresh;
        ASSERT_TRUE(fresh.IsValid());
        // The rows matter in the second round: big-screen rows are read only when a matrix is
        // built, so an empty TMatrix would let the load succeed.
        StoreThreeRows();
        // Added before the table is dropped, because building this matrix reads the big-screen
        // rows too.
        const CHandle<CMatrixDev> hEarly = Manager()->AddMatrix(MatrixRecord("Early", "192.0.2.40", "SN-E"));
        ASSERT_FALSE(hEarly.Empty()) << table;
        TestDatabases::ExecResourceSys(std::string("DROP TABLE ") + table + ";");
        // The failure reaches the caller as an exception, not as false. The old list must stay in
        // place until every new matrix is built, or Early would be lost here.
        EXPECT_THROW(Manager()->LoadAll(), Korvane::CError) << table;
        EXPECT_FALSE(Manager()->IsLoaded()) << table;
        EXPECT_FALSE(hEarly.Empty()) << table;
        EXPECT_EQ(Manager()->GetMatrixCount(), 1) << table;
        // Early would otherwise still be listed in the next round, and adding it again would be
        // refused as a duplicate.
        Manager()->Clear();
    }
}

TEST_F(MatrixManageTest, AStoredPasswordThatCannotBeReadStopsOnlyThatMatrix)
{
    AddDevice(MatrixDesc("192.0.2.10"));
    AddDevice(MatrixDesc("192.0.2.12"));
    StoreThreeRows();
    const std::string tampered = "enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    TestDatabases::ExecResourceSys("UPDATE TMatrix SET UserPwd = '" + tampered +
                                   "' WHERE LSH = " + std::to_string(m_recA.uLsh) + ";");

    ASSERT_TRUE(Manager()->LoadAll());
    // A stays in the list in spite of its password, so it can still be shown and given a new one.
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
    CHandle<CMatrixDev> hBad;
    CHandle<CMatrixDev> hGood;
    ASSERT_TRUE(Manager()->FindMatrix(m_recA.uLsh, hBad));
    ASSERT_TRUE(Manager()->FindMatrix(m_recC.uLsh, hGood));
    const std::string error = hBad->GetPasswordError();
    // The message names the row and the key file, which is what someone needs to find the cause.
    EXPECT_NE(error.find("TMatrix row " + std::to_string(m_recA.uLsh)), std::string::npos) << error;
    EXPECT_NE(error.find(Korvane::CSecretStore::GetKeyFileName()), std::string::npos) << error;
    EXPECT_TRUE(hGood->GetPasswordError().empty());

    CMatrixEventLog events(hBad);
    EXPECT_TRUE(Manager()->LoginAll());
    EXPECT_FALSE(hBad->IsLoggedIn());
    EXPECT_TRUE(hGood->IsLoggedIn());
    EXPECT_EQ(events.m_vecEvents, std::vector<int>{CMatrixDev::EVENT_LOGIN_FAILED});
    EXPECT_EQ(hBad->GetErrorValue(), Korvane::MakeErrorValue(CMatrixDev::ERROR_MODULE, CMatrixDev::ERROR_SUBMODULE,
                                                             CMatrixDev::ERROR_PASSWORD_UNREADABLE));
    // Only C may appear among the login calls: A fails before the SDK is called, so its device
    // never sees a wrong password. The check on hGood above makes sure the journal is not empty.
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_Login_V30"))
        EXPECT_EQ(call.device, "192.0.2.12:8000");
    // Neither the load nor the failed login writes to the row, so the password can be read again
    // if the matching key returns.
    EXPECT_EQ(TestDatabases::QueryResourceSysText(
                  "SELECT UserPwd FROM TMatrix WHERE LSH = " + std::to_string(m_recA.uLsh) + ";"),
              tampered);

    // A record with a password given again logs in.
    _tagMatrix fixed = hBad->GetMatrixInfo();
    CopyToField(fixed.szUserPwd, Password());
    // Setting a record with a password clears the password error, so the same matrix can log in
    // without a reload.
    hBad->SetMatrixInfo(fixed);
    EXPECT_TRUE(hBad->GetPasswordError().empty());
    EXPECT_TRUE(hBad->Login());
}

// A stored port is used as it is or not at all: one outside 1-65535 is never cut down to another
// port (70000 would reach port 4464), and only that matrix stays logged out.
TEST_F(MatrixManageTest, AStoredPortOutsideTheRangeStopsOnlyThatMatrix)
{
    // Cut down to 16 bits, 70000 becomes 4464, 65536 becomes 0 and -1 becomes 65535. The ports
    // 4464 and 65535 are also listed as stored values, to show that the device there does answer.
    const struct {
        long long port;
        bool usable;
    } cases[] = {{70000, false}, {65536, false}, {0, false}, {-1, false}, {1, true}, {65535, true}, {4464, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("port " + std::to_string(c.port));
        // The fixture sets up once per test, not per case, so manager, simulator and rows are
        // emptied by hand. Clear is also what makes the next LoadAll read the table again.
        Manager()->Clear();
        BrontelControl_Reset();
        // A device where the port cut down to 16 bits would reach (the simulator has none at 0).
        BrontelMatrixDesc bad = MatrixDesc("192.0.2.10");
        // For 70000 this puts a device at 4464. A matrix that cut its port down would log in there
        // and fail the check below, instead of failing for want of a device.
        bad.port = static_cast<int>(static_cast<uint16_t>(c.port));
        if (bad.port != 0) {
            AddDevice(bad);
        }
        AddDevice(MatrixDesc("192.0.2.12"));
        TestDatabases::ExecResourceSys("DELETE FROM TMatrix;");
        StoreThreeRows();
        // Written as SQL text from a long long, so a value beyond 16 bits reaches the column
        // whole.
        TestDatabases::ExecResourceSys("UPDATE TMatrix SET Port = " + std::to_string(c.port) +
                                       " WHERE LSH = " + std::to_string(m_recA.uLsh) + ";");

        ASSERT_TRUE(Manager()->LoadAll());
        CHandle<CMatrixDev> hStored;
        CHandle<CMatrixDev> hGood;
        ASSERT_TRUE(Manager()->FindMatrix(m_recA.uLsh, hStored));
        ASSERT_TRUE(Manager()->FindMatrix(m_recC.uLsh, hGood));
        Manager()->LoginAll();
        EXPECT_TRUE(hGood->IsLoggedIn());
        EXPECT_EQ(hStored->IsLoggedIn(), c.usable);
        if (c.usable) {
            EXPECT_TRUE(hStored->GetStoredPortError().empty());
            // The rest concerns refused ports only.
            continue;
        }
        const std::string error = hStored->GetStoredPortError();
        EXPECT_NE(error.find("TMatrix row " + std::to_string(m_recA.uLsh)), std::string::npos) << error;
        // The message quotes the port as stored, 70000 and not 4464.
        EXPECT_NE(error.find(std::to_string(c.port)), std::string::npos) << error;
        EXPECT_EQ(hStored->GetErrorValue(),
                  Korvane::MakeErrorValue(CMatrixDev::ERROR_MODULE, CMatrixDev::ERROR_SUBMODULE,
                                          CMatrixDev::ERROR_PORT_INVALID));
        for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_Login_V30"))
            EXPECT_EQ(call.device, "192.0.2.12:8000");
        // The stored value stays as it was.
        EXPECT_EQ(TestDatabases::QueryResourceSysInt(
                      "SELECT Port FROM TMatrix WHERE LSH = " + std::to_string(m_recA.uLsh) + ";"),
                  c.port);

        // A record with a port given again logs in.
        _tagMatrix fixed = hStored->GetMatrixInfo();
        // A refused port leaves 0 in the record, so a record read back from such a matrix needs a
        // port before it can log in.
        EXPECT_EQ(fixed.wPort, 0);
        fixed.wPort = 8000;
        hStored->SetMatrixInfo(fixed);
        EXPECT_TRUE(hStored->GetStoredPortError().empty());
        // The device at the cut-down port does not listen on 8000, and for 65536 and 0 none was
        // added at all, so one is needed here before the login.
        bad.port = 8000;
        AddDevice(bad);
        EXPECT_TRUE(hStored->Login());
    }
}
