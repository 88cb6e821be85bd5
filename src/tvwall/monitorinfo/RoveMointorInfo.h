// View of a rove window floating on a matrix big screen (kind 4).
#pragma once

#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/monitorinfo/tagRoveInitData.h"
#include "tvwall/monitorinfo/tagWindowConfigRecord.h"

class RoveMonitorInfoData;

class RoveMointorInfo : public MonitorInfo_Base {
public:
    // No blocks: the view answers false until attached.
    RoveMointorInfo();
    // Both blocks must be given; the shared block's type becomes 4.
    RoveMointorInfo(MonitorInfoData* pBaseInfoData, RoveMonitorInfoData* pRoveInfoData);
    ~RoveMointorInfo() override;

    // Only to another view of this class.
    bool Attach(const MonitorInfo_Base& other) override;
    // The binding of the big screen the window lies on, looked up live; -1 and false without one.
    bool GetBindKey1(int& iKey) const override;
    bool GetBindKey2(int& iKey) const override;
    // The input index (the decode channel feeding the window, from 1).
    bool SetValue(int iValue) override;
    bool GetValue(int& iValue) const override;

    bool IsPlainCell() const override { return false; }
    bool IsDecoderWall() const override { return true; }
    bool UsesSelectedWindow() const override { return false; }
    bool IsRoveWindow() const override { return true; }

    virtual bool GetWindowConfig(tagWindowConfigRecord& struWindow) const;

    // The window's layer on the device.
    bool SetScreenNo(int iLayer);
    bool GetScreenNo(int& iLayer) const;
    bool SetBaseRect(const QRect& rect);

    // Places the window on its big screen, takes the big screen's binding, names it "Signal-n".
    void Init(const tagRoveInitData& struInitData);

private:
    // Slot 2 or 3 of the parent's view.
    bool GetParentBindKey(int iWhich, int& iKey) const;

    RoveMonitorInfoData* m_pRoveInfoData;
};
