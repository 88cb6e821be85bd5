/*
 * Simulates devices in memory behind the calls of a device library, so that client code can log
 * in, read and write settings and open alarm channels without hardware. A device call locks
 * m_mutex, counts itself, finds its device, consults the failure rules, does its work on the
 * stored blocks and ends in Leave, which journals the outcome. Most calls that take a login id
 * share the first steps through Enter. Another group of methods sets the scene and inspects it: it
 * adds devices, failure rules and raw blocks and reads the journal, counts and stored state. The
 * helpers take no lock themselves and rely on the caller holding m_mutex, which is not recursive,
 * so a locking method must not call another one.
 */
#include "CBrontelSimulator.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

using Block = CBrontelSimulator::Block;

// Takes a byte-for-byte snapshot, so the journal or the device state stays valid after the
// caller's buffer is gone. `data` must point to at least `size` readable bytes.
Block Copy(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return Block(bytes, bytes + size);
}

// A text of at most `length` bytes that may lack its terminator.
std::string Bounded(const char* text, unsigned short length)
{
    // A null text counts as empty, which Resolve treats as "not asked for".
    if (!text) return std::string();
    size_t size = 0;
    // The length is tested before the byte is read, so a text that fills its field without a
    // terminator is not read past its end. With length 4, "ab\0x" gives "ab" and "abcd" gives all
    // four characters.
    while (size < length && text[size] != 0)
        ++size;
    return std::string(text, size);
}

// Tells which read commands are stored once per screen controller instead of once per channel.
// StoreKey depends on this list, so a command added here has its blocks looked up under the upper
// half of the channel number.
bool IsControllerCommand(unsigned int readCommand)
{
    return readCommand == BRONTEL_GET_SCREEN_CTRL_CFG || readCommand == BRONTEL_GET_SCREEN_DISPLAY_CFG ||
           readCommand == BRONTEL_GET_SCREEN_SERIAL_CFG || readCommand == BRONTEL_GET_SIGNAL_SOURCES;
}

// The leading 32-bit word of a block, little-endian.
uint32_t LeadingWord(const void* block)
{
    // Assembling single bytes works for unaligned blocks and on any host byte order. The bytes 10
    // 01 00 00 (hex) give 0x110, which is 272. The block must hold at least four bytes.
    const auto* bytes = static_cast<const uint8_t*>(block);
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// Tells whether the device has the command on some channel. GetConfig and SetConfig use it to
// separate "not supported" from "supported, but not on this channel", which is a parameter error.
bool HasCommand(const BrontelDeviceBlocks& blocks, unsigned int readCommand)
{
    // Keys are ordered by command and then channel, so the search from the smallest possible
    // channel lands on the command's first block, or on a later command if it has none.
    auto it = blocks.configs.lower_bound({readCommand, INT_MIN});
    return it != blocks.configs.end() && it->first.first == readCommand;
}

}  // namespace

CBrontelSimulator& CBrontelSimulator::Instance()
{
    // The object is built on the first call and shared by the whole process; C++ guarantees that
    // concurrent first calls build it once.
    static CBrontelSimulator simulator;
    return simulator;
}

// Maps a write command to the read command under which its block is stored, so a value written is
// the value read back. Callers take 0 to mean that the command is not a write command.
unsigned int CBrontelSimulator::WriteTarget(unsigned int command)
{
    switch (command) {
        case BRONTEL_SET_BIGSCREEN_CFG:
            return BRONTEL_GET_BIGSCREEN_CFG;
        case BRONTEL_SET_SCREEN_CTRL_CFG:
            return BRONTEL_GET_SCREEN_CTRL_CFG;
        case BRONTEL_SET_SCREEN_DISPLAY_CFG:
            return BRONTEL_GET_SCREEN_DISPLAY_CFG;
        case BRONTEL_SET_SCREEN_SERIAL_CFG:
            return BRONTEL_GET_SCREEN_SERIAL_CFG;
        default:
            // The remaining configuration commands are mapped by ConfigWriteTarget, which
            // SetConfig also asks directly to choose its path.
            return ConfigWriteTarget(command);
    }
}

// Gives the second half of the key in the configuration map. Reads and writes must both go through
// it, or they would address different entries.
int CBrontelSimulator::StoreKey(unsigned int readCommand, int channel)
{
    // For controller commands the channel packs the controller into the upper 16 bits: 0x00020005
    // is stored under 2, whatever the lower half holds. The cast to unsigned keeps a set top bit
    // from being spread by the shift.
    if (IsControllerCommand(readCommand)) return static_cast<int>(static_cast<uint32_t>(channel) >> 16);
    return channel;
}

