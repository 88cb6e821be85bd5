// The log service: return codes, line layout, the buffer, files and rotation.
#include "foundation/Functional.h"
#include "foundation/LogService.h"
#include "foundation/db/Databases.h"

#include <VektControl.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Length of "[yyyy-mm-dd hh:mm:ss.mmm][INF] ".
const size_t HEADER_INF = 31;

// Debugger output as the runtime hands it on; can hold the writer inside an output.
class DebugCapture {
public:
    // The object's address is handed over as user data and comes back in Sink, so the object must
    // stay where it is while it is registered.
    DebugCapture() { VektControl_SetDebugSink(&DebugCapture::Sink, this); }
    ~DebugCapture()
    {
        // Opened first, because a writer waiting in Sink uses this object's mutex and condition
        // variable. It has to get out before they are destroyed.
        Open();
        VektControl_SetDebugSink(nullptr, nullptr);
    }

    // Takes effect with the next text that arrives. Nobody needs waking, since closing lets no
    // waiting thread go on.
    void Close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bOpen = false;
    }
    void Open()
    {
        {
            // The inner block releases the mutex before the notification, so the woken writer can
            // take it straight away.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bOpen = true;
        }
        m_cv.notify_all();
    }
    // Waits (with a wide margin) until more than `count` texts came; false when none came.
    bool WaitForMoreThan(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is checked before waiting and again on each wake-up, so a text that came
        // earlier is not missed and a spurious wake-up does no harm.
        return m_cv.wait_for(lock, std::chrono::seconds(20), [&] { return m_texts.size() > count; });
    }
    // Waits until the writer sits in the closed output.
    bool WaitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // m_iHeld is seen above 0 only while the output is closed. When it is open, Sink raises
        // and lowers the count without giving up the mutex in between.
        return m_cv.wait_for(lock, std::chrono::seconds(20), [&] { return m_iHeld > 0; });
    }
    std::vector<std::string> Texts()
    {
        // Returns a copy, so the caller can go through the texts while the writer adds more.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts.size();
    }

private:
    // Runs on the thread that gives out the text. It announces itself, waits until the output is
    // open, and only then records the text. A held line is therefore not yet in Texts or Count.
    static void Sink(const char* text, void* user)
    {
        auto* self = static_cast<DebugCapture*>(user);
        std::unique_lock<std::mutex> lock(self->m_mutex);
        ++self->m_iHeld;
        self->m_cv.notify_all();
        // Waiting releases the mutex. Otherwise Open could never get it to let the writer go.
        self->m_cv.wait(lock, [self] { return self->m_bOpen; });
        --self->m_iHeld;
        self->m_texts.push_back(text);
        self->m_cv.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = true;
    int m_iHeld = 0;
    std::vector<std::string> m_texts;
};

// The service is one object for the whole process, so each test starts and ends from the same
// state. Switching off the last output stops the writer, InitLog lifts a block left by
// FiniLog(true), and the level goes back to the one the tests expect.
void SwitchEverythingOff()
{
    DisableLogOutput(LOG_OUTPUT_CONSOLE);
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);
    DisableLogOutput(LOG_OUTPUT_FILE);
    InitLog();
    SetLogLevel(LOG_LEVEL_INF);
}

class LogServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        SwitchEverythingOff();
        // Created after the reset, so texts left from an earlier test cannot land in the new
        // capture.
        m_capture.reset(new DebugCapture);
        ASSERT_TRUE(m_temp.isValid());
    }
    void TearDown() override
    {
        // The order counts. The output is opened so that a held writer can finish, then the
        // service is stopped, and only after that is the capture destroyed, when no writer uses it
        // any more.
        m_capture->Open();
        SwitchEverythingOff();
        m_capture.reset();
        // Takes back a thread failure that was ordered but not used up, which would otherwise hit
        // the next test.
        VektControl_FailThreadCreate(0);
    }

    std::string Dir() const { return m_temp.path().toStdString() + "/"; }
    static QStringList LogFiles(const std::string& dir)
    {
        return QDir(QString::fromStdString(dir)).entryList({"MorvSdkLog_*"}, QDir::Files, QDir::Name);
    }
    static QByteArray Read(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        // An unreadable file gives an empty array, so checks on its content or line count fail
        // instead of passing unnoticed.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<DebugCapture> m_capture;
    QTemporaryDir m_temp;
};

