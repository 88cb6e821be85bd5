// Decode resources of a matrix and its decoder boards against a simulated matrix: the boards learnt from
// the ability, the join information, the searches on the own board and across the other boards, the
// take-backs the callback allows, the releases on the boards, the big-screen main slot, and the objects
// that the matrix manager and the TV wall create.
#include "DecodeResourceFixture.h"
#include "MatrixTestFixture.h"

#include "devices/DECRCCDecoder_Matrix.h"
#include "devices/DECRCCMatrix.h"
#include "tvwall/control/CTvwallCtrlCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace decrctest;

namespace {

// The matrix and its boards have addresses in different ranges, so a journal entry shows which
// device was called.
const char* const kMatrix = "10.30.0.1";
// The key ties the records together: it is the matrix record's uLsh and the uLshMatrix of each
// board record that AddBoard makes.
const int kMatrixKey = 50;

std::string BoardAddress(int slot)
{
    return "10.30.1." + std::to_string(slot);
}

int DisplayWritesTo(const std::string& address)
{
    int count = 0;
    // The journal names a device as address and port, so this matches only devices on port 8000.
    // The count runs from the last BrontelControl_ClearJournal.
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_MatrixSetDisplayCfg_V41"))
        if (call.device == address + ":8000") ++count;
    return count;
}

// Slot number and decode channel of each channel handed out, in the order of the search; the tests
// compare the order too.
typedef std::vector<std::pair<int, int>> TakenList;

}  // namespace

// A test calls MakeMatrix before anything else here: KeyOf and Search dereference entries of
// m_boards, and operator[] would insert a null pointer for a slot that was never added.
class DecodeResourceMatrixTest : public DecodeResourceFixture {
protected:
    // Changes the description before the simulation gets it. Boards are indexed by their position
    // in slotNos, not by slot: with slots 1, 2, 3 and 5, desc.boards[3] is slot 5.
    typedef std::function<void(BrontelMatrixDesc&)> Edit;

    // A matrix with a four-channel board in each slot, every board a type-102 decoder of the wall with
    // VGA output 1 and BNC outputs 9 to 12.
    void MakeMatrix(const std::vector<int>& slotNos, const Edit& edit = Edit(),
                    const std::map<int, int>& resolutions = {})
    {
        BrontelMatrixDesc desc = matrixtest::MatrixDesc(kMatrix);
        for (int slot : slotNos) {
            BrontelMatrixBoardDesc board;
            board.slot = slot;
            board.channels = 4;
            board.firstChannel = 1;
            desc.boards.push_back(board);
        }
        // Calling an empty std::function throws, so the default argument has to be tested for
        // first.
        if (edit) edit(desc);
        std::string error;
        // A failed ASSERT in a helper leaves only the helper. The test body would go on, with
        // m_pMatrix still null.
        ASSERT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;

        m_struMatrix = matrixtest::MatrixRecord("north", kMatrix, "MX-0001");
        // The key has to be set before the next lines, because both the matrix manager's entry and
        // the resource record are made from this structure.
        m_struMatrix.uLsh = kMatrixKey;
        m_hMatrix = CMatrixManage::GetInstance()->AddMatrix(m_struMatrix);
        ASSERT_FALSE(m_hMatrix.Empty());
        // Two objects stand for one matrix: m_hMatrix holds the login, m_pMatrix the decode
        // resources. Tests log the first in and out to see how the second follows.
        m_pMatrix = DECRCCDecoderFactory::GetInstance()->CreateMatrix(MakeDecRcMatrixData(m_struMatrix));
        ASSERT_NE(m_pMatrix, nullptr);
        for (int slot : slotNos) {
            const auto it = resolutions.find(slot);
            AddBoard(slot, it == resolutions.end() ? 1 : it->second);
        }
    }

