// The Status, General and Network pages of the configuration dialog, and the NTP, DDNS and advanced network
// dialogs the Network page opens.
#include "remoteconfig/CDecoderConfig.h"

#include "devices/DeviceTypeCodes.h"
#include "remoteconfig/CDDNSSettings.h"
#include "remoteconfig/CNTPSettings.h"
#include "remoteconfig/CNetAdvanceSettings.h"
#include "remoteconfig/DeviceTextField.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"

#include "ui_DecodeWndConfig.h"

#include <cstdio>
#include <cstring>

namespace {

// Carries values between the dialog's widgets and the cached device structures. The Show methods
// fill the widgets from m_struDeviceCfg and m_struNetCfg, and the Set methods put the edited
// values back into the same structures. The NTP, DDNS and advanced dialogs each work on their own
// data member, which is taken back only when the dialog is accepted. Accepted advanced values stop
// in m_struNetAdvance and reach m_struNetCfg when SetDeviceInfo_Network runs, so that method has
// to run after the dialog.
constexpr uint8_t kAutoAddressNotOffered = 255;

// The upper 16 bits of the version are the first part and the lower 16 the second. The date holds
// the year above bit 16, then one byte each for month and day: 0x00020005 with 0x00130A07 reads
// "V2.5 build 191007".
QString FormatVersion(uint32_t version, uint32_t date)
{
    return QString::asprintf("V%u.%u build %02u%02u%02u", version >> 16, version & 0xFFFFu, date >> 16,
                             (date >> 8) & 0xFFu, date & 0xFFu);
}

// Three parts when the top byte is set, else two.
QString FormatSoftwareVersion(uint32_t version, uint32_t date)
{
    // 0x01020003 reads as V1.2.3, while 0x00020003 has an empty top byte and reads as V2.3.
    if ((version >> 24) == 0) return FormatVersion(version, date);
    return QString::asprintf("V%u.%u.%u build %02u%02u%02u", version >> 24, (version >> 16) & 0xFFu, version & 0xFFFFu,
                             date >> 16, (date >> 8) & 0xFFu, date & 0xFFu);
}

// The length is bounded by the field width, so an address that fills its field without a
// terminating zero is still read correctly.
QString AddressText(const char* field, size_t width)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, width)));
}

}  // namespace

void CDecoderConfig::ConnectGeneralPages()
{
    connect(m_pUi->pNTPBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ShowNTPSettingsDlg);
    connect(m_pUi->pDDNSBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ShowDDNSSettingsDlg);
    connect(m_pUi->pAdvanceBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ShowAdvanceSettingsDlg);
}

void CDecoderConfig::ShowDeviceInfo_Status()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    const tagDeviceGeneralData& cfg = m_struDeviceCfg;
    ui.m_plineEdit_DeviceType->setText(DeviceTextField::Read(cfg.szDeviceTypeName, sizeof(cfg.szDeviceTypeName)));
    ui.m_plineEdit_ChannelNumber->setText(QString::number(cfg.byChannelNum));
    ui.m_plineEdit_AlarmInNumber->setText(QString::number(cfg.byAlarmInNum));
    ui.m_plineEdit_AlarmOutNumber->setText(QString::number(cfg.byAlarmOutNum));
    ui.m_plineEdit_SerialNumber->setText(DeviceTextField::Read(cfg.szSerialNumber, sizeof(cfg.szSerialNumber)));
    ui.m_plabel_Version->setText(FormatSoftwareVersion(cfg.dwSoftwareVersion, cfg.dwSoftwareBuildDate));
    // Always the two-part form, so a set top byte would show up inside the first number:
    // 0x01020003 reads as V258.3.
    ui.m_plabel_EncodeVersion->setText(FormatVersion(cfg.dwDecodingVersion, cfg.dwDecodingBuildDate));
    ui.m_plabel_PanelVersion->setText(QStringLiteral("V%1").arg(cfg.dwPanelVersion));
    ui.m_plabel_HardwareVersion->setText(QStringLiteral("0x%1").arg(cfg.dwHardwareVersion, 0, 16));
}

void CDecoderConfig::ShowDeviceInfo_General()
{
    m_pUi->m_plineEdit_DeviceName->setText(
        DeviceTextField::Read(m_struDeviceCfg.szDeviceName, sizeof(m_struDeviceCfg.szDeviceName)));
    m_pUi->m_plineEdit_DeviceNumber->setText(QString::number(m_struDeviceCfg.dwDeviceNumber));
}

void CDecoderConfig::SetDeviceInfo_General()
{
    DeviceTextField::Write(m_struDeviceCfg.szDeviceName, sizeof(m_struDeviceCfg.szDeviceName),
                           m_pUi->m_plineEdit_DeviceName->text().trimmed());
    // toUInt gives 0 for text that is empty, not decimal or too large, and that 0 is then stored.
    m_struDeviceCfg.dwDeviceNumber = m_pUi->m_plineEdit_DeviceNumber->text().trimmed().toUInt(nullptr, 10);
}

