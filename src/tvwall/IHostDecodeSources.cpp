/*
 * Keeps one shared pointer to the current sources, initially a fallback whose lookups fail without
 * writing their output arguments.
 */
#include "tvwall/IHostDecodeSources.h"

namespace {

// Knows nothing.
class CEmptyDecodeSources : public IHostDecodeSources {
public:
    bool FindSMS(int, tagSMSData*) override { return false; }
    bool GetChannelByStream(int, DynamicDecodeInfo*) override { return false; }
    bool FindDeviceAndChannel(int, tagHostDeviceData*, DynamicDecodeInfo*) override { return false; }
    bool GetSystemParamData(tagSystemParamData*) override { return false; }
};

CEmptyDecodeSources g_emptySources;
// Initialised with a constant address, so Get() already works while statics in other source files
// are being constructed.
IHostDecodeSources* g_pSources = &g_emptySources;

}  // namespace

IHostDecodeSources* IHostDecodeSources::Get()
{
    return g_pSources;
}

void IHostDecodeSources::Install(IHostDecodeSources* pSources)
{
    g_pSources = pSources ? pSources : &g_emptySources;
}
