// The big screens of a decoder against simulated devices: the refresh from the joins the
// device reports, the clearing of invalid joins on the screen number's channel, the
// marking of stored big screens, and the big-screen controller's reads and clears.
#include "BigScreenTestSupport.h"
#include "MatrixTestFixture.h"

#include "TvwallDevicePorts.h"
#include "data/BigScreenInfoDataProcess.h"
#include "data/DecoderDataProcess.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "foundation/Functional.h"
#include "tvwall/control/CBigScreenCtrl.h"

#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvane;

using namespace bigscreentest;

namespace {

// Runs the decoder manager, the matrix manager and the big-screen controller against a simulated
// device, and checks both the list kept in memory and the blocks and calls seen by the device. A
// test describes a device, stores a record with the same address, lets the manager load it and
// logs it in. From then on the device's join blocks become list entries, and the controller reads
// or clears single blocks. The simulator and the decoder manager outlive a single test, so the
// decoder tests reset both before they build a device.
const char* const kAddress = "198.51.100.70";
const char* const kPassword = "bs-Pass3";

// Only the first cell is filled, because the tests look at no more than the first output. The use
// flag defaults to 1, which is a joined screen; callers pass 0xFF for a block that must be neither
// listed nor cleared.
BrontelBigScreenDesc Joined(int number, int rows, int columns, int mainSource, int firstOutput, int useFlag = 1)
{
    BrontelBigScreenDesc big;
    big.number = number;
    big.useFlag = useFlag;
    big.rows = rows;
    big.columns = columns;
    big.mainSource = mainSource;
    BrontelBigScreenCellDesc cell;
    cell.position = 1;
    cell.outputNo = firstOutput;
    big.cells.push_back(cell);
    return big;
}

// Five of the six joinable screens are described, one for each outcome of a refresh, so number 5
// keeps the simulator's own unjoined block. The first outputs match the outputs declared here: 1
// is the VGA output, and 25 to 28 are the four HDMI outputs.
BrontelDecoderDesc JoiningDecoder(int firstBigScreen, uint16_t type = 701)
{
    BrontelDecoderDesc desc;
    desc.address = kAddress;
    desc.port = 8000;
    desc.user = "admin";
    desc.password = kPassword;
    desc.serial = "SN-JOIN";
    desc.deviceType = type;
    desc.decodeChannels = 8;
    desc.vga.count = 1;
    desc.hdmi.count = 4;
    desc.joinableBigScreens = 6;
    desc.firstBigScreen = firstBigScreen;
    desc.bigScreens = {
        Joined(0, 1, 2, 3, 25),        // valid
        Joined(1, 2, 2, 1, 26, 0xFF),  // not joined: skipped
        Joined(2, 3, 0, 1, 27),        // no columns: cleared
        Joined(3, 2, 1, 0, 28),        // no valid main source: cleared
        Joined(4, 1, 1, 5, 1),         // valid
        // 5: never joined (use flag 0)
    };
    return desc;
}

tagDecoderData Record()
{
    tagDecoderData record;
    CopyToField(record.szName, "joining");
    CopyToField(record.szAddress, kAddress);
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, kPassword);
    record.wPort = 8000;
    return record;
}

// Reads the block straight from the simulator, past the code under test, and takes byte 4, where
// the use flag lies. A block too short to hold that byte gives -1, so a missing block cannot pass
// for a cleared one with flag 0.
int UseFlag(int channel)
{
    const std::vector<uint8_t> block = BrontelControl_GetConfig(kAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, channel);
    return block.size() > 4 ? block[4] : -1;
}

// The row belongs to a decoder by its key, with the matrix key at 0. The decoder's own row must
// exist first, since its key is needed here.
void StoreBigScreen(int32_t decLsh, int32_t id)
{
    tagBigScreenInfo big;
    big.uMatrixLsh = 0;
    big.uDecLsh = decLsh;
    big.uBigScreenID = id;
    BigScreenInfoDataProcess::AddBigScreen(big);
}

}  // namespace

