// Remote configuration in the simulator: writes of configuration blocks, reboot and factory reset.
#include "CBrontelConfigBlocks.h"
#include "CBrontelSimulator.h"

#include <cstring>

unsigned int CBrontelSimulator::ConfigWriteTarget(unsigned int command)
{
    return CBrontelConfigBlocks::ReadCommandOf(command);
}

void CBrontelSimulator::BlankConfigPasswords(unsigned int command, Block& block)
{
    const unsigned int target = ConfigWriteTarget(command);
    CBrontelConfigBlocks::BlankPasswords(target != 0 ? target : command, block);
}

unsigned int CBrontelSimulator::WriteConfigBlock(Device& device, unsigned int command, int channel, const void* in,
                                                 unsigned int inLength)
{
    const unsigned int target = ConfigWriteTarget(command);
    auto it = device.blocks.configs.find({target, StoreKey(target, channel)});
    if (it == device.blocks.configs.end()) {
        // The device has the block at other channels (an input it lacks), or not at all.
        auto any = device.blocks.configs.lower_bound({target, INT_MIN});
        const bool hasCommand = any != device.blocks.configs.end() && any->first.first == target;
        return hasCommand ? BRONTEL_ERR_PARAMETER : BRONTEL_ERR_NOT_SUPPORTED;
    }
    if (!in || inLength < it->second.size()) return BRONTEL_ERR_PARAMETER;
    std::memcpy(it->second.data(), in, it->second.size());
    return BRONTEL_ERR_NONE;
}

unsigned int CBrontelSimulator::Reboot(int loginId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_RebootDVR", loginId, -1, kBrontelAny, call, device, injected);
    if (error == 0) ++device->blocks.reboots;
    return Leave(call, error, injected);
}

unsigned int CBrontelSimulator::Restore(int loginId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_RestoreConfig", loginId, -1, kBrontelAny, call, device, injected);
    if (error == 0) {
        if (device->blocks.factoryConfigs.empty()) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
        CBrontelConfigBlocks::Restore(device->blocks);
        ++device->blocks.restores;
    }
    return Leave(call, error, injected);
}

int CBrontelSimulator::RebootCount(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    return device ? device->blocks.reboots : -1;
}

int CBrontelSimulator::RestoreCount(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    return device ? device->blocks.restores : -1;
}
