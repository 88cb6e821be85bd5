#pragma once

#include "foundation/patterns/HostStreamObject.h"

#include <vistrel/HostCallbacks.h>

#include <atomic>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

class ModuleLoader;

// The demo host's camera catalogue: stream groups, streams, encoding devices
// and stream-media servers, served to the module through its callbacks. Each
// stream has an observable object that notifies 1 when it goes on line and 2
// when it goes off line, on whichever thread changes it. The catalogue is a
// process-wide table, filled once and read by the callbacks on any thread; it
// is not changed while the module reads it.
class SampleCatalogue {
public:
    // Fills the demo catalogue (when empty) and registers all fourteen callbacks with the module.
    static void Install(const ModuleLoader& module);

    // The catalogue of the demo host: three groups of four streams.
    static void Fill();
    // A catalogue of groups x streams per group (group ids from 1, stream ids from 101), for
    // tests and benchmarks; it replaces the one before, whose stream objects go.
    static void Fill(int groups, int streamsPerGroup);
    static void Clear();

    static int GroupCount();
    static int StreamCount();
    // The id of the stream at that position of the catalogue's order (group by group), -1 outside it.
    static int StreamIdAt(int index);
    // The stream's observable object; null for an unknown stream.
    static HostStreamObject* StreamObject(int streamId);
    // Notifies the stream's change on the calling thread, when its state changes.
    static bool SetStreamOnline(int streamId, bool online);
    static bool IsStreamOnline(int streamId);
    // The channel id of a device's channel, as GetChannelByStream hands it out.
    static int ChannelId(int deviceId, int channel);
    // The login the encoding device of the catalogue answers with (none is built in); false for an unknown device.
    static bool SetDeviceLogin(int deviceId, const char* user, const char* password);

    // A worker thread that brings every stream on line, one every interval, then toggles
    // one stream after another (with no interval: all at once, and ends); Stop ends it and
    // waits for it.
    static void StartStreamWorker(int intervalMs);
    static void StopStreamWorker();

    static bool FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams);
    static bool GetStream(int groupId, int position, Korvane::tagStreamData* stream);
    static bool FindStream(int groupId, int streamId, Korvane::tagStreamData* stream);
    static bool FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream);
    static bool GetAllGroups(std::vector<Korvane::tagGroupData>* groups);
    static bool GetChannelByStream(int streamId, DynamicDecodeInfo* source);
    static bool GetStreamHandle(int streamId, Korvane::CObservable** stream);
    // By the channel id that GetChannelByStream gives (the device's id and the channel's number on it).
    static bool FindDeviceAndChannel(int channelId, tagHostDeviceData* device, DynamicDecodeInfo* source);
    static bool FindStreamByDev(const char* address, unsigned short port, unsigned char channel,
                                Korvane::tagStreamData* stream);
    static bool FindSMS(int serverId, tagSMSData* server);
    static bool AddAlarmLog(int, int, int, int, int, int, int, int, int, int);
    static bool AddOperationLog(int, int, int, long long seconds, int operation, const std::string* name, int, int, int,
                                int, int);
    static bool AddSystemLog(int, int, int, int, int);
    static bool GetSystemParamData(tagSystemParamData* params);

private:
    enum { kChannelsPerDevice = 1000 };

    struct Stream {
        Korvane::tagStreamData data;
        int groupId;
        int deviceId;
        int channel;
        std::unique_ptr<HostStreamObject> object;
        std::unique_ptr<std::atomic<bool>> online;
    };
    struct Device {
        tagHostDeviceData data;
    };
    struct Group {
        Korvane::tagGroupData data;
        std::vector<size_t> streams;  // indexes into s_streams, in the group's order
    };

    static void Build(const std::vector<const char*>& groupNames, int streamsPerGroup);
    static const Group* FindGroupById(int groupId);
    static const Stream* FindStreamById(int streamId);
    static void RunWorker(int intervalMs);

    static std::vector<Group> s_groups;
    static std::vector<Stream> s_streams;
    static std::unordered_map<int, size_t> s_streamIndex;
    static std::unordered_map<int, size_t> s_groupIndex;
    static std::vector<Device> s_devices;
    static std::vector<tagSMSData> s_servers;
    static std::thread s_worker;
    static std::atomic<bool> s_stopWorker;
};
