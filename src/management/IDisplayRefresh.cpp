/*
 * Gives the port a fallback that only logs a warning, so a refresh requested before the real one
 * is installed still has an object to act on.
 */
#include "management/IDisplayRefresh.h"

#include "foundation/CNotInstalledNotice.h"
#include "management/LogCategory.h"

namespace {

// Refreshes nothing.
class CNoDisplayRefresh : public IDisplayRefresh {
public:
    void RefreshDisplayFrame() override { m_notice.Warn(); }

private:
    Korvane::CNotInstalledNotice m_notice{&lcManagement, "IDisplayRefresh"};
};

}  // namespace

Korvane::CUpwardPort<IDisplayRefresh>& IDisplayRefresh::Port()
{
    return Korvane::CUpwardPort<IDisplayRefresh>::WithDefault<CNoDisplayRefresh>();
}
