// The big screens of one device: those stored for it (TInfo_BigScreenInfo rows) and those
// the device reports as joined. Owned by its decoder or matrix.
#pragma once

#include "module/data/BigScreenInfoDataProcess.h"

#include <Vekt.h>

#include <cstdint>
#include <vector>

// One big screen as read from its device.
struct tagDeviceBigScreenInfo {
    bool bState;  // a stored big screen has this screen's number
    int32_t uMatrixLsh;
    int32_t uDecLsh;
    int32_t uScreenIndex;  // index on the device, the key of the list
    int32_t uValue1;
    int32_t uOutputNo;
    unsigned char struJoinInfo[1232];  // the join information as the device returned it

    tagDeviceBigScreenInfo();
};

class CBigScreenMgr_Base {
public:
    CBigScreenMgr_Base();
    virtual ~CBigScreenMgr_Base();

    CBigScreenMgr_Base(const CBigScreenMgr_Base&) = delete;
    CBigScreenMgr_Base& operator=(const CBigScreenMgr_Base&) = delete;

    virtual bool Init(int deviceKey) = 0;
    virtual bool RefreshFromDevice() = 0;
    virtual bool UpdateBigScreenState() = 0;
    virtual bool LoadBigScreens() = 0;

    // Stored big screens, keyed by uBigScreenID.
    bool GetBigScreens(std::vector<tagBigScreenInfo>& bigScreens) const;
    void AddBigScreen(const tagBigScreenInfo& bigScreen);
    bool RemoveBigScreen(int bigScreenId);
    bool UpdateBigScreen(const tagBigScreenInfo& bigScreen);
    bool GetBigScreen(int bigScreenId, tagBigScreenInfo& bigScreen) const;

    // Device big screens, keyed by uScreenIndex.
    bool GetDeviceBigScreens(std::vector<tagDeviceBigScreenInfo>& bigScreens) const;
    bool GetDeviceBigScreen(int screenIndex, tagDeviceBigScreenInfo& bigScreen) const;
    bool SetDeviceBigScreenState(int screenIndex, bool state);
    void AddDeviceBigScreen(const tagDeviceBigScreenInfo& bigScreen);
    bool RemoveDeviceBigScreen(int screenIndex);
    bool UpdateDeviceBigScreen(const tagDeviceBigScreenInfo& bigScreen);

protected:
    int m_iDeviceKey;
    std::vector<tagBigScreenInfo> m_vcBigScreens;
    std::vector<tagDeviceBigScreenInfo> m_vcDeviceBigScreens;
    // Re-entrant for its holder.
    mutable Vekt_Mutex m_mutex;
};
