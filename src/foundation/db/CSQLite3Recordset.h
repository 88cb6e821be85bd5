#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Korvane {

class CSQLite3Conn;
class CSQLite3StatementCache;

// Forward-only result of one query. Owns its statement: on Close it finalizes it, or gives
// it back to the connection that lent it.
// Getters take the zero-based column position in the result, or the column name.
class KORVANE_API CSQLite3Recordset : public CNoncopyable {
public:
    CSQLite3Recordset();
    ~CSQLite3Recordset();

    // Takes the statement and steps to its first row; false when either handle is null.
    // A failing step throws CSQlite3Error.
    bool Attach(sqlite3* db, sqlite3_stmt* stmt);
    void Close();

    bool IsValid() const { return m_pDb && m_pStmt; }
    bool IsEOF() const { return m_bEOF; }
    // True while on a row; a failing step throws CSQlite3Error.
    bool MoveNext();
    // Back to the first row.
    bool Requery();

    bool GetFieldNames(std::vector<std::string>& names) const;
    std::string GetFieldName(int index) const;
    // The first column of exactly that name, or -1.
    int GetFieldIndex(const std::string& name) const;
    int GetFieldType(int index) const;
    bool IsIndexValid(int index) const { return index >= 0 && index < m_iColumnCount; }

    std::string GetStringField(int index) const;
    std::string GetStringField(const std::string& name) const;
    int32_t GetIntField(int index) const;
    int32_t GetIntField(const std::string& name) const;
    int64_t GetInt64Field(int index) const;
    int64_t GetInt64Field(const std::string& name) const;
    double GetDoubleField(int index) const;
    double GetDoubleField(const std::string& name) const;
    // A text "YYYY-MM-DD HH:MM:SS" as local time; any other length gives 0.
    int64_t GetDateTimeField(int index) const;
    int64_t GetDateTimeField(const std::string& name) const;
    // A text "HH:MM:SS" as that time on 4 January 1970, local time; any other length gives 0.
    int64_t GetTimeField(int index) const;
    int64_t GetTimeField(const std::string& name) const;

private:
    friend class CSQLite3Conn;
    // Attach for a statement lent by a connection's cache under that text.
    bool Attach(sqlite3* db, sqlite3_stmt* stmt, const std::shared_ptr<CSQLite3StatementCache>& cache,
                const std::string& sql);

    bool Step();
    void CheckIndex(int index) const;
    int IndexOf(const std::string& name) const;

    sqlite3* m_pDb;
    sqlite3_stmt* m_pStmt;
    int32_t m_iColumnCount;
    bool m_bEOF;
    // Where the statement goes back to, under which text; none for a statement it owns outright.
    std::shared_ptr<CSQLite3StatementCache> m_pCache;
    std::string m_strSql;
};

}  // namespace Korvane
