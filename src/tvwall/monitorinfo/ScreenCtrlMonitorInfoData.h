// The block of its own that a screen-controller area keeps beside the shared one.
#pragma once

#include "tvwall/monitorinfo/MonitorInfoRefBase.h"

#include <cstdint>

class ScreenCtrlMonitorInfoData : public MonitorInfoRefBase {
public:
    ScreenCtrlMonitorInfoData() : m_iScreenCtrlKey(-1) {}

    ScreenCtrlMonitorInfoData(const ScreenCtrlMonitorInfoData&) = delete;
    ScreenCtrlMonitorInfoData& operator=(const ScreenCtrlMonitorInfoData&) = delete;

private:
    friend class ScreenCrtlMonitorInfo;

    int32_t m_iScreenCtrlKey;  // LSH of the controller's TInfo_ScreenCtrl row
};
