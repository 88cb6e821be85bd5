// The week frame: its lines, the template cache of one group with the Custom week,
// showing, caching, copying and saving templates through the template store.
#include "DatabaseTest.h"
#include "ScheduleTestSupport.h"

#include "foundation/CSingleton.h"
#include "foundation/schedule/CRecordSchedule.h"
#include "foundation/schedule/CRecordScheduleMgr.h"
#include "widgets/CGraphicsView.h"
#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleFrame.h"
#include "widgets/ScheduleFun.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Each test builds its frame itself, so rows can be put in the tables before the frame exists.
// Three countings meet here: TemplateNo in the tables starts at 1, positions in a group and in the
// store start at 0, and days start at 0 for Monday with 7 for the holiday.
class ScheduleFrameTest : public DatabaseTest {
protected:
    // A second call replaces the frame and destroys the old one, so row and view pointers taken
    // before it must not be used afterwards.
    void MakeFrame(bool holiday)
    {
        frame = std::make_unique<ScheduleFrame>();
        if (holiday) frame->AddHolidayRow();
    }

    // The stored spans of one day of a template (1-based number) as "begin-end/type ...".
    static std::string StoredDay(int templateNo, int day)
    {
        // group_concat gives NULL when there are no rows, and coalesce turns that into an empty
        // text. The inner ORDER BY lists the spans in the order they were inserted, not by time.
        // Ends are stored inclusively: a span up to 12:00 reads 11:59:59.
        return TestDatabases::QueryArdelText(
            "SELECT coalesce(group_concat(BeginTime || '-' || EndTime || '/' || RecordType, ' '), '') FROM "
            "(SELECT t.* FROM TCfg_RecordingTime t JOIN TCfg_RecordSchedule s ON t.RecordScheduleLSH = s.LSH "
            "WHERE s.TemplateNo = " +
            std::to_string(templateNo) + " AND s.DayOfWeek = " + std::to_string(day) + " ORDER BY t.LSH);");
    }
    // Where rows newer than lsh were written, as "template/day ...".
    static std::string WrittenAfter(long long lsh)
    {
        // DISTINCT leaves one entry per day however many spans it has. A day rewritten without
        // spans inserts no row and does not appear here, so tests that count days fill them first.
        return TestDatabases::QueryArdelText(
            "SELECT coalesce(group_concat(w, ' '), '') FROM (SELECT DISTINCT s.TemplateNo || '/' || s.DayOfWeek AS w "
            "FROM TCfg_RecordingTime t JOIN TCfg_RecordSchedule s ON t.RecordScheduleLSH = s.LSH WHERE t.LSH > " +
            std::to_string(lsh) + " ORDER BY s.TemplateNo, s.DayOfWeek);");
    }
    // Taken before and after a save: a rewritten day gets new rows with higher keys, so an
    // unchanged maximum means that nothing was inserted.
    static long long MaxLsh() { return TestDatabases::QueryArdelInt("SELECT MAX(LSH) FROM TCfg_RecordingTime;"); }
    // One span 01:00 - 02:00 on every day of a template, so that a rewrite of any day shows.
    static void FillEveryDay(int templateNo)
    {
        // The stored type 2 is shown as type 3, as the store counts types from 0. The holiday's
        // day, 7, is filled too, whether or not a frame shows it.
        TestDatabases::ExecArdel(
            "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) SELECT '01:00:00', "
            "'01:59:59', 2, LSH FROM TCfg_RecordSchedule WHERE TemplateNo = " +
            std::to_string(templateNo) + " ORDER BY DayOfWeek;");
    }

    // Joins the rows with " | ", so an empty row leaves nothing between two bars and the position
    // of each day stays readable.
    std::string Rows() const
    {
        std::string text;
        for (int r = 0; r < frame->GetRowCount(); ++r)
            text += (r ? " | " : "") + RowText(frame->GetRow(r));
        return text;
    }

    std::unique_ptr<ScheduleFrame> frame;
};

