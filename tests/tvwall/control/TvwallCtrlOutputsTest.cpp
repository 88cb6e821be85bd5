// The wall controller's operations on outputs and their windows: division and decode resources, output
// settings, work state, sound, stored usage, display control, logos and picture shifts.
#include "../WallCtrlTestSupport.h"

#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "foundation/ClientLanguageMgr.h"

#include <gtest/gtest.h>

using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

const char* const kDecoder = "198.51.100.41";
// Three parallel arrays of 36 bytes, indexed by window: entry i of each gives the channel joined
// into window i, the slot that channel belongs to and the window's resolution code.
const size_t kChannelAt = offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byJoinedChannel);
const size_t kSlotAt = offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byWindowSlot);
const size_t kResolutionAt = offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byWindowResolution);
const uint32_t kXga = 67207228;

// A display configuration with a marker in every byte the wall does not name.
std::vector<uint8_t> MarkedDisplay(uint8_t videoFormat, uint32_t displayFormat)
{
    std::vector<uint8_t> block(sizeof(BRONTEL_OUTPUT_DISPLAY_CFG), 0);
    CBrontelBlockBuilder::PutU32(block, 0, sizeof(BRONTEL_OUTPUT_DISPLAY_CFG));
    block[4] = 1;  // sound on in window 2
    block[5] = 2;
    block[6] = 1;
    block[7] = videoFormat;
    CBrontelBlockBuilder::PutU32(block, 8, displayFormat);
    CBrontelBlockBuilder::PutU32(block, 12, 9);
    // Each array gets its own filler and none is zero, so an entry that was not rewritten, or was
    // written into the wrong array, shows up.
    for (size_t i = 0; i < 36; ++i) {
        block[kChannelAt + i] = 0x11;
        block[kSlotAt + i] = 0x22;
        block[kResolutionAt + i] = 0x33;
    }
    // The joined channels fill bytes 16 to 51 and the other two arrays 56 to 127. These four bytes
    // lie between them and belong to no array.
    for (size_t i = 52; i < 56; ++i)
        block[i] = 0xA5;
    // From 128 on each byte holds the low byte of its own position, so a tail that was blanked or
    // shifted would differ.
    for (size_t i = 128; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(i);
    return block;
}

// All entries share one slot, and their order decides the window: the first channel goes to window
// 0, the second to window 1, and so on.
std::vector<tagDecRcInfo> Resources(int slot, std::initializer_list<int> channels)
{
    std::vector<tagDecRcInfo> list;
    for (int channel : channels) {
        tagDecRcInfo rc;
        rc.iSlotNo = slot;
        rc.iDecChan = channel;
        list.push_back(rc);
    }
    return list;
}

}  // namespace

// The tests place a display configuration on the simulated device, let the controller change it
// and read it back. The controller reads the whole record, alters a few fields and writes it
// again, so the tests also check that the remaining bytes survive.
class TvwallCtrlOutputsTest : public WallCtrlFixture {
protected:
    void SetUp() override
    {
        WallCtrlFixture::SetUp();
        m_hDecoder = AddDecoder(DecoderDesc(kDecoder));
        ASSERT_TRUE(m_hDecoder->IsLogin());
        // The login made while adding the decoder is dropped, so an empty journal in a test means
        // that the controller sent nothing.
        BrontelControl_ClearJournal();
    }
    void TearDown() override
    {
        // The language lives in a singleton that outlasts the test. One test changes it, so it is
        // put back here for those that follow.
        ClientLanguageMgr::GetInstance()->SetLanguage(0);
        WallCtrlFixture::TearDown();
    }

    void SetDisplay(int outputNo, const std::vector<uint8_t>& block)
    {
        // A failed ASSERT leaves just this helper: the test is marked as failed but goes on after
        // the call.
        ASSERT_TRUE(BrontelControl_SetDisplayConfig(kDecoder, 8000, static_cast<unsigned int>(outputNo), block));
    }

