// The block of its own that a rove window on a matrix big screen keeps beside the shared one.
#pragma once

#include "tvwall/monitorinfo/MonitorInfoRefBase.h"
#include "tvwall/monitorinfo/tagWindowConfigRecord.h"

#include <QRect>

#include <cstdint>

class RoveMonitorInfoData : public MonitorInfoRefBase {
public:
    RoveMonitorInfoData() : m_iInputIndex(-1), m_iLayerIndex(-1), m_rectBase(0, 0, 0, 0) {}

    RoveMonitorInfoData(const RoveMonitorInfoData&) = delete;
    RoveMonitorInfoData& operator=(const RoveMonitorInfoData&) = delete;

private:
    friend class RoveMointorInfo;

    int32_t m_iInputIndex;  // the device window's input, from 1
    int32_t m_iLayerIndex;  // the device window's layer
    tagWindowConfigRecord m_struWindow;
    QRect m_rectBase;  // the big screen's rectangle when the window was made
};
