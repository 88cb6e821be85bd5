// The big screens of one device: those stored for it (TInfo_BigScreenInfo rows) and those
// the device reports as joined. Owned by its decoder or matrix.
#pragma once

#include "data/BigScreenInfoDataProcess.h"

#include <Brontel.h>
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
    // What a refresh does with one join block read from the device.
    enum JoinVerdict { enumJoinSkip, enumJoinClear, enumJoinKeep };
    // Not joined (use flag 0 or 0xFF): skipped. Rows or columns 0 or 0xFF, or a main source (byte 7)
    // equal to the device kind's invalid value: cleared on the device. Otherwise kept.
    static JoinVerdict JudgeJoin(const tagBRONTEL_BIGSCREENCFG& struJoin, uint8_t byInvalidMainSource);
    // The stored list becomes the rows of that owner; a row whose uBigScreenID came before is left out,
    // so that every key names one stored big screen.
    void LoadStoredBigScreens(int32_t iMatrixLsh, int32_t iDecLsh);
    // Device big screens with a stored counterpart get state 1; the others keep theirs.
    void MarkStoredBigScreens();
    // A refresh: empties the device list and gives the device key; the reads then run without
    // the mutex, and EndRefresh makes what they found the device list. The mutex is never held
    // while another lock is taken.
    int BeginRefresh();
    void EndRefresh(std::vector<tagDeviceBigScreenInfo>& found);

    int m_iDeviceKey;
    std::vector<tagBigScreenInfo> m_vcBigScreens;
    std::vector<tagDeviceBigScreenInfo> m_vcDeviceBigScreens;
    // Re-entrant for its holder; taken last, after any manager's or device's lock.
    mutable Vekt_Mutex m_mutex;
};