    void AddBoard(int slot, int resolution)
    {
        // Each board is a device of its own besides being an entry of the matrix, because output
        // displays are read and written at the board's address.
        AddDevice(DecoderDesc(BoardAddress(slot), 102, 4, 1, 4));
        Korvane::tagDecoderData record = Record("board-" + std::to_string(slot), BoardAddress(slot), 102);
        // The matrix key and the slot together identify a board, so both must agree with the
        // simulated matrix's description.
        record.uLshMatrix = kMatrixKey;
        record.uSlotNum = slot;
        record.uDecodingResolution = resolution;
        m_hBoards[slot] = AddDecoder(record);
        m_boards[slot] = CreateRc(m_hBoards[slot]);
        ASSERT_NE(m_boards[slot], nullptr);
    }

    int KeyOf(int slot) { return m_boards[slot]->GetKey(); }

    bool Search(int slot, int outputNo, int needed)
    {
        // Results of an earlier search are dropped first, so that a refused search cannot show
        // channels or a blocking record left from the last one.
        m_out.clear();
        m_blocking = tagDecJoinStatus();
        return m_boards[slot]->GetOutputRc(outputNo, needed, m_out, m_blocking);
    }

    _tagMatrix m_struMatrix;
    Korvane::CHandle<CMatrixDev> m_hMatrix;
    DECRCCMatrix* m_pMatrix = nullptr;
    std::map<int, HDecoder> m_hBoards;
    // The pointers are not owned here. When a decoder is removed by key or made anew, its entry
    // must be erased or replaced before the next Search.
    std::map<int, DECRCCDecoder*> m_boards;
    std::vector<tagDecRcInfo> m_out;
    // After a search refused by the callback, this holds the join record of the channel that could
    // not be taken back.
    tagDecJoinStatus m_blocking = {};
};

TEST_F(DecodeResourceMatrixTest, LoginLearnsThePresentBoardsAndRefreshReadsTheirJoins)
{
    MakeMatrix({1, 2, 3, 5}, [](BrontelMatrixDesc& desc) {
        // The position of a join is the channel, and its fields are valid flag, slot, output and
        // window. So channel 1 is shown on slot 1, output 9, window 2, and channel 2 on slot 3,
        // output 1, window 1.
        desc.boards[0].joins = {{1, 1, 9, 2}, {1, 3, 1, 1}};
        desc.boards[1].trunk = true;
        desc.boards[2].bigScreen = true;
        desc.boards[3].channels = 2;
        desc.boards[3].firstChannel = 5;
        // A board without a decoder of the wall is passed over.
        BrontelMatrixBoardDesc stray;
        stray.slot = 8;
        desc.boards.push_back(stray);
    });
    ASSERT_TRUE(m_pMatrix->RefreshRcFrmDevice());
    DECRCCMatrixDecoderRc* pList = m_pMatrix->GetMatrixDecoderRc();
    EXPECT_EQ(pList->GetBoardCount(), 4);
    // Trunk and big-screen boards count as well: 4 + 4 + 4 from slots 1 to 3 and 2 from slot 5
    // make 14.
    EXPECT_EQ(pList->GetTotalChanNum(), 14);
    EXPECT_EQ(m_pMatrix->GetUserID(), m_hMatrix->GetUserID());

    const DECRCCDecoderRc* pOwn = m_boards[1]->GetDecoderRc();
    const auto& records = pOwn->GetRcData().m_vecDecJoinStatus;
    ASSERT_EQ(records.size(), 4u);
    // State 1 is a join on the channel's own board, state 2 one on another board, as with slot 3
    // below, and state 0 a free channel.
    EXPECT_EQ(records[0].byState, 1);
    EXPECT_EQ(records[0].byDispChan, 9);
    EXPECT_EQ(records[0].bySubWnd, 2);
    EXPECT_EQ(records[1].byState, 2);
    EXPECT_EQ(records[1].bySlotNo, 3);
    EXPECT_EQ(records[2].byState, 0);
    EXPECT_TRUE(m_boards[2]->GetDecoderRc()->IsTrunk());
    EXPECT_TRUE(m_boards[3]->GetDecoderRc()->IsBigScreen());
    // The ability's first channel and count.
    ASSERT_FALSE(m_boards[5]->GetDecoderRc()->GetRcData().m_vecDecJoinStatus.empty());
    EXPECT_EQ(m_boards[5]->GetDecoderRc()->GetRcData().m_vecDecJoinStatus.front().byDecChan, 5);
    EXPECT_EQ(m_boards[5]->GetDecoderRc()->GetChanNum(), 2);
    EXPECT_EQ(m_pMatrix->GetJoinInfo().struEntries[0].bySlot, 1);
}

