// Subject side of a screen controller, with the controller's last error.
#pragma once

#include "foundation/CBaseErrorCode.h"
#include "foundation/patterns/CObservable.h"

#include <atomic>
#include <cstdint>

namespace Korvane {

class CObservableScreenCtrl : public CObservable, public CBaseErrorCode {
public:
    CObservableScreenCtrl();
    ~CObservableScreenCtrl() override;

    // The event being notified; 0 outside a notification.
    int32_t GetNotifyType() const { return m_iEvent.load(); }

protected:
    std::atomic<int32_t> m_iEvent;
};

}  // namespace Korvane
