/*
 * Starts the module over fresh databases and checks the frames it builds, the devices it loads and
 * what its release leaves. BuildFrames runs the start-up steps, which read the stored rows into
 * the device managers, and makes the three frames; Release takes the devices down again. Rows
 * therefore have to be stored before BuildFrames, while rights may be set before or after it.
 * Frames, rights and managers are shared by the whole process. The simulated device library keeps
 * a journal and call counts, and a statement trace records the queries, so the tests can check the
 * order of the work.
 */
#include "../devices/MatrixTestFixture.h"
#include "../host/StatementTrace.h"
#include "../tvwall/WallTestRows.h"

#include "ModuleDataDirTest.h"
#include "TestDatabases.h"

#include "data/DecoderDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "data/ScreenServerDataProcess.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/DECRCCDecoderMgr.h"
#include "foundation/Functional.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/Databases.h"
#include "management/CDeviceManageDlg.h"
#include "management/CScreenMgrFrame.h"
#include "module/ModuleFrames.h"
#include "module/ModuleStartup.h"
#include "tvwall/DisplayMainFrame.h"

#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <QFile>

// Each test runs in its own process under ctest, so each starts with no frames. The start-up
// reads the device tables: every test gives the module fresh databases of its own.
class ModuleFramesTest : public ModuleDataDirTest {};

TEST_F(ModuleFramesTest, RightsSetBeforeTheFramesAreKept)
{
    // No frame exists yet, so these values have to be stored by ModuleFrames itself and handed
    // over when the frames are built.
    ModuleFrames::SetTVWallRight(false);
    ModuleFrames::SetDecoderManageRight(false);
    ModuleFrames::SetScreenManageRight(false);
    ModuleFrames::SetSupportScreenCtrl(false);
    ModuleFrames::BuildFrames();
    // ASSERT, because the lines below dereference the frame.
    ASSERT_NE(ModuleFrames::TvWall(), nullptr);
    EXPECT_FALSE(ModuleFrames::TvWall()->GetTVWallRight());
    EXPECT_FALSE(ModuleFrames::TvWall()->GetSupportScreenCtrl());
    EXPECT_FALSE(ModuleFrames::DeviceManage()->GetManageRight());
    EXPECT_FALSE(ModuleFrames::DeviceManage()->GetSupportScreenCtrl());
    EXPECT_FALSE(ModuleFrames::ScreenManage()->GetManageRight());

    // With the frame in place, the setter must change both the frame and the stored value; a
    // change to one alone would let them disagree.
    ModuleFrames::SetTVWallRight(true);
    EXPECT_TRUE(ModuleFrames::TvWall()->GetTVWallRight());
    EXPECT_TRUE(ModuleFrames::TVWallRight());
}

TEST_F(ModuleFramesTest, FramesStartWithRightsGranted)
{
    // No setter is called first, so this shows the values the module starts with. It holds only in
    // a process where no other test has withdrawn a right.
    ModuleFrames::BuildFrames();
    EXPECT_TRUE(ModuleFrames::TvWall()->GetTVWallRight());
    EXPECT_TRUE(ModuleFrames::TvWall()->GetSupportScreenCtrl());
    EXPECT_TRUE(ModuleFrames::DeviceManage()->GetManageRight());
    EXPECT_TRUE(ModuleFrames::DeviceManage()->GetSupportScreenCtrl());
    EXPECT_TRUE(ModuleFrames::ScreenManage()->GetManageRight());
}

TEST_F(ModuleFramesTest, StartUpRunsItsStepsInOrderOnce)
{
    // Starts the call counts afresh, so that a count of 1 below means one call in this test.
    BrontelControl_Reset();
    ModuleFrames::BuildFrames();
    const QStringList expected = {"DataDirectory", "InitSteps",   "DeviceSdk",     "Matrices",
                                  "Decoders",      "WallScreens", "ModelRegistry", "MatrixLogins"};
    // The matrices are loaded early but logged in last, after the decoders and wall screens have
    // been read.
    EXPECT_EQ(ModuleStartup::StepsRun(), expected);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 1);

    DisplayMainFrame* frame = ModuleFrames::TvWall();
    // A second build must change nothing: the frame pointer stays the same, and the library is not
    // initialised again, as its count is still 1.
    ModuleFrames::BuildFrames();
    EXPECT_EQ(ModuleFrames::TvWall(), frame);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 1);

    EXPECT_TRUE(ModuleStartup::Release());
    // After a release StepsRun lists the release steps instead. They are not the start-up in
    // reverse, since the decoders go before the wall screens, but the device library still comes
    // last, after all that uses it. TearDown releases once more, so a repeated release has to be
    // harmless.
    EXPECT_EQ(ModuleStartup::StepsRun(), QStringList({"Decoders", "WallScreens", "Matrices", "DeviceSdk"}));
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Cleanup"), 1);
}

