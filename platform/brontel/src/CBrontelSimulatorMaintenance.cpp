// The device log search, the firmware upgrade and the configuration file in the simulator.
#include "CBrontelSimulator.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <tuple>

namespace {

using Block = std::vector<uint8_t>;

// data must point to size readable bytes; callers check for null first.
Block Bytes(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return Block(bytes, bytes + size);
}

// Tuples compare from left to right, so the order from year down to second makes the comparison
// chronological: 2020-12-31 23:59:59 sorts before 2021-01-01 00:00:00.
auto TimeKey(const BRONTEL_TIME& t)
{
    return std::make_tuple(t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
}

// The mode decides which filters apply: by type, by time, both, or neither. A major or minor type
// of 0 matches every value of that type.
bool Matches(const BrontelLogEntry& entry, int mode, unsigned int major, unsigned int minor, const BRONTEL_TIME& start,
             const BRONTEL_TIME& stop)
{
    const bool byType = mode == BRONTEL_LOG_MODE_TYPE || mode == BRONTEL_LOG_MODE_TYPE_TIME;
    const bool byTime = mode == BRONTEL_LOG_MODE_TIME || mode == BRONTEL_LOG_MODE_TYPE_TIME;
    if (byType && major != 0 && entry.major != major) return false;
    if (byType && minor != 0 && entry.minor != minor) return false;
    // Both ends are inclusive: an entry at exactly start or stop is kept. If start lies after
    // stop, nothing matches.
    if (byTime && (TimeKey(entry.time) < TimeKey(start) || TimeKey(stop) < TimeKey(entry.time))) return false;
    return true;
}

// Cuts text that is too long and fills the rest with zeros. Text that fills the whole width leaves
// no terminating zero: 20 characters in a field of 16 keep the first 16 and nothing else.
void CopyText(char* field, size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

// A file's whole content; false when it cannot be read.
bool ReadFile(const char* path, Block& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Stream buffer iterators take the raw bytes, whitespace included. An empty file counts as
    // read, so callers test for empty content themselves.
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

// Does the whole search at once and stores the result under a new handle; FindNextLog then hands
// it out record by record until FindLogClose drops it. handle stays -1 unless a search was opened.
unsigned int CBrontelSimulator::FindLog(int loginId, int mode, unsigned int major, unsigned int minor,
                                        const BRONTEL_TIME* start, const BRONTEL_TIME* stop, int& handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    handle = -1;
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    // The search mode is passed as the command.
    unsigned int error = Enter("BRONTEL_FindDVRLog_V30", loginId, mode, kBrontelAny, call, device, injected);
    call.text = "major=" + std::to_string(major) + " minor=" + std::to_string(minor);
    // The journaled input is the start time followed by the stop time, each left out when null. It
    // is filled before the error check so that refused calls show it too.
    if (start) call.in = Bytes(start, sizeof(*start));
    if (stop) {
        const Block tail = Bytes(stop, sizeof(*stop));
        call.in.insert(call.in.end(), tail.begin(), tail.end());
    }
    if (error != 0) return Leave(call, error, injected);
    if (!start || !stop || mode < BRONTEL_LOG_MODE_ALL || mode > BRONTEL_LOG_MODE_TYPE_TIME)
        return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    CBrontelMaintenanceHandles::LogSearch search;
    search.device = call.device;
    // The script and the matching entries are copied into the search, so log entries or scripts
    // set later do not change a search that is already open.
    search.busyScript = device->maintenance.logBusyScript;
    for (const BrontelLogEntry& entry : device->maintenance.log)
        if (Matches(entry, mode, major, minor, *start, *stop)) search.found.push_back(entry);
    // Enter can return 0 and still hand over an injected error. The call then ends here, without a
    // handle or an open search.
    if (injected.error != 0) return Leave(call, error, injected);
    handle = m_maintenance.nextSearch++;
    m_maintenance.searches[handle] = std::move(search);
    call.channel = handle;
    return Leave(call, 0, injected);
}

// Gives one status per call, and fills record only for BRONTEL_LOG_FOUND. It has a handle instead
// of a login, so it does its own counting and fills the call record itself rather than through
// Enter.
int CBrontelSimulator::FindNextLog(int handle, BRONTEL_LOG_V30* record, unsigned int& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_FindNextLog_V30"];
    BrontelCall call;
    call.function = "BRONTEL_FindNextLog_V30";
    call.channel = handle;
    auto it = m_maintenance.searches.find(handle);
    if (it == m_maintenance.searches.end() || !record) {
        error = Leave(call, BRONTEL_ERR_PARAMETER, Injected());
        return BRONTEL_LOG_EXCEPTION;
    }
    CBrontelMaintenanceHandles::LogSearch& search = it->second;
    call.device = search.device;
    // Failures are taken before the search moves on, so an injected error loses no log entry: the
    // next call continues at the same place.
    const Injected injected = TakeFailure(call.function, call.device, -1, handle);
    if (injected.error != 0) {
        error = Leave(call, injected.error, injected);
        return BRONTEL_LOG_EXCEPTION;
    }
    // busyScript[n] says how many times BRONTEL_LOG_SEARCHING comes before answer n; a negative
    // number means for ever, and a missing one means 0. With the script {2} and one entry found,
    // the calls give searching, searching, found, no more.
    const int busy = search.answers < search.busyScript.size() ? search.busyScript[search.answers] : 0;
    int status = BRONTEL_LOG_SEARCHING;
    if (busy < 0 || search.busyGiven < busy) {
        ++search.busyGiven;
    } else if (search.next < search.found.size()) {
        // Entries go out in the order they have in the device's log.
        const BrontelLogEntry& entry = search.found[search.next++];
        std::memset(static_cast<void*>(record), 0, sizeof(*record));
        record->strLogTime = entry.time;
        record->dwMajorType = entry.major;
        record->dwMinorType = entry.minor;
        CopyText(record->sPanelUser, sizeof(record->sPanelUser), entry.localOperator);
        CopyText(record->sNetUser, sizeof(record->sNetUser), entry.remoteOperator);
        CopyText(record->sRemoteHost, sizeof(record->sRemoteHost), entry.remoteHost);
        record->dwChannel = entry.channel;
        // One byte less than the field, so that the zero from the memset above always ends the
        // description.
        CopyText(record->sInfo, sizeof(record->sInfo) - 1, entry.description);
        status = BRONTEL_LOG_FOUND;
    } else {
        // Not found is for a search that matched nothing at all; once entries have been handed
        // out, the end is reported as no more.
        status = search.found.empty() ? BRONTEL_LOG_NOT_FOUND : BRONTEL_LOG_NO_MORE;
    }
    // Found and both end statuses count as answers and move on to the next script number, with its
    // busy count starting from 0.
    if (status != BRONTEL_LOG_SEARCHING) {
        ++search.answers;
        search.busyGiven = 0;
    }
    // The status is journaled in the command field, as the call has no command of its own.
    call.command = status;
    error = Leave(call, 0, injected);
    return status;
}

// The handle is gone after this, so closing it twice gives BRONTEL_ERR_PARAMETER.
unsigned int CBrontelSimulator::FindLogClose(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_FindLogClose_V30"];
    BrontelCall call;
    call.function = "BRONTEL_FindLogClose_V30";
    call.channel = handle;
    auto it = m_maintenance.searches.find(handle);
    if (it == m_maintenance.searches.end()) return Leave(call, BRONTEL_ERR_PARAMETER, Injected());
    call.device = it->second.device;
    m_maintenance.searches.erase(it);
    return Leave(call, 0, Injected());
}

// Starts an upgrade that is only played from the device's script; the firmware file must be
// readable and not empty, but its content is not kept. UpgradeState then steps through the script
// until CloseUpgrade drops the handle.
unsigned int CBrontelSimulator::Upgrade(int loginId, const char* fileName, int& handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    handle = -1;
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_Upgrade", loginId, -1, kBrontelAny, call, device, injected);
    if (fileName) call.text = fileName;
    if (error != 0) return Leave(call, error, injected);
    Block content;
    if (!fileName || !ReadFile(fileName, content) || content.empty())
        return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // Noted before the injected error is looked at, so LastUpgradeFile also names the file of an
    // upgrade that failed that way.
    device->maintenance.lastUpgradeFile = fileName;
    if (injected.error != 0) return Leave(call, error, injected);
    CBrontelMaintenanceHandles::Upgrade upgrade;
    upgrade.device = call.device;
    // A copy, so a script set later only affects upgrades started after it.
    upgrade.script = device->maintenance.upgradeScript;
    handle = m_maintenance.nextUpgrade++;
    m_maintenance.upgrades[handle] = std::move(upgrade);
    call.channel = handle;
    return Leave(call, 0, injected);
}

// Each call moves the upgrade one script step on, and the last step repeats for as long as the
// caller keeps asking.
int CBrontelSimulator::UpgradeState(int handle, unsigned int& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_GetUpgradeState"];
    BrontelCall call;
    call.function = "BRONTEL_GetUpgradeState";
    call.channel = handle;
    auto it = m_maintenance.upgrades.find(handle);
    if (it == m_maintenance.upgrades.end()) {
        error = Leave(call, BRONTEL_ERR_PARAMETER, Injected());
        return -1;
    }
    CBrontelMaintenanceHandles::Upgrade& upgrade = it->second;
    call.device = upgrade.device;
    // Must come first: with an empty script, size() - 1 below would wrap round to a huge index.
    if (upgrade.script.empty()) {
        error = Leave(call, 0, Injected());
        return 0;
    }
    // With three steps and next at 2, current becomes 2 and next 3; the following call gives
    // min(3, 2), so it stays at step 2.
    upgrade.current = std::min(upgrade.next, upgrade.script.size() - 1);
    if (upgrade.next < upgrade.script.size()) ++upgrade.next;
    const int state = upgrade.script[upgrade.current].first;
    call.command = state;
    error = Leave(call, 0, Injected());
    return state;
}

// Reads the step that UpgradeState chose last and does not move on, so state and progress come
// from the same script pair however often progress is asked for.
int CBrontelSimulator::UpgradeProgress(int handle, unsigned int& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_GetUpgradeProgress"];
    BrontelCall call;
    call.function = "BRONTEL_GetUpgradeProgress";
    call.channel = handle;
    auto it = m_maintenance.upgrades.find(handle);
    if (it == m_maintenance.upgrades.end()) {
        error = Leave(call, BRONTEL_ERR_PARAMETER, Injected());
        return -1;
    }
    const CBrontelMaintenanceHandles::Upgrade& upgrade = it->second;
    call.device = upgrade.device;
    const int progress = upgrade.script.empty() ? 0 : upgrade.script[upgrade.current].second;
    call.command = progress;
    error = Leave(call, 0, Injected());
    return progress;
}

// Drops the handle at any script step; it does not wait for the last one.
unsigned int CBrontelSimulator::CloseUpgrade(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counts["BRONTEL_CloseUpgradeHandle"];
    BrontelCall call;
    call.function = "BRONTEL_CloseUpgradeHandle";
    call.channel = handle;
    auto it = m_maintenance.upgrades.find(handle);
    if (it == m_maintenance.upgrades.end()) return Leave(call, BRONTEL_ERR_PARAMETER, Injected());
    call.device = it->second.device;
    m_maintenance.upgrades.erase(it);
    return Leave(call, 0, Injected());
}

unsigned int CBrontelSimulator::SetConfigFile(int loginId, const char* fileName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_SetConfigFile", loginId, -1, kBrontelAny, call, device, injected);
    if (fileName) call.text = fileName;
    if (error != 0) return Leave(call, error, injected);
    Block content;
    if (!fileName || !ReadFile(fileName, content) || content.empty())
        return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // An injected error leaves the device's stored file as it was.
    if (injected.error != 0) return Leave(call, error, injected);
    // Copied into the journal before the move on the next line empties content.
    call.in = content;
    device->maintenance.configFile = std::move(content);
    device->maintenance.configFileSet = true;
    return Leave(call, 0, injected);
}

// Writes the stored configuration file to a local path, replacing what is there.
unsigned int CBrontelSimulator::GetConfigFile(int loginId, const char* fileName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_GetConfigFile", loginId, -1, kBrontelAny, call, device, injected);
    if (fileName) call.text = fileName;
    if (error != 0) return Leave(call, error, injected);
    if (!fileName || !*fileName) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    CBrontelMaintenanceState& state = device->maintenance;
    // A device that was given no file gets a default text made from its name and serial. The text
    // is kept, so later calls write the same bytes.
    if (!state.configFileSet) {
        const std::string text =
            "configuration of " + device->blocks.device.name + " (" + device->blocks.device.serial + ")\n";
        state.configFile.assign(text.begin(), text.end());
        state.configFileSet = true;
    }
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    out.write(reinterpret_cast<const char*>(state.configFile.data()),
              static_cast<std::streamsize>(state.configFile.size()));
    out.close();
    // Checked again after close, because buffered data may only reach the disk then and a full
    // disk would otherwise go unnoticed.
    if (!out) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    call.out = state.configFile;
    return Leave(call, 0, injected);
}

// Appends to the log without sorting, so searches return entries in the order they were added,
// whatever their times.
bool CBrontelSimulator::AddLogEntries(const std::string& address, unsigned short port,
                                      const std::vector<BrontelLogEntry>& entries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return false;
    device->maintenance.log.insert(device->maintenance.log.end(), entries.begin(), entries.end());
    return true;
}

// Replaces the script for searches opened from now on. For example, {1, -1} gives one searching,
// one answer and then searching without end.
bool CBrontelSimulator::SetLogBusyScript(const std::string& address, unsigned short port,
                                         const std::vector<int>& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return false;
    device->maintenance.logBusyScript = script;
    return true;
}

// Searches of all devices share one table, so they are picked out by device key. 0 means none
// open, -1 no such device.
int CBrontelSimulator::OpenLogSearchCount(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string key = DeviceKey(address, port);
    if (!FindDevice(key)) return -1;
    return static_cast<int>(std::count_if(m_maintenance.searches.begin(), m_maintenance.searches.end(),
                                          [&](const auto& entry) { return entry.second.device == key; }));
}

// Each pair is a state and the progress that goes with it; the pairs are played in order.
bool CBrontelSimulator::SetUpgradeScript(const std::string& address, unsigned short port,
                                         const std::vector<std::pair<int, int>>& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return false;
    device->maintenance.upgradeScript = script;
    return true;
}

int CBrontelSimulator::OpenUpgradeCount(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string key = DeviceKey(address, port);
    if (!FindDevice(key)) return -1;
    return static_cast<int>(std::count_if(m_maintenance.upgrades.begin(), m_maintenance.upgrades.end(),
                                          [&](const auto& entry) { return entry.second.device == key; }));
}

// Empty for an unknown device as well as for one without an upgrade file so far.
std::string CBrontelSimulator::LastUpgradeFile(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    return device ? device->maintenance.lastUpgradeFile : std::string();
}

// Does not make the default text that GetConfigFile makes, so it can be empty until a file is set
// or read.
std::vector<uint8_t> CBrontelSimulator::ConfigFileContent(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    return device ? device->maintenance.configFile : std::vector<uint8_t>();
}

bool CBrontelSimulator::SetConfigFileContent(const std::string& address, unsigned short port,
                                             const std::vector<uint8_t>& content)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device) return false;
    device->maintenance.configFile = content;
    // With the flag set, GetConfigFile writes this content even when it is empty, instead of the
    // default text.
    device->maintenance.configFileSet = true;
    return true;
}
