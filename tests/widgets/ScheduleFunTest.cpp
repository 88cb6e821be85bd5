// The schedule editor's shared values: record-type maps, the time scale of a day row
// and the conversion to and from the template store's spans.
#include "DatabaseTest.h"
#include "ScheduleTestSupport.h"

#include "foundation/Functional.h"
#include "foundation/schedule/CRecordSchedule.h"
#include "foundation/schedule/CRecordScheduleMgr.h"
#include "widgets/ScheduleFun.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstdlib>
#include <ctime>

namespace {

TEST(ScheduleFunTest, TypesAndIndexesMapOneToOneAndNothingElse)
{
    // Types run from 1 to 8 and the store's indexes from 0 to 7, one less each.
    for (int type = 1; type <= 8; ++type) {
        EXPECT_EQ(ScheduleTypeToIndex(type), type - 1);
        EXPECT_EQ(IndexToScheduleType(type - 1), type);
    }
    // An unknown type gives index 0, the same as type 1, so the result alone does not tell an
    // unknown type from a valid one. In the other direction 0 is no valid type.
    for (int outside : {-1, 0, 9, 100}) {
        EXPECT_EQ(ScheduleTypeToIndex(outside), 0) << outside;
    }
    for (int outside : {-1, 8, 9}) {
        EXPECT_EQ(IndexToScheduleType(outside), 0) << outside;
    }
    // Types 4 to 7 and anything unknown share one colour and icon.
    EXPECT_EQ(ScheduleTypeColor(ScheduleTimeItem::Continuous), QColor(103, 121, 254));
    EXPECT_EQ(ScheduleTypeColor(ScheduleTimeItem::Event), QColor(197, 113, 43));
    EXPECT_EQ(ScheduleTypeColor(ScheduleTimeItem::Command), QColor(141, 239, 41));
    EXPECT_EQ(ScheduleTypeColor(ScheduleTimeItem::EventCommand), QColor(245, 150, 125));
    for (int other : {0, 4, 7, 9})
        EXPECT_EQ(ScheduleTypeColor(other), QColor(155, 190, 255)) << other;
    EXPECT_EQ(ScheduleTypeIcon(5), QStringLiteral(":images/public/Schedule/OtherEvent.png"));
    // A pixmap loaded from a missing resource is null, so this also checks that the icons are
    // built into the program.
    for (int type : {1, 2, 3, 4, 8})
        EXPECT_FALSE(QPixmap(ScheduleTypeIcon(type)).isNull()) << type;
}

TEST(ScheduleFunTest, TimeScaleOfARow)
{
    // One column is 1440 / 576 = 2.5 minutes and a time goes to the nearest column: 08:01 is 192.4
    // and gives 192, 08:02 is 192.8 and gives 193. Back, minutes are cut off: 193 is 482.5
    // minutes, 08:02. Column 576 would be 24:00, which QTime cannot hold, so it reads 23:59:59.
    const struct {
        QTime time;
        int column;
        QTime back;
    } cases[] = {
        {QTime(0, 0), 0, QTime(0, 0)},           {QTime(0, 1), 0, QTime(0, 0)},
        {QTime(0, 2), 1, QTime(0, 2)},           {QTime(8, 0), 192, QTime(8, 0)},
        {QTime(8, 1), 192, QTime(8, 0)},         {QTime(8, 2), 193, QTime(8, 2)},
        {QTime(12, 30), 300, QTime(12, 30)},     {QTime(23, 58), 575, QTime(23, 57)},
        {QTime(23, 59), 576, QTime(23, 59, 59)}, {QTime(23, 59, 59), 576, QTime(23, 59, 59)},
    };
    for (const auto& c : cases) {
        const int x = ScheduleTimeToX(c.time, 576);
        EXPECT_EQ(x, c.column) << c.time.toString().toStdString();
        EXPECT_EQ(ScheduleXToTime(x, 576), c.back) << c.time.toString().toStdString();
    }
    EXPECT_EQ(ScheduleXToTime(2, 576), QTime(0, 5));
    // Column 3 is 7.5 minutes, cut to 00:07.
    EXPECT_EQ(ScheduleXToTime(3, 576), QTime(0, 7));
    // One pass puts every column's time on the grid; a second pass changes nothing.
    for (int x = 0; x <= 576; ++x)
        EXPECT_EQ(ScheduleTimeToX(ScheduleXToTime(x, 576), 576), x) << x;
}

// A time zone to run the conversions in. The offset is the one expected on 2010-01-02, the date on
// which spans are stored, so it includes daylight saving where January has it.
struct Zone {
    const char* name;
    // In this POSIX form the sign is reversed: "CST-8" lies eight hours east of UTC.
    const char* tz;
    int offsetOnTheFixedDate;  // seconds east of UTC on 2010-01-02
};

// Google Test finds this by argument lookup and prints the zone's text instead of the raw bytes of
// the struct.
void PrintTo(const Zone& zone, std::ostream* os)
{
    *os << zone.tz;
}

// Each zone in its own process (one test case per process under CTest).
class ScheduleConversionTest : public DatabaseTest, public ::testing::WithParamInterface<Zone> {
protected:
    void SetUp() override
    {
        // TZ belongs to the whole process, and tzset() makes the C library read it again. Both
        // come before the database is set up, so its times are already read in the zone under
        // test.
        setenv("TZ", GetParam().tz, 1);
        tzset();
        // Stops the test if the zone did not take effect. Otherwise all the cases could pass in
        // the machine's own zone and prove nothing.
        ASSERT_EQ(QDateTime(QDate(2010, 1, 2), QTime(8, 0), Qt::LocalTime).offsetFromUtc(),
                  GetParam().offsetOnTheFixedDate);
        DatabaseTest::SetUp();
    }