TEST_F(DecodeResourceMatrixTest, NineWindowsTakeTheOwnBoardThenOthersFromTheLast)
{
    MakeMatrix({1, 2, 3, 4});
    ASSERT_TRUE(Search(1, 1, 9)) << DECRCGetLastError();
    // Nine are made up of four from slot 1, four from slot 4 and one from slot 3; the walk ends
    // before it needs slot 2.
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 1}}));

    // A BNC output stays on its board.
    EXPECT_TRUE(Search(2, 9, 4));
    EXPECT_EQ(Taken(m_out), (TakenList{{2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_FALSE(Search(2, 9, 5));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);
    // Four boards of four channels have 16 in all, so 17 is the first number that cannot be met.
    EXPECT_FALSE(Search(2, 1, 17));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);
    // Output numbers start at 1. An invalid output has its own code, apart from a shortage of
    // channels.
    EXPECT_FALSE(Search(2, 0, 1));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_DISP_CHANNEL);
}

TEST_F(DecodeResourceMatrixTest, TrunkAndBigScreenBoardsAreRefusedOrPassedOver)
{
    MakeMatrix({1, 2, 3, 4}, [](BrontelMatrixDesc& desc) {
        // By position, boards[3] is slot 4 and boards[1] is slot 2.
        desc.boards[3].trunk = true;
        desc.boards[1].bigScreen = true;
    });
    // The board that owns the output is judged first: the search fails although slots 1 and 3 have
    // free channels.
    EXPECT_FALSE(Search(4, 1, 1));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_TRUNK);
    EXPECT_FALSE(Search(2, 1, 1));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_BIGSCREEN);

    // Board 4 and board 2 give nothing; board 3 gives four.
    EXPECT_TRUE(Search(1, 1, 8));
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}));
    // Only slots 1 and 3 give channels, eight together. Boards passed over on the way leave no
    // code of their own, so the ninth is a plain shortage.
    EXPECT_FALSE(Search(1, 1, 9));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);

    // The board search itself sets no code for such a board.
    DECRCSetLastError(DECRC_ERROR_NONE);
    std::vector<tagDecRcInfo> found;
    std::vector<tagDecRcMatrixClearInfo> clears;
    EXPECT_FALSE(m_pMatrix->GetBoardFreeRc(4, 1, found, clears));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NONE);
    EXPECT_FALSE(m_pMatrix->GetBoardFreeRc(7, 1, found, clears));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_SLOT);
}

