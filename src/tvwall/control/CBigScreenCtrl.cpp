/*
 * Joins the outputs of matrices and decoders into big screens and arranges the rove windows on
 * them, by reading and writing device configuration records. An operation turns the device key
 * into the user id of an existing login, then reads, edits or writes a record under that id.
 * Setting or modifying a join goes through WriteJoin, which settles an unanswered write by reading
 * the record back. After a successful set or clear, the big-screen manager of the device gets or
 * loses the matching entry. Moving, closing and raising a window start from the full window list
 * and find the window by its layer.
 */
#include "tvwall/control/CBigScreenCtrl.h"

#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixDev.h"
#include "devices/CMatrixManage.h"
#include "tvwall/LogCategory.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"

#include <Vekt.h>

#include <cstring>
#include <memory>

using Korvane::CDecoderMgr;
using Korvane::CHandle;

namespace {

// Bounds the scan in GetAllJoinScreenInfo_Matrix, which asks for screens 0 to 15 one by one.
const int kMatrixScreens = 16;

// Clearing the whole record first means that cells CopyCells does not fill go out as zero, and
// that a reused buffer keeps nothing of its former content.
void ZeroJoin(tagBRONTEL_BIGSCREENCFG& struJoin)
{
    std::memset(&struJoin, 0, sizeof(struJoin));
    struJoin.dwSize = sizeof(struJoin);
}

// A diagnostic line: our own text, then the device's last error.
unsigned int LogFailure(const char* pszText)
{
    // Taken once, before another device call can replace it, and returned so that WriteJoin
    // decides on the same code that was logged.
    const unsigned int uError = BRONTEL_GetLastError();
    qCDebug(lcTvwall, "%s%d", pszText, static_cast<int>(uError));
    return uError;
}

// iChannel is the plain screen number for a matrix, but the result of DecoderScreenChannel for a
// decoder. The returned length is not looked at: true means that the call itself succeeded.
bool ReadJoin(int iLoginId, int iChannel, tagBRONTEL_BIGSCREENCFG& struJoin)
{
    unsigned int uReturned = 0;
    return BRONTEL_GetDVRConfig(iLoginId, BRONTEL_GET_BIGSCREEN_CFG, iChannel, &struJoin, sizeof(struJoin), &uReturned);
}

// What a confirming read must show of the record written.
bool SameJoin(const tagBRONTEL_BIGSCREENCFG& struWritten, const tagBRONTEL_BIGSCREENCFG& struRead, bool bFormats)
{
    // The main source and main output are not compared, so a device that holds other values there
    // still counts as having taken the write.
    if (struWritten.byUseFlag != struRead.byUseFlag || struWritten.byRows != struRead.byRows ||
        struWritten.byColumns != struRead.byColumns)
        return false;
    // The cells are compared byte for byte, unused ones included, so the device must give those
    // back as they were written.
    if (std::memcmp(struWritten.struCells, struRead.struCells, sizeof(struWritten.struCells)) != 0) return false;
    return !bFormats || (struWritten.byVideoFormat == struRead.byVideoFormat &&
                         struWritten.dwDisplayFormat == struRead.dwDisplayFormat);
}

void CopyCells(tagBRONTEL_BIGSCREENCFG& struJoin, const std::vector<tagBRONTEL_SINGLESCREENCFG>& vecCells)
{
    // The second bound keeps the copy inside the record. The callers refuse longer lists
    // beforehand, so it cuts nothing off for them.
    for (size_t i = 0; i < vecCells.size() && i < CBigScreenCtrl::MAX_BIGSCREENNUM; ++i)
        struJoin.struCells[i] = vecCells[i];
}

// The device channel of a decoder's big screen: the screen number plus the decoder's big-screen base,
// a base of 0 counting as 1.
int DecoderScreenChannel(const HDecoder& hDecoder, int iScreenNo)
{
    // Screen 2 is channel 3 with a base of 0 or 1, and channel 35 with a base of 33. Only device
    // calls use this number; the manager entries keep the plain screen number.
    const int iBase = hDecoder->GetDecoderData().uAbilityFlag2;
    return iScreenNo + (iBase == 0 ? 1 : iBase);
}

uint16_t Low16(int iValue)
{
    // The record's coordinates are unsigned 16-bit values, so callers must stay within 0 to 65535:
    // 70000 would be sent as 4464 and -1 as 65535.
    return static_cast<uint16_t>(iValue & 0xFFFF);
}

void DefaultPause(unsigned int uMilliseconds)
{
    Vekt_Sleep(uMilliseconds);
}

}  // namespace

