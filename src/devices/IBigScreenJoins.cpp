#include "devices/IBigScreenJoins.h"

#include <atomic>

namespace {

std::atomic<IBigScreenJoins*> g_installed{nullptr};

}  // namespace

void IBigScreenJoins::Install(IBigScreenJoins* pJoins)
{
    g_installed.store(pJoins);
}

IBigScreenJoins* IBigScreenJoins::Installed()
{
    return g_installed.load();
}
