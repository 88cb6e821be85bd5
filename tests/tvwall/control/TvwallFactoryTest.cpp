// Stored wall screens built by the wall factory, with their decoder and screen-controller monitors.
#include "../WallTestRows.h"

#include "devices/CScreenBackGround.h"
#include "devices/CScreenBackGroundMgr.h"
#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/SCtrlRoveMointorInfo.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"

#include "data/tagBigScreenInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace nameMonitorInfoData;
using namespace WallTestRows;

namespace {

// Reads all stored screens and returns the first whose key matches. ADD_FAILURE does not stop the
// test, so a missing key still hands the caller a default-constructed row to build from.
tagMatrixBackGround StoredScreen(int lsh)
{
    std::vector<tagMatrixBackGround> all;
    ScreenBackGroundDataProcess::GetAllBackGrounds(all);
    for (const tagMatrixBackGround& screen : all) {
        if (screen.uLsh == lsh) return screen;
    }
    ADD_FAILURE() << "no stored screen " << lsh;
    return tagMatrixBackGround();
}

// The plain monitor on that cell.
std::unique_ptr<MonitorInfo_Base> CellAt(const std::vector<MONITORINFO_ID>& ids, int row, int column)
{
    for (const MONITORINFO_ID& id : ids) {
        // The id list of a screen also holds controller areas and big screens, so anything that is
        // not a plain monitor is passed over before its row and column are compared.
        if (id.enumInfoType != enumNormalMonitor) continue;
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
        if (info && info->GetParam1() == row && info->GetParam2() == column) return info;
    }
    // The failure is recorded without ending the test and null is returned, so callers assert on
    // the pointer before they dereference it.
    ADD_FAILURE() << "no plain monitor at " << row << "," << column;
    return nullptr;
}

// Returns bind key 1 to 4. The start value -100 differs from the -1 of an unbound cell, so a
// getter that writes nothing, or a number outside 1 to 4, cannot pass for "unbound".
int Key(const MonitorInfo_Base& info, int which)
{
    int key = -100;
    if (which == 1) info.GetBindKey1(key);
    if (which == 2) info.GetBindKey2(key);
    if (which == 3) info.GetBindKey3(key);
    if (which == 4) info.GetBindKey4(key);
    return key;
}

// Reads the state of one window. As in Key, -100 remains if the getter writes nothing, which
// matches none of the states 1, 2 and 3 the tests expect.
int Usage(const MonitorInfo_Base& info, int window)
{
    int usage = -100;
    info.GetSubWindowState(window, usage);
    return usage;
}

}  // namespace

// Adds nothing to WallFixture; it gives the cases below a suite name of their own.
class TvwallFactoryTest : public WallFixture {};

// Three rows of four columns make 12 monitors, numbered along each row. Index 7, for example, must
// be row 7 / 4 = 1, column 7 % 4 = 3.
TEST_F(TvwallFactoryTest, StoredScreenGetsOnePlainMonitorPerCellRowByRow)
{
    const int lsh = AddScreen("Main", 3, 4);
    CScreenBackGround* screen = TvwallFactory::GetInstance()->CreateBackGroundFromDb(StoredScreen(lsh));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetLsh(), lsh);

    const std::vector<MONITORINFO_ID> ids = MonitorsOfScreen(lsh);
    ASSERT_EQ(ids.size(), 12u);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i].enumInfoType, enumNormalMonitor);
        if (i > 0) {
            // Each number is compared with the one before it, so the test does not depend on where
            // the numbering starts.
            EXPECT_EQ(ids[i].iInfoID, ids[i - 1].iInfoID + 1);
        }
        auto info = InfoOf(ids[i]);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->GetParam1(), static_cast<int>(i) / 4);
        EXPECT_EQ(info->GetParam2(), static_cast<int>(i) % 4);
        // No output is placed on this screen, so the decoder key of each cell stays at -1.
        EXPECT_EQ(Key(*info, 1), -1);
    }
    std::vector<MONITORINFO_ID> viaScreen;
    screen->GetMonitorIDs(viaScreen);
    // The screen object and the monitor registry must give the same ids in the same order.
    EXPECT_EQ(viaScreen, ids);
}

