// The test host's catalogue: its groups and streams, and the stream objects that notify 1 and
// 2 on whichever thread changes a stream, as the worker of the demo host does.
#include "SampleCatalogue.h"

#include "foundation/patterns/CObserver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Records the events of one stream object and the threads they came on.
class StreamWatcher : public Korvane::CObserver {
public:
    // The members are initialised before the body registers the watcher, so an event that arrives
    // at once finds the mutex and the vectors ready.
    explicit StreamWatcher(HostStreamObject* stream) : m_pStream(stream) { AddObservable(stream); }
    // Unregisters in the body, before the mutex and the vectors are destroyed.
    ~StreamWatcher() override { RemoveAllObservables(); }

    void Update() override
    {
        // Held until the end, the callback included. m_onEvent must therefore not lock m_mutex
        // again, since std::mutex is not recursive.
        std::lock_guard<std::mutex> lock(m_mutex);
        // The event type has to be read during the notification; afterwards it is back to 0.
        m_events.push_back(m_pStream->GetNotifyType());
        m_threads.push_back(std::this_thread::get_id());
        m_speaking.push_back(HostStreamObject::NotifyingObject() == m_pStream);
        if (m_onEvent) m_onEvent();
    }

    HostStreamObject* m_pStream;
    std::mutex m_mutex;
    std::vector<int> m_events;
    std::vector<std::thread::id> m_threads;
    std::vector<bool> m_speaking;
    std::function<void()> m_onEvent;
};

class SampleCatalogueTest : public ::testing::Test {
protected:
    // The catalogue is shared by the whole process. Watchers are locals of the test bodies, so
    // they have unregistered before it is cleared here.
    void TearDown() override { SampleCatalogue::Clear(); }
};

TEST_F(SampleCatalogueTest, GroupsAndStreamsAnswerByIdAndPosition)
{
    SampleCatalogue::Fill();
    EXPECT_EQ(SampleCatalogue::GroupCount(), 3);
    EXPECT_EQ(SampleCatalogue::StreamCount(), 12);
    // The demo catalogue is filled once.
    SampleCatalogue::Fill();
    EXPECT_EQ(SampleCatalogue::StreamCount(), 12);

    // Explicit sizes replace the earlier content: 4 groups of 5 streams give 20, not 12 more.
    SampleCatalogue::Fill(4, 5);
    ASSERT_EQ(SampleCatalogue::StreamCount(), 20);
    std::vector<Korvane::tagGroupData> groups;
    ASSERT_TRUE(SampleCatalogue::GetAllGroups(&groups));
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[3].iGroupID, 4);
    Korvane::tagGroupData group;
    std::vector<Korvane::tagStreamData> streams;
    ASSERT_TRUE(SampleCatalogue::FindGroup(3, &group, &streams));
    ASSERT_EQ(streams.size(), 5u);
    // Stream ids run on from 101 across the groups: the third group of five starts at 101 + 2 * 5
    // = 111, and its index 4 is 115.
    EXPECT_EQ(streams[0].iStreamID, 111);
    // The record names its group and its index in the group.
    EXPECT_EQ(streams[2].iStreamWord1, 3);
    EXPECT_EQ(streams[2].iStreamWord2, 2);
    Korvane::tagStreamData stream;
    ASSERT_TRUE(SampleCatalogue::GetStream(3, 4, &stream));
    EXPECT_EQ(stream.iStreamID, 115);
    // Five streams have the indexes 0 to 4, so 5 is the first one past the end.
    EXPECT_FALSE(SampleCatalogue::GetStream(3, 5, &stream));
    EXPECT_FALSE(SampleCatalogue::GetStream(3, -1, &stream));
    ASSERT_TRUE(SampleCatalogue::FindGroupAndStream(115, &group, &stream));
    EXPECT_EQ(group.iGroupID, 3);
    EXPECT_FALSE(SampleCatalogue::FindGroup(9, &group, &streams));
    EXPECT_EQ(SampleCatalogue::StreamIdAt(19), 120);
    // Position 19 is the last of twenty; beyond it the answer is -1.
    EXPECT_EQ(SampleCatalogue::StreamIdAt(20), -1);

    Korvane::CObservable* object = nullptr;
    ASSERT_TRUE(SampleCatalogue::GetStreamHandle(115, &object));
    EXPECT_EQ(object, SampleCatalogue::StreamObject(115));
    EXPECT_FALSE(SampleCatalogue::GetStreamHandle(999, &object));
    // object still held stream 115's address, so null shows that a failed lookup clears it.
    EXPECT_EQ(object, nullptr);
}

TEST_F(SampleCatalogueTest, StreamObjectsNotifyOnAndOffLineOnTheChangingThread)
{
    SampleCatalogue::Fill(1, 2);
    HostStreamObject* first = SampleCatalogue::StreamObject(101);
    StreamWatcher watcher(first);
    EXPECT_FALSE(SampleCatalogue::IsStreamOnline(101));

    ASSERT_TRUE(SampleCatalogue::SetStreamOnline(101, true));
    // No change, no notification.
    ASSERT_TRUE(SampleCatalogue::SetStreamOnline(101, true));
    std::thread worker([] { SampleCatalogue::SetStreamOnline(101, false); });
    // Read before join, since a joined thread reports the empty id.
    const std::thread::id workerId = worker.get_id();
    // After the join no other thread touches the watcher, so its vectors can be read below without
    // the lock.
    worker.join();
    EXPECT_FALSE(SampleCatalogue::SetStreamOnline(999, true));

    // 1 came from going on line and 2 from going off line; the repeated call in between added
    // nothing.
    EXPECT_EQ(watcher.m_events, (std::vector<int>{1, 2}));
    ASSERT_EQ(watcher.m_threads.size(), 2u);
    EXPECT_EQ(watcher.m_threads[0], std::this_thread::get_id());
    EXPECT_EQ(watcher.m_threads[1], workerId);
    EXPECT_EQ(watcher.m_speaking, (std::vector<bool>{true, true}));
    // Outside a notification the event word and the speaker are cleared.
    EXPECT_EQ(first->GetNotifyType(), 0);
    EXPECT_EQ(HostStreamObject::NotifyingObject(), nullptr);
}

TEST_F(SampleCatalogueTest, WorkerBringsTheStreamsOnLineFromItsOwnThread)
{
    SampleCatalogue::Fill(1, 3);
    // Watches the last of the three streams, 101 to 103, so that one wait covers the whole round.
    StreamWatcher watcher(SampleCatalogue::StreamObject(103));
    std::promise<void> told;
    std::once_flag once;
    // The worker may change the stream more than once, and a second set_value on the same promise
    // would throw, hence the once flag.
    watcher.m_onEvent = [&] { std::call_once(once, [&] { told.set_value(); }); };
    SampleCatalogue::StartStreamWorker(0);
    // The worker's first round reaches the third stream.
    told.get_future().wait();
    // Stopped while the promise and the flag that the callback refers to still exist.
    SampleCatalogue::StopStreamWorker();
    EXPECT_TRUE(SampleCatalogue::IsStreamOnline(101));
    EXPECT_TRUE(SampleCatalogue::IsStreamOnline(102));
    std::lock_guard<std::mutex> lock(watcher.m_mutex);
    ASSERT_FALSE(watcher.m_events.empty());
    // Only the first event is certain; more may have followed before the worker stopped.
    EXPECT_EQ(watcher.m_events.front(), 1);
    EXPECT_NE(watcher.m_threads.front(), std::this_thread::get_id());
}

}  // namespace
