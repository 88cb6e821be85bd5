// Remote configuration's SDK functions and controls.
#include "Brontel.h"
#include "BrontelControl.h"

#include "CBrontelSimulator.h"

namespace {

bool Done(unsigned int error)
{
    BrontelControl_SetLastError(error);
    return error == BRONTEL_ERR_NONE;
}

}  // namespace

bool BRONTEL_RebootDVR(int loginId)
{
    return Done(CBrontelSimulator::Instance().Reboot(loginId));
}

bool BRONTEL_RestoreConfig(int loginId)
{
    return Done(CBrontelSimulator::Instance().Restore(loginId));
}

int BrontelControl_RebootCount(const std::string& address, uint16_t port)
{
    return CBrontelSimulator::Instance().RebootCount(address, port);
}

int BrontelControl_RestoreCount(const std::string& address, uint16_t port)
{
    return CBrontelSimulator::Instance().RestoreCount(address, port);
}
