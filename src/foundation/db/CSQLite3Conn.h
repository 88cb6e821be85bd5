#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"
#include "foundation/db/CSQLite3Value.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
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
    // SQLite's quick check runs first: a damaged file is refused with a message that names it.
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

    // Read scopes (CSQLite3ReadScope): while one is open, reads run inside one read transaction,
    // and a write (Execute, a writing Query, BeginTransaction) ends it first, so that the write
    // commits, or fails, on its own; the next read begins it again.
    // Begins it; false, and no scope, when closed or inside a transaction already.
    bool BeginReadScope();
    // Ends a scope; true when the read transaction is still open and the caller must end it.
    bool EndReadScope();

    // Changes whenever the connection opens or closes, with every Execute and with a writing Query
    // in a read scope: whoever kept rows read at one value knows nothing has written through the
    // connection while it stays the same.
    uint64_t GetWriteSerial() const { return m_uWriteSerial.load(); }

    sqlite3* GetHandle() const { return m_pDb; }
    // Prepared statements kept for reuse now.
    size_t GetCachedStatementCount() const;

private:
    bool RunPlain(const char* sql);
    void NextWriteSerial();
    // The read transaction of the open read scopes: begun again for a read, ended for a write.
    void EnterReadTransaction();
    void LeaveReadTransaction();
    // A kept or newly prepared statement of the text with the values bound; the caller gives it back.
    sqlite3_stmt* Prepare(const std::string& sql, const CSQLite3Params& params);

    sqlite3* m_pDb;
    // Shared with the recordsets, which give their statements back to it; may outlive the connection.
    std::shared_ptr<CSQLite3StatementCache> m_pCache;
    std::atomic<uint64_t> m_uWriteSerial;
    // Read scopes open, and whether the open transaction is their read transaction.
    std::atomic<int> m_iReadScopes;
    std::atomic<bool> m_bReadTransaction;
};

}  // namespace Korvane
