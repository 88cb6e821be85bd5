// The device log, upgrade and configuration file of the simulated devices: searches filtered by mode, type and
// time, their statuses and handles, the upgrade script, and configuration files read and written on disk.
#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Drives one simulated decoder through the calls a client program makes and checks what they
// answer. The fixture registers the device through the control functions and logs in; the tests
// then plant log entries, busy answers, upgrade steps or files on it and read them back through
// the login handle. The simulator's state is shared by the whole process, so it is reset before
// and after each test. Handles of searches and upgrades are counted by the simulator, which is how
// the tests see that closing releases them.
const char* const kAddress = "198.51.100.41";
const char* const kPassword = "ma1nt-Test";

class BrontelMaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BrontelControl_Reset();
        BrontelDecoderDesc desc;
        desc.address = kAddress;
        desc.password = kPassword;
        desc.name = "maint";
        desc.serial = "SN-M-1";
        desc.deviceType = 28;
        desc.decodeChannels = 4;
        std::string error;
        ASSERT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        m_login = BRONTEL_Login_V30(kAddress, 8000, "admin", kPassword, nullptr);
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override { BrontelControl_Reset(); }

    // The hour is fixed at 08:00 in January 2012, so the day alone decides whether an entry falls
    // in the range that Search asks for.
    static BrontelLogEntry Entry(unsigned int major, unsigned int minor, uint32_t day, const char* text)
    {
        BrontelLogEntry entry;
        entry.time = {2012, 1, day, 8, 0, 0};
        entry.major = major;
        entry.minor = minor;
        entry.description = text;
        return entry;
    }

    // The descriptions a search returns, and its final status.
    std::vector<std::string> Search(int mode, unsigned int major, unsigned int minor, uint32_t fromDay, uint32_t toDay,
                                    int* last = nullptr)
    {
        // The range covers whole days: fromDay 3 and toDay 5 run from the 3rd at 00:00:00 to the
        // 5th at 23:59:59, both days included.
        const BRONTEL_TIME start{2012, 1, fromDay, 0, 0, 0};
        const BRONTEL_TIME stop{2012, 1, toDay, 23, 59, 59};
        const int handle = BRONTEL_FindDVRLog_V30(m_login, mode, major, minor, &start, &stop, 0);
        EXPECT_GE(handle, 0);
        std::vector<std::string> found;
        BRONTEL_LOG_V30 record;
        int status;
        // A searching status means "ask again" and leaves no record to read; a status other than
        // these two ends the loop and is handed to the caller through last.
        while ((status = BRONTEL_FindNextLog_V30(handle, &record)) == BRONTEL_LOG_FOUND ||
               status == BRONTEL_LOG_SEARCHING)
            if (status == BRONTEL_LOG_FOUND) found.emplace_back(record.sInfo);
        if (last) *last = status;
        EXPECT_TRUE(BRONTEL_FindLogClose_V30(handle));
        return found;
    }

    int m_login = -1;
};

TEST_F(BrontelMaintenanceTest, SearchesFilterByModeTypeAndTime)
{
    BrontelControl_AddLogEntries(
        kAddress, 8000,
        {Entry(1, 3, 2, "motion"), Entry(3, 112, 3, "login"), Entry(3, 113, 5, "logout"), Entry(2, 39, 5, "broken")});
    using List = std::vector<std::string>;
    // Mode 0 ignores the other arguments: day 9 holds no entry, yet all four come back.
    EXPECT_EQ(Search(0, 1, 3, 9, 9), (List{"motion", "login", "logout", "broken"}));
    // Mode 1 filters by type and ignores the time; minor 0 stands for every minor of major 3.
    EXPECT_EQ(Search(1, 3, 0, 9, 9), (List{"login", "logout"}));
    EXPECT_EQ(Search(1, 3, 113, 1, 1), (List{"logout"}));
    // Mode 2 filters by time alone: day 2 drops "motion", while major 2 does not keep the logins
    // of major 3 out.
    EXPECT_EQ(Search(2, 2, 0, 3, 5), (List{"login", "logout", "broken"}));
    // Mode 3 applies both filters: "login" of day 3 is too early, and "broken" of day 5 has major
    // 2.
    EXPECT_EQ(Search(3, 3, 0, 4, 5), (List{"logout"}));
    int last = 0;
    // A search without a match ends in a status of its own, distinct from the end of a list that
    // had records.
    EXPECT_EQ(Search(1, 4, 0, 1, 1, &last), List{});
    EXPECT_EQ(last, BRONTEL_LOG_NOT_FOUND);
    Search(0, 0, 0, 1, 1, &last);
    EXPECT_EQ(last, BRONTEL_LOG_NO_MORE);
    EXPECT_EQ(BrontelControl_OpenLogSearchCount(kAddress, 8000), 0);
}