    HDecoder m_hDecoder;
};

TEST_F(TvwallCtrlOutputsTest, DividingAnOutputJoinsOneResourcePerWindowAndKeepsTheRest)
{
    // Both formats are non-zero, so the client's defaults do not step in and the formats must come
    // back as they were.
    const std::vector<uint8_t> before = MarkedDisplay(2, 123456);
    SetDisplay(2, before);
    // Four resources for divide type 4: windows 0 to 3 get channels 1 to 4, all in slot 3.
    ASSERT_TRUE(Ctrl()->SetDecoderOutputConfig(m_hDecoder, 2, Resources(3, {1, 2, 3, 4}), 4));

    const std::vector<uint8_t> after = Display(kDecoder, 2);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(U32(after, 12), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(after[kChannelAt + i], i + 1);
        EXPECT_EQ(after[kSlotAt + i], 3);
        EXPECT_EQ(after[kResolutionAt + i], 2);  // decoding resolution 1
    }
    // The other 32 windows lose the filler they had before. Dividing clears them, or channels
    // joined earlier would stay joined behind the new layout.
    EXPECT_TRUE(Zero(after, kChannelAt + 4, kChannelAt + 36));
    EXPECT_TRUE(Zero(after, kSlotAt + 4, kSlotAt + 36));
    EXPECT_TRUE(Zero(after, kResolutionAt + 4, kResolutionAt + 36));
    // Every other byte travels as the device gave it.
    std::vector<uint8_t> rest = after;
    std::vector<uint8_t> expected = before;
    // The fields that may change, the window mode at 12 and the three arrays, are blanked in both
    // copies. What is left must be equal byte for byte. The loop takes pointers so that the
    // vectors themselves are altered.
    for (std::vector<uint8_t>* block : {&rest, &expected}) {
        std::fill(block->begin() + 12, block->begin() + 16, 0);
        std::fill(block->begin() + kChannelAt, block->begin() + kChannelAt + 36, 0);
        std::fill(block->begin() + kSlotAt, block->begin() + kSlotAt + 36, 0);
        std::fill(block->begin() + kResolutionAt, block->begin() + kResolutionAt + 36, 0);
    }
    EXPECT_EQ(rest, expected);
    const auto reads = Calls("BRONTEL_MatrixGetDisplayCfg_V41");
    // One read of output 2 is enough; the record written back is built from it.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].channel, 2);
}

