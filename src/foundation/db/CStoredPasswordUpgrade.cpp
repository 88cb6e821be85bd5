/*
 * Rewrites clear-text passwords in place as protected values. A pass first looks for clear values
 * without writing, then checks that the current key reads what the file already protects, and last
 * reads the clear values again and updates them in one transaction. The key check has to come
 * before the first Protect, which may create a key file. In the statements built here the table
 * and column names are quoted and the values are bound.
 */
#include "foundation/db/CStoredPasswordUpgrade.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/DBAccess.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace Korvane {

namespace {

// The text is kept beside the key because the update matches on both.
struct ClearValue {
    long long key;
    std::string clearText;
};

// Doubles each inner quote, so a"b becomes "a""b" and stays one SQL identifier; SQLite cannot bind
// names as parameters.
std::string Quoted(const char* name)
{
    std::string quoted = "\"";
    for (const char* c = name; *c; ++c) {
        if (*c == '"') quoted += '"';
        quoted += *c;
    }
    return quoted + "\"";
}

bool HasColumn(CSQLite3Conn* conn, const char* table, const char* column)
{
    CSQLite3Recordset rs;
    DBQuery(conn, "SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?;", {table, column}, rs);
    return !rs.IsEOF() && rs.GetIntField(0) > 0;
}

std::vector<ClearValue> ClearValues(CSQLite3Conn* conn, const CStoredPasswordUpgrade::Column& column)
{
    std::vector<ClearValue> values;
    // SQLite can take an unknown double-quoted name as a string literal, so without this test the
    // query could return a column's name as if it were a password.
    if (!HasColumn(conn, column.table, column.keyColumn) || !HasColumn(conn, column.table, column.passwordColumn))
        return values;
    CSQLite3Recordset rs;
    DBQuery(conn,
            "SELECT " + Quoted(column.keyColumn) + ", " + Quoted(column.passwordColumn) + " FROM " +
                Quoted(column.table) + " WHERE IFNULL(" + Quoted(column.passwordColumn) + ", '') <> '';",
            {}, rs);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::string stored = rs.GetStringField(1);
        if (!CSecretStore::IsProtected(stored)) values.push_back({rs.GetInt64Field(0), std::move(stored)});
    }
    return values;
}

// Raises CError when the file holds protected values and the key reads none of them: its own key
// file is missing or was replaced, and values protected now would be lost once it is back.
void RequireTheFilesKey(CSQLite3Conn* conn, const CStoredPasswordUpgrade::Column* columns, size_t count)
{
    CSecretStore* secrets = CSecretStore::GetInstance();
    std::string firstError;
    for (size_t i = 0; i < count; ++i) {
        const CStoredPasswordUpgrade::Column& column = columns[i];
        if (!HasColumn(conn, column.table, column.passwordColumn)) continue;
        CSQLite3Recordset rs;
        DBQuery(conn,
                "SELECT " + Quoted(column.passwordColumn) + " FROM " + Quoted(column.table) + " WHERE IFNULL(" +
                    Quoted(column.passwordColumn) + ", '') <> '';",
                {}, rs);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const std::string stored = rs.GetStringField(0);
            if (!CSecretStore::IsProtected(stored)) continue;
            try {
                secrets->Reveal(stored);
                // One value that reads is enough to show that the key fits the file, so a single
                // damaged value does not stop the upgrade.
                return;
            } catch (const CError& e) {
                if (firstError.empty()) firstError = e.GetMessage();
            }
        }
    }
    // With no protected value in the columns firstError is empty, and the upgrade goes on even if
    // no key exists yet.
    if (!firstError.empty()) throw CError(ERROR_ABNORMAL_DATA, "no protected password reads: " + firstError, 0);
}

}  // namespace

int CStoredPasswordUpgrade::ProtectClearPasswords(CSQLite3Conn* conn, const Column* columns, size_t count)
{
    if (!conn || !conn->IsOpen() || sqlite3_db_readonly(conn->GetHandle(), "main") == 1) return 0;
    return DBGuarded([&] {
        // A first look takes no write lock: nothing to do is the common case.
        bool any = false;
        for (size_t i = 0; i < count && !any; ++i)
            any = !ClearValues(conn, columns[i]).empty();
        if (!any) return 0;
        RequireTheFilesKey(conn, columns, count);

        int protectedCount = 0;
        CSQLite3Transaction transaction(conn);
        CSecretStore* secrets = CSecretStore::GetInstance();
        for (size_t i = 0; i < count; ++i) {
            const Column& column = columns[i];
            const std::string update = "UPDATE " + Quoted(column.table) + " SET " + Quoted(column.passwordColumn) +
                                       " = ? WHERE " + Quoted(column.keyColumn) + " = ? AND " +
                                       Quoted(column.passwordColumn) + " = ?;";
            // Read again inside the transaction, since rows may have changed after the first look.
            for (const ClearValue& value : ClearValues(conn, column)) {
                // Matching the old text as well leaves a row alone whose password is no longer the
                // one that was encrypted here.
                DBExecute(conn, update,
                          {secrets->Protect(value.clearText), static_cast<int64_t>(value.key), value.clearText});
                ++protectedCount;
            }
        }
        transaction.Commit();
        return protectedCount;
    });
}

}  // namespace Korvane
