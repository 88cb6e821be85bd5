// The wall-screen manager: loading, adding, removing and finding wall screens.
#include "../tvwall/WallTestRows.h"

#include "devices/CScreenBackGround.h"
#include "devices/CScreenBackGroundMgr.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace nameMonitorInfoData;
using namespace WallTestRows;

namespace {

// Builds a record in memory only; no database row is written. The size is given as rows, then
// columns.
tagMatrixBackGround Record(int lsh, const char* name, int rows, int columns)
{
    tagMatrixBackGround record;
    record.uLsh = lsh;
    CopyToField(record.szBackgroundName, name);
    record.uRow = rows;
    record.uColumn = columns;
    return record;
}

// Keeps the order of the records, so comparing the result with a list checks the manager's order
// as well as its content.
std::vector<int> LshsOf(const std::vector<tagMatrixBackGround>& records)
{
    std::vector<int> lshs;
    for (const tagMatrixBackGround& record : records)
        lshs.push_back(record.uLsh);
    return lshs;
}

}  // namespace

class WallScreenMgrTest : public WallFixture {
protected:
    CScreenBackGroundMgr* m_pMgr = CScreenBackGroundMgr::GetInstance();
};

TEST_F(WallScreenMgrTest, LoadBuildsEveryStoredScreenWithItsMonitors)
{
    const int first = AddScreen("wall", 2, 3);
    const int second = AddScreen("Lobby", 1, 2);
    const int decoder = AddDecoder("Dec", 0);
    AddPlacedOutput(decoder, 1, "HDMI01", second, 0, 1, 1);
    // The area starts at row 0, column 1 of the first screen, and the checks on GetParam1 and
    // GetParam2 below read that position back.
    const auto ctrl = AddPlacedCtrl("Ctl", first, 0, 1, 2, 2);
    // As at start-up: the decoders are there before the wall screens.
    LoadDecoders();

    ASSERT_TRUE(m_pMgr->Load());
    std::vector<tagMatrixBackGround> all;
    m_pMgr->GetAll(all);
    EXPECT_EQ(LshsOf(all), (std::vector<int>{first, second}));
    EXPECT_STREQ(all[0].szBackgroundName, "wall");
    EXPECT_EQ(all[0].uRow, 2);
    EXPECT_EQ(all[0].uColumn, 3);

    std::vector<MONITORINFO_ID> ids;
    ASSERT_TRUE(m_pMgr->GetMonitorIDs(first, ids));
    // The first screen has 2 * 3 = 6 cells plus one controller area, which makes 7 monitors.
    ASSERT_EQ(ids.size(), 7u);
    // Cells come row by row with three to a row, so index 4 must report row 4 / 3 = 1 and column 4
    // % 3 = 1.
    for (int i = 0; i < 6; ++i) {
        auto info = InfoOf(ids[i]);
        ASSERT_TRUE(info);
        EXPECT_EQ(ids[i].enumInfoType, enumNormalMonitor);
        int screen = 0;
        info->GetScreenLsh(screen);
        EXPECT_EQ(screen, first);
        EXPECT_EQ(info->GetParam1(), i / 3);
        EXPECT_EQ(info->GetParam2(), i % 3);
    }
    // The area follows after all the cells, even though it sits on the second one.
    EXPECT_EQ(ids[6].enumInfoType, enumScreenCtrlMonitor);
    auto area = CMonitorInfoMgr::GetInstance()->CreateScreenCtrlMonitorInfo(ids[6]);
    ASSERT_TRUE(area);
    int key = 0;
    area->GetScreenCtrlKey(key);
    EXPECT_EQ(key, ctrl.uLsh);
    EXPECT_EQ(area->GetParam1(), 0);
    EXPECT_EQ(area->GetParam2(), 1);

    ids.clear();
    ASSERT_TRUE(m_pMgr->GetMonitorIDs(second, ids));
    ASSERT_EQ(ids.size(), 2u);
    // Index 1 of the 1 x 2 screen is cell (0, 1), where the decoder output was placed. The cell
    // carries the decoder's key, and its name joins the decoder name and the output name.
    auto bound = InfoOf(ids[1]);
    ASSERT_TRUE(bound);
    int bindKey = 0;
    bound->GetBindKey1(bindKey);
    EXPECT_EQ(bindKey, decoder);
    EXPECT_EQ(NameOf(*bound), "DecHDMI01");

    // A cell bound to a decoder output still counts as normal; it is the controller area that
    // makes the difference on the first screen. An unknown key gives false, so false alone doesn't
    // prove that the screen exists.
    EXPECT_FALSE(m_pMgr->HasNonNormalMonitor(second));
    EXPECT_TRUE(m_pMgr->HasNonNormalMonitor(first));
    EXPECT_FALSE(m_pMgr->HasNonNormalMonitor(999));
}

