// The host's catalogue of stream groups and streams as the TV wall reads it. The module
// shell installs the one that asks the host's callbacks at start-up; until then every
// question is answered false.
#pragma once

#include <vistrel/HostRecords.h>

#include <vector>

namespace Korvane {
class CObservable;
}

class IHostStreamCatalogue {
public:
    virtual ~IHostStreamCatalogue() = default;

    virtual bool FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams) = 0;
    virtual bool GetStream(int groupId, int position, Korvane::tagStreamData* stream) = 0;
    virtual bool FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream) = 0;
    virtual bool GetAllGroups(std::vector<Korvane::tagGroupData>* groups) = 0;
    // The host's observable object of the stream; null when it has none.
    virtual bool GetStreamHandle(int streamId, Korvane::CObservable** stream) = 0;

    // The installed catalogue; never null. Install (nullptr) goes back to the empty one.
    // The catalogue stays the installer's. GUI thread.
    static IHostStreamCatalogue* Get();
    static void Install(IHostStreamCatalogue* catalogue);
};
