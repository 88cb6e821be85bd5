/*
 * Creates, finds and deletes the monitor widgets of the wall. Plain monitors come from a pool that
 * grows on demand and are found by id only once AddPlacedMonitor has entered them in the placed
 * map; the other kinds are made by CreateMonitor and kept in the main map. All three containers
 * hold guarded pointers, since a widget can be destroyed along with its parent, so an entry may be
 * null and is tested before use.
 */
#include "tvwall/canvas/MonitorMgr.h"

#include "tvwall/canvas/MainMonitor.h"
#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/RoveMonitor.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

using namespace nameMonitorInfoData;

namespace {

// A widget of the map that still exists.
bool Lookup(const std::map<MONITORINFO_ID, QPointer<Monitor>>& map, const MONITORINFO_ID& id, Monitor*& out)
{
    // An entry whose widget has died counts as missing, and out is then left untouched.
    auto it = map.find(id);
    if (it == map.end() || !it->second) return false;
    out = it->second.data();
    return true;
}

}  // namespace

MonitorMgr::MonitorMgr() = default;

// Guarded pointers do not own their widgets, so this deletes none of them; DeleteAll does.
MonitorMgr::~MonitorMgr() = default;

Monitor* MonitorMgr::AddNormalMonitor()
{
    auto* monitor = new Monitor;
    monitor->Init(enumNormalMonitor);
    m_vecPool.emplace_back(monitor);
    return monitor;
}

void MonitorMgr::EnsureMonitorCount(int iCount)
{
    // A pool monitor destroyed with its canvas is made again in its place.
    for (QPointer<Monitor>& entry : m_vecPool) {
        if (entry) continue;
        auto* monitor = new Monitor;
        monitor->Init(enumNormalMonitor);
        entry = monitor;
    }
    // The pool never shrinks: with 5 monitors, a count of 3 leaves all 5.
    while (GetPoolSize() < iCount)
        AddNormalMonitor();
}

bool MonitorMgr::GetMonitorAt(int iIndex, Monitor*& pMonitor) const
{
    if (iIndex < 0 || iIndex >= GetPoolSize() || !m_vecPool[static_cast<size_t>(iIndex)]) return false;
    pMonitor = m_vecPool[static_cast<size_t>(iIndex)].data();
    return true;
}

Monitor* MonitorMgr::CreateMonitor(const MONITORINFO_ID& struID)
{
    if (!struID.IsValid()) return nullptr;
    Monitor* existing = nullptr;
    // A dead entry does not stop here; a new widget is made and takes over the same key below.
    if (Lookup(m_mapMain, struID, existing)) return existing;

    Monitor* monitor = nullptr;
    switch (struID.enumInfoType) {
        case enumMainMonitor:
        case enumScreenCtrlMonitor:
        case enumDecoderMainMonitor:
            monitor = new MainMonitor;
            break;
        case enumRoveMonitor:
        case enumScreenCtrlRoveMonitor:
            monitor = new RoveMonitor;
            break;
        default:
            return nullptr;
    }
    // Entered before Init and SetMonitorInfoID run, so a lookup of this id during those calls
    // already finds the widget.
    m_mapMain[struID] = monitor;
    monitor->Init(struID.enumInfoType);
    monitor->SetMonitorInfoID(struID);
    return monitor;
}

bool MonitorMgr::FindMonitor(const MONITORINFO_ID& struID, Monitor*& pMonitor) const
{
    if (!struID.IsValid()) return false;
    return Lookup(IsPlainKind(struID.enumInfoType) ? m_mapPlaced : m_mapMain, struID, pMonitor);
}

bool MonitorMgr::IsRegistered(const MONITORINFO_ID& struID) const
{
    Monitor* monitor = nullptr;
    return FindMonitor(struID, monitor);
}

void MonitorMgr::AddPlacedMonitor(const MONITORINFO_ID& struID, Monitor* pMonitor)
{
    // The first live widget of an id stays; a dead one is replaced.
    if (!pMonitor || IsRegistered(struID)) return;
    m_mapPlaced[struID] = pMonitor;
}

