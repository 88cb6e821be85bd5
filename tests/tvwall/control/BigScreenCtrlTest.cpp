// The big-screen controller against simulated matrices and decoders: joins under the write-and-confirm rule,
// reads, modifications and clears, the main board's display, and the rove windows of matrix big screens.
#include "../WallCtrlTestSupport.h"

#include "data/MatrixDataProcess.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CMatrixDev.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/RoveMonitor.h"
#include "tvwall/canvas/TvwallScene.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

const char* const kMatrix = "198.51.100.90";
const char* const kBoard = "198.51.100.91";
const char* const kDecoder = "198.51.100.95";

// Gives cells with positions counted from 1 and outputs that run 9, 10, 11, 12 and start again:
// index 5 gets position 6 and output 10. A count of 0 gives an empty list.
std::vector<tagBRONTEL_SINGLESCREENCFG> Cells(int count, int slot = 0)
{
    std::vector<tagBRONTEL_SINGLESCREENCFG> cells(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::memset(&cells[static_cast<size_t>(i)], 0, sizeof(tagBRONTEL_SINGLESCREENCFG));
        cells[static_cast<size_t>(i)].byPosition = static_cast<uint8_t>(i + 1);
        cells[static_cast<size_t>(i)].bySlot = static_cast<uint8_t>(slot);
        cells[static_cast<size_t>(i)].byOutputNo = static_cast<uint8_t>(9 + i % 4);
    }
    return cells;
}

// The channels of the big-screen writes since the journal was last cleared, in the order of the
// calls. Writes with other commands, such as those for rove windows, are left out.
std::vector<int> JoinWriteChannels()
{
    std::vector<int> channels;
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_SetDVRConfig"))
        if (call.command == BRONTEL_SET_BIGSCREEN_CFG) channels.push_back(call.channel);
    return channels;
}

// Looks at what the simulated device holds, past the controller. These looks do not appear in the
// journal, so tests may mix them with counts of calls.
std::vector<uint8_t> BigScreenBlock(const char* address, int channel)
{
    return BrontelControl_GetConfig(address, 8000, BRONTEL_GET_BIGSCREEN_CFG, channel);
}

// A failure of the next big-screen write; with apply the device takes the write all the same.
void FailJoinWrite(unsigned int error, bool apply)
{
    BrontelFailure rule;
    rule.function = "BRONTEL_SetDVRConfig";
    rule.command = BRONTEL_SET_BIGSCREEN_CFG;
    rule.error = error;
    rule.apply = apply;
    BrontelControl_InjectFailure(rule);
}

// The window list of one screen as the matrix holds it, to compare with what the controller sent.
BRONTEL_ALLWINCFG WindowList(int screen)
{
    BRONTEL_ALLWINCFG list;
    const std::vector<uint8_t> block = BrontelControl_GetConfig(kMatrix, 8000, BRONTEL_GET_ALLWINCFG, screen);
    EXPECT_EQ(block.size(), sizeof(list));
    // The copy is limited to the smaller of both sizes, because the EXPECT above lets the function
    // go on after a mismatch.
    std::memcpy(&list, block.data(), std::min(block.size(), sizeof(list)));
    return list;
}

}  // namespace

// Provides the matrix on demand rather than in SetUp, because each test chooses whether the matrix
// decodes by itself (1) or needs a main board (0).
class BigScreenCtrlTest : public WallCtrlFixture {
protected:
    // A matrix with two boards and four screens, stored and logged in, and its board in slot 1 in the
    // decoder manager.
    void AddMatrix(int reserveResources)
    {
        BrontelMatrixDesc desc;
        desc.address = kMatrix;
        desc.password = Password();
        desc.screenCount = 4;
        desc.signalCount = 8;
        desc.reserveResources = reserveResources;
        BrontelMatrixBoardDesc board;
        // One description serves for both boards, since push_back stores a copy: the first goes in
        // for slot 1, then slot, BNC and VGA are changed for the second.
        board.slot = 1;
        desc.boards.push_back(board);
        board.slot = 2;
        board.bnc = false;
        board.vga = true;
        desc.boards.push_back(board);
        std::string error;
        ASSERT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;
        _tagMatrix record;
        std::memset(&record, 0, sizeof(record));
        // The key is not known yet; AddMatrix puts it into the record, from where it is read
        // below.
        record.uLsh = -1;
        CopyToField(record.szMatrixName, "Wall matrix");
        CopyToField(record.szUserName, "admin");
        CopyToField(record.szUserPwd, Password());
        CopyToField(record.szDeviceIP, kMatrix);
        record.wPort = 8000;
        record.uMatrixType = 1;
        ASSERT_TRUE(MatrixDataProcess::AddMatrix(record));
        m_iMatrixKey = record.uLsh;
        // The manager is emptied and loaded again from the stored records, so that it knows the
        // matrix just added.
        CMatrixManage::GetInstance()->Clear();
        ASSERT_TRUE(CMatrixManage::GetInstance()->LoadAll());
        ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrixKey, m_hMatrix));
        ASSERT_TRUE(m_hMatrix->Login());
        // Only the board in slot 1 becomes a decoder, tied to the matrix by key and slot. The one
        // in slot 2 exists on the device alone, which a later test relies on.
        m_hBoard = AddDecoder(DecoderDesc(kBoard, 102), true, m_iMatrixKey, 1);
        ASSERT_TRUE(m_hBoard->IsLogin());
        // The logins and reads of the preparation are dropped, so a test counts its own calls
        // only.
        BrontelControl_ClearJournal();
    }

    // The entries the program keeps for itself, as opposed to BigScreenBlock, which shows the
    // device's side.
    std::vector<tagDeviceBigScreenInfo> MatrixEntries() const
    {
        std::vector<tagDeviceBigScreenInfo> list;
        m_hMatrix->GetBigScreenMgr()->GetDeviceBigScreens(list);
        return list;
    }

    static CBigScreenCtrl* Big() { return CBigScreenCtrl::GetInstance(); }

    // Stays -1 until AddMatrix has stored the record.
    int m_iMatrixKey = -1;
    Korvane::CHandle<CMatrixDev> m_hMatrix;
    HDecoder m_hBoard;
};