TEST_F(DecodeResourceMatrixTest, CallbackDecidesTakeBacksOfChannelsJoinedOnOtherBoards)
{
    MakeMatrix({1, 2, 3, 4}, [](BrontelMatrixDesc& desc) {
        // Channel 1 of slot 1 is shown on slot 2, output 9, window 3.
        desc.boards[0].joins = {{1, 2, 9, 3}};
        // Joined on a slot that no board of the wall has.
        desc.boards[0].joins.push_back({1, 9, 1, 1});
    });
    // The board's display has to tell the same as the matrix's join record, here channel 1 in
    // window 3, or there would be no window to release.
    JoinWindows(BoardAddress(2), 9, {0, 0, 1}, 1);
    CallBackLog log;
    // The callback is asked about the place where the picture is shown, so the key is that of
    // board 2, not of board 1, which owns the channel.
    log.refused.emplace_back(KeyOf(2), 9, 3);
    BrontelControl_ClearJournal();

    // Without channel 1 the board has only three to give. The refusal ends the search with its own
    // code, even though boards 3 and 4 are entirely free.
    EXPECT_FALSE(Search(1, 1, 4));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_TAKEN_BY_OTHER);
    EXPECT_EQ(m_blocking.byDecChan, 1);
    EXPECT_EQ(m_blocking.byState, 2);
    EXPECT_EQ(m_blocking.bySlotNo, 2);
    // One question only: the join of channel 2 on slot 9 has no board whose key could be asked
    // about.
    EXPECT_EQ(log.asked, (std::vector<std::tuple<int, int, int>>{{KeyOf(2), 9, 3}}));
    EXPECT_EQ(JoinedChannels(BoardAddress(2), 9, 3), (std::vector<int>{0, 0, 1}));

    // Channel 2 is taken without a release: its window is on no known board.
    EXPECT_TRUE(Search(1, 1, 3));
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_MatrixSetDisplayCfg_V41"), 0);

    log.refused.clear();
    EXPECT_TRUE(Search(1, 1, 4));
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    // The release is written to the board whose output shows the channel.
    EXPECT_EQ(JoinedChannels(BoardAddress(2), 9, 3), (std::vector<int>{0, 0, 0}));
    // A release resets the window's slot along with its channel.
    EXPECT_EQ(Display(BoardAddress(2), 9).byWindowSlot[2], 0);
    EXPECT_EQ(DisplayWritesTo(BoardAddress(2)), 1);
    EXPECT_EQ(DisplayWritesTo(BoardAddress(1)), 0);
}

TEST_F(DecodeResourceMatrixTest, ChannelJoinedToTheSameOutputReleasesItOnEveryBoard)
{
    MakeMatrix({1, 2, 3}, [](BrontelMatrixDesc& desc) {
        // Both joins lead to slot 1, output 1: channel 1 of slot 1 in window 1 and channel 2 of
        // slot 3 in window 2. The zero entry only moves the second join to channel 2.
        desc.boards[0].joins = {{1, 1, 1, 1}};
        desc.boards[2].joins = {{0, 0, 0, 0}, {1, 1, 1, 2}};
    });
    JoinWindows(BoardAddress(1), 1, {1, 2});
    ASSERT_TRUE(Search(1, 1, 2));
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 1}, {1, 2}}));
    EXPECT_EQ(JoinedChannels(BoardAddress(1), 1, 2), (std::vector<int>{0, 0}));
    // A single write clears both windows, so the output is released as a whole and not window by
    // window.
    EXPECT_EQ(DisplayWritesTo(BoardAddress(1)), 1);
    // Board 3's channel joined to that output is free now too.
    EXPECT_EQ(m_boards[3]->GetDecoderRc()->GetRcData().m_vecDecJoinStatus[1].byState, 0);
}

TEST_F(DecodeResourceMatrixTest, WholeBoardResolutionHandsOutTheFirstChannelOfEachBoard)
{
    // Only slot 1 gets resolution 8; the other boards keep 1. The setting of the searching board
    // thus rules what is taken from the others too.
    MakeMatrix({1, 2, 3, 4}, Edit(), {{1, 8}});
    ASSERT_TRUE(Search(1, 1, 3));
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 1}, {4, 1}, {3, 1}}));
    // Output 9 stays on its board, which has just one channel to give at this resolution.
    EXPECT_FALSE(Search(1, 9, 2));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);
    // With one channel for each board, five windows would need five boards.
    EXPECT_FALSE(Search(1, 1, 5));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_NO_RESOURCE);
}