TEST_F(TvwallCtrlOutputsTest, TheWindowModeResolutionAndDefaultsFollowTheDivideTypeAndTheClient)
{
    // The "before" fields seed the device and the last four are expected. Rows with 2 and 1 before
    // show that formats already set are kept; rows with 0 show the defaults. In the row with 0 and
    // 7 just the video format is filled in, so the two are decided separately.
    struct Case {
        const char* what;
        int divide;
        std::vector<tagDecRcInfo> rc;
        int decodingResolution;
        int language;
        uint8_t videoBefore;
        uint32_t formatBefore;
        uint32_t mode;
        uint8_t resolution;
        uint8_t video;
        uint32_t format;
    } cases[] = {
        {"divide type 3 is no window mode", 3, Resources(1, {1}), 1, 0, 2, 1, 1, 2, 2, 1},
        {"1080P decoding gives code 3", 4, Resources(1, {1, 2}), 8, 0, 2, 1, 4, 3, 2, 1},
        {"720P decoding gives code 2", 9, Resources(1, {1}), 5, 0, 2, 1, 9, 2, 2, 1},
        {"resolution 4 gives code 1", 16, Resources(1, {1}), 4, 0, 2, 1, 16, 1, 2, 1},
        {"an English client sets NTSC and XGA", 1, Resources(1, {1}), 1, 0, 0, 0, 1, 2, 1, kXga},
        {"a Chinese client sets PAL", 1, Resources(1, {1}), 1, 1, 0, 7, 1, 2, 2, 7},
        {"closing: mode 0 and nothing joined", 0, {}, 8, 0, 1, 1, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // Each case needs a decoder with another decoding resolution at the same address, so the
        // device, the manager and the stored rows are all emptied first. The handle from SetUp is
        // no longer used from here on; the case works with its own.
        BrontelControl_Reset();
        Korvane::CDecoderMgr::GetInstance()->UnInit();
        TestDatabases::ExecResourceSys("DELETE FROM TInfo_Decoder;");
        HDecoder decoder = AddDecoder(DecoderDesc(kDecoder), true, -1, -1, c.decodingResolution);
        ClientLanguageMgr::GetInstance()->SetLanguage(c.language);
        SetDisplay(1, MarkedDisplay(c.videoBefore, c.formatBefore));
        ASSERT_TRUE(Ctrl()->SetDecoderOutputConfig(decoder, 1, c.rc, c.divide)) << c.what;
        const std::vector<uint8_t> after = Display(kDecoder, 1);
        // An accepted divide type is the mode itself, as 4, 9 and 16 show; type 3 falls back to
        // mode 1, and 0 closes the output.
        EXPECT_EQ(U32(after, 12), c.mode) << c.what;
        // The decoding resolution maps to the window's code: 1 and 5 give 2, 8 gives 3 and 4 gives
        // 1. With nothing joined the code is 0, whatever the decoder's resolution.
        EXPECT_EQ(after[kResolutionAt], c.rc.empty() ? 0 : c.resolution) << c.what;
        EXPECT_EQ(after[7], c.video) << c.what;
        EXPECT_EQ(U32(after, 8), c.format) << c.what;
        if (c.rc.empty()) {
            // The device held fillers in all 36 entries, so closing must write the zeros out and
            // not just leave the entries alone.
            EXPECT_TRUE(Zero(after, kChannelAt, kChannelAt + 36)) << c.what;
            EXPECT_TRUE(Zero(after, kSlotAt, kSlotAt + 36)) << c.what;
            EXPECT_TRUE(Zero(after, kResolutionAt, kResolutionAt + 36)) << c.what;
        }
    }
}

TEST_F(TvwallCtrlOutputsTest, DividingFailsWithItsCode)
{
    HDecoder empty;
    EXPECT_FALSE(Ctrl()->SetDecoderOutputConfig(empty, 1, Resources(1, {1}), 1));
    // (0, 3) is the answer to arguments that cannot be used: an empty handle, a negative output
    // and more resources than the record has windows.
    EXPECT_EQ(StoredCode(), std::make_pair(0, 3));
    EXPECT_FALSE(Ctrl()->SetDecoderOutputConfig(m_hDecoder, -1, Resources(1, {1}), 1));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 3));
    // The record has 36 windows.
    EXPECT_FALSE(Ctrl()->SetDecoderOutputConfig(m_hDecoder, 1, std::vector<tagDecRcInfo>(37), 16));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 3));
    // All three were refused before the device was asked, not even for its present configuration.
    EXPECT_TRUE(BrontelControl_Journal().empty());

    // A refused read writes nothing and stores nothing.
    BrontelControl_FailNext("BRONTEL_MatrixGetDisplayCfg_V41", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Ctrl()->SetDecoderOutputConfig(m_hDecoder, 1, Resources(1, {1}), 1));
    EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
    // The write needs the bytes that were read. Without them nothing may be sent, or the fields
    // the wall does not name would be lost.
    EXPECT_TRUE(Calls("BRONTEL_MatrixSetDisplayCfg_V41").empty());

    // A logged-out decoder is logged in first; one that cannot be stores (0, 1).
    m_hDecoder->Logout();
    ASSERT_TRUE(Ctrl()->SetDecoderOutputConfig(m_hDecoder, 1, Resources(1, {1}), 1));
    // The handle itself is logged in now, so later calls on it can use that login.
    EXPECT_TRUE(m_hDecoder->IsLogin());
    m_hDecoder->Logout();
    // The decoder was logged out just before, so the controller must try a new login, which the
    // offline device refuses.
    BrontelControl_SetDeviceOnline(kDecoder, 8000, false);
    EXPECT_FALSE(Ctrl()->SetDecoderOutputConfig(m_hDecoder, 1, Resources(1, {1}), 1));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 1));
}

