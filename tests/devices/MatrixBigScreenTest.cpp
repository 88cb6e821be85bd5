// The big screens of a matrix: stored rows loaded with the matrix, the device list rebuilt at
// every login, invalid joins cleared on the device, and the marking of stored counterparts.
#include "BigScreenTestSupport.h"
#include "MatrixTestFixture.h"

#include "data/BigScreenInfoDataProcess.h"
#include "devices/CBigScreenMgr_Matrix.h"

using namespace matrixtest;
using Korvane::CHandle;

using namespace bigscreentest;

namespace {

// The simulated device and the stored matrix row share this address, so a login through the row
// reaches the device set up here, and the tests can read that device's configuration directly.
const char* const kAddress = "192.0.2.50";

// A useFlag of 1 marks a join and 0xFF a screen that is not joined. With outputNo 0 the output
// number has to come from the board in the slot; any other number is kept, as 27 is for screen 3.
BrontelBigScreenDesc Joined(int number, int rows, int columns, int slot, int outputNo, int useFlag = 1)
{
    BrontelBigScreenDesc big;
    big.number = number;
    big.useFlag = useFlag;
    big.rows = rows;
    big.columns = columns;
    big.mainSource = slot;
    big.mainOutputNo = outputNo;
    return big;
}

// A row belongs to a matrix or to a decoder: one of the two keys is set and the other is 0.
void StoreBigScreen(int32_t matrixLsh, int32_t decLsh, int32_t id)
{
    tagBigScreenInfo big;
    big.uMatrixLsh = matrixLsh;
    big.uDecLsh = decLsh;
    big.uBigScreenID = id;
    BigScreenInfoDataProcess::AddBigScreen(big);
}

class MatrixBigScreenTest : public MatrixFixture {
protected:
    // The device and the rows must be in place before LoadAll, because a matrix reads its
    // big-screen rows when it is built. No login happens here, so each test starts with stored
    // screens and an empty device list.
    void SetUp() override
    {
        MatrixFixture::SetUp();
        BrontelMatrixDesc desc = MatrixDesc(kAddress, 6);
        BrontelMatrixBoardDesc bnc;
        bnc.slot = 3;
        BrontelMatrixBoardDesc hdmi;
        hdmi.slot = 6;
        // BNC has to be switched off here because it goes before HDMI when a board has both:
        // screen 5 would otherwise get output 9 instead of 25.
        hdmi.bnc = false;
        hdmi.hdmi = true;
        desc.boards = {bnc, hdmi};
        desc.bigScreens = {
            Joined(0, 2, 2, 3, 0),        // output from the slot's board: BNC, 9
            Joined(1, 2, 2, 3, 0, 0xFF),  // not joined: skipped
            Joined(2, 3, 0, 3, 0),        // no columns: cleared
            Joined(3, 1, 4, 6, 27),       // its own output number
            Joined(4, 2, 2, 0xFF, 0),     // invalid slot: cleared
            Joined(5, 2, 3, 6, 0),        // HDMI board: 25
        };
        AddDevice(desc);
        m_record = MatrixRecord("Wall", kAddress, "SN-W");
        StoreMatrix(m_record);
        // Number 3 is stored before 1, so the tests can tell row order from sorted order. Screen 1
        // is not joined on the device, which leaves 3 as the only number found on both sides.
        StoreBigScreen(m_record.uLsh, 0, 3);
        StoreBigScreen(m_record.uLsh, 0, 1);
        StoreBigScreen(m_record.uLsh + 1, 0, 0);  // another matrix's
        StoreBigScreen(0, m_record.uLsh, 5);      // a decoder's with the same key
        Manager()->LoadAll();
        ASSERT_TRUE(Manager()->FindMatrix(m_record.uLsh, m_hMatrix));
    }