// A body of `size` bytes that tells its number and can be checked whole.
std::string Body(int number, size_t size)
{
    // Body(1, 6) gives "#1:bbb". The number and the fill letter make mixed-up or overwritten lines
    // visible.
    std::string body = "#" + std::to_string(number) + ":";
    char fill = static_cast<char>('a' + number % 26);
    while (body.size() < size)
        body += fill;
    // Cuts the prefix too when the size is smaller than it: Body(12, 2) is just "#1".
    body.resize(size);
    return body;
}

// ---- Return codes ---------------------------------------------------------

TEST_F(LogServiceTest, NoOutputRefusesAndStartsNothing)
{
    // Were a writer started here, it would take the failure meant for the later start.
    VektControl_FailThreadCreate(1);
    // Refused with -5 before any writer is started, so the ordered failure is still waiting
    // afterwards.
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "nowhere to go"), -5);
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "nowhere to go"), -5);

    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0), 0);
    // This is the first call that needs a writer. Its thread cannot be created, and the line is
    // given up with -1. The failure is then used up, and the next call starts the writer normally.
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "first"), -1);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "second"), 0);
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);
    std::vector<std::string> texts = m_capture->Texts();
    // Only the second line arrives: the one refused with -1 was not kept for later. Switching the
    // output off has waited for the writer, so the list is complete.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("[INF] second\r\n"), std::string::npos);
}

TEST_F(LogServiceTest, RefusalsInTheirOrder)
{
    // Null file or format comes first, then the level, then the outputs.
    EXPECT_EQ(WriteLog(9, nullptr, 1, "x"), -6);
    EXPECT_EQ(WriteLog(9, __FILE__, 1, nullptr), -6);
    // Level 4 is above the limit of 3 and no output is on either, so -3 shows that the level is
    // checked first.
    EXPECT_EQ(WriteLog(4, __FILE__, 1, "x"), -3);
    EXPECT_EQ(WriteLog(3, __FILE__, 1, "x"), -5);

    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, 1, "passes"), 0);
    EXPECT_EQ(WriteLog(4, __FILE__, 1, "above"), -3);
    // From here only levels up to ERR pass, which refuses DBG while ERR itself still goes through.
    EXPECT_EQ(SetLogLevel(LOG_LEVEL_ERR), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_DBG, __FILE__, 1, "above"), -3);
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, 1, "passes"), 0);

    EXPECT_EQ(EnableLogOutput(3, nullptr, 0, 0), -6);
    EXPECT_EQ(EnableLogOutput(-1, nullptr, 0, 0), -6);
    EXPECT_EQ(DisableLogOutput(3), -6);
    // A line handed in directly must end in its terminator.
    EXPECT_EQ(LogService::GetInstance()->Push("no terminator", 13), -6);
    EXPECT_EQ(LogService::GetInstance()->Push(nullptr, 1), -6);
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);
    // Just the two lines called "passes". None of the refusals left anything in the buffer.
    EXPECT_EQ(m_capture->Count(), 2u);
    // Stopped, the service takes nothing.
    EXPECT_EQ(LogService::GetInstance()->Push("late", 5), -2);
}

TEST_F(LogServiceTest, ShutDownBlocksUntilInit)
{
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, 1, "before"), 0);
    // True shuts the service down: a later line may not start it by itself, whereas after
    // FiniLog(false) it may.
    EXPECT_EQ(FiniLog(true), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, 1, "refused"), -2);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, 1, "refused"), -2);
    // The checks before the start still come first.
    EXPECT_EQ(WriteLog(4, __FILE__, 1, "refused"), -3);
    EXPECT_EQ(InitLog(), 0);
    // Works without switching the output on again, so the debugger output outlives both the stop
    // and the new start.
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, 1, "after"), 0);

    // A stop without shutting down lets the next line start it again.
    EXPECT_EQ(FiniLog(false), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, 1, "again"), 0);
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);

    std::vector<std::string> texts = m_capture->Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("] before\r\n"), std::string::npos);
    EXPECT_NE(texts[1].find("] after\r\n"), std::string::npos);
    EXPECT_NE(texts[2].find("] again\r\n"), std::string::npos);
}