class BigScreenDecoderTest : public ::testing::Test {
protected:
    // The manager is a singleton, so decoders loaded by an earlier test would still be in it
    // without the UnInit.
    void SetUp() override
    {
        ASSERT_TRUE(m_db.IsValid());
        BrontelControl_Reset();
        InstallTvwallDevicePorts();
        CDecoderMgr::GetInstance()->UnInit();
    }
    // Runs before the fixture's members are destroyed, so the manager lets go of its decoders
    // while the test databases still exist.
    void TearDown() override
    {
        CDecoderMgr::GetInstance()->UnInit();
        BrontelControl_Reset();
    }

    // The decoder in the manager, its stored big screens loaded, logged in when asked.
    HDecoder Decoder(const BrontelDecoderDesc& desc, bool login, const std::vector<int>& stored = {})
    {
        std::string error;
        EXPECT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        tagDecoderData record = Record();
        DecoderDataProcess::AddDecoder(record);
        // The big screens are stored between the two AddDecoder calls: they need the key of the
        // new row, and they must be in the database when the manager loads the decoder.
        for (int id : stored)
            StoreBigScreen(record.uLsh, id);
        HDecoder decoder = CDecoderMgr::GetInstance()->AddDecoder(record, false);
        EXPECT_FALSE(decoder.Empty());
        if (login) {
            EXPECT_TRUE(decoder->Login());
        }
        // Drops what the setup and the login recorded, so that a test's journal checks see its own
        // calls only.
        BrontelControl_ClearJournal();
        return decoder;
    }

    static std::vector<tagDeviceBigScreenInfo> DeviceList(const HDecoder& decoder)
    {
        std::vector<tagDeviceBigScreenInfo> list;
        decoder->GetBigScreenMgr()->GetDeviceBigScreens(list);
        return list;
    }

    TestDatabases m_db;
};

TEST_F(BigScreenDecoderTest, TheRefreshListsValidJoinsAndClearsInvalidOnesOnTheDevice)
{
    // Of the stored screens, 4 has a valid join on the device while 9 has none there, and the
    // valid join 0 has no stored row. That covers a match and a miss in both directions.
    HDecoder decoder = Decoder(JoiningDecoder(1), true, {4, 9});
    // The login fills these two from the device: how many screens can be joined and the number of
    // the first. The channels read by the refresh follow from them.
    ASSERT_EQ(decoder->GetDecoderData().uAbilityFlag1, 6);
    ASSERT_EQ(decoder->GetDecoderData().uAbilityFlag2, 1);
    ASSERT_TRUE(decoder->RefreshBigScreens());

    const std::vector<tagDeviceBigScreenInfo> list = DeviceList(decoder);
    // An ASSERT, because the lines below index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(Indexes(list), (std::vector<int>{0, 4}));
    EXPECT_EQ(list[0].uDecLsh, decoder->GetDecoderID());
    EXPECT_EQ(list[0].uMatrixLsh, 0);
    // Value 1 carries the main source, and the join info holds rows at 5 and columns at 6: screen
    // 0 was described as 1 row by 2 columns with main source 3.
    EXPECT_EQ(list[0].uValue1, 3);
    EXPECT_EQ(list[0].uOutputNo, 25);
    EXPECT_EQ(list[0].struJoinInfo[5], 1);
    EXPECT_EQ(list[0].struJoinInfo[6], 2);
    EXPECT_EQ(list[1].uValue1, 5);
    EXPECT_EQ(list[1].uOutputNo, 1);
    // Only big screen 4 has a stored counterpart.
    EXPECT_FALSE(list[0].bState);
    EXPECT_TRUE(list[1].bState);

    // Indexes 2 and 3 were cleared where they were read (index + 1); 1 was left alone.
    EXPECT_EQ(JoinWrites(), (std::vector<int>{3, 4}));
    EXPECT_EQ(UseFlag(3), 0);
    EXPECT_EQ(UseFlag(4), 0);
    EXPECT_EQ(UseFlag(2), 0xFF);
    EXPECT_EQ(UseFlag(1), 1);

    // A second refresh finds them cleared, writes nothing and rebuilds the same list.
    BrontelControl_ClearJournal();
    ASSERT_TRUE(decoder->RefreshBigScreens());
    EXPECT_EQ(Indexes(DeviceList(decoder)), (std::vector<int>{0, 4}));
    // Indexes 2 and 3 now carry use flag 0, like the never-joined 5, so they are passed over
    // instead of being cleared again.
    EXPECT_TRUE(JoinWrites().empty());
}

