/*
 * Answers the discovery calls from a made-up network: events become reports on a queue, and one
 * thread created by Start hands them to the caller's callback in order. The device list is put
 * together on demand from the SDK simulator's list and m_added, with m_masks and m_movedMacs laid
 * over it so that network changes persist. Helpers such as Queue and StopLocked expect m_mutex to
 * be held already, because the mutex is not recursive. Reports are accepted only between Start and
 * a stop, which joins the thread and discards what was not delivered.
 */
#include "CTiroxSimulator.h"

#include <BrontelControl.h>
#include <BrontelDiscoveryControl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string Text(const char* text)
{
    // Constructing a std::string from a null pointer is undefined, so null becomes an empty text
    // here.
    return text ? std::string(text) : std::string();
}

// Cuts the text to N - 1 bytes so that the field always ends in a zero: a 12-byte field keeps at
// most 11 characters.
template <size_t N>
void CopyText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

// A stable MAC address of the text (FNV-1a).
std::string MacOf(const std::string& text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    char mac[20];
    // The hash is written high byte first, so 0x12345678 gives 00:5e:12:34:56:78. The digits are
    // lower case, which matters because FindByMac compares texts exactly.
    std::snprintf(mac, sizeof(mac), "00:5e:%02x:%02x:%02x:%02x", (hash >> 24) & 0xFF, (hash >> 16) & 0xFF,
                  (hash >> 8) & 0xFF, hash & 0xFF);
    return mac;
}

// A dotted IPv4 text: the only addresses a simulated device takes.
bool IsIPv4(const std::string& text)
{
    unsigned int parts[4];
    char tail = 0;
    if (std::sscanf(text.c_str(), "%3u.%3u.%3u.%3u%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail) != 4)
        return false;
    for (unsigned int part : parts)
        if (part > 255) return false;
    return true;
}

// The port text as a number, 0 when it is none or out of range.
uint32_t PortOf(const char* text)
{
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Text left after the digits refuses the whole port, so "8000x" gives 0, as do "0" and
    // "65536".
    if (*end != 0 || value < 1 || value > 65535) return 0;
    return static_cast<uint32_t>(value);
}

}  // namespace

CTiroxSimulator& CTiroxSimulator::Instance()
{
    static CTiroxSimulator s_instance;
    return s_instance;
}

CTiroxSimulator::~CTiroxSimulator()
{
    // Destroying a std::thread that is still joinable ends the program, so the delivery thread is
    // joined first.
    std::unique_lock<std::mutex> lock(m_mutex);
    StopLocked(lock);
}

TIROX_DEVICE_REPORT CTiroxSimulator::MakeReport(const TiroxDeviceDesc& device, uint32_t result)
{
    TIROX_DEVICE_REPORT report;
    // Also zeroes the fields not filled below, such as dwChannels, dwDisks and szDspVersion.
    std::memset(&report, 0, sizeof(report));
    CopyText(report.szVersion, "TIROX/2.0");
    CopyText(report.szSerial, device.serial);
    CopyText(report.szMacAddr, device.macAddr);
    CopyText(report.szIPv4, device.ipAddr);
    CopyText(report.szMask, device.mask);
    report.dwTypeCode = device.typeCode;
    report.dwPort = device.port;
    CopyText(report.szSoftVersion, device.softVersion);
    CopyText(report.szStartTime, device.startTime);
    report.dwResult = result;
    CopyText(report.szTypeName, device.typeName);
    return report;
}

std::vector<CTiroxSimulator::Device> CTiroxSimulator::CurrentDevices() const
{
    std::vector<Device> devices;
    for (const BrontelDeviceSummary& summary : BrontelControl_ListDevices()) {
        if (!summary.online) continue;
        Device device;
        device.fromSdk = true;
        device.sdkAddress = summary.address;
        device.sdkPort = summary.port;
        device.sdkUser = summary.user;
        TiroxDeviceDesc& desc = device.desc;
        desc.serial = summary.serial;
        if (summary.serial.empty()) {
            // Without a serial the MAC is derived from address and port, so a move would change
            // it. The MAC kept by UpdateIp therefore takes precedence over a newly computed one.
            const std::string key = summary.address + ":" + std::to_string(summary.port);
            auto moved = m_movedMacs.find(key);
            desc.macAddr = moved != m_movedMacs.end() ? moved->second : MacOf(key);
        } else {
            desc.macAddr = MacOf(summary.serial);
        }
        desc.ipAddr = summary.address;
        desc.port = summary.port;
        desc.password = summary.password;
        // Only the low byte goes into the type code: a matrix of device type 0x0134 becomes
        // 0x5934.
        const uint32_t low = summary.deviceType & 0xFFu;
        switch (summary.kind) {
            case EBrontelDeviceKind::Matrix:
                desc.typeCode = 0x5900 | low;
                desc.typeName = "Matrix";
                break;
            case EBrontelDeviceKind::ScreenServer:
                desc.typeCode = 0x9E00 | low;
                desc.typeName = "Screen Server";
                break;
            case EBrontelDeviceKind::Decoder:
            default:
                desc.typeCode = 0x4900 | low;
                desc.typeName = "Decoder " + std::to_string(summary.deviceType);
                break;
        }
        // Masks are kept by MAC, so a changed mask follows the device to a new address. Without an
        // entry the default of TiroxDeviceDesc stays.
        auto mask = m_masks.find(desc.macAddr);
        if (mask != m_masks.end()) desc.mask = mask->second;
        devices.push_back(device);
    }
    for (const TiroxDeviceDesc& added : m_added) {
        Device device;
        device.desc = added;
        devices.push_back(device);
    }
    return devices;
}

// The first match wins, and simulator devices come before added ones. The output is left untouched
// when nothing matches.
bool CTiroxSimulator::FindByMac(const std::string& macAddr, Device& device) const
{
    if (macAddr.empty()) return false;
    for (const Device& candidate : CurrentDevices()) {
        if (candidate.desc.macAddr == macAddr) {
            device = candidate;
            return true;
        }
    }
    return false;
}

void CTiroxSimulator::Queue(const TIROX_DEVICE_REPORT& report)
{
    if (!m_running || m_stopping) return;
    m_queue.push_back(report);
    // The delivery thread, waiting stoppers and WaitIdle share this condition variable, so waking
    // just one could pick a thread that cannot proceed.
    m_cv.notify_all();
}

void CTiroxSimulator::Record(const char* function, const char* macAddr, const char* ipAddr, const char* mask,
                             const char* port, int result)
{
    TiroxCall call;
    call.function = function;
    call.macAddr = Text(macAddr);
    call.ipAddr = Text(ipAddr);
    call.mask = Text(mask);
    call.port = Text(port);
    call.result = result;
    m_journal.push_back(call);
}

void CTiroxSimulator::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Stopping ends the wait even while delivery is held or reports are pending; StopLocked
        // clears those afterwards.
        m_cv.wait(lock, [this] { return m_stopping || (!m_hold && !m_queue.empty()); });
        if (m_stopping) break;
        const TIROX_DEVICE_REPORT report = m_queue.front();
        m_queue.pop_front();
        // The queue may now be empty although the callback has yet to run; this flag keeps
        // WaitIdle from returning in that gap.
        m_delivering = true;
        TIROX_DEVICE_CALLBACK callback = m_callback;
        void* userData = m_userData;
        // The callback may call back into this class, for example Inquiry, which would deadlock if
        // the mutex were still held.
        lock.unlock();
        callback(&report, userData);
        lock.lock();
        m_delivering = false;
        m_cv.notify_all();
    }
}

