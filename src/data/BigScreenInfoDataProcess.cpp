/*
 * Reads and writes the big-screen rows, with each database access run inside DBGuarded under the
 * table's lock. Reads for one device first ask CDeviceRowsPreload and query the table only if it
 * declines; that preload in turn fills itself through the GetAllBigScreens overload that reports
 * plain keys. Changes go through Run, or through InsertBigScreen, which also stores the new row's
 * key in the caller's record.
 */
#include "data/BigScreenInfoDataProcess.h"

#include "data/CDeviceRowsPreload.h"

#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <string>

using namespace Korvane;

namespace BigScreenInfoDataProcess {

namespace {

// Replaces the vector's content, leaving it empty if no row matches. With plainKeys set, the flag
// starts true, so an empty table counts as plain.
void ReadBigScreens(std::vector<tagBigScreenInfo>& bigScreens, const std::string& sql, const CSQLite3Params& params,
                    bool* plainKeys = nullptr)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_BIG_SCREEN_INFO));
        bigScreens.clear();
        if (plainKeys) *plainKeys = true;
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), sql, params, rs);
        while (!rs.IsEOF()) {
            tagBigScreenInfo record;
            // Fields are read by position from SELECT *, so this relies on the table's column
            // order: the key first, then the columns as InsertBigScreen lists them.
            record.uLsh = rs.GetIntField(0);
            CopyToField(record.szBigScreenName, rs.GetStringField(1));
            record.uMatrixLsh = rs.GetIntField(2);
            record.uDecLsh = rs.GetIntField(3);
            record.uBigScreenID = rs.GetIntField(4);
            record.uBackGroundLsh = rs.GetIntField(5);
            record.uXPos = rs.GetIntField(6);
            record.uYPos = rs.GetIntField(7);
            // One unsuitable key makes the flag false for good; later rows are not tested.
            if (plainKeys && *plainKeys) *plainKeys = IsInt32Field(rs, 2) && IsInt32Field(rs, 3);
            bigScreens.push_back(record);
            rs.MoveNext();
        }
    });
}

void Run(const std::string& sql, const CSQLite3Params& params)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_BIG_SCREEN_INFO));
        DBExecute(GetResourceSysDB(), sql, params);
    });
}

// The caller holds the table's lock.
void InsertBigScreen(CSQLite3Conn* db, tagBigScreenInfo& bigScreen)
{
    // The new key is read as MAX(LSH), so the lock must cover both statements: another insert in
    // between would yield that row's key.
    bigScreen.uLsh = DBInsert(db,
                              "INSERT INTO TInfo_BigScreenInfo (BigScreenName, MatrixLsh, DecLsh, BigScreenID, "
                              "BackGroundLsh, XPos, YPos) VALUES (?, ?, ?, ?, ?, ?, ?);",
                              {FieldText(bigScreen.szBigScreenName), bigScreen.uMatrixLsh, bigScreen.uDecLsh,
                               bigScreen.uBigScreenID, bigScreen.uBackGroundLsh, bigScreen.uXPos, bigScreen.uYPos},
                              "SELECT MAX(LSH) FROM TInfo_BigScreenInfo; ");
}

// Binds matrix, decoder and number in that order; both users must keep it.
const char* const kDeleteOne =
    "DELETE FROM TInfo_BigScreenInfo WHERE MatrixLsh = ? AND DecLsh = ? AND BigScreenID = ?;";

}  // namespace

void GetAllBigScreens(std::vector<tagBigScreenInfo>& bigScreens)
{
    ReadBigScreens(bigScreens, "SELECT * FROM TInfo_BigScreenInfo", {});
}

void GetAllBigScreens(std::vector<tagBigScreenInfo>& bigScreens, bool& plainKeys)
{
    ReadBigScreens(bigScreens, "SELECT * FROM TInfo_BigScreenInfo", {}, &plainKeys);
}

void GetBigScreens(int32_t matrixLsh, int32_t decoderLsh, std::vector<tagBigScreenInfo>& bigScreens)
{
    // False means the preload cannot answer, for instance outside its transaction or after a
    // write, and the query runs instead.
    if (CDeviceRowsPreload::BigScreens(matrixLsh, decoderLsh, bigScreens)) return;
    ReadBigScreens(bigScreens, "SELECT * FROM TInfo_BigScreenInfo WHERE MatrixLsh = ? AND DecLsh = ?;",
                   {matrixLsh, decoderLsh});
}

void AddBigScreen(tagBigScreenInfo& bigScreen)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_BIG_SCREEN_INFO));
        InsertBigScreen(GetResourceSysDB(), bigScreen);
    });
}

void ReplaceBigScreen(tagBigScreenInfo& bigScreen)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_BIG_SCREEN_INFO));
        CSQLite3Conn* db = GetResourceSysDB();
        // Declared after the guard, so it is destroyed before the lock is released. Delete and
        // insert share it, so a failed insert does not cost the old row.
        CSQLite3Transaction transaction(db);
        DBExecute(db, kDeleteOne, {bigScreen.uMatrixLsh, bigScreen.uDecLsh, bigScreen.uBigScreenID});
        // Overwrites bigScreen.uLsh; a key the caller held from before the replacement should not
        // be used further.
        InsertBigScreen(db, bigScreen);
        transaction.Commit();
    });
}

void DeleteBigScreen(int32_t matrixLsh, int32_t decoderLsh, int32_t bigScreenId)
{
    Run(kDeleteOne, {matrixLsh, decoderLsh, bigScreenId});
}

void DeleteByBackGround(int32_t backGroundLsh)
{
    // Not limited to one device: rows of every matrix and decoder with this background go.
    Run("DELETE FROM TInfo_BigScreenInfo WHERE BackGroundLsh = ?;", {backGroundLsh});
}

void DeleteBigScreensOfDevice(int32_t matrixLsh, int32_t decoderLsh)
{
    Run("DELETE FROM TInfo_BigScreenInfo WHERE MatrixLsh = ? AND DecLsh = ?;", {matrixLsh, decoderLsh});
}

}  // namespace BigScreenInfoDataProcess
