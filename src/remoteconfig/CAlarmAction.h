// The modal dialog that edits what an alarm of one alarm input triggers: the handling actions, the alarm outputs
// it switches, the channels it records and each channel's PTZ action. It works on a copy of the input's record,
// which the caller fills with the general block, the IP device block and the 96 alarm-output records before
// ShowAlarmActionInfo, and takes back when exec() returned 1. It talks to no device.
#pragma once

#include "widgets/CBaseDialog.h"

#include "remoteconfig/tagAlarmInData.h"
#include "remoteconfig/tagAlarmOutData.h"
#include "remoteconfig/tagDeviceGeneralData.h"
#include "remoteconfig/tagIPDeviceData.h"

#include <memory>

class Ui_DlgAlarmAction;

class CAlarmAction : public CBaseDialog {
    Q_OBJECT

public:
    explicit CAlarmAction(QWidget* parent = nullptr);
    ~CAlarmAction() override;

    tagAlarmInData m_struAlarmInCfg;
    tagDeviceGeneralData m_struDeviceCfg;
    tagIPDeviceData m_struDeviceStatus;
    tagAlarmOutData m_struAlarmOutCfg[96];

    int GetCurrentChannel() const { return m_iCurChannel; }
    int GetAnalogChannelNum() const { return m_iAnalogChannelNum; }
    int GetIPChannelNum() const { return m_iIPChannelNum; }

public slots:
    void ShowAlarmActionInfo(bool showFtp = false);
    void GetChannelNO(int index);
    void ShowPTZInfo();
    void SaveAlarmActionInfo();
    void ChangeStatePreset();
    void ChangeStatePatrol();
    void ChangeStatePattern();
    void SetAlarmOutState();

private:
    // The PTZ controls of the current channel into its bytes, when the operator changed them since they were shown.
    void StorePTZInfo();
    // One PTZ action: its box became checked or unchecked.
    void ChangePTZState(int which);

    int m_iCurChannel;
    int m_iAnalogChannelNum;
    int m_iIPChannelNum;
    bool m_bShowFtp;
    // The PTZ controls as ShowPTZInfo left them: three check states, then the three numbers.
    int m_iShownPTZ[6];
    std::unique_ptr<Ui_DlgAlarmAction> m_pUi;
};
