#include "management/CAddDecoderDlg.h"

#include "devices/CDecoderMgr.h"
#include "devices/CScreenServer.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "management/DecodeDevModel.h"
#include "management/LogCategory.h"
#include "management/QtTirox.h"
#include "tvwall/CTvwallCtrlCenter.h"
#include "tvwall/ModelManager.h"
#include "tvwall/TvwallGroupModelEx.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"
#include "widgets/PublicControlFunc.h"

#include "ui_CAddDecoderDlg.h"

#include <QIntValidator>
#include <QKeyEvent>

#include <cstring>

namespace {

const QChar kApostrophe = QLatin1Char('\'');

std::string Device(const QString& text)
{
    return PublicControlFunc::QStringToMultiByte(text, false);
}

template <size_t N>
std::string Stored(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

template <size_t N>
QString StoredText(const char (&field)[N])
{
    return PublicControlFunc::MultiByteToQString(Stored(field).c_str(), false);
}

DecodeDevModel* DeviceTable()
{
    return dynamic_cast<DecodeDevModel*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDeviceTable));
}

}  // namespace

CAddDecoderDlg::CAddDecoderDlg(const HDecoder& decoder, bool supportScreenCtrl, QWidget* parent)
    : CBaseDialog(parent, true, true, true, true),
      m_ui(new Ui::CAddDecoderDlg),
      m_hDecoder(decoder),
      m_iMode(decoder.Empty() ? enumModeAdd : enumModeModify),
      m_bSupportScreenCtrl(supportScreenCtrl),
      m_bManageRight(true)
{
    auto* form = new QWidget(GetCentralFrame());
    m_ui->setupUi(form);
    SetCentralWidget(form);
    SetCloseBtnVisible(true);
    disconnect(pOkBtn, &QPushButton::clicked, nullptr, nullptr);

    m_ui->m_pEditPort->setMaxLength(5);
    m_ui->m_pEditPort->setValidator(new QIntValidator(1, 65535, m_ui->m_pEditPort));
    m_ui->m_pEditPort->setToolTip(tr("Port No. ranges from 1 to 65535."));
    m_ui->m_pEditName->setValidator(new CRegExpValidator(32, m_ui->m_pEditName));
    m_ui->m_pEditIP_DNS->setValidator(new CRegExpValidator(64, m_ui->m_pEditIP_DNS));
    m_ui->m_pEditUserName->setValidator(new CRegExpValidator(32, m_ui->m_pEditUserName));
    m_ui->m_pEditPsw->setMaxLength(16);

    if (m_iMode == enumModeAdd) {
        m_ui->m_pDevSerialLabel->hide();
        m_ui->m_pDevSerialLEdit->hide();
        DomainStateChanged(0);
        connect(pOkBtn, &QPushButton::clicked, this, &CAddDecoderDlg::OnAddDecoder);
        m_ui->m_pCheckDNS->setChecked(false);
    } else {
        m_ui->m_pDevSerialLabel->show();
        m_ui->m_pDevSerialLEdit->show();
        m_struOldData = m_hDecoder->GetDecoderData();
        const Korvane::tagDecoderData& data = m_struOldData;
        if (data.uLoginType == 0 || data.uLoginType == 1) {
            DomainStateChanged(0);
            m_ui->m_pCheckDNS->setChecked(false);
            m_ui->m_pEditIP_DNS->setText(StoredText(data.szAddress));
        } else if (data.uLoginType == 2) {
            DomainStateChanged(2);
            m_ui->m_pCheckDNS->setChecked(true);
            m_ui->m_pEditIP_DNS->setText(StoredText(data.szIPServerAddr));
        }
        m_ui->m_pEditSerial->setText(StoredText(data.szIDForLoginIPServer));
        m_ui->m_pEditName->setText(StoredText(data.szName));
        m_ui->m_pEditPort->setText(QString::number(data.wPort));
        m_ui->m_pEditUserName->setText(StoredText(data.szUserName));
        // The stored password is kept unless a new one is typed; it is never shown.
        m_ui->m_pEditPsw->clear();
        m_ui->m_pDevSerialLEdit->setText(StoredText(data.szIdentifier));
        m_ui->m_pDevSerialLEdit->setCursorPosition(0);
        connect(pOkBtn, &QPushButton::clicked, this, &CAddDecoderDlg::OnModifyDecoder);
    }
    connect(m_ui->m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddDecoderDlg::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDecoderDlg::TiroxSearch);
    m_ui->m_pEditName->setFocus();
    setFixedSize(345, 350);
}

