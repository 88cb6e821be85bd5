// Template editing in the schedule editor: renaming with its name checks, redrawing
// the numbered templates, Save and Cancel, and a store that refuses a write.
#include "DatabaseTest.h"
#include "ScheduleTestSupport.h"

#include "foundation/CSingleton.h"
#include "foundation/schedule/CRecordSchedule.h"
#include "foundation/schedule/CRecordScheduleMgr.h"
#include "widgets/CGraphicsView.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CLineEdit.h"
#include "widgets/CPushButton.h"
#include "widgets/CRadioEditComb.h"
#include "widgets/CToolTip.h"
#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleFrame.h"
#include "widgets/ScheduleWidget.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

// The record group (mode 16 with bit 2): entries 0..2 are fixed, 3..10 "Template01" .. "Template08".
class ScheduleTemplateEditTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes before the dialog is built, because a new dialog takes its
        // template names from the database. The Custom week gets a Monday span from 01:00 to
        // 02:00, which a 576-pixel row shows as "24+24/1", at 24 pixels an hour.
        DatabaseTest::SetUp();
        dialog = std::make_unique<ScheduleWidget>(18, nullptr);
        dialog->GetScheduleFrame()->SetCustomWeek({{0, {Span(1, 0, 2, 0)}}});
    }
    // The name checks read their message through the static CToolTip::text(), so a tip left
    // showing would still be there for the next test to read.
    void TearDown() override { CToolTip::hideText(); }

    ScheduleFrame* Frame() const { return dialog->GetScheduleFrame(); }
    void Choose(int id) { dialog->GetEntry(id)->GetRadioButton()->click(); }
    void Edit() { dialog->findChild<CPushButton*>(QStringLiteral("m_pBtnEditTemp"))->click(); }
    // One button has two roles: during template editing it reads "Save" and ends the editing, at
    // other times it reads "OK" and the same click accepts the dialog.
    void Save() { dialog->GetOkBtn()->click(); }
    void Cancel() { dialog->GetCancelBtn()->click(); }

    // Types a new name into an entry's line and ends the edit with Return.
    void Rename(int id, const QString& name)
    {
        CLineEdit* line = dialog->GetEntry(id)->GetLineEdit();
        // A failed ASSERT leaves only this helper, and the calling test runs on. isVisibleTo()
        // asks whether the line would show along with the dialog, so the dialog need not be on
        // screen.
        ASSERT_TRUE(line->isVisibleTo(dialog.get())) << id;
        // Emptying the line first matters for the name "": keyClicks then types nothing, and
        // without the Delete the old name would stay.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, name);
        QTest::keyClick(line, Qt::Key_Return);
        ASSERT_EQ(dialog->GetEntry(id)->GetText(), name);
    }

    static std::string StoredName(int templateNo)
    {
        return TestDatabases::QueryArdelText(
            "SELECT Name FROM TCfg_RecordScheduleTemplate WHERE \"No\" = " + std::to_string(templateNo) + ";");
    }
    // Gives "No=Name" pairs in number order and skips templates whose stored name is empty, so ""
    // means that no template has a name of its own. The numbers are one above the entry ids in
    // this group: renaming entry 7 to "Weekend" gives "8=Weekend".
    static std::string NamedTemplates()
    {
        return TestDatabases::QueryArdelText(
            "SELECT coalesce(group_concat(\"No\" || '=' || Name, ' '), '') FROM (SELECT * FROM "
            "TCfg_RecordScheduleTemplate WHERE Name <> '' ORDER BY \"No\");");
    }
    // Serves as a mark taken before an action, above which WrittenAfter() then looks for rows.
    // coalesce turns the NULL of an empty table into 0.
    static long long MaxLsh()
    {
        return TestDatabases::QueryArdelInt("SELECT coalesce(MAX(LSH), 0) FROM TCfg_RecordingTime;");
    }
    // Lists template number and day of the span rows above the mark, so "5/0" is the Monday of
    // entry 4. DISTINCT folds several spans of one day into one item, and a day stored without
    // spans has no row and does not appear.
    static std::string WrittenAfter(long long lsh)
    {
        return TestDatabases::QueryArdelText(
            "SELECT coalesce(group_concat(w, ' '), '') FROM (SELECT DISTINCT s.TemplateNo || '/' || s.DayOfWeek AS w "
            "FROM TCfg_RecordingTime t JOIN TCfg_RecordSchedule s ON t.RecordScheduleLSH = s.LSH WHERE t.LSH > " +
            std::to_string(lsh) + " ORDER BY s.TemplateNo, s.DayOfWeek);");
    }

    // A missing or hidden notice gives a null string, so a comparison with an expected message
    // fails cleanly instead of reading through a null pointer.
    QString Notice() const
    {
        auto* notice = dialog->findChild<CInformationDlg*>();
        return notice && notice->isVisible() ? notice->GetBrowser()->toPlainText() : QString();
    }

    std::unique_ptr<ScheduleWidget> dialog;
};

