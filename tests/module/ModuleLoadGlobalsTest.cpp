// The module's load-time globals as the module itself builds them: present
// before any code of the test runs, in their places among the client
// library's, and destroyed in reverse at exit.
#include "foundation/CLoadTimeRegistry.h"
#include "module/ModuleLoadGlobals.h"
#include "widgets/ClientRestoreMgr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Korvane::CLoadTimeRegistry;

namespace {

std::vector<std::string> Names(const std::vector<CLoadTimeRegistry::tagEntryInfo>& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.strName);
    return names;
}

int IndexOf(const std::vector<std::string>& names, const std::string& name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

TEST(ModuleLoadGlobalsTest, WindowLayoutStoreIsBuiltAtLoadInTheFirstPlace)
{
    const std::vector<CLoadTimeRegistry::tagEntryInfo> byRank = CLoadTimeRegistry::GetEntriesByRank();
    ASSERT_FALSE(byRank.empty());
    EXPECT_EQ(byRank.front().iRank, Korvane::enumLoadTimeWindowLayoutStore);
    EXPECT_EQ(byRank.front().strName, "ClientRestoreMgr");
    int windowStores = 0;
    for (const auto& entry : byRank)
        if (entry.iRank == Korvane::enumLoadTimeWindowLayoutStore) ++windowStores;
    EXPECT_EQ(windowStores, 1);
    EXPECT_EQ(byRank.back().strName, "DisplayFormatTable");

    // The client library is loaded before the module's objects run: its globals arrive first,
    // then the window-layout store ahead of the module's other statics.
    const std::vector<std::string> arrivals = Names(CLoadTimeRegistry::GetEntries());
    const int store = IndexOf(arrivals, "ClientRestoreMgr");
    EXPECT_GT(store, IndexOf(arrivals, "OutputResolutionNames"));
    EXPECT_LT(store, IndexOf(arrivals, "DisplayFormatTable"));
    EXPECT_TRUE(CLoadTimeRegistry::IsReverseOrderKept());

    // It holds nothing: the module registers no frame and reads no layout file through it.
    const ClientRestoreMgr& mgr = ModuleLoadGlobals::WindowLayoutStore();
    EXPECT_EQ(mgr.GetWriterCount(), 0);
    EXPECT_EQ(mgr.GetReaderCount(), 0);
}

void PrintDeparture(bool bCreated, int iRank, const char* pName, void*)
{
    if (!bCreated) std::fprintf(stderr, "[left %d %s]", iRank, pName);
}

TEST(ModuleLoadGlobalsDeathTest, TheStoreLeavesAfterTheModulesOtherGlobalsAndBeforeTheLibrarys)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CLoadTimeRegistry::SetTraceHook(&PrintDeparture, nullptr);
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "\\[left 7 DisplayFormatTable\\].*\\[left 1 ClientRestoreMgr\\].*\\[left 6 OutputResolutionNames\\]"
        ".*\\[left 3 CommonTextTable\\]");
}

}  // namespace
