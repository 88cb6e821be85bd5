/*
 * Keeps an event scope on m_iEvent open while the observers run, so it must be built before
 * NotifyObservers.
 */
#include "devices/CObservableDecChannel.h"

#include "devices/CEventScope.h"

namespace Korvane {

CObservableDecChannel::CObservableDecChannel() : m_iEvent(0) {}

CObservableDecChannel::~CObservableDecChannel() = default;

void CObservableDecChannel::Notify(int32_t event)
{
    CEventScope scope(m_iEvent, event);
    NotifyObservers();
}

}  // namespace Korvane
