// Table TInfo_ScreenServer of "ResourceSys.db": the servers in front of the screen controllers.
#pragma once

#include "data/tagScreenServerData.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace ScreenServerDataProcess {

void GetAllScreenServers(std::vector<Korvane::tagScreenServerData>& servers);
void AddScreenServer(Korvane::tagScreenServerData& server);
void UpdateScreenServer(const Korvane::tagScreenServerData& server);
// Name, address, user, password and port only.
void UpdateScreenServerLogin(const Korvane::tagScreenServerData& server);
void DeleteScreenServer(int32_t lsh);
void DeleteAllScreenServers();

}  // namespace ScreenServerDataProcess
