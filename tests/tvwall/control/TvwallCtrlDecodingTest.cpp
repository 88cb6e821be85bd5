// Decoding of one window by the wall controller: the window and its decode channel, the source record
// built from the host's catalogue, cycling lists, and what the monitor records afterwards.
#include "../WallCtrlTestSupport.h"

#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"

#include <gtest/gtest.h>

using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

const char* const kDecoder = "198.51.100.21";
// Both offsets come from the struct itself, so the checks on the login fields follow its layout.
// In the 492-byte record the login is the tail: the name, then the password up to the end.
const size_t kUserAt = offsetof(BRONTEL_STREAM_SOURCE, sUserName);
const size_t kPasswordAt = offsetof(BRONTEL_STREAM_SOURCE, sPassword);

// EXPECT is used because a fatal ASSERT needs a function that returns void. If the lookup fails,
// the test is marked failed but runs on with a default-built stream.
Korvane::tagStreamData Stream(int groupId, int position)
{
    Korvane::tagStreamData stream;
    EXPECT_TRUE(SampleCatalogue::GetStream(groupId, position, &stream));
    return stream;
}

// The source a channel of the device decodes, as it was started (password included).
std::vector<uint8_t> StartedSource(const std::string& address, int channel)
{
    BrontelDecodeChannel state;
    // This reads the state the simulated device holds, not the call journal, because the journal
    // blanks the password and could not show what was really sent.
    EXPECT_TRUE(BrontelControl_GetDecodeChannel(address, 8000, channel, state));
    return state.source;
}

}  // namespace

// Each test gets one logged-in decoder with an empty call journal. The tests join a decode channel
// into a window, call the controller, then compare three places: the journal (what was sent), the
// device's channel state (what arrived) and the monitor's record (what the wall remembers).
class TvwallCtrlDecodingTest : public WallCtrlFixture {
protected:
    void SetUp() override
    {
        WallCtrlFixture::SetUp();
        // The catalogue's second encoder, with a password longer than the source's field.
        ASSERT_TRUE(SampleCatalogue::SetDeviceLogin(2, "operator", "enc-Secret8-longer-than-16"));
        m_hDecoder = AddDecoder(DecoderDesc(kDecoder));
        ASSERT_FALSE(m_hDecoder.Empty());
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // handle and its login without checking them again.
        ASSERT_TRUE(m_hDecoder->IsLogin());
        // Adding the decoder logged it in. Clearing now keeps those calls out of the journal,
        // which some tests expect to be empty or to hold a single call.
        BrontelControl_ClearJournal();
    }

    HDecoder m_hDecoder;
};

