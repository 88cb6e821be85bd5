/*
 * Answers the TV wall's questions about streams by passing them to the process-wide callback
 * holders, and sends operations on to OperationLog. The singletons are fetched inside each call
 * and nothing is cached here, so a callback replaced by the host takes effect at the next
 * question.
 */
#include "module/HostWallServices.h"

#include "foundation/CSingleton.h"
#include "module/HostDeviceCallbacks.h"
#include "module/HostGroupStreamCallbacks.h"
#include "module/OperationLog.h"

HostWallServices* HostWallServices::Instance()
{
    static HostWallServices s_services;
    return &s_services;
}

bool HostWallServices::FindStream(int iGroupId, int iStreamId, Korvane::tagStreamData* pStream)
{
    // The look-up fills a local record, so the caller's is written only on success; a null pStream
    // just asks whether the stream exists.
    Korvane::tagStreamData data;
    if (!Korvane::CSingleton<HostGroupStreamCallbacks>::GetInstance()->FindStream(iGroupId, iStreamId, &data))
        return false;
    if (pStream) *pStream = data;
    return true;
}

bool HostWallServices::FindStreamByDev(const char* pszAddress, unsigned short wPort, unsigned char byChannel,
                                       Korvane::tagStreamData* pStream)
{
    // A null address answers false before any host code runs.
    if (!pszAddress) return false;
    Korvane::tagStreamData data;
    if (!Korvane::CSingleton<HostDeviceCallbacks>::GetInstance()->FindStreamByDev(pszAddress, wPort, byChannel, &data))
        return false;
    if (pStream) *pStream = data;
    return true;
}

bool HostWallServices::IsStreamInGroup(int iGroupId, int iStreamId, int* piPosition)
{
    return Korvane::CSingleton<HostGroupStreamCallbacks>::GetInstance()->IsStreamInGroup(iGroupId, iStreamId,
                                                                                         piPosition);
}

bool HostWallServices::ReportOperation(int iCode)
{
    return OperationLog::Report(iCode);
}
