/*
 * Keeps each panel with the monitor it had when it was added, and passes a change on to the panels
 * whose stored monitor equals the caller's present one. A panel that changes its monitor has to be
 * added again to be found under the new one.
 */
#include "tvwall/ptz/CPTZMgr.h"

#include "tvwall/ptz/CPTZControlWnd.h"

#include <QList>

CPTZMgr::CPTZMgr() = default;

CPTZMgr::~CPTZMgr() = default;

bool CPTZMgr::AddPTZWnd(CPTZControlWnd* pWnd)
{
    if (!pWnd) return false;
    const MONITORINFO_ID struID = pWnd->GetMonitorInfoEx();
    if (!struID.IsValid()) return false;
    m_mapWnds.insert(pWnd, struID);
    return true;
}

bool CPTZMgr::RemovePTZWnd(CPTZControlWnd* pWnd)
{
    if (!pWnd) return false;
    m_mapWnds.remove(pWnd);
    return true;
}

void CPTZMgr::UpdatePTZWnds(CPTZControlWnd* pWnd, int iKind, int iValue)
{
    if (!pWnd) return;
    const MONITORINFO_ID struID = pWnd->GetMonitorInfoEx();
    // A panel may unregister itself while it refreshes: walk a copy.
    QList<CPTZControlWnd*> lstWnds;
    for (auto it = m_mapWnds.cbegin(); it != m_mapWnds.cend(); ++it)
        if (it.value() == struID) lstWnds.append(it.key());
    // The second look-up drops a panel that an earlier refresh took off the map. The calling panel
    // is refreshed too if it is registered for this monitor.
    for (CPTZControlWnd* pOther : lstWnds)
        if (m_mapWnds.contains(pOther)) pOther->UpdatePTZState(iKind, iValue);
}
