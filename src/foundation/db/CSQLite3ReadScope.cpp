#include "foundation/db/CSQLite3ReadScope.h"

#include "foundation/LogCategory.h"
#include "foundation/db/CSQLite3Conn.h"

#include <Vekt.h>

#include <sqlite3.h>

namespace Korvane {

namespace {

// How often, and how far apart, a commit that finds the file busy is tried again.
const int COMMIT_ATTEMPTS = 100;
const unsigned int COMMIT_RETRY_MS = 20;

}  // namespace

CSQLite3ReadScope::CSQLite3ReadScope(CSQLite3Conn* conn) : m_pConn(conn), m_bBegun(false)
{
    if (!m_pConn || !m_pConn->IsOpen() || m_pConn->IsInTransaction()) return;
    m_bBegun = m_pConn->BeginReadScope();
}

CSQLite3ReadScope::~CSQLite3ReadScope()
{
    // Writes inside ended the read transaction and committed on their own; it may be gone.
    if (!m_bBegun || !m_pConn->EndReadScope()) return;
    for (int attempt = 0; attempt < COMMIT_ATTEMPTS; ++attempt) {
        if (m_pConn->Commit() || !m_pConn->IsInTransaction()) return;
        Vekt_Sleep(COMMIT_RETRY_MS);
    }
    qCWarning(lcKorvane, "the writes of a read scope could not be committed: %s", sqlite3_errmsg(m_pConn->GetHandle()));
    m_pConn->Rollback();
}

}  // namespace Korvane