TEST_F(TvwallCtrlOutputsTest, ModifyingAnOutputWritesItsFormatsThenRenamesIt)
{
    SetDisplay(3, MarkedDisplay(1, 99));
    // An empty name reaches nothing.
    EXPECT_FALSE(Ctrl()->ModifyDecoderOutput(m_hDecoder, 3, "", 2, kXga, 2));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 3));
    EXPECT_TRUE(BrontelControl_Journal().empty());

    // A refused write keeps the name.
    BrontelControl_FailNext("BRONTEL_MatrixSetDisplayCfg_V41", BRONTEL_ERR_NO_RIGHT, 1);
    // The read goes through and the write is refused. The device's error is stored under sub-code
    // 1, and the name checked below is still the one from before.
    EXPECT_FALSE(Ctrl()->ModifyDecoderOutput(m_hDecoder, 3, "Lobby", 2, kXga, 2));
    EXPECT_EQ(StoredCode(), std::make_pair(1, static_cast<int>(BRONTEL_ERR_NO_RIGHT)));
    Korvane::CHandle<Korvane::CDecOutput> output;
    ASSERT_TRUE(m_hDecoder->FindOutputByNo(3, output));
    EXPECT_EQ(FieldText(output->GetOutputData().szName), "VGA03");

    // Video format and type are single bytes in the record, so 0x102 is written as 2 and 0x203 as
    // 3. The display format has a full word and stays whole.
    ASSERT_TRUE(Ctrl()->ModifyDecoderOutput(m_hDecoder, 3, "Lobby", 0x102, kXga, 0x203));
    const std::vector<uint8_t> after = Display(kDecoder, 3);
    EXPECT_EQ(after[6], 3);
    EXPECT_EQ(after[7], 2);
    EXPECT_EQ(U32(after, 8), kXga);
    // The window mode set by the marked record is still 9: changing the formats does not divide
    // the output again.
    EXPECT_EQ(U32(after, 12), 9u);
    // The new name must be in the output's data in memory and, as the query below shows, in its
    // stored row.
    EXPECT_EQ(FieldText(output->GetOutputData().szName), "Lobby");
    EXPECT_EQ(TestDatabases::QueryResourceSysText("SELECT Name FROM TInfo_DecoderOutput WHERE LSH = " +
                                                  std::to_string(output->GetOutputData().uLsh) + ";"),
              "Lobby");

    // None of the expected values is -1, so each check proves that the call filled that variable
    // in.
    int video = -1;
    int format = -1;
    int type = -1;
    ASSERT_TRUE(Ctrl()->GetDecOutputConfig(m_hDecoder, 3, &video, &format, &type));
    EXPECT_EQ(video, 2);
    EXPECT_EQ(format, static_cast<int>(kXga));
    EXPECT_EQ(type, 3);
    BrontelControl_FailNext("BRONTEL_MatrixGetDisplayCfg_V41", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Ctrl()->GetDecOutputConfig(m_hDecoder, 3, &video, &format, &type));
    EXPECT_EQ(StoredCode(), std::make_pair(1, static_cast<int>(BRONTEL_ERR_BUSY)));
    // A negative output is refused as an argument with (0, 3), which also replaces the device
    // error stored by the call before.
    EXPECT_FALSE(Ctrl()->GetDecOutputConfig(m_hDecoder, -2, &video, &format, &type));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 3));
}