TEST_F(DecodeResourceMatrixTest, BigScreenMainSlotNeedsMoreThanFourBoards)
{
    MakeMatrix({1, 2, 3, 4});
    tagDecRcInfo main = {-1, -1};
    // Four boards are exactly one too few. The caller's structure keeps its -1 values on failure,
    // as checked below.
    EXPECT_FALSE(m_pMatrix->GetFreeRcForBigScreen(main));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_BIGSCREEN_MAIN_SLOT);
    EXPECT_EQ(main.iSlotNo, -1);
}

TEST_F(DecodeResourceMatrixTest, BigScreenMainSlotIsTheLastBoardWithFourChannels)
{
    MakeMatrix({1, 2, 3, 4, 5}, [](BrontelMatrixDesc& desc) { desc.boards[4].joins = {{1, 5, 9, 1}}; });
    CallBackLog log;
    // With the take-back refused, slot 5 cannot offer four channels, so the choice falls to slot
    // 4.
    log.refused.emplace_back(KeyOf(5), 9, 1);
    tagDecRcInfo main = {-1, -1};
    ASSERT_TRUE(m_pMatrix->GetFreeRcForBigScreen(main));
    EXPECT_EQ(main.iSlotNo, 4);
    EXPECT_EQ(main.iDecChan, 1);

    log.refused.clear();
    // The join is put on the board's display as well, so that the allowed take-back has a window
    // to clear.
    JoinWindows(BoardAddress(5), 9, {1});
    ASSERT_TRUE(m_pMatrix->GetFreeRcForBigScreen(main));
    EXPECT_EQ(main.iSlotNo, 5);
    EXPECT_EQ(JoinedChannels(BoardAddress(5), 9, 1), (std::vector<int>{0}));

    // No board qualifies.
    std::vector<uint8_t> join = BrontelControl_GetJoinInfo(kMatrix, 8000);
    // The size is checked before the copy, since memcpy would otherwise read past a shorter block.
    ASSERT_EQ(join.size(), sizeof(BRONTEL_SUBDEC_JOIN_INFO));
    BRONTEL_SUBDEC_JOIN_INFO info;
    std::memcpy(&info, join.data(), sizeof(info));
    for (int b = 0; b < 5; ++b)
        info.struEntries[b].byTrunk = 1;
    std::memcpy(join.data(), &info, sizeof(info));
    ASSERT_TRUE(BrontelControl_SetJoinInfo(kMatrix, 8000, join));
    EXPECT_FALSE(m_pMatrix->GetFreeRcForBigScreen(main));
    // Enough boards but none that qualifies gives another code than too few boards.
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_TASK_SLOT);
}

TEST_F(DecodeResourceMatrixTest, RemovedBoardLeavesTheSearch)
{
    MakeMatrix({1, 2, 3, 4});
    // The list has to be filled before the removal; otherwise the count of three below would not
    // show that a board left it.
    ASSERT_TRUE(m_pMatrix->RefreshRcFrmDevice());
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(KeyOf(4)));
    m_boards.erase(4);
    EXPECT_EQ(m_pMatrix->GetMatrixDecoderRc()->GetBoardCount(), 3);
    ASSERT_TRUE(Search(1, 1, 9));
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 1}}));

    // Made anew, the board joins the list at its next learning of its channels.
    m_boards[4] = CreateRc(m_hBoards[4]);
    // The logout makes the next search log in again, and a login tells the boards their channels.
    m_hMatrix->Logout();
    ASSERT_TRUE(Search(1, 1, 9));
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 1}}));
}