TEST_F(BigScreenCtrlTest, AMatrixThatDecodesByItselfGetsNoMainBoard)
{
    AddMatrix(1);
    // Slot, channel and output go both ways: they carry the wish in and the result out.
    int slot = 1;
    int channel = 0;
    int output = -1;
    ASSERT_TRUE(
        Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 2, tagRowColumn(2, 2), Cells(4, 1), &slot, &channel, &output));
    const auto writes = Calls("BRONTEL_SetDVRConfig");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].channel, 2);
    const std::vector<uint8_t>& in = writes[0].in;
    // The record is a head of 16 bytes, 100 cells of 12 bytes and 16 bytes at the end: 16 + 1200 +
    // 16 = 1232.
    ASSERT_EQ(in.size(), 1232u);
    EXPECT_EQ(U32(in, 0), 1232u);
    // Bytes 4 to 6 are the use flag, the rows and the columns.
    EXPECT_EQ(in[4], 1);
    EXPECT_EQ(in[5], 2);
    EXPECT_EQ(in[6], 2);
    // For a matrix this byte holds the slot of the main board. The caller asked for slot 1, but
    // 255 is written as this matrix needs no board.
    EXPECT_EQ(in[7], 255);
    EXPECT_TRUE(Zero(in, 8, 16));
    for (size_t i = 0; i < 4; ++i) {
        // Cell i starts at 16 + 12 * i with position, slot and output; the third cell, for
        // example, begins at byte 40 with position 3 and output 11.
        EXPECT_EQ(in[16 + 12 * i], i + 1);
        EXPECT_EQ(in[17 + 12 * i], 1);
        EXPECT_EQ(in[18 + 12 * i], 9 + i);
        EXPECT_TRUE(Zero(in, 19 + 12 * i, 28 + 12 * i));
    }
    EXPECT_TRUE(Zero(in, 16 + 12 * 4, 1232));
    // With no main board there is no display to set up.
    EXPECT_TRUE(Calls("BRONTEL_MatrixSetDisplayCfg_V41").empty());
    // What the device reports comes back: slot 255, no output, no board behind it.
    EXPECT_EQ(slot, 255);
    EXPECT_EQ(output, 0);
    // The 0 passed in comes back as 1, whereas the channels 2 and 3 used in other tests come back
    // unchanged.
    EXPECT_EQ(channel, 1);
    EXPECT_EQ(Calls("BRONTEL_GetDVRConfig").size(), 1u);  // the read-back
    // The pause belongs to the confirmation after error 10 and is not made when the write
    // succeeds.
    EXPECT_TRUE(CPauseLog::Pauses().empty());

    const auto entries = MatrixEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].bState);
    EXPECT_EQ(entries[0].uMatrixLsh, m_iMatrixKey);
    // A matrix entry names no decoder; the entries of decoder screens have it the other way round.
    EXPECT_EQ(entries[0].uDecLsh, 0);
    EXPECT_EQ(entries[0].uScreenIndex, 2);
    EXPECT_EQ(entries[0].uValue1, 1);
    // The entry keeps the whole record as the device holds it, byte for byte.
    EXPECT_EQ(std::vector<uint8_t>(entries[0].struJoinInfo, entries[0].struJoinInfo + 1232),
              BigScreenBlock(kMatrix, 2));
}

TEST_F(BigScreenCtrlTest, AMatrixJoinDecodesOnTheMainBoardAndClearingReleasesIt)
{
    // With 0 the matrix has no decoding of its own, so the board in slot 1 has to show the
    // picture.
    AddMatrix(0);
    Korvane::CHandle<Korvane::CDecOutput> first = m_hBoard->GetOutputAt(0);
    ASSERT_FALSE(first.Empty());
    const int boardOutput = first->GetOutputData().uOutputNo;
    int slot = 1;
    int channel = 3;
    int output = -1;
    ASSERT_TRUE(
        Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 1, tagRowColumn(1, 2), Cells(2, 1), &slot, &channel, &output));
    std::vector<uint8_t> display = Display(kBoard, boardOutput);
    EXPECT_EQ(U32(display, 12), 1u);
    // The channel asked for, 3, is put on the first output of the main board.
    EXPECT_EQ(display[16], 3);
    EXPECT_EQ(display[56], 1);
    // Now the real slot is in the record, not 255.
    EXPECT_EQ(BigScreenBlock(kMatrix, 1)[7], 1);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(channel, 3);
    EXPECT_EQ(output, 9);  // the device named none: the first output of the BNC board in slot 1

    // A board that is not there: no join.
    slot = 2;
    // The first join has left its write in the journal, which would hide whether the next call
    // writes.
    BrontelControl_ClearJournal();
    // Slot 2 has a board on the device, but none among the decoders. The join needs the decoder
    // behind the slot and gives up before it writes.
    EXPECT_FALSE(
        Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 3, tagRowColumn(1, 1), Cells(1), &slot, &channel, &output));
    EXPECT_TRUE(JoinWriteChannels().empty());

    // The clear releases the main board's window and drops the entry.
    ASSERT_EQ(MatrixEntries().size(), 1u);
    ASSERT_TRUE(Big()->ClearJoinConfig_Matrix(m_iMatrixKey, 1));
    // A clear resets the use flag in the device's record.
    EXPECT_EQ(BigScreenBlock(kMatrix, 1)[4], 0);
    display = Display(kBoard, boardOutput);
    EXPECT_EQ(U32(display, 12), 0u);
    EXPECT_TRUE(Zero(display, 16, 52));
    EXPECT_TRUE(Zero(display, 56, 128));
    EXPECT_TRUE(MatrixEntries().empty());
}

// After error 10 the controller waits a second and reads the screen back, and only that read
// decides. Any other error is final, even if the device took the write.
TEST_F(BigScreenCtrlTest, AJoinRefusedWithError10CountsOnlyWhenTheDeviceHoldsIt)
{
    AddMatrix(1);
    struct Case {
        const char* what;
        unsigned int error;
        bool apply;
        bool readFails;
        bool joined;
        size_t pauses;
    } cases[] = {
        {"error 10, the device took it", BRONTEL_ERR_TIMEOUT, true, false, true, 1},
        {"error 10, the device did not", BRONTEL_ERR_TIMEOUT, false, false, false, 1},
        {"error 10, the read fails", BRONTEL_ERR_TIMEOUT, true, true, false, 1},
        {"another error", BRONTEL_ERR_BUSY, true, false, false, 0},
    };
    int screen = 0;
    // Each case has a screen of its own, 0 to 3, so an entry left by an earlier case cannot be
    // taken for its result.
    for (const Case& c : cases) {
        CPauseLog::Pauses().clear();
        FailJoinWrite(c.error, c.apply);
        // Fails the read that should confirm the write. The device holds the join, yet without
        // proof it counts as failed and is not listed.
        if (c.readFails) BrontelControl_FailNext("BRONTEL_GetDVRConfig", BRONTEL_ERR_BUSY, 1);
        int slot = 1;
        int channel = 2;
        int output = -1;
        EXPECT_EQ(Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, screen, tagRowColumn(1, 3), Cells(3, 1), &slot,
                                                     &channel, &output),
                  c.joined)
            << c.what;
        // One entry of 1000 ms for each expected pause, so both the number and the length are
        // compared.
        EXPECT_EQ(CPauseLog::Pauses(), std::vector<unsigned int>(c.pauses, 1000u)) << c.what;
        bool listed = false;
        for (const auto& entry : MatrixEntries())
            listed = listed || entry.uScreenIndex == screen;
        EXPECT_EQ(listed, c.joined) << c.what;
        if (c.joined) {
            EXPECT_EQ(slot, 255) << c.what;  // from the record read
            EXPECT_EQ(channel, 2) << c.what;
        }
        ++screen;
    }
}

