// The wall's device controller: turns an operation on a window of a wall monitor, or on a decoder output,
// into device calls, and records in the monitor's information what the window now does. Every operation
// starts with the stored error code reset; failures store a code of module 5 (sub-code 0: 1 no login,
// 2 no decode channel joined into the window, 3 invalid argument or missing stored row; sub-code 1: the
// device's last error) where the operation says so. GUI thread only.
#pragma once

#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "devices/DECRCRecords.h"
#include "devices/MONITORINFO_ID.h"
#include "foundation/CBaseErrorCode.h"
#include "foundation/CSingleton.h"
#include "foundation/patterns/CHandle.h"

#include <vistrel/HostRecords.h>

#include <Brontel.h>

#include <cstdint>
#include <string>
#include <vector>

class MonitorInfo_Base;

namespace Korvane {

class CTvwallCtrl : public CSingleton<CTvwallCtrl>, public CBaseErrorCode {
public:
    enum { MODULE = 5, SUB_LOCAL = 0, SUB_DEVICE = 1 };
    enum { ERROR_LOGIN = 1, ERROR_NO_CHANNEL = 2, ERROR_ARGUMENT = 3 };
    enum { WINDOW_COUNT = 16, MAX_CYCLE_STREAMS = BRONTEL_CYCLE_DECODE_ENTRIES };
    // What MonitorRegionStartShow reports through its error argument.
    enum { START_NO_CHANNEL = -1, START_NO_LOGIN = -2 };

    // ---- The monitor's decoder, output and window ----
    // The monitor's decoder and output; the window is the selected sub-window of a plain monitor, else 0.
    bool GetMonitorRegion(const MONITORINFO_ID& struID, CHandle<CDecoder>& hDecoder, CHandle<CDecOutput>& hOutput,
                          int* piWindow);
    // The decode channel joined into the window, its board slot and the login id to address it with.
    bool GetDecJoinChanInfo(const MONITORINFO_ID& struID, CHandle<CDecoder>& hDecoder, CHandle<CDecOutput>& hOutput,
                            int iWindow, int* piSlot, int* piChannel, int* piLoginId);
    // The host's stream as a source record; the caller passes it zeroed.
    bool BuildStreamSource(const tagStreamData& struStream, BRONTEL_STREAM_SOURCE* pSource);

    // ---- Decoding of one window ----
    // Dynamic decoding of the stream; a negative sub-window means the monitor's own. piError becomes
    // START_NO_LOGIN or START_NO_CHANNEL on those failures and is left alone otherwise.
    bool MonitorRegionStartShow(const MONITORINFO_ID& struID, int iSubWindow, const tagStreamData& struStream,
                                int* piError);
    bool MonitorRegionEnableShow(const MONITORINFO_ID& struID, bool bEnable);
    bool GetMonitorRegionEnableShow(const MONITORINFO_ID& struID);
    // The reads of the window's switches: false when the decoder did not answer, else the answer in bOn.
    bool ReadMonitorRegionEnableShow(const MONITORINFO_ID& struID, bool& bOn);
    bool ReadMonitorRegionEnableLoopSwitch(const MONITORINFO_ID& struID, bool& bOn);
    bool ReadDecOutputSoundSwitch(const MONITORINFO_ID& struID, bool& bOn);
    bool MonitorRegionStopDynamic(const MONITORINFO_ID& struID);
    // Loads the streams (at most MAX_CYCLE_STREAMS) as the window's cycling list and switches cycling on.
    bool MonitorRegionSetLoopDecChanInfo(const MONITORINFO_ID& struID, const std::vector<tagStreamData>& vecStreams);
    bool GetMonitorRegionLoopDecChanInfo(const MONITORINFO_ID& struID, BRONTEL_CYCLE_DECODE_LIST* pList);
    bool MonitorRegionEnableLoopSwitch(const MONITORINFO_ID& struID, bool bEnable);
    bool GetMonitorRegionEnableLoopSwitch(const MONITORINFO_ID& struID);
    bool GetMonitorDecChanInfo(const MONITORINFO_ID& struID, BRONTEL_DECODE_CHANNEL_STATE* pState);

