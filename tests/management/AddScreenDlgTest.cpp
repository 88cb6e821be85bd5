// The big-screen add and modify dialog: its two modes, the checks in their order, and what an
// accepted add or modify stores through the control centre.
#include "DecoderDialogsTestSupport.h"
#include "WallTestRows.h"

#include "data/ScreenBackGroundDataProcess.h"
#include "devices/CScreenBackGroundMgr.h"
#include "foundation/Functional.h"
#include "management/AddScreenDlg.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "widgets/CPushButton.h"
#include "widgets/CToolTip.h"
#include "widgets/CValidateLineEdit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <set>

namespace {

// A dialog works on a record that the test owns and hands over by pointer. An accepted dialog
// writes its values there, a refused one leaves it alone, so the tests declare the record before
// the dialog and compare it afterwards.
class AddScreenDlgTest : public WallTestRows::WallFixture {
protected:
    void TearDown() override
    {
        // The tip is shared by all dialogs, so one left showing could be read by the next test.
        CToolTip::hideText();
        WallFixture::TearDown();
    }

    // A screen stored and built as at start-up; its key.
    static int StoredScreen(const char* name, int rows, int columns)
    {
        tagMatrixBackGround record;
        CopyToField(record.szBackgroundName, name);
        record.uRow = rows;
        record.uColumn = columns;
        CTvwallCtrlCenter::GetInstance()->AddScreenBackGround(record);
        // The control centre writes the new key into the record; a fresh record holds -1. EXPECT
        // is used because a googletest ASSERT cannot return from a function with a result.
        EXPECT_GE(record.uLsh, 1);
        return record.uLsh;
    }
    static tagMatrixBackGround StoredRecord(int lsh)
    {
        tagMatrixBackGround record;
        EXPECT_TRUE(CScreenBackGroundMgr::GetInstance()->FindByLsh(lsh, record));
        return record;
    }
    static std::vector<tagMatrixBackGround> Rows()
    {
        // Read from the table, while StoredRecord asks the manager, so the two can be compared.
        std::vector<tagMatrixBackGround> rows;
        ScreenBackGroundDataProcess::GetAllBackGrounds(rows);
        return rows;
    }