TEST_F(BigScreenCtrlTest, TheCellListFillsAtMostOneRecord)
{
    AddMatrix(1);
    int slot = 0;
    int channel = 1;
    int output = 0;
    ASSERT_TRUE(Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 0, tagRowColumn(1, 1), {}, &slot, &channel, &output));
    // A join without cells is accepted and leaves the whole cell area zero.
    EXPECT_TRUE(Zero(BigScreenBlock(kMatrix, 0), 16, 1232));

    ASSERT_TRUE(Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 1, tagRowColumn(10, 10), Cells(100), &slot, &channel,
                                                   &output));
    const std::vector<uint8_t> full = BigScreenBlock(kMatrix, 1);
    // The last of the 100 cells starts at 16 + 12 * 99 = 1204. Its output is 9 + 99 % 4 = 12, and
    // the area ends at 1216.
    EXPECT_EQ(full[16 + 12 * 99], 100);
    EXPECT_EQ(full[18 + 12 * 99], 9 + 99 % 4);
    EXPECT_TRUE(Zero(full, 1216, 1232));

    BrontelControl_ClearJournal();
    EXPECT_FALSE(Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 2, tagRowColumn(10, 11), Cells(101), &slot, &channel,
                                                    &output));
    // One cell more than the record holds is refused before the device is called at all, so
    // nothing is cut off silently.
    EXPECT_TRUE(BrontelControl_Journal().empty());

    // A screen whose entry is listed keeps the older entry.
    ASSERT_TRUE(
        Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 1, tagRowColumn(1, 2), Cells(2), &slot, &channel, &output));
    for (const auto& entry : MatrixEntries()) {
        if (entry.uScreenIndex == 1) {
            // Byte 5 is the number of rows: the first join of this screen had 10, the second,
            // which also succeeded, only 1.
            EXPECT_EQ(entry.struJoinInfo[5], 10);
        }
    }
}

TEST_F(BigScreenCtrlTest, AMatrixReadAndClear)
{
    AddMatrix(1);
    int slot = 0;
    int channel = 1;
    int output = 0;
    ASSERT_TRUE(
        Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 3, tagRowColumn(2, 1), Cells(2), &slot, &channel, &output));
    tagBRONTEL_BIGSCREENCFG join;
    std::memset(&join, 0, sizeof(join));
    ASSERT_TRUE(Big()->GetJoinScreenInfo_Matrix(m_iMatrixKey, 3, &join));
    EXPECT_EQ(join.byRows, 2);
    std::map<int, tagBRONTEL_BIGSCREENCFG> all;
    // A leftover under a key that is no screen of this matrix: the read has to empty the map
    // before it fills in screens 0 to 3.
    all[9] = join;
    ASSERT_TRUE(Big()->GetAllJoinScreenInfo_Matrix(m_iMatrixKey, all));
    ASSERT_EQ(all.size(), 4u);  // the matrix has four screens
    EXPECT_EQ(all[3].byColumns, 1);
    EXPECT_EQ(all.count(9), 0u);

    // A failed read clears nothing; a refused write keeps the entry.
    BrontelControl_FailNext("BRONTEL_GetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Big()->ClearJoinConfig_Matrix(m_iMatrixKey, 3));
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Big()->ClearJoinConfig_Matrix(m_iMatrixKey, 3));
    EXPECT_EQ(MatrixEntries().size(), 1u);
    // The device still has the screen in use, so the entry kept matches it.
    EXPECT_EQ(BigScreenBlock(kMatrix, 3)[4], 1);
    ASSERT_TRUE(Big()->ClearJoinConfig_Matrix(m_iMatrixKey, 3));
    EXPECT_TRUE(MatrixEntries().empty());
    EXPECT_FALSE(Big()->ClearJoinConfig_Matrix(m_iMatrixKey, -1));
}

TEST_F(BigScreenCtrlTest, NothingReachesADeviceThatIsNotLoggedIn)
{
    AddMatrix(1);
    m_hMatrix->Logout();
    HDecoder decoder = AddDecoder(DecoderDesc(kDecoder, 701), false);
    // Cleared after the logout, which may itself have called the device.
    BrontelControl_ClearJournal();
    int slot = 0;
    int channel = 1;
    int output = 0;
    tagBRONTEL_BIGSCREENCFG join;
    std::memset(&join, 0, sizeof(join));
    BRONTEL_ALLWINCFG windows;
    std::map<int, tagBRONTEL_BIGSCREENCFG> all;
    const QRect rect(0, 0, 10, 10);
    // The login helpers report a missing login with -1 and do not log in on their own.
    EXPECT_EQ(Big()->LoginMatrix(m_iMatrixKey), -1);
    EXPECT_EQ(Big()->LoginDecoder(decoder->GetDecoderID()), -1);
    EXPECT_FALSE(
        Big()->SetDecoderJoinConfig_Matrix(m_iMatrixKey, 0, tagRowColumn(1, 1), Cells(1), &slot, &channel, &output));
    EXPECT_FALSE(Big()->ClearJoinConfig_Matrix(m_iMatrixKey, 0));
    EXPECT_FALSE(Big()->GetJoinScreenInfo_Matrix(m_iMatrixKey, 0, &join));
    EXPECT_FALSE(Big()->GetAllJoinScreenInfo_Matrix(m_iMatrixKey, all));
    EXPECT_FALSE(Big()->GetRoveScreenInfo(m_iMatrixKey, 0, &windows));
    EXPECT_FALSE(Big()->OpenRoveWindow(m_iMatrixKey, 0, 1, 0, rect, rect));
    EXPECT_FALSE(Big()->MoveRoveWindow(m_iMatrixKey, 0, 0, rect, rect));
    EXPECT_FALSE(Big()->RaiseRoveWindow(m_iMatrixKey, 0, 0));
    EXPECT_FALSE(Big()->ClearRoveWindowByLayerIdex(m_iMatrixKey, 0, 0));
    EXPECT_FALSE(Big()->ClearJoinConfig_Decoder(decoder->GetDecoderID(), 0));
    EXPECT_FALSE(Big()->GetJoinScreenInfo(decoder->GetDecoderID(), 0, &join));
    EXPECT_FALSE(Big()->ModifyDecoderScreenInfo(decoder->GetDecoderID(), 0, &join));
    // Not a single call was made, not even an attempt to log in: each command checks the login
    // before anything else.
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_FALSE(m_hMatrix->IsLoggedIn());
    EXPECT_FALSE(decoder->IsLogin());
}

