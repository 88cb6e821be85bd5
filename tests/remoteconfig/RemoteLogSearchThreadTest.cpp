// The device log search thread against a simulated decoder: pulling every record, closing the search, handing the
// rows over in batches of 50 with a wake-up after each, the empty result, and stopping in either phase.
#include "LogSearchTestSupport.h"

#include "remoteconfig/RemoteLogSearchThread.h"
#include "remoteconfig/tagDeviceLogRecord.h"
#include "widgets/CTreeViewItem.h"

#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <QThread>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr const char* kAddress = "198.51.100.71";
constexpr const char* kPassword = "log-Pass7";

// Takes the thread's batches on the GUI thread; wakes the thread after each unless told not to.
class BatchReceiver : public QObject {
public:
    // The thread must outlive this receiver, which keeps a plain reference to it. The tests
    // declare the thread first, so the receiver is destroyed first.
    explicit BatchReceiver(RemoteLogSearchThread& thread) : m_thread(thread)
    {
        // The batch signal crosses from the search thread to the GUI thread, so Qt queues it and
        // has to copy its arguments. That works only for a type registered under the name the
        // signal uses.
        qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
        // With `this` as context the lambda runs in the receiver's own thread, so the vectors
        // below need no lock. It also means nothing arrives until the GUI thread processes events.
        connect(&thread, &RemoteLogSearchThread::SetLogInfoToView, this,
                [this](const QList<CTreeViewItem*>& rows, int current, int total) {
                    batches.emplace_back(current, total);
                    // Column 0 holds the row's running number as text. It is read here because the
                    // rows are deleted a few lines further down.
                    for (CTreeViewItem* row : rows)
                        numbers.push_back(row->GetData(0, Qt::DisplayRole).toString().toInt());
                    batchSizes.push_back(static_cast<int>(rows.size()));
                    // The rows belong to whoever receives the signal; the list only carries
                    // pointers.
                    qDeleteAll(rows);
                    // Without this call the thread stays waiting after the batch, which the stop
                    // tests use to hold it between two batches.
                    if (wake) m_thread.Wake();
                });
        connect(&thread, &RemoteLogSearchThread::SetLogInfoNullToView, this, [this] { ++empty; });
    }

    // One pair per batch: rows delivered so far, then the total. 120 records give {50, 120}, {100,
    // 120}, {120, 120}.
    std::vector<std::pair<int, int>> batches;
    std::vector<int> batchSizes;
    // The numbers of all rows in order of arrival, added up over several runs of the same thread.
    std::vector<int> numbers;
    int empty = 0;
    bool wake = true;

private:
    RemoteLogSearchThread& m_thread;
};

class RemoteLogSearchThreadTest : public ::testing::Test {
protected:
    // Also called directly by tests that loop over cases, so that each case starts with a fresh
    // decoder, a fresh login and call counts from zero.
    void SetUp() override
    {
        BrontelControl_Reset();
        BrontelDecoderDesc desc;
        desc.address = kAddress;
        desc.password = kPassword;
        desc.deviceType = 28;
        desc.decodeChannels = 4;
        desc.vga.count = 1;
        std::string error;
        ASSERT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        // The login can only succeed once the decoder with this address and password has been
        // added, hence the order.
        m_loginId = BRONTEL_Login_V30(kAddress, 8000, "admin", kPassword, nullptr);
        ASSERT_GE(m_loginId, 0);
    }

    void TearDown() override { BrontelControl_Reset(); }

    // The span from 2000 to 2030 includes the entries made by LogEntries, which start on
    // 2012-01-05, so the time range leaves none of them out.
    int Open()
    {
        const BRONTEL_TIME start{2000, 1, 1, 0, 0, 0};
        const BRONTEL_TIME stop{2030, 1, 1, 0, 0, 0};
        return BRONTEL_FindDVRLog_V30(m_loginId, 0, 0, 0, &start, &stop, 0);
    }

    // Runs one search to its end. The thread waits for a wake-up after a batch and the receiver
    // gives it from the event loop, so events must be processed here; a plain wait() would block
    // both sides. A failed ASSERT leaves only this helper, not the calling test.
    void Run(RemoteLogSearchThread& thread, int handle, BatchReceiver& receiver)
    {
        thread.SetFindHandle(handle);
        thread.start();
        ASSERT_TRUE(ProcessUntil([&] { return thread.isFinished(); }));
        // The thread can finish while its last signal is still queued, so one more round delivers
        // it before the test looks at the results.
        QCoreApplication::processEvents();
        (void)receiver;
    }

    static int Calls(const char* function) { return BrontelControl_CallCount(function); }
    static int OpenSearches() { return BrontelControl_OpenLogSearchCount(kAddress, 8000); }

