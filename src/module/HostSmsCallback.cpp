/*
 * Holds one host function pointer that is never left null by the constructor or setter.
 */
#include "module/HostSmsCallback.h"

namespace {

bool DefaultFindSMS(int, tagSMSData*)
{
    return false;
}

}  // namespace

HostSmsCallback::HostSmsCallback() : FindSMS(DefaultFindSMS) {}

void HostSmsCallback::SetFindSMS(FindSMSCallBack callback)
{
    FindSMS = callback ? callback : DefaultFindSMS;
}
