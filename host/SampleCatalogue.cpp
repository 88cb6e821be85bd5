/*
 * Builds an in-memory table of groups, streams, devices and servers and answers lookups on it by
 * copying records into the caller's output pointers. Build fills the vectors together with two
 * id-to-index maps, which the lookups by group or stream id go through. A background thread can
 * flip streams between on line and off line; it reads the same vectors without a lock, so it must
 * be stopped before they change, and Clear sees to that.
 */
#include "SampleCatalogue.h"

#include "ModuleLoader.h"

#include <QDateTime>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <string>

#include <cstdio>
#include <cstring>

std::vector<SampleCatalogue::Group> SampleCatalogue::s_groups;
std::vector<SampleCatalogue::Stream> SampleCatalogue::s_streams;
std::unordered_map<int, size_t> SampleCatalogue::s_streamIndex;
std::unordered_map<int, size_t> SampleCatalogue::s_groupIndex;
std::vector<SampleCatalogue::Device> SampleCatalogue::s_devices;
std::vector<tagSMSData> SampleCatalogue::s_servers;
std::thread SampleCatalogue::s_worker;
std::atomic<bool> SampleCatalogue::s_stopWorker{false};

namespace {

// Ends a worker still running at exit, before its thread object goes.
struct CWorkerStop {
    // The object is declared after the thread and the tables, so it is destroyed before them;
    // destroying a thread that is still joinable would end the process through std::terminate.
    ~CWorkerStop() { SampleCatalogue::StopStreamWorker(); }
} s_workerStop;

}  // namespace

namespace {

template <size_t N>
void CopyText(char (&field)[N], const char* text)
{
    // snprintf cuts a long text to N - 1 characters and ends it with a zero; the %s format keeps
    // percent signs in the text literal.
    std::snprintf(field, N, "%s", text);
}

}  // namespace

void SampleCatalogue::Fill()
{
    if (!s_groups.empty()) return;
    Build({"Entrance", "Parking", "Warehouse"}, 4);
}

void SampleCatalogue::Fill(int groups, int streamsPerGroup)
{
    std::vector<std::string> names;
    for (int g = 0; g < groups; ++g)
        names.push_back("Group " + std::to_string(g + 1));
    // Pointers are taken only once names has stopped growing, since growth moves the strings and
    // could leave earlier pointers dangling.
    std::vector<const char*> pointers;
    for (const std::string& name : names)
        pointers.push_back(name.c_str());
    Build(pointers, streamsPerGroup);
}

void SampleCatalogue::Clear()
{
    // The worker walks s_streams, so it has to end before the vectors are emptied.
    StopStreamWorker();
    s_groups.clear();
    s_streams.clear();
    s_streamIndex.clear();
    s_groupIndex.clear();
    s_devices.clear();
    s_servers.clear();
}

