// The schedule editor dialog: its modes, choosing the template a week equals, the
// Custom week, the type and edit buttons, and the seeded templates of "Ardel.db".
#include "DatabaseTest.h"
#include "ScheduleTestSupport.h"

#include "foundation/schedule/CRecordSchedule.h"
#include "foundation/schedule/CRecordScheduleMgr.h"
#include "widgets/CGraphicsView.h"
#include "widgets/CPushButton.h"
#include "widgets/CRadioEditComb.h"
#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleDaySelect.h"
#include "widgets/ScheduleFrame.h"
#include "widgets/ScheduleFun.h"
#include "widgets/ScheduleWidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The order matters: TheGroupAndItsEntriesFollowTheMode takes the first three as the buttons that
// follow the mode and checks the fourth by name as hidden.
const char* const kTypeButtons[] = {"m_pBtnContinuous", "m_pBtnEvent", "m_pBtnCommand", "m_pBtnEventCommand"};

class ScheduleWidgetTest : public DatabaseTest {
protected:
    // The new dialog is built before the assignment destroys the old one, so pointers to entries,
    // rows or buttons from an earlier Make() are dangling afterwards. The fixture keeps ownership
    // of the dialog it returns.
    ScheduleWidget* Make(int mode, bool holiday = false)
    {
        dialog = std::make_unique<ScheduleWidget>(mode, holiday, nullptr);
        return dialog.get();
    }

