#pragma once

#include <vistrel/HostCallbacks.h>

// The host's device and channel callbacks; defaults answer false.
class HostDeviceCallbacks {
public:
    HostDeviceCallbacks();

    void SetFindDeviceAndChannel(FindDeviceAndChannelCallBack callback);
    void SetFindStreamByDev(FindStreamByDevCallBack callback);

    FindDeviceAndChannelCallBack FindDeviceAndChannel;
    FindStreamByDevCallBack FindStreamByDev;
};
