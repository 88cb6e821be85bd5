/*
 * Carries out the commands of wall monitors on decoders: showing and cycling streams, sound,
 * display, logo, picture and PTZ control, and the settings of outputs. For a window command, the
 * monitor id is resolved to a decoder, output and window, the decoder is logged in, and then the
 * output's display configuration tells which decode channel feeds the window and which login
 * reaches it. Where an operation records a result in the monitor, it does so after the device has
 * accepted the command. Operations return a bool and share one stored error code, cleared at the
 * start of each, so a caller has to read it before the next call.
 */
#include "tvwall/control/CTvwallCtrl.h"

#include "devices/CDecoderMgr.h"
#include "foundation/CError.h"
#include "foundation/ClientLanguageMgr.h"
#include "foundation/Functional.h"
#include "tvwall/LogCategory.h"
#include "tvwall/control/CRecordWipe.h"
#include "tvwall/control/IHostDecodeSources.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace Korvane {

namespace {

// Where the device part of a stream source begins: the monitor keeps that part as the window's source.
const size_t kDevicePartAt = offsetof(BRONTEL_STREAM_SOURCE, sDeviceAddress);
// The kept part runs from sDeviceAddress to the end of the source; whatever lies before that field
// is not kept.
const size_t kDevicePartLen = BRONTEL_STREAM_SOURCE_SIZE - kDevicePartAt;
// Every byte from sUserName to the end counts as credentials and is blanked before the monitor
// gets the copy, so a field placed behind sUserName would be blanked as well.
const size_t kCredentialsAt = offsetof(BRONTEL_STREAM_SOURCE, sUserName);
const size_t kCredentialsLen = BRONTEL_STREAM_SOURCE_SIZE - kCredentialsAt;
// XGA, 1024 x 768 at 60 Hz.
const uint32_t kDefaultDisplayFormat = 1024u * 65536u + 768u * 128u + 60u;
// Bounds the per-window arrays of a display record: a list of 36 channels is accepted, one of 37
// is refused.
const int kDisplayWindows = 36;

// The monitor receives both records as raw bytes with a length, so a change in either size has to
// stop the build here.
static_assert(kDevicePartLen == MonitorInfoData::EXT_DATA_LEN, "the monitor keeps the device part of a source");
static_assert(sizeof(BRONTEL_CYCLE_DECODE_LIST) == MonitorInfoData::LAYOUT_DATA_LEN, "the monitor keeps the list");

// The result is empty when the monitor is not registered. Operations that record a result fetch
// the monitor again after the device call instead of holding it across, so each of these uses
// needs its own null test.
std::unique_ptr<MonitorInfo_Base> Registered(const MONITORINFO_ID& struID)
{
    return CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struID);
}

// Windows count from 0. This test guards the indexing of the per-window arrays and also rejects
// the -1 that callers use for a window not yet known.
bool IsWindow(int iWindow)
{
    return iWindow >= 0 && iWindow < CTvwallCtrl::WINDOW_COUNT;
}

}  // namespace

CTvwallCtrl::CTvwallCtrl() = default;

CTvwallCtrl::~CTvwallCtrl() = default;

// Stores which device the window shows, without the login to it. The credentials are blanked in a
// local copy, so the caller's source stays complete, and the copy is wiped on leaving even if
// storing it throws.
void CTvwallCtrl::KeepDecodeSource(MonitorInfo_Base& info, const BRONTEL_STREAM_SOURCE& struSource)
{
    unsigned char abyPart[kDevicePartLen];
    CRecordWipe wipe(abyPart, sizeof(abyPart));
    std::memcpy(abyPart, reinterpret_cast<const unsigned char*>(&struSource) + kDevicePartAt, kDevicePartLen);
    // kCredentialsAt counts from the start of the whole source, while abyPart begins at
    // kDevicePartAt, so the difference is the place of the user name inside the copy.
    std::memset(abyPart + (kCredentialsAt - kDevicePartAt), 0, kCredentialsLen);
    info.SetExtData(abyPart, sizeof(abyPart));
}

// Works on a copy because the caller's list is const and still carries the logins. User name and
// password are blanked in every entry, used or not, before the list is handed to the monitor.
void CTvwallCtrl::KeepCycleList(MonitorInfo_Base& info, const BRONTEL_CYCLE_DECODE_LIST& struList)
{
    std::unique_ptr<BRONTEL_CYCLE_DECODE_LIST> pCopy(new BRONTEL_CYCLE_DECODE_LIST(struList));
    // Declared after pCopy and therefore destroyed before it, so the memory is wiped while it is
    // still allocated.
    CRecordWipe wipe(pCopy.get(), sizeof(*pCopy));
    for (BRONTEL_STREAM_SOURCE& entry : pCopy->struEntries) {
        std::memset(entry.sUserName, 0, sizeof(entry.sUserName));
        std::memset(entry.sPassword, 0, sizeof(entry.sPassword));
    }
    info.SetLayoutData(pCopy.get(), sizeof(*pCopy));
}

// Operations call this first. Without it a code left by an earlier call could be taken for the
// result of this one, which matters most to HasStoredCode.
void CTvwallCtrl::ResetError()
{
    SetErrorCode(0, 0, 0);
}

// Module and sub-code are packed into one value by MakeErrorModule, so both are compared in a
// single test, followed by the code itself.
bool CTvwallCtrl::HasStoredCode(int iSubCode, int iCode) const
{
    return GetErrorModule() == MakeErrorModule(MODULE, static_cast<unsigned>(iSubCode)) &&
           GetErrorCode() == static_cast<uint32_t>(iCode);
}

// Has to run directly after the failed call, since it reads the library's last error and a further
// library call could replace that. The forms differ only in where the text has brackets. The error
// is returned so that callers can also store it under SUB_DEVICE.
unsigned int CTvwallCtrl::LogFailure(LogForm form, const char* pszOperation, const char* pszStep)
{
    const unsigned int uError = BRONTEL_GetLastError();
    const int iError = static_cast<int>(uError);
    switch (form) {
        case enumFormA:
            qCDebug(lcTvwall, "[Vistrel][TvwallCtrl]%s faild:%s,lastError:%d", pszOperation, pszStep, iError);
            break;
        case enumFormB:
            qCDebug(lcTvwall, "[Vistrel][TvwallCtrl]%s faild:[%s],lastError:%d", pszOperation, pszStep, iError);
            break;
        case enumFormC:
            qCDebug(lcTvwall, "[Vistrel][TvwallCtrl][%s] faild:[%s],lastError:%d", pszOperation, pszStep, iError);
            break;
    }
    return uError;
}

// Turns a CError thrown by the login into a plain false, so callers have one kind of failure to
// handle. Other exceptions pass through.
bool CTvwallCtrl::LoginDecoder(CHandle<CDecoder>& hDecoder)
{
    if (hDecoder.Empty()) return false;
    try {
        return hDecoder->Login();
    } catch (const CError&) {
        return false;
    }
}

