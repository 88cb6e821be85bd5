// The block of its own that a window on a screen controller keeps beside the shared one.
#pragma once

#include "tvwall/monitorinfo/MonitorInfoRefBase.h"
#include "tvwall/monitorinfo/tagWindowConfigRecord.h"

#include <cstdint>

class SCtrlRoveMonitorInfoData : public MonitorInfoRefBase {
public:
    SCtrlRoveMonitorInfoData() : m_iValue1(-1), m_iValue2(-1), m_iValue3(-1) {}

    SCtrlRoveMonitorInfoData(const SCtrlRoveMonitorInfoData&) = delete;
    SCtrlRoveMonitorInfoData& operator=(const SCtrlRoveMonitorInfoData&) = delete;

private:
    friend class SCtrlRoveMointorInfo;

    int32_t m_iValue1;  // the screen controller's key
    int32_t m_iValue2;  // the signal index shown
    int32_t m_iValue3;  // the controller's window number
    tagWindowConfigRecord m_struWindow;
};