TEST_F(TvwallCtrlDecodingTest, StartShowSendsTheSourceToTheChannelOfTheWindow)
{
    // With -1 the window is the monitor's own selection, here 5 as given to PlainMonitor; any
    // other value in range names the window directly and overrides that selection. 15 is the
    // highest window.
    struct Case {
        int subWindow;  // the argument
        int window;     // the window acted on
    } cases[] = {{-1, 5}, {2, 2}, {15, 15}};
    for (const Case& c : cases) {
        BrontelControl_ClearJournal();
        // A new monitor is made for each case and removed at its end, so the recorded values
        // checked below cannot come from the case before.
        const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 2, 5);
        // Windows 5, 2 and 15 get channels 8, 5 and 6. They all differ, so acting on the wrong
        // window would show as a wrong channel.
        JoinChannel(kDecoder, 2, c.window, 3 + c.window % 6);
        Korvane::tagStreamData stream = Stream(1, 0);  // stream 101 of encoder 2, channel 1
        // The two words carry different high and low bytes to show the narrowing and the order:
        // 0x1207 ends as 0x07 in byte 372, and 0x3405 as 0x05 in byte 371, so the second word
        // lands first.
        stream.iTransport1 = 0x1207;
        stream.iTransport2 = 0x3405;
        int error = 0;
        ASSERT_TRUE(Ctrl()->MonitorRegionStartShow(id, c.subWindow, stream, &error)) << c.subWindow;
        EXPECT_EQ(error, 0);

        const auto calls = Calls("BRONTEL_MatrixStartDynamic_V30");
        // The size is asserted before calls[0] is touched; it also proves that the start was sent
        // once and not repeated.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].loginId, m_hDecoder->GetUserID());
        EXPECT_EQ(calls[0].channel, 3 + c.window % 6) << "the channel joined at byte " << 16 + c.window;

        const std::vector<uint8_t> source = StartedSource(kDecoder, 3 + c.window % 6);
        ASSERT_EQ(source.size(), 492u);
        // The record opens with its own length in bytes.
        EXPECT_EQ(U32(source, 0), 492u);
        EXPECT_EQ(source[4], 0);  // no stream-media server
        // The end of the range is exclusive: byte 224 already holds the first character of the
        // encoder's address.
        EXPECT_TRUE(Zero(source, 5, 224));
        EXPECT_EQ(Text(source, 224, 16), "192.0.2.11");
        // The address has 10 characters, so its text ends at 234; the rest, up to the port at 368,
        // must be zero.
        EXPECT_TRUE(Zero(source, 234, 368));
        EXPECT_EQ(U16(source, 368), 8000);
        EXPECT_EQ(source[370], 1);     // the channel on the encoder
        EXPECT_EQ(source[371], 0x05);  // low byte of the word at 148
        EXPECT_EQ(source[372], 0x07);  // low byte of the word at 144
        EXPECT_TRUE(Zero(source, 373, 444));
        EXPECT_EQ(Text(source, kUserAt, 32), "operator");
        // The name has 8 characters. The remainder of its field must be clear, so that no stray
        // bytes travel ahead of the password.
        EXPECT_TRUE(Zero(source, kUserAt + 8, kPasswordAt));
        // The catalogue's password has 26 characters and is cut to the 16 the field holds. It then
        // fills the field without a terminator, which is why the string is built with an explicit
        // length.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(source.data()) + kPasswordAt, 16), "enc-Secret8-long");
        // The journal keeps no password.
        EXPECT_TRUE(Zero(calls[0].in, kPasswordAt, 492));

        // The monitor: showing, not cycling, the device part of the source without the login.
        EXPECT_EQ(Value1(id, c.window), 1);
        EXPECT_FALSE(Flag1(id, c.window));
        const std::vector<uint8_t> kept = ExtData(id);
        // The monitor drops the first 224 bytes, the stream-media part, and keeps 492 - 224 = 268.
        // Offsets into the kept copy are therefore 224 lower, and everything from the user name on
        // is blanked.
        std::vector<uint8_t> expected(source.begin() + 224, source.end());
        std::fill(expected.begin() + (kUserAt - 224), expected.end(), 0);
        EXPECT_EQ(kept, expected);
        CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(id);
    }
}

TEST_F(TvwallCtrlDecodingTest, AStreamThroughAStreamMediaServerNamesTheServer)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 1, 0);
    JoinChannel(kDecoder, 1, 0, 4);
    Korvane::tagStreamData stream = Stream(3, 1);  // the third group is relayed by server 1
    // The rest of the test depends on the catalogue relaying this stream, so that premise is
    // asserted first.
    ASSERT_EQ(stream.iSMSID, 1);
    int error = 0;
    ASSERT_TRUE(Ctrl()->MonitorRegionStartShow(id, -1, stream, &error));
    std::vector<uint8_t> source = StartedSource(kDecoder, 4);
    ASSERT_EQ(source.size(), 492u);
    // Byte 4 says whether the server part is in use. The server's address starts at 8 and its 10
    // characters end at 18; its port stands at 152, well apart from the encoder's port at 368.
    EXPECT_EQ(source[4], 1);
    EXPECT_EQ(Text(source, 8, 16), "192.0.2.50");
    EXPECT_TRUE(Zero(source, 18, 152));
    EXPECT_EQ(U16(source, 152), 554);
    EXPECT_EQ(source[154], 0);

    // A server the host does not know: the stream is taken from its device and decoding starts.
    stream.iSMSID = 77;
    // The same window is started again without a stop, so the device's channel now holds the
    // second source in place of the first.
    ASSERT_TRUE(Ctrl()->MonitorRegionStartShow(id, -1, stream, &error));
    source = StartedSource(kDecoder, 4);
    EXPECT_EQ(source[4], 0);
    // The whole server part is clear again: neither the address nor the port of the earlier start
    // is carried over.
    EXPECT_TRUE(Zero(source, 5, 224));
    EXPECT_EQ(Text(source, 224, 16), "192.0.2.10");  // stream 110 comes from the first encoder
}

