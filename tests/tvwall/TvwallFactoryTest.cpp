// Stored wall screens built by the wall factory, with their decoder and screen-controller monitors.
#include "WallTestRows.h"

#include "devices/CScreenBackGround.h"
#include "devices/CScreenBackGroundMgr.h"
#include "tvwall/CMonitorInfoMgr.h"
#include "tvwall/ScreenCrtlMonitorInfo.h"
#include "tvwall/TvwallFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nameMonitorInfoData;
using namespace WallTestRows;

namespace {

// Searches every stored row for the key, so the factory is given the screen as the database holds
// it and not the struct the test filled in. A missing key is a non-fatal failure and yields a
// default row, so the calling test carries on.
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
        // Controller areas are listed among the same IDs and also keep a row and column in these
        // two parameters. Without the kind check, an area starting at (1,1) could be returned for
        // the plain cell there.
        if (id.enumInfoType != enumNormalMonitor) continue;
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
        if (info && info->GetParam1() == row && info->GetParam2() == column) return info;
    }
    ADD_FAILURE() << "no plain monitor at " << row << "," << column;
    return nullptr;
}

// Reads one of the four binding keys through a single call. The start value -100 stays when the
// getter writes nothing or when the number is outside 1 to 4, which keeps those cases apart from
// -1, the value of an unbound cell.
int Key(const MonitorInfo_Base& info, int which)
{
    int key = -100;
    if (which == 1) info.GetBindKey1(key);
    if (which == 2) info.GetBindKey2(key);
    if (which == 3) info.GetBindKey3(key);
    if (which == 4) info.GetBindKey4(key);
    return key;
}

// As with the keys, -100 means that the getter wrote no state for this window.
int Usage(const MonitorInfo_Base& info, int window)
{
    int usage = -100;
    info.GetSubWindowState(window, usage);
    return usage;
}

}  // namespace

class TvwallFactoryTest : public WallFixture {};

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
            // The IDs must run without gaps in cell order, because the tests find a cell by its
            // position in the list.
            EXPECT_EQ(ids[i].iInfoID, ids[i - 1].iInfoID + 1);
        }
        auto info = InfoOf(ids[i]);
        ASSERT_TRUE(info);
        // Four columns per row: index 6 must be row 6 / 4 = 1 and column 6 % 4 = 2.
        EXPECT_EQ(info->GetParam1(), static_cast<int>(i) / 4);
        EXPECT_EQ(info->GetParam2(), static_cast<int>(i) % 4);
        EXPECT_EQ(Key(*info, 1), -1);
    }
    std::vector<MONITORINFO_ID> viaScreen;
    // The screen object and the monitor registry must name the same monitors in the same order.
    screen->GetMonitorIDs(viaScreen);
    EXPECT_EQ(viaScreen, ids);
}

TEST_F(TvwallFactoryTest, StoredOutputsBindTheirCells)
{
    const int lsh = AddScreen("Main", 3, 4);
    const int other = AddScreen("Other", 2, 2);
    const int decoder = AddDecoder("Dec1", 6);
    // Row in XPos, column in YPos.
    const auto quad = AddPlacedOutput(decoder, 2, "VGA02", lsh, 1, 2, 1, 4);
    // The four stored usages 0, 1, 2 and 9 are read back below as states 1, 3, 2 and 1, so an
    // unknown usage ends up like 0.
    AddRegion(quad.uLsh, 0, 0);
    AddRegion(quad.uLsh, 1, 1);
    AddRegion(quad.uLsh, 2, 2);
    AddRegion(quad.uLsh, 3, 9);
    const auto joined = AddPlacedOutput(decoder, 3, "VGA03", lsh, 0, 0, 3);
    const auto big = AddPlacedOutput(decoder, 4, "VGA04", lsh, 2, 3, 7, 2);
    AddRegion(big.uLsh, 0, 1);
    AddRegion(big.uLsh, 1, 2);
    AddRegion(big.uLsh, 2, 1);                                // past the cell count
    AddPlacedOutput(decoder, 5, "VGA05", lsh, 0, 1, 2);       // a screen type that is not read
    AddPlacedOutput(decoder + 50, 1, "VGA01", lsh, 0, 2, 1);  // its decoder is gone
    AddPlacedOutput(decoder, 6, "VGA06", other, 0, 3, 1);     // another screen

    ASSERT_NE(TvwallFactory::GetInstance()->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    const std::vector<MONITORINFO_ID> ids = MonitorsOfScreen(lsh);
    // Twelve cells for 3 by 4: outputs bind monitors that already exist and add none.
    ASSERT_EQ(ids.size(), 12u);

    auto cell = CellAt(ids, 1, 2);
    ASSERT_TRUE(cell);
    // The keys hold, in order, the decoder, the output number, the output's own key and the
    // decoder's slot, which was stored as 6.
    EXPECT_EQ(Key(*cell, 1), decoder);
    EXPECT_EQ(Key(*cell, 2), 2);
    EXPECT_EQ(Key(*cell, 3), quad.uLsh);
    EXPECT_EQ(Key(*cell, 4), 6);
    // A bound cell is named by the decoder's name followed directly by the output's name.
    EXPECT_EQ(NameOf(*cell), "Dec1VGA02");
    int value = 0;
    cell->GetCellCount(value);
    // The cell count comes from the divide type 4 of the stored output, and the monitor type from
    // its screen type 1.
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
    // Region 2 was stored with usage 1, which would read as 3. The output has only two cells, so
    // the region is ignored and the state stays 1.
    EXPECT_EQ(Usage(*cell, 2), 1);

    // These three cells belong to the outputs that must be skipped: unread screen type, absent
    // decoder, other screen. They keep the unbound key and the default name counted from one, so
    // (0,1) is called "1-2".
    for (auto place : {std::make_pair(0, 1), std::make_pair(0, 2), std::make_pair(0, 3)}) {
        cell = CellAt(ids, place.first, place.second);
        ASSERT_TRUE(cell);
        EXPECT_EQ(Key(*cell, 1), -1) << place.first << "," << place.second;
        EXPECT_EQ(NameOf(*cell), std::to_string(place.first + 1) + "-" + std::to_string(place.second + 1));
    }
    EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->IsOutputInUse(decoder, 2, 4));
    // Output 5 has a stored row on this screen but was skipped for its screen type, so it does not
    // count as in use.
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->IsOutputInUse(decoder, 5, 1));
}

