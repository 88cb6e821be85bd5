// The simulator's side of the discovery stand-in: the device list and address changes.
#include "CBrontelSimulator.h"

// Lists the devices as copied summaries and moves a device to another address, both under m_mutex.
// A device is keyed by its address and port, and sessions and alarms refer to it by that key, so a
// move has to change the key in all three tables.
std::vector<BrontelDeviceSummary> CBrontelSimulator::ListDevices()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<BrontelDeviceSummary> devices;
    devices.reserve(m_devices.size());
    for (const auto& entry : m_devices) {
        const BrontelDeviceBlocks& blocks = entry.second.blocks;
        BrontelDeviceSummary summary;
        summary.kind = blocks.kind;
        summary.address = blocks.device.address;
        summary.port = blocks.device.port;
        summary.user = blocks.device.user;
        summary.password = blocks.device.password;
        summary.serial = blocks.device.serial;
        summary.deviceType = blocks.device.deviceType;
        summary.online = blocks.device.online;
        devices.push_back(summary);
    }
    return devices;
}

bool CBrontelSimulator::MoveDevice(const std::string& address, unsigned short port, const std::string& newAddress,
                                   unsigned short newPort)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string from = DeviceKey(address, port);
    const std::string to = DeviceKey(newAddress, newPort);
    auto it = m_devices.find(from);
    if (it == m_devices.end() || newAddress.empty() || newPort == 0) return false;
    // Has to come before the next check, which would otherwise find the device itself at the
    // target and report it as taken.
    if (from == to) return true;
    if (m_devices.count(to) != 0) return false;
    // The device is moved out before the erase, which would destroy it.
    Device device = std::move(it->second);
    m_devices.erase(it);
    device.blocks.device.address = newAddress;
    device.blocks.device.port = newPort;
    m_devices.emplace(to, std::move(device));
    // Sessions opened before the move stay usable, because they now name the new key.
    for (auto& session : m_sessions)
        if (session.second.device == from) session.second.device = to;
    for (auto& alarm : m_alarms)
        if (alarm.second.device == from) alarm.second.device = to;
    return true;
}