TEST_F(ModuleFramesTest, TvWallFrameAppliesTheStyleSheetAndRefreshes)
{
    ModuleFrames::BuildFrames();
    DisplayMainFrame* frame = ModuleFrames::TvWall();
    EXPECT_EQ(frame->objectName(), QStringLiteral("DisplayMainFrame"));
    // Only the end is compared, because the rule for the frame is appended to a longer sheet.
    EXPECT_TRUE(
        frame->styleSheet().endsWith(QStringLiteral("QFrame#DisplayMainFrame{background-color: rgb(204, 204, 204);}")));
    // The rule above is 62 characters long, so more than 70 proves that other text stands before
    // it.
    EXPECT_GT(frame->styleSheet().size(), 70);
    // The constructor shows the first screen through one refresh.
    const int built = frame->RefreshCount();
    frame->RefreshDisplayFrame();
    EXPECT_EQ(frame->RefreshCount(), built + 1);
}

TEST_F(ModuleFramesTest, NotificationsRefuseBadArguments)
{
    ModuleFrames::BuildFrames();
    DisplayMainFrame* frame = ModuleFrames::TvWall();
    Korvane::tagDecoderData record;
    // An unlikely value, so that any write to the key by a refused call would show.
    int key = -5;
    // 0 is none of the operations; the last test uses 1 to add, 2 to modify and 3 to remove. The
    // next line has a valid operation but no record.
    EXPECT_FALSE(frame->UpdateDecoder(0, &record, &key));
    EXPECT_FALSE(frame->UpdateDecoder(1, nullptr, &key));
    EXPECT_EQ(key, -5);
    EXPECT_FALSE(frame->UpdateGroup(1, 3, 0));
    EXPECT_FALSE(frame->MonitorAlarmShow(1));
}

TEST_F(ModuleFramesTest, StartUpLoadsTheStoredWallInOrderAndReleaseEmptiesIt)
{
    BrontelControl_Reset();
    BrontelMatrixDesc matrixDevice = matrixtest::MatrixDesc("198.51.100.20", 2);
    std::string error;
    ASSERT_TRUE(BrontelControl_AddMatrix(matrixDevice, &error)) << error;
    _tagMatrix matrix = matrixtest::MatrixRecord("central", "198.51.100.20", "SN-MX");
    // The stored row and the simulated device have the same address. The row makes the start-up
    // load the matrix, and the device is there to answer its login.
    matrixtest::StoreMatrix(matrix);
    Korvane::tagDecoderData decoder;
    CopyToField(decoder.szName, "east");
    CopyToField(decoder.szAddress, "198.51.100.11");
    CopyToField(decoder.szUserName, "admin");
    CopyToField(decoder.szUserPwd, "dec-Pass1");
    decoder.wSubSysType = 28;
    // Adding a record fills in its uLsh with the key of the new row. The placed output and the
    // lookups below use that key, so the order of these calls matters.
    DecoderDataProcess::AddDecoder(decoder);
    Korvane::tagScreenServerData server;
    CopyToField(server.szName, "server");
    CopyToField(server.szAddress, "198.51.100.30");
    ScreenServerDataProcess::AddScreenServer(server);
    tagMatrixBackGround screen;
    CopyToField(screen.szBackgroundName, "Hall");
    screen.uRow = 2;
    screen.uColumn = 2;
    ScreenBackGroundDataProcess::AddBackGround(screen);
    // Places output 9 of the decoder on the screen just stored, so both keys must exist by now.
    // The CheckCallBack answers further down depend on this row.
    WallTestRows::AddPlacedOutput(decoder.uLsh, 9, "BNC01", screen.uLsh, 1, 1, 1, 4);

    // Attached before the start-up, so that its queries are caught. The journal is cleared for the
    // same reason: its first entry must belong to the start-up and not to the preparation.
    StatementTrace trace(Korvane::GetResourceSysDB()->GetHandle());
    BrontelControl_ClearJournal();
    ModuleFrames::BuildFrames();

    // front() on an empty journal would be undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(BrontelControl_Journal().empty());
    EXPECT_EQ(BrontelControl_Journal().front().function, "BRONTEL_Init");
    // First gives the place of a statement in the trace, so a smaller number means an earlier
    // query: matrices, decoders, screen servers, then wall screens.
    EXPECT_LT(trace.First("FROM TMatrix"), trace.First("FROM TInfo_Decoder"));
    EXPECT_LT(trace.First("FROM TInfo_Decoder"), trace.First("FROM TInfo_ScreenServer"));
    EXPECT_LT(trace.First("FROM TInfo_ScreenServer"), trace.First("FROM TInfo_ScreenBackGround"));
    // No login had been made when the wall screens were read: the stored wall is loaded in full
    // before a device is contacted.
    EXPECT_EQ(trace.At(trace.First("FROM TInfo_ScreenBackGround")).logins, 0);

    Korvane::CDecoderMgr* decoders = Korvane::CDecoderMgr::GetInstance();
    // One decoder and one screen server were stored, and both end up in the decoder manager.
    ASSERT_EQ(decoders->GetDecoderCount(), 2);
    HDecoder loaded = decoders->FindDecoderByID(decoder.uLsh);
    ASSERT_FALSE(loaded.Empty());
    // The start-up loads a decoder without logging in to it, unlike the matrix checked below.
    EXPECT_FALSE(loaded->IsLogin());
    HDecoder loadedServer;
    // Index 1 is the screen server, because the decoders are read first and take the lower places.
    decoders->GetDecoderAt(loadedServer, 1);
    ASSERT_FALSE(loadedServer.Empty());
    EXPECT_EQ(loadedServer->GetDeviceKind(), 1);
    // The decoder got its decode-resource object.
    DECRCCDecoder* resource = nullptr;
    EXPECT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(decoder.uLsh, resource));
    tagMatrixBackGround found;
    EXPECT_TRUE(CScreenBackGroundMgr::GetInstance()->FindByLsh(screen.uLsh, found));
    Korvane::CHandle<CMatrixDev> loadedMatrix;
    ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(matrix.uLsh, loadedMatrix));
    EXPECT_TRUE(loadedMatrix->IsLoggedIn());

    // The resource callback keeps the channels of windows that a monitor of the wall shows.
    DECRCCDecoderMgr* resources = DECRCCDecoderMgr::GetInstance();
    // False means the channel is kept. Channels 4 and 1 of output 9 are shown on the wall; channel
    // 9 of that output, output 10 and an unknown decoder are not, and those three answer true.
    EXPECT_FALSE(resources->CheckCallBack(decoder.uLsh, 9, 4));
    EXPECT_FALSE(resources->CheckCallBack(decoder.uLsh, 9, 1));
    EXPECT_TRUE(resources->CheckCallBack(decoder.uLsh, 9, 9));
    EXPECT_TRUE(resources->CheckCallBack(decoder.uLsh, 10, 1));
    EXPECT_TRUE(resources->CheckCallBack(-1, 9, 1));

    EXPECT_TRUE(ModuleStartup::Release());
    // The handles are still held by this test, yet they turn empty: a release invalidates them
    // wherever they are kept, so holders must check Empty() before use.
    EXPECT_TRUE(loaded.Empty());
    EXPECT_TRUE(loadedMatrix.Empty());
    EXPECT_EQ(decoders->GetDecoderCount(), 0);
    EXPECT_EQ(CMatrixManage::GetInstance()->GetMatrixCount(), 0);
    EXPECT_FALSE(CScreenBackGroundMgr::GetInstance()->FindByLsh(screen.uLsh, found));
    EXPECT_EQ(BrontelControl_LoginCount("198.51.100.20", 8000), 0);
    ASSERT_FALSE(BrontelControl_Journal().empty());
    // The cleanup is the last call in the journal, so the matrix was logged out before the library
    // was closed.
    EXPECT_EQ(BrontelControl_Journal().back().function, "BRONTEL_Cleanup");
}

