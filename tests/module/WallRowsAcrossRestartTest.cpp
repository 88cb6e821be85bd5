// The stored wall across the module's start-up and release, and across a device's logout and
// login: the demo wall seeded as the demo host seeds it, the demo devices in the simulator, and
// the wall rows read back through a plain SQLite connection; commands to the monitors of a
// decoder that is away.
#include "../host/DemoWallData.h"
#include "StoredWallRows.h"
#include "TestDatabases.h"

#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixDev.h"
#include "devices/CMatrixManage.h"
#include "module/ModuleStartup.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace nameMonitorInfoData;

namespace {

const int kEast = 1;   // decoder-east: HDMI01 and HDMI02 joined, BNC03 divided in four
const int kBoard = 3;  // matrix-board-1: the four cells of the matrix wall
const int kMatrix = 1;

// Where a plain monitor bound to the output sits: screen, row, column, windows; empty when none is bound.
std::vector<int> BoundCell(int decoderKey, int outputNo)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    MONITORINFO_ID id;
    if (!registry->FindMonitorInfoID(decoderKey, outputNo, id)) return {};
    std::unique_ptr<MonitorInfo_Base> info = registry->GetMonitorInfo(id);
    if (!info) return {};
    int screen = -1;
    int windows = -1;
    info->GetScreenLsh(screen);
    info->GetCellCount(windows);
    return {screen, info->GetParam1(), info->GetParam2(), windows};
}

}  // namespace

class WallRowsAcrossRestartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_wall.IsValid());
        // The divided output's windows: two preview windows and a free one.
        TestDatabases::ExecResourceSys(
            "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, \"Usage\") "
            "VALUES (4, 0, '0', 1), (4, 1, '1', 1), (4, 2, '2', 0);");
        m_seeded = Rows();
        ASSERT_GT(m_seeded.size(), 20u);
    }
    void TearDown() override { ModuleStartup::Release(); }

    // The module's start-up, and the decoders' logins that the TV wall's patrol makes.
    void Start()
    {
        ASSERT_TRUE(ModuleStartup::Run());
        auto* tree =
            dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree));
        ASSERT_NE(tree, nullptr);
        std::vector<HDecoder> decoders;
        Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(decoders);
        for (const HDecoder& decoder : decoders) {
            // A registry made by an earlier start-up lists the decoders of that one.
            tree->AddDecoder(decoder);
            // The screen server is reached by the page that shows its area.
            if (decoder->GetDeviceKind() != 1) {
                ASSERT_TRUE(decoder->Login());
            }
        }
        QCoreApplication::processEvents();
        // The device table of a registry made by an earlier start-up reads no joined screens on
        // these logins: read them here, as it does on its own.
        for (const HDecoder& decoder : decoders) {
            if (decoder->GetDeviceKind() == 1) continue;
            decoder->RefreshBigScreens();
            TvwallFactory::GetInstance()->OnDecoderRefresh(decoder->GetDecoderID(), 0);
        }
    }

    std::vector<std::string> Rows() const { return StoredWallRows(m_wall.GetDir() + "ResourceSys.db"); }
    HDecoder Decoder(int key) const { return Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(key); }

    // The cells of the decoders' placed outputs, by output row.
    static std::vector<std::vector<int>> PlacedCells()
    {
        return {BoundCell(kEast, 1),  BoundCell(kEast, 9),  BoundCell(kEast, 10), BoundCell(kEast, 11),
                BoundCell(kEast, 25), BoundCell(kEast, 26), BoundCell(2, 1),      BoundCell(2, 2),
                BoundCell(2, 9),      BoundCell(kBoard, 1), BoundCell(kBoard, 2), BoundCell(kBoard, 3),
                BoundCell(kBoard, 4)};
    }
    static const std::vector<std::vector<int>>& SeededCells()
    {
        static const std::vector<std::vector<int>> cells = {
            {1, 0, 2, 1}, {2, 0, 0, 1}, {2, 0, 1, 1}, {2, 1, 0, 4}, {1, 0, 0, 1}, {1, 0, 1, 1}, {1, 1, 0, 4},
            {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 0, 0, 1}, {3, 0, 1, 1}, {3, 1, 0, 1}, {3, 1, 1, 1}};
        return cells;
    }

    DemoWallData m_wall;
    std::vector<std::string> m_seeded;
};

