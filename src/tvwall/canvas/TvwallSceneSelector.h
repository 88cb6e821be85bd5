// Which monitors of the wall canvas are selected and which one is current (the one the tool bar
// and menus act on), shown on the monitors as state 2 (current), 3 (selected) and 1 (neither).
// It holds guarded pointers by key: a monitor that is destroyed simply leaves the selection.
#pragma once

#include "devices/MONITORINFO_ID.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <map>

class Monitor;

class TvwallSceneSelector : public QObject {
    Q_OBJECT
public:
    explicit TvwallSceneSelector(QObject* parent = nullptr);
    ~TvwallSceneSelector() override;

    // Makes the monitor current; an unselected monitor replaces the whole selection.
    void SelectMonitor(Monitor* pMonitor);
    // Adds the monitor; it becomes current only when it lies above the current one, or on the same
    // height to its left.
    void AddMonitor(Monitor* pMonitor);
    // A new current monitor (the upper-most remaining) is chosen when it was the current one.
    void RemoveMonitor(Monitor* pMonitor);
    void Clear();
    bool IsSelected(const Monitor* pMonitor) const;
    // The current monitor, or null when there is none or it is no longer selected.
    Monitor* GetAnchorMonitor() const;
    MONITORINFO_ID GetCurrentMonitorID() const;
    // Appends the selected monitors that are not hidden, in key order.
    void GetSelectedMonitors(QList<Monitor*>& listMonitors) const;
    int GetSelectedCount() const;
    void MoveSelection(int dx, int dy);

private:
    typedef std::map<MONITORINFO_ID, QPointer<Monitor>> SelectionMap;

    // Drops the monitors that were destroyed; an empty selection has no current monitor.
    void Prune() const;
    SelectionMap::const_iterator FindEntry(const Monitor* pMonitor) const;

    mutable MONITORINFO_ID m_struCurrentID;
    mutable SelectionMap m_mapSelected;
    QList<Monitor*> m_listScratch;
};
