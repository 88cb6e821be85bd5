// One row of table TInfo_ScreenServer of "ResourceSys.db".
#pragma once

#include <cstdint>
#include <cstring>

namespace Korvane {

struct tagScreenServerData {
    int32_t uLsh;  // -1 until stored
    char szName[65];
    char szAddress[65];
    char szUserName[65];
    char szUserPwd[65];  // clear in memory; protected in the table
    uint16_t wPort;
    uint16_t wComPortNum;
    int32_t uLoginType;

    tagScreenServerData()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uLsh = -1;
        wPort = 8000;
    }
};

}  // namespace Korvane