// ---- Lines ----------------------------------------------------------------

TEST_F(LogServiceTest, LineLayout)
{
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0), 0);
    // High enough to let level 7 through, which has no name. Level -1 would pass under any limit
    // used here.
    SetLogLevel(10);
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "login of %s failed, %d", "decoder 7", 42), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_DISABLE, __FILE__, __LINE__, "zero"), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__, "two"), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "three"), 0);
    EXPECT_EQ(WriteLog(7, __FILE__, __LINE__, "seven"), 0);
    EXPECT_EQ(WriteLog(-1, __FILE__, __LINE__, "minus"), 0);
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);

    std::vector<std::string> texts = m_capture->Texts();
    ASSERT_EQ(texts.size(), 6u);
    const std::string stamp = "\\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}\\]";
    EXPECT_TRUE(std::regex_match(texts[0], std::regex(stamp + "\\[ERR\\] login of decoder 7 failed, 42\r\n")))
        << texts[0];
    EXPECT_TRUE(std::regex_match(texts[1], std::regex(stamp + "\\[DISABLE\\] zero\r\n"))) << texts[1];
    EXPECT_TRUE(std::regex_match(texts[2], std::regex(stamp + "\\[DBG\\] two\r\n"))) << texts[2];
    EXPECT_TRUE(std::regex_match(texts[3], std::regex(stamp + "\\[INF\\] three\r\n"))) << texts[3];
    // Levels without a name show their number.
    EXPECT_TRUE(std::regex_match(texts[4], std::regex(stamp + "\\[7\\] seven\r\n"))) << texts[4];
    EXPECT_TRUE(std::regex_match(texts[5], std::regex(stamp + "\\[-1\\] minus\r\n"))) << texts[5];
    // 31 + 5 + 2 = 38: header, "three", CR and LF. The terminating zero is not part of the text.
    EXPECT_EQ(texts[3].size(), HEADER_INF + 5 + 2);
}

TEST_F(LogServiceTest, LineMustFitInTenThousandTwoHundredFortyBytes)
{
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0), 0);
    // What is left for the body after the header, CR, LF and the terminating zero: 10240 - 31 - 3
    // = 10206.
    const size_t largest = LOG_LINE_SIZE - HEADER_INF - 3;
    std::string fits = Body(1, largest);
    std::string tooLong = Body(2, largest + 1);
    // One byte too many refuses the line as a whole with -7. It is not cut, and nothing of it
    // reaches the output.
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "%s", tooLong.c_str()), -7);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "%s", fits.c_str()), 0);
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);

    std::vector<std::string> texts = m_capture->Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].size(), LOG_LINE_SIZE - 1u);
    EXPECT_EQ(texts[0].substr(HEADER_INF), fits + "\r\n");
}

TEST_F(LogServiceTest, ConsoleOutput)
{
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_CONSOLE, nullptr, 0, 0), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "to the console %d", 1), 0);
    // Must come before the captured text is fetched. The line is written by another thread, and
    // switching off waits until that is done.
    DisableLogOutput(LOG_OUTPUT_CONSOLE);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[INF] to the console 1\r\n"), std::string::npos) << out;
    EXPECT_EQ(m_capture->Count(), 0u);
}

// ---- The buffer -----------------------------------------------------------

