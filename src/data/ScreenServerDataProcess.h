// Table TInfo_ScreenServer of "ResourceSys.db": the servers in front of the screen controllers.
#pragma once

#include "data/tagScreenServerData.h"
#include "foundation/db/tagUnreadablePassword.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace ScreenServerDataProcess {

// A stored password that cannot be read raises CError naming the row and the key file. A stored
// port outside 1-65535 reads as 0 (here and below).
void GetAllScreenServers(std::vector<Korvane::tagScreenServerData>& servers);
// The same, but a row whose stored password cannot be read is returned with an empty password
// and reported in `unreadable` (cleared first); the updates of such a record keep the stored value.
void GetAllScreenServers(std::vector<Korvane::tagScreenServerData>& servers,
                         std::vector<Korvane::tagUnreadablePassword>& unreadable);
// The same, and each row whose stored port is outside 1-65535 is reported in `badPorts` (cleared
// first; CError code 4 naming the row and the value).
void GetAllScreenServers(std::vector<Korvane::tagScreenServerData>& servers,
                         std::vector<Korvane::tagUnreadablePassword>& unreadable,
                         std::vector<Korvane::tagUnreadablePassword>& badPorts);
void AddScreenServer(Korvane::tagScreenServerData& server);
// An empty password keeps a stored one that cannot be read (also below).
void UpdateScreenServer(const Korvane::tagScreenServerData& server);
// Name, address, user, password and port only.
void UpdateScreenServerLogin(const Korvane::tagScreenServerData& server);
void DeleteScreenServer(int32_t lsh);
void DeleteAllScreenServers();

}  // namespace ScreenServerDataProcess