void SampleCatalogue::Build(const std::vector<const char*>& groupNames, int streamsPerGroup)
{
    Clear();
    for (size_t g = 0; g < groupNames.size(); ++g) {
        Group group;
        group.data.iGroupID = int(g) + 1;
        CopyText(group.data.szGroupName, groupNames[g]);
        s_groupIndex[group.data.iGroupID] = s_groups.size();
        s_groups.push_back(group);
    }

    for (int d = 0; d < 2; ++d) {
        Device device;
        device.data.iDeviceID = d + 1;
        std::snprintf(device.data.szName, sizeof(device.data.szName), "Encoder %d", d + 1);
        std::snprintf(device.data.szAddress, sizeof(device.data.szAddress), "192.0.2.%d", 10 + d);
        CopyText(device.data.szUserName, "operator");
        device.data.wPort = 8000;
        s_devices.push_back(device);
    }

    int streamId = 100;
    // A negative count becomes 0 here, because converted to size_t it would ask for a huge
    // reservation; the loop below then adds no streams.
    s_streams.reserve(groupNames.size() * size_t(std::max(streamsPerGroup, 0)));
    for (Group& group : s_groups) {
        for (int s = 0; s < streamsPerGroup; ++s) {
            Stream stream;
            stream.data.iStreamID = ++streamId;
            std::snprintf(stream.data.szStreamName, sizeof(stream.data.szStreamName), "%s camera %d",
                          group.data.szGroupName, s + 1);
            // The stream record names its group and its index in the group.
            stream.data.iStreamWord1 = group.data.iGroupID;
            stream.data.iStreamWord2 = s;
            stream.groupId = group.data.iGroupID;
            // Odd stream ids go to device 2 and even ones to device 1. With four streams per
            // group, 101 is channel 1 of device 2 and 102 is channel 2 of device 1; 105 is again
            // channel 1 of device 2.
            stream.deviceId = 1 + (streamId % 2);
            stream.channel = 1 + s;
            // Streams of group 3 name the one server built below; the others carry -1, which
            // FindSMS does not find.
            stream.data.iSMSID = group.data.iGroupID == 3 ? 1 : -1;
            // The object and the flag live on the heap: an atomic cannot be moved, and the address
            // that StreamObject hands out must not change when the Stream is moved into the
            // vector.
            stream.object = std::make_unique<HostStreamObject>();
            stream.online = std::make_unique<std::atomic<bool>>(false);
            group.streams.push_back(s_streams.size());
            s_streamIndex[stream.data.iStreamID] = s_streams.size();
            s_streams.push_back(std::move(stream));
        }
    }

    tagSMSData server;
    server.iSMSID = 1;
    CopyText(server.szName, "Relay server");
    CopyText(server.szAddress, "192.0.2.50");
    s_servers.push_back(server);
}

// Calls through the loader's pointers, so module must have loaded completely. The table is filled
// before the first registration, so a callback finds data from the start.
void SampleCatalogue::Install(const ModuleLoader& module)
{
    Fill();
    module.SetFindGroup(&SampleCatalogue::FindGroup);
    module.SetGetStream(&SampleCatalogue::GetStream);
    module.SetFindStream(&SampleCatalogue::FindStream);
    module.SetFindGroupAndStream(&SampleCatalogue::FindGroupAndStream);
    module.SetGetAllGroups(&SampleCatalogue::GetAllGroups);
    module.SetGetChannelByStream(&SampleCatalogue::GetChannelByStream);
    module.SetGetStreamHandle(&SampleCatalogue::GetStreamHandle);
    module.SetFindDeviceAndChannel(&SampleCatalogue::FindDeviceAndChannel);
    module.SetFindStreamByDev(&SampleCatalogue::FindStreamByDev);
    module.SetFindSMS(&SampleCatalogue::FindSMS);
    module.SetAddAlarmLog(&SampleCatalogue::AddAlarmLog);
    module.SetAddOperationLog(&SampleCatalogue::AddOperationLog);
    module.SetAddSystemLog(&SampleCatalogue::AddSystemLog);
    module.SetGetSystemParamData(&SampleCatalogue::GetSystemParamData);
}

int SampleCatalogue::GroupCount()
{
    return int(s_groups.size());
}

int SampleCatalogue::StreamCount()
{
    return int(s_streams.size());
}

int SampleCatalogue::StreamIdAt(int index)
{
    if (index < 0 || index >= int(s_streams.size())) return -1;
    return s_streams[size_t(index)].data.iStreamID;
}

HostStreamObject* SampleCatalogue::StreamObject(int streamId)
{
    const Stream* stream = FindStreamById(streamId);
    return stream ? stream->object.get() : nullptr;
}

bool SampleCatalogue::SetStreamOnline(int streamId, bool online)
{
    const Stream* stream = FindStreamById(streamId);
    if (!stream) return false;
    // exchange stores the new state and returns the old one in a single step, so when two threads
    // report the same change only one of them notifies.
    if (stream->online->exchange(online) == online) return true;
    stream->object->Notify(online ? HostStreamObject::enumOnline : HostStreamObject::enumOffline);
    return true;
}

bool SampleCatalogue::IsStreamOnline(int streamId)
{
    const Stream* stream = FindStreamById(streamId);
    return stream && stream->online->load();
}

