// View of a big screen joined on one decoder output (kind 7).
#pragma once

#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/monitorinfo/tagJoinScreenInitData.h"

class DecoderMainMonitorInfoData;

class CDecoderMainMonitorInfo : public MonitorInfo_Base {
public:
    // No blocks: the view answers false until attached.
    CDecoderMainMonitorInfo();
    // Both blocks must be given; the shared block's type becomes 7.
    CDecoderMainMonitorInfo(MonitorInfoData* pBaseInfoData, DecoderMainMonitorInfoData* pDecoderMainInfoData);
    ~CDecoderMainMonitorInfo() override;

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

    // Also names the big screen "Screen(n)", n the number + 1.
    bool SetScreenNo(int iScreenNo);
    bool GetScreenNo(int& iScreenNo) const;
    // The big screen's main output: the bound output's number.
    bool GetOutputNo(int& iOutputNo) const;

    // Spans the big screen over its cells and binds it to the decoder output; false, writing
    // nothing, when there are no cells, rows or columns or when the decoder or its output is gone.
    bool Init(const tagJoinScreenInitData& struInitData);

protected:
    bool GetBigScreenDevice(int& iMatrixKey, int& iDecoderKey, int& iScreenNo) const override;

private:
    DecoderMainMonitorInfoData* m_pDecoderMainInfoData;
};