    // The list is reached through the handle at each call, so this works only while the manager
    // still holds the matrix; an emptied handle throws.
    CBigScreenMgr_Matrix* BigScreens() { return m_hMatrix->GetBigScreenMgr(); }

    _tagMatrix m_record;
    CHandle<CMatrixDev> m_hMatrix;
};

}  // namespace

TEST_F(MatrixBigScreenTest, StoredBigScreensLoadWithTheMatrix)
{
    std::vector<tagBigScreenInfo> stored;
    EXPECT_TRUE(BigScreens()->GetBigScreens(stored));
    // Four rows are in the table, but the one of the next matrix key and the decoder's row must
    // not show up here.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].uBigScreenID, 3);
    EXPECT_EQ(stored[1].uBigScreenID, 1);
    std::vector<tagDeviceBigScreenInfo> device;
    BigScreens()->GetDeviceBigScreens(device);
    EXPECT_TRUE(device.empty());
    EXPECT_FALSE(BigScreens()->RefreshFromDevice());  // not logged in
}

TEST_F(MatrixBigScreenTest, ARepeatedStoredNumberNamesOneBigScreen)
{
    StoreBigScreen(m_record.uLsh, 0, 3);
    // The reload reads the numbers 3, 1, 3 and replaces the list. The second 3 adds no entry, and
    // the first one keeps its place in front of 1.
    ASSERT_TRUE(BigScreens()->LoadBigScreens());
    std::vector<tagBigScreenInfo> stored;
    BigScreens()->GetBigScreens(stored);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].uBigScreenID, 3);
    EXPECT_EQ(stored[1].uBigScreenID, 1);
    // Once removed, the number is gone.
    EXPECT_TRUE(BigScreens()->RemoveBigScreen(3));
    tagBigScreenInfo big;
    EXPECT_FALSE(BigScreens()->GetBigScreen(3, big));
}

