// Subject side of a decode channel: observers read the event word during their Update.
#pragma once

#include "foundation/patterns/CObservable.h"

#include <atomic>
#include <cstdint>

namespace Korvane {

class CObservableDecChannel : public CObservable {
public:
    CObservableDecChannel();
    ~CObservableDecChannel() override;

    // 1 enabled, 2 disabled; 0 outside a notification.
    virtual void Notify(int32_t event);
    int32_t GetNotifyType() const { return m_iEvent.load(); }

private:
    std::atomic<int32_t> m_iEvent;
};

}  // namespace Korvane
