// The TV wall's catalogue in the module: every question goes to the host's group and stream
// callbacks as they are set at the time of the call, and the group and stream tree built over
// it follows the host's stream objects.
#include "SampleCatalogue.h"

#include "foundation/CSingleton.h"
#include "module/HostGroupStreamCallbacks.h"
#include "module/HostStreamCatalogue.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>

namespace {

// The holder is a singleton shared with HostStreamCatalogue, so a slot set through this function
// changes what the catalogue answers at once.
HostGroupStreamCallbacks* Callbacks()
{
    return Korvane::CSingleton<HostGroupStreamCallbacks>::GetInstance();
}

// Each slot filled here has its counterpart in ResetCallbacks. A slot added to one must be added
// to the other, or it stays set for the tests that follow.
void SetSampleCallbacks()
{
    Callbacks()->SetFindGroup(&SampleCatalogue::FindGroup);
    Callbacks()->SetGetStream(&SampleCatalogue::GetStream);
    Callbacks()->SetFindGroupAndStream(&SampleCatalogue::FindGroupAndStream);
    Callbacks()->SetGetAllGroups(&SampleCatalogue::GetAllGroups);
    Callbacks()->SetGetStreamHandle(&SampleCatalogue::GetStreamHandle);
}

void ResetCallbacks()
{
    Callbacks()->SetFindGroup(nullptr);
    Callbacks()->SetGetStream(nullptr);
    Callbacks()->SetFindGroupAndStream(nullptr);
    Callbacks()->SetGetAllGroups(nullptr);
    Callbacks()->SetGetStreamHandle(nullptr);
}

class HostStreamCatalogueTest : public ::testing::Test {
protected:
    // Two groups of three streams. The ids run on across the groups, 101 to 103 and then 104 to
    // 106, and the tests rely on these numbers.
    void SetUp() override { SampleCatalogue::Fill(2, 3); }
    void TearDown() override
    {
        // The tree of the second test is a local of the test body, so it is gone before this runs
        // and does not see its port, its callbacks or its stream objects taken away.
        IHostStreamCatalogue::Port().Install(nullptr);
        ResetCallbacks();
        SampleCatalogue::Clear();
    }
};

TEST_F(HostStreamCatalogueTest, AsksTheCallbacksSetAtTheTimeOfTheCall)
{
    HostStreamCatalogue* catalogue = HostStreamCatalogue::Instance();
    std::vector<Korvane::tagGroupData> groups;
    // A marker that is not null and not dereferenced, to show that a refused question clears the
    // pointer.
    Korvane::CObservable* object = reinterpret_cast<Korvane::CObservable*>(1);
    EXPECT_FALSE(catalogue->GetAllGroups(&groups));
    EXPECT_FALSE(catalogue->GetStreamHandle(101, &object));
    EXPECT_EQ(object, nullptr);

    SetSampleCallbacks();
    ASSERT_TRUE(catalogue->GetAllGroups(&groups));
    EXPECT_EQ(groups.size(), 2u);
    Korvane::tagGroupData group;
    std::vector<Korvane::tagStreamData> streams;
    ASSERT_TRUE(catalogue->FindGroup(2, &group, &streams));
    EXPECT_STREQ(group.szGroupName, "Group 2");
    EXPECT_EQ(streams.size(), 3u);
    // Either output may be left out.
    EXPECT_TRUE(catalogue->FindGroup(2, nullptr, &streams));
    EXPECT_TRUE(catalogue->FindGroup(2, &group, nullptr));
    Korvane::tagStreamData stream;
    // The second argument is an index from zero within the group: group 2 starts at 104, so index
    // 1 is stream 105.
    ASSERT_TRUE(catalogue->GetStream(2, 1, &stream));
    EXPECT_EQ(stream.iStreamID, 105);
    EXPECT_TRUE(catalogue->FindGroupAndStream(105, nullptr, &stream));
    EXPECT_FALSE(catalogue->FindGroupAndStream(999, &group, &stream));
    ASSERT_TRUE(catalogue->GetStreamHandle(105, &object));
    // The very object of the host is handed through and not a copy, which is what lets a tree
    // follow its changes.
    EXPECT_EQ(object, SampleCatalogue::StreamObject(105));
}

TEST_F(HostStreamCatalogueTest, TreeOverTheHostsCallbacksFollowsItsStreams)
{
    SetSampleCallbacks();
    // The callbacks and the port must be in place before the tree is constructed, since its rows
    // are checked straight afterwards with no reload in between.
    IHostStreamCatalogue::Port().Install(HostStreamCatalogue::Instance());
    CTvwallStreamModelEx tree(nullptr);
    ASSERT_EQ(tree.rowCount(), 2);
    ASSERT_EQ(tree.item(1)->rowCount(), 3);
    // Rows count from zero: item 1 is group 2 and child 2 its third stream, which has id 106.
    QStandardItem* stream = tree.item(1)->child(2);
    EXPECT_EQ(stream->text(), QStringLiteral("Group 2 camera 3"));
    EXPECT_FALSE(stream->data(132).toBool());

    // The change is made on another thread, as a host may do. Joining makes sure it has happened
    // before the test goes on.
    std::thread host([] { SampleCatalogue::SetStreamOnline(106, true); });
    host.join();
    // Runs what the change has queued for this thread. Without it the item could still show its
    // old value when it is read below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(stream->data(132).toBool());
}

}  // namespace