TEST_F(TvwallCtrlDecodingTest, ABigScreenActsOnWindowZeroWhateverItsSelection)
{
    // The two cells sit side by side in row 0 and use outputs 1 and 2, matching the one-row,
    // two-column screen built from them below.
    const MONITORINFO_ID first = PlainMonitor(m_hDecoder, 1, 0, 0, 0);
    const MONITORINFO_ID second = PlainMonitor(m_hDecoder, 2, 0, 0, 1);
    tagMonitorCreateData data;
    data.iScreenLsh = m_iScreen;
    data.enumInfoType = enumDecoderMainMonitor;
    data.struRowColumn = tagRowColumn(1, 2);
    data.vecCellIDs = {first, second};
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    data.struDecoderJoinScreenData.iDecoderKey = m_hDecoder->GetDecoderID();
    data.struDecoderJoinScreenData.iScreenNo = 0;
    // Output 3 belongs to neither cell, so a display read on 3 can be told apart from one made
    // through a cell.
    data.struDecoderJoinScreenData.iOutputNo = 3;
    data.struDecoderJoinScreenData.iValue = 5;
    const MONITORINFO_ID big = TvwallFactory::GetInstance()->CreateMonitor(data);
    ASSERT_TRUE(big.IsValid());
    Info(big)->SetParam4(3);
    // Windows 0 and 3 of output 3 get channels 6 and 7. The selection was just set to 3, so a
    // start on 7 would mean that it was followed; 6 proves window 0.
    JoinChannel(kDecoder, 3, 0, 6);
    JoinChannel(kDecoder, 3, 3, 7);
    BrontelControl_ClearJournal();

    int error = 0;
    ASSERT_TRUE(Ctrl()->MonitorRegionStartShow(big, -1, Stream(1, 1), &error));
    const auto calls = Calls("BRONTEL_MatrixStartDynamic_V30");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channel, 6);
    EXPECT_EQ(Calls("BRONTEL_MatrixGetDisplayCfg_V41").at(0).channel, 3);
    EXPECT_EQ(Value1(big, 0), 1);
}