TEST_F(WallScreenMgrTest, LoadWithNoRowsLoadsNothing)
{
    ASSERT_TRUE(m_pMgr->Load());
    // The list is filled beforehand to show that GetAll replaces its content instead of appending
    // to it. Loading from no rows still counts as success.
    std::vector<tagMatrixBackGround> all{Record(1, "x", 1, 1)};
    m_pMgr->GetAll(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(WallScreenMgrTest, FindsByKeyAndByExactName)
{
    m_pMgr->Add(new CScreenBackGround(Record(4, "wall", 1, 1)));
    m_pMgr->Add(new CScreenBackGround(Record(5, "Wall", 1, 1)));
    m_pMgr->Add(new CScreenBackGround(Record(6, "wall", 2, 2)));
    // This name has 32 characters. The table below also looks it up with one more character, which
    // would match by mistake if the comparison stopped at the 32nd.
    m_pMgr->Add(new CScreenBackGround(Record(7, "01234567890123456789012345678901", 1, 1)));

    tagMatrixBackGround found;
    ASSERT_TRUE(m_pMgr->FindByLsh(5, found));
    EXPECT_STREQ(found.szBackgroundName, "Wall");
    // The output is filled with other values first, so the check on 99 shows that a failed lookup
    // leaves the caller's record as it was.
    found = Record(99, "untouched", 9, 9);
    EXPECT_FALSE(m_pMgr->FindByLsh(8, found));
    EXPECT_EQ(found.uLsh, 99);

    struct Case {
        const char* name;
        bool found;
        int lsh;
    };
    // Names must match in case, length and trailing blanks. Where two screens share a name, the
    // one added first wins: keys 4 and 6 are both "wall", and the answer is 4.
    const Case cases[] = {
        {"wall", true, 4},  // the first of two
        {"Wall", true, 5},
        {"WALL", false, -7},
        {"wal", false, -7},
        {"wall ", false, -7},
        {"", false, -7},
        {"01234567890123456789012345678901", true, 7},
        {"01234567890123456789012345678901X", false, -7},
    };
    for (const Case& c : cases) {
        // Reset for each case, because a miss must leave the output alone; a key left over from an
        // earlier hit would hide a stray write.
        int lsh = -7;
        EXPECT_EQ(m_pMgr->FindLshByName(c.name, lsh), c.found) << '"' << c.name << '"';
        EXPECT_EQ(lsh, c.lsh) << '"' << c.name << '"';
    }
}

TEST_F(WallScreenMgrTest, AddRefusesNullAndTakenKeys)
{
    EXPECT_FALSE(m_pMgr->Add(nullptr));
    auto* first = new CScreenBackGround(Record(3, "a", 1, 1));
    ASSERT_TRUE(m_pMgr->Add(first));
    // The key is already taken, by this very object, so adding it twice cannot put it in the list
    // twice.
    EXPECT_FALSE(m_pMgr->Add(first));

    // A refused screen stays the caller's.
    CScreenBackGround twin(Record(3, "b", 2, 2));
    // This object lives on the stack and carries the same key as the registered screen, so it lets
    // go of its monitors before it is destroyed at the end of the test.
    twin.DetachMonitors();
    EXPECT_FALSE(m_pMgr->Add(&twin));
    std::vector<tagMatrixBackGround> all;
    m_pMgr->GetAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_STREQ(all[0].szBackgroundName, "a");

    ASSERT_TRUE(m_pMgr->Add(new CScreenBackGround(Record(1, "c", 1, 1))));
    m_pMgr->GetAll(all);
    // Screens stay in the order they were added and are not sorted by key: 3 comes before 1.
    EXPECT_EQ(LshsOf(all), (std::vector<int>{3, 1}));
}

TEST_F(WallScreenMgrTest, RemoveAndClearTakeTheMonitorsAlong)
{
    const int first = AddScreen("one", 2, 2);
    const int second = AddScreen("two", 1, 3);
    AddPlacedCtrl("Ctl", first, 0, 0, 1, 2);
    ASSERT_TRUE(m_pMgr->Load());
    // Four cells and one controller area on the first screen, three plain cells on the second.
    ASSERT_EQ(MonitorsOfScreen(first).size(), 5u);
    ASSERT_EQ(MonitorsOfScreen(second).size(), 3u);
    // The IDs and one monitor view are taken before the removal, since the screen can no longer
    // supply them afterwards.
    const std::vector<MONITORINFO_ID> firstIds = MonitorsOfScreen(first);
    auto held = InfoOf(firstIds[0]);

    EXPECT_FALSE(m_pMgr->Remove(second + 100));
    ASSERT_TRUE(m_pMgr->Remove(first));
    EXPECT_FALSE(m_pMgr->Remove(first));
    EXPECT_TRUE(MonitorsOfScreen(first).empty());
    for (const MONITORINFO_ID& id : firstIds)
        EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id));
    // Removing one screen must leave the monitors of the others in place.
    EXPECT_EQ(MonitorsOfScreen(second).size(), 3u);
    std::vector<MONITORINFO_ID> ids;
    EXPECT_FALSE(m_pMgr->GetMonitorIDs(first, ids));
    // A caller's view outlives the registry's.
    EXPECT_EQ(NameOf(*held), "1-1");
    // The stored row is the TV wall's business.
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_ScreenBackGround;"), 2);

    m_pMgr->Clear();
    std::vector<tagMatrixBackGround> all;
    m_pMgr->GetAll(all);
    EXPECT_TRUE(all.empty());
    EXPECT_TRUE(MonitorsOfScreen(second).empty());

    // Loading again after a clear builds fresh monitors.
    ASSERT_TRUE(m_pMgr->Load());
    ASSERT_EQ(MonitorsOfScreen(first).size(), 5u);
    // IDs are not reused: the first new one lies above the last one the screen had before. An ID
    // kept from before the clear therefore can't lead to a new monitor by accident.
    EXPECT_GT(MonitorsOfScreen(first)[0].iInfoID, firstIds.back().iInfoID);
}

