/*
 * Holds the one wall-services object this layer asks; until another is installed, an empty one
 * answers every question with false.
 */
#include "tvwall/IHostWallServices.h"

namespace {

// Knows nothing and logs nothing.
class CNoWallServices : public IHostWallServices {
public:
    bool FindStream(int, int, Korvane::tagStreamData*) override { return false; }
    bool FindStreamByDev(const char*, unsigned short, unsigned char, Korvane::tagStreamData*) override { return false; }
    bool IsStreamInGroup(int, int, int*) override { return false; }
    bool ReportOperation(int) override { return false; }
};

CNoWallServices g_noServices;
IHostWallServices* g_pServices = &g_noServices;

}  // namespace

IHostWallServices* IHostWallServices::Get()
{
    return g_pServices;
}

void IHostWallServices::Install(IHostWallServices* pServices)
{
    // Null brings back the empty object, so Get never returns null.
    g_pServices = pServices ? pServices : &g_noServices;
}
