/*
 * Keeps the time spans of a template day, each tied to its day row by RecordScheduleLSH. Times
 * pass through Time64ToTimeText on the way in and GetTimeField on the way out, so the date part
 * does not survive a round trip.
 */
#include "foundation/db/RecordingTimeDataProcess.h"

#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

namespace Korvane {
namespace RecordingTimeDataProcess {

void GetRecordingTimes(std::vector<tagRecordingTimeData>& times, int32_t dayLsh)
{
    DBGuarded([&] {
        times.clear();
        CSQLite3Recordset rs;
        // BeginTime is text of fixed width with leading zeros, so sorting it as text also sorts by
        // time: "08:30:00" comes before "17:00:00".
        DBQuery(GetArdelDB(),
                "SELECT LSH, BeginTime, EndTime, RecordType, RecordScheduleLSH FROM TCfg_RecordingTime "
                "WHERE RecordScheduleLSH = ? ORDER BY BeginTime;",
                {dayLsh}, rs);
        while (!rs.IsEOF()) {
            tagRecordingTimeData record;
            record.uLsh = rs.GetIntField(0);
            record.tBeginTime = rs.GetTimeField(1);
            record.tEndTime = rs.GetTimeField(2);
            record.uRecordType = rs.GetIntField(3);
            record.uRecordScheduleLsh = rs.GetIntField(4);
            times.push_back(record);
            rs.MoveNext();
        }
    });
}

// Fills in the caller's uLsh but leaves its times as passed. They still carry their own date, so
// compare them with spans read back by time of day only.
bool AddRecordingTime(tagRecordingTimeData& time)
{
    return DBGuarded([&] {
        // Held across the insert and the MAX(LSH) query, so that the key returned belongs to this
        // span and not to one added by another holder of the lock.
        Vekt_Guard guard(&TableLock(TABLE_LOCK_RECORDING_TIME));
        time.uLsh = DBInsert(GetArdelDB(),
                             "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                             "VALUES (?, ?, ?, ?);",
                             {Time64ToTimeText(time.tBeginTime), Time64ToTimeText(time.tEndTime), time.uRecordType,
                              time.uRecordScheduleLsh},
                             "SELECT MAX(LSH) FROM TCfg_RecordingTime; ");
        return true;
    });
}

// Rewrites all columns of the row found by uLsh, including the day it belongs to, so a changed
// uRecordScheduleLsh moves the span to another day.
void UpdateRecordingTime(const tagRecordingTimeData& time)
{
    DBGuarded([&] {
        DBExecute(GetArdelDB(),
                  "UPDATE TCfg_RecordingTime SET BeginTime = ?, EndTime = ?, RecordType = ?, RecordScheduleLSH = ? "
                  "WHERE LSH = ?;",
                  {Time64ToTimeText(time.tBeginTime), Time64ToTimeText(time.tEndTime), time.uRecordType,
                   time.uRecordScheduleLsh, time.uLsh});
    });
}

void DeleteRecordingTime(int32_t lsh)
{
    DBGuarded([&] { DBExecute(GetArdelDB(), "DELETE FROM TCfg_RecordingTime WHERE LSH = ?;", {lsh}); });
}

void DeleteRecordingTimesOfDay(int32_t dayLsh)
{
    DBGuarded(
        [&] { DBExecute(GetArdelDB(), "DELETE FROM TCfg_RecordingTime WHERE RecordScheduleLSH = ?;", {dayLsh}); });
}

}  // namespace RecordingTimeDataProcess
}  // namespace Korvane
