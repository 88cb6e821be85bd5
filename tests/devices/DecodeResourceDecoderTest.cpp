// Decode resources of decoders against simulated devices: the refresh from the outputs' display
// configurations, the channel searches of each model, the take-backs the callback allows, the releases in
// the display configuration, the failures and a logout and login in between.
#include "DecodeResourceFixture.h"

#include "devices/CDECRCDecoder_CardServer.h"

#include <gtest/gtest.h>

using namespace decrctest;

namespace {

const char* const kTamo = "10.40.0.28";
const char* const kSela = "10.40.0.27";
const char* const kOltan = "10.40.0.29";
const char* const kCards = "10.40.2.1";

std::string DeviceOf(const char* address)
{
    return std::string(address) + ":8000";
}

// Writes of display configurations to one device.
int DisplayWrites(const char* address)
{
    int count = 0;
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_MatrixSetDisplayCfg_V41"))
        if (call.device == DeviceOf(address)) ++count;
    return count;
}

}  // namespace

class DecodeResourceDecoderTest : public DecodeResourceFixture {
protected:
    // A type-28 decoder with 8 channels, VGA 1-2 and BNC 9-12.
    DECRCCDecoder* Tamo() { return AddResourceDecoder(DecoderDesc(kTamo, 28, 8, 2, 4), "tamo"); }
};

TEST_F(DecodeResourceDecoderTest, RefreshReadsEveryOutputAndMarksItsJoins)
{
    DECRCCDecoder* pRc = Tamo();
    ASSERT_NE(pRc, nullptr);
    ASSERT_TRUE(pRc->Login());
    JoinWindows(kTamo, 9, {3});
    JoinWindows(kTamo, 2, {0, 6, 5});
    BrontelControl_ClearJournal();

    ASSERT_TRUE(pRc->RefreshRcFrmDevice());
    // VGA, then BNC, each from its first output number.
    EXPECT_EQ(CalledOutputs("BRONTEL_MatrixGetDisplayCfg_V41"), (std::vector<int>{1, 2, 9, 10, 11, 12}));
    const auto& records = pRc->GetDecoderRc()->GetRcData().m_vecDecJoinStatus;
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records[2].byState, 1);
    EXPECT_EQ(records[2].byDispChan, 9);
    EXPECT_EQ(records[2].bySubWnd, 1);
    EXPECT_EQ(records[4].byDispChan, 2);
    EXPECT_EQ(records[4].bySubWnd, 3);
    EXPECT_EQ(records[5].bySubWnd, 2);
    EXPECT_EQ(records[0].byState, 0);

    // The device changed: the next refresh forgets what it no longer shows.
    JoinWindows(kTamo, 9, {0});
    ASSERT_TRUE(pRc->RefreshRcFrmDevice());
    EXPECT_EQ(records[2].byState, 0);
}

