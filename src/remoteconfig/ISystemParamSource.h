// Where the configuration dialog finds the host's system parameters (the configuration-file
// directory). The module installs the host's at start-up; until then there are none.
#pragma once

#include "foundation/CUpwardPort.h"

#include <vistrel/HostRecords.h>

class ISystemParamSource {
public:
    virtual ~ISystemParamSource() = default;

    // False when the host gives no parameters.
    virtual bool GetSystemParamData(tagSystemParamData* pParams) = 0;

    static Korvane::CUpwardPort<ISystemParamSource>& Port();
    // The installed source or the default; never null.
    static ISystemParamSource* Get() { return Port().Get(); }
};
