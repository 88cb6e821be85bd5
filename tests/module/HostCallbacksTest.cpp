/*
 * Checks the holders through which the module puts its questions to the host, and the records that
 * carry the answers. A holder has a slot for each question: an empty slot answers false, a setter
 * puts a function in, and setting null brings the false answer back. IsStreamInGroup has no
 * function of its own here but works on what the FindGroup slot returns. Two fakes play the host,
 * one reading g_groupStreams and the other writing g_logged, so a test sets or clears that shared
 * state before it asks. The log test works on the process-wide holder and must empty the slot
 * again.
 */
#include "module/HostDeviceCallbacks.h"
#include "module/HostGroupStreamCallbacks.h"
#include "module/HostLogCallbacks.h"
#include "module/HostSmsCallback.h"
#include "module/HostSystemParamCallback.h"
#include "module/OperationLog.h"

#include "foundation/CSingleton.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

// Stream ids that FakeFindGroup reports for group 7. Their order matters, since IsStreamInGroup
// answers with the index.
std::vector<int> g_groupStreams;

bool FakeFindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams)
{
    // Any group but 7 is refused before the outputs are touched.
    if (groupId != 7) return false;
    // Both pointers are written without a check, so a caller must pass both. The streams are
    // appended, so the vector has to come in empty for its indexes to match g_groupStreams.
    group->iGroupID = 7;
    for (int id : g_groupStreams) {
        Korvane::tagStreamData stream;
        stream.iStreamID = id;
        streams->push_back(stream);
    }
    return true;
}

// The eleven arguments of one operation log call: three words, the time, the operation, the name
// and five closing words.
struct LoggedCall {
    int words[3];
    long long seconds;
    int operation;
    std::string name;
    int tail[5];
};
std::vector<LoggedCall> g_logged;

bool CaptureOperationLog(int a, int b, int c, long long seconds, int operation, const std::string* name, int d, int e,
                         int f, int g, int h)
{
    // The name is copied because the pointer need not stay valid after the call; a null name is
    // kept as an empty string.
    g_logged.push_back({{a, b, c}, seconds, operation, name ? *name : std::string(), {d, e, f, g, h}});
    return true;
}

}  // namespace