TEST_F(ScheduleFrameTest, ALinePerDayAndOneEntryPerLine)
{
    for (bool holiday : {false, true}) {
        MakeFrame(holiday);
        const ScheduleWeek week = frame->GetSchedule();
        // A day without spans still has its key, so a caller can tell an empty day from a line the
        // frame does not have.
        EXPECT_EQ(week.keys(), holiday ? (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}) : (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        for (const std::vector<ScheduleData>& day : week)
            EXPECT_TRUE(day.empty());
        // QLocale counts days from 1 for Monday while the rows count from 0, hence 1 for row 0 and
        // 7 for row 6.
        EXPECT_EQ(frame->GetDayButton(0)->text(), frame->locale().dayName(1, QLocale::ShortFormat));
        EXPECT_EQ(frame->GetDayButton(6)->text(), frame->locale().dayName(7, QLocale::ShortFormat));
        if (holiday) {
            EXPECT_EQ(frame->GetDayButton(7)->text(), QStringLiteral("Holiday"));
        }
        // Adding the holiday line twice adds one line.
        frame->AddHolidayRow();
        // Both passes end at eight lines: the call above adds the missing line in the first pass
        // and changes nothing in the second.
        EXPECT_EQ(frame->GetRowCount(), 8);
        // The row is 576 columns wide for the 1440 minutes of a day, so one column is 2.5 minutes
        // and one hour is 24 columns.
        EXPECT_EQ(frame->GetRow(0)->sceneRect(), QRectF(0, 0, 576, 14));
        EXPECT_EQ(frame->GetView(0)->size(), QSize(576, 14));
    }
}

TEST_F(ScheduleFrameTest, TheCacheHoldsTheGroupAsTheRowsShowItAndTheCustomWeekLast)
{
    // Off the rows' grid: cached as the rows show it.
    TestDatabases::ExecArdel(
        "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) SELECT '08:01:00', "
        "'11:59:59', 2, LSH FROM TCfg_RecordSchedule WHERE TemplateNo = 5 AND DayOfWeek = 0;");
    MakeFrame(false);
    // The Custom week is set before the group is loaded, and LoadTemplates() must carry it into
    // the cache.
    const ScheduleWeek custom = {{2, {Span(9, 0, 10, 0, 3)}}};
    frame->SetCustomWeek(custom);
    frame->LoadTemplates(0);

    const QList<ScheduleWeek> cache = frame->GetTemplateCache();
    // Eleven templates of the group, at 0 to 10, and the Custom week at 11.
    ASSERT_EQ(cache.size(), 12);
    EXPECT_EQ(DayText(cache[0].value(6)), "00:00-23:59:59/1");
    EXPECT_EQ(DayText(cache[1].value(4)), "00:00-23:59:59/1");
    EXPECT_EQ(DayText(cache[1].value(5)), "");
    EXPECT_EQ(DayText(cache[2].value(0)), "00:00-23:59:59/2");
    // TemplateNo 5 is position 4. 08:01 is minute 481, or column 192.4; it rounds to 192, which
    // reads back as 08:00. The inclusive end 11:59:59 becomes 12:00, and stored type 2 becomes 3.
    EXPECT_EQ(DayText(cache[4].value(0)), "08:00-12:00/3");
    EXPECT_EQ(cache[5].keys().size(), 7);
    EXPECT_EQ(DayText(cache[11].value(2)), "09:00-10:00/3");
    // Moving 08:01 to 08:00 while loading is not an edit. If it marked the template, the next save
    // would rewrite a week nobody touched.
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(frame->IsTemplateDirty(i));
}

TEST_F(ScheduleFrameTest, ShowingAnEntryFillsTheRowsUpToTheMaximum)
{
    MakeFrame(false);
    std::vector<ScheduleData> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(Span(i, 0, i, 30, 1 + i % 3));
    // Monday has more spans than a row takes, and Thursday has one of zero length, from 00:00 to
    // 00:00.
    frame->SetCustomWeek({{0, ten}, {3, {Span(0, 0, 0, 0, 7)}}});
    frame->LoadTemplates(44);
    frame->SetEditable(true);

    // An id from 1000 up selects the Custom week, here 1000 plus the group's first template 44.
    // Smaller ids are the template's position in the store, such as 45 for the second one of this
    // group.
    frame->OnLoadTemp(44 + 1000);
    EXPECT_EQ(frame->GetCurrentTemplate(), 1044);
    // Eight is the maximum before SetMaxSegmentCount() is called, so two of the ten spans are not
    // shown.
    EXPECT_EQ(frame->GetRow(0)->GetTimeItems().size(), 8);
    EXPECT_EQ(DayText(frame->GetSchedule().value(0)).substr(0, 23), "00:00-00:30/1 01:00-01:");
    // A span of zero length gets no item on the row.
    EXPECT_EQ(RowText(frame->GetRow(3)), "");
    EXPECT_TRUE(frame->GetRow(0)->GetTimeItems().at(0)->IsEditable());
    // Filling the rows from the cache must leave them unmodified, or merely looking at a template
    // would count as an edit.
    for (int r = 0; r < 7; ++r)
        EXPECT_FALSE(frame->GetRow(r)->IsModified()) << r;

    frame->SetEditable(false);
    frame->OnLoadTemp(44 + 1);
    // Each item reads as first column, width and type, so "0+576/7" is a whole day of type 7.
    // Saturday and Sunday are empty.
    EXPECT_EQ(Rows(), "0+576/7 | 0+576/7 | 0+576/7 | 0+576/7 | 0+576/7 |  | ");
    EXPECT_FALSE(frame->GetRow(0)->IsEditable());

    frame->SetMaxSegmentCount(2);
    frame->SetMaxSegmentCount(9);
    // The 2 is taken and the 9 is refused, leaving the earlier value in place.
    EXPECT_EQ(frame->GetRow(4)->GetMaxItemCount(), 2);
    frame->OnLoadTemp(1044);
    EXPECT_EQ(frame->GetRow(0)->GetTimeItems().size(), 2);
}

TEST_F(ScheduleFrameTest, CopyingADayReplacesTheTarget)
{
    MakeFrame(false);
    // The later span is added first. RowText keeps the order of adding: 08:00 is 480 minutes / 2.5
    // = column 192 and four hours are 96 columns, then 01:00 is column 24.
    frame->GetRow(2)->AddTimeItem(QTime(8, 0), QTime(12, 0), 2);
    frame->GetRow(2)->AddTimeItem(QTime(1, 0), QTime(2, 0), 7);
    frame->GetRow(0)->AddTimeItem(QTime(20, 0), QTime(21, 0), 1);

    // The source is a row counted from 0, the target a day id counted from 1 as in the pop-up. Day
    // 3 is row 2 itself, -1 is no row, and 9 and 0 are no day of this week, so these four calls
    // change nothing.
    frame->OnCopy(2, 3);
    frame->OnCopy(-1, 1);
    frame->OnCopy(2, 9);
    frame->OnCopy(2, 0);
    EXPECT_EQ(Rows(), "480+24/1 |  | 192+96/2 24+24/7 |  |  |  | ");
    EXPECT_FALSE(frame->GetRow(0)->IsModified());

    frame->OnCopy(2, 1);
    // Monday's own span at column 480 is gone, so a copy replaces the day and does not merge into
    // it. The target is marked modified, the source is not.
    EXPECT_EQ(Rows(), "192+96/2 24+24/7 |  | 192+96/2 24+24/7 |  |  |  | ");
    EXPECT_TRUE(frame->GetRow(0)->IsModified());
    EXPECT_FALSE(frame->GetRow(2)->IsModified());

    // The pop-up's days go from the active row.
    frame->SetActiveRow(frame->GetRow(2));
    // Day id 7 is Sunday, row 6.
    frame->OnCheckdDay(7);
    EXPECT_EQ(RowText(frame->GetRow(6)), "192+96/2 24+24/7");
}

TEST_F(ScheduleFrameTest, EditsAreCachedPerTemplate)
{
    MakeFrame(false);
    frame->LoadTemplates(11);
    frame->SetEditable(true);
    frame->OnLoadTemp(11 + 3);
    // Nothing was edited since the template was shown, so there is nothing to take into the cache.
    EXPECT_FALSE(frame->CacheIfModified());

    // Columns 100 and 150 are minutes 250 and 375, which gives 04:10 to 06:15.
    DragOnRow(frame->GetRow(1), {100, 150});
    ASSERT_TRUE(frame->GetRow(1)->IsModified());
    EXPECT_TRUE(frame->CacheIfModified());
    // The dirty marks go by position in the group, 3, while OnLoadTemp() takes the position in the
    // store, 11 + 3.
    EXPECT_TRUE(frame->IsTemplateDirty(3));
    EXPECT_EQ(DayText(frame->GetTemplateCache()[3].value(1)), "04:10-06:15/1");

    // Shown again from the cache, not from the store.
    frame->OnLoadTemp(11 + 4);
    frame->OnLoadTemp(11 + 3);
    EXPECT_EQ(RowText(frame->GetRow(1)), "100+50/1");

    // Edits of the Custom week mark no template.
    frame->OnLoadTemp(1011);
    DragOnRow(frame->GetRow(0), {10, 20});
    frame->CacheIfModified();
    EXPECT_EQ(DayText(frame->GetTemplateCache().last().value(0)), "00:25-00:50/1");
    // Position 10 is the group's last template, the neighbour of the Custom week in the cache. An
    // index off by one would mark it here.
    EXPECT_FALSE(frame->IsTemplateDirty(10));

    // Clearing marks every row modified.
    frame->ClearAll();
    for (int r = 0; r < 7; ++r) {
        EXPECT_TRUE(frame->GetRow(r)->IsModified());
        EXPECT_TRUE(frame->GetRow(r)->GetTimeItems().isEmpty());
    }
}

TEST_F(ScheduleFrameTest, AnEditKeepsTheSpansBeyondTheMaximumOfTheDaysNotEdited)
{
    // Six spans on Monday and Tuesday of template 4 (number 5); the rows show four.
    std::vector<Korvane::CRecordingTime> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(ScheduleDataToRecordingTime(Span(i, 0, i, 30, ScheduleTimeItem::Event)));
    // The position 4 is TemplateNo 5. The spans are written through the shared store that the
    // frame loads from, so both see the same six spans.
    Korvane::CRecordSchedule* stored = Korvane::CSingleton<Korvane::CRecordScheduleMgr>::GetInstance()->GetSchedule(4);
    stored->SetDayTimes(six, 0);
    stored->SetDayTimes(six, 1);
    MakeFrame(false);
    frame->LoadTemplates(0);
    frame->SetMaxSegmentCount(4);
    frame->SetEditable(true);
    frame->OnLoadTemp(4);
    // The row holds four of the six spans, so writing back what the rows show would lose two of
    // them on every unedited day.
    ASSERT_EQ(frame->GetRow(1)->GetTimeItems().size(), 4);

    // The drag edits Wednesday: column 400 is minute 1000, 16:40, and column 450 is minute 1125,
    // 18:45, stored as 18:44:59.
    DragOnRow(frame->GetRow(2), {400, 450});
    frame->SetActiveRow(frame->GetRow(0));
    // Day id 4 is Thursday, row 3. It receives the four spans Monday's row shows, while Monday,
    // being only the source, stays unedited.
    frame->OnCopy(0, 4);
    ASSERT_TRUE(frame->CacheIfModified());
    // Tuesday was not edited, so the cache keeps its full list and not the four items on its row.
    EXPECT_EQ(frame->GetTemplateCache()[4].value(1).size(), 6u);
    ASSERT_TRUE(frame->OnSave(true));
    EXPECT_EQ(StoredDay(5, 0), StoredDay(5, 1));
    EXPECT_EQ(StoredDay(5, 1),
              "00:00:00-00:29:59/1 01:00:00-01:29:59/1 02:00:00-02:29:59/1 03:00:00-03:29:59/1 "
              "04:00:00-04:29:59/1 05:00:00-05:29:59/1");
    EXPECT_EQ(StoredDay(5, 2), "16:40:00-18:44:59/0");
    // A day edited holds what its row shows.
    EXPECT_EQ(StoredDay(5, 3), "00:00:00-00:29:59/1 01:00:00-01:29:59/1 02:00:00-02:29:59/1 03:00:00-03:29:59/1");
}

// The parameter tells whether the frame has the holiday line.
class ScheduleFrameSaveTest : public ScheduleFrameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScheduleFrameSaveTest, SavingWritesOnlyTheEditedTemplateEveryDayShown)
{
    const bool holiday = GetParam();
    // TemplateNo 4 and 5 are both filled, so a save that also rewrote the unedited neighbour would
    // show up in WrittenAfter().
    FillEveryDay(4);
    FillEveryDay(5);
    const long long before = MaxLsh();
    MakeFrame(holiday);
    frame->LoadTemplates(0);
    frame->OnLoadTemp(3);
    frame->GetRow(0)->AddTimeItem(QTime(8, 0), QTime(12, 0), ScheduleTimeItem::Command);
    // AddTimeItem() called from code does not mark the row modified, so the mark is set by hand.
    // Without it CacheIfModified() would not see the new span.
    frame->GetRow(0)->SetModified(true);
    frame->CacheIfModified();
    QSignalSpy saveEnable(frame.get(), &ScheduleFrame::SetSaveBtnEnable);

