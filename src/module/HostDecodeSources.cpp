/*
 * Passes each decode question of the TV wall to the callback slot in the matching host singleton
 * and returns the slot's answer unchanged. Missing output pointers are refused first, so the
 * host's functions are not called with null from here. With no host function set, the slot's
 * default answers false.
 */
#include "module/HostDecodeSources.h"

#include "foundation/CSingleton.h"
#include "module/HostDeviceCallbacks.h"
#include "module/HostGroupStreamCallbacks.h"
#include "module/HostSmsCallback.h"
#include "module/HostSystemParamCallback.h"

using Korvane::CSingleton;

// The object is a local static, built on the first call; callers share it and must not delete it.
HostDecodeSources* HostDecodeSources::Instance()
{
    static HostDecodeSources s_sources;
    return &s_sources;
}

bool HostDecodeSources::FindSMS(int iServerId, tagSMSData* pServer)
{
    if (!pServer) return false;
    return CSingleton<HostSmsCallback>::GetInstance()->FindSMS(iServerId, pServer);
}

bool HostDecodeSources::GetChannelByStream(int iStreamId, DynamicDecodeInfo* pChannel)
{
    if (!pChannel) return false;
    return CSingleton<HostGroupStreamCallbacks>::GetInstance()->GetChannelByStream(iStreamId, pChannel);
}

bool HostDecodeSources::FindDeviceAndChannel(int iChannelId, tagHostDeviceData* pDevice, DynamicDecodeInfo* pChannel)
{
    // Both outputs are required: with only one given, the host is not asked.
    if (!pDevice || !pChannel) return false;
    return CSingleton<HostDeviceCallbacks>::GetInstance()->FindDeviceAndChannel(iChannelId, pDevice, pChannel);
}

bool HostDecodeSources::GetSystemParamData(tagSystemParamData* pParams)
{
    if (!pParams) return false;
    return CSingleton<HostSystemParamCallback>::GetInstance()->GetSystemParamData(pParams);
}