TEST_F(BigScreenDecoderTest, ReadsAndClearsAddressTheScreenNumberPlusTheBase)
{
    // The device keeps big screen i at channel i + its base, a base of 0 counting as 1: the refresh
    // reads every index there and clears the invalid ones (2 and 3) where it read them.
    struct Case {
        int base;
        int channelOfFirst;
    };
    // Bases 0 and 1 must give the same channels, 1 to 6, while base 5 moves them to 5 to 10.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{5, 5}}) {
        SCOPED_TRACE(c.base);
        // SetUp runs once per test and not once per pass, so each pass drops the simulated device,
        // the loaded decoder and its row itself before it adds the same address again.
        BrontelControl_Reset();
        CDecoderMgr::GetInstance()->UnInit();
        TestDatabases::ExecResourceSys("DELETE FROM TInfo_Decoder;");
        HDecoder decoder = Decoder(JoiningDecoder(c.base), true);
        ASSERT_EQ(decoder->GetDecoderData().uAbilityFlag2, c.base);
        ASSERT_TRUE(decoder->RefreshBigScreens());
        EXPECT_EQ(Indexes(DeviceList(decoder)), (std::vector<int>{0, 4}));
        std::vector<int> reads;
        for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_GetDVRConfig"))
            if (call.command == BRONTEL_GET_BIGSCREEN_CFG) reads.push_back(call.channel);
        const int first = c.channelOfFirst;
        // An invalid screen is read twice, since the clear fetches the block again before it
        // writes it. For base 5 the reads are 5, 6, 7, 7, 8, 8, 9, 10, which is six indexes plus
        // one more read each for 2 and 3.
        EXPECT_EQ(reads, (std::vector<int>{first, first + 1, first + 2, first + 2, first + 3, first + 3, first + 4,
                                           first + 5}));
        EXPECT_EQ(JoinWrites(), (std::vector<int>{first + 2, first + 3}));
        EXPECT_EQ(UseFlag(first), 1);
        EXPECT_EQ(UseFlag(first + 1), 0xFF);
        EXPECT_EQ(UseFlag(first + 2), 0);
        EXPECT_EQ(UseFlag(first + 3), 0);
        EXPECT_EQ(UseFlag(first + 4), 1);
    }
}

TEST_F(BigScreenDecoderTest, TheRefreshRefusesWrongTypesAndLoggedOutDecodersAndSkipsFailedReads)
{
    struct Case {
        const char* what;
        uint16_t type;
        bool login;
    } cases[] = {{"type 28, logged in", 28, true}, {"type 701, logged out", 701, false}};
    // Each case breaks one condition only: the first has a login but a refused type, the second an
    // accepted type but no login.
    for (const Case& c : cases) {
        BrontelControl_Reset();
        CDecoderMgr::GetInstance()->UnInit();
        TestDatabases::ExecResourceSys("DELETE FROM TInfo_Decoder;");
        HDecoder decoder = Decoder(JoiningDecoder(1, c.type), c.login);
        // An entry planted by hand shows that a refused refresh still empties the list, so entries
        // from an earlier state do not linger.
        tagDeviceBigScreenInfo stale;
        stale.uScreenIndex = 7;
        decoder->GetBigScreenMgr()->AddDeviceBigScreen(stale);
        EXPECT_FALSE(decoder->GetBigScreenMgr()->RefreshFromDevice()) << c.what;
        EXPECT_TRUE(DeviceList(decoder).empty()) << c.what;
        EXPECT_TRUE(BrontelControl_Journal("BRONTEL_GetDVRConfig").empty()) << c.what;
    }

    // A decoder outside the manager has nothing to refresh.
    CDecoder loose(Record());
    EXPECT_FALSE(loose.GetBigScreenMgr()->RefreshFromDevice());

    // A read that fails is passed over.
    BrontelControl_Reset();
    CDecoderMgr::GetInstance()->UnInit();
    TestDatabases::ExecResourceSys("DELETE FROM TInfo_Decoder;");
    HDecoder decoder = Decoder(JoiningDecoder(1), true);
    // The rule names function, command and channel, so the reads of the other channels still
    // succeed. Channel 1 is screen 0 at base 1, which leaves 4 as the only valid screen, and the
    // refresh as a whole still reports success.
    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    rule.command = BRONTEL_GET_BIGSCREEN_CFG;
    rule.channel = 1;
    rule.count = -1;
    BrontelControl_InjectFailure(rule);
    ASSERT_TRUE(decoder->RefreshBigScreens());
    EXPECT_EQ(Indexes(DeviceList(decoder)), (std::vector<int>{4}));
}

