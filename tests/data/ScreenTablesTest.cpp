// Screen servers, screen controllers, wall screens and big screens in "ResourceSys.db".
#include "DatabaseTest.h"
#include "TestErrors.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "data/ScreenServerDataProcess.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace Korvane;

namespace {

// Sets the fields that the round trip compares, each number different so that mixed-up columns
// show. The key is left at its default, for AddScreenServer to fill in.
tagScreenServerData MakeServer(const char* name)
{
    tagScreenServerData server;
    CopyToField(server.szName, name);
    CopyToField(server.szAddress, "10.0.0.9");
    CopyToField(server.szUserName, "admin");
    CopyToField(server.szUserPwd, "serverpw");
    server.wPort = 8002;
    server.wComPortNum = 3;
    server.uLoginType = 1;
    return server;
}

// The name follows from the number, so controller 30 is "ctrl30". The placement (uBackLsh, uXPos,
// uYPos) is not set here, because it is written by UpdateScreenCtrlPosition and not by the insert.
tagScreenCtrlData MakeCtrl(int32_t serverLsh, int32_t ctrlNo)
{
    tagScreenCtrlData ctrl;
    CopyToField(ctrl.szName, "ctrl" + std::to_string(ctrlNo));
    ctrl.uServerLsh = serverLsh;
    ctrl.uCtrlNo = ctrlNo;
    ctrl.uCtrlType = 2;
    ctrl.uPortNum = 4;
    ctrl.uRowNum = 3;
    ctrl.uColumnNum = 5;
    return ctrl;
}

class ScreenTablesTest : public DatabaseTest {};

TEST_F(ScreenTablesTest, ScreenServerRoundTripWithProtectedPassword)
{
    tagScreenServerData server = MakeServer("srv 'one';");
    ScreenServerDataProcess::AddScreenServer(server);
    EXPECT_EQ(server.uLsh, 1);
    // No key is needed in the query, as the table holds a single row. The raw column shows the
    // stored form, which the accessors would turn back into clear text.
    const std::string raw = TestDatabases::QueryResourceSysText("SELECT UserPwd FROM TInfo_ScreenServer;");
    // Position 0 limits the search to the start of the text: the value must begin with the mark of
    // a protected password.
    EXPECT_EQ(raw.rfind("enc1:", 0), 0u);
    EXPECT_EQ(raw.find("serverpw"), std::string::npos);

    // Two blank records that the load has to replace, leaving just the stored one.
    std::vector<tagScreenServerData> servers(2);
    ScreenServerDataProcess::GetAllScreenServers(servers);
    ASSERT_EQ(servers.size(), 1u);
    const tagScreenServerData& s = servers[0];
    EXPECT_EQ(s.uLsh, 1);
    EXPECT_STREQ(s.szName, "srv 'one';");
    EXPECT_STREQ(s.szAddress, "10.0.0.9");
    EXPECT_STREQ(s.szUserName, "admin");
    EXPECT_STREQ(s.szUserPwd, "serverpw");
    EXPECT_EQ(s.wPort, 8002);
    EXPECT_EQ(s.wComPortNum, 3);
    EXPECT_EQ(s.uLoginType, 1);

    // The login update leaves login type and serial port alone.
    tagScreenServerData changed = s;
    // Works on a copy because s refers into servers, which the next load fills anew. The key and
    // the password stay as they were read.
    CopyToField(changed.szAddress, "10.0.0.10");
    changed.uLoginType = 0;
    changed.wComPortNum = 9;
    ScreenServerDataProcess::UpdateScreenServerLogin(changed);
    ScreenServerDataProcess::GetAllScreenServers(servers);
    EXPECT_STREQ(servers[0].szAddress, "10.0.0.10");
    EXPECT_EQ(servers[0].uLoginType, 1);
    EXPECT_EQ(servers[0].wComPortNum, 3);
    // The same record through the full update: now the login type 0 and the serial port 9, which
    // the login update passed over, do reach the row.
    ScreenServerDataProcess::UpdateScreenServer(changed);
    ScreenServerDataProcess::GetAllScreenServers(servers);
    EXPECT_EQ(servers[0].uLoginType, 0);
    EXPECT_EQ(servers[0].wComPortNum, 9);

    // Clear text from older data reads unchanged.
    TestDatabases::ExecResourceSys("UPDATE TInfo_ScreenServer SET UserPwd = 'plain';");
    ScreenServerDataProcess::GetAllScreenServers(servers);
    EXPECT_STREQ(servers[0].szUserPwd, "plain");

    ScreenServerDataProcess::DeleteScreenServer(1);
    ScreenServerDataProcess::GetAllScreenServers(servers);
    EXPECT_TRUE(servers.empty());
    // The record still carries key 1 and the table is empty, but the new row gets 2: the key of a
    // deleted server is not handed out again.
    ScreenServerDataProcess::AddScreenServer(server);
    EXPECT_EQ(server.uLsh, 2);
    ScreenServerDataProcess::DeleteAllScreenServers();
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_ScreenServer;"), 0);
}

TEST_F(ScreenTablesTest, ControllersOfAServerAndOfAWallScreen)
{
    // Added out of order on purpose: keys 1, 2 and 3 go to the numbers 30, 10 and 20, so sorting
    // by key and sorting by number give different results.
    for (int no : {30, 10, 20}) {
        tagScreenCtrlData ctrl = MakeCtrl(1, no);
        ScreenCtrlDataProcess::AddScreenCtrl(ctrl);
    }
    tagScreenCtrlData other = MakeCtrl(2, 5);
    ScreenCtrlDataProcess::AddScreenCtrl(other);
    // A new row keeps the table's placement defaults.
    EXPECT_EQ(TestDatabases::QueryResourceSysText("SELECT BackLsh || ',' || XPos || ',' || YPos FROM TInfo_ScreenCtrl "
                                                  "WHERE LSH = 1;"),
              "0,0,0");

    // Places the controller with key 1, which is number 30, on wall screen 8 at column position 2
    // and row position 3.
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(1, 8, 2, 3);
    std::vector<tagScreenCtrlData> ctrls(3);
    ScreenCtrlDataProcess::GetScreenCtrlsOfServer(ctrls, 1);
    ASSERT_EQ(ctrls.size(), 3u);
    EXPECT_EQ(ctrls[0].uCtrlNo, 10);
    EXPECT_EQ(ctrls[1].uCtrlNo, 20);
    EXPECT_EQ(ctrls[2].uCtrlNo, 30);
    // Number 30 sorts last although its key is 1. The reference points into ctrls, so it must not
    // be used after the next load.
    const tagScreenCtrlData& c = ctrls[2];
    EXPECT_EQ(c.uLsh, 1);
    EXPECT_STREQ(c.szName, "ctrl30");
    EXPECT_EQ(c.uServerLsh, 1);
    EXPECT_EQ(c.uCtrlType, 2);
    EXPECT_EQ(c.uPortNum, 4);
    EXPECT_EQ(c.uRowNum, 3);
    EXPECT_EQ(c.uColumnNum, 5);
    // Read without the placement its row holds.
    EXPECT_EQ(c.uBackLsh, 0);
    EXPECT_EQ(c.uXPos, 0);
    EXPECT_EQ(c.uYPos, 0);

    // This reader selects by wall screen and does fill in the placement, unlike the one by server.
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(ctrls, 8);
    ASSERT_EQ(ctrls.size(), 1u);
    EXPECT_EQ(ctrls[0].uLsh, 1);
    EXPECT_EQ(ctrls[0].uBackLsh, 8);
    EXPECT_EQ(ctrls[0].uXPos, 2);
    EXPECT_EQ(ctrls[0].uYPos, 3);

    // An update leaves the placement alone.
    tagScreenCtrlData renamed = ctrls[0];
    CopyToField(renamed.szName, "renamed");
    // If UpdateScreenCtrl wrote this 0, the row would leave wall screen 8 and the load below would
    // come back empty.
    renamed.uBackLsh = 0;
    ScreenCtrlDataProcess::UpdateScreenCtrl(renamed);
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(ctrls, 8);
    ASSERT_EQ(ctrls.size(), 1u);
    EXPECT_STREQ(ctrls[0].szName, "renamed");

    ScreenCtrlDataProcess::DeleteScreenCtrl(1);
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(ctrls, 8);
    EXPECT_TRUE(ctrls.empty());
    // Takes the two controllers still left on server 1, keys 2 and 3.
    ScreenCtrlDataProcess::DeleteScreenCtrlsOfServer(1);
    ScreenCtrlDataProcess::GetScreenCtrlsOfServer(ctrls, 1);
    EXPECT_TRUE(ctrls.empty());
    // The controller of server 2 must have survived both deletes.
    ScreenCtrlDataProcess::GetScreenCtrlsOfServer(ctrls, 2);
    EXPECT_EQ(ctrls.size(), 1u);
}

TEST_F(ScreenTablesTest, WallScreens)
{
    tagMatrixBackGround screen;
    CopyToField(screen.szBackgroundName, "Main wall");
    screen.uRow = 3;
    screen.uColumn = 4;
    ScreenBackGroundDataProcess::AddBackGround(screen);
    EXPECT_EQ(screen.uLsh, 1);
    // Inserted by SQL because the 40-character name is longer than the record's field. Row and
    // Column are quoted since both are SQL keywords.
    TestDatabases::ExecResourceSys(
        "INSERT INTO TInfo_ScreenBackGround (BackgroundName, \"Row\", \"Column\") VALUES "
        "('0123456789012345678901234567890123456789', 1, 1);");

    std::vector<tagMatrixBackGround> screens(5);
    ScreenBackGroundDataProcess::GetAllBackGrounds(screens);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_STREQ(screens[0].szBackgroundName, "Main wall");
    EXPECT_EQ(screens[0].uRow, 3);
    EXPECT_EQ(screens[0].uColumn, 4);
    // The 40 characters are cut to 32: three runs of ten digits and then "01".
    EXPECT_STREQ(screens[1].szBackgroundName, "01234567890123456789012345678901");

    screens[0].uRow = 6;
    ScreenBackGroundDataProcess::UpdateBackGround(screens[0]);
    // Key 2 is the row inserted by SQL, so the changed one remains.
    ScreenBackGroundDataProcess::DeleteBackGround(2);
    ScreenBackGroundDataProcess::GetAllBackGrounds(screens);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].uRow, 6);
    ScreenBackGroundDataProcess::DeleteAllBackGrounds();
    ScreenBackGroundDataProcess::GetAllBackGrounds(screens);
    EXPECT_TRUE(screens.empty());
}