TEST_F(ScheduleTemplateEditTest, EnteringAndLeavingWithoutChangesWritesNothing)
{
    const long long before = MaxLsh();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    Choose(4);
    Edit();
    EXPECT_TRUE(dialog->IsTemplateEditing());
    EXPECT_EQ(dialog->GetTitle(), QStringLiteral("Templates Edit"));
    EXPECT_EQ(dialog->GetOkBtn()->text(), QStringLiteral("Save"));
    // The three fixed entries and Custom go into a different mode from the numbered ones. After
    // Save all of them must be back in mode 1.
    for (CRadioEditComb* entry : dialog->GetEntries()) {
        const int id = entry->GetId();
        EXPECT_EQ(entry->GetMode(), id < 3 || id == 1000 ? 3 : 2) << id;
    }
    EXPECT_TRUE(dialog->IsEntryEditable());
    EXPECT_FALSE(Frame()->GetView(0)->IsReadOnly());
    EXPECT_EQ(dialog->GetEntry(4)->styleSheet(), QStringLiteral("QFrame{background-color: rgb(127, 127, 127);}"));

    // The fixed templates cannot be chosen for editing; another numbered one can.
    Choose(5);
    EXPECT_EQ(dialog->GetCurrentEntry(), 5);

    Save();
    EXPECT_FALSE(dialog->IsTemplateEditing());
    EXPECT_EQ(dialog->GetTitle(), QStringLiteral("Templates Select"));
    EXPECT_EQ(dialog->GetOkBtn()->text(), QStringLiteral("OK"));
    // Save does not close the dialog.
    EXPECT_TRUE(finished.isEmpty());
    for (CRadioEditComb* entry : dialog->GetEntries())
        EXPECT_EQ(entry->GetMode(), 1);
    EXPECT_FALSE(dialog->IsEntryEditable());

    Edit();
    Cancel();
    EXPECT_FALSE(dialog->IsTemplateEditing());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(MaxLsh(), before);
    EXPECT_EQ(NamedTemplates(), "");
}

