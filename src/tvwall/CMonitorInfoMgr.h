// The registry of the monitors on the wall: one registered view per monitor, ordered by key.
#pragma once

#include "foundation/CSingleton.h"
#include "devices/MONITORINFO_ID.h"
#include "tvwall/MonitorInfo_Base.h"

#include <atomic>
#include <map>
#include <memory>
#include <shared_mutex>
#include <vector>

class ScreenCrtlMonitorInfo;

class CMonitorInfoMgr : public Korvane::CSingleton<CMonitorInfoMgr> {
public:
    CMonitorInfoMgr();
    ~CMonitorInfoMgr();

    // The next monitor number; the first is 1 and none comes twice.
    static int NewMonitorInfoID();

    // Takes the view when its key is valid and its number is not registered yet.
    bool AddMonitorInfo(MonitorInfo_Base* pMonitorInfo);
    // False when the key is not registered; the views that callers hold keep their blocks.
    bool RemoveMonitorInfo(const MONITORINFO_ID& struID);
    bool DeleteAll();

    // A fresh view of the key's kind over the registered monitor; empty when the key is unknown.
    // Kind 1 gives a plain view over any monitor's shared block.
    std::unique_ptr<MonitorInfo_Base> GetMonitorInfo(const MONITORINFO_ID& struID) const;
    // Empty unless the key is a registered screen-controller area.
    std::unique_ptr<ScreenCrtlMonitorInfo> CreateScreenCtrlMonitorInfo(const MONITORINFO_ID& struID) const;

    // Appends, in key order, every monitor of that wall screen.
    bool FindMonitorInfoIDsByScreen(int iScreenLsh, std::vector<MONITORINFO_ID>& vecIDs) const;
    // A monitor bound to that decoder output has at least that many cells.
    bool IsOutputInUse(int iDecoderKey, int iOutputNo, int iCells) const;

    // Scale of the wall's cells (1..6); setting it keeps the old one as the previous scale.
    void SetCellScale(int iScale);
    int GetCellScale() const;
    void SetPrevCellScale(int iScale);
    int GetPrevCellScale() const;

private:
    typedef std::map<MONITORINFO_ID, std::unique_ptr<MonitorInfo_Base>> MonitorInfoMap;

    // The entry with that number, whatever its kind; the caller holds the lock.
    MonitorInfoMap::const_iterator FindByNumber(int32_t iInfoID) const;

    MonitorInfoMap m_mapMonitorInfo;
    mutable std::shared_mutex m_lock;
    int m_iCellScale;
    int m_iPrevCellScale;

    static std::atomic<int32_t> s_iLastID;
};
