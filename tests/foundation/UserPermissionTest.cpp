// Users and their rights in "Ardel.db".
#include "DatabaseTest.h"
#include "TestErrors.h"

#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/db/PermissionDataProcess.h"
#include "foundation/db/UserDataProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <set>
#include <thread>

using namespace Korvane;

namespace {

// The tests count on empty tables at their start: the first user added is expected to get key 1,
// and the rights are counted over the whole table.
class UserTablesTest : public DatabaseTest {
protected:
    // Type 2 and 7 logins are there to be recognised when read back. The key keeps its default of
    // -1 until AddUser fills it in.
    static tagUserData MakeUser(const char* name, const char* password)
    {
        tagUserData user;
        CopyToField(user.szName, name);
        CopyToField(user.szPassword, password);
        user.uType = 2;
        user.uLoginTimes = 7;
        return user;
    }
};

TEST_F(UserTablesTest, AddReadUpdateDelete)
{
    std::vector<tagUserData> users(3);
    UserDataProcess::GetAllUsers(users);
    EXPECT_TRUE(users.empty()) << "a reader clears the caller's vector";

    // The quotes, semicolon and comment marks must be stored as plain data. If the name were
    // pasted into the statement, the insert would fail or the table would go.
    tagUserData user = MakeUser("O'Brien; DROP TABLE TInfo_User;--", "pa'ss");
    struct tm noon = {};
    noon.tm_year = 2013 - 1900;
    noon.tm_mon = 5;
    noon.tm_mday = 14;
    noon.tm_hour = 12;
    // Lets mktime decide on daylight saving. The column holds local time as text, so noon reads as
    // 12:00:00 in whatever zone the test runs; the year counts from 1900 and month 5 is June.
    noon.tm_isdst = -1;
    user.tLastLoginTime = mktime(&noon);
    UserDataProcess::AddUser(user);
    // AddUser writes the new row's key into the caller's record.
    EXPECT_EQ(user.uLsh, 1);
    tagUserData second = MakeUser("second", "");
    UserDataProcess::AddUser(second);
    EXPECT_EQ(second.uLsh, 2);

    UserDataProcess::GetAllUsers(users);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].uLsh, 1);
    EXPECT_STREQ(users[0].szName, "O'Brien; DROP TABLE TInfo_User;--");
    EXPECT_STREQ(users[0].szPassword, "pa'ss");
    EXPECT_EQ(users[0].uType, 2);
    EXPECT_EQ(users[0].uLoginTimes, 7);
    EXPECT_EQ(users[0].tLastLoginTime, user.tLastLoginTime);
    // Reads the column directly, because a round trip alone would not show which text form is
    // stored.
    EXPECT_EQ(TestDatabases::QueryArdelText("SELECT LastLoginTime FROM TInfo_User WHERE LSH = 1;"),
              "2013-06-14 12:00:00");

    users[0].uLoginTimes = 8;
    CopyToField(users[0].szPassword, "new");
    // The record comes from a read and so carries key 1, which ties the update to its row.
    UserDataProcess::UpdateUser(users[0]);
    UserDataProcess::DeleteUser(2);
    UserDataProcess::DeleteUser(99);  // no row: nothing happens
    UserDataProcess::GetAllUsers(users);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].uLoginTimes, 8);
    EXPECT_STREQ(users[0].szPassword, "new");

    UserDataProcess::DeleteAllUsers();
    UserDataProcess::GetAllUsers(users);
    EXPECT_TRUE(users.empty());
}

TEST_F(UserTablesTest, PasswordIsStoredProtected)
{
    tagUserData user = MakeUser("admin", "hunter2");
    UserDataProcess::AddUser(user);
    const std::string raw = TestDatabases::QueryArdelText("SELECT Password FROM TInfo_User;");
    // rfind with position 0 matches only at the very start, so this asks whether the text begins
    // with "enc1:".
    EXPECT_EQ(raw.rfind("enc1:", 0), 0u);
    EXPECT_EQ(raw.find("hunter2"), std::string::npos);

    // An older clear value reads unchanged and is protected by the next write.
    TestDatabases::ExecArdel("UPDATE TInfo_User SET Password = 'legacy';");
    std::vector<tagUserData> users;
    UserDataProcess::GetAllUsers(users);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_STREQ(users[0].szPassword, "legacy");
    // Writing the record back unchanged is enough to turn the clear value into a protected one.
    UserDataProcess::UpdateUser(users[0]);
    EXPECT_EQ(TestDatabases::QueryArdelText("SELECT Password FROM TInfo_User;").rfind("enc1:", 0), 0u);
    UserDataProcess::GetAllUsers(users);
    EXPECT_STREQ(users[0].szPassword, "legacy");

    // A tampered value is reported, not cleared.
    TestDatabases::ExecArdel("UPDATE TInfo_User SET Password = 'enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA';");
    // The prefix decides how a value is read: "legacy" passed through without it, while a value
    // that has it but can't be decoded must raise an error rather than come back as text.
    EXPECT_EQ(ErrorOf([&] { UserDataProcess::GetAllUsers(users); }).GetCode(), ERROR_ABNORMAL_DATA);
}

