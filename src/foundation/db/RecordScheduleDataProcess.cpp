/*
 * Loads, stores and deletes the day rows of a template, tying them to it by TemplateNo, while LSH
 * identifies a single row for updates.
 */
#include "foundation/db/RecordScheduleDataProcess.h"

#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

namespace Korvane {
namespace RecordScheduleDataProcess {

void GetScheduleDays(std::vector<tagRecordScheduleData>& days, uint32_t templateNo)
{
    DBGuarded([&] {
        // Emptied before the query, so days of an earlier call never mix with the new ones.
        days.clear();
        CSQLite3Recordset rs;
        DBQuery(GetArdelDB(),
                "SELECT LSH, DayOfWeek, TemplateNo FROM TCfg_RecordSchedule WHERE TemplateNo = ? ORDER BY DayOfWeek;",
                {static_cast<int64_t>(templateNo)}, rs);
        while (!rs.IsEOF()) {
            tagRecordScheduleData record;
            record.uLsh = rs.GetIntField(0);
            record.uDayOfWeek = rs.GetIntField(1);
            record.uTemplateNo = rs.GetIntField(2);
            days.push_back(record);
            rs.MoveNext();
        }
    });
}

void AddScheduleDay(tagRecordScheduleData& day)
{
    DBGuarded([&] {
        // The new key is read back as MAX(LSH), so the lock must span both statements; another
        // insert under it could otherwise slip between them and hand its key to this day.
        Vekt_Guard guard(&TableLock(TABLE_LOCK_RECORD_SCHEDULE));
        day.uLsh = DBInsert(GetArdelDB(), "INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo) VALUES (?, ?);",
                            {day.uDayOfWeek, day.uTemplateNo}, "SELECT MAX(LSH) FROM TCfg_RecordSchedule; ");
    });
}

void UpdateScheduleDay(const tagRecordScheduleData& day)
{
    DBGuarded([&] {
        DBExecute(GetArdelDB(), "UPDATE TCfg_RecordSchedule SET DayOfWeek = ?, TemplateNo = ? WHERE LSH = ?;",
                  {day.uDayOfWeek, day.uTemplateNo, day.uLsh});
    });
}

// Recording times refer to a day by its LSH. To remove them too, fetch the keys with
// GetScheduleDays first, since they cannot be looked up here afterwards.
void DeleteScheduleDays(uint32_t templateNo)
{
    DBGuarded([&] {
        DBExecute(GetArdelDB(), "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = ?;",
                  {static_cast<int64_t>(templateNo)});
    });
}

}  // namespace RecordScheduleDataProcess
}  // namespace Korvane