// Adds a decoder of its own whose big screens are numbered from 1, and gives its output 3 a
// picture and formats for the joins to pick up.
class BigScreenCtrlDecoderTest : public BigScreenCtrlTest {
protected:
    void SetUp() override
    {
        BigScreenCtrlTest::SetUp();
        BrontelDecoderDesc desc = DecoderDesc(kDecoder, 701);
        desc.joinableBigScreens = 4;
        desc.firstBigScreen = 1;
        m_hDecoder = AddDecoder(desc);
        ASSERT_TRUE(m_hDecoder->IsLogin());
        m_bigScreen = DecoderBigScreen(m_hDecoder, 3, 1);
        // The block is read, changed in two places and written back, so the rest of the output's
        // settings stay. The values are distinctive enough to be recognised in the join record
        // later.
        std::vector<uint8_t> display = Display(kDecoder, 3);
        display[7] = 2;
        CBrontelBlockBuilder::PutU32(display, 8, 67207228);
        ASSERT_TRUE(BrontelControl_SetDisplayConfig(kDecoder, 8000, 3, display));
        // Channel 5 goes into window 0 of output 3, the window a join takes its source from.
        JoinChannel(kDecoder, 3, 0, 5);
        BrontelControl_ClearJournal();
    }

    // A 1 x 2 decoder big screen over two outputs from the first, on cells (row, 0) and (row, 1).
    MONITORINFO_ID DecoderBigScreen(const HDecoder& decoder, int firstOutput, int row)
    {
        // The two cells are consecutive outputs side by side in one row. Their places must be
        // free, so a second big screen in the same test needs another row.
        const MONITORINFO_ID first = PlainMonitor(decoder, firstOutput, 0, row, 0);
        const MONITORINFO_ID second = PlainMonitor(decoder, firstOutput + 1, 0, row, 1);
        tagMonitorCreateData data;
        data.iScreenLsh = m_iScreen;
        data.enumInfoType = enumDecoderMainMonitor;
        data.struRowColumn = tagRowColumn(1, 2);
        data.vecCellIDs = {first, second};
        data.iRowIndex = row;
        data.iColumnIndex = 0;
        data.struDecoderJoinScreenData.iDecoderKey = decoder->GetDecoderID();
        data.struDecoderJoinScreenData.iScreenNo = 1;
        data.struDecoderJoinScreenData.iOutputNo = firstOutput;
        data.struDecoderJoinScreenData.iValue = 5;
        const MONITORINFO_ID big = TvwallFactory::GetInstance()->CreateMonitor(data);
        EXPECT_TRUE(big.IsValid());
        return big;
    }

    std::vector<tagDeviceBigScreenInfo> DecoderEntries() const
    {
        std::vector<tagDeviceBigScreenInfo> list;
        m_hDecoder->GetBigScreenMgr()->GetDeviceBigScreens(list);
        return list;
    }

    // Separate from m_hBoard, which belongs to a matrix.
    HDecoder m_hDecoder;
    MONITORINFO_ID m_bigScreen;
};

TEST_F(BigScreenCtrlDecoderTest, ADecoderJoinTakesItsSourceAndFormatsFromTheOutput)
{
    int channel = -1;
    int output = -1;
    int error = 0;
    ASSERT_TRUE(
        Big()->SetDecoderJoinConfig_Decoder(m_bigScreen, 1, tagRowColumn(1, 2), Cells(2), &channel, &output, &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(channel, 5);
    EXPECT_EQ(output, 3);
    EXPECT_EQ(JoinWriteChannels(), std::vector<int>{2});  // the screen number + the base 1
    const std::vector<uint8_t> in = Calls("BRONTEL_SetDVRConfig").at(0).in;
    EXPECT_EQ(U32(in, 0), 1232u);
    EXPECT_EQ(in[4], 1);
    EXPECT_EQ(in[5], 1);
    EXPECT_EQ(in[6], 2);
    // In a decoder's record this byte is the source channel, where a matrix has the slot of its
    // main board.
    EXPECT_EQ(in[7], 5);
    EXPECT_EQ(in[8], 0);
    // Bytes 9 and 12 repeat what the fixture put at bytes 7 and 8 of the output's display block.
    EXPECT_EQ(in[9], 2);
    EXPECT_EQ(U32(in, 12), 67207228u);
    EXPECT_EQ(in[16], 1);
    EXPECT_EQ(in[28], 2);
    // Two cells of 12 bytes after the 16 of the head end at byte 40.
    EXPECT_TRUE(Zero(in, 40, 1232));
    EXPECT_EQ(Calls("BRONTEL_GetDVRConfig").size(), 0u);  // no read-back after a write that succeeded

    const auto entries = DecoderEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].bState);
    EXPECT_EQ(entries[0].uMatrixLsh, 0);
    EXPECT_EQ(entries[0].uDecLsh, m_hDecoder->GetDecoderID());
    EXPECT_EQ(entries[0].uScreenIndex, 1);
    EXPECT_EQ(entries[0].uValue1, 5);
    EXPECT_EQ(entries[0].uOutputNo, 3);
    // As nothing is read back here, the entry holds the record that was sent.
    EXPECT_EQ(std::vector<uint8_t>(entries[0].struJoinInfo, entries[0].struJoinInfo + 1232), in);

    // Nothing joined into window 0 of the output: -1 and no write.
    JoinChannel(kDecoder, 3, 0, 0);
    BrontelControl_ClearJournal();
    EXPECT_FALSE(
        Big()->SetDecoderJoinConfig_Decoder(m_bigScreen, 2, tagRowColumn(1, 2), Cells(2), &channel, &output, &error));
    // -1 marks a join that failed for want of a source. A write refused by the device leaves the
    // error at 0, as the next test shows.
    EXPECT_EQ(error, -1);
    EXPECT_TRUE(JoinWriteChannels().empty());
}