int CTiroxSimulator::Start(TIROX_DEVICE_CALLBACK callback, void* userData)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_counts["TIROX_Start_V20"];
    if (!callback || m_running) return 0;
    m_callback = callback;
    m_userData = userData;
    m_running = true;
    m_stopping = false;
    m_thread = std::thread(&CTiroxSimulator::Run, this);
    // The new thread blocks on m_mutex until Start returns, so the id is set before any callback
    // runs. It is kept apart from m_thread because StopLocked moves that away while a callback may
    // still be running.
    m_threadId = m_thread.get_id();
    return 1;
}

int CTiroxSimulator::Inquiry()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_counts["TIROX_SendInquiry"];
    if (!m_running) return 0;
    for (const Device& device : CurrentDevices())
        Queue(MakeReport(device.desc, TIROX_ONLINE));
    return 1;
}

// Enters and returns with the lock held but releases it during the join. It must not run on the
// delivery thread, which cannot join itself.
void CTiroxSimulator::StopLocked(std::unique_lock<std::mutex>& lock)
{
    if (!m_running) return;
    if (m_stopping) {
        // Another thread is stopping: wait until its join is done.
        const unsigned long generation = m_stops;
        // Waits on the stop count rather than on m_running, since a new Start could set that again
        // before this thread wakes. If the count was 4, the wait ends once it is 5.
        m_cv.wait(lock, [this, generation] { return m_stops != generation; });
        return;
    }
    m_stopping = true;
    m_cv.notify_all();
    std::thread thread = std::move(m_thread);
    // Run needs the mutex to see m_stopping and leave its loop, so joining with it held would
    // never finish.
    lock.unlock();
    thread.join();
    lock.lock();
    // Cleared only after the join, so Start is refused until the old thread is gone.
    m_running = false;
    m_stopping = false;
    m_queue.clear();
    m_callback = nullptr;
    m_userData = nullptr;
    m_threadId = std::thread::id();
    ++m_stops;
    m_cv.notify_all();
}

int CTiroxSimulator::Stop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_counts["TIROX_Stop"];
    if (m_running && std::this_thread::get_id() == m_threadId) return 0;
    StopLocked(lock);
    return 1;
}

