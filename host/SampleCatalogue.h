#pragma once

#include <vistrel/HostCallbacks.h>

#include <vector>

class ModuleLoader;

// The demo host's camera catalogue: stream groups, streams, encoding devices
// and stream-media servers, served to the module through its callbacks.
class SampleCatalogue {
public:
    // Fills the catalogue and registers all fourteen callbacks with the module.
    static void Install(const ModuleLoader& module);

    static bool FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams);
    static bool GetStream(int groupId, int position, Korvane::tagStreamData* stream);
    static bool FindStream(int groupId, int streamId, Korvane::tagStreamData* stream);
    static bool FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream);
    static bool GetAllGroups(std::vector<Korvane::tagGroupData>* groups);
    static bool GetChannelByStream(int streamId, DynamicDecodeInfo* source);
    static bool GetStreamHandle(int streamId, Korvane::CObservable** stream);
    static bool FindDeviceAndChannel(int deviceId, tagHostDeviceData* device, DynamicDecodeInfo* source);
    static bool FindStreamByDev(const char* address, unsigned short port, unsigned char channel,
                                Korvane::tagStreamData* stream);
    static bool FindSMS(int serverId, tagSMSData* server);
    static bool AddAlarmLog(int, int, int, int, int, int, int, int, int, int);
    static bool AddOperationLog(int, int, int, long long seconds, int operation, const std::string* name, int, int,
                                int, int, int);
    static bool AddSystemLog(int, int, int, int, int);
    static bool GetSystemParamData(tagSystemParamData* params);

private:
    struct Stream {
        Korvane::tagStreamData data;
        int groupId;
        int deviceId;
        int channel;
    };
    struct Device {
        tagHostDeviceData data;
    };

    static void Fill();
    static const Stream* FindStreamById(int streamId);

    static std::vector<Korvane::tagGroupData> s_groups;
    static std::vector<Stream> s_streams;
    static std::vector<Device> s_devices;
    static std::vector<tagSMSData> s_servers;
};
