// The reload of one window's state from its decoder into the monitor.
#include "../WallCtrlTestSupport.h"

#include "foundation/Functional.h"

#include <gtest/gtest.h>

using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

const char* const kDecoder = "198.51.100.81";
// The decode channel that SetUp joins to window 3 of output 1. Tests change this channel and then
// reload the monitor.
const int kChannel = 5;

// A source of an encoding device, with its login.
std::vector<uint8_t> Source(const char* address, uint16_t port)
{
    BRONTEL_STREAM_SOURCE source;
    // Clearing the whole struct first matters because it is compared as raw bytes; leftover memory
    // in unset fields would make equal sources differ.
    std::memset(&source, 0, sizeof(source));
    source.dwSize = sizeof(source);
    CopyToField(source.sDeviceAddress, address);
    source.wDevicePort = port;
    source.byChannel = 3;
    // The login is filled in so that the tests can prove it does not reach the data kept by the
    // monitor.
    CopyToField(source.sUserName, "viewer");
    CopyToField(source.sPassword, "cam-Secret4");
    return Bytes(&source, sizeof(source));
}

// Builds a list with one entry at byte 8 and zeros after it. The 1 written at byte 8 replaces the
// first four bytes of that entry, so it has to come after the copy.
std::vector<uint8_t> CycleList(const std::vector<uint8_t>& entry)
{
    std::vector<uint8_t> list(sizeof(BRONTEL_CYCLE_DECODE_LIST), 0);
    CBrontelBlockBuilder::PutU32(list, 0, sizeof(BRONTEL_CYCLE_DECODE_LIST));
    std::copy(entry.begin(), entry.end(), list.begin() + 8);
    CBrontelBlockBuilder::PutU32(list, 8, 1);
    return list;
}

}  // namespace

// Ties one plain monitor to window 3 of output 1 on a logged-in decoder and joins a decode channel
// to that window, so whatever a test sets on the channel is what a reload should find.
class WindowStateReloadTest : public WallCtrlFixture {
protected:
    void SetUp() override
    {
        WallCtrlFixture::SetUp();
        m_hDecoder = AddDecoder(DecoderDesc(kDecoder));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // decoder without a login.
        ASSERT_TRUE(m_hDecoder->IsLogin());
        m_id = PlainMonitor(m_hDecoder, 1, 3);
        JoinChannel(kDecoder, 1, 3, kChannel);
    }

    void SetChannel(const BrontelDecodeChannel& state)
    {
        // ASSERT leaves only this helper; the calling test goes on with the failure recorded.
        ASSERT_TRUE(BrontelControl_SetDecodeChannel(kDecoder, 8000, kChannel, state));
    }

    // Something in the monitor that a reload must replace or leave alone.
    void MarkMonitor()
    {
        auto info = Info(m_id);
        // One buffer of the layout length serves both calls; the first uses only its leading
        // EXT_DATA_LEN bytes.
        std::vector<uint8_t> marker(MonitorInfoData::LAYOUT_DATA_LEN, 0x77);
        info->SetExtData(marker.data(), MonitorInfoData::EXT_DATA_LEN);
        info->SetLayoutData(marker.data(), marker.size());
        info->SetSubWindowValue1(3, 1);
        info->SetSubWindowValue2(3, 1);
        info->SetSubWindowFlag1(3, true);
        info->SetSubWindowFlag2(3, true);
    }

    // Gives the form in which the monitor keeps a source: everything from the user name to the end
    // is zeroed, then the first 224 bytes are dropped. The parameter is a copy, so the caller's
    // source keeps its login.
    static std::vector<uint8_t> Kept(std::vector<uint8_t> source)
    {
        std::fill(source.begin() + offsetof(BRONTEL_STREAM_SOURCE, sUserName), source.end(), 0);
        return std::vector<uint8_t>(source.begin() + 224, source.end());
    }

    HDecoder m_hDecoder;
    MONITORINFO_ID m_id;
};

