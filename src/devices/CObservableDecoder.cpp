/*
 * The event scope is a named local, so it lasts until Notify returns and covers every observer.
 */
#include "devices/CObservableDecoder.h"

#include "devices/CEventScope.h"

namespace Korvane {

CObservableDecoder::CObservableDecoder() : m_iEvent(0) {}

CObservableDecoder::~CObservableDecoder() = default;

void CObservableDecoder::Notify(int32_t event)
{
    CEventScope scope(m_iEvent, event);
    NotifyObservers();
}

}  // namespace Korvane