TEST_F(BigScreenCtrlDecoderTest, ADecoderJoinRefusedWithError10IsConfirmedByReading)
{
    int channel = -1;
    int output = -1;
    int error = 0;
    FailJoinWrite(BRONTEL_ERR_TIMEOUT, false);
    EXPECT_FALSE(
        Big()->SetDecoderJoinConfig_Decoder(m_bigScreen, 0, tagRowColumn(1, 2), Cells(2), &channel, &output, &error));
    EXPECT_EQ(error, 0);
    // Even a join that ends in failure has waited once, because the read after the pause is what
    // settles it.
    EXPECT_EQ(CPauseLog::Pauses(), std::vector<unsigned int>{1000u});
    EXPECT_TRUE(DecoderEntries().empty());

    FailJoinWrite(BRONTEL_ERR_TIMEOUT, true);
    ASSERT_TRUE(
        Big()->SetDecoderJoinConfig_Decoder(m_bigScreen, 0, tagRowColumn(1, 2), Cells(2), &channel, &output, &error));
    // The log is not cleared between the two joins, so this is one pause for each.
    EXPECT_EQ(CPauseLog::Pauses().size(), 2u);
    const auto entries = DecoderEntries();
    ASSERT_EQ(entries.size(), 1u);
    // Screen 0 is kept on channel 0 + 1 = 1.
    EXPECT_EQ(std::vector<uint8_t>(entries[0].struJoinInfo, entries[0].struJoinInfo + 1232),
              BigScreenBlock(kDecoder, 1));
}

TEST_F(BigScreenCtrlDecoderTest, EveryCommandOfADecoderScreenGoesToTheScreenNumberPlusTheBase)
{
    // Screen 2 of decoders whose big screens start at 0 (counting as 1), 1 and 5: joined, read, modified
    // and cleared on the one channel where the device keeps it.
    struct Case {
        int base;
        int channel;
        int row;
    };
    int n = 0;
    // The channel is 2 + 1 = 3 for the bases 0 and 1 and 2 + 5 = 7 for base 5. The rows leave out
    // 1, where the fixture's own big screen lies.
    for (const Case& c : {Case{0, 3, 0}, Case{1, 3, 2}, Case{5, 7, 3}}) {
        SCOPED_TRACE(c.base);
        // A new device for each case, numbered on from the fixture's decoder.
        const std::string address = "198.51.100." + std::to_string(96 + n++);
        BrontelDecoderDesc desc = DecoderDesc(address, 701);
        desc.joinableBigScreens = 4;
        desc.firstBigScreen = c.base;
        HDecoder decoder = AddDecoder(desc);
        // The base is stored as the device reports it; a 0 is counted as 1 only when the channel
        // is worked out.
        ASSERT_EQ(decoder->GetDecoderData().uAbilityFlag2, c.base);
        JoinChannel(address, 1, 0, 6);
        const MONITORINFO_ID big = DecoderBigScreen(decoder, 1, c.row);
        BrontelControl_ClearJournal();

        const int key = decoder->GetDecoderID();
        int channel = -1;
        int output = -1;
        int error = 0;
        ASSERT_TRUE(
            Big()->SetDecoderJoinConfig_Decoder(big, 2, tagRowColumn(1, 2), Cells(2), &channel, &output, &error));
        EXPECT_EQ(BigScreenBlock(address.c_str(), c.channel)[4], 1);
        tagBRONTEL_BIGSCREENCFG join;
        std::memset(&join, 0, sizeof(join));
        // The structure carries its own size, which is filled in before it is handed over.
        join.dwSize = sizeof(join);
        ASSERT_TRUE(Big()->GetJoinScreenInfo(key, 2, &join));
        EXPECT_EQ(join.byUseFlag, 1);
        // The channel joined into the output, not the 5 noted in the big screen's creation data,
        // so the source really comes from the device.
        EXPECT_EQ(join.byMainSource, 6);
        join.dwDisplayFormat = 1234;
        ASSERT_TRUE(Big()->ModifyDecoderScreenInfo(key, 2, &join));
        EXPECT_EQ(U32(BigScreenBlock(address.c_str(), c.channel), 12), 1234u);
        ASSERT_TRUE(Big()->ClearJoinConfig_Decoder(key, 2));
        EXPECT_EQ(BigScreenBlock(address.c_str(), c.channel)[4], 0);

        std::vector<int> channels;
        for (const BrontelCall& call : BrontelControl_Journal())
            if (call.command == BRONTEL_GET_BIGSCREEN_CFG || call.command == BRONTEL_SET_BIGSCREEN_CFG)
                channels.push_back(call.channel);
        // Reading or writing on any other channel, or one call more or less, would change this
        // list.
        EXPECT_EQ(channels, std::vector<int>(5, c.channel));  // join, read, modify, clear's read and write
    }
}

TEST_F(BigScreenCtrlDecoderTest, ADecoderClearWhoseWriteFailsKeepsTheEntry)
{
    int channel = -1;
    int output = -1;
    int error = 0;
    ASSERT_TRUE(
        Big()->SetDecoderJoinConfig_Decoder(m_bigScreen, 1, tagRowColumn(1, 2), Cells(2), &channel, &output, &error));
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Big()->ClearJoinConfig_Decoder(m_hDecoder->GetDecoderID(), 1));
    EXPECT_EQ(DecoderEntries().size(), 1u);
    // Screen 1 is kept on channel 2, and the refused write has left it joined there.
    EXPECT_EQ(BigScreenBlock(kDecoder, 2)[4], 1);
    ASSERT_TRUE(Big()->ClearJoinConfig_Decoder(m_hDecoder->GetDecoderID(), 1));
    EXPECT_TRUE(DecoderEntries().empty());
    EXPECT_EQ(BigScreenBlock(kDecoder, 2)[4], 0);
}