TEST_F(TvwallCtrlOutputsTest, TheWorkStateComesFromTheDevice)
{
    std::vector<uint8_t> status(sizeof(BRONTEL_DECODER_STATUS), 0);
    CBrontelBlockBuilder::PutU32(status, 0, sizeof(BRONTEL_DECODER_STATUS));
    // One byte away from the length word is set, so a record with nothing but its size filled in
    // would not pass the comparison.
    status[100] = 0x5A;
    ASSERT_TRUE(BrontelControl_SetDecoderStatus(kDecoder, 8000, status));
    BRONTEL_DECODER_STATUS record;
    std::memset(&record, 0, sizeof(record));
    ASSERT_TRUE(Ctrl()->GetDecoderStatus(m_hDecoder, &record));
    // The record is compared as a whole: the controller hands the device's bytes on unchanged.
    EXPECT_EQ(Bytes(&record, sizeof(record)), status);

    BrontelControl_FailNext("BRONTEL_MatrixGetDeviceStatus", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Ctrl()->GetDecoderStatus(m_hDecoder, &record));
    HDecoder empty;
    EXPECT_FALSE(Ctrl()->GetDecoderStatus(empty, &record));
}

TEST_F(TvwallCtrlOutputsTest, SoundIsSwitchedForOneWindow)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 2, 3);
    // Window 1 is marked beforehand to show that switching window 3 leaves its flag alone.
    ASSERT_TRUE(Info(id)->SetSubWindowFlag2(1, true));
    ASSERT_TRUE(Ctrl()->SetDecOutputSoundSwitch(id, true));
    std::vector<uint8_t> after = Display(kDecoder, 2);
    EXPECT_EQ(after[4], 1);
    // The device counts windows from 1 here: window 3 is sent as 4.
    EXPECT_EQ(after[5], 4);
    EXPECT_TRUE(Flag2(id, 3));
    EXPECT_TRUE(Flag2(id, 1));  // the other windows keep theirs
    EXPECT_TRUE(Ctrl()->GetDecOutputSoundSwitch(id));
    // The answer belongs to the selected window. After moving the selection to window 2, which was
    // not switched on, it is false.
    Info(id)->SetParam4(2);
    EXPECT_FALSE(Ctrl()->GetDecOutputSoundSwitch(id));

    // Off names the window too.
    ASSERT_TRUE(Ctrl()->SetDecOutputSoundSwitch(id, false));
    after = Display(kDecoder, 2);
    EXPECT_EQ(after[4], 0);
    // Window 2 is sent as 3, so switching off also replaces the window number the device held.
    EXPECT_EQ(after[5], 3);
    EXPECT_FALSE(Flag2(id, 2));

    BrontelControl_FailNext("BRONTEL_MatrixSetDisplayCfg_V41", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Ctrl()->SetDecOutputSoundSwitch(id, true));
    EXPECT_EQ(StoredCode(), std::make_pair(1, static_cast<int>(BRONTEL_ERR_BUSY)));
    // The flag is set after the device has accepted the write, so a refusal leaves it as it was.
    EXPECT_FALSE(Flag2(id, 2));
    // 16 is one past the last window, and the call must end before it reads or writes the display
    // configuration.
    Info(id)->SetParam4(16);
    BrontelControl_ClearJournal();
    EXPECT_FALSE(Ctrl()->SetDecOutputSoundSwitch(id, true));
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(TvwallCtrlOutputsTest, AWindowsUsageIsStoredInItsRegionRow)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 1, 0);
    Korvane::CHandle<Korvane::CDecOutput> output;
    ASSERT_TRUE(m_hDecoder->FindOutputByNo(1, output));
    const int lsh = output->GetOutputData().uLsh;
    // The row has to exist beforehand: the controller updates it and does not insert a missing
    // one, as the end of this test shows.
    WallTestRows::AddRegion(lsh, 2, 0);
    const std::string usage =
        "SELECT Usage FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = " + std::to_string(lsh) +
        " AND RegionNo = 2;";

    // The stored number is not the argument: 3 is stored as 1, 2 stays 2, and 1 or an unknown 7
    // gives 0. Since 1 follows 2, the 0 must have been written over a different value.
    struct Case {
        int usage;
        int stored;
    } cases[] = {{3, 1}, {2, 2}, {1, 0}, {7, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Ctrl()->SetMonitorRegionUsage(id, 2, c.usage)) << c.usage;
        EXPECT_EQ(TestDatabases::QueryResourceSysInt(usage), c.stored) << c.usage;
    }
    // The update leaves the row's other columns alone; the index is still the one it was added
    // with.
    EXPECT_EQ(TestDatabases::QueryResourceSysText("SELECT RegionIndex FROM TInfo_DecoderOutputRegion WHERE "
                                                  "RegionNo = 2;"),
              "2");

    // An area without a stored row: false, (0, 3) and no row written.
    const long long rows = TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_DecoderOutputRegion;");
    EXPECT_FALSE(Ctrl()->SetMonitorRegionUsage(id, 5, 2));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 3));
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_DecoderOutputRegion;"), rows);
    // Window 16 is out of range and is refused like the area without a row.
    EXPECT_FALSE(Ctrl()->SetMonitorRegionUsage(id, 16, 2));
}

