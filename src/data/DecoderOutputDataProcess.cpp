/*
 * Reads and writes decoder outputs, and removes the rows of three other tables that refer to them.
 * The readers share ReadOutputs and differ in the filter they pass; those by decoder and by
 * background first ask CDeviceRowsPreload and query only when it declines. Both paths must
 * therefore give the same rows in the same order. Both deletes go through DeleteOutputsWhere, and
 * each access to the database here holds the TABLE_LOCK_DECODER_OUTPUT lock.
 */
#include "data/DecoderOutputDataProcess.h"

#include "data/CDeviceRowsPreload.h"

#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <string>

using namespace Korvane;

namespace DecoderOutputDataProcess {

namespace {

// `filter` follows the table name: a WHERE and ORDER BY clause, or nothing.
void ReadOutputs(std::vector<tagDecoderOutputData>& outputs, const std::string& filter, const CSQLite3Params& params,
                 bool* plainKeys = nullptr)
{
    // Columns are taken by position from SELECT *, and 11 and 12 are not read. The filter is
    // joined into the SQL as text, so values belong in `params`, in the order of the question
    // marks.
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER_OUTPUT));
        outputs.clear();
        // Starts as true, so an empty table counts as having plain keys.
        if (plainKeys) *plainKeys = true;
        CSQLite3Conn* db = GetResourceSysDB();
        // The whole table: one allocation instead of a chain of ever larger copies.
        if (filter.empty()) outputs.reserve(DBRowCount(db, "TInfo_DecoderOutput"));
        CSQLite3Recordset rs;
        DBQuery(db, "SELECT * FROM TInfo_DecoderOutput" + filter + ";", params, rs);
        while (!rs.IsEOF()) {
            tagDecoderOutputData record;
            record.uLsh = rs.GetIntField(0);
            CopyToField(record.szName, rs.GetStringField(1));
            // The four fields read with GetKeyField are those the filtered readers compare or sort
            // by. In SQL, NULL equals nothing, not even 0, whereas the record can hold only some
            // number in its place; rows with such keys could give a different answer from the
            // query.
            record.uDecoderLsh = GetKeyField(rs, 2, plainKeys);
            record.uOutputNo = GetKeyField(rs, 3, plainKeys);
            record.uOutputType = rs.GetIntField(4);
            // Any number other than 0 counts as enabled, while the writers store just 1 or 0.
            record.bIsEnable = rs.GetIntField(5) != 0;
            record.uDivideType = rs.GetIntField(6);
            record.uXPos = rs.GetIntField(7);
            record.uYPos = rs.GetIntField(8);
            record.uWidth = rs.GetIntField(9);
            record.uHeight = rs.GetIntField(10);
            record.uBackGroundLsh = GetKeyField(rs, 13, plainKeys);
            record.uScreenType = GetKeyField(rs, 14, plainKeys);
            record.uEnableWnd = rs.GetIntField(15);
            outputs.push_back(record);
            rs.MoveNext();
        }
    });
}

// Deletes the outputs that match, with the rows that hang on them.
void DeleteOutputsWhere(const std::string& where, int32_t value)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER_OUTPUT));
        CSQLite3Conn* db = GetResourceSysDB();
        CSQLite3Transaction transaction(db);
        // The same condition picks the outputs here and in the last DELETE, so each statement
        // binds `value` once. For DeleteOutput(7) it is LSH = 7. If no such output exists, the
        // subquery is empty and leftover rows that refer to 7 stay.
        const std::string outputs = "(SELECT LSH FROM TInfo_DecoderOutput WHERE " + where + ")";
        DBExecute(db, "DELETE FROM TInfo_StreamOnWall WHERE DecoderOutputLSH IN " + outputs + ";", {value});
        DBExecute(db, "DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH IN " + outputs + ";", {value});
        DBExecute(db, "DELETE FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH IN " + outputs + ";", {value});
        // The outputs go last: the three statements above find their rows through this table and
        // would match nothing once it had been cleared.
        DBExecute(db, "DELETE FROM TInfo_DecoderOutput WHERE " + where + ";", {value});
        transaction.Commit();
    });
}

}  // namespace

