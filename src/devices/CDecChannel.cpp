/*
 * Keeps the enabled flag of a decode channel and notifies observers after a real change, never on
 * a repeated call.
 */
#include "devices/CDecChannel.h"

namespace Korvane {

CDecChannel::CDecChannel(unsigned channelNo, bool enabled) : m_uChannelNo(channelNo), m_bEnabled(enabled) {}

CDecChannel::~CDecChannel() = default;

void CDecChannel::Enable()
{
    if (m_bEnabled) return;
    m_bEnabled = true;
    Notify(1);
}

void CDecChannel::Disable()
{
    if (!m_bEnabled) return;
    m_bEnabled = false;
    Notify(2);
}

}  // namespace Korvane
