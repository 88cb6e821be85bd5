#pragma once

#include "foundation/CNoncopyable.h"

#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace Korvane {

// The prepared statements of one connection, kept for reuse and keyed by their text.
// A statement is lent to one user at a time and comes back reset, with its values
// unbound. One that comes back after the connection closed or opened another handle,
// or finds the cache full, is finalized instead. Safe to use from several threads.
class CSQLite3StatementCache : public CNoncopyable {
public:
    explicit CSQLite3StatementCache(size_t capacity);
    ~CSQLite3StatementCache();

    // Serves the connection's new handle (null: none); kept statements of the old one are finalized.
    void Attach(sqlite3* db);
    // A kept statement of exactly that text, taken out of the cache, or null.
    sqlite3_stmt* Take(const std::string& sql);
    // Takes the statement back (see above).
    void Give(const std::string& sql, sqlite3_stmt* stmt);
    // Statements kept now.
    size_t Size() const;

private:
    typedef std::list<std::pair<std::string, sqlite3_stmt*>> Entries;

    void FinalizeAll();

    mutable std::mutex m_mutex;
    sqlite3* m_pDb;
    const size_t m_uCapacity;
    // Most recently given back first.
    Entries m_entries;
    std::unordered_map<std::string, Entries::iterator> m_index;
};

}  // namespace Korvane