    // Reads the seconds back as local time, since the hours drawn must appear as the same hours in
    // each zone.
    static std::string LocalText(int64_t seconds)
    {
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime)
            .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
            .toStdString();
    }
};

TEST_P(ScheduleConversionTest, SpansConvertToTheFixedDateAndBack)
{
    // The stored end is the span's last second: 12:00 becomes 11:59:59, and reading adds the
    // second again. A stop in the last minute is stored as it is, so 23:59:59 returns unchanged
    // while 23:59:00 returns as 23:59:01.
    const struct {
        ScheduleData span;
        const char* begin;
        const char* end;
        const char* back;
    } cases[] = {
        {Span(8, 0, 12, 0, 7), "2010-01-02 08:00:00", "2010-01-02 11:59:59", "08:00-12:00/7"},
        {Span(0, 0, 23, 59, 1, 59), "2010-01-02 00:00:00", "2010-01-02 23:59:59", "00:00-23:59:59/1"},
        {Span(0, 0, 23, 59, 2), "2010-01-02 00:00:00", "2010-01-02 23:59:00", "00:00-23:59:01/2"},
        {Span(12, 30, 12, 35, 8), "2010-01-02 12:30:00", "2010-01-02 12:34:59", "12:30-12:35/8"},
    };
    for (const auto& c : cases) {
        const Korvane::CRecordingTime stored = ScheduleDataToRecordingTime(c.span);
        EXPECT_EQ(LocalText(stored.GetBeginTime()), c.begin) << c.back;
        EXPECT_EQ(LocalText(stored.GetEndTime()), c.end) << c.back;
        // Both ends must fit an unsigned 32-bit number in each zone, also where local time is
        // ahead of UTC.
        EXPECT_GE(stored.GetBeginTime(), 0);
        EXPECT_LT(stored.GetEndTime(), 0x100000000LL);
        EXPECT_EQ(stored.GetRecordType(), c.span.GetType() - 1);
        EXPECT_EQ(SpanText(RecordingTimeToScheduleData(stored)), c.back);
    }
    // A stop of 23:59 is shown at the row's end.
    const ScheduleData back = RecordingTimeToScheduleData(ScheduleDataToRecordingTime(Span(0, 0, 23, 59, 2)));
    EXPECT_EQ(ScheduleTimeToX(back.GetStopTime(), 576), 576);
    // An unknown stored index comes back as type 0.
    EXPECT_EQ(RecordingTimeToScheduleData(Korvane::CRecordingTime(0, 59, 9)).GetType(), 0);
}

