/*
 * Keeps one registered view per monitor in a map keyed by monitor number, hands out fresh views on
 * the same blocks and answers searches by binding, cell or screen. A monitor enters through
 * AddMonitorInfo, which takes ownership, and leaves through RemoveMonitorInfo or DeleteAll.
 * GetMonitorInfo and the typed Create methods attach an empty view to the registered one, so a
 * change made through it reaches the registered monitor too. Searches walk the map under the
 * shared lock, and some call others with it held. SwapMonitorPosition and
 * LoadWindowStateFromDevice write through such views without holding the map's lock.
 */
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include "tvwall/control/CRecordWipe.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/MonitorInfo_Normal.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"
#include "tvwall/monitorinfo/SCtrlRoveMointorInfo.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"

#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixDev.h"
#include "devices/CMatrixManage.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <shared_mutex>

using namespace nameMonitorInfoData;

std::atomic<int32_t> CMonitorInfoMgr::s_iLastID(0);

namespace {

typedef std::shared_lock<CReentrantSharedMutex> SharedLock;
typedef std::unique_lock<CReentrantSharedMutex> ExclusiveLock;

// Appends, in key order, the ids of the monitors whose view of that kind matches; with
// bFirstOnly it stops at the first. The caller holds the registry's lock.
template <typename View, typename Map, typename Match>
bool CollectIDs(const Map& mapMonitorInfo, Match match, std::vector<MONITORINFO_ID>& vecIDs, bool bFirstOnly)
{
    // The map is ordered by number, so the first match is the monitor with the lowest number.
    for (const auto& entry : mapMonitorInfo) {
        const auto* view = dynamic_cast<const View*>(entry.second.get());
        if (!view || !match(*view)) continue;
        vecIDs.push_back(entry.first);
        if (bFirstOnly) return true;
    }
    // Tells whether the list holds anything at all, so callers must pass an empty list for it to
    // mean a match.
    return !vecIDs.empty();
}

// A view without blocks of the class that stands for the kind; null for a kind without one.
std::unique_ptr<MonitorInfo_Base> MakeEmptyView(MonitorInfoType type)
{
    // One case per kind with a view class; a new kind must be added here, or GetMonitorInfo
    // returns nothing for its keys.
    switch (type) {
        case enumNormalMonitor:
            return std::make_unique<MonitorInfo_Normal>();
        case enumMainMonitor:
            return std::make_unique<MainMonitorInfo>();
        case enumRoveMonitor:
            return std::make_unique<RoveMointorInfo>();
        case enumScreenCtrlMonitor:
            return std::make_unique<ScreenCrtlMonitorInfo>();
        case enumScreenCtrlRoveMonitor:
            return std::make_unique<SCtrlRoveMointorInfo>();
        case enumDecoderMainMonitor:
            return std::make_unique<CDecoderMainMonitorInfo>();
        default:
            return nullptr;
    }
}

}  // namespace

CMonitorInfoMgr::CMonitorInfoMgr() : m_iCellScale(3), m_iPrevCellScale(3) {}

CMonitorInfoMgr::~CMonitorInfoMgr()
{
    DeleteAll();
}

int CMonitorInfoMgr::NewMonitorInfoID()
{
    // The increment is atomic and its own result is returned, so two threads calling at once get
    // different numbers.
    return ++s_iLastID;
}

bool CMonitorInfoMgr::AddMonitorInfo(MonitorInfo_Base* pMonitorInfo)
{
    if (!pMonitorInfo) return false;
    // Locked before the key is read from the view, which keeps the order of registry first, block
    // second.
    ExclusiveLock lock(m_lock);
    MONITORINFO_ID id;
    if (!pMonitorInfo->GetMonitorInfoID(id) || !id.IsValid()) return false;
    // Keys compare by number, so a taken number is found whatever its kind.
    if (m_mapMonitorInfo.count(id) != 0) return false;
    // From here the map owns the view; on each earlier return the caller still does.
    m_mapMonitorInfo.emplace(id, std::unique_ptr<MonitorInfo_Base>(pMonitorInfo));
    return true;
}

