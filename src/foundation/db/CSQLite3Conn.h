#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"
#include "foundation/db/CSQLite3Value.h"

#include <cstddef>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Korvane {

class CSQLite3Recordset;
class CSQLite3StatementCache;

// One connection to a database file. Every statement binds its values. Statements run
// with values are prepared once and kept by the connection for the next run of the
// same text; closing the connection (and so a new data directory) drops them.
class KORVANE_API CSQLite3Conn : public CNoncopyable {
public:
    CSQLite3Conn();
    ~CSQLite3Conn();

    bool IsOpen() const { return m_pDb != nullptr; }
    // A transaction (or savepoint) is open on the connection.
    bool IsInTransaction() const;
    // Opens an existing file for reading and writing; a missing file is not created.
    // A failure throws CSQlite3Error and leaves the connection closed.
    void Open(const std::string& fileName);
    // Commits what is open, then releases the connection.
    void Close();

    // Runs the statement to completion; false when not open; a failure throws CSQlite3Error.
    // Without values the text may hold several statements.
    bool Execute(const std::string& sql, const CSQLite3Params& params = CSQLite3Params());
    // Prepares the statement, binds the values and hands it to the recordset on its first row;
    // false when not open; a failure throws CSQlite3Error.
    bool Query(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& recordset);
    bool Query(const std::string& sql, CSQLite3Recordset& recordset) { return Query(sql, CSQLite3Params(), recordset); }

    // "begin immediate;", "commit" and "rollback": true on success, never throw.
    bool BeginTransaction();
    bool Commit();
    bool Rollback();

    sqlite3* GetHandle() const { return m_pDb; }
    // Prepared statements kept for reuse now.
    size_t GetCachedStatementCount() const;

private:
    bool RunPlain(const char* sql);
    // A kept or newly prepared statement of the text with the values bound; the caller gives it back.
    sqlite3_stmt* Prepare(const std::string& sql, const CSQLite3Params& params);

    sqlite3* m_pDb;
    // Shared with the recordsets, which give their statements back to it; may outlive the connection.
    std::shared_ptr<CSQLite3StatementCache> m_pCache;
};

}  // namespace Korvane