TEST_F(ModuleFramesTest, AStartUpOverMissingDatabasesFailsAsAWhole)
{
    // Replaces the directory set by the fixture, and must do so before the start-up reads it.
    qputenv("VISTREL_DATA_DIR", QByteArray("/nonexistent/vistrel-data"));
    EXPECT_THROW(ModuleFrames::BuildFrames(), std::exception);
    // The exception leaves no frame behind, so a caller that catches it can tell from the null
    // pointer that the module is not running.
    EXPECT_EQ(ModuleFrames::TvWall(), nullptr);
}

TEST_F(ModuleFramesTest, UpdateDecoderGivesTheNewDecoderItsDecodeResourceObject)
{
    ModuleFrames::BuildFrames();
    DisplayMainFrame* frame = ModuleFrames::TvWall();
    Korvane::tagDecoderData record;
    CopyToField(record.szName, "added");
    CopyToField(record.szAddress, "198.51.100.40");
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, "dec-Pass2");
    record.wSubSysType = 28;
    record.uBNCOutputNum = 2;
    int key = -1;
    // Operation 1 adds the decoder and returns its new key through the last argument; the lookups
    // and the two later calls depend on that key.
    ASSERT_TRUE(frame->UpdateDecoder(1, &record, &key));
    DECRCCDecoder* resource = nullptr;
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(key, resource));

    // A modification makes the object anew from the changed record; a removal takes it away.
    record.uLsh = key;
    CopyToField(record.szName, "renamed");
    // A modification finds its decoder by the uLsh set in the record and hands back no key, so the
    // last argument may be null.
    ASSERT_TRUE(frame->UpdateDecoder(2, &record, nullptr));
    // A second pointer is used because the object behind the first one has been replaced by now
    // and must not be touched.
    DECRCCDecoder* renewed = nullptr;
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(key, renewed));
    ASSERT_TRUE(frame->UpdateDecoder(3, &record, nullptr));
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->FindDecoder(key, renewed));
    // Removing the decoder must also remove its output rows. The whole table can be counted
    // because the fresh database holds no other decoder.
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_DecoderOutput;"), 0);
}
