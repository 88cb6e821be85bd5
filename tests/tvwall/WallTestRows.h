// Stored rows and clean singletons for the wall-screen and monitor tests.
#pragma once

#include "TestDatabases.h"

#include "TvwallDevicePorts.h"
#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "devices/CDecoderMgr.h"
#include "devices/CScreenBackGroundMgr.h"
#include "foundation/Functional.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace WallTestRows {

inline int AddScreen(const char* name, int rows, int columns)
{
    tagMatrixBackGround screen;
    CopyToField(screen.szBackgroundName, name);
    screen.uRow = rows;
    screen.uColumn = columns;
    ScreenBackGroundDataProcess::AddBackGround(screen);
    return screen.uLsh;
}

inline int AddDecoder(const char* name, int slot = 0)
{
    Korvane::tagDecoderData decoder;
    CopyToField(decoder.szName, name);
    CopyToField(decoder.szAddress, "10.0.0.5");
    CopyToField(decoder.szUserName, "admin");
    CopyToField(decoder.szUserPwd, "pw");
    decoder.uSlotNum = slot;
    DecoderDataProcess::AddDecoder(decoder);
    return decoder.uLsh;
}

// An output of the decoder placed on a cell of a wall screen.
inline Korvane::tagDecoderOutputData AddPlacedOutput(int decoderLsh, int outputNo, const char* name, int screenLsh,
                                                     int row, int column, int screenType, int divideType = 1)
{
    Korvane::tagDecoderOutputData output;
    CopyToField(output.szName, name);
    output.uDecoderLsh = decoderLsh;
    output.uOutputNo = outputNo;
    output.uDivideType = divideType;
    output.uXPos = row;
    output.uYPos = column;
    output.uScreenType = screenType;
    DecoderOutputDataProcess::AddOutput(output);
    output.uBackGroundLsh = screenLsh;
    DecoderOutputDataProcess::UpdateOutput(output);
    return output;
}

inline void AddRegion(int outputLsh, int regionNo, int usage)
{
    Korvane::tagDecoderOutputRegionData region;
    region.uDecoderOutputLsh = outputLsh;
    region.uRegionNo = regionNo;
    CopyToField(region.szRegionIndex, std::to_string(regionNo));
    region.uUsage = usage;
    DecoderOutputRegionDataProcess::AddRegion(region);
}

// A screen controller placed on a wall screen with its first cell at (row, column).
inline Korvane::tagScreenCtrlData AddPlacedCtrl(const char* name, int screenLsh, int row, int column, int rows,
                                                int columns, int ctrlType = 2)
{
    Korvane::tagScreenCtrlData ctrl;
    CopyToField(ctrl.szName, name);
    ctrl.uServerLsh = 1;
    ctrl.uCtrlNo = 0;
    ctrl.uCtrlType = ctrlType;
    ctrl.uRowNum = rows;
    ctrl.uColumnNum = columns;
    ScreenCtrlDataProcess::AddScreenCtrl(ctrl);
    ScreenCtrlDataProcess::UpdateScreenCtrlPosition(ctrl.uLsh, screenLsh, row, column);
    ctrl.uBackLsh = screenLsh;
    ctrl.uXPos = row;
    ctrl.uYPos = column;
    return ctrl;
}

inline std::string NameOf(const MonitorInfo_Base& info)
{
    char name[65] = {0};
    if (!info.GetName(name, sizeof(name))) return std::string("<no block>");
    return name;
}

// The monitor registered for the key, or a failed assertion.
inline std::unique_ptr<MonitorInfo_Base> InfoOf(const MONITORINFO_ID& id)
{
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
    EXPECT_TRUE(info) << "monitor " << id.iInfoID << " kind " << id.enumInfoType << " not registered";
    return info;
}

inline std::vector<MONITORINFO_ID> MonitorsOfScreen(int screenLsh)
{
    std::vector<MONITORINFO_ID> ids;
    CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDsByScreen(screenLsh, ids);
    return ids;
}

// The first column of every row of the query, read from the file through a connection of its own.
inline std::vector<long long> RawInts(const QString& path, const std::string& sql)
{
    std::vector<long long> values;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        values.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return values;
}

// The stored decoders, loaded into the decoder manager as at start-up.
inline void LoadDecoders()
{
    ASSERT_TRUE(Korvane::CDecoderMgr::GetInstance()->Init());
}

// Fresh databases; the monitor widgets, the decoders, the wall screens and the monitor registry
// emptied before and after.
class WallFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_databases.IsValid());
        InstallTvwallDevicePorts();
        Reset();
    }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        MonitorMgr::GetInstance()->DeleteAll();
        Korvane::CDecoderMgr::GetInstance()->UnInit();
        CScreenBackGroundMgr::GetInstance()->Clear();
        CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
        registry->DeleteAll();
        registry->SetCellScale(3);
        registry->SetPrevCellScale(3);
    }

    TestDatabases m_databases;
};

}  // namespace WallTestRows
