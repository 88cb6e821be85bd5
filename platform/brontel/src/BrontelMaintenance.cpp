// The device log search, upgrade and configuration-file SDK functions and their controls.
#include "Brontel.h"
#include "BrontelControl.h"

#include "CBrontelSimulator.h"

namespace {

// Stores the code on success too, so BRONTEL_ERR_NONE replaces an older error and the last error
// belongs to the latest SDK call. The comparison gives the bool functions below their result in
// the same step.
bool Done(unsigned int error)
{
    BrontelControl_SetLastError(error);
    return error == BRONTEL_ERR_NONE;
}

}  // namespace

// The handle starts at -1 and is returned even after an error, so the caller gets -1 unless the
// simulator stored a handle. The last parameter is unnamed and has no effect.
int BRONTEL_FindDVRLog_V30(int loginId, int mode, unsigned int majorType, unsigned int minorType,
                           const BRONTEL_TIME* start, const BRONTEL_TIME* stop, int /*onlySmart*/)
{
    int handle = -1;
    Done(CBrontelSimulator::Instance().FindLog(loginId, mode, majorType, minorType, start, stop, handle));
    return handle;
}

// Status and error are separate results: the status is returned as it comes, and the error is kept
// for the caller to ask for. The bool from Done is dropped because it cannot carry the status.
int BRONTEL_FindNextLog_V30(int findHandle, BRONTEL_LOG_V30* record)
{
    unsigned int error = 0;
    const int status = CBrontelSimulator::Instance().FindNextLog(findHandle, record, error);
    Done(error);
    return status;
}

bool BRONTEL_FindLogClose_V30(int findHandle)
{
    return Done(CBrontelSimulator::Instance().FindLogClose(findHandle));
}

// Works like BRONTEL_FindDVRLog_V30, with -1 as the result unless the simulator sets the handle.
// The state, progress and close functions take this handle.
int BRONTEL_Upgrade(int loginId, const char* fileName)
{
    int handle = -1;
    Done(CBrontelSimulator::Instance().Upgrade(loginId, fileName, handle));
    return handle;
}

int BRONTEL_GetUpgradeState(int upgradeHandle)
{
    unsigned int error = 0;
    const int state = CBrontelSimulator::Instance().UpgradeState(upgradeHandle, error);
    Done(error);
    return state;
}

// The error is kept apart from the returned number and is stored on success as well, so read it
// before the next SDK call replaces it.
int BRONTEL_GetUpgradeProgress(int upgradeHandle)
{
    unsigned int error = 0;
    const int progress = CBrontelSimulator::Instance().UpgradeProgress(upgradeHandle, error);
    Done(error);
    return progress;
}

bool BRONTEL_CloseUpgradeHandle(int upgradeHandle)
{
    return Done(CBrontelSimulator::Instance().CloseUpgrade(upgradeHandle));
}

bool BRONTEL_SetConfigFile(int loginId, const char* fileName)
{
    return Done(CBrontelSimulator::Instance().SetConfigFile(loginId, fileName));
}

bool BRONTEL_GetConfigFile(int loginId, const char* fileName)
{
    return Done(CBrontelSimulator::Instance().GetConfigFile(loginId, fileName));
}

// From here on a device is picked by address and port, not by a login, and the last error stays
// untouched.
bool BrontelControl_AddLogEntries(const std::string& address, uint16_t port,
                                  const std::vector<BrontelLogEntry>& entries)
{
    return CBrontelSimulator::Instance().AddLogEntries(address, port, entries);
}

bool BrontelControl_SetLogBusyScript(const std::string& address, uint16_t port, const std::vector<int>& busyBefore)
{
    return CBrontelSimulator::Instance().SetLogBusyScript(address, port, busyBefore);
}

int BrontelControl_OpenLogSearchCount(const std::string& address, uint16_t port)
{
    return CBrontelSimulator::Instance().OpenLogSearchCount(address, port);
}

bool BrontelControl_SetUpgradeScript(const std::string& address, uint16_t port,
                                     const std::vector<std::pair<int, int>>& script)
{
    return CBrontelSimulator::Instance().SetUpgradeScript(address, port, script);
}

int BrontelControl_OpenUpgradeCount(const std::string& address, uint16_t port)
{
    return CBrontelSimulator::Instance().OpenUpgradeCount(address, port);
}

std::string BrontelControl_LastUpgradeFile(const std::string& address, uint16_t port)
{
    return CBrontelSimulator::Instance().LastUpgradeFile(address, port);
}

std::vector<uint8_t> BrontelControl_GetConfigFileContent(const std::string& address, uint16_t port)
{
    return CBrontelSimulator::Instance().ConfigFileContent(address, port);
}

bool BrontelControl_SetConfigFileContent(const std::string& address, uint16_t port, const std::vector<uint8_t>& content)
{
    return CBrontelSimulator::Instance().SetConfigFileContent(address, port, content);
}
