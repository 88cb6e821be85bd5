// What the TV-wall page asks of the host besides its catalogue: a stream by group and id, the stream
// behind a device channel, a stream's place in its group, and the operation log. The module shell
// installs the one over the host's callbacks at start-up; until then every question is answered false.
#pragma once

#include "foundation/CUpwardPort.h"

#include <vistrel/HostRecords.h>

class IHostWallServices {
public:
    virtual ~IHostWallServices() = default;

    virtual bool FindStream(int iGroupId, int iStreamId, Korvane::tagStreamData* pStream) = 0;
    virtual bool FindStreamByDev(const char* pszAddress, unsigned short wPort, unsigned char byChannel,
                                 Korvane::tagStreamData* pStream) = 0;
    // The zero-based position of the stream in the group.
    virtual bool IsStreamInGroup(int iGroupId, int iStreamId, int* piPosition) = 0;
    // Sends the operation's entry with its translated name; false for an unknown code or a refusal.
    virtual bool ReportOperation(int iCode) = 0;

    static Korvane::CUpwardPort<IHostWallServices>& Port();
    // The installed services or the empty ones; never null.
    static IHostWallServices* Get() { return Port().Get(); }
};
