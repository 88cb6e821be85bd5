// The views of the monitor kinds beside the plain cell (big screens on a matrix and on a decoder
// output, rove windows, screen-controller windows), their relations, and the registry's lookups
// over them.
#include "../WallTestRows.h"

#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/DecoderMainMonitorInfoData.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/MainMonitorInfoData.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"
#include "tvwall/monitorinfo/MonitorInfo_Normal.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"
#include "tvwall/monitorinfo/RoveMonitorInfoData.h"
#include "tvwall/monitorinfo/SCtrlRoveMointorInfo.h"
#include "tvwall/monitorinfo/SCtrlRoveMonitorInfoData.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"
#include "tvwall/monitorinfo/tagJoinScreenInitData.h"

#include "data/tagBigScreenInfo.h"
#include "devices/CMatrixManage.h"

#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace nameMonitorInfoData;
using namespace WallTestRows;

namespace {

// Shared by the helpers below, so every monitor they make stands on one screen.
const int kScreen = 1;

MONITORINFO_ID Plain(int row, int column)
{
    tagMonitorCreateData data;
    data.iScreenLsh = kScreen;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = row;
    data.iColumnIndex = column;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// The plain cells of a block, row by row.
std::vector<MONITORINFO_ID> Cells(int row, int column, int rows, int columns)
{
    std::vector<MONITORINFO_ID> cells;
    // Going row by row makes the top left cell the first entry and gives the keys rising numbers,
    // which the comparisons with child lists depend on.
    for (int r = row; r < row + rows; ++r)
        for (int c = column; c < column + columns; ++c)
            cells.push_back(Plain(r, c));
    return cells;
}

// Unlike a controller area, a big screen is given its place here by the caller. A block that does
// not start at the top left needs its row and column passed as well as its cells, as with Cells(1,
// 0, 1, 1).
MONITORINFO_ID BigScreen(const std::vector<MONITORINFO_ID>& cells, int rows, int columns, int matrixKey, int screenNo,
                         int row = 0, int column = 0)
{
    tagMonitorCreateData data;
    data.iScreenLsh = kScreen;
    data.enumInfoType = enumMainMonitor;
    data.struRowColumn = tagRowColumn(rows, columns);
    data.vecCellIDs = cells;
    data.iRowIndex = row;
    data.iColumnIndex = column;
    data.struMatrixJoinScreenData.iMatrixKey = matrixKey;
    // Counts from zero, while the name shown counts from one: number 0 becomes "Screen(1)".
    data.struMatrixJoinScreenData.iScreenNo = screenNo;
    data.struMatrixJoinScreenData.iOutputNo = 1;
    data.struMatrixJoinScreenData.iValue = 7;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// The window has no binding of its own and is tied to its big screen only through struParentID.
// The input index counts from one, so input 3 is signal 2 in the registry's searches.
MONITORINFO_ID Rove(const MONITORINFO_ID& bigScreen, int input, int layer, const QRect& rect = QRect(10, 10, 200, 150))
{
    tagMonitorCreateData data;
    data.iScreenLsh = kScreen;
    data.enumInfoType = enumRoveMonitor;
    data.struParentID = bigScreen;
    data.rectMonitor = rect;
    data.rectBase = QRect(0, 0, 720, 480);
    data.struRoveData.iInputIndex = input;
    data.struRoveData.iLayerIndex = layer;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// Gives an invalid key both for a monitor without a parent and for one that is not registered, so
// a test that needs the difference has to look the monitor up itself.
MONITORINFO_ID ParentOf(const MONITORINFO_ID& id)
{
    MONITORINFO_ID parent;
    if (auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) info->GetParentMonitorID(parent);
    return parent;
}

int TypeOf(const MONITORINFO_ID& id)
{
    // A value no monitor reports, so a failed lookup cannot pass for a real type.
    int type = -100;
    if (auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) info->GetMonitorType(type);
    return type;
}

std::vector<MONITORINFO_ID> ChildrenOf(const MONITORINFO_ID& id)
{
    std::vector<MONITORINFO_ID> children;
    if (auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) info->GetAllChildMonitorIDs(children);
    return children;
}

// Carries the decoder's own key and a fixed slot. The binding takes its decoder key from the
// output record, so a test passes the same key to both helpers.
Korvane::tagDecoderData DecoderRecord(const char* name, int key)
{
    Korvane::tagDecoderData decoder;
    std::strcpy(decoder.szName, name);
    decoder.uLsh = key;
    decoder.uSlotNum = 2;
    return decoder;
}

Korvane::tagDecoderOutputData OutputRecord(const char* name, int decoderKey, int outputNo, int key)
{
    Korvane::tagDecoderOutputData output;
    std::strcpy(output.szName, name);
    output.uDecoderLsh = decoderKey;
    output.uOutputNo = outputNo;
    output.uLsh = key;
    return output;
}

}  // namespace

TEST(MonitorKindViewTest, UnattachedViewsAnswerFalseButStillByClass)
{
    struct Case {
        const char* name;
        // Each row makes its view through a function because the classes differ and the loop needs
        // a fresh, unattached object of each behind the base pointer.
        std::function<std::unique_ptr<MonitorInfo_Base>()> make;
        bool plain, decoderWall, selectedWindow, rove;
    };
    // The columns differ by class: only the plain cell uses the selected window, only the two
    // controller kinds are not on the decoder wall, and both window kinds count as rove windows.
    const Case cases[] = {
        {"plain", [] { return std::make_unique<MonitorInfo_Normal>(); }, true, true, true, false},
        {"matrix big screen", [] { return std::make_unique<MainMonitorInfo>(); }, false, true, false, false},
        {"decoder big screen", [] { return std::make_unique<CDecoderMainMonitorInfo>(); }, false, true, false, false},
        {"rove window", [] { return std::make_unique<RoveMointorInfo>(); }, false, true, false, true},
        {"controller area", [] { return std::make_unique<ScreenCrtlMonitorInfo>(); }, false, false, false, false},
        {"controller window", [] { return std::make_unique<SCtrlRoveMointorInfo>(); }, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MonitorInfo_Base> view = c.make();
        int value = 0;
        bool flag = false;
        uint8_t byte = 0;
        QRect rect;
        MONITORINFO_ID id;
        std::vector<MONITORINFO_ID> ids;
        char name[65];
        char block[268];
        // Setters fail as well as getters, since without a block there is nowhere to store the
        // value.
        EXPECT_FALSE(view->SetMonitorInfoID(MONITORINFO_ID(3, enumNormalMonitor)));
        EXPECT_FALSE(view->GetMonitorInfoID(id));
        EXPECT_FALSE(view->GetParam1(value));
        EXPECT_FALSE(view->SetParam4(2));
        EXPECT_FALSE(view->GetParam4(value));
        EXPECT_FALSE(view->GetCellCount(value));
        EXPECT_FALSE(view->GetRect(rect));
        EXPECT_FALSE(view->GetBindKey1(value));
        EXPECT_FALSE(view->GetBindKey2(value));
        EXPECT_FALSE(view->GetExtData(block, sizeof(block)));
        EXPECT_FALSE(view->SetSubWindowValue1(0, 1));
        EXPECT_FALSE(view->GetSubWindowFlag2(0, flag));
        EXPECT_FALSE(view->GetSubWindowAttr3(0, byte));
        EXPECT_FALSE(view->GetName(name, sizeof(name)));
        EXPECT_FALSE(view->GetChildMonitorIDs(ids, enumNormalMonitor));
        EXPECT_FALSE(view->SetValue(1));
        EXPECT_FALSE(view->GetValue(value));
        EXPECT_EQ(view->IsPlainCell(), c.plain);
        EXPECT_EQ(view->IsDecoderWall(), c.decoderWall);
        EXPECT_EQ(view->UsesSelectedWindow(), c.selectedWindow);
        EXPECT_EQ(view->IsRoveWindow(), c.rove);
    }
    // These getters belong to the single classes and are not called through the base pointer, so
    // they need objects of the concrete types.
    MainMonitorInfo main;
    RoveMointorInfo rove;
    SCtrlRoveMointorInfo window;
    int value = 0;
    tagBigScreenInfo keys;
    tagWindowConfigRecord record;
    EXPECT_FALSE(main.GetScreenNo(value));
    EXPECT_FALSE(main.GetMonitorKeys(keys));
    EXPECT_FALSE(rove.GetScreenNo(value));
    EXPECT_FALSE(rove.GetWindowConfig(record));
    EXPECT_FALSE(window.GetValue2(value));
}

TEST(MonitorKindViewTest, BigScreenRowsOnNoScreenOrDeviceAreRefused)
{
    // Stored rows reach Init: a row whose screen or device key is not set is refused.
    struct Case {
        const char* name;
        int screen, device;
    };
    // Each row breaks one key only and keeps the other usable. For the screen -1 means not set,
    // while for the device it is 0.
    const Case cases[] = {{"no screen", -1, 3}, {"no device", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagJoinScreenInitData data;
        // The rest of the row is filled with usable values, so the refusal can only come from the
        // screen or device key.
        data.struMonitorID = MONITORINFO_ID(9, enumMainMonitor);
        data.iRow = 0;
        data.iColumn = 0;
        data.iScreenLsh = c.screen;
        data.iDeviceKey = c.device;
        data.iSecondWord = 1;
        data.iThirdWord = 1;
        data.iFourthWord = 1;
        data.struRowColumn.iRow = 1;
        data.struRowColumn.iColumn = 1;
        data.vecCellIDs.push_back(MONITORINFO_ID(1, enumNormalMonitor));
        MainMonitorInfo matrix(new MonitorInfoData, new MainMonitorInfoData);
        EXPECT_FALSE(matrix.Init(data));
        // The same data goes to both kinds: the device key names a matrix for the one and a
        // decoder for the other, and both have to refuse it.
        CDecoderMainMonitorInfo decoder(new MonitorInfoData, new DecoderMainMonitorInfoData);
        EXPECT_FALSE(decoder.Init(data));
    }
}

TEST(MonitorKindViewTest, AttachingAcrossKindsIsRefusedWithNoChange)
{
    MainMonitorInfo main(new MonitorInfoData, new MainMonitorInfoData);
    // Setting the number also writes the name, so number 0 gives "Screen(1)" without a call to
    // Init.
    main.SetScreenNo(0);
    RoveMointorInfo rove(new MonitorInfoData, new RoveMonitorInfoData);
    rove.SetName("window");
    // Tried in both directions, because each of these views needs a second block of its own class
    // beside the shared one and the other cannot supply it.
    EXPECT_FALSE(main.Attach(rove));
    EXPECT_FALSE(rove.Attach(main));
    EXPECT_EQ(NameOf(main), "Screen(1)");
    EXPECT_EQ(NameOf(rove), "window");
    int type = 0;
    main.GetMonitorType(type);
    EXPECT_EQ(type, enumMainMonitor);

    // Of the same class both blocks are shared.
    MainMonitorInfo other;
    ASSERT_TRUE(other.Attach(main));
    // The matrix key and the value are written through one view and read through the other, which
    // shows that Attach shares the blocks and does not copy them.
    other.SetMatrixKey(9);
    other.SetValue(4);
    int value = 0;
    main.GetMatrixKey(value);
    EXPECT_EQ(value, 9);
    main.GetValue(value);
    EXPECT_EQ(value, 4);
    // The plain view reads the shared block of any kind.
    MonitorInfo_Normal plain;
    ASSERT_TRUE(plain.Attach(main));
    EXPECT_EQ(NameOf(plain), "Screen(1)");
}

TEST(MonitorKindViewTest, SubWindowRecordsAndDeviceBlocksAreKeptPerWindow)
{
    MonitorInfo_Normal info(new MonitorInfoData);
    // The values of window 3 differ within each type, so a setter that wrote into its neighbour's
    // field would be caught when they are read back.
    ASSERT_TRUE(info.SetSubWindowValue1(3, 1));
    ASSERT_TRUE(info.SetSubWindowValue2(3, 2));
    ASSERT_TRUE(info.SetSubWindowFlag1(3, true));
    ASSERT_TRUE(info.SetSubWindowFlag2(15, true));
    ASSERT_TRUE(info.SetSubWindowAttr(3, 1));
    ASSERT_TRUE(info.SetSubWindowAttr2(3, 2));
    ASSERT_TRUE(info.SetSubWindowAttr3(3, 3));
    // The limits are those of the usage states: indexes 0 to 15 are valid, 16 and -1 are refused.
    EXPECT_FALSE(info.SetSubWindowValue1(16, 1));
    EXPECT_FALSE(info.SetSubWindowAttr(-1, 1));
    int value = 0;
    bool flag = false;
    uint8_t byte = 0;
    info.GetSubWindowValue1(3, value);
    EXPECT_EQ(value, 1);
    info.GetSubWindowValue2(3, value);
    EXPECT_EQ(value, 2);
    info.GetSubWindowFlag1(3, flag);
    EXPECT_TRUE(flag);
    // The window next to the changed one must be untouched, so the flags are kept per window.
    info.GetSubWindowFlag1(2, flag);
    EXPECT_FALSE(flag);
    info.GetSubWindowFlag2(15, flag);
    EXPECT_TRUE(flag);
    info.GetSubWindowAttr(3, byte);
    EXPECT_EQ(byte, 1);
    info.GetSubWindowAttr2(3, byte);
    EXPECT_EQ(byte, 2);
    info.GetSubWindowAttr3(3, byte);
    EXPECT_EQ(byte, 3);

    // The decode source is copied whole; a shorter input leaves the rest zero, a longer one is cut.
    std::vector<uint8_t> source(300, 0xAB);
    ASSERT_TRUE(info.SetExtData(source.data(), source.size()));
    std::vector<uint8_t> out(300, 0);
    ASSERT_TRUE(info.GetExtData(out.data(), out.size()));
    // The block holds 268 bytes. Of the 300 offered, index 267 is the last one kept, and index 268
    // in the output still has its initial zero.
    EXPECT_EQ(out[267], 0xAB);
    EXPECT_EQ(out[268], 0);
    ASSERT_TRUE(info.SetExtData(source.data(), 4));
    // The output still holds 0xAB from the read before, so the zero at index 4 proves that the
    // short write cleared the rest of the stored block.
    info.GetExtData(out.data(), 268);
    EXPECT_EQ(out[3], 0xAB);
    EXPECT_EQ(out[4], 0);
    ASSERT_TRUE(info.ClearExtData());
    info.GetExtData(out.data(), 268);
    EXPECT_EQ(out[0], 0);

    std::vector<uint8_t> cycle(MonitorInfoData::LAYOUT_DATA_LEN, 0x5C);
    ASSERT_TRUE(info.SetLayoutData(cycle.data(), cycle.size()));
    std::vector<uint8_t> cycleOut(MonitorInfoData::LAYOUT_DATA_LEN, 0);
    info.GetLayoutData(cycleOut.data(), cycleOut.size());
    EXPECT_EQ(cycleOut, cycle);
    // A shorter record over a whole one leaves the rest zero; a longer one is cut.
    ASSERT_TRUE(info.SetLayoutData(cycle.data(), 4));
    info.GetLayoutData(cycleOut.data(), cycleOut.size());
    EXPECT_EQ(cycleOut[3], 0x5C);
    // All bytes after the fourth held 0x5C before the short record was written; none of the older,
    // longer record may shine through.
    EXPECT_TRUE(std::all_of(cycleOut.begin() + 4, cycleOut.end(), [](uint8_t b) { return b == 0; }));
    std::vector<uint8_t> longer(MonitorInfoData::LAYOUT_DATA_LEN + 8, 0x77);
    ASSERT_TRUE(info.SetLayoutData(longer.data(), longer.size()));
    // Eight bytes longer than the stored block and zeroed, so the first byte past the block shows
    // whether the getter wrote too far.
    std::vector<uint8_t> longerOut(longer.size(), 0);
    info.GetLayoutData(longerOut.data(), longerOut.size());
    EXPECT_EQ(longerOut[MonitorInfoData::LAYOUT_DATA_LEN - 1], 0x77);
    EXPECT_EQ(longerOut[MonitorInfoData::LAYOUT_DATA_LEN], 0);
    // A null source is refused even with a length given. Emptying the block is done by
    // ClearLayoutData.
    EXPECT_FALSE(info.SetLayoutData(nullptr, 8));
    ASSERT_TRUE(info.ClearLayoutData());
    info.GetLayoutData(cycleOut.data(), cycleOut.size());
    EXPECT_EQ(cycleOut.back(), 0);
}

class MonitorKindsTest : public WallFixture {};

TEST_F(MonitorKindsTest, MatrixBigScreenSpansItsCellsAndJoinsThem)
{
    const std::vector<MONITORINFO_ID> cells = Cells(0, 0, 2, 3);
    const MONITORINFO_ID bigScreen = BigScreen(cells, 2, 3, 5, 0);
    ASSERT_TRUE(bigScreen.IsValid());
    EXPECT_EQ(bigScreen.enumInfoType, enumMainMonitor);

    auto info = CMonitorInfoMgr::GetInstance()->CreateMainMonitorInfo(bigScreen);
    ASSERT_TRUE(info);
    QRect rect;
    info->GetRect(rect);
    // Three columns of 240 make 720 and two rows make 480 at the cell scale of 3.
    EXPECT_EQ(rect, QRect(0, 0, 720, 480));
    int value = 0;
    info->GetCellCount(value);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(NameOf(*info), "Screen(1)");
    info->GetMonitorType(value);
    EXPECT_EQ(value, enumMainMonitor);
    info->GetValue(value);
    // The value passed in struMatrixJoinScreenData by the helper, kept with the big screen.
    EXPECT_EQ(value, 7);
    tagRowColumn size;
    info->GetRowColumn(size);
    EXPECT_EQ(size.iRow, 2);
    EXPECT_EQ(size.iColumn, 3);

    // Parent and child lists both ways; the cells are marked joined.
    EXPECT_EQ(ChildrenOf(bigScreen), cells);
    for (const MONITORINFO_ID& cell : cells) {
        EXPECT_EQ(ParentOf(cell), bigScreen);
        // A joined cell reports type 3, although its key still has the plain kind. The reported
        // type and the kind in the key are therefore not interchangeable.
        EXPECT_EQ(TypeOf(cell), 3);
    }

    // For a matrix big screen the device key goes into the matrix field and the decoder field
    // stays 0. The screen number is stored counting from zero, unlike the one in the name.
    tagBigScreenInfo keys;
    ASSERT_TRUE(info->GetMonitorKeys(keys));
    EXPECT_EQ(keys.uMatrixLsh, 5);
    EXPECT_EQ(keys.uDecLsh, 0);
    EXPECT_EQ(keys.uBigScreenID, 0);
    EXPECT_EQ(keys.uBackGroundLsh, kScreen);
    EXPECT_EQ(keys.uXPos, 0);
    EXPECT_EQ(keys.uYPos, 0);

    // Bound to an output it is named after it, keeping its number.
    ASSERT_TRUE(info->InitFromDecoderOutput(DecoderRecord("Dec1", 3), OutputRecord("VGA02", 3, 2, 30)));
    EXPECT_EQ(NameOf(*info), "Screen(1)-Dec1VGA02");
    MONITORINFO_ID found;
    // Searches by matrix key and zero-based screen number together; the same matrix with number 1
    // finds nothing.
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(5, 0, found));
    EXPECT_EQ(found, bigScreen);
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(5, 1, found));
}

TEST_F(MonitorKindsTest, RoveWindowReadsItsBigScreensBindingLive)
{
    const MONITORINFO_ID bigScreen = BigScreen(Cells(0, 0, 1, 2), 1, 2, 5, 1);
    ASSERT_TRUE(bigScreen.IsValid());
    {
        // The inner scope drops the view after use. The binding stays, since it is stored in the
        // block the registry holds.
        auto main = CMonitorInfoMgr::GetInstance()->CreateMainMonitorInfo(bigScreen);
        ASSERT_TRUE(main);
        main->InitFromDecoderOutput(DecoderRecord("Dec1", 3), OutputRecord("VGA02", 3, 2, 30));
    }
    const MONITORINFO_ID first = Rove(bigScreen, 3, 0);
    const MONITORINFO_ID second = Rove(bigScreen, 6, 4);
    ASSERT_TRUE(first.IsValid());
    ASSERT_TRUE(second.IsValid());

    auto rove = CMonitorInfoMgr::GetInstance()->CreateRoveMonitorInfo(first);
    ASSERT_TRUE(rove);
    EXPECT_EQ(NameOf(*rove), "Signal-3");
    EXPECT_EQ(ParentOf(first), bigScreen);
    int value = 0;
    // The window was given no output, so 3, 2 and 30 are the decoder key, output number and output
    // key of its big screen, fetched through the parent at each read.
    ASSERT_TRUE(rove->GetBindKey1(value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(rove->GetBindKey2(value));
    EXPECT_EQ(value, 2);
    rove->GetBindKey3(value);
    EXPECT_EQ(value, 30);
    QRect rect;
    rove->GetRect(rect);
    EXPECT_EQ(rect, QRect(10, 10, 200, 150));

    // A new binding of the big screen is what the window reads next.
    {
        auto main = CMonitorInfoMgr::GetInstance()->CreateMainMonitorInfo(bigScreen);
        // Only the big screen is changed. The rove view from before is kept in use, so a binding
        // copied at creation would still read 2.
        main->SetBindKey2(9);
    }
    rove->GetBindKey2(value);
    EXPECT_EQ(value, 9);

    const std::vector<MONITORINFO_ID> children = ChildrenOf(bigScreen);
    // Two cells and two windows share one child list. The cells were adopted when the big screen
    // was made and come first; the windows follow in the order they were created.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[2], first);
    EXPECT_EQ(children[3], second);

    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    int top = -100;
    // The result is the highest layer among the windows, 4 out of 0 and 4, and not their number.
    // The second call reaches the same big screen by matrix key 5 and screen number 1.
    ASSERT_TRUE(registry->GetTopRoveScreenNo(bigScreen, &top));
    EXPECT_EQ(top, 4);
    ASSERT_TRUE(registry->GetTopRoveScreenNoByKey(5, 1, &top));
    EXPECT_EQ(top, 4);
    MONITORINFO_ID found;
    // Signal 5 is input index 6.
    ASSERT_TRUE(registry->FindRoveMonitorBySignal(bigScreen, 5, found));
    EXPECT_EQ(found, second);
    EXPECT_FALSE(registry->FindRoveMonitorBySignal(bigScreen, 6, found));
    // This search goes by layer index: the window on layer 0 is the first one.
    ASSERT_TRUE(registry->FindRoveMonitorByScreenNo(bigScreen, 0, found));
    EXPECT_EQ(found, first);
    // Matrix key, screen number and signal in one call. Signal 2 is input index 3, which is the
    // first window.
    ASSERT_TRUE(registry->FindRoveMonitorOnScreen(5, 1, 2, found));
    EXPECT_EQ(found, first);
    // Only a registered matrix big screen has rove windows.
    EXPECT_FALSE(registry->FindRoveMonitorBySignal(MONITORINFO_ID(bigScreen.iInfoID, enumNormalMonitor), 5, found));
    EXPECT_FALSE(registry->GetTopRoveScreenNo(MONITORINFO_ID(bigScreen.iInfoID + 500, enumMainMonitor), &top));

    // The first monitor bound to that output is the older big screen; the windows follow it.
    std::vector<MONITORINFO_ID> bound;
    // Output 9 is the number set after creation; the search reads the current binding and returns
    // only the first match, while FindMonitorInfoIDs lists all monitors on decoder 3.
    ASSERT_TRUE(registry->FindMonitorInfoID(3, 9, found));
    EXPECT_EQ(found, bigScreen);
    ASSERT_TRUE(registry->FindMonitorInfoIDs(3, bound));
    EXPECT_EQ(bound, (std::vector<MONITORINFO_ID>{bigScreen, first, second}));
    // An output in use: the big screen's own binding counts, not the windows' borrowed one.
    EXPECT_TRUE(registry->IsOutputInUse(3, 9, 2));
}

TEST_F(MonitorKindsTest, BigScreenWithoutRoveWindowsHasNoTopLayer)
{
    const MONITORINFO_ID bigScreen = BigScreen(Cells(0, 0, 1, 1), 1, 1, 5, 0);
    // Starts at 7 so that the -1 must have been written by the call.
    int top = 7;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->GetTopRoveScreenNo(bigScreen, &top));
    EXPECT_EQ(top, -1);
    // No big screen exists for this matrix key, yet the call succeeds with -1 as well. The result
    // alone does not tell a missing big screen from one without windows.
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->GetTopRoveScreenNoByKey(8, 0, &top));
    EXPECT_EQ(top, -1);
}

TEST_F(MonitorKindsTest, ControllerWindowKeepsItsThreeValuesApart)
{
    SCtrlRoveMointorInfo window(new MonitorInfoData, new SCtrlRoveMonitorInfoData);
    tagSCtrlRoveInitData init;
    // The view is set up directly and never registered, so it needs a number from the static
    // counter instead of one from the factory.
    init.struMonitorID = MONITORINFO_ID(CMonitorInfoMgr::NewMonitorInfoID(), enumScreenCtrlRoveMonitor);
    init.iScreenLsh = kScreen;
    // Three different numbers, so that two fields stored in the wrong order are noticed.
    init.iValue1 = 21;
    init.iValue2 = 4;
    init.iValue3 = 9;
    init.rect = QRect(5, 6, 70, 80);
    window.Init(init);
    int value = 0;
    window.GetValue1(value);
    EXPECT_EQ(value, 21);
    window.GetValue2(value);
    EXPECT_EQ(value, 4);
    window.GetValue3(value);
    EXPECT_EQ(value, 9);
    window.GetMonitorType(value);
    EXPECT_EQ(value, enumScreenCtrlRoveMonitor);
    QRect rect;
    window.GetRect(rect);
    EXPECT_EQ(rect, QRect(5, 6, 70, 80));
}

TEST_F(MonitorKindsTest, ParentThatIsNotRegisteredIsStoredButNotTold)
{
    const MONITORINFO_ID cell = Plain(0, 0);
    const MONITORINFO_ID bigScreen = BigScreen(Cells(1, 0, 1, 1), 1, 1, 5, 0, 1, 0);
    const std::vector<MONITORINFO_ID> before = ChildrenOf(bigScreen);
    auto info = InfoOf(cell);
    ASSERT_TRUE(info);
    // The kind fits a parent, but the number is not registered, so there is no monitor that could
    // take the cell into its list.
    const MONITORINFO_ID absent(bigScreen.iInfoID + 100, enumMainMonitor);
    // The result tells whether the parent was informed, not whether the key was stored. After
    // false the cell still names the absent parent.
    EXPECT_FALSE(info->SetParentMonitorID(absent));
    EXPECT_EQ(ParentOf(cell), absent);
    EXPECT_EQ(ChildrenOf(bigScreen), before);

    // A registered parent learns of its new child once.
    EXPECT_TRUE(info->SetParentMonitorID(bigScreen));
    // Setting the same parent again succeeds but must not add a second entry, which the list with
    // one added cell confirms.
    EXPECT_TRUE(info->SetParentMonitorID(bigScreen));
    std::vector<MONITORINFO_ID> expected = before;
    expected.push_back(cell);
    EXPECT_EQ(ChildrenOf(bigScreen), expected);
}

TEST_F(MonitorKindsTest, ReleasedControllerAreaLetsItsCellsGo)
{
    const std::vector<MONITORINFO_ID> cells = Cells(0, 0, 1, 2);
    tagMonitorCreateData data;
    data.iScreenLsh = kScreen;
    data.enumInfoType = enumScreenCtrlMonitor;
    data.struRowColumn = tagRowColumn(1, 2);
    std::strcpy(data.szName, "C1");
    data.vecCellIDs = cells;
    data.aiKindWords[0] = 21;
    const MONITORINFO_ID area = TvwallFactory::GetInstance()->CreateMonitor(data);
    ASSERT_TRUE(area.IsValid());
    ASSERT_EQ(ParentOf(cells[1]), area);

    auto view = CMonitorInfoMgr::GetInstance()->CreateScreenCtrlMonitorInfo(area);
    ASSERT_TRUE(view);
    // Clears the parent in each cell but keeps the area's own child list. That is what lets
    // UpdateChildParents restore the relation afterwards without being given the cells again.
    view->DetachChildren();
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_FALSE(ParentOf(cell).IsValid());
    view->UpdateChildParents();
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_EQ(ParentOf(cell), area);
    MONITORINFO_ID found;
    // Found by the controller key, which was passed as the first kind word when the area was
    // created.
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindScreenCtrlMonitorInfoID(21, found));
    EXPECT_EQ(found, area);
}

TEST_F(MonitorKindsTest, ClearedBindingNamesThePlainMonitorByItsCell)
{
    const MONITORINFO_ID cell = Plain(0, 0);
    auto info = InfoOf(cell);
    ASSERT_TRUE(info);
    // Binding, cell count and window usage are all moved away from their defaults first, so that
    // the clearing below has something to undo.
    info->InitFromDecoderOutput(DecoderRecord("Dec1", 3), OutputRecord("VGA02", 3, 2, 30));
    info->SetCellCount(4);
    info->SetSubWindowState(0, 2);
    ASSERT_EQ(NameOf(*info), "Dec1VGA02");
    // Still bound: the name stays.
    info->ResetDefaultName();
    EXPECT_EQ(NameOf(*info), "Dec1VGA02");

    // Clearing does more than drop the four keys: it restores the name from the cell, sets the
    // cell count back to 1 and returns window 0 to usage 1.
    info->ClearBinding();
    EXPECT_EQ(NameOf(*info), "1-1");
    int value = 0;
    for (int key : {1, 2, 3, 4}) {
        // Set to 0 each time so that a getter that writes nothing is not covered by the -1 of the
        // key before.
        value = 0;
        if (key == 1) info->GetBindKey1(value);
        if (key == 2) info->GetBindKey2(value);
        if (key == 3) info->GetBindKey3(value);
        if (key == 4) info->GetBindKey4(value);
        EXPECT_EQ(value, -1) << "binding key " << key;
    }
    info->GetCellCount(value);
    EXPECT_EQ(value, 1);
    info->GetSubWindowState(0, value);
    EXPECT_EQ(value, 1);
}

TEST_F(MonitorKindsTest, LookupsByCellListTheOldestFirst)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    const MONITORINFO_ID cell = Plain(0, 0);
    const MONITORINFO_ID other = Plain(0, 1);
    const MONITORINFO_ID bigScreen = BigScreen({cell, other}, 1, 2, 5, 0);

    std::vector<MONITORINFO_ID> found;
    // The last argument filters by kind, and -1 accepts all of them. The big screen matches
    // because its own place is row 0, column 0, the same as the cell's.
    ASSERT_TRUE(registry->FindMonitorInfoIDsByParams(kScreen, 0, 0, found, -1));
    EXPECT_EQ(found, (std::vector<MONITORINFO_ID>{cell, bigScreen}));
    found.clear();
    ASSERT_TRUE(registry->FindMonitorInfoIDsByParams(kScreen, 0, 0, found, enumMainMonitor));
    EXPECT_EQ(found, (std::vector<MONITORINFO_ID>{bigScreen}));
    // Appended to, not cleared.
    ASSERT_TRUE(registry->FindMonitorInfoIDsByParams(kScreen, 0, 1, found, enumNormalMonitor));
    EXPECT_EQ(found, (std::vector<MONITORINFO_ID>{bigScreen, other}));
    found.clear();
    // An empty cell and another screen both give false, so here the result says whether something
    // was found.
    EXPECT_FALSE(registry->FindMonitorInfoIDsByParams(kScreen, 3, 3, found, -1));
    EXPECT_FALSE(registry->FindMonitorInfoIDsByParams(kScreen + 1, 0, 0, found, -1));

    // Seeded with a key that must disappear: this lookup replaces the list. It also returns true
    // when nothing matches, so callers have to check the list and not the result.
    std::vector<MONITORINFO_ID> bigScreens{cell};
    ASSERT_TRUE(registry->FindMainMonitorInfoIDs(5, bigScreens));
    EXPECT_EQ(bigScreens, (std::vector<MONITORINFO_ID>{bigScreen}));
    ASSERT_TRUE(registry->FindMainMonitorInfoIDs(6, bigScreens));
    EXPECT_TRUE(bigScreens.empty());

    // Windows by usage.
    InfoOf(other)->SetSubWindowState(2, 2);
    // The cell is changed after the other monitor but is listed first below, because the search
    // runs in registry order and not in the order of the changes.
    InfoOf(cell)->SetSubWindowState(0, 2);
    std::vector<tagMonitorInfoUseType> alarms;
    ASSERT_TRUE(registry->FindSubWindowsByState(alarms, 2));
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[0].struMonitorID, cell);
    EXPECT_EQ(alarms[0].iIndex, 0);
    EXPECT_EQ(alarms[1].struMonitorID, other);
    EXPECT_EQ(alarms[1].iIndex, 2);
    std::vector<MONITORINFO_ID> covered{cell};
    EXPECT_TRUE(registry->FindCoveredMonitors(bigScreen, covered));
    EXPECT_EQ(covered.size(), 1u);
}

