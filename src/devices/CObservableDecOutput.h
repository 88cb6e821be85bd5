// Subject side of a decoder output: observers read the event word during their Update.
#pragma once

#include "foundation/CBaseErrorCode.h"
#include "foundation/patterns/CObservable.h"

#include <atomic>
#include <cstdint>

namespace Korvane {

class CObservableDecOutput : public CObservable, public CBaseErrorCode {
public:
    CObservableDecOutput();
    ~CObservableDecOutput() override;

    // 1 online, 2 offline; 0 outside a notification.
    virtual void Notify(int32_t event);
    int32_t GetNotifyType() const { return m_iEvent.load(); }

protected:
    // A subject told of every notification before the output's own observers, as if it were the
    // first of them, without registering with the output; null for none.
    virtual CObservable* Relay() const { return nullptr; }

private:
    std::atomic<int32_t> m_iEvent;
};

}  // namespace Korvane
