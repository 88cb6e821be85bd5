// The discovery calls and the control interface over the simulator.
#include "Tirox.h"
#include "TiroxControl.h"

#include "CTiroxSimulator.h"

namespace {

// Every call below except TiroxControl_MakeReport fetches its simulator here, so the discovery
// calls and the control calls work on what the same Instance() returns.
CTiroxSimulator& Sim()
{
    return CTiroxSimulator::Instance();
}

}  // namespace

// The callback and userData are handed on unchanged, and the simulator's status is the result.
int TIROX_Start_V20(TIROX_DEVICE_CALLBACK callback, void* userData)
{
    return Sim().Start(callback, userData);
}

int TIROX_SendInquiry()
{
    return Sim().Inquiry();
}

int TIROX_Stop()
{
    return Sim().Stop();
}

// The strings go on as they come, null included, in the order UpdateIp takes them.
int TIROX_SendUpdateIp(const char* macAddr, const char* ipAddr, const char* mask, const char* password,
                       const char* port)
{
    return Sim().UpdateIp(macAddr, ipAddr, mask, password, port);
}

// Argument order as in TIROX_SendUpdateIp, except that the fourth string is the code. All are
// plain C strings, so the compiler won't notice two that are swapped.
int TIROX_SendSetUserPasswd(const char* macAddr, const char* ipAddr, const char* mask, const char* code,
                            const char* port)
{
    return Sim().SetUserPasswd(macAddr, ipAddr, mask, code, port);
}

void TiroxControl_Reset()
{
    Sim().Reset();
}

void TiroxControl_AddDevice(const TiroxDeviceDesc& device)
{
    Sim().AddDevice(device);
}

bool TiroxControl_RemoveDevice(const std::string& serial)
{
    return Sim().RemoveDevice(serial);
}

std::vector<TiroxDeviceDesc> TiroxControl_Devices()
{
    return Sim().Devices();
}

bool TiroxControl_InjectReport(const TIROX_DEVICE_REPORT& report)
{
    return Sim().Inject(report);
}

// Built by a static member from the two arguments alone, so no simulator instance is needed. The
// result has the type that TiroxControl_InjectReport takes.
TIROX_DEVICE_REPORT TiroxControl_MakeReport(const TiroxDeviceDesc& device, uint32_t result)
{
    return CTiroxSimulator::MakeReport(device, result);
}

void TiroxControl_SetResetCode(const std::string& macAddr, const std::string& code, const std::string& restoredPassword)
{
    Sim().SetResetCode(macAddr, code, restoredPassword);
}

bool TiroxControl_WaitIdle()
{
    return Sim().WaitIdle();
}

bool TiroxControl_IsRunning()
{
    return Sim().IsRunning();
}

void TiroxControl_HoldDelivery(bool hold)
{
    Sim().HoldDelivery(hold);
}

std::vector<TiroxCall> TiroxControl_Journal()
{
    return Sim().Journal();
}

int TiroxControl_CallCount(const std::string& function)
{
    return Sim().CallCount(function);
}
