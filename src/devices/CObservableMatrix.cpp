#include "devices/CObservableMatrix.h"

CObservableMatrix::CObservableMatrix() : m_iNotifyType(0) {}

CObservableMatrix::~CObservableMatrix() = default;

void CObservableMatrix::Notify(int32_t iEvent)
{
    // The previous word comes back afterwards, so a notification sent from inside another
    // leaves the outer one's event in place.
    struct Restore {
        std::atomic<int32_t>& word;
        int32_t iPrevious;
        ~Restore() { word.store(iPrevious); }
    } restore{m_iNotifyType, m_iNotifyType.exchange(iEvent)};
    NotifyObservers();
}
