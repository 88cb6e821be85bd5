/*
 * Answers questions about user rights and changes them with bound SQL statements on the Ardel
 * connection. A read folds a user's rows into wraps, and ClassOf decides whether the stream or the
 * device column supplies the keys. The adds first ask the matching Has function and insert when it
 * finds no row. Each database access runs inside DBGuarded, and no state is kept here between
 * calls.
 */
#include "foundation/db/PermissionDataProcess.h"

#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <string>

namespace Korvane {
namespace PermissionDataProcess {

namespace {

enum PermissionClass { ClassNone, ClassStream, ClassDevice, ClassPlain };

// Numbers outside the listed ranges, such as 6, 11 or 202, end in ClassNone. 203 counts as a
// stream type although 200 and 201 beside it are plain.
PermissionClass ClassOf(int32_t type)
{
    if ((type >= 1 && type <= 5) || (type >= 7 && type <= 10) || (type >= 12 && type <= 14) || type == 203) {
        return ClassStream;
    }
    if (type == 100 || type == 101) return ClassDevice;
    if (type == 200 || type == 201 || (type >= 300 && type <= 304) || (type >= 400 && type <= 403) || type == 500 ||
        type == 501) {
        return ClassPlain;
    }
    return ClassNone;
}

// The condition becomes part of the SQL text, so it must be fixed text with ? marks; the values go
// in params, in the order of the marks.
bool CountIsNotZero(const std::string& where, const CSQLite3Params& params)
{
    return DBGuarded([&] {
        CSQLite3Recordset rs;
        DBQuery(GetArdelDB(), "SELECT COUNT(*) FROM TInfo_UserPermission WHERE " + where + ";", params, rs);
        return !rs.IsEOF() && rs.GetIntField(0) != 0;
    });
}

void Run(const std::string& sql, const CSQLite3Params& params)
{
    DBGuarded([&] { DBExecute(GetArdelDB(), sql, params); });
}

}  // namespace

void GetPermissions(std::vector<tagPermissionWrap>& permissions, int32_t uUserLSH)
{
    DBGuarded([&] {
        permissions.clear();
        CSQLite3Recordset rs;
        DBQuery(GetArdelDB(),
                "SELECT UserLSH, DeviceLSH, StreamLSH, PermissionType FROM TInfo_UserPermission WHERE UserLSH = ? "
                "ORDER BY PermissionType, DeviceLSH, StreamLSH;",
                {uUserLSH}, rs);
        tagPermissionWrap current;
        while (!rs.IsEOF()) {
            const int32_t device = rs.GetIntField(1);
            const int32_t stream = rs.GetIntField(2);
            const int32_t type = rs.GetIntField(3);
            // The ORDER BY keeps rows of one type together, so a change of type closes the current
            // wrap. Rows (100, device 3), (100, device 5) and (200) give {100, [3, 5]} and {200,
            // []}. Zero marks a wrap not yet begun, so a row of type 0 yields none.
            if (type != current.enumType) {
                if (current.enumType != 0) permissions.push_back(current);
                current = tagPermissionWrap();
                current.enumType = type;
            }
            switch (ClassOf(type)) {
                case ClassStream:
                    current.vsLsh.push_back(stream);
                    break;
                case ClassDevice:
                    current.vsLsh.push_back(device);
                    break;
                case ClassPlain:
                case ClassNone:
                    break;
            }
            rs.MoveNext();
        }
        // The loop pushes a wrap only when the next type begins, so the last one is pushed here.
        // Without rows enumType is still 0 and the list stays empty.
        if (current.enumType != 0) permissions.push_back(current);
    });
}

// Counts rows of the type whatever their stream or device, so a single stream right of type 1 is
// enough for true.
bool HasPermission(int32_t uUserLSH, int32_t enumType)
{
    return CountIsNotZero("UserLSH = ? AND PermissionType = ?", {uUserLSH, enumType});
}

bool HasPermisWithStreamLSH(int32_t uUserLSH, int32_t enumType, int32_t uStreamLSH)
{
    return CountIsNotZero("UserLSH = ? AND PermissionType = ? AND StreamLSH = ?", {uUserLSH, enumType, uStreamLSH});
}

bool HasPermisWithDeviceLSH(int32_t uUserLSH, int32_t enumType, int32_t uDeviceLSH)
{
    return CountIsNotZero("UserLSH = ? AND PermissionType = ? AND DeviceLSH = ?", {uUserLSH, enumType, uDeviceLSH});
}

// As HasPermission ignores the keys, an existing stream or device row of the same type also makes
// this return false.
bool AddPermission(int32_t uUserLSH, int32_t enumType)
{
    if (HasPermission(uUserLSH, enumType)) return false;
    Run("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType) VALUES (?, ?);", {uUserLSH, enumType});
    return true;
}

// The check includes the stream: type 1 can be held for streams 7 and 8 as two rows, while a
// second add for 7 is refused.
bool AddPermisWithStreamLSH(int32_t uUserLSH, int32_t enumType, int32_t uStreamLSH)
{
    if (HasPermisWithStreamLSH(uUserLSH, enumType, uStreamLSH)) return false;
    Run("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (?, ?, ?);",
        {uUserLSH, enumType, uStreamLSH});
    return true;
}

bool AddPermisWithDeviceLSH(int32_t uUserLSH, int32_t enumType, int32_t uDeviceLSH)
{
    if (HasPermisWithDeviceLSH(uUserLSH, enumType, uDeviceLSH)) return false;
    Run("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, DeviceLSH) VALUES (?, ?, ?);",
        {uUserLSH, enumType, uDeviceLSH});
    return true;
}

void DeletePermission(int32_t uUserLSH, int32_t enumType)
{
    Run("DELETE FROM TInfo_UserPermission WHERE UserLSH = ? AND PermissionType = ?;", {uUserLSH, enumType});
}

// Rows of the same type for other streams stay. The caller is not told when no row matched.
void DeletePermisWithStreamLSH(int32_t uUserLSH, int32_t enumType, int32_t uStreamLSH)
{
    Run("DELETE FROM TInfo_UserPermission WHERE UserLSH = ? AND PermissionType = ? AND StreamLSH = ?;",
        {uUserLSH, enumType, uStreamLSH});
}

void DeletePermisWithDeviceLSH(int32_t uUserLSH, int32_t enumType, int32_t uDeviceLSH)
{
    Run("DELETE FROM TInfo_UserPermission WHERE UserLSH = ? AND PermissionType = ? AND DeviceLSH = ?;",
        {uUserLSH, enumType, uDeviceLSH});
}

void DeletePermissionsOfUser(int32_t uUserLSH)
{
    Run("DELETE FROM TInfo_UserPermission WHERE UserLSH = ?;", {uUserLSH});
}

void DeleteAllPermissions()
{
    Run("DELETE FROM TInfo_UserPermission;", {});
}

}  // namespace PermissionDataProcess
}  // namespace Korvane
