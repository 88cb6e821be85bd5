#include "foundation/db/Databases.h"

#include "foundation/CError.h"
#include "foundation/LogCategory.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQlite3Error.h"
#include "foundation/db/CStoredPasswordUpgrade.h"

#include <Vekt.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Korvane {

namespace {

std::string g_strDataDir;
// Taken last, on its own: the key store reads the directory under its own lock.
std::mutex g_dataDirMutex;

const CStoredPasswordUpgrade::Column kResourceSysPasswords[] = {
    {"TInfo_Decoder", "LSH", "UserPwd"},
    {"TInfo_ScreenServer", "LSH", "UserPwd"},
    {"TMatrix", "Lsh", "UserPwd"},
};
const CStoredPasswordUpgrade::Column kArdelPasswords[] = {
    {"TInfo_User", "LSH", "Password"},
};

struct DatabaseSlot {
    template <size_t N>
    DatabaseSlot(const char* name, const CStoredPasswordUpgrade::Column (&columns)[N])
        : fileName(name), passwords(columns), passwordCount(N)
    {
    }
    const char* fileName;
    // The columns whose clear-text values are protected when the file is opened.
    const CStoredPasswordUpgrade::Column* passwords;
    size_t passwordCount;
    std::unique_ptr<CSQLite3Conn> conn;
    // The shipped schema's tables with their columns in order, read once.
    std::vector<std::pair<QString, QStringList>> shippedColumns;
    bool shippedRead = false;
    // The open was tried under the current data directory.
    std::atomic<bool> tried{false};
    // Guards the open and the reset.
    Vekt_Mutex lock;
};

DatabaseSlot& ResourceSysSlot()
{
    static DatabaseSlot s_slot("ResourceSys.db", kResourceSysPasswords);
    return s_slot;
}

DatabaseSlot& ArdelSlot()
{
    static DatabaseSlot s_slot("Ardel.db", kArdelPasswords);
    return s_slot;
}

std::string DataDir()
{
    std::lock_guard<std::mutex> lock(g_dataDirMutex);
    return g_strDataDir;
}

// Older data may hold clear-text passwords: they are protected once, as the file opens. A file
// that cannot take it (read-only, key file refused) keeps them, and they still read as they are.
void ProtectClearPasswords(DatabaseSlot& slot)
{
    try {
        const int count =
            CStoredPasswordUpgrade::ProtectClearPasswords(slot.conn.get(), slot.passwords, slot.passwordCount);
        if (count > 0) qCInfo(lcKorvane, "%d clear-text passwords of %s are protected now", count, slot.fileName);
    } catch (const CError& e) {
        qCWarning(lcKorvane, "the clear-text passwords of %s stay unprotected: %s", slot.fileName, e.what());
    }
}

// The table's name as SQLite matches it: ASCII letters in any case.
std::string TableKey(const char* name)
{
    std::string key = name ? name : "";
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// As ColumnsOfTables, one table or view at a time.
std::map<std::string, QStringList> ColumnsOfEachTable(sqlite3* db)
{
    std::vector<std::string> names;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY rowid;", -1,
                           &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    std::map<std::string, QStringList> columns;
    for (const std::string& name : names) {
        stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid;", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
            QStringList list;
            while (sqlite3_step(stmt) == SQLITE_ROW)
                list.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
            columns[TableKey(name.c_str())] = list;
        }
        sqlite3_finalize(stmt);
    }
    return columns;
}

// The column names of every table and view in order, by TableKey; a table missing or that cannot be read
// now has none.
std::map<std::string, QStringList> ColumnsOfTables(sqlite3* db)
{
    std::map<std::string, QStringList> columns;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                           "WHERE m.type IN ('table', 'view') ORDER BY m.rowid, p.cid;",
                           -1, &stmt, nullptr) == SQLITE_OK) {
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            columns[TableKey(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))].append(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))));
        // One table or view that cannot be read (a view whose table is gone) stops the query: then
        // each is read on its own.
        if (rc != SQLITE_DONE) columns = ColumnsOfEachTable(db);
    }
    sqlite3_finalize(stmt);
    return columns;
}

