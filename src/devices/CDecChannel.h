// One decode channel of a decoder: the device's number of a decoding engine.
#pragma once

#include "devices/CObservableDecChannel.h"

namespace Korvane {

class CDecChannel : public CObservableDecChannel {
public:
    CDecChannel(unsigned channelNo, bool enabled);
    ~CDecChannel() override;

    unsigned GetChannelNo() const { return m_uChannelNo; }
    bool IsEnabled() const { return m_bEnabled; }
    // Event 1 when the channel was disabled.
    void Enable();
    // Event 2 when the channel was enabled.
    void Disable();

private:
    unsigned m_uChannelNo;
    bool m_bEnabled;
};

}  // namespace Korvane
