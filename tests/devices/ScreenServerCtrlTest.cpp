// Screen controllers of a logged-in screen server against the simulator: signal sources, the
// wall size, the display configuration, and the windows opened, moved and closed on the device
// with the keys and blocks they must carry; the refusals of window control.
#include "ScreenServerTestFixture.h"

#include <QRect>

#include <algorithm>

using namespace Korvane;
using namespace screentest;
using Builder = CBrontelBlockBuilder;

namespace {

// Drives two controllers of one logged-in server and compares what they send with what the
// simulator recorded. The fixture logs in and takes a handle to each controller; tests then call
// RefreshSignals, which supplies the signal list and the wall size, and SetViewRect, which
// supplies the area that window rectangles are scaled from. Both must come before a window is
// opened or moved. WindowCalls turns the journal into keys, commands and blocks, and WindowFields
// unpacks a block for comparison. Journal entries add up until a test clears them.
struct WindowCall {
    unsigned int key;
    long long command;
    std::vector<uint8_t> block;
};

// Returns the window calls since the journal was last cleared, oldest first, so tests index
// further into the list after each action. The channel is cast to unsigned to compare with keys
// built from a controller number in the high word.
std::vector<WindowCall> WindowCalls()
{
    std::vector<WindowCall> calls;
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_ScreenWinCtrl"))
        calls.push_back({static_cast<unsigned int>(call.channel), call.command, call.in});
    return calls;
}

// The fields of a window block: enable, signal type and number, x, y, width, height, window.
std::vector<int> WindowFields(const std::vector<uint8_t>& block)
{
    // A block whose length or size word is not 44 gives an empty list, so the comparison fails
    // instead of reading outside the block.
    if (block.size() != 44 || Builder::U32(block, 0) != 44) return {};
    return {Builder::U8(block, 4),   Builder::U8(block, 5),   Builder::U16(block, 6),  Builder::U16(block, 12),
            Builder::U16(block, 14), Builder::U16(block, 16), Builder::U16(block, 18), Builder::U8(block, 20)};
}

}  // namespace

class ScreenServerCtrlTest : public ScreenServerFixture {
protected:
    void SetUp() override
    {
        // The device has to be in the simulator before the login, and the handles are taken after
        // it because a login that reads the controllers replaces the listed objects.
        ScreenServerFixture::SetUp();
        AddDevice(ServerDesc());
        m_server = StoredServer();
        ASSERT_TRUE(m_server->Login());
        m_north = m_server->GetScreenCtrlAt(0);
        m_east = m_server->GetScreenCtrlAt(1);
    }
    void TearDown() override
    {
        // The handles are let go before the server that owns their controllers, and the server
        // before the base fixture cleans up.
        m_north = CHandle<CScreenCtrl>();
        m_east = CHandle<CScreenCtrl>();
        m_server.reset();
        ScreenServerFixture::TearDown();
    }

    std::unique_ptr<CScreenServer> m_server;
    // Controller 0 of type 1, a wall of 3 rows and 2 columns. Its number 0 leaves the high word of
    // its keys empty.
    CHandle<CScreenCtrl> m_north;
    // List position 1 but controller number 3, of type 3, so its keys carry 3 << 16.
    CHandle<CScreenCtrl> m_east;
};