// Clears the record before the read, so no field holds leftovers of the caller's stack. The size
// word is the caller's choice: the sound operations pass the size of the record, the others here
// pass 0.
bool CTvwallCtrl::ReadDisplayCfg(int iLoginId, int iOutputNo, uint32_t uSizeWord, BRONTEL_OUTPUT_DISPLAY_CFG& struCfg)
{
    std::memset(&struCfg, 0, sizeof(struCfg));
    struCfg.dwSize = uSizeWord;
    return BRONTEL_MatrixGetDisplayCfg_V41(iLoginId, static_cast<unsigned int>(iOutputNo), &struCfg);
}

// ---- The monitor's decoder, output and window ------------------------------------------------------------------

bool CTvwallCtrl::GetMonitorRegion(const MONITORINFO_ID& struID, CHandle<CDecoder>& hDecoder,
                                   CHandle<CDecOutput>& hOutput, int* piWindow)
{
    // A monitor is bound to its decoder by the first key and to the output by the second. Both
    // must be present and not negative, and both objects must be found, or the whole lookup fails.
    std::unique_ptr<MonitorInfo_Base> pInfo = Registered(struID);
    if (!pInfo) return false;
    int iDecoderKey = -1;
    int iOutputNo = -1;
    if (!pInfo->GetBindKey1(iDecoderKey) || !pInfo->GetBindKey2(iOutputNo)) return false;
    if (iDecoderKey < 0 || iOutputNo < 0) return false;
    CHandle<CDecoder> hFound = CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hFound.Empty()) return false;
    CHandle<CDecOutput> hFoundOutput;
    if (!hFound->FindOutputByNo(iOutputNo, hFoundOutput) || hFoundOutput.Empty()) return false;
    int iWindow = 0;
    // Only a monitor that uses a selected window has one to read; the others work on window 0. The
    // number is not checked against the range here, so callers test it with IsWindow before using
    // it.
    if (pInfo->UsesSelectedWindow() && !pInfo->GetParam4(iWindow)) return false;
    // The results are assigned after the last test, so a failed lookup leaves the caller's handles
    // and window as they were.
    hDecoder = hFound;
    hOutput = hFoundOutput;
    if (piWindow) *piWindow = iWindow;
    return true;
}

// Finds the decode channel that feeds a window, with its slot and the login through which it is
// driven. The three results are optional and may be null.
bool CTvwallCtrl::GetDecJoinChanInfo(const MONITORINFO_ID& struID, CHandle<CDecoder>& hDecoder,
                                     CHandle<CDecOutput>& hOutput, int iWindow, int* piSlot, int* piChannel,
                                     int* piLoginId)
{
    // The decoder must be logged in before this call, because its user id is used for the read
    // below. FindWindow sees to that for its callers.
    if (hDecoder.Empty() || hOutput.Empty() || !hDecoder->IsLogin()) return false;
    // From here on a failure leaves 0 in the results instead of values from an earlier call.
    if (piSlot) *piSlot = 0;
    if (piChannel) *piChannel = 0;
    if (piLoginId) *piLoginId = 0;

    const tagDecoderData struDecoder = hDecoder->GetDecoderData();
    int iChannel = 0;
    int iSlot = 0;
    if (struID.enumInfoType == nameMonitorInfoData::enumRoveMonitor) {
        // A rove window is fed by its own input; the output's windows do not matter.
        std::unique_ptr<MonitorInfo_Base> pInfo = Registered(struID);
        if (!pInfo || !dynamic_cast<RoveMointorInfo*>(pInfo.get())) return false;
        if (!pInfo->GetValue(iChannel)) return false;
        // Taking the decoder's own slot keeps the search for another board below from starting, so
        // a rove window stays on this login.
        iSlot = struDecoder.uSlotNum;
    } else {
        if (!IsWindow(iWindow)) return false;
        BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
        if (!ReadDisplayCfg(hDecoder->GetUserID(), hOutput->GetOutputData().uOutputNo, 0, struCfg)) {
            LogFailure(enumFormA, "GetDecJoinChanInfo", "BRONTEL_MatrixGetDisplayCfg_V41");
            return false;
        }
        // The display configuration keeps channel and slot per window in parallel arrays, so both
        // are read with the same index.
        iChannel = struCfg.byJoinedChannel[iWindow];
        iSlot = struCfg.byWindowSlot[iWindow];
    }
    // A number below the decoder's first decode channel means that nothing is joined to the
    // window. With a first channel of 1, a joined channel of 0 ends here, and ERROR_NO_CHANNEL
    // lets MonitorRegionStartShow tell this failure from the others.
    if (iChannel < static_cast<int>(hDecoder->GetStartDecChanNo())) {
        SetErrorCode(MODULE, SUB_LOCAL, ERROR_NO_CHANNEL);
        return false;
    }
    int iLoginId = hDecoder->GetUserID();
    // If a decoder of kind 8 sits in slot 3 and the window names slot 5, the board in slot 5 is
    // looked up under the same uLshMatrix and its login is returned. If the window names slot 3,
    // the decoder's own login stays.
    if (hDecoder->GetDecoderKind() == 8 && iSlot != struDecoder.uSlotNum) {
        // The channel sits on another board of the same matrix.
        CHandle<CDecoder> hBoard;
        if (!CDecoderMgr::GetInstance()->FindDecoderByMatrixSlot(struDecoder.uLshMatrix, iSlot, hBoard) ||
            hBoard.Empty())
            return false;
        if (!LoginDecoder(hBoard)) return false;
        iLoginId = hBoard->GetUserID();
    }
    if (piSlot) *piSlot = iSlot;
    if (piChannel) *piChannel = iChannel;
    if (piLoginId) *piLoginId = iLoginId;
    return true;
}

