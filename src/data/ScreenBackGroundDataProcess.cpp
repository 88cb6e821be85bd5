/*
 * Lists, inserts, changes and deletes the rows of TInfo_ScreenBackGround, with each call's
 * database work run through DBGuarded. Reading maps columns to members by position, while writing
 * names them. AddBackGround puts the new key into the caller's record, and the update and the
 * single delete find their row by that key.
 */
#include "data/ScreenBackGroundDataProcess.h"

#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

using namespace Korvane;

namespace ScreenBackGroundDataProcess {

void GetAllBackGrounds(std::vector<tagMatrixBackGround>& backGrounds)
{
    DBGuarded([&] {
        // Cleared before the query, so an empty table gives an empty list and not the caller's old
        // entries.
        backGrounds.clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TInfo_ScreenBackGround", {}, rs);
        while (!rs.IsEOF()) {
            tagMatrixBackGround record;
            record.uLsh = rs.GetIntField(0);
            CopyToField(record.szBackgroundName, rs.GetStringField(1));
            record.uRow = rs.GetIntField(2);
            record.uColumn = rs.GetIntField(3);
            backGrounds.push_back(record);
            rs.MoveNext();
        }
    });
}

void AddBackGround(tagMatrixBackGround& backGround)
{
    DBGuarded([&] {
        // The new key is read back as MAX(LSH), so the lock must cover insert and read: if another
        // insert made row 8 in between, the record for row 7 would get key 8.
        Vekt_Guard guard(&TableLock(TABLE_LOCK_SCREEN_BACKGROUND));
        backGround.uLsh = DBInsert(GetResourceSysDB(),
                                   "INSERT INTO TInfo_ScreenBackGround (BackgroundName, \"Row\", \"Column\") "
                                   "VALUES (?, ?, ?);",
                                   {FieldText(backGround.szBackgroundName), backGround.uRow, backGround.uColumn},
                                   "SELECT MAX(LSH) FROM TInfo_ScreenBackGround; ");
    });
}

void UpdateBackGround(const tagMatrixBackGround& backGround)
{
    DBGuarded([&] {
        // Row and Column are quoted because both words are SQL keywords.
        DBExecute(GetResourceSysDB(),
                  "UPDATE TInfo_ScreenBackGround SET BackgroundName = ?, \"Row\" = ?, \"Column\" = ? WHERE LSH = ?;",
                  {FieldText(backGround.szBackgroundName), backGround.uRow, backGround.uColumn, backGround.uLsh});
    });
}

void DeleteBackGround(int32_t lsh)
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_ScreenBackGround WHERE LSH = ?;", {lsh}); });
}

void DeleteAllBackGrounds()
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_ScreenBackGround;"); });
}

}  // namespace ScreenBackGroundDataProcess
