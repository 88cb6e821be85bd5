// The 66 recording-schedule templates of "Ardel.db".
#include "DatabaseTest.h"

#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/schedule/CRecordSchedule.h"
#include "foundation/schedule/CRecordScheduleMgr.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <functional>

using namespace Korvane;

namespace {

// A time of day on some date, local time.
int64_t At(int hour, int minute, int second, int day = 4)
{
    // Fields not set below stay zero. tm_year counts years from 1900 and tm_mon counts months from
    // 0, so the default date is 4 January 2020.
    struct tm parts = {};
    parts.tm_year = 2020 - 1900;
    parts.tm_mon = 0;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value lets mktime work out daylight saving for the date. Zero would shift the
    // hour in zones where January is summer time.
    parts.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&parts));
}

// Whole hours on the default date of At, so two spans differ only by their hours and type.
CRecordingTime Span(int fromHour, int toHour, int type = 1)
{
    return CRecordingTime(At(fromHour, 0, 0), At(toHour, 0, 0), type);
}

// Day counts other than 8 give the weeks of unusual length that the matching calls have to refuse.
CRecordSchedule::Week EmptyWeek(size_t days = 8)
{
    return CRecordSchedule::Week(days);
}

// Copies the spans the schedule holds in memory, not the stored rows, into slots 0 to 7.
CRecordSchedule::Week WeekOf(const CRecordSchedule& schedule)
{
    CRecordSchedule::Week week(8);
    for (unsigned day = 0; day < 8; ++day)
        schedule.GetDayTimes(week[day], day);
    return week;
}

// Returns 0 when the call throws nothing. Exceptions other than CError pass through and fail the
// test.
int CodeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CError& e) {
        return e.GetCode();
    }
    return 0;
}

// A manager of its own per test, so that each one loads from its fresh database.
class RecordScheduleTest : public DatabaseTest {
protected:
    // Reads the rows directly, past any manager. templateNo is the stored number, one above the
    // index GetSchedule takes: GetSchedule(4) belongs to StoredDay(5, ...). Spans come in LSH
    // order, which shows the order of saving, and coalesce turns the NULL of a day without spans
    // into an empty string.
    static std::string StoredDay(int templateNo, int day)
    {
        return TestDatabases::QueryArdelText(
            "SELECT coalesce(group_concat(BeginTime || '-' || EndTime || '/' || RecordType, ' '), '') FROM "
            "(SELECT t.* FROM TCfg_RecordingTime t JOIN TCfg_RecordSchedule s ON t.RecordScheduleLSH = s.LSH "
            "WHERE s.TemplateNo = " +
            std::to_string(templateNo) + " AND s.DayOfWeek = " + std::to_string(day) + " ORDER BY t.LSH);");
    }
};

TEST_F(RecordScheduleTest, LoadsTheSixtySixTemplatesOnFirstUse)
{
    CRecordScheduleMgr manager;
    // Starts with three null entries to show that the call replaces the contents: appending would
    // give 69.
    std::vector<CRecordSchedule*> all(3, nullptr);
    manager.GetAllSchedules(all);
    ASSERT_EQ(all.size(), 66u);
    for (unsigned i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->GetNo(), i + 1);
    // Indexes run from 0 to 65 and numbers from 1 to 66. An index past the end yields null, not an
    // exception.
    ASSERT_NE(manager.GetSchedule(65), nullptr);
    EXPECT_EQ(manager.GetSchedule(65)->GetNo(), 66u);
    EXPECT_EQ(manager.GetSchedule(66), nullptr);
    EXPECT_EQ(manager.GetSchedule(0), all[0]);

    // The first template of the record group records all day, every day.
    std::vector<CRecordingTime> day;
    all[0]->GetDayTimes(day, 6);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(Time64ToTimeText(day[0].GetBeginTime()), "00:00:00");
    EXPECT_EQ(Time64ToTimeText(day[0].GetEndTime()), "23:59:59");
    // The stored index of the continuous type (type 1).
    EXPECT_EQ(day[0].GetRecordType(), 0);
    // The business-day template leaves the weekend empty.
    all[1]->GetDayTimes(day, 4);
    // The vector still held the span of the previous call, so a size of 1 also shows that
    // GetDayTimes clears it first.
    EXPECT_EQ(day.size(), 1u);
    all[1]->GetDayTimes(day, 5);
    EXPECT_TRUE(day.empty());
}