// Fills in the fields it knows and clears nothing, so the caller passes a zeroed record.
// Afterwards the record holds the device's user name and password, and the caller has to wipe it,
// also when the call fails.
bool CTvwallCtrl::BuildStreamSource(const tagStreamData& struStream, BRONTEL_STREAM_SOURCE* pSource)
{
    if (!pSource) return false;
    pSource->dwSize = sizeof(BRONTEL_STREAM_SOURCE);
    IHostDecodeSources* pHost = IHostDecodeSources::Get();

    if (struStream.iSMSID != -1) {
        tagSMSData struServer;
        // A server the host does not know: the stream is taken from its device.
        if (pHost->FindSMS(struStream.iSMSID, &struServer)) {
            // Set only when the server was found, so an unknown server leaves the 0 of the
            // caller's zeroed record.
            pSource->byUseServer = 1;
            std::memcpy(pSource->sServerAddress, struServer.szAddress, sizeof(pSource->sServerAddress));
            pSource->wServerPort = struServer.wPort;
            pSource->byServerFlag = static_cast<uint8_t>(struServer.iSMSWord & 0xFF);
        }
    }

    DynamicDecodeInfo struChannel;
    // The lookup takes two steps: the stream id gives its channel, and iID1 of that channel then
    // gives the device with its address and login. Either one missing fails the whole source.
    if (!pHost->GetChannelByStream(struStream.iStreamID, &struChannel)) return false;
    tagHostDeviceData struDevice;
    // Covers each return below, so the login read from the host does not stay on the stack.
    CRecordWipe wipeDevice(&struDevice, sizeof(struDevice));
    DynamicDecodeInfo struDeviceChannel;
    if (!pHost->FindDeviceAndChannel(struChannel.iID1, &struDevice, &struDeviceChannel)) return false;

    // The record has one byte for each of these, so only the low eight bits go in: 300 would
    // become 44.
    pSource->byChannel = static_cast<uint8_t>(struChannel.iID3 & 0xFF);
    pSource->byTransport1 = static_cast<uint8_t>(struStream.iTransport1 & 0xFF);
    pSource->byTransport2 = static_cast<uint8_t>(struStream.iTransport2 & 0xFF);
    std::memcpy(pSource->sDeviceAddress, struDevice.szAddress, sizeof(pSource->sDeviceAddress));
    pSource->wDevicePort = struDevice.wPort;
    std::memcpy(pSource->sUserName, struDevice.szUserName, sizeof(pSource->sUserName));
    std::memcpy(pSource->sPassword, struDevice.szPassword, sizeof(pSource->sPassword));
    return true;
}

// Resolves the monitor, logs its decoder in and settles the window. A login failure is marked in
// the target, which lets a caller tell it from a missing monitor or a bad window. bStoreLoginCode
// decides whether it also goes into the error code.
bool CTvwallCtrl::FindWindow(const MONITORINFO_ID& struID, int iExplicitWindow, const char* pszOperation,
                             LogForm loginForm, const char* pszLoginStep, bool bStoreLoginCode, tagWindowTarget& target)
{
    int iWindow = -1;
    if (!GetMonitorRegion(struID, target.hDecoder, target.hOutput, &iWindow)) return false;
    if (!LoginDecoder(target.hDecoder)) {
        LogFailure(loginForm, pszOperation, pszLoginStep);
        if (bStoreLoginCode) SetErrorCode(MODULE, SUB_LOCAL, ERROR_LOGIN);
        target.bLoginFailed = true;
        return false;
    }
    // A window given by the caller wins over the one selected in the monitor; -1 keeps the
    // monitor's own. With window 2 selected, an explicit 5 gives 5 and -1 gives 2.
    if (iExplicitWindow >= 0) iWindow = iExplicitWindow;
    if (!IsWindow(iWindow)) return false;
    target.iWindow = iWindow;
    return true;
}

// The common opening of the operations that need a decode channel. The order is fixed: the channel
// can only be read once the decoder is logged in and the window is known. On success the target
// holds all that the device call needs.
bool CTvwallCtrl::RunWindowSteps(const MONITORINFO_ID& struID, int iExplicitWindow, const char* pszOperation,
                                 LogForm loginForm, const char* pszLoginStep, bool bStoreLoginCode,
                                 tagWindowTarget& target)
{
    if (!FindWindow(struID, iExplicitWindow, pszOperation, loginForm, pszLoginStep, bStoreLoginCode, target))
        return false;
    return GetDecJoinChanInfo(struID, target.hDecoder, target.hOutput, target.iWindow, &target.iSlot, &target.iChannel,
                              &target.iLoginId);
}

// ---- Decoding of one window ----------------------------------------------------------------------------------------

bool CTvwallCtrl::MonitorRegionStartShow(const MONITORINFO_ID& struID, int iSubWindow, const tagStreamData& struStream,
                                         int* piError)
{
    // The two opening steps are called one by one here instead of through RunWindowSteps, because
    // each has its own value for piError. Failures other than a refused login and a missing
    // channel leave piError untouched.
    const char* const op = "MonitorRegionStartShow";
    ResetError();
    tagWindowTarget target;
    if (!FindWindow(struID, iSubWindow, op, enumFormA, "Login", true, target)) {
        if (target.bLoginFailed && piError) *piError = START_NO_LOGIN;
        return false;
    }
    if (!GetDecJoinChanInfo(struID, target.hDecoder, target.hOutput, target.iWindow, &target.iSlot, &target.iChannel,
                            &target.iLoginId)) {
        // GetDecJoinChanInfo returns false for several reasons, so the stored code is what singles
        // out the missing channel. This relies on ResetError having run above.
        if (HasStoredCode(SUB_LOCAL, ERROR_NO_CHANNEL) && piError) *piError = START_NO_CHANNEL;
        return false;
    }

    BRONTEL_STREAM_SOURCE struSource;
    // BuildStreamSource leaves some fields alone, such as the server ones for a direct stream, so
    // they have to be 0 beforehand.
    std::memset(&struSource, 0, sizeof(struSource));
    CRecordWipe wipe(&struSource, sizeof(struSource));
    if (!BuildStreamSource(struStream, &struSource)) return false;
    if (!BRONTEL_MatrixStartDynamic_V30(target.iLoginId, static_cast<unsigned int>(target.iChannel), &struSource)) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixStartDynamic_V30");
        return false;
    }
    if (std::unique_ptr<MonitorInfo_Base> pInfo = Registered(struID)) {
        pInfo->SetSubWindowValue1(target.iWindow, MonitorInfo_Base::enumDisplayShowing);
        // Flag 1 marks a window that was given a cycle list. A single stream clears it, and
        // MonitorRegionSetLoopDecChanInfo sets it.
        pInfo->SetSubWindowFlag1(target.iWindow, false);
        // Comes after the device call, which needs the full source with its login; the monitor
        // keeps it without.
        KeepDecodeSource(*pInfo, struSource);
    }
    return true;
}

// Switches the window's decode channel on or off and leaves the stream assigned to it alone. The
// monitor's display state follows only when the device has accepted the change.
bool CTvwallCtrl::MonitorRegionEnableShow(const MONITORINFO_ID& struID, bool bEnable)
{
    const char* const op = "MonitorRegionEnableShow";
    ResetError();
    tagWindowTarget target;
    if (!RunWindowSteps(struID, -1, op, enumFormA, "Login", true, target)) return false;
    if (!BRONTEL_MatrixSetDecChanEnable(target.iLoginId, static_cast<unsigned int>(target.iChannel),
                                        bEnable ? 1u : 0u)) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixSetDecChanEnable");
        return false;
    }
    if (std::unique_ptr<MonitorInfo_Base> pInfo = Registered(struID))
        pInfo->SetSubWindowValue1(
            target.iWindow, bEnable ? MonitorInfo_Base::enumDisplayShowing : MonitorInfo_Base::enumDisplayStopped);
    return true;
}

