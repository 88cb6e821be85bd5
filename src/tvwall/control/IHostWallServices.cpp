/*
 * Keeps the wall-services port usable without a host: the default refuses lookups and operation
 * reports alike, through a single notice member.
 */
#include "tvwall/control/IHostWallServices.h"

#include "foundation/CNotInstalledNotice.h"
#include "tvwall/LogCategory.h"

namespace {

// Knows nothing and logs no operation.
class CNoWallServices : public IHostWallServices {
public:
    bool FindStream(int, int, Korvane::tagStreamData*) override { return m_notice.Refuse(); }
    bool FindStreamByDev(const char*, unsigned short, unsigned char, Korvane::tagStreamData*) override
    {
        return m_notice.Refuse();
    }
    // The position isn't written; since 0 is a valid place in a group, only the result tells
    // whether the stream was found.
    bool IsStreamInGroup(int, int, int*) override { return m_notice.Refuse(); }
    bool ReportOperation(int) override { return m_notice.Refuse(); }

private:
    Korvane::CNotInstalledNotice m_notice{&lcTvwall, "IHostWallServices"};
};

}  // namespace

Korvane::CUpwardPort<IHostWallServices>& IHostWallServices::Port()
{
    return Korvane::CUpwardPort<IHostWallServices>::WithDefault<CNoWallServices>();
}
