// View of a window opened on a screen controller's area (kind 6).
#pragma once

#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/monitorinfo/tagSCtrlRoveInitData.h"
#include "tvwall/monitorinfo/tagWindowConfigRecord.h"

class SCtrlRoveMonitorInfoData;

class SCtrlRoveMointorInfo : public MonitorInfo_Base {
public:
    // No blocks: the view answers false until attached.
    SCtrlRoveMointorInfo();
    // Both blocks must be given; the shared block's type becomes 6.
    SCtrlRoveMointorInfo(MonitorInfoData* pBaseData, SCtrlRoveMonitorInfoData* pSctrlRoveData);
    ~SCtrlRoveMointorInfo() override;

    // Only to another view of this class.
    bool Attach(const MonitorInfo_Base& other) override;

    bool IsPlainCell() const override { return false; }
    bool IsDecoderWall() const override { return false; }
    bool UsesSelectedWindow() const override { return false; }
    bool IsRoveWindow() const override { return true; }

    // The screen controller's key.
    bool SetValue1(int iValue);
    bool GetValue1(int& iValue) const;
    // The signal index shown.
    bool SetValue2(int iValue);
    bool GetValue2(int& iValue) const;
    // The controller's window number.
    bool SetValue3(int iValue);
    bool GetValue3(int& iValue) const;
    bool SetWindowConfig(const tagWindowConfigRecord& struWindow);

    void Init(const tagSCtrlRoveInitData& struInitData);

private:
    SCtrlRoveMonitorInfoData* m_pSctrlRoveData;
};
