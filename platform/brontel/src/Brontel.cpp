// The SDK functions: each runs on the simulator and keeps the calling thread's last error.
#include "Brontel.h"
#include "BrontelControl.h"

#include "CBrontelSimulator.h"

namespace {

// Implements the public SDK calls as thin wrappers around the single simulator instance. A call
// passes its arguments on unchanged, and the error code that comes back goes through Done, which
// stores it for the calling thread and turns it into the bool result. Login and alarm setup return
// a handle instead. Because the stored error is per thread, a caller has to ask for it on the
// thread where the call failed.
thread_local unsigned int t_lastError = BRONTEL_ERR_NONE;

// Success is stored as well and replaces an earlier failure, so the error must be read before the
// same thread makes its next call.
bool Done(unsigned int error)
{
    t_lastError = error;
    return error == BRONTEL_ERR_NONE;
}

CBrontelSimulator& Sim()
{
    return CBrontelSimulator::Instance();
}

}  // namespace

// Gives SDK functions in other source files access to the thread's error, which has internal
// linkage here.
void BrontelControl_SetLastError(unsigned int error)
{
    t_lastError = error;
}

bool BRONTEL_Init()
{
    return Done(Sim().Init());
}

bool BRONTEL_Cleanup()
{
    return Done(Sim().Cleanup());
}

int BRONTEL_Login_V30(const char* address, unsigned short port, const char* user, const char* password,
                      BRONTEL_DEVICE_INFO* info)
{
    // Stays -1 unless Login assigns an id; the caller sees only this value and finds the reason in
    // the last error.
    int loginId = -1;
    Done(Sim().Login(address, port, user, password, info, loginId));
    return loginId;
}

bool BRONTEL_Logout_V30(int loginId)
{
    return Done(Sim().Logout(loginId));
}

// Bypasses Done, since storing a result here would erase the very error being asked for.
unsigned int BRONTEL_GetLastError()
{
    Sim().Count("BRONTEL_GetLastError");
    return t_lastError;
}

const char* BRONTEL_GetErrorMsg(int* errorNo)
{
    Sim().Count("BRONTEL_GetErrorMsg");
    // The number is optional; with a null pointer only the text is returned.
    if (errorNo) *errorNo = static_cast<int>(t_lastError);
    return CBrontelSimulator::ErrorText(t_lastError);
}

bool BRONTEL_GetDVRIPByResolveSvr(const char* serverAddress, unsigned short serverPort, const char* name,
                                  unsigned short nameLen, const char* serial, unsigned short serialLen,
                                  char* outAddress)
{
    return Done(Sim().Resolve(serverAddress, serverPort, name, nameLen, serial, serialLen, outAddress));
}

// The input buffer and its length are unnamed because they are ignored; only the ability number
// selects the block.
bool BRONTEL_GetDeviceAbility(int loginId, unsigned int abilityType, const char*, unsigned int, char* outBuffer,
                              unsigned int outLength)
{
    return Done(Sim().GetAbility(loginId, abilityType, outBuffer, outLength));
}

int BRONTEL_SetupAlarmChan_V30(int loginId)
{
    int handle = -1;
    Done(Sim().SetupAlarm(loginId, handle));
    return handle;
}

bool BRONTEL_CloseAlarmChan_V30(int alarmHandle)
{
    return Done(Sim().CloseAlarm(alarmHandle));
}

bool BRONTEL_GetDVRConfig(int loginId, unsigned int command, int channel, void* outBuffer, unsigned int outLength,
                          unsigned int* returned)
{
    return Done(Sim().GetConfig(loginId, command, channel, outBuffer, outLength, returned));
}

bool BRONTEL_SetDVRConfig(int loginId, unsigned int command, int channel, const void* inBuffer, unsigned int inLength)
{
    return Done(Sim().SetConfig(loginId, command, channel, inBuffer, inLength));
}

bool BRONTEL_ScreenWinCtrl(int loginId, unsigned int windowKey, unsigned int command,
                           const BRONTEL_SCREEN_WINDOW* window)
{
    return Done(Sim().WindowControl(loginId, windowKey, command, window));
}

bool BRONTEL_MatrixGetDisplayCfg_V41(int loginId, unsigned int outputNo, BRONTEL_OUTPUT_DISPLAY_CFG* cfg)
{
    return Done(Sim().GetDisplay(loginId, outputNo, cfg));
}

bool BRONTEL_MatrixSetDisplayCfg_V41(int loginId, unsigned int outputNo, const BRONTEL_OUTPUT_DISPLAY_CFG* cfg)
{
    return Done(Sim().SetDisplay(loginId, outputNo, cfg));
}

bool BRONTEL_MatrixGetSubDecSystemJoinInfo_V40(int loginId, BRONTEL_SUBDEC_JOIN_INFO* info)
{
    return Done(Sim().GetJoinInfo(loginId, info));
}