CAddDecoderDlg::~CAddDecoderDlg() = default;

void CAddDecoderDlg::SetAddressAndPort(const QString& address, const QString& port)
{
    m_ui->m_pEditIP_DNS->setText(address);
    m_ui->m_pEditPort->setText(port);
}

void CAddDecoderDlg::DomainStateChanged(int state)
{
    const bool privateDomain = state == Qt::Checked;
    m_ui->m_pLabelIP_DNS->setText(privateDomain ? tr("DNS Address:") : tr("Address:"));
    m_ui->m_pLabelSerial->setVisible(privateDomain);
    m_ui->m_pEditSerial->setVisible(privateDomain);
    m_ui->m_pEditIP_DNS->clear();
    m_ui->m_pEditPort->setText(QStringLiteral("8000"));
}

CAddDecoderDlg::Fields CAddDecoderDlg::ReadFields() const
{
    Fields fields;
    fields.name = m_ui->m_pEditName->text().trimmed();
    fields.address = m_ui->m_pEditIP_DNS->text().trimmed();
    fields.user = m_ui->m_pEditUserName->text().trimmed();
    fields.password = m_ui->m_pEditPsw->text().trimmed();
    fields.deviceId = m_ui->m_pEditSerial->text().trimmed();
    bool ok = false;
    const unsigned short port = m_ui->m_pEditPort->text().trimmed().toUShort(&ok);
    fields.port = ok ? port : 0;
    fields.privateDomain = m_ui->m_pCheckDNS->isChecked();
    return fields;
}

bool CAddDecoderDlg::FieldFailed(QLineEdit* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
    return false;
}

void CAddDecoderDlg::ShowNotice(const QString& text)
{
    ShowInformation(text, this, false);
}

bool CAddDecoderDlg::OtherDevice(const std::function<bool(const Korvane::tagDecoderData&)>& predicate) const
{
    std::vector<HDecoder> devices;
    Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(devices);
    for (const HDecoder& device : devices) {
        if (device.Empty() || device == m_hDecoder) continue;
        if (predicate(device->GetDecoderData())) return true;
    }
    return false;
}

