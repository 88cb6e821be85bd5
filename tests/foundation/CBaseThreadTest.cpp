// The worker-thread base: start, stop, hooks, a loop that ends by itself, failures.
#include "foundation/runtime/CBaseThread.h"

#include <VektControl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

using Korvane::CBaseThread;

namespace {

// Records which thread ran each hook and how often. Only the counters are atomic; the thread IDs
// are plain members, which the tests read once Stop has returned.
class Worker : public CBaseThread {
public:
    // The thread has to end here, while the members and overrides of this class still exist. In
    // the base destructor it would be too late, because the running thread calls these hooks.
    ~Worker() override { Stop(); }

    bool OnStart() override
    {
        m_startThread = std::this_thread::get_id();
        ++m_starts;
        return m_acceptStart;
    }
    void OnStop() override
    {
        m_stopThread = std::this_thread::get_id();
        ++m_stops;
        if (m_pStopped) m_pStopped->store(true);
    }
    bool Run() override
    {
        m_runThread = std::this_thread::get_id();
        int pass = ++m_passes;
        if (m_onPass) m_onPass(pass);
        // Returning false ends the loop. With a limit of 3, passes 1 and 2 return true and pass 3
        // returns false.
        return m_passLimit == 0 || pass < m_passLimit;
    }

    bool m_acceptStart = true;
    int m_passLimit = 0;  // 0: run until stopped
    std::function<void(int)> m_onPass;
    std::atomic<bool>* m_pStopped = nullptr;
    std::atomic<int> m_starts{0}, m_stops{0}, m_passes{0};
    std::thread::id m_startThread, m_stopThread, m_runThread;
};

// Polls once per millisecond and gives up after about ten seconds, so a thread that hangs fails
// the test instead of blocking it for good.
bool WaitUntil(const std::function<bool()>& condition)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(WorkerThread, StartRunsHooksOnTheWorkerAndStopEndsIt)
{
    Worker worker;
    EXPECT_FALSE(worker.IsRunning());
    worker.Stop();  // idle: nothing happens
    EXPECT_EQ(worker.m_stops.load(), 0);

    ASSERT_TRUE(worker.Start());
    EXPECT_TRUE(worker.IsRunning());
    // A second start is refused while the thread runs. The start count of 1 checked below shows
    // that the refused call ran no hook.
    EXPECT_FALSE(worker.Start());
    EXPECT_TRUE(WaitUntil([&] { return worker.m_passes.load() > 2; }));
    worker.Stop();

    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.m_starts.load(), 1);
    EXPECT_EQ(worker.m_stops.load(), 1);
    EXPECT_NE(worker.m_startThread, std::this_thread::get_id());
    EXPECT_EQ(worker.m_runThread, worker.m_startThread);
    EXPECT_EQ(worker.m_stopThread, worker.m_startThread);

    // Idle again: it can start once more.
    int passes = worker.m_passes.load();
    ASSERT_TRUE(worker.Start());
    // The pass counter goes on from the first run, so the test waits for it to rise above the
    // saved value.
    EXPECT_TRUE(WaitUntil([&] { return worker.m_passes.load() > passes; }));
    worker.Stop();
    EXPECT_EQ(worker.m_starts.load(), 2);
}

TEST(WorkerThread, LoopThatEndsByItself)
{
    Worker worker;
    worker.m_passLimit = 1;
    ASSERT_TRUE(worker.Start());
    EXPECT_TRUE(WaitUntil([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(worker.m_passes.load(), 1);
    EXPECT_EQ(worker.m_stops.load(), 1);
    worker.Stop();
    // The thread already ran OnStop when its loop ended, and a later Stop must not run it again.
    EXPECT_EQ(worker.m_stops.load(), 1);

    // Starts again after ending by itself.
    worker.m_passes = 0;
    // The limit is compared with the running total, hence the reset above. Counting on from 1, the
    // second run would end after two passes instead of three.
    worker.m_passLimit = 3;
    ASSERT_TRUE(worker.Start());
    EXPECT_TRUE(WaitUntil([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(worker.m_passes.load(), 3);
    EXPECT_EQ(worker.m_stops.load(), 2);
}

TEST(WorkerThread, StopDuringThePassEndsAfterIt)
{
    Worker worker;
    std::promise<void> entered;
    std::atomic<bool> stopping{false};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The first pass reports that it has begun and then blocks, which holds the thread inside Run
    // while Stop is called.
    worker.m_onPass = [&](int pass) {
        if (pass == 1) {
            entered.set_value();
            released.wait();
        }
    };
    ASSERT_TRUE(worker.Start());
    entered.get_future().wait();

    // Let the pass end a while after Stop has asked the thread to stop.
    std::thread releaser([&] {
        while (!stopping)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        release.set_value();
    });
    // The flag must be set before Stop. The releaser waits for it, and if Stop came first the pass
    // would never be released and could not end.
    stopping = true;
    worker.Stop();
    releaser.join();

    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.m_passes.load(), 1);
    EXPECT_EQ(worker.m_stops.load(), 1);
}

TEST(WorkerThread, RefusedOnStartRunsOnStopButNoPass)
{
    Worker worker;
    worker.m_acceptStart = false;
    EXPECT_FALSE(worker.Start());
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.m_starts.load(), 1);
    // OnStop runs even when OnStart refuses, so an override must cope with a start that didn't
    // complete. The count is read right after Start, which therefore returns only once the hook
    // has run.
    EXPECT_EQ(worker.m_stops.load(), 1);
    EXPECT_EQ(worker.m_passes.load(), 0);

    worker.m_acceptStart = true;
    EXPECT_TRUE(worker.Start());
    worker.Stop();
}

TEST(WorkerThread, FailedThreadCreation)
{
    Worker worker;
    // Only the next thread creation fails. No hook runs for it, and the object can still be
    // started afterwards.
    VektControl_FailThreadCreate(1);
    EXPECT_FALSE(worker.Start());
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.m_starts.load(), 0);
    worker.Stop();

    ASSERT_TRUE(worker.Start());
    EXPECT_TRUE(worker.IsRunning());
}

TEST(WorkerThread, DestructionStopsARunningThread)
{
    // Declared outside the inner block because it is read after the worker has been destroyed. The
    // worker is still running when the block ends.
    std::atomic<bool> stopped{false};
    {
        Worker worker;
        worker.m_pStopped = &stopped;
        ASSERT_TRUE(worker.Start());
        EXPECT_TRUE(WaitUntil([&] { return worker.m_passes.load() > 0; }));
    }
    EXPECT_TRUE(stopped.load());
}

}  // namespace
