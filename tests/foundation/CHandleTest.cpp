// Device handles: the shared link, relinking, forwarding of the target's notifications.
#include "foundation/patterns/CHandle.h"
#include "foundation/patterns/CRelinkableHandle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Korvane::CHandle;
using Korvane::CHandleException;
using Korvane::CObservable;
using Korvane::CObserver;
using Korvane::CRelinkableHandle;

namespace handletest {

// A device object: keeps an event word for the duration of a notification.
class FakeDevice : public CObservable {
public:
    explicit FakeDevice(int id = 0) : m_id(id) {}
    // The event is readable only while observers are being told, and goes back to 0 afterwards. An
    // observer that is told for another reason, such as a relink, sees 0.
    void Fire(int event)
    {
        m_event = event;
        NotifyObservers();
        m_event = 0;
    }
    int m_id;
    int m_event = 0;
};

using HDevice = CHandle<FakeDevice>;
using RHDevice = CRelinkableHandle<FakeDevice>;

// Follows a handle through its link, as a tree item does.
class Follower : public CObserver {
public:
    // Registers with the handle's link and not with the device, so the follower stays attached
    // when the link is pointed at another device or at nothing.
    explicit Follower(const HDevice& handle) : m_handle(handle) { AddObservable(m_handle.GetLinkKey()); }
    ~Follower() override { RemoveAllObservables(); }

    void Update() override
    {
        ++m_updates;
        // Dereferencing an empty handle throws, so emptiness is tested first and recorded as -1.
        if (m_handle.Empty()) {
            ++m_emptyUpdates;
            m_events.push_back(-1);
        } else {
            m_events.push_back(m_handle->m_event);
        }
        // This has to stay the last step: one test deletes the follower inside the callback, and
        // no member may be touched after that.
        if (m_onUpdate) m_onUpdate();
    }

    HDevice m_handle;
    int m_updates = 0;
    int m_emptyUpdates = 0;
    std::vector<int> m_events;
    std::function<void()> m_onUpdate;
};

class Counter : public CObserver {
public:
    ~Counter() override { RemoveAllObservables(); }
    void Update() override { ++m_updates; }
    int m_updates = 0;
};

TEST(DeviceHandle, EmptyHandleThrowsWithTypeName)
{
    HDevice empty;
    EXPECT_TRUE(empty.Empty());
    // The text names the handle template together with the full target type, so the expected
    // string depends on this namespace and class name.
    const std::string expected = "empty Handle cannot be dereferenced, Korvane::CHandle<handletest::FakeDevice>";
    try {
        empty.GetPtr();
        ADD_FAILURE() << "no exception";
    } catch (const CHandleException& error) {
        EXPECT_EQ(std::string(error.what()), expected);
    }
    try {
        (void)empty->m_id;
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), expected);
    }
    RHDevice owner;
    EXPECT_THROW(owner.GetPtr(), CHandleException);

    // A copied exception keeps its text.
    try {
        empty.GetPtr();
    } catch (const CHandleException& error) {
        CHandleException copy(error);
        EXPECT_EQ(std::string(copy.what()), expected);
    }
}

TEST(DeviceHandle, EqualityIsByLink)
{
    FakeDevice device;
    HDevice a, b;
    EXPECT_FALSE(a == b);
    // Two empty handles differ because each has a link of its own; a copy is equal because it
    // shares the link.
    HDevice copy = a;
    EXPECT_TRUE(copy == a);
    EXPECT_EQ(copy.GetLinkKey(), a.GetLinkKey());

    // Pointing at the same device isn't enough for equality, since each construction from a
    // pointer makes a new link.
    HDevice first(&device, false), second(&device, false);
    EXPECT_FALSE(first == second);
    EXPECT_EQ(first.GetPtr(), &device);
    EXPECT_EQ(second->m_id, 0);

    RHDevice owner(&device, true);
    HDevice plain = owner;
    EXPECT_TRUE(plain == owner);
}