TEST_F(TvwallCtrlDecodingTest, StartShowFailuresTellTheirCause)
{
    // No channel is joined here, so the window's entry in the output's display configuration gives
    // channel 0.
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 1, 0);

    // Channel 0 lies below the first decode channel 1: the window has no decode resource.
    int error = 0;
    EXPECT_FALSE(Ctrl()->MonitorRegionStartShow(id, -1, Stream(1, 0), &error));
    EXPECT_EQ(error, Korvane::CTvwallCtrl::START_NO_CHANNEL);
    // The pair is the controller's stored error: sub-code first, then the code. It is separate
    // from the cause written through the pointer, and the cases below show that one can be set
    // without the other.
    EXPECT_EQ(StoredCode(), std::make_pair(0, 2));
    EXPECT_EQ(Ctrl()->GetErrorModule(), 5u << 16);
    EXPECT_TRUE(Calls("BRONTEL_MatrixStartDynamic_V30").empty());
    EXPECT_EQ(Value1(id, 0), 0);

    // A stream whose channel the host does not know sends nothing and keeps no stale code.
    JoinChannel(kDecoder, 1, 0, 2);
    Korvane::tagStreamData unknown;
    unknown.iStreamID = 9999;
    // The failure above left its cause in this variable. Resetting it makes the 0 checked below
    // mean that this call reported none.
    error = 0;
    EXPECT_FALSE(Ctrl()->MonitorRegionStartShow(id, -1, unknown, &error));
    EXPECT_EQ(error, 0);
    // (-1, -1) is the state without an error. The (0, 2) of the previous call has been cleared
    // even though this call failed as well.
    EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
    EXPECT_TRUE(Calls("BRONTEL_MatrixStartDynamic_V30").empty());

    // A window outside 0 to 15 does nothing.
    EXPECT_FALSE(Ctrl()->MonitorRegionStartShow(id, 16, Stream(1, 0), &error));
    EXPECT_EQ(error, 0);
    // Window 16 is one past the last, and the refusal comes before any start is sent.
    EXPECT_TRUE(Calls("BRONTEL_MatrixStartDynamic_V30").empty());

    // The device refuses: false, no code, the monitor unchanged.
    BrontelControl_FailNext("BRONTEL_MatrixStartDynamic_V30", BRONTEL_ERR_BUSY, 1);
    // The armed failure counts for one call. The request reaches the device this time, so the
    // value recorded for the window must wait for the device's answer.
    EXPECT_FALSE(Ctrl()->MonitorRegionStartShow(id, -1, Stream(1, 0), &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
    EXPECT_EQ(Value1(id, 0), 0);

    // A decoder that cannot log in: -2, code (0, 1) and no call on the device.
    m_hDecoder->Logout();
    // The logout comes first so that the controller has to log in again, and the offline device
    // then makes that attempt fail. With the old login still in place this path would not be
    // reached.
    BrontelControl_SetDeviceOnline(kDecoder, 8000, false);
    BrontelControl_ClearJournal();
    EXPECT_FALSE(Ctrl()->MonitorRegionStartShow(id, -1, Stream(1, 0), &error));
    EXPECT_EQ(error, Korvane::CTvwallCtrl::START_NO_LOGIN);
    EXPECT_EQ(StoredCode(), std::make_pair(0, 1));
    // Login attempts may appear in the journal, but no other function: without a login neither the
    // display read nor the start may be tried.
    for (const BrontelCall& call : BrontelControl_Journal())
        EXPECT_EQ(call.function, "BRONTEL_Login_V30");
}

TEST_F(TvwallCtrlDecodingTest, AnUnboundOrUnknownMonitorFailsWithoutACall)
{
    tagMonitorCreateData data;
    data.iScreenLsh = m_iScreen;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = 2;
    data.iColumnIndex = 2;
    // No join data is given, so this monitor exists but is bound to no output of a decoder.
    const MONITORINFO_ID unbound = TvwallFactory::GetInstance()->CreateMonitor(data);
    // An id 100 beyond the one just handed out stands for a monitor the manager has no record of.
    const MONITORINFO_ID unknown(unbound.iInfoID + 100, enumNormalMonitor);
    for (const MONITORINFO_ID& id : {unbound, unknown}) {
        int error = 0;
        EXPECT_FALSE(Ctrl()->MonitorRegionStartShow(id, -1, Stream(1, 0), &error));
        EXPECT_EQ(error, 0);
        EXPECT_FALSE(Ctrl()->MonitorRegionEnableShow(id, true));
        EXPECT_FALSE(Ctrl()->MonitorRegionStopDynamic(id));
        // These failures leave no stored code, so a caller has just the false result to go by.
        EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
    }
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(TvwallCtrlDecodingTest, AChannelOnAnotherBoardOfTheMatrixUsesThatBoardsLogin)
{
    const char* const boardA = "198.51.100.31";
    const char* const boardB = "198.51.100.32";
    // Both boards belong to matrix 9, in slots 1 and 2. The first is logged in while being added,
    // the second is left logged out on purpose.
    HDecoder a = AddDecoder(DecoderDesc(boardA, 102), true, 9, 1);
    HDecoder b = AddDecoder(DecoderDesc(boardB, 102), false, 9, 2);
    ASSERT_EQ(a->GetDecoderKind(), 8);
    ASSERT_FALSE(b->IsLogin());
    const MONITORINFO_ID id = PlainMonitor(a, 1, 0);
    // The window is on an output of board A, but its entry names channel 5 in slot 2. The channel
    // therefore belongs to board B, and the start must go there.
    JoinChannel(boardA, 1, 0, 5, 2);
    BrontelControl_ClearJournal();

    int error = 0;
    ASSERT_TRUE(Ctrl()->MonitorRegionStartShow(id, -1, Stream(1, 0), &error));
    // The controller logged board B in by itself, on the way to the start.
    ASSERT_TRUE(b->IsLogin());
    const auto calls = Calls("BRONTEL_MatrixStartDynamic_V30");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].loginId, b->GetUserID());
    // The login and the device address are both checked: channel 5 could exist on either board, so
    // the channel number alone would not tell them apart.
    EXPECT_EQ(calls[0].device, std::string(boardB) + ":8000");
    EXPECT_EQ(calls[0].channel, 5);

    // A slot with no board in the manager: nothing is sent.
    JoinChannel(boardA, 1, 0, 5, 7);
    BrontelControl_ClearJournal();
    // Slot 7 has no decoder in matrix 9. The start must fail there and not fall back to board A.
    EXPECT_FALSE(Ctrl()->MonitorRegionStartShow(id, -1, Stream(1, 0), &error));
    EXPECT_TRUE(Calls("BRONTEL_MatrixStartDynamic_V30").empty());
}