TEST_F(ScreenServerCtrlTest, SignalsAreReadOnceWithTheWallSizeAndSignalBases)
{
    // One call brings the signal list, the display block with the wall size, and the signal bases
    // that a type 1 controller does not get at login.
    ASSERT_TRUE(m_north->RefreshSignals());
    ASSERT_EQ(m_north->GetSignalCount(), 3);
    tagScreenCtrlSignal signal;
    ASSERT_TRUE(m_north->GetSignalAt(1, signal));
    EXPECT_EQ(signal.uSignalType, 2);
    EXPECT_EQ(signal.uSignalNo, 261);
    EXPECT_STREQ(signal.szSignalName, "Desk PC");
    EXPECT_STREQ(m_north->GetSignals()[2].szSignalName, "Gate");
    EXPECT_FALSE(m_north->GetSignalAt(3, signal));
    EXPECT_FALSE(m_north->GetSignalAt(-1, signal));
    // The rows multiply the width and the columns the height: 3 * 1920 = 5760 and 2 * 1080 = 2160.
    EXPECT_EQ(m_north->GetWallWidth(), 5760);
    EXPECT_EQ(m_north->GetWallHeight(), 2160);
    EXPECT_EQ(m_north->GetScreenCtrlData().uSignalBase1, 1);
    EXPECT_EQ(m_north->GetScreenCtrlData().uSignalBase3, 3);
    // Byte 4 of the display block is the row count.
    EXPECT_EQ(m_north->GetDisplayCfg()[4], 3);

    // Read once: the list is kept and nothing is sent again.
    BrontelControl_ClearJournal();
    EXPECT_TRUE(m_north->RefreshSignals());
    EXPECT_TRUE(BrontelControl_Journal().empty());

    // A failed read leaves the list empty.
    BrontelControl_FailNext("BRONTEL_GetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(m_east->RefreshSignals());
    EXPECT_EQ(m_east->GetSignalCount(), 0);
    // A failed read is not remembered as done, so this call asks the device again and gets the
    // list.
    EXPECT_TRUE(m_east->RefreshSignals());
    EXPECT_EQ(m_east->GetSignalCount(), 2);
}

TEST_F(ScreenServerCtrlTest, TheWallSizeFollowsTheDisplayFormat)
{
    struct Case {
        uint32_t format;
        int width, height;
    };
    // The last two words match no format and fall back to 1024 x 768. The WXGA entry counts as
    // 1366 wide, which gives a wall of 3 * 1366 = 4098.
    const Case cases[] = {
        {CDecOutput::enumSVGA_800x600_75, 800, 600},
        {CDecOutput::enumXGA_1024x768_60, 1024, 768},
        {CDecOutput::enumSXGA_1280x1024_60, 1280, 1024},
        {CDecOutput::enumSXGA2_1280x960_60, 1280, 960},
        {CDecOutput::enum720P_1280x720_50, 1280, 720},
        {CDecOutput::enum1080I_1920x1080_50, 1920, 1080},
        {CDecOutput::enum1080P_1920x1080_24, 1920, 1080},
        {CDecOutput::enumUXGA_1600x1200_30, 1600, 1200},
        {CDecOutput::enumWSXGA_1680x1050_60, 1680, 1050},
        {CDecOutput::enumWUXGA_1920x1200_60, 1920, 1200},
        {CDecOutput::enumWXGA_1360x768_60, 1366, 768},
        {CDecOutput::enumSXGA_PLUS_1400x1050_60, 1400, 1050},
        {0x12345678u, 1024, 768},
        {0u, 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::vector<uint8_t> block = BrontelControl_GetConfig(Address(), 8000, 1611, 0);
        // Only the format word at offset 20 is replaced; the rows and columns in the block stay 3
        // and 2, which the products below rely on.
        Builder::PutU32(block, 20, c.format);
        ASSERT_TRUE(BrontelControl_SetConfig(Address(), 8000, 1611, 0, block));
        // Unlike RefreshSignals, this reads the device on each call, so one controller can serve
        // all cases.
        m_north->RefreshResolution();
        EXPECT_EQ(m_north->GetWallWidth(), 3 * c.width);
        EXPECT_EQ(m_north->GetWallHeight(), 2 * c.height);
    }

    // A failed read changes nothing.
    BrontelControl_FailNext("BRONTEL_GetDVRConfig", BRONTEL_ERR_BUSY, 1);
    std::vector<uint8_t> block = BrontelControl_GetConfig(Address(), 8000, 1611, 0);
    Builder::PutU32(block, 20, Format1080P());
    ASSERT_TRUE(BrontelControl_SetConfig(Address(), 8000, 1611, 0, block));
    m_north->RefreshResolution();
    // The width is still that of the last case, format 0, although the device now holds a 1920 x
    // 1080 format.
    EXPECT_EQ(m_north->GetWallWidth(), 3 * 1024);
}

TEST_F(ScreenServerCtrlTest, WindowsReachTheDeviceWithTheirKeysAndBlocks)
{
    ASSERT_TRUE(m_north->RefreshSignals());
    // The view does not start at 0, so its corner has to be subtracted before scaling: 160 - 100 =
    // 60 and 100 - 50 = 50.
    m_north->SetViewRect(QRect(100, 50, 300, 200));
    BrontelControl_ClearJournal();

    // Type 1: the window number is the low byte of the signal's number.
    int window = 0;
    ASSERT_TRUE(m_north->OpenWindow(1, QRect(160, 100, 150, 100), window));
    // The caller gets the whole signal number 261, which is 0x105, while the key and the block
    // carry its low byte 5. Moving and closing below take the 5.
    EXPECT_EQ(window, 261);
    // x = 60 * 5760 / 300, y = 50 * 2160 / 200, width = 150 * 5760 / 300, height = 100 * 2160 / 200.
    std::vector<WindowCall> calls = WindowCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].key, 5u);
    EXPECT_EQ(calls[0].command, 1);
    EXPECT_EQ(WindowFields(calls[0].block), (std::vector<int>{1, 2, 261, 1152, 540, 2880, 1080, 5}));
    auto windows = BrontelControl_GetWindows(Address(), 8000, 0);
    ASSERT_EQ(windows.count(5), 1u);

    // Truncated toward zero: 1 * 5760 / 300 = 19.2.
    ASSERT_TRUE(m_north->MoveWindow(1, QRect(101, 51, 7, 3), 5));
    calls = WindowCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].key, 5u);
    // A move is sent with the same command as an opening, under the key of the existing window.
    EXPECT_EQ(calls[1].command, 1);
    // The other fields are cut the same way: 1 * 2160 / 200 = 10.8 gives 10, 7 * 5760 / 300 =
    // 134.4 gives 134, and 3 * 2160 / 200 = 32.4 gives 32.
    EXPECT_EQ(WindowFields(calls[1].block), (std::vector<int>{1, 2, 261, 19, 10, 134, 32, 5}));

    ASSERT_TRUE(m_north->CloseWindow(5, 1));
    calls = WindowCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].key, 5u);
    EXPECT_EQ(calls[2].command, 2);
    // Closing still names the signal and sends a 1 x 1 rectangle at the origin in place of the
    // window's real one.
    EXPECT_EQ(WindowFields(calls[2].block), (std::vector<int>{1, 2, 261, 0, 0, 1, 1, 5}));
    EXPECT_TRUE(BrontelControl_GetWindows(Address(), 8000, 0).empty());

    // Closing it again: the device refuses.
    EXPECT_FALSE(m_north->CloseWindow(5, 1));
}