int CTiroxSimulator::UpdateIp(const char* macAddr, const char* ipAddr, const char* mask, const char* password,
                              const char* port)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_counts["TIROX_SendUpdateIp"];
    Device device;
    const uint32_t newPort = PortOf(port);
    int result = 0;
    // FindByMac fills the device whose password is compared last, so the order matters. A refused
    // call changes nothing but is still counted and journaled.
    if (FindByMac(Text(macAddr), device) && IsIPv4(Text(ipAddr)) && newPort != 0 &&
        Text(password) == device.desc.password) {
        bool moved = true;
        if (device.fromSdk) {
            moved = BrontelControl_MoveDevice(device.sdkAddress, device.sdkPort, Text(ipAddr),
                                              static_cast<uint16_t>(newPort));
        } else {
            for (TiroxDeviceDesc& added : m_added) {
                if (added.macAddr != device.desc.macAddr) continue;
                added.ipAddr = Text(ipAddr);
                added.mask = Text(mask);
                added.port = newPort;
            }
        }
        if (moved) {
            // The MAC stays, also for a simulator device without a serial, now found at its new address.
            if (device.fromSdk && device.desc.serial.empty()) {
                m_movedMacs.erase(device.sdkAddress + ":" + std::to_string(device.sdkPort));
                m_movedMacs[Text(ipAddr) + ":" + std::to_string(newPort)] = device.desc.macAddr;
            }
            // Added devices hold their mask in m_added, so only simulator devices need an entry.
            // An empty mask leaves the earlier entry in place.
            if (device.fromSdk && !Text(mask).empty()) m_masks[device.desc.macAddr] = Text(mask);
            // This is a copy of the device, updated only so that the report shows the new
            // settings.
            device.desc.ipAddr = Text(ipAddr);
            device.desc.mask = Text(mask);
            device.desc.port = newPort;
            Queue(MakeReport(device.desc, TIROX_UPDATE));
            result = 1;
        }
    }
    Record("TIROX_SendUpdateIp", macAddr, ipAddr, mask, port, result);
    return result;
}

int CTiroxSimulator::SetUserPasswd(const char* macAddr, const char* ipAddr, const char* mask, const char* code,
                                   const char* port)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_counts["TIROX_SendSetUserPasswd"];
    Device device;
    int result = 0;
    // The code is looked up by MAC alone; address, mask and port are merely journaled. A code is
    // not used up, so it works until replaced or until Reset.
    auto reset = m_resetCodes.find(Text(macAddr));
    if (reset != m_resetCodes.end() && !Text(code).empty() && reset->second.code == Text(code) &&
        FindByMac(Text(macAddr), device)) {
        if (device.fromSdk) {
            result = BrontelControl_SetCredentials(device.sdkAddress.c_str(), device.sdkPort, device.sdkUser.c_str(),
                                                   reset->second.password.c_str())
                         ? 1
                         : 0;
        } else {
            for (TiroxDeviceDesc& added : m_added)
                if (added.macAddr == device.desc.macAddr) added.password = reset->second.password;
            result = 1;
        }
    }
    Record("TIROX_SendSetUserPasswd", macAddr, ipAddr, mask, port, result);
    return result;
}

void CTiroxSimulator::Reset()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Joining first means no callback is running when the state is cleared.
    StopLocked(lock);
    m_hold = false;
    m_added.clear();
    m_masks.clear();
    m_movedMacs.clear();
    m_resetCodes.clear();
    m_journal.clear();
    m_counts.clear();
}

void CTiroxSimulator::AddDevice(const TiroxDeviceDesc& device)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_added.push_back(device);
    Queue(MakeReport(device, TIROX_ONLINE));
}

bool CTiroxSimulator::RemoveDevice(const std::string& serial)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (auto it = m_added.begin(); it != m_added.end(); ++it) {
        if (it->serial != serial) continue;
        // The report is made before the erase, which invalidates the iterator.
        Queue(MakeReport(*it, TIROX_DEC));
        m_added.erase(it);
        return true;
    }
    return false;
}

std::vector<TiroxDeviceDesc> CTiroxSimulator::Devices()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::vector<TiroxDeviceDesc> devices;
    for (const Device& device : CurrentDevices())
        devices.push_back(device.desc);
    return devices;
}

bool CTiroxSimulator::Inject(const TIROX_DEVICE_REPORT& report)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_running) return false;
    Queue(report);
    return true;
}

void CTiroxSimulator::SetResetCode(const std::string& macAddr, const std::string& code,
                                   const std::string& restoredPassword)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_resetCodes[macAddr] = ResetCode{code, restoredPassword};
}

bool CTiroxSimulator::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Held reports would never drain, so this gives up at once instead of blocking.
    if (!m_running || (m_hold && !m_queue.empty())) return false;
    // A stop also ends the wait, and the result is then false. Calling this from the callback
    // would wait on its own m_delivering flag.
    m_cv.wait(lock, [this] { return !m_running || (m_queue.empty() && !m_delivering); });
    return m_running;
}

bool CTiroxSimulator::IsRunning()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_running;
}

void CTiroxSimulator::HoldDelivery(bool hold)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_hold = hold;
    // Lets Run check its condition again, so a release starts delivery of the waiting reports.
    m_cv.notify_all();
}

std::vector<TiroxCall> CTiroxSimulator::Journal()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_journal;
}

int CTiroxSimulator::CallCount(const std::string& function)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Uses find because operator[] would add a zero entry for every name asked about.
    auto it = m_counts.find(function);
    return it == m_counts.end() ? 0 : it->second;
}
