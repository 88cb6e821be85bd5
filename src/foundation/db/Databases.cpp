#include "foundation/db/Databases.h"

#include "foundation/CError.h"
#include "foundation/LogCategory.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQlite3Error.h"
#include "foundation/db/CStoredPasswordUpgrade.h"

#include <Vekt.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace Korvane {

namespace {

std::string g_strDataDir;
// Taken last, on its own: the key store reads the directory under its own lock.
std::mutex g_dataDirMutex;

const CStoredPasswordUpgrade::Column kResourceSysPasswords[] = {
    {"TInfo_Decoder", "LSH", "UserPwd"},
    {"TInfo_ScreenServer", "LSH", "UserPwd"},
    {"TMatrix", "Lsh", "UserPwd"},
};
const CStoredPasswordUpgrade::Column kArdelPasswords[] = {
    {"TInfo_User", "LSH", "Password"},
};

struct DatabaseSlot {
    template <size_t N>
    DatabaseSlot(const char* name, const CStoredPasswordUpgrade::Column (&columns)[N])
        : fileName(name), passwords(columns), passwordCount(N)
    {
    }
    const char* fileName;
    // The columns whose clear-text values are protected when the file is opened.
    const CStoredPasswordUpgrade::Column* passwords;
    size_t passwordCount;
    std::unique_ptr<CSQLite3Conn> conn;
    // The open was tried under the current data directory.
    std::atomic<bool> tried{false};
    // Guards the open and the reset.
    Vekt_Mutex lock;
};

DatabaseSlot& ResourceSysSlot()
{
    static DatabaseSlot s_slot("ResourceSys.db", kResourceSysPasswords);
    return s_slot;
}

DatabaseSlot& ArdelSlot()
{
    static DatabaseSlot s_slot("Ardel.db", kArdelPasswords);
    return s_slot;
}

std::string DataDir()
{
    std::lock_guard<std::mutex> lock(g_dataDirMutex);
    return g_strDataDir;
}

// Older data may hold clear-text passwords: they are protected once, as the file opens. A file
// that cannot take it (read-only, key file refused) keeps them, and they still read as they are.
void ProtectClearPasswords(DatabaseSlot& slot)
{
    try {
        const int count =
            CStoredPasswordUpgrade::ProtectClearPasswords(slot.conn.get(), slot.passwords, slot.passwordCount);
        if (count > 0) qCInfo(lcKorvane, "%d clear-text passwords of %s are protected now", count, slot.fileName);
    } catch (const CError& e) {
        qCWarning(lcKorvane, "the clear-text passwords of %s stay unprotected: %s", slot.fileName, e.what());
    }
}

CSQLite3Conn* GetDatabase(DatabaseSlot& slot)
{
    if (slot.tried.load(std::memory_order_acquire)) return slot.conn.get();
    Vekt_Guard guard(&slot.lock);
    if (!slot.tried.load(std::memory_order_relaxed)) {
        if (!slot.conn) slot.conn.reset(new CSQLite3Conn);
        try {
            slot.conn->Open(DataDir() + slot.fileName);
        } catch (const CSQlite3Error& e) {
            slot.tried.store(true, std::memory_order_release);
            throw CError(ERROR_DATABASE, e.GetErrorMessage(), e.GetErrorCode());
        }
        // Other threads wait for the upgrade before they get the connection.
        ProtectClearPasswords(slot);
        slot.tried.store(true, std::memory_order_release);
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
    if (dir == DataDir()) return;
    ResetDatabase(ResourceSysSlot());
    ResetDatabase(ArdelSlot());
    std::lock_guard<std::mutex> lock(g_dataDirMutex);
    g_strDataDir = dir;
}

std::string GetDataDir()
{
    return DataDir();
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