// Shared by all instances and never null, since SetPauseFunction puts the default back for a null
// argument. WriteJoin relies on that and calls it untested.
CBigScreenCtrl::PauseFunction CBigScreenCtrl::s_pfnPause = &DefaultPause;

CBigScreenCtrl::CBigScreenCtrl() = default;

CBigScreenCtrl::~CBigScreenCtrl() = default;

void CBigScreenCtrl::SetPauseFunction(PauseFunction pfnPause)
{
    s_pfnPause = pfnPause ? pfnPause : &DefaultPause;
}

// Opens no session itself: it returns the user id of a matrix that is already logged in, and -1
// otherwise. An unknown key fails silently, while a known matrix without a login is logged.
// Callers treat a negative result as failure.
int CBigScreenCtrl::LoginMatrix(int iMatrixKey)
{
    CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, hMatrix) || hMatrix.Empty()) return -1;
    if (!hMatrix->IsLoggedIn()) {
        LogFailure("[Vistrel][BigScreenCtrl]GetJoinScreenInfo_Matrix faild:LoginMatrix,lastError:");
        return -1;
    }
    return hMatrix->GetUserID();
}

// Follows the same rule as LoginMatrix for decoders: -1 for an unknown key or a decoder that is
// not logged in, with a log line only in the second case.
int CBigScreenCtrl::LoginDecoder(int iDecoderKey)
{
    HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return -1;
    if (!hDecoder->IsLogin()) {
        LogFailure("[Vistrel][BigScreenCtrl]GetJoinScreenInfo_Matrix faild:LoginMatrix,lastError:");
        return -1;
    }
    return hDecoder->GetUserID();
}

// struJoin goes both ways. After a write that succeeds at once it still holds what was sent; after
// a confirmed one it holds what the device reported, and *pbConfirmed is true. A caller that needs
// the device's own values uses that flag to see whether it must still read them. When the
// confirming read fails or shows another configuration, struJoin no longer holds the caller's
// record.
bool CBigScreenCtrl::WriteJoin(int iLoginId, int iChannel, tagBRONTEL_BIGSCREENCFG& struJoin,
                               const char* pszWriteFailed, const char* pszReadFailed, bool bCompareFormats,
                               bool* pbConfirmed)
{
    if (pbConfirmed) *pbConfirmed = false;
    if (BRONTEL_SetDVRConfig(iLoginId, BRONTEL_SET_BIGSCREEN_CFG, iChannel, &struJoin, sizeof(struJoin))) return true;
    // Only CONFIRM_ERROR leaves the outcome open; with any other code the write counts as refused
    // and no read follows.
    if (LogFailure(pszWriteFailed) != CONFIRM_ERROR) return false;
    // The device may have taken the write without answering in time: what it holds now decides.
    const tagBRONTEL_BIGSCREENCFG struWritten = struJoin;
    s_pfnPause(CONFIRM_PAUSE_MS);
    // The same buffer receives the read, so the copy of what was written has to be taken before
    // this line.
    ZeroJoin(struJoin);
    if (!ReadJoin(iLoginId, iChannel, struJoin)) {
        LogFailure(pszReadFailed);
        return false;
    }
    if (!SameJoin(struWritten, struJoin, bCompareFormats)) {
        qCDebug(lcTvwall, "[Vistrel][BigScreenCtrl]the device holds another configuration on channel %d", iChannel);
        return false;
    }
    if (pbConfirmed) *pbConfirmed = true;
    return true;
}

// ---- Matrix big screens ---------------------------------------------------------------------------------------------

