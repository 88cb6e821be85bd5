/*
 * Holds the decoder side of the big screen lists. Init stores the key and loads the stored rows. A
 * refresh empties the device list, finds the decoder, reads one join block per screen index,
 * judges it and swaps in what it found. Entries are built unmarked; UpdateBigScreenState then sets
 * the state of those that have a stored row.
 */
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
    {
        Vekt_Guard guard(&m_mutex);
        m_iDeviceKey = decoderKey;
    }
    return LoadBigScreens();
}

bool CBigScreenMgr_Decoder::LoadBigScreens()
{
    LoadStoredBigScreens(0, m_iDeviceKey);
    return true;
}

bool CBigScreenMgr_Decoder::RefreshFromDevice()
{
    // The list's mutex is held only to empty and to fill the list: the reads go through the
    // manager and the decoder, whose locks come before it.
    const int iDeviceKey = BeginRefresh();

    Korvane::CHandle<Korvane::CDecoder> decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDeviceKey);
    // From here each early return leaves the device list empty, since BeginRefresh has already
    // cleared it.
    if (decoder.Empty()) return false;
    const Korvane::tagDecoderData record = decoder->GetDecoderData();
    if (record.wSubSysType != DeviceTypeCodes::kTamoHdDecoder || !decoder->IsLogin()) return false;

    IBigScreenJoins* pCtrl = IBigScreenJoins::Get();
    std::vector<tagDeviceBigScreenInfo> vcFound;
    for (int i = 0; i < record.uAbilityFlag1; ++i) {
        tagBRONTEL_BIGSCREENCFG struJoin;
        std::memset(&struJoin, 0, sizeof(struJoin));
        struJoin.dwSize = sizeof(struJoin);
        if (!pCtrl->GetJoinScreenInfo(iDeviceKey, i, &struJoin)) continue;
        // For a decoder the invalid main source is 0, so a join in use whose main source is 0 is
        // cleared on the device and not listed.
        const JoinVerdict verdict = JudgeJoin(struJoin, 0);
        if (verdict == enumJoinSkip) continue;
        if (verdict == enumJoinClear) {
            pCtrl->ClearJoinConfig_Decoder(iDeviceKey, i);
            continue;
        }
        tagDeviceBigScreenInfo struBigScreen;
        struBigScreen.bState = false;
        struBigScreen.uMatrixLsh = 0;
        struBigScreen.uDecLsh = iDeviceKey;
        struBigScreen.uScreenIndex = i;
        struBigScreen.uValue1 = struJoin.byMainSource;
        struBigScreen.uOutputNo = struJoin.struCells[0].byOutputNo;
        // The block is kept byte for byte in a plain 1232-byte array, so a size change in the SDK
        // structure must stop the build.
        static_assert(sizeof(struBigScreen.struJoinInfo) == sizeof(struJoin), "join information");
        std::memcpy(struBigScreen.struJoinInfo, &struJoin, sizeof(struJoin));
        vcFound.push_back(struBigScreen);
    }
    EndRefresh(vcFound);
    return true;
}

bool CBigScreenMgr_Decoder::UpdateBigScreenState()
{
    MarkStoredBigScreens();
    return true;
}
