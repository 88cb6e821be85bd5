/*
 * Reads and writes the rows of TInfo_ScreenServer, whose password is clear in a record and
 * protected in the table. The three GetAllScreenServers overloads share ReadAll and differ in
 * which problem lists they pass. AddScreenServer protects the password itself, while both updates
 * go through PasswordToStore, which can look at the row already stored. The key that
 * AddScreenServer puts into the record is what the updates and DeleteScreenServer use to find the
 * row.
 */
#include "data/ScreenServerDataProcess.h"

#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

using namespace Korvane;

namespace ScreenServerDataProcess {

namespace {

// Either list may be null. Without `unreadable`, a password that cannot be read raises an error
// instead of being reported; without `badPorts`, a bad port still reads as 0 but goes unreported.
void ReadAll(std::vector<tagScreenServerData>& servers, std::vector<tagUnreadablePassword>* unreadable,
             std::vector<tagUnreadablePassword>* badPorts = nullptr)
{
    DBGuarded([&] {
        servers.clear();
        if (unreadable) unreadable->clear();
        if (badPorts) badPorts->clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TInfo_ScreenServer;", {}, rs);
        CSecretStore* secrets = CSecretStore::GetInstance();
        while (!rs.IsEOF()) {
            tagScreenServerData record;
            record.uLsh = rs.GetIntField(0);
            CopyToField(record.szName, rs.GetStringField(1));
            CopyToField(record.szAddress, rs.GetStringField(2));
            CopyToField(record.szUserName, rs.GetStringField(3));
            // When this raises, the loop ends at that row and `servers` holds just the rows read
            // before it.
            CopyToField(record.szUserPwd,
                        secrets->RevealRow(rs.GetStringField(4), "TInfo_ScreenServer", record.uLsh, unreadable));
            record.wPort = DBStoredPort(rs, 5, "TInfo_ScreenServer", record.uLsh, badPorts);
            // Position 6 is passed over: the login type is at 7, not directly after the port at 5.
            record.uLoginType = rs.GetIntField(7);
            // AddScreenServer and UpdateScreenServer store this from a uint16_t, so narrowing
            // loses nothing of what they wrote.
            record.wComPortNum = static_cast<uint16_t>(rs.GetIntField(8));
            servers.push_back(record);
            rs.MoveNext();
        }
    });
}

// Passes the table, columns and key along with the text so that the stored value can be consulted.
// Otherwise a record read with its password left empty would wipe the stored one at its next
// update.
std::string PasswordToStore(const tagScreenServerData& server)
{
    return DBPasswordToStore(GetResourceSysDB(), "TInfo_ScreenServer", "LSH", "UserPwd", server.uLsh,
                             FieldText(server.szUserPwd));
}

}  // namespace

void GetAllScreenServers(std::vector<tagScreenServerData>& servers)
{
    ReadAll(servers, nullptr);
}

void GetAllScreenServers(std::vector<tagScreenServerData>& servers, std::vector<tagUnreadablePassword>& unreadable)
{
    ReadAll(servers, &unreadable);
}

void GetAllScreenServers(std::vector<tagScreenServerData>& servers, std::vector<tagUnreadablePassword>& unreadable,
                         std::vector<tagUnreadablePassword>& badPorts)
{
    ReadAll(servers, &unreadable, &badPorts);
}

void AddScreenServer(tagScreenServerData& server)
{
    DBGuarded([&] {
        // A new row has no earlier password to keep, so this one is protected directly. Doing it
        // before taking the lock keeps the lock to the insert and the reading of its key.
        const std::string password = CSecretStore::GetInstance()->Protect(FieldText(server.szUserPwd));
        Vekt_Guard guard(&TableLock(TABLE_LOCK_SCREEN_SERVER));
        server.uLsh = DBInsert(GetResourceSysDB(),
                               "INSERT INTO TInfo_ScreenServer (Name, Address, UserName, UserPwd, Port, LoginType, "
                               "ComPortNum) VALUES (?, ?, ?, ?, ?, ?, ?);",
                               {FieldText(server.szName), FieldText(server.szAddress), FieldText(server.szUserName),
                                password, server.wPort, server.uLoginType, server.wComPortNum},
                               "SELECT MAX(LSH) FROM TInfo_ScreenServer; ");
    });
}

void UpdateScreenServer(const tagScreenServerData& server)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(),
                  "UPDATE TInfo_ScreenServer SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, "
                  "LoginType = ?, ComPortNum = ? WHERE LSH = ?;",
                  {FieldText(server.szName), FieldText(server.szAddress), FieldText(server.szUserName),
                   PasswordToStore(server), server.wPort, server.uLoginType, server.wComPortNum, server.uLsh});
    });
}

// LoginType and ComPortNum are left out of the statement, so the row keeps them whatever the
// record holds.
void UpdateScreenServerLogin(const tagScreenServerData& server)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(),
                  "UPDATE TInfo_ScreenServer SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ? "
                  "WHERE LSH = ?;",
                  {FieldText(server.szName), FieldText(server.szAddress), FieldText(server.szUserName),
                   PasswordToStore(server), server.wPort, server.uLsh});
    });
}

void DeleteScreenServer(int32_t lsh)
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_ScreenServer WHERE LSH = ?;", {lsh}); });
}

void DeleteAllScreenServers()
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_ScreenServer;"); });
}

}  // namespace ScreenServerDataProcess