// False can mean switched off or not readable. A caller that has to tell these apart uses
// ReadMonitorRegionEnableShow.
bool CTvwallCtrl::GetMonitorRegionEnableShow(const MONITORINFO_ID& struID)
{
    bool bOn = false;
    return ReadMonitorRegionEnableShow(struID, bOn) && bOn;
}

// The return value says whether the state could be read, and bOn carries the state. On failure bOn
// keeps what the caller put in.
bool CTvwallCtrl::ReadMonitorRegionEnableShow(const MONITORINFO_ID& struID, bool& bOn)
{
    const char* const op = "GetMonitorRegionEnableShow";
    ResetError();
    tagWindowTarget target;
    if (!RunWindowSteps(struID, -1, op, enumFormA, "Login", true, target)) return false;
    unsigned int uValue = 0;
    if (!BRONTEL_MatrixGetDecChanEnable(target.iLoginId, static_cast<unsigned int>(target.iChannel), &uValue)) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixGetDecChanEnable");
        return false;
    }
    // Exactly 1 counts as on; any other value from the device is taken as off.
    bOn = uValue == 1;
    return true;
}

// Stops the decoding on the channel that feeds the window. The channel is read from the device on
// each call, so a join changed since the start is followed.
bool CTvwallCtrl::MonitorRegionStopDynamic(const MONITORINFO_ID& struID)
{
    const char* const op = "MonitorRegionStopDynamic";
    ResetError();
    tagWindowTarget target;
    if (!RunWindowSteps(struID, -1, op, enumFormA, "login", true, target)) return false;
    if (!BRONTEL_MatrixStopDynamic(target.iLoginId, static_cast<unsigned int>(target.iChannel))) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixStopDynamic");
        return false;
    }
    return true;
}

bool CTvwallCtrl::MonitorRegionSetLoopDecChanInfo(const MONITORINFO_ID& struID,
                                                  const std::vector<tagStreamData>& vecStreams)
{
    // The whole list is built and checked before the device is asked for the channel, so a bad
    // stream or a list that is too long changes nothing on the device.
    const char* const op = "MonitorRegionSetLoopDecChanInfo";
    ResetError();
    tagWindowTarget target;
    if (!FindWindow(struID, -1, op, enumFormA, "Login", true, target)) return false;

    std::unique_ptr<BRONTEL_CYCLE_DECODE_LIST> pList(new BRONTEL_CYCLE_DECODE_LIST);
    // Entries behind the last stream stay all zero through this, which sets them apart from the
    // used ones, whose dwSize becomes 1.
    std::memset(pList.get(), 0, sizeof(*pList));
    // The list collects the logins of all its devices. The wiper is destroyed before pList, so the
    // bytes are cleared before the memory is released.
    CRecordWipe wipeList(pList.get(), sizeof(*pList));
    pList->dwSize = sizeof(*pList);

    tagSystemParamData struParams;
    if (!IHostDecodeSources::Get()->GetSystemParamData(&struParams)) return false;
    pList->dwCycleSetting = static_cast<uint32_t>(struParams.iCycleSetting);

    // The list has room for a fixed number of streams; a longer one is refused as a whole.
    if (vecStreams.size() > MAX_CYCLE_STREAMS) {
        SetErrorCode(MODULE, SUB_LOCAL, ERROR_ARGUMENT);
        return false;
    }
    for (size_t i = 0; i < vecStreams.size(); ++i) {
        BRONTEL_STREAM_SOURCE struSource;
        std::memset(&struSource, 0, sizeof(struSource));
        CRecordWipe wipe(&struSource, sizeof(struSource));
        // One stream that cannot be resolved refuses the whole list; it is not skipped, as the
        // rest would then cycle without it unnoticed.
        if (!BuildStreamSource(vecStreams[i], &struSource)) {
            SetErrorCode(MODULE, SUB_LOCAL, ERROR_ARGUMENT);
            return false;
        }
        BRONTEL_STREAM_SOURCE& entry = pList->struEntries[i];
        // The first four bytes, which hold the size word in struSource, are left out of the copy.
        // In a list entry dwSize is written as 1 instead of a size.
        std::memcpy(reinterpret_cast<unsigned char*>(&entry) + 4, reinterpret_cast<unsigned char*>(&struSource) + 4,
                    sizeof(struSource) - 4);
        entry.dwSize = 1;
    }

    if (!GetDecJoinChanInfo(struID, target.hDecoder, target.hOutput, target.iWindow, &target.iSlot, &target.iChannel,
                            &target.iLoginId))
        return false;
    const unsigned int uChannel = static_cast<unsigned int>(target.iChannel);
    // The list goes to the device before cycling is switched on, so the cycle starts with the new
    // streams. The monitor is updated only when both calls have succeeded.
    if (!BRONTEL_MatrixSetLoopDecChanInfo_V30(target.iLoginId, uChannel, pList.get())) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixSetLoopDecChanInfo_V30");
        return false;
    }
    if (!BRONTEL_MatrixSetLoopDecChanEnable(target.iLoginId, uChannel, 1)) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixSetLoopDecChanEnable");
        return false;
    }
    if (std::unique_ptr<MonitorInfo_Base> pInfo = Registered(struID)) {
        pInfo->SetSubWindowValue1(target.iWindow, MonitorInfo_Base::enumDisplayShowing);
        pInfo->SetSubWindowValue2(target.iWindow, MonitorInfo_Base::enumCycleRunning);
        pInfo->SetSubWindowFlag1(target.iWindow, true);
        // Stores the list without user names and passwords, and only after the device has received
        // the complete one.
        KeepCycleList(*pInfo, *pList);
    }
    return true;
}

// Reads the cycle list of the channel that feeds the window. The caller prepares the record,
// because nothing here clears it or sets its size.
bool CTvwallCtrl::GetMonitorRegionLoopDecChanInfo(const MONITORINFO_ID& struID, BRONTEL_CYCLE_DECODE_LIST* pList)
{
    const char* const op = "GetMonitorRegionLoopDecChanInfo";
    ResetError();
    if (!pList) return false;
    tagWindowTarget target;
    if (!RunWindowSteps(struID, -1, op, enumFormA, "Login", true, target)) return false;
    if (!BRONTEL_MatrixGetLoopDecChanInfo_V30(target.iLoginId, static_cast<unsigned int>(target.iChannel), pList)) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixGetLoopDecChanInfo_V30");
        return false;
    }
    return true;
}