TEST_F(DecodeResourceDecoderTest, AnyChannelModelsTakeFreeChannelsInOrder)
{
    for (const auto& model : {std::make_pair(kTamo, 28), std::make_pair(kOltan, 29)}) {
        DECRCCDecoder* pRc = AddResourceDecoder(DecoderDesc(model.first, static_cast<uint16_t>(model.second), 8, 2, 4),
                                                std::string("any-") + model.first);
        ASSERT_NE(pRc, nullptr);
        EXPECT_EQ(pRc->GetDecoderType(), model.second);
        JoinWindows(model.first, 1, {1});
        JoinWindows(model.first, 10, {2});
        BrontelControl_ClearJournal();
        std::vector<tagDecRcInfo> out = {{9, 9}};
        tagDecJoinStatus blocking = {};
        // Channel 1 is joined here to output 1, channel 2 to another output: both may be had.
        ASSERT_TRUE(pRc->GetOutputRc(1, 3, out, blocking)) << DECRCGetLastError();
        EXPECT_EQ(Taken(out), (std::vector<std::pair<int, int>>{{-1, 1}, {-1, 2}, {-1, 3}}));
        EXPECT_EQ(JoinedChannels(model.first, 1), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(JoinedChannels(model.first, 10), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(DisplayWrites(model.first), 2);
    }
}

TEST_F(DecodeResourceDecoderTest, ChannelJoinedToTheSameOutputReleasesAllItsWindows)
{
    DECRCCDecoder* pRc = Tamo();
    ASSERT_NE(pRc, nullptr);
    JoinWindows(kTamo, 1, {1, 2, 0, 0}, 3);
    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};
    ASSERT_TRUE(pRc->GetOutputRc(1, 4, out, blocking));
    EXPECT_EQ(Channels(out), (std::vector<int>{1, 2, 3, 4}));

    const BRONTEL_OUTPUT_DISPLAY_CFG cfg = Display(kTamo, 1);
    for (int w = 0; w < 16; ++w) {
        EXPECT_EQ(cfg.byJoinedChannel[w], 0) << w;
        EXPECT_EQ(cfg.byWindowSlot[w], 0) << w;
    }
    // The release clears the channel and its slot byte; the window count and the other byte stay.
    EXPECT_EQ(cfg.dwWindowCount, 4u);
    EXPECT_EQ(cfg.byWindowResolution[0], 5);
    EXPECT_EQ(DisplayWrites(kTamo), 1);
    // Taken channels count as free until the next refresh marks them.
    for (const tagDecJoinStatus& s : pRc->GetDecoderRc()->GetRcData().m_vecDecJoinStatus)
        EXPECT_EQ(s.byState, 0);
}

TEST_F(DecodeResourceDecoderTest, CallbackDecidesTakeBacksAndTooFewChannelsFail)
{
    DECRCCDecoder* pRc = AddResourceDecoder(DecoderDesc(kTamo, 28, 4, 2, 4), "four");
    ASSERT_NE(pRc, nullptr);
    const int key = pRc->GetKey();
    JoinWindows(kTamo, 9, {3, 4});
    CallBackLog log;
    log.refused.emplace_back(key, 9, 2);
    BrontelControl_ClearJournal();

    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};
    EXPECT_FALSE(pRc->GetOutputRc(1, 4, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);
    // What could be had is shown, with the record that stood in the way; nothing was taken back.
    EXPECT_EQ(Channels(out), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(blocking.byDecChan, 4);
    EXPECT_EQ(blocking.byState, 1);
    EXPECT_EQ(blocking.byDispChan, 9);
    EXPECT_EQ(blocking.bySubWnd, 2);
    EXPECT_EQ(log.asked, (std::vector<std::tuple<int, int, int>>{{key, 9, 1}, {key, 9, 2}}));
    EXPECT_EQ(DisplayWrites(kTamo), 0);
    EXPECT_EQ(JoinedChannels(kTamo, 9, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(pRc->GetDecoderRc()->GetRcData().m_vecDecJoinStatus[2].byState, 1);

    // Three are enough: window 1 of output 9 is released, window 2 keeps its channel.
    ASSERT_TRUE(pRc->GetOutputRc(1, 3, out, blocking));
    EXPECT_EQ(Channels(out), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(JoinedChannels(kTamo, 9, 2), (std::vector<int>{0, 4}));
    EXPECT_EQ(Display(kTamo, 9).byWindowSlot[0], 0);
    EXPECT_EQ(Display(kTamo, 9).byWindowSlot[1], 7);

    // No channel at all.
    JoinWindows(kTamo, 9, {1, 2, 3, 4});
    log.refused = {{key, 9, 1}, {key, 9, 2}, {key, 9, 3}, {key, 9, 4}};
    EXPECT_FALSE(pRc->GetOutputRc(1, 1, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(blocking.byDecChan, 4);
}

TEST_F(DecodeResourceDecoderTest, SelaSearchesThePositionsOfTheOutput)
{
    BrontelDecoderDesc desc = DecoderDesc(kSela, 27, 16, 2, 8, 2);
    DECRCCDecoder* pRc = AddResourceDecoder(desc, "sela");
    ASSERT_NE(pRc, nullptr);
    ASSERT_EQ(pRc->GetDecoderType(), 27);
    struct Case {
        int output;
        int needed;
        std::vector<int> channels;  // empty: refused
        int error;
    };
    const std::vector<Case> cases = {
        {1, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 0},  // the first VGA output: all
        {2, 4, {5, 6, 7, 8}, 0},
        {2, 5, {}, DECRC_ERROR_NO_RESOURCE},
        {9, 4, {1, 2, 3, 4}, 0},   // BNC index 0
        {10, 4, {1, 2, 3, 4}, 0},  // two BNC outputs share four channels
        {11, 4, {5, 6, 7, 8}, 0},  // BNC index 2
        {16, 2, {13, 14}, 0},      // BNC index 7
        {25, 4, {1, 2, 3, 4}, 0},  // HDMI index 0
        {26, 4, {5, 6, 7, 8}, 0},  // HDMI index 1
        {0, 1, {}, DECRC_ERROR_DISP_CHANNEL},
        {-3, 1, {}, DECRC_ERROR_DISP_CHANNEL},
    };
    for (const Case& c : cases) {
        std::vector<tagDecRcInfo> out;
        tagDecJoinStatus blocking = {};
        const bool result = pRc->GetOutputRc(c.output, c.needed, out, blocking);
        EXPECT_EQ(result, c.error == 0) << "output " << c.output;
        if (c.error == 0) {
            EXPECT_EQ(Channels(out), c.channels) << "output " << c.output;
        } else {
            EXPECT_EQ(DECRCGetLastErrorCode(), c.error) << "output " << c.output;
        }
    }

    // Positions past the decoder's channels are a bad range.
    DECRCCDecoder* pSmall = AddResourceDecoder(DecoderDesc("10.40.0.127", 27, 4, 1, 4), "sela-small");
    ASSERT_NE(pSmall, nullptr);
    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};
    EXPECT_FALSE(pSmall->GetOutputRc(11, 1, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_INIT);
}

TEST_F(DecodeResourceDecoderTest, RangesAndChannelListsAreChecked)
{
    DECRCCDecoder* pRc = Tamo();
    ASSERT_NE(pRc, nullptr);
    ASSERT_TRUE(pRc->Login());
    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};
    for (const auto& range : {std::make_pair(3, 2), std::make_pair(1, 9), std::make_pair(0, 4)}) {
        EXPECT_FALSE(pRc->AllocRc(range.first, range.second, 1, 1, out, blocking)) << range.first;
        EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_INIT);
    }
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(pRc->AllocRc(3, 5, 1, 2, out, blocking));
    EXPECT_EQ(Channels(out), (std::vector<int>{3, 4}));

    // Numbers the decoder does not have are passed over; the list's order counts.
    out.clear();
    ASSERT_TRUE(pRc->GetFreeRc({40, 7, 0, 2}, 1, 2, out, blocking));
    EXPECT_EQ(Channels(out), (std::vector<int>{7, 2}));
    EXPECT_FALSE(pRc->GetFreeRc({40, 41}, 1, 1, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);
}

TEST_F(DecodeResourceDecoderTest, ReleasesAppearInTheDisplayConfiguration)
{
    DECRCCDecoder* pRc = Tamo();
    ASSERT_NE(pRc, nullptr);
    BrontelControl_ClearJournal();
    // An empty list needs no device at all.
    EXPECT_TRUE(pRc->ClearRcToDevice(std::vector<tagDecoderClearInfo>()));
    EXPECT_TRUE(BrontelControl_Journal().empty());

    JoinWindows(kTamo, 1, {1, 2, 3});
    ASSERT_TRUE(pRc->ClearRcToDevice(1, 2));
    EXPECT_EQ(JoinedChannels(kTamo, 1), (std::vector<int>{1, 0, 3, 0}));
    EXPECT_EQ(Display(kTamo, 1).byWindowSlot[1], 0);
    EXPECT_EQ(Display(kTamo, 1).byWindowResolution[1], 5);
    EXPECT_EQ(Display(kTamo, 1).dwWindowCount, 3u);

    ASSERT_TRUE(pRc->ClearRcToDevice(1));
    BRONTEL_OUTPUT_DISPLAY_CFG cfg = Display(kTamo, 1);
    EXPECT_EQ(cfg.dwWindowCount, 0u);
    for (int w = 0; w < 16; ++w) {
        EXPECT_EQ(cfg.byJoinedChannel[w] | cfg.byWindowSlot[w] | cfg.byWindowResolution[w], 0) << w;
    }

    // Listed windows of several outputs, each output read and written once, in ascending order.
    JoinWindows(kTamo, 9, {4, 5});
    JoinWindows(kTamo, 2, {6, 7});
    BrontelControl_ClearJournal();
    ASSERT_TRUE(pRc->ClearRcToDevice({{9, 2}, {2, 1}, {9, 1}, {9, 40}}));
    EXPECT_EQ(CalledOutputs("BRONTEL_MatrixSetDisplayCfg_V41"), (std::vector<int>{2, 9}));
    EXPECT_EQ(JoinedChannels(kTamo, 9, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(JoinedChannels(kTamo, 2, 2), (std::vector<int>{0, 7}));

    // A window below 1 is refused before any device call.
    BrontelControl_ClearJournal();
    EXPECT_FALSE(pRc->ClearRcToDevice(1, 0));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_DISP_CHANNEL);
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(DecodeResourceDecoderTest, DeviceFailuresStopTheOperation)
{
    DECRCCDecoder* pRc = Tamo();
    ASSERT_NE(pRc, nullptr);
    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};

    BrontelFailure readFails;
    readFails.function = "BRONTEL_MatrixGetDisplayCfg_V41";
    readFails.channel = 9;
    const int readRule = BrontelControl_InjectFailure(readFails);
    BrontelControl_ClearJournal();
    EXPECT_FALSE(pRc->GetOutputRc(1, 1, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_GET_DECODER_INFO);
    // The refresh stops at the output that failed.
    EXPECT_EQ(CalledOutputs("BRONTEL_MatrixGetDisplayCfg_V41"), (std::vector<int>{1, 2, 9}));
    BrontelControl_RemoveFailure(readRule);

    JoinWindows(kTamo, 1, {1});
    BrontelControl_FailNext("BRONTEL_MatrixSetDisplayCfg_V41", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(pRc->GetOutputRc(1, 1, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_SET_DECODER_INFO);
    EXPECT_EQ(JoinedChannels(kTamo, 1, 1), (std::vector<int>{1}));

    BrontelControl_FailNext("BRONTEL_MatrixGetDisplayCfg_V41", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(pRc->ClearRcToDevice(1));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_GET_DECODER_INFO);

    // The decoder cannot be reached: no login, no refresh, no release.
    ASSERT_TRUE(BrontelControl_SetDeviceOnline(kTamo, 8000, false));
    m_hDecoder->Logout();
    EXPECT_FALSE(pRc->GetOutputRc(1, 1, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_LOGIN_DECODER);
    EXPECT_FALSE(pRc->ClearRcToDevice(1, 1));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_LOGIN_DECODER);
    ASSERT_TRUE(BrontelControl_SetDeviceOnline(kTamo, 8000, true));

    // A resource object whose decoder is gone.
    Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(pRc->GetKey(), false);
    EXPECT_FALSE(pRc->Login());
    EXPECT_FALSE(pRc->RefreshRcFrmDevice());
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_LOGIN_DECODER);
}

TEST_F(DecodeResourceDecoderTest, LogoutAndLoginKeepWorking)
{
    DECRCCDecoder* pRc = Tamo();
    ASSERT_NE(pRc, nullptr);
    ASSERT_TRUE(pRc->Login());
    const int firstID = m_hDecoder->GetUserID();
    EXPECT_EQ(pRc->GetUserID(), firstID);
    EXPECT_EQ(pRc->GetDecoderRc()->GetChanNum(), 8);

    m_hDecoder->Logout();
    ASSERT_TRUE(m_hDecoder->Login());
    const int secondID = m_hDecoder->GetUserID();
    ASSERT_NE(secondID, firstID);
    EXPECT_FALSE(pRc->IsLogin());
    EXPECT_EQ(pRc->GetUserID(), -1);

    JoinWindows(kTamo, 1, {2});
    BrontelControl_ClearJournal();
    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};
    ASSERT_TRUE(pRc->GetOutputRc(1, 1, out, blocking)) << DECRCGetLastError();
    EXPECT_EQ(Channels(out), (std::vector<int>{1}));
    EXPECT_EQ(pRc->GetUserID(), secondID);
    const std::vector<BrontelCall> calls = BrontelControl_Journal();
    ASSERT_FALSE(calls.empty());
    for (const BrontelCall& call : calls)
        EXPECT_EQ(call.loginId, secondID) << call.function;

    // Logged out and left so: the next operation logs the decoder in again.
    m_hDecoder->Logout();
    ASSERT_TRUE(pRc->ClearRcToDevice(1, 1));
    EXPECT_TRUE(m_hDecoder->IsLogin());
    EXPECT_EQ(pRc->GetUserID(), m_hDecoder->GetUserID());
    EXPECT_EQ(JoinedChannels(kTamo, 1, 1), (std::vector<int>{0}));

    // Forgetting the login leaves the decoder logged in.
    EXPECT_TRUE(pRc->Logout());
    EXPECT_FALSE(pRc->IsLogin());
    EXPECT_TRUE(m_hDecoder->IsLogin());
}

TEST_F(DecodeResourceDecoderTest, CardServerTakesChannelsOfTheOutputsCardType)
{
    BrontelDecoderDesc desc = DecoderDesc(kCards, 201, 0, 0, 0);
    BrontelBoardDesc bnc;
    bnc.kind = 0;
    bnc.channels = 4;
    bnc.outputs = 2;
    BrontelBoardDesc hd;
    hd.kind = 2;
    hd.channels = 2;
    hd.outputs = 1;
    desc.boards = {bnc, hd};
    desc.boardBase = 1;
    AddDevice(desc);
    m_hDecoder = AddDecoder(Record("cards", kCards, 201));
    // The record's output counts come from the device; the object is made from the record after that.
    ASSERT_TRUE(m_hDecoder->Login());
    auto* pRc = dynamic_cast<CDECRCDecoder_CardServer*>(CreateRc(m_hDecoder));
    ASSERT_NE(pRc, nullptr);

    ASSERT_TRUE(pRc->Login());
    EXPECT_EQ(pRc->GetSDOutputs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(pRc->GetHDOutputs(), (std::vector<int>{3}));
    EXPECT_EQ(pRc->GetSDDecChans(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(pRc->GetHDDecChans(), (std::vector<int>{5, 6}));
    EXPECT_EQ(pRc->GetDecoderRc()->GetChanNum(), 6);

    JoinWindows(kCards, 1, {5});
    BrontelControl_ClearJournal();
    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};
    ASSERT_TRUE(pRc->GetOutputRc(3, 2, out, blocking)) << DECRCGetLastError();
    EXPECT_EQ(Channels(out), (std::vector<int>{5, 6}));
    // The HD cards' outputs first, then the BNC cards'.
    EXPECT_EQ(CalledOutputs("BRONTEL_MatrixGetDisplayCfg_V41"), (std::vector<int>{3, 1, 2, 1}));
    EXPECT_EQ(JoinedChannels(kCards, 1, 1), (std::vector<int>{0}));

    ASSERT_TRUE(pRc->GetOutputRc(2, 3, out, blocking));
    EXPECT_EQ(Channels(out), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(pRc->GetOutputRc(3, 3, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);

    // Without its card ability a card server has no channels.
    m_hDecoder->Logout();
    BrontelFailure abilityFails;
    abilityFails.function = "BRONTEL_GetDeviceAbility";
    abilityFails.command = 544;
    abilityFails.count = -1;
    BrontelControl_InjectFailure(abilityFails);
    ASSERT_TRUE(pRc->Login());
    EXPECT_EQ(pRc->GetDecoderRc()->GetChanNum(), 0);
    EXPECT_TRUE(pRc->GetHDOutputs().empty());
    EXPECT_FALSE(pRc->GetOutputRc(3, 1, out, blocking));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);
}