TEST_F(BigScreenCtrlDecoderTest, ModifyingAScreenWritesTheCallersRecord)
{
    const int key = m_hDecoder->GetDecoderID();
    tagBRONTEL_BIGSCREENCFG join;
    std::memset(&join, 0, sizeof(join));
    join.dwSize = sizeof(join);
    // Reads the record first, so that the fields the test does not change go back as they were.
    ASSERT_TRUE(Big()->GetJoinScreenInfo(key, 0, &join));
    join.byVideoFormat = 1;
    join.dwDisplayFormat = 1234;
    ASSERT_TRUE(Big()->ModifyDecoderScreenInfo(key, 0, &join));
    EXPECT_EQ(JoinWriteChannels(), std::vector<int>{1});
    EXPECT_EQ(BigScreenBlock(kDecoder, 1)[9], 1);
    EXPECT_EQ(U32(BigScreenBlock(kDecoder, 1), 12), 1234u);

    // Refused: false, so the dialog shows its failure.
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_BUSY, 1);
    join.byVideoFormat = 2;
    EXPECT_FALSE(Big()->ModifyDecoderScreenInfo(key, 0, &join));
    // A plain refusal is final: no pause is made.
    EXPECT_TRUE(CPauseLog::Pauses().empty());

    // Error 10: what the device holds decides, and the record holds it afterwards.
    FailJoinWrite(BRONTEL_ERR_TIMEOUT, false);
    EXPECT_FALSE(Big()->ModifyDecoderScreenInfo(key, 0, &join));
    // The caller had asked for 2. After error 10 its record is overwritten with what was read, so
    // the 2 has to be set again before the next try.
    EXPECT_EQ(join.byVideoFormat, 1);  // the device's
    join.byVideoFormat = 2;
    FailJoinWrite(BRONTEL_ERR_TIMEOUT, true);
    ASSERT_TRUE(Big()->ModifyDecoderScreenInfo(key, 0, &join));
    EXPECT_EQ(join.byVideoFormat, 2);
    EXPECT_EQ(BigScreenBlock(kDecoder, 1)[9], 2);
    EXPECT_EQ(CPauseLog::Pauses().size(), 2u);
}

// Uses a matrix that decodes by itself, so that the joins of a main board play no part in the
// calls counted here.
class BigScreenRoveTest : public BigScreenCtrlTest {
protected:
    void SetUp() override
    {
        BigScreenCtrlTest::SetUp();
        AddMatrix(1);
    }

    // A matrix big screen of screen 1 on the wall, with rove windows for the inputs at those layers.
    MONITORINFO_ID BigScreenWithRoves(const std::vector<std::pair<int, int>>& windows)
    {
        // Creates the wall's records only. Nothing is opened on the device, so a test that needs
        // the windows there opens them itself with the same inputs and layers.
        const MONITORINFO_ID cell = PlainMonitor(m_hBoard, 1, 0, 3, 3);
        tagMonitorCreateData data;
        data.iScreenLsh = m_iScreen;
        data.enumInfoType = enumMainMonitor;
        data.struRowColumn = tagRowColumn(1, 1);
        data.vecCellIDs = {cell};
        data.iRowIndex = 3;
        data.iColumnIndex = 3;
        data.struMatrixJoinScreenData.iMatrixKey = m_iMatrixKey;
        data.struMatrixJoinScreenData.iScreenNo = 1;
        data.struMatrixJoinScreenData.iOutputNo = 9;
        data.struMatrixJoinScreenData.iValue = 1;
        const MONITORINFO_ID big = TvwallFactory::GetInstance()->CreateMonitor(data);
        EXPECT_TRUE(big.IsValid());
        for (const auto& window : windows) {
            tagMonitorCreateData rove;
            rove.iScreenLsh = m_iScreen;
            rove.enumInfoType = enumRoveMonitor;
            rove.struParentID = big;
            rove.rectMonitor = QRect(0, 0, 50, 50);
            rove.rectBase = QRect(0, 0, 720, 480);
            // Inputs are counted from 1 here, while the search for a rove window by its signal
            // counts from 0.
            rove.struRoveData.iInputIndex = window.first;
            rove.struRoveData.iLayerIndex = window.second;
            EXPECT_TRUE(TvwallFactory::GetInstance()->CreateMonitor(rove).IsValid());
        }
        return big;
    }
};

TEST_F(BigScreenRoveTest, AWindowIsOpenedMovedAndClearedByItsLayer)
{
    ASSERT_TRUE(Big()->OpenRoveWindow(m_iMatrixKey, 1, 3, 2, QRect(10, 20, 300, 200), QRect(0, 0, 1920, 1080)));
    const auto writes = Calls("BRONTEL_SetDVRConfig");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].command, BRONTEL_SET_WINCFG);
    EXPECT_EQ(writes[0].channel, 1);
    const std::vector<uint8_t>& in = writes[0].in;
    // The record has the size first, then use flag, input, layer and window number in bytes 4 to
    // 7, the rectangle from byte 8 and the base size from byte 16.
    ASSERT_EQ(in.size(), 40u);
    EXPECT_EQ(U32(in, 0), 40u);
    EXPECT_EQ(in[4], 1);
    EXPECT_EQ(in[5], 3);
    EXPECT_EQ(in[6], 2);
    // A new window is sent without a number; the device gives it one, seen as 1 in the list below.
    EXPECT_EQ(in[7], 0);
    EXPECT_EQ(U16(in, 8), 10);
    EXPECT_EQ(U16(in, 10), 20);
    EXPECT_EQ(U16(in, 12), 300);
    EXPECT_EQ(U16(in, 14), 200);
    EXPECT_EQ(U16(in, 16), 1080);  // height first
    EXPECT_EQ(U16(in, 18), 1920);
    EXPECT_TRUE(Zero(in, 20, 40));
    BRONTEL_ALLWINCFG list = WindowList(1);
    EXPECT_EQ(list.struWinCfg[0].byInputIdx, 3);
    EXPECT_EQ(list.struWinCfg[0].byWindowNo, 1);

    // Moved by its layer: the record from the list goes back with the new rectangles.
    BrontelControl_ClearJournal();
    ASSERT_TRUE(Big()->MoveRoveWindow(m_iMatrixKey, 1, 2, QRect(5, 6, 70, 80), QRect(0, 0, 720, 480)));
    const std::vector<uint8_t> moved = Calls("BRONTEL_SetDVRConfig").at(0).in;
    EXPECT_EQ(moved[7], 1);  // the device's number of the window travels back
    EXPECT_EQ(U16(moved, 8), 5);
    EXPECT_EQ(U16(moved, 14), 80);
    EXPECT_EQ(U16(moved, 16), 480);
    EXPECT_EQ(U16(moved, 18), 720);
    list = WindowList(1);
    EXPECT_EQ(list.struWinCfg[0].wWidth, 70);
    // The second place is still free, so the move changed the window and did not open another.
    EXPECT_EQ(list.struWinCfg[1].byEnable, 0);

    // No window at that layer: nothing written.
    BrontelControl_ClearJournal();
    EXPECT_FALSE(Big()->MoveRoveWindow(m_iMatrixKey, 1, 5, QRect(5, 6, 70, 80), QRect(0, 0, 720, 480)));
    EXPECT_FALSE(Big()->ClearRoveWindowByLayerIdex(m_iMatrixKey, 1, 5));
    // The layer is looked up in the list read from the device. Without a match both commands end
    // after that read.
    EXPECT_TRUE(Calls("BRONTEL_SetDVRConfig").empty());

    ASSERT_TRUE(Big()->ClearRoveWindowByLayerIdex(m_iMatrixKey, 1, 2));
    list = WindowList(1);
    EXPECT_EQ(list.struWinCfg[0].byEnable, 0);
    // Clearing only switches the window off; its other data, such as the input, stay in the list.
    EXPECT_EQ(list.struWinCfg[0].byInputIdx, 3);

    // Refused before any call: no input, a negative layer or screen.
    BrontelControl_ClearJournal();
    // In turn the input 0, the layer -1 and the screen -1. The move with layer -1 is stopped in
    // the same way, before it reads the list.
    EXPECT_FALSE(Big()->OpenRoveWindow(m_iMatrixKey, 1, 0, 2, QRect(), QRect()));
    EXPECT_FALSE(Big()->OpenRoveWindow(m_iMatrixKey, 1, 1, -1, QRect(), QRect()));
    EXPECT_FALSE(Big()->OpenRoveWindow(m_iMatrixKey, -1, 1, 0, QRect(), QRect()));
    EXPECT_FALSE(Big()->MoveRoveWindow(m_iMatrixKey, 1, -1, QRect(), QRect()));
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

