/*
 * Holds the host's system-parameter callback so that it can be called without a null check: null
 * is swapped for a default.
 */
#include "module/HostSystemParamCallback.h"

namespace {

bool DefaultGetSystemParamData(tagSystemParamData*)
{
    return false;
}

}  // namespace

HostSystemParamCallback::HostSystemParamCallback() : GetSystemParamData(DefaultGetSystemParamData) {}

void HostSystemParamCallback::SetGetSystemParamData(GetSystemParamDataCallBack callback)
{
    GetSystemParamData = callback ? callback : DefaultGetSystemParamData;
}
