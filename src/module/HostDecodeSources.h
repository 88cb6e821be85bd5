#pragma once

#include "tvwall/control/IHostDecodeSources.h"

// The TV wall's view of the host's decode sources: each question goes to the host's stream-media server,
// channel, device and system-parameter callbacks as they are set at the time of the call.
class HostDecodeSources : public IHostDecodeSources {
public:
    bool FindSMS(int iServerId, tagSMSData* pServer) override;
    bool GetChannelByStream(int iStreamId, DynamicDecodeInfo* pChannel) override;
    bool FindDeviceAndChannel(int iChannelId, tagHostDeviceData* pDevice, DynamicDecodeInfo* pChannel) override;
    bool GetSystemParamData(tagSystemParamData* pParams) override;

    // The one instance, installed into the TV wall at start-up.
    static HostDecodeSources* Instance();
};