// Devices, sessions, alarm channels and failure rules all refer to a device by this "address:port"
// text. The address is compared as written, so two spellings of one host are two devices.
std::string CBrontelSimulator::DeviceKey(const std::string& address, unsigned short port)
{
    return address + ":" + std::to_string(port);
}

const char* CBrontelSimulator::ErrorText(unsigned int error)
{
    switch (error) {
        case BRONTEL_ERR_NONE:
            return "No error.";
        case BRONTEL_ERR_PASSWORD:
            return "User name or password is wrong.";
        case BRONTEL_ERR_LOGIN_REFUSED:
            return "The device refused the login.";
        case BRONTEL_ERR_NOT_LOGGED_IN:
            return "Not logged in, or invalid user id.";
        case BRONTEL_ERR_CONNECT:
            return "The device cannot be reached.";
        case BRONTEL_ERR_TIMEOUT:
            return "The device did not answer in time.";
        case BRONTEL_ERR_NO_RIGHT:
            return "No right for this operation.";
        case BRONTEL_ERR_PARAMETER:
            return "Parameter error.";
        case BRONTEL_ERR_NOT_SUPPORTED:
            return "The device does not support this operation.";
        case BRONTEL_ERR_BUSY:
            return "The device is busy.";
        case BRONTEL_ERR_BUFFER_SMALL:
            return "The buffer is too small.";
        case BRONTEL_ERR_RESOLVE:
            return "The IP server does not know the device.";
        case BRONTEL_ERR_ALARM_HANDLE:
            return "Invalid alarm channel handle.";
        default:
            return "Unknown error.";
    }
}

// The pointer leads into m_devices, so it may be used only while the lock is held and the device
// has not been removed.
CBrontelSimulator::Device* CBrontelSimulator::FindDevice(const std::string& key)
{
    auto it = m_devices.find(key);
    return it == m_devices.end() ? nullptr : &it->second;
}

// Goes from the login id through its session to the device. `key` is written only when the session
// exists, so a journal entry for an unknown id keeps its device field as it was.
CBrontelSimulator::Device* CBrontelSimulator::DeviceOfLogin(int loginId, std::string& key)
{
    auto it = m_sessions.find(loginId);
    if (it == m_sessions.end()) return nullptr;
    key = it->second.device;
    return FindDevice(key);
}

// Looks for the first rule that fits the call and uses up one of its failures. Rules are tried in
// the order they were added, and at most one fires per call. The result carries error 0 when none
// does.
CBrontelSimulator::Injected CBrontelSimulator::TakeFailure(const std::string& function, const std::string& device,
                                                           long long command, int channel)
{
    Injected injected;
    for (auto it = m_rules.begin(); it != m_rules.end(); ++it) {
        BrontelFailure& rule = it->failure;
        if (rule.count == 0) continue;
        // An empty function or device, command -1 and channel kBrontelAny each match anything.
        // Calls without a command pass -1 themselves, so a rule naming a specific command does not
        // hit them.
        if (!rule.function.empty() && rule.function != function) continue;
        if (!rule.device.empty() && rule.device != device) continue;
        if (rule.command != -1 && rule.command != command) continue;
        if (rule.channel != kBrontelAny && rule.channel != channel) continue;
        // Only calls that fit the rule use up its skips, and a skipped rule lets later rules have
        // their turn. With skip 2 and count 1, the first two fitting calls pass this rule, the
        // third fails, and the rule is gone.
        if (rule.skip > 0) {
            --rule.skip;
            continue;
        }
        injected.error = rule.error;
        injected.apply = rule.apply;
        // The value is handed out as a login id or alarm handle, so it must be negative to be
        // recognisable as a failure: -2 is kept, while 5 becomes -1.
        injected.failedResult = rule.failedResult < 0 ? rule.failedResult : -1;
        // A negative count is not decremented, so such a rule fires until it is removed. Erasing
        // invalidates both `it` and `rule`, which is why the fields are copied first and the loop
        // ends right after.
        if (rule.count > 0 && --rule.count == 0) m_rules.erase(it);
        break;
    }
    return injected;
}

