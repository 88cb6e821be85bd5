/*
 * Reads the outputs of one decoder from TInfo_DecoderOutput into _tagMonitor records. The
 * remaining functions are empty or just return false, so a caller can change nothing here.
 */
#include "data/MonitorDataProcess.h"

#include "foundation/Functional.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <cstring>

using namespace Korvane;

namespace MonitorDataProcess {

void GetMonitorsOfDecoder(std::vector<_tagMonitor>& monitors, int32_t decoderLsh)
{
    DBGuarded([&] {
        monitors.clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TInfo_DecoderOutput WHERE DecoderLSH = ?;", {decoderLsh}, rs);
        while (!rs.IsEOF()) {
            _tagMonitor record;
            // _tagMonitor has no constructor, so this gives each byte a defined value before the
            // columns are copied in.
            std::memset(&record, 0, sizeof(record));
            // The numbers are positions in the table's own column order, because the query is
            // SELECT *. A column inserted before position 12 would shift what the members receive.
            record.uLsh = rs.GetIntField(0);
            record.uDecoderLsh = rs.GetIntField(2);
            record.uGlobNum = rs.GetIntField(11);
            record.uLocalNum = rs.GetIntField(12);
            CopyToField(record.szName, rs.GetStringField(1));
            record.uOutputType = rs.GetIntField(4);
            record.uOutputNo = rs.GetIntField(3);
            monitors.push_back(record);
            rs.MoveNext();
        }
    });
}

void GetMonitorsOfOutputType(std::vector<_tagMonitor>, int32_t) {}

bool AddMonitor(_tagMonitor&)
{
    return false;
}

bool UpdateMonitor(_tagMonitor&)
{
    return false;
}

bool DeleteMonitorsOfOutputType(int32_t)
{
    return false;
}

bool DeleteMonitor(int32_t)
{
    return false;
}

bool DeleteMonitorsOfDecoder(int32_t)
{
    return false;
}

void DeleteAllMonitors() {}

}  // namespace MonitorDataProcess
