/*
 * Keeps one owned view per wall monitor in a map and hands callers fresh views attached to the
 * registered one. A monitor is identified by its number alone; the kind in a requested key just
 * picks the class of the view that is built, and Attach decides whether it fits. Changes to the
 * map take the lock exclusively and lookups share it. The cell scale pair sits beside the map,
 * outside that lock.
 */
#include "tvwall/CMonitorInfoMgr.h"

#include "tvwall/MonitorInfo_Normal.h"
#include "tvwall/ScreenCrtlMonitorInfo.h"

#include <mutex>

using namespace nameMonitorInfoData;

std::atomic<int32_t> CMonitorInfoMgr::s_iLastID(0);

namespace {

// A view without blocks of the class that stands for the kind; null for a kind without one.
std::unique_ptr<MonitorInfo_Base> MakeEmptyView(MonitorInfoType type)
{
    switch (type) {
        case enumNormalMonitor:
            return std::make_unique<MonitorInfo_Normal>();
        case enumScreenCtrlMonitor:
            return std::make_unique<ScreenCrtlMonitorInfo>();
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
    // The atomic pre-increment gives concurrent callers different numbers: from 0 the first call
    // returns 1 and the second 2.
    return ++s_iLastID;
}

CMonitorInfoMgr::MonitorInfoMap::const_iterator CMonitorInfoMgr::FindByNumber(int32_t iInfoID) const
{
    // Kinds are all above 0, so this sorts before every key of that number.
    auto it = m_mapMonitorInfo.lower_bound(MONITORINFO_ID(iInfoID, static_cast<MonitorInfoType>(0)));
    // lower_bound lands on the first key not below the probe: for number 7 that is 7's own entry
    // or the first of a higher number, which this test turns away.
    if (it != m_mapMonitorInfo.end() && it->first.iInfoID == iInfoID) return it;
    return m_mapMonitorInfo.end();
}

// Ownership passes on true; on false the caller still owns the view. The number test ignores the
// kind, so number 7 cannot be registered again under another kind.
bool CMonitorInfoMgr::AddMonitorInfo(MonitorInfo_Base* pMonitorInfo)
{
    if (!pMonitorInfo) return false;
    std::unique_lock<std::shared_mutex> lock(m_lock);
    MONITORINFO_ID id;
    if (!pMonitorInfo->GetMonitorInfoID(id) || !id.IsValid()) return false;
    if (FindByNumber(id.iInfoID) != m_mapMonitorInfo.end()) return false;
    m_mapMonitorInfo.emplace(id, std::unique_ptr<MonitorInfo_Base>(pMonitorInfo));
    return true;
}

bool CMonitorInfoMgr::RemoveMonitorInfo(const MONITORINFO_ID& struID)
{
    std::unique_ptr<MonitorInfo_Base> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        auto it = m_mapMonitorInfo.find(struID);
        if (it == m_mapMonitorInfo.end()) return false;
        removed = std::move(it->second);
        m_mapMonitorInfo.erase(it);
    }
    // Destroyed outside the lock.
    return true;
}

bool CMonitorInfoMgr::DeleteAll()
{
    // The swap empties the registry under the lock; the views are destroyed with the local map,
    // after the lock is released.
    MonitorInfoMap removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        removed.swap(m_mapMonitorInfo);
    }
    return true;
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::GetMonitorInfo(const MONITORINFO_ID& struID) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    auto it = FindByNumber(struID.iInfoID);
    if (it == m_mapMonitorInfo.end()) return nullptr;
    std::unique_ptr<MonitorInfo_Base> view = MakeEmptyView(struID.enumInfoType);
    // A view of another class than the registered one would hold no block.
    if (!view || !view->Attach(*it->second)) return nullptr;
    return view;
}

std::unique_ptr<ScreenCrtlMonitorInfo> CMonitorInfoMgr::CreateScreenCtrlMonitorInfo(const MONITORINFO_ID& struID) const
{
    if (struID.enumInfoType != enumScreenCtrlMonitor) return nullptr;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    auto it = FindByNumber(struID.iInfoID);
    if (it == m_mapMonitorInfo.end()) return nullptr;
    auto view = std::make_unique<ScreenCrtlMonitorInfo>();
    if (!view->Attach(*it->second)) return nullptr;
    return view;
}

// Appends without clearing the vector and returns true even when no monitor is on that screen.
bool CMonitorInfoMgr::FindMonitorInfoIDsByScreen(int iScreenLsh, std::vector<MONITORINFO_ID>& vecIDs) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_mapMonitorInfo) {
        int screenLsh = -1;
        if (entry.second->GetScreenLsh(screenLsh) && screenLsh == iScreenLsh) vecIDs.push_back(entry.first);
    }
    return true;
}

bool CMonitorInfoMgr::IsOutputInUse(int iDecoderKey, int iOutputNo, int iCells) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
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
        // The request is a minimum: a monitor of 9 cells matches iCells 4, one of 1 cell does not.
        if (decoderKey == iDecoderKey && outputNo == iOutputNo && cells >= iCells) return true;
    }
    return false;
}

void CMonitorInfoMgr::SetCellScale(int iScale)
{
    // From the initial 3, setting 5 and then 2 leaves 2 as the scale and 5 as the previous one.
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
