/*
 * Gives the port a default source that hands a request to its notice's Refuse and leaves the
 * caller's record untouched, for use until a source is installed.
 */
#include "remoteconfig/ISystemParamSource.h"

#include "foundation/CNotInstalledNotice.h"
#include "remoteconfig/LogCategory.h"

namespace {

// Gives no parameters.
class CNoSystemParamSource : public ISystemParamSource {
public:
    bool GetSystemParamData(tagSystemParamData*) override { return m_notice.Refuse(); }

private:
    Korvane::CNotInstalledNotice m_notice{&lcRemoteConfig, "ISystemParamSource"};
};

}  // namespace

Korvane::CUpwardPort<ISystemParamSource>& ISystemParamSource::Port()
{
    return Korvane::CUpwardPort<ISystemParamSource>::WithDefault<CNoSystemParamSource>();
}