void SampleCatalogue::StartStreamWorker(int intervalMs)
{
    // Assigning to a thread that is still joinable calls std::terminate, so the old worker is
    // joined first. The flag is cleared after that, or the old worker could miss its stop.
    StopStreamWorker();
    s_stopWorker = false;
    s_worker = std::thread(&SampleCatalogue::RunWorker, intervalMs);
}

// Returns at once when no worker was started. It must not run on the worker itself, for instance
// from an observer that a notification reached, since a thread cannot join itself.
void SampleCatalogue::StopStreamWorker()
{
    s_stopWorker = true;
    if (s_worker.joinable()) s_worker.join();
}

void SampleCatalogue::RunWorker(int intervalMs)
{
    // The wait is counted in steps of 10 ms: 300 takes 30 steps, 25 takes three, and 0 or less
    // takes none.
    const auto pause = [intervalMs] {
        // Short steps, so that a stop is seen soon.
        for (int waited = 0; waited < intervalMs && !s_stopWorker; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    for (size_t i = 0; i < s_streams.size() && !s_stopWorker; ++i) {
        pause();
        if (!s_stopWorker) SetStreamOnline(s_streams[i].data.iStreamID, true);
    }
    // Without an interval the first round is all.
    if (intervalMs <= 0) return;
    // The index wraps round, so with twelve streams at 300 ms all are on line after about 3.6
    // seconds, then go off line in the same order and come back in the next round. An empty
    // catalogue never enters the loop, which also avoids a remainder by zero.
    for (size_t i = 0; !s_streams.empty() && !s_stopWorker; i = (i + 1) % s_streams.size()) {
        pause();
        if (s_stopWorker) break;
        const int id = s_streams[i].data.iStreamID;
        SetStreamOnline(id, !IsStreamOnline(id));
    }
}

const SampleCatalogue::Group* SampleCatalogue::FindGroupById(int groupId)
{
    auto it = s_groupIndex.find(groupId);
    return it == s_groupIndex.end() ? nullptr : &s_groups[it->second];
}

// The pointer refers into the vector and holds until the next Clear or Build.
const SampleCatalogue::Stream* SampleCatalogue::FindStreamById(int streamId)
{
    auto it = s_streamIndex.find(streamId);
    return it == s_streamIndex.end() ? nullptr : &s_streams[it->second];
}

// Output pointers may be null when the caller wants only part of the answer; for an unknown group
// they are left as they were.
bool SampleCatalogue::FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams)
{
    const Group* found = FindGroupById(groupId);
    if (!found) return false;
    if (group) *group = found->data;
    if (streams) {
        streams->clear();
        streams->reserve(found->streams.size());
        for (size_t index : found->streams)
            streams->push_back(s_streams[index].data);
    }
    return true;
}

bool SampleCatalogue::GetStream(int groupId, int position, Korvane::tagStreamData* stream)
{
    const Group* found = FindGroupById(groupId);
    if (!found || position < 0 || position >= int(found->streams.size())) return false;
    if (stream) *stream = s_streams[found->streams[size_t(position)]].data;
    return true;
}

bool SampleCatalogue::FindStream(int groupId, int streamId, Korvane::tagStreamData* stream)
{
    const Stream* found = FindStreamById(streamId);
    if (!found || found->groupId != groupId) return false;
    if (stream) *stream = found->data;
    return true;
}

bool SampleCatalogue::FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream)
{
    const Stream* found = FindStreamById(streamId);
    if (!found) return false;
    if (stream) *stream = found->data;
    return FindGroup(found->groupId, group, nullptr);
}

bool SampleCatalogue::GetAllGroups(std::vector<Korvane::tagGroupData>* groups)
{
    if (!groups) return false;
    groups->clear();
    for (const Group& group : s_groups)
        groups->push_back(group.data);
    return true;
}