bool MonitorMgr::ContainsMonitor(const Monitor* pMonitor) const
{
    if (!pMonitor) return false;
    for (const WidgetMap* map : {&m_mapPlaced, &m_mapMain}) {
        for (const auto& entry : *map) {
            if (entry.second.data() == pMonitor) return true;
        }
    }
    return false;
}

void MonitorMgr::GetPlacedMonitors(MonitorMap& mapMonitors) const
{
    mapMonitors.clear();
    for (const auto& entry : m_mapPlaced) {
        if (entry.second) mapMonitors[entry.first] = entry.second.data();
    }
    for (const auto& entry : m_mapMain) {
        // Unlike the assignment above, emplace keeps an existing key, so a placed monitor wins
        // over a main one with the same id.
        if (entry.second) mapMonitors.emplace(entry.first, entry.second.data());
    }
}

bool MonitorMgr::DeleteMonitor(const MONITORINFO_ID& struID)
{
    if (!struID.IsValid()) return false;
    // Plain monitors belong to the pool.
    if (struID.enumInfoType == enumNormalMonitor || static_cast<int>(struID.enumInfoType) == 3) return true;
    auto it = m_mapMain.find(struID);
    if (it == m_mapMain.end()) return false;
    // The pointer is copied out before the erase destroys the entry, and the entry goes before the
    // widget, so nothing run by its destructor can find it. If the widget is already gone, the
    // delete does nothing and the answer is still true.
    QPointer<Monitor> monitor = it->second;
    m_mapMain.erase(it);
    delete monitor.data();
    return true;
}

bool MonitorMgr::RefreshMonitor(const MONITORINFO_ID& struID)
{
    if (!struID.IsValid()) return false;
    const bool plain = struID.enumInfoType == enumNormalMonitor || static_cast<int>(struID.enumInfoType) == 3;
    Monitor* monitor = nullptr;
    if (!Lookup(plain ? m_mapPlaced : m_mapMain, struID, monitor)) return false;
    monitor->RefreshTitle();
    return true;
}

void MonitorMgr::DetachAllMonitors()
{
    auto detach = [](Monitor* monitor) {
        monitor->SetState(Monitor::STATE_NONE);
        monitor->AttachToParent(nullptr);
        monitor->ShowMonitor(false);
        monitor->SetMonitorInfoID(MONITORINFO_ID());
    };
    for (const auto& entry : m_mapPlaced) {
        if (entry.second) detach(entry.second.data());
    }
    // Only the placed map is emptied. Pool widgets stay in the pool for reuse, and main map
    // entries remain, so CreateMonitor returns those widgets instead of making new ones.
    m_mapPlaced.clear();
    for (const auto& entry : m_mapMain) {
        if (entry.second) detach(entry.second.data());
    }
}

void MonitorMgr::ApplySizeSlider(int iLevel)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    registry->SetCellScale(iLevel);
    for (const WidgetMap* map : {&m_mapPlaced, &m_mapMain}) {
        for (const auto& entry : *map) {
            if (entry.second) entry.second->Rescale();
        }
    }
    // The previous scale must follow only after the loop, because rescaling works from the
    // previous to the current one. Going from 2 to 4, each monitor sees 2 and 4; set earlier, it
    // would see 4 and 4 and keep its size.
    registry->SetPrevCellScale(iLevel);
}

void MonitorMgr::DeleteAll()
{
    WidgetMap main;
    // Swapping empties the member first, so lookups made while widgets are being destroyed find
    // nothing. A widget that died with an earlier one is null by its turn, and deleting null is
    // harmless.
    main.swap(m_mapMain);
    for (auto& entry : main)
        delete entry.second.data();
    m_mapPlaced.clear();
    std::vector<QPointer<Monitor>> pool;
    pool.swap(m_vecPool);
    for (QPointer<Monitor>& monitor : pool)
        delete monitor.data();
}