TEST_F(ScheduleTemplateEditTest, NameChecks)
{
    Choose(5);
    Edit();
    const QString symbols = QStringLiteral("Template name cannot contain the following symbols: ' \\ / : * ? \" < > |");
    // The taken names come from a fixed template, the Custom entry and a numbered template that
    // still shows its default text, so the check must look at the texts on display and not just at
    // stored names.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Day Template", "Template name already exist."}, {"Custom", "Template name already exist."},
        {"Template01", "Template name already exist."},   {"   ", "Template name cannot be empty."},
        {"", "Template name cannot be empty."},
    };
    for (const auto& c : cases) {
        Rename(5, QString::fromUtf8(c.name));
        Save();
        EXPECT_TRUE(dialog->IsTemplateEditing()) << c.name;
        EXPECT_EQ(CToolTip::text(), QString::fromLatin1(c.message)) << c.name;
        // Without this a later pass could succeed on the message left over from the one before.
        CToolTip::hideText();
    }
    // Every refused character, and the message names all of them.
    for (QChar refused : QStringLiteral("'\\/:*?\"<>|")) {
        Rename(5, QStringLiteral("Night") + refused + QStringLiteral("shift"));
        Save();
        EXPECT_TRUE(dialog->IsTemplateEditing()) << QString(refused).toStdString();
        EXPECT_EQ(CToolTip::text(), symbols);
        EXPECT_TRUE(symbols.contains(refused));
        CToolTip::hideText();
    }
    // All fifteen refused saves above, five names and ten characters, must have left the store
    // untouched.
    EXPECT_EQ(NamedTemplates(), "");

    // Only whole texts are compared: a trailing blank makes another name.
    Rename(5, QStringLiteral("Template03 "));
    Save();
    EXPECT_FALSE(dialog->IsTemplateEditing());
    EXPECT_EQ(NamedTemplates(), "6=Template03 ");
}

TEST_F(ScheduleTemplateEditTest, TwoEntriesCannotTakeOneNameButTwoNamesCanSwap)
{
    Choose(4);
    Edit();
    // Neither name clashes with an existing one; the two edits clash only with each other, so the
    // check has to compare the names as edited.
    Rename(4, QStringLiteral("Night"));
    Rename(5, QStringLiteral("Night"));
    Save();
    EXPECT_TRUE(dialog->IsTemplateEditing());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Template name already exist."));
    EXPECT_EQ(NamedTemplates(), "");

    // Each entry takes the default name the other has just given up. Comparing with the names from
    // before the edit would refuse this.
    Rename(4, QStringLiteral("Template03"));
    Rename(5, QStringLiteral("Template02"));
    Save();
    EXPECT_FALSE(dialog->IsTemplateEditing());
    EXPECT_EQ(NamedTemplates(), "5=Template03 6=Template02");
    EXPECT_EQ(dialog->GetTemplateNameByIndex(4), QStringLiteral("Template03"));

    // A fresh dialog shows the stored names.
    ScheduleWidget again(18, nullptr);
    EXPECT_EQ(again.GetTemplateNameByIndex(5), QStringLiteral("Template02"));
}

TEST_F(ScheduleTemplateEditTest, SaveWritesOnlyTheChangedTemplatesDaysAndNames)
{
    const long long before = MaxLsh();
    Choose(4);
    Edit();
    DragOnRow(Frame()->GetRow(0), {192, 288});
    Rename(7, QStringLiteral("Weekend"));
    // Looking at another template keeps the drawn spans in the cache.
    Choose(6);
    EXPECT_EQ(RowText(Frame()->GetRow(0)), "");
    Choose(4);
    EXPECT_EQ(RowText(Frame()->GetRow(0)), "192+96/1");

    Save();
    EXPECT_FALSE(dialog->IsTemplateEditing());
    // Entry 7 was only renamed and entry 6 only looked at, so neither may have its spans written
    // again.
    EXPECT_EQ(WrittenAfter(before), "5/0");
    // The store keeps an inclusive end: a span drawn up to 12:00 (pixel 288) is written as
    // 11:59:59. Its type differs as well, 1 on the row and 0 in the table.
    EXPECT_EQ(TestDatabases::QueryArdelText(
                  "SELECT group_concat(BeginTime || '-' || EndTime || '/' || RecordType) FROM TCfg_RecordingTime t "
                  "JOIN TCfg_RecordSchedule s ON t.RecordScheduleLSH = s.LSH WHERE s.TemplateNo = 5;"),
              "08:00:00-11:59:59/0");
    EXPECT_EQ(NamedTemplates(), "8=Weekend");
    EXPECT_EQ(RowText(Frame()->GetRow(0)), "192+96/1");
    EXPECT_TRUE(Frame()->GetView(0)->IsReadOnly());

    // A week equal to the edited template now opens on it.
    ScheduleWidget again(18, nullptr);
    again.SetSchedule({{0, {Span(8, 0, 12, 0, 1)}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}});
    EXPECT_EQ(again.GetTemplateName(), QStringLiteral("Template02"));
}

