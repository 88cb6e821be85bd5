/*
 * Edits a device's DDNS settings, which hold one record per protocol. ShowDDNSInfo fills the
 * protocol list and shows the record of the protocol in use; picking another protocol loads that
 * one's record into the same fields. m_iProtocol names the record on screen and decides which
 * fields can be edited. OK checks the fields the chosen protocol uses, then writes that single
 * record together with the enable and protocol bytes.
 */
#include "remoteconfig/CDDNSSettings.h"

#include "devices/DeviceTypeCodes.h"
#include "remoteconfig/DeviceTextField.h"
#include "widgets/CPushButton.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"

#include "ui_CDDNSSettings.h"

#include <cstring>

namespace {

// Taken from the array itself, so the index checks follow its size.
constexpr int kRecordCount = static_cast<int>(sizeof(tagDDNSData::struRecord) / sizeof(tagDDNSRecord));

// Which fields a protocol uses: server, then the account (user name, password, confirmation, domain).
struct ProtocolFields {
    bool server;
    bool account;
};

// Returns false for an unknown protocol and leaves *fields unset, so the caller must test the
// result before reading it.
bool FieldsOf(int protocol, ProtocolFields* fields)
{
    switch (protocol) {
        case 0:  // IP Server
            *fields = {true, false};
            return true;
        case 1:  // Dyndns
        case 3:  // No-IP
            *fields = {true, true};
            return true;
        case 2:  // PeanutHull
            *fields = {false, true};
            return true;
        default:
            return false;
    }
}

}  // namespace

