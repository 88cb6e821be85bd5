// Shared by the tests of the TV wall's tree models: fresh databases, an empty simulator and
// empty device managers for every test, simulated decoders, screen servers and matrices,
// the host catalogue of the test host installed as the wall's catalogue, and icon checks.
#pragma once

#include "TestDatabases.h"

#include "SampleCatalogue.h"

#include "TvwallDevicePorts.h"
#include "data/MatrixDataProcess.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenServer.h"
#include "foundation/Functional.h"
#include "tvwall/control/IHostStreamCatalogue.h"
#include "tvwall/trees/CStreamTreeIcons.h"

#include <BrontelControl.h>
#include <VektControl.h>

#include <gtest/gtest.h>

#include <QIcon>
#include <QStandardItem>

#include <cstring>
#include <string>
#include <vector>

namespace treetest {

// The simulated device and the record kept for it must carry the same password for a login to
// succeed, so both take it from here.
inline const char* Password()
{
    return "tree-Pass7";
}

// The catalogue of the test host, as the module's callbacks would reach it.
class CSampleCatalogueAdapter : public IHostStreamCatalogue {
public:
    // Installs itself for exactly as long as the object lives. A test declares it before the
    // models that read the catalogue, so that it is removed only after they are gone.
    CSampleCatalogueAdapter() { IHostStreamCatalogue::Port().Install(this); }
    ~CSampleCatalogueAdapter() override { IHostStreamCatalogue::Port().Remove(this); }

    bool FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams) override
    {
        // The adapter keeps no data. Its methods pass straight on to the static sample catalogue,
        // so what a test changes there is seen by the next call.
        return SampleCatalogue::FindGroup(groupId, group, streams);
    }
    bool GetStream(int groupId, int position, Korvane::tagStreamData* stream) override
    {
        return SampleCatalogue::GetStream(groupId, position, stream);
    }
    bool FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream) override
    {
        return SampleCatalogue::FindGroupAndStream(streamId, group, stream);
    }
    bool GetAllGroups(std::vector<Korvane::tagGroupData>* groups) override
    {
        return SampleCatalogue::GetAllGroups(groups);
    }
    bool GetStreamHandle(int streamId, Korvane::CObservable** stream) override
    {
        return SampleCatalogue::GetStreamHandle(streamId, stream);
    }
};

// Which of the tree's pictures an item shows.
inline bool Shows(const QStandardItem* item, const QIcon& icon)
{
    // Copies of one QIcon share their cache key, but the same picture loaded a second time gets
    // another. The icon passed in must therefore come from the same source as the item's. A null
    // item shows nothing and gives false.
    return item && item->icon().cacheKey() == icon.cacheKey();
}

