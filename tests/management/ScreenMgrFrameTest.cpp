// The screen management page: its table and buttons, the right, and what adding, modifying,
// configuring and removing screens store, report to the operation log and refresh.
#include "DecoderDialogsTestSupport.h"
#include "ModelRegistryTestSupport.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/DECRCCDecoderMgr.h"
#include "management/CScreenCfgDlg.h"
#include "management/CScreenMgrFrame.h"
#include "management/IDisplayRefresh.h"
#include "management/ManagementTableModels.h"
#include "management/ScreenModel.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/control/IManagementTableModels.h"
#include "tvwall/trees/ModelManager.h"
#include "widgets/CPushButton.h"
#include "widgets/CTreeView.h"
#include "widgets/TreeView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTranslator>

using namespace nameMonitorInfoData;
using namespace wallctrl;
using decoderdialogs::NoticeText;

namespace {

// The operation log as the host would receive it.
class CRecordedLog : public IHostWallServices {
public:
    // The log is the fixture's member m_log, so this port is installed when the test object is
    // built, before SetUp runs, and removed when that object goes, after TearDown.
    CRecordedLog() { IHostWallServices::Port().Install(this); }
    ~CRecordedLog() override { IHostWallServices::Port().Remove(this); }

    // The three lookups find nothing and leave their output arguments unwritten; a caller has to
    // go by the false result.
    bool FindStream(int, int, Korvane::tagStreamData*) override { return false; }
    bool FindStreamByDev(const char*, unsigned short, unsigned char, Korvane::tagStreamData*) override { return false; }
    bool IsStreamInGroup(int, int, int*) override { return false; }
    bool ReportOperation(int iCode) override
    {
        // Codes are kept in call order and not merged, so a test that compares the whole vector
        // checks order and repeats too: {33, 33} means two screens were reported, each on its own.
        m_codes.push_back(iCode);
        return true;
    }

    std::vector<int> m_codes;
};

// A global, because g_framePorts is one object for the whole run; SetUp sets it back to 0, so a
// test sees only its own refreshes.
int g_refreshes = 0;

// What the module installs for this frame: the table models and a refresh of the TV-wall page, counted.
class CFramePorts : public IManagementTableModels, public IDisplayRefresh {
public:
    // Hands the id on to the module's own factory, so the frame under test works on the actual
    // screen table and not on a test double.
    QAbstractItemModel* MakeTableModel(int id) override { return ManagementTableModels::Make(id); }
    void RefreshDisplayFrame() override { ++g_refreshes; }
};

CFramePorts g_framePorts;

class ScreenMgrFrameTest : public decoderdialogs::DecoderDialogFixture {
protected:
    void SetUp() override
    {
        DecoderDialogFixture::SetUp();
        // Both ports must be filled before a test body makes its frame: the frame gets its table
        // model through the first and asks for the refresh through the second.
        IManagementTableModels::Port().Install(&g_framePorts);
        IDisplayRefresh::Port().Install(&g_framePorts);
        g_refreshes = 0;
        modelregistry::RemakeModels();
    }
    void TearDown() override
    {
        // The frame is a local of the test body and already destroyed here, so deleting the models
        // cannot pull one from under its view. The decoders are dropped as well because their
        // manager is a singleton and would carry them into the next test.
        ModelManager::GetInstance()->DeleteAll();
        IDisplayRefresh::Port().Remove(&g_framePorts);
        IManagementTableModels::Port().Remove(&g_framePorts);
        DECRCCDecoderMgr::GetInstance()->RemoveAll();
        DecoderDialogFixture::TearDown();
    }

