#include "tvwall/DisplayMainFrame.h"

#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/DECRCCDecoderFactory.h"
#include "devices/DECRCCDecoderMgr.h"

#include "tvwall/ModelManager.h"
#include "tvwall/TvwallGroupModelEx.h"

#include "ui_DisplayMainFrame.h"

#include <QFile>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

DisplayMainFrame::DisplayMainFrame(Startup startup, QWidget* parent)
    : CBaseFrame(parent),
      m_ui(new Ui::DisplayMainFrame),
      m_fnStartup(std::move(startup)),
      m_iCurScreenLsh(-1),
      m_bTVWallRight(true),
      m_bSupportScreenCtrl(true),
      m_iRefreshCount(0)
{
    // The form names the frame "DisplayMainFrame" unless it has a name already.
    m_ui->setupUi(this);

    Init();

    QFile qss(QStringLiteral(":/qss/Saltrel.qss"));
    QString styleSheet;
    if (qss.open(QIODevice::ReadOnly)) styleSheet = QString::fromUtf8(qss.readAll());
    styleSheet += QStringLiteral("QFrame#DisplayMainFrame{background-color: rgb(204, 204, 204);}");
    setStyleSheet(styleSheet);

    connect(this, &DisplayMainFrame::RefreshFrameSiganl, this, &DisplayMainFrame::OnRefreshFrame);
}

DisplayMainFrame::~DisplayMainFrame() = default;

int DisplayMainFrame::GetFrameType()
{
    return FrameType;
}

void DisplayMainFrame::ApplyManageRight()
{
    // The page's controls follow the stored right here.
}

bool DisplayMainFrame::Init()
{
    return m_fnStartup ? m_fnStartup() : true;
}

bool DisplayMainFrame::UpdateDecoder(int operation, const Korvane::tagDecoderData* record, int* newKey)
{
    if (operation < 1 || !record) return false;
    Korvane::tagDecoderData data = *record;
    switch (operation) {
        case 1:
            return AddHostDecoder(data, newKey);
        case 2:
            return ModifyHostDecoder(data);
        case 3: {
            // Decoders and screen servers number their keys apart: the kind tells them apart.
            const int index = FindDeviceIndex(data.uLsh, data.uDeviceKind);
            if (index < 0) return false;
            Korvane::CDecoderMgr::GetInstance()->RemoveDecoderAt(index, true);
            if (data.uDeviceKind != 1) DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(data.uLsh);
            return true;
        }
        default:
            return false;
    }
}

int DisplayMainFrame::FindDeviceIndex(int key, int deviceKind)
{
    Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
    std::vector<HDecoder> devices;
    manager->GetAllDecoders(devices);
    for (size_t i = 0; i < devices.size(); ++i) {
        const HDecoder& device = devices[i];
        if (!device.Empty() && device->GetDecoderID() == key && device->GetDeviceKind() == deviceKind)
            return static_cast<int>(i);
    }
    return -1;
}

bool DisplayMainFrame::AddHostDecoder(Korvane::tagDecoderData& data, int* newKey)
{
    Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
    HDecoder decoder;
    if (data.uDeviceKind == 1) {
        // A screen server keeps its row in TInfo_ScreenServer, which the manager inserts.
        decoder = manager->AddDecoder(data, true);
        if (decoder.Empty()) return false;
    } else {
        manager->AddDecoderToDb(data);
        try {
            decoder = manager->AddDecoder(data, false);
        } catch (...) {
            // No rows of a decoder that was not built stay behind.
            manager->DeleteDecoderFromDb(data.uLsh);
            throw;
        }
        if (decoder.Empty()) {
            manager->DeleteDecoderFromDb(data.uLsh);
            return false;
        }
    }
    if (newKey) *newKey = data.uLsh;
    AddToDecoderTree(decoder);
    RegisterWithControlCentre(decoder);
    return true;
}

bool DisplayMainFrame::ModifyHostDecoder(const Korvane::tagDecoderData& data)
{
    const int index = FindDeviceIndex(data.uLsh, data.uDeviceKind);
    if (index < 0) return false;
    HDecoder decoder;
    Korvane::CDecoderMgr::GetInstance()->GetDecoderAt(decoder, index);
    if (decoder.Empty()) return false;

    const Korvane::tagDecoderData stored = decoder->GetDecoderData();
    const auto text = [](const char* field, size_t size) { return std::string(field, strnlen(field, size)); };
    const std::string name = text(data.szName, sizeof(data.szName));
    const std::string address = text(data.szAddress, sizeof(data.szAddress));
    const std::string user = text(data.szUserName, sizeof(data.szUserName));
    const std::string password = text(data.szUserPwd, sizeof(data.szUserPwd));
    const bool loginChanged = address != text(stored.szAddress, sizeof(stored.szAddress)) ||
                              data.wPort != stored.wPort ||
                              user != text(stored.szUserName, sizeof(stored.szUserName)) ||
                              password != text(stored.szUserPwd, sizeof(stored.szUserPwd));
    if (data.uDeviceKind == 1) {
        // A screen server takes new login data only while logged out, into its own row.
        if (decoder->IsLogin()) decoder->Logout();
        return decoder->SetLoginInfo(name, address, data.wPort, user, password);
    }
    if (loginChanged) decoder->Logout();
    if (!decoder->ModifyDecoderInfo(name, address, data.wPort, user, password, true)) return false;
    RegisterWithControlCentre(decoder);
    return true;
}

void DisplayMainFrame::AddToDecoderTree(const HDecoder& decoder)
{
    // The decoder tree of the item-model registry takes the new device.
    if (auto* tree =
            dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree)))
        tree->AddDecoder(decoder);
}

void DisplayMainFrame::RegisterWithControlCentre(const HDecoder& decoder)
{
    // The control centre's registration of a decoder: its decode-resource object, made anew
    // from the current record. Screen servers have none.
    if (decoder.Empty() || decoder->GetDeviceKind() == 1) return;
    const Korvane::tagDecoderData data = decoder->GetDecoderData();
    DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(data.uLsh);
    DECRCCDecoderFactory::GetInstance()->CreateDecoder(data);
}

bool DisplayMainFrame::UpdateGroup(int operation, int kind, int id)
{
    (void)operation;
    (void)kind;
    // The stream tree's model comes with the TV-wall page.
    if (id <= 0) return false;
    return false;
}

bool DisplayMainFrame::MonitorAlarmShow(int streamId)
{
    (void)streamId;
    // No wall window is set aside for alarms yet.
    return false;
}

void DisplayMainFrame::RefreshDisplayFrame()
{
    Q_EMIT RefreshFrameSiganl();
}

void DisplayMainFrame::SetTVWallRight(bool right)
{
    m_bTVWallRight = right;
}

void DisplayMainFrame::SetSupportScreenCtrl(bool supported)
{
    m_bSupportScreenCtrl = supported;
}

void DisplayMainFrame::OnRefreshFrame()
{
    ++m_iRefreshCount;
}
