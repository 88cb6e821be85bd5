#pragma once

#include <vistrel/HostCallbacks.h>

// The host's system-parameter callback; the default answers false.
class HostSystemParamCallback {
public:
    HostSystemParamCallback();

    void SetGetSystemParamData(GetSystemParamDataCallBack callback);

    GetSystemParamDataCallBack GetSystemParamData;
};
