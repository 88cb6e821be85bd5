#pragma once

#include "tvwall/control/IHostWallServices.h"

// The TV-wall page's view of the host: each question goes to the host's callbacks as they are set
// at the time of the call; operations go to the host's operation log with their translated names.
class HostWallServices : public IHostWallServices {
public:
    bool FindStream(int iGroupId, int iStreamId, Korvane::tagStreamData* pStream) override;
    bool FindStreamByDev(const char* pszAddress, unsigned short wPort, unsigned char byChannel,
                         Korvane::tagStreamData* pStream) override;
    bool IsStreamInGroup(int iGroupId, int iStreamId, int* piPosition) override;
    bool ReportOperation(int iCode) override;

    // The one instance, installed into the TV wall at start-up.
    static HostWallServices* Instance();
};
