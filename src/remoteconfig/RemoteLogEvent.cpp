#include "remoteconfig/RemoteLogEvent.h"

#include <utility>

RemoteLogEvent::RemoteLogEvent(const QList<CTreeViewItem*>& listItems, int iCurrent, int iTotal)
    : QEvent(kType), m_listItems(listItems), m_iCurrent(iCurrent), m_iTotal(iTotal)
{
}

RemoteLogEvent::~RemoteLogEvent()
{
    // Rows nobody took (the event was dropped, or its receiver went away).
    qDeleteAll(m_listItems);
}

QList<CTreeViewItem*> RemoteLogEvent::TakeItems()
{
    return std::exchange(m_listItems, QList<CTreeViewItem*>());
}

void RemoteLogEvent::GetCounts(int& iCurrent, int& iTotal) const
{
    iCurrent = m_iCurrent;
    iTotal = m_iTotal;
}
