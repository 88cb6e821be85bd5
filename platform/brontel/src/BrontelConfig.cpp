// Remote configuration's SDK functions and controls.
#include "Brontel.h"
#include "BrontelControl.h"

#include "CBrontelSimulator.h"

namespace {

// Implements the maintenance and remote-configuration calls, together with the controls that reach
// the same data from a test. Calls that have a block of their own are identified to the simulator
// by function name and a numeric argument instead of a command number. SDK functions address a
// device by login id and store their result through Done, whereas the controls use address and
// port and leave the last error alone.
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

bool BRONTEL_GetDVRWorkState_V30(int loginId, void* workState)
{
    // The argument is 0 because this call has one block per device. No buffer length is passed on,
    // so the caller must provide room for the whole block.
    return Done(CBrontelSimulator::Instance().ReadCallBlock("BRONTEL_GetDVRWorkState_V30", loginId, 0, workState));
}

bool BRONTEL_GetScaleCFG_V30(int loginId, void* scale)
{
    return Done(CBrontelSimulator::Instance().ReadCallBlock("BRONTEL_GetScaleCFG_V30", loginId, 0, scale));
}

bool BRONTEL_SetScaleCFG_V30(int loginId, const void* scale)
{
    // Passes its own name, not that of the matching read call, and no argument.
    return Done(CBrontelSimulator::Instance().WriteCallBlock("BRONTEL_SetScaleCFG_V30", loginId, scale));
}

bool BRONTEL_GetIPCProtoList(int loginId, void* protocols)
{
    return Done(CBrontelSimulator::Instance().ReadCallBlock("BRONTEL_GetIPCProtoList", loginId, 0, protocols));
}

bool BRONTEL_GetPDList(int loginId, void* physicalDisks)
{
    return Done(CBrontelSimulator::Instance().ReadCallBlock("BRONTEL_GetPDList", loginId, 0, physicalDisks));
}

bool BRONTEL_GetArrayList(int loginId, void* arrays)
{
    return Done(CBrontelSimulator::Instance().ReadCallBlock("BRONTEL_GetArrayList", loginId, 0, arrays));
}

bool BRONTEL_GetVDList(int loginId, void* virtualDisks)
{
    return Done(CBrontelSimulator::Instance().ReadCallBlock("BRONTEL_GetVDList", loginId, 0, virtualDisks));
}

bool BRONTEL_GetArraySpaceAlloc(int loginId, uint32_t arrayId, void* allocation)
{
    // The array id serves as the argument, so arrays 1 and 2 are requested under different keys.
    return Done(
        CBrontelSimulator::Instance().ReadCallBlock("BRONTEL_GetArraySpaceAlloc", loginId, arrayId, allocation));
}

std::vector<uint8_t> BrontelControl_GetCallBlock(const std::string& address, uint16_t port, const std::string& function,
                                                 uint32_t argument)
{
    return CBrontelSimulator::Instance().GetCallBlock(address, port, function, argument);
}

// The function and argument form the key, with argument 0 for the calls above that pass 0.
bool BrontelControl_SetCallBlock(const std::string& address, uint16_t port, const std::string& function,
                                 uint32_t argument, const std::vector<uint8_t>& block)
{
    return CBrontelSimulator::Instance().SetCallBlock(address, port, function, argument, block);
}

int BrontelControl_RebootCount(const std::string& address, uint16_t port)
{
    return CBrontelSimulator::Instance().RebootCount(address, port);
}

int BrontelControl_RestoreCount(const std::string& address, uint16_t port)
{
    return CBrontelSimulator::Instance().RestoreCount(address, port);
}
