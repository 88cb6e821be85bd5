// The reader of a matrix's ability block (560): values, board records, first output numbers,
// and blocks of the wrong size.
#include "devices/CMatrixAbility.h"

#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <cstring>
#include <vector>

namespace {

using Block = std::vector<uint8_t>;

BrontelMatrixBoardDesc Board(int slot, bool vga, bool bnc, bool hdmi, bool dvi)
{
    BrontelMatrixBoardDesc board;
    board.slot = slot;
    board.vga = vga;
    board.bnc = bnc;
    board.hdmi = hdmi;
    board.dvi = dvi;
    return board;
}

Block AbilityOf(const BrontelMatrixDesc& desc)
{
    return CBrontelBlockBuilder::MatrixAbility(desc);
}

}  // namespace

TEST(MatrixAbilityTest, ReadsTheValuesAndBoardsOfADeviceBlock)
{
    BrontelMatrixDesc desc;
    desc.screenCount = 6;
    desc.abilityByte17 = 3;
    desc.signalCount = 200;
    desc.reserveResources = 1;
    BrontelMatrixBoardDesc first = Board(4, true, false, false, false);
    first.channels = 4;
    first.firstChannel = 5;
    desc.boards = {first, Board(7, false, true, true, false)};
    CMatrixAbility ability;
    EXPECT_TRUE(ability.IsEmpty());
    const Block block = AbilityOf(desc);
    ASSERT_EQ(block.size(), static_cast<size_t>(CMatrixAbility::ABILITY_SIZE));

    EXPECT_TRUE(ability.Assign(block.data(), block.size()));
    EXPECT_FALSE(ability.IsEmpty());
    EXPECT_EQ(ability.GetScreenCount(), 6);
    EXPECT_EQ(ability.GetValue17(), 3);
    EXPECT_EQ(ability.GetValue20(), 200);
    EXPECT_EQ(ability.GetReserveResources(), 1);

    const std::vector<tagMatrixBoardAbility> boards = ability.GetPresentBoards();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].iIndex, 0);
    EXPECT_EQ(boards[0].bySlot, 4);
    EXPECT_EQ(boards[0].byChanNum, 4);
    EXPECT_EQ(boards[0].byStartChan, 5);
    EXPECT_TRUE(boards[0].bVGA);
    EXPECT_FALSE(boards[0].bBNC);
    EXPECT_EQ(boards[1].iIndex, 1);
    EXPECT_EQ(boards[1].bySlot, 7);
    EXPECT_TRUE(boards[1].bBNC);
    EXPECT_TRUE(boards[1].bHDMI);

    tagMatrixBoardAbility record;
    EXPECT_TRUE(ability.GetBoard(2, record));
    EXPECT_FALSE(record.bPresent);
    EXPECT_FALSE(ability.GetBoard(-1, record));
    EXPECT_FALSE(ability.GetBoard(CMatrixAbility::MAX_BOARDS, record));

    ability.Clear();
    EXPECT_TRUE(ability.IsEmpty());
    EXPECT_EQ(ability.GetScreenCount(), 0);
    EXPECT_TRUE(ability.GetPresentBoards().empty());
}

TEST(MatrixAbilityTest, FirstOutputNumberOfASlot)
{
    struct Case {
        BrontelMatrixBoardDesc board;
        int slot;
        int expected;
    };
    const Case cases[] = {
        {Board(3, true, true, true, true), 3, 9},      // BNC before VGA
        {Board(3, true, false, true, true), 3, 1},     // VGA
        {Board(3, false, false, true, true), 3, 25},   // HDMI
        {Board(3, false, false, false, true), 3, 29},  // DVI
        {Board(3, false, false, false, false), 3, 0},  // no outputs
        {Board(3, true, true, false, false), 4, 0},    // no board in that slot
        {Board(0, true, false, false, false), 0, 1},   // slot 0 is a slot like any other
    };
    for (const Case& c : cases) {
        BrontelMatrixDesc desc;
        desc.boards = {c.board};
        const Block block = AbilityOf(desc);
        CMatrixAbility ability;
        ability.Assign(block.data(), block.size());
        EXPECT_EQ(ability.GetSlotFirstOutputNo(c.slot), c.expected) << "slot " << c.slot;
    }

    // The first present record of the slot decides; an absent record in front of it does not count.
    BrontelMatrixDesc desc;
    desc.boards = {Board(8, false, false, true, false), Board(9, true, false, false, false),
                   Board(8, false, true, false, false)};
    Block block = AbilityOf(desc);
    block[CMatrixAbility::BOARD_RECORDS + CMatrixAbility::BOARD_PRESENT] = 2;  // record 0: not present
    CMatrixAbility ability;
    ability.Assign(block.data(), block.size());
    EXPECT_EQ(ability.GetSlotFirstOutputNo(8), 9);
    EXPECT_EQ(ability.GetSlotFirstOutputNo(9), 1);
    EXPECT_EQ(ability.GetSlotFirstOutputNo(-1), 0);
}

TEST(MatrixAbilityTest, MalformedBlocksAreReadOnlyAsFarAsTheyReach)
{
    BrontelMatrixDesc desc;
    desc.screenCount = 5;
    desc.reserveResources = 7;
    for (int i = 0; i < 120; ++i)
        desc.boards.push_back(Board(i, false, true, false, false));
    const Block full = AbilityOf(desc);

    // Cut inside the third board record: two boards remain, the values past the end read as 0.
    const size_t cut = CMatrixAbility::BOARD_RECORDS + 2 * CMatrixAbility::BOARD_RECORD_SIZE + 10;
    const Block shorter(full.begin(), full.begin() + static_cast<long>(cut));
    CMatrixAbility ability;
    EXPECT_FALSE(ability.Assign(shorter.data(), shorter.size()));
    EXPECT_EQ(ability.GetValidSize(), cut);
    EXPECT_EQ(ability.GetScreenCount(), 5);
    EXPECT_EQ(ability.GetPresentBoards().size(), 2u);
    EXPECT_EQ(ability.GetSlotFirstOutputNo(2), 0);
    EXPECT_EQ(ability.GetReserveResources(), 0);

    // A longer block is malformed too; what lies past the ability's size is ignored.
    Block longer = full;
    longer.resize(full.size() + 100, 0xFF);
    EXPECT_FALSE(ability.Assign(longer.data(), longer.size()));
    EXPECT_EQ(ability.GetValidSize(), full.size());
    EXPECT_EQ(ability.GetPresentBoards().size(), 120u);
    EXPECT_EQ(ability.GetReserveResources(), 7);

    // A size word that claims more than the block holds.
    Block claiming = full;
    claiming[0] = claiming[1] = claiming[2] = claiming[3] = 0xFF;
    EXPECT_FALSE(ability.Assign(claiming.data(), claiming.size()));
    EXPECT_EQ(ability.GetPresentBoards().size(), 120u);

    // A size word of 0 is not a fault; nothing at all is.
    Block zeroWord = full;
    std::memset(zeroWord.data(), 0, 4);
    EXPECT_TRUE(ability.Assign(zeroWord.data(), zeroWord.size()));
    EXPECT_FALSE(ability.Assign(nullptr, 100));
    EXPECT_EQ(ability.GetValidSize(), 0u);
    EXPECT_EQ(ability.GetScreenCount(), 0);
    EXPECT_FALSE(ability.Assign(full.data(), 3));
    EXPECT_TRUE(ability.GetPresentBoards().empty());
}