TEST_F(ScreenTablesTest, BigScreens)
{
    tagBigScreenInfo screen;
    // The unsaved key is 0 here, while a controller starts at -1; the failure test below relies on
    // that 0.
    EXPECT_EQ(screen.uLsh, 0);
    EXPECT_EQ(screen.uBigScreenID, -1);
    CopyToField(screen.szBigScreenName, "Big 'one'");
    // A big screen belongs to a pair of device keys. This one has decoder 4 and 0 for the matrix;
    // the copy made further down has matrix 3 and 0 for the decoder.
    screen.uMatrixLsh = 0;
    screen.uDecLsh = 4;
    screen.uBigScreenID = 2;
    screen.uBackGroundLsh = 7;
    screen.uXPos = 1;
    screen.uYPos = 2;
    // Saved twice the way the wall saves it: one row, with a new key.
    for (int i = 0; i < 2; ++i) {
        // The delete goes by matrix, decoder and screen ID, not by uLsh. In the first pass it
        // finds nothing, which is no error, and the insert gets key 1; the second pass removes
        // that row and inserts key 2.
        BigScreenInfoDataProcess::DeleteBigScreen(screen.uMatrixLsh, screen.uDecLsh, screen.uBigScreenID);
        BigScreenInfoDataProcess::AddBigScreen(screen);
    }
    EXPECT_EQ(screen.uLsh, 2);
    // The copy still carries key 2, which is in use, and yet AddBigScreen must add a separate row,
    // as the total of two below confirms. The screen ID is the same too, so just the device pair
    // and the wall screen tell the rows apart.
    tagBigScreenInfo matrixScreen = screen;
    matrixScreen.uMatrixLsh = 3;
    matrixScreen.uDecLsh = 0;
    matrixScreen.uBackGroundLsh = 8;
    BigScreenInfoDataProcess::AddBigScreen(matrixScreen);

    std::vector<tagBigScreenInfo> screens(4);
    // The matrix key comes first, then the decoder key. Swapped, the call would ask for matrix 4
    // and find nothing.
    BigScreenInfoDataProcess::GetBigScreens(0, 4, screens);
    ASSERT_EQ(screens.size(), 1u);
    const tagBigScreenInfo& b = screens[0];
    EXPECT_EQ(b.uLsh, 2);
    EXPECT_STREQ(b.szBigScreenName, "Big 'one'");
    EXPECT_EQ(b.uMatrixLsh, 0);
    EXPECT_EQ(b.uDecLsh, 4);
    EXPECT_EQ(b.uBigScreenID, 2);
    EXPECT_EQ(b.uBackGroundLsh, 7);
    EXPECT_EQ(b.uXPos, 1);
    EXPECT_EQ(b.uYPos, 2);
    BigScreenInfoDataProcess::GetAllBigScreens(screens);
    EXPECT_EQ(screens.size(), 2u);

    // Wall screen 7 holds the decoder's row alone; the matrix row is on 8 and stays for the next
    // delete.
    BigScreenInfoDataProcess::DeleteByBackGround(7);
    BigScreenInfoDataProcess::GetBigScreens(0, 4, screens);
    EXPECT_TRUE(screens.empty());
    // Needs no screen ID: whatever the device pair owns is removed.
    BigScreenInfoDataProcess::DeleteBigScreensOfDevice(3, 0);
    BigScreenInfoDataProcess::GetAllBigScreens(screens);
    EXPECT_TRUE(screens.empty());
}

TEST_F(ScreenTablesTest, FailuresArriveAsDatabaseErrors)
{
    // Drops the table while writing is still allowed, since query_only below would block this as
    // well.
    TestDatabases::ExecResourceSys("DROP TABLE TInfo_BigScreenInfo;");
    tagBigScreenInfo screen;
    const CError error = ErrorOf([&] { BigScreenInfoDataProcess::AddBigScreen(screen); });
    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(error.GetSubCode(), SQLITE_ERROR);
    // The key keeps its default because the insert failed.
    EXPECT_EQ(screen.uLsh, 0);

    // Applies to the connection it runs on, so AddScreenCtrl has to use the same one for the
    // insert to be refused.
    TestDatabases::ExecResourceSys("PRAGMA query_only = 1;");
    tagScreenCtrlData ctrl = MakeCtrl(1, 1);
    const CError readOnly = ErrorOf([&] { ScreenCtrlDataProcess::AddScreenCtrl(ctrl); });
    EXPECT_EQ(readOnly.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(readOnly.GetSubCode(), SQLITE_READONLY);
    EXPECT_EQ(ctrl.uLsh, -1);
}

}  // namespace
