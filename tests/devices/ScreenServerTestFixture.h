// Shared by the screen-server tests: fresh databases and an empty device simulator for every
// test, a simulated screen server with controllers 0 and 3, its TInfo_ScreenServer row, and
// readers of the stored controller rows.
#pragma once

#include "DeviceTestSupport.h"

#include "data/ScreenServerDataProcess.h"
#include "devices/CDecOutput.h"
#include "devices/CScreenServer.h"
#include "foundation/Functional.h"

#include <BrontelControl.h>
#include <CBrontelBlockBuilder.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screentest {

inline const char* Address()
{
    return "10.30.0.5";
}

inline const char* Password()
{
    return "ss-Secret7";
}

inline uint32_t Format1080P()
{
    return Korvane::CDecOutput::enum1080P_1920x1080_60;
}

// Controller 0: type 1, 3 rows x 2 columns of 1080P screens, serial block to be read.
inline BrontelScreenCtrlDesc NorthCtrl()
{
    BrontelScreenCtrlDesc ctrl;
    ctrl.number = 0;
    ctrl.type = 1;
    ctrl.name = "North wall";
    ctrl.portNo = 1;
    ctrl.serialFlag = 0;
    ctrl.signalBases[0] = 1;
    ctrl.signalBases[1] = 2;
    ctrl.signalBases[2] = 3;
    ctrl.rows = 3;
    ctrl.columns = 2;
    ctrl.outputType = 1;
    ctrl.displayFormat = Format1080P();
    ctrl.baudRate = 6;
    ctrl.dataBits = 3;
    ctrl.stopBits = 1;
    ctrl.parity = 2;
    ctrl.sources = {{1, 1, "Camera hall"}, {2, 261, "Desk PC"}, {1, 7, "Gate"}};
    return ctrl;
}

// Controller 3: type 3 with signal bases 4, 8, 16, a 32-character name, no serial read.
inline BrontelScreenCtrlDesc EastCtrl()
{
    BrontelScreenCtrlDesc ctrl;
    ctrl.number = 3;
    ctrl.type = 3;
    ctrl.name = "East wall of the control room 01";
    ctrl.portNo = 12;
    ctrl.serialFlag = 1;
    ctrl.signalBases[0] = 4;
    ctrl.signalBases[1] = 8;
    ctrl.signalBases[2] = 16;
    ctrl.rows = 2;
    ctrl.columns = 2;
    ctrl.displayFormat = Korvane::CDecOutput::enum720P_1280x720_60;
    ctrl.sources = {{1, 40, "Lobby"}, {1, 41, "Yard"}};
    return ctrl;
}

inline BrontelScreenServerDesc ServerDesc(const std::vector<BrontelScreenCtrlDesc>& ctrls = {NorthCtrl(), EastCtrl()})
{
    BrontelScreenServerDesc desc;
    desc.address = Address();
    desc.port = 8000;
    desc.user = "admin";
    desc.password = Password();
    desc.comPorts = 4;
    desc.serialPorts = {1, 2, 5};
    desc.controllers = ctrls;
    return desc;
}

inline Korvane::tagScreenServerData ServerRecord(const std::string& name = "screens-north")
{
    Korvane::tagScreenServerData record;
    CopyToField(record.szName, name);
    CopyToField(record.szAddress, Address());
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, Password());
    record.wPort = 8000;
    return record;
}

// One TInfo_ScreenCtrl row, every column.
struct StoredCtrl {
    long long lsh, ctrlNo, ctrlType, portNum, rows, columns, backLsh, x, y;
    std::string name;
};

inline long long CtrlColumn(long long lsh, const char* column)
{
    return TestDatabases::QueryResourceSysInt(std::string("SELECT ") + column +
                                              " FROM TInfo_ScreenCtrl WHERE LSH = " + std::to_string(lsh) + ";");
}

inline long long CtrlRowCount(int serverLsh)
{
    return TestDatabases::QueryResourceSysInt(
        "SELECT COUNT(*) FROM TInfo_ScreenCtrl WHERE ServerLSH = " + std::to_string(serverLsh) + ";");
}

// The row of a server's controller with that number; lsh -1 when there is none.
inline StoredCtrl CtrlRow(int serverLsh, int ctrlNo)
{
    StoredCtrl row{-1, ctrlNo, 0, 0, 0, 0, 0, 0, 0, std::string()};
    const std::string where = " FROM TInfo_ScreenCtrl WHERE ServerLSH = " + std::to_string(serverLsh) +
                              " AND CtrlNo = " + std::to_string(ctrlNo);
    if (TestDatabases::QueryResourceSysInt("SELECT COUNT(*)" + where + ";") == 0) return row;
    row.lsh = TestDatabases::QueryResourceSysInt("SELECT MIN(LSH)" + where + ";");
    row.ctrlType = CtrlColumn(row.lsh, "CtrlType");
    row.portNum = CtrlColumn(row.lsh, "PortNum");
    row.rows = CtrlColumn(row.lsh, "RowNum");
    row.columns = CtrlColumn(row.lsh, "ColumnNum");
    row.backLsh = CtrlColumn(row.lsh, "BackLsh");
    row.x = CtrlColumn(row.lsh, "XPos");
    row.y = CtrlColumn(row.lsh, "YPos");
    row.name = TestDatabases::QueryResourceSysText(
        "SELECT Name FROM TInfo_ScreenCtrl WHERE LSH = " + std::to_string(row.lsh) + ";");
    return row;
}

// The controller numbers of a server's list, in list order.
inline std::vector<int> CtrlNumbers(const Korvane::CScreenServer& server)
{
    std::vector<Korvane::CHandle<Korvane::CScreenCtrl>> ctrls;
    server.GetAllScreenCtrls(ctrls);
    std::vector<int> numbers;
    for (const auto& ctrl : ctrls)
        numbers.push_back(ctrl->GetScreenCtrlData().uCtrlNo);
    return numbers;
}

// Calls of one SDK function with that command since the journal was last cleared.
inline int CallsOf(const std::string& function, long long command)
{
    int count = 0;
    for (const BrontelCall& call : BrontelControl_Journal(function))
        if (call.command == command) ++count;
    return count;
}

class ScreenServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_databases.IsValid());
        BrontelControl_Reset();
    }
    void TearDown() override { BrontelControl_Reset(); }

    static void AddDevice(const BrontelScreenServerDesc& desc)
    {
        std::string error;
        ASSERT_TRUE(BrontelControl_AddScreenServer(desc, &error)) << error;
    }

    // Replaces the simulated device by another description at the same address.
    static void ReplaceDevice(const BrontelScreenServerDesc& desc)
    {
        BrontelControl_RemoveDevice(desc.address.c_str(), desc.port);
        AddDevice(desc);
    }

    // A server built from its new TInfo_ScreenServer row.
    std::unique_ptr<Korvane::CScreenServer> StoredServer(Korvane::tagScreenServerData record = ServerRecord())
    {
        ScreenServerDataProcess::AddScreenServer(record);
        m_iServerLsh = record.uLsh;
        return std::unique_ptr<Korvane::CScreenServer>(new Korvane::CScreenServer(record));
    }

    TestDatabases m_databases;
    int m_iServerLsh = -1;
};

}  // namespace screentest
