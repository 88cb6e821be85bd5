// The shared state of one monitor. Read and written only through the monitor views.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "tvwall/monitorinfo/MonitorInfoRefBase.h"
#include "tvwall/monitorinfo/tagRowColumn.h"

#include <QRect>

#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <vector>

// One sub-window of a monitor.
struct tagSubWindowData {
    int32_t iUsage;         // 1 preview, 2 alarm, 3 the third usage of a stored region
    int32_t iDisplayState;  // 0 idle, 1 showing a source, 2 stopped
    int32_t iCycleState;    // 1 running, 2 paused, 0 not set
    bool bCycle;            // cycles a list of sources
    bool bAudio;            // the output's sound is on for this window

    tagSubWindowData() : iUsage(1), iDisplayState(0), iCycleState(0), bCycle(false), bAudio(false) {}
};

// PTZ switch states of the camera shown in a sub-window.
struct tagSubWindowPtzAttr {
    uint8_t byLight;
    uint8_t byWiper;
    uint8_t byAutoTurn;

    tagSubWindowPtzAttr() : byLight(0), byWiper(0), byAutoTurn(0) {}
};

class MonitorInfoData : public MonitorInfoRefBase {
public:
    enum {
        MAX_SUB_WINDOWS = 16,
        NAME_LEN = 64,
        EXT_DATA_LEN = 268,       // the tail of the device's stream-source record, from byte 224
        LAYOUT_DATA_LEN = 31512,  // the device's cycle-decoding record
    };

    MonitorInfoData();
    ~MonitorInfoData() override;

    MonitorInfoData(const MonitorInfoData&) = delete;
    MonitorInfoData& operator=(const MonitorInfoData&) = delete;

private:
    friend class MonitorInfo_Base;

    MONITORINFO_ID m_struMonitorID;

    // Cell part.
    int32_t m_iRow;
    int32_t m_iColumn;
    int32_t m_iCellCount;
    tagRowColumn m_struRowColumn;
    QRect m_rect;
    int32_t m_iScreenLsh;
    int32_t m_iSelectedWindow;

    // Binding part, in stored order.
    int32_t m_iBindKey1;  // decoder key
    int32_t m_iBindKey3;  // output row key
    int32_t m_iBindKey4;  // decoder's slot on its matrix
    int32_t m_iBindKey2;  // output number
    uint8_t m_abyExtData[EXT_DATA_LEN];
    // LAYOUT_DATA_LEN bytes, held only while a window cycles: none reads as all zero.
    std::unique_ptr<uint8_t[]> m_pLayoutData;

    // Relation part.
    MONITORINFO_ID m_struParentID;
    std::vector<MONITORINFO_ID> m_vecChildIDs;

    tagSubWindowData m_astruSubWindows[MAX_SUB_WINDOWS];
    tagSubWindowPtzAttr m_astruPtzAttr[MAX_SUB_WINDOWS];

    char m_szName[NAME_LEN];  // terminated only when shorter
    int32_t m_iMonitorType;   // the kind, or for a plain cell 1 alone, 3 joined, or the placed output's ScreenType

    mutable std::shared_mutex m_lock;
};