// Common start of the calls made with a login id: fills the journal entry, finds the device and
// decides whether the call may go on. It returns 0 to proceed; any other value must still be
// passed to Leave by the caller, or the call would be missing from the journal.
unsigned int CBrontelSimulator::Enter(const char* function, int loginId, long long command, int channel,
                                      BrontelCall& call, Device*& device, Injected& injected)
{
    // Counted before any check, so refused calls show up in CallCount too.
    ++m_counts[function];
    call.function = function;
    call.loginId = loginId;
    call.command = command;
    call.channel = channel;
    device = DeviceOfLogin(loginId, call.device);
    if (!device) return BRONTEL_ERR_NOT_LOGGED_IN;
    injected = TakeFailure(function, call.device, command, channel);
    // A rule without `apply` stops the call before it touches the device, and it does so even when
    // the device is offline. A rule with `apply` lets the work happen, and Leave reports the error
    // afterwards.
    if (injected.error != 0 && !injected.apply) return injected.error;
    if (!device->blocks.device.online) return BRONTEL_ERR_CONNECT;
    return 0;
}

// Common end of the device calls: settles the final error, records it and returns it.
unsigned int CBrontelSimulator::Leave(BrontelCall& call, unsigned int error, const Injected& injected)
{
    // Covers rules with `apply`: the work succeeded, but the caller is told it failed, as when an
    // answer is lost on the way. A real error found during the call takes precedence over the
    // injected one.
    if (error == 0 && injected.error != 0) error = injected.error;
    call.result = error == 0;
    call.error = error;
    // The entry is moved into the journal, so `call` must not be used after Leave.
    m_journal.push_back(std::move(call));
    return error;
}

// Counted and journaled like other calls, but the failure rules are not consulted, so a rule
// naming this function has no effect. The same holds for Cleanup.
unsigned int CBrontelSimulator::Init()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_Init"];
    BrontelCall call;
    call.function = "BRONTEL_Init";
    return Leave(call, 0, Injected());
}

unsigned int CBrontelSimulator::Cleanup()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_Cleanup"];
    // Ends all logins and alarm channels, while devices, their settings, failure rules and the
    // journal stay. Reset is the call that clears those.
    m_sessions.clear();
    m_alarms.clear();
    BrontelCall call;
    call.function = "BRONTEL_Cleanup";
    return Leave(call, 0, Injected());
}

// Raises the count without a journal entry, so for functions counted this way CallCount and
// Journal differ.
void CBrontelSimulator::Count(const char* function)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts[function];
}

