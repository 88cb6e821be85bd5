/*
 * Supplies the port to the wall's monitors, with a fallback that leaves its output arguments
 * untouched, answers false where an answer is due and logs one warning in all, whichever method is
 * asked first.
 */
#include "devices/IWallScreenMonitors.h"

#include "devices/LogCategory.h"
#include "foundation/CNotInstalledNotice.h"

namespace {

// No TV wall: no monitors.
class CNoWallScreenMonitors : public IWallScreenMonitors {
public:
    void FindMonitorIDsByScreen(int, std::vector<MONITORINFO_ID>&) const override { m_notice.Warn(); }
    bool GetMonitorCell(const MONITORINFO_ID&, int&, int&) const override { return m_notice.Refuse(); }
    void RemoveMonitor(const MONITORINFO_ID&) override { m_notice.Warn(); }
    bool CreateBackGroundFromDb(const tagMatrixBackGround&) override { return m_notice.Refuse(); }

private:
    // Mutable because the const queries also set its warned flag.
    mutable Korvane::CNotInstalledNotice m_notice{&lcDevices, "IWallScreenMonitors"};
};

}  // namespace

Korvane::CUpwardPort<IWallScreenMonitors>& IWallScreenMonitors::Port()
{
    return Korvane::CUpwardPort<IWallScreenMonitors>::WithDefault<CNoWallScreenMonitors>();
}