    // Screens stored and built before the page's table is made; their keys.
    static std::vector<int> Screens(int count, int rows = 1, int columns = 2)
    {
        std::vector<int> keys;
        for (int i = 0; i < count; ++i) {
            // A fresh record per turn keeps the key of one screen out of the next. Names count
            // from 0, so row n of an unsorted table, keys[n] and "Screen n" belong together, which
            // the tests below rely on.
            tagMatrixBackGround record;
            CopyToField(record.szBackgroundName, "Screen " + std::to_string(i));
            record.uRow = rows;
            record.uColumn = columns;
            CTvwallCtrlCenter::GetInstance()->AddScreenBackGround(record);
            // AddScreenBackGround is relied on to write the new key into the record passed to it.
            keys.push_back(record.uLsh);
        }
        // The screen table lists them.
        modelregistry::RemakeModels();
        return keys;
    }
    // The wall fixture's decoder, also listed in the decoder tree.
    static HDecoder AddDecoder(const BrontelDecoderDesc& desc)
    {
        HDecoder decoder = DecoderDialogFixture::AddDecoder(desc);
        // An empty handle, from a decoder that could not be added, is returned as it is and never
        // put into the tree.
        if (!decoder.Empty()) modelregistry::DecoderTree()->AddDecoder(decoder);
        return decoder;
    }
    // The stored screens other than the fixture's own wall row.
    std::vector<tagMatrixBackGround> Rows() const
    {
        std::vector<tagMatrixBackGround> all;
        // Reads the stored rows rather than the screen manager, so a test can tell a change that
        // was saved from one that only reached memory.
        ScreenBackGroundDataProcess::GetAllBackGrounds(all);
        std::vector<tagMatrixBackGround> rows;
        // Leaving out the fixture's screen makes positions count from the test's own screens:
        // after Screens(2) and one add, the new one is Rows()[2].
        for (const tagMatrixBackGround& row : all)
            if (row.uLsh != m_iScreen) rows.push_back(row);
        return rows;
    }
    // Children are found by object name, so a rename in the frame shows up as a null pointer when
    // the test runs, not when it is built.
    static CTreeView* Table(CScreenMgrFrame& f) { return f.findChild<CTreeView*>("m_pTreeView_2"); }
    static CPushButton* Button(CScreenMgrFrame& f, const char* name) { return f.findChild<CPushButton*>(name); }
    // Add, Modify, Delete, Configuration enabled.
    static std::vector<bool> Enabled(CScreenMgrFrame& f)
    {
        return {Button(f, "m_pAddBtn_2")->isEnabled(), Button(f, "m_pModifyBtn_2")->isEnabled(),
                Button(f, "m_pRemoveBtn_2")->isEnabled(), Button(f, "m_pConfigBtn_2")->isEnabled()};
    }
    static void SelectRows(CScreenMgrFrame& f, const std::vector<int>& rows)
    {
        CTreeView* table = Table(f);
        // Rows are added up with Select after this, so the vector given becomes the whole
        // selection. An empty one leaves nothing selected, while the current index stays where it
        // was.
        table->selectionModel()->clearSelection();
        for (int row : rows)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current index without touching the selection, so {0, 2} stays a
        // selection of two rows.
        if (!rows.empty())
            table->selectionModel()->setCurrentIndex(table->model()->index(rows.front(), 0),
                                                     QItemSelectionModel::NoUpdate);
    }
    // Answers the screen dialog: fills what is given and clicks OK.
    static void AnswerScreenDialog(const QString& name, const QString& rows, const QString& columns, bool config)
    {
        // This only queues the answer: the handler runs when the frame opens the dialog, so the
        // call has to come before the slot. By then this function has returned, hence the capture
        // by copy. A null QString, unlike an empty one, leaves the field as the dialog filled it.
        CModalSeam::PushHandler([=](QDialog* d) {
            if (!name.isNull()) d->findChild<QLineEdit*>("m_pEditName")->setText(name);
            if (!rows.isNull()) d->findChild<QLineEdit*>("m_plineEditRow")->setText(rows);
            if (!columns.isNull()) d->findChild<QLineEdit*>("m_plineEditColumn")->setText(columns);
            d->findChild<QCheckBox*>("m_pcheckBox_InputConfig")->setChecked(config);
            // The real button is clicked so that the dialog's own handling of OK runs, and its
            // result is passed on instead of a fixed Accepted.
            static_cast<CBaseDialog*>(d)->GetOkBtn()->click();
            return QVariant(d->result());
        });
    }