// Pauses or resumes cycling and leaves the list on the device as it is, so no streams have to be
// sent again to resume.
bool CTvwallCtrl::MonitorRegionEnableLoopSwitch(const MONITORINFO_ID& struID, bool bEnable)
{
    const char* const op = "MonitorRegionEnableLoopSwitch";
    ResetError();
    tagWindowTarget target;
    if (!RunWindowSteps(struID, -1, op, enumFormA, "Login", true, target)) return false;
    if (!BRONTEL_MatrixSetLoopDecChanEnable(target.iLoginId, static_cast<unsigned int>(target.iChannel),
                                            bEnable ? 1u : 0u)) {
        // The device's error is also stored under SUB_DEVICE, so the caller can read why the
        // switch was refused and not only that it was.
        const unsigned int uError = LogFailure(enumFormA, op, "BRONTEL_MatrixSetLoopDecChanEnable");
        SetErrorCode(MODULE, SUB_DEVICE, static_cast<int>(uError));
        return false;
    }
    if (std::unique_ptr<MonitorInfo_Base> pInfo = Registered(struID))
        pInfo->SetSubWindowValue2(target.iWindow,
                                  bEnable ? MonitorInfo_Base::enumCycleRunning : MonitorInfo_Base::enumCyclePaused);
    return true;
}

// As with the display state, a failed read also gives false; ReadMonitorRegionEnableLoopSwitch
// keeps the two apart.
bool CTvwallCtrl::GetMonitorRegionEnableLoopSwitch(const MONITORINFO_ID& struID)
{
    bool bOn = false;
    return ReadMonitorRegionEnableLoopSwitch(struID, bOn) && bOn;
}

// bOn is written only after a successful read. A device failure is stored under SUB_DEVICE, while
// a refused login or a missing channel is stored under SUB_LOCAL.
bool CTvwallCtrl::ReadMonitorRegionEnableLoopSwitch(const MONITORINFO_ID& struID, bool& bOn)
{
    const char* const op = "GetMonitorRegionEnableLoopSwitch";
    ResetError();
    tagWindowTarget target;
    if (!RunWindowSteps(struID, -1, op, enumFormA, "Login", true, target)) return false;
    unsigned int uValue = 0;
    if (!BRONTEL_MatrixGetLoopDecChanEnable(target.iLoginId, static_cast<unsigned int>(target.iChannel), &uValue)) {
        const unsigned int uError = LogFailure(enumFormA, op, "BRONTEL_MatrixGetLoopDecChanEnable");
        SetErrorCode(MODULE, SUB_DEVICE, static_cast<int>(uError));
        return false;
    }
    bOn = uValue == 1;
    return true;
}

bool CTvwallCtrl::GetMonitorDecChanInfo(const MONITORINFO_ID& struID, BRONTEL_DECODE_CHANNEL_STATE* pState)
{
    const char* const op = "GetMonitorDecChanInfo";
    ResetError();
    if (!pState) return false;
    tagWindowTarget target;
    if (!RunWindowSteps(struID, -1, op, enumFormA, "Login", true, target)) return false;
    // The size set before the call is that of the whole state record, although the field belongs
    // to the source inside it.
    pState->struSource.dwSize = sizeof(*pState);
    if (!BRONTEL_MatrixGetDecChanInfo_V30(target.iLoginId, static_cast<unsigned int>(target.iChannel), pState)) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixGetDecChanInfo_V30");
        return false;
    }
    return true;
}

// ---- Outputs -------------------------------------------------------------------------------------------------------

int CTvwallCtrl::ToWindowResolution(int iDivideType, int iDecodingResolution)
{
    // Divide type 0 gives 0 whatever the decoder can do. Otherwise the decoding resolution
    // decides: 4 gives 1, 5 gives 2, 8 gives 3, and a value not listed gives 2.
    if (iDivideType == 0) return 0;
    switch (iDecodingResolution) {
        case 4:
            return 1;
        case 5:
            return 2;
        case 8:
            return 3;
        default:
            return 2;
    }
}

// Lets the listed window counts through and turns every other one into a single window, so 9 stays
// 9 while 6 becomes 1. The result goes into dwWindowCount.
int CTvwallCtrl::ToWindowMode(int iDivideType)
{
    switch (iDivideType) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 9:
        case 16:
            return iDivideType;
        default:
            return 1;
    }
}

// The stored numbering differs from the caller's: 2 stays 2, 3 is stored as 1, and everything else
// becomes 0.
int CTvwallCtrl::ToStoredUsage(int iUsage)
{
    switch (iUsage) {
        case 2:
            return 2;
        case 3:
            return 1;
        default:
            return 0;
    }
}

// Divides an output into windows and joins decode channels to them. It reads the device's record,
// changes it and writes it back, so the settings it does not touch survive. Window i gets entry i
// of vecRc, which makes the order of the list matter.
bool CTvwallCtrl::SetDecoderOutputConfig(CHandle<CDecoder>& hDecoder, int iOutputNo,
                                         const std::vector<tagDecRcInfo>& vecRc, int iDivideType)
{
    const char* const op = "SetDecoderOutputConfig";
    ResetError();
    // The record has room for a fixed number of windows.
    if (hDecoder.Empty() || iOutputNo < 0 || vecRc.size() > static_cast<size_t>(kDisplayWindows)) {
        SetErrorCode(MODULE, SUB_LOCAL, ERROR_ARGUMENT);
        return false;
    }
    // The result of the login is not looked at, since the state of the decoder is tested right
    // after it and decides.
    if (!hDecoder->IsLogin()) LoginDecoder(hDecoder);
    if (!hDecoder->IsLogin()) {
        SetErrorCode(MODULE, SUB_LOCAL, ERROR_LOGIN);
        return false;
    }
    const int iLoginId = hDecoder->GetUserID();
    BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
    if (!ReadDisplayCfg(iLoginId, iOutputNo, 0, struCfg)) {
        LogFailure(enumFormB, op, "BRONTEL_MatrixGetDisplayCfg_V41");
        return false;
    }
    struCfg.dwWindowCount = static_cast<uint32_t>(ToWindowMode(iDivideType));
    const int iResolution = ToWindowResolution(iDivideType, hDecoder->GetDecoderData().uDecodingResolution);
    // All 36 windows are written, not just the listed ones. With four entries, windows 0 to 3 are
    // joined and 4 to 35 are set to 0, so no join of an earlier, finer division remains.
    for (int i = 0; i < kDisplayWindows; ++i) {
        const bool bListed = i < static_cast<int>(vecRc.size());
        struCfg.byWindowSlot[i] = bListed ? static_cast<uint8_t>(vecRc[static_cast<size_t>(i)].iSlotNo & 0xFF) : 0;
        struCfg.byJoinedChannel[i] = bListed ? static_cast<uint8_t>(vecRc[static_cast<size_t>(i)].iDecChan & 0xFF) : 0;
        struCfg.byWindowResolution[i] = bListed ? static_cast<uint8_t>(iResolution) : 0;
    }
    // A format the device already has is kept. Only a 0 is replaced, by 2 for a client running in
    // Chinese and by 1 for any other language.
    if (struCfg.byVideoFormat == 0)
        struCfg.byVideoFormat = ClientLanguageMgr::GetInstance()->GetLanguage() == ClientLanguageMgr::Chinese ? 2 : 1;
    // The default packs the width from bit 16 upwards, the height from bit 7 and the rate below
    // it: 67108864 + 98304 + 60 = 67207228.
    if (struCfg.dwDisplayFormat == 0) struCfg.dwDisplayFormat = kDefaultDisplayFormat;
    if (!BRONTEL_MatrixSetDisplayCfg_V41(iLoginId, static_cast<unsigned int>(iOutputNo), &struCfg)) {
        LogFailure(enumFormB, op, "BRONTEL_MatrixSetDisplayCfg_V41");
        return false;
    }
    return true;
}

