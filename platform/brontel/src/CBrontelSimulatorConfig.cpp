// Remote configuration in the simulator: writes of configuration blocks, the blocks of calls of their own, reboot and
// factory reset.
#include "CBrontelConfigBlocks.h"
#include "CBrontelSimulator.h"

#include <cstring>

// Plays the device's side of configuration writes, named call blocks, reboot and factory reset on
// the blocks held in a Device. The calls that carry a login lock m_mutex, let Enter find the
// Device and prepare the call record, and return what Leave makes of the outcome. The calls that
// carry an address skip both and look the device up with FindDevice. A written block is stored
// under its read command or read function, so reading and writing share one copy. WriteConfigBlock
// works on a Device it is handed and takes no lock itself.
unsigned int CBrontelSimulator::ConfigWriteTarget(unsigned int command)
{
    return CBrontelConfigBlocks::ReadCommandOf(command);
}

// Accepts read and write commands alike: a write command is first turned into its read command,
// and a command for which the lookup gives 0 is used as it stands.
void CBrontelSimulator::BlankConfigPasswords(unsigned int command, Block& block)
{
    const unsigned int target = ConfigWriteTarget(command);
    CBrontelConfigBlocks::BlankPasswords(target != 0 ? target : command, block);
}

// Overwrites an existing block in place and never creates one, so the set of commands and channels
// a device answers to stays as it was.
unsigned int CBrontelSimulator::WriteConfigBlock(Device& device, unsigned int command, int channel, const void* in,
                                                 unsigned int inLength)
{
    const unsigned int target = ConfigWriteTarget(command);
    auto it = device.blocks.configs.find({target, StoreKey(target, channel)});
    if (it == device.blocks.configs.end()) {
        // The device has the block at other channels (an input it lacks), or not at all.
        auto any = device.blocks.configs.lower_bound({target, INT_MIN});
        // lower_bound with INT_MIN lands on the command's lowest channel or, if it has none, on
        // the next command's key, hence the comparison. With blocks at channels 1 and 2, a write
        // to 5 gives BRONTEL_ERR_PARAMETER; with no block at all it gives
        // BRONTEL_ERR_NOT_SUPPORTED.
        const bool hasCommand = any != device.blocks.configs.end() && any->first.first == target;
        return hasCommand ? BRONTEL_ERR_PARAMETER : BRONTEL_ERR_NOT_SUPPORTED;
    }
    // A longer input is accepted and its tail ignored; a shorter one is refused before a byte
    // changes. The stored block keeps its size either way.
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
    // device is only used once Enter has returned 0. The reboot is just counted; sessions and
    // blocks stay as they are.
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
        // Without factory blocks there is nothing to go back to, so the call fails and is not
        // counted as a restore.
        if (device->blocks.factoryConfigs.empty()) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
        CBrontelConfigBlocks::Restore(device->blocks);
        ++device->blocks.restores;
    }
    return Leave(call, error, injected);
}

// -1 means no device at that address, which keeps it apart from 0, a device not rebooted yet.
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

// No buffer length is passed, so out must have room for the whole stored block.
unsigned int CBrontelSimulator::ReadCallBlock(const char* function, int loginId, uint32_t argument, void* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const BrontelConfigCall* entry = CBrontelConfigBlocks::FindCall(function);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    // The argument is journaled, and matched by failure rules, as the command.
    const long long command = entry && entry->argument ? static_cast<long long>(argument) : -1;
    unsigned int error = Enter(function, loginId, command, kBrontelAny, call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    // Devices without remote configuration (matrices) have none of these blocks.
    if (!entry || device->blocks.calls.empty()) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    // The key is the read function's name plus the argument, so an argument without a stored block
    // ends as a parameter error.
    auto it = device->blocks.calls.find({entry->get, argument});
    if (it == device->blocks.calls.end() || !out) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    std::memcpy(out, it->second.data(), it->second.size());
    call.out = it->second;
    return Leave(call, 0, injected);
}

// Takes no length: in must point to at least entry->size bytes, or be null.
unsigned int CBrontelSimulator::WriteCallBlock(const char* function, int loginId, const void* in)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const BrontelConfigCall* entry = CBrontelConfigBlocks::FindCall(function);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter(function, loginId, -1, kBrontelAny, call, device, injected);
    // The input is recorded before the error check, so a call that Enter refuses still shows what
    // was sent.
    if (entry && in) {
        const auto* bytes = static_cast<const uint8_t*>(in);
        call.in.assign(bytes, bytes + entry->size);
    }
    if (error != 0) return Leave(call, error, injected);
    // An entry can also be found by a name other than its set function, so a read function passed
    // here is turned away.
    if (!entry || entry->set != function) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    auto it = device->blocks.calls.find({entry->get, 0});
    if (it == device->blocks.calls.end()) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    if (!in) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // call.in already holds exactly entry->size bytes, so the stored block gets the size its
    // readers expect.
    it->second = call.in;
    return Leave(call, 0, injected);
}

CBrontelSimulator::Block CBrontelSimulator::GetCallBlock(const std::string& address, unsigned short port,
                                                         const std::string& function, uint32_t argument)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    const BrontelConfigCall* entry = CBrontelConfigBlocks::FindCall(function);
    if (!device || !entry) return Block();
    auto it = device->blocks.calls.find({entry->get, argument});
    return it == device->blocks.calls.end() ? Block() : it->second;
}

// Unlike WriteCallBlock, this can add a block the device lacked, and it can address arguments
// other than 0.
bool CBrontelSimulator::SetCallBlock(const std::string& address, unsigned short port, const std::string& function,
                                     uint32_t argument, const Block& block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    const BrontelConfigCall* entry = CBrontelConfigBlocks::FindCall(function);
    // The size must match exactly, since ReadCallBlock copies the stored size into the caller's
    // buffer. A call without an argument only has a block at 0.
    if (!device || !entry || block.size() != entry->size || (!entry->argument && argument != 0)) return false;
    device->blocks.calls[{entry->get, argument}] = block;
    return true;
}
