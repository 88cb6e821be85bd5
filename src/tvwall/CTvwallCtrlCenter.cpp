#include "tvwall/CTvwallCtrlCenter.h"

#include "devices/DECRCCDecoderFactory.h"

#include <cstring>

void CTvwallCtrlCenter::RegisterMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix)
{
    if (hMatrix.Empty()) return;
    tagDecRcMatrixData data = MakeDecRcMatrixData(hMatrix->GetMatrixInfo());
    DECRCCDecoderFactory::GetInstance()->CreateMatrix(data);
    std::memset(data.szUserPwd, 0, sizeof(data.szUserPwd));
}
