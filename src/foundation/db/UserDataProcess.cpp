/*
 * Moves user records between memory and TInfo_User. Passwords go through CSecretStore in both
 * directions, Protect before a write and Reveal after a read, and login times are written as local
 * date and time text.
 */
#include "foundation/db/UserDataProcess.h"

#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <ctime>

namespace Korvane {

// Gives 19 characters for a four-digit year, such as "2024-05-01 12:30:00", or an empty string
// when localtime_r cannot convert the value. localtime_r fills the local struct, so threads share
// no buffer.
std::string Time64ToDateTimeText(int64_t time)
{
    const time_t value = static_cast<time_t>(time);
    struct tm local;
    if (!localtime_r(&value, &local)) return std::string();
    char text[32];
    const size_t length = strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

namespace UserDataProcess {

void GetAllUsers(std::vector<tagUserData>& users)
{
    DBGuarded([&] {
        users.clear();
        CSQLite3Recordset rs;
        // The fields below are read by position, so they depend on the column order of the schema.
        // Without an ORDER BY the order of the users is not defined.
        DBQuery(GetArdelDB(), "SELECT * FROM TInfo_User;", {}, rs);
        CSecretStore* secrets = CSecretStore::GetInstance();
        while (!rs.IsEOF()) {
            tagUserData record;
            record.uLsh = rs.GetIntField(0);
            CopyToField(record.szName, rs.GetStringField(1));
            CopyToField(record.szPassword, secrets->Reveal(rs.GetStringField(2)));
            record.uType = rs.GetIntField(3);
            record.uLoginTimes = rs.GetIntField(4);
            record.tLastLoginTime = rs.GetDateTimeField(5);
            users.push_back(record);
            rs.MoveNext();
        }
    });
}

void AddUser(tagUserData& user)
{
    DBGuarded([&] {
        // Done before the lock is taken, so the lock covers only the insert and the key query, and
        // a failure here leaves the table untouched.
        const std::string password = CSecretStore::GetInstance()->Protect(FieldText(user.szPassword));
        Vekt_Guard guard(&TableLock(TABLE_LOCK_USER));
        user.uLsh = DBInsert(
            GetArdelDB(),
            "INSERT INTO TInfo_User (Name, Password, \"Type\", LoginTimes, LastLoginTime) "
            "VALUES (?, ?, ?, ?, ?);",
            {FieldText(user.szName), password, user.uType, user.uLoginTimes, Time64ToDateTimeText(user.tLastLoginTime)},
            "SELECT MAX(LSH) FROM TInfo_User; ");
    });
}

// Writes every column except the key, so pass a fully loaded record; fields left at their defaults
// would replace the stored values.
void UpdateUser(const tagUserData& user)
{
    DBGuarded([&] {
        DBExecute(GetArdelDB(),
                  "UPDATE TInfo_User SET Name = ?, Password = ?, \"Type\" = ?, LoginTimes = ?, LastLoginTime = ? "
                  "WHERE LSH = ?;",
                  {FieldText(user.szName), CSecretStore::GetInstance()->Protect(FieldText(user.szPassword)), user.uType,
                   user.uLoginTimes, Time64ToDateTimeText(user.tLastLoginTime), user.uLsh});
    });
}

// The statement names only TInfo_User; rights are keyed by the same LSH and have their own call,
// PermissionDataProcess::DeletePermissionsOfUser.
void DeleteUser(int32_t lsh)
{
    DBGuarded([&] { DBExecute(GetArdelDB(), "DELETE FROM TInfo_User WHERE LSH = ?;", {lsh}); });
}

void DeleteAllUsers()
{
    DBGuarded([&] { DBExecute(GetArdelDB(), "DELETE FROM TInfo_User;"); });
}

}  // namespace UserDataProcess
}  // namespace Korvane
