// The process-wide registry of the wall's monitor widgets: a pool of plain monitors reused for the
// cells of the wall screen shown, the plain monitors placed on a canvas by key, and the main and
// rove monitors it creates and owns. GUI thread only.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "foundation/CSingleton.h"

#include <QPointer>

#include <map>
#include <vector>

class Monitor;

class MonitorMgr : public Korvane::CSingleton<MonitorMgr> {
public:
    typedef std::map<MONITORINFO_ID, Monitor*> MonitorMap;

    MonitorMgr();
    // Releases the containers only: the widgets may outlive the application object.
    ~MonitorMgr();

    // A new plain monitor in the pool.
    Monitor* AddNormalMonitor();
    // Grows the pool to at least that many monitors (never shrinks).
    void EnsureMonitorCount(int iCount);
    bool GetMonitorAt(int iIndex, Monitor*& pMonitor) const;
    int GetPoolSize() const { return static_cast<int>(m_vecPool.size()); }

    // Null for the invalid key and for kinds 1 and 3; the widget already made for the key, or a
    // new main (2, 5, 7) or rove (4, 6) monitor bound to the key.
    Monitor* CreateMonitor(const MONITORINFO_ID& struID);
    // Kind 1 among the placed monitors, the other kinds among the main and rove monitors.
    bool FindMonitor(const MONITORINFO_ID& struID, Monitor*& pMonitor) const;
    bool IsRegistered(const MONITORINFO_ID& struID) const;
    // Enters a widget placed on a canvas, unless the key is known already.
    void AddPlacedMonitor(const MONITORINFO_ID& struID, Monitor* pMonitor);
    bool ContainsMonitor(const Monitor* pMonitor) const;
    // The placed monitors with the main and rove monitors added.
    void GetPlacedMonitors(MonitorMap& mapMonitors) const;
    // Destroys a main or rove monitor; true without doing anything for kinds 1 and 3.
    bool DeleteMonitor(const MONITORINFO_ID& struID);
    bool RefreshMonitor(const MONITORINFO_ID& struID);
    // Takes every monitor off its canvas; the main and rove monitors stay registered.
    void DetachAllMonitors();
    // Applies the wall's size slider (1..6) to every monitor.
    void ApplySizeSlider(int iLevel);
    // Destroys every monitor it holds (tear-down).
    void DeleteAll();

private:
    typedef std::map<MONITORINFO_ID, QPointer<Monitor>> WidgetMap;

    // Kinds found among the placed monitors.
    static bool IsPlainKind(int iKind) { return iKind == nameMonitorInfoData::enumNormalMonitor; }

    std::vector<QPointer<Monitor>> m_vecPool;
    WidgetMap m_mapPlaced;
    WidgetMap m_mapMain;
};