TEST_F(MonitorKindsTest, SwappedMonitorsExchangeCellsAndRenameTheUnbound)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    const MONITORINFO_ID a = Plain(0, 0);
    const MONITORINFO_ID b = Plain(1, 2);
    InfoOf(b)->InitFromDecoderOutput(DecoderRecord("Dec1", 3), OutputRecord("VGA02", 3, 2, 30));
    // Place, rectangle and default name move, while keys and bindings stay. Monitor a goes to row
    // 1, column 2, so its corner is at x 480 and y 240 and its name becomes "2-3".
    ASSERT_TRUE(registry->SwapMonitorPosition(a, b));
    auto infoA = InfoOf(a);
    auto infoB = InfoOf(b);
    EXPECT_EQ(infoA->GetParam1(), 1);
    EXPECT_EQ(infoA->GetParam2(), 2);
    QRect rect;
    infoA->GetRect(rect);
    EXPECT_EQ(rect, QRect(480, 240, 240, 240));
    EXPECT_EQ(NameOf(*infoA), "2-3");
    EXPECT_EQ(infoB->GetParam1(), 0);
    infoB->GetRect(rect);
    EXPECT_EQ(rect, QRect(0, 0, 240, 240));
    // A bound monitor is named after its output, so the swap must not replace that name with one
    // made from the cell.
    EXPECT_EQ(NameOf(*infoB), "Dec1VGA02");

    EXPECT_FALSE(registry->SwapMonitorPosition(a, MONITORINFO_ID(b.iInfoID + 100, enumNormalMonitor)));
    // A monitor without a valid row cannot be swapped. The refusal comes before either side is
    // written, so a keeps its row 1.
    infoB->SetParam1(-1);
    EXPECT_FALSE(registry->SwapMonitorPosition(a, b));
    EXPECT_EQ(infoA->GetParam1(), 1);
}