    // ---- Outputs ----
    // The per-window decode resolution code of a divide type and a decoding resolution.
    static int ToWindowResolution(int iDivideType, int iDecodingResolution);
    // The window mode of a divide type: 0, 1, 2, 4, 9 and 16 stay, any other becomes 1.
    static int ToWindowMode(int iDivideType);
    // The stored usage code of a window usage: 1 preview 0, 2 alarm 2, 3 the third usage 1, else 0.
    static int ToStoredUsage(int iUsage);
    // Divides the output and joins one decode resource into each window (at most 36); divide type 0
    // with no resources closes it.
    bool SetDecoderOutputConfig(CHandle<CDecoder>& hDecoder, int iOutputNo, const std::vector<tagDecRcInfo>& vecRc,
                                int iDivideType);
    bool ModifyDecoderOutput(CHandle<CDecoder>& hDecoder, int iOutputNo, const std::string& strName, int iVideoFormat,
                             int iDisplayFormat, int iInterfaceType);
    bool GetDecOutputConfig(CHandle<CDecoder>& hDecoder, int iOutputNo, int* piVideoFormat, int* piDisplayFormat,
                            int* piInterfaceType);
    // The caller zeroes the record.
    bool GetDecoderStatus(CHandle<CDecoder>& hDecoder, BRONTEL_DECODER_STATUS* pStatus);

    // ---- Windows of an output ----
    bool SetDecOutputSoundSwitch(const MONITORINFO_ID& struID, bool bOn);
    bool GetDecOutputSoundSwitch(const MONITORINFO_ID& struID);
    bool SetMonitorRegionUsage(const MONITORINFO_ID& struID, int iArea, int iUsage);
    // Command 2 restores the output, any other enlarges the monitor's window.
    bool MonitorRegionDiaplayControl(const MONITORINFO_ID& struID, int iCommand);
    bool MonitorUpdateLogo(const MONITORINFO_ID& struID, int iPosX, int iPosY, bool bFlash, uint32_t uSize,
                           const char* pPicture);
    // Command 1 shows the logo, 2 hides it.
    bool MonitorLogoSwitch(const MONITORINFO_ID& struID, int iCommand);
    // Shifts the picture of the big screen's selected cell.
    bool MonitorPicAdjust(const MONITORINFO_ID& struID, int iCommand, int iValue);

    // ---- PTZ of the camera behind a window (a negative window: the monitor's own) ----
    // A speed of -1 sends the command without speed.
    bool PTZControl(const MONITORINFO_ID& struID, int iWindow, int iCommand, int iStop, int iSpeed);
    // Only the commands 8, 9 and 39 are sent.
    bool PTZPreset(const MONITORINFO_ID& struID, int iWindow, int iCommand, int iPreset);
    bool PTZCruise(const MONITORINFO_ID& struID, int iWindow, int iCommand, uint8_t byRoute, uint8_t byPoint,
                   uint16_t wValue);
    bool PTZTrack(const MONITORINFO_ID& struID, int iWindow, int iCommand);

    // What a monitor keeps of a window's source (its device part, bytes 224 on) and of a cycling list:
    // user names and passwords are left out.
    static void KeepDecodeSource(MonitorInfo_Base& info, const BRONTEL_STREAM_SOURCE& struSource);
    static void KeepCycleList(MonitorInfo_Base& info, const BRONTEL_CYCLE_DECODE_LIST& struList);

private:
    friend class CSingleton<CTvwallCtrl>;

    // The three spellings of the diagnostic lines.
    enum LogForm { enumFormA, enumFormB, enumFormC };

    // What the window steps found.
    struct tagWindowTarget {
        CHandle<CDecoder> hDecoder;
        CHandle<CDecOutput> hOutput;
        int iWindow = -1;
        int iSlot = 0;
        int iChannel = 0;
        int iLoginId = -1;
        bool bLoginFailed = false;
    };

    CTvwallCtrl();
    virtual ~CTvwallCtrl();

    void ResetError();
    bool HasStoredCode(int iSubCode, int iCode) const;
    // Writes the diagnostic line; returns the device's last error it names.
    static unsigned int LogFailure(LogForm form, const char* pszOperation, const char* pszStep);
    // A login that never throws.
    static bool LoginDecoder(CHandle<CDecoder>& hDecoder);
    // The monitor, its binding and login, and the window (an explicit one when 0 or more). A failed
    // login is logged in the given form and stores (0, 1) when asked.
    bool FindWindow(const MONITORINFO_ID& struID, int iExplicitWindow, const char* pszOperation, LogForm loginForm,
                    const char* pszLoginStep, bool bStoreLoginCode, tagWindowTarget& target);
    // FindWindow, then the decode channel joined into the window.
    bool RunWindowSteps(const MONITORINFO_ID& struID, int iExplicitWindow, const char* pszOperation, LogForm loginForm,
                        const char* pszLoginStep, bool bStoreLoginCode, tagWindowTarget& target);
    // The output's display configuration, zeroed with that size word; logs a failed read.
    static bool ReadDisplayCfg(int iLoginId, int iOutputNo, uint32_t uSizeWord, BRONTEL_OUTPUT_DISPLAY_CFG& struCfg);
};

}  // namespace Korvane