TEST_F(MatrixBigScreenTest, LoginRebuildsTheDeviceListAndClearsInvalidJoins)
{
    // The log must be attached before the login, or event 1 would be missed. Clearing joins and
    // rebuilding the list add no event of their own.
    CMatrixEventLog log(m_hMatrix);
    ASSERT_TRUE(m_hMatrix->Login());
    EXPECT_EQ(log.m_vecEvents, (std::vector<int>{1}));

    std::vector<tagDeviceBigScreenInfo> device;
    BigScreens()->GetDeviceBigScreens(device);
    // Entries keep the device's own screen numbers, so the gaps left by 1, 2 and 4 are not closed
    // and a position in the list is not a screen number.
    ASSERT_EQ(Indexes(device), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(device[0].uOutputNo, 9);
    EXPECT_EQ(device[1].uOutputNo, 27);
    EXPECT_EQ(device[2].uOutputNo, 25);
    for (const auto& big : device) {
        EXPECT_EQ(big.uMatrixLsh, m_record.uLsh);
        EXPECT_EQ(big.uDecLsh, 0);
        EXPECT_EQ(big.uValue1, 1);
    }
    // Bytes 5, 6 and 7 of the join block are rows, columns and slot: screen 3 was set up with 1
    // row, 4 columns and slot 6.
    EXPECT_EQ(device[1].struJoinInfo[5], 1);
    EXPECT_EQ(device[1].struJoinInfo[6], 4);
    EXPECT_EQ(device[1].struJoinInfo[7], 6);

    // Only screen 3 has a stored counterpart.
    EXPECT_FALSE(device[0].bState);
    EXPECT_TRUE(device[1].bState);
    EXPECT_FALSE(device[2].bState);

    // Screens 2 and 4 were cleared on the device; screen 1 was left alone.
    EXPECT_EQ(JoinWrites(), (std::vector<int>{2, 4}));
    // Byte 4 of the block is the use flag. A cleared join reads 0, while screen 1 still has the
    // 0xFF it was set up with.
    EXPECT_EQ(BrontelControl_GetConfig(kAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, 2)[4], 0);
    EXPECT_EQ(BrontelControl_GetConfig(kAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, 4)[4], 0);
    EXPECT_EQ(BrontelControl_GetConfig(kAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, 1)[4], 0xFF);

    // The next login finds them cleared and writes nothing.
    m_hMatrix->Logout();
    // Without this the writes for screens 2 and 4 from the first login would still be counted
    // below.
    BrontelControl_ClearJournal();
    ASSERT_TRUE(m_hMatrix->Login());
    BigScreens()->GetDeviceBigScreens(device);
    EXPECT_EQ(Indexes(device), (std::vector<int>{0, 3, 5}));
    EXPECT_TRUE(JoinWrites().empty());
}

TEST_F(MatrixBigScreenTest, RefreshSkipsUnreadableScreensAndStopsWhenLoggedOut)
{
    // The rule hits only the configuration read of screen 0. The login still succeeds, and the
    // screens after the unreadable one are still read.
    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    rule.command = BRONTEL_GET_BIGSCREEN_CFG;
    rule.channel = 0;
    rule.count = -1;
    const int ruleId = BrontelControl_InjectFailure(rule);
    ASSERT_TRUE(m_hMatrix->Login());
    std::vector<tagDeviceBigScreenInfo> device;
    BigScreens()->GetDeviceBigScreens(device);
    EXPECT_EQ(Indexes(device), (std::vector<int>{3, 5}));
    BrontelControl_RemoveFailure(ruleId);

    // A stored big screen added afterwards is marked by the next marking; marks stay set.
    tagBigScreenInfo added;
    added.uMatrixLsh = m_record.uLsh;
    added.uBigScreenID = 5;
    BigScreens()->AddBigScreen(added);
    EXPECT_TRUE(BigScreens()->UpdateBigScreenState());
    tagDeviceBigScreenInfo five;
    ASSERT_TRUE(BigScreens()->GetDeviceBigScreen(5, five));
    EXPECT_TRUE(five.bState);
    EXPECT_TRUE(BigScreens()->RemoveBigScreen(5));
    // Screen 5 has no stored counterpart any more, yet its mark survives: marking only sets
    // bState. A fresh list from the device is what starts the marks over.
    EXPECT_TRUE(BigScreens()->UpdateBigScreenState());
    ASSERT_TRUE(BigScreens()->GetDeviceBigScreen(5, five));
    EXPECT_TRUE(five.bState);

    // Logged out, a refresh empties the device list and fails.
    m_hMatrix->Logout();
    EXPECT_FALSE(BigScreens()->RefreshFromDevice());
    BigScreens()->GetDeviceBigScreens(device);
    EXPECT_TRUE(device.empty());
}

TEST_F(MatrixBigScreenTest, AMatrixOutsideTheManagerHasNoDeviceBigScreens)
{
    // Takes the matrix out of the manager, so the refresh during the login below cannot find its
    // key there. The login itself does not depend on that: it succeeds and reads the ability with
    // its 6 screens.
    Manager()->Clear();
    CMatrixDev matrix(m_record);
    // Declared after the matrix, so it is destroyed first and never observes a matrix that is
    // gone.
    CMatrixEventLog log(CHandle<CMatrixDev>(&matrix, true));
    EXPECT_TRUE(matrix.Login());
    EXPECT_EQ(log.m_vecEvents, (std::vector<int>{1}));
    EXPECT_EQ(matrix.GetScreenCount(), 6);
    std::vector<tagDeviceBigScreenInfo> device;
    matrix.GetBigScreenMgr()->GetDeviceBigScreens(device);
    EXPECT_TRUE(device.empty());
    // Screens 2 and 4 are still invalid on the device, but without a refresh nothing clears them.
    EXPECT_TRUE(JoinWrites().empty());
    matrix.Logout();
    EXPECT_EQ(log.m_vecEvents, (std::vector<int>{1, 2}));
}
