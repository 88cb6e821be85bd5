/*
 * Answers the TV wall's group and stream queries by calling the host's slots at the time of each
 * call; nothing is cached. Each query lets the host fill local objects and copies or swaps them
 * out only on success. Outputs are therefore optional, and a failed query leaves them untouched,
 * except for GetStreamHandle, which clears its output.
 */
#include "module/HostStreamCatalogue.h"

#include "foundation/CSingleton.h"
#include "module/HostGroupStreamCallbacks.h"

namespace {

// Looked up on each use, so a callback the host replaces takes effect with the next query.
HostGroupStreamCallbacks* Callbacks()
{
    return Korvane::CSingleton<HostGroupStreamCallbacks>::GetInstance();
}

}  // namespace

HostStreamCatalogue* HostStreamCatalogue::Instance()
{
    static HostStreamCatalogue s_catalogue;
    return &s_catalogue;
}

bool HostStreamCatalogue::FindGroup(int groupId, Korvane::tagGroupData* group,
                                    std::vector<Korvane::tagStreamData>* streams)
{
    // The host fills what it is given: the TV wall may not want both.
    Korvane::tagGroupData groupData;
    std::vector<Korvane::tagStreamData> streamData;
    if (!Callbacks()->FindGroup(groupId, &groupData, &streamData)) return false;
    if (group) *group = groupData;
    // Swapping hands over the list without copying its elements; what the caller's vector held
    // before is freed with the local one.
    if (streams) streams->swap(streamData);
    return true;
}

bool HostStreamCatalogue::GetStream(int groupId, int position, Korvane::tagStreamData* stream)
{
    Korvane::tagStreamData data;
    if (!Callbacks()->GetStream(groupId, position, &data)) return false;
    if (stream) *stream = data;
    return true;
}

bool HostStreamCatalogue::FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream)
{
    Korvane::tagGroupData groupData;
    Korvane::tagStreamData streamData;
    if (!Callbacks()->FindGroupAndStream(streamId, &groupData, &streamData)) return false;
    if (group) *group = groupData;
    if (stream) *stream = streamData;
    return true;
}

bool HostStreamCatalogue::GetAllGroups(std::vector<Korvane::tagGroupData>* groups)
{
    std::vector<Korvane::tagGroupData> data;
    if (!Callbacks()->GetAllGroups(&data)) return false;
    if (groups) groups->swap(data);
    return true;
}

bool HostStreamCatalogue::GetStreamHandle(int streamId, Korvane::CObservable** stream)
{
    // Starts as null in case the host returns true without writing a handle.
    Korvane::CObservable* object = nullptr;
    const bool found = Callbacks()->GetStreamHandle(streamId, &object);
    // A pointer the host wrote while answering false is dropped, so the caller gets null instead.
    if (stream) *stream = found ? object : nullptr;
    // True only with a usable handle: an answer of true with a null object counts as not found.
    return found && object;
}