TEST_F(LogServiceTest, FullBufferRefusesAndNoLineIsOverwritten)
{
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0), 0);
    // Hold the writer inside its first line.
    m_capture->Close();
    // Holds the accepted bodies in their order, so that entry i can be compared with text i at the
    // end.
    std::vector<std::string> sent;
    sent.push_back(Body(0, 9000));
    ASSERT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "%s", sent.back().c_str()), 0);
    // Without this wait the writer might not have reached its output yet, and the number of lines
    // that fit would depend on timing.
    ASSERT_TRUE(m_capture->WaitUntilHeld());

    int result = 0;
    for (int i = 1; result == 0; ++i) {
        std::string body = Body(i, 9000);
        result = WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "%s", body.c_str());
        if (result == 0) sent.push_back(body);
        // Keeps the loop from running on for ever should the buffer never report that it is full.
        ASSERT_LT(i, 1000);
    }
    EXPECT_EQ(result, -4);
    // 2 MB hold this many lines of 9033 bytes.
    EXPECT_EQ(sent.size(), LOG_BUFFER_SIZE / (HEADER_INF + 9000 + 3));

    // Then lines of many sizes, going round the end of the buffer many times.
    m_capture->Open();
    // A fixed seed makes the sizes the same in each run, so a failure can be repeated. Overflow is
    // intended here; unsigned numbers simply wrap.
    unsigned seed = 7;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Body sizes from 1 to 9500, so the end of the buffer is met at ever different places.
        std::string body = Body(static_cast<int>(sent.size()), 1 + (seed >> 8) % 9500);
        for (;;) {
            // Read before the attempt, not after a refusal. If the writer emptied the buffer in
            // between, a count taken later would already include those lines, and the wait would
            // be for one that never comes.
            size_t delivered = m_capture->Count();
            int r = WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "%s", body.c_str());
            if (r == 0) break;
            ASSERT_EQ(r, -4);
            // No room: it must come once the writer gives lines back.
            ASSERT_TRUE(m_capture->WaitForMoreThan(delivered)) << "no room although nothing is queued";
        }
        sent.push_back(body);
    }
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);

    std::vector<std::string> texts = m_capture->Texts();
    ASSERT_EQ(texts.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        // The size is checked before the content, since the body decides where CR and LF must
        // stand.
        ASSERT_EQ(texts[i].size(), HEADER_INF + sent[i].size() + 2) << "line " << i;
        ASSERT_EQ(texts[i].compare(HEADER_INF, std::string::npos, sent[i] + "\r\n"), 0) << "line " << i;
    }
}

TEST_F(LogServiceTest, LinesFromManyThreadsAllArriveInTheirOrder)
{
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0), 0);
    const int THREADS = 4;
    const int LINES = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < LINES; ++i) {
                // Only a full buffer is tried again. Any other refusal drops the line, which the
                // total of 8000 then reveals.
                while (WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "thread %d line %d", t, i) == -4) {
                    std::this_thread::yield();
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);

    std::vector<std::string> texts = m_capture->Texts();
    ASSERT_EQ(texts.size(), static_cast<size_t>(THREADS * LINES));
    // The next number expected from each thread. Lines of different threads may be mixed in any
    // way, but those of one thread must come in ascending order without gaps.
    std::vector<int> next(THREADS, 0);
    for (const std::string& text : texts) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(text.c_str() + HEADER_INF, "thread %d line %d", &t, &i), 2) << text;
        ASSERT_TRUE(t >= 0 && t < THREADS);
        EXPECT_EQ(i, next[t]++);
    }
}

// ---- Files ----------------------------------------------------------------

TEST_F(LogServiceTest, StoppingWithWaitingWritesEveryQueuedLine)
{
    // With a size limit of 0 no new file is begun: all 5000 lines end up in one.
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_FILE, Dir().c_str(), 0, 1), 0);
    const int LINES = 5000;
    for (int i = 0; i < LINES; ++i)
        ASSERT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "line %d", i), 0);
    // False does not mean that queued lines are dropped. The call returns after they are in the
    // file, which is why it can be read right away.
    EXPECT_EQ(FiniLog(false), 0);

    QStringList files = LogFiles(Dir());
    ASSERT_EQ(files.size(), 1) << files.join(",").toStdString();
    // Stopping switches file output off and leaves the working name.
    EXPECT_TRUE(files.front().endsWith("_W.log"));
    // Each line ends in CR LF. Splitting at LF therefore leaves the CR on the lines and adds one
    // empty piece after the last, hence LINES + 1.
    QList<QByteArray> lines = Read(Dir() + files.front().toStdString()).split('\n');
    ASSERT_EQ(lines.size(), LINES + 1);
    EXPECT_TRUE(lines[LINES - 1].endsWith("line 4999\r"));
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "off"), -5);
}