    ASSERT_TRUE(frame->OnSave(true));
    // Saving rewrites all shown days of the template, not just the edited Monday. Day 7 is written
    // if the frame has the holiday line.
    EXPECT_EQ(WrittenAfter(before), holiday ? "4/0 4/1 4/2 4/3 4/4 4/5 4/6 4/7" : "4/0 4/1 4/2 4/3 4/4 4/5 4/6");
    EXPECT_EQ(StoredDay(4, 0), "01:00:00-01:59:59/2 08:00:00-11:59:59/2");
    // True for both parameters: with the line the holiday is rewritten with the same span, without
    // it the stored span is left alone.
    EXPECT_EQ(StoredDay(4, 7), "01:00:00-01:59:59/2");
    EXPECT_FALSE(frame->IsTemplateDirty(3));
    EXPECT_FALSE(frame->GetRow(0)->IsModified());
    EXPECT_EQ(RowText(frame->GetRow(0)), "24+24/3 192+96/3");
    ASSERT_GE(saveEnable.count(), 1);
    EXPECT_FALSE(saveEnable.at(0).at(0).toBool());

    // Nothing more to write.
    const long long after = MaxLsh();
    // A save with no dirty template still succeeds, so a caller can save without first asking
    // whether anything changed.
    ASSERT_TRUE(frame->OnSave(true));
    EXPECT_EQ(MaxLsh(), after);
}