bool SampleCatalogue::GetChannelByStream(int streamId, DynamicDecodeInfo* source)
{
    const Stream* found = FindStreamById(streamId);
    if (!found || !source) return false;
    *source = DynamicDecodeInfo();
    // The channel's id names its device and its number there.
    source->iID1 = ChannelId(found->deviceId, found->channel);
    source->iID2 = found->channel;
    source->iChannelKind = 0;
    source->iID3 = found->channel;
    std::snprintf(source->szText1, sizeof(source->szText1), "%.64s", found->data.szStreamName);
    return true;
}

bool SampleCatalogue::GetStreamHandle(int streamId, Korvane::CObservable** stream)
{
    // An unknown stream also sets *stream to null. The catalogue keeps ownership of the object,
    // and Clear destroys it.
    HostStreamObject* object = StreamObject(streamId);
    if (stream) *stream = object;
    return object != nullptr;
}

int SampleCatalogue::ChannelId(int deviceId, int channel)
{
    // Reversible only while channel stays from 0 to 999: device 1, channel 2 gives 1002, which
    // FindDeviceAndChannel splits back into 1 and 2.
    return deviceId * kChannelsPerDevice + channel;
}

bool SampleCatalogue::FindDeviceAndChannel(int channelId, tagHostDeviceData* device, DynamicDecodeInfo* source)
{
    // Division rounds towards zero, so a negative id could leave a negative channel.
    if (channelId < 0) return false;
    const int deviceId = channelId / kChannelsPerDevice;
    const int channel = channelId % kChannelsPerDevice;
    for (const Device& candidate : s_devices) {
        if (candidate.data.iDeviceID != deviceId) continue;
        if (device) *device = candidate.data;
        if (source) {
            *source = DynamicDecodeInfo();
            source->iID1 = channelId;
            source->iID2 = channel;
            source->iChannelKind = 0;
            source->iID3 = channel;
        }
        return true;
    }
    return false;
}

bool SampleCatalogue::SetDeviceLogin(int deviceId, const char* user, const char* password)
{
    if (!user || !password) return false;
    for (Device& candidate : s_devices) {
        if (candidate.data.iDeviceID != deviceId) continue;
        // Both texts are cut to the sizes of their fields. A later rebuild drops them with the
        // device records.
        CopyText(candidate.data.szUserName, user);
        CopyText(candidate.data.szPassword, password);
        return true;
    }
    return false;
}

bool SampleCatalogue::FindStreamByDev(const char* address, unsigned short port, unsigned char channel,
                                      Korvane::tagStreamData* stream)
{
    if (!address) return false;
    // Streams are tried in catalogue order and the first match wins: in the demo catalogue,
    // channel 1 of device 2 gives stream 101, not 105.
    for (const Stream& candidate : s_streams) {
        for (const Device& device : s_devices) {
            if (device.data.iDeviceID == candidate.deviceId && std::strcmp(device.data.szAddress, address) == 0 &&
                device.data.wPort == port && candidate.channel == channel) {
                if (stream) *stream = candidate.data;
                return true;
            }
        }
    }
    return false;
}

bool SampleCatalogue::FindSMS(int serverId, tagSMSData* server)
{
    for (const tagSMSData& candidate : s_servers) {
        if (candidate.iSMSID != serverId) continue;
        if (server) *server = candidate;
        return true;
    }
    return false;
}

bool SampleCatalogue::AddAlarmLog(int, int, int, int, int, int, int, int, int, int)
{
    return true;
}

bool SampleCatalogue::AddOperationLog(int, int, int, long long seconds, int operation, const std::string* name, int,
                                      int, int, int, int)
{
    // seconds counts from the Unix epoch and is printed in local time.
    const QString when = QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QTextStream(stdout) << "operation " << operation << " " << when << " "
                        << QString::fromLocal8Bit(name ? name->c_str() : "") << Qt::endl;
    return true;
}

bool SampleCatalogue::AddSystemLog(int, int, int, int, int)
{
    return true;
}

bool SampleCatalogue::GetSystemParamData(tagSystemParamData* params)
{
    if (!params) return false;
    *params = tagSystemParamData();
    params->iCycleSetting = 10;
    return true;
}