TEST_F(LogServiceTest, SwitchingFileOutputOffWritesWhatWasQueuedFirst)
{
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_FILE, Dir().c_str(), 0, 1), 0);
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0), 0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "line %d", i), 0);
    // The debugger output stays on, so the writer is not stopped here. The call itself has to see
    // to it that lines queued earlier still reach the file.
    EXPECT_EQ(DisableLogOutput(LOG_OUTPUT_FILE), 0);

    QStringList files = LogFiles(Dir());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(Read(Dir() + files.front().toStdString()).count('\n'), 1000);
    // The debugger output goes on.
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "still on"), 0);
    DisableLogOutput(LOG_OUTPUT_DEBUGGER);
    // The 1000 lines from before and the one after: each output gets every line while it is on.
    EXPECT_EQ(m_capture->Count(), 1001u);
}

TEST_F(LogServiceTest, DirectoryIsNormalisedAndLimited)
{
    // A backslash, no separator at the end and a directory that does not exist yet, all to be put
    // right by the service.
    std::string given = m_temp.path().toStdString() + "\\logs";
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_FILE, given.c_str(), 0, 1), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "normalised"), 0);
    DisableLogOutput(LOG_OUTPUT_FILE);
    QStringList files = LogFiles(Dir() + "logs/");
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(Read(Dir() + "logs/" + files.front().toStdString()).endsWith("] normalised\r\n"));
    struct stat st;
    ASSERT_EQ(::stat((Dir() + "logs").c_str(), &st), 0);
    // The mask leaves out the file type bits. Directory and file are open to their owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((Dir() + "logs/" + files.front().toStdString()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // 256 characters are taken, 257 refused without switching file output on.
    std::string longest = Dir() + std::string(256 - Dir().size(), 'd');
    ASSERT_EQ(longest.size(), 256u);
    EXPECT_EQ(EnableLogOutput(LOG_OUTPUT_FILE, (longest + "e").c_str(), 0, 1), -6);
    // No output is on at this point, so -5 proves that the refused directory did not switch file
    // output on.
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "refused"), -5);
    // The limit applies to the text as given; the separator added behind it does not count.
    EXPECT_EQ(EnableLogOutput(LOG_OUTPUT_FILE, longest.c_str(), 0, 1), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "taken"), 0);
    DisableLogOutput(LOG_OUTPUT_FILE);
    EXPECT_EQ(LogFiles(longest + "/").size(), 1);
}

