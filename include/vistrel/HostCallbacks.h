// Function types of the host callbacks. Every host function returns true when
// it answered and filled its outputs.
#pragma once

#include "HostRecords.h"

#include <string>
#include <vector>

namespace Korvane {
class CObservable;
}

typedef bool (*FindGroupCallBack)(int groupId, Korvane::tagGroupData* group,
                                  std::vector<Korvane::tagStreamData>* streams);
typedef bool (*GetStreamCallBack)(int groupId, int position, Korvane::tagStreamData* stream);
typedef bool (*FindStreamCallBack)(int groupId, int streamId, Korvane::tagStreamData* stream);
typedef bool (*FindGroupAndStreamCallBack)(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream);
typedef bool (*GetAllGroupsCallBack)(std::vector<Korvane::tagGroupData>* groups);
typedef bool (*GetChannelByStreamCallBack)(int streamId, DynamicDecodeInfo* source);
// The host's observable stream object, null when there is none.
typedef bool (*GetStreamHandleCallBack)(int streamId, Korvane::CObservable** stream);

typedef bool (*FindDeviceAndChannelCallBack)(int deviceId, tagHostDeviceData* device, DynamicDecodeInfo* source);
typedef bool (*FindStreamByDevCallBack)(const char* address, unsigned short port, unsigned char channel,
                                        Korvane::tagStreamData* stream);

typedef bool (*FindSMSCallBack)(int serverId, tagSMSData* server);

typedef bool (*AddAlarmLogCallBack)(int, int, int, int, int, int, int, int, int, int);
// (-1, -1, -1, seconds since 1970, operation code, translated name, -1, 0, -1, 0, -1)
typedef bool (*AddOperationLogCallBack)(int, int, int, long long seconds, int operation, const std::string* name, int,
                                        int, int, int, int);
typedef bool (*AddSystemLogCallBack)(int, int, int, int, int);

typedef bool (*GetSystemParamDataCallBack)(tagSystemParamData* params);
