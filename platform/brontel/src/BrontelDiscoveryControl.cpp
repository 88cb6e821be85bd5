// The control functions the discovery stand-in uses.
#include "BrontelDiscoveryControl.h"

#include "CBrontelSimulator.h"

std::vector<BrontelDeviceSummary> BrontelControl_ListDevices()
{
    return CBrontelSimulator::Instance().ListDevices();
}

// The old address and port pick the device, the new pair comes second; the simulator's answer is
// returned without setting a last error.
bool BrontelControl_MoveDevice(const std::string& address, uint16_t port, const std::string& newAddress,
                               uint16_t newPort)
{
    return CBrontelSimulator::Instance().MoveDevice(address, port, newAddress, newPort);
}