TEST_F(TvwallCtrlOutputsTest, EnlargeAndRestoreNameTheWindow)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 4, 7);
    // "Enlarge": 2 then 1; "Restore": 2.
    ASSERT_TRUE(Ctrl()->MonitorRegionDiaplayControl(id, 2));
    ASSERT_TRUE(Ctrl()->MonitorRegionDiaplayControl(id, 1));
    const auto calls = Calls("BRONTEL_MatrixDiaplayControl");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].command, 2);
    // The channel of this call is the output's number, 4, not a decode channel; no channel had to
    // be joined into the window.
    EXPECT_EQ(calls[0].channel, 4);
    // Command 2 acts on the output as a whole and sends window 0. Command 1 sends the window
    // counted from 1, so window 7 becomes 8.
    EXPECT_EQ(U32(calls[0].in, 0), 0u);
    EXPECT_EQ(calls[1].command, 1);
    EXPECT_EQ(U32(calls[1].in, 0), 8u);

    BrontelControl_FailNext("BRONTEL_MatrixDiaplayControl", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Ctrl()->MonitorRegionDiaplayControl(id, 1));
    // A refusal by the device leaves no code here, unlike the sound switch, which stores the
    // device's error.
    EXPECT_EQ(StoredCode(), std::make_pair(-1, -1));
}