void CAddDecoderDlg::OnAddDecoder()
{
    if (m_iMode != enumModeAdd) return;
    Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
    const Fields f = ReadFields();
    const bool dns = f.privateDomain;
    if (f.name.isEmpty()) return void(FieldFailed(m_ui->m_pEditName, tr("Nick name cannot be empty.")));
    if (f.name.contains(kApostrophe))
        return void(FieldFailed(m_ui->m_pEditName, tr("Nick name cannot contain the following symbol (').")));
    if (!manager->FindDecoderByName(Device(f.name)).Empty())
        return void(FieldFailed(m_ui->m_pEditName, tr("This nick name already exist.")));
    if (f.address.isEmpty())
        return void(
            FieldFailed(m_ui->m_pEditIP_DNS, dns ? tr("Address cannot be empty.") : tr("IP address cannot be empty.")));
    if (f.address.contains(kApostrophe))
        return void(FieldFailed(m_ui->m_pEditIP_DNS, dns ? tr("Address cannot contain the following symbol (').")
                                                         : tr("IP address cannot contain the following symbol (').")));
    if (!dns && !manager->FindDecoderByAddress(Device(f.address), f.port).Empty())
        return void(FieldFailed(m_ui->m_pEditIP_DNS, tr("This device already exist.")));
    if (dns && !f.deviceId.isEmpty() && !manager->FindDecoderBySN(Device(f.deviceId)).Empty())
        return void(FieldFailed(m_ui->m_pEditSerial, tr("This device already exist.")));
    if (f.user.isEmpty()) return void(FieldFailed(m_ui->m_pEditUserName, tr("User name cannot be empty.")));
    if (f.user.contains(kApostrophe))
        return void(FieldFailed(m_ui->m_pEditUserName, tr("User name cannot contain the following symbol (').")));
    if (f.password.isEmpty()) return void(FieldFailed(m_ui->m_pEditPsw, tr("Password cannot be empty.")));
    if (f.password.contains(kApostrophe))
        return void(FieldFailed(m_ui->m_pEditPsw, tr("Password cannot contain the following symbol (').")));
    if (f.port == 0) return void(FieldFailed(m_ui->m_pEditPort, tr("Port No. ranges from 1 to 65535.")));

    DecodeDevModel* table = DeviceTable();
    if (table && table->rowCount() >= enumMaxDevices) {
        ShowNotice(tr("Decoder number already achieved maximum."));
        return;
    }

    Korvane::tagDecoderData record;
    const std::string name = Device(f.name);
    const std::string address = Device(f.address);
    const std::string user = Device(f.user);
    const std::string password = f.password.toStdString();
    bool filled = false;
    if (dns) {
        const QString deviceId = m_ui->m_pEditSerial->text().trimmed();
        if (!deviceId.isEmpty()) {
            if (deviceId.contains(kApostrophe))
                return void(
                    FieldFailed(m_ui->m_pEditSerial, tr("device serial cannot contain the following symbol (').")));
            if (!manager->FindDecoderBySN(Device(deviceId)).Empty())
                return void(FieldFailed(m_ui->m_pEditSerial, tr("This device already exist.")));
        }
        filled = manager->FillDecoderDataByIPServer(name, f.port, user, password, address, Device(deviceId), record);
    } else if (PublicControlFunc::IsValidIPv4Address(f.address)) {
        filled = manager->FillDecoderDataLocked(name, address, f.port, user, password, record, 0);
    } else {
        filled = manager->FillDecoderDataByHostNameLocked(name, address, f.port, user, password, record, 0);
    }
    if (!filled) {
        ShowNotice(tr("Add failed(Login failed)!"));
        return;
    }
    int error = 0;
    if (!manager->CheckDecoderLegal(record, error)) {
        ShowNotice(error == Korvane::CDecoderMgr::CHECK_NOT_DECODER
                       ? tr("The device you added is not a decoder device!")
                       : tr("Add failed(Login failed)!"));
        return;
    }
    record.uGuardState = 1;
    HDecoder added;
    try {
        added = manager->AddDecoder(record, true);
        if (!added.Empty() && !added->Login()) {
            manager->RemoveDecoder(added, true);
            added = HDecoder();
        }
    } catch (const Korvane::CError& e) {
        qCWarning(lcManagement, "[Vistrel][AddDecoderDlg]the decoder '%s' was not added: %s", record.szName, e.what());
        // A device built before the failure goes again, with its row when that can still be deleted.
        if (!added.Empty()) RemoveQuietly(added);
        added = HDecoder();
    }
    if (added.Empty()) {
        ShowNotice(tr("Add failed(Login failed)!"));
        return;
    }
    CTvwallCtrlCenter::GetInstance()->RegisterDecoder(added);
    if (table) table->AddDecoder(added);
    if (auto* tree =
            dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree)))
        tree->AddDecoder(added);
    m_hDecoder = added;
    accept();
}

void CAddDecoderDlg::RemoveQuietly(const HDecoder& decoder)
{
    try {
        Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(decoder, true);
    } catch (const Korvane::CError& e) {
        qCWarning(lcManagement, "[Vistrel][AddDecoderDlg]the row of a decoder not added stays: %s", e.what());
        Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(decoder, false);
    }
}

bool CAddDecoderDlg::Rewrite(const std::string& name, const std::string& address, unsigned short port,
                             const std::string& user, const std::string& password, const std::string& deviceId,
                             int loginType)
{
    try {
        // A screen server keeps its row in its own table.
        if (m_hDecoder->GetDeviceKind() == 1) {
            if (m_hDecoder->IsLogin()) m_hDecoder->Logout();
            return m_hDecoder->SetLoginInfo(name, address, port, user, password);
        }
        switch (loginType) {
            case 0:
                return m_hDecoder->ModifyDecoderInfo(name, address, port, user, password, true);
            case 1:
                return m_hDecoder->ModifyDecoderInfoEx(name, address, port, user, password);
            case 2:
                return m_hDecoder->UpdateLoginInfo(name, port, user, password, address, deviceId);
            default:
                return false;
        }
    } catch (const Korvane::CError& e) {
        qCWarning(lcManagement, "[Vistrel][AddDecoderDlg]the device '%s' was not rewritten: %s", name.c_str(),
                  e.what());
        return false;
    }
}

