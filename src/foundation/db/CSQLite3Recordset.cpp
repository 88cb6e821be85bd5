/*
 * Walks the rows of one prepared SQLite statement and reads the columns of its current row. Attach
 * takes the statement over and steps to the first row; MoveNext and Requery advance through the
 * same Step, which refreshes the column count and the end flag that the other methods check.
 * Getters by name look up the position and pass on to the getter by position. Close, which also
 * runs on destruction and before a new Attach, gives the statement back to its cache or finalizes
 * it.
 */
#include "foundation/db/CSQLite3Recordset.h"

#include "foundation/Functional.h"
#include "foundation/db/CSQLite3StatementCache.h"
#include "foundation/db/CSQlite3Error.h"

#include <sqlite3.h>

#include <cassert>
#include <stdexcept>

namespace Korvane {

CSQLite3Recordset::CSQLite3Recordset() : m_pDb(nullptr), m_pStmt(nullptr), m_iColumnCount(0), m_bEOF(true) {}

CSQLite3Recordset::~CSQLite3Recordset()
{
    Close();
}

bool CSQLite3Recordset::Attach(sqlite3* db, sqlite3_stmt* stmt)
{
    return Attach(db, stmt, nullptr, std::string());
}

bool CSQLite3Recordset::Attach(sqlite3* db, sqlite3_stmt* stmt, const std::shared_ptr<CSQLite3StatementCache>& cache,
                               const std::string& sql)
{
    // Refused before Close, so the recordset keeps its present result and the caller still owns
    // the statement.
    if (!db || !stmt) return false;
    Close();
    m_pDb = db;
    m_pStmt = stmt;
    m_pCache = cache;
    m_strSql = sql;
    m_iColumnCount = sqlite3_column_count(stmt);
    // The members are set before this step, so that if it throws, Close still releases the
    // statement.
    Step();
    return true;
}

void CSQLite3Recordset::Close()
{
    if (m_pStmt) {
        if (m_pCache)
            m_pCache->Give(m_strSql, m_pStmt);
        else
            sqlite3_finalize(m_pStmt);
    }
    // After the connection is gone this may be the last reference to the cache, so it is dropped
    // only once Give has returned.
    m_pCache.reset();
    m_strSql.clear();
    m_pDb = nullptr;
    m_pStmt = nullptr;
    m_iColumnCount = 0;
    m_bEOF = true;
}

bool CSQLite3Recordset::Step()
{
    const int rc = sqlite3_step(m_pStmt);
    // A kept statement is prepared again by its step when the schema changed; "*" may give more columns now.
    m_iColumnCount = sqlite3_column_count(m_pStmt);
    m_bEOF = rc != SQLITE_ROW;
    // A failing step is not the end of the rows: the caller must not take a cut result for all of it.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // The end flag is already set here, so a MoveNext after the exception returns false
        // instead of stepping again.
        const int code = sqlite3_errcode(m_pDb);
        throw CSQlite3Error(code != SQLITE_OK ? code : rc, sqlite3_errmsg(m_pDb));
    }
    return !m_bEOF;
}

bool CSQLite3Recordset::MoveNext()
{
    assert(IsValid());
    if (!IsValid()) return false;
    // A step past the end would start the statement over.
    if (m_bEOF) return false;
    return Step();
}

bool CSQLite3Recordset::Requery()
{
    assert(IsValid());
    if (!IsValid()) return false;
    // A reset keeps the bound values, so the query runs again with the same parameters. Its result
    // code only repeats a failure of the previous step and is ignored.
    sqlite3_reset(m_pStmt);
    return Step();
}

bool CSQLite3Recordset::GetFieldNames(std::vector<std::string>& names) const
{
    assert(IsValid());
    if (!IsValid()) return false;
    names.resize(m_iColumnCount);
    for (int i = 0; i < m_iColumnCount; ++i)
        names[i] = GetFieldName(i);
    return true;
}