TEST_F(UserTablesTest, LastLoginTimeOfAnotherFormReadsAsZero)
{
    // Inserts directly, since AddUser would write the time in its full form. One row has a date
    // without a time, the other NULL.
    TestDatabases::ExecArdel(
        "INSERT INTO TInfo_User (Name, Password, LastLoginTime) VALUES ('a', '', '2013-06-14'), "
        "('b', '', NULL);");
    std::vector<tagUserData> users;
    UserDataProcess::GetAllUsers(users);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].tLastLoginTime, 0);
    EXPECT_EQ(users[1].tLastLoginTime, 0);
}

TEST_F(UserTablesTest, FailuresArriveAsDatabaseErrors)
{
    tagUserData user = MakeUser("x", "y");
    // This setting belongs to one SQLite connection, so the test works only while ExecArdel and
    // AddUser share theirs.
    TestDatabases::ExecArdel("PRAGMA query_only = 1;");
    CError readOnly = ErrorOf([&] { UserDataProcess::AddUser(user); });
    EXPECT_EQ(readOnly.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(readOnly.GetSubCode(), SQLITE_READONLY);
    EXPECT_EQ(user.uLsh, -1) << "a failed insert keeps the key";
    // Has to be lifted before the DROP TABLE below, which is a write as well.
    TestDatabases::ExecArdel("PRAGMA query_only = 0;");

    TestDatabases::ExecArdel("DROP TABLE TInfo_UserPermission;");
    // SQLite reports a missing table with its general error code, so only the message tells which
    // table it was; the last check makes sure that text gets through.
    CError dropped = ErrorOf([] { PermissionDataProcess::AddPermission(1, 200); });
    EXPECT_EQ(dropped.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(dropped.GetSubCode(), SQLITE_ERROR);
    EXPECT_NE(dropped.GetMessage().find("TInfo_UserPermission"), std::string::npos) << dropped.GetMessage();
}

TEST_F(UserTablesTest, InsertsFromTwoThreadsEachGetTheirOwnKey)
{
    const int count = 25;
    // Both vectors have their full size before the threads start and each thread writes only its
    // own, so they need no lock here. What the threads share is the database.
    std::vector<tagUserData> first(count), second(count);
    auto add = [count](std::vector<tagUserData>* users, char tag) {
        for (int i = 0; i < count; ++i) {
            (*users)[i] = MakeUser((std::string(1, tag) + std::to_string(i)).c_str(), "");
            UserDataProcess::AddUser((*users)[i]);
        }
    };
    std::thread a(add, &first, 'a');
    std::thread b(add, &second, 'b');
    // Both joins must come before the vectors are read.
    a.join();
    b.join();
    std::set<int> keys;
    for (const auto* users : {&first, &second}) {
        for (const tagUserData& user : *users) {
            keys.insert(user.uLsh);
            // Distinct keys alone would not reveal a swap: if a0 received b0's key and b0 received
            // a0's, the set would still hold 50. Looking up the name by key does.
            EXPECT_EQ(TestDatabases::QueryArdelText(
                          "SELECT Name FROM TInfo_User WHERE LSH = " + std::to_string(user.uLsh) + ";"),
                      user.szName);
        }
    }
    EXPECT_EQ(keys.size(), 2u * count);
}

TEST_F(UserTablesTest, RightsAreGroupedByType)
{
    std::vector<tagPermissionWrap> rights(2);
    PermissionDataProcess::GetPermissions(rights, 1);
    EXPECT_TRUE(rights.empty());

    // Rights go in out of order, streams 30 then 10 and type 200 before 100, so the sorted result
    // below can't come from insertion order.
    EXPECT_TRUE(PermissionDataProcess::AddPermisWithStreamLSH(1, 1, 30));
    EXPECT_TRUE(PermissionDataProcess::AddPermisWithStreamLSH(1, 1, 10));
    EXPECT_TRUE(PermissionDataProcess::AddPermission(1, 200));
    EXPECT_TRUE(PermissionDataProcess::AddPermisWithDeviceLSH(1, 100, 5));
    EXPECT_TRUE(PermissionDataProcess::AddPermission(2, 201));  // another user's
    PermissionDataProcess::GetPermissions(rights, 1);
    // User 1 has four rows but three groups, because both stream rows of type 1 share one.
    ASSERT_EQ(rights.size(), 3u);
    EXPECT_EQ(rights[0].enumType, 1);
    EXPECT_EQ(rights[0].vsLsh, (std::vector<int>{10, 30}));
    EXPECT_EQ(rights[1].enumType, 100);
    EXPECT_EQ(rights[1].vsLsh, (std::vector<int>{5}));
    EXPECT_EQ(rights[2].enumType, 200);
    // A right without a stream or device still gets its group, with an empty key list.
    EXPECT_TRUE(rights[2].vsLsh.empty());
}

TEST_F(UserTablesTest, RightsAreAddedOnceAndDeletedByKind)
{
    EXPECT_TRUE(PermissionDataProcess::AddPermission(1, 300));
    EXPECT_FALSE(PermissionDataProcess::AddPermission(1, 300));
    EXPECT_TRUE(PermissionDataProcess::AddPermisWithDeviceLSH(1, 101, 4));
    EXPECT_FALSE(PermissionDataProcess::AddPermisWithDeviceLSH(1, 101, 4));
    EXPECT_TRUE(PermissionDataProcess::AddPermisWithStreamLSH(1, 2, 8));
    EXPECT_FALSE(PermissionDataProcess::AddPermisWithStreamLSH(1, 2, 8));
    EXPECT_TRUE(PermissionDataProcess::AddPermisWithStreamLSH(1, 2, 9));
    // Seven adds were made and three refused as duplicates, which leaves four rows.
    EXPECT_EQ(TestDatabases::QueryArdelInt("SELECT COUNT(*) FROM TInfo_UserPermission;"), 4);

    // Asking by type alone is satisfied by a row for some stream, although no plain right of type
    // 2 was ever added.
    EXPECT_TRUE(PermissionDataProcess::HasPermission(1, 2));
    EXPECT_TRUE(PermissionDataProcess::HasPermisWithStreamLSH(1, 2, 9));
    EXPECT_FALSE(PermissionDataProcess::HasPermisWithStreamLSH(1, 2, 10));
    EXPECT_TRUE(PermissionDataProcess::HasPermisWithDeviceLSH(1, 101, 4));
    // The same type and device under another user does not count.
    EXPECT_FALSE(PermissionDataProcess::HasPermisWithDeviceLSH(2, 101, 4));

    PermissionDataProcess::DeletePermisWithStreamLSH(1, 2, 8);
    EXPECT_FALSE(PermissionDataProcess::HasPermisWithStreamLSH(1, 2, 8));
    EXPECT_TRUE(PermissionDataProcess::HasPermisWithStreamLSH(1, 2, 9));
    // Returns true only because the row is really gone, and gives type 2 two streams again for the
    // next deletion.
    EXPECT_TRUE(PermissionDataProcess::AddPermisWithStreamLSH(1, 2, 8));
    PermissionDataProcess::DeletePermission(1, 2);  // every stream of that type
    EXPECT_FALSE(PermissionDataProcess::HasPermission(1, 2));
    PermissionDataProcess::DeletePermisWithDeviceLSH(1, 101, 4);
    // Device 4 was the only row of type 101, so the type as a whole is gone too.
    EXPECT_FALSE(PermissionDataProcess::HasPermission(1, 101));

    // Both users now hold right 300, so the next call shows that deleting by user spares the
    // other's row.
    PermissionDataProcess::AddPermission(2, 300);
    PermissionDataProcess::DeletePermissionsOfUser(1);
    EXPECT_FALSE(PermissionDataProcess::HasPermission(1, 300));
    EXPECT_TRUE(PermissionDataProcess::HasPermission(2, 300));
    PermissionDataProcess::DeleteAllPermissions();
    EXPECT_EQ(TestDatabases::QueryArdelInt("SELECT COUNT(*) FROM TInfo_UserPermission;"), 0);
}

}  // namespace