TEST_F(LogServiceTest, DefaultDirectoryIsUnderTheDataDirectory)
{
    // The data directory is shared by the whole process and is therefore put back further down.
    const std::string oldDataDir = Korvane::GetDataDir();
    // An empty setting means "none", so the default is worked out from the data directory or,
    // failing that, from the executable's.
    LogService::SetDefaultDirectory("");
    std::string base = oldDataDir.empty() ? GetExeDirectory() : oldDataDir;
    EXPECT_EQ(LogService::GetDefaultDirectory(), base + "sdklog/");

    Korvane::SetDataDir(Dir());
    EXPECT_EQ(LogService::GetDefaultDirectory(), Dir() + "sdklog/");
    // Null instead of a directory asks for the default one, which by now lies in the temporary
    // directory.
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_FILE, nullptr, 0, 1), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "by default"), 0);
    DisableLogOutput(LOG_OUTPUT_FILE);
    Korvane::SetDataDir(oldDataDir);

    EXPECT_EQ(LogFiles(Dir() + "sdklog/").size(), 1);
    struct stat st;
    ASSERT_EQ(::stat((Dir() + "sdklog").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A setting takes its place.
    LogService::SetDefaultDirectory(Dir() + "elsewhere/");
    // The setting is used as it stands, with no "sdklog/" added.
    EXPECT_EQ(LogService::GetDefaultDirectory(), Dir() + "elsewhere/");
    LogService::SetDefaultDirectory("");
}

TEST_F(LogServiceTest, FileThatCannotBeOpenedIsReportedAndTriedAgain)
{
    // A plain file where the directory should be.
    std::string blocked = Dir() + "blocked";
    {
        // The inner block closes the file before the service tries to use its name as a directory.
        QFile file(QString::fromStdString(blocked));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(EnableLogOutput(LOG_OUTPUT_FILE, blocked.c_str(), 0, 1), 0);
    // 0 only says that the line was queued. The file is opened by the writer later, so the failure
    // cannot show in the return code.
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "lost"), 0);
    // The message arrives although debugger output was never switched on: it goes there directly,
    // without header or line end.
    ASSERT_TRUE(m_capture->WaitForMoreThan(0));
    std::vector<std::string> texts = m_capture->Texts();
    ASSERT_EQ(texts.size(), 1u);
    std::regex failed("LogService OpenFile\\[" + blocked + "/MorvSdkLog_[0-9]+_W\\.log\\] failed");
    EXPECT_TRUE(std::regex_match(texts[0], failed)) << texts[0];

    // Once the directory can be used, the next line gets through.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(blocked)));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(blocked)));
    // File output is still on after the failure. The writer tries to open the file again for this
    // line, with no new call to EnableLogOutput.
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "kept"), 0);
    DisableLogOutput(LOG_OUTPUT_FILE);
    QStringList files = LogFiles(blocked + "/");
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(Read(blocked + "/" + files.front().toStdString()).endsWith("] kept\r\n"));
    // Still one message: the second attempt worked and reported nothing.
    EXPECT_EQ(m_capture->Count(), 1u);
}

// ---- Rotation, in fresh processes (the file numbers start there) ----------

// The parent makes the directory; the child that re-runs the test finds it in the environment.
class FreshProcessDir {
public:
    explicit FreshProcessDir(const char* variable) : m_pVariable(variable)
    {
        // In the "threadsafe" style the child runs the test again from its start and so comes
        // through here too. It must take the parent's directory, or the parent would look for the
        // files in the wrong place.
        if (const char* inherited = std::getenv(variable)) {
            m_strDir = inherited;
            return;
        }
        m_temp.reset(new QTemporaryDir);
        m_strDir = m_temp->path().toStdString() + "/";
        setenv(variable, m_strDir.c_str(), 1);
    }
    ~FreshProcessDir()
    {
        // Only the process that made the directory takes the variable back; the directory itself
        // goes with m_temp.
        if (m_temp) unsetenv(m_pVariable);
    }
    const std::string& Path() const { return m_strDir; }

private:
    const char* m_pVariable;
    std::unique_ptr<QTemporaryDir> m_temp;
    std::string m_strDir;
};

QStringList Files(const std::string& dir)
{
    return QDir(QString::fromStdString(dir)).entryList({"MorvSdkLog_*"}, QDir::Files, QDir::Name);
}

QByteArray FileText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // The marker is not 63 bytes long and has no line end, so a missing file fails the checks on
    // size as well as on content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Lines of exactly 63 bytes in the file: header 31, body 30, CR LF.
void WriteLines(int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        std::string body = Body(i, 30);
        // Runs in the child, where a failed expectation would not reach the parent. The exit code
        // carries the news instead.
        if (WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "%s", body.c_str()) != 0) std::_Exit(3);
    }
}