bool CBigScreenCtrl::SetDecoderJoinConfig_Matrix(int iMatrixKey, int iScreenNo, const tagRowColumn& struRowColumn,
                                                 const std::vector<tagBRONTEL_SINGLESCREENCFG>& vecSingleScreenCfg,
                                                 int* piMainSlot, int* piMainChannel, int* piOutputNo)
{
    // The main slot and channel are read as input and written back as results, so both pointers
    // are required; piOutputNo may be null.
    if (iScreenNo < 0 || !piMainSlot || !piMainChannel) return false;
    // The record holds a fixed number of cells; a longer list is refused.
    if (vecSingleScreenCfg.size() > MAX_BIGSCREENNUM) return false;
    tagBRONTEL_BIGSCREENCFG struJoin;
    ZeroJoin(struJoin);
    struJoin.byUseFlag = 1;
    struJoin.byRows = static_cast<uint8_t>(struRowColumn.iRow);
    struJoin.byColumns = static_cast<uint8_t>(struRowColumn.iColumn);
    struJoin.byMainSource = static_cast<uint8_t>(*piMainSlot & 0xFF);

    const int iLoginId = LoginMatrix(iMatrixKey);
    if (iLoginId < 0) return false;
    CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, hMatrix) || hMatrix.Empty()) return false;
    // This ability byte chooses who names the main slot: with 0 the caller's slot is used and its
    // board is set up first, otherwise the record goes out with 0xFF in its place. A board that
    // cannot be set up ends the call before the join is written.
    if (hMatrix->GetAbilityByte24987() == 0) {
        // The matrix decodes the big screen on a main board.
        if (!SetMainSlotDisplay(iMatrixKey, *piMainSlot, *piMainChannel, false)) return false;
    } else {
        struJoin.byMainSource = 0xFF;
    }
    CopyCells(struJoin, vecSingleScreenCfg);

    bool bConfirmed = false;
    if (!WriteJoin(iLoginId, iScreenNo, struJoin,
                   "[Vistrel][BigScreenCtrl]SetDecoderJoinConfig_Matrix faild:BRONTEL_SetDVRConfig,lastError:",
                   "[Vistrel][BigScreenCtrl]SetDecoderJoinConfig_Matrix faild:BRONTEL_GetDVRConfig,lastError:", false,
                   &bConfirmed))
        return false;
    // After a confirmed write struJoin already is the device's record. Otherwise it still holds
    // what was sent, where the main output is zero, so it has to be read.
    if (!bConfirmed) {
        // What the device made of the join: its main slot and output.
        ZeroJoin(struJoin);
        if (!ReadJoin(iLoginId, iScreenNo, struJoin)) {
            LogFailure("[Vistrel][BigScreenCtrl]SetDecoderJoinConfig_Matrix faild:BRONTEL_GetDVRConfig,lastError:");
            return false;
        }
    }

    *piMainSlot = struJoin.byMainSource;
    int iOutputNo = struJoin.byMainOutputNo;
    // An output number of 0 means the record names none, and the first output of the main slot
    // stands in. This uses *piMainSlot as just updated from the device, not the slot the caller
    // passed.
    if (iOutputNo == 0) iOutputNo = hMatrix->GetSlotFirstOutputNo(*piMainSlot);
    if (piOutputNo) *piOutputNo = iOutputNo;
    // The caller's channel is kept, except that 0 becomes 1; the manager entry below stores the
    // adjusted value.
    if (*piMainChannel == 0) *piMainChannel = 1;

    // A matrix entry carries the matrix key and a decoder key of 0; SetDecoderJoinConfig_Decoder
    // fills the two the other way round.
    tagDeviceBigScreenInfo struEntry;
    struEntry.bState = true;
    struEntry.uMatrixLsh = iMatrixKey;
    struEntry.uDecLsh = 0;
    struEntry.uScreenIndex = iScreenNo;
    struEntry.uValue1 = *piMainChannel;
    struEntry.uOutputNo = iOutputNo;
    // The record is stored as raw bytes, so struJoinInfo must be at least as large as
    // tagBRONTEL_BIGSCREENCFG. Check this when either type changes.
    std::memcpy(struEntry.struJoinInfo, &struJoin, sizeof(struJoin));
    // A matrix without a big-screen manager is no failure, because the join already stands on the
    // device.
    if (CBigScreenMgr_Matrix* pMgr = hMatrix->GetBigScreenMgr()) pMgr->AddDeviceBigScreen(struEntry);
    return true;
}

bool CBigScreenCtrl::SetMainSlotDisplay(int iMatrixKey, int iSlot, int iChannel, bool bClear)
{
    HDecoder hBoard;
    // The board in the slot is treated as a decoder of its own, and the setting goes to its first
    // output. An empty slot or a board without outputs gives false.
    if (!CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(iMatrixKey, iSlot, hBoard) || hBoard.Empty()) return false;
    CHandle<Korvane::CDecOutput> hOutput = hBoard->GetOutputAt(0);
    if (hOutput.Empty()) return false;
    std::vector<tagDecRcInfo> vecRc;
    // Setting sends one slot and channel pair with a final argument of 1. Clearing sends an empty
    // list with 0 and ignores iChannel.
    if (!bClear) {
        tagDecRcInfo struRc;
        struRc.iSlotNo = iSlot;
        struRc.iDecChan = iChannel;
        vecRc.push_back(struRc);
    }
    return Korvane::CTvwallCtrl::GetInstance()->SetDecoderOutputConfig(hBoard, hOutput->GetOutputData().uOutputNo,
                                                                       vecRc, bClear ? 0 : 1);
}

