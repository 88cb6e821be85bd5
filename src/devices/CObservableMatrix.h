// Subject side of a matrix: observers read the event word during their Update.
#pragma once

#include "foundation/patterns/CObservable.h"

#include <atomic>
#include <cstdint>

class CObservableMatrix : public Korvane::CObservable {
public:
    CObservableMatrix();
    ~CObservableMatrix() override;

    // Stores the event, notifies the observers and puts the previous word back (0 outside a
    // notification), also when an observer threw and the notification ends in CError.
    void Notify(int32_t iEvent);
    // The event being notified; 0 outside a notification.
    int32_t GetNotifyType() const { return m_iNotifyType.load(); }

private:
    std::atomic<int32_t> m_iNotifyType;
};
