// One batch of device log rows on its way from the search thread's signal to the dialog's event handler.
#pragma once

#include "widgets/CTreeViewItem.h"

#include <QEvent>
#include <QList>

class RemoteLogEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1001);

    // The rows stay the event's until the receiver takes them with TakeItems.
    RemoteLogEvent(const QList<CTreeViewItem*>& listItems, int iCurrent, int iTotal);
    ~RemoteLogEvent() override;

    const QList<CTreeViewItem*>& GetItems() const { return m_listItems; }
    // Hands the rows over; the event no longer frees them.
    QList<CTreeViewItem*> TakeItems();
    void GetCounts(int& iCurrent, int& iTotal) const;

private:
    QList<CTreeViewItem*> m_listItems;
    int m_iCurrent;
    int m_iTotal;
};
