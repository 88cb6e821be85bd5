// The block of its own that a decoder big screen keeps beside the shared one.
#pragma once

#include "tvwall/monitorinfo/MonitorInfoRefBase.h"

#include <cstdint>

class DecoderMainMonitorInfoData : public MonitorInfoRefBase {
public:
    DecoderMainMonitorInfoData() : m_iScreenNo(-1), m_iValue(0) {}

    DecoderMainMonitorInfoData(const DecoderMainMonitorInfoData&) = delete;
    DecoderMainMonitorInfoData& operator=(const DecoderMainMonitorInfoData&) = delete;

private:
    friend class CDecoderMainMonitorInfo;

    int32_t m_iScreenNo;  // the big screen's number on the decoder, from 0 (its BigScreenID)
    int32_t m_iValue;
};
