#include "foundation/db/CSQLite3Conn.h"

#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSQLite3StatementCache.h"
#include "foundation/db/CSQlite3Error.h"

#include <sqlite3.h>

#include <QCoreApplication>

#include <cassert>
#include <cctype>

namespace Korvane {

namespace {

// Throws the connection's last error; rc stands in when SQLite reports none.
[[noreturn]] void ThrowError(sqlite3* db, int rc)
{
    const int code = db ? sqlite3_errcode(db) : rc;
    throw CSQlite3Error(code != SQLITE_OK ? code : rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

// Binds the values; on failure the statement is finalized and the error thrown.
void BindParams(sqlite3* db, sqlite3_stmt* stmt, const CSQLite3Params& params)
{
    if (sqlite3_bind_parameter_count(stmt) != static_cast<int>(params.size())) {
        sqlite3_finalize(stmt);
        throw CSQlite3Error(SQLITE_RANGE, "the statement's parameters do not match the values given");
    }
    for (size_t i = 0; i < params.size(); ++i) {
        const CSQLite3Value& value = params[i];
        const int pos = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        switch (value.GetType()) {
            case CSQLite3Value::TypeNull:
                rc = sqlite3_bind_null(stmt, pos);
                break;
            case CSQLite3Value::TypeInt:
            case CSQLite3Value::TypeInt64:
                rc = sqlite3_bind_int64(stmt, pos, value.GetInt());
                break;
            case CSQLite3Value::TypeText:
                rc = sqlite3_bind_text(stmt, pos, value.GetText().data(), static_cast<int>(value.GetText().size()),
                                       SQLITE_TRANSIENT);
                break;
        }
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            ThrowError(db, rc);
        }
    }
}

bool IsBlank(const char* text)
{
    if (!text) return true;
    for (; *text; ++text) {
        if (!std::isspace(static_cast<unsigned char>(*text)) && *text != ';') return false;
    }
    return true;
}

sqlite3_stmt* PrepareNew(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        ThrowError(db, rc);
    }
    if (!stmt) throw CSQlite3Error(SQLITE_MISUSE, "the statement text holds no statement");
    // Values bind to one statement; a second one would run without them.
    if (!IsBlank(tail)) {
        sqlite3_finalize(stmt);
        throw CSQlite3Error(SQLITE_MISUSE, "a statement with values must stand alone");
    }
    return stmt;
}

// How long the quick check waits for a lock that another connection holds (a commit, say).
const int QUICK_CHECK_BUSY_MS = 2000;

// SQLite's quick check of the whole file: empty when it finds nothing wrong, else what it found.
// A file that another connection keeps locked cannot be read: SQLITE_BUSY, never taken unchecked.
std::string QuickCheck(sqlite3* db, int* code)
{
    *code = SQLITE_OK;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_busy_timeout(db, QUICK_CHECK_BUSY_MS);
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &stmt, nullptr);
    std::string found;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW) break;
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        const std::string line = text ? reinterpret_cast<const char*>(text) : "";
        if (line == "ok") continue;
        if (!found.empty()) found += "; ";
        found += line;
    }
    if (rc != SQLITE_DONE) {
        *code = sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errcode(db) : rc;
        if (!found.empty()) found += "; ";
        found += sqlite3_errmsg(db);
    } else if (!found.empty()) {
        *code = SQLITE_CORRUPT;
    }
    sqlite3_finalize(stmt);
    sqlite3_busy_timeout(db, 0);
    return found;
}

// Statements kept per connection; the module runs a few dozen distinct texts.
const size_t STATEMENT_CACHE_SIZE = 128;

// Serials of all connections come from one counter, so that no two states share one.
std::atomic<uint64_t> g_writeSerial{0};

}  // namespace

CSQLite3Conn::CSQLite3Conn()
    : m_pDb(nullptr),
      m_pCache(std::make_shared<CSQLite3StatementCache>(STATEMENT_CACHE_SIZE)),
      m_uWriteSerial(++g_writeSerial),
      m_iReadScopes(0),
      m_bReadTransaction(false)
{
}

CSQLite3Conn::~CSQLite3Conn()
{
    Close();
}

void CSQLite3Conn::Open(const std::string& fileName)
{
    assert(!fileName.empty());
    Close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const int code = db ? sqlite3_errcode(db) : rc;
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw CSQlite3Error(code != SQLITE_OK ? code : rc, message + ": " + fileName);
    }
    // A damaged file is refused before anything reads from it or writes to it.
    int damage = SQLITE_OK;
    const std::string found = QuickCheck(db, &damage);
    if (damage != SQLITE_OK) {
        sqlite3_close_v2(db);
        const bool locked = (damage & 0xff) == SQLITE_BUSY || (damage & 0xff) == SQLITE_LOCKED;
        const char* text =
            locked ? QT_TRANSLATE_NOOP("Korvane::CSQLite3Conn", "The database file %1 cannot be checked: %2")
                   : QT_TRANSLATE_NOOP("Korvane::CSQLite3Conn", "The database file %1 is damaged: %2");
        throw CSQlite3Error(damage, QCoreApplication::translate("Korvane::CSQLite3Conn", text)
                                        .arg(QString::fromStdString(fileName), QString::fromStdString(found))
                                        .toStdString());
    }
    m_pDb = db;
    m_pCache->Attach(m_pDb);
    NextWriteSerial();
}

