// View of a big screen joined on a matrix (kind 2).
#pragma once

#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/monitorinfo/tagJoinScreenInitData.h"

class MainMonitorInfoData;

class MainMonitorInfo : public MonitorInfo_Base {
public:
    // No blocks: the view answers false until attached.
    MainMonitorInfo();
    // Both blocks must be given; the shared block's type becomes 2.
    MainMonitorInfo(MonitorInfoData* pBaseInfoData, MainMonitorInfoData* pMainInfoData);
    ~MainMonitorInfo() override;

    // Only to another view of this class.
    bool Attach(const MonitorInfo_Base& other) override;
    // Also names the big screen "Screen(n)-decoder output"; false, keeping the name, without a screen number.
    bool InitFromDecoderOutput(const Korvane::tagDecoderData& struDecoder,
                               const Korvane::tagDecoderOutputData& struOutput) override;
    bool SetValue(int iValue) override;
    bool GetValue(int& iValue) const override;

    bool IsPlainCell() const override { return false; }
    bool IsDecoderWall() const override { return true; }
    bool UsesSelectedWindow() const override { return false; }
    bool IsRoveWindow() const override { return false; }

    bool SetMatrixKey(int iKey);
    bool GetMatrixKey(int& iKey) const;
    // Also names the big screen "Screen(n)", n the number + 1.
    bool SetScreenNo(int iScreenNo);
    bool GetScreenNo(int& iScreenNo) const;

    // Spans the big screen over its cells; false, writing nothing, without cells, rows or columns.
    bool Init(const tagJoinScreenInitData& struInitData);

protected:
    bool GetBigScreenDevice(int& iMatrixKey, int& iDecoderKey, int& iScreenNo) const override;

private:
    MainMonitorInfoData* m_pMainInfoData;
};