unsigned int CBrontelSimulator::Login(const char* address, unsigned short port, const char* user, const char* password,
                                      BRONTEL_DEVICE_INFO* info, int& loginId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set first so that early exits leave an id no session has.
    loginId = -1;
    ++m_counts["BRONTEL_Login_V30"];
    BrontelCall call;
    call.function = "BRONTEL_Login_V30";
    // Login has no channel, so the port takes its place, both in the journal and when matching
    // failure rules.
    call.channel = port;
    if (!address || !user || !password) return Leave(call, BRONTEL_ERR_PARAMETER, Injected());
    call.device = DeviceKey(address, port);
    call.text = user;
    Injected injected = TakeFailure(call.function, call.device, -1, port);
    // The user and password have not been compared yet, so an injected failure hides a wrong
    // password. The caller receives the rule's failed result as its login id.
    if (injected.error != 0 && !injected.apply) {
        loginId = injected.failedResult;
        return Leave(call, injected.error, injected);
    }
    Device* device = FindDevice(call.device);
    // An unknown address and an offline device give the same error, since a client cannot tell
    // them apart.
    if (!device || !device->blocks.device.online) return Leave(call, BRONTEL_ERR_CONNECT, injected);
    if (device->blocks.device.user != user || device->blocks.device.password != password)
        return Leave(call, BRONTEL_ERR_PASSWORD, injected);
    // Ids come from a counter that neither Cleanup nor Reset turns back, so an old id is not
    // mistaken for a newer session. With an `apply` rule the session and id exist although an
    // error is returned.
    loginId = m_nextLogin++;
    m_sessions[loginId] = Session{call.device};
    call.loginId = loginId;
    if (info) {
        *info = device->blocks.info;
        call.out = Copy(info, sizeof(*info));
    }
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::Logout(int loginId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_Logout_V30"];
    BrontelCall call;
    call.function = "BRONTEL_Logout_V30";
    call.loginId = loginId;
    // Logout does not go through Enter, since it needs the session itself and not a reachable
    // device: logging out works while the device is offline.
    auto it = m_sessions.find(loginId);
    if (it == m_sessions.end()) return Leave(call, BRONTEL_ERR_NOT_LOGGED_IN, Injected());
    call.device = it->second.device;
    Injected injected = TakeFailure(call.function, call.device, -1, kBrontelAny);
    if (injected.error != 0 && !injected.apply) return Leave(call, injected.error, injected);
    // `it` is still valid here because TakeFailure changes only the rules.
    m_sessions.erase(it);
    return Leave(call, 0, injected);
}

// Looks up a device's address in the simulated IP server by serial, name or both. No login is
// needed, and failure rules match on the server's own address and port.
unsigned int CBrontelSimulator::Resolve(const char* server, unsigned short serverPort, const char* name,
                                        unsigned short nameLen, const char* serial, unsigned short serialLen,
                                        char* outAddress)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_GetDVRIPByResolveSvr"];
    BrontelCall call;
    call.function = "BRONTEL_GetDVRIPByResolveSvr";
    call.channel = serverPort;
    if (!server || !outAddress) return Leave(call, BRONTEL_ERR_PARAMETER, Injected());
    const std::string wantedName = Bounded(name, nameLen);
    const std::string wantedSerial = Bounded(serial, serialLen);
    call.device = DeviceKey(server, serverPort);
    call.text = "server=" + std::string(server) + " name=" + wantedName + " serial=" + wantedSerial;
    Injected injected = TakeFailure(call.function, call.device, -1, serverPort);
    if (injected.error != 0 && !injected.apply) return Leave(call, injected.error, injected);
    // With neither name nor serial every entry of the server would match, so the request is
    // refused.
    if (wantedName.empty() && wantedSerial.empty()) return Leave(call, BRONTEL_ERR_PARAMETER, injected);

    bool serverKnown = false;
    const BrontelIpServerEntry* found = nullptr;
    for (const auto& entry : m_ipServer) {
        if (entry.server != server || entry.port != serverPort) continue;
        serverKnown = true;
        // A criterion left empty matches every entry; when both are given, both must fit the same
        // entry. The first such entry wins.
        const bool serialMatches = wantedSerial.empty() || entry.serial == wantedSerial;
        const bool nameMatches = wantedName.empty() || entry.name == wantedName;
        if (serialMatches && nameMatches) {
            found = &entry;
            break;
        }
    }
    // A server without a single entry counts as unreachable; one that has entries but none that
    // fits answers that it does not know the device.
    if (!serverKnown) return Leave(call, BRONTEL_ERR_CONNECT, injected);
    if (!found) return Leave(call, BRONTEL_ERR_RESOLVE, injected);
    // One byte is kept for the terminator. CheckNew refuses longer addresses, but AddIpServerEntry
    // stores them unchecked, and those are cut here.
    const size_t length = std::min<size_t>(found->address.size(), BRONTEL_ADDRESS_BUFFER_LEN - 1);
    std::memcpy(outAddress, found->address.data(), length);
    outAddress[length] = 0;
    call.out = Copy(outAddress, length + 1);
    return Leave(call, 0, injected);
}

// Copies a stored ability block to the caller. The ability number also serves as the command in
// the journal and in failure rules.
unsigned int CBrontelSimulator::GetAbility(int loginId, unsigned int ability, char* out, unsigned int outLength)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_GetDeviceAbility", loginId, ability, kBrontelAny, call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    auto it = device->blocks.abilities.find(ability);
    if (it == device->blocks.abilities.end()) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    if (!out) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // A short buffer is refused as a whole and left untouched; no partial block is delivered. In a
    // larger buffer the bytes after the block keep their values.
    if (outLength < it->second.size()) return Leave(call, BRONTEL_ERR_BUFFER_SMALL, injected);
    std::memcpy(out, it->second.data(), it->second.size());
    call.out = it->second;
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::SetupAlarm(int loginId, int& handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    handle = -1;
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_SetupAlarmChan_V30", loginId, -1, kBrontelAny, call, device, injected);
    if (error != 0) {
        // The rule's failed result replaces -1 as the handle when the reported error is the
        // injected one.
        if (error == injected.error) handle = injected.failedResult;
        return Leave(call, error, injected);
    }
    handle = m_nextAlarm++;
    m_alarms[handle] = Alarm{call.device, loginId};
    // On success the journal shows the new handle as the channel, which lets this entry be paired
    // with the later CloseAlarm entry.
    call.channel = handle;
    return Leave(call, 0, injected);
}