TEST_F(WindowStateReloadTest, ADecodingWindowIsLoadedWithItsSourceEnableAndSound)
{
    std::vector<uint8_t> display = Display(kDecoder, 1);
    display[4] = 1;
    display[5] = 4;  // the sound of window 3
    ASSERT_TRUE(BrontelControl_SetDisplayConfig(kDecoder, 8000, 1, display));
    BrontelDecodeChannel state;
    state.source = Source("192.0.2.77", 8000);
    SetChannel(state);

    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id));
    // The source is kept without its login.
    EXPECT_EQ(ExtData(m_id), Kept(state.source));
    EXPECT_EQ(Value1(m_id, 3), 1);
    EXPECT_FALSE(Flag1(m_id, 3));
    EXPECT_TRUE(Flag2(m_id, 3));
    EXPECT_TRUE(Zero(LayoutData(m_id), 0, MonitorInfoData::LAYOUT_DATA_LEN));

    // Disabled: display state 2, the sound is not asked.
    state.enable = 0;
    SetChannel(state);
    // The first load set this flag. It is cleared by hand so that a reload that did ask for the
    // sound would show by setting it again.
    Info(m_id)->SetSubWindowFlag2(3, false);
    BrontelControl_ClearJournal();
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id));
    EXPECT_EQ(Value1(m_id, 3), 2);
    EXPECT_FALSE(Flag2(m_id, 3));
    EXPECT_TRUE(Calls("BRONTEL_MatrixGetDisplayCfg_V41").size() == 2u);  // the two channel look-ups only
}

// Loads a cycling window three times: running, paused, and with a list that cannot be read. It
// stays a cycling window in all three.
TEST_F(WindowStateReloadTest, ACyclingWindowIsLoadedWithItsList)
{
    BrontelDecodeChannel state;
    state.cycleList = CycleList(Source("192.0.2.78", 8000));
    state.cycleEnable = 1;
    SetChannel(state);
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id));
    EXPECT_TRUE(Flag1(m_id, 3));
    EXPECT_EQ(Value1(m_id, 3), 1);
    EXPECT_EQ(Value2(m_id, 3), 1);
    std::vector<uint8_t> expected = state.cycleList;
    // The entry starts at byte 8, so its login is blanked from there, while the rest of the list
    // must match byte for byte.
    std::fill(expected.begin() + 8 + offsetof(BRONTEL_STREAM_SOURCE, sUserName), expected.begin() + 8 + 492, 0);
    EXPECT_EQ(LayoutData(m_id), expected);
    // The state holds a list but no source of its own, so this address was taken from the list
    // entry.
    EXPECT_EQ(Text(ExtData(m_id), 0, 16), "192.0.2.78");

    // Paused: still a cycling window, its cycling state 2.
    state.cycleEnable = 0;
    state.cycling = true;
    SetChannel(state);
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id));
    EXPECT_TRUE(Flag1(m_id, 3));
    EXPECT_EQ(Value2(m_id, 3), 2);
    EXPECT_EQ(LayoutData(m_id), expected);

    // A list that cannot be read: still a cycling window, with a cleared list.
    BrontelControl_FailNext("BRONTEL_MatrixGetLoopDecChanInfo_V30", BRONTEL_ERR_BUSY, 1);
    // A failed list read does not fail the reload, unlike the failed switch reads tested further
    // down.
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id));
    EXPECT_TRUE(Flag1(m_id, 3));
    EXPECT_TRUE(Zero(LayoutData(m_id), 0, MonitorInfoData::LAYOUT_DATA_LEN));
}

// Four ways of having nothing to show. Each must load successfully as idle, state 0, which differs
// from the 2 of a disabled window.
TEST_F(WindowStateReloadTest, AWindowWithoutASourceIsLoadedAsIdle)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> source;
    } cases[] = {
        {"the address 0.0.0.0", Source("0.0.0.0", 8000)},
        {"no address", Source("", 8000)},
        {"port 0", Source("192.0.2.79", 0)},
        {"nothing decoded", {}},
    };
    for (const Case& c : cases) {
        // Marked again in each round, so the zeros found afterwards come from this reload and not
        // from the one before.
        MarkMonitor();
        BrontelDecodeChannel state;
        state.source = c.source;
        SetChannel(state);
        ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id)) << c.what;
        EXPECT_TRUE(Zero(ExtData(m_id), 0, MonitorInfoData::EXT_DATA_LEN)) << c.what;
        EXPECT_TRUE(Zero(LayoutData(m_id), 0, MonitorInfoData::LAYOUT_DATA_LEN)) << c.what;
        EXPECT_EQ(Value1(m_id, 3), 0) << c.what;
    }
}