TEST_F(TvwallCtrlDecodingTest, ARoveWindowDecodesOnItsOwnInput)
{
    const MONITORINFO_ID cell = PlainMonitor(m_hDecoder, 1, 0, 1, 1);
    tagMonitorCreateData data;
    data.iScreenLsh = m_iScreen;
    data.enumInfoType = enumMainMonitor;
    data.struRowColumn = tagRowColumn(1, 1);
    data.vecCellIDs = {cell};
    data.iRowIndex = 1;
    data.iColumnIndex = 1;
    // This screen is joined through the matrix, not through a decoder, so it gets its decoder
    // output in a separate step below.
    data.struMatrixJoinScreenData.iMatrixKey = 9;
    data.struMatrixJoinScreenData.iScreenNo = 0;
    data.struMatrixJoinScreenData.iOutputNo = 1;
    data.struMatrixJoinScreenData.iValue = 1;
    const MONITORINFO_ID big = TvwallFactory::GetInstance()->CreateMonitor(data);
    ASSERT_TRUE(big.IsValid());
    Korvane::CHandle<Korvane::CDecOutput> output;
    ASSERT_TRUE(m_hDecoder->FindOutputByNo(2, output));
    // The big screen takes over the data of the decoder and its output 2. A rove window placed on
    // it finds its decoder through this parent.
    ASSERT_TRUE(Info(big)->InitFromDecoderOutput(m_hDecoder->GetDecoderData(), output->GetOutputData()));

    tagMonitorCreateData rove;
    rove.iScreenLsh = m_iScreen;
    rove.enumInfoType = enumRoveMonitor;
    rove.struParentID = big;
    rove.rectMonitor = QRect(10, 10, 100, 80);
    rove.rectBase = QRect(0, 0, 720, 480);
    // The input index serves directly as the decode channel: 7 here gives a start on channel 7.
    rove.struRoveData.iInputIndex = 7;
    rove.struRoveData.iLayerIndex = 0;
    const MONITORINFO_ID window = TvwallFactory::GetInstance()->CreateMonitor(rove);
    ASSERT_TRUE(window.IsValid());
    BrontelControl_ClearJournal();

    int error = 0;
    ASSERT_TRUE(Ctrl()->MonitorRegionStartShow(window, -1, Stream(1, 0), &error));
    const auto calls = Calls("BRONTEL_MatrixStartDynamic_V30");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channel, 7);
    // No channel was joined in this test and the display configuration is not read: a rove window
    // needs no lookup by window.
    EXPECT_TRUE(Calls("BRONTEL_MatrixGetDisplayCfg_V41").empty());
}

