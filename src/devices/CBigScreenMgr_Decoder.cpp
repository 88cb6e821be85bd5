#include "devices/CBigScreenMgr_Decoder.h"

#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "tvwall/CBigScreenCtrl.h"

#include <Brontel.h>

#include <cstring>

CBigScreenMgr_Decoder::CBigScreenMgr_Decoder() : m_iDecoderKey(0) {}

CBigScreenMgr_Decoder::~CBigScreenMgr_Decoder() = default;

bool CBigScreenMgr_Decoder::Init(int decoderKey)
{
    m_iDecoderKey = decoderKey;
    return LoadBigScreens();
}

bool CBigScreenMgr_Decoder::LoadBigScreens()
{
    std::vector<tagBigScreenInfo> rows;
    BigScreenInfoDataProcess::GetBigScreens(0, m_iDecoderKey, rows);
    std::vector<tagBigScreenInfo> stored;
    GetBigScreens(stored);
    for (const auto& bigScreen : stored)
        RemoveBigScreen(bigScreen.uBigScreenID);
    for (const auto& bigScreen : rows)
        AddBigScreen(bigScreen);
    return true;
}

bool CBigScreenMgr_Decoder::RefreshFromDevice()
{
    Vekt_Guard guard(&m_mutex);
    m_vcDeviceBigScreens.clear();

    Korvane::CHandle<Korvane::CDecoder> decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDecoderKey);
    if (decoder.Empty()) return false;
    const Korvane::tagDecoderData record = decoder->GetDecoderData();
    if (record.wSubSysType != 701 || !decoder->IsLogin()) return false;

    CBigScreenCtrl* pCtrl = CBigScreenCtrl::GetInstance();
    for (int i = 0; i < record.uAbilityFlag1; ++i) {
        tagBRONTEL_BIGSCREENCFG struJoin;
        std::memset(&struJoin, 0, sizeof(struJoin));
        struJoin.dwSize = sizeof(struJoin);
        if (!pCtrl->GetJoinScreenInfo(m_iDecoderKey, i, &struJoin)) continue;
        if (struJoin.byUseFlag == 0 || struJoin.byUseFlag == 0xFF) continue;
        if (struJoin.byRows == 0 || struJoin.byRows == 0xFF || struJoin.byColumns == 0 || struJoin.byColumns == 0xFF ||
            struJoin.byMainSource == 0) {
            pCtrl->ClearJoinConfig_Decoder(m_iDecoderKey, i);
            continue;
        }
        tagDeviceBigScreenInfo struBigScreen;
        struBigScreen.bState = false;
        struBigScreen.uMatrixLsh = 0;
        struBigScreen.uDecLsh = m_iDecoderKey;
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
    std::vector<tagBigScreenInfo> stored;
    GetBigScreens(stored);
    for (const auto& bigScreen : stored) {
        tagDeviceBigScreenInfo joined;
        if (GetDeviceBigScreen(bigScreen.uBigScreenID, joined)) SetDeviceBigScreenState(bigScreen.uBigScreenID, true);
    }
    return true;
}
