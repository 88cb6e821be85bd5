// The cells of a wall screen: blocks of cells, the monitors on one cell, plain blocks.
#include "../tvwall/WallTestRows.h"

#include "devices/CScreenBackGround.h"
#include "devices/CScreenBackGroundMgr.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace nameMonitorInfoData;
using namespace WallTestRows;

namespace {

// Creates one single-cell monitor through the factory. The kind stays at the record's default, and
// the mixed-block test relies on that default counting as a normal monitor. Row and column are
// zero-based.
MONITORINFO_ID Plain(int screenLsh, int row, int column)
{
    tagMonitorCreateData data;
    data.iScreenLsh = screenLsh;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = row;
    data.iColumnIndex = column;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// Creates a controller area over existing cells. No row or column index is set here, so the area's
// place comes from the cells handed in: the tests find it on the first of them.
MONITORINFO_ID Area(int screenLsh, const std::vector<MONITORINFO_ID>& cells, int rows, int columns)
{
    tagMonitorCreateData data;
    data.iScreenLsh = screenLsh;
    data.enumInfoType = enumScreenCtrlMonitor;
    data.struRowColumn = tagRowColumn(rows, columns);
    std::strcpy(data.szName, "C");
    data.vecCellIDs = cells;
    data.aiKindWords[0] = 1;
    data.aiKindWords[1] = 2;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

}  // namespace

// A 3 x 3 wall screen with key 1, its cells created row by row.
class WallScreenBlockTest : public WallFixture {
protected:
    // The stored row comes first and the live screen second, both with the same key and size. A
    // fatal assertion in here makes gtest skip the test body, so the tests can use m_pScreen and
    // m_vecCells without checking them.
    void SetUp() override
    {
        WallFixture::SetUp();
        const int lsh = AddScreen("Main", 3, 3);
        // The tests pass the screen key as a literal 1, so any other key would send them to the
        // wrong screen.
        ASSERT_EQ(lsh, 1);
        tagMatrixBackGround record;
        record.uLsh = lsh;
        record.uRow = 3;
        record.uColumn = 3;
        m_pScreen = TvwallFactory::GetInstance()->CreateBackGroundFromDb(record);
        ASSERT_NE(m_pScreen, nullptr);
        m_vecCells = MonitorsOfScreen(1);
        // Positions up to 8 are used as indexes without a bounds check, so exactly nine cells must
        // exist.
        ASSERT_EQ(m_vecCells.size(), 9u);
    }

    // Turns positions into monitor IDs, where position = row * 3 + column. {4, 5, 7, 8} is
    // therefore the 2 x 2 block starting at (1, 1). A position outside 0 to 8 must not be passed.
    std::vector<MONITORINFO_ID> Cells(const std::vector<int>& positions) const
    {
        std::vector<MONITORINFO_ID> ids;
        for (int position : positions)
            ids.push_back(m_vecCells[position]);
        return ids;
    }

    CScreenBackGroundMgr* m_pMgr = CScreenBackGroundMgr::GetInstance();
    // The fixture never deletes this pointer; the screen is taken down by key through the manager,
    // after which the pointer must not be used.
    CScreenBackGround* m_pScreen = nullptr;
    std::vector<MONITORINFO_ID> m_vecCells;
};

TEST_F(WallScreenBlockTest, BlockGivesTheCellsRowByRow)
{
    struct Case {
        int row, column, rows, columns;
        std::vector<int> positions;
    };
    // Each row gives start row, start column, height, width and the expected positions. {0, 1, 3,
    // 1} starts at (0, 1) and goes down three rows in one column: positions 1, 4 and 7.
    const Case cases[] = {
        {1, 1, 2, 2, {4, 5, 7, 8}}, {0, 0, 1, 1, {0}},       {0, 0, 3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0, 1, 3, 1, {1, 4, 7}},    {2, 0, 1, 3, {6, 7, 8}},
    };
    for (const Case& c : cases) {
        std::vector<MONITORINFO_ID> ids;
        ASSERT_TRUE(m_pMgr->GetBlockMonitorIDs(1, c.row, c.column, c.rows, c.columns, ids, enumNormalMonitor))
            << c.row << "," << c.column << " " << c.rows << "x" << c.columns;
        std::vector<MONITORINFO_ID> expected;
        for (int position : c.positions)
            expected.push_back(m_vecCells[position]);
        EXPECT_EQ(ids, expected) << c.row << "," << c.column << " " << c.rows << "x" << c.columns;
    }
}

TEST_F(WallScreenBlockTest, BlockRunningPastTheEdgeGivesTheCellsInsideTheScreen)
{
    struct Case {
        int row, column, rows, columns;
        std::vector<int> positions;
    };
    // A block no larger than the screen is cut at the edges instead of refused. {1, 1, 3, 3} asks
    // for rows and columns 1 to 3; only 1 and 2 exist, which leaves positions 4, 5, 7 and 8.
    const Case cases[] = {
        {2, 2, 2, 1, {8}},           // past the last row
        {1, 2, 1, 2, {5}},           // past the last column
        {1, 1, 3, 3, {4, 5, 7, 8}},  // past both
        {2, 0, 3, 1, {6}},
    };
    for (const Case& c : cases) {
        std::vector<MONITORINFO_ID> ids;
        ASSERT_TRUE(m_pMgr->GetBlockMonitorIDs(1, c.row, c.column, c.rows, c.columns, ids, enumNormalMonitor))
            << c.row << "," << c.column << " " << c.rows << "x" << c.columns;
        EXPECT_EQ(ids, Cells(c.positions)) << c.row << "," << c.column << " " << c.rows << "x" << c.columns;
    }
}

TEST_F(WallScreenBlockTest, BlockOutsideTheScreenIsRefusedAndNothingAppended)
{
    struct Case {
        int row, column, rows, columns;
    };
    // The size is judged apart from the overhang: four rows are refused even from (0, 0), while
    // three rows from (2, 0) in the test above are merely clipped. Zero sizes and negative starts
    // are refused too.
    const Case cases[] = {
        {0, 0, 4, 1},  // more rows than the screen
        {0, 0, 1, 4},  // more columns
        {3, 0, 1, 1},  // starts below the screen
        {-1, 0, 1, 1}, {0, -1, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, 0},
    };
    // The list starts with one foreign ID, so the check catches a refused call that clears the
    // list as well as one that appends to it.
    const MONITORINFO_ID sentinel(424242, enumNormalMonitor);
    for (const Case& c : cases) {
        std::vector<MONITORINFO_ID> ids{sentinel};
        EXPECT_FALSE(m_pMgr->GetBlockMonitorIDs(1, c.row, c.column, c.rows, c.columns, ids, enumNormalMonitor))
            << c.row << "," << c.column << " " << c.rows << "x" << c.columns;
        EXPECT_EQ(ids, std::vector<MONITORINFO_ID>{sentinel});
    }
}

TEST_F(WallScreenBlockTest, BlockNeedsAStartOfThatKindOnAKnownScreen)
{
    std::vector<MONITORINFO_ID> ids;
    // The screen holds only normal monitors at this point, so no controller area can start at (0,
    // 0).
    EXPECT_FALSE(m_pMgr->GetBlockMonitorIDs(1, 0, 0, 1, 1, ids, enumScreenCtrlMonitor));
    EXPECT_FALSE(m_pMgr->GetBlockMonitorIDs(2, 0, 0, 1, 1, ids, enumNormalMonitor));
    // A cell whose monitor left the registry has no start.
    CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(m_vecCells[4]);
    // Position 4 is cell (1, 1), the one just removed. The same list went through all three calls,
    // so one emptiness check at the end covers them all.
    EXPECT_FALSE(m_pMgr->GetBlockMonitorIDs(1, 1, 1, 1, 1, ids, enumNormalMonitor));
    EXPECT_TRUE(ids.empty());
}

TEST_F(WallScreenBlockTest, MonitorsOnACell)
{
    const MONITORINFO_ID area = Area(1, Cells({4, 5}), 1, 2);
    ASSERT_TRUE(area.IsValid());

    std::vector<MONITORINFO_ID> ids;
    // Passing -1 as the kind turns the filter off. The cell's own monitor then comes before the
    // area that was created later.
    ASSERT_TRUE(m_pScreen->FindMonitorIDsAt(1, 1, ids, -1));
    EXPECT_EQ(ids, (std::vector<MONITORINFO_ID>{m_vecCells[4], area}));
    ids.clear();
    ASSERT_TRUE(m_pScreen->FindMonitorIDsAt(1, 1, ids, enumScreenCtrlMonitor));
    EXPECT_EQ(ids, std::vector<MONITORINFO_ID>{area});
    ids.clear();
    ASSERT_TRUE(m_pScreen->FindMonitorIDsAt(1, 1, ids, enumNormalMonitor));
    EXPECT_EQ(ids, std::vector<MONITORINFO_ID>{m_vecCells[4]});
    ids.clear();
    ASSERT_TRUE(m_pScreen->FindMonitorIDsAt(2, 2, ids, -1));
    EXPECT_EQ(ids, std::vector<MONITORINFO_ID>{m_vecCells[8]});

    // The area sits on its first cell only.
    ids.clear();
    // The area also covers (1, 2), but only the kind filter makes this call fail: that cell still
    // has its own normal monitor.
    EXPECT_FALSE(m_pScreen->FindMonitorIDsAt(1, 2, ids, enumScreenCtrlMonitor));
    EXPECT_TRUE(ids.empty());
    for (auto cell : {std::make_pair(3, 0), std::make_pair(0, 3), std::make_pair(-1, 0)}) {
        EXPECT_FALSE(m_pScreen->FindMonitorIDsAt(cell.first, cell.second, ids, -1)) << cell.first << "," << cell.second;
    }
    EXPECT_TRUE(ids.empty());
}

TEST_F(WallScreenBlockTest, PlainBlockFromAMonitor)
{
    std::vector<MONITORINFO_ID> ids;
    // The start is given as a monitor's info ID instead of a row and column. Position 1 is cell
    // (0, 1), so 2 x 2 covers rows 0 and 1 of columns 1 and 2.
    ASSERT_TRUE(m_pMgr->IsNormalMonitorBlock(1, m_vecCells[1].iInfoID, 2, 2, ids));
    EXPECT_EQ(ids, Cells({1, 2, 4, 5}));

    struct Case {
        int start, rows, columns;
    };
    // Overhang is refused here, unlike in GetBlockMonitorIDs. Position 2 is cell (0, 2), so a
    // width of 2 would need column 3; position 6 is (2, 0), so a height of 2 would need row 3.
    for (const Case& c : {Case{2, 1, 2}, Case{6, 2, 1}, Case{0, 4, 1}, Case{0, 0, 1}}) {
        ids.clear();
        EXPECT_FALSE(m_pMgr->IsNormalMonitorBlock(1, m_vecCells[c.start].iInfoID, c.rows, c.columns, ids))
            << c.start << " " << c.rows << "x" << c.columns;
        EXPECT_TRUE(ids.empty());
    }
    EXPECT_FALSE(m_pMgr->IsNormalMonitorBlock(1, 999999, 1, 1, ids));
    EXPECT_FALSE(m_pMgr->IsNormalMonitorBlock(5, m_vecCells[0].iInfoID, 1, 1, ids));
    EXPECT_TRUE(ids.empty());
}

TEST_F(WallScreenBlockTest, ScreenDestructorRemovesItsMonitors)
{
    const MONITORINFO_ID area = Area(1, Cells({0}), 1, 1);
    ASSERT_TRUE(m_pMgr->Remove(1));
    EXPECT_TRUE(MonitorsOfScreen(1).empty());
    // Looking the area up in the registry by ID shows that it is gone itself, and not just missing
    // from the screen's list.
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(area));
}

// A 2 x 2 screen whose monitors do not come one per cell: a controller area registered between the cells.
class WallScreenMixedBlockTest : public WallFixture {};

TEST_F(WallScreenMixedBlockTest, PlainBlockStopsAtTheFirstOtherMonitor)
{
    CScreenBackGroundMgr* mgr = CScreenBackGroundMgr::GetInstance();
    tagMatrixBackGround record;
    record.uLsh = 3;
    record.uRow = 2;
    record.uColumn = 2;
    // This screen is built directly and starts without cells, which lets the test choose the order
    // in which monitors are registered.
    ASSERT_TRUE(mgr->Add(new CScreenBackGround(record)));
    const MONITORINFO_ID c00 = Plain(3, 0, 0);
    // The area has to be created between the first two cells; registered after all four cells, it
    // would not interrupt the walk over the first two.
    const MONITORINFO_ID area = Area(3, {c00}, 1, 1);
    const MONITORINFO_ID c01 = Plain(3, 0, 1);
    Plain(3, 1, 0);
    Plain(3, 1, 1);
    ASSERT_TRUE(area.IsValid());

    std::vector<MONITORINFO_ID> ids;
    EXPECT_FALSE(mgr->IsNormalMonitorBlock(3, c00.iInfoID, 1, 2, ids));
    // A failed walk keeps what it collected, including the monitor that stopped it. Callers must
    // look at the result before they use the list.
    EXPECT_EQ(ids, (std::vector<MONITORINFO_ID>{c00, area}));
    EXPECT_TRUE(mgr->HasNonNormalMonitor(3));

    // The walk ends there: cell (0, 1) is not reached.
    EXPECT_EQ(std::find(ids.begin(), ids.end(), c01), ids.end());
}
