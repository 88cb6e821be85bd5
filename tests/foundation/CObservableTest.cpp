// Subjects and observers: order, failures, changes during a notification, mirrored lists,
// destruction from other threads.
#include "TestDatabases.h"
#include "TestErrors.h"

#include "foundation/CError.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"
#include "foundation/patterns/CObservable.h"
#include "foundation/patterns/CObserver.h"

#include <Vekt.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Korvane::CError;
using Korvane::CObservable;
using Korvane::CObserver;
using Korvane::DBExecute;
using Korvane::GetResourceSysDB;

namespace {

class Subject : public CObservable {};

// Test observer that counts its calls, writes its name to a shared log and then runs a hook. The
// log is a plain vector without a lock, so the tests that pass one notify from a single thread.
class Recorder : public CObserver {
public:
    Recorder(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    // Detaches while this level is still whole. If that were left to the base destructor,
    // m_onUpdate and m_name would already be gone when a notification on another thread still
    // called Update.
    ~Recorder() override { RemoveAllObservables(); }

    void Update() override
    {
        // The hook comes last because it may throw or delete this Recorder. The count and the log
        // entry are then already made, and no member is used after it.
        ++m_updates;
        if (m_log) m_log->push_back(m_name);
        if (m_onUpdate) m_onUpdate();
    }

    std::string m_name;
    std::vector<std::string>* m_log;
    std::function<void()> m_onUpdate;
    int m_updates = 0;
};

std::vector<std::string> Names(std::initializer_list<const char*> names)
{
    return std::vector<std::string>(names.begin(), names.end());
}

TEST(ObserverPattern, NotifiesInOrderOfRegistration)
{
    std::vector<std::string> log;
    Subject subject;
    // Built as C, A, B but registered as A, B, C, so the expected log can come from the order of
    // registration and not from that of construction.
    Recorder c("C", &log), a("A", &log), b("B", &log);
    a.AddObservable(&subject);
    b.AddObservable(&subject);
    c.AddObservable(&subject);

    subject.NotifyObservers();
    subject.NotifyObservers();

    EXPECT_EQ(log, Names({"A", "B", "C", "A", "B", "C"}));
}

TEST(ObserverPattern, ThrowingUpdateDoesNotStopLaterObservers)
{
    // The failure's own message goes through; one without a message gets the notice.
    const struct {
        std::function<void()> thrower;
        const char* message;
    } throwers[] = {
        {[] { throw std::runtime_error("boom"); }, "boom"},
        {[] { throw 7; }, "Unknown error while notifying observers"},
        {[] { throw CError(3, "inner", 5); }, "inner"},
    };
    // Three positions times three kinds of failure give nine runs, with the throwing observer
    // first, in the middle and last. With position 0 the log still has to read A, B, C, so the
    // error must be held back until the others have been called.
    for (std::size_t position = 0; position < 3; ++position) {
        for (std::size_t kind = 0; kind < std::size(throwers); ++kind) {
            SCOPED_TRACE("position " + std::to_string(position) + ", kind " + std::to_string(kind));
            std::vector<std::string> log;
            Subject subject;
            Recorder a("A", &log), b("B", &log), c("C", &log);
            Recorder* observers[] = {&a, &b, &c};
            for (Recorder* observer : observers)
                observer->AddObservable(&subject);
            observers[position]->m_onUpdate = throwers[kind].thrower;

            try {
                subject.NotifyObservers();
                ADD_FAILURE() << "no CError";
            } catch (const CError& error) {
                // The CError thrown inside carries code 3 and subcode 5, yet the caller sees 1 and
                // 0: of the inner error the message gets through, not the numbers.
                EXPECT_EQ(error.GetCode(), 1);
                EXPECT_EQ(error.GetSubCode(), 0);
                EXPECT_EQ(error.GetMessage(), throwers[kind].message);
            }
            EXPECT_EQ(log, Names({"A", "B", "C"}));
        }
    }
}

TEST(ObserverPattern, TwoThrowingObserversGiveOneError)
{
    Subject subject;
    Recorder a("A", nullptr), b("B", nullptr);
    a.m_onUpdate = [] { throw std::logic_error("first"); };
    b.m_onUpdate = [] { throw std::logic_error("second"); };
    a.AddObservable(&subject);
    b.AddObservable(&subject);
    EXPECT_EQ(ErrorOf([&] { subject.NotifyObservers(); }).GetMessage(), "first");
    EXPECT_EQ(a.m_updates, 1);
    EXPECT_EQ(b.m_updates, 1);
}

TEST(ObserverPattern, AFailureWithoutMessageIsToldInTheSessionsLanguage)
{
    Subject subject;
    Recorder a("A", nullptr);
    a.m_onUpdate = [] { throw 7; };
    a.AddObservable(&subject);
    QTranslator chinese;
    const QString qm = QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm");
    ASSERT_TRUE(chinese.load(qm)) << qm.toStdString();
    QCoreApplication::installTranslator(&chinese);
    // The notice is taken while the translator is installed and compared after its removal, so the
    // text has to be translated when the error is made and not when it is read.
    const CError error = ErrorOf([&] { subject.NotifyObservers(); });
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(error.GetMessage(), "可观察者通知的时候发生的未知错误");
}

// An observer that writes to the database: SQLite's own cause reaches the caller.
TEST(ObserverPattern, ADatabaseFailureInAnObserverKeepsItsCause)
{
    TestDatabases databases;
    ASSERT_TRUE(databases.IsValid());
    // Makes each insert into this table fail with a text of the test's own, so the message checked
    // below can only have come from SQLite.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER NoWall BEFORE INSERT ON TInfo_TVWall BEGIN SELECT RAISE(ABORT, 'disk quota reached'); END;");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(databases.GetResourceSysPath().toUtf8().constData(), &other), SQLITE_OK);

    Subject subject;
    Recorder a("A", nullptr);
    a.m_onUpdate = [] { DBExecute(GetResourceSysDB(), "INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (?);", {1}); };
    a.AddObservable(&subject);
    EXPECT_EQ(ErrorOf([&] { subject.NotifyObservers(); }).GetMessage(), "disk quota reached");

    // A write lock held by another connection.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // A DELETE does not fire the insert trigger, so this failure can come from the lock alone.
    a.m_onUpdate = [] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_TVWall WHERE LSH = ?;", {1}); };
    const CError locked = ErrorOf([&] { subject.NotifyObservers(); });
    EXPECT_EQ(locked.GetCode(), 1);
    EXPECT_NE(locked.GetMessage().find("database is locked"), std::string::npos) << locked.GetMessage();
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST(ObserverPattern, NullUnknownAndRepeatedRegistrationsChangeNothing)
{
    Subject watched, other;
    Recorder observer("A", nullptr);
    observer.AddObservable(&watched);

    observer.AddObservable(nullptr);
    observer.RemoveObservable(nullptr);
    observer.RemoveObservable(&other);
    // Refused by the subject: both lists stay as they were.
    observer.AddObservable(&watched);

    EXPECT_EQ(observer.GetObservableCount(), 1u);
    EXPECT_TRUE(observer.IsObserving(&watched));
    EXPECT_EQ(watched.GetObserverCount(), 1u);
    EXPECT_EQ(other.GetObserverCount(), 0u);
    EXPECT_FALSE(observer.IsObserving(nullptr));

    watched.NotifyObservers();
    EXPECT_EQ(observer.m_updates, 1);

    observer.RemoveObservable(&watched);
    EXPECT_EQ(observer.GetObservableCount(), 0u);
    EXPECT_FALSE(watched.IsRegisterObserver(&observer));
    watched.NotifyObservers();
    EXPECT_EQ(observer.m_updates, 1);
}

// A list of subjects is taken as one registration after another: nulls, repeats and subjects
// already watched change nothing, and the subjects keep the order of registration.
TEST(ObserverPattern, ListOfSubjectsRegistersAsOneByOne)
{
    Subject watched, first, second;
    std::vector<std::string> log;
    Recorder early("early", &log), observer("A", &log), late("late", &log);
    early.AddObservable(&second);
    observer.AddObservable(&watched);
    observer.AddObservables({&first, nullptr, &watched, &second, &first});
    late.AddObservable(&second);

    EXPECT_EQ(observer.GetObservableCount(), 3u);
    for (Subject* subject : {&watched, &first, &second}) {
        EXPECT_TRUE(observer.IsObserving(subject));
        EXPECT_TRUE(subject->IsRegisterObserver(&observer));
    }
    EXPECT_EQ(first.GetObserverCount(), 1u);
    second.NotifyObservers();
    // A stands between the two because early registered with second before the list was taken and
    // late after it.
    EXPECT_EQ(log, Names({"early", "A", "late"}));
    observer.AddObservables({});
    EXPECT_EQ(observer.GetObservableCount(), 3u);

    observer.RemoveObservable(&first);
    first.NotifyObservers();
    EXPECT_EQ(observer.m_updates, 1);
    EXPECT_EQ(second.GetObserverCount(), 3u);
}

TEST(ObserverPattern, RegistrationChangesInsideUpdate)
{
    std::vector<std::string> log;
    Subject subject;
    Recorder a("A", &log), b("B", &log), c("C", &log), d("D", &log), late("L", &log);
    for (Recorder* observer : {&a, &b, &c, &d})
        observer->AddObservable(&subject);

    // A takes C off before its turn and adds a newcomer; B takes itself off.
    a.m_onUpdate = [&] {
        // C's turn has not come yet, so the running round has to notice the removal instead of
        // working from an unchanged copy of the list.
        c.RemoveObservable(&subject);
        // A newcomer joins at the end of the list but waits for the next round: L is missing from
        // the first log and last in the second.
        late.AddObservable(&subject);
    };
    b.m_onUpdate = [&] { b.RemoveObservable(&subject); };

    subject.NotifyObservers();
    EXPECT_EQ(log, Names({"A", "B", "D"}));

    log.clear();
    // Ends A's changes, so the second round shows the list as the first one left it: four
    // registered, minus B and C, plus L.
    a.m_onUpdate = nullptr;
    subject.NotifyObservers();
    EXPECT_EQ(log, Names({"A", "D", "L"}));
    EXPECT_FALSE(b.IsObserving(&subject));
    EXPECT_FALSE(c.IsObserving(&subject));
    EXPECT_EQ(subject.GetObserverCount(), 3u);
}

TEST(ObserverPattern, ObserversDestroyedInsideUpdateAreNotCalled)
{
    std::vector<std::string> log;
    Subject subject;
    Recorder a("A", &log);
    // On the heap because hooks delete these two while the round is running. The order of
    // registration is A, S, B, C, so B goes before its turn and S in the middle of its own.
    auto* b = new Recorder("B", &log);
    auto* self = new Recorder("S", &log);
    Recorder c("C", &log);
    a.AddObservable(&subject);
    self->AddObservable(&subject);
    b->AddObservable(&subject);
    c.AddObservable(&subject);

    a.m_onUpdate = [&] {
        delete b;
        b = nullptr;
    };
    // Here the destructor runs on the thread that is inside this very Update. It must not wait for
    // that call to end, or the round would hang; the waiting tested further down applies to other
    // threads.
    self->m_onUpdate = [&] { delete self; };

    subject.NotifyObservers();
    EXPECT_EQ(log, Names({"A", "S", "C"}));
    EXPECT_EQ(subject.GetObserverCount(), 2u);
}

TEST(ObserverPattern, SubjectDestroyedByItsObserverDuringNotification)
{
    std::vector<std::string> log;
    auto* subject = new Subject;
    Recorder a("A", &log), b("B", &log);
    a.AddObservable(subject);
    b.AddObservable(subject);
    // After this call the subject's memory is gone, so NotifyObservers has to stop without
    // touching the subject again; B is therefore not reached.
    a.m_onUpdate = [&] { delete subject; };

    subject->NotifyObservers();
    EXPECT_EQ(log, Names({"A"}));
    // The dying subject took itself off both observers' lists, also that of B, which was not
    // called. A leftover pointer would make the Recorder destructors reach into freed memory.
    EXPECT_EQ(a.GetObservableCount(), 0u);
    EXPECT_EQ(b.GetObservableCount(), 0u);
}

TEST(ObserverPattern, ListsMirrorAfterEitherSideDies)
{
    Subject kept;
    auto* dying = new Subject;
    Recorder a("A", nullptr);
    auto* b = new Recorder("B", nullptr);
    for (CObserver* observer : {static_cast<CObserver*>(&a), static_cast<CObserver*>(b)}) {
        observer->AddObservable(&kept);
        observer->AddObservable(dying);
    }

    delete dying;
    EXPECT_EQ(a.GetObservableCount(), 1u);
    EXPECT_EQ(b->GetObservableCount(), 1u);
    EXPECT_TRUE(a.IsObserving(&kept));

    delete b;
    EXPECT_EQ(kept.GetObserverCount(), 1u);
    EXPECT_TRUE(kept.IsRegisterObserver(&a));
    kept.NotifyObservers();
    EXPECT_EQ(a.m_updates, 1);
}

TEST(ObserverPattern, CopiesAndAssignments)
{
    Subject s1, s2, s3;
    Recorder source("A", nullptr);
    source.AddObservable(&s1);
    source.AddObservable(&s2);

    Subject copiedSubject(s1);
    EXPECT_EQ(copiedSubject.GetObserverCount(), 0u);

    // Unlike a copied subject, which starts without observers, a copied observer is registered at
    // once: it watches the same subjects, and both of them list it.
    Recorder copy(source);
    EXPECT_TRUE(copy.IsObserving(&s1));
    EXPECT_TRUE(copy.IsObserving(&s2));
    EXPECT_TRUE(s1.IsRegisterObserver(&copy));
    EXPECT_TRUE(s2.IsRegisterObserver(&copy));

    Recorder other("O", nullptr);
    other.AddObservable(&s3);
    // The cast selects CObserver's assignment alone, leaving the name, log and hook of the
    // Recorder as they are. Registrations are replaced, not merged: s3 is dropped, s1 and s2 are
    // taken over.
    static_cast<CObserver&>(other) = source;
    EXPECT_FALSE(other.IsObserving(&s3));
    EXPECT_FALSE(s3.IsRegisterObserver(&other));
    EXPECT_EQ(other.GetObservableCount(), 2u);
    EXPECT_EQ(s1.GetObserverCount(), 3u);

    // Assigning a subject keeps its observers and notifies them; self-assignment does nothing.
    s1 = s3;
    EXPECT_EQ(s1.GetObserverCount(), 3u);
    EXPECT_EQ(source.m_updates, 1);
    EXPECT_EQ(other.m_updates, 1);
    CObservable& alias = s1;
    s1 = static_cast<Subject&>(alias);
    EXPECT_EQ(source.m_updates, 1);
}

// An observer destroyed on another thread while its Update runs: the destructor waits for
// the call to end, and no call starts afterwards.
TEST(ObserverPattern, DestructionOnAnotherThreadWaitsForRunningUpdate)
{
    Subject subject;
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> destroyed{false};
    std::atomic<int> callsAfterDestruction{0};

    auto* blocking = new Recorder("B", nullptr);
    bool first = true;
    blocking->m_onUpdate = [&] {
        if (destroyed) ++callsAfterDestruction;
        if (first) {
            first = false;
            entered.set_value();
            released.wait();
        }
    };
    Recorder after("A", nullptr);
    blocking->AddObservable(&subject);
    after.AddObservable(&subject);

    std::thread notifier([&] { subject.NotifyObservers(); });
    // Update is now known to be running. If killer started earlier, the Recorder could be gone
    // before the round reached it and there would be nothing to wait for.
    entered.get_future().wait();

    std::atomic<bool> deleteDone{false};
    std::thread killer([&] {
        delete blocking;
        destroyed = true;
        deleteDone = true;
    });
    // Gives a destructor that does not wait time to finish and be noticed. One that does wait
    // cannot finish before the release, so a longer sleep does not make the check fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(deleteDone.load()) << "the destructor did not wait for the running Update";
    // Must come before the joins: notifier is blocked on this future and killer on notifier's
    // call.
    release.set_value();
    killer.join();
    notifier.join();

    subject.NotifyObservers();
    EXPECT_EQ(callsAfterDestruction.load(), 0);
    EXPECT_EQ(after.m_updates, 2);
    EXPECT_EQ(subject.GetObserverCount(), 1u);
}

// A device notifies under its own lock; its observers take the lock again and re-register
// from inside Update while another thread registers under the same lock. Nothing waits on
// the subject's list lock while an Update runs, so this cannot deadlock.
class LockedDevice : public CObservable {
public:
    void Fire()
    {
        // Held for the whole round. The observers lock the same mutex on this thread, so it has to
        // be one its holder can lock again.
        Vekt_Guard guard(&m_mutex);
        NotifyObservers();
    }
    Vekt_Mutex m_mutex;
};

class Reregistering : public CObserver {
public:
    explicit Reregistering(LockedDevice* device) : m_device(device) { AddObservable(device); }
    ~Reregistering() override { RemoveAllObservables(); }
    void Update() override
    {
        Vekt_Guard guard(&m_device->m_mutex);
        ++m_updates;
        // Leaves and rejoins at the end of the list during the round. The new registration must
        // count for the next round: otherwise the call would come again within the same Fire and
        // the total would pass ROUNDS.
        RemoveObservable(m_device);
        AddObservable(m_device);
    }
    LockedDevice* m_device;
    std::atomic<int> m_updates{0};
};

TEST(ObserverPattern, UnregisterInsideUpdateUnderDeviceLockWhileOthersRegister)
{
    constexpr int ROUNDS = 2000;
    LockedDevice device;
    Reregistering first(&device), second(&device);

    std::thread registrar([&] {
        Recorder visitor("V", nullptr);
        for (int i = 0; i < ROUNDS; ++i) {
            visitor.AddObservable(&device);
            {
                // Under the device lock no Fire is running. The block ends before
                // RemoveObservable, so unregistering, like registering, happens outside the lock.
                Vekt_Guard guard(&device.m_mutex);
                if (!visitor.IsObserving(&device)) ADD_FAILURE() << "lost registration";
            }
            visitor.RemoveObservable(&device);
        }
    });
    for (int i = 0; i < ROUNDS; ++i)
        device.Fire();
    registrar.join();

    // Exactly one call for each Fire, 2000 in total, although both observers changed the list in
    // every round.
    EXPECT_EQ(first.m_updates.load(), ROUNDS);
    EXPECT_EQ(second.m_updates.load(), ROUNDS);
    EXPECT_EQ(device.GetObserverCount(), 2u);
}

// Stress: notifications run on some threads while observers register, unregister and die on
// others, and short-lived subjects die under their observers.
class LiveObserver : public CObserver {
public:
    explicit LiveObserver(std::atomic<int>* faults) : m_faults(faults) {}
    ~LiveObserver() override
    {
        // First off the lists, then marked dead. In the other order an Update still running on
        // another thread would see 0 and be counted as a fault although the object still exists.
        RemoveAllObservables();
        m_alive = 0;
    }

    void Update() override
    {
        if (m_alive != ALIVE) ++*m_faults;
        ++m_updates;
    }

    static constexpr int ALIVE = 0x5eed;
    std::atomic<int> m_alive{ALIVE};
    std::atomic<int> m_updates{0};
    std::atomic<int>* m_faults;
};

class SelfRemovingObserver : public LiveObserver {
public:
    SelfRemovingObserver(std::atomic<int>* faults, CObservable* hub) : LiveObserver(faults), m_hub(hub) {}
    // The most derived class detaches first, before any of its levels goes.
    ~SelfRemovingObserver() override { RemoveAllObservables(); }
    void Update() override
    {
        LiveObserver::Update();
        RemoveObservable(m_hub);
    }
    CObservable* m_hub;
};

TEST(ObserverPattern, ConcurrentNotifyRegisterUnregisterAndDestroy)
{
    constexpr int NOTIFY_ROUNDS = 1500;
    constexpr int CHURN_ROUNDS = 250;
    std::atomic<int> faults{0};
    Subject hub;
    std::vector<std::unique_ptr<LiveObserver>> resident;
    for (int i = 0; i < 8; ++i) {
        resident.push_back(std::make_unique<LiveObserver>(&faults));
        // Registered before the threads start, so the residents miss no round and their count can
        // be checked exactly.
        resident.back()->AddObservable(&hub);
    }

    std::atomic<bool> churnDone{false};
    std::vector<std::thread> threads;
    for (int n = 0; n < 2; ++n) {
        threads.emplace_back([&] {
            for (int i = 0; i < NOTIFY_ROUNDS; ++i)
                hub.NotifyObservers();
        });
    }
    for (int n = 0; n < 3; ++n) {
        threads.emplace_back([&, n] {
            for (int i = 0; i < CHURN_ROUNDS; ++i) {
                auto* local = new Subject;
                std::vector<LiveObserver*> observers;
                for (int k = 0; k < 4; ++k) {
                    observers.push_back(new LiveObserver(&faults));
                    observers.back()->AddObservable(&hub);
                    observers.back()->AddObservable(local);
                }
                local->NotifyObservers();
                observers[1]->RemoveObservable(&hub);
                // Alternates the order of death, shifted from thread to thread: for n = 0, round 0
                // deletes the subject last and round 1 deletes it first, under its four observers.
                const bool subjectFirst = (i + n) % 2 != 0;
                if (subjectFirst) delete local;
                delete observers[2];
                delete observers[0];
                if (!subjectFirst) local->NotifyObservers();
                delete observers[3];
                delete observers[1];
                if (!subjectFirst) delete local;
            }
        });
    }
    threads.emplace_back([&] {
        for (int i = 0; i < CHURN_ROUNDS; ++i) {
            SelfRemovingObserver observer(&faults, &hub);
            observer.AddObservable(&hub);
            std::this_thread::yield();
            // Takes effect if a notification has already removed the observer; otherwise it is a
            // repeat and changes nothing. The observer then dies, perhaps still registered.
            observer.AddObservable(&hub);
        }
        churnDone = true;
    });
    for (auto& thread : threads)
        thread.join();

    EXPECT_TRUE(churnDone.load());
    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(hub.GetObserverCount(), resident.size());
    for (const auto& observer : resident) {
        // Two threads with 1500 rounds each: 3000 calls, none lost or doubled by the changes to
        // the list.
        EXPECT_EQ(observer->m_updates.load(), 2 * NOTIFY_ROUNDS);
        EXPECT_EQ(observer->GetObservableCount(), 1u);
    }
}

}  // namespace
