// Shared by the tests of the device management page: the wall's fixture with the simulator, a fresh device
// table (and decoder tree) in the model registry, the discovery stand-in reset, the operation-log entries
// the page reports, and the shared notice and tool tip read back.
#pragma once

#include "DecoderDialogsTestSupport.h"

#include "devices/CDecoderMgr.h"
#include "foundation/Functional.h"
#include "management/DecodeDevModel.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"

#include <TiroxControl.h>

#include <QCoreApplication>

#include <string>
#include <vector>

namespace devicemanage {

// Records the operation codes the page reports.
class COperationLog : public IHostWallServices {
public:
    COperationLog() { IHostWallServices::Port().Install(this); }
    ~COperationLog() override { IHostWallServices::Port().Remove(this); }

    bool FindStream(int, int, Korvane::tagStreamData*) override { return false; }
    bool FindStreamByDev(const char*, unsigned short, unsigned char, Korvane::tagStreamData*) override { return false; }
    bool IsStreamInGroup(int, int, int*) override { return false; }
    bool ReportOperation(int iCode) override
    {
        m_codes.push_back(iCode);
        return true;
    }

    std::vector<int> m_codes;
};

// The simulator's decoder of the add dialog's tests.
inline BrontelDecoderDesc Decoder(const std::string& address, uint16_t type = 28)
{
    BrontelDecoderDesc desc = wallctrl::DecoderDesc(address, type);
    desc.serial = "SN-" + address;
    return desc;
}

// A screen server (kind 1) in the manager with its stored row, not logged in.
inline HDecoder AddScreenServerRecord(const std::string& name, const std::string& address, const std::string& password)
{
    Korvane::tagDecoderData record;
    record.uDeviceKind = 1;
    CopyToField(record.szName, name);
    CopyToField(record.szAddress, address);
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, password);
    return Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, true);
}

class DeviceManageFixture : public decoderdialogs::DecoderDialogFixture {
protected:
    void SetUp() override
    {
        DecoderDialogFixture::SetUp();
        TiroxControl_Reset();
    }
    void TearDown() override
    {
        ModelManager::GetInstance()->DeleteAll();
        TiroxControl_Reset();
        DecoderDialogFixture::TearDown();
    }

    // The registry's device table and decoder tree, made from the devices the manager holds now.
    DecodeDevModel* MakeModels()
    {
        ModelManager* registry = ModelManager::GetInstance();
        registry->DeleteAll();
        auto* table = new DecodeDevModel(nullptr);
        registry->AddModel(ModelManager::enumDeviceTable, table);
        registry->AddModel(ModelManager::enumStreamTree, new CTvwallStreamModelEx(nullptr));
        registry->AddModel(ModelManager::enumDecoderTree, new TvwallGroupModelEx(nullptr));
        return table;
    }
    static TvwallGroupModelEx* Tree()
    {
        return dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree));
    }
    // Delivers what discovery has queued to the GUI thread.
    static void DeliverReports()
    {
        TiroxControl_WaitIdle();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    COperationLog m_log;
};

}  // namespace devicemanage
