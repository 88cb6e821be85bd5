/*
 * Backs the catalogue port with an empty catalogue that answers false through its notice, so
 * callers take the same path as for an unknown group or stream.
 */
#include "tvwall/control/IHostStreamCatalogue.h"

#include "foundation/CNotInstalledNotice.h"
#include "tvwall/LogCategory.h"

namespace {

// Knows no group and no stream.
class CEmptyCatalogue : public IHostStreamCatalogue {
public:
    bool FindGroup(int, Korvane::tagGroupData*, std::vector<Korvane::tagStreamData>*) override
    {
        // Neither the group nor the vector is cleared; entries from an earlier call remain.
        return m_notice.Refuse();
    }
    bool GetStream(int, int, Korvane::tagStreamData*) override { return m_notice.Refuse(); }
    bool FindGroupAndStream(int, Korvane::tagGroupData*, Korvane::tagStreamData*) override { return m_notice.Refuse(); }
    bool GetAllGroups(std::vector<Korvane::tagGroupData>*) override { return m_notice.Refuse(); }
    bool GetStreamHandle(int, Korvane::CObservable** stream) override
    {
        // Cleared before refusing, so the caller isn't left with an old pointer; a null argument
        // is accepted.
        if (stream) *stream = nullptr;
        return m_notice.Refuse();
    }

private:
    Korvane::CNotInstalledNotice m_notice{&lcTvwall, "IHostStreamCatalogue"};
};

}  // namespace

Korvane::CUpwardPort<IHostStreamCatalogue>& IHostStreamCatalogue::Port()
{
    return Korvane::CUpwardPort<IHostStreamCatalogue>::WithDefault<CEmptyCatalogue>();
}