// Works from the handle alone: the login that opened the channel is copied from the alarm record
// into the journal and need not still be active.
unsigned int CBrontelSimulator::CloseAlarm(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_CloseAlarmChan_V30"];
    BrontelCall call;
    call.function = "BRONTEL_CloseAlarmChan_V30";
    call.channel = handle;
    auto it = m_alarms.find(handle);
    if (it == m_alarms.end()) return Leave(call, BRONTEL_ERR_ALARM_HANDLE, Injected());
    call.device = it->second.device;
    call.loginId = it->second.loginId;
    Injected injected = TakeFailure(call.function, call.device, -1, handle);
    if (injected.error != 0 && !injected.apply) return Leave(call, injected.error, injected);
    m_alarms.erase(it);
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::GetConfig(int loginId, unsigned int command, int channel, void* out,
                                          unsigned int outLength, unsigned int* returned)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared first, so that a failed call reports zero bytes.
    if (returned) *returned = 0;
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_GetDVRConfig", loginId, command, channel, call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    // Write commands are refused for reading, even though their target block exists.
    if (WriteTarget(command) != 0 || !HasCommand(device->blocks, command))
        return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    auto it = device->blocks.configs.find({command, StoreKey(command, channel)});
    if (it == device->blocks.configs.end() || !out) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    if (outLength < it->second.size()) return Leave(call, BRONTEL_ERR_BUFFER_SMALL, injected);
    std::memcpy(out, it->second.data(), it->second.size());
    if (returned) *returned = static_cast<unsigned int>(it->second.size());
    call.out = it->second;
    // The caller's buffer has been filled already, and call.out is a separate copy, so this
    // changes only what the journal keeps.
    BlankConfigPasswords(command, call.out);
    return Leave(call, 0, injected);
}

// Writes one configuration block. The command decides the path: window settings go to WriteWindow,
// commands known to ConfigWriteTarget go to WriteConfigBlock, and the big-screen and
// screen-controller commands are handled here.
unsigned int CBrontelSimulator::SetConfig(int loginId, unsigned int command, int channel, const void* in,
                                          unsigned int inLength)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_SetDVRConfig", loginId, command, channel, call, device, injected);
    // Done before the error is looked at, so the journal shows what the client tried to write even
    // when the call was refused.
    if (in) {
        call.in = Copy(in, inLength);
        BlankConfigPasswords(command, call.in);
    }
    if (error != 0) return Leave(call, error, injected);
    if (command == BRONTEL_SET_WINCFG) return Leave(call, WriteWindow(*device, channel, in, inLength), injected);
    if (ConfigWriteTarget(command) != 0)
        return Leave(call, WriteConfigBlock(*device, command, channel, in, inLength), injected);
    const unsigned int target = WriteTarget(command);
    if (target == 0 || !HasCommand(device->blocks, target)) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    auto it = device->blocks.configs.find({target, StoreKey(target, channel)});
    // Only existing blocks can be overwritten. Input longer than the stored block is accepted, but
    // the excess is not stored, so a block keeps its size.
    if (it == device->blocks.configs.end() || !in || inLength < it->second.size())
        return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // Every writable block starts with its own size, as the device checks.
    if (LeadingWord(in) != it->second.size()) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    std::memcpy(it->second.data(), in, it->second.size());
    return Leave(call, 0, injected);
}