TEST_F(ScheduleTemplateEditTest, ATemplateDrawnOutOfOrderIsStoredAsTheStoreReadsItBack)
{
    Choose(4);
    Edit();
    // Pixels 312 to 336 are 13:00 to 14:00 and 192 to 216 are 08:00 to 09:00, so the later span is
    // drawn first.
    DragOnRow(Frame()->GetRow(0), {312, 336});
    DragOnRow(Frame()->GetRow(0), {192, 216});
    Save();
    ASSERT_FALSE(dialog->IsTemplateEditing());
    const ScheduleWeek drawn = dialog->GetSchedule();
    ASSERT_EQ(DayText(drawn.value(0)), "13:00-14:00/1 08:00-09:00/1");

    // What the store holds now is what it reads at the next start.
    std::vector<Korvane::CRecordingTime> now;
    std::vector<Korvane::CRecordingTime> later;
    Korvane::CSingleton<Korvane::CRecordScheduleMgr>::GetInstance()->GetSchedule(4)->GetDayTimes(now, 0);
    // A second manager loads the templates afresh, while the singleton holds what Save left in
    // memory. Equal vectors mean that both have the spans in the same order.
    Korvane::CRecordScheduleMgr next;
    next.GetSchedule(4)->GetDayTimes(later, 0);
    EXPECT_TRUE(now == later);
    // The week matches in the order drawn and in the order read back.
    ScheduleWeek byStart = drawn;
    byStart[0] = {drawn.value(0)[1], drawn.value(0)[0]};
    EXPECT_EQ(dialog->FindMatchingTemplate(drawn), 4);
    EXPECT_EQ(dialog->FindMatchingTemplate(byStart), 4);
}

TEST_F(ScheduleTemplateEditTest, CancelRestoresTheSpansAndTheNames)
{
    const long long before = MaxLsh();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    Choose(1000);
    DragOnRow(Frame()->GetRow(3), {300, 350});
    Choose(4);
    Edit();
    DragOnRow(Frame()->GetRow(0), {192, 288});
    // One rename is on an entry that is not being edited at the moment and one on the current
    // entry; Cancel has to undo both.
    Rename(6, QStringLiteral("Night"));
    Rename(4, QStringLiteral("Day shift"));

    Cancel();
    EXPECT_FALSE(dialog->IsTemplateEditing());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(dialog->GetTemplateNameByIndex(4), QStringLiteral("Template02"));
    EXPECT_EQ(dialog->GetTemplateNameByIndex(6), QStringLiteral("Template04"));
    EXPECT_EQ(dialog->GetCurrentEntry(), 4);
    EXPECT_EQ(RowText(Frame()->GetRow(0)), "");
    EXPECT_EQ(MaxLsh(), before);
    EXPECT_EQ(NamedTemplates(), "");
    // The Custom week as it was when editing began: the week given and what was drawn on it.
    Choose(1000);
    EXPECT_EQ(RowText(Frame()->GetRow(0)), "24+24/1");
    EXPECT_EQ(RowText(Frame()->GetRow(3)), "300+50/1");
}