// A raise puts the window on the highest layer in use and moves those that were above it down by
// one, so no layer is used twice.
TEST_F(BigScreenRoveTest, ARaiseGivesExactlyOneWindowTheTopLayer)
{
    const MONITORINFO_ID big = BigScreenWithRoves({{1, 0}, {2, 1}, {3, 2}});
    const QRect rect(0, 0, 100, 100);
    ASSERT_TRUE(Big()->OpenRoveWindow(m_iMatrixKey, 1, 1, 0, rect, rect));
    ASSERT_TRUE(Big()->OpenRoveWindow(m_iMatrixKey, 1, 2, 1, rect, rect));
    ASSERT_TRUE(Big()->OpenRoveWindow(m_iMatrixKey, 1, 3, 2, rect, rect));
    BrontelControl_ClearJournal();

    ASSERT_TRUE(Big()->RaiseRoveWindow(m_iMatrixKey, 1, 0));
    const auto writes = Calls("BRONTEL_SetDVRConfig");
    // Layers 0, 1, 2 become 2, 0, 1, and since all three change, each window is written once, in
    // the order of the list.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].in[5], 1);
    EXPECT_EQ(writes[0].in[6], 2);
    EXPECT_EQ(writes[1].in[6], 0);
    EXPECT_EQ(writes[2].in[6], 1);
    const BRONTEL_ALLWINCFG list = WindowList(1);
    int onTop = 0;
    for (const BRONTEL_WINCFG& window : list.struWinCfg)
        if (window.byEnable == 1 && window.byLayerIdx == 2) ++onTop;
    EXPECT_EQ(onTop, 1);

    // The rove windows of the big screen follow.
    for (const auto& expected : std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 1}}) {
        MONITORINFO_ID rove;
        // Input 1 is signal 0 in this search, hence the - 1.
        ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindRoveMonitorBySignal(big, expected.first - 1, rove));
        int layer = -1;
        // For a rove window this call gives the layer.
        ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->CreateRoveMonitorInfo(rove)->GetScreenNo(layer));
        EXPECT_EQ(layer, expected.second) << "input " << expected.first;
    }

    // The window on top stays: nothing is written.
    BrontelControl_ClearJournal();
    // Layer 2 now belongs to input 1, raised above. There is nothing to do, and that counts as
    // success.
    EXPECT_TRUE(Big()->RaiseRoveWindow(m_iMatrixKey, 1, 2));
    EXPECT_TRUE(Calls("BRONTEL_SetDVRConfig").empty());
    // No window at that layer.
    EXPECT_FALSE(Big()->RaiseRoveWindow(m_iMatrixKey, 1, 7));
    EXPECT_TRUE(Calls("BRONTEL_SetDVRConfig").empty());
    // A refused write ends the raise.
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Big()->RaiseRoveWindow(m_iMatrixKey, 1, 0));
    // The first refusal stops the sequence: one attempt instead of three.
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig").size(), 1u);
}