TEST_F(WindowStateReloadTest, AReloadThatCannotReadTheWindowChangesNothing)
{
    MarkMonitor();
    const std::vector<uint8_t> ext = ExtData(m_id);
    const std::vector<uint8_t> layout = LayoutData(m_id);
    // Compares the monitor with the copies taken right after marking; the text names the failed
    // attempt.
    auto unchanged = [&](const char* what) {
        EXPECT_EQ(ExtData(m_id), ext) << what;
        EXPECT_EQ(LayoutData(m_id), layout) << what;
        EXPECT_EQ(Value1(m_id, 3), 1) << what;
        EXPECT_TRUE(Flag1(m_id, 3)) << what;
    };

    // The decoder does not answer: false, not recorded as stopped.
    BrontelControl_FailNext("BRONTEL_MatrixGetDecChanInfo_V30", BRONTEL_ERR_TIMEOUT, 1);
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id));
    unchanged("device error");

    // An id that is not registered is refused as well.
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(
        MONITORINFO_ID(m_id.iInfoID + 50, enumNormalMonitor)));
    // Window 16 is out of range. The empty journal shows that the reload gives up before it calls
    // the decoder.
    Info(m_id)->SetParam4(16);
    BrontelControl_ClearJournal();
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id));
    EXPECT_TRUE(BrontelControl_Journal().empty());
    Info(m_id)->SetParam4(3);
    unchanged("window 16");
}

// A reload reads several things one after the other. If a later read fails, nothing from the
// earlier ones may be stored, so the monitor is compared field by field with its marked state.
TEST_F(WindowStateReloadTest, ASwitchReadTheDecoderDoesNotAnswerKeepsTheLastState)
{
    struct Case {
        const char* function;
        bool cycling;
        int skip;  // calls of the function answered first
    } cases[] = {
        {"BRONTEL_MatrixGetDecChanEnable", false, 0},
        {"BRONTEL_MatrixGetDecChanEnable", true, 0},
        {"BRONTEL_MatrixGetLoopDecChanEnable", true, 0},
        // The sound read, after the two channel look-ups.
        {"BRONTEL_MatrixGetDisplayCfg_V41", false, 2},
    };
    for (const Case& c : cases) {
        MarkMonitor();
        // Set to the opposite of what the channel reports, so a flag written before the failure
        // would be noticed.
        Info(m_id)->SetSubWindowFlag1(3, !c.cycling);
        const std::vector<uint8_t> ext = ExtData(m_id);
        const std::vector<uint8_t> layout = LayoutData(m_id);
        BrontelDecodeChannel state;
        state.source = Source("192.0.2.80", 8000);
        if (c.cycling) {
            state.cycleList = CycleList(Source("192.0.2.81", 8000));
            state.cycleEnable = 1;
        }
        // The cycling switch and the sound are asked only of an enabled window.
        state.enable = c.function == std::string("BRONTEL_MatrixGetDecChanEnable") ? 0 : 1;
        SetChannel(state);
        BrontelFailure rule;
        rule.function = c.function;
        rule.error = BRONTEL_ERR_TIMEOUT;
        // With skip 2 the first two calls succeed and the third fails, which is the sound read.
        rule.skip = c.skip;
        BrontelControl_InjectFailure(rule);
        BrontelControl_ClearJournal();
        EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id)) << c.function;
        const std::vector<BrontelCall> calls = Calls(c.function);
        // Exactly skip + 1 calls: the failing one is reached and is not repeated.
        ASSERT_EQ(calls.size(), static_cast<size_t>(c.skip + 1)) << c.function;
        EXPECT_FALSE(calls.back().result) << c.function;
        // In the rounds where the window is disabled, a stored result would be 2, so 1 proves that
        // the old value was kept.
        EXPECT_EQ(Value1(m_id, 3), 1) << c.function;
        EXPECT_EQ(Value2(m_id, 3), 1) << c.function;
        EXPECT_EQ(Flag1(m_id, 3), !c.cycling) << c.function;
        EXPECT_TRUE(Flag2(m_id, 3)) << c.function;
        EXPECT_EQ(ExtData(m_id), ext) << c.function;
        EXPECT_EQ(LayoutData(m_id), layout) << c.function;
    }
    // Answered: the disabled window reads as stopped.
    BrontelDecodeChannel state;
    state.source = Source("192.0.2.80", 8000);
    state.enable = 0;
    SetChannel(state);
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->LoadWindowStateFromDevice(m_id));
    // The same disabled source now gives 2, so it was the missing answer that held the state back
    // before.
    EXPECT_EQ(Value1(m_id, 3), 2);
}
