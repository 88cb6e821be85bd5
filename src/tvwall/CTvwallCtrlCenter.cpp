/*
 * Builds a matrix's decode-resource object from its stored record; the device notifications and
 * rove-window calls defined here answer false and change nothing, so their false says nothing
 * about the device.
 */
#include "tvwall/CTvwallCtrlCenter.h"

#include "devices/DECRCCDecoderFactory.h"

#include <cstring>

void CTvwallCtrlCenter::RegisterMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix)
{
    if (hMatrix.Empty()) return;
    tagDecRcMatrixData data = MakeDecRcMatrixData(hMatrix->GetMatrixInfo());
    DECRCCDecoderFactory::GetInstance()->CreateMatrix(data);
    // Comes after CreateMatrix, which is handed this record with the password still in it.
    std::memset(data.szUserPwd, 0, sizeof(data.szUserPwd));
}

bool CTvwallCtrlCenter::OnDecoderDeleted(int iDecoderKey)
{
    (void)iDecoderKey;
    return false;
}

bool CTvwallCtrlCenter::OnDecoderModified(const Korvane::CHandle<Korvane::CDecoder>& hDecoder, bool bOnlyResource)
{
    (void)hDecoder;
    (void)bOnlyResource;
    return false;
}

bool CTvwallCtrlCenter::OnMatrixDeleted(int iMatrixKey)
{
    (void)iMatrixKey;
    return false;
}

bool CTvwallCtrlCenter::OnMatrixModified(const Korvane::CHandle<CMatrixDev>& hMatrix, bool bOnlyResource)
{
    (void)hMatrix;
    (void)bOnlyResource;
    return false;
}

bool CTvwallCtrlCenter::MoveRoveWindow(const MONITORINFO_ID& struMonitorID)
{
    (void)struMonitorID;
    return false;
}

bool CTvwallCtrlCenter::RaiseRoveWindow(const MONITORINFO_ID& struMonitorID)
{
    (void)struMonitorID;
    return false;
}
