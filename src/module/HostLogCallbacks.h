#pragma once

#include <vistrel/HostCallbacks.h>

#include <string>

// The host's log callbacks; defaults answer false.
class HostLogCallbacks {
public:
    HostLogCallbacks();

    void SetAddAlarmLog(AddAlarmLogCallBack callback);
    void SetAddOperationLog(AddOperationLogCallBack callback);
    void SetAddSystemLog(AddSystemLogCallBack callback);

    // Reports one operator operation with the fixed words the module always
    // passes: (-1, -1, -1, now, code, name, -1, 0, -1, 0, -1). The name is the
    // translated name already converted to device text.
    bool ReportOperation(int code, const std::string& name) const;

    AddAlarmLogCallBack AddAlarmLog;
    AddOperationLogCallBack AddOperationLog;
    AddSystemLogCallBack AddSystemLog;
};