// The simulators and managers used here are shared by the whole process, so they are emptied both
// before and after each test. A derived fixture that overrides SetUp or TearDown has to call
// these.
class TreeModelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Checked before anything else is touched. When it fails, gtest skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(m_databases.IsValid());
        BrontelControl_Reset();
        VektControl_ClearHosts();
        VektControl_SetHostsOnly(1);
        InstallTvwallDevicePorts();
        // The managers are singletons and may still hold devices from an earlier test, so they are
        // emptied before this one adds its own.
        Korvane::CDecoderMgr::GetInstance()->UnInit();
        CMatrixManage::GetInstance()->Clear();
        // An empty list, loaded: matrices added afterwards are listed.
        CMatrixManage::GetInstance()->LoadAll();
    }
    void TearDown() override
    {
        // The managers drop their devices first, while the simulator still knows them. Only then
        // are the catalogue and the simulated hosts cleared.
        Korvane::CDecoderMgr::GetInstance()->UnInit();
        CMatrixManage::GetInstance()->Clear();
        SampleCatalogue::Clear();
        BrontelControl_Reset();
        VektControl_ClearHosts();
        // Puts back the setting that SetUp switched on, so that it does not reach tests that use
        // another fixture.
        VektControl_SetHostsOnly(0);
    }

    // A stored decoder with VGA and BNC outputs in the manager, not logged in, and its device.
    static HDecoder AddDecoder(const std::string& name, const std::string& address, int vga, int bnc)
    {
        // The decoder is described twice: here for the simulator, which plays the device, and
        // below as the record of the client. Address, port, user and password have to agree in
        // both, or a later login would not find its device.
        BrontelDecoderDesc desc;
        desc.address = address;
        desc.port = 8000;
        desc.user = "admin";
        desc.password = Password();
        desc.serial = "SN-" + address;
        desc.deviceType = 28;
        desc.decodeChannels = 4;
        desc.vga.count = vga;
        desc.bnc.count = bnc;
        std::string error;
        // The helpers return a value, so only EXPECT can be used in them. After a failure they
        // carry on and may return an empty handle.
        EXPECT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;

        Korvane::tagDecoderData record;
        CopyToField(record.szName, name);
        CopyToField(record.szAddress, address);
        CopyToField(record.szUserName, "admin");
        CopyToField(record.szUserPwd, Password());
        record.wPort = 8000;
        record.uVGAOutputNum = vga;
        record.uBNCOutputNum = bnc;
        Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
        // The record goes into the database first and then to the manager, so both know the
        // decoder.
        EXPECT_TRUE(manager->AddDecoderToDb(record));
        HDecoder decoder = manager->AddDecoder(record, false);
        EXPECT_FALSE(decoder.Empty()) << name;
        return decoder;
    }

    // A screen server in the manager, logged in, with its controllers read from the device.
    static HDecoder AddScreenServer(const std::string& name, const std::string& address,
                                    const std::vector<BrontelScreenCtrlDesc>& ctrls)
    {
        BrontelScreenServerDesc desc;
        desc.address = address;
        desc.port = 8000;
        desc.user = "admin";
        desc.password = Password();
        desc.serial = "SN-" + address;
        // The controllers are given to the simulated device only. The manager's side learns of
        // them through the login below.
        desc.controllers = ctrls;
        std::string error;
        EXPECT_TRUE(BrontelControl_AddScreenServer(desc, &error)) << error;

        Korvane::tagDecoderData record;
        CopyToField(record.szName, name);
        CopyToField(record.szAddress, address);
        CopyToField(record.szUserName, "admin");
        CopyToField(record.szUserPwd, Password());
        record.wPort = 8000;
        // Sets this record apart from a decoder's, for which AddDecoder leaves the field at its
        // default. Unlike there, the record is not written to the database.
        record.uDeviceKind = 1;
        HDecoder server = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, false);
        EXPECT_FALSE(server.Empty()) << name;
        // An empty handle has already been reported above. The test on it keeps Login from being
        // called through it.
        if (!server.Empty()) {
            EXPECT_TRUE(server->Login()) << name;
        }
        return server;
    }

    static BrontelScreenCtrlDesc Ctrl(int number, const std::string& name, int type, int rows, int columns,
                                      const std::vector<std::string>& signalNames = {})
    {
        BrontelScreenCtrlDesc ctrl;
        ctrl.number = number;
        ctrl.name = name;
        ctrl.type = type;
        ctrl.rows = rows;
        ctrl.columns = columns;
        // Signals are numbered from 1 in the order given: the names "A" and "B" become the sources
        // {1, 1, "A"} and {1, 2, "B"}.
        int no = 1;
        for (const std::string& signal : signalNames)
            ctrl.sources.push_back({1, no++, signal});
        return ctrl;
    }

    // A stored matrix in the manager, logged in unless asked otherwise, with that many input signals.
    static Korvane::CHandle<CMatrixDev> AddMatrix(const std::string& name, const std::string& address, int signalCount,
                                                  bool login = true)
    {
        BrontelMatrixDesc desc;
        desc.address = address;
        desc.port = 8000;
        desc.user = "admin";
        desc.password = Password();
        desc.serial = "SN-" + address;
        desc.signalCount = signalCount;
        std::string error;
        EXPECT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;

        _tagMatrix matrix;
        // The record is a plain structure, so the fields not set below would otherwise hold
        // leftover bytes.
        std::memset(&matrix, 0, sizeof(matrix));
        matrix.uLsh = -1;
        CopyToField(matrix.szMatrixName, name);
        CopyToField(matrix.szUserName, "admin");
        CopyToField(matrix.szUserPwd, Password());
        CopyToField(matrix.szDeviceIP, address);
        // Built in the same way as the simulated device's serial above, so that the stored record
        // and the device carry the same identifier.
        CopyToField(matrix.szIdentifier, "SN-" + address);
        matrix.wPort = 8000;
        matrix.uMatrixType = 1;
        EXPECT_TRUE(MatrixDataProcess::AddMatrix(matrix));
        // SetUp has already loaded the matrix list, so writing the row to the database is not
        // enough: the manager is handed the matrix as well.
        Korvane::CHandle<CMatrixDev> handle = CMatrixManage::GetInstance()->AddMatrix(matrix);
        EXPECT_FALSE(handle.Empty()) << name;
        // With login false the matrix stays in the manager without a login, for tests of a device
        // that is not connected.
        if (!handle.Empty() && login) {
            EXPECT_TRUE(handle->Login()) << name;
        }
        return handle;
    }

    // Constructed before SetUp and destroyed after TearDown, so the databases still exist while
    // the managers are being emptied.
    TestDatabases m_databases;
};

}  // namespace treetest
