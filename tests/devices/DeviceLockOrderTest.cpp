// Lock order between the device managers, the devices and their big-screen lists: logins on one
// thread while another adds and removes devices must never hang. Each case runs its two threads
// for a fixed number of rounds; a watchdog fails the test instead of letting a hang stop the run.
#include "MatrixTestFixture.h"

#include "devices/CBigScreenMgr_Matrix.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

using namespace matrixtest;

namespace {

const int kRounds = 400;
// Far above what the rounds take; reached only when the threads hang.
const std::chrono::seconds kWatchdog(120);

// Runs both bodies on threads of their own and waits for them. A hang cannot be undone from
// here, so it ends the process with a failure.
void RunBoth(const std::function<void()>& first, const std::function<void()>& second)
{
    std::mutex mutex;
    std::condition_variable done;
    int finished = 0;
    auto run = [&](const std::function<void()>& body) {
        body();
        std::lock_guard<std::mutex> lock(mutex);
        ++finished;
        done.notify_all();
    };
    std::thread one(run, first);
    std::thread two(run, second);
    std::unique_lock<std::mutex> lock(mutex);
    if (!done.wait_for(lock, kWatchdog, [&] { return finished == 2; })) {
        std::fprintf(stderr, "[  FAILED  ] the two threads hang: a lock-order cycle\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    lock.unlock();
    one.join();
    two.join();
}

}  // namespace

class DeviceLockOrderTest : public MatrixFixture {};

TEST_F(DeviceLockOrderTest, MatrixLoginsWhileTheListChanges)
{
    // The login refreshes the big screens, which look the matrix up in the manager; adding and
    // removing read every listed matrix under the manager's lock.
    AddDevice(MatrixDesc("10.40.0.1", 2));
    _tagMatrix first = MatrixRecord("first", "10.40.0.1", "MX-LOCK-1");
    first.uLsh = 1;
    Korvane::CHandle<CMatrixDev> hFirst = Manager()->AddMatrix(first);
    ASSERT_FALSE(hFirst.Empty());

    std::atomic<int> logins(0);
    std::atomic<int> changes(0);
    RunBoth(
        [&] {
            for (int i = 0; i < kRounds; ++i) {
                if (hFirst->Login()) ++logins;
                hFirst->Logout();
            }
        },
        [&] {
            for (int i = 0; i < kRounds; ++i) {
                _tagMatrix other = MatrixRecord("other", "10.40.0.2", "MX-LOCK-2");
                other.uLsh = 2;
                if (!Manager()->AddMatrix(other).Empty()) ++changes;
                Korvane::CHandle<CMatrixDev> hFound;
                Manager()->FindMatrix(1, hFound);
                Manager()->RemoveMatrix(2);
            }
        });
    EXPECT_EQ(logins.load(), kRounds);
    EXPECT_EQ(changes.load(), kRounds);
    EXPECT_EQ(Manager()->GetMatrixCount(), 1);
}

TEST_F(DeviceLockOrderTest, BigScreenListsAreReadWhileTheirMatrixLogsIn)
{
    // The list's own lock is never held while the manager or the matrix is asked.
    AddDevice(MatrixDesc("10.40.0.1", 2));
    _tagMatrix first = MatrixRecord("first", "10.40.0.1", "MX-LOCK-1");
    first.uLsh = 1;
    Korvane::CHandle<CMatrixDev> hFirst = Manager()->AddMatrix(first);
    ASSERT_FALSE(hFirst.Empty());
    CBigScreenMgr_Matrix* pList = hFirst->GetBigScreenMgr();

    RunBoth(
        [&] {
            for (int i = 0; i < kRounds; ++i) {
                hFirst->Login();
                hFirst->Logout();
            }
        },
        [&] {
            for (int i = 0; i < kRounds; ++i) {
                std::vector<tagDeviceBigScreenInfo> screens;
                pList->GetDeviceBigScreens(screens);
                pList->RefreshFromDevice();
                _tagMatrix other = MatrixRecord("other", "10.40.0.2", "MX-LOCK-2");
                other.uLsh = 2;
                Manager()->AddMatrix(other);
                Manager()->RemoveMatrix(2);
            }
        });
    // The join reads log the matrix in again when they find it logged out.
    EXPECT_EQ(Manager()->GetMatrixCount(), 1);
    hFirst->Logout();
    EXPECT_FALSE(hFirst->IsLoggedIn());
}
