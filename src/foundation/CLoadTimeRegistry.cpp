/*
 * Keeps a doubly linked list of live entries, oldest to newest, threaded through the entries
 * themselves, so registering allocates nothing. Constructors append and destructors unlink under
 * one mutex, which also guards the sequence counter, the order flag and the hook. Queries copy the
 * data out under that lock.
 */
#include "foundation/CLoadTimeRegistry.h"

#include <algorithm>
#include <mutex>

namespace Korvane {

namespace {

// Constant-initialised, so entries of any translation unit can arrive during
// dynamic initialisation, and leave after every other static is gone.
std::mutex s_mutex;
CLoadTimeRegistry::CEntry* s_pOldest = nullptr;
CLoadTimeRegistry::CEntry* s_pNewest = nullptr;
unsigned s_uSequence = 0;
bool s_bReverseKept = true;
CLoadTimeRegistry::TraceHook s_hook = nullptr;
void* s_pHookUser = nullptr;

}  // namespace

CLoadTimeRegistry::CEntry::CEntry(int iRank, const char* pName)
    : m_iRank(iRank), m_pName(pName ? pName : ""), m_uSequence(0), m_pPrev(nullptr), m_pNext(nullptr)
{
    TraceHook hook;
    void* user;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        m_uSequence = ++s_uSequence;
        m_pPrev = s_pNewest;
        if (s_pNewest) {
            s_pNewest->m_pNext = this;
        } else {
            s_pOldest = this;
        }
        s_pNewest = this;
        hook = s_hook;
        user = s_pHookUser;
    }
    // Called after the lock is released, so that a hook may query the registry without deadlocking
    // on the non-recursive mutex. A hook being replaced on another thread may therefore still get
    // this call.
    if (hook) hook(true, m_iRank, m_pName, user);
}

CLoadTimeRegistry::CEntry::~CEntry()
{
    TraceHook hook;
    void* user;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        // With entries 1, 2 and 3 alive, removing 3 keeps the flag, while removing 1 first clears
        // it for good.
        if (this != s_pNewest) s_bReverseKept = false;
        if (m_pPrev) {
            m_pPrev->m_pNext = m_pNext;
        } else {
            s_pOldest = m_pNext;
        }
        if (m_pNext) {
            m_pNext->m_pPrev = m_pPrev;
        } else {
            s_pNewest = m_pPrev;
        }
        hook = s_hook;
        user = s_pHookUser;
    }
    if (hook) hook(false, m_iRank, m_pName, user);
}

std::vector<CLoadTimeRegistry::tagEntryInfo> CLoadTimeRegistry::GetEntries()
{
    std::vector<tagEntryInfo> entries;
    std::lock_guard<std::mutex> lock(s_mutex);
    for (const CEntry* entry = s_pOldest; entry; entry = entry->m_pNext) {
        entries.push_back(tagEntryInfo{entry->m_iRank, entry->m_pName, entry->m_uSequence});
    }
    return entries;
}

std::vector<CLoadTimeRegistry::tagEntryInfo> CLoadTimeRegistry::GetEntriesByRank()
{
    std::vector<tagEntryInfo> entries = GetEntries();
    // The sort must be stable, since entries of equal rank keep their build order only through it.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const tagEntryInfo& a, const tagEntryInfo& b) { return a.iRank < b.iRank; });
    return entries;
}

bool CLoadTimeRegistry::IsReverseOrderKept()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_bReverseKept;
}

void CLoadTimeRegistry::SetTraceHook(TraceHook hook, void* pUser)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_hook = hook;
    s_pHookUser = pUser;
}

}  // namespace Korvane