    int m_loginId = -1;
};

TEST_F(RemoteLogSearchThreadTest, RecordsAmongBusyAnswersArriveInBatchesOfFiftyNumberedOnward)
{
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(120));
    // Busy answers before the first, the second, the 60th record and before the end.
    std::vector<int> busy(121, 0);
    // Element i is the number of busy answers before record i + 1, so busy[59] comes before the
    // 60th. The vector has 121 elements because the last one stands before the end answer.
    busy[0] = 3;
    busy[1] = 1;
    busy[59] = 2;
    busy[120] = 1;
    BrontelControl_SetLogBusyScript(kAddress, 8000, busy);
    const int handle = Open();
    ASSERT_GE(handle, 0);

    RemoteLogSearchThread thread;
    BatchReceiver receiver(thread);
    Run(thread, handle, receiver);

    // The first number is the running count and not the size of the batch: the last batch has 20
    // rows but reports 120.
    EXPECT_EQ(receiver.batches, (std::vector<std::pair<int, int>>{{50, 120}, {100, 120}, {120, 120}}));
    EXPECT_EQ(receiver.batchSizes, (std::vector<int>{50, 50, 20}));
    ASSERT_EQ(receiver.numbers.size(), 120u);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(receiver.numbers[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(receiver.empty, 0);
    // 120 records, 7 busy answers, one end.
    EXPECT_EQ(Calls("BRONTEL_FindNextLog_V30"), 128);
    EXPECT_EQ(Calls("BRONTEL_FindLogClose_V30"), 1);
    EXPECT_EQ(OpenSearches(), 0);
}

TEST_F(RemoteLogSearchThreadTest, BatchCountsFollowTheTotal)
{
    // The cases lie around the batch size: exactly 50 records must not be followed by an empty
    // second batch, and the 51st record gets a batch of its own.
    const struct {
        int records;
        std::vector<std::pair<int, int>> batches;
    } cases[] = {
        {50, {{50, 50}}},
        {51, {{50, 51}, {51, 51}}},
        {1, {{1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        // Starts over for each case, so that the total counts only the records of this case.
        SetUp();
        BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(c.records));
        RemoteLogSearchThread thread;
        BatchReceiver receiver(thread);
        Run(thread, Open(), receiver);
        EXPECT_EQ(receiver.batches, c.batches);
        EXPECT_EQ(receiver.empty, 0);
        EXPECT_EQ(OpenSearches(), 0);
    }
}

TEST_F(RemoteLogSearchThreadTest, NoRecordOrAnUnknownHandleGivesTheEmptySignalOnceAndClosesTheSearch)
{
    for (bool unknownHandle : {false, true}) {
        SCOPED_TRACE(unknownHandle);
        SetUp();
        RemoteLogSearchThread thread;
        BatchReceiver receiver(thread);
        // Open() finds a valid search without records, -1 is no search at all. The thread treats
        // both alike and calls the close function once even for -1.
        Run(thread, unknownHandle ? -1 : Open(), receiver);
        EXPECT_EQ(receiver.empty, 1);
        EXPECT_TRUE(receiver.batches.empty());
        EXPECT_EQ(Calls("BRONTEL_FindLogClose_V30"), 1);
        EXPECT_EQ(OpenSearches(), 0);
    }
}

TEST_F(RemoteLogSearchThreadTest, OneThreadServesSearchesOneAfterAnother)
{
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(3));
    RemoteLogSearchThread thread;
    BatchReceiver receiver(thread);
    Run(thread, Open(), receiver);
    // The first run has closed its search, so the second needs a new handle before the thread is
    // started again. Row numbers begin at 1 again, as the expected list shows.
    Run(thread, Open(), receiver);
    EXPECT_EQ(receiver.batches, (std::vector<std::pair<int, int>>{{3, 3}, {3, 3}}));
    EXPECT_EQ(receiver.numbers, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(OpenSearches(), 0);
}

TEST_F(RemoteLogSearchThreadTest, StopWhileTheDeviceSearchesDeliversNothingAndClosesTheSearch)
{
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(10));
    // Two records, then a device that searches for ever.
    BrontelControl_SetLogBusyScript(kAddress, 8000, {0, 0, -1});
    RemoteLogSearchThread thread;
    BatchReceiver receiver(thread);
    thread.SetFindHandle(Open());
    thread.start();
    // Two calls return the records, so from the third on the device only answers busy. At four
    // calls the thread is surely in the endless part.
    ASSERT_TRUE(ProcessUntil([] { return Calls("BRONTEL_FindNextLog_V30") >= 4; }));
    thread.Stop();
    thread.wait();
    // Taken after the join; the comparison at the end shows that no further call follows.
    const int asked = Calls("BRONTEL_FindNextLog_V30");
    // Delivers whatever the thread may have queued. Without it the two checks below would pass
    // even if a signal had been sent.
    QCoreApplication::processEvents();

    EXPECT_TRUE(receiver.batches.empty());
    // A stopped search is not an empty one, so this signal must stay away as well.
    EXPECT_EQ(receiver.empty, 0);
    EXPECT_EQ(Calls("BRONTEL_FindLogClose_V30"), 1);
    EXPECT_EQ(OpenSearches(), 0);
    EXPECT_EQ(Calls("BRONTEL_FindNextLog_V30"), asked);
}

TEST_F(RemoteLogSearchThreadTest, StopBetweenBatchesEndsTheRunWithoutAFurtherBatch)
{
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(120));
    RemoteLogSearchThread thread;
    BatchReceiver receiver(thread);
    // Keeps the thread waiting after its first batch, so that Stop() meets it there and not while
    // it is pulling records.
    receiver.wake = false;
    thread.SetFindHandle(Open());
    thread.start();
    ASSERT_TRUE(ProcessUntil([&] { return !receiver.batches.empty(); }));
    thread.Stop();
    // Returns only if Stop() also ends the wait for a wake-up, since the receiver gives none.
    thread.wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.batches, (std::vector<std::pair<int, int>>{{50, 120}}));
    EXPECT_EQ(OpenSearches(), 0);
}