TEST_F(WallRowsAcrossRestartTest, TwoStartupsAndReleasesLeaveEveryWallRowAsSeeded)
{
    for (int round = 0; round < 2; ++round) {
        Start();
        EXPECT_EQ(PlacedCells(), SeededCells()) << "round " << round;
        MONITORINFO_ID bigScreen;
        EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoID(kEast, 0, bigScreen))
            << "round " << round;
        ASSERT_TRUE(ModuleStartup::Release());
        EXPECT_EQ(Rows(), m_seeded) << "round " << round;
    }
}

TEST_F(WallRowsAcrossRestartTest, ADecoderThatLogsOutAndInKeepsItsCellsAndRows)
{
    Start();
    HDecoder east = Decoder(kEast);
    ASSERT_FALSE(east.Empty());
    ASSERT_TRUE(east->IsLogin());
    MONITORINFO_ID bigScreen;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoID(kEast, 0, bigScreen));

    east->Logout();
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), m_seeded);
    // Away, the decoder keeps its place on the wall.
    EXPECT_EQ(PlacedCells(), SeededCells());

    ASSERT_TRUE(east->Login());
    QCoreApplication::processEvents();
    EXPECT_EQ(PlacedCells(), SeededCells());
    MONITORINFO_ID again;
    EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoID(kEast, 0, again));
    EXPECT_EQ(again, bigScreen);
    EXPECT_EQ(Rows(), m_seeded);

    // New login data, as the host's decoder update and the device page pass them: logout,
    // change, login.
    const Korvane::tagDecoderData record = east->GetDecoderData();
    east->Logout();
    const auto text = [](const char* field, size_t size) { return std::string(field, strnlen(field, size)); };
    ASSERT_TRUE(east->ModifyDecoderInfo("decoder-east 2", text(record.szAddress, sizeof(record.szAddress)),
                                        record.wPort, text(record.szUserName, sizeof(record.szUserName)),
                                        text(record.szUserPwd, sizeof(record.szUserPwd)), true));
    ASSERT_TRUE(east->Login());
    QCoreApplication::processEvents();
    EXPECT_EQ(PlacedCells(), SeededCells());
    EXPECT_EQ(Rows(), m_seeded);

    // The same for the board of the matrix, and for the matrix with its big screen.
    HDecoder board = Decoder(kBoard);
    ASSERT_FALSE(board.Empty());
    board->Logout();
    ASSERT_TRUE(board->Login());
    Korvane::CHandle<CMatrixDev> matrix;
    ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(kMatrix, matrix));
    ASSERT_TRUE(matrix->Logout());
    ASSERT_TRUE(matrix->Login());
    QCoreApplication::processEvents();
    EXPECT_EQ(PlacedCells(), SeededCells());
    EXPECT_EQ(Rows(), m_seeded);

    ASSERT_TRUE(ModuleStartup::Release());
    EXPECT_EQ(Rows(), m_seeded);
}

TEST_F(WallRowsAcrossRestartTest, CommandsToTheMonitorsOfAnAbsentDecoderFailAndWriteNoRow)
{
    Start();
    HDecoder east = Decoder(kEast);
    ASSERT_FALSE(east.Empty());
    east->Logout();
    QCoreApplication::processEvents();
    // Away: the commands' own logins find no device.
    const Korvane::tagDecoderData record = east->GetDecoderData();
    const std::string address(record.szAddress, strnlen(record.szAddress, sizeof(record.szAddress)));
    ASSERT_TRUE(BrontelControl_SetDeviceOnline(address.c_str(), record.wPort, false));
    MONITORINFO_ID plain;
    MONITORINFO_ID divided;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(kEast, 9, plain));
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(kEast, 11, divided));

    int error = 0;
    int windows = 0;
    EXPECT_FALSE(CTvwallCtrlCenter::GetInstance()->SetMonitorDecoderOutput(plain, 4, &error, &windows));
    EXPECT_NE(error, 0);
    Korvane::tagStreamData stream;
    std::memset(static_cast<void*>(&stream), 0, sizeof(stream));
    error = 0;
    EXPECT_FALSE(Korvane::CTvwallCtrl::GetInstance()->MonitorRegionStartShow(divided, 0, stream, &error));
    EXPECT_EQ(error, Korvane::CTvwallCtrl::START_NO_LOGIN);
    EXPECT_FALSE(Korvane::CTvwallCtrl::GetInstance()->MonitorRegionStopDynamic(divided));
    EXPECT_FALSE(Korvane::CTvwallCtrl::GetInstance()->SetMonitorRegionUsage(divided, 0, 0));
    QCoreApplication::processEvents();
    EXPECT_FALSE(east->IsLogin());
    EXPECT_EQ(Rows(), m_seeded);
    EXPECT_EQ(PlacedCells(), SeededCells());
}
