/*
 * Reads and writes the rows of TInfo_ScreenCtrl, treating each row as two halves: the controller's
 * own data and its placement (BackLsh, XPos, YPos). Both readers go through ReadCtrls and differ
 * in filter, order and whether the placement is filled in. AddScreenCtrl and UpdateScreenCtrl
 * write the first half, and UpdateScreenCtrlPosition writes the second, so placing a new
 * controller takes an add and then a position update with the key the add returned.
 */
#include "data/ScreenCtrlDataProcess.h"

#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <string>

using namespace Korvane;

namespace ScreenCtrlDataProcess {

namespace {

// Reads positions 0 to lastPosition of each row.
void ReadCtrls(std::vector<tagScreenCtrlData>& ctrls, const std::string& sql, int32_t value, int lastPosition)
{
    DBGuarded([&] {
        ctrls.clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), sql, {value}, rs);
        while (!rs.IsEOF()) {
            // The constructor zero-fills the members that get no column here, such as szPortText
            // and the serial-port settings, so a caller that needs them must fill them in after
            // the read.
            tagScreenCtrlData record;
            record.uLsh = rs.GetIntField(0);
            CopyToField(record.szName, rs.GetStringField(1));
            record.uServerLsh = rs.GetIntField(2);
            record.uCtrlNo = rs.GetIntField(3);
            record.uCtrlType = rs.GetIntField(4);
            record.uPortNum = rs.GetIntField(5);
            record.uRowNum = rs.GetIntField(6);
            record.uColumnNum = rs.GetIntField(7);
            // With lastPosition 7 the three members keep the constructor's zeros, which here mean
            // "not read" and not a placement at 0,0. With 10 they come from the row.
            if (lastPosition >= 10) {
                record.uBackLsh = rs.GetIntField(8);
                record.uXPos = rs.GetIntField(9);
                record.uYPos = rs.GetIntField(10);
            }
            ctrls.push_back(record);
            rs.MoveNext();
        }
    });
}

}  // namespace

void GetScreenCtrlsOfServer(std::vector<tagScreenCtrlData>& ctrls, int32_t serverLsh)
{
    ReadCtrls(ctrls, "SELECT * FROM TInfo_ScreenCtrl WHERE ServerLSH = ? ORDER BY CtrlNo;", serverLsh, 7);
}

void GetScreenCtrlsOfBackGround(std::vector<tagScreenCtrlData>& ctrls, int32_t backGroundLsh)
{
    ReadCtrls(ctrls, "SELECT * FROM TInfo_ScreenCtrl WHERE BackLsh = ? ORDER BY BackLsh;", backGroundLsh, 10);
}

void AddScreenCtrl(tagScreenCtrlData& ctrl)
{
    DBGuarded([&] {
        // Held over the insert and the MAX(LSH) query, or another insert in between would give
        // this record the wrong key.
        Vekt_Guard guard(&TableLock(TABLE_LOCK_SCREEN_CTRL));
        ctrl.uLsh = DBInsert(GetResourceSysDB(),
                             "INSERT INTO TInfo_ScreenCtrl (Name, ServerLSH, CtrlNo, CtrlType, PortNum, RowNum, "
                             "ColumnNum) VALUES (?, ?, ?, ?, ?, ?, ?);",
                             {FieldText(ctrl.szName), ctrl.uServerLsh, ctrl.uCtrlNo, ctrl.uCtrlType, ctrl.uPortNum,
                              ctrl.uRowNum, ctrl.uColumnNum},
                             "SELECT MAX(LSH) FROM TInfo_ScreenCtrl; ");
    });
}

void UpdateScreenCtrl(const tagScreenCtrlData& ctrl)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(),
                  "UPDATE TInfo_ScreenCtrl SET Name = ?, ServerLSH = ?, CtrlNo = ?, CtrlType = ?, PortNum = ?, "
                  "RowNum = ?, ColumnNum = ? WHERE LSH = ?;",
                  {FieldText(ctrl.szName), ctrl.uServerLsh, ctrl.uCtrlNo, ctrl.uCtrlType, ctrl.uPortNum, ctrl.uRowNum,
                   ctrl.uColumnNum, ctrl.uLsh});
    });
}

// Touches the placement columns alone, so a controller can be moved without its other data at hand
// and without overwriting a change made to them.
void UpdateScreenCtrlPosition(int32_t lsh, int32_t backGroundLsh, int32_t x, int32_t y)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(), "UPDATE TInfo_ScreenCtrl SET BackLsh = ?, XPos = ?, YPos = ? WHERE LSH = ?;",
                  {backGroundLsh, x, y, lsh});
    });
}

void DeleteScreenCtrl(int32_t lsh)
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_ScreenCtrl WHERE LSH = ?;", {lsh}); });
}

void DeleteScreenCtrlsOfServer(int32_t serverLsh)
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_ScreenCtrl WHERE ServerLSH = ?;", {serverLsh}); });
}

}  // namespace ScreenCtrlDataProcess
