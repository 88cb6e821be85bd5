#include "devices/CBigScreenMgr_Decoder.h"

#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/DeviceTypeCodes.h"
#include "devices/IBigScreenJoins.h"

#include <Brontel.h>

#include <cstring>

CBigScreenMgr_Decoder::CBigScreenMgr_Decoder() = default;

CBigScreenMgr_Decoder::~CBigScreenMgr_Decoder() = default;

bool CBigScreenMgr_Decoder::Init(int decoderKey)
{
    Vekt_Guard guard(&m_mutex);
    m_iDeviceKey = decoderKey;
    return LoadBigScreens();
}

bool CBigScreenMgr_Decoder::LoadBigScreens()
{
    LoadStoredBigScreens(0, m_iDeviceKey);
    return true;
}

bool CBigScreenMgr_Decoder::RefreshFromDevice()
{
    Vekt_Guard guard(&m_mutex);
    m_vcDeviceBigScreens.clear();

    Korvane::CHandle<Korvane::CDecoder> decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDeviceKey);
    if (decoder.Empty()) return false;
    const Korvane::tagDecoderData record = decoder->GetDecoderData();
    if (record.wSubSysType != DeviceTypeCodes::kTamoHdDecoder || !decoder->IsLogin()) return false;

    IBigScreenJoins* pCtrl = IBigScreenJoins::Installed();
    if (!pCtrl) return true;  // no controller: every read fails
    for (int i = 0; i < record.uAbilityFlag1; ++i) {
        tagBRONTEL_BIGSCREENCFG struJoin;
        std::memset(&struJoin, 0, sizeof(struJoin));
        struJoin.dwSize = sizeof(struJoin);
        if (!pCtrl->GetJoinScreenInfo(m_iDeviceKey, i, &struJoin)) continue;
        const JoinVerdict verdict = JudgeJoin(struJoin, 0);
        if (verdict == enumJoinSkip) continue;
        if (verdict == enumJoinClear) {
            pCtrl->ClearJoinConfig_Decoder(m_iDeviceKey, i);
            continue;
        }
        tagDeviceBigScreenInfo struBigScreen;
        struBigScreen.bState = false;
        struBigScreen.uMatrixLsh = 0;
        struBigScreen.uDecLsh = m_iDeviceKey;
        struBigScreen.uScreenIndex = i;
        struBigScreen.uValue1 = struJoin.byMainSource;
        struBigScreen.uOutputNo = struJoin.struCells[0].byOutputNo;
        static_assert(sizeof(struBigScreen.struJoinInfo) == sizeof(struJoin), "join information");
        std::memcpy(struBigScreen.struJoinInfo, &struJoin, sizeof(struJoin));
        m_vcDeviceBigScreens.push_back(struBigScreen);
    }
    return true;
}

bool CBigScreenMgr_Decoder::UpdateBigScreenState()
{
    MarkStoredBigScreens();
    return true;
}