TEST_F(TvwallCtrlDecodingTest, ACyclingListOfThreeStreamsIsLoadedAndSwitchedOn)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 1, 4);
    JoinChannel(kDecoder, 1, 4, 2);
    // The first stream comes from the second encoder, the next from the first encoder and the last
    // through the server, so the entries can be told apart by their addresses.
    const std::vector<Korvane::tagStreamData> streams = {Stream(1, 0), Stream(1, 1), Stream(3, 2)};
    ASSERT_TRUE(Ctrl()->MonitorRegionSetLoopDecChanInfo(id, streams));

    BrontelDecodeChannel state;
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 2, state));
    const std::vector<uint8_t>& list = state.cycleList;
    // The list holds two header words, 64 entries of 492 bytes and 16 bytes after them: 8 + 31488
    // + 16 = 31512.
    ASSERT_EQ(list.size(), 31512u);
    EXPECT_EQ(U32(list, 0), 31512u);
    EXPECT_EQ(U32(list, 4), 10u);  // the host's first system parameter
    for (size_t i = 0; i < 3; ++i) {
        const size_t at = 8 + 492 * i;
        // In a list the first word of an entry is 1 when the entry is in use, unlike a single
        // start, where the same word holds the length 492.
        EXPECT_EQ(U32(list, at), 1u) << i;
    }
    EXPECT_EQ(Text(list, 8 + 224, 16), "192.0.2.11");
    EXPECT_EQ(Text(list, 8 + 492 + 224, 16), "192.0.2.10");
    EXPECT_EQ(list[8 + 2 * 492 + 4], 1);  // the third goes through the server
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.data()) + 8 + kPasswordAt, 16), "enc-Secret8-long");
    // The entries from the fourth on start at 8 + 3 * 492 = 1484. They and the bytes after the
    // last entry stay zero.
    EXPECT_TRUE(Zero(list, 8 + 3 * 492, 31512));
    EXPECT_EQ(state.cycleEnable, 1u);
    const auto enables = Calls("BRONTEL_MatrixSetLoopDecChanEnable");
    // One call to set the list is enough for the caller: the controller switches the cycling on
    // itself, and does so once.
    ASSERT_EQ(enables.size(), 1u);
    EXPECT_EQ(U32(enables[0].in, 0), 1u);
    // In the channel's state the cycling word follows the 492 bytes of the source.
    EXPECT_EQ(U32(BrontelControl_GetDecodeChannelState(kDecoder, 8000, 2), 492), 1u);

    // The loaded list leaves three marks on the window: it is showing (1), its cycling is on (1),
    // and it is flagged as a cycling window.
    EXPECT_EQ(Value1(id, 4), 1);
    EXPECT_EQ(Value2(id, 4), 1);
    EXPECT_TRUE(Flag1(id, 4));
    // The monitor keeps the list without the logins.
    std::vector<uint8_t> expected = list;
    // All 64 entries are blanked from the user name to the end of the entry; for the unused ones
    // this changes nothing.
    for (size_t i = 0; i < 64; ++i)
        std::fill(expected.begin() + static_cast<long>(8 + 492 * i + kUserAt),
                  expected.begin() + static_cast<long>(8 + 492 * (i + 1)), 0);
    EXPECT_EQ(LayoutData(id), expected);
}