TEST(DeviceHandle, RelinkToNothingEmptiesEveryCopyAndTellsObserversOnce)
{
    FakeDevice device(4);
    RHDevice owner(&device, true);
    HDevice plainCopy = owner;
    RHDevice ownerCopy = owner;
    // Copies of a copy still share the one link, so a single Relink on the owner reaches all of
    // them.
    std::vector<HDevice> spread(3, plainCopy);

    Follower follower(plainCopy);
    Counter counter;
    counter.AddObservable(owner.GetLinkKey());

    owner.Relink(nullptr, true);

    EXPECT_TRUE(owner.Empty());
    EXPECT_TRUE(plainCopy.Empty());
    EXPECT_TRUE(ownerCopy.Empty());
    for (const HDevice& handle : spread)
        EXPECT_TRUE(handle.Empty());
    // Observers hear of the change once per link and not once per handle, although six handles
    // were emptied here.
    EXPECT_EQ(follower.m_updates, 1);
    EXPECT_EQ(follower.m_emptyUpdates, 1);
    EXPECT_EQ(counter.m_updates, 1);
    EXPECT_EQ(device.GetObserverCount(), 0u);

    // Nothing changes: nobody is told.
    owner.Relink(nullptr, true);
    EXPECT_EQ(counter.m_updates, 1);
    FakeDevice other;
    owner.Relink(&other, false);
    owner.Relink(&other, false);
    // The first relink to the other device raises the count from 1 to 2. The second has the same
    // target and flag, so it tells nobody.
    EXPECT_EQ(counter.m_updates, 2);
    EXPECT_EQ(plainCopy.GetPtr(), &other);
}

TEST(DeviceHandle, ObservingLinkForwardsEachNotificationOnce)
{
    FakeDevice device;
    Counter ownObserver;
    ownObserver.AddObservable(&device);

    RHDevice observing(&device, true);
    // With the flag off the link doesn't register with the device, so the follower of this handle
    // hears nothing when the device fires.
    HDevice quiet(&device, false);
    Follower viaObserving(observing);
    Follower viaQuiet(quiet);

    device.Fire(1);
    device.Fire(7);
    EXPECT_EQ(viaObserving.m_events, (std::vector<int>{1, 7}));
    EXPECT_TRUE(viaQuiet.m_events.empty());
    EXPECT_EQ(ownObserver.m_updates, 2);
    // The two are the device's own observer and the observing link. Followers register with links
    // and don't count here.
    EXPECT_EQ(device.GetObserverCount(), 2u);

    // Switching the flag on is a change of the link: told once, then forwarding.
    RHDevice owner(&device, false);
    Follower viaOwner(owner);
    owner.Relink(&device, true);
    EXPECT_EQ(viaOwner.m_updates, 1);
    device.Fire(3);
    // The 0 comes from the relink itself, when no event was set; the 3 is the first notification
    // passed on.
    EXPECT_EQ(viaOwner.m_events, (std::vector<int>{0, 3}));
}

TEST(DeviceHandle, RepointingMovesTheForwarding)
{
    FakeDevice a(1), b(2);
    RHDevice owner(&a, true);
    Follower follower(owner);

    owner.Relink(&b, true);
    EXPECT_EQ(follower.m_updates, 1);
    EXPECT_EQ(a.GetObserverCount(), 0u);
    EXPECT_EQ(b.GetObserverCount(), 1u);

    // The old target must no longer reach the follower, whose update count stays at the 1 caused
    // by the relink.
    a.Fire(5);
    EXPECT_EQ(follower.m_updates, 1);
    b.Fire(8);
    ASSERT_FALSE(follower.m_events.empty());
    EXPECT_EQ(follower.m_events.back(), 8);
    EXPECT_EQ(follower.m_handle->m_id, 2);
}

TEST(DeviceHandle, LastHandleUnregistersTheLinkFromItsTarget)
{
    FakeDevice device;
    Counter ownObserver;
    ownObserver.AddObservable(&device);
    {
        HDevice handle(&device, true);
        HDevice copy = handle;
        // One is the device's own observer and the other is the link. The second handle adds
        // nothing, because it shares that link.
        EXPECT_EQ(device.GetObserverCount(), 2u);
    }
    EXPECT_EQ(device.GetObserverCount(), 1u);
    device.Fire(1);
    EXPECT_EQ(ownObserver.m_updates, 1);
}