TEST_F(ScreenServerCtrlTest, AType3ControllerCountsWindowsFromItsSignalBase)
{
    ASSERT_TRUE(m_east->RefreshSignals());
    m_east->SetViewRect(QRect(0, 0, 640, 360));
    BrontelControl_ClearJournal();

    // For this type the argument goes both ways: it enters as the window's place, 2, and returns
    // as the third signal base plus that place, 16 + 2 = 18.
    int window = 2;
    ASSERT_TRUE(m_east->OpenWindow(0, QRect(0, 0, 320, 180), window));
    EXPECT_EQ(window, 18);
    std::vector<WindowCall> calls = WindowCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The controller number is in the high word and the window in the low word: 3 * 65536 + 18 =
    // 196626.
    EXPECT_EQ(calls[0].key, (3u << 16) | 18u);
    // The wall is 2560 x 1440, so half of the 640 x 360 view becomes 1280 x 720.
    EXPECT_EQ(WindowFields(calls[0].block), (std::vector<int>{1, 1, 40, 0, 0, 1280, 720, 18}));

    int second = 3;
    ASSERT_TRUE(m_east->OpenWindow(1, QRect(320, 180, 320, 180), second));
    EXPECT_EQ(second, 19);
    EXPECT_EQ(BrontelControl_GetWindows(Address(), 8000, 3).size(), 2u);

    // Every window of the controller: key 0xFFFF, a block of only its size word.
    ASSERT_TRUE(m_east->CloseAllWindows());
    calls = WindowCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].key, (3u << 16) | 0xFFFFu);
    EXPECT_EQ(calls[2].command, 2);
    ASSERT_EQ(calls[2].block.size(), 44u);
    EXPECT_EQ(Builder::U32(calls[2].block, 0), 44u);
    EXPECT_EQ(std::count(calls[2].block.begin() + 4, calls[2].block.end(), 0), 40);
    EXPECT_TRUE(BrontelControl_GetWindows(Address(), 8000, 3).empty());
}

TEST_F(ScreenServerCtrlTest, WindowControlRefusesWhatItCannotScale)
{
    // With the signals read, each case below has a single reason to be refused.
    ASSERT_TRUE(m_north->RefreshSignals());
    const QRect view(0, 0, 300, 200);
    const QRect rect(10, 10, 50, 50);

    struct Case {
        const char* what;
        QRect view;
        int signal;
    };
    const Case cases[] = {
        {"empty view", QRect(), 0},
        {"view of no width", QRect(0, 0, 0, 200), 0},
        {"view of no height", QRect(5, 5, 300, 0), 0},
        {"signal before the list", view, -1},
        {"signal past the list", view, 3},
    };
    BrontelControl_ClearJournal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_north->SetViewRect(c.view);
        int window = 0;
        EXPECT_FALSE(m_north->OpenWindow(c.signal, rect, window));
        // A refused opening leaves the caller's window number as it was.
        EXPECT_EQ(window, 0);
        EXPECT_FALSE(m_north->MoveWindow(c.signal, rect, 1));
    }
    // A usable view is set again, so the signal position is the sole reason for the refusals.
    // There are three signals, so 3 is the first position past the end.
    m_north->SetViewRect(view);
    EXPECT_FALSE(m_north->CloseWindow(1, 3));
    EXPECT_FALSE(m_north->CloseWindow(1, -1));
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_ScreenWinCtrl").empty());

    // Signals read while the display block could not be: no wall size yet.
    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    rule.command = 1611;
    rule.count = 1;
    BrontelControl_InjectFailure(rule);
    ASSERT_TRUE(m_east->RefreshSignals());
    // -1 stands for a wall size not yet known; scaling with it would send nonsense to the device.
    EXPECT_EQ(m_east->GetWallWidth(), -1);
    m_east->SetViewRect(view);
    int window = 0;
    EXPECT_FALSE(m_east->OpenWindow(0, rect, window));
    EXPECT_FALSE(m_east->MoveWindow(0, rect, 16));
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_ScreenWinCtrl").empty());
}

