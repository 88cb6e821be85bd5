/*
 * Supplies the port that answers whether a wall window is held, with a fallback that says no and
 * logs one warning per process.
 */
#include "devices/IWallOutputUse.h"

#include "devices/LogCategory.h"
#include "foundation/CNotInstalledNotice.h"

namespace {

// No TV wall: nothing held.
class CNoWallOutputUse : public IWallOutputUse {
public:
    bool IsWindowHeld(int, int, int) override { return m_notice.Refuse(); }

private:
    Korvane::CNotInstalledNotice m_notice{&lcDevices, "IWallOutputUse"};
};

}  // namespace

Korvane::CUpwardPort<IWallOutputUse>& IWallOutputUse::Port()
{
    return Korvane::CUpwardPort<IWallOutputUse>::WithDefault<CNoWallOutputUse>();
}
