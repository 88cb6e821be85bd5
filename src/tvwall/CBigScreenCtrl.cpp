/*
 * Reads and clears the big-screen joins held on decoders and matrices. These calls turn a device
 * key into an SDK user ID, logging the device in when it has no session yet, and then get the join
 * from the device. A clear switches off the use flag in the join it has read, writes the join back
 * and drops the screen from the device's local big-screen manager. Devices are looked up by key in
 * the shared managers on every call.
 */
#include "tvwall/CBigScreenCtrl.h"
#include "tvwall/LogCategory.h"

#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixDev.h"
#include "devices/CMatrixManage.h"

#include <QtGlobal>

#include <cstring>

using Korvane::CDecoderMgr;
using Korvane::CHandle;

namespace {

void ZeroJoin(tagBRONTEL_BIGSCREENCFG& struJoin)
{
    std::memset(&struJoin, 0, sizeof(struJoin));
    // dwSize goes in after the memset, which would otherwise wipe it; the zeroed rest means the
    // struct holds no stack leftovers before the device fills it.
    struJoin.dwSize = sizeof(struJoin);
}

}  // namespace

CBigScreenCtrl::CBigScreenCtrl() = default;

CBigScreenCtrl::~CBigScreenCtrl() = default;

// Returns the matrix's SDK user ID, or -1 when the key is unknown or the login fails. Login runs
// only if there is no session, so repeated calls reuse the one that exists.
int CBigScreenCtrl::LoginMatrix(int iMatrixKey)
{
    CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, hMatrix) || hMatrix.Empty()) return -1;
    if (!hMatrix->IsLoggedIn() && !hMatrix->Login()) {
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl]GetJoinScreenInfo_Matrix faild:LoginMatrix,lastError:%d",
               static_cast<int>(BRONTEL_GetLastError()));
        return -1;
    }
    return hMatrix->GetUserID();
}

// The decoder counterpart of LoginMatrix, with the same contract: callers treat a negative result
// as failure.
int CBigScreenCtrl::LoginDecoder(int iDecoderKey)
{
    HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return -1;
    if (!hDecoder->IsLogin() && !hDecoder->Login()) {
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl]GetJoinScreenInfo faild:LoginDecoder,lastError:%d",
               static_cast<int>(BRONTEL_GetLastError()));
        return -1;
    }
    return hDecoder->GetUserID();
}

// pJoin goes to the SDK as the caller left it, dwSize included, and is to be used only if the
// result is true.
bool CBigScreenCtrl::GetJoinScreenInfo(int iDecoderKey, int iScreenIndex, tagBRONTEL_BIGSCREENCFG* pJoin)
{
    if (!pJoin) return false;
    HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    // LoginDecoder gives back just the user ID, so the handle found above is kept for the channel
    // offset.
    const int iUserID = LoginDecoder(iDecoderKey);
    if (iUserID < 0) return false;
    // Big-screen channels of a decoder start at uAbilityFlag2: with an offset of 8, screen index 2
    // is channel 10.
    const int iChannel = iScreenIndex + hDecoder->GetDecoderData().uAbilityFlag2;
    unsigned int uReturned = 0;
    if (!BRONTEL_GetDVRConfig(iUserID, BRONTEL_GET_BIGSCREEN_CFG, iChannel, pJoin, sizeof(*pJoin), &uReturned)) {
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl]GetJoinScreenInfo faild:BRONTEL_GetDVRConfig,lastError:%d",
               static_cast<int>(BRONTEL_GetLastError()));
        return false;
    }
    return true;
}

// Unlike a decoder's index, iScreenNo is used as the channel directly, with no offset.
bool CBigScreenCtrl::GetJoinScreenInfo_Matrix(int iMatrixKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin)
{
    if (!pJoin) return false;
    const int iUserID = LoginMatrix(iMatrixKey);
    if (iUserID < 0) return false;
    unsigned int uReturned = 0;
    if (!BRONTEL_GetDVRConfig(iUserID, BRONTEL_GET_BIGSCREEN_CFG, iScreenNo, pJoin, sizeof(*pJoin), &uReturned)) {
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl]GetJoinScreenInfo_Matrix faild:BRONTEL_GetDVRConfig,lastError:%d",
               static_cast<int>(BRONTEL_GetLastError()));
        return false;
    }
    return true;
}