TEST_F(ScreenServerCtrlTest, TheDisplayConfigurationIsWrittenAndRead)
{
    const int key = m_north->GetScreenCtrlID();
    // The placement is written straight to the row, behind the controller's back, to show that
    // storing the new configuration leaves it alone.
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(key, 4, 1, 1);

    // Rows, columns, format and the value for byte 16 of the block. The last argument is true
    // because the controller already has a row, which is updated under the same key.
    ASSERT_TRUE(m_north->SetScreenCtrlCfg(4, 3, static_cast<int>(CDecOutput::enumUXGA_1600x1200_60), 2, true));
    const std::vector<uint8_t> device = BrontelControl_GetConfig(Address(), 8000, 1611, 0);
    EXPECT_EQ(Builder::U32(device, 0), 88u);
    EXPECT_EQ(Builder::U8(device, 4), 4);
    EXPECT_EQ(Builder::U8(device, 5), 3);
    EXPECT_EQ(Builder::U8(device, 16), 2);
    EXPECT_EQ(Builder::U32(device, 20), static_cast<uint32_t>(CDecOutput::enumUXGA_1600x1200_60));
    // The controller keeps a copy of the whole block as sent, not just the changed fields.
    EXPECT_EQ(std::vector<uint8_t>(m_north->GetDisplayCfg().begin(), m_north->GetDisplayCfg().end()), device);
    EXPECT_STREQ(m_north->GetScreenCtrlData().szTypeText, "Calvo 4*3");
    EXPECT_EQ(m_north->GetScreenCtrlID(), key);
    const StoredCtrl row = CtrlRow(m_iServerLsh, 0);
    EXPECT_EQ(row.rows, 4);
    EXPECT_EQ(row.columns, 3);
    EXPECT_EQ(row.backLsh, 4);
    // The wall size waits for the next resolution read.
    EXPECT_EQ(m_north->GetWallWidth(), -1);
    m_north->RefreshResolution();
    EXPECT_EQ(m_north->GetWallWidth(), 4 * 1600);
    EXPECT_EQ(m_north->GetWallHeight(), 3 * 1200);

    // The device refuses: nothing changes.
    BrontelControl_FailNext("BRONTEL_SetDVRConfig", BRONTEL_ERR_BUSY, 1);
    // The device is written first, so after a refusal neither the record nor the row has taken the
    // single row and column.
    EXPECT_FALSE(m_north->SetScreenCtrlCfg(1, 1, static_cast<int>(Format1080P()), 0, true));
    EXPECT_EQ(m_north->GetScreenCtrlData().uRowNum, 4);
    EXPECT_EQ(CtrlRow(m_iServerLsh, 0).rows, 4);

    ASSERT_TRUE(m_north->GetScreenCtrlCfg());
    const std::vector<uint8_t> ability = BrontelControl_GetAbility(Address(), 8000, 1536);
    ASSERT_EQ(ability.size(), 608u);
    EXPECT_EQ(std::vector<uint8_t>(m_north->GetCtrlAbility().begin(), m_north->GetCtrlAbility().end()), ability);
    BrontelControl_FailNext("BRONTEL_GetDeviceAbility", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(m_north->GetScreenCtrlCfg());
}

TEST_F(ScreenServerCtrlTest, AControllerWithoutALoginIdAsksNothing)
{
    // Logging out keeps the controllers listed, so the handle stays usable and merely has no login
    // id.
    m_server->Logout();
    ASSERT_EQ(m_north->GetLoginID(), -1);
    BrontelControl_ClearJournal();
    EXPECT_FALSE(m_north->RefreshSignals());
    EXPECT_FALSE(m_north->GetScreenCtrlCfg());
    EXPECT_FALSE(m_north->SetScreenCtrlCfg(2, 2, static_cast<int>(Format1080P()), 0, true));
    EXPECT_TRUE(BrontelControl_Journal().empty());

    // A record handed in whole rewrites the row.
    tagScreenCtrlData data = m_north->GetScreenCtrlData();
    CopyToField(data.szName, "North renamed");
    // This needs no login, since it changes the record and the database row and not the device.
    m_north->SetData(data);
    EXPECT_STREQ(m_north->GetScreenCtrlData().szName, "North renamed");
    EXPECT_EQ(CtrlRow(m_iServerLsh, 0).name, "North renamed");
}