TEST_F(BigScreenRoveTest, TheWindowListIsReadWithItsSize)
{
    BRONTEL_ALLWINCFG windows;
    std::memset(&windows, 0, sizeof(windows));
    ASSERT_TRUE(Big()->GetRoveScreenInfo(m_iMatrixKey, 2, &windows));
    // The structure was zeroed before, so the size was filled in on the way.
    EXPECT_EQ(windows.dwSize, 1308u);
    EXPECT_EQ(windows.struWinCfg[31].byWindowNo, 32);
    BrontelControl_FailNext("BRONTEL_GetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Big()->GetRoveScreenInfo(m_iMatrixKey, 2, &windows));
    // The matrix has four screens, so the device has no list for screen 9.
    EXPECT_FALSE(Big()->GetRoveScreenInfo(m_iMatrixKey, 9, &windows));
}

// A rove window at (100, 100, 200, 150), open on the device, on its big screen on the canvas.
class BigScreenRoveDragTest : public BigScreenRoveTest {
protected:
    // The window has to exist in three places with the same rectangle: in the wall's records, on
    // the device and as a widget. A drag is sent by looking up the layer on the device, so input 3
    // at layer 2 must match everywhere.
    void SetUp() override
    {
        BigScreenRoveTest::SetUp();
        big = BigScreenWithRoves({{3, 2}});
        std::vector<MONITORINFO_ID> roves;
        ASSERT_TRUE(Info(big)->GetChildMonitorIDs(roves, enumRoveMonitor));
        ASSERT_EQ(roves.size(), 1u);
        rove = roves[0];
        // The big screen has the size of the base rectangle, 720 by 480, so pixels on the canvas
        // and device coordinates are the same and can be compared directly.
        Info(big)->SetRect(bigRect);
        Info(rove)->SetRect(QRect(100, 100, 200, 150));
        ASSERT_TRUE(Big()->OpenRoveWindow(m_iMatrixKey, 1, 3, 2, QRect(100, 100, 200, 150), bigRect));
        scene.resize(900, 700);
        scene.show();
        bigWidget = MonitorMgr::GetInstance()->CreateMonitor(big);
        roveWidget = MonitorMgr::GetInstance()->CreateMonitor(rove);
        ASSERT_TRUE(bigWidget && roveWidget);
        ASSERT_TRUE(scene.AddMonitor(big, bigWidget));
        ASSERT_TRUE(scene.AddMonitor(rove, roveWidget, bigWidget));
        bigWidget->setGeometry(bigRect);
        roveWidget->setGeometry(100, 100, 200, 150);
        BrontelControl_ClearJournal();
    }
    void TearDown() override
    {
        // The scene is a plain member and outlives TearDown, so it is cleared here, before the
        // base fixture takes its data away.
        scene.ClearScene();
        BigScreenRoveTest::TearDown();
    }

    const QRect bigRect = QRect(0, 0, 720, 480);
    MONITORINFO_ID big;
    MONITORINFO_ID rove;
    TvwallScene scene;
    Monitor* bigWidget = nullptr;
    Monitor* roveWidget = nullptr;
};

// Plays a drag through to the end and compares four results: the widget, the record sent, the
// device's list and the stored rectangle.
TEST_F(BigScreenRoveDragTest, ADragByTheEdgeOrAHandleIsSentAndStored)
{
    struct Case {
        const char* what;
        // Each case goes on from the result of the one before, so their order matters. The corner,
        // for instance, is pressed at (239, 169), the last pixel of the 240 by 170 window left by
        // the top edge.
        QPoint press;  // in the window, on its outer pixels
        QPoint delta;
        QRect expected;
    } cases[] = {
        {"right edge", QPoint(197, 75), QPoint(40, 0), QRect(100, 100, 240, 150)},
        {"top edge", QPoint(120, 2), QPoint(0, -20), QRect(100, 80, 240, 170)},
        {"bottom-right corner", QPoint(239, 169), QPoint(-30, 10), QRect(100, 80, 210, 180)},
        {"left edge", QPoint(2, 90), QPoint(25, 0), QRect(125, 80, 185, 180)},
    };
    for (const Case& c : cases) {
        BrontelControl_ClearJournal();
        QTest::mousePress(roveWidget, Qt::LeftButton, Qt::NoModifier, c.press);
        QTest::mouseMove(roveWidget, c.press + c.delta);
        ASSERT_EQ(roveWidget->geometry(), c.expected) << c.what;
        QTest::mouseRelease(roveWidget, Qt::LeftButton, Qt::NoModifier, c.press + c.delta);

        const auto writes = Calls("BRONTEL_SetDVRConfig");
        // Press, move and release together lead to a single write.
        ASSERT_EQ(writes.size(), 1u) << c.what;
        EXPECT_EQ(writes[0].command, BRONTEL_SET_WINCFG) << c.what;
        EXPECT_EQ(QRect(U16(writes[0].in, 8), U16(writes[0].in, 10), U16(writes[0].in, 12), U16(writes[0].in, 14)),
                  c.expected)
            << c.what;
        const BRONTEL_WINCFG& window = WindowList(1).struWinCfg[0];
        // The device took the rectangle over; the comparison before this one saw only what was
        // sent.
        EXPECT_EQ(QRect(window.wLeft, window.wTop, window.wWidth, window.wHeight), c.expected) << c.what;
        QRect stored;
        Info(rove)->GetRect(stored);
        EXPECT_EQ(stored, c.expected) << c.what;
    }

    // A press and release that changes nothing sends nothing.
    BrontelControl_ClearJournal();
    // The same spot as the last drag, on the left edge, but without a move in between.
    QTest::mousePress(roveWidget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 90));
    QTest::mouseRelease(roveWidget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 90));
    EXPECT_TRUE(Calls("BRONTEL_SetDVRConfig").empty());

    // A window moved along with the one dragged is sent and stored too.
    tagMonitorCreateData data;
    data.iScreenLsh = m_iScreen;
    data.enumInfoType = enumRoveMonitor;
    data.struParentID = big;
    data.rectMonitor = QRect(400, 300, 100, 100);
    data.rectBase = bigRect;
    data.struRoveData.iInputIndex = 4;
    data.struRoveData.iLayerIndex = 1;
    const MONITORINFO_ID other = TvwallFactory::GetInstance()->CreateMonitor(data);
    ASSERT_TRUE(other.IsValid());
    // Opened on the device as well, since the drag has to find it there by its layer 1.
    ASSERT_TRUE(Big()->OpenRoveWindow(m_iMatrixKey, 1, 4, 1, QRect(400, 300, 100, 100), bigRect));
    Monitor* otherWidget = MonitorMgr::GetInstance()->CreateMonitor(other);
    ASSERT_TRUE(otherWidget && scene.AddMonitor(other, otherWidget, bigWidget));
    otherWidget->setGeometry(400, 300, 100, 100);
    // Selects the other window first; the press with Ctrl then adds the dragged one instead of
    // replacing it.
    QTest::mouseClick(otherWidget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 2));
    BrontelControl_ClearJournal();
    // Near the middle of the 185 by 180 window, so this moves it and does not resize. The step is
    // (20, 10): 125 becomes 145 and 80 becomes 90.
    QTest::mousePress(roveWidget, Qt::LeftButton, Qt::ControlModifier, QPoint(90, 90));
    QTest::mouseMove(roveWidget, QPoint(110, 100));
    QTest::mouseRelease(roveWidget, Qt::LeftButton, Qt::ControlModifier, QPoint(110, 100));
    EXPECT_EQ(roveWidget->geometry(), QRect(145, 90, 185, 180));
    EXPECT_EQ(otherWidget->geometry(), QRect(420, 310, 100, 100));
    // One write for each of the two windows.
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig").size(), 2u);
    QRect stored;
    Info(other)->GetRect(stored);
    EXPECT_EQ(stored, QRect(420, 310, 100, 100));
    // The second place in the list is the window opened second.
    EXPECT_EQ(WindowList(1).struWinCfg[1].wLeft, 420);
}

TEST_F(BigScreenRoveDragTest, ADragWhoseReleaseWentElsewhereEndsAtTheNextMove)
{
    // A right press starts a drag; its release goes to the context menu the press opens.
    const QPoint press(197, 75);
    // The event is built by hand to control both the causing button and the buttons held: a right
    // press here, and below a move with none held, which is what tells the window that its release
    // went elsewhere.
    QMouseEvent down(QEvent::MouseButtonPress, press, roveWidget->mapToGlobal(press), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(roveWidget, &down);
    const QPoint moved = press + QPoint(40, 0);
    QMouseEvent hover(QEvent::MouseMove, moved, roveWidget->mapToGlobal(moved), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(roveWidget, &hover);

    // The pointer moving with no button held neither resizes the window nor sends anything.
    EXPECT_EQ(roveWidget->geometry(), QRect(100, 100, 200, 150));
    // The timer's slot is called directly, so the test need not wait for it to see whether a move
    // is still due to be sent.
    static_cast<RoveMonitor*>(roveWidget)->OnTimerMoveMonitor();
    EXPECT_TRUE(Calls("BRONTEL_SetDVRConfig").empty());
    QRect stored;
    Info(rove)->GetRect(stored);
    EXPECT_EQ(stored, QRect(100, 100, 200, 150));
}