bool CBigScreenCtrl::ClearJoinConfig_Matrix(int iMatrixKey, int iScreenNo)
{
    if (iMatrixKey < 0 || iScreenNo < 0) return false;
    const int iLoginId = LoginMatrix(iMatrixKey);
    if (iLoginId < 0) return false;
    CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iMatrixKey, hMatrix) || hMatrix.Empty()) return false;

    tagBRONTEL_BIGSCREENCFG struJoin;
    ZeroJoin(struJoin);
    if (!ReadJoin(iLoginId, iScreenNo, struJoin)) {
        LogFailure("[Vistrel][BigScreenCtrl][ClearJoinConfig_Matrix]faild-BRONTEL_GetDVRConfig,lastError:");
        return false;
    }
    // The caller does not know the main slot, so it is taken from the device's record. Only the
    // use flag is changed after that; the other fields go back as they were read.
    const int iMainSlot = struJoin.byMainSource;
    struJoin.byUseFlag = 0;
    if (!BRONTEL_SetDVRConfig(iLoginId, BRONTEL_SET_BIGSCREEN_CFG, iScreenNo, &struJoin, sizeof(struJoin))) {
        // The screen is still joined on the device: its entry stays.
        LogFailure("[Vistrel][BigScreenCtrl][ClearJoinConfig_Matrix]faild-[BRONTEL_SetDVRConfig],lastError:");
        return false;
    }
    // The board is cleared only once the screen is no longer joined. Its result is not checked, so
    // the manager entry is removed in either case.
    if (hMatrix->GetAbilityByte24987() == 0) SetMainSlotDisplay(iMatrixKey, iMainSlot, 0, true);
    if (CBigScreenMgr_Matrix* pMgr = hMatrix->GetBigScreenMgr()) pMgr->RemoveDeviceBigScreen(iScreenNo);
    return true;
}

// True means that the record was read, not that the screen is joined: a screen whose use flag is 0
// also gives true.
bool CBigScreenCtrl::GetJoinScreenInfo_Matrix(int iMatrixKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin)
{
    if (!pJoin) return false;
    const int iLoginId = LoginMatrix(iMatrixKey);
    if (iLoginId < 0) return false;
    if (!ReadJoin(iLoginId, iScreenNo, *pJoin)) {
        LogFailure("[Vistrel][BigScreenCtrl]GetJoinScreenInfo_Matrix faild:BRONTEL_GetDVRConfig,lastError:");
        return false;
    }
    return true;
}

bool CBigScreenCtrl::GetAllJoinScreenInfo_Matrix(int iMatrixKey, std::map<int, tagBRONTEL_BIGSCREENCFG>& mapJoins)
{
    // Checked before the map is cleared, so without a login the caller keeps its old content and
    // can tell that case from an empty result.
    if (LoginMatrix(iMatrixKey) < 0) return false;
    mapJoins.clear();
    for (int iScreen = 0; iScreen < kMatrixScreens; ++iScreen) {
        tagBRONTEL_BIGSCREENCFG struJoin;
        std::memset(&struJoin, 0, sizeof(struJoin));
        // A screen that cannot be read is left out of the map and the scan goes on, so the keys
        // may have gaps.
        if (GetJoinScreenInfo_Matrix(iMatrixKey, iScreen, &struJoin)) mapJoins[iScreen] = struJoin;
    }
    return true;
}

// ---- Decoder big screens --------------------------------------------------------------------------------------------