    CRecordedLog m_log;
};

TEST_F(ScreenMgrFrameTest, OpensOnTheFirstRowAndFollowsTheSelection)
{
    Screens(3);
    CScreenMgrFrame frame;
    EXPECT_EQ(frame.GetFrameType(), 17);
    EXPECT_EQ(frame.objectName(), QStringLiteral("CScreenMgrFrame"));
    CTreeView* table = Table(frame);
    ASSERT_EQ(table->model()->rowCount(), 3);
    // The frame selects row 0 by itself, and one selected row is what enables all four buttons.
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_EQ(table->selectionModel()->selectedRows(0).size(), 1);
    EXPECT_EQ(Enabled(frame), (std::vector<bool>{true, true, true, true}));

    SelectRows(frame, {0, 2});
    // Modify and Configuration work on a single screen, so two rows leave only Add and Delete; Add
    // needs no row at all.
    EXPECT_EQ(Enabled(frame), (std::vector<bool>{true, false, true, false}));
    SelectRows(frame, {});
    EXPECT_EQ(Enabled(frame), (std::vector<bool>{true, false, false, false}));

    // The right applies at once; without it the slots do nothing.
    frame.SetManageRight(false);
    EXPECT_EQ(Enabled(frame), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(table->isEnabled());
    // The slot is called directly, past the disabled button, to show that it checks the right
    // itself. Nothing asked means no dialog was opened.
    frame.OnAddScreenClicked();
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
    frame.SetManageRight(true);
    // The selection was emptied above, so a row has to be selected again before the right can
    // enable more than Add.
    SelectRows(frame, {1});
    EXPECT_EQ(Enabled(frame), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(table->isEnabled());
}

TEST_F(ScreenMgrFrameTest, AnEmptyTableEnablesOnlyAdd)
{
    CScreenMgrFrame frame;
    EXPECT_EQ(Table(frame)->model()->rowCount(), 0);
    EXPECT_EQ(Enabled(frame), (std::vector<bool>{true, false, false, false}));
}

TEST_F(ScreenMgrFrameTest, SixteenScreensAreTheLimit)
{
    Screens(16);
    CScreenMgrFrame frame;
    // Queued only to stay unused: had the add dialog opened, it would have taken this answer and
    // PendingAnswers would be 0. The notice itself takes none.
    CModalSeam::PushAnswer(QDialog::Rejected);
    frame.OnAddScreenClicked();
    EXPECT_EQ(NoticeText(), QStringLiteral("Screen number already achieved maximum."));
    EXPECT_EQ(CModalSeam::PendingAnswers(), 1);
    EXPECT_TRUE(m_log.m_codes.empty());
}

TEST_F(ScreenMgrFrameTest, AnAddIsStoredListedReportedAndRefreshedOnce)
{
    Screens(2);
    CScreenMgrFrame frame;
    AnswerScreenDialog(QStringLiteral("Lobby"), QStringLiteral("2"), QStringLiteral("2"), false);
    frame.OnAddScreenClicked();
    // One code and one refresh for the whole add: with the check box off, no configuration dialog
    // follows that could bring a second.
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{31}));
    EXPECT_EQ(g_refreshes, 1);
    CTreeView* table = Table(frame);
    ASSERT_EQ(table->model()->rowCount(), 3);
    // The table is unsorted, so the new screen is appended after rows 0 and 1 and made current.
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_EQ(table->model()->index(2, 0).data().toString(), QStringLiteral("Lobby"));
    ASSERT_EQ(Rows().size(), 3u);
    // The add also stores one monitor per cell: 2 rows by 2 columns give 4.
    EXPECT_EQ(WallTestRows::MonitorsOfScreen(Rows()[2].uLsh).size(), 4u);

    // A declined dialog changes nothing.
    CModalSeam::PushAnswer(QDialog::Rejected);
    frame.OnAddScreenClicked();
    EXPECT_EQ(m_log.m_codes.size(), 1u);
    EXPECT_EQ(table->model()->rowCount(), 3);
}

TEST_F(ScreenMgrFrameTest, AConfigurationAfterTheAddIsReportedWhenItChangedSomething)
{
    const HDecoder decoder = AddDecoder(DecoderDesc("198.51.100.91", 29));
    ASSERT_TRUE(CTvwallCtrlCenter::GetInstance()->RegisterDecoder(decoder));
    CScreenMgrFrame frame;
    // One slot call opens two dialogs, so two answers are queued in that order: the screen dialog
    // with its box checked, then the configuration dialog.
    AnswerScreenDialog(QStringLiteral("Lobby"), QStringLiteral("1"), QStringLiteral("1"), true);
    // The configuration dialog binds output 1 to the one cell.
    CModalSeam::PushHandler([&](QDialog* d) {
        auto* config = dynamic_cast<CScreenCfgDlg*>(d);
        // Should another dialog come up here, it is rejected and nothing is bound, so the expected
        // codes fail the test instead of a null pointer crashing it.
        if (!config) return QVariant(QDialog::Rejected);
        auto* tree = config->GetTreeView();
        const QModelIndex device = tree->model()->index(0, 0);
        // The output to bind is picked as the tree's current item, the first child of the first
        // device, before the drop is simulated.
        tree->setCurrentIndex(tree->model()->index(0, 0, device));
        // The screen is looked up inside the handler because it is not stored until the first
        // dialog has been accepted.
        const std::vector<MONITORINFO_ID> cells = WallTestRows::MonitorsOfScreen(Rows().back().uLsh);
        config->OnMonitorDropSlot(0, 0, cells.front(), 0);
        // The dialog is rejected although a cell was bound, and 34 is still expected: the report
        // depends on whether something changed, not on how the dialog was closed.
        return QVariant(QDialog::Rejected);
    });
    frame.OnAddScreenClicked();
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{31, 34}));
    // One refresh comes from the add and one from the configuration.
    EXPECT_EQ(g_refreshes, 2);
    std::vector<Korvane::tagDecoderOutputData> outputs;
    DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, decoder->GetDecoderData().uLsh);
    ASSERT_FALSE(outputs.empty());
    EXPECT_EQ(outputs[0].uBackGroundLsh, Rows().back().uLsh);

    // Configuring again without a change reports nothing, and refreshes.
    CModalSeam::PushAnswer(QDialog::Accepted);
    frame.OnConfigScreenCliked();
    EXPECT_EQ(m_log.m_codes.size(), 2u);
    EXPECT_EQ(g_refreshes, 3);
}

