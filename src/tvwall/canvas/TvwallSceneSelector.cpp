/*
 * Keeps a map of selected monitors by id and marks one of them as current, showing each change on
 * the widgets through SetState. The public methods run Prune before they look at the map, so the
 * loops behind it can use the guarded pointers without a null test. Additions and removals pick
 * the current monitor by its position on the canvas, while SelectMonitor makes the given one
 * current wherever it lies.
 */
#include "tvwall/canvas/TvwallSceneSelector.h"

#include "tvwall/canvas/Monitor.h"

#include <algorithm>

TvwallSceneSelector::TvwallSceneSelector(QObject* parent) : QObject(parent) {}

TvwallSceneSelector::~TvwallSceneSelector()
{
    m_mapSelected.clear();
    m_listScratch.clear();
}

void TvwallSceneSelector::Prune() const
{
    for (auto it = m_mapSelected.begin(); it != m_mapSelected.end();) {
        // Erasing from a map returns the next valid entry, so the loop never steps on from an
        // erased one.
        it = it->second ? std::next(it) : m_mapSelected.erase(it);
    }
    if (m_mapSelected.empty()) m_struCurrentID = MONITORINFO_ID();
}

// Searches by widget and not by key, because a widget may have been bound to another id since it
// was stored.
TvwallSceneSelector::SelectionMap::const_iterator TvwallSceneSelector::FindEntry(const Monitor* pMonitor) const
{
    return std::find_if(m_mapSelected.begin(), m_mapSelected.end(),
                        [pMonitor](const SelectionMap::value_type& entry) { return entry.second.data() == pMonitor; });
}

void TvwallSceneSelector::SelectMonitor(Monitor* pMonitor)
{
    Prune();
    if (!pMonitor || !pMonitor->GetMonitorInfoID().IsValid()) return;
    const MONITORINFO_ID id = pMonitor->GetMonitorInfoID();
    if (!IsSelected(pMonitor)) {
        // Clear leaves the current id at its default, so the block below then makes this monitor
        // current.
        Clear();
        m_mapSelected[id] = pMonitor;
    } else if (id != m_struCurrentID) {
        // The old current monitor is looked up through m_struCurrentID, so it must be demoted
        // before that id changes.
        if (Monitor* previous = GetAnchorMonitor()) previous->SetState(Monitor::STATE_SELECTED);
    }
    if (id != m_struCurrentID) {
        m_struCurrentID = id;
        pMonitor->SetState(Monitor::STATE_CURRENT);
    }
}

void TvwallSceneSelector::AddMonitor(Monitor* pMonitor)
{
    Prune();
    if (!pMonitor || !pMonitor->GetMonitorInfoID().IsValid() || IsSelected(pMonitor)) return;
    Monitor* current = GetAnchorMonitor();
    m_mapSelected[pMonitor->GetMonitorInfoID()] = pMonitor;

    const QRect mine = pMonitor->geometry();
    bool becomesCurrent = !current;
    if (current) {
        const QRect theirs = current->geometry();
        // With the current monitor at x 200, y 100, a new one at x 50, y 100 takes over, but one
        // at x 0, y 101 does not.
        becomesCurrent = mine.y() < theirs.y() || (mine.y() == theirs.y() && mine.x() < theirs.x());
    }
    if (becomesCurrent) {
        if (current) current->SetState(Monitor::STATE_SELECTED);
        m_struCurrentID = pMonitor->GetMonitorInfoID();
        pMonitor->SetState(Monitor::STATE_CURRENT);
    } else {
        pMonitor->SetState(Monitor::STATE_SELECTED);
    }
}

void TvwallSceneSelector::RemoveMonitor(Monitor* pMonitor)
{
    Prune();
    if (!pMonitor) return;
    auto it = FindEntry(pMonitor);
    if (it == m_mapSelected.end()) return;
    const bool wasCurrent = it->first == m_struCurrentID;
    m_mapSelected.erase(it);
    pMonitor->SetState(Monitor::STATE_NONE);
    if (!wasCurrent) return;
    if (m_mapSelected.empty()) {
        m_struCurrentID = MONITORINFO_ID();
        return;
    }
    m_listScratch.clear();
    for (const auto& entry : m_mapSelected)
        m_listScratch.append(entry.second.data());
    // The list is filled in key order and the sort is stable, so among equal tops the lowest key
    // wins.
    std::stable_sort(m_listScratch.begin(), m_listScratch.end(),
                     [](const Monitor* a, const Monitor* b) { return a->geometry().top() < b->geometry().top(); });
    Monitor* next = m_listScratch.first();
    m_listScratch.clear();
    m_struCurrentID = next->GetMonitorInfoID();
    next->SetState(Monitor::STATE_CURRENT);
}

void TvwallSceneSelector::Clear()
{
    Prune();
    if (m_mapSelected.empty()) return;
    SelectionMap selected;
    // The members are emptied before any widget is told, so code reached from SetState finds
    // nothing selected.
    selected.swap(m_mapSelected);
    m_struCurrentID = MONITORINFO_ID();
    for (const auto& entry : selected) {
        // Only a widget that still stands for its monitor is unmarked; a pooled one may have been
        // bound to another since.
        if (entry.second && entry.second->GetMonitorInfoID() == entry.first) {
            entry.second->SetState(Monitor::STATE_NONE);
        }
    }
}

bool TvwallSceneSelector::IsSelected(const Monitor* pMonitor) const
{
    if (!pMonitor) return false;
    Prune();
    return FindEntry(pMonitor) != m_mapSelected.end();
}

Monitor* TvwallSceneSelector::GetAnchorMonitor() const
{
    Prune();
    auto it = m_mapSelected.find(m_struCurrentID);
    // find matches by the ordering of the ids, so equality is tested as well.
    if (it == m_mapSelected.end() || it->first != m_struCurrentID) return nullptr;
    return it->second.data();
}

MONITORINFO_ID TvwallSceneSelector::GetCurrentMonitorID() const
{
    Prune();
    return m_struCurrentID;
}

void TvwallSceneSelector::GetSelectedMonitors(QList<Monitor*>& listMonitors) const
{
    Prune();
    for (const auto& entry : m_mapSelected) {
        // Hidden monitors stay selected and still count in GetSelectedCount, so this list can be
        // shorter than that count.
        if (!entry.second->isHidden()) listMonitors.append(entry.second.data());
    }
}

int TvwallSceneSelector::GetSelectedCount() const
{
    Prune();
    return static_cast<int>(m_mapSelected.size());
}

void TvwallSceneSelector::MoveSelection(int dx, int dy)
{
    Prune();
    // Without a valid current id nothing moves; otherwise hidden monitors move along with the
    // visible ones.
    if ((dx == 0 && dy == 0) || !m_struCurrentID.IsValid() || m_mapSelected.empty()) return;
    for (const auto& entry : m_mapSelected)
        entry.second->move(entry.second->geometry().topLeft() + QPoint(dx, dy));
}