INSTANTIATE_TEST_SUITE_P(Lines, ScheduleFrameSaveTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Google Test builds the test's name from this text, which may hold
                             // only letters, digits and underscores and must differ for each
                             // value.
                             return std::string(info.param ? "WithHoliday" : "WithoutHoliday");
                         });

TEST_F(ScheduleFrameTest, SavingOutsideEditModeKeepsTheCustomWeekAndWritesNothing)
{
    MakeFrame(false);
    frame->LoadTemplates(0);
    frame->SetEditable(true);
    frame->OnLoadTemp(3);
    DragOnRow(frame->GetRow(0), {100, 150});
    frame->CacheIfModified();
    frame->OnLoadTemp(1000);
    DragOnRow(frame->GetRow(1), {200, 250});
    frame->CacheIfModified();
    const long long before = MaxLsh();

    // The argument false saves outside edit mode: the call succeeds, the edited template at
    // position 3 is not written, and the Custom week takes its edits. Columns 200 and 250 are
    // 08:20 and 10:25.
    EXPECT_TRUE(frame->OnSave(false));
    EXPECT_EQ(MaxLsh(), before);
    EXPECT_EQ(DayText(frame->GetCustomWeek().value(1)), "08:20-10:25/1");
    // The Custom week comes back after the group is read again.
    frame->LoadTemplates(0);
    frame->OnLoadTemp(1000);
    EXPECT_EQ(RowText(frame->GetRow(1)), "200+50/1");
}