// Changes the formats on the device and the name in the stored output as one edit. The name is
// written last, because the device's configuration can be put back if storing it fails. The
// decoder is not logged in here, so the caller has to do that first.
bool CTvwallCtrl::ModifyDecoderOutput(CHandle<CDecoder>& hDecoder, int iOutputNo, const std::string& strName,
                                      int iVideoFormat, int iDisplayFormat, int iInterfaceType)
{
    const char* const op = "ModifyDecoderOutput";
    ResetError();
    if (hDecoder.Empty() || strName.empty() || iOutputNo < 0) {
        SetErrorCode(MODULE, SUB_LOCAL, ERROR_ARGUMENT);
        return false;
    }
    const int iLoginId = hDecoder->GetUserID();
    BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
    if (!ReadDisplayCfg(iLoginId, iOutputNo, 0, struCfg)) {
        const unsigned int uError = LogFailure(enumFormA, op, "BRONTEL_MatrixGetDisplayCfg_V41");
        SetErrorCode(MODULE, SUB_DEVICE, static_cast<int>(uError));
        return false;
    }
    CHandle<CDecOutput> hOutput;
    // The output is looked up before anything is written, so an unknown one leaves the device as
    // it was.
    if (!hDecoder->FindOutputByNo(iOutputNo, hOutput) || hOutput.Empty()) return false;
    // The copy is taken before the first change; it is what the device gets back when the name
    // cannot be stored.
    BRONTEL_OUTPUT_DISPLAY_CFG struOld = struCfg;
    struCfg.dwDisplayFormat = static_cast<uint32_t>(iDisplayFormat);
    struCfg.byVideoFormat = static_cast<uint8_t>(iVideoFormat & 0xFF);
    struCfg.byInterfaceType = static_cast<uint8_t>(iInterfaceType & 0xFF);
    if (!BRONTEL_MatrixSetDisplayCfg_V41(iLoginId, static_cast<unsigned int>(iOutputNo), &struCfg)) {
        const unsigned int uError = LogFailure(enumFormA, op, "BRONTEL_MatrixSetDisplayCfg_V41");
        SetErrorCode(MODULE, SUB_DEVICE, static_cast<int>(uError));
        return false;
    }
    try {
        hOutput->SetName(strName);
    } catch (const CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallCtrl]%s faild:storing the name: %s", op, e.what());
        // Nothing of the edit is kept: the device gets its configuration back.
        if (!BRONTEL_MatrixSetDisplayCfg_V41(iLoginId, static_cast<unsigned int>(iOutputNo), &struOld))
            LogFailure(enumFormA, op, "BRONTEL_MatrixSetDisplayCfg_V41");
        return false;
    }
    return true;
}

// Reads the three values that ModifyDecoderOutput writes. Each pointer may be null when its value
// is not wanted. The login is left to the caller, and a failed read leaves the targets unchanged.
bool CTvwallCtrl::GetDecOutputConfig(CHandle<CDecoder>& hDecoder, int iOutputNo, int* piVideoFormat,
                                     int* piDisplayFormat, int* piInterfaceType)
{
    const char* const op = "GetDecOutputConfig";
    ResetError();
    if (hDecoder.Empty() || iOutputNo < 0) {
        SetErrorCode(MODULE, SUB_LOCAL, ERROR_ARGUMENT);
        return false;
    }
    BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
    if (!ReadDisplayCfg(hDecoder->GetUserID(), iOutputNo, 0, struCfg)) {
        const unsigned int uError = LogFailure(enumFormA, op, "BRONTEL_MatrixGetDisplayCfg_V41");
        SetErrorCode(MODULE, SUB_DEVICE, static_cast<int>(uError));
        return false;
    }
    if (piVideoFormat) *piVideoFormat = struCfg.byVideoFormat;
    if (piDisplayFormat) *piDisplayFormat = static_cast<int>(struCfg.dwDisplayFormat);
    if (piInterfaceType) *piInterfaceType = struCfg.byInterfaceType;
    return true;
}

// Asks for the state of the decoder as a whole, so no monitor, window or channel is needed. It
// logs the decoder in itself.
bool CTvwallCtrl::GetDecoderStatus(CHandle<CDecoder>& hDecoder, BRONTEL_DECODER_STATUS* pStatus)
{
    ResetError();
    if (hDecoder.Empty() || !pStatus) return false;
    if (!LoginDecoder(hDecoder)) return false;
    if (!BRONTEL_MatrixGetDeviceStatus(hDecoder->GetUserID(), pStatus)) {
        LogFailure(enumFormC, "GetDecoderStatus", "BRONTEL_MatrixGetDeviceStatus");
        return false;
    }
    return true;
}

// ---- Windows of an output ------------------------------------------------------------------------------------------

bool CTvwallCtrl::SetDecOutputSoundSwitch(const MONITORINFO_ID& struID, bool bOn)
{
    const char* const op = "SetDecOutputSoundSwitch";
    ResetError();
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    int iWindow = -1;
    // Sound belongs to the output and not to a decode channel, so the output and the window number
    // are enough and a window without a joined channel is accepted too.
    if (!GetMonitorRegion(struID, hDecoder, hOutput, &iWindow) || !IsWindow(iWindow)) return false;
    if (!LoginDecoder(hDecoder)) return false;
    const int iLoginId = hDecoder->GetUserID();
    const int iOutputNo = hOutput->GetOutputData().uOutputNo;
    BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
    if (!ReadDisplayCfg(iLoginId, iOutputNo, sizeof(struCfg), struCfg)) {
        const unsigned int uError = LogFailure(enumFormA, op, "BRONTEL_MatrixGetDisplayCfg_V41");
        SetErrorCode(MODULE, SUB_DEVICE, static_cast<int>(uError));
        return false;
    }
    struCfg.bySoundOn = bOn ? 1 : 0;
    // The device counts windows from 1 here, so window 3 is written as 4. There is one such field
    // per output, so switching the sound of one window takes the place of the setting for another.
    struCfg.bySoundWindow = static_cast<uint8_t>(iWindow + 1);
    if (!BRONTEL_MatrixSetDisplayCfg_V41(iLoginId, static_cast<unsigned int>(iOutputNo), &struCfg)) {
        const unsigned int uError = LogFailure(enumFormA, op, "BRONTEL_MatrixSetDisplayCfg_V41");
        SetErrorCode(MODULE, SUB_DEVICE, static_cast<int>(uError));
        return false;
    }
    // The device has switched; a monitor that has gone meanwhile has nothing to record.
    if (std::unique_ptr<MonitorInfo_Base> pInfo = Registered(struID)) pInfo->SetSubWindowFlag2(iWindow, bOn);
    return true;
}

