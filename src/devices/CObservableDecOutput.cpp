/*
 * Opens an event scope on m_iEvent, then notifies with the relay subject, which is null unless a
 * subclass overrides Relay.
 */
#include "devices/CObservableDecOutput.h"

#include "devices/CEventScope.h"

namespace Korvane {

CObservableDecOutput::CObservableDecOutput() : m_iEvent(0) {}

CObservableDecOutput::~CObservableDecOutput() = default;

void CObservableDecOutput::Notify(int32_t event)
{
    CEventScope scope(m_iEvent, event);
    NotifyObserversAfter(Relay());
}

}  // namespace Korvane
