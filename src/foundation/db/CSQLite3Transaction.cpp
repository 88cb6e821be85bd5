/*
 * Ties a savepoint to an object's lifetime: construction opens it, Commit releases it, and
 * destruction undoes it if Commit did not succeed.
 */
#include "foundation/db/CSQLite3Transaction.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/DBAccess.h"

namespace Korvane {

CSQLite3Transaction::CSQLite3Transaction(CSQLite3Conn* conn) : m_pConn(conn), m_bOpen(false)
{
    DBExecute(m_pConn, "SAVEPOINT korvane_work;");
    m_bOpen = true;
}

CSQLite3Transaction::~CSQLite3Transaction()
{
    if (!m_bOpen) return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE must follow.
        m_pConn->Execute("ROLLBACK TO korvane_work; RELEASE korvane_work;");
    } catch (...) {
        // Nothing more can be undone here.
    }
}

void CSQLite3Transaction::Commit()
{
    DBExecute(m_pConn, "RELEASE korvane_work;");
    // Not reached when the release throws, so the destructor still rolls back.
    m_bOpen = false;
}

}  // namespace Korvane
