// Table TInfo_User of "Ardel.db": the client's users.
#pragma once

#include "foundation/KorvaneExport.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Korvane {

struct tagUserData {
    int32_t uLsh;  // -1 until stored
    char szName[65];
    char szPassword[65];  // clear in memory; protected in the table
    int32_t uType;
    int32_t uLoginTimes;
    int64_t tLastLoginTime;  // seconds since 1970, UTC

    tagUserData()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uLsh = -1;
    }
};

// "%Y-%m-%d %H:%M:%S" of the local time.
KORVANE_API std::string Time64ToDateTimeText(int64_t time);

namespace UserDataProcess {

KORVANE_API void GetAllUsers(std::vector<tagUserData>& users);
KORVANE_API void AddUser(tagUserData& user);
KORVANE_API void UpdateUser(const tagUserData& user);
KORVANE_API void DeleteUser(int32_t lsh);
KORVANE_API void DeleteAllUsers();

}  // namespace UserDataProcess

}  // namespace Korvane