bool CBigScreenCtrl::SetDecoderJoinConfig_Decoder(const MONITORINFO_ID& struBigScreenID, int iScreenNo,
                                                  const tagRowColumn& struRowColumn,
                                                  const std::vector<tagBRONTEL_SINGLESCREENCFG>& vecSingleScreenCfg,
                                                  int* piMainChannel, int* piOutputNo, int* piError)
{
    if (iScreenNo < 0 || vecSingleScreenCfg.size() > MAX_BIGSCREENNUM) return false;
    tagBRONTEL_BIGSCREENCFG struJoin;
    ZeroJoin(struJoin);
    struJoin.byUseFlag = 1;
    struJoin.byRows = static_cast<uint8_t>(struRowColumn.iRow);
    struJoin.byColumns = static_cast<uint8_t>(struRowColumn.iColumn);
    // Replaced below by the channel from the output's display configuration before the record is
    // sent.
    struJoin.byMainSource = 1;

    std::unique_ptr<MonitorInfo_Base> pInfo = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struBigScreenID);
    if (!pInfo) return false;
    int iDecoderKey = -1;
    int iOutputNo = -1;
    // The monitor's two bind keys are the decoder key and the output number. Both must be present
    // and not negative, or there is no device to ask.
    if (!pInfo->GetBindKey1(iDecoderKey) || !pInfo->GetBindKey2(iOutputNo) || iDecoderKey < 0 || iOutputNo < 0)
        return false;
    HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    const int iLoginId = LoginDecoder(iDecoderKey);
    if (iLoginId < 0) return false;

    BRONTEL_OUTPUT_DISPLAY_CFG struDisplay;
    std::memset(&struDisplay, 0, sizeof(struDisplay));
    if (!BRONTEL_MatrixGetDisplayCfg_V41(iLoginId, static_cast<unsigned int>(iOutputNo), &struDisplay)) {
        LogFailure(
            "[Vistrel][BigScreenCtrl]SetDecoderJoinConfig_Decoder faild:BRONTEL_MatrixGetDisplayCfg_V41,"
            "lastError:");
        return false;
    }
    // The output's first joined channel becomes the main source of the big screen. The two formats
    // are copied from the same display configuration, so the join is written with those the output
    // has now.
    const int iMainChannel = struDisplay.byJoinedChannel[0];
    struJoin.byMainSource = static_cast<uint8_t>(iMainChannel);
    struJoin.byVideoFormat = struDisplay.byVideoFormat;
    struJoin.dwDisplayFormat = struDisplay.dwDisplayFormat;
    // Handed out before the test for 0, so the caller gets the channel and output even when the
    // call fails there.
    if (piMainChannel) *piMainChannel = iMainChannel;
    if (piOutputNo) *piOutputNo = iOutputNo;
    if (iMainChannel == 0) {
        // Set only when the output has no joined channel. The other failures leave *piError
        // untouched, so the caller must initialise it to tell them apart.
        if (piError) *piError = -1;
        return false;
    }
    CopyCells(struJoin, vecSingleScreenCfg);
    // No confirmation flag is needed here, because the main channel and output are already known
    // from the display configuration and no second read follows.
    if (!WriteJoin(iLoginId, DecoderScreenChannel(hDecoder, iScreenNo), struJoin,
                   "[Vistrel][BigScreenCtrl][SetDecoderJoinConfig_Decoder] faild:BRONTEL_SetDVRConfig,lastError:",
                   "[Vistrel][BigScreenCtrl]SetDecoderJoinConfig_Decoder faild:BRONTEL_GetDVRConfig,lastError:", false,
                   nullptr))
        return false;

    tagDeviceBigScreenInfo struEntry;
    struEntry.bState = true;
    struEntry.uMatrixLsh = 0;
    struEntry.uDecLsh = iDecoderKey;
    struEntry.uScreenIndex = iScreenNo;
    // The entry stores the channel read from the display configuration, where the matrix version
    // stores the caller's channel.
    struEntry.uValue1 = iMainChannel;
    struEntry.uOutputNo = iOutputNo;
    std::memcpy(struEntry.struJoinInfo, &struJoin, sizeof(struJoin));
    if (CBigScreenMgr_Decoder* pMgr = hDecoder->GetBigScreenMgr()) pMgr->AddDeviceBigScreen(struEntry);
    return true;
}

bool CBigScreenCtrl::ClearJoinConfig_Decoder(int iDecoderKey, int iScreenNo)
{
    if (iDecoderKey < 0 || iScreenNo < 0) return false;
    HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    const int iLoginId = LoginDecoder(iDecoderKey);
    if (iLoginId < 0) return false;
    // The read and the write must address the same channel, so it is worked out once for both.
    const int iChannel = DecoderScreenChannel(hDecoder, iScreenNo);
    tagBRONTEL_BIGSCREENCFG struJoin;
    ZeroJoin(struJoin);
    if (!ReadJoin(iLoginId, iChannel, struJoin)) {
        LogFailure("[Vistrel][BigScreenCtrl][ClearJoinConfig_Decoder]faild-BRONTEL_GetDVRConfig,lastError:");
        return false;
    }
    // Only the use flag changes; rows, columns and cells go back as the device reported them.
    struJoin.byUseFlag = 0;
    if (!BRONTEL_SetDVRConfig(iLoginId, BRONTEL_SET_BIGSCREEN_CFG, iChannel, &struJoin, sizeof(struJoin))) {
        LogFailure("[Vistrel][BigScreenCtrl][ClearJoinConfig_Decoder]faild-[BRONTEL_SetDVRConfig],lastError:");
        return false;
    }
    // Reached only after the device took the write, so a failed clear keeps the entry. The manager
    // is given the screen number, not the device channel.
    if (CBigScreenMgr_Decoder* pMgr = hDecoder->GetBigScreenMgr()) pMgr->RemoveDeviceBigScreen(iScreenNo);
    return true;
}