TEST_F(TvwallCtrlOutputsTest, ALogoUpToTheLimitIsUploadedToTheWindowsChannel)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 1, 2);
    JoinChannel(kDecoder, 1, 2, 6);
    // The buffer is one byte longer than the limit, so the call with the size above it still
    // points at real memory.
    std::vector<char> picture(BRONTEL_LOGO_MAX_SIZE + 1, 'L');
    picture[0] = 'B';

    ASSERT_TRUE(Ctrl()->MonitorUpdateLogo(id, 40, 30, true, BRONTEL_LOGO_MAX_SIZE, picture.data()));
    auto uploads = Calls("BRONTEL_UploadLogo");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].channel, 6);
    const std::vector<uint8_t>& in = uploads[0].in;
    // The picture follows a header of 28 bytes: the position in the words at 0 and 4, the switch
    // in byte 16 and the picture's size at 24.
    ASSERT_EQ(in.size(), 28u + BRONTEL_LOGO_MAX_SIZE);
    EXPECT_EQ(U32(in, 0), 40u);
    EXPECT_EQ(U32(in, 4), 30u);
    EXPECT_EQ(in[16], 1);
    EXPECT_EQ(U32(in, 24), static_cast<uint32_t>(BRONTEL_LOGO_MAX_SIZE));
    EXPECT_TRUE(Zero(in, 8, 16));
    EXPECT_TRUE(Zero(in, 17, 24));
    // The marked first byte stands right behind the header, so the picture was copied from its
    // start.
    EXPECT_EQ(in[28], 'B');

    // Too big, off the screen or without a picture: refused before any call.
    BrontelControl_ClearJournal();
    // One byte above the limit is refused, while the limit itself was accepted above.
    EXPECT_FALSE(Ctrl()->MonitorUpdateLogo(id, 40, 30, false, BRONTEL_LOGO_MAX_SIZE + 1, picture.data()));
    EXPECT_FALSE(Ctrl()->MonitorUpdateLogo(id, -1, 30, false, 10, picture.data()));
    EXPECT_FALSE(Ctrl()->MonitorUpdateLogo(id, 40, -1, false, 10, picture.data()));
    EXPECT_FALSE(Ctrl()->MonitorUpdateLogo(id, 40, 30, false, 10, nullptr));
    EXPECT_TRUE(BrontelControl_Journal().empty());

    ASSERT_TRUE(Ctrl()->MonitorLogoSwitch(id, 1));
    BrontelDecodeChannel state;
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 6, state));
    // The command number reaches the channel unchanged, on the same channel 6 that took the
    // picture.
    EXPECT_EQ(state.logoCommand, 1u);
    ASSERT_TRUE(Ctrl()->MonitorLogoSwitch(id, 2));
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 6, state));
    EXPECT_EQ(state.logoCommand, 2u);

    // No channel joined into the window: (0, 2), nothing sent.
    JoinChannel(kDecoder, 1, 2, 0);
    // Cleared so that the two earlier switches do not count in the check for an empty list below.
    BrontelControl_ClearJournal();
    EXPECT_FALSE(Ctrl()->MonitorLogoSwitch(id, 1));
    EXPECT_EQ(StoredCode(), std::make_pair(0, 2));
    EXPECT_TRUE(Calls("BRONTEL_LogoSwitch").empty());
}

TEST_F(TvwallCtrlOutputsTest, ABoardsLogoGoesThroughItsOwnLogin)
{
    const char* const boardA = "198.51.100.51";
    const char* const boardB = "198.51.100.52";
    // Both boards are logged in and share matrix 4, so either login could be used and the test can
    // tell which one was.
    HDecoder a = AddDecoder(DecoderDesc(boardA, 102), true, 4, 1);
    HDecoder b = AddDecoder(DecoderDesc(boardB, 102), true, 4, 2);
    const MONITORINFO_ID id = PlainMonitor(a, 1, 0);
    // The window of board A names channel 3 in slot 2, which is board B's. The logo calls still go
    // to the login of the monitor's own decoder, while a decoding start goes to the board in the
    // slot.
    JoinChannel(boardA, 1, 0, 3, 2);
    BrontelControl_ClearJournal();
    const char picture[] = "BM";
    ASSERT_TRUE(Ctrl()->MonitorUpdateLogo(id, 0, 0, false, 2, picture));
    ASSERT_TRUE(Ctrl()->MonitorLogoSwitch(id, 1));
    EXPECT_EQ(Calls("BRONTEL_UploadLogo").at(0).loginId, a->GetUserID());
    EXPECT_EQ(Calls("BRONTEL_LogoSwitch").at(0).loginId, a->GetUserID());
    // If the two logins were equal, the checks above would hold for either board and prove
    // nothing.
    EXPECT_NE(a->GetUserID(), b->GetUserID());
}

