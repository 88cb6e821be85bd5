/*
 * Keeps the regions of the decoder outputs, with all reads going through ReadRegions. GetRegions
 * asks CDeviceRowsPreload first and queries only when it declines, so both must agree on rows and
 * order. No table lock is taken in this code, and the single-row writers find a region by output
 * key and region number together.
 */
#include "data/DecoderOutputRegionDataProcess.h"

#include "data/CDeviceRowsPreload.h"

#include "foundation/Functional.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

using namespace Korvane;

namespace DecoderOutputRegionDataProcess {

namespace {

// Takes a complete statement, which must return the table's columns in their own order, since
// fields are read by position.
void ReadRegions(std::vector<tagDecoderOutputRegionData>& regions, const std::string& sql, const CSQLite3Params& params,
                 bool* plainKeys = nullptr)
{
    DBGuarded([&] {
        regions.clear();
        if (plainKeys) *plainKeys = true;
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), sql, params, rs);
        while (!rs.IsEOF()) {
            tagDecoderOutputRegionData record;
            record.uDecoderOutputLsh = rs.GetIntField(0);
            record.uRegionNo = rs.GetIntField(1);
            CopyToField(record.szRegionIndex, rs.GetStringField(2));
            record.uUsage = rs.GetIntField(3);
            // Once false, the flag stays false for the rest of the read. Only column 0 is tested,
            // because GetRegions filters by the output key alone and does not sort by region
            // number.
            if (plainKeys && *plainKeys) *plainKeys = IsInt32Field(rs, 0);
            regions.push_back(record);
            rs.MoveNext();
        }
    });
}

}  // namespace

void GetAllRegions(std::vector<tagDecoderOutputRegionData>& regions)
{
    ReadRegions(regions, "SELECT * FROM TInfo_DecoderOutputRegion;", {});
}

void GetAllRegions(std::vector<tagDecoderOutputRegionData>& regions, bool& plainKeys)
{
    ReadRegions(regions, "SELECT * FROM TInfo_DecoderOutputRegion;", {}, &plainKeys);
}

void GetRegions(std::vector<tagDecoderOutputRegionData>& regions, int32_t outputLsh)
{
    // True with an empty vector means the output has no regions, and no query follows.
    if (CDeviceRowsPreload::Regions(outputLsh, regions)) return;
    // In table order, whatever index the file has.
    ReadRegions(regions, "SELECT * FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ? ORDER BY rowid;",
                {outputLsh});
}

void AddRegion(const tagDecoderOutputRegionData& region)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(),
                  "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, \"Usage\") "
                  "VALUES (?, ?, ?, ?);",
                  {region.uDecoderOutputLsh, region.uRegionNo, FieldText(region.szRegionIndex), region.uUsage});
    });
}

// Changes the index and usage but not the pair that names the region. If no row has that pair,
// nothing is written and no row is added.
void UpdateRegion(const std::string& regionIndex, int32_t usage, int32_t outputLsh, int32_t regionNo)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(),
                  "UPDATE TInfo_DecoderOutputRegion SET RegionIndex = ?, \"Usage\" = ? "
                  "WHERE DecoderOutputLSH = ? AND RegionNo = ?;",
                  {regionIndex, usage, outputLsh, regionNo});
    });
}

void DeleteRegion(int32_t outputLsh, int32_t regionNo)
{
    DBGuarded([&] {
        DBExecute(GetResourceSysDB(),
                  "DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ? AND RegionNo = ?;",
                  {outputLsh, regionNo});
    });
}

// Empties the table for all outputs; the outputs themselves stay.
void DeleteAllRegions()
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TInfo_DecoderOutputRegion;"); });
}

}  // namespace DecoderOutputRegionDataProcess
