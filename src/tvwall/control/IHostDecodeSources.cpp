#include "tvwall/control/IHostDecodeSources.h"

#include "foundation/CNotInstalledNotice.h"
#include "tvwall/LogCategory.h"

namespace {

// Knows nothing.
class CEmptyDecodeSources : public IHostDecodeSources {
public:
    // The refusals leave the caller's records untouched, so the result must be tested before a
    // record is read.
    bool FindSMS(int, tagSMSData*) override { return m_notice.Refuse(); }
    bool GetChannelByStream(int, DynamicDecodeInfo*) override { return m_notice.Refuse(); }
    bool FindDeviceAndChannel(int, tagHostDeviceData*, DynamicDecodeInfo*) override { return m_notice.Refuse(); }
    bool GetSystemParamData(tagSystemParamData*) override { return m_notice.Refuse(); }

private:
    Korvane::CNotInstalledNotice m_notice{&lcTvwall, "IHostDecodeSources"};
};

}  // namespace

Korvane::CUpwardPort<IHostDecodeSources>& IHostDecodeSources::Port()
{
    return Korvane::CUpwardPort<IHostDecodeSources>::WithDefault<CEmptyDecodeSources>();
}
