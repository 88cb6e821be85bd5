// PTZ of the camera behind a wall window: the wall controller's four calls and the panel's target object.
#include "../WallCtrlTestSupport.h"

#include "tvwall/ptz/CTvwallPTZControl.h"

#include <gtest/gtest.h>

using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

// Tests PTZ steering at two levels: the wall controller's calls, which take a monitor and a
// window, and the panel's target object, which remembers both and forwards to them. The fixture
// joins two windows of one monitor to different decode channels, so the channel in the simulator's
// journal tells which window was used. Failures are checked through the stored error code and
// through the absence of device calls.
const char* const kDecoder = "198.51.100.61";

}  // namespace

class TvwallPTZControlTest : public WallCtrlFixture {
protected:
    void SetUp() override
    {
        WallCtrlFixture::SetUp();
        m_hDecoder = AddDecoder(DecoderDesc(kDecoder));
        // PTZ calls need a logged-in decoder; without one they fail with a code of their own.
        ASSERT_TRUE(m_hDecoder->IsLogin());
        m_id = PlainMonitor(m_hDecoder, 2, 5);
        // Window 5, the monitor's own, leads to channel 4 and window 1 to channel 6.
        JoinChannel(kDecoder, 2, 5, 4);
        JoinChannel(kDecoder, 2, 1, 6);
        BrontelControl_ClearJournal();
    }

    // Builds a decoder main screen of one row and two columns from two plain monitors on the same
    // decoder, for the test of how a big screen is steered.
    MONITORINFO_ID DecoderBigScreen()
    {
        const MONITORINFO_ID first = PlainMonitor(m_hDecoder, 3, 0, 2, 0);
        const MONITORINFO_ID second = PlainMonitor(m_hDecoder, 4, 0, 2, 1);
        tagMonitorCreateData data;
        data.iScreenLsh = m_iScreen;
        data.enumInfoType = enumDecoderMainMonitor;
        data.struRowColumn = tagRowColumn(1, 2);
        data.vecCellIDs = {first, second};
        data.iRowIndex = 2;
        data.iColumnIndex = 0;
        data.struDecoderJoinScreenData.iDecoderKey = m_hDecoder->GetDecoderID();
        data.struDecoderJoinScreenData.iScreenNo = 1;
        data.struDecoderJoinScreenData.iOutputNo = 3;
        data.struDecoderJoinScreenData.iValue = 2;
        const MONITORINFO_ID big = TvwallFactory::GetInstance()->CreateMonitor(data);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and do
        // not compile in a function that returns one.
        EXPECT_TRUE(big.IsValid());
        return big;
    }

    HDecoder m_hDecoder;
    MONITORINFO_ID m_id;
};

TEST_F(TvwallPTZControlTest, TheSpeedPicksTheCallAndTheWindowPicksTheChannel)
{
    // Window -1 means the monitor's own window, and speed -1 selects the call without a speed.
    ASSERT_TRUE(Ctrl()->PTZControl(m_id, -1, 21, 0, -1));
    ASSERT_TRUE(Ctrl()->PTZControl(m_id, 1, 22, 1, 4));
    const auto plain = Calls("BRONTEL_PTZControl_Other");
    const auto speed = Calls("BRONTEL_PTZControlWithSpeed_Other");
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(plain[0].loginId, m_hDecoder->GetUserID());
    EXPECT_EQ(plain[0].channel, 4);  // the monitor's own window 5
    EXPECT_EQ(plain[0].command, 21);
    // Four bytes: the stop flag alone, with no speed behind it. The length is passed explicitly
    // because the data consists of zero bytes.
    EXPECT_EQ(plain[0].in, Bytes("\0\0\0\0", 4));
    EXPECT_EQ(speed[0].channel, 6);  // the explicit window 1
    EXPECT_EQ(speed[0].command, 22);
    EXPECT_EQ(U32(speed[0].in, 0), 1u);
    EXPECT_EQ(U32(speed[0].in, 4), 4u);

    ASSERT_TRUE(Ctrl()->PTZCruise(m_id, -1, 37, 2, 5, 300));
    const auto cruise = Calls("BRONTEL_PTZCruise_Other");
    ASSERT_EQ(cruise.size(), 1u);
    EXPECT_EQ(cruise[0].command, 37);
    // Route, point and value keep their argument order, at bytes 0, 4 and 8.
    EXPECT_EQ(U32(cruise[0].in, 0), 2u);
    EXPECT_EQ(U32(cruise[0].in, 4), 5u);
    EXPECT_EQ(U32(cruise[0].in, 8), 300u);
    ASSERT_TRUE(Ctrl()->PTZTrack(m_id, -1, 36));
    EXPECT_EQ(Calls("BRONTEL_PTZTrack_Other").at(0).command, 36);

    // A refused call stores nothing.
    BrontelControl_FailNext("BRONTEL_PTZTrack_Other", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Ctrl()->PTZTrack(m_id, -1, 36));
    // The pair (-1, -1) stands for no code stored.
    EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
}

TEST_F(TvwallPTZControlTest, OnlyThePresetCommandsReachTheDevice)
{
    for (int command : {8, 9, 39}) {
        ASSERT_TRUE(Ctrl()->PTZPreset(m_id, -1, command, 10)) << command;
    }
    const auto presets = Calls("BRONTEL_PTZPreset_Other");
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[2].command, 39);
    EXPECT_EQ(U32(presets[2].in, 0), 10u);

    BrontelControl_ClearJournal();
    // A command other than 8, 9 and 39 is turned down before any device call, and no code is
    // stored either.
    EXPECT_FALSE(Ctrl()->PTZPreset(m_id, -1, 10, 1));
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
}