// Reads the record on the decoder's converted channel. As with the matrix version, true says
// nothing about whether the screen is in use.
bool CBigScreenCtrl::GetJoinScreenInfo(int iDecoderKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin)
{
    if (!pJoin) return false;
    HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    const int iLoginId = LoginDecoder(iDecoderKey);
    if (iLoginId < 0) return false;
    if (!ReadJoin(iLoginId, DecoderScreenChannel(hDecoder, iScreenNo), *pJoin)) {
        LogFailure("[Vistrel][BigScreenCtrl]GetJoinScreenInfo faild:BRONTEL_GetDVRConfig,lastError:");
        return false;
    }
    return true;
}

bool CBigScreenCtrl::ModifyDecoderScreenInfo(int iDecoderKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin)
{
    // The whole record is written as passed, so any field the caller left at zero is sent as zero.
    // WriteJoin may also replace *pJoin with what the device reports, even when the call then
    // returns false.
    if (!pJoin || iScreenNo < 0) return false;
    HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return false;
    const int iLoginId = LoginDecoder(iDecoderKey);
    if (iLoginId < 0) return false;
    // What the modify changes (the formats) must also be what the device holds after a confirming read.
    return WriteJoin(iLoginId, DecoderScreenChannel(hDecoder, iScreenNo), *pJoin,
                     "[Vistrel][BigScreenCtrl][ModifyDecoderScreenInfo] faild:BRONTEL_SetDVRConfig,lastError:",
                     "[Vistrel][BigScreenCtrl]ModifyDecoderScreenInfo faild:BRONTEL_GetDVRConfig,lastError:", true,
                     nullptr);
}

// ---- Rove windows ---------------------------------------------------------------------------------------------------

bool CBigScreenCtrl::ReadWindows(int iLoginId, int iScreenNo, uint32_t uSizeWord, BRONTEL_ALLWINCFG& struWindows,
                                 const char* pszReadFailed)
{
    // Slots the device does not fill stay at byEnable 0, and FindWindowByLayer passes over those.
    std::memset(&struWindows, 0, sizeof(struWindows));
    struWindows.dwSize = uSizeWord;
    unsigned int uReturned = 0;
    if (!BRONTEL_GetDVRConfig(iLoginId, BRONTEL_GET_ALLWINCFG, iScreenNo, &struWindows, sizeof(struWindows),
                              &uReturned)) {
        LogFailure(pszReadFailed);
        return false;
    }
    return true;
}

bool CBigScreenCtrl::WriteWindow(int iLoginId, int iScreenNo, const BRONTEL_WINCFG& struWindow,
                                 const char* pszWriteFailed)
{
    // Sends a single window record. Unlike WriteJoin it makes no confirming read, so any error is
    // a failure at once.
    if (!BRONTEL_SetDVRConfig(iLoginId, BRONTEL_SET_WINCFG, iScreenNo, &struWindow, sizeof(struWindow))) {
        LogFailure(pszWriteFailed);
        return false;
    }
    return true;
}

int CBigScreenCtrl::FindWindowByLayer(const BRONTEL_ALLWINCFG& struWindows, int iLayerIndex)
{
    for (int i = 0; i < BRONTEL_ALLWINCFG_WINDOWS; ++i) {
        const BRONTEL_WINCFG& window = struWindows.struWinCfg[i];
        // Slots that are not enabled are skipped whatever layer they carry. If several open
        // windows share the layer, the first in the device's order is taken; with none the result
        // is -1.
        if (window.byEnable == 1 && window.byLayerIdx == iLayerIndex) return i;
    }
    return -1;
}

bool CBigScreenCtrl::GetRoveScreenInfo(int iMatrixKey, int iScreenNo, BRONTEL_ALLWINCFG* pWindows)
{
    if (!pWindows) return false;
    const int iLoginId = LoginMatrix(iMatrixKey);
    if (iLoginId < 0) return false;
    // Only the size is set here; unlike ReadWindows this does not clear the rest of the caller's
    // buffer first.
    pWindows->dwSize = sizeof(*pWindows);
    unsigned int uReturned = 0;
    if (!BRONTEL_GetDVRConfig(iLoginId, BRONTEL_GET_ALLWINCFG, iScreenNo, pWindows, sizeof(*pWindows), &uReturned)) {
        LogFailure("[Vistrel][BigScreenCtrl]GetRoveScreenInfo faild:BRONTEL_GetDVRConfig,lastError:");
        return false;
    }
    return true;
}