void CAddDecoderDlg::OnModifyDecoder()
{
    if (m_iMode != enumModeModify || m_hDecoder.Empty()) return;
    const Fields f = ReadFields();
    const bool dns = f.privateDomain;
    const Korvane::tagDecoderData current = m_hDecoder->GetDecoderData();
    const std::string name = Device(f.name);
    const std::string address = Device(f.address);
    const std::string user = Device(f.user);
    const std::string deviceId = Device(f.deviceId);
    if (f.name.isEmpty()) return void(FieldFailed(m_ui->m_pEditName, tr("Nick name cannot be empty.")));
    if (name != Stored(current.szName)) {
        if (f.name.contains(kApostrophe))
            return void(FieldFailed(m_ui->m_pEditName, tr("Nick name cannot contain the following symbol (').")));
        if (OtherDevice([&](const Korvane::tagDecoderData& other) { return Stored(other.szName) == name; }))
            return void(FieldFailed(m_ui->m_pEditName, tr("This nick name already exist.")));
    }
    if (f.address.isEmpty())
        return void(FieldFailed(m_ui->m_pEditIP_DNS,
                                dns ? tr("DNS address cannot be empty.") : tr("IP address cannot be empty.")));
    if (f.address.contains(kApostrophe))
        return void(FieldFailed(m_ui->m_pEditIP_DNS, dns ? tr("DNS address cannot contain the following symbol (').")
                                                         : tr("IP address cannot contain the following symbol (').")));
    if (!dns && OtherDevice([&](const Korvane::tagDecoderData& other) {
            return Stored(other.szAddress) == address && other.wPort == f.port;
        }))
        return void(FieldFailed(m_ui->m_pEditIP_DNS, tr("This decoder already exist.")));
    if (f.user.isEmpty()) return void(FieldFailed(m_ui->m_pEditUserName, tr("User name cannot be empty.")));
    if (f.user.contains(kApostrophe))
        return void(FieldFailed(m_ui->m_pEditUserName, tr("User name cannot contain the following symbol (').")));
    // An empty password field keeps the stored password.
    if (f.password.contains(kApostrophe))
        return void(FieldFailed(m_ui->m_pEditPsw, tr("Password cannot contain the following symbol (').")));
    if (dns && !f.deviceId.isEmpty()) {
        if (f.deviceId.contains(kApostrophe))
            return void(
                FieldFailed(m_ui->m_pEditSerial, tr("Decoder serial cannot contain the following symbol (').")));
        if (OtherDevice([&](const Korvane::tagDecoderData& other) { return Stored(other.szIdentifier) == deviceId; }))
            return void(FieldFailed(m_ui->m_pEditSerial, tr("This decoder already exist.")));
    }
    if (f.port == 0) return void(FieldFailed(m_ui->m_pEditPort, tr("Port No. ranges from 1 to 65535.")));

    const Korvane::tagDecoderData& old = m_struOldData;
    const std::string oldPassword = Stored(old.szUserPwd);
    const std::string password = f.password.isEmpty() ? oldPassword : f.password.toStdString();
    bool changed = user != Stored(old.szUserName) || password != oldPassword || f.port != old.wPort;
    if (dns)
        changed = changed || address != Stored(old.szIPServerAddr) || deviceId != Stored(old.szIDForLoginIPServer) ||
                  old.uLoginType != 2;
    else
        changed = changed || address != Stored(old.szAddress) || old.uLoginType == 2;
    if (!changed && name == Stored(old.szName)) {
        accept();
        return;
    }

    // The values as a new record would take them; the edited device is no duplicate of itself.
    Korvane::tagDecoderData scratch;
    const int loginType = dns ? 2 : (PublicControlFunc::IsValidIPv4Address(f.address) ? 0 : 1);
    bool filled = false;
    if (dns) {
        filled =
            !name.empty() && !address.empty() && !user.empty() && !password.empty() &&
            !OtherDevice([&](const Korvane::tagDecoderData& other) {
                return Stored(other.szName) == name || (!deviceId.empty() && Stored(other.szIdentifier) == deviceId);
            });
        if (filled) {
            CopyToField(scratch.szName, name);
            scratch.wPort = f.port;
            CopyToField(scratch.szUserName, user);
            CopyToField(scratch.szUserPwd, password);
            CopyToField(scratch.szIDForLoginIPServer, deviceId);
            CopyToField(scratch.szIPServerAddr, address);
            scratch.uLoginType = 2;
        }
    } else {
        filled = Korvane::CDecoderMgr::FillDecoderData(name, address, f.port, user, password, loginType == 0, scratch,
                                                       m_hDecoder->GetDeviceKind());
    }
    if (!filled) {
        ShowNotice(tr("Modify failed!"));
        return;
    }
    if (changed) {
        // A screen server is no decoder type: its test login asks for the server ability instead.
        int error = 0;
        const bool legal = m_hDecoder->GetDeviceKind() == 1
                               ? Korvane::CScreenServer::TestLogin(address, f.port, user, password)
                               : Korvane::CDecoderMgr::GetInstance()->CheckDecoderLegal(scratch, error);
        if (!legal) {
            ShowNotice(tr("Modify failed(Login failed)!"));
            return;
        }
        m_hDecoder->Logout();
    }
    if (!Rewrite(name, address, f.port, user, password, deviceId, loginType)) {
        // Nothing was written: the device goes back on line as it was.
        m_hDecoder->Login();
        ShowNotice(tr("Modify failed!"));
        return;
    }
    if (m_hDecoder->Login()) {
        accept();
        return;
    }
    const int oldType = old.uLoginType;
    if (m_hDecoder->GetDeviceKind() == 1 || oldType == 0 || oldType == 1 || oldType == 2) {
        Rewrite(Stored(old.szName), oldType == 2 ? Stored(old.szIPServerAddr) : Stored(old.szAddress), old.wPort,
                Stored(old.szUserName), oldPassword, Stored(old.szIDForLoginIPServer), oldType);
    }
    m_hDecoder->Login();
    ShowNotice(tr("Modify failed(Login failed)!"));
}