TEST_F(ScreenMgrFrameTest, AConfigurationThatCannotBePreparedShowsItsNotice)
{
    const std::vector<int> keys = Screens(1);
    CScreenMgrFrame frame;
    // The row stays while the screen itself is gone.
    ASSERT_TRUE(CScreenBackGroundMgr::GetInstance()->Remove(keys[0]));
    // Queued as a check, not as an answer: it must still be pending afterwards, since the notice
    // comes instead of the configuration dialog.
    CModalSeam::PushAnswer(QDialog::Accepted);
    frame.OnConfigScreenCliked();
    EXPECT_EQ(NoticeText(), QStringLiteral("Screen Config Frame init failed"));
    EXPECT_EQ(CModalSeam::PendingAnswers(), 1);
    EXPECT_TRUE(m_log.m_codes.empty());
    EXPECT_EQ(g_refreshes, 0);
}

TEST_F(ScreenMgrFrameTest, ModifyRefreshesOnlyForANewSize)
{
    const std::vector<int> keys = Screens(2, 2, 2);
    CScreenMgrFrame frame;
    SelectRows(frame, {1});
    // Rows and columns are null and so keep 2 by 2; only the name differs. That is reported with
    // 32 but needs no refresh of the wall.
    AnswerScreenDialog(QStringLiteral("Renamed"), QString(), QString(), false);
    frame.OnModifyScreenClicked();
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{32}));
    EXPECT_EQ(g_refreshes, 0);
    EXPECT_EQ(Table(frame)->model()->index(1, 0).data().toString(), QStringLiteral("Renamed"));
    EXPECT_STREQ(Rows()[1].szBackgroundName, "Renamed");

    AnswerScreenDialog(QString(), QStringLiteral("3"), QString(), false);
    // The index passed is invalid, so the edit must go by the selected row 1. Its size changes
    // from 2 by 2 to 3 by 2, which gives one refresh and 6 monitors.
    frame.OnDoubleClicked(QModelIndex());
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{32, 32}));
    EXPECT_EQ(g_refreshes, 1);
    EXPECT_EQ(Rows()[1].uRow, 3);
    EXPECT_EQ(WallTestRows::MonitorsOfScreen(keys[1]).size(), 6u);
}