bool CBigScreenCtrl::ClearJoinConfig_Decoder(int iDecoderKey, int iScreenIndex)
{
    if (iDecoderKey < 0 || iScreenIndex < 0) return false;
    HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    const int iUserID = LoginDecoder(iDecoderKey);
    if (iUserID < 0) return false;

    // The same channel as the read, so that no other big screen is cleared.
    const int iChannel = iScreenIndex + hDecoder->GetDecoderData().uAbilityFlag2;
    tagBRONTEL_BIGSCREENCFG struJoin;
    ZeroJoin(struJoin);
    unsigned int uReturned = 0;
    // The current join is read first so that the write below sends its other fields back
    // unchanged; if the read fails, nothing is written.
    if (!BRONTEL_GetDVRConfig(iUserID, BRONTEL_GET_BIGSCREEN_CFG, iChannel, &struJoin, sizeof(struJoin), &uReturned)) {
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl][ClearJoinConfig_Decoder]faild-BRONTEL_GetDVRConfig,lastError:%d",
               static_cast<int>(BRONTEL_GetLastError()));
        return false;
    }
    struJoin.byUseFlag = 0;
    if (!BRONTEL_SetDVRConfig(iUserID, BRONTEL_SET_BIGSCREEN_CFG, iChannel, &struJoin, sizeof(struJoin))) {
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl][ClearJoinConfig_Decoder]faild-[BRONTEL_SetDVRConfig],lastError:%d",
               static_cast<int>(BRONTEL_GetLastError()));
        return false;
    }
    // Reached only once the device has taken the write, so a failure leaves the local entry in
    // place. The manager is given the screen index without the channel offset, and may be null.
    if (CBigScreenMgr_Decoder* pMgr = hDecoder->GetBigScreenMgr()) pMgr->RemoveDeviceBigScreen(iScreenIndex);
    return true;
}

bool CBigScreenCtrl::ClearJoinConfig_Matrix(int iMatrixKey, int iScreenNo)
{
    if (iMatrixKey < 0 || iScreenNo < 0) return false;
    const int iUserID = LoginMatrix(iMatrixKey);
    if (iUserID < 0) return false;
    // LoginMatrix returns an ID, not the device, so the matrix is looked up again for its ability
    // byte and its big-screen manager.
    CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, hMatrix) || hMatrix.Empty()) return false;

    tagBRONTEL_BIGSCREENCFG struJoin;
    ZeroJoin(struJoin);
    unsigned int uReturned = 0;
    if (!BRONTEL_GetDVRConfig(iUserID, BRONTEL_GET_BIGSCREEN_CFG, iScreenNo, &struJoin, sizeof(struJoin), &uReturned)) {
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl][ClearJoinConfig_Matrix]faild-BRONTEL_GetDVRConfig,lastError:%d",
               static_cast<int>(BRONTEL_GetLastError()));
        return false;
    }
    const int iMainSlot = struJoin.byMainSource;
    struJoin.byUseFlag = 0;
    if (!BRONTEL_SetDVRConfig(iUserID, BRONTEL_SET_BIGSCREEN_CFG, iScreenNo, &struJoin, sizeof(struJoin)))
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl][ClearJoinConfig_Matrix]faild-[BRONTEL_SetDVRConfig],lastError:%d",
               static_cast<int>(BRONTEL_GetLastError()));
    if (hMatrix->GetAbilityByte24987() == 0) SetMainSlotDisplay(iMatrixKey, iMainSlot, 0, true);
    if (CBigScreenMgr_Matrix* pMgr = hMatrix->GetBigScreenMgr()) pMgr->RemoveDeviceBigScreen(iScreenNo);
    return true;
}

bool CBigScreenCtrl::SetMainSlotDisplay(int iMatrixKey, int iSlot, int iChannel, bool bClear)
{
    HDecoder hBoard;
    if (!CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(iMatrixKey, iSlot, hBoard) || hBoard.Empty()) return false;
    if (hBoard->GetOutputAt(0).Empty()) return false;
    (void)iChannel;
    (void)bClear;
    // The output configuration of the board goes through the TV-wall controller, which sets the
    // window's decode resources; until it exists the board's display is left as it is.
    return false;
}
