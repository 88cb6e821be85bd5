// What the TV wall asks the host when it builds the source of a decoding: the stream's channel, the
// encoding device behind it, the stream-media server and the system parameters. The module shell
// installs the one that asks the host's callbacks at start-up; until then every question is answered false.
#pragma once

#include <vistrel/HostRecords.h>

class IHostDecodeSources {
public:
    virtual ~IHostDecodeSources() = default;

    virtual bool FindSMS(int iServerId, tagSMSData* pServer) = 0;
    virtual bool GetChannelByStream(int iStreamId, DynamicDecodeInfo* pChannel) = 0;
    virtual bool FindDeviceAndChannel(int iChannelId, tagHostDeviceData* pDevice, DynamicDecodeInfo* pChannel) = 0;
    virtual bool GetSystemParamData(tagSystemParamData* pParams) = 0;

    // The installed sources; never null. Install (nullptr) goes back to the empty one. The sources
    // stay the installer's. GUI thread.
    static IHostDecodeSources* Get();
    static void Install(IHostDecodeSources* pSources);
};