    CPushButton* Button(const char* name) const
    {
        // EXPECT_NE records a wrong name but does not stop the test, so the caller still gets the
        // null pointer.
        auto* button = dialog->findChild<CPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // Selects an entry as the operator does.
    void Choose(int id) { dialog->GetEntry(id)->GetRadioButton()->click(); }

    ScheduleFrame* Frame() const { return dialog->GetScheduleFrame(); }

    // Joins the rows with " | " and leaves nothing for an empty one, so seven empty rows read " |
    // |  |  |  |  | ".
    std::string Rows() const
    {
        std::string text;
        for (int r = 0; r < Frame()->GetRowCount(); ++r)
            text += (r ? " | " : "") + RowText(Frame()->GetRow(r));
        return text;
    }

    QStringList EntryTexts() const
    {
        QStringList texts;
        for (CRadioEditComb* entry : dialog->GetEntries())
            texts << entry->GetText();
        return texts;
    }

    // The start value -2 is no entry's id. Getting it back means nothing is selected, and finding
    // a second selected entry while id has already changed is reported as a failure.
    int SelectedId() const
    {
        int id = -2;
        for (CRadioEditComb* entry : dialog->GetEntries()) {
            if (entry->IsSelected()) {
                EXPECT_EQ(id, -2) << "two entries selected";
                id = entry->GetId();
            }
        }
        return id;
    }

    std::unique_ptr<ScheduleWidget> dialog;
};

TEST_F(ScheduleWidgetTest, TheArmingScheduleDialogOfMode258)
{
    for (bool holiday : {false, true}) {
        Make(258, holiday);
        EXPECT_EQ(dialog->GetTitle(), QStringLiteral("Templates Select"));
        EXPECT_EQ(dialog->GetOkBtn()->text(), QStringLiteral("OK"));
        // The holiday row makes the frame 20 pixels taller but the dialog only 15.
        EXPECT_EQ(dialog->size(), holiday ? QSize(885, 570) : QSize(885, 555));
        EXPECT_EQ(Frame()->size(), holiday ? QSize(721, 420) : QSize(721, 400));
        // Entry ids count from 0 within a group; adding the first index gives the template's index
        // in the manager. Entry 2 is template 46 here.
        EXPECT_EQ(dialog->GetFirstIndex(), 44);
        for (const char* name : kTypeButtons)
            EXPECT_FALSE(Button(name)->isVisibleTo(dialog.get())) << name;
        for (int r = 0; r < Frame()->GetRowCount(); ++r)
            EXPECT_EQ(Frame()->GetRow(r)->GetType(), ScheduleTimeItem::Type7) << r;
        // This group has two fixed templates and nine numbered ones, where the record group has
        // three and eight. Both come to eleven, with Custom after them.
        EXPECT_EQ(EntryTexts(),
                  (QStringList{"Day Template", "Business Day", "Template01", "Template02", "Template03", "Template04",
                               "Template05", "Template06", "Template07", "Template08", "Template09", "Custom"}));
        // The week has a key for each day row even where a day is empty; day 7 is the holiday and
        // is there only when the dialog was made with it.
        EXPECT_EQ(dialog->GetSchedule().keys(),
                  holiday ? (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}) : (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        ScheduleWeek week;
        dialog->GetSchedule(week);
        EXPECT_EQ(week.size(), holiday ? 8 : 7);

        // First entry on construction; OK stays enabled whatever is chosen.
        EXPECT_EQ(SelectedId(), 0);
        EXPECT_TRUE(dialog->GetOkBtn()->isEnabled());
        for (int id : {1, 5, 1000, 0}) {
            Choose(id);
            EXPECT_EQ(SelectedId(), id);
            EXPECT_TRUE(dialog->GetOkBtn()->isEnabled()) << id;
        }
        // New spans on the Custom week are of type 7.
        Choose(1000);
        DragOnRow(Frame()->GetRow(2), {100, 200});
        EXPECT_EQ(RowText(Frame()->GetRow(2)), "100+100/7");
    }
}

TEST_F(ScheduleWidgetTest, TheGroupAndItsEntriesFollowTheMode)
{
    // One bit of the mode picks the group, each with eleven templates: 16 starts at 0, 32 at 11,
    // 64 at 22, 128 at 33 and 512 at 55. The bit 2 enables OK, so 16 has it disabled and 18
    // enabled. With 16 and 256 both set, 16 decides; with no group bit the first index is 0 but
    // the entries have no alarm template.
    const struct {
        int mode;
        int first;
        bool typeButtons;
        const char* third;
        const char* last;
        bool ok;
    } cases[] = {
        {16, 0, true, "Alarm Template", "Template08", false},
        {18, 0, true, "Alarm Template", "Template08", true},
        {32, 11, false, "Template01", "Template09", false},
        {66, 22, false, "Template01", "Template09", true},
        {130, 33, false, "Template01", "Template09", true},
        {514, 55, true, "Alarm Template", "Template08", true},
        {2, 0, false, "Template01", "Template09", true},
        {16 | 256, 0, true, "Alarm Template", "Template08", false},
    };
    for (const auto& c : cases) {
        Make(c.mode);
        EXPECT_EQ(dialog->GetFirstIndex(), c.first) << c.mode;
        EXPECT_EQ(dialog->GetEntry(2)->GetText(), QString::fromLatin1(c.third)) << c.mode;
        EXPECT_EQ(dialog->GetEntry(10)->GetText(), QString::fromLatin1(c.last)) << c.mode;
        EXPECT_EQ(dialog->GetEntry(1000)->GetText(), QStringLiteral("Custom"));
        EXPECT_EQ(dialog->GetOkBtn()->isEnabled(), c.ok) << c.mode;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Button(kTypeButtons[i])->isVisibleTo(dialog.get()), c.typeButtons) << c.mode;
        // The fourth type button stays hidden in every mode of the table, also where the other
        // three show.
        EXPECT_FALSE(Button("m_pBtnEventCommand")->isVisibleTo(dialog.get()));
        // The bit 512 changes the wording of the first two type buttons; their object names stay
        // the same, so the lookup by name still works.
        const bool capture = c.mode & 512;
        EXPECT_EQ(Button("m_pBtnContinuous")->text(),
                  capture ? QStringLiteral("Schedule Capture") : QStringLiteral("Continuous"));
        EXPECT_EQ(Button("m_pBtnEvent")->text(), capture ? QStringLiteral("Event Capture") : QStringLiteral("Event"));
        EXPECT_EQ(Button("m_pBtnRemove")->toolTip(), QStringLiteral("Remove"));
        EXPECT_EQ(Button("m_pBtnEmpty")->toolTip(), QStringLiteral("Delete All"));
        EXPECT_EQ(Button("m_pBtnCopy")->toolTip(), QStringLiteral("Copy to"));
    }
}

TEST_F(ScheduleWidgetTest, TheSeededTemplatesShowInTheirGroupsColour)
{
    // The type is the one the group's day template is drawn with. Modes 18 and 514 share type 1,
    // though their templates are separate.
    const struct {
        int mode;
        int type;
    } cases[] = {{18, 1}, {34, 4}, {66, 5}, {130, 6}, {258, 7}, {514, 1}};
    for (const auto& c : cases) {
        Make(c.mode, true);
        // A whole day fills the row, 576 pixels at 24 an hour.
        const std::string day = "0+576/" + std::to_string(c.type);
        Choose(0);
        std::string all;
        for (int r = 0; r < 8; ++r)
            all += (r ? " | " : "") + day;
        EXPECT_EQ(Rows(), all) << c.mode;
        Choose(1);
        // Monday to Friday are filled; Saturday, Sunday and the holiday row stay empty.
        EXPECT_EQ(Rows(), day + " | " + day + " | " + day + " | " + day + " | " + day + " |  |  | ") << c.mode;
        EXPECT_EQ(ScheduleTypeColor(Frame()->GetRow(0)->GetTimeItems().at(0)->GetItemType()),
                  ScheduleTypeColor(c.type));
        Choose(2);
        // Entry 2 is the alarm template in these two groups, with a whole day of type 2. In the
        // others it is the first numbered template, which is seeded without spans.
        if (c.mode & (16 | 512)) {
            EXPECT_EQ(RowText(Frame()->GetRow(3)), "0+576/2") << "alarm template, " << c.mode;
        } else {
            EXPECT_EQ(RowText(Frame()->GetRow(3)), "") << c.mode;
        }
    }
}

TEST_F(ScheduleWidgetTest, AWholeDayWeekDrawnInMode256MatchesTheDayTemplate)
{
    Make(258);
    Choose(1000);
    // The drag runs on to 700, past the row's end at 576, and the span stops there. That end is
    // reported as 23:59:59, because QTime has no 24:00.
    for (int r = 0; r < 7; ++r)
        DragOnRow(Frame()->GetRow(r), {0, 300, 700});
    const ScheduleWeek drawn = dialog->GetSchedule();
    EXPECT_EQ(DayText(drawn.value(6)), "00:00-23:59:59/7");
    // The result is an index over all groups, so the day template of this group is 44 and not 0.
    EXPECT_EQ(dialog->FindMatchingTemplate(drawn), 44);

    // Monday to Friday only: the business-day template.
    ScheduleWeek business = drawn;
    business[5].clear();
    business[6].clear();
    EXPECT_EQ(dialog->FindMatchingTemplate(business), 45);
    // Another type is another week.
    EXPECT_EQ(dialog->FindMatchingTemplate(SameEveryDay({Span(0, 0, 23, 59, 1, 59)})), -1);

    ScheduleWidget again(258, nullptr);
    again.SetSchedule(drawn);
    EXPECT_EQ(again.GetTemplateName(), QStringLiteral("Day Template"));
    EXPECT_FALSE(again.IsEntryEditable());
}

TEST_F(ScheduleWidgetTest, AWeekEqualToAStoredTemplateOpensOnItReadOnly)
{
    const std::vector<ScheduleData> monday = {Span(8, 0, 12, 0, 7), Span(13, 0, 17, 30, 7)};
    std::vector<Korvane::CRecordingTime> stored;
    for (const ScheduleData& span : monday)
        stored.push_back(ScheduleDataToRecordingTime(span));
    // Index 46 is entry 2 of this group, 44 plus 2. Only Monday is set, so the other days of the
    // template stay empty as seeded.
    Korvane::CSingleton<Korvane::CRecordScheduleMgr>::GetInstance()->GetSchedule(46)->SetDayTimes(stored, 0);

    // As a device gives it: eight spans a day, the unused ones 00:00 - 00:00.
    ScheduleWeek week;
    // Monday holds two real spans and six unused ones, the other days eight unused ones. Matching
    // has to pass over the spans of no length, or this week would equal no template.
    for (int d = 0; d < 7; ++d) {
        std::vector<ScheduleData> day(8, Span(0, 0, 0, 0, 7));
        if (d == 0) {
            day[0] = monday[0];
            day[1] = monday[1];
        }
        week.insert(d, day);
    }
    Make(258);
    EXPECT_EQ(dialog->FindMatchingTemplate(week), 46);
    dialog->SetSchedule(week);
    EXPECT_EQ(SelectedId(), 2);
    EXPECT_EQ(dialog->GetTemplateName(), QStringLiteral("Template01"));
    // Both forms of GetTemplateName() must agree, the one that returns the name and the one that
    // fills an argument.
    QString name;
    dialog->GetTemplateName(name);
    EXPECT_EQ(name, QStringLiteral("Template01"));
    EXPECT_FALSE(dialog->IsEntryEditable());
    EXPECT_TRUE(Frame()->GetView(0)->IsReadOnly());
    EXPECT_FALSE(Button("m_pBtnEmpty")->isEnabled());
    EXPECT_TRUE(Button("m_pBtnEditTemp")->isVisibleTo(dialog.get()));
    // 08:00 is pixel 192 and 12:00 is 288, hence 192+96; 13:00 is 312 and 17:30 is 420, hence
    // 312+108.
    EXPECT_EQ(RowText(Frame()->GetRow(0)), "192+96/7 312+108/7");

    dialog->GetOkBtn()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const ScheduleWeek result = dialog->GetSchedule();
    EXPECT_EQ(result.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    // The unused spans that came in with the week do not come out again.
    EXPECT_EQ(DayText(result.value(0)), "08:00-12:00/7 13:00-17:30/7");
    EXPECT_EQ(DayText(result.value(1)), "");

    // An empty device schedule matches the first empty template of the group.
    EXPECT_EQ(dialog->FindMatchingTemplate(SameEveryDay(std::vector<ScheduleData>(8, Span(0, 0, 0, 0, 7)))), 47);
}

TEST_F(ScheduleWidgetTest, AWeekMatchesATemplateStoredInAnEarlierSessionInTheOrderDrawn)
{
    // Written in the order drawn; the store of a later start reads the day by start.
    Korvane::CRecordScheduleMgr earlier;
    // This write goes through a manager of its own and not through the singleton the test above
    // uses, so the dialog has to find the spans by way of the database. 13:00 is put before 08:00
    // on purpose.
    earlier.GetSchedule(46)->SetDayTimes(
        {ScheduleDataToRecordingTime(Span(13, 0, 14, 0, 7)), ScheduleDataToRecordingTime(Span(8, 0, 9, 0, 7))}, 0);
    // As the device was given it then.
    ScheduleWeek week = SameEveryDay({});
    // The order is the one drawn, with one unused span at the end, so the match has to ignore both
    // the order and the filler.
    week[0] = {Span(13, 0, 14, 0, 7), Span(8, 0, 9, 0, 7), Span(0, 0, 0, 0, 7)};

    Make(258);
    EXPECT_EQ(dialog->FindMatchingTemplate(week), 46);
    dialog->SetSchedule(week);
    EXPECT_EQ(dialog->GetTemplateName(), QStringLiteral("Template01"));
}

TEST_F(ScheduleWidgetTest, AWeekEqualToNoTemplateIsTheEditableCustomWeek)
{
    Make(258);
    // Days left out of the week count as empty. A span that ends at 23:59:59 reaches the row's
    // right end: 22:00 is pixel 528, and 48 more make 576.
    dialog->SetSchedule({{0, {Span(1, 0, 2, 0, 7)}}, {4, {Span(22, 0, 23, 59, 7, 59)}}});
    EXPECT_EQ(SelectedId(), 1000);
    EXPECT_TRUE(dialog->IsEntryEditable());
    EXPECT_FALSE(Frame()->GetView(0)->IsReadOnly());
    // Editing applies to templates, so its button goes away while the Custom week is chosen;
    // Delete All is enabled instead.
    EXPECT_FALSE(Button("m_pBtnEditTemp")->isVisibleTo(dialog.get()));
    EXPECT_TRUE(Button("m_pBtnEmpty")->isEnabled());
    EXPECT_EQ(Rows(), "24+24/7 |  |  |  | 528+48/7 |  | ");

    DragOnRow(Frame()->GetRow(2), {192, 288});
    // Drawn spans stay through a look at another entry.
    Choose(0);
    EXPECT_EQ(RowText(Frame()->GetRow(2)), "0+576/7");
    Choose(1000);
    EXPECT_EQ(RowText(Frame()->GetRow(2)), "192+96/7");

    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    dialog->GetOkBtn()->click();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog->GetTemplateName(), QStringLiteral("Custom"));
    const ScheduleWeek result = dialog->GetSchedule();
    EXPECT_EQ(DayText(result.value(0)), "01:00-02:00/7");
    EXPECT_EQ(DayText(result.value(2)), "08:00-12:00/7");
    EXPECT_EQ(DayText(result.value(4)), "22:00-23:59:59/7");
    EXPECT_EQ(Frame()->GetCustomWeek().value(2).size(), 1u);
}

TEST_F(ScheduleWidgetTest, AMaximumLoweredAfterTheWeekIsShownLetsNoDayGrow)
{
    Make(258);
    std::vector<ScheduleData> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back(Span(i, 0, i, 30, 7));
    dialog->SetSchedule({{0, eight}, {1, {Span(1, 0, 2, 0, 7)}}});
    ASSERT_TRUE(dialog->IsEntryEditable());
    // Monday already has eight spans, twice the new maximum. They must survive, because the limit
    // stops new spans and does not trim those already there.
    dialog->SetMaxSegmentCount(4);

    DragOnRow(Frame()->GetRow(0), {400, 450});
    // Tuesday has one span and is still below the maximum, so this drag is accepted: pixels 400 to
    // 450 are 16:40 to 18:45.
    DragOnRow(Frame()->GetRow(1), {400, 450});
    const ScheduleWeek result = dialog->GetSchedule();
    EXPECT_EQ(result.value(0).size(), 8u);
    EXPECT_EQ(DayText(result.value(1)), "01:00-02:00/7 16:40-18:45/7");
}

TEST_F(ScheduleWidgetTest, TypeButtonsRemoveAndDeleteAllOnTheCustomWeek)
{
    Make(18);
    Choose(1000);
    // The chosen type button is told apart by its border image alone, and Continuous is the one
    // chosen at the start.
    EXPECT_EQ(Button("m_pBtnContinuous")->styleSheet(),
              QStringLiteral("border-image: url(:/images/button/button_hover.png);"));
    DragOnRow(Frame()->GetRow(0), {10, 60});
    // The click sets the type for spans drawn from now on; the span already on the row keeps type
    // 1.
    Button("m_pBtnEvent")->click();
    EXPECT_EQ(Button("m_pBtnEvent")->styleSheet(),
              QStringLiteral("border-image: url(:/images/button/button_hover.png);"));
    EXPECT_EQ(Button("m_pBtnContinuous")->styleSheet(),
              QStringLiteral("border-image: url(:/images/button/button.png);"));
    DragOnRow(Frame()->GetRow(0), {100, 150});
    Button("m_pBtnCommand")->click();
    DragOnRow(Frame()->GetRow(1), {100, 150});
    EXPECT_EQ(RowText(Frame()->GetRow(0)), "10+50/1 100+50/2");
    EXPECT_EQ(RowText(Frame()->GetRow(1)), "100+50/3");

    // Remove: the selected span of the active row. Copy to stays off outside template editing.
    EXPECT_FALSE(Button("m_pBtnRemove")->isEnabled());
    SendSceneMouse(Frame()->GetRow(0), QEvent::GraphicsSceneMousePress, QPointF(120, 7));
    SendSceneMouse(Frame()->GetRow(0), QEvent::GraphicsSceneMouseRelease, QPointF(120, 7), QPointF(120, 7));
    EXPECT_TRUE(Button("m_pBtnRemove")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnCopy")->isEnabled());
    Button("m_pBtnRemove")->click();
    EXPECT_EQ(RowText(Frame()->GetRow(0)), "10+50/1");
    // Tuesday has a span at the same place, so this shows that Remove acts on the active row only.
    EXPECT_EQ(RowText(Frame()->GetRow(1)), "100+50/3");

    Button("m_pBtnEmpty")->click();
    EXPECT_EQ(Rows(), " |  |  |  |  |  | ");

    // On a stored template nothing can be removed.
    Choose(0);
    // The day template covers the whole row, so the press does land on a span. Remove stays
    // disabled because the template is read-only, not because nothing was hit.
    SendSceneMouse(Frame()->GetRow(0), QEvent::GraphicsSceneMousePress, QPointF(120, 7));
    EXPECT_FALSE(Button("m_pBtnRemove")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnContinuous")->isEnabled());
}

TEST_F(ScheduleWidgetTest, StoredNamesReplaceTheDefaultTexts)
{
    // The "No" column counts from 1 over all groups: 48 is index 47, which is entry 3 of the group
    // that starts at 44. Both updates come before Make(), as the dialog takes the names when it is
    // built.
    TestDatabases::ExecArdel("UPDATE TCfg_RecordScheduleTemplate SET Name = 'Night shift' WHERE \"No\" = 48;");
    TestDatabases::ExecArdel("UPDATE TCfg_RecordScheduleTemplate SET Name = 'Wall' WHERE \"No\" = 45;");
    Make(258);
    EXPECT_EQ(dialog->GetTemplateNameByIndex(3), QStringLiteral("Night shift"));
    EXPECT_EQ(dialog->GetTemplateNameByIndex(0), QStringLiteral("Wall"));
    // An empty stored name falls back to the default text, and an index without an entry, such as
    // 77, gives the Custom name.
    EXPECT_EQ(dialog->GetTemplateNameByIndex(4), QStringLiteral("Template03"));
    EXPECT_EQ(dialog->GetTemplateNameByIndex(77), QStringLiteral("Custom"));
}

TEST_F(ScheduleWidgetTest, CancelAndTheCloseButtonReject)
{
    Make(258);
    dialog->show();
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    dialog->GetCancelBtn()->click();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The first rejection has hidden the dialog, so it is shown again before the close button is
    // tried. The spy goes on counting, hence 2.
    dialog->show();
    dialog->GetCloseBtn()->click();
    EXPECT_EQ(rejected.count(), 2);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ScheduleWidgetTest, CopyToCopiesTheActiveDayInTemplateEditing)
{
    Make(18);
    Choose(4);
    Button("m_pBtnEditTemp")->click();
    ASSERT_TRUE(dialog->IsTemplateEditing());
    DragOnRow(Frame()->GetRow(2), {100, 150});
    // Copy to needs an active day, so the new span is pressed and released once more before the
    // button is checked.
    SendSceneMouse(Frame()->GetRow(2), QEvent::GraphicsSceneMousePress, QPointF(120, 7));
    SendSceneMouse(Frame()->GetRow(2), QEvent::GraphicsSceneMouseRelease, QPointF(120, 7), QPointF(120, 7));
    ASSERT_TRUE(Button("m_pBtnCopy")->isEnabled());

    Button("m_pBtnCopy")->click();
    ScheduleDaySelect* popup = dialog->GetDaySelect();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    CPushButton* copy = Button("m_pBtnCopy");
    // At the button's bottom-left corner (the platform may shift a pop-up by its frame).
    EXPECT_LE((popup->geometry().topLeft() - copy->mapToGlobal(QPoint(0, copy->height()))).manhattanLength(), 4);
    // The boxes pick the target days. Monday and Sunday are rows 0 and 6, and the source,
    // Wednesday, keeps its own span.
    popup->findChild<QCheckBox*>(QStringLiteral("pMonChkBox"))->setChecked(true);
    popup->findChild<QCheckBox*>(QStringLiteral("pSunChkBox"))->setChecked(true);
    popup->findChild<CPushButton*>(QStringLiteral("pOkBtn"))->click();
    EXPECT_EQ(Rows(), "100+50/1 |  | 100+50/1 |  |  |  | 100+50/1");
    // A copied day counts as changed just like one drawn by hand.
    EXPECT_TRUE(Frame()->GetRow(0)->IsModified());

    // The same pop-up comes back.
    Button("m_pBtnCopy")->click();
    EXPECT_EQ(dialog->GetDaySelect(), popup);
}

TEST_F(ScheduleWidgetTest, ChineseTexts)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    // Installed before Make(), so that the dialog already finds the translation when it sets its
    // texts.
    QCoreApplication::installTranslator(&translator);
    Make(514, true);
    EXPECT_EQ(dialog->GetTitle(), QStringLiteral("模板选择"));
    EXPECT_EQ(dialog->GetEntry(0)->GetText(), QStringLiteral("全天模板"));
    EXPECT_EQ(dialog->GetEntry(3)->GetText(), QStringLiteral("模板01"));
    EXPECT_EQ(dialog->GetEntry(1000)->GetText(), QStringLiteral("自定义"));
    EXPECT_EQ(Button("m_pBtnContinuous")->text(), QStringLiteral("定时抓图"));
    EXPECT_EQ(Button("m_pBtnCommand")->text(), QStringLiteral("命令"));
    EXPECT_EQ(Button("m_pBtnEditTemp")->text(), QStringLiteral("编辑"));
    // Day 7 exists only because the dialog was made with the holiday row.
    EXPECT_EQ(Frame()->GetDayButton(7)->text(), QStringLiteral("假日"));
    Choose(4);
    Button("m_pBtnEditTemp")->click();
    EXPECT_EQ(dialog->GetOkBtn()->text(), QStringLiteral("保存"));
    // The other tests compare English texts, so the translator must not stay installed.
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(ScheduleWidgetTest, ScreenshotOfTheEditor)
{
    Make(18, true);
    // Day 6 is left out and stays empty, while day 7 fills the holiday row. The mix of types puts
    // several colours into the picture.
    ScheduleWeek week;
    week.insert(0, {Span(0, 0, 6, 0, 1), Span(8, 0, 12, 0, 2), Span(13, 30, 18, 0, 3)});
    week.insert(1, {Span(8, 0, 18, 0, 1)});
    week.insert(2, {Span(6, 0, 9, 30, 2), Span(20, 0, 23, 59, 8, 59)});
    week.insert(3, {Span(0, 0, 23, 59, 1, 59)});
    week.insert(4, {Span(7, 0, 11, 0, 3), Span(11, 0, 15, 0, 1), Span(15, 0, 19, 0, 2)});
    week.insert(5, {Span(10, 0, 16, 0, 4)});
    week.insert(7, {Span(9, 0, 17, 0, 2)});
    dialog->SetSchedule(week);
    dialog->move(0, 0);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Touch a span: its row is active, its outline and the time hint show.
    ScheduleDayScene* wednesday = Frame()->GetRow(2);
    // SendSceneMouse passes the scene point on as the screen position. The press is built by hand
    // here to carry the real position on the screen. Pixel 180 is 07:30, inside the span from
    // 06:00 to 09:30.
    const QPoint inside = Frame()->GetView(2)->mapToGlobal(Frame()->GetView(2)->mapFromScene(QPointF(180, 7)));
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(QPointF(180, 7));
    press.setScreenPos(inside);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    QApplication::sendEvent(wednesday, &press);
    SendSceneMouse(wednesday, QEvent::GraphicsSceneMouseRelease, QPointF(180, 7), QPointF(180, 7));
    ASSERT_TRUE(wednesday->IsActive());
    ASSERT_EQ(Frame()->GetTimeHint()->text(), QStringLiteral("06:00-09:30"));
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();

    const QString dir = qEnvironmentVariableIsSet("VISTREL_ARTIFACT_DIR")
                            ? ArtifactDir()
                            : QStringLiteral(VISTREL_BINARY_DIR "/screenshots");
    // mkpath also succeeds when the directory exists. Its result is not looked at, since a missing
    // directory makes the save below fail.
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/ScheduleWidget.png");
    const QImage image = dialog->grab().toImage();
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    // grab() returns device pixels, so this size holds for a device pixel ratio of 1.
    EXPECT_EQ(image.size(), QSize(885, 570));
    // The spans are painted in their types' colours.
    const QPoint monday = Frame()->GetView(0)->mapTo(dialog.get(), QPoint(200, 7));
    // Pixel 200 on the Monday row is 08:20, inside the span from 08:00 to 12:00, so this is the
    // colour of type 2.
    EXPECT_EQ(image.pixelColor(monday), QColor(197, 113, 43));
    std::cout << "screenshot: " << path.toStdString() << std::endl;
}

}  // namespace