// Builds one screen from output rows that should bind and rows that should be skipped, then reads
// the cells back. The good rows differ in screen type and window count, and each skipped row has
// its own reason.
TEST_F(TvwallFactoryTest, StoredOutputsBindTheirCells)
{
    const int lsh = AddScreen("Main", 3, 4);
    const int other = AddScreen("Other", 2, 2);
    const int decoder = AddDecoder("Dec1", 6);
    // Row in XPos, column in YPos.
    const auto quad = AddPlacedOutput(decoder, 2, "VGA02", lsh, 1, 2, 1, 4);
    // The stored usages 0, 1, 2 and 9 come back below as window states 1, 3, 2 and 1: usages 1 and
    // 2 change to 3 and 2, while the unknown 9 ends like 0.
    AddRegion(quad.uLsh, 0, 0);
    AddRegion(quad.uLsh, 1, 1);
    AddRegion(quad.uLsh, 2, 2);
    AddRegion(quad.uLsh, 3, 9);
    // Screen type 3 is read as well as 1 and 7, so this cell is bound and keeps its type.
    const auto joined = AddPlacedOutput(decoder, 3, "VGA03", lsh, 0, 0, 3);
    const auto big = AddPlacedOutput(decoder, 4, "VGA04", lsh, 2, 3, 7, 2);
    AddRegion(big.uLsh, 0, 1);
    AddRegion(big.uLsh, 1, 2);
    AddRegion(big.uLsh, 2, 1);                                // past the cell count
    AddPlacedOutput(decoder, 5, "VGA05", lsh, 0, 1, 2);       // a screen type that is not read
    AddPlacedOutput(decoder + 50, 1, "VGA01", lsh, 0, 2, 1);  // its decoder is gone
    AddPlacedOutput(decoder, 6, "VGA06", other, 0, 3, 1);     // another screen
    // The decoders are loaded after their rows are stored and before the build, which has to find
    // the decoder of each output.
    LoadDecoders();

    ASSERT_NE(TvwallFactory::GetInstance()->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    const std::vector<MONITORINFO_ID> ids = MonitorsOfScreen(lsh);
    // No controller is placed, and skipped outputs take no cell away: 3 * 4 = 12 plain monitors
    // remain.
    ASSERT_EQ(ids.size(), 12u);

    auto cell = CellAt(ids, 1, 2);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Key(*cell, 1), decoder);
    EXPECT_EQ(Key(*cell, 2), 2);
    EXPECT_EQ(Key(*cell, 3), quad.uLsh);
    EXPECT_EQ(Key(*cell, 4), 6);
    // A bound cell is named by the decoder name followed directly by the output name.
    EXPECT_EQ(NameOf(*cell), "Dec1VGA02");
    int value = 0;
    cell->GetCellCount(value);
    EXPECT_EQ(value, 4);
    cell->GetMonitorType(value);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(Usage(*cell, 0), 1);
    EXPECT_EQ(Usage(*cell, 1), 3);
    EXPECT_EQ(Usage(*cell, 2), 2);
    EXPECT_EQ(Usage(*cell, 3), 1);

    cell = CellAt(ids, 0, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Key(*cell, 3), joined.uLsh);
    cell->GetMonitorType(value);
    EXPECT_EQ(value, 3);

    cell = CellAt(ids, 2, 3);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Key(*cell, 2), 4);
    cell->GetMonitorType(value);
    EXPECT_EQ(value, 7);
    cell->GetCellCount(value);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(Usage(*cell, 0), 3);
    EXPECT_EQ(Usage(*cell, 1), 2);
    // This output has two windows, 0 and 1. The usage 1 stored for window 2 would read as state 3
    // if it were applied, but the state is 1.
    EXPECT_EQ(Usage(*cell, 2), 1);

    // These are the cells of the three skipped rows: the unread screen type, the lost decoder and
    // the other screen. Each must look as if no output had been stored for it.
    for (auto place : {std::make_pair(0, 1), std::make_pair(0, 2), std::make_pair(0, 3)}) {
        cell = CellAt(ids, place.first, place.second);
        ASSERT_TRUE(cell);
        EXPECT_EQ(Key(*cell, 1), -1) << place.first << "," << place.second;
        // An unbound cell is named by its row and column counted from one, so row 0, column 1 is
        // "1-2".
        EXPECT_EQ(NameOf(*cell), std::to_string(place.first + 1) + "-" + std::to_string(place.second + 1));
    }
    // The registry must agree with the cells: output 2 was bound, while output 5 was skipped for
    // its screen type and stays free.
    EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->IsOutputInUse(decoder, 2, 4));
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->IsOutputInUse(decoder, 5, 1));
}