TEST_P(ScheduleConversionTest, TheStoreReadsAndWritesTheSameHours)
{
    // The test uses its own store object and not the shared one, so it starts from what the table
    // holds.
    Korvane::CRecordScheduleMgr store;
    // The seeded whole-day template reads as the whole day, continuous recording.
    std::vector<Korvane::CRecordingTime> day;
    store.GetSchedule(0)->GetDayTimes(day, 3);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(SpanText(RecordingTimeToScheduleData(day[0])), "00:00-23:59:59/1");

    // Written through the store, the table holds the hours drawn.
    Korvane::CRecordSchedule* schedule = store.GetSchedule(46);
    // Position 46 is TemplateNo 47, and type 7 is stored as 6. The second span ends at 23:59:59,
    // which is kept without losing a second.
    schedule->SetDayTimes(
        {ScheduleDataToRecordingTime(Span(8, 0, 12, 0, 7)), ScheduleDataToRecordingTime(Span(20, 0, 23, 59, 7, 59))},
        1);
    EXPECT_EQ(TestDatabases::QueryArdelText(
                  "SELECT group_concat(BeginTime || '-' || EndTime || '/' || RecordType, ' ') FROM TCfg_RecordingTime "
                  "t JOIN TCfg_RecordSchedule s ON t.RecordScheduleLSH = s.LSH WHERE s.TemplateNo = 47 AND "
                  "s.DayOfWeek = 1 ORDER BY t.LSH;"),
              "08:00:00-11:59:59/6 20:00:00-23:59:59/6");
    // A second store has to read the table, so the spans checked below cannot come from the memory
    // of the first one.
    Korvane::CRecordScheduleMgr reloaded;
    reloaded.GetSchedule(46)->GetDayTimes(day, 1);
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(SpanText(RecordingTimeToScheduleData(day[0])), "08:00-12:00/7");
    EXPECT_EQ(SpanText(RecordingTimeToScheduleData(day[1])), "20:00-23:59:59/7");
}

TEST_P(ScheduleConversionTest, AStoredSpanEndingInTheFirstMinuteStaysShort)
{
    TestDatabases::ExecArdel(
        "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) SELECT '00:00:00', "
        "'00:00:29', 0, LSH FROM TCfg_RecordSchedule WHERE TemplateNo = 5 AND DayOfWeek = 0;");
    Korvane::CRecordScheduleMgr store;
    std::vector<Korvane::CRecordingTime> day;
    store.GetSchedule(4)->GetDayTimes(day, 0);
    ASSERT_EQ(day.size(), 1u);
    const ScheduleData span = RecordingTimeToScheduleData(day[0]);
    // The inclusive end 00:00:29 plus one second. Half a minute is 0.2 of a column and rounds to
    // 0, so the span keeps its time but has no width on a row.
    EXPECT_EQ(span.GetStopTime(), QTime(0, 0, 30));
    EXPECT_EQ(ScheduleTimeToX(span.GetStopTime(), 576), 0);
}

// Google Test accepts only letters, digits and underscores in a test name, so the zone's own text
// with its commas and signs cannot serve.
std::string ZoneName(const ::testing::TestParamInfo<Zone>& info)
{
    return info.param.name;
}

// The zones cover no offset, one east and one west of UTC, and one in the southern hemisphere. New
// Zealand has daylight saving in January, so its offset is 13 hours and not the 12 of its standard
// time.
INSTANTIATE_TEST_SUITE_P(Zones, ScheduleConversionTest,
                         ::testing::Values(Zone{"Utc", "UTC0", 0}, Zone{"UtcPlus8", "CST-8", 8 * 3600},
                                           Zone{"UsEastern", "EST5EDT,M3.2.0,M11.1.0", -5 * 3600},
                                           Zone{"NewZealandSummer", "NZST-12NZDT,M9.5.0,M4.1.0/3", 13 * 3600}),
                         ZoneName);

}  // namespace