// The tables of the shipped schema in order with their columns; false when it cannot be read.
bool ReadShippedColumns(DatabaseSlot& slot)
{
    if (slot.shippedRead) return true;
    QString schemaName = QString::fromLatin1(slot.fileName);
    schemaName.replace(QStringLiteral(".db"), QStringLiteral(".sql"));
    QFile schemaFile(QStringLiteral(":/schema/") + schemaName);
    if (!schemaFile.open(QIODevice::ReadOnly)) return false;
    const QByteArray schema = schemaFile.readAll();

    sqlite3* shipped = nullptr;
    if (sqlite3_open_v2(":memory:", &shipped, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(shipped, schema.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        std::map<std::string, QStringList> columns = ColumnsOfTables(shipped);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(shipped,
                               "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                               "ESCAPE '!' ORDER BY rowid;",
                               -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const char* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                slot.shippedColumns.emplace_back(QString::fromUtf8(name), columns[TableKey(name)]);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(shipped);
    slot.shippedRead = true;
    return true;
}

// The readers take the columns by position: every table of the shipped schema that the file holds
// must begin with the shipped columns in their order (columns added after them are not read).
// Throws CError code 3 naming the table otherwise.
void CheckColumns(DatabaseSlot& slot, sqlite3* file)
{
    if (!ReadShippedColumns(slot)) return;
    const std::map<std::string, QStringList> fileColumns = ColumnsOfTables(file);
    for (const auto& table : slot.shippedColumns) {
        const QStringList& expected = table.second;
        // A missing table fails where it is read, with SQLite's own message.
        const auto found = fileColumns.find(TableKey(table.first.toUtf8().constData()));
        if (found == fileColumns.end() || found->second.isEmpty()) continue;
        const QStringList& actual = found->second;
        bool bMatch = actual.size() >= expected.size();
        for (int i = 0; bMatch && i < expected.size(); ++i)
            bMatch = actual[i].compare(expected[i], Qt::CaseInsensitive) == 0;
        if (bMatch) continue;
        const QString text =
            QCoreApplication::translate("Korvane::Databases",
                                        "The table %1 of the database file %2 does not have its columns in the "
                                        "expected order: it has (%3), expected (%4)")
                .arg(table.first, QString::fromStdString(DataDir() + slot.fileName), actual.join(QStringLiteral(", ")),
                     expected.join(QStringLiteral(", ")));
        throw CError(ERROR_DATABASE, text.toStdString(), SQLITE_SCHEMA);
    }
}

CSQLite3Conn* GetDatabase(DatabaseSlot& slot)
{
    if (slot.tried.load(std::memory_order_acquire)) return slot.conn.get();
    Vekt_Guard guard(&slot.lock);
    if (!slot.tried.load(std::memory_order_relaxed)) {
        if (!slot.conn) slot.conn.reset(new CSQLite3Conn);
        try {
            slot.conn->Open(DataDir() + slot.fileName);
        } catch (const CSQlite3Error& e) {
            slot.tried.store(true, std::memory_order_release);
            throw CError(ERROR_DATABASE, e.GetErrorMessage(), e.GetErrorCode());
        }
        try {
            CheckColumns(slot, slot.conn->GetHandle());
        } catch (const CError&) {
            // Nothing is read from nor written to a file whose columns are not the ones read.
            slot.conn->Close();
            slot.tried.store(true, std::memory_order_release);
            throw;
        }
        // Other threads wait for the upgrade before they get the connection.
        ProtectClearPasswords(slot);
        slot.tried.store(true, std::memory_order_release);
    }
    return slot.conn.get();
}

void ResetDatabase(DatabaseSlot& slot)
{
    Vekt_Guard guard(&slot.lock);
    if (slot.conn) slot.conn->Close();
    slot.tried.store(false, std::memory_order_release);
}

}  // namespace

void SetDataDir(const std::string& dir)
{
    Vekt_Guard resourceGuard(&ResourceSysSlot().lock);
    Vekt_Guard ardelGuard(&ArdelSlot().lock);
    if (dir == DataDir()) return;
    ResetDatabase(ResourceSysSlot());
    ResetDatabase(ArdelSlot());
    std::lock_guard<std::mutex> lock(g_dataDirMutex);
    g_strDataDir = dir;
}

std::string GetDataDir()
{
    return DataDir();
}

CSQLite3Conn* GetResourceSysDB()
{
    return GetDatabase(ResourceSysSlot());
}

CSQLite3Conn* GetArdelDB()
{
    return GetDatabase(ArdelSlot());
}

bool IsResourceSysDBOpen()
{
    return GetResourceSysDB()->IsOpen();
}

void BeginResourceSysTransaction()
{
    GetResourceSysDB()->BeginTransaction();
}

bool CommitResourceSysTransaction()
{
    return GetResourceSysDB()->Commit();
}

bool RollbackResourceSysTransaction()
{
    return GetResourceSysDB()->Rollback();
}

}  // namespace Korvane