CDDNSSettings::CDDNSSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_iProtocol(0), ui(new Ui_DlgDDNSSettings)
{
    // With zeroed records the dialog starts as disabled, protocol 0, empty texts.
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struDDNSCfg, 0, sizeof(m_struDDNSCfg));
    ui->setupUi(GetCentralFrame());
    setFixedSize(340, 340);
    SetCloseBtnVisible(true);

    // Removes every receiver of the OK click, so that SlotSettings alone decides whether the
    // dialog closes; a failed check has to keep it open.
    disconnect(GetOkBtn(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QAbstractButton::clicked, this, &CDDNSSettings::SlotSettings);

    ui->m_plineEdit_ServerName->setMaxLength(64);
    ui->m_plineEdit_UserName->setMaxLength(32);
    ui->m_plineEdit_Password->setMaxLength(16);
    ui->m_plineEdit_ConfirmPassword->setMaxLength(16);
    // A password is never cut on writing: its fields take no more than its bytes.
    constexpr int kPasswordBytes = static_cast<int>(sizeof(tagDDNSRecord::szPassword));
    ui->m_plineEdit_Password->setValidator(new CRegExpValidator(kPasswordBytes, this));
    ui->m_plineEdit_ConfirmPassword->setValidator(new CRegExpValidator(kPasswordBytes, this));
    ui->m_plineEdit_Domain->setMaxLength(64);

    connect(ui->m_pcomboBox_Protocol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDDNSSettings::GetDDNSIndex);
    connect(ui->m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
}

// Placed where Ui_DlgDDNSSettings is complete, as the owning pointer needs it for deletion.
CDDNSSettings::~CDDNSSettings() = default;

// Expects both public records to be filled. It adds the protocols without clearing the list, so it
// is meant to run once per dialog.
void CDDNSSettings::ShowDDNSInfo()
{
    QComboBox* protocols = ui->m_pcomboBox_Protocol;
    // Each entry carries its protocol number, which is also the index into struRecord. The first
    // addItem makes entry 0 current and already runs GetDDNSIndex, so m_iProtocol is set after the
    // list is complete.
    protocols->addItem(tr("IP Server"), 0);
    protocols->addItem(tr("Dyndns"), 1);
    protocols->addItem(tr("PeanutHull"), 2);
    const unsigned short type = m_struDeviceCfg.wDeviceType;
    if (!DeviceTypeCodes::HasOwnNetworkRules(type)) protocols->addItem(tr("No-IP"), 3);

    const bool enabled = m_struDDNSCfg.byEnable != 0;
    ui->m_pcheckBox_EnableDDNS->setChecked(enabled);
    m_iProtocol = m_struDDNSCfg.byProtocol;
    // Called directly because setCurrentIndex emits nothing when the entry is already current, as
    // it is for protocol 0.
    ShowProtocolRecord(m_iProtocol);
    // A protocol the list does not offer leaves no entry current, which shows protocol 0.
    protocols->setCurrentIndex(protocols->findData(static_cast<int>(m_struDDNSCfg.byProtocol)));
    // Has to come last: showing a record enables the fields of its protocol even when DDNS is off,
    // and this disables them again.
    EnableFields(enabled);
}

void CDDNSSettings::GetDDNSIndex(int index)
{
    // Index -1 gives an invalid QVariant, which falls back to protocol 0.
    const QVariant data = ui->m_pcomboBox_Protocol->itemData(index);
    m_iProtocol = data.isValid() ? data.toInt() : 0;
    ShowProtocolRecord(m_iProtocol);
}

// Takes the record from the argument but the field states from m_iProtocol, so callers set that
// member first. A number outside the array leaves the fields as they were.
void CDDNSSettings::ShowProtocolRecord(int protocol)
{
    if (protocol < 0 || protocol >= kRecordCount) return;
    const tagDDNSRecord& record = m_struDDNSCfg.struRecord[protocol];
    ui->m_plineEdit_ServerName->setText(DeviceTextField::Read(record.szServerAddress, sizeof(record.szServerAddress)));
    ui->m_plineEdit_Port->setText(QString::number(record.wPort));
    ui->m_plineEdit_UserName->setText(DeviceTextField::Read(record.szUserName, sizeof(record.szUserName)));
    const QString password = DeviceTextField::Read(record.szPassword, sizeof(record.szPassword));
    ui->m_plineEdit_Password->setText(password);
    // Both password fields get the stored password, so an unedited one passes the comparison in
    // SlotSettings.
    ui->m_plineEdit_ConfirmPassword->setText(password);
    ui->m_plineEdit_Domain->setText(DeviceTextField::Read(record.szDomain, sizeof(record.szDomain)));
    ApplyProtocolFieldStates();
}

// For protocol 2 the server field is disabled and the account fields are enabled; for protocol 0
// it is the reverse. An unknown protocol changes nothing.
void CDDNSSettings::ApplyProtocolFieldStates()
{
    ProtocolFields fields;
    if (!FieldsOf(m_iProtocol, &fields)) return;
    ui->m_plineEdit_ServerName->setEnabled(fields.server);
    ui->m_plineEdit_UserName->setEnabled(fields.account);
    ui->m_plineEdit_Password->setEnabled(fields.account);
    ui->m_plineEdit_ConfirmPassword->setEnabled(fields.account);
    ui->m_plineEdit_Domain->setEnabled(fields.account);
    // The port is shown but not editable under any protocol; SlotSettings reads the same number
    // back from the text.
    ui->m_plineEdit_Port->setEnabled(false);
}

// Switching on enables just what the current protocol uses, while switching off disables every
// field and the protocol list.
void CDDNSSettings::EnableFields(bool enabled)
{
    if (enabled) {
        ui->m_pcomboBox_Protocol->setEnabled(true);
        ApplyProtocolFieldStates();
        return;
    }
    for (QWidget* field :
         {static_cast<QWidget*>(ui->m_pcomboBox_Protocol), static_cast<QWidget*>(ui->m_plineEdit_ServerName),
          static_cast<QWidget*>(ui->m_plineEdit_Port), static_cast<QWidget*>(ui->m_plineEdit_UserName),
          static_cast<QWidget*>(ui->m_plineEdit_Password), static_cast<QWidget*>(ui->m_plineEdit_ConfirmPassword),
          static_cast<QWidget*>(ui->m_plineEdit_Domain)})
        field->setEnabled(false);
}

void CDDNSSettings::SetAllState()
{
    EnableFields(ui->m_pcheckBox_EnableDDNS->isChecked());
}

void CDDNSSettings::ShowFieldTip(QWidget* field, const QString& text)
{
    field->setFocus();
    // The tip is placed in screen coordinates, at the field's top left corner.
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

// Nothing is written until all checks have passed, so a refused OK leaves the record as it was.
void CDDNSSettings::SlotSettings()
{
    const bool enabled = ui->m_pcheckBox_EnableDDNS->isChecked();
    const QVariant data = ui->m_pcomboBox_Protocol->currentData();
    // Uses the same fallback to 0 as GetDDNSIndex, so the protocol checked and saved agrees with
    // the record written below.
    const unsigned int protocol = data.isValid() ? data.toUInt() : 0;
    // Trimming comes before the checks, so a server name of blanks counts as empty.
    const QString server = ui->m_plineEdit_ServerName->text().trimmed();
    const QString user = ui->m_plineEdit_UserName->text().trimmed();
    // Passwords go to the device exactly as typed.
    const QString password = ui->m_plineEdit_Password->text();
    const QString confirm = ui->m_plineEdit_ConfirmPassword->text();
    const QString domain = ui->m_plineEdit_Domain->text().trimmed();
    const unsigned short port = ui->m_plineEdit_Port->text().trimmed().toUShort();

    // With DDNS off the fields are not checked, and whatever they hold is stored.
    if (enabled) {
        const QChar quote = QLatin1Char('\'');
        struct Check {
            bool failed;
            QWidget* field;
            QString message;
        };
        // The first failing row is the one reported, so the order follows the fields and puts the
        // empty test before the others. The conditions mirror FieldsOf: protocol 2 skips the
        // server rows and protocol 0 the account rows. With protocol 2 and all fields empty, the
        // tip asks for the user name.
        const Check checks[] = {
            {protocol != 2 && server.isEmpty(), ui->m_plineEdit_ServerName, tr("Server name cannot be empty.")},
            {protocol != 2 && server.contains(quote), ui->m_plineEdit_ServerName,
             tr("Server name cannot contain the following symbol (').")},
            {protocol != 0 && user.isEmpty(), ui->m_plineEdit_UserName, tr("User name cannot be empty.")},
            {protocol != 0 && user.contains(quote), ui->m_plineEdit_UserName,
             tr("User name cannot contain the following symbol (').")},
            {protocol != 0 && password.isEmpty(), ui->m_plineEdit_Password, tr("Password cannot be empty.")},
            {protocol != 0 && password.contains(quote), ui->m_plineEdit_Password,
             tr("Password cannot contain the following symbol (').")},
            {protocol != 0 && confirm.isEmpty(), ui->m_plineEdit_ConfirmPassword, tr("Password cannot be empty.")},
            {protocol != 0 && confirm.contains(quote), ui->m_plineEdit_ConfirmPassword,
             tr("Password cannot contain the following symbol (').")},
            {protocol != 0 && password != confirm, ui->m_plineEdit_ConfirmPassword,
             tr("The password you typed do not match.")},
            {protocol != 0 && domain.isEmpty(), ui->m_plineEdit_Domain, tr("Domain name cannot be empty.")},
            {protocol != 0 && domain.contains(quote), ui->m_plineEdit_Domain,
             tr("Domain name cannot contain the following symbol (').")},
        };
        for (const Check& check : checks) {
            if (check.failed) {
                ShowFieldTip(check.field, check.message);
                return;
            }
        }
    }

    m_struDDNSCfg.byEnable = enabled ? 1 : 0;
    m_struDDNSCfg.byProtocol = static_cast<uint8_t>(protocol);
    // Just the record on screen is replaced; those of the other protocols go back as they were
    // read.
    if (m_iProtocol >= 0 && m_iProtocol < kRecordCount) {
        tagDDNSRecord& record = m_struDDNSCfg.struRecord[m_iProtocol];
        DeviceTextField::Write(record.szServerAddress, sizeof(record.szServerAddress), server);
        DeviceTextField::Write(record.szUserName, sizeof(record.szUserName), user);
        DeviceTextField::Write(record.szPassword, sizeof(record.szPassword), password);
        DeviceTextField::Write(record.szDomain, sizeof(record.szDomain), domain);
        record.wPort = port;
    }
    accept();
}
