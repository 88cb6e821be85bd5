// Table TInfo_UserPermission of "Ardel.db": the rights of the client's users.
#pragma once

#include "foundation/KorvaneExport.h"

#include <cstdint>
#include <vector>

namespace Korvane {

// All rights of one type of one user: the stream keys of a stream right, the device keys
// of a device right, nothing for a plain right.
struct tagPermissionWrap {
    int32_t enumType;
    std::vector<int> vsLsh;

    tagPermissionWrap() : enumType(0) {}
};

namespace PermissionDataProcess {

// One wrap per permission type of the user, in ascending type.
KORVANE_API void GetPermissions(std::vector<tagPermissionWrap>& permissions, int32_t uUserLSH);
KORVANE_API bool HasPermission(int32_t uUserLSH, int32_t enumType);
KORVANE_API bool HasPermisWithStreamLSH(int32_t uUserLSH, int32_t enumType, int32_t uStreamLSH);
KORVANE_API bool HasPermisWithDeviceLSH(int32_t uUserLSH, int32_t enumType, int32_t uDeviceLSH);
// Each add returns false, adding nothing, when the right exists already.
KORVANE_API bool AddPermission(int32_t uUserLSH, int32_t enumType);
KORVANE_API bool AddPermisWithStreamLSH(int32_t uUserLSH, int32_t enumType, int32_t uStreamLSH);
KORVANE_API bool AddPermisWithDeviceLSH(int32_t uUserLSH, int32_t enumType, int32_t uDeviceLSH);
// Every right of that type, whatever device or stream.
KORVANE_API void DeletePermission(int32_t uUserLSH, int32_t enumType);
KORVANE_API void DeletePermisWithStreamLSH(int32_t uUserLSH, int32_t enumType, int32_t uStreamLSH);
KORVANE_API void DeletePermisWithDeviceLSH(int32_t uUserLSH, int32_t enumType, int32_t uDeviceLSH);
KORVANE_API void DeletePermissionsOfUser(int32_t uUserLSH);
KORVANE_API void DeleteAllPermissions();

}  // namespace PermissionDataProcess

}  // namespace Korvane
