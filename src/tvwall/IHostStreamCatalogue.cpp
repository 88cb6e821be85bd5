/*
 * Get() hands out one shared catalogue pointer and Install() swaps it without a lock, with a
 * fallback that fails every lookup.
 */
#include "tvwall/IHostStreamCatalogue.h"

namespace {

// Knows no group and no stream.
class CEmptyCatalogue : public IHostStreamCatalogue {
public:
    bool FindGroup(int, Korvane::tagGroupData*, std::vector<Korvane::tagStreamData>*) override { return false; }
    bool GetStream(int, int, Korvane::tagStreamData*) override { return false; }
    bool FindGroupAndStream(int, Korvane::tagGroupData*, Korvane::tagStreamData*) override { return false; }
    bool GetAllGroups(std::vector<Korvane::tagGroupData>*) override { return false; }
    bool GetStreamHandle(int, Korvane::CObservable** stream) override
    {
        // Clears the caller's pointer so it cannot be left uninitialised after a failure; stream
        // itself may be null.
        if (stream) *stream = nullptr;
        return false;
    }
};

CEmptyCatalogue g_emptyCatalogue;
IHostStreamCatalogue* g_pCatalogue = &g_emptyCatalogue;

}  // namespace

IHostStreamCatalogue* IHostStreamCatalogue::Get()
{
    return g_pCatalogue;
}

void IHostStreamCatalogue::Install(IHostStreamCatalogue* catalogue)
{
    // The replaced catalogue is not deleted, so its owner may free it only after this switch.
    g_pCatalogue = catalogue ? catalogue : &g_emptyCatalogue;
}
