/*
 * Runs the table accessors' statements and checks stored numbers before they are narrowed. The
 * helpers that send SQL go through DBExecute or DBQuery, so a closed connection surfaces as a
 * CSQlite3Error, which DBGuarded turns into a CError. The field readers work on the current row of
 * a recordset the caller has queried. Table and column names are joined into the SQL unquoted, so
 * they must be plain identifiers.
 */
#include "foundation/db/DBAccess.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSecretStore.h"

#include <sqlite3.h>

#include <QCoreApplication>

#include <cstdint>

namespace Korvane {

namespace {

const int64_t MIN_PORT = 1;
const int64_t MAX_PORT = 65535;

void RequireOpen(CSQLite3Conn* conn)
{
    if (!conn || !conn->IsOpen()) throw CSQlite3Error(SQLITE_CANTOPEN, "the database is not open");
}

}  // namespace

void DBExecute(CSQLite3Conn* conn, const std::string& sql, const CSQLite3Params& params)
{
    RequireOpen(conn);
    conn->Execute(sql, params);
}

void DBQuery(CSQLite3Conn* conn, const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& recordset)
{
    RequireOpen(conn);
    conn->Query(sql, params, recordset);
}

int32_t DBInsert(CSQLite3Conn* conn, const std::string& insertSql, const CSQLite3Params& params,
                 const std::string& maxKeySql)
{
    DBExecute(conn, insertSql, params);
    CSQLite3Recordset recordset;
    DBQuery(conn, maxKeySql, CSQLite3Params(), recordset);
    // The insert has already run when this is raised, and nothing here undoes it.
    if (recordset.IsEOF()) throw CSQlite3Error(SQLITE_ERROR, "the new row's key cannot be read back");
    return recordset.GetIntField(0);
}

size_t DBRowCount(CSQLite3Conn* conn, const char* table)
{
    try {
        CSQLite3Recordset recordset;
        DBQuery(conn, std::string("SELECT COUNT(*) FROM ") + table + ";", CSQLite3Params(), recordset);
        const int64_t count = recordset.IsEOF() ? 0 : recordset.GetInt64Field(0);
        return count > 0 ? static_cast<size_t>(count) : 0;
    } catch (const CSQlite3Error&) {
        // The count only sizes a buffer, so a failure must not stop the caller before its real
        // read.
        return 0;
    }
}

bool IsInt32Field(const CSQLite3Recordset& recordset, int index)
{
    switch (recordset.GetFieldType(index)) {
        case SQLITE_INTEGER: {
            const int64_t value = recordset.GetInt64Field(index);
            return value >= INT32_MIN && value <= INT32_MAX;
        }
        case SQLITE_FLOAT: {
            const double value = recordset.GetDoubleField(index);
            // The range is tested first because casting a double outside it is undefined. Then 7.0
            // equals its cast and passes, while 7.5 becomes 7 and fails.
            return value >= INT32_MIN && value <= INT32_MAX &&
                   value == static_cast<double>(static_cast<int32_t>(value));
        }
        default:
            return false;
    }
}

uint16_t DBStoredPort(const CSQLite3Recordset& recordset, int index, const char* table, int32_t key,
                      std::vector<tagUnreadablePassword>* badPorts)
{
    const int64_t port = recordset.GetInt64Field(index);
    // Tested at 64 bits, before the cast: 65537 cut to 16 bits would pass as port 1.
    if (port >= MIN_PORT && port <= MAX_PORT) return static_cast<uint16_t>(port);
    if (badPorts) {
        const QString text =
            QCoreApplication::translate("Korvane::DBAccess", "The stored port %1 of %2 row %3 is outside %4-%5")
                .arg(static_cast<qlonglong>(port))
                .arg(QString::fromLatin1(table))
                .arg(key)
                .arg(static_cast<qlonglong>(MIN_PORT))
                .arg(static_cast<qlonglong>(MAX_PORT));
        badPorts->push_back({key, CError(ERROR_ABNORMAL_DATA, text.toStdString(), 0)});
    }
    return 0;
}

int32_t GetKeyField(const CSQLite3Recordset& recordset, int index, bool* plainKeys)
{
    // Once one row has cleared the flag, later rows take this short path and the flag stays false.
    if (!plainKeys || !*plainKeys) return recordset.GetIntField(index);
    // The type first: it is not told reliably once a value has been converted.
    if (recordset.GetFieldType(index) == SQLITE_INTEGER) {
        const int64_t value = recordset.GetInt64Field(index);
        *plainKeys = value >= INT32_MIN && value <= INT32_MAX;
        // A wider value loses its high bits here, 4294967301 giving 5, so the result is the stored
        // key only while the flag holds.
        return static_cast<int32_t>(value);
    }
    *plainKeys = IsInt32Field(recordset, index);
    return recordset.GetIntField(index);
}

// The query runs outside the try block, so a SQLite failure leaves this function and is not taken
// for an unreadable password.
std::string DBPasswordToStore(CSQLite3Conn* conn, const char* table, const char* keyColumn, const char* passwordColumn,
                              int32_t key, const std::string& clearText)
{
    CSecretStore* secrets = CSecretStore::GetInstance();
    if (!clearText.empty()) return secrets->Protect(clearText);
    CSQLite3Recordset rs;
    DBQuery(conn, std::string("SELECT ") + passwordColumn + " FROM " + table + " WHERE " + keyColumn + " = ?;", {key},
            rs);
    if (rs.IsEOF()) return std::string();
    const std::string stored = rs.GetStringField(0);
    // A stored value that is empty or clear text can be read, so an empty new text simply replaces
    // it.
    if (!CSecretStore::IsProtected(stored)) return std::string();
    // Loaded while it could not be read: the record's "" stands for it, also once the key file reads again.
    if (secrets->WasReportedUnreadable(table, key, stored)) return stored;
    try {
        secrets->Reveal(stored);
    } catch (const CError&) {
        // Keeping the encrypted text lets the password be read again if its key file returns.
        return stored;
    }
    // The stored password reads and was not reported, so the empty text counts as a wish to clear
    // it.
    return std::string();
}

}  // namespace Korvane