bool CBigScreenCtrl::OpenRoveWindow(int iMatrixKey, int iScreenNo, int iInputIndex, int iLayerIndex,
                                    const QRect& rectWindow, const QRect& rectBigScreen)
{
    // Inputs count from 1 and layers from 0. Both are stored in one byte, so callers must stay at
    // or below 255: 256 would be sent as 0.
    if (iScreenNo < 0 || iInputIndex < 1 || iLayerIndex < 0) return false;
    const int iLoginId = LoginMatrix(iMatrixKey);
    if (iLoginId < 0) return false;
    BRONTEL_WINCFG struWindow;
    std::memset(&struWindow, 0, sizeof(struWindow));
    struWindow.dwSize = sizeof(struWindow);
    struWindow.byEnable = 1;
    struWindow.byInputIdx = static_cast<uint8_t>(iInputIndex & 0xFF);
    struWindow.byLayerIdx = static_cast<uint8_t>(iLayerIndex & 0xFF);
    struWindow.wLeft = Low16(rectWindow.left());
    struWindow.wTop = Low16(rectWindow.top());
    struWindow.wWidth = Low16(rectWindow.width());
    struWindow.wHeight = Low16(rectWindow.height());
    // The big screen's size goes along as the base for the window's numbers: a window 480 wide on
    // a base of 1920 covers a quarter of the width.
    struWindow.wBaseHeight = Low16(rectBigScreen.height());
    struWindow.wBaseWidth = Low16(rectBigScreen.width());
    return WriteWindow(iLoginId, iScreenNo, struWindow,
                       "[Vistrel][BigScreenCtrl][OpenRoveWindow]faild-[BRONTEL_SetDVRConfig],lastError:");
}

bool CBigScreenCtrl::MoveRoveWindow(int iMatrixKey, int iScreenNo, int iLayerIndex, const QRect& rectWindow,
                                    const QRect& rectBigScreen)
{
    if (iScreenNo < 0 || iLayerIndex < 0) return false;
    const int iLoginId = LoginMatrix(iMatrixKey);
    if (iLoginId < 0) return false;
    BRONTEL_ALLWINCFG struWindows;
    if (!ReadWindows(iLoginId, iScreenNo, sizeof(struWindows), struWindows,
                     "[Vistrel][BigScreenCtrl][MoveRoveWindow]faild-[BRONTEL_GetDVRConfig],lastError:"))
        return false;
    const int iIndex = FindWindowByLayer(struWindows, iLayerIndex);
    if (iIndex < 0) return false;
    // Working on the device's own record keeps the window's input and layer; only its rectangle
    // and the base size are replaced.
    BRONTEL_WINCFG struWindow = struWindows.struWinCfg[iIndex];
    struWindow.wLeft = Low16(rectWindow.left());
    struWindow.wTop = Low16(rectWindow.top());
    struWindow.wWidth = Low16(rectWindow.width());
    struWindow.wHeight = Low16(rectWindow.height());
    struWindow.wBaseHeight = Low16(rectBigScreen.height());
    struWindow.wBaseWidth = Low16(rectBigScreen.width());
    return WriteWindow(iLoginId, iScreenNo, struWindow,
                       "[Vistrel][BigScreenCtrl][MoveRoveWindow]faild-[BRONTEL_SetDVRConfig],lastError:");
}

bool CBigScreenCtrl::ClearRoveWindowByLayerIdex(int iMatrixKey, int iScreenNo, int iLayerIndex)
{
    if (iScreenNo < 0 || iLayerIndex < 0) return false;
    const int iLoginId = LoginMatrix(iMatrixKey);
    if (iLoginId < 0) return false;
    BRONTEL_ALLWINCFG struWindows;
    if (!ReadWindows(iLoginId, iScreenNo, sizeof(struWindows), struWindows,
                     "[Vistrel][BigScreenCtrl][ClearRoveWindowByLayerIdex]faild-[BRONTEL_GetDVRConfig],lastError:"))
        return false;
    const int iIndex = FindWindowByLayer(struWindows, iLayerIndex);
    if (iIndex < 0) return false;
    // The record goes back as it was read except for the enable flag. The layers of the other
    // windows are not renumbered.
    BRONTEL_WINCFG struWindow = struWindows.struWinCfg[iIndex];
    struWindow.byEnable = 0;
    return WriteWindow(iLoginId, iScreenNo, struWindow,
                       "[Vistrel][BigScreenCtrl][ClearRoveWindowByLayerIdex]faild-[BRONTEL_SetDVRConfig],lastError:");
}

