#pragma once

#include <vistrel/HostCallbacks.h>

// The host's stream-group and stream callbacks. Every slot answers false until
// the host sets it; a null pointer restores the default.
class HostGroupStreamCallbacks {
public:
    HostGroupStreamCallbacks();

    void SetFindGroup(FindGroupCallBack callback);
    void SetGetStream(GetStreamCallBack callback);
    void SetFindStream(FindStreamCallBack callback);
    void SetFindGroupAndStream(FindGroupAndStreamCallBack callback);
    void SetGetAllGroups(GetAllGroupsCallBack callback);
    void SetGetChannelByStream(GetChannelByStreamCallBack callback);
    void SetGetStreamHandle(GetStreamHandleCallBack callback);

    // Asks FindGroup for the group; true with the zero-based position of the
    // first stream with that id, false (position untouched) otherwise.
    bool IsStreamInGroup(int groupId, int streamId, int* position) const;

    FindGroupCallBack FindGroup;
    GetStreamCallBack GetStream;
    FindStreamCallBack FindStream;
    FindGroupAndStreamCallBack FindGroupAndStream;
    GetAllGroupsCallBack GetAllGroups;
    GetChannelByStreamCallBack GetChannelByStream;
    GetStreamHandleCallBack GetStreamHandle;
};