    static QLineEdit* Name(AddScreenDlg& d) { return d.findChild<QLineEdit*>("m_pEditName"); }
    static QLineEdit* RowEdit(AddScreenDlg& d) { return d.findChild<QLineEdit*>("m_plineEditRow"); }
    static QLineEdit* ColumnEdit(AddScreenDlg& d) { return d.findChild<QLineEdit*>("m_plineEditColumn"); }
    static QCheckBox* InputConfig(AddScreenDlg& d) { return d.findChild<QCheckBox*>("m_pcheckBox_InputConfig"); }
    // Puts whole texts in with setText. What the fields do with single key presses is tested in
    // FieldsRefuseWhatCannotBeStored.
    static void Fill(AddScreenDlg& d, const QString& name, const QString& rows, const QString& columns)
    {
        Name(d)->setText(name);
        RowEdit(d)->setText(rows);
        ColumnEdit(d)->setText(columns);
    }
};

TEST_F(AddScreenDlgTest, ModesOpenEmptyOrFilled)
{
    tagMatrixBackGround record;
    CopyToField(record.szBackgroundName, "Hall");
    // A fully filled record serves both dialogs: add mode must ignore its values, modify mode must
    // show them.
    record.uLsh = 4;
    record.uRow = 4;
    record.uColumn = 16;

    AddScreenDlg add(&record);
    EXPECT_EQ(add.GetTitle(), QStringLiteral("Screen Info"));
    ASSERT_TRUE(add.SetMode(AddScreenDlg::enumAddMode));
    EXPECT_EQ(add.GetTitle(), QStringLiteral("Add Screen Info"));
    EXPECT_TRUE(Name(add)->text().isEmpty());
    EXPECT_TRUE(RowEdit(add)->text().isEmpty());
    EXPECT_TRUE(ColumnEdit(add)->text().isEmpty());
    EXPECT_TRUE(add.IsInputConfig());
    EXPECT_EQ(add.size(), QSize(325, 240));
    EXPECT_NE(qobject_cast<CValidateLineEdit*>(Name(add)), nullptr);
    // Two digits are enough for the largest value, 16.
    EXPECT_EQ(RowEdit(add)->maxLength(), 2);
    EXPECT_EQ(ColumnEdit(add)->toolTip(), QStringLiteral("Column ranges from 1 to 16"));

    AddScreenDlg modify(&record);
    ASSERT_TRUE(modify.SetMode(AddScreenDlg::enumModifyMode));
    EXPECT_EQ(modify.GetTitle(), QStringLiteral("Modify Screen Info"));
    EXPECT_EQ(Name(modify)->text(), QStringLiteral("Hall"));
    EXPECT_EQ(RowEdit(modify)->text(), QStringLiteral("4"));
    EXPECT_EQ(ColumnEdit(modify)->text(), QStringLiteral("16"));
    EXPECT_FALSE(modify.IsInputConfig());
}

TEST_F(AddScreenDlgTest, EachCheckRefusesWithItsMessageInOrder)
{
    StoredScreen("Hall", 2, 2);
    struct Case {
        const char* name;
        const char* rows;
        const char* columns;
        const char* message;
        const char* field;
    };
    // A check that runs out of order shows as a wrong message: "0" for both rows and columns must
    // report the rows. The name "hall" gets past the duplicate check although "Hall" exists, so
    // names are compared with case, and the empty row number is what fails.
    const Case cases[] = {
        {"   ", "2", "2", "Nick name cannot be empty.", "m_pEditName"},
        {"Bob's", "2", "2", "Nick name cannot contain the following symbol (').", "m_pEditName"},
        {"Hall", "2", "2", "This nick name already exist.", "m_pEditName"},
        {"hall", "", "2", "Row No. ranges from 1 to 16.", "m_plineEditRow"},
        {"New", "0", "2", "Row No. ranges from 1 to 16.", "m_plineEditRow"},
        {"New", "0", "0", "Row No. ranges from 1 to 16.", "m_plineEditRow"},
        {"New", "2", "", "Column No. ranges from 1 to 16.", "m_plineEditColumn"},
        {"New", "2", "0", "Column No. ranges from 1 to 16.", "m_plineEditColumn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        tagMatrixBackGround record;
        AddScreenDlg dialog(&record);
        dialog.SetMode(AddScreenDlg::enumAddMode);
        // The dialog has to be shown, because the checks below ask whether it is still visible and
        // which field has the focus.
        dialog.show();
        Fill(dialog, QString::fromUtf8(c.name), QString::fromLatin1(c.rows), QString::fromLatin1(c.columns));
        // Several neighbouring cases expect the same message, so an old tip has to go before the
        // click.
        CToolTip::hideText();
        dialog.GetOkBtn()->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(CToolTip::text(), QString::fromUtf8(c.message));
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromLatin1(c.field));
        // Key, rows and name still have the values of a new record, so a refused form wrote
        // nothing back.
        EXPECT_EQ(record.uLsh, -1);
        EXPECT_EQ(record.uRow, 0);
        EXPECT_STREQ(record.szBackgroundName, "");
    }
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(AddScreenDlgTest, AcceptedAddStoresTheTrimmedNameAndBuildsTheCells)
{
    tagMatrixBackGround record;
    AddScreenDlg dialog(&record);
    dialog.SetMode(AddScreenDlg::enumAddMode);
    Fill(dialog, QStringLiteral("  Lobby  "), QStringLiteral("2"), QStringLiteral("3"));
    // Return runs the same checks as OK.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    ASSERT_GE(record.uLsh, 1);
    EXPECT_STREQ(record.szBackgroundName, "Lobby");
    const std::vector<tagMatrixBackGround> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].uLsh, record.uLsh);
    EXPECT_STREQ(rows[0].szBackgroundName, "Lobby");
    EXPECT_EQ(rows[0].uRow, 2);
    EXPECT_EQ(rows[0].uColumn, 3);
    const std::vector<MONITORINFO_ID> ids = WallTestRows::MonitorsOfScreen(record.uLsh);
    // 2 rows by 3 columns give 6 monitors, one for each cell.
    EXPECT_EQ(ids.size(), 6u);
    for (const MONITORINFO_ID& id : ids)
        EXPECT_EQ(id.enumInfoType, nameMonitorInfoData::enumNormalMonitor);
}