// Gives false also when the device cannot be read; use ReadDecOutputSoundSwitch where that
// difference matters.
bool CTvwallCtrl::GetDecOutputSoundSwitch(const MONITORINFO_ID& struID)
{
    bool bOn = false;
    return ReadDecOutputSoundSwitch(struID, bOn) && bOn;
}

bool CTvwallCtrl::ReadDecOutputSoundSwitch(const MONITORINFO_ID& struID, bool& bOn)
{
    const char* const op = "GetDecOutputSoundSwitch";
    ResetError();
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    int iWindow = -1;
    if (!GetMonitorRegion(struID, hDecoder, hOutput, &iWindow) || !IsWindow(iWindow)) return false;
    if (!LoginDecoder(hDecoder)) return false;
    BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
    if (!ReadDisplayCfg(hDecoder->GetUserID(), hOutput->GetOutputData().uOutputNo, sizeof(struCfg), struCfg)) {
        const unsigned int uError = LogFailure(enumFormA, op, "BRONTEL_MatrixGetDisplayCfg_V41");
        SetErrorCode(MODULE, SUB_DEVICE, static_cast<int>(uError));
        return false;
    }
    // The output's sound being on is not enough, it must also belong to this window. With
    // bySoundWindow at 4, window 3 reads as on and window 0 as off.
    bOn = struCfg.bySoundOn == 1 && struCfg.bySoundWindow == iWindow + 1;
    return true;
}

// Works on the stored region row of the output and sends the device no command, though the decoder
// must still accept a login. A CError from reading or updating the rows ends in false.
bool CTvwallCtrl::SetMonitorRegionUsage(const MONITORINFO_ID& struID, int iArea, int iUsage)
{
    ResetError();
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    if (!GetMonitorRegion(struID, hDecoder, hOutput, nullptr) || !IsWindow(iArea)) return false;
    if (!LoginDecoder(hDecoder)) return false;
    try {
        std::vector<tagDecoderOutputRegionData> vecRegions;
        CDecoderMgr::GetInstance()->GetOutputRegions(hOutput->GetOutputData().uLsh, vecRegions);
        const tagDecoderOutputRegionData* pRegion = nullptr;
        for (const tagDecoderOutputRegionData& region : vecRegions) {
            // The rows are searched by region number because their position in the list need not
            // match it. The first match is taken.
            if (region.uRegionNo == iArea) {
                pRegion = &region;
                break;
            }
        }
        if (!pRegion || pRegion->uDecoderOutputLsh == -1 || pRegion->uRegionNo == -1) {
            SetErrorCode(MODULE, SUB_LOCAL, ERROR_ARGUMENT);
            return false;
        }
        // Only the usage changes: the region's index text is passed back as it was read, and
        // output and region number name the row. A usage of 3 is stored as 1.
        CDecoderMgr::GetInstance()->UpdateOutputRegion(FieldText(pRegion->szRegionIndex), ToStoredUsage(iUsage),
                                                       pRegion->uDecoderOutputLsh, pRegion->uRegionNo);
    } catch (const CError& e) {
        qCWarning(lcTvwall, "[Vistrel][TvwallCtrl]SetMonitorRegionUsage faild:the region row: %s", e.what());
        return false;
    }
    return true;
}

// Addresses the window by output and window number, so no decode channel is looked up and the
// command also reaches a window that has none joined.
bool CTvwallCtrl::MonitorRegionDiaplayControl(const MONITORINFO_ID& struID, int iCommand)
{
    const char* const op = "MonitorRegionDiaplayControl";
    ResetError();
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    int iWindow = -1;
    if (!GetMonitorRegion(struID, hDecoder, hOutput, &iWindow)) return false;
    if (!LoginDecoder(hDecoder)) {
        LogFailure(enumFormA, op, "Login");
        return false;
    }
    if (!IsWindow(iWindow)) return false;
    // Command 2 is sent with 0 in place of a window. For the other commands the window counts from
    // 1, so window 0 goes out as 1.
    const unsigned int uWindowParam = iCommand == 2 ? 0u : static_cast<unsigned int>(iWindow + 1);
    if (!BRONTEL_MatrixDiaplayControl(hDecoder->GetUserID(),
                                      static_cast<unsigned int>(hOutput->GetOutputData().uOutputNo),
                                      static_cast<unsigned int>(iCommand), uWindowParam)) {
        LogFailure(enumFormA, op, "BRONTEL_MatrixDiaplayControl");
        return false;
    }
    return true;
}

bool CTvwallCtrl::MonitorUpdateLogo(const MONITORINFO_ID& struID, int iPosX, int iPosY, bool bFlash, uint32_t uSize,
                                    const char* pPicture)
{
    const char* const op = "MonitorUpdateLogo";
    ResetError();
    // These tests come before any lookup or login, so bad arguments cause no traffic. A picture of
    // exactly BRONTEL_LOGO_MAX_SIZE bytes is still accepted. The position must not be negative, as
    // it would turn into a huge unsigned number below.
    if (iPosX < 0 || iPosY < 0 || uSize > BRONTEL_LOGO_MAX_SIZE || !pPicture) return false;
    tagWindowTarget target;
    // With false for bStoreLoginCode, a refused login is logged but leaves the error code at 0.
    if (!RunWindowSteps(struID, -1, op, enumFormC, "Login", false, target)) return false;
    // A board's logo goes through its own login, wherever the channel sits.
    const int iLoginId = target.hDecoder->GetDecoderKind() == 8 ? target.hDecoder->GetUserID() : target.iLoginId;
    BRONTEL_LOGO_INFO struLogo;
    std::memset(&struLogo, 0, sizeof(struLogo));
    struLogo.dwPosX = static_cast<uint32_t>(iPosX);
    struLogo.dwPosY = static_cast<uint32_t>(iPosY);
    struLogo.byFlash = bFlash ? 1 : 0;
    struLogo.dwLogoSize = uSize;
    if (!BRONTEL_UploadLogo(iLoginId, static_cast<unsigned int>(target.iChannel), &struLogo, pPicture)) {
        LogFailure(enumFormC, op, "BRONTEL_UploadLogo");
        return false;
    }
    return true;
}

