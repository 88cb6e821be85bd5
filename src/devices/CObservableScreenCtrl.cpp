/*
 * Starts the protected event word at 0, for derived classes to set.
 */
#include "devices/CObservableScreenCtrl.h"

namespace Korvane {

CObservableScreenCtrl::CObservableScreenCtrl() : m_iEvent(0) {}

CObservableScreenCtrl::~CObservableScreenCtrl() = default;

}  // namespace Korvane