bool CMonitorInfoMgr::RemoveMonitorInfo(const MONITORINFO_ID& struID)
{
    // Declared outside the inner scope so that the view outlives the lock and is destroyed after
    // its release.
    std::unique_ptr<MonitorInfo_Base> removed;
    {
        ExclusiveLock lock(m_lock);
        auto it = m_mapMonitorInfo.find(struID);
        // The number names the monitor; a key of another kind is a stale one.
        if (it == m_mapMonitorInfo.end() || it->first.enumInfoType != struID.enumInfoType) return false;
        removed = std::move(it->second);
        m_mapMonitorInfo.erase(it);
    }
    // Destroyed outside the lock.
    return true;
}

bool CMonitorInfoMgr::DeleteAll()
{
    // The swap empties the registry in one step under the lock; the views are destroyed when this
    // local goes, after the lock is released.
    MonitorInfoMap removed;
    {
        ExclusiveLock lock(m_lock);
        removed.swap(m_mapMonitorInfo);
    }
    return true;
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::GetMonitorInfo(const MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    auto it = m_mapMonitorInfo.find(struID);
    if (it == m_mapMonitorInfo.end()) return nullptr;
    // The class follows the kind in the caller's key, not the registered kind, as the search
    // compares numbers only.
    std::unique_ptr<MonitorInfo_Base> view = MakeEmptyView(struID.enumInfoType);
    // A view of another class than the registered one would hold no block: none is handed out.
    if (!view || !view->Attach(*it->second)) return nullptr;
    return view;
}

template <typename View>
std::unique_ptr<View> CMonitorInfoMgr::CreateTypedView(const MONITORINFO_ID& struID, MonitorInfoType type) const
{
    // The search below ignores the kind, so two checks are needed: the key must name this kind,
    // and Attach must accept the registered view's class.
    if (struID.enumInfoType != type) return nullptr;
    auto it = m_mapMonitorInfo.find(struID);
    if (it == m_mapMonitorInfo.end()) return nullptr;
    auto view = std::make_unique<View>();
    if (!view->Attach(*it->second)) return nullptr;
    return view;
}

std::unique_ptr<MainMonitorInfo> CMonitorInfoMgr::CreateMainMonitorInfo(const MONITORINFO_ID& struID) const
{
    // Taken here because CreateTypedView does not lock; the view must be attached before the
    // registered one can be removed. The other typed methods do the same.
    SharedLock lock(m_lock);
    return CreateTypedView<MainMonitorInfo>(struID, enumMainMonitor);
}

std::unique_ptr<RoveMointorInfo> CMonitorInfoMgr::CreateRoveMonitorInfo(const MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    return CreateTypedView<RoveMointorInfo>(struID, enumRoveMonitor);
}

std::unique_ptr<ScreenCrtlMonitorInfo> CMonitorInfoMgr::CreateScreenCtrlMonitorInfo(const MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    return CreateTypedView<ScreenCrtlMonitorInfo>(struID, enumScreenCtrlMonitor);
}

std::unique_ptr<SCtrlRoveMointorInfo> CMonitorInfoMgr::CreateScreenCtrlRoveMonitorInfo(
    const MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    return CreateTypedView<SCtrlRoveMointorInfo>(struID, enumScreenCtrlRoveMonitor);
}

std::unique_ptr<CDecoderMainMonitorInfo> CMonitorInfoMgr::CreateDecoderMainMonitorInfo(
    const MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    return CreateTypedView<CDecoderMainMonitorInfo>(struID, enumDecoderMainMonitor);
}

bool CMonitorInfoMgr::FindMonitorInfoID(int iDecoderKey, int iOutputNo, MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    for (const auto& entry : m_mapMonitorInfo) {
        int decoderKey = -1;
        int outputNo = -1;
        // A rove window answers with its big screen's binding, which takes the registry's lock
        // again. A monitor without a binding is skipped.
        if (!entry.second->GetBindKey1(decoderKey) || !entry.second->GetBindKey2(outputNo)) continue;
        if (decoderKey == iDecoderKey && outputNo == iOutputNo) {
            struID = entry.first;
            return true;
        }
    }
    return false;
}

bool CMonitorInfoMgr::FindMonitorInfoIDs(int iDecoderKey, std::vector<MONITORINFO_ID>& vecIDs) const
{
    vecIDs.clear();
    SharedLock lock(m_lock);
    for (const auto& entry : m_mapMonitorInfo) {
        int decoderKey = -1;
        if (entry.second->GetBindKey1(decoderKey) && decoderKey == iDecoderKey) vecIDs.push_back(entry.first);
    }
    return !vecIDs.empty();
}

bool CMonitorInfoMgr::FindMonitorInfoIDsByParams(int iScreenLsh, int iRow, int iColumn,
                                                 std::vector<MONITORINFO_ID>& vecIDs, int iKind) const
{
    SharedLock lock(m_lock);
    for (const auto& entry : m_mapMonitorInfo) {
        const MonitorInfo_Base& info = *entry.second;
        int screenLsh = -1;
        int row = -1;
        int column = -1;
        // A monitor that lacks one of the three values is skipped here, so a search for -1 does
        // not find it through the defaults.
        if (!info.GetScreenLsh(screenLsh) || !info.GetParam1(row) || !info.GetParam2(column)) continue;
        if (screenLsh != iScreenLsh || row != iRow || column != iColumn) continue;
        // Kind -1 collects every monitor on the cell and goes on; any other kind stops at its
        // first match. With kinds 1, 3 and 3 on one cell, -1 appends three ids and 3 appends one.
        if (iKind == -1) {
            vecIDs.push_back(entry.first);
        } else if (entry.first.enumInfoType == iKind) {
            vecIDs.push_back(entry.first);
            break;
        }
    }
    return !vecIDs.empty();
}

bool CMonitorInfoMgr::FindMonitorInfoIDsByScreen(int iScreenLsh, std::vector<MONITORINFO_ID>& vecIDs) const
{
    SharedLock lock(m_lock);
    for (const auto& entry : m_mapMonitorInfo) {
        int screenLsh = -1;
        if (entry.second->GetScreenLsh(screenLsh) && screenLsh == iScreenLsh) vecIDs.push_back(entry.first);
    }
    // True even when nothing matched; the list alone tells.
    return true;
}

bool CMonitorInfoMgr::FindMainMonitorInfoID(int iMatrixKey, int iScreenNo, MONITORINFO_ID& struID) const
{
    std::vector<MONITORINFO_ID> found;
    SharedLock lock(m_lock);
    const auto match = [&](const MainMonitorInfo& bigScreen) {
        int matrixKey = -1;
        int screenNo = -1;
        return bigScreen.GetMatrixKey(matrixKey) && bigScreen.GetScreenNo(screenNo) && matrixKey == iMatrixKey &&
               screenNo == iScreenNo;
    };
    // The local list starts empty, so the result of CollectIDs means a real match, and struID is
    // untouched on failure.
    if (!CollectIDs<MainMonitorInfo>(m_mapMonitorInfo, match, found, true)) return false;
    struID = found.front();
    return true;
}

bool CMonitorInfoMgr::FindMainMonitorInfoIDs(int iMatrixKey, std::vector<MONITORINFO_ID>& vecIDs) const
{
    vecIDs.clear();
    SharedLock lock(m_lock);
    const auto match = [&](const MainMonitorInfo& bigScreen) {
        int matrixKey = -1;
        return bigScreen.GetMatrixKey(matrixKey) && matrixKey == iMatrixKey;
    };
    CollectIDs<MainMonitorInfo>(m_mapMonitorInfo, match, vecIDs, false);
    // An empty list is a valid answer here, unlike in FindMonitorInfoIDs, which returns false for
    // it.
    return true;
}

bool CMonitorInfoMgr::FindDecoderMainMonitorInfoID(int iDecoderKey, int iScreenNo, MONITORINFO_ID& struID) const
{
    std::vector<MONITORINFO_ID> found;
    SharedLock lock(m_lock);
    const auto match = [&](const CDecoderMainMonitorInfo& bigScreen) {
        int decoderKey = -1;
        int screenNo = -1;
        return bigScreen.GetScreenNo(screenNo) && bigScreen.GetBindKey1(decoderKey) && decoderKey == iDecoderKey &&
               screenNo == iScreenNo;
    };
    if (!CollectIDs<CDecoderMainMonitorInfo>(m_mapMonitorInfo, match, found, true)) return false;
    struID = found.front();
    return true;
}

bool CMonitorInfoMgr::FindDecoderMainMonitorInfoIDs(int iDecoderKey, std::vector<MONITORINFO_ID>& vecIDs) const
{
    vecIDs.clear();
    SharedLock lock(m_lock);
    const auto match = [&](const CDecoderMainMonitorInfo& bigScreen) {
        int decoderKey = -1;
        return bigScreen.GetBindKey1(decoderKey) && decoderKey == iDecoderKey;
    };
    CollectIDs<CDecoderMainMonitorInfo>(m_mapMonitorInfo, match, vecIDs, false);
    return true;
}

bool CMonitorInfoMgr::FindScreenCtrlMonitorInfoID(int iScreenCtrlKey, MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    for (const auto& entry : m_mapMonitorInfo) {
        const auto* area = dynamic_cast<const ScreenCrtlMonitorInfo*>(entry.second.get());
        int ctrlKey = -1;
        if (area && area->GetScreenCtrlKey(ctrlKey) && ctrlKey == iScreenCtrlKey) {
            struID = entry.first;
            return true;
        }
    }
    return false;
}

bool CMonitorInfoMgr::FindSubWindowsByState(std::vector<tagMonitorInfoUseType>& vecWindows, int iUsage) const
{
    SharedLock lock(m_lock);
    for (const auto& entry : m_mapMonitorInfo) {
        for (int i = 0; i < 16; ++i) {
            int usage = MonitorInfo_Base::enumUsagePreview;
            // A sub-window whose usage cannot be read counts as preview. A monitor that answers
            // for none of its windows thus adds 16 entries to a search for preview and none to
            // other searches.
            if (!entry.second->GetSubWindowState(i, usage)) usage = MonitorInfo_Base::enumUsagePreview;
            if (usage == iUsage) vecWindows.emplace_back(entry.first, i);
        }
    }
    return true;
}

bool CMonitorInfoMgr::IsOutputInUse(int iDecoderKey, int iOutputNo, int iCells) const
{
    SharedLock lock(m_lock);
    for (const auto& entry : m_mapMonitorInfo) {
        const MonitorInfo_Base& info = *entry.second;
        int decoderKey = -1;
        int outputNo = -1;
        int cells = 0;
        // The monitor's own binding, not a parent's.
        if (!info.MonitorInfo_Base::GetBindKey1(decoderKey) || !info.MonitorInfo_Base::GetBindKey2(outputNo) ||
            !info.GetCellCount(cells)) {
            continue;
        }
        // The cell count is a lower bound: a monitor with 4 cells counts when 1 or 4 are asked
        // for, but not for 9.
        if (decoderKey == iDecoderKey && outputNo == iOutputNo && cells >= iCells) return true;
    }
    return false;
}

bool CMonitorInfoMgr::GetTopRoveScreenNo(const MONITORINFO_ID& struBigScreenID, int* piLayer) const
{
    if (!piLayer) return false;
    SharedLock lock(m_lock);
    // GetMonitorInfo and CreateRoveMonitorInfo lock again on this thread, which only works because
    // the lock is re-entrant. Holding it over the whole loop keeps monitors from being removed
    // between the lookups.
    std::unique_ptr<MonitorInfo_Base> bigScreen = GetMonitorInfo(struBigScreenID);
    if (!bigScreen) return false;
    std::vector<MONITORINFO_ID> roves;
    bigScreen->GetChildMonitorIDs(roves, enumRoveMonitor);
    // Stays -1 when there is no rove window; layers 0, 3 and 1 give 3. A child that is not
    // registered is passed over.
    int top = -1;
    for (const MONITORINFO_ID& roveID : roves) {
        std::unique_ptr<RoveMointorInfo> rove = CreateRoveMonitorInfo(roveID);
        int layer = -1;
        if (rove && rove->GetScreenNo(layer)) top = std::max(top, layer);
    }
    *piLayer = top;
    return true;
}

bool CMonitorInfoMgr::GetTopRoveScreenNoByKey(int iMatrixKey, int iScreenNo, int* piLayer) const
{
    if (!piLayer) return false;
    SharedLock lock(m_lock);
    int top = -1;
    for (const auto& entry : m_mapMonitorInfo) {
        const auto* bigScreen = dynamic_cast<const MainMonitorInfo*>(entry.second.get());
        int matrixKey = -1;
        int screenNo = -1;
        if (!bigScreen || !bigScreen->GetMatrixKey(matrixKey) || !bigScreen->GetScreenNo(screenNo)) continue;
        if (matrixKey != iMatrixKey || screenNo != iScreenNo) continue;
        int layer = -1;
        // Several big screens may match, so the highest layer over them is kept; with no match the
        // layer is -1 and the call still returns true.
        if (GetTopRoveScreenNo(entry.first, &layer)) top = std::max(top, layer);
    }
    *piLayer = top;
    return true;
}

bool CMonitorInfoMgr::FindRoveMonitorBySignal(const MONITORINFO_ID& struBigScreenID, int iSignal,
                                              MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    // Only a matrix big screen is accepted; a key of another kind fails here, unlike in
    // GetTopRoveScreenNo.
    std::unique_ptr<MainMonitorInfo> bigScreen = CreateMainMonitorInfo(struBigScreenID);
    if (!bigScreen) return false;
    std::vector<MONITORINFO_ID> roves;
    bigScreen->GetChildMonitorIDs(roves, enumRoveMonitor);
    for (const MONITORINFO_ID& roveID : roves) {
        std::unique_ptr<RoveMointorInfo> rove = CreateRoveMonitorInfo(roveID);
        int input = -1;
        // The stored input counts from 1 and the signal from 0, so signal 4 is found in a window
        // holding 5.
        if (rove && rove->GetValue(input) && input == iSignal + 1) {
            struID = roveID;
            return true;
        }
    }
    return false;
}

bool CMonitorInfoMgr::FindRoveMonitorByScreenNo(const MONITORINFO_ID& struBigScreenID, int iLayer,
                                                MONITORINFO_ID& struID) const
{
    SharedLock lock(m_lock);
    std::unique_ptr<MainMonitorInfo> bigScreen = CreateMainMonitorInfo(struBigScreenID);
    if (!bigScreen) return false;
    std::vector<MONITORINFO_ID> roves;
    bigScreen->GetChildMonitorIDs(roves, enumRoveMonitor);
    for (const MONITORINFO_ID& roveID : roves) {
        std::unique_ptr<RoveMointorInfo> rove = CreateRoveMonitorInfo(roveID);
        int layer = -1;
        if (rove && rove->GetScreenNo(layer) && layer == iLayer) {
            struID = roveID;
            return true;
        }
    }
    return false;
}

bool CMonitorInfoMgr::FindRoveMonitorOnScreen(int iMatrixKey, int iScreenNo, int iSignal, MONITORINFO_ID& struID) const
{
    MONITORINFO_ID bigScreenID;
    return FindMainMonitorInfoID(iMatrixKey, iScreenNo, bigScreenID) &&
           FindRoveMonitorBySignal(bigScreenID, iSignal, struID);
}

bool CMonitorInfoMgr::FindCoveredMonitors(const MONITORINFO_ID&, std::vector<MONITORINFO_ID>&) const
{
    return true;
}

bool CMonitorInfoMgr::FindFreeMainScreenNo(int iMatrixKey, int* piScreenNo) const
{
    if (!piScreenNo) return false;
    Korvane::CHandle<CMatrixDev> matrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, matrix) || matrix.Empty()) return false;
    if (!matrix->IsLoggedIn()) return false;
    const int count = matrix->GetScreenCount();
    // Tries the numbers from 0 up and stops at the first one without a registered big screen: with
    // 4 screens and 0 and 1 taken, the result is 2. The number is not reserved; it stays free
    // until a big screen with it is registered.
    for (int screenNo = 0; screenNo < count; ++screenNo) {
        MONITORINFO_ID taken;
        if (!FindMainMonitorInfoID(iMatrixKey, screenNo, taken)) {
            *piScreenNo = screenNo;
            return true;
        }
    }
    return false;
}

