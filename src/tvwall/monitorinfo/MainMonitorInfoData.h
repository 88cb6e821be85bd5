// The block of its own that a matrix big screen keeps beside the shared one.
#pragma once

#include "tvwall/monitorinfo/MonitorInfoRefBase.h"

#include <cstdint>

class MainMonitorInfoData : public MonitorInfoRefBase {
public:
    MainMonitorInfoData() : m_iMatrixKey(-1), m_iScreenNo(-1), m_iValue(0) {}

    MainMonitorInfoData(const MainMonitorInfoData&) = delete;
    MainMonitorInfoData& operator=(const MainMonitorInfoData&) = delete;

private:
    friend class MainMonitorInfo;

    int32_t m_iMatrixKey;  // the matrix's key in the device layer
    int32_t m_iScreenNo;   // the big screen's number on the matrix, from 0
    int32_t m_iValue;
};