TEST_F(TvwallPTZControlTest, PTZFailuresStoreTheWindowCodes)
{
    // No channel joined into window 0.
    EXPECT_FALSE(Ctrl()->PTZControl(m_id, 0, 21, 0, -1));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 2));
    // Window numbers end at 15. Unlike an unjoined window, one out of range leaves no code.
    EXPECT_FALSE(Ctrl()->PTZControl(m_id, 16, 21, 0, -1));
    EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
    m_hDecoder->Logout();
    // Logged out and offline, so the decoder cannot be reached; the code is then (0, 1) rather
    // than the (0, 2) of a window without a channel.
    BrontelControl_SetDeviceOnline(kDecoder, 8000, false);
    EXPECT_FALSE(Ctrl()->PTZCruise(m_id, -1, 37, 1, 1, 1));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 1));
    EXPECT_TRUE(Calls("BRONTEL_PTZCruise_Other").empty());
}

TEST_F(TvwallPTZControlTest, ThePanelTargetKeepsItsWindowAndForwardsWithIt)
{
    Korvane::CTvwallPTZControl target;
    // Before a monitor is set, the target has an invalid id, region -1 and error 0.
    EXPECT_FALSE(target.GetMonitorInfoId().IsValid());
    EXPECT_EQ(target.GetRegionIndex(), -1);
    EXPECT_EQ(target.GetErrorCode(), 0u);

    ASSERT_TRUE(target.SetMonitor(m_id));
    EXPECT_EQ(target.GetMonitorInfoId(), m_id);
    // SetMonitor() takes over the window selected on the monitor at that moment.
    EXPECT_EQ(target.GetRegionIndex(), 5);
    // The window is kept: a new selection on the monitor does not move the target.
    Info(m_id)->SetParam4(1);
    ASSERT_TRUE(target.PTZControl(21, 0, -1));
    ASSERT_TRUE(target.PTZPreset(8, 3));
    ASSERT_TRUE(target.PTZCruise(30, 1, 2, 3));
    ASSERT_TRUE(target.PTZTrack(34));
    // Still channel 4. Had the target followed the new selection to window 1, this would be 6.
    EXPECT_EQ(Calls("BRONTEL_PTZControl_Other").at(0).channel, 4);
    EXPECT_EQ(Calls("BRONTEL_PTZPreset_Other").at(0).channel, 4);
    EXPECT_EQ(Calls("BRONTEL_PTZCruise_Other").at(0).channel, 4);
    EXPECT_EQ(Calls("BRONTEL_PTZTrack_Other").at(0).channel, 4);

    // A big screen is steered in window 0 whatever its selection.
    const MONITORINFO_ID big = DecoderBigScreen();
    Info(big)->SetParam4(7);
    ASSERT_TRUE(target.SetMonitor(big));
    EXPECT_EQ(target.GetRegionIndex(), 0);

    // An unbound monitor: false, the key kept.
    tagMonitorCreateData data;
    data.iScreenLsh = m_iScreen;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = 3;
    data.iColumnIndex = 3;
    const MONITORINFO_ID unbound = TvwallFactory::GetInstance()->CreateMonitor(data);
    EXPECT_FALSE(target.SetMonitor(unbound));
    // The id is replaced even though SetMonitor() failed, so false does not mean the target is
    // unchanged.
    EXPECT_EQ(target.GetMonitorInfoId(), unbound);
    // A selection outside 0 to 15 is kept too, and refused.
    Info(m_id)->SetParam4(16);
    EXPECT_FALSE(target.SetMonitor(m_id));
    EXPECT_EQ(target.GetRegionIndex(), 16);
    BrontelControl_ClearJournal();
    // The kept window 16 fails the range check, so nothing reaches the device.
    EXPECT_FALSE(target.PTZTrack(34));
    EXPECT_TRUE(BrontelControl_Journal().empty());

    uint8_t points[128];
    // A recognisable fill shows whether the buffer is touched: GetCruisePoints() reports success
    // and writes nothing, so a caller must initialise the buffer itself.
    std::memset(points, 0x5C, sizeof(points));
    EXPECT_TRUE(target.GetCruisePoints(1, points));
    for (uint8_t point : points)
        EXPECT_EQ(point, 0x5C);
}

TEST_F(TvwallPTZControlTest, TheWindowPlaysWhileItShowsOrCycles)
{
    Korvane::CTvwallPTZControl target;
    // A target without a monitor counts as not playing.
    EXPECT_FALSE(target.IsPlaying());
    ASSERT_TRUE(target.SetMonitor(m_id));
    // The window plays when its display value is 1, or when it is cycling and the cycle state is
    // 1. The last case shows that a display value of 2 is not enough, and the fourth that cycle
    // state 1 is ignored while cycling is off.
    struct Case {
        int display;
        bool cycling;
        int cycleState;
        bool playing;
    } cases[] = {
        {0, true, 2, false}, {0, true, 1, true}, {1, false, 0, true}, {0, false, 1, false}, {2, true, 2, false},
    };
    for (const Case& c : cases) {
        auto info = Info(m_id);
        info->SetSubWindowValue1(5, c.display);
        info->SetSubWindowFlag1(5, c.cycling);
        info->SetSubWindowValue2(5, c.cycleState);
        EXPECT_EQ(target.IsPlaying(), c.playing) << c.display << " " << c.cycling << " " << c.cycleState;
    }
    CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(m_id);
    // The target still holds the id, but the monitor behind it is gone, and that reads as not
    // playing.
    EXPECT_FALSE(target.IsPlaying());
}
