// The mutex and scope-lock pair over the runtime's C mutex functions.
#include "foundation/runtime/CGuardWrap.h"
#include "foundation/runtime/CMutexWrap.h"

#include <VektControl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

using Korvane::CGuardWrap;
using Korvane::CMutexWrap;

namespace {

// Tries to take the mutex on another thread; the attempt goes on until it succeeds.
class LockProbe {
public:
    explicit LockProbe(CMutexWrap* mutex)
        : m_result(std::async(std::launch::async, [mutex] {
              CGuardWrap guard(mutex, true);
              return guard.IsLocked();
          }))
    {
    }
    // Whether the other thread got the mutex within the margin.
    bool Acquired(std::chrono::milliseconds margin)
    {
        return m_result.wait_for(margin) == std::future_status::ready && m_result.get();
    }

private:
    std::future<bool> m_result;
};

constexpr std::chrono::milliseconds SHORT_MARGIN(100);
constexpr std::chrono::milliseconds LONG_MARGIN(10000);

TEST(RuntimeWrappers, GuardConstructedUnlockedHoldsNothingUntilLock)
{
    CMutexWrap mutex;
    ASSERT_TRUE(mutex.IsValid());
    {
        CGuardWrap guard(&mutex, false);
        EXPECT_FALSE(guard.IsLocked());
        EXPECT_TRUE(LockProbe(&mutex).Acquired(LONG_MARGIN));
    }
    // An outer holder keeps the mutex while an unlocked guard goes away.
    CGuardWrap holder(&mutex, true);
    {
        CGuardWrap idle(&mutex, false);
    }
    LockProbe probe(&mutex);
    EXPECT_FALSE(probe.Acquired(SHORT_MARGIN));
    holder.Unlock();
    EXPECT_TRUE(probe.Acquired(LONG_MARGIN));
}

TEST(RuntimeWrappers, LockTwiceLocksOnceAndOneUnlockReleases)
{
    CMutexWrap mutex;
    CGuardWrap guard(&mutex, true);
    EXPECT_TRUE(guard.IsLocked());
    EXPECT_TRUE(guard.Lock());
    EXPECT_TRUE(guard.IsLocked());

    LockProbe probe(&mutex);
    EXPECT_FALSE(probe.Acquired(SHORT_MARGIN));
    guard.Unlock();
    EXPECT_FALSE(guard.IsLocked());
    EXPECT_TRUE(probe.Acquired(LONG_MARGIN));

    // Unlocking again and relocking later work on the same guard.
    guard.Unlock();
    EXPECT_TRUE(guard.Lock());
}

TEST(RuntimeWrappers, GuardReleasesOnDestruction)
{
    CMutexWrap mutex;
    std::future<bool> later;
    {
        CGuardWrap guard(&mutex, true);
        LockProbe probe(&mutex);
        EXPECT_FALSE(probe.Acquired(SHORT_MARGIN));
        // The probe's thread is still waiting; it gets the mutex once the guard goes.
        later = std::async(std::launch::async, [p = std::move(probe)]() mutable { return p.Acquired(LONG_MARGIN); });
    }
    EXPECT_TRUE(later.get());
}

TEST(RuntimeWrappers, FailedCreationIsTolerated)
{
    VektControl_FailMutexCreate(1);
    {
        CMutexWrap broken;
        EXPECT_FALSE(broken.IsValid());
        CGuardWrap now(&broken, true);
        EXPECT_FALSE(now.IsLocked());
        CGuardWrap later(&broken, false);
        EXPECT_FALSE(later.Lock());
        EXPECT_FALSE(later.IsLocked());
        later.Unlock();
    }
    CMutexWrap next;
    EXPECT_TRUE(next.IsValid());
}

}  // namespace