void GetAllOutputs(std::vector<tagDecoderOutputData>& outputs)
{
    ReadOutputs(outputs, "", {});
}

void GetAllOutputs(std::vector<tagDecoderOutputData>& outputs, bool& plainKeys)
{
    ReadOutputs(outputs, "", {}, &plainKeys);
}

void GetOutputsOfDecoder(std::vector<tagDecoderOutputData>& outputs, int32_t decoderLsh)
{
    // A true result means `outputs` is already filled, possibly with no rows, so an empty vector
    // is an answer and not a reason to query.
    if (CDeviceRowsPreload::OutputsOfDecoder(decoderLsh, outputs)) return;
    ReadOutputs(outputs, " WHERE DecoderLSH = ? ORDER BY OutputNo", {decoderLsh});
}

void GetOutputsOfScreenType(std::vector<tagDecoderOutputData>& outputs, int32_t screenType)
{
    // There is no preload for this filter, so it queries even while the other two readers are
    // answered from memory.
    ReadOutputs(outputs, " WHERE ScreenType = ? ORDER BY OutputNo", {screenType});
}

void GetOutputsOfBackGround(std::vector<tagDecoderOutputData>& outputs, int32_t backGroundLsh, int32_t screenType)
{
    if (CDeviceRowsPreload::OutputsOfBackGround(backGroundLsh, screenType, outputs)) return;
    ReadOutputs(outputs, " WHERE BackGroundLsh = ? AND ScreenType = ? ORDER BY OutputNo", {backGroundLsh, screenType});
}

void AddOutput(tagDecoderOutputData& output)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER_OUTPUT));
        // The key is read back as the highest LSH, which is right only while the lock keeps other
        // AddOutput calls out. A background key set in the record reaches the row only through a
        // later UpdateOutput.
        output.uLsh = DBInsert(GetResourceSysDB(),
                               "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, "
                               "DivideType, XPos, YPos, Width, Height, ScreenType, EnableWnd) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                               {FieldText(output.szName), output.uDecoderLsh, output.uOutputNo, output.uOutputType,
                                output.bIsEnable ? 1 : 0, output.uDivideType, output.uXPos, output.uYPos, output.uWidth,
                                output.uHeight, output.uScreenType, output.uEnableWnd},
                               "SELECT MAX(LSH) FROM TInfo_DecoderOutput; ");
    });
}

void UpdateOutput(const tagDecoderOutputData& output)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER_OUTPUT));
        // BackGroundLsh stands after DivideType here, unlike in the table and in ReadOutputs, so
        // follow the statement when changing the values. All the listed columns are rewritten:
        // start from a record that was read in full.
        DBExecute(GetResourceSysDB(),
                  "UPDATE TInfo_DecoderOutput SET Name = ?, DecoderLSH = ?, OutputNo = ?, OutputType = ?, "
                  "IsEnable = ?, DivideType = ?, BackGroundLsh = ?, XPos = ?, YPos = ?, Width = ?, Height = ?, "
                  "ScreenType = ?, EnableWnd = ? WHERE LSH = ?;",
                  {FieldText(output.szName), output.uDecoderLsh, output.uOutputNo, output.uOutputType,
                   output.bIsEnable ? 1 : 0, output.uDivideType, output.uBackGroundLsh, output.uXPos, output.uYPos,
                   output.uWidth, output.uHeight, output.uScreenType, output.uEnableWnd, output.uLsh});
    });
}

void DeleteOutput(int32_t lsh)
{
    DeleteOutputsWhere("LSH = ?", lsh);
}

void DeleteOutputsOfDecoder(int32_t decoderLsh)
{
    DeleteOutputsWhere("DecoderLSH = ?", decoderLsh);
}

}  // namespace DecoderOutputDataProcess
