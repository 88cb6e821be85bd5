/*
 * Sends an event to the observers while two values describe it: the object's event word and a
 * per-thread pointer to the notifying object. A scope object sets both and puts the earlier ones
 * back, so notifications can nest.
 */
#include "foundation/patterns/HostStreamObject.h"

namespace {

thread_local HostStreamObject* t_pNotifying = nullptr;

// Restores the event word and the notifying object, also when an observer throws.
class CNotifyScope {
public:
    // When an observer calls Notify(2) during Notify(1), the inner scope saves 1 and restores it,
    // so later observers of the outer call read 1 again.
    CNotifyScope(HostStreamObject* pObject, std::atomic<int32_t>& event, int32_t value)
        : m_pPrevObject(t_pNotifying), m_event(event), m_iPrevEvent(event.exchange(value))
    {
        t_pNotifying = pObject;
    }
    ~CNotifyScope()
    {
        m_event.store(m_iPrevEvent);
        t_pNotifying = m_pPrevObject;
    }
    CNotifyScope(const CNotifyScope&) = delete;
    CNotifyScope& operator=(const CNotifyScope&) = delete;

private:
    HostStreamObject* m_pPrevObject;
    std::atomic<int32_t>& m_event;
    int32_t m_iPrevEvent;
};

}  // namespace

HostStreamObject::HostStreamObject() : m_iEvent(0) {}

HostStreamObject::~HostStreamObject() = default;

void HostStreamObject::Notify(int32_t event)
{
    CNotifyScope scope(this, m_iEvent, event);
    NotifyObservers();
}

HostStreamObject* HostStreamObject::NotifyingObject()
{
    return t_pNotifying;
}