// Sixteen windows are the most a stored output may have. A larger count is not cut to 16 but
// replaced by 1, and the output is still bound.
TEST_F(TvwallFactoryTest, StoredWindowCountBeyondAnOutputsSixteenLeavesOneWindow)
{
    const int lsh = AddScreen("Main", 1, 3);
    const int decoder = AddDecoder("Dec1");
    AddPlacedOutput(decoder, 1, "VGA01", lsh, 0, 0, 1, 16);
    AddPlacedOutput(decoder, 2, "VGA02", lsh, 0, 1, 1, 17);
    AddPlacedOutput(decoder, 3, "VGA03", lsh, 0, 2, 1, 1000);
    LoadDecoders();

    ASSERT_NE(TvwallFactory::GetInstance()->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    const std::vector<MONITORINFO_ID> ids = MonitorsOfScreen(lsh);
    ASSERT_EQ(ids.size(), 3u);
    // Indexed by column: the stored counts 16, 17 and 1000 give 16, 1 and 1, so both sides of the
    // limit are covered.
    const int expected[] = {16, 1, 1};
    for (int column = 0; column < 3; ++column) {
        auto cell = CellAt(ids, 0, column);
        ASSERT_TRUE(cell);
        // Bound all the same.
        EXPECT_EQ(Key(*cell, 2), column + 1);
        int count = 0;
        cell->GetCellCount(count);
        EXPECT_EQ(count, expected[column]) << "column " << column;
    }
    // The widget of the cell gets the one window, not a thousand.
    Monitor widget;
    widget.Init(enumNormalMonitor);
    // The third cell is the one stored with 1000 windows.
    widget.SetMonitorInfoID(ids[2]);
    EXPECT_EQ(widget.GetSubAreaCount(), 1);
}

// A stored controller gets an area monitor that becomes the parent of the plain cells under it.
// The numbers after the screen key are the first row, the first column, the rows and the columns.
TEST_F(TvwallFactoryTest, PlacedControllersGetAnAreaOverTheirCells)
{
    const int lsh = AddScreen("Main", 3, 3);
    const auto ctrl = AddPlacedCtrl("C1", lsh, 1, 1, 2, 2, 3);
    const auto outside = AddPlacedCtrl("Outside", lsh, 2, 2, 2, 1);  // runs past the last row
    // This controller names the next screen key, so the build of this screen must leave it out.
    AddPlacedCtrl("Elsewhere", lsh + 1, 0, 0, 1, 1);

    ASSERT_NE(TvwallFactory::GetInstance()->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    const std::vector<MONITORINFO_ID> ids = MonitorsOfScreen(lsh);
    // Nine plain cells and two areas. The plain cells come first, so the areas are found at index
    // 9 and 10, in the order their controllers were added.
    ASSERT_EQ(ids.size(), 11u);
    const MONITORINFO_ID area = ids[9];
    ASSERT_EQ(area.enumInfoType, enumScreenCtrlMonitor);

    // A controller running past the screen's edge covers the cells inside it.
    auto past = CMonitorInfoMgr::GetInstance()->CreateScreenCtrlMonitorInfo(ids[10]);
    ASSERT_TRUE(past);
    int pastKey = 0;
    past->GetScreenCtrlKey(pastKey);
    EXPECT_EQ(pastKey, outside.uLsh);
    std::vector<MONITORINFO_ID> pastCells;
    past->GetAllChildMonitorIDs(pastCells);
    // The controller starts at row 2, column 2 and asks for two rows, but row 3 does not exist.
    // Only cell 2 * 3 + 2 = 8 is left.
    EXPECT_EQ(pastCells, (std::vector<MONITORINFO_ID>{ids[8]}));

    auto info = CMonitorInfoMgr::GetInstance()->CreateScreenCtrlMonitorInfo(area);
    ASSERT_TRUE(info);
    int key = 0;
    info->GetScreenCtrlKey(key);
    EXPECT_EQ(key, ctrl.uLsh);
    // The name of the area is the controller name followed by its size in cells.
    EXPECT_EQ(NameOf(*info), "C1-2*2");
    EXPECT_EQ(info->GetParam1(), 1);
    EXPECT_EQ(info->GetParam2(), 1);
    int screen = 0;
    info->GetScreenLsh(screen);
    EXPECT_EQ(screen, lsh);
    QRect rect;
    info->GetRect(rect);
    // A cell measures 240 by 240, so the area starting at row 1, column 1 begins at 240, 240, and
    // two cells each way give 480 by 480.
    EXPECT_EQ(rect, QRect(240, 240, 480, 480));

    std::vector<MONITORINFO_ID> children;
    info->GetAllChildMonitorIDs(children);
    // Rows 1 and 2 with columns 1 and 2 on a screen three wide are indexes 4, 5, 7 and 8.
    EXPECT_EQ(children, (std::vector<MONITORINFO_ID>{ids[4], ids[5], ids[7], ids[8]}));
    // The loop stops before cell 8: both controllers cover it, so its parent is not checked here.
    for (size_t i = 0; i < 8; ++i) {
        MONITORINFO_ID parent;
        InfoOf(ids[i])->GetParentMonitorID(parent);
        const bool covered = std::find(children.begin(), children.end(), ids[i]) != children.end();
        EXPECT_EQ(parent == area, covered) << "cell " << i;
    }
}

// Hides one table at a time while the screen is built. The build must not throw, must still return
// a screen, and may lose only what the hidden table holds.
TEST_F(TvwallFactoryTest, RowsThatCannotBeReadLeaveTheScreenBuiltWithoutThem)
{
    struct Case {
        const char* table;  // made unreadable for the build
        bool bound;         // whether the placed cell is bound
        bool regions;       // whether its windows take their regions' states
    } cases[] = {
        {"TInfo_DecoderOutputRegion", true, false},
        {"TInfo_DecoderOutput", false, false},
        {"TInfo_ScreenCtrl", true, true},
    };
    for (const Case& c : cases) {
        // Each round makes its own screen and decoder, so the monitors of an earlier round do not
        // enter the id list checked in this one.
        const int lsh = AddScreen(c.table, 2, 2);
        const std::string name = std::string("Dec-") + c.table;
        const int decoder = AddDecoder(name.c_str(), 6);
        const auto placed = AddPlacedOutput(decoder, 2, "VGA02", lsh, 1, 1, 1, 4);
        AddRegion(placed.uLsh, 0, 1);
        AddPlacedCtrl("C1", lsh, 0, 0, 1, 1);
        LoadDecoders();
        // The table is hidden only after the rows are stored and the decoders loaded, so the build
        // is the step that meets the missing table.
        TestDatabases::ExecResourceSys(std::string("ALTER TABLE ") + c.table + " RENAME TO Hidden;");
        CScreenBackGround* screen = nullptr;
        // EXPECT_NO_THROW catches an exception and lets the test go on, so the table gets its name
        // back even if the build throws.
        EXPECT_NO_THROW(screen = TvwallFactory::GetInstance()->CreateBackGroundFromDb(StoredScreen(lsh)));
        // The name is restored before the first ASSERT, which would leave the test and keep the
        // table hidden.
        TestDatabases::ExecResourceSys(std::string("ALTER TABLE Hidden RENAME TO ") + c.table + ";");
        ASSERT_NE(screen, nullptr) << c.table;
        const std::vector<MONITORINFO_ID> ids = MonitorsOfScreen(lsh);
        int areas = 0;
        for (const MONITORINFO_ID& id : ids)
            areas += id.enumInfoType == enumScreenCtrlMonitor ? 1 : 0;
        // The controller has a row in every round, so its area may be absent only when the
        // controller table itself was hidden.
        EXPECT_EQ(areas, std::string(c.table) == "TInfo_ScreenCtrl" ? 0 : 1) << c.table;
        auto cell = CellAt(ids, 1, 1);
        ASSERT_TRUE(cell);
        EXPECT_EQ(Key(*cell, 1), c.bound ? decoder : -1) << c.table;
        // Stored usage 1 is window state 3.
        if (c.bound) {
            // State 3 can appear only if the region row was read, so the comparison must be false
            // in the round that hides the regions.
            EXPECT_EQ(Usage(*cell, 0) == 3, c.regions) << c.table;
        }
    }
}

// A second build of the same key returns null and leaves the first screen alone: the same monitor
// ids, and still one screen in the manager.
TEST_F(TvwallFactoryTest, ScreenAlreadyThereIsNotBuiltAgain)
{
    const int lsh = AddScreen("Main", 2, 2);
    TvwallFactory* factory = TvwallFactory::GetInstance();
    ASSERT_NE(factory->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    const std::vector<MONITORINFO_ID> before = MonitorsOfScreen(lsh);

    EXPECT_EQ(factory->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    EXPECT_EQ(MonitorsOfScreen(lsh), before);
    std::vector<tagMatrixBackGround> all;
    CScreenBackGroundMgr::GetInstance()->GetAll(all);
    EXPECT_EQ(all.size(), 1u);
}

// Key 77 was never added. Both builders report false and no monitor is registered under it.
TEST_F(TvwallFactoryTest, MonitorBuildersNeedAKnownScreen)
{
    TvwallFactory* factory = TvwallFactory::GetInstance();
    EXPECT_FALSE(factory->CreateBackGroundDecoderMonitors(77));
    EXPECT_FALSE(factory->CreateBackGroundScreenCtrlMonitors(77));
    EXPECT_TRUE(MonitorsOfScreen(77).empty());
}

namespace {

// Makes a single plain monitor straight through CreateMonitor, with no stored screen behind it.
// The kind is left at the default of the data struct.
MONITORINFO_ID PlainAt(int screen, int row, int column)
{
    tagMonitorCreateData data;
    data.iScreenLsh = screen;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = row;
    data.iColumnIndex = column;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// Describes a block of cells at row 0, column 0 of screen 1. The number of cells is not compared
// with rows * columns, so a test can pass an incomplete block. Keys that belong to one kind are
// filled in by the caller.
tagMonitorCreateData JoinData(MonitorInfoType kind, const std::vector<MONITORINFO_ID>& cells, int rows, int columns)
{
    tagMonitorCreateData data;
    data.iScreenLsh = 1;
    data.enumInfoType = kind;
    data.struRowColumn = tagRowColumn(rows, columns);
    data.vecCellIDs = cells;
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    return data;
}

// Counts the monitors of screens 1 and 2 only. Both look-ups share one vector, so the total relies
// on the second adding to what the first found.
size_t RegisteredCount()
{
    std::vector<MONITORINFO_ID> all;
    for (int screen : {1, 2})
        CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDsByScreen(screen, all);
    return all.size();
}

// Being registered as monitor information and having a widget are separate things: plain cells of
// a new screen have the first without the second.
bool HasWidget(const MONITORINFO_ID& id)
{
    return MonitorMgr::GetInstance()->IsRegistered(id);
}

}  // namespace

TEST_F(TvwallFactoryTest, NumbersFollowOneAnotherAndKindThreeMakesNothing)
{
    const MONITORINFO_ID first = PlainAt(1, 0, 0);
    const MONITORINFO_ID second = PlainAt(1, 0, 1);
    EXPECT_EQ(second.iInfoID, first.iInfoID + 1);

    // The kind is cast from the bare number 3. The cell passed in is valid, so the refusal comes
    // from the kind.
    tagMonitorCreateData data = JoinData(static_cast<MonitorInfoType>(3), {first}, 1, 1);
    const MONITORINFO_ID none = TvwallFactory::GetInstance()->CreateMonitor(data);
    EXPECT_FALSE(none.IsValid());
    // The refused call returns an invalid id whose kind is still the normal one.
    EXPECT_EQ(none.enumInfoType, enumNormalMonitor);
    EXPECT_EQ(RegisteredCount(), 2u);
    // The refused kind used up no number: the next monitor follows directly after the second.
    EXPECT_EQ(PlainAt(1, 0, 2).iInfoID, second.iInfoID + 1);
}

// Tries a block that is too short, a full block whose first cell is unknown, and a good one. Only
// the last may give a big screen.
TEST_F(TvwallFactoryTest, MatrixBigScreenNeedsAFullBlockWithItsFirstCellRegistered)
{
    std::vector<MONITORINFO_ID> cells;
    // Five cells fill row 0 and two places of row 1, leaving the block of 2 * 3 one short.
    for (int i = 0; i < 5; ++i)
        cells.push_back(PlainAt(1, i / 3, i % 3));
    tagMonitorCreateData data = JoinData(enumMainMonitor, cells, 2, 3);
    data.struMatrixJoinScreenData.iMatrixKey = 4;
    data.struMatrixJoinScreenData.iScreenNo = 0;
    data.struMatrixJoinScreenData.iOutputNo = 1;
    data.struMatrixJoinScreenData.iValue = 1;
    TvwallFactory* factory = TvwallFactory::GetInstance();
    EXPECT_FALSE(factory->CreateMonitor(data).IsValid());
    EXPECT_EQ(RegisteredCount(), 5u);
    // The refusal must come before any cell is attached, or the cells would keep a parent that
    // does not exist.
    for (const MONITORINFO_ID& cell : cells) {
        MONITORINFO_ID parent;
        InfoOf(cell)->GetParentMonitorID(parent);
        EXPECT_FALSE(parent.IsValid());
    }

    // A first cell that is not registered refuses the big screen but uses up a number.
    cells.push_back(PlainAt(1, 1, 2));
    // The block now has its six cells, so the count is right and only the unknown first id can
    // cause the refusal.
    cells[0] = MONITORINFO_ID(cells.back().iInfoID + 100, enumNormalMonitor);
    data.vecCellIDs = cells;
    EXPECT_FALSE(factory->CreateMonitor(data).IsValid());
    const MONITORINFO_ID next = PlainAt(2, 0, 0);
    // If the last cell has number n, the refused big screen took n + 1 and this monitor gets n +
    // 2.
    EXPECT_EQ(next.iInfoID, cells.back().iInfoID + 2);

    // Complete: registered, with its widget.
    cells[0] = PlainAt(1, 0, 0);
    data.vecCellIDs = cells;
    const MONITORINFO_ID bigScreen = factory->CreateMonitor(data);
    ASSERT_TRUE(bigScreen.IsValid());
    EXPECT_EQ(bigScreen.enumInfoType, enumMainMonitor);
    EXPECT_TRUE(HasWidget(bigScreen));
}

// The same request is made twice with only the output number changed, first to one the decoder
// lacks and then to the placed one, so the output alone decides between refusal and success.
TEST_F(TvwallFactoryTest, DecoderBigScreenIsBoundToItsOutputOrRefusedUntouched)
{
    const int decoder = AddDecoder("Dec1");
    AddPlacedOutput(decoder, 2, "VGA02", 1, 0, 0, 1);
    LoadDecoders();
    const std::vector<MONITORINFO_ID> cells = {PlainAt(1, 0, 0), PlainAt(1, 0, 1)};
    tagMonitorCreateData data = JoinData(enumDecoderMainMonitor, cells, 1, 2);
    data.struDecoderJoinScreenData.iDecoderKey = decoder;
    data.struDecoderJoinScreenData.iScreenNo = 1;
    data.struDecoderJoinScreenData.iOutputNo = 2;
    data.struDecoderJoinScreenData.iValue = 3;
    TvwallFactory* factory = TvwallFactory::GetInstance();

    // The output is not on that decoder: nothing is made and the cells stay free.
    data.struDecoderJoinScreenData.iOutputNo = 7;
    EXPECT_FALSE(factory->CreateMonitor(data).IsValid());
    for (const MONITORINFO_ID& cell : cells) {
        MONITORINFO_ID parent;
        auto info = InfoOf(cell);
        info->GetParentMonitorID(parent);
        EXPECT_FALSE(parent.IsValid());
        int type = 0;
        info->GetMonitorType(type);
        // Joining changes the type of a cell to 3, so a type still at 1 shows that the refused
        // call did not touch it.
        EXPECT_EQ(type, 1);
    }
    EXPECT_EQ(RegisteredCount(), 2u);

    data.struDecoderJoinScreenData.iOutputNo = 2;
    const MONITORINFO_ID bigScreen = factory->CreateMonitor(data);
    ASSERT_TRUE(bigScreen.IsValid());
    EXPECT_EQ(bigScreen.enumInfoType, enumDecoderMainMonitor);
    EXPECT_TRUE(HasWidget(bigScreen));
    auto info = CMonitorInfoMgr::GetInstance()->CreateDecoderMainMonitorInfo(bigScreen);
    ASSERT_TRUE(info);
    EXPECT_EQ(NameOf(*info), "Screen(2)-Dec1VGA02");
    int value = 0;
    info->GetOutputNo(value);
    EXPECT_EQ(value, 2);
    info->GetScreenNo(value);
    EXPECT_EQ(value, 1);
    QRect rect;
    info->GetRect(rect);
    // Two cells of 240 by 240 side by side.
    EXPECT_EQ(rect, QRect(0, 0, 480, 240));
    for (const MONITORINFO_ID& cell : cells) {
        MONITORINFO_ID parent;
        InfoOf(cell)->GetParentMonitorID(parent);
        EXPECT_EQ(parent, bigScreen);
        InfoOf(cell)->GetMonitorType(value);
        EXPECT_EQ(value, 3);
    }
    std::vector<MONITORINFO_ID> found;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoIDs(decoder, found));
    EXPECT_EQ(found, (std::vector<MONITORINFO_ID>{bigScreen}));
    MONITORINFO_ID one;
    EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoID(decoder, 1, one));
    // The look-up compares the screen number too: the decoder matches here, but its big screen has
    // number 1.
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoID(decoder, 0, one));
    tagBigScreenInfo keys;
    ASSERT_TRUE(info->GetMonitorKeys(keys));
    // A big screen made on a decoder reports 0 as its matrix key and carries the decoder key
    // instead.
    EXPECT_EQ(keys.uMatrixLsh, 0);
    EXPECT_EQ(keys.uDecLsh, decoder);
    EXPECT_EQ(keys.uBigScreenID, 1);
}

// An area is made even though its second cell is not registered. A window inside it needs the area
// as parent and a selected cell, from which it takes its rectangle.
TEST_F(TvwallFactoryTest, ControllerAreaTakesItsRegisteredCellsAndItsWindowsOpenOnASelectedCell)
{
    const MONITORINFO_ID registered = PlainAt(1, 0, 0);
    const MONITORINFO_ID missing(registered.iInfoID + 300, enumNormalMonitor);
    tagMonitorCreateData data = JoinData(enumScreenCtrlMonitor, {registered, missing}, 1, 2);
    std::strcpy(data.szName, "C1");
    data.aiKindWords[0] = 8;
    data.aiKindWords[1] = 2;
    TvwallFactory* factory = TvwallFactory::GetInstance();
    const MONITORINFO_ID area = factory->CreateMonitor(data);
    ASSERT_TRUE(area.IsValid());
    EXPECT_TRUE(HasWidget(area));
    MONITORINFO_ID parent;
    InfoOf(registered)->GetParentMonitorID(parent);
    EXPECT_EQ(parent, area);

    tagMonitorCreateData window;
    window.iScreenLsh = 1;
    window.enumInfoType = enumScreenCtrlRoveMonitor;
    window.struParentID = area;
    std::strcpy(window.szName, "Gate camera");
    window.aiKindWords[0] = 8;
    window.aiKindWords[1] = 3;
    // This third word is the one read back through GetValue3 below.
    window.aiKindWords[2] = 11;
    Monitor* areaWidget = nullptr;
    ASSERT_TRUE(MonitorMgr::GetInstance()->FindMonitor(area, areaWidget));
    // The selection is cleared explicitly, so the refusal below does not depend on what a new
    // widget has selected.
    areaWidget->UnselectArea();
    // No cell of the area is selected: no window.
    EXPECT_FALSE(factory->CreateMonitor(window).IsValid());
    areaWidget->SelectArea(1, false);
    QRect cellRect;
    // The rectangle of the selected cell is read before the window is made, to be compared with
    // the one the window receives.
    ASSERT_TRUE(areaWidget->GetSubAreaRect(cellRect));
    const MONITORINFO_ID opened = factory->CreateMonitor(window);
    ASSERT_TRUE(opened.IsValid());
    EXPECT_TRUE(HasWidget(opened));
    auto info = CMonitorInfoMgr::GetInstance()->CreateScreenCtrlRoveMonitorInfo(opened);
    ASSERT_TRUE(info);
    EXPECT_EQ(NameOf(*info), "Gate camera");
    QRect rect;
    info->GetRect(rect);
    EXPECT_EQ(rect, cellRect);
    int value = 0;
    info->GetValue3(value);
    EXPECT_EQ(value, 11);
    std::vector<MONITORINFO_ID> windows;
    // The area also has a plain cell as child; asking for the window kind alone leaves that out.
    InfoOf(area)->GetChildMonitorIDs(windows, enumScreenCtrlRoveMonitor);
    EXPECT_EQ(windows, (std::vector<MONITORINFO_ID>{opened}));
}

// Builds from a screen description filled in by hand instead of a stored row, with the same order
// of cells: index 5 is row 1, column 1.
TEST_F(TvwallFactoryTest, NewScreenGetsOnePlainMonitorPerCell)
{
    tagMatrixBackGround screen;
    screen.uLsh = 2;
    screen.uRow = 3;
    screen.uColumn = 4;
    TvwallFactory* factory = TvwallFactory::GetInstance();
    CScreenBackGround* created = factory->CreateScreenBackGround(screen);
    ASSERT_NE(created, nullptr);
    const std::vector<MONITORINFO_ID> ids = MonitorsOfScreen(2);
    ASSERT_EQ(ids.size(), 12u);
    for (size_t i = 0; i < ids.size(); ++i) {
        auto info = InfoOf(ids[i]);
        EXPECT_EQ(info->GetParam1(), static_cast<int>(i) / 4);
        EXPECT_EQ(info->GetParam2(), static_cast<int>(i) % 4);
        // Building a screen registers the information of its plain cells but no widgets for them.
        EXPECT_FALSE(HasWidget(ids[i]));
    }
    // The same key again cannot be added: nothing more is made.
    EXPECT_EQ(factory->CreateScreenBackGround(screen), nullptr);
    EXPECT_EQ(MonitorsOfScreen(2).size(), 12u);
}
