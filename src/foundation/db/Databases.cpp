#include "foundation/db/Databases.h"

#include "foundation/CError.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQlite3Error.h"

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
    // Guards the open and the reset.
    Vekt_Mutex lock;
};

DatabaseSlot& ResourceSysSlot()
{
    static DatabaseSlot s_slot("ResourceSys.db");
    return s_slot;
}

DatabaseSlot& ArdelSlot()
{
    static DatabaseSlot s_slot("Ardel.db");
    return s_slot;
}

CSQLite3Conn* GetDatabase(DatabaseSlot& slot)
{
    if (slot.tried.load(std::memory_order_acquire)) return slot.conn.get();
    Vekt_Guard guard(&slot.lock);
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

void ResetDatabase(DatabaseSlot& slot)
{
    Vekt_Guard guard(&slot.lock);
    if (slot.conn) slot.conn->Close();
    slot.tried.store(false, std::memory_order_release);
}

}  // namespace

void SetDataDir(const std::string& dir)
{
    Vekt_Guard resourceGuard(&ResourceSysSlot().lock);
    Vekt_Guard ardelGuard(&ArdelSlot().lock);
    if (dir == g_strDataDir) return;
    ResetDatabase(ResourceSysSlot());
    ResetDatabase(ArdelSlot());
    g_strDataDir = dir;
}

std::string GetDataDir()
{
    Vekt_Guard resourceGuard(&ResourceSysSlot().lock);
    Vekt_Guard ardelGuard(&ArdelSlot().lock);
    return g_strDataDir;
}

CSQLite3Conn* GetResourceSysDB()
{
    return GetDatabase(ResourceSysSlot());
}

CSQLite3Conn* GetArdelDB()
{
    return GetDatabase(ArdelSlot());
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
