// What the TV wall asks the host when it builds the source of a decoding: the stream's channel, the
// encoding device behind it, the stream-media server and the system parameters. The module shell
// installs the one that asks the host's callbacks at start-up; until then every question is answered false.
#pragma once

#include "foundation/CUpwardPort.h"

#include <vistrel/HostRecords.h>

class IHostDecodeSources {
public:
    virtual ~IHostDecodeSources() = default;

    virtual bool FindSMS(int iServerId, tagSMSData* pServer) = 0;
    virtual bool GetChannelByStream(int iStreamId, DynamicDecodeInfo* pChannel) = 0;
    virtual bool FindDeviceAndChannel(int iChannelId, tagHostDeviceData* pDevice, DynamicDecodeInfo* pChannel) = 0;
    virtual bool GetSystemParamData(tagSystemParamData* pParams) = 0;

    // The sources stay the installer's.
    static Korvane::CUpwardPort<IHostDecodeSources>& Port();
    // The installed sources or the empty ones; never null.
    static IHostDecodeSources* Get() { return Port().Get(); }
};