TEST_F(ScreenMgrFrameTest, ShrinkingAScreenClearsTheWindowsOfTheCellsItLoses)
{
    const std::vector<int> keys = Screens(1, 1, 2);
    const HDecoder decoder = AddDecoder(DecoderDesc("198.51.100.94", 29));
    ASSERT_TRUE(CTvwallCtrlCenter::GetInstance()->RegisterDecoder(decoder));
    const int decoderKey = decoder->GetDecoderData().uLsh;
    // Output 1 on the cell at column 0, output 2 on the cell at column 1.
    const std::vector<MONITORINFO_ID> cells = WallTestRows::MonitorsOfScreen(keys[0]);
    ASSERT_EQ(cells.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        Korvane::CHandle<Korvane::CDecOutput> output;
        // Outputs are numbered from 1 while the cells count from 0, hence i + 1.
        ASSERT_TRUE(decoder->FindOutputByNo(i + 1, output));
        // The cell's info must carry its output before SetMonitorDecoderOutput runs: that call
        // names the cell, and its other arguments are the same for both outputs.
        Info(cells[static_cast<size_t>(i)])->InitFromDecoderOutput(decoder->GetDecoderData(), output->GetOutputData());
        ASSERT_TRUE(CTvwallCtrlCenter::GetInstance()->SetMonitorDecoderOutput(cells[static_cast<size_t>(i)], 1, nullptr,
                                                                              nullptr));
    }
    // The starting point: output 2 shows one window before the change, so the 0 at the end cannot
    // come from a window that was never opened.
    ASSERT_EQ(U32(Display("198.51.100.94", 2), offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount)), 1u);

    CScreenMgrFrame frame;
    SelectRows(frame, {0});
    // Only the column count is given, 2 down to 1, so column 0 is kept and column 1 is lost.
    AnswerScreenDialog(QString(), QString(), QStringLiteral("1"), false);
    frame.OnModifyScreenClicked();
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{32}));
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(Rows()[0].uColumn, 1);
    std::vector<Korvane::tagDecoderOutputData> outputs;
    DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, decoderKey);
    // Outputs are picked by number, so the check does not depend on the order of the stored rows;
    // -1 stands for an output on no screen.
    for (const Korvane::tagDecoderOutputData& o : outputs) {
        if (o.uOutputNo == 1) {
            EXPECT_EQ(o.uBackGroundLsh, keys[0]);
        }
        if (o.uOutputNo == 2) {
            EXPECT_EQ(o.uBackGroundLsh, -1);
        }
    }
    // The output of the lost cell shows nothing any more; the kept cell keeps its window.
    EXPECT_EQ(U32(Display("198.51.100.94", 2), offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount)), 0u);
    EXPECT_EQ(U32(Display("198.51.100.94", 1), offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount)), 1u);
}

