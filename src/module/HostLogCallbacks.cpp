/*
 * Holds the host's three log functions, with defaults that return false in place of any that is
 * unset or reset with null. ReportOperation adds the current time and fixed arguments to an
 * operation code and name, then calls the operation slot.
 */
#include "module/HostLogCallbacks.h"

#include <ctime>

namespace {

bool DefaultAddAlarmLog(int, int, int, int, int, int, int, int, int, int)
{
    return false;
}

bool DefaultAddOperationLog(int, int, int, long long, int, const std::string*, int, int, int, int, int)
{
    return false;
}

bool DefaultAddSystemLog(int, int, int, int, int)
{
    return false;
}

}  // namespace

HostLogCallbacks::HostLogCallbacks()
    : AddAlarmLog(DefaultAddAlarmLog), AddOperationLog(DefaultAddOperationLog), AddSystemLog(DefaultAddSystemLog)
{
}

void HostLogCallbacks::SetAddAlarmLog(AddAlarmLogCallBack callback)
{
    AddAlarmLog = callback ? callback : DefaultAddAlarmLog;
}

void HostLogCallbacks::SetAddOperationLog(AddOperationLogCallBack callback)
{
    AddOperationLog = callback ? callback : DefaultAddOperationLog;
}

void HostLogCallbacks::SetAddSystemLog(AddSystemLogCallBack callback)
{
    AddSystemLog = callback ? callback : DefaultAddSystemLog;
}

// Returns the slot's own answer, so it is false while the default is in place and nothing is
// logged.
bool HostLogCallbacks::ReportOperation(int code, const std::string& name) const
{
    long long now = static_cast<long long>(std::time(nullptr));
    // The host gets the address of the caller's string, not a copy; this call promises nothing
    // about its lifetime after returning.
    return AddOperationLog(-1, -1, -1, now, code, &name, -1, 0, -1, 0, -1);
}
