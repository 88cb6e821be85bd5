// The host's catalogue of stream groups and streams as the TV wall reads it. The module
// shell installs the one that asks the host's callbacks at start-up; until then every
// question is answered false.
#pragma once

#include "foundation/CUpwardPort.h"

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

    // The catalogue stays the installer's.
    static Korvane::CUpwardPort<IHostStreamCatalogue>& Port();
    // The installed catalogue or the empty one; never null.
    static IHostStreamCatalogue* Get() { return Port().Get(); }
};