TEST_F(ScreenMgrFrameTest, RemovingRowsTwoAndFourOfSixRemovesTheirScreensAndPlacements)
{
    const std::vector<int> keys = Screens(6);
    const HDecoder decoder = AddDecoder(DecoderDesc("198.51.100.92", 29));
    ASSERT_TRUE(CTvwallCtrlCenter::GetInstance()->RegisterDecoder(decoder));
    const int decoderKey = decoder->GetDecoderData().uLsh;
    // Output 1 placed on screen 4, a stored big screen on screen 2.
    std::vector<MONITORINFO_ID> cells = WallTestRows::MonitorsOfScreen(keys[4]);
    ASSERT_FALSE(cells.empty());
    Korvane::CHandle<Korvane::CDecOutput> output;
    ASSERT_TRUE(decoder->FindOutputByNo(1, output));
    Info(cells[0])->InitFromDecoderOutput(decoder->GetDecoderData(), output->GetOutputData());
    ASSERT_TRUE(CTvwallCtrlCenter::GetInstance()->SetMonitorDecoderOutput(cells[0], 1, nullptr, nullptr));
    tagBigScreenInfo big;
    big.uMatrixLsh = 3;
    big.uBackGroundLsh = keys[2];
    BigScreenInfoDataProcess::AddBigScreen(big);

    CScreenMgrFrame frame;
    // The table is unsorted, so rows 2 and 4 are keys[2] and keys[4].
    SelectRows(frame, {2, 4});
    // Declined: nothing goes.
    CModalSeam::PushAnswer(0);
    frame.OnRemoveScreenClicked();
    EXPECT_EQ(Rows().size(), 6u);
    EXPECT_TRUE(m_log.m_codes.empty());

    CModalSeam::PushAnswer(1);
    frame.OnRemoveScreenClicked();
    // Each removed screen is reported by itself, while the page is refreshed once for the whole
    // removal.
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{33, 33}));
    EXPECT_EQ(g_refreshes, 1);
    const std::vector<tagMatrixBackGround> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (const tagMatrixBackGround& row : rows) {
        EXPECT_NE(row.uLsh, keys[2]);
        EXPECT_NE(row.uLsh, keys[4]);
    }
    tagMatrixBackGround gone;
    // The manager is asked as well as the stored rows, since a screen could be deleted from the
    // store and still be held in memory.
    EXPECT_FALSE(CScreenBackGroundMgr::GetInstance()->FindByLsh(keys[4], gone));
    std::vector<tagBigScreenInfo> bigScreens;
    BigScreenInfoDataProcess::GetAllBigScreens(bigScreens);
    EXPECT_TRUE(bigScreens.empty());
    std::vector<Korvane::tagDecoderOutputData> outputs;
    DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, decoderKey);
    for (const Korvane::tagDecoderOutputData& o : outputs)
        EXPECT_EQ(o.uBackGroundLsh, -1) << o.uOutputNo;
    EXPECT_EQ(U32(Display("198.51.100.92", 1), offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount)), 0u);

    CTreeView* table = Table(frame);
    EXPECT_EQ(table->model()->rowCount(), 4);
    // The current row becomes the one above the first removed row, 2 - 1 = 1. Screens 0, 1, 3 and
    // 5 are left, so row 2 now shows "Screen 3".
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_EQ(table->model()->index(2, 0).data().toString(), QStringLiteral("Screen 3"));

    // A removal from row 0 leaves row 0 current.
    SelectRows(frame, {0});
    CModalSeam::PushAnswer(1);
    frame.OnRemoveScreenClicked();
    // The row above row 0 would be -1, so the current row is held at 0, and "Screen 1" has moved
    // up into it.
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), QStringLiteral("Screen 1"));
}

TEST_F(ScreenMgrFrameTest, AScreenWhoseRowsCannotBeDeletedStaysListed)
{
    const std::vector<int> keys = Screens(3);
    // The trigger aborts the delete of this one screen and lets others through, so a single
    // removal meets both a failing and a working row; the failure must not keep the other screen
    // from going.
    TestDatabases::ExecResourceSys("CREATE TRIGGER keep BEFORE DELETE ON TInfo_ScreenBackGround WHEN OLD.LSH = " +
                                   std::to_string(keys[1]) + " BEGIN SELECT RAISE(ABORT, 'no'); END;");
    CScreenMgrFrame frame;
    SelectRows(frame, {1, 2});
    CModalSeam::PushAnswer(1);
    frame.OnRemoveScreenClicked();
    EXPECT_EQ(NoticeText(), QStringLiteral("Failed to save the screen."));
    // Only the screen that could go is reported and gone.
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{33}));
    EXPECT_EQ(Table(frame)->model()->rowCount(), 2);
    tagMatrixBackGround kept;
    // The kept screen has to stay in the manager too, so that table, manager and stored rows still
    // agree on it.
    EXPECT_TRUE(CScreenBackGroundMgr::GetInstance()->FindByLsh(keys[1], kept));
    EXPECT_FALSE(CScreenBackGroundMgr::GetInstance()->FindByLsh(keys[2], kept));
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(ScreenMgrFrameTest, TheNoticeOfAFailedRemovalIsTranslated)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    // Installed before the removal because the notice is translated when it is made. Once recorded
    // its text no longer changes, so the translator can be taken out before the check.
    QCoreApplication::installTranslator(&chinese);
    const std::vector<int> keys = Screens(2);
    TestDatabases::ExecResourceSys("CREATE TRIGGER keep BEFORE DELETE ON TInfo_ScreenBackGround WHEN OLD.LSH = " +
                                   std::to_string(keys[0]) + " BEGIN SELECT RAISE(ABORT, 'no'); END;");
    CScreenMgrFrame frame;
    SelectRows(frame, {0});
    CModalSeam::PushAnswer(1);
    frame.OnRemoveScreenClicked();
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(NoticeText(), QStringLiteral("保存屏幕失败。"));
}

