/*
 * Edits two DNS addresses and the alarm host with its port. ShowAdvanceInfo copies them from
 * m_struNetAdvanceData into the fields, so the block has to be filled before it is called. On OK,
 * SlotSettings checks the texts in turn, stops with a tip at the first bad one, and writes the
 * block only when all have passed.
 */
#include "remoteconfig/CNetAdvanceSettings.h"

#include "remoteconfig/DeviceTextField.h"
#include "widgets/CPushButton.h"
#include "widgets/CToolTip.h"
#include "widgets/PublicControlFunc.h"

#include "ui_CNetAdvanceSettings.h"

#include <QIntValidator>

#include <cstring>
#include <string>

namespace {

// Empty and "0.0.0.0" mean no address.
bool IsUnset(const QString& address)
{
    return address.isEmpty() || address == QLatin1String("0.0.0.0");
}

// An address may be left out, so only a text that is neither empty nor all zeros has to be a valid
// IPv4 address.
bool IsAcceptedAddress(const QString& address)
{
    return IsUnset(address) || PublicControlFunc::IsValidIPv4Address(address);
}

// The length is capped because the field may be filled without a terminating zero.
QString AddressText(const tagIPAddrBlock& block)
{
    return QString::fromLatin1(block.szIPv4, static_cast<int>(strnlen(block.szIPv4, sizeof(block.szIPv4))));
}

}  // namespace

CNetAdvanceSettings::CNetAdvanceSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), ui(new Ui_DlgAdvanceSettings)
{
    ui->setupUi(GetCentralFrame());
    setFixedSize(340, 220);
    SetCloseBtnVisible(true);

    // Drops the existing receivers of the OK click, so that the dialog closes only through
    // accept() in SlotSettings.
    disconnect(GetOkBtn(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QAbstractButton::clicked, this, &CNetAdvanceSettings::SlotSettings);

    ui->m_plineEdit_DNS1->setMaxLength(15);
    ui->m_plineEdit_DNS2->setMaxLength(15);
    ui->m_plineEdit_HostIP->setMaxLength(15);
    ui->m_plineEdit_HostPort->setValidator(new QIntValidator(1, 65535, this));
    ui->m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 1 to 65535."));
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

void CNetAdvanceSettings::ShowAdvanceInfo()
{
    ui->m_plineEdit_DNS1->setText(AddressText(m_struNetAdvanceData.struDNS1));
    ui->m_plineEdit_DNS2->setText(AddressText(m_struNetAdvanceData.struDNS2));
    ui->m_plineEdit_HostIP->setText(AddressText(m_struNetAdvanceData.struAlarmHost));
    ui->m_plineEdit_HostPort->setText(QString::number(m_struNetAdvanceData.wAlarmHostPort));
}

void CNetAdvanceSettings::SlotSettings()
{
    const QString dns1 = ui->m_plineEdit_DNS1->text().trimmed();
    const QString dns2 = ui->m_plineEdit_DNS2->text().trimmed();
    const QString host = ui->m_plineEdit_HostIP->text().trimmed();
    // An empty or unreadable port becomes 0, which the check below accepts only as long as no
    // alarm host is given.
    const unsigned short port = ui->m_plineEdit_HostPort->text().trimmed().toUShort(nullptr, 10);

    auto tip = [](QWidget* field, const QString& text) {
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
    };
    if (!IsAcceptedAddress(dns1)) {
        tip(ui->m_plineEdit_DNS1, tr("DNS server1 address is not correct."));
        return;
    }
    if (!IsAcceptedAddress(dns2)) {
        tip(ui->m_plineEdit_DNS2, tr("DNS Server2 Address is not correct."));
        return;
    }
    if (!IsAcceptedAddress(host)) {
        tip(ui->m_plineEdit_HostIP, tr("Alarm host IP address is not correct."));
        return;
    }
    if (!IsUnset(host) && port == 0) {
        ui->m_plineEdit_HostPort->setFocus();
        tip(ui->m_plineEdit_HostPort, tr("Alarm Host port ranges from 1 to 65535."));
        return;
    }

    // Reached only after every check, so a refused OK changes nothing in the block. The trimmed
    // texts are stored, not the raw field contents.
    DeviceTextField::WriteLatin1(m_struNetAdvanceData.struDNS1.szIPv4, sizeof(tagIPAddrBlock::szIPv4), dns1);
    DeviceTextField::WriteLatin1(m_struNetAdvanceData.struDNS2.szIPv4, sizeof(tagIPAddrBlock::szIPv4), dns2);
    DeviceTextField::WriteLatin1(m_struNetAdvanceData.struAlarmHost.szIPv4, sizeof(tagIPAddrBlock::szIPv4), host);
    m_struNetAdvanceData.wAlarmHostPort = port;
    accept();
}
