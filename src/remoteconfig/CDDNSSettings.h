// The dynamic-DNS settings of a decoder: on or off, the protocol the device uses and that protocol's server,
// account and domain. Works on its own copy of the DDNS block, which the opener takes back when exec() returned 1.
//
// The opener fills m_struDeviceCfg (only its device type is used) and m_struDDNSCfg, calls ShowDDNSInfo once, runs
// the dialog and reads m_struDDNSCfg back.
#pragma once

#include "widgets/CBaseDialog.h"

#include "remoteconfig/tagDDNSData.h"
#include "remoteconfig/tagDeviceGeneralData.h"

#include <memory>

class QWidget;
class Ui_DlgDDNSSettings;

class CDDNSSettings : public CBaseDialog {
    Q_OBJECT

public:
    explicit CDDNSSettings(QWidget* parent = nullptr);
    ~CDDNSSettings() override;

    // Fills the protocol list and the fields from the copy.
    void ShowDDNSInfo();
    // The stored record of one protocol into the fields; a number outside the block is not read.
    void ShowProtocolRecord(int protocol);
    void EnableFields(bool enabled);
    // Which fields the current protocol uses; the port is never editable.
    void ApplyProtocolFieldStates();

    tagDeviceGeneralData m_struDeviceCfg;
    tagDDNSData m_struDDNSCfg;

protected slots:
    void GetDDNSIndex(int index);
    void SetAllState();
    // OK: checks the fields of the protocol shown, writes them into the copy and accepts.
    void SlotSettings();

protected:
    int m_iProtocol;
    std::unique_ptr<Ui_DlgDDNSSettings> ui;

private:
    void ShowFieldTip(QWidget* field, const QString& text);
};