bool CBigScreenCtrl::RaiseRoveWindow(int iMatrixKey, int iScreenNo, int iLayerIndex)
{
    if (iScreenNo < 0 || iLayerIndex < 0) return false;
    const int iLoginId = LoginMatrix(iMatrixKey);
    if (iLoginId < 0) return false;
    BRONTEL_ALLWINCFG struWindows;
    if (!ReadWindows(iLoginId, iScreenNo, sizeof(struWindows), struWindows,
                     "[Vistrel][BigScreenCtrl][RaiseRoveWindow]faild-[BRONTEL_GetDVRConfig],lastError:"))
        return false;
    const int iSelected = FindWindowByLayer(struWindows, iLayerIndex);
    if (iSelected < 0) {
        qCDebug(lcTvwall,
                "[Vistrel][BigScreenCtrl][RaiseRoveWindow]faild-GetSelect LayIndex Faild, there hasn't "
                "avaiable input decinfo");
        return false;
    }

    // The windows that take part: open, showing an input, at or above the layer.
    auto takesPart = [iLayerIndex](const BRONTEL_WINCFG& window) {
        // Inputs 0 and 255 do not count as showing a picture. Windows below the layer are left
        // out, so they keep their numbers.
        return window.byEnable == 1 && window.byInputIdx >= 1 && window.byInputIdx <= 254 &&
               window.byLayerIdx >= iLayerIndex;
    };
    // The top layer as the device lists it; the window is on top when no other window reaches it.
    int iTop = -1;
    bool bAlone = true;
    for (int i = 0; i < BRONTEL_ALLWINCFG_WINDOWS; ++i) {
        const BRONTEL_WINCFG& window = struWindows.struWinCfg[i];
        if (!takesPart(window)) continue;
        if (window.byLayerIdx > iTop) {
            iTop = window.byLayerIdx;
            // A higher layer starts the test afresh: the window counts as alone on top only if it
            // is the one that set the new maximum.
            bAlone = i == iSelected;
        } else if (window.byLayerIdx == iTop) {
            bAlone = false;
        }
    }
    // A window that is alone on the top layer needs no write. If another window shares that layer,
    // the loop below still runs: with both on 3, the raised one stays on 3 and the other goes to
    // 2.
    if (iTop <= iLayerIndex && bAlone) return true;

    for (int i = 0; i < BRONTEL_ALLWINCFG_WINDOWS; ++i) {
        // A copy is edited, so the list keeps the layers as they were read and each window is
        // judged by its old layer.
        BRONTEL_WINCFG struWindow = struWindows.struWinCfg[i];
        if (!takesPart(struWindow)) continue;
        qCDebug(lcTvwall,
                "[Vistrel][BigScreenCtrl][RaiseRoveWindow]BRONTEL_GetDVRConfig(BRONTEL_GET_ALLWINCFG):"
                "struallWinCfg.struWinCfg[%d].byInputIdx=%d,\t\t\tstruallWinCfg.struWinCfg[%d].byLayerIdx=%d",
                i, struWindow.byInputIdx, i, struWindow.byLayerIdx);
        // The raised window takes the top layer and the others taking part move down by one.
        // Raising layer 2 among 2, 3 and 4 gives 4, 2 and 3, so the layers from 2 to 4 are used
        // again without a gap.
        if (i == iSelected)
            struWindow.byLayerIdx = static_cast<uint8_t>(iTop);
        else if (struWindow.byLayerIdx > 0)
            struWindow.byLayerIdx = static_cast<uint8_t>(struWindow.byLayerIdx - 1);
        if (!WriteWindow(iLoginId, iScreenNo, struWindow,
                         "[Vistrel][BigScreenCtrl][RaiseRoveWindow]faild-[BRONTEL_SetDVRConfig],lastError:"))
            return false;
        MONITORINFO_ID struRoveID;
        // The monitor information counts inputs from 0 and the device from 1. The range test in
        // takesPart guarantees at least 1 here, so the result cannot be negative.
        if (CMonitorInfoMgr::GetInstance()->FindRoveMonitorOnScreen(iMatrixKey, iScreenNo, struWindow.byInputIdx - 1,
                                                                    struRoveID)) {
            // Runs after the device took the new layer and stores that layer, not iScreenNo, in
            // the rove monitor's information. A window without such information is passed over and
            // the loop goes on.
            if (std::unique_ptr<RoveMointorInfo> pRove =
                    CMonitorInfoMgr::GetInstance()->CreateRoveMonitorInfo(struRoveID))
                pRove->SetScreenNo(struWindow.byLayerIdx);
        }
    }
    return true;
}
