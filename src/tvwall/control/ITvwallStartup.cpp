/*
 * Provides the port's default start-up, which runs nothing and reports false through its notice,
 * so the page can call Run() without checking for an installed one.
 */
#include "tvwall/control/ITvwallStartup.h"

#include "foundation/CNotInstalledNotice.h"
#include "tvwall/LogCategory.h"

namespace {

// Starts nothing.
class CNoTvwallStartup : public ITvwallStartup {
public:
    bool Run() override { return m_notice.Refuse(); }

private:
    Korvane::CNotInstalledNotice m_notice{&lcTvwall, "ITvwallStartup"};
};

}  // namespace

Korvane::CUpwardPort<ITvwallStartup>& ITvwallStartup::Port()
{
    return Korvane::CUpwardPort<ITvwallStartup>::WithDefault<CNoTvwallStartup>();
}