TEST_F(RecordScheduleTest, RecordingTimesCompareByTimeOfDayAndType)
{
    // The dates differ, and the second span even ends on an earlier date than it begins; only the
    // clock times and the type count.
    EXPECT_EQ(CRecordingTime(At(8, 0, 0, 4), At(9, 0, 0, 4), 1), CRecordingTime(At(8, 0, 0, 9), At(9, 0, 0, 1), 1));
    EXPECT_NE(Span(8, 9, 1), Span(8, 9, 2));
    EXPECT_NE(Span(8, 9), Span(8, 10));
}

TEST_F(RecordScheduleTest, SavingADayReplacesItsSpans)
{
    CRecordScheduleMgr manager;
    CRecordSchedule* schedule = manager.GetSchedule(4);
    ASSERT_NE(schedule, nullptr);
    // In the caller's order, not sorted.
    const std::vector<CRecordingTime> spans = {Span(13, 14, 2), Span(8, 9, 1)};
    schedule->SetDayTimes(spans, 2);
    std::vector<CRecordingTime> day;
    schedule->GetDayTimes(day, 2);
    EXPECT_EQ(day, spans);
    EXPECT_EQ(StoredDay(5, 2), "13:00:00-14:00:00/2 08:00:00-09:00:00/1");
    // The neighbouring day stays untouched.
    EXPECT_EQ(StoredDay(5, 3), "");

    schedule->SetDayTimes({}, 2);
    schedule->GetDayTimes(day, 2);
    EXPECT_TRUE(day.empty());
    EXPECT_EQ(StoredDay(5, 2), "");

    // The loaded copy of a fresh manager reads them back in begin-time order.
    schedule->SetDayTimes(spans, 7);
    // Loads from the database on its first use, so it sees the saved rows and not the first
    // manager's memory.
    CRecordScheduleMgr reloaded;
    reloaded.GetSchedule(4)->GetDayTimes(day, 7);
    EXPECT_EQ(day, (std::vector<CRecordingTime>{Span(8, 9, 1), Span(13, 14, 2)}));
}

TEST_F(RecordScheduleTest, AFailedSaveLeavesTheDayAsItWas)
{
    CRecordScheduleMgr manager;
    CRecordSchedule* schedule = manager.GetSchedule(0);
    const std::string before = StoredDay(1, 0);
    std::vector<CRecordingTime> beforeInMemory;
    schedule->GetDayTimes(beforeInMemory, 0);
    // With an empty day, the comparisons after the failure would prove nothing.
    ASSERT_FALSE(before.empty());
    // The second insert fails after the delete and the first insert went through.
    TestDatabases::ExecArdel(
        "CREATE TRIGGER Refuse BEFORE INSERT ON TCfg_RecordingTime WHEN NEW.RecordType = 99 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    try {
        // The abort undoes only the failing insert. The delete and the insert of the 1 to 2 span
        // must be rolled back by the save itself.
        schedule->SetDayTimes({Span(1, 2, 1), Span(3, 4, 99)}, 0);
        FAIL() << "no error";
    } catch (const CError& e) {
        EXPECT_EQ(e.GetCode(), ERROR_DATABASE);
        EXPECT_EQ(e.GetSubCode(), SQLITE_CONSTRAINT);
    }
    EXPECT_EQ(StoredDay(1, 0), before);
    std::vector<CRecordingTime> day;
    schedule->GetDayTimes(day, 0);
    // Memory must keep the old spans too, or it would disagree with the rows.
    EXPECT_EQ(day, beforeInMemory);
    // Nothing stays open: the next save goes through.
    schedule->SetDayTimes({Span(1, 2, 1)}, 0);
    EXPECT_EQ(StoredDay(1, 0), "01:00:00-02:00:00/1");
}

