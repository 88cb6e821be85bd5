// Subject side of a decoder: observers read the event word during their Update.
#pragma once

#include "foundation/patterns/CObservable.h"

#include <atomic>
#include <cstdint>

namespace Korvane {

class CObservableDecoder : public CObservable {
public:
    // Events of a decoder.
    enum {
        enumEventLogin = 1,
        enumEventBeforeLogout = 2,
        enumEventLogout = 3,
        enumEventRemoved = 6,
        enumEventLoginFailed = 7,
        enumEventChanged = 8,
    };

    CObservableDecoder();
    ~CObservableDecoder() override;

    void Notify(int32_t event);
    // The event being notified; 0 outside a notification.
    int32_t GetNotifyType() const { return m_iEvent.load(); }

private:
    std::atomic<int32_t> m_iEvent;
};

}  // namespace Korvane
