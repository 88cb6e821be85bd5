// The registry of the monitors on the wall: one registered view per monitor, ordered by number.
// Lookups take its lock shared (re-entrantly: a rove window's binding looks its big screen up),
// registration and removal exclusive; the registry's lock is taken before a block's.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "foundation/CSingleton.h"
#include "tvwall/monitorinfo/CReentrantSharedMutex.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/monitorinfo/tagMonitorInfoUseType.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class CDecoderMainMonitorInfo;
class MainMonitorInfo;
class RoveMointorInfo;
class SCtrlRoveMointorInfo;
class ScreenCrtlMonitorInfo;

class CMonitorInfoMgr : public Korvane::CSingleton<CMonitorInfoMgr> {
public:
    CMonitorInfoMgr();
    ~CMonitorInfoMgr();

    // The next monitor number; the first is 1 and none comes twice.
    static int NewMonitorInfoID();

    // Takes the view when its key is valid and its number is not registered yet; a refused view
    // stays the caller's.
    bool AddMonitorInfo(MonitorInfo_Base* pMonitorInfo);
    // False when the key is not registered (its number under another kind included); the views
    // that callers hold keep their blocks.
    bool RemoveMonitorInfo(const MONITORINFO_ID& struID);
    bool DeleteAll();

    // A fresh view of the key's kind over the registered monitor; empty when the number is unknown,
    // the kind has no view or its class is not the monitor's. Kind 1 gives a plain view over any
    // monitor's shared block.
    std::unique_ptr<MonitorInfo_Base> GetMonitorInfo(const MONITORINFO_ID& struID) const;
    // Typed views; empty unless the key is of that kind and registered as one.
    std::unique_ptr<MainMonitorInfo> CreateMainMonitorInfo(const MONITORINFO_ID& struID) const;
    std::unique_ptr<RoveMointorInfo> CreateRoveMonitorInfo(const MONITORINFO_ID& struID) const;
    std::unique_ptr<ScreenCrtlMonitorInfo> CreateScreenCtrlMonitorInfo(const MONITORINFO_ID& struID) const;
    std::unique_ptr<SCtrlRoveMointorInfo> CreateScreenCtrlRoveMonitorInfo(const MONITORINFO_ID& struID) const;
    std::unique_ptr<CDecoderMainMonitorInfo> CreateDecoderMainMonitorInfo(const MONITORINFO_ID& struID) const;

    // ---- Lookups, oldest monitor first ----
    // The first monitor bound (a rove window: through its big screen) to that decoder output.
    bool FindMonitorInfoID(int iDecoderKey, int iOutputNo, MONITORINFO_ID& struID) const;
    // Replaces the list with every monitor bound to that decoder; true when there is one.
    bool FindMonitorInfoIDs(int iDecoderKey, std::vector<MONITORINFO_ID>& vecIDs) const;
    // Appends the monitors on that cell: all of them for kind -1, else the first of that kind.
    // True when the list is not empty (it is not cleared first).
    bool FindMonitorInfoIDsByParams(int iScreenLsh, int iRow, int iColumn, std::vector<MONITORINFO_ID>& vecIDs,
                                    int iKind) const;
    // Appends every monitor of that wall screen.
    bool FindMonitorInfoIDsByScreen(int iScreenLsh, std::vector<MONITORINFO_ID>& vecIDs) const;
    bool FindMainMonitorInfoID(int iMatrixKey, int iScreenNo, MONITORINFO_ID& struID) const;
    // Replaces the list with the matrix's big screens.
    bool FindMainMonitorInfoIDs(int iMatrixKey, std::vector<MONITORINFO_ID>& vecIDs) const;
    bool FindDecoderMainMonitorInfoID(int iDecoderKey, int iScreenNo, MONITORINFO_ID& struID) const;
    // Replaces the list with the decoder's big screens.
    bool FindDecoderMainMonitorInfoIDs(int iDecoderKey, std::vector<MONITORINFO_ID>& vecIDs) const;
    bool FindScreenCtrlMonitorInfoID(int iScreenCtrlKey, MONITORINFO_ID& struID) const;
    // Appends every sub-window 0..15 with that usage.
    bool FindSubWindowsByState(std::vector<tagMonitorInfoUseType>& vecWindows, int iUsage) const;
    // A monitor bound to that decoder output has at least that many cells.
    bool IsOutputInUse(int iDecoderKey, int iOutputNo, int iCells) const;

    // ---- Rove windows of a matrix big screen ----
    // The highest layer among the big screen's rove windows, -1 without one; false when the big
    // screen is not registered.
    bool GetTopRoveScreenNo(const MONITORINFO_ID& struBigScreenID, int* piLayer) const;
    // The same over the big screens of that matrix and number.
    bool GetTopRoveScreenNoByKey(int iMatrixKey, int iScreenNo, int* piLayer) const;
    // The rove window showing that signal (from 0).
    bool FindRoveMonitorBySignal(const MONITORINFO_ID& struBigScreenID, int iSignal, MONITORINFO_ID& struID) const;
    bool FindRoveMonitorByScreenNo(const MONITORINFO_ID& struBigScreenID, int iLayer, MONITORINFO_ID& struID) const;
    bool FindRoveMonitorOnScreen(int iMatrixKey, int iScreenNo, int iSignal, MONITORINFO_ID& struID) const;
    // No monitor counts as covered by another.
    bool FindCoveredMonitors(const MONITORINFO_ID& struID, std::vector<MONITORINFO_ID>& vecIDs) const;

    // ---- Free big-screen numbers of a logged-in device ----
    bool FindFreeMainScreenNo(int iMatrixKey, int* piScreenNo) const;
    bool FindFreeDecoderScreenNo(int iDecoderKey, int* piScreenNo) const;

    // Exchanges the cells and rectangles of two placed monitors and renames the unbound ones.
    bool SwapMonitorPosition(const MONITORINFO_ID& struFirst, const MONITORINFO_ID& struSecond);

    // Reads back from the decoder what the monitor's window (the selected sub-window of a plain monitor,
    // else window 0) decodes, whether it cycles, whether it is enabled and whether its sound is on, and
    // records it in the monitor. False when the key is not registered, the window lies outside 0 to 15
    // or the decoder's state of the window cannot be read (nothing is changed then).
    bool LoadWindowStateFromDevice(const MONITORINFO_ID& struID);

    // Scale of the wall's cells (1..6); setting it keeps the old one as the previous scale.
    void SetCellScale(int iScale);
    int GetCellScale() const;
    void SetPrevCellScale(int iScale);
    int GetPrevCellScale() const;

private:
    typedef std::map<MONITORINFO_ID, std::unique_ptr<MonitorInfo_Base>> MonitorInfoMap;

    // A fresh typed view over the registered monitor; the caller holds the lock.
    template <typename View>
    std::unique_ptr<View> CreateTypedView(const MONITORINFO_ID& struID,
                                          nameMonitorInfoData::MonitorInfoType type) const;

    MonitorInfoMap m_mapMonitorInfo;
    mutable CReentrantSharedMutex m_lock;
    int m_iCellScale;
    int m_iPrevCellScale;

    static std::atomic<int32_t> s_iLastID;
};