// Opens or closes windows of a screen server. Each controller has its own map from window number
// to the last structure it was opened with.
unsigned int CBrontelSimulator::WindowControl(int loginId, unsigned int key, unsigned int command,
                                              const BRONTEL_SCREEN_WINDOW* window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_ScreenWinCtrl", loginId, command, static_cast<int>(key), call, device, injected);
    if (window) call.in = Copy(window, sizeof(*window));
    if (error != 0) return Leave(call, error, injected);
    if (device->blocks.kind != EBrontelDeviceKind::ScreenServer)
        return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    // The key packs the controller above the window number: 0x00010003 is window 3 of controller
    // 1.
    const int controller = static_cast<int>(key >> 16);
    const int number = static_cast<int>(key & 0xFFFF);
    auto ctrl = device->blocks.configs.find({BRONTEL_GET_SCREEN_CTRL_CFG, controller});
    // The controller must have a control block whose presence byte is not zero, so changing that
    // block also changes which controllers accept windows.
    const bool present = ctrl != device->blocks.configs.end() &&
                         CBrontelBlockBuilder::U8(ctrl->second, CBrontelBlockBuilder::kCtrlPresent) != 0;
    // The structure is required for closing as well as opening, and its size field must match.
    if (!present || !window || window->dwSize != sizeof(*window)) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    auto& windows = device->windows[controller];
    // Opening a number that is already open replaces its contents. Opening "all windows" falls
    // through to the parameter error.
    if (command == BRONTEL_WINDOW_OPEN && number != BRONTEL_ALL_WINDOWS) {
        windows[number] = call.in;
    } else if (command == BRONTEL_WINDOW_CLOSE && number == BRONTEL_ALL_WINDOWS) {
        // Closing all succeeds even when none is open, whereas closing a single window that is not
        // open is a parameter error.
        windows.clear();
    } else if (command == BRONTEL_WINDOW_CLOSE && windows.count(number) != 0) {
        windows.erase(number);
    } else {
        return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    }
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::GetDisplay(int loginId, unsigned int outputNo, BRONTEL_OUTPUT_DISPLAY_CFG* cfg)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_MatrixGetDisplayCfg_V41", loginId, -1, static_cast<int>(outputNo), call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    // A device without display blocks lacks the feature altogether; with some, an unknown output
    // number is a parameter error.
    if (device->blocks.displays.empty()) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    auto it = device->blocks.displays.find(outputNo);
    if (it == device->blocks.displays.end() || !cfg) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // Copies a full structure, so it relies on stored blocks having exactly that size.
    // SetDisplayBlock refuses others.
    std::memcpy(cfg, it->second.data(), sizeof(*cfg));
    call.out = it->second;
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::SetDisplay(int loginId, unsigned int outputNo, const BRONTEL_OUTPUT_DISPLAY_CFG* cfg)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_MatrixSetDisplayCfg_V41", loginId, -1, static_cast<int>(outputNo), call, device, injected);
    if (cfg) call.in = Copy(cfg, sizeof(*cfg));
    if (error != 0) return Leave(call, error, injected);
    if (device->blocks.displays.empty()) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    auto it = device->blocks.displays.find(outputNo);
    if (it == device->blocks.displays.end() || !cfg) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // call.in is filled here because a null `cfg` was rejected above. Only outputs that already
    // have a block can be written; SetDisplayBlock can add new ones.
    it->second = call.in;
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::GetJoinInfo(int loginId, BRONTEL_SUBDEC_JOIN_INFO* info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_MatrixGetSubDecSystemJoinInfo_V40", loginId, -1, kBrontelAny, call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    // The size doubles as the sign of support: an empty block means the device has no join
    // information.
    if (device->blocks.joinInfo.size() != sizeof(*info)) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    if (!info) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    std::memcpy(info, device->blocks.joinInfo.data(), sizeof(*info));
    call.out = device->blocks.joinInfo;
    return Leave(call, 0, injected);
}

// Counts calls whether they succeeded or not. ClearJournal leaves the counts alone; Reset clears
// them.
int CBrontelSimulator::CallCount(const std::string& function)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_counts.find(function);
    return it == m_counts.end() ? 0 : it->second;
}

// Removes all devices and everything recorded or prepared for them. The counters for login ids,
// alarm handles and rule ids go on, so values held from before the reset do not match new ones.
void CBrontelSimulator::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.clear();
    m_sessions.clear();
    m_alarms.clear();
    m_ipServer.clear();
    m_rules.clear();
    m_journal.clear();
    m_counts.clear();
    m_loadError.clear();
    m_maintenance.Clear();
}