TEST_F(RemoteLogSearchThreadTest, AStopBeforeTheRunBeginsHoldsAndDestroyingARunningThreadStopsIt)
{
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(60));
    {
        RemoteLogSearchThread thread;
        BatchReceiver receiver(thread);
        receiver.wake = false;
        thread.SetFindHandle(Open());
        thread.start();
        ASSERT_TRUE(ProcessUntil([&] { return !receiver.batches.empty(); }));
        // The thread waits for a wake-up that never comes; its destructor stops and joins it.
    }
    // The destructor has to close the search as well as join the thread.
    EXPECT_EQ(OpenSearches(), 0);

    RemoteLogSearchThread thread;
    BatchReceiver receiver(thread);
    thread.SetFindHandle(Open());
    // The stop request comes after the handle is set and before the start, and it must survive
    // start().
    thread.Stop();
    thread.start();
    // A plain wait() is enough here: a run stopped beforehand sends no batch, so it needs no
    // wake-up from the GUI thread.
    thread.wait();
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.batches.empty());
    EXPECT_EQ(receiver.empty, 0);
    // The handle was open before the run, so even a run that does nothing else has to close it.
    EXPECT_EQ(OpenSearches(), 0);
}

TEST(RemoteLogSearchRowTest, ARowShowsTheRecordsFieldsOnOneLine)
{
    tagDeviceLogRecord record;
    // The zeroes also serve as terminators for the texts copied below without one, such as the 10
    // characters of "panel-user".
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    record.struTime = {2012, 1, 5, 7, 3, 9};
    record.dwMajorType = 3;
    record.dwMinorType = 66;
    std::memcpy(record.szLocalOperator, "panel-user", 10);
    // A full field has no terminator and is read to its width.
    std::memcpy(record.szRemoteOperator, "abcdefghijklmnop", 16);
    std::memcpy(record.struRemoteHost.szIPv4, "192.0.2.44", 10);
    record.dwChannel = 3;
    std::strcpy(record.szDescription, "first line\nsecond\nthird");

    // The caller owns the row. The second argument is the number shown in column 0.
    std::unique_ptr<CTreeViewItem> row(RemoteLogSearchThread::MakeRow(record, 17));
    // The remote operator comes before the local one, and each line break in the description
    // becomes one blank.
    const char* expected[] = {"17",         "2012-01-05 07:03:09", "Operation",
                              "Trun Off",   "abcdefghijklmnop",    "panel-user",
                              "192.0.2.44", "Camera 03",           "first line second third"};
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(row->GetData(column, Qt::DisplayRole).toString(), QString::fromLatin1(expected[column])) << column;
    EXPECT_EQ(row->GetData(8, Qt::ToolTipRole).toString(), QStringLiteral("first line second third"));

    // Channel 0, major type 9 and minor type 160 have no text, so their columns stay empty and
    // show no number.
    record.dwChannel = 0;
    record.dwMajorType = 9;
    record.dwMinorType = 160;
    row.reset(RemoteLogSearchThread::MakeRow(record, 1));
    EXPECT_TRUE(row->GetData(7, Qt::DisplayRole).toString().isEmpty());
    EXPECT_TRUE(row->GetData(2, Qt::DisplayRole).toString().isEmpty());
    EXPECT_TRUE(row->GetData(3, Qt::DisplayRole).toString().isEmpty());
}

}  // namespace
