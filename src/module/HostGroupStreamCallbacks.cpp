/*
 * Keeps the host's group and stream functions in public slots that other code calls directly. The
 * constructor and the setters keep every slot non-null by falling back to a default that returns
 * false, so code may run before the host has set anything. IsStreamInGroup is built on the
 * FindGroup slot and therefore also answers false until that one is set.
 */
#include "module/HostGroupStreamCallbacks.h"

namespace {

bool DefaultFindGroup(int, Korvane::tagGroupData*, std::vector<Korvane::tagStreamData>*)
{
    return false;
}

bool DefaultGetStream(int, int, Korvane::tagStreamData*)
{
    return false;
}

bool DefaultFindStream(int, int, Korvane::tagStreamData*)
{
    return false;
}

bool DefaultFindGroupAndStream(int, Korvane::tagGroupData*, Korvane::tagStreamData*)
{
    return false;
}

bool DefaultGetAllGroups(std::vector<Korvane::tagGroupData>*)
{
    return false;
}

bool DefaultGetChannelByStream(int, DynamicDecodeInfo*)
{
    return false;
}

// Unlike the other defaults this one writes its output: the handle is cleared so that a caller
// ignoring the result does not use a stale pointer.
bool DefaultGetStreamHandle(int, Korvane::CObservable** stream)
{
    if (stream) *stream = nullptr;
    return false;
}

}  // namespace

// Each slot needs a default here, since the callers do not test for null; a new slot needs the
// same in its setter.
HostGroupStreamCallbacks::HostGroupStreamCallbacks()
    : FindGroup(DefaultFindGroup),
      GetStream(DefaultGetStream),
      FindStream(DefaultFindStream),
      FindGroupAndStream(DefaultFindGroupAndStream),
      GetAllGroups(DefaultGetAllGroups),
      GetChannelByStream(DefaultGetChannelByStream),
      GetStreamHandle(DefaultGetStreamHandle)
{
}

void HostGroupStreamCallbacks::SetFindGroup(FindGroupCallBack callback)
{
    FindGroup = callback ? callback : DefaultFindGroup;
}

void HostGroupStreamCallbacks::SetGetStream(GetStreamCallBack callback)
{
    GetStream = callback ? callback : DefaultGetStream;
}

void HostGroupStreamCallbacks::SetFindStream(FindStreamCallBack callback)
{
    FindStream = callback ? callback : DefaultFindStream;
}

void HostGroupStreamCallbacks::SetFindGroupAndStream(FindGroupAndStreamCallBack callback)
{
    FindGroupAndStream = callback ? callback : DefaultFindGroupAndStream;
}

void HostGroupStreamCallbacks::SetGetAllGroups(GetAllGroupsCallBack callback)
{
    GetAllGroups = callback ? callback : DefaultGetAllGroups;
}

void HostGroupStreamCallbacks::SetGetChannelByStream(GetChannelByStreamCallBack callback)
{
    GetChannelByStream = callback ? callback : DefaultGetChannelByStream;
}

void HostGroupStreamCallbacks::SetGetStreamHandle(GetStreamHandleCallBack callback)
{
    GetStreamHandle = callback ? callback : DefaultGetStreamHandle;
}

// Fetches the group's whole stream list from the host on each call and searches it in order, so
// the position is an index into the list as it is at that moment.
bool HostGroupStreamCallbacks::IsStreamInGroup(int groupId, int streamId, int* position) const
{
    Korvane::tagGroupData group;
    std::vector<Korvane::tagStreamData> streams;
    // An unknown group gives the same false as a group without the stream; the caller cannot tell
    // them apart.
    if (!FindGroup(groupId, &group, &streams)) return false;
    for (size_t i = 0; i < streams.size(); ++i) {
        if (streams[i].iStreamID == streamId) {
            // The position is optional. For streams with ids 7, 9, 9 a search for 9 gives 1, the
            // first match.
            if (position) *position = static_cast<int>(i);
            return true;
        }
    }
    return false;
}
