// The one process-wide instance: created once on first use, also under a race, and again
// after a constructor that failed.
#include "foundation/CSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

std::atomic<int> g_raceConstructions{0};

class RaceTarget : public Korvane::CSingleton<RaceTarget> {
public:
    RaceTarget()
    {
        ++g_raceConstructions;
        // Leaves the other first callers time to arrive while the instance is not there yet.
        for (int i = 0; i < 1000; ++i)
            std::this_thread::yield();
    }
};

std::atomic<int> g_failingConstructions{0};
std::atomic<bool> g_failNext{true};

class FailingTarget : public Korvane::CSingleton<FailingTarget> {
public:
    FailingTarget()
    {
        ++g_failingConstructions;
        // exchange(false) lets the first construction throw and clears the flag in the same step,
        // so the later ones succeed. The counter above has already gone up, so the failed try
        // counts too.
        if (g_failNext.exchange(false)) throw std::runtime_error("not now");
    }
};

static_assert(!std::is_copy_constructible<RaceTarget>::value, "a singleton is not copied");
static_assert(!std::is_copy_assignable<RaceTarget>::value, "a singleton is not assigned");

TEST(Singleton, FirstCallsFromManyThreadsMakeOneInstance)
{
    if (g_raceConstructions.load() != 0) GTEST_SKIP() << "the instance of an earlier repeat lives on";
    const int threads = 8;
    // Holds the tasks at a common gate, so the first calls to GetInstance come close together
    // instead of one after another.
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    std::vector<std::future<RaceTarget*>> results;
    for (int i = 0; i < threads; ++i) {
        // std::launch::async demands a thread for each task; a deferred task would wait for get()
        // and the calls would run in turn. Each lambda has its own copy of the shared future.
        results.push_back(std::async(std::launch::async, [start] {
            start.wait();
            return RaceTarget::GetInstance();
        }));
    }
    go.set_value();
    RaceTarget* first = results[0].get();
    ASSERT_NE(first, nullptr);
    for (int i = 1; i < threads; ++i)
        EXPECT_EQ(results[i].get(), first);
    EXPECT_EQ(g_raceConstructions.load(), 1);
    EXPECT_EQ(RaceTarget::GetInstance(), first);
    EXPECT_EQ(g_raceConstructions.load(), 1);
}

TEST(Singleton, ConstructorThatThrowsLeavesNoInstanceAndTheNextCallTriesAgain)
{
    if (g_failingConstructions.load() != 0) GTEST_SKIP() << "the instance of an earlier repeat lives on";
    // The failure reaches the caller as it was thrown. The counter then goes 1, 2, 2: the failed
    // try, the one that succeeds, and a call that finds the instance.
    EXPECT_THROW(FailingTarget::GetInstance(), std::runtime_error);
    EXPECT_EQ(g_failingConstructions.load(), 1);
    FailingTarget* instance = FailingTarget::GetInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(g_failingConstructions.load(), 2);
    EXPECT_EQ(FailingTarget::GetInstance(), instance);
    EXPECT_EQ(g_failingConstructions.load(), 2);
}

TEST(Singleton, AClassThatDoesNotDeriveGetsOneInstanceToo)
{
    // The type needs no tie to CSingleton; being built without arguments is enough, which is why
    // the string is empty.
    std::string* text = Korvane::CSingleton<std::string>::GetInstance();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->empty());
    EXPECT_EQ(Korvane::CSingleton<std::string>::GetInstance(), text);
}

}  // namespace