TEST(HostCallbacks, EverySlotAnswersFalseUntilSet)
{
    HostGroupStreamCallbacks groups;
    Korvane::tagGroupData group;
    Korvane::tagStreamData stream;
    std::vector<Korvane::tagStreamData> streams;
    std::vector<Korvane::tagGroupData> allGroups;
    DynamicDecodeInfo source;
    EXPECT_FALSE(groups.FindGroup(1, &group, &streams));
    EXPECT_FALSE(groups.GetStream(1, 0, &stream));
    EXPECT_FALSE(groups.FindStream(1, 1, &stream));
    EXPECT_FALSE(groups.FindGroupAndStream(1, &group, &stream));
    EXPECT_FALSE(groups.GetAllGroups(&allGroups));
    EXPECT_FALSE(groups.GetChannelByStream(1, &source));
    // A non-null marker that is compared but not dereferenced. It shows that a refused
    // GetStreamHandle clears its output and does not leave the old pointer standing.
    auto* handle = reinterpret_cast<Korvane::CObservable*>(0x1);
    EXPECT_FALSE(groups.GetStreamHandle(1, &handle));
    EXPECT_EQ(handle, nullptr);

    HostDeviceCallbacks devices;
    tagHostDeviceData device;
    EXPECT_FALSE(devices.FindDeviceAndChannel(1, &device, &source));
    EXPECT_FALSE(devices.FindStreamByDev("192.0.2.1", 8000, 1, &stream));

    HostSmsCallback sms;
    tagSMSData server;
    EXPECT_FALSE(sms.FindSMS(1, &server));

    HostLogCallbacks logs;
    std::string name("x");
    EXPECT_FALSE(logs.AddAlarmLog(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(logs.AddOperationLog(-1, -1, -1, 0, 11, &name, -1, 0, -1, 0, -1));
    EXPECT_FALSE(logs.AddSystemLog(0, 0, 0, 0, 0));

    HostSystemParamCallback params;
    tagSystemParamData data;
    EXPECT_FALSE(params.GetSystemParamData(&data));
}

TEST(HostCallbacks, NullSetterRestoresTheDefault)
{
    HostGroupStreamCallbacks groups;
    groups.SetFindGroup(FakeFindGroup);
    g_groupStreams = {3};
    int position = -1;
    // This has to succeed first; otherwise the false after the reset could come from a group that
    // was not found in the first place.
    EXPECT_TRUE(groups.IsStreamInGroup(7, 3, &position));
    groups.SetFindGroup(nullptr);
    EXPECT_FALSE(groups.IsStreamInGroup(7, 3, &position));
}

TEST(HostCallbacks, IsStreamInGroup)
{
    HostGroupStreamCallbacks groups;
    int position = 42;
    EXPECT_FALSE(groups.IsStreamInGroup(7, 3, &position));
    // A failed search leaves the position as it was, so a caller must look at the return value
    // before using it.
    EXPECT_EQ(position, 42);

    groups.SetFindGroup(FakeFindGroup);
    // 11 stands at indexes 1 and 3, and the expected position is 1: the first match wins. Stream
    // 99 is missing from a known group, while group 8 is refused by the fake itself; both leave 42
    // in place.
    g_groupStreams = {10, 11, 12, 11};
    struct Case {
        int group, stream;
        bool found;
        int position;
    } cases[] = {{7, 10, true, 0}, {7, 11, true, 1}, {7, 12, true, 2}, {7, 99, false, 42}, {8, 10, false, 42}};
    for (const Case& c : cases) {
        // Set back for each case, so a position left by the case before cannot pass for an answer.
        position = 42;
        EXPECT_EQ(groups.IsStreamInGroup(c.group, c.stream, &position), c.found) << c.stream;
        EXPECT_EQ(position, c.position) << c.stream;
    }
}

TEST(HostCallbacks, OperationReportsCarryTheFixedWords)
{
    // OperationLog::Report takes no holder and goes through the singleton, so the capture has to
    // be set there; a local holder would record nothing.
    HostLogCallbacks* logs = Korvane::CSingleton<HostLogCallbacks>::GetInstance();
    logs->SetAddOperationLog(CaptureOperationLog);
    g_logged.clear();
    const long long before = static_cast<long long>(std::time(nullptr));
    EXPECT_TRUE(OperationLog::Report(11));
    EXPECT_TRUE(OperationLog::Report(1718));
    // 1717 is refused before it reaches the callback: three reports are made, but only two calls
    // are recorded.
    EXPECT_FALSE(OperationLog::Report(1717));
    ASSERT_EQ(g_logged.size(), 2u);
    for (const LoggedCall& call : g_logged) {
        EXPECT_EQ(call.words[0], -1);
        EXPECT_EQ(call.words[1], -1);
        EXPECT_EQ(call.words[2], -1);
        EXPECT_GE(call.seconds, before);
        // Five seconds of slack let the clock move on between taking before and the reports.
        EXPECT_LE(call.seconds, before + 5);
        const int tail[5] = {-1, 0, -1, 0, -1};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(call.tail[i], tail[i]);
    }
    EXPECT_EQ(g_logged[0].operation, 11);
    EXPECT_EQ(g_logged[0].name, "Add Decoder");
    EXPECT_EQ(g_logged[1].operation, 1718);
    EXPECT_EQ(g_logged[1].name, "Delete Decoder BigScreen");
    // The singleton outlives this test, so a later report would otherwise still land in g_logged.
    logs->SetAddOperationLog(nullptr);
}

TEST(HostRecords, DefaultsAreTheHostsDefaults)
{
    // The records here are declared without braces, so the values must come from their own
    // initialisers and not from zeroed memory.
    Korvane::tagStreamData stream;
    EXPECT_EQ(stream.iStreamID, -1);
    EXPECT_EQ(stream.iSMSID, -1);
    EXPECT_EQ(stream.iTransport1, 0);
    EXPECT_EQ(stream.szStreamName[0], '\0');
    tagSMSData server;
    EXPECT_EQ(server.wPort, 554);
    tagHostDeviceData device;
    EXPECT_EQ(device.wPort, 8000);
    EXPECT_EQ(device.iWord1, 1);
    EXPECT_EQ(device.iWord2, -1);
    tagSystemParamData params;
    EXPECT_EQ(params.iCycleSetting, -1);
    EXPECT_STREQ(params.szTimeOfDay, "00:00:00");
    DynamicDecodeInfo source;
    EXPECT_EQ(source.iID4, -1);
    EXPECT_EQ(source.iChannelKind, 0);
}