TEST_F(TvwallCtrlDecodingTest, ACyclingListThatCannotBeBuiltSendsNothing)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 1, 0);
    JoinChannel(kDecoder, 1, 0, 2);
    Korvane::tagStreamData unknown;
    unknown.iStreamID = 9999;

    // The known stream stands before the unknown one, so a list that was partly filled must still
    // not be sent. 65 streams are one more than the 64 entries. Missing parameters fail without a
    // code, the other two cases with (0, 3).
    struct Case {
        const char* what;
        std::vector<Korvane::tagStreamData> streams;
        bool params;
        std::pair<int, int> code;
    } cases[] = {
        {"a stream the host does not know", {Stream(1, 0), unknown}, true, {0, 3}},
        {"no system parameters", {Stream(1, 0)}, false, {-1, -1}},
        {"more streams than the list holds", std::vector<Korvane::tagStreamData>(65, Stream(1, 0)), true, {0, 3}},
    };
    for (const Case& c : cases) {
        BrontelControl_ClearJournal();
        m_sources.m_bParams = c.params;
        EXPECT_FALSE(Ctrl()->MonitorRegionSetLoopDecChanInfo(id, c.streams)) << c.what;
        EXPECT_EQ(StoredCode(), c.code) << c.what;
        // Neither the list nor the switch may be sent: switching on after a failed build would
        // cycle whatever list the device held before.
        EXPECT_TRUE(Calls("BRONTEL_MatrixSetLoopDecChanInfo_V30").empty()) << c.what;
        EXPECT_TRUE(Calls("BRONTEL_MatrixSetLoopDecChanEnable").empty()) << c.what;
        EXPECT_FALSE(Flag1(id, 0)) << c.what;
    }

    // An empty list loads a list with no entry in use.
    m_sources.m_bParams = true;
    ASSERT_TRUE(Ctrl()->MonitorRegionSetLoopDecChanInfo(id, {}));
    BrontelDecodeChannel state;
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 2, state));
    // The check starts at 8 because the two header words, length and parameter, are filled even
    // for an empty list.
    EXPECT_TRUE(Zero(state.cycleList, 8, 31512));
}

TEST_F(TvwallCtrlDecodingTest, EnablingStoppingAndReadingAWindow)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 2, 1);
    JoinChannel(kDecoder, 2, 1, 3);

    ASSERT_TRUE(Ctrl()->MonitorRegionEnableShow(id, false));
    // The recorded value is 2 for a window switched off and 1 for one switched on; 0, as seen
    // after a failed start, means that neither was recorded.
    EXPECT_EQ(Value1(id, 1), 2);
    BrontelDecodeChannel state;
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 3, state));
    EXPECT_EQ(state.enable, 0u);
    // The getter asks the device, which is why changing the simulated channel further down changes
    // its answer.
    EXPECT_FALSE(Ctrl()->GetMonitorRegionEnableShow(id));
    ASSERT_TRUE(Ctrl()->MonitorRegionEnableShow(id, true));
    EXPECT_EQ(Value1(id, 1), 1);
    EXPECT_TRUE(Ctrl()->GetMonitorRegionEnableShow(id));
    // Only the value 1 means enabled.
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 3, state));
    state.enable = 2;
    ASSERT_TRUE(BrontelControl_SetDecodeChannel(kDecoder, 8000, 3, state));
    EXPECT_FALSE(Ctrl()->GetMonitorRegionEnableShow(id));

    // Stopping ends the decoding on the device and changes nothing in the monitor.
    int error = 0;
    ASSERT_TRUE(Ctrl()->MonitorRegionStartShow(id, -1, Stream(1, 0), &error));
    const std::vector<uint8_t> kept = ExtData(id);
    ASSERT_TRUE(Ctrl()->MonitorRegionStopDynamic(id));
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 3, state));
    // On the device the source is gone, while the monitor below still says showing and keeps the
    // source it last started.
    EXPECT_TRUE(state.source.empty());
    EXPECT_EQ(Value1(id, 1), 1);
    EXPECT_EQ(ExtData(id), kept);

    // The channel's state: the size word goes with the request, the source and cycling word come back.
    ASSERT_TRUE(Ctrl()->MonitorRegionStartShow(id, -1, Stream(1, 0), &error));
    BrontelControl_ClearJournal();
    BRONTEL_DECODE_CHANNEL_STATE channel;
    // The structure is cleared first, so the address and cycling word checked below must have been
    // filled in by the call.
    std::memset(&channel, 0, sizeof(channel));
    ASSERT_TRUE(Ctrl()->GetMonitorDecChanInfo(id, &channel));
    // A started source has 492 in this word, a state read has 864, so the two records cannot be
    // compared as a whole.
    EXPECT_EQ(channel.struSource.dwSize, 864u);
    EXPECT_STREQ(channel.struSource.sDeviceAddress, "192.0.2.11");
    EXPECT_EQ(channel.dwCycling, 0u);
    EXPECT_EQ(Calls("BRONTEL_MatrixGetDecChanInfo_V30").at(0).channel, 3);
}

