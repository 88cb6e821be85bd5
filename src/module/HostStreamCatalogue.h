#pragma once

#include "tvwall/control/IHostStreamCatalogue.h"

// The TV wall's view of the host's catalogue: each question goes to the host's
// stream-group and stream callbacks as they are set at the time of the call.
class HostStreamCatalogue : public IHostStreamCatalogue {
public:
    bool FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams) override;
    bool GetStream(int groupId, int position, Korvane::tagStreamData* stream) override;
    bool FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream) override;
    bool GetAllGroups(std::vector<Korvane::tagGroupData>* groups) override;
    bool GetStreamHandle(int streamId, Korvane::CObservable** stream) override;

    // The one instance, installed into the TV wall at start-up.
    static HostStreamCatalogue* Instance();
};
