/*
 * Keeps the wall setting in TInfo_TVWall. The table may hold several rows, but GetTVWall reads the
 * one with the lowest key, so a row added later has no effect on it while an earlier one exists.
 */
#include "data/TVWallDataProcess.h"

#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

using namespace Korvane;

namespace TVWallDataProcess {

bool GetTVWall(tagTVWallData& tvWall)
{
    return DBGuarded([&] {
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TInfo_TVWall ORDER BY LSH;", {}, rs);
        if (rs.IsEOF()) {
            // Resets the record, so the caller sees key -1 and setting 0 and not values from an
            // earlier read.
            tvWall = tagTVWallData();
            return false;
        }
        tvWall.uLsh = rs.GetIntField(0);
        tvWall.uCurOutputCfg = rs.GetIntField(1);
        return true;
    });
}

void AddTVWall(tagTVWallData& tvWall)
{
    DBGuarded([&] {
        // Covers the insert and the MAX(LSH) query, so the key read is that of this row.
        Vekt_Guard guard(&TableLock(TABLE_LOCK_TVWALL));
        tvWall.uLsh = DBInsert(GetResourceSysDB(), "INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (?);",
                               {tvWall.uCurOutputCfg}, "SELECT MAX(LSH) FROM TInfo_TVWall; ");
    });
}

void UpdateTVWall(const tagTVWallData& tvWall)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(), "UPDATE TInfo_TVWall SET CurOutputCfg = ? WHERE LSH = ?;",
                  {tvWall.uCurOutputCfg, tvWall.uLsh});
    });
}

void DeleteTVWall(int32_t lsh)
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_TVWall WHERE LSH = ?;", {lsh}); });
}

}  // namespace TVWallDataProcess