// Returns the first fault found in the set, or an empty text when everything can be added. It
// changes nothing, which lets AddDevices refuse a set without having to undo anything.
std::string CBrontelSimulator::CheckNew(const BrontelDeviceSet& set)
{
    std::set<std::string> keys;
    auto check = [&](const BrontelDeviceDesc& desc, const std::string& kind, const std::string& fault) -> std::string {
        const std::string key = DeviceKey(desc.address, desc.port);
        const std::string what = kind + " " + key;
        if (!fault.empty()) return what + ": " + fault;
        // `keys` gathers the devices of this set across all three kinds, so a decoder and a matrix
        // sharing address and port are caught as well as a clash with an existing device.
        if (m_devices.count(key) != 0 || !keys.insert(key).second) return what + ": a device with this address exists";
        return std::string();
    };
    for (const auto& desc : set.decoders) {
        std::string error = check(desc, "decoder", CBrontelBlockBuilder::Validate(desc));
        if (!error.empty()) return error;
    }
    for (const auto& desc : set.matrices) {
        std::string error = check(desc, "matrix", CBrontelBlockBuilder::Validate(desc));
        if (!error.empty()) return error;
    }
    for (const auto& desc : set.screenServers) {
        std::string error = check(desc, "screen server", CBrontelBlockBuilder::Validate(desc));
        if (!error.empty()) return error;
    }
    for (const auto& entry : set.ipServer) {
        if (entry.server.empty() || entry.address.empty() || (entry.serial.empty() && entry.name.empty()))
            return "IP-server entry needs a server, an address and a serial or a name";
        // An address as long as the buffer is already too long, because the terminator needs the
        // last byte.
        if (entry.address.size() >= BRONTEL_ADDRESS_BUFFER_LEN) return "IP-server entry address is too long";
    }
    return std::string();
}

// Adds the whole set or nothing. `error` may be null; on success it is cleared.
bool CBrontelSimulator::AddDevices(const BrontelDeviceSet& set, std::string* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string fault = CheckNew(set);
    if (!fault.empty()) {
        if (error) *error = fault;
        return false;
    }
    // Takes the blocks by value and moves them into the map, so the key has to be built first. The
    // empty braces start the device with no windows or other state of its own.
    auto add = [this](BrontelDeviceBlocks blocks) {
        const std::string key = DeviceKey(blocks.device.address, blocks.device.port);
        m_devices[key] = Device{std::move(blocks), {}, {}, {}};
    };
    for (const auto& desc : set.decoders)
        add(CBrontelBlockBuilder::Build(desc));
    for (const auto& desc : set.matrices)
        add(CBrontelBlockBuilder::Build(desc));
    for (const auto& desc : set.screenServers)
        add(CBrontelBlockBuilder::Build(desc));
    m_ipServer.insert(m_ipServer.end(), set.ipServer.begin(), set.ipServer.end());
    if (error) error->clear();
    return true;
}

// Also ends the device's sessions and alarm channels, so later calls with those ids fail as not
// logged in or as an invalid handle. IP-server entries stay.
bool CBrontelSimulator::RemoveDevice(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string key = DeviceKey(address, port);
    if (m_devices.erase(key) == 0) return false;
    // Erasing invalidates the current iterator, so the loop goes on from the one erase returns.
    for (auto it = m_sessions.begin(); it != m_sessions.end();)
        it = it->second.device == key ? m_sessions.erase(it) : std::next(it);
    for (auto it = m_alarms.begin(); it != m_alarms.end();)
        it = it->second.device == key ? m_alarms.erase(it) : std::next(it);
    return true;
}

bool CBrontelSimulator::HasDevice(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return FindDevice(DeviceKey(address, port)) != nullptr;
}

// Taking a device offline keeps its sessions: calls through Enter fail with a connection error,
// and the same login ids work again once it is back online.
bool CBrontelSimulator::SetOnline(const std::string& address, unsigned short port, bool online)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return false;
    device->blocks.device.online = online;
    return true;
}

// Login is what compares these values, so sessions already open continue after a change.
bool CBrontelSimulator::SetCredentials(const std::string& address, unsigned short port, const std::string& user,
                                       const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return false;
    device->blocks.device.user = user;
    device->blocks.device.password = password;
    return true;
}

void CBrontelSimulator::AddIpServerEntry(const BrontelIpServerEntry& entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ipServer.push_back(entry);
}

// Returns the id for RemoveFailure, or 0 when the rule could never fire and is not stored. Earlier
// rules are tried first, so a broad rule can hide a narrower one added after it.
int CBrontelSimulator::AddFailure(const BrontelFailure& rule)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (rule.count == 0) return 0;
    m_rules.push_back(Rule{m_nextRule, rule});
    return m_nextRule++;
}

// An id that is unknown, or whose rule has already been used up, is ignored.
void CBrontelSimulator::RemoveFailure(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.erase(std::remove_if(m_rules.begin(), m_rules.end(), [id](const Rule& rule) { return rule.id == id; }),
                  m_rules.end());
}

void CBrontelSimulator::ClearFailures()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.clear();
}

void CBrontelSimulator::ClearJournal()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_journal.clear();
}