TEST_F(BrontelMaintenanceTest, BusyAnswersComeAsScriptedAndHandlesAreCounted)
{
    BrontelControl_AddLogEntries(kAddress, 8000, {Entry(3, 112, 3, "a"), Entry(3, 112, 3, "b")});
    // The numbers are busy answers before each step: two before the first record, none before the
    // second, one before the end. That gives 1002 1002 1000, then 1000, then 1002 1003.
    BrontelControl_SetLogBusyScript(kAddress, 8000, {2, 0, 1});
    const BRONTEL_TIME t{2012, 1, 1, 0, 0, 0};
    const int handle = BRONTEL_FindDVRLog_V30(m_login, 0, 0, 0, &t, &t, 0);
    const int second = BRONTEL_FindDVRLog_V30(m_login, 0, 0, 0, &t, &t, 0);
    EXPECT_EQ(BrontelControl_OpenLogSearchCount(kAddress, 8000), 2);
    BRONTEL_LOG_V30 record;
    std::vector<int> statuses;
    for (int i = 0; i < 6; ++i)
        statuses.push_back(BRONTEL_FindNextLog_V30(handle, &record));
    EXPECT_EQ(statuses, (std::vector<int>{1002, 1002, 1000, 1000, 1002, 1003}));
    EXPECT_TRUE(BRONTEL_FindLogClose_V30(handle));
    // A closed handle is dead: closing it again fails, and reading from it reports an exception,
    // not the end of the list.
    EXPECT_FALSE(BRONTEL_FindLogClose_V30(handle));
    EXPECT_EQ(BRONTEL_FindNextLog_V30(handle, &record), BRONTEL_LOG_EXCEPTION);
    EXPECT_TRUE(BRONTEL_FindLogClose_V30(second));
    EXPECT_EQ(BrontelControl_OpenLogSearchCount(kAddress, 8000), 0);

    BrontelControl_FailNext("BRONTEL_FindDVRLog_V30", BRONTEL_ERR_NO_RIGHT, 1);
    EXPECT_EQ(BRONTEL_FindDVRLog_V30(m_login, 0, 0, 0, &t, &t, 0), -1);
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_NO_RIGHT));
}

TEST_F(BrontelMaintenanceTest, AnUpgradeFollowsItsScriptAndNeedsAFile)
{
    QTemporaryDir dir;
    const std::string firmware = dir.filePath(QStringLiteral("fw.dav")).toStdString();
    // The path is valid but no file exists there yet, so the upgrade is refused before a handle is
    // made.
    EXPECT_EQ(BRONTEL_Upgrade(m_login, firmware.c_str()), -1);
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned int>(BRONTEL_ERR_PARAMETER));
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the upgrade looks at it.
    std::ofstream(firmware) << "firmware";
    BrontelControl_SetUpgradeScript(kAddress, 8000, {{2, 10}, {2, 70}, {3, 70}});
    const int handle = BRONTEL_Upgrade(m_login, firmware.c_str());
    ASSERT_GE(handle, 0);
    EXPECT_EQ(BrontelControl_OpenUpgradeCount(kAddress, 8000), 1);
    std::vector<std::pair<int, int>> seen;
    // One round of state and progress uses up one scripted pair; the fourth round finds the script
    // at its end and repeats the last pair.
    for (int i = 0; i < 4; ++i) {
        const int state = BRONTEL_GetUpgradeState(handle);
        seen.emplace_back(state, BRONTEL_GetUpgradeProgress(handle));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 10}, {2, 70}, {3, 70}, {3, 70}}));
    EXPECT_TRUE(BRONTEL_CloseUpgradeHandle(handle));
    EXPECT_EQ(BrontelControl_OpenUpgradeCount(kAddress, 8000), 0);
    EXPECT_EQ(BRONTEL_GetUpgradeState(handle), -1);
    EXPECT_EQ(BrontelControl_LastUpgradeFile(kAddress, 8000), firmware);
}

TEST_F(BrontelMaintenanceTest, ConfigurationFilesTravelThroughRealFiles)
{
    QTemporaryDir dir;
    const std::string in = dir.filePath(QStringLiteral("in.bin")).toStdString();
    const std::string out = dir.filePath(QStringLiteral("out.bin")).toStdString();
    // Nothing has been written at this path yet.
    EXPECT_FALSE(BRONTEL_SetConfigFile(m_login, in.c_str()));
    std::ofstream(in, std::ios::binary) << "settings-v2";
    EXPECT_TRUE(BRONTEL_SetConfigFile(m_login, in.c_str()));
    EXPECT_TRUE(BRONTEL_GetConfigFile(m_login, out.c_str()));
    std::ifstream written(out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()), "settings-v2");
    // The folder "none" is never created, so the output file cannot be opened.
    const std::string missingDir = dir.filePath(QStringLiteral("none/out.bin")).toStdString();
    EXPECT_FALSE(BRONTEL_GetConfigFile(m_login, missingDir.c_str()));
}

}  // namespace
