// The start-up over stored rows that no page of the module writes: what does not fit is
// left out with its row as it is, and the rest loads.
#include "ModuleDataDirTest.h"
#include "TestDatabases.h"

#include "devices/CScreenBackGroundMgr.h"
#include "module/ModuleStartup.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

namespace {

class StartupAbnormalRowsTest : public ModuleDataDirTest {};

TEST_F(StartupAbnormalRowsTest, AWallScreenLargerThanAnyPageMakesIsLeftOut)
{
    // Before: the start-up tried to build 40000 x 40000 monitors.
    TestDatabases::ExecResourceSys(
        "INSERT INTO TInfo_ScreenBackGround (LSH, BackgroundName, \"Row\", \"Column\") "
        "VALUES (1, 'Hall', 2, 2), (2, 'Huge', 40000, 40000), (3, 'Wide', 1, 17), "
        "(4, 'Largest', 16, 16);");
    ASSERT_TRUE(ModuleStartup::Run());
    std::vector<tagMatrixBackGround> screens;
    CScreenBackGroundMgr::GetInstance()->GetAll(screens);
    std::vector<int> keys;
    for (const tagMatrixBackGround& screen : screens)
        keys.push_back(screen.uLsh);
    EXPECT_EQ(keys, (std::vector<int>{1, 4}));
    std::vector<MONITORINFO_ID> monitors;
    EXPECT_TRUE(CScreenBackGroundMgr::GetInstance()->GetMonitorIDs(4, monitors));
    EXPECT_EQ(monitors.size(), 256u);
    // The rows stay as they were.
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_ScreenBackGround;"), 4);
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT \"Row\" FROM TInfo_ScreenBackGround WHERE LSH = 2;"), 40000);
}

}  // namespace