bool CMonitorInfoMgr::FindFreeDecoderScreenNo(int iDecoderKey, int* piScreenNo) const
{
    if (!piScreenNo) return false;
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (decoder.Empty() || !decoder->IsLogin()) return false;
    // This field is used as the number of big screens the decoder can hold, so a decoder reporting
    // 0 makes the call return false.
    const int count = decoder->GetDecoderData().uAbilityFlag1;
    for (int screenNo = 0; screenNo < count; ++screenNo) {
        MONITORINFO_ID taken;
        if (!FindDecoderMainMonitorInfoID(iDecoderKey, screenNo, taken)) {
            *piScreenNo = screenNo;
            return true;
        }
    }
    return false;
}

bool CMonitorInfoMgr::SwapMonitorPosition(const MONITORINFO_ID& struFirst, const MONITORINFO_ID& struSecond)
{
    std::unique_ptr<MonitorInfo_Base> first = GetMonitorInfo(struFirst);
    std::unique_ptr<MonitorInfo_Base> second = GetMonitorInfo(struSecond);
    if (!first || !second) return false;
    int firstRow = -1, firstColumn = -1, secondRow = -1, secondColumn = -1;
    QRect firstRect, secondRect;
    // Everything is read and checked before the first write, so a refused swap leaves both
    // monitors as they were.
    if (!first->GetParam1(firstRow) || !first->GetParam2(firstColumn) || !first->GetRect(firstRect)) return false;
    if (!second->GetParam1(secondRow) || !second->GetParam2(secondColumn) || !second->GetRect(secondRect)) {
        return false;
    }
    // Both monitors must have a place on the wall; a negative row or column refuses the swap.
    if (firstRow < 0 || firstColumn < 0 || secondRow < 0 || secondColumn < 0) return false;

    // With the first at row 0, column 1 and the second at row 2, column 3, the first ends at 2, 3
    // and the second at 0, 1.
    first->SetParam1(secondRow);
    first->SetParam2(secondColumn);
    first->SetRect(secondRect);
    second->SetParam1(firstRow);
    second->SetParam2(firstColumn);
    second->SetRect(firstRect);
    first->ResetDefaultName();
    second->ResetDefaultName();
    return true;
}