TEST_F(DecodeResourceMatrixTest, ABoardMadeAnewWhileTheMatrixIsLoggedInKeepsItsResources)
{
    // A modified board's resource object is made anew from its record, as the wall does.
    MakeMatrix({1, 2, 3, 4});
    ASSERT_TRUE(m_pMatrix->RefreshRcFrmDevice());
    const int loginsBefore = BrontelControl_CallCount("BRONTEL_Login_V30");
    m_boards[2] = CreateRc(m_hBoards[2]);
    ASSERT_NE(m_boards[2], nullptr);
    // The new object replaces the old record in the list; a second entry would give 5 boards and
    // 20 channels.
    EXPECT_EQ(m_pMatrix->GetMatrixDecoderRc()->GetBoardCount(), 4);
    EXPECT_EQ(m_pMatrix->GetMatrixDecoderRc()->GetTotalChanNum(), 16);
    EXPECT_EQ(m_boards[2]->GetDecoderRc()->GetChanNum(), 4);

    ASSERT_TRUE(Search(2, 1, 4)) << DECRCGetLastError();
    EXPECT_EQ(Taken(m_out), (TakenList{{2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    // It rejoined the list at its end, so the walk from the last board meets it first.
    ASSERT_TRUE(Search(1, 1, 9)) << DECRCGetLastError();
    // Slot 2 now comes right after the own board, then slot 4 gives the ninth; slot 3 is not
    // reached.
    EXPECT_EQ(Taken(m_out), (TakenList{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {4, 1}}));
    // Nothing logged the matrix in again for it.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), loginsBefore);
}

TEST_F(DecodeResourceMatrixTest, LogoutAndLoginOfTheMatrixKeepWorking)
{
    MakeMatrix({1, 2});
    ASSERT_TRUE(m_pMatrix->RefreshRcFrmDevice());
    const int firstID = m_hMatrix->GetUserID();
    EXPECT_EQ(m_pMatrix->GetUserID(), firstID);
    const int abilityReads = matrixtest::AbilityReads(560);

    // The matrix gets a new login behind the back of the resource object, which still holds the
    // first ID and so must report that it is not logged in.
    m_hMatrix->Logout();
    ASSERT_TRUE(m_hMatrix->Login());
    const int secondID = m_hMatrix->GetUserID();
    ASSERT_NE(secondID, firstID);
    EXPECT_FALSE(m_pMatrix->IsLogin());

    BrontelControl_ClearJournal();
    // Five windows need the second board too, so this fails unless both boards have their channels
    // again.
    ASSERT_TRUE(Search(1, 1, 5)) << DECRCGetLastError();
    const std::vector<BrontelCall> joins = BrontelControl_Journal("BRONTEL_MatrixGetSubDecSystemJoinInfo_V40");
    ASSERT_EQ(joins.size(), 1u);
    // The join information must be read with the new ID, not with the one remembered from before.
    EXPECT_EQ(joins[0].loginId, secondID);
    // A new login reads the ability again and tells the boards their channels.
    EXPECT_EQ(matrixtest::AbilityReads(560), 1);
    EXPECT_GT(abilityReads, 0);
    EXPECT_EQ(m_pMatrix->GetMatrixDecoderRc()->GetBoardCount(), 2);

    // The resource object's logout leaves the matrix logged in.
    EXPECT_TRUE(m_pMatrix->Logout());
    EXPECT_TRUE(m_hMatrix->IsLoggedIn());
}

TEST_F(DecodeResourceMatrixTest, FailuresOfTheMatrixAndItsBoards)
{
    MakeMatrix({1, 2});
    // A search reads the join information from the device, so a failed read ends it even when one
    // free channel would do.
    BrontelControl_FailNext("BRONTEL_MatrixGetSubDecSystemJoinInfo_V40", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(Search(1, 1, 1));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_GET_MATRIX_INFO);

    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};
    EXPECT_FALSE(m_pMatrix->GetFreeRc(9999, 1, 1, out, blocking, true));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_DECODER_LSH);

    // A release that cannot be written fails the search.
    JoinWindows(BoardAddress(2), 9, {1});
    std::vector<uint8_t> join = BrontelControl_GetJoinInfo(kMatrix, 8000);
    BRONTEL_SUBDEC_JOIN_INFO info;
    std::memcpy(&info, join.data(), sizeof(info));
    // Channel 1 of slot 1 is now joined to slot 2, output 9, window 1. The block is edited because
    // the matrix is already in the simulation.
    info.struEntries[0].struJoins[0] = {1, 2, 9, 1, {}};
    std::memcpy(join.data(), &info, sizeof(info));
    ASSERT_TRUE(BrontelControl_SetJoinInfo(kMatrix, 8000, join));
    // Four channels from slot 1 need channel 1 back, and its release goes to board 2. With that
    // board offline, the login for the write fails.
    ASSERT_TRUE(BrontelControl_SetDeviceOnline(BoardAddress(2).c_str(), 8000, false));
    EXPECT_FALSE(Search(1, 1, 4));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_LOGIN_DECODER);
    // The board is online again, so the failures below come from the missing matrix object alone.
    ASSERT_TRUE(BrontelControl_SetDeviceOnline(BoardAddress(2).c_str(), 8000, true));

    // The board's matrix has no resource object.
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->RemoveMatrixByKey(kMatrixKey));
    EXPECT_FALSE(Search(1, 1, 1));
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_SLOT);
    EXPECT_FALSE(static_cast<DECRCCDecoder_Matrix*>(m_boards[1])->RefreshMatrixRc());
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_SLOT);

    // A matrix that the matrix manager does not know cannot log in.
    tagDecRcMatrixData unknown;
    unknown.uLsh = 77;
    DECRCCMatrix* pUnknown = DECRCCDecoderFactory::GetInstance()->CreateMatrix(unknown);
    // Creating the object needs no known matrix; the missing entry shows only when a refresh tries
    // to log in.
    ASSERT_NE(pUnknown, nullptr);
    EXPECT_FALSE(pUnknown->RefreshRcFrmDevice());
    EXPECT_EQ(DECRCGetLastErrorCode(), DECRC_ERROR_LOGIN_MATRIX);
}

