#include "management/CDeviceManageDlg.h"
#include "management/CScreenMgrFrame.h"
#include "module/ModuleFrames.h"
#include "module/ModuleStartup.h"
#include "tvwall/DisplayMainFrame.h"

#include <BrontelControl.h>

#include <gtest/gtest.h>

// Each test runs in its own process under ctest, so each starts with no frames.

TEST(ModuleFrames, RightsSetBeforeTheFramesAreKept)
{
    ModuleFrames::SetTVWallRight(false);
    ModuleFrames::SetDecoderManageRight(false);
    ModuleFrames::SetScreenManageRight(false);
    ModuleFrames::SetSupportScreenCtrl(false);
    ModuleFrames::BuildFrames();
    ASSERT_NE(ModuleFrames::TvWall(), nullptr);
    EXPECT_FALSE(ModuleFrames::TvWall()->GetTVWallRight());
    EXPECT_FALSE(ModuleFrames::TvWall()->GetSupportScreenCtrl());
    EXPECT_FALSE(ModuleFrames::DeviceManage()->GetManageRight());
    EXPECT_FALSE(ModuleFrames::DeviceManage()->GetSupportScreenCtrl());
    EXPECT_FALSE(ModuleFrames::ScreenManage()->GetManageRight());

    ModuleFrames::SetTVWallRight(true);
    EXPECT_TRUE(ModuleFrames::TvWall()->GetTVWallRight());
    EXPECT_TRUE(ModuleFrames::TVWallRight());
}

TEST(ModuleFrames, FramesStartWithRightsGranted)
{
    ModuleFrames::BuildFrames();
    EXPECT_TRUE(ModuleFrames::TvWall()->GetTVWallRight());
    EXPECT_TRUE(ModuleFrames::TvWall()->GetSupportScreenCtrl());
    EXPECT_TRUE(ModuleFrames::DeviceManage()->GetManageRight());
    EXPECT_TRUE(ModuleFrames::DeviceManage()->GetSupportScreenCtrl());
    EXPECT_TRUE(ModuleFrames::ScreenManage()->GetManageRight());
}

TEST(ModuleFrames, StartUpRunsItsStepsInOrderOnce)
{
    BrontelControl_Reset();
    ModuleFrames::BuildFrames();
    const QStringList expected = {"DataDirectory", "InitSteps",     "DeviceSdk",    "Matrices",
                                  "Decoders",      "WallScreens",   "ModelRegistry", "MatrixLogins"};
    EXPECT_EQ(ModuleStartup::StepsRun(), expected);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 1);

    DisplayMainFrame* frame = ModuleFrames::TvWall();
    ModuleFrames::BuildFrames();
    EXPECT_EQ(ModuleFrames::TvWall(), frame);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 1);

    EXPECT_TRUE(DisplayMainFrame::Release());
    EXPECT_EQ(ModuleStartup::StepsRun(), QStringList({"Decoders", "WallScreens", "Matrices", "DeviceSdk"}));
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Cleanup"), 1);
}

TEST(ModuleFrames, TvWallFrameAppliesTheStyleSheetAndRefreshes)
{
    ModuleFrames::BuildFrames();
    DisplayMainFrame* frame = ModuleFrames::TvWall();
    EXPECT_EQ(frame->objectName(), QStringLiteral("DisplayMainFrame"));
    EXPECT_TRUE(frame->styleSheet().endsWith(
        QStringLiteral("QFrame#DisplayMainFrame{background-color: rgb(204, 204, 204);}")));
    EXPECT_GT(frame->styleSheet().size(), 70);
    frame->RefreshDisplayFrame();
    EXPECT_EQ(frame->RefreshCount(), 1);
}

TEST(ModuleFrames, NotificationsRefuseBadArguments)
{
    ModuleFrames::BuildFrames();
    DisplayMainFrame* frame = ModuleFrames::TvWall();
    Korvane::tagDecoderData record;
    int key = -5;
    EXPECT_FALSE(frame->UpdateDecoder(0, &record, &key));
    EXPECT_FALSE(frame->UpdateDecoder(1, nullptr, &key));
    EXPECT_EQ(key, -5);
    EXPECT_FALSE(frame->UpdateGroup(1, 3, 0));
    EXPECT_FALSE(frame->MonitorAlarmShow(1));
}