bool CMonitorInfoMgr::LoadWindowStateFromDevice(const MONITORINFO_ID& struID)
{
    // Runs without the registry's lock: the views lock the monitor's block themselves.
    std::unique_ptr<MonitorInfo_Base> pInfo = GetMonitorInfo(struID);
    if (!pInfo) return false;
    // Monitors that do not use a selected window work on window 0; the others must have one from 0
    // to 15 recorded.
    int iWindow = 0;
    if (pInfo->UsesSelectedWindow() && (!pInfo->GetParam4(iWindow) || iWindow < 0 || iWindow > 15)) return false;

    Korvane::CTvwallCtrl* pCtrl = Korvane::CTvwallCtrl::GetInstance();
    BRONTEL_DECODE_CHANNEL_STATE struState;
    std::memset(&struState, 0, sizeof(struState));
    CRecordWipe wipeState(&struState, sizeof(struState));
    if (!pCtrl->GetMonitorDecChanInfo(struID, &struState)) return false;

    const BRONTEL_STREAM_SOURCE& struSource = struState.struSource;
    // The address field is a fixed array that may be filled to its end without a terminator, so
    // strnlen bounds the length.
    const std::string strAddress(struSource.sDeviceAddress,
                                 strnlen(struSource.sDeviceAddress, sizeof(struSource.sDeviceAddress)));
    if (strAddress.empty() || struSource.wDevicePort == 0 || strAddress == "0.0.0.0") {
        pInfo->ClearExtData();
        pInfo->ClearLayoutData();
        pInfo->SetSubWindowValue1(iWindow, MonitorInfo_Base::enumDisplayIdle);
        return true;
    }

    // Every read first: a read the decoder does not answer leaves the monitor as it was.
    const bool bCycling = struState.dwCycling == 1;
    std::unique_ptr<BRONTEL_CYCLE_DECODE_LIST> pList(new BRONTEL_CYCLE_DECODE_LIST);
    std::memset(pList.get(), 0, sizeof(*pList));
    CRecordWipe wipeList(pList.get(), sizeof(*pList));
    // A list that cannot be read does not end the call, unlike the switch reads below; the stored
    // list is then cleared, just as for a window that is not cycling.
    const bool bListRead = bCycling && pCtrl->GetMonitorRegionLoopDecChanInfo(struID, pList.get());
    bool bEnabled = false;
    bool bLoopOn = false;
    bool bSoundOn = false;
    if (!pCtrl->ReadMonitorRegionEnableShow(struID, bEnabled)) return false;
    // The loop and sound switches are read only for an enabled window, and the loop switch only
    // when it cycles as well.
    if (bEnabled) {
        if (bCycling && !pCtrl->ReadMonitorRegionEnableLoopSwitch(struID, bLoopOn)) return false;
        if (!pCtrl->ReadDecOutputSoundSwitch(struID, bSoundOn)) return false;
    }

    // The writes start here, after the last read that can return false.
    Korvane::CTvwallCtrl::KeepDecodeSource(*pInfo, struSource);
    if (bListRead)
        Korvane::CTvwallCtrl::KeepCycleList(*pInfo, *pList);
    else
        pInfo->ClearLayoutData();
    pInfo->SetSubWindowFlag1(iWindow, bCycling);
    pInfo->SetSubWindowValue1(iWindow,
                              bEnabled ? MonitorInfo_Base::enumDisplayShowing : MonitorInfo_Base::enumDisplayStopped);
    // A disabled window keeps the cycle state and sound flag recorded earlier, since neither was
    // read.
    if (bEnabled) {
        if (bCycling)
            pInfo->SetSubWindowValue2(iWindow,
                                      bLoopOn ? MonitorInfo_Base::enumCycleRunning : MonitorInfo_Base::enumCyclePaused);
        pInfo->SetSubWindowFlag2(iWindow, bSoundOn);
    }
    return true;
}

void CMonitorInfoMgr::SetCellScale(int iScale)
{
    // The old scale must be saved before it is overwritten. Setting 4 over 3 leaves 3 as the
    // previous scale; setting 4 again makes both 4.
    m_iPrevCellScale = m_iCellScale;
    m_iCellScale = iScale;
}

int CMonitorInfoMgr::GetCellScale() const
{
    return m_iCellScale;
}

void CMonitorInfoMgr::SetPrevCellScale(int iScale)
{
    m_iPrevCellScale = iScale;
}

int CMonitorInfoMgr::GetPrevCellScale() const
{
    return m_iPrevCellScale;
}