TEST_F(RecordScheduleTest, RenamingStoresTheNameUnchanged)
{
    CRecordScheduleMgr manager;
    CRecordSchedule* schedule = manager.GetSchedule(3);
    // Quotes of both kinds and a semicolon would end the literal early if the name were pasted
    // into the SQL text.
    const std::string name = "Night's \"watch\"; DROP TABLE TCfg_RecordSchedule;";
    EXPECT_TRUE(schedule->SetName(name));
    EXPECT_EQ(schedule->GetName(), name);
    EXPECT_EQ(TestDatabases::QueryArdelText("SELECT Name FROM TCfg_RecordScheduleTemplate WHERE \"No\" = 4;"), name);
    // An equal name writes nothing.
    TestDatabases::ExecArdel("UPDATE TCfg_RecordScheduleTemplate SET Name = 'elsewhere' WHERE \"No\" = 4;");
    // The comparison is with the name in memory, so the row changed behind the manager's back goes
    // unnoticed and keeps its value.
    EXPECT_TRUE(schedule->SetName(name));
    EXPECT_EQ(TestDatabases::QueryArdelText("SELECT Name FROM TCfg_RecordScheduleTemplate WHERE \"No\" = 4;"),
              "elsewhere");
}

TEST_F(RecordScheduleTest, FindScheduleLooksOnlyAtTheRangeAsked)
{
    CRecordScheduleMgr manager;
    CRecordSchedule::Week unique = EmptyWeek();
    unique[1] = {Span(3, 4, 5)};
    manager.GetSchedule(21)->SetDayTimes(unique[1], 1);
    manager.GetSchedule(65)->SetDayTimes(unique[1], 1);

    // The numbers are a start index and a count: 11 and 11 cover 11 to 21, so the match is the
    // last one looked at. From 0 the range stops at 10, from 22 at 32.
    EXPECT_EQ(manager.FindSchedule(unique, 11, 11, 0), 21);
    EXPECT_EQ(manager.FindSchedule(unique, 0, 11, 0), -1);
    EXPECT_EQ(manager.FindSchedule(unique, 22, 11, 0), -1);
    EXPECT_EQ(manager.FindSchedule(unique, 60, 11, 0), 65);
    EXPECT_EQ(manager.FindSchedule(unique, 66, 11, 0), -1);
    // In 32 bits, 60 + 0xFFFFFFFF wraps to 59, so an end computed that way would lie before the
    // start. The range has to be cut at the last template instead.
    EXPECT_EQ(manager.FindSchedule(unique, 60, 0xFFFFFFFFu, 0), 65);
    // A week of seven days matches on its seven days.
    CRecordSchedule::Week seven(unique.begin(), unique.begin() + 7);
    EXPECT_EQ(manager.FindSchedule(seven, 11, 11, 0), 21);
    // The first empty template of the record group.
    EXPECT_EQ(manager.FindSchedule(EmptyWeek(), 0, 11, 0), 3);
    // Six days match nothing, although the range holds empty templates.
    EXPECT_EQ(manager.FindSchedule(EmptyWeek(6), 0, 66, 0), -1);
}

