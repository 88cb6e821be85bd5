#include "devices/CObservableDecOutput.h"

#include "devices/CEventScope.h"
#include "foundation/CError.h"

#include <exception>
#include <string>

namespace Korvane {

CObservableDecOutput::CObservableDecOutput() : m_iEvent(0) {}

CObservableDecOutput::~CObservableDecOutput() = default;

void CObservableDecOutput::Notify(int32_t event)
{
    CEventScope scope(m_iEvent, event);
    CObservable* pRelay = Relay();
    if (!pRelay) {
        NotifyObservers();
        return;
    }
    // Both are told; the first failure is thrown afterwards, as NotifyObservers does.
    bool failed = false;
    std::string failure;
    try {
        pRelay->NotifyObservers();
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    }
    try {
        NotifyObservers();
    } catch (const std::exception& e) {
        if (!failed) failure = e.what();
        failed = true;
    }
    if (failed) throw CError(ERROR_NOTIFY_FAILED, failure, 0);
}

}  // namespace Korvane