TEST_F(TvwallCtrlDecodingTest, TheCyclingSwitchRecordsItsStateAndItsDeviceError)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 1, 0);
    JoinChannel(kDecoder, 1, 0, 2);
    // Loading the list also switches cycling on, so the first change the test makes is to switch
    // it off.
    ASSERT_TRUE(Ctrl()->MonitorRegionSetLoopDecChanInfo(id, {Stream(1, 0)}));

    ASSERT_TRUE(Ctrl()->MonitorRegionEnableLoopSwitch(id, false));
    // The same coding as for showing: 2 is off and 1 is on. The flag is separate and still tells
    // that the window has a list.
    EXPECT_EQ(Value2(id, 0), 2);
    EXPECT_TRUE(Flag1(id, 0));  // still a cycling window
    EXPECT_FALSE(Ctrl()->GetMonitorRegionEnableLoopSwitch(id));
    ASSERT_TRUE(Ctrl()->MonitorRegionEnableLoopSwitch(id, true));
    EXPECT_EQ(Value2(id, 0), 1);
    EXPECT_TRUE(Ctrl()->GetMonitorRegionEnableLoopSwitch(id));

    BRONTEL_CYCLE_DECODE_LIST list;
    std::memset(&list, 0, sizeof(list));
    ASSERT_TRUE(Ctrl()->GetMonitorRegionLoopDecChanInfo(id, &list));
    EXPECT_EQ(list.struEntries[0].dwSize, 1u);
    EXPECT_STREQ(list.struEntries[0].sDeviceAddress, "192.0.2.11");

    // A refused switch or read stores the device's error under sub-code 1.
    BrontelControl_FailNext("BRONTEL_MatrixSetLoopDecChanEnable", BRONTEL_ERR_NO_RIGHT, 1);
    EXPECT_FALSE(Ctrl()->MonitorRegionEnableLoopSwitch(id, false));
    EXPECT_EQ(StoredCode(), std::make_pair(1, static_cast<int>(BRONTEL_ERR_NO_RIGHT)));
    // The refused switch-off leaves the recorded state at on, in agreement with the device.
    EXPECT_EQ(Value2(id, 0), 1);
    BrontelControl_FailNext("BRONTEL_MatrixGetLoopDecChanEnable", BRONTEL_ERR_BUSY, 1);
    // False can mean that cycling is off or that the read failed; the stored code tells the two
    // apart.
    EXPECT_FALSE(Ctrl()->GetMonitorRegionEnableLoopSwitch(id));
    EXPECT_EQ(StoredCode(), std::make_pair(1, static_cast<int>(BRONTEL_ERR_BUSY)));
    // The next operation starts without the stale code.
    EXPECT_TRUE(Ctrl()->GetMonitorRegionEnableLoopSwitch(id));
    EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
}