// Sends the command for a logo on the window's decode channel. The login is chosen as in
// MonitorUpdateLogo, so both reach the same device for the same window.
bool CTvwallCtrl::MonitorLogoSwitch(const MONITORINFO_ID& struID, int iCommand)
{
    const char* const op = "MonitorLogoSwitch";
    ResetError();
    tagWindowTarget target;
    if (!RunWindowSteps(struID, -1, op, enumFormC, "Login", false, target)) return false;
    const int iLoginId = target.hDecoder->GetDecoderKind() == 8 ? target.hDecoder->GetUserID() : target.iLoginId;
    if (!BRONTEL_LogoSwitch(iLoginId, static_cast<unsigned int>(target.iChannel),
                            static_cast<unsigned int>(iCommand))) {
        LogFailure(enumFormC, op, "BRONTEL_LogoSwitch");
        return false;
    }
    return true;
}

// Adjusts the picture of one cell of a monitor made up of several. Cell and output are found first
// and the command then goes to the whole output, so neither a window nor a decode channel is
// involved.
bool CTvwallCtrl::MonitorPicAdjust(const MONITORINFO_ID& struID, int iCommand, int iValue)
{
    const char* const op = "MonitorPicAdjust";
    ResetError();
    std::unique_ptr<MonitorInfo_Base> pInfo = Registered(struID);
    if (!pInfo) return false;
    int iIndex = -1;
    // The fourth parameter is used as an index into the child monitors of the normal kind. With
    // four cells, 2 picks the third, while 4 or a negative number is refused.
    if (!pInfo->GetParam4(iIndex) || iIndex < 0) return false;
    std::vector<MONITORINFO_ID> vecCells;
    if (!pInfo->GetChildMonitorIDs(vecCells, nameMonitorInfoData::enumNormalMonitor)) return false;
    if (iIndex >= static_cast<int>(vecCells.size())) return false;
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    // The output comes from the selected cell and not from struID, as the cells can be bound to
    // different decoders. A null window pointer is enough because only the output is needed.
    if (!GetMonitorRegion(vecCells[static_cast<size_t>(iIndex)], hDecoder, hOutput, nullptr)) return false;
    if (!LoginDecoder(hDecoder)) {
        LogFailure(enumFormC, op, "Login");
        return false;
    }
    if (!BRONTEL_MatrixPicAdjust(hDecoder->GetUserID(), static_cast<unsigned int>(hOutput->GetOutputData().uOutputNo),
                                 static_cast<unsigned int>(iCommand), iValue)) {
        LogFailure(enumFormC, op, "BRONTEL_MatrixPicAdjust");
        return false;
    }
    return true;
}

// ---- PTZ -----------------------------------------------------------------------------------------------------------

bool CTvwallCtrl::PTZControl(const MONITORINFO_ID& struID, int iWindow, int iCommand, int iStop, int iSpeed)
{
    const char* const op = "PTZControl";
    ResetError();
    tagWindowTarget target;
    // The command goes through the decoder to the source shown in the window, so it needs the
    // channel and login that RunWindowSteps finds. A negative iWindow means the window selected in
    // the monitor.
    if (!RunWindowSteps(struID, iWindow, op, enumFormB, "Login", true, target)) return false;
    const unsigned int uCommand = static_cast<unsigned int>(iCommand);
    const unsigned int uStop = static_cast<unsigned int>(iStop);
    // A speed of -1 means that none was given and selects the call without one. Any other value, 0
    // included, is passed on as the speed.
    if (iSpeed != -1) {
        if (!BRONTEL_PTZControlWithSpeed_Other(target.iLoginId, target.iChannel, uCommand, uStop,
                                               static_cast<unsigned int>(iSpeed))) {
            LogFailure(enumFormB, op, "BRONTEL_PTZControlWithSpeed_Other");
            return false;
        }
        return true;
    }
    if (!BRONTEL_PTZControl_Other(target.iLoginId, target.iChannel, uCommand, uStop)) {
        LogFailure(enumFormB, op, "BRONTEL_PTZControl_Other");
        return false;
    }
    return true;
}

// Like PTZControl it acts on the source shown in the window, with iPreset passed on unchecked.
bool CTvwallCtrl::PTZPreset(const MONITORINFO_ID& struID, int iWindow, int iCommand, int iPreset)
{
    const char* const op = "PTZPreset";
    ResetError();
    // Only these three commands are let through; any other is refused before the decoder is looked
    // up or logged in.
    if (iCommand != 8 && iCommand != 9 && iCommand != 39) return false;
    tagWindowTarget target;
    if (!RunWindowSteps(struID, iWindow, op, enumFormB, "Login", true, target)) return false;
    if (!BRONTEL_PTZPreset_Other(target.iLoginId, target.iChannel, static_cast<unsigned int>(iCommand),
                                 static_cast<unsigned int>(iPreset))) {
        LogFailure(enumFormC, op, "BRONTEL_PTZPreset_Other");
        return false;
    }
    return true;
}

// Route, point and value go to the device unchanged, and the command is not checked here, so the
// device decides what it accepts.
bool CTvwallCtrl::PTZCruise(const MONITORINFO_ID& struID, int iWindow, int iCommand, uint8_t byRoute, uint8_t byPoint,
                            uint16_t wValue)
{
    const char* const op = "PTZCruise";
    ResetError();
    tagWindowTarget target;
    if (!RunWindowSteps(struID, iWindow, op, enumFormB, "Login", true, target)) return false;
    if (!BRONTEL_PTZCruise_Other(target.iLoginId, target.iChannel, static_cast<unsigned int>(iCommand), byRoute,
                                 byPoint, wValue)) {
        LogFailure(enumFormC, op, "BRONTEL_PTZCruise_Other");
        return false;
    }
    return true;
}

// Needs nothing beyond the command itself. As in the other PTZ operations, an explicit window
// takes precedence over the selected one, and a window without a joined channel fails before the
// device call.
bool CTvwallCtrl::PTZTrack(const MONITORINFO_ID& struID, int iWindow, int iCommand)
{
    const char* const op = "PTZTrack";
    ResetError();
    tagWindowTarget target;
    if (!RunWindowSteps(struID, iWindow, op, enumFormB, "Login", true, target)) return false;
    if (!BRONTEL_PTZTrack_Other(target.iLoginId, target.iChannel, static_cast<unsigned int>(iCommand))) {
        LogFailure(enumFormC, op, "BRONTEL_PTZTrack_Other");
        return false;
    }
    return true;
}

}  // namespace Korvane