std::string CSQLite3Recordset::GetFieldName(int index) const
{
    CheckIndex(index);
    const char* name = sqlite3_column_name(m_pStmt, index);
    return name ? name : "";
}

// Scans the columns on every call; a loop over many rows can look the position up once and use the
// getters by position.
int CSQLite3Recordset::GetFieldIndex(const std::string& name) const
{
    if (name.empty() || !IsValid()) return -1;
    for (int i = 0; i < m_iColumnCount; ++i) {
        const char* column = sqlite3_column_name(m_pStmt, i);
        if (column && name == column) return i;
    }
    return -1;
}

int CSQLite3Recordset::GetFieldType(int index) const
{
    CheckIndex(index);
    // SQLite defines the type only until the value is converted, so ask for it before a getter
    // such as GetStringField reads the column.
    return sqlite3_column_type(m_pStmt, index);
}

void CSQLite3Recordset::CheckIndex(int index) const
{
    // Close sets the count to 0, so on a closed recordset any position throws here and no null
    // statement reaches SQLite. The count stays at the end of the rows, so callers check IsEOF
    // themselves.
    if (!IsIndexValid(index)) throw std::out_of_range("CSQLite3Recordset, iIndex out of range");
}

int CSQLite3Recordset::IndexOf(const std::string& name) const
{
    const int index = GetFieldIndex(name);
    // A closed recordset and an empty name also give -1 and end up here.
    if (index == -1) throw std::invalid_argument("Invalid filed name");
    return index;
}

std::string CSQLite3Recordset::GetStringField(int index) const
{
    CheckIndex(index);
    // The text is fetched before its size: this call may convert the value, and the byte count
    // must be that of the converted text. NULL becomes an empty string, the same as an empty text.
    const unsigned char* text = sqlite3_column_text(m_pStmt, index);
    if (!text) return std::string();
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(m_pStmt, index));
}

std::string CSQLite3Recordset::GetStringField(const std::string& name) const
{
    return GetStringField(IndexOf(name));
}

int32_t CSQLite3Recordset::GetIntField(int index) const
{
    CheckIndex(index);
    // NULL reads as 0, and a larger integer is cut to its lower 32 bits; GetInt64Field reads it
    // whole.
    return sqlite3_column_int(m_pStmt, index);
}

int32_t CSQLite3Recordset::GetIntField(const std::string& name) const
{
    return GetIntField(IndexOf(name));
}

int64_t CSQLite3Recordset::GetInt64Field(int index) const
{
    CheckIndex(index);
    return sqlite3_column_int64(m_pStmt, index);
}

int64_t CSQLite3Recordset::GetInt64Field(const std::string& name) const
{
    return GetInt64Field(IndexOf(name));
}

double CSQLite3Recordset::GetDoubleField(int index) const
{
    CheckIndex(index);
    return sqlite3_column_double(m_pStmt, index);
}

double CSQLite3Recordset::GetDoubleField(const std::string& name) const
{
    return GetDoubleField(IndexOf(name));
}

int64_t CSQLite3Recordset::GetDateTimeField(int index) const
{
    const std::string text = GetStringField(index);
    // "2024-03-05 07:08:09" has 10 + 1 + 8 = 19 characters. Only the length is checked here; NULL
    // arrives as an empty string and gives 0.
    if (text.size() != 19) return 0;
    return DateTimeTextToTime64(text);
}

int64_t CSQLite3Recordset::GetDateTimeField(const std::string& name) const
{
    return GetDateTimeField(IndexOf(name));
}

int64_t CSQLite3Recordset::GetTimeField(int index) const
{
    const std::string text = GetStringField(index);
    // "07:08:09" has 8 characters; NULL gives 0 here too.
    if (text.size() != 8) return 0;
    return TimeTextToTime64(text);
}

int64_t CSQLite3Recordset::GetTimeField(const std::string& name) const
{
    return GetTimeField(IndexOf(name));
}

}  // namespace Korvane
