// The load-time globals: what exists right after loading, in which order,
// and their destruction in reverse at unload.
#include "foundation/CLoadTimeRegistry.h"
#include "foundation/LogService.h"
#include "foundation/StartupGlobals.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Korvane::CLoadTimeRegistry;

namespace {

// Names are listed in construction order. The order test compares the whole list and
// ExpectedDepartures walks it backwards, so a new load-time global has to be entered here at its
// exact position or both tests fail.
const std::vector<std::string>& LibraryEntryNames()
{
    // Positions matter to the rank checks: 0 and 1 are single entries, 2 to 14 are the thirteen
    // locks and 15 is the last entry.
    static const std::vector<std::string> names = {
        "CommonTextTable",
        "ExeDirectoryCache",
        "TCfg_RecordingTime lock",
        "TCfg_RecordSchedule lock",
        "TInfo_User lock",
        "TInfo_BigScreenInfo lock",
        "TInfo_Decoder lock",
        "TInfo_DecoderOutput lock",
        "TMatrix lock",
        "TInfo_DecoderOutput (second set) lock",
        "TInfo_ScreenBackGround lock",
        "TInfo_ScreenCtrl lock",
        "TInfo_ScreenServer lock",
        "TInfo_StreamOnWall lock",
        "TInfo_TVWall lock",
        "OutputResolutionNames",
    };
    return names;
}

TEST(StartupGlobalsTest, LibraryGlobalsExistInTheirOrderAfterLoading)
{
    std::vector<CLoadTimeRegistry::tagEntryInfo> entries = CLoadTimeRegistry::GetEntries();
    std::vector<std::string> names;
    int lastRank = 0;
    unsigned lastSequence = 0;
    for (const auto& entry : entries) {
        names.push_back(entry.strName);
        // Ranks may repeat, since the thirteen locks share one, but sequence numbers must rise
        // strictly. Starting from 0 also requires the first sequence number to be at least 1.
        EXPECT_GE(entry.iRank, lastRank) << entry.strName;
        EXPECT_GT(entry.uSequence, lastSequence) << entry.strName;
        lastRank = entry.iRank;
        lastSequence = entry.uSequence;
    }
    EXPECT_EQ(names, LibraryEntryNames());
    // A wrong count has to stop the test here, because the checks below index up to 14 and use
    // front() and back().
    ASSERT_EQ(entries.size(), LibraryEntryNames().size());
    EXPECT_EQ(entries.front().iRank, Korvane::enumLoadTimeCommonTextTable);
    EXPECT_EQ(entries[1].iRank, Korvane::enumLoadTimeExeDirectoryCache);
    for (size_t i = 2; i < 15; ++i)
        EXPECT_EQ(entries[i].iRank, Korvane::enumLoadTimeTableLocks);
    EXPECT_EQ(entries.back().iRank, Korvane::enumLoadTimeOutputResolutionNames);
    EXPECT_TRUE(CLoadTimeRegistry::IsReverseOrderKept());
}

TEST(StartupGlobalsTest, FixedTextsLieEndToEnd)
{
    const CommonTextTable& table = g_struCommonTextTable;
    EXPECT_STREQ(table.szNotSameTable, "Not the same table: ");
    EXPECT_STREQ(table.szNoTable, "no table: ");
    EXPECT_STREQ(table.szChannelKind[0], "Camera");
    EXPECT_STREQ(table.szChannelKind[1], "IPCamera");
    EXPECT_STREQ(table.szChannelKind[2], "ZeroCamera");
    const char* kinds[] = {"BNC", "VGA", "HDMI", "DVI", "HD"};
    for (int i = 0; i < COMMON_OUTPUT_KIND_COUNT; ++i)
        EXPECT_STREQ(table.szOutputKind[i], kinds[i]);
    const char* alarms[] = {"Sensor alarm",          "HDD full alarm",
                            "Video lost alarm",      "Motion detection alarm",
                            "HDD unformatted alarm", "HDD read/write error alarm",
                            "Video tampering alarm", "Video Standard mismatch alarm",
                            "Illegal access alarm",  "Video signal exception",
                            "Alarm for record error"};
    for (int i = 0; i < COMMON_ALARM_NAME_COUNT; ++i)
        EXPECT_STREQ(table.szAlarmName[i], alarms[i]);

    // The offsets follow from the field widths: two texts of 129 bytes give 258, three channel
    // kinds of 63 bytes lead to 447, five output kinds to 762, and eleven alarm names of 257 bytes
    // end at 3589. Changing a width or letting the compiler pad moves at least one of these
    // numbers.
    EXPECT_EQ(offsetof(CommonTextTable, szNoTable), 129u);
    EXPECT_EQ(offsetof(CommonTextTable, szChannelKind), 258u);
    EXPECT_EQ(offsetof(CommonTextTable, szOutputKind), 258u + 3 * 63);
    EXPECT_EQ(offsetof(CommonTextTable, szAlarmName), 258u + 8 * 63);
    EXPECT_EQ(sizeof(CommonTextTable), 258u + 8 * 63 + 11 * 257);
    // Every field is terminated within its width.
    EXPECT_EQ(table.szAlarmName[10][256], '\0');
}

TEST(StartupGlobalsTest, OutputResolutionNames)
{
    EXPECT_EQ(OutputResolutionNames[0], "");
    EXPECT_EQ(OutputResolutionNames[1], "SVGA(800*600)60HZ");
    EXPECT_EQ(OutputResolutionNames[12], "SXGA2(1280*960)60HZ");
    EXPECT_EQ(OutputResolutionNames[20], "1080P(1920*1080)60HZ");
    EXPECT_EQ(OutputResolutionNames[35], "1080P(1920*1080)24HZ");
    // Names are not unique: 35 and 36 carry the same text, so a name alone can't be turned back
    // into one index.
    EXPECT_EQ(OutputResolutionNames[35], OutputResolutionNames[36]);
    EXPECT_EQ(OutputResolutionNames[39], "D1(704*576)");
    // Starts at 1 because entry 0 is the one empty name.
    for (int i = 1; i < OUTPUT_RESOLUTION_NAME_COUNT; ++i)
        EXPECT_FALSE(OutputResolutionNames[i].empty()) << i;
}

TEST(StartupGlobalsTest, ThirteenTableLocks)
{
    std::vector<Vekt_Mutex*> locks;
    for (int i = 0; i < TABLE_LOCK_COUNT; ++i) {
        Vekt_Mutex* lock = &TableLock(i);
        // Compares the new address with those of all earlier locks, so two indexes sharing one
        // mutex would show up here.
        for (Vekt_Mutex* other : locks)
            EXPECT_NE(lock, other) << i;
        locks.push_back(lock);
    }
    EXPECT_EQ(TABLE_LOCK_COUNT, 13);
    // Pins the constants to their positions: lock 4 is library entry 6 and lock 12 is entry 14,
    // because two entries come before the locks.
    EXPECT_EQ(&TableLock(TABLE_LOCK_DECODER), locks[4]);
    EXPECT_EQ(&TableLock(TABLE_LOCK_TVWALL), locks[12]);
    EXPECT_THROW(TableLock(-1), std::out_of_range);
    EXPECT_THROW(TableLock(TABLE_LOCK_COUNT), std::out_of_range);

    // The same thread may take a lock again.
    Vekt_Guard outer(&TableLock(TABLE_LOCK_DECODER));
    // With a mutex that is not recursive this line would block the test on its own lock. The
    // guards leave in reverse, inner before outer.
    Vekt_Guard inner(&TableLock(TABLE_LOCK_DECODER));
}

// The older entry is deleted while the newer one still lives, which breaks the reverse order. The
// child exits with 0 only if the registry noticed. Running in a child keeps the spoilt flag and
// the extra entries away from the other tests.
TEST(LoadTimeRegistryDeathTest, AnEntryLeavingOutOfTurnIsNoticed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* first = new CLoadTimeRegistry::CEntry(Korvane::enumLoadTimeWindowLayoutStore, "first");
            auto* second = new CLoadTimeRegistry::CEntry(Korvane::enumLoadTimeSplitLayoutHolder, "second");
            delete first;
            bool kept = CLoadTimeRegistry::IsReverseOrderKept();
            delete second;
            std::_Exit(kept ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

// ---- Unloading -------------------------------------------------------------

void PrintDeparture(bool bCreated, int iRank, const char* pName, void*)
{
    // The hook also hears of creations, which are skipped. Output goes to stderr because that is
    // the stream a death test matches.
    if (!bCreated) std::fprintf(stderr, "[left %d %s]", iRank, pName);
}

// The directory the exiting child writes its log into: made by the parent, passed on in the environment.
const char* const EXIT_DIR_VARIABLE = "KORVANE_STARTUP_EXIT_TEST_DIR";

// Builds one pattern demanding the departures in reverse list order. The ".*" before each piece
// tolerates other output in between, and "[0-9]" accepts a rank of one digit only.
std::string ExpectedDepartures()
{
    std::string pattern;
    const std::vector<std::string>& names = LibraryEntryNames();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        std::string name = *it;
        std::string escaped;
        for (char c : name) {
            // Parentheses would form a group in the pattern, so "(second set)" becomes "\(second
            // set\)".
            if (c == '(' || c == ')') escaped += '\\';
            escaped += c;
        }
        pattern += ".*\\[left [0-9] " + escaped + "\\]";
    }
    return pattern;
}

TEST(StartupGlobalsDeathTest, UnloadingDestroysInReverseWithTheLogWriterRunning)
{
    // In this style the child runs the test again from its first line, so the code before
    // EXPECT_EXIT executes in both processes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int LINES = 2000;

    // The parent makes the directory; the re-run child finds it in the environment.
    const char* inherited = std::getenv(EXIT_DIR_VARIABLE);
    std::unique_ptr<QTemporaryDir> temp;
    std::string dir;
    // Without this branch the child would log into a temporary directory of its own and the parent
    // would find its directory empty.
    if (inherited) {
        dir = inherited;
    } else {
        // Only the parent owns the directory. It is removed when temp goes out of scope, after the
        // log has been read.
        temp.reset(new QTemporaryDir);
        ASSERT_TRUE(temp->isValid());
        dir = temp->path().toStdString() + "/";
        // Must be set before EXPECT_EXIT starts the child, which inherits the environment.
        setenv(EXIT_DIR_VARIABLE, dir.c_str(), 1);
    }

    EXPECT_EXIT(
        {
            CLoadTimeRegistry::SetTraceHook(&PrintDeparture, nullptr);
            EnableLogOutput(LOG_OUTPUT_FILE, dir.c_str(), 0, 1);
            int queued = 0;
            for (int i = 0; i < LINES; ++i) {
                if (WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "line %d of the exit test", i) == 0) ++queued;
            }
            std::fprintf(stderr, "[queued %d]", queued);
            // Static destruction runs with the writer still going.
            std::exit(0);
        },
        testing::ExitedWithCode(0), "\\[queued 2000\\]" + ExpectedDepartures());
    // Left set, the variable would send a repeated run in this process to a directory that is
    // already gone.
    unsetenv(EXIT_DIR_VARIABLE);

    // Every queued line reached the file before the service went.
    QStringList files = QDir(QString::fromStdString(dir)).entryList({"MorvSdkLog_*"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << files.join(",").toStdString();
    EXPECT_EQ(files.front(), "MorvSdkLog_1_W.log");
    QFile file(QString::fromStdString(dir) + files.front());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    // Each line ends in a newline, so splitting 2000 lines gives 2001 pieces, the last one empty.
    // The last real line is therefore at index 1999, and its "\r" remains after the split.
    ASSERT_EQ(lines.size(), LINES + 1);
    EXPECT_TRUE(lines[LINES - 1].endsWith(QByteArray("line ") + QByteArray::number(LINES - 1) + " of the exit test\r"));
}

}  // namespace