TEST_F(ScheduleTemplateEditTest, CancelGivesTheCustomWeekBackAsItWasWhenEditingBegan)
{
    Choose(1000);
    DragOnRow(Frame()->GetRow(3), {300, 350});
    // click() also works on a hidden button, so this step does not depend on the Edit button being
    // shown for the Custom entry.
    Edit();
    ASSERT_TRUE(dialog->IsEntryEditable());
    DragOnRow(Frame()->GetRow(5), {100, 150});
    Cancel();
    EXPECT_EQ(dialog->GetCurrentEntry(), 1000);
    EXPECT_EQ(RowText(Frame()->GetRow(3)), "300+50/1");
    EXPECT_EQ(RowText(Frame()->GetRow(5)), "");
    // And again after a look at a template.
    Choose(0);
    // Going away and back fills the rows again, which shows that the remembered Custom week was
    // restored and not just the rows on display.
    Choose(1000);
    EXPECT_EQ(RowText(Frame()->GetRow(3)), "300+50/1");
    EXPECT_EQ(RowText(Frame()->GetRow(5)), "");

    // Editing is over, so this click is "OK" and closes the dialog.
    Save();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const ScheduleWeek result = dialog->GetSchedule();
    EXPECT_EQ(DayText(result.value(0)), "01:00-02:00/1");
    // At 2.5 minutes a pixel, 300 is minute 750 or 12:30, and 350 is minute 875 or 14:35.
    EXPECT_EQ(DayText(result.value(3)), "12:30-14:35/1");
    EXPECT_EQ(DayText(result.value(5)), "");
}

TEST_F(ScheduleTemplateEditTest, ATemplateTheStoreCannotWriteIsReportedAndEditingGoesOn)
{
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    Choose(4);
    Edit();
    DragOnRow(Frame()->GetRow(1), {100, 150});
    Rename(8, QStringLiteral("Late"));
    // The trigger refuses span rows of template number 5 only, which is entry 4. The new name of
    // entry 8 is not blocked by it, yet it must stay unwritten while the spans fail.
    TestDatabases::ExecArdel(
        "CREATE TRIGGER Refuse BEFORE INSERT ON TCfg_RecordingTime WHEN NEW.RecordScheduleLSH IN (SELECT LSH FROM "
        "TCfg_RecordSchedule WHERE TemplateNo = 5) BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    Save();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->IsTemplateEditing());
    EXPECT_EQ(dialog->GetTitle(), QStringLiteral("Templates Edit"));
    EXPECT_EQ(Notice(), QStringLiteral("The template \"Template02\" could not be saved."));
    EXPECT_EQ(dialog->GetTemplateNameByIndex(8), QStringLiteral("Late"));
    EXPECT_EQ(RowText(Frame()->GetRow(1)), "100+50/1");
    // The template has to stay marked as changed, or the next Save would skip its spans.
    EXPECT_TRUE(Frame()->IsTemplateDirty(4));
    EXPECT_EQ(NamedTemplates(), "");

    // A name the store refuses is reported the same way; the spans went through.
    TestDatabases::ExecArdel("DROP TRIGGER Refuse;");
    TestDatabases::ExecArdel(
        "CREATE TRIGGER RefuseName BEFORE UPDATE ON TCfg_RecordScheduleTemplate BEGIN SELECT RAISE(ABORT, "
        "'refused'); END;");
    Save();
    EXPECT_TRUE(dialog->IsTemplateEditing());
    EXPECT_EQ(Notice(), QStringLiteral("The template \"Late\" could not be saved."));
    // The spans were stored this time, so their mark is gone although the name failed and editing
    // goes on.
    EXPECT_FALSE(Frame()->IsTemplateDirty(4));
    EXPECT_EQ(NamedTemplates(), "");

    TestDatabases::ExecArdel("DROP TRIGGER RefuseName;");
    Save();
    EXPECT_FALSE(dialog->IsTemplateEditing());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(NamedTemplates(), "9=Late");
    // Three saves were tried, and the day still holds a single span: the retries do not pile up
    // rows.
    EXPECT_EQ(TestDatabases::QueryArdelInt("SELECT COUNT(*) FROM TCfg_RecordingTime t JOIN TCfg_RecordSchedule s ON "
                                           "t.RecordScheduleLSH = s.LSH WHERE s.TemplateNo = 5;"),
              1);

    // The title bar's close button still rejects during editing.
    Edit();
    dialog->GetCloseBtn()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

}  // namespace
