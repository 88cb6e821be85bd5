#pragma once

#include <vistrel/HostCallbacks.h>

// The host's stream-media server callback; the default answers false.
class HostSmsCallback {
public:
    HostSmsCallback();

    void SetFindSMS(FindSMSCallBack callback);

    FindSMSCallBack FindSMS;
};