TEST_F(BigScreenDecoderTest, ADecoderWithoutBigScreensGetsAnEmptyList)
{
    BrontelDecoderDesc desc = JoiningDecoder(1);
    desc.joinableBigScreens = 0;
    desc.bigScreens.clear();
    HDecoder decoder = Decoder(desc, true);
    // No joinable screens is a success with nothing to do, unlike the refusals for a wrong type or
    // a missing login, which return false.
    EXPECT_TRUE(decoder->GetBigScreenMgr()->RefreshFromDevice());
    EXPECT_TRUE(DeviceList(decoder).empty());
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_GetDVRConfig").empty());
}

TEST_F(BigScreenDecoderTest, TheControllerReadsAndClearsOnlyWhatItMay)
{
    HDecoder decoder = Decoder(JoiningDecoder(1), true);
    const int key = decoder->GetDecoderID();
    CBigScreenCtrl* ctrl = CBigScreenCtrl::GetInstance();

    tagBRONTEL_BIGSCREENCFG join;
    // Zeroed first, so that the values checked below can only come from the read.
    std::memset(&join, 0, sizeof(join));
    ASSERT_TRUE(ctrl->GetJoinScreenInfo(key, 0, &join));
    EXPECT_EQ(join.byUseFlag, 1);
    EXPECT_EQ(join.struCells[0].byOutputNo, 25);
    EXPECT_FALSE(ctrl->GetJoinScreenInfo(key + 100, 0, &join));
    EXPECT_FALSE(ctrl->GetJoinScreenInfo(key, 40, &join));  // no such block

    // Negative arguments and a missing decoder send nothing.
    BrontelControl_ClearJournal();
    EXPECT_FALSE(ctrl->ClearJoinConfig_Decoder(-1, 0));
    EXPECT_FALSE(ctrl->ClearJoinConfig_Decoder(key, -1));
    EXPECT_FALSE(ctrl->ClearJoinConfig_Decoder(key + 100, 0));
    EXPECT_TRUE(BrontelControl_Journal().empty());

    // A failed write keeps the device entry.
    ASSERT_TRUE(decoder->RefreshBigScreens());
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(ctrl->ClearJoinConfig_Decoder(key, 0));
    EXPECT_EQ(Indexes(DeviceList(decoder)), (std::vector<int>{0, 4}));
    EXPECT_EQ(UseFlag(1), 1);
    // The failure was good for one call, so the same clear now goes through; the entry leaves the
    // list and the flag on channel 1, where screen 0 lives, drops to 0.
    EXPECT_TRUE(ctrl->ClearJoinConfig_Decoder(key, 0));
    EXPECT_EQ(Indexes(DeviceList(decoder)), (std::vector<int>{4}));
    EXPECT_EQ(UseFlag(1), 0);

    // The controller logs no decoder in: a logged-out one gives -1 and no command reaches the device.
    std::memset(&join, 0, sizeof(join));
    // Reading screen 4 while still logged in shows that the later refusals come from the logout
    // and not from the index.
    EXPECT_TRUE(ctrl->GetJoinScreenInfo(key, 4, &join));
    EXPECT_EQ(join.byMainSource, 5);
    decoder->Logout();
    // Cleared after the logout, so that calls made by the logout itself do not count against the
    // empty journal expected at the end.
    BrontelControl_ClearJournal();
    EXPECT_EQ(ctrl->LoginDecoder(key), -1);
    EXPECT_FALSE(ctrl->GetJoinScreenInfo(key, 4, &join));
    EXPECT_FALSE(ctrl->ClearJoinConfig_Decoder(key, 4));
    EXPECT_FALSE(decoder->IsLogin());
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

// Adds nothing to the matrix fixture; a separate class gives these tests their own suite name, as
// gtest allows one fixture class per suite.
class BigScreenMatrixCtrlTest : public matrixtest::MatrixFixture {};

TEST_F(BigScreenMatrixCtrlTest, AMatrixClearWhoseWriteFailsKeepsTheEntry)
{
    BrontelMatrixDesc desc = matrixtest::MatrixDesc("198.51.100.80", 3);
    BrontelMatrixBoardDesc board;
    board.slot = 2;
    desc.boards = {board};
    BrontelBigScreenDesc joined;
    joined.number = 1;
    joined.rows = 2;
    joined.columns = 2;
    joined.mainSource = 2;
    desc.bigScreens = {joined};
    AddDevice(desc);
    _tagMatrix record = matrixtest::MatrixRecord("wall", "198.51.100.80", "SN-M");
    matrixtest::StoreMatrix(record);
    Manager()->LoadAll();
    CHandle<CMatrixDev> matrix;
    ASSERT_TRUE(Manager()->FindMatrix(record.uLsh, matrix));
    ASSERT_TRUE(matrix->Login());
    std::vector<tagDeviceBigScreenInfo> list;
    // No refresh is called here, so the list must have been filled by the time the login returns.
    matrix->GetBigScreenMgr()->GetDeviceBigScreens(list);
    ASSERT_EQ(Indexes(list), (std::vector<int>{1}));

    CBigScreenCtrl* ctrl = CBigScreenCtrl::GetInstance();
    tagBRONTEL_BIGSCREENCFG join;
    std::memset(&join, 0, sizeof(join));
    // A matrix screen is addressed by its own number: screen 1 is the block on channel 1, with no
    // base added as for decoders.
    EXPECT_TRUE(ctrl->GetJoinScreenInfo_Matrix(record.uLsh, 1, &join));
    EXPECT_EQ(join.byRows, 2);
    EXPECT_FALSE(ctrl->GetJoinScreenInfo_Matrix(record.uLsh + 5, 1, &join));
    EXPECT_FALSE(ctrl->ClearJoinConfig_Matrix(record.uLsh, -1));
    EXPECT_FALSE(ctrl->ClearJoinConfig_Matrix(-1, 1));

    // A failed read changes nothing.
    BrontelControl_FailNext("BRONTEL_GetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(ctrl->ClearJoinConfig_Matrix(record.uLsh, 1));
    // The same vector is passed again without being emptied and must still hold one index, so the
    // call replaces the contents instead of adding to them.
    matrix->GetBigScreenMgr()->GetDeviceBigScreens(list);
    EXPECT_EQ(Indexes(list), (std::vector<int>{1}));

    // A refused write: the screen is still joined on the device, so its entry stays.
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(ctrl->ClearJoinConfig_Matrix(record.uLsh, 1));
    matrix->GetBigScreenMgr()->GetDeviceBigScreens(list);
    EXPECT_EQ(Indexes(list), (std::vector<int>{1}));
    EXPECT_EQ(BrontelControl_GetConfig("198.51.100.80", 8000, BRONTEL_GET_BIGSCREEN_CFG, 1)[4], 1);

    // Both armed failures are spent, so this attempt reaches the device, and only now do the entry
    // and the use flag go.
    EXPECT_TRUE(ctrl->ClearJoinConfig_Matrix(record.uLsh, 1));
    matrix->GetBigScreenMgr()->GetDeviceBigScreens(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(BrontelControl_GetConfig("198.51.100.80", 8000, BRONTEL_GET_BIGSCREEN_CFG, 1)[4], 0);
}