// Returns a copy in call order, which stays valid while other threads go on making calls. An empty
// name selects all entries.
std::vector<BrontelCall> CBrontelSimulator::Journal(const std::string& function)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (function.empty()) return m_journal;
    std::vector<BrontelCall> calls;
    for (const auto& call : m_journal)
        if (call.function == function) calls.push_back(call);
    return calls;
}

bool CBrontelSimulator::IsLoggedIn(int loginId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.count(loginId) != 0;
}

int CBrontelSimulator::LoginCount(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string key = DeviceKey(address, port);
    return static_cast<int>(std::count_if(m_sessions.begin(), m_sessions.end(),
                                          [&key](const auto& session) { return session.second.device == key; }));
}

int CBrontelSimulator::AlarmChannelCount(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string key = DeviceKey(address, port);
    return static_cast<int>(std::count_if(m_alarms.begin(), m_alarms.end(),
                                          [&key](const auto& alarm) { return alarm.second.device == key; }));
}

void CBrontelSimulator::SetLoadError(const std::string& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loadError = error;
}

std::string CBrontelSimulator::LoadError()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loadError;
}

// Reads the stored state directly: no login, failure rule, count or journal entry is involved, and
// the device may be offline. An empty block stands for both an unknown device and a missing
// ability.
CBrontelSimulator::Block CBrontelSimulator::GetAbilityBlock(const std::string& address, unsigned short port,
                                                            unsigned int ability)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return Block();
    auto it = device->blocks.abilities.find(ability);
    return it == device->blocks.abilities.end() ? Block() : it->second;
}

bool CBrontelSimulator::SetAbilityBlock(const std::string& address, unsigned short port, unsigned int ability,
                                        const Block& block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return false;
    device->blocks.abilities[ability] = block;
    return true;
}

CBrontelSimulator::Block CBrontelSimulator::GetConfigBlock(const std::string& address, unsigned short port,
                                                           unsigned int command, int channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return Block();
    // Accepts the read or the write command for the same block. A write command is translated; any
    // other is used as it is.
    const unsigned int read = WriteTarget(command) != 0 ? WriteTarget(command) : command;
    auto it = device->blocks.configs.find({read, StoreKey(read, channel)});
    return it == device->blocks.configs.end() ? Block() : it->second;
}

// Can create a block as well as replace one, which makes the command supported on that channel.
// The size given here is the size a later SetConfig must find in the leading word when it handles
// the command itself.
bool CBrontelSimulator::SetConfigBlock(const std::string& address, unsigned short port, unsigned int command,
                                       int channel, const Block& block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return false;
    const unsigned int read = WriteTarget(command) != 0 ? WriteTarget(command) : command;
    device->blocks.configs[{read, StoreKey(read, channel)}] = block;
    return true;
}

CBrontelSimulator::Block CBrontelSimulator::GetDisplayBlock(const std::string& address, unsigned short port,
                                                            unsigned int outputNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return Block();
    auto it = device->blocks.displays.find(outputNo);
    return it == device->blocks.displays.end() ? Block() : it->second;
}

bool CBrontelSimulator::SetDisplayBlock(const std::string& address, unsigned short port, unsigned int outputNo,
                                        const Block& block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    // The size check protects GetDisplay, which copies a full structure out of the block. The
    // first block added makes the device support display settings.
    if (!device || block.size() != BRONTEL_OUTPUT_DISPLAY_CFG_SIZE) return false;
    device->blocks.displays[outputNo] = block;
    return true;
}

CBrontelSimulator::Block CBrontelSimulator::GetJoinBlock(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    return device ? device->blocks.joinInfo : Block();
}

bool CBrontelSimulator::SetJoinBlock(const std::string& address, unsigned short port, const Block& block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    // GetJoinInfo treats any other size as "not supported", so a wrong block is refused here
    // instead of silently switching the feature off.
    if (!device || block.size() != BRONTEL_SUBDEC_JOIN_INFO_SIZE) return false;
    device->blocks.joinInfo = block;
    return true;
}

// Returns a copy of one controller's open windows. `controller` is the plain number, not the
// packed key of WindowControl. The map is empty for an unknown device as well as for a controller
// without windows.
std::map<int, CBrontelSimulator::Block> CBrontelSimulator::Windows(const std::string& address, unsigned short port,
                                                                   int controller)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return {};
    auto it = device->windows.find(controller);
    return it == device->windows.end() ? std::map<int, Block>() : it->second;
}