void CAddDecoderDlg::TiroxSearch()
{
    std::vector<HDecoder> devices;
    Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(devices);
    std::vector<std::string> serials;
    for (const HDecoder& device : devices)
        if (!device.Empty()) serials.push_back(Stored(device->GetDecoderData().szIdentifier));

    CBaseDialog dialog(this, false, false, false, false, true);
    dialog.SetTitle(tr("Online Device"));
    dialog.SetCloseBtnVisible(true);
    auto* window = new QtTirox(serials, 3);
    window->SetManageRight(m_bManageRight);
    connect(window, &QtTirox::CancleBtn_Clicked, &dialog, &QDialog::reject);
    connect(window, &QtTirox::SelectDevBtn_Clicked, &dialog, &QDialog::accept);
    dialog.SetCentralWidget(window);
    dialog.resize(window->width(), window->height() + 30);
    if (CModalSeam::Exec(&dialog) == QDialog::Accepted && !window->m_strSelectDevList.isEmpty()) {
        const TIROX_DEVICE_INFO& chosen = window->m_strSelectDevList.first();
        if (!m_ui->m_pCheckDNS->isChecked()) {
            m_ui->m_pEditIP_DNS->setText(QString::fromLatin1(
                chosen.szIPAddr, static_cast<int>(strnlen(chosen.szIPAddr, sizeof(chosen.szIPAddr)))));
            m_ui->m_pEditPort->setText(QString::number(chosen.dwPort));
        } else {
            m_ui->m_pEditIP_DNS->clear();
            m_ui->m_pEditPort->setText(QStringLiteral("8000"));
            m_ui->m_pEditSerial->setText(QString::fromLatin1(
                chosen.szSerial, static_cast<int>(strnlen(chosen.szSerial, sizeof(chosen.szSerial)))));
        }
    }
    delete window;
    m_ui->m_pEditName->setFocus();
}

void CAddDecoderDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            if (m_iMode == enumModeAdd)
                OnAddDecoder();
            else
                OnModifyDecoder();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}
