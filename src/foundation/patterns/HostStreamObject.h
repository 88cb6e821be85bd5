// The observable object that a host hands out for one of its streams: it notifies 1 when
// the stream goes on line and 2 when it goes off line, from any thread.
#pragma once

#include "foundation/KorvaneExport.h"
#include "foundation/patterns/CObservable.h"

#include <atomic>
#include <cstdint>

class KORVANE_API HostStreamObject : public Korvane::CObservable {
public:
    enum { enumOnline = 1, enumOffline = 2 };

    HostStreamObject();
    ~HostStreamObject() override;

    // Notifies the observers with the event; the event word and NotifyingObject() hold
    // it during the calls and go back to what they were afterwards.
    void Notify(int32_t event);
    // The event being notified; 0 outside a notification.
    int32_t GetNotifyType() const { return m_iEvent.load(); }

    // The stream object notifying on the calling thread, null outside its notification:
    // it tells an observer of many streams which one is speaking.
    static HostStreamObject* NotifyingObject();

private:
    std::atomic<int32_t> m_iEvent;
};