// The owner's way of removing a device: relink to nothing, then delete.
TEST(DeviceHandle, OwnerRemovesDeviceByRelinkingBeforeDeleting)
{
    std::vector<RHDevice> owned;
    owned.emplace_back(new FakeDevice(1), true);
    owned.emplace_back(new FakeDevice(2), true);
    HDevice held = owned[0];
    Follower follower(held);

    owned[0]->Fire(6);
    // The pointer is saved first, because the relink empties the handle and the device could no
    // longer be reached through it for deletion.
    FakeDevice* device = owned[0].GetPtr();
    // The relink comes before the delete: it takes the link off the device's observer list and
    // empties all copies, so no handle is left pointing at freed memory.
    owned[0].Relink(nullptr, true);
    EXPECT_EQ(device->GetObserverCount(), 0u);
    delete device;
    owned.erase(owned.begin());

    EXPECT_TRUE(held.Empty());
    EXPECT_THROW(held.GetPtr(), CHandleException);
    EXPECT_EQ(follower.m_events, (std::vector<int>{6, -1}));

    // Handles don't delete their targets, so the remaining device is taken down in the same order:
    // save the pointer, relink, delete.
    for (RHDevice& handle : owned) {
        FakeDevice* rest = handle.GetPtr();
        handle.Relink(nullptr, true);
        delete rest;
    }
}

// A tree item that drops its handle, and with it the last reference to the link, while the
// link is notifying it.
TEST(DeviceHandle, LastHandleDroppedDuringForwardedNotification)
{
    FakeDevice device;
    Counter later;
    later.AddObservable(&device);
    // The temporary handle is gone after this statement, which leaves the follower's copy as the
    // only one that keeps the link alive.
    auto* follower = new Follower(HDevice(&device, true));
    follower->m_onUpdate = [&] { delete follower; };

    device.Fire(6);
    EXPECT_EQ(later.m_updates, 1);
    // Only the plain counter is left: the link took itself off the device when its last handle
    // went away in the middle of the notification.
    EXPECT_EQ(device.GetObserverCount(), 1u);
}

TEST(DeviceHandle, CopiesAndDereferencesWhileTheOwnerRelinksOnAnotherThread)
{
    constexpr int ROUNDS = 3000;
    FakeDevice a(1), b(2);
    RHDevice owner(&a, true);
    std::atomic<int> wrong{0};
    std::atomic<bool> stop{false};

    std::vector<std::thread> readers;
    for (int n = 0; n < 3; ++n) {
        readers.emplace_back([&] {
            while (!stop) {
                // Each reader works on its own copy, while the shared link may be pointed
                // elsewhere between the copy and the dereference. An empty handle is expected now
                // and then, so its exception is ignored.
                HDevice copy = owner;
                try {
                    int id = copy->m_id;
                    // Both devices outlive the threads, so any ID other than 1 or 2 would mean
                    // that a reader got a broken pointer.
                    if (id != 1 && id != 2) ++wrong;
                } catch (const CHandleException&) {
                }
            }
        });
    }
    FakeDevice* targets[] = {&a, &b, nullptr};
    for (int i = 0; i < ROUNDS; ++i) {
        owner.Relink(targets[i % 3], true);
        // Every third round links to nothing, so there is no device to fire. In the other rounds
        // the notification runs through the link while readers copy it.
        if (i % 3 != 2) targets[i % 3]->Fire(1);
    }
    stop = true;
    for (auto& reader : readers)
        reader.join();
    // The last round, 2999, has 2999 % 3 = 2 and already leaves the link empty. This call keeps
    // the observer counts below at zero even if the number of rounds changes.
    owner.Relink(nullptr, true);
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(a.GetObserverCount(), 0u);
    EXPECT_EQ(b.GetObserverCount(), 0u);
}

}  // namespace handletest
