/*
 * Keeps idle prepared statements in a list, newest return first, with a map from text to list
 * position. Take removes a statement from both, so that no two users step the same one; Give
 * resets it and puts it at the front, or finalizes it. One mutex guards the list, the map and the
 * handle.
 */
#include "foundation/db/CSQLite3StatementCache.h"

#include <sqlite3.h>

namespace Korvane {

CSQLite3StatementCache::CSQLite3StatementCache(size_t capacity) : m_pDb(nullptr), m_uCapacity(capacity) {}

CSQLite3StatementCache::~CSQLite3StatementCache()
{
    FinalizeAll();
}

void CSQLite3StatementCache::Attach(sqlite3* db)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FinalizeAll();
    m_pDb = db;
}

sqlite3_stmt* CSQLite3StatementCache::Take(const std::string& sql)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_index.find(sql);
    if (found == m_index.end()) return nullptr;
    sqlite3_stmt* stmt = found->second->second;
    // The list entry goes first, because its iterator is read from the map entry erased next.
    m_entries.erase(found->second);
    m_index.erase(found);
    return stmt;
}

void CSQLite3StatementCache::Give(const std::string& sql, sqlite3_stmt* stmt)
{
    if (!stmt) return;
    // Ends its run and drops the copies of its values (which may be protected passwords).
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    std::unique_lock<std::mutex> lock(m_mutex);
    // A handle that closed cannot come back at the same address while one of its statements lives.
    if (!m_pDb || sqlite3_db_handle(stmt) != m_pDb || m_uCapacity == 0 || m_index.count(sql) != 0) {
        lock.unlock();
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_stmt* evicted = nullptr;
    if (m_entries.size() >= m_uCapacity) {
        evicted = m_entries.back().second;
        // The map entry is erased while the list entry that holds its key still exists.
        m_index.erase(m_entries.back().first);
        m_entries.pop_back();
    }
    m_entries.emplace_front(sql, stmt);
    m_index.emplace(sql, m_entries.begin());
    lock.unlock();
    // Finalized outside the lock, so that other threads need not wait for it.
    if (evicted) sqlite3_finalize(evicted);
}

size_t CSQLite3StatementCache::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

// Takes no lock: Attach already holds the mutex, which is not recursive.
void CSQLite3StatementCache::FinalizeAll()
{
    for (auto& entry : m_entries)
        sqlite3_finalize(entry.second);
    m_entries.clear();
    m_index.clear();
}

}  // namespace Korvane