TEST_F(MonitorKindsTest, FreeBigScreenNumbersNeedALoggedInDevice)
{
    BrontelControl_Reset();
    BrontelMatrixDesc desc;
    desc.address = "192.0.2.40";
    desc.port = 8000;
    desc.user = "admin";
    desc.password = "mx-Secret9";
    desc.screenCount = 4;
    std::string error;
    ASSERT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;
    _tagMatrix record;
    // Cleared first, so that the fields not filled in below are zero and not leftover memory.
    std::memset(&record, 0, sizeof(record));
    record.uLsh = 77;
    CopyToField(record.szMatrixName, "M1");
    // Account, address and port repeat those of the device added to the control above, so the
    // record describes that same device.
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, "mx-Secret9");
    CopyToField(record.szDeviceIP, "192.0.2.40");
    CopyToField(record.szIdentifier, "MX-77");
    record.wPort = 8000;
    record.uMatrixType = 1;
    CMatrixManage* matrices = CMatrixManage::GetInstance();
    matrices->Clear();
    Korvane::CHandle<CMatrixDev> matrix = matrices->AddMatrix(record);
    ASSERT_FALSE(matrix.Empty());

    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    // No possible screen number, so it cannot be mistaken for a result.
    int screenNo = -5;
    EXPECT_FALSE(registry->FindFreeMainScreenNo(77, &screenNo));  // not logged in
    ASSERT_TRUE(matrix->Login());
    // The count is available after the login and limits the search: four screens mean the numbers
    // 0 to 3.
    ASSERT_EQ(matrix->GetScreenCount(), 4);

    BigScreen(Cells(0, 0, 1, 1), 1, 1, 77, 0);
    BigScreen(Cells(1, 0, 1, 1), 1, 1, 77, 2, 1, 0);
    // With 0 and 2 taken, the lowest gap is 1. Once 1 and 3 are taken too, none of the four is
    // left and the call returns false.
    ASSERT_TRUE(registry->FindFreeMainScreenNo(77, &screenNo));
    EXPECT_EQ(screenNo, 1);
    BigScreen(Cells(2, 0, 1, 1), 1, 1, 77, 1, 2, 0);
    BigScreen(Cells(3, 0, 1, 1), 1, 1, 77, 3, 3, 0);
    EXPECT_FALSE(registry->FindFreeMainScreenNo(77, &screenNo));
    // Nothing was added under key 78, so there is no screen count to search in.
    EXPECT_FALSE(registry->FindFreeMainScreenNo(78, &screenNo));
    // A decoder that is not there has no free number either.
    EXPECT_FALSE(registry->FindFreeDecoderScreenNo(12, &screenNo));

    // The monitors, the matrix list and the control all live beyond this test, so whatever is left
    // in them would be met by the tests that run later in the same process.
    MonitorMgr::GetInstance()->DeleteAll();
    matrices->Clear();
    BrontelControl_Reset();
}
