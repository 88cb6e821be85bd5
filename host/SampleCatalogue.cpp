#include "SampleCatalogue.h"

#include "ModuleLoader.h"

#include <QDateTime>
#include <QTextStream>

#include <cstdio>
#include <cstring>

std::vector<Korvane::tagGroupData> SampleCatalogue::s_groups;
std::vector<SampleCatalogue::Stream> SampleCatalogue::s_streams;
std::vector<SampleCatalogue::Device> SampleCatalogue::s_devices;
std::vector<tagSMSData> SampleCatalogue::s_servers;

namespace {

template <size_t N>
void CopyText(char (&field)[N], const char* text)
{
    std::snprintf(field, N, "%s", text);
}

}  // namespace

void SampleCatalogue::Fill()
{
    if (!s_groups.empty()) return;

    const char* groupNames[] = {"Entrance", "Parking", "Warehouse"};
    for (int g = 0; g < 3; ++g) {
        Korvane::tagGroupData group;
        group.iGroupID = g + 1;
        CopyText(group.szGroupName, groupNames[g]);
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
    for (const Korvane::tagGroupData& group : s_groups) {
        for (int s = 0; s < 4; ++s) {
            Stream stream;
            stream.data.iStreamID = ++streamId;
            std::snprintf(stream.data.szStreamName, sizeof(stream.data.szStreamName), "%s camera %d",
                          group.szGroupName, s + 1);
            stream.groupId = group.iGroupID;
            stream.deviceId = 1 + (streamId % 2);
            stream.channel = 1 + s;
            stream.data.iSMSID = group.iGroupID == 3 ? 1 : -1;
            s_streams.push_back(stream);
        }
    }

    tagSMSData server;
    server.iSMSID = 1;
    CopyText(server.szName, "Relay server");
    CopyText(server.szAddress, "192.0.2.50");
    s_servers.push_back(server);
}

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

const SampleCatalogue::Stream* SampleCatalogue::FindStreamById(int streamId)
{
    for (const Stream& stream : s_streams) {
        if (stream.data.iStreamID == streamId) return &stream;
    }
    return nullptr;
}

bool SampleCatalogue::FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams)
{
    for (const Korvane::tagGroupData& candidate : s_groups) {
        if (candidate.iGroupID != groupId) continue;
        if (group) *group = candidate;
        if (streams) {
            streams->clear();
            for (const Stream& stream : s_streams) {
                if (stream.groupId == groupId) streams->push_back(stream.data);
            }
        }
        return true;
    }
    return false;
}

bool SampleCatalogue::GetStream(int groupId, int position, Korvane::tagStreamData* stream)
{
    int index = 0;
    for (const Stream& candidate : s_streams) {
        if (candidate.groupId != groupId) continue;
        if (index++ == position) {
            if (stream) *stream = candidate.data;
            return true;
        }
    }
    return false;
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
    *groups = s_groups;
    return true;
}

bool SampleCatalogue::GetChannelByStream(int streamId, DynamicDecodeInfo* source)
{
    const Stream* found = FindStreamById(streamId);
    if (!found || !source) return false;
    *source = DynamicDecodeInfo();
    source->iID1 = found->deviceId;
    source->iID2 = found->channel;
    source->iChannelKind = 0;
    std::snprintf(source->szText1, sizeof(source->szText1), "%.64s", found->data.szStreamName);
    return true;
}

bool SampleCatalogue::GetStreamHandle(int, Korvane::CObservable** stream)
{
    // The demo host keeps no live stream objects.
    if (stream) *stream = nullptr;
    return false;
}

bool SampleCatalogue::FindDeviceAndChannel(int deviceId, tagHostDeviceData* device, DynamicDecodeInfo* source)
{
    for (const Device& candidate : s_devices) {
        if (candidate.data.iDeviceID != deviceId) continue;
        if (device) *device = candidate.data;
        if (source) *source = DynamicDecodeInfo();
        return true;
    }
    return false;
}

bool SampleCatalogue::FindStreamByDev(const char* address, unsigned short port, unsigned char channel,
                                      Korvane::tagStreamData* stream)
{
    if (!address) return false;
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