TEST_F(TvwallFactoryTest, PlacedControllersGetAnAreaOverTheirCells)
{
    const int lsh = AddScreen("Main", 3, 3);
    const auto ctrl = AddPlacedCtrl("C1", lsh, 1, 1, 2, 2, 3);
    AddPlacedCtrl("Outside", lsh, 2, 2, 2, 1);  // runs past the last row: covers the cell inside
    AddPlacedCtrl("Elsewhere", lsh + 1, 0, 0, 1, 1);

    ASSERT_NE(TvwallFactory::GetInstance()->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    const std::vector<MONITORINFO_ID> ids = MonitorsOfScreen(lsh);
    // Nine plain cells come first, then the areas of the two controllers on this screen. The third
    // controller names another screen key and adds nothing, so index 9 is the first area.
    ASSERT_EQ(ids.size(), 11u);
    const MONITORINFO_ID area = ids[9];
    ASSERT_EQ(area.enumInfoType, enumScreenCtrlMonitor);

    auto info = CMonitorInfoMgr::GetInstance()->CreateScreenCtrlMonitorInfo(area);
    ASSERT_TRUE(info);
    int key = 0;
    info->GetScreenCtrlKey(key);
    EXPECT_EQ(key, ctrl.uLsh);
    // The area's name is the controller's name with its rows and columns appended.
    EXPECT_EQ(NameOf(*info), "C1-2*2");
    EXPECT_EQ(info->GetParam1(), 1);
    EXPECT_EQ(info->GetParam2(), 1);
    int screen = 0;
    info->GetScreenLsh(screen);
    EXPECT_EQ(screen, lsh);
    QRect rect;
    info->GetRect(rect);
    // One cell measures 240 pixels here: starting at row 1, column 1 gives 240, and two cells each
    // way give 480.
    EXPECT_EQ(rect, QRect(240, 240, 480, 480));

    std::vector<MONITORINFO_ID> children;
    info->GetAllChildMonitorIDs(children);
    // With three columns, the area from (1,1) to (2,2) covers indexes 1*3+1 = 4, 5, 2*3+1 = 7 and
    // 8.
    EXPECT_EQ(children, (std::vector<MONITORINFO_ID>{ids[4], ids[5], ids[7], ids[8]}));
    // Cell 8 is covered by the controller past the edge too, which was placed last.
    for (size_t i = 0; i < 8; ++i) {
        MONITORINFO_ID parent;
        InfoOf(ids[i])->GetParentMonitorID(parent);
        const bool covered = std::find(children.begin(), children.end(), ids[i]) != children.end();
        // Compares both ways: cells 4, 5 and 7 must name the area as their parent, and the
        // remaining ones must not.
        EXPECT_EQ(parent == area, covered) << "cell " << i;
    }
}

TEST_F(TvwallFactoryTest, ScreenAlreadyThereIsNotBuiltAgain)
{
    const int lsh = AddScreen("Main", 2, 2);
    TvwallFactory* factory = TvwallFactory::GetInstance();
    ASSERT_NE(factory->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    const std::vector<MONITORINFO_ID> before = MonitorsOfScreen(lsh);

    // The second call must refuse before it touches anything: the monitor list stays equal, and
    // the manager still holds one screen.
    EXPECT_EQ(factory->CreateBackGroundFromDb(StoredScreen(lsh)), nullptr);
    EXPECT_EQ(MonitorsOfScreen(lsh), before);
    std::vector<tagMatrixBackGround> all;
    CScreenBackGroundMgr::GetInstance()->GetAll(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(TvwallFactoryTest, MonitorBuildersNeedAKnownScreen)
{
    TvwallFactory* factory = TvwallFactory::GetInstance();
    // The fixture empties the screen manager before each test, so key 77 is unknown. Both builders
    // must report failure and leave no monitors behind under that key.
    EXPECT_FALSE(factory->CreateBackGroundDecoderMonitors(77));
    EXPECT_FALSE(factory->CreateBackGroundScreenCtrlMonitors(77));
    EXPECT_TRUE(MonitorsOfScreen(77).empty());
}
