/*
 * Lists the recording-schedule templates and renames them; rows are neither added nor removed
 * here.
 */
#include "foundation/db/RecordScheduleTemplateDataProcess.h"

#include "foundation/Functional.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

namespace Korvane {
namespace RecordScheduleTemplateDataProcess {

void GetAllTemplates(std::vector<tagRecordScheduleTemplate>& templates)
{
    DBGuarded([&] {
        templates.clear();
        CSQLite3Recordset rs;
        // No is an SQL keyword, so the column name is quoted in each statement.
        DBQuery(GetArdelDB(), "SELECT \"No\", Name FROM TCfg_RecordScheduleTemplate ORDER BY \"No\";", {}, rs);
        while (!rs.IsEOF()) {
            tagRecordScheduleTemplate record;
            record.uNo = static_cast<uint32_t>(rs.GetIntField(0));
            // The field has 65 bytes, which leaves room for 64 and the terminating zero.
            CopyToField(record.szName, rs.GetStringField(1));
            templates.push_back(record);
            rs.MoveNext();
        }
    });
}

// An UPDATE creates no row, so a number that is not in the table changes nothing and the caller
// gets no sign of it.
void UpdateTemplateName(const std::string& name, uint32_t no)
{
    DBGuarded([&] {
        DBExecute(GetArdelDB(), "UPDATE TCfg_RecordScheduleTemplate SET Name = ? WHERE \"No\" = ?;",
                  {name, static_cast<int64_t>(no)});
    });
}

}  // namespace RecordScheduleTemplateDataProcess
}  // namespace Korvane
