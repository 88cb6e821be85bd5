// The open PTZ panels and the monitor each is attached to, so that a mark changed in one panel is
// shown by every panel on the same monitor. GUI thread only; it holds plain panel pointers, so a
// panel removes itself before it is destroyed.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "foundation/CSingleton.h"

#include <QMap>
#include <QObject>

class CPTZControlWnd;

class CPTZMgr : public QObject, public Korvane::CSingleton<CPTZMgr> {
public:
    CPTZMgr();
    ~CPTZMgr() override;

    // False for null or a panel without a valid monitor; replaces the panel's earlier entry.
    bool AddPTZWnd(CPTZControlWnd* pWnd);
    // False for null; true otherwise, whether or not the panel was registered.
    bool RemovePTZWnd(CPTZControlWnd* pWnd);
    // UpdatePTZState(iKind, iValue) on every registered panel on the calling panel's monitor.
    void UpdatePTZWnds(CPTZControlWnd* pWnd, int iKind, int iValue);

    bool IsRegistered(CPTZControlWnd* pWnd) const { return m_mapWnds.contains(pWnd); }
    int Count() const { return static_cast<int>(m_mapWnds.size()); }

private:
    QMap<CPTZControlWnd*, MONITORINFO_ID> m_mapWnds;
};