void CDecoderConfig::ShowDeviceInfo_Network()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    const tagNetworkData& net = m_struNetCfg;
    ui.m_pcheckBox_ObtainAuto->setVisible(net.byAutoAddress != kAutoAddressNotOffered &&
                                          m_wDeviceType != DeviceTypeCodes::kCardServer);
    // findData gives -1 for a type the list lacks. The box then has no selection, which
    // SetDeviceInfo_Network takes as a sign to keep the stored type.
    ui.m_pcomboBox_NICType->setCurrentIndex(ui.m_pcomboBox_NICType->findData(static_cast<int>(net.dwNICType)));
    ui.m_plineEdit_IPAddress->setText(AddressText(net.struIPAddress.szIPv4, sizeof(net.struIPAddress.szIPv4)));
    ui.m_pcheckBox_ObtainAuto->setChecked(net.byAutoAddress == 1);
    ui.m_plineEdit_DevicePort->setText(QString::number(net.wDevicePort));
    ui.m_plineEdit_Mask->setText(AddressText(net.struIPMask.szIPv4, sizeof(net.struIPMask.szIPv4)));
    ui.m_plineEdit_Gateway->setText(AddressText(net.struGateway.szIPv4, sizeof(net.struGateway.szIPv4)));
    const uint8_t* mac = net.byMACAddress;
    // Six pairs of hex digits, five colons and the terminating zero make 18.
    char text[18];
    std::snprintf(text, sizeof(text), "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    ui.m_plineEdit_MAC->setText(QString::fromLatin1(text));
}

void CDecoderConfig::SetDeviceInfo_Network()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    tagNetworkData& net = m_struNetCfg;
    // An interface type the list does not know stays as the device gave it.
    if (ui.m_pcomboBox_NICType->currentIndex() >= 0) net.dwNICType = ui.m_pcomboBox_NICType->currentData().toUInt();
    DeviceTextField::WriteLatin1(net.struIPAddress.szIPv4, sizeof(net.struIPAddress.szIPv4),
                                 ui.m_plineEdit_IPAddress->text().trimmed());
    // A value other than 0 and 1 stays until the operator turns the box.
    const bool autoAddress = ui.m_pcheckBox_ObtainAuto->isChecked();
    // With a stored 5 the box shows unticked, both sides compare as false and the 5 stays; ticking
    // the box stores 1. A stored 255 is never overwritten.
    if (net.byAutoAddress < kAutoAddressNotOffered && autoAddress != (net.byAutoAddress == 1))
        net.byAutoAddress = autoAddress ? 1 : 0;
    // A port above 65535, such as 70000, does not convert and is stored as 0, as is empty text.
    net.wDevicePort = ui.m_plineEdit_DevicePort->text().trimmed().toUShort(nullptr, 10);
    DeviceTextField::WriteLatin1(net.struIPMask.szIPv4, sizeof(net.struIPMask.szIPv4),
                                 ui.m_plineEdit_Mask->text().trimmed());
    DeviceTextField::WriteLatin1(net.struGateway.szIPv4, sizeof(net.struGateway.szIPv4),
                                 ui.m_plineEdit_Gateway->text().trimmed());
    // These four values have no widget on the Network page; the advanced dialog edits them, and
    // its version replaces what the network structure held.
    net.struDNS1 = m_struNetAdvance.struDNS1;
    net.struDNS2 = m_struNetAdvance.struDNS2;
    net.struAlarmHost = m_struNetAdvance.struAlarmHost;
    net.wAlarmHostPort = m_struNetAdvance.wAlarmHostPort;
}

void CDecoderConfig::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(this);
    dialog.SetTitle(tr("NTP Settings"));
    // The data goes in before ShowNTPInfo is called. Any result other than Accepted leaves
    // m_struNTPCfg unassigned.
    dialog.m_struNTPData = m_struNTPCfg;
    dialog.ShowNTPInfo();
    if (CModalSeam::Exec(&dialog) == QDialog::Accepted) m_struNTPCfg = dialog.m_struNTPData;
}

void CDecoderConfig::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(this);
    dialog.SetTitle(tr("DDNS Settings"));
    // The protocols offered follow the type the pages follow.
    dialog.m_struDeviceCfg = EffectiveDeviceCfg();
    dialog.m_struDDNSCfg = m_struDDNSCfg;
    dialog.ShowDDNSInfo();
    if (CModalSeam::Exec(&dialog) == QDialog::Accepted) m_struDDNSCfg = dialog.m_struDDNSCfg;
}

void CDecoderConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.m_struNetAdvanceData = m_struNetAdvance;
    dialog.ShowAdvanceInfo();
    if (CModalSeam::Exec(&dialog) == QDialog::Accepted) m_struNetAdvance = dialog.m_struNetAdvanceData;
}