void CSQLite3Conn::Close()
{
    if (!m_pDb) return;
    // Nothing may be open at this point but a transaction left by a failure; keep its work.
    if (IsInTransaction()) Commit();
    // Kept statements go now; one still lent to a recordset is finalized when it comes back,
    // and the handle is released with it.
    m_pCache->Attach(nullptr);
    sqlite3_close_v2(m_pDb);
    m_pDb = nullptr;
    // A read scope still open begins its read transaction again on the next file.
    m_bReadTransaction = false;
    NextWriteSerial();
}

void CSQLite3Conn::NextWriteSerial()
{
    m_uWriteSerial = ++g_writeSerial;
}

bool CSQLite3Conn::BeginReadScope()
{
    if (!m_pDb || IsInTransaction() || !RunPlain("BEGIN DEFERRED;")) return false;
    ++m_iReadScopes;
    m_bReadTransaction = true;
    return true;
}

bool CSQLite3Conn::EndReadScope()
{
    if (m_iReadScopes.load() > 0 && --m_iReadScopes > 0) return false;
    return m_bReadTransaction.exchange(false) && IsInTransaction();
}

void CSQLite3Conn::EnterReadTransaction()
{
    if (m_iReadScopes.load() == 0 || !m_pDb || IsInTransaction()) return;
    if (RunPlain("BEGIN DEFERRED;")) m_bReadTransaction = true;
}

void CSQLite3Conn::LeaveReadTransaction()
{
    if (!m_bReadTransaction.exchange(false) || !IsInTransaction()) return;
    // Nothing was written in it, so nothing can be lost; pending reads go on.
    if (!RunPlain("commit") && IsInTransaction()) m_bReadTransaction = true;
}

size_t CSQLite3Conn::GetCachedStatementCount() const
{
    return m_pCache->Size();
}

sqlite3_stmt* CSQLite3Conn::Prepare(const std::string& sql, const CSQLite3Params& params)
{
    sqlite3_stmt* stmt = m_pCache->Take(sql);
    if (!stmt) stmt = PrepareNew(m_pDb, sql);
    BindParams(m_pDb, stmt, params);
    return stmt;
}

bool CSQLite3Conn::IsInTransaction() const
{
    return m_pDb && !sqlite3_get_autocommit(m_pDb);
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLite3Params& params)
{
    assert(!sql.empty());
    if (!m_pDb) return false;
    NextWriteSerial();
    LeaveReadTransaction();
    if (params.empty()) {
        char* error = nullptr;
        const int rc = sqlite3_exec(m_pDb, sql.c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) {
            const std::string message = error ? error : sqlite3_errmsg(m_pDb);
            sqlite3_free(error);
            const int code = sqlite3_errcode(m_pDb);
            throw CSQlite3Error(code != SQLITE_OK ? code : rc, message);
        }
        return true;
    }
    sqlite3_stmt* stmt = Prepare(sql, params);
    int rc;
    do {
        rc = sqlite3_step(stmt);
    } while (rc == SQLITE_ROW);
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_errcode(m_pDb);
        const std::string message = sqlite3_errmsg(m_pDb);
        m_pCache->Give(sql, stmt);
        throw CSQlite3Error(code != SQLITE_OK ? code : rc, message);
    }
    m_pCache->Give(sql, stmt);
    return true;
}

bool CSQLite3Conn::Query(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& recordset)
{
    assert(!sql.empty());
    if (!m_pDb) return false;
    sqlite3_stmt* stmt = Prepare(sql, params);
    if (m_iReadScopes.load() > 0) {
        if (sqlite3_stmt_readonly(stmt)) {
            EnterReadTransaction();
        } else {
            NextWriteSerial();
            LeaveReadTransaction();
        }
    }
    return recordset.Attach(m_pDb, stmt, m_pCache, sql);
}

bool CSQLite3Conn::RunPlain(const char* sql)
{
    if (!m_pDb) return false;
    return sqlite3_exec(m_pDb, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CSQLite3Conn::BeginTransaction()
{
    LeaveReadTransaction();
    return RunPlain("begin immediate;");
}

bool CSQLite3Conn::Commit()
{
    const bool done = RunPlain("commit");
    if (!IsInTransaction()) m_bReadTransaction = false;
    return done;
}

bool CSQLite3Conn::Rollback()
{
    const bool done = RunPlain("rollback");
    if (!IsInTransaction()) m_bReadTransaction = false;
    return done;
}

}  // namespace Korvane