TEST_F(TvwallCtrlOutputsTest, APictureShiftAddressesTheSelectedCellOfABigScreen)
{
    std::vector<MONITORINFO_ID> cells;
    // Cell i sits in row i / 2 and column i % 2 and uses output i + 1, so cells 0 to 3 fill the
    // screen row by row on outputs 1 to 4.
    for (int i = 0; i < 4; ++i)
        cells.push_back(PlainMonitor(m_hDecoder, i + 1, 0, i / 2, i % 2));
    tagMonitorCreateData data;
    data.iScreenLsh = m_iScreen;
    data.enumInfoType = enumDecoderMainMonitor;
    data.struRowColumn = tagRowColumn(2, 2);
    data.vecCellIDs = cells;
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    data.struDecoderJoinScreenData.iDecoderKey = m_hDecoder->GetDecoderID();
    data.struDecoderJoinScreenData.iScreenNo = 0;
    // The big screen itself is on output 1, so a shift sent to output 4 can only come from the
    // chosen cell.
    data.struDecoderJoinScreenData.iOutputNo = 1;
    data.struDecoderJoinScreenData.iValue = 1;
    const MONITORINFO_ID big = TvwallFactory::GetInstance()->CreateMonitor(data);
    ASSERT_TRUE(big.IsValid());

    // The selection is an index into the cells, 0 to 3 here. 4 is one past the end and must send
    // nothing.
    Info(big)->SetParam4(4);
    EXPECT_FALSE(Ctrl()->MonitorPicAdjust(big, 3, 12));
    EXPECT_TRUE(Calls("BRONTEL_MatrixPicAdjust").empty());
    Info(big)->SetParam4(3);
    ASSERT_TRUE(Ctrl()->MonitorPicAdjust(big, 3, 12));
    const auto calls = Calls("BRONTEL_MatrixPicAdjust");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channel, 4);  // the fourth cell's output
    EXPECT_EQ(calls[0].command, 3);
    // The amount travels as a word in the data, while the direction is the command number of the
    // call.
    EXPECT_EQ(U32(calls[0].in, 0), 12u);

    // A plain monitor has no cells of its own.
    EXPECT_FALSE(Ctrl()->MonitorPicAdjust(cells[0], 3, 12));
    BrontelControl_FailNext("BRONTEL_MatrixPicAdjust", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Ctrl()->MonitorPicAdjust(big, 1, 2));
}

TEST_F(TvwallCtrlOutputsTest, ARowWriteThatFailsIsAFalseResult)
{
    const MONITORINFO_ID id = PlainMonitor(m_hDecoder, 1, 0);
    Korvane::CHandle<Korvane::CDecOutput> output;
    ASSERT_TRUE(m_hDecoder->FindOutputByNo(1, output));
    const int lsh = output->GetOutputData().uLsh;
    WallTestRows::AddRegion(lsh, 2, 0);
    // The trigger makes SQLite abort each UPDATE of the table. It is created after the region row
    // is added, and reading still works, so the failure comes exactly at the controller's write.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse_region BEFORE UPDATE ON TInfo_DecoderOutputRegion "
        "BEGIN SELECT RAISE(ABORT, 'read only'); END;");
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse_output BEFORE UPDATE ON TInfo_DecoderOutput "
        "BEGIN SELECT RAISE(ABORT, 'read only'); END;");

    // It starts as true, so the check for false holds only if the call returned and gave that
    // answer; a database exception that escaped would leave it true.
    bool result = true;
    EXPECT_NO_THROW(result = Ctrl()->SetMonitorRegionUsage(id, 2, 2));
    EXPECT_FALSE(result);
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT Usage FROM TInfo_DecoderOutputRegion WHERE RegionNo = 2;"), 0);

    // The device takes the formats; the name stays as its row holds it, in memory too.
    result = true;
    EXPECT_NO_THROW(result = Ctrl()->ModifyDecoderOutput(m_hDecoder, 1, "Lobby", 2, kXga, 2));
    EXPECT_FALSE(result);
    EXPECT_EQ(FieldText(output->GetOutputData().szName), "VGA01");
    EXPECT_EQ(TestDatabases::QueryResourceSysText(
                  "SELECT Name FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(lsh) + ";"),
              "VGA01");
}
