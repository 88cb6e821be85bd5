/*
 * Fills a plain cell's shared block, either from its grid position or from a decoder output; both
 * ways write the name, so the later call decides it.
 */
#include "tvwall/monitorinfo/MonitorInfo_Normal.h"

#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <vistrel/DecoderData.h>

#include "data/DecoderOutputDataProcess.h"

#include <cstdio>
#include <cstring>
#include <string>

MonitorInfo_Normal::MonitorInfo_Normal(MonitorInfoData* pBaseInfoData) : MonitorInfo_Base(pBaseInfoData) {}

MonitorInfo_Normal::~MonitorInfo_Normal() = default;

bool MonitorInfo_Normal::InitFromDecoderOutput(const Korvane::tagDecoderData& struDecoder,
                                               const Korvane::tagDecoderOutputData& struOutput)
{
    const bool bound = MonitorInfo_Base::InitFromDecoderOutput(struDecoder, struOutput);
    // The name arrays may be full with no terminator, so strnlen bounds both reads. The name is
    // set even when the binding answered false.
    std::string name(struDecoder.szName, strnlen(struDecoder.szName, sizeof(struDecoder.szName)));
    name.append(struOutput.szName, strnlen(struOutput.szName, sizeof(struOutput.szName)));
    SetName(name.c_str());
    return bound;
}

bool MonitorInfo_Normal::Init(const MONITORINFO_ID& struID, int iRow, int iColumn, int iScreenLsh)
{
    if (!struID.IsValid() || iRow < 0 || iColumn < 0 || iScreenLsh < 0) return false;
    SetMonitorInfoID(struID);
    SetParam1(iRow);
    SetParam2(iColumn);
    SetScreenLsh(iScreenLsh);

    const int scale = CMonitorInfoMgr::GetInstance()->GetCellScale();
    // 240 divides evenly by 3, so nothing is rounded and neighbouring cells meet exactly: at scale
    // 2 a side is 160 and column 3 starts at 480.
    const int side = 240 * scale / 3;
    SetRect(QRect(iColumn * 240 * scale / 3, iRow * 240 * scale / 3, side, side));

    char name[32];
    std::snprintf(name, sizeof(name), "%d-%d", iRow + 1, iColumn + 1);
    SetName(name);
    return true;
}
