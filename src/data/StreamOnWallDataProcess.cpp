/*
 * Reads, inserts and deletes the rows of TInfo_StreamOnWall. A list of streams is addressed by the
 * pair of output key and region number, and a single stream by its own key. There is no update:
 * changing a row means deleting it and adding it again, which gives the record a key read back
 * from the table.
 */
#include "data/StreamOnWallDataProcess.h"

#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

using namespace Korvane;

namespace StreamOnWallDataProcess {

void GetStreamsOnWall(std::vector<tagStreamOnWall>& streams, int32_t outputLsh, int32_t regionNo)
{
    DBGuarded([&] {
        streams.clear();
        CSQLite3Recordset rs;
        // Both values must match, as region numbers alone do not tell outputs apart. No ORDER BY
        // is given, so callers should not rely on the order.
        DBQuery(GetResourceSysDB(), "SELECT * FROM TInfo_StreamOnWall WHERE DecoderOutputLSH = ? AND RegionNo = ?;",
                {outputLsh, regionNo}, rs);
        while (!rs.IsEOF()) {
            tagStreamOnWall record;
            record.uLsh = rs.GetIntField(0);
            record.uDecoderOutputLsh = rs.GetIntField(1);
            record.uRegionNo = rs.GetIntField(2);
            record.uGroupLsh = rs.GetIntField(3);
            record.uStreamLsh = rs.GetIntField(4);
            // Any nonzero value reads as enabled; AddStreamOnWall writes 1 or 0.
            record.bStreamEnable = rs.GetIntField(5) != 0;
            streams.push_back(record);
            rs.MoveNext();
        }
    });
}

void AddStreamOnWall(tagStreamOnWall& stream)
{
    DBGuarded([&] {
        // Keeps other adds out until MAX(LSH) has been read, so that the key belongs to this row.
        Vekt_Guard guard(&TableLock(TABLE_LOCK_STREAM_ON_WALL));
        stream.uLsh = DBInsert(GetResourceSysDB(),
                               "INSERT INTO TInfo_StreamOnWall (DecoderOutputLSH, RegionNo, GroupLSH, StreamLSH, "
                               "StreamEnable) VALUES (?, ?, ?, ?, ?);",
                               {stream.uDecoderOutputLsh, stream.uRegionNo, stream.uGroupLsh, stream.uStreamLsh,
                                stream.bStreamEnable ? 1 : 0},
                               "SELECT MAX(LSH) FROM TInfo_StreamOnWall; ");
    });
}

// Removes the whole set that GetStreamsOnWall returns for the same pair; other regions of the
// output stay.
void DeleteStreamsOnWall(int32_t outputLsh, int32_t regionNo)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_StreamOnWall WHERE DecoderOutputLSH = ? AND RegionNo = ?;",
                  {outputLsh, regionNo});
    });
}

void DeleteStreamOnWall(int32_t lsh)
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_StreamOnWall WHERE LSH = ?;", {lsh}); });
}

void DeleteAllStreamsOnWall()
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_StreamOnWall;"); });
}

}  // namespace StreamOnWallDataProcess
