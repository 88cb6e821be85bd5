#include "devices/CBigScreenMgr_Decoder.h"

#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"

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
    std::vector<tagDeviceBigScreenInfo> joined;
    GetDeviceBigScreens(joined);
    for (const auto& bigScreen : joined)
        RemoveDeviceBigScreen(bigScreen.uScreenIndex);

    Korvane::CHandle<Korvane::CDecoder> decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDecoderKey);
    if (decoder.Empty()) return false;
    if (decoder->GetDecoderData().wSubSysType != 701 || !decoder->IsLogin()) return false;
    // The joins are read from the device through the wall's big-screen controller, which
    // is not part of the device layer yet: nothing to list.
    return false;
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