TEST_F(AddScreenDlgTest, ModifyKeepsItsOwnNameAndGrowsTheScreen)
{
    const int lobby = StoredScreen("Lobby", 2, 2);
    StoredScreen("Hall", 1, 1);
    const std::vector<MONITORINFO_ID> before = WallTestRows::MonitorsOfScreen(lobby);
    ASSERT_EQ(before.size(), 4u);

    tagMatrixBackGround record = StoredRecord(lobby);
    {
        // Another screen's name is refused.
        AddScreenDlg dialog(&record);
        dialog.SetMode(AddScreenDlg::enumModifyMode);
        Name(dialog)->setText(QStringLiteral("Hall"));
        dialog.GetOkBtn()->click();
        // The same record opens the next dialog. If this refusal had written "Hall" into it, the
        // second dialog would start with the wrong name.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(CToolTip::text(), QStringLiteral("This nick name already exist."));
    }
    AddScreenDlg dialog(&record);
    dialog.SetMode(AddScreenDlg::enumModifyMode);
    // The name field still says "Lobby", which is in the table already. It must not count as a
    // duplicate of itself.
    ColumnEdit(dialog)->setText(QStringLiteral("3"));
    dialog.GetOkBtn()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(record.uColumn, 3);

    const tagMatrixBackGround stored = StoredRecord(lobby);
    EXPECT_STREQ(stored.szBackgroundName, "Lobby");
    EXPECT_EQ(stored.uColumn, 3);
    const std::vector<MONITORINFO_ID> after = WallTestRows::MonitorsOfScreen(lobby);
    // The screen grows from 2 by 2 to 2 by 3, so 4 monitors become 6.
    ASSERT_EQ(after.size(), 6u);
    // Exactly two new monitors, the old four kept.
    const std::set<int32_t> old = {before[0].iInfoID, before[1].iInfoID, before[2].iInfoID, before[3].iInfoID};
    int fresh = 0;
    // Counts the IDs that were not there before. Rebuilding the whole screen would give the right
    // total of 6 but new IDs for the old cells.
    for (const MONITORINFO_ID& id : after)
        fresh += old.count(id.iInfoID) ? 0 : 1;
    EXPECT_EQ(fresh, 2);
}

TEST_F(AddScreenDlgTest, AModifyWhoseRowCannotBeWrittenStaysOpenAndKeepsTheScreen)
{
    const int lobby = StoredScreen("Lobby", 2, 2);
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER keep BEFORE UPDATE ON TInfo_ScreenBackGround "
        "BEGIN SELECT RAISE(ABORT, 'no'); END;");
    tagMatrixBackGround record = StoredRecord(lobby);
    AddScreenDlg dialog(&record);
    dialog.SetMode(AddScreenDlg::enumModifyMode);
    ColumnEdit(dialog)->setText(QStringLiteral("3"));
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(decoderdialogs::NoticeText(), QStringLiteral("Failed to save the screen."));
    // Column is an SQL keyword, hence the quotes. The row, the manager's record and the monitors
    // are checked one after another, since the failed write must leave all three at 2 by 2.
    EXPECT_EQ(TestDatabases::QueryResourceSysInt(
                  "SELECT \"Column\" FROM TInfo_ScreenBackGround WHERE LSH = " + std::to_string(lobby) + ";"),
              2);
    tagMatrixBackGround held;
    ASSERT_TRUE(CScreenBackGroundMgr::GetInstance()->FindByLsh(lobby, held));
    EXPECT_EQ(held.uColumn, 2);
    EXPECT_EQ(WallTestRows::MonitorsOfScreen(lobby).size(), 4u);
}

TEST_F(AddScreenDlgTest, FieldsRefuseWhatCannotBeStored)
{
    tagMatrixBackGround record;
    AddScreenDlg dialog(&record);
    dialog.SetMode(AddScreenDlg::enumAddMode);
    dialog.show();
    // Typed key by key: "1" is taken, "7" would make 17, above the limit of 16, and is refused, so
    // "1" remains.
    QTest::keyClicks(RowEdit(dialog), QStringLiteral("17"));
    EXPECT_EQ(RowEdit(dialog)->text(), QStringLiteral("1"));
    QTest::keyClicks(Name(dialog), QString(40, QLatin1Char('n')));
    // 40 characters were typed and the field stops at 32.
    EXPECT_EQ(Name(dialog)->text().size(), 32);
    // A refused character leaves the earlier text.
    QTest::keyClicks(Name(dialog), QStringLiteral("/"));
    EXPECT_EQ(Name(dialog)->text().size(), 32);

    // Escape does nothing; Cancel leaves the record untouched.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Visibility is checked here because the result would be 0 either way: QDialog::Rejected has
    // the same value as a dialog still open.
    EXPECT_TRUE(dialog.isVisible());
    dialog.GetCancelBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(record.uLsh, -1);
    EXPECT_STREQ(record.szBackgroundName, "");
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