TEST_F(DecodeResourceMatrixTest, MatrixManagerAndTvWallCreateTheResourceObject)
{
    _tagMatrix row = matrixtest::MatrixRecord("south", "10.30.9.9", "MX-0009");
    // A port other than the 8000 used elsewhere shows whether the record's own port is carried
    // over.
    row.wPort = 8010;
    const int key = matrixtest::StoreMatrix(row);
    // The test calls no factory here: loading the stored rows is what creates the resource object.
    ASSERT_TRUE(CMatrixManage::GetInstance()->LoadAll());
    DECRCCMatrix* pMatrix = nullptr;
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindMatrix(key, pMatrix));
    EXPECT_STREQ(pMatrix->GetMatrixData().szDeviceIP, "10.30.9.9");
    EXPECT_STREQ(pMatrix->GetMatrixData().szUserName, "admin");
    EXPECT_EQ(pMatrix->GetMatrixData().wPort, 8010);

    // The TV wall registers a matrix it adds; an empty handle changes nothing.
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->RemoveMatrixByKey(key));
    CTvwallCtrlCenter::GetInstance()->RegisterMatrix(Korvane::CHandle<CMatrixDev>());
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->FindMatrix(key, pMatrix));
    Korvane::CHandle<CMatrixDev> hMatrix;
    // Removing the resource object leaves the matrix manager's entry in place, so the handle can
    // still be found by the same key.
    ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(key, hMatrix));
    CTvwallCtrlCenter::GetInstance()->RegisterMatrix(hMatrix);
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindMatrix(key, pMatrix));
    EXPECT_EQ(pMatrix->GetKey(), key);
    EXPECT_STREQ(pMatrix->GetMatrixData().szDeviceIP, "10.30.9.9");
    EXPECT_STREQ(pMatrix->GetMatrixData().szUserPwd, matrixtest::Password());
    EXPECT_EQ(pMatrix->GetMatrixData().wPort, 8010);
}