TEST_F(ScheduleFrameTest, ATemplateThatCannotBeWrittenKeepsItsEditsAndStopsTheSave)
{
    // The trigger below fires per deleted row. Without stored spans there would be nothing to
    // delete and the write would not be refused.
    FillEveryDay(5);
    MakeFrame(false);
    frame->LoadTemplates(0);
    frame->SetEditable(true);
    // Both positions get the same edit, and position 4 stays on the rows for the checks after the
    // failed save.
    for (int position : {3, 4}) {
        frame->OnLoadTemp(position);
        DragOnRow(frame->GetRow(2), {100, 150});
        frame->CacheIfModified();
    }
    // Template 4 (number 5) refuses every write.
    TestDatabases::ExecArdel(
        "CREATE TRIGGER Refuse BEFORE DELETE ON TCfg_RecordingTime WHEN OLD.RecordScheduleLSH IN (SELECT LSH FROM "
        "TCfg_RecordSchedule WHERE TemplateNo = 5) BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::string stored = StoredDay(5, 2);

    // Position 3 is written and loses its mark before position 4 fails. The templates already
    // saved are not taken back.
    EXPECT_FALSE(frame->OnSave(true));
    // The failed template is given by its position, 4, not by its TemplateNo 5.
    EXPECT_EQ(frame->GetFailedTemplate(), 4);
    EXPECT_FALSE(frame->IsTemplateDirty(3));
    EXPECT_TRUE(frame->IsTemplateDirty(4));
    EXPECT_EQ(StoredDay(4, 2), "04:10:00-06:14:59/0");
    EXPECT_EQ(StoredDay(5, 2), stored);
    // The rows keep what they show.
    EXPECT_TRUE(frame->GetRow(2)->IsModified());
    // The stored span, 01:00 to 02:00 as type 3, stands before the new one at columns 100 to 150.
    // The user's edit is still there to be saved again.
    EXPECT_EQ(RowText(frame->GetRow(2)), "24+24/3 100+50/1");

    TestDatabases::ExecArdel("DROP TRIGGER Refuse;");
    EXPECT_TRUE(frame->OnSave(true));
    // The retry writes the kept edits without any new drag, and -1 means that no template failed.
    EXPECT_EQ(frame->GetFailedTemplate(), -1);
    EXPECT_EQ(StoredDay(5, 2), "01:00:00-01:59:59/2 04:10:00-06:14:59/0");
}

TEST_F(ScheduleFrameTest, ATemplateRefusedOnALaterDayKeepsEveryDayAsStored)
{
    FillEveryDay(5);
    MakeFrame(false);
    frame->LoadTemplates(0);
    frame->SetEditable(true);
    frame->OnLoadTemp(4);
    // Monday and Saturday are both edited, so the refusal comes after Monday's new spans would
    // already have been written.
    DragOnRow(frame->GetRow(0), {100, 150});
    DragOnRow(frame->GetRow(5), {100, 150});
    frame->CacheIfModified();
    // Saturday of template 4 (number 5) refuses its spans; Monday to Friday would go through.
    TestDatabases::ExecArdel(
        "CREATE TRIGGER Refuse BEFORE INSERT ON TCfg_RecordingTime WHEN NEW.RecordScheduleLSH IN (SELECT LSH FROM "
        "TCfg_RecordSchedule WHERE TemplateNo = 5 AND DayOfWeek = 5) BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    EXPECT_FALSE(frame->OnSave(true));
    EXPECT_EQ(frame->GetFailedTemplate(), 4);
    EXPECT_TRUE(frame->IsTemplateDirty(4));
    // One refused day undoes the whole template. Monday with a 04:10 span here would mean a week
    // saved by halves.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(StoredDay(5, day), "01:00:00-01:59:59/2") << day;
    // The store's own copy agrees with the table.
    std::vector<Korvane::CRecordingTime> monday;
    Korvane::CSingleton<Korvane::CRecordScheduleMgr>::GetInstance()->GetSchedule(4)->GetDayTimes(monday, 0);
    // One span, not two: the copy in memory must drop Monday's new span along with the table, or a
    // later load would show a week that was not stored.
    EXPECT_EQ(monday.size(), 1u);
    EXPECT_EQ(RowText(frame->GetRow(0)), "24+24/3 100+50/1");

    TestDatabases::ExecArdel("DROP TRIGGER Refuse;");
    EXPECT_TRUE(frame->OnSave(true));
    EXPECT_EQ(StoredDay(5, 0), "01:00:00-01:59:59/2 04:10:00-06:14:59/0");
    EXPECT_EQ(StoredDay(5, 5), "01:00:00-01:59:59/2 04:10:00-06:14:59/0");
    EXPECT_EQ(StoredDay(5, 1), "01:00:00-01:59:59/2");
}

TEST_F(ScheduleFrameTest, TemplatesTheStoreCannotDeliverAreEmptyWeeks)
{
    // The store refuses a template table without its 66 rows.
    TestDatabases::ExecArdel("DELETE FROM TCfg_RecordScheduleTemplate WHERE \"No\" = 66;");
    MakeFrame(true);
    frame->SetCustomWeek({{0, {Span(1, 0, 2, 0)}}});
    frame->LoadTemplates(0);
    const QList<ScheduleWeek> cache = frame->GetTemplateCache();
    // The size stays at eleven empty weeks plus the Custom week, so positions in the cache mean
    // the same as after a good load.
    ASSERT_EQ(cache.size(), 12);
    EXPECT_EQ(cache[0].keys().size(), 8);
    EXPECT_TRUE(cache[0].value(0).empty());
    frame->OnLoadTemp(1000);
    // The Custom week comes from SetCustomWeek() and not from the store, so it can be shown
    // although the templates could not be read.
    EXPECT_EQ(RowText(frame->GetRow(0)), "24+24/1");

    frame->SetEditable(true);
    frame->OnLoadTemp(2);
    DragOnRow(frame->GetRow(0), {100, 150});
    frame->CacheIfModified();
    // The store cannot take the template either, so the save fails and the edit stays marked.
    EXPECT_FALSE(frame->OnSave(true));
    EXPECT_EQ(frame->GetFailedTemplate(), 2);
    EXPECT_TRUE(frame->IsTemplateDirty(2));
}

TEST_F(ScheduleFrameTest, TouchingASpanActivatesItsRowAndShowsItsTimes)
{
    MakeFrame(false);
    frame->resize(721, 400);
    frame->GetRow(1)->AddTimeItem(QTime(8, 0), QTime(12, 0), 1);
    frame->GetRow(3)->AddTimeItem(QTime(20, 0), QTime(23, 59, 59), 1);
    QSignalSpy selected(frame.get(), &ScheduleFrame::SignalScenceSelected);

    // Column 200 lies within the span of 08:00 to 12:00, columns 192 to 288, and 7 is the middle
    // of the row's height.
    SendSceneMouse(frame->GetRow(1), QEvent::GraphicsSceneMousePress, QPointF(200, 7));
    SendSceneMouse(frame->GetRow(1), QEvent::GraphicsSceneMouseRelease, QPointF(200, 7), QPointF(200, 7));
    EXPECT_EQ(frame->GetActiveRow(), 1);
    EXPECT_TRUE(frame->GetRow(1)->IsActive());
    EXPECT_TRUE(frame->GetDayButton(1)->font().underline());
    EXPECT_EQ(frame->GetDayButton(1)->styleSheet(), QStringLiteral("color: rgb(88, 166, 220);border:none;"));
    EXPECT_EQ(frame->GetDayButton(0)->styleSheet(), QStringLiteral("color:rgb(0, 0, 127);border:none;"));
    EXPECT_EQ(frame->GetTimeHint()->text(), QStringLiteral("08:00-12:00"));
    EXPECT_FALSE(frame->GetTimeHint()->isHidden());
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_TRUE(selected.last().at(0).toBool());

    SendSceneMouse(frame->GetRow(3), QEvent::GraphicsSceneMousePress, QPointF(500, 7));
    // The hint is already there on the press, before the release. It shows hours and minutes, so
    // the end 23:59:59 reads 23:59.
    EXPECT_EQ(frame->GetTimeHint()->text(), QStringLiteral("20:00-23:59"));
    EXPECT_FALSE(frame->GetRow(1)->IsActive());
    EXPECT_FALSE(frame->GetDayButton(1)->font().underline());
    SendSceneMouse(frame->GetRow(3), QEvent::GraphicsSceneMouseRelease, QPointF(500, 7), QPointF(500, 7));

    // Remove acts on the active row only and hides the hint.
    emit frame->SignalDeleteSelectItem();
    EXPECT_TRUE(frame->GetRow(3)->GetTimeItems().isEmpty());
    EXPECT_EQ(frame->GetRow(1)->GetTimeItems().size(), 1);
    EXPECT_TRUE(frame->GetTimeHint()->isHidden());

    // A day button selects its whole row and tells whether it has spans.
    frame->GetRow(4)->AddTimeItem(QTime(1, 0), QTime(2, 0), 1);
    frame->GetRow(4)->AddTimeItem(QTime(3, 0), QTime(4, 0), 1);
    frame->GetDayButton(4)->click();
    EXPECT_EQ(frame->GetActiveRow(), 4);
    EXPECT_EQ(frame->GetRow(4)->selectedItems().size(), 2);
    // The signal carries true for a row with spans and false for the empty row 5 below, so a
    // listener can tell whether there is something to remove.
    EXPECT_TRUE(selected.last().at(0).toBool());
    frame->GetDayButton(5)->click();
    EXPECT_EQ(frame->GetActiveRow(), 5);
    EXPECT_FALSE(selected.last().at(0).toBool());
}

TEST_F(ScheduleFrameTest, ReadOnlyRowsAndTheTypeReachEveryLine)
{
    MakeFrame(true);
    frame->SetRowsReadOnly(false);
    // The holiday line must follow the type as well, so all eight rows are checked.
    emit frame->SignalTypeChange(ScheduleTimeItem::Type6);
    for (int r = 0; r < 8; ++r) {
        EXPECT_FALSE(frame->GetView(r)->IsReadOnly()) << r;
        EXPECT_EQ(frame->GetRow(r)->GetType(), 6) << r;
    }
    frame->SetRowsReadOnly(true);
    EXPECT_TRUE(frame->GetView(7)->IsReadOnly());
}

}  // namespace