TEST_F(ScreenMgrFrameTest, RemovingAScreenLetsGoABigScreenTheDeviceKept)
{
    const std::vector<int> keys = Screens(1, 1, 2);
    const HDecoder decoder = AddDecoder(DecoderDesc("198.51.100.93", 29));
    ASSERT_TRUE(CTvwallCtrlCenter::GetInstance()->RegisterDecoder(decoder));
    const int decoderKey = decoder->GetDecoderData().uLsh;
    const std::vector<MONITORINFO_ID> cells = WallTestRows::MonitorsOfScreen(keys[0]);
    ASSERT_EQ(cells.size(), 2u);
    // A big screen joined on the decoder's output 1 over both cells.
    tagMonitorCreateData data;
    data.iScreenLsh = keys[0];
    data.enumInfoType = enumDecoderMainMonitor;
    // One row by two columns has to match the two ids in vecCellIDs, with the first cell at row 0,
    // column 0.
    data.struRowColumn = tagRowColumn(1, 2);
    data.vecCellIDs = cells;
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    data.struDecoderJoinScreenData.iDecoderKey = decoderKey;
    data.struDecoderJoinScreenData.iScreenNo = 0;
    data.struDecoderJoinScreenData.iOutputNo = 1;
    data.struDecoderJoinScreenData.iValue = 1;
    const MONITORINFO_ID big = TvwallFactory::GetInstance()->CreateMonitor(data);
    ASSERT_TRUE(big.IsValid());
    // The big screen's info and its widget are made in separate steps; both have to exist here for
    // their absence at the end to mean anything.
    ASSERT_NE(MonitorMgr::GetInstance()->CreateMonitor(big), nullptr);

    // The device refuses to clear the join.
    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    rule.count = -1;
    // Injected after the join was made and cleared before the checks, so it touches only the
    // making of the frame and the removal.
    BrontelControl_InjectFailure(rule);
    CScreenMgrFrame frame;
    SelectRows(frame, {0});
    CModalSeam::PushAnswer(1);
    frame.OnRemoveScreenClicked();
    BrontelControl_ClearFailures();

    // The removal counts as done although the device failed: the screen is reported, its row goes,
    // and the info and widget of the big screen go with it.
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{33}));
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));
    Monitor* widget = nullptr;
    EXPECT_FALSE(MonitorMgr::GetInstance()->FindMonitor(big, widget));
}

TEST_F(ScreenMgrFrameTest, AnAddInASortedTableMakesTheNewScreenCurrent)
{
    Screens(3);
    CScreenMgrFrame frame;
    CTreeView* table = Table(frame);
    table->sortByColumn(0, Qt::AscendingOrder);
    // "Atrium" sorts before the "Screen" names, so the new screen is shown at row 0. Making the
    // last row current, as fits an unsorted table, would pick "Screen 2" instead.
    AnswerScreenDialog(QStringLiteral("Atrium"), QStringLiteral("1"), QStringLiteral("1"), false);
    frame.OnAddScreenClicked();
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), QStringLiteral("Atrium"));
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_EQ(table->currentIndex().data().toString(), QStringLiteral("Atrium"));
}

TEST_F(ScreenMgrFrameTest, RemovingFromASortedTableRemovesTheRowsShown)
{
    Screens(3);
    CScreenMgrFrame frame;
    CTreeView* table = Table(frame);
    table->sortByColumn(0, Qt::DescendingOrder);
    ASSERT_EQ(table->model()->index(0, 0).data().toString(), QStringLiteral("Screen 2"));
    // Shown rows 0 and 1 are "Screen 2" and "Screen 1". Taken as rows of the unsorted model they
    // would be "Screen 0" and "Screen 1", leaving "Screen 2"; the name checked at the end tells
    // the two apart.
    SelectRows(frame, {0, 1});
    CModalSeam::PushAnswer(1);
    frame.OnRemoveScreenClicked();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_STREQ(Rows()[0].szBackgroundName, "Screen 0");
}

}  // namespace
