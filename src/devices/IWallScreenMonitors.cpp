#include "devices/IWallScreenMonitors.h"

#include <atomic>

namespace {

std::atomic<IWallScreenMonitors*> g_installed{nullptr};

}  // namespace

void IWallScreenMonitors::Install(IWallScreenMonitors* pMonitors)
{
    g_installed.store(pMonitors);
}

IWallScreenMonitors* IWallScreenMonitors::Installed()
{
    return g_installed.load();
}
