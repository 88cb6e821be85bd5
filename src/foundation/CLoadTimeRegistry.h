// The record of the load-time globals: what was built when the library was
// loaded, in which order, and whether it went away in the reverse order.
#pragma once

#include "foundation/KorvaneExport.h"

#include <string>
#include <vector>

namespace Korvane {

// Places of the load-time globals, in the order they are built. The client
// library builds 3 to 6 itself; module code registers the others.
enum enumLoadTimeRank {
    enumLoadTimeWindowLayoutStore = 1,      // ClientRestoreMgr
    enumLoadTimeSplitLayoutHolder = 2,      // SplitXmlDocHolder
    enumLoadTimeCommonTextTable = 3,        // CommonTextTable
    enumLoadTimeExeDirectoryCache = 4,      // cache of GetExeDirectory
    enumLoadTimeTableLocks = 5,             // the thirteen table locks, in lock order
    enumLoadTimeOutputResolutionNames = 6,  // OutputResolutionNames
    enumLoadTimeDisplayFormatTable = 7,     // display formats of the decoder outputs
};

class KORVANE_API CLoadTimeRegistry {
public:
    // Put right after a load-time global (in the same translation unit, or as
    // the member after it): it is built right after the global and destroyed
    // right before it, so the registry sees both moments.
    class KORVANE_API CEntry {
    public:
        // pName must stay valid for the entry's life (a literal).
        CEntry(int iRank, const char* pName);
        ~CEntry();
        CEntry(const CEntry&) = delete;
        CEntry& operator=(const CEntry&) = delete;

        int GetRank() const { return m_iRank; }
        const char* GetName() const { return m_pName; }

    private:
        friend class CLoadTimeRegistry;
        int m_iRank;
        const char* m_pName;
        unsigned m_uSequence;
        CEntry* m_pPrev;
        CEntry* m_pNext;
    };

    struct tagEntryInfo {
        int iRank;
        std::string strName;
        unsigned uSequence;  // 1 for the first entry built in the process
    };

    // Live entries in the order they were built.
    static std::vector<tagEntryInfo> GetEntries();
    // Live entries by rank; entries of one rank in the order they were built.
    static std::vector<tagEntryInfo> GetEntriesByRank();
    // False once an entry went while one built after it was still there.
    static bool IsReverseOrderKept();

    // Told of every entry that comes (bCreated true) or goes; null switches it off.
    typedef void (*TraceHook)(bool bCreated, int iRank, const char* pName, void* pUser);
    static void SetTraceHook(TraceHook hook, void* pUser);

private:
    CLoadTimeRegistry() = delete;
};

}  // namespace Korvane
