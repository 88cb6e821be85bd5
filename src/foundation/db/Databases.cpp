#include "db/Databases.h"

#include "CError.h"
#include "db/CSQLite3Conn.h"
#include "db/CSQlite3Error.h"

#include <Vekt.h>

#include <atomic>
#include <memory>

namespace Korvane {

namespace {

std::string g_strDataDir;

struct DatabaseSlot {
    explicit DatabaseSlot(const char* name) : fileName(name) {}
    const char* fileName;
    std::unique_ptr<CSQLite3Conn> conn;
    // The open was tried under the current data directory.
    std::atomic<bool> tried{false};
};

// Holder first, lock second: the lock goes first at unload.
DatabaseSlot& ResourceSysSlot()
{
    static DatabaseSlot s_slot("ResourceSys.db");
    return s_slot;
}

Vekt_Mutex& ResourceSysLock()
{
    static Vekt_Mutex s_lock;
    return s_lock;
}

DatabaseSlot& ArdelSlot()
{
    static DatabaseSlot s_slot("Ardel.db");
    return s_slot;
}

Vekt_Mutex& ArdelLock()
{
    static Vekt_Mutex s_lock;
    return s_lock;
}

CSQLite3Conn* GetDatabase(DatabaseSlot& slot, Vekt_Mutex& lock)
{
    if (slot.tried.load(std::memory_order_acquire)) return slot.conn.get();
    Vekt_Guard guard(&lock);
    if (!slot.tried.load(std::memory_order_relaxed)) {
        if (!slot.conn) slot.conn.reset(new CSQLite3Conn);
        slot.tried.store(true, std::memory_order_release);
        try {
            slot.conn->Open(g_strDataDir + slot.fileName);
        } catch (const CSQlite3Error& e) {
            throw CError(ERROR_DATABASE, e.GetErrorMessage(), e.GetErrorCode());
        }
    }
    return slot.conn.get();
}

void ResetDatabase(DatabaseSlot& slot, Vekt_Mutex& lock)
{
    Vekt_Guard guard(&lock);
    if (slot.conn) slot.conn->Close();
    slot.tried.store(false, std::memory_order_release);
}

}  // namespace

void SetDataDir(const std::string& dir)
{
    Vekt_Guard resourceGuard(&ResourceSysLock());
    Vekt_Guard ardelGuard(&ArdelLock());
    if (dir == g_strDataDir) return;
    ResetDatabase(ResourceSysSlot(), ResourceSysLock());
    ResetDatabase(ArdelSlot(), ArdelLock());
    g_strDataDir = dir;
}

std::string GetDataDir()
{
    Vekt_Guard resourceGuard(&ResourceSysLock());
    Vekt_Guard ardelGuard(&ArdelLock());
    return g_strDataDir;
}

CSQLite3Conn* GetResourceSysDB()
{
    return GetDatabase(ResourceSysSlot(), ResourceSysLock());
}

CSQLite3Conn* GetArdelDB()
{
    return GetDatabase(ArdelSlot(), ArdelLock());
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