TEST(LogServiceRotationDeathTest, FullFileTakesItsFinishedNameAndTheNextNumberFollows)
{
    // A freshly started child has file numbers that begin at 1, whatever other tests in this
    // process have written.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FreshProcessDir dir("KORVANE_LOG_ROTATION_DIR");
    EXPECT_EXIT(
        {
            // 63 + 63 > 100: the second line opens file 2.
            if (EnableLogOutput(LOG_OUTPUT_FILE, (dir.Path() + "a").c_str(), 100, 1) != 0) std::_Exit(2);
            WriteLines(0, 2);
            DisableLogOutput(LOG_OUTPUT_FILE);
            // 63 + 63 = 126 still fits; the third line opens the next file.
            if (EnableLogOutput(LOG_OUTPUT_FILE, (dir.Path() + "b").c_str(), 126, 1) != 0) std::_Exit(2);
            WriteLines(2, 3);
            DisableLogOutput(LOG_OUTPUT_FILE);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");

    const std::string a = dir.Path() + "a/";
    const std::string b = dir.Path() + "b/";
    // The full file drops its "_W". The one in use when the output was switched off keeps it,
    // which is how an unfinished file can be told.
    EXPECT_EQ(Files(a), QStringList({"MorvSdkLog_1.log", "MorvSdkLog_2_W.log"}));
    EXPECT_EQ(FileText(a + "MorvSdkLog_1.log").size(), 63);
    EXPECT_TRUE(FileText(a + "MorvSdkLog_1.log").endsWith(QByteArray::fromStdString(Body(0, 30)) + "\r\n"));
    EXPECT_TRUE(FileText(a + "MorvSdkLog_2_W.log").endsWith(QByteArray::fromStdString(Body(1, 30)) + "\r\n"));

    // The numbering goes on in the new directory.
    EXPECT_EQ(Files(b), QStringList({"MorvSdkLog_2.log", "MorvSdkLog_3_W.log"}));
    // Exactly the limit: 63 + 63 = 126. A file may reach its limit and is changed only when the
    // next line would exceed it.
    EXPECT_EQ(FileText(b + "MorvSdkLog_2.log").size(), 126);
    EXPECT_EQ(FileText(b + "MorvSdkLog_3_W.log").size(), 63);
    EXPECT_TRUE(FileText(b + "MorvSdkLog_3_W.log").endsWith(QByteArray::fromStdString(Body(4, 30)) + "\r\n"));
}

TEST(LogServiceRotationDeathTest, WrappingStartsAgainAtOneAndDeletesTheOldFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FreshProcessDir dir("KORVANE_LOG_WRAP_DIR");
    // A limit of 1 is smaller than any line, yet an empty file still takes one. The 101 lines thus
    // need 101 files, and the last one comes round to number 1 again.
    EXPECT_EXIT(
        {
            // Every line fills a file of its own.
            if (EnableLogOutput(LOG_OUTPUT_FILE, dir.Path().c_str(), 1, 1) != 0) std::_Exit(2);
            WriteLines(0, 101);
            DisableLogOutput(LOG_OUTPUT_FILE);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");

    QStringList files = Files(dir.Path());
    // One fewer than the lines written, because the finished file 1 was deleted when its number
    // came up again.
    EXPECT_EQ(files.size(), 100);
    EXPECT_TRUE(files.contains("MorvSdkLog_1_W.log"));
    EXPECT_FALSE(files.contains("MorvSdkLog_1.log"));
    for (int n = 2; n <= 100; ++n)
        EXPECT_TRUE(files.contains(QString("MorvSdkLog_%1.log").arg(n))) << n;
    // Body 100 is the last line and sits in the new file 1; body 99 in file 100 shows that its
    // neighbour was left alone.
    EXPECT_TRUE(
        FileText(dir.Path() + "MorvSdkLog_1_W.log").endsWith(QByteArray::fromStdString(Body(100, 30)) + "\r\n"));
    EXPECT_TRUE(FileText(dir.Path() + "MorvSdkLog_100.log").endsWith(QByteArray::fromStdString(Body(99, 30)) + "\r\n"));
}

TEST(LogServiceRotationDeathTest, WithoutWrappingNumbersGoOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FreshProcessDir dir("KORVANE_LOG_NOWRAP_DIR");
    // The last argument is 0 here, so the numbers run past 100 and no file is deleted: 102 lines
    // leave 102 files.
    EXPECT_EXIT(
        {
            if (EnableLogOutput(LOG_OUTPUT_FILE, dir.Path().c_str(), 1, 0) != 0) std::_Exit(2);
            WriteLines(0, 102);
            DisableLogOutput(LOG_OUTPUT_FILE);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");

    QStringList files = Files(dir.Path());
    EXPECT_EQ(files.size(), 102);
    EXPECT_TRUE(files.contains("MorvSdkLog_1.log"));
    EXPECT_TRUE(files.contains("MorvSdkLog_101.log"));
    EXPECT_TRUE(files.contains("MorvSdkLog_102_W.log"));
}

}  // namespace

// ---- Stopping while an output is stuck, in fresh processes ----------------

namespace {

TEST(LogServiceStuckOutputDeathTest, StopWithoutWaitingGivesUpOnAStuckWriter)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each step in the child has its own exit code, so the number reported on failure names the
    // step. A stop that never returned would leave this call waiting.
    EXPECT_EXIT(
        {
            DebugCapture capture;
            capture.Close();
            if (EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0) != 0) std::_Exit(2);
            for (int i = 0; i < 50; ++i) {
                // All 50 lines fit into the buffer while the writer is held at the first, so a
                // refusal here is already an error.
                if (WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "line %d", i) != 0) std::_Exit(3);
            }
            if (!capture.WaitUntilHeld()) std::_Exit(4);
            // The writer cannot finish its line: the stop returns all the same.
            if (LogService::GetInstance()->Stop(false) != 0) std::_Exit(5);
            // A writer left running keeps the service from starting again.
            if (WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "refused") != -1) std::_Exit(6);
            // Let go, it ends its line.
            capture.Open();
            if (!capture.WaitForMoreThan(0)) std::_Exit(7);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(LogServiceStuckOutputDeathTest, SwitchingOffOrFinishingGivesUpOnAStuckWriter)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both waiting ways to stop: the last output switched off, and FiniLog.
    for (const bool viaFini : {false, true}) {
        // The child goes through the loop again as well, so the cases must come in the same order
        // in both processes.
        EXPECT_EXIT(
            {
                DebugCapture capture;
                capture.Close();
                if (EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0) != 0) std::_Exit(2);
                for (int i = 0; i < 50; ++i) {
                    if (WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "line %d", i) != 0) std::_Exit(3);
                }
                if (!capture.WaitUntilHeld()) std::_Exit(4);
                // The writer cannot finish its line: the call returns all the same.
                if (viaFini) {
                    // This way of stopping normally waits for the queued lines. It may not wait
                    // without end for an output that does not return, and still reports 0.
                    if (FiniLog(false) != 0) std::_Exit(5);
                } else {
                    // The only output that is on, so switching it off also stops the writer, under
                    // the same limit on waiting.
                    if (DisableLogOutput(LOG_OUTPUT_DEBUGGER) != 0) std::_Exit(5);
                }
                if (EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0) != 0) std::_Exit(6);
                // A writer left running keeps the service from starting again.
                if (WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "refused") != -1) std::_Exit(7);
                capture.Open();
                if (!capture.WaitForMoreThan(0)) std::_Exit(8);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "")
            << (viaFini ? "FiniLog" : "DisableLogOutput");
    }
}

TEST(LogServiceStuckOutputDeathTest, UnloadingWithAStuckOutputDoesNotHang)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The capture is made with new and never deleted. Its destructor would open the output and
    // release the writer, and the exit would no longer meet a stuck one.
    EXPECT_EXIT(
        {
            static DebugCapture* capture = new DebugCapture;
            capture->Close();
            if (EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0) != 0) std::_Exit(2);
            for (int i = 0; i < 50; ++i)
                WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "line %d", i);
            if (!capture->WaitUntilHeld()) std::_Exit(4);
            // Static destruction with the writer held inside its output.
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
