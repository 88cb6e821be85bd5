// Table TInfo_ScreenServer of "ResourceSys.db": the servers in front of the screen controllers.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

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

namespace ScreenServerDataProcess {

void GetAllScreenServers(std::vector<Korvane::tagScreenServerData>& servers);
void AddScreenServer(Korvane::tagScreenServerData& server);
void UpdateScreenServer(const Korvane::tagScreenServerData& server);
// Name, address, user, password and port only.
void UpdateScreenServerLogin(const Korvane::tagScreenServerData& server);
void DeleteScreenServer(int32_t lsh);
void DeleteAllScreenServers();

}  // namespace ScreenServerDataProcess