TEST_F(WallScreenMgrTest, SetDataReplacesTheRecordOfThatKey)
{
    m_pMgr->Add(new CScreenBackGround(Record(2, "old", 1, 1)));
    // The key inside the record selects the screen. The old name stops matching at once, and an
    // unknown key is refused instead of adding a screen.
    EXPECT_TRUE(m_pMgr->SetData(Record(2, "new", 3, 4)));
    tagMatrixBackGround found;
    ASSERT_TRUE(m_pMgr->FindByLsh(2, found));
    EXPECT_STREQ(found.szBackgroundName, "new");
    EXPECT_EQ(found.uRow, 3);
    EXPECT_EQ(found.uColumn, 4);
    int lsh = 0;
    EXPECT_FALSE(m_pMgr->FindLshByName("old", lsh));
    EXPECT_FALSE(m_pMgr->SetData(Record(9, "none", 1, 1)));
}

TEST_F(WallScreenMgrTest, ScreenKeepsItsRecord)
{
    CScreenBackGround screen(Record(8, "s", 2, 5));
    EXPECT_EQ(screen.GetLsh(), 8);
    ASSERT_TRUE(screen.SetData(Record(8, "t", 4, 4)));
    tagMatrixBackGround data;
    screen.GetData(data);
    EXPECT_STREQ(data.szBackgroundName, "t");
    EXPECT_EQ(data.uRow, 4);
    std::vector<MONITORINFO_ID> ids;
    screen.GetMonitorIDs(ids);
    // The record says 4 x 4, yet there are no monitors: neither building a screen nor changing its
    // record creates cells.
    EXPECT_TRUE(ids.empty());
}