TEST_F(RecordScheduleTest, WeekMatching)
{
    CRecordScheduleMgr manager;
    CRecordSchedule* schedule = manager.GetSchedule(30);
    schedule->SetDayTimes({Span(1, 2), Span(5, 6)}, 0);
    CRecordSchedule::Week week = WeekOf(*schedule);
    EXPECT_TRUE(schedule->IsSameWeek(week));
    // Cutting to 6 days or adding an empty ninth leaves the shared days equal, so the length alone
    // decides.
    for (size_t days : {6u, 9u}) {
        CRecordSchedule::Week other = week;
        other.resize(days);
        EXPECT_FALSE(schedule->IsSameWeek(other)) << days;
        EXPECT_FALSE(schedule->MatchFirstSpans(other, 1)) << days;
    }

    CRecordSchedule::Week longer = week;
    longer[0].push_back(Span(9, 10));
    EXPECT_FALSE(schedule->IsSameWeek(longer));
    // Two stored spans: with a limit of 1 only the first counts.
    EXPECT_TRUE(schedule->MatchFirstSpans(longer, 1));
    // The third given span lies beyond the limit and is not compared.
    EXPECT_TRUE(schedule->MatchFirstSpans(longer, 2));
    // Fewer stored spans than the limit and than the given day: no match.
    EXPECT_FALSE(schedule->MatchFirstSpans(longer, 3));
    // A limit above both counts is fine as long as the counts agree, here two and two.
    EXPECT_TRUE(schedule->MatchFirstSpans(week, 3));
    CRecordSchedule::Week shorter = week;
    shorter[0].pop_back();
    // One given span against two stored ones, both within the limit.
    EXPECT_FALSE(schedule->MatchFirstSpans(shorter, 2));
    CRecordSchedule::Week different = week;
    different[0][0] = Span(1, 2, 3);
    // Same hours, but type 3 instead of 1.
    EXPECT_FALSE(schedule->MatchFirstSpans(different, 1));
}

TEST_F(RecordScheduleTest, ATemplateWithoutEightDaysIsAbnormal)
{
    TestDatabases::ExecArdel("DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 40 AND DayOfWeek = 7;");
    CRecordScheduleMgr manager;
    // Asking for the first template fails because of number 40: the templates load together, and
    // one incomplete week refuses them all.
    EXPECT_EQ(CodeOf([&] { manager.GetSchedule(0); }), ERROR_ABNORMAL_DATA);
    // Nothing was kept, so the next call loads again.
    TestDatabases::ExecArdel("INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo) VALUES (7, 40);");
    EXPECT_NE(manager.GetSchedule(39), nullptr);
}

TEST_F(RecordScheduleTest, ATemplateTableWithoutTheSixtySixIsAbnormal)
{
    // The last case still has 66 rows, so counting them is not enough: the numbers must also run
    // from 1 to 66.
    const struct {
        const char* what;
        const char* sql;
    } cases[] = {
        {"one missing", "DELETE FROM TCfg_RecordScheduleTemplate WHERE \"No\" = 66;"},
        {"one more", "INSERT INTO TCfg_RecordScheduleTemplate (\"No\", Name) VALUES (67, 'x');"},
        {"a gap", "UPDATE TCfg_RecordScheduleTemplate SET \"No\" = 70 WHERE \"No\" = 12;"},
    };
    for (const auto& c : cases) {
        // New databases for each pass, so that one case's change does not carry over into the
        // next.
        TestDatabases databases;
        TestDatabases::ExecArdel(c.sql);
        CRecordScheduleMgr manager;
        EXPECT_EQ(CodeOf([&] { manager.GetSchedule(0); }), ERROR_ABNORMAL_DATA) << c.what;
    }
}

TEST_F(RecordScheduleTest, DatabaseFailuresArriveAsDatabaseErrors)
{
    TestDatabases::ExecArdel("DROP TABLE TCfg_RecordingTime;");
    CRecordScheduleMgr manager;
    try {
        manager.GetSchedule(0);
        FAIL() << "no error";
    } catch (const CError& e) {
        EXPECT_EQ(e.GetCode(), ERROR_DATABASE);
        // The subcode carries SQLite's own result code, here for a query on a table that no longer
        // exists.
        EXPECT_EQ(e.GetSubCode(), SQLITE_ERROR);
    }
}

TEST_F(RecordScheduleTest, TheSingletonIsTheLibrarysOne)
{
    CRecordScheduleMgr* manager = CSingleton<CRecordScheduleMgr>::GetInstance();
    ASSERT_NE(manager, nullptr);
    // Two instances would each keep their own loaded templates, and a save through one would not
    // show in the other.
    EXPECT_EQ(manager, CRecordScheduleMgr::GetInstance());
}

}  // namespace
