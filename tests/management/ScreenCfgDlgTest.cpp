// The screen configuration dialog over the simulator: placing a screen on its canvas, binding an
// output by a drop with each refusal rule, swapping cells, finding a cell's output in the tree,
// the tree's menus, and how the dialog closes.
#include "DecoderDialogsTestSupport.h"
#include "ModelRegistryTestSupport.h"

#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/DECRCCDecoderMgr.h"
#include "management/CScreenCfgDlg.h"
#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/TvwallScene.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"
#include "widgets/CPushButton.h"
#include "widgets/TreeView.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace nameMonitorInfoData;
using namespace wallctrl;
using decoderdialogs::NoticeText;

namespace {

// The one simulator function these tests watch. Calls() picks it out of the journal to count
// display writes, and the failure rule of the device-write test matches on the same name.
const char* const kSetDisplay = "BRONTEL_MatrixSetDisplayCfg_V41";

CTvwallCtrlCenter* Centre()
{
    return CTvwallCtrlCenter::GetInstance();
}

// Asks the data process again on each call, so a test sees the row as it stands after the last
// drop or swap. A missing output is a nonfatal failure with a default row returned, so the test
// runs on and its later checks compare against defaults.
Korvane::tagDecoderOutputData OutputRow(int decoderKey, int outputNo)
{
    std::vector<Korvane::tagDecoderOutputData> rows;
    DecoderOutputDataProcess::GetOutputsOfDecoder(rows, decoderKey);
    for (const Korvane::tagDecoderOutputData& row : rows)
        if (row.uOutputNo == outputNo) return row;
    ADD_FAILURE() << "no row for output " << outputNo;
    return Korvane::tagDecoderOutputData();
}

std::vector<Korvane::tagDecoderOutputRegionData> Regions(int outputKey)
{
    std::vector<Korvane::tagDecoderOutputRegionData> regions;
    DecoderOutputRegionDataProcess::GetRegions(regions, outputKey);
    return regions;
}

class ScreenCfgDlgTest : public decoderdialogs::DecoderDialogFixture {
protected:
    void SetUp() override
    {
        DecoderDialogFixture::SetUp();
        // Has to come before the test body: AddDecoder and OutputIndex dereference Tree() without
        // a null check, so the decoder tree must already be registered.
        modelregistry::RemakeModels();
    }
    void TearDown() override
    {
        // The test's dialogs are locals and gone by now, so no view still shows the models deleted
        // here. The models go before the decoders they list, and the base fixture is torn down
        // last.
        ModelManager::GetInstance()->DeleteAll();
        DECRCCDecoderMgr::GetInstance()->RemoveAll();
        DecoderDialogFixture::TearDown();
    }

    // The wall fixture's decoder, also listed in the decoder tree.
    static HDecoder AddDecoder(const BrontelDecoderDesc& desc)
    {
        // Hides the base fixture's AddDecoder. The tree was made in SetUp, before this decoder
        // existed, so the decoder is put into it by hand. An empty handle is passed back without
        // touching the tree.
        HDecoder decoder = DecoderDialogFixture::AddDecoder(desc);
        if (!decoder.Empty()) Tree()->AddDecoder(decoder);
        return decoder;
    }
    // A decoder on the simulator, stored, logged in and known to the decode resources.
    static HDecoder Decoder(const std::string& address, uint16_t type = 29, int channels = 8)
    {
        BrontelDecoderDesc desc = DecoderDesc(address, type);
        desc.decodeChannels = channels;
        HDecoder decoder = AddDecoder(desc);
        if (!decoder.Empty()) {
            // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
            // returning void.
            EXPECT_TRUE(Centre()->RegisterDecoder(decoder));
        }
        return decoder;
    }
    // A screen stored and built with one plain monitor per cell; its key.
    static int Screen(int rows, int columns, const char* name = "Hall")
    {
        tagMatrixBackGround record;
        CopyToField(record.szBackgroundName, name);
        record.uRow = rows;
        record.uColumn = columns;
        // The key of the new screen comes back in the record itself, so uLsh is read only after
        // this call.
        Centre()->AddScreenBackGround(record);
        EXPECT_GE(record.uLsh, 1);
        return record.uLsh;
    }
    // Big screens are left out. The tests index the result row by row from the top left: on a 2 x
    // 3 screen cells[4] is row 1, column 1 (4 = 1 * 3 + 1), and on a 2 x 2 screen cells[0] and
    // cells[2] form the first column. A change of this order would move the expected positions in
    // the tests.
    static std::vector<MONITORINFO_ID> Cells(int screen)
    {
        std::vector<MONITORINFO_ID> ids;
        CScreenBackGroundMgr::GetInstance()->GetMonitorIDs(screen, ids);
        std::vector<MONITORINFO_ID> cells;
        for (const MONITORINFO_ID& id : ids)
            if (id.enumInfoType == enumNormalMonitor) cells.push_back(id);
        return cells;
    }
    static TvwallGroupModelEx* Tree() { return modelregistry::DecoderTree(); }
    // The tree row of the decoder's output.
    static QModelIndex OutputIndex(const HDecoder& decoder, int outputNo)
    {
        TvwallGroupModelEx* tree = Tree();
        const QModelIndex device = tree->IndexOfDecoder(decoder);
        // The match is made on the output's number and not on its place in the tree, so gaps in
        // the numbering do no harm, as on the device whose outputs are 1 to 4 and then 25 and 26.
        for (int row = 0; row < tree->rowCount(device); ++row) {
            const QModelIndex index = tree->index(row, 0, device);
            const Korvane::CHandle<Korvane::CDecOutput> output = tree->GetDecOutputAt(index);
            if (!output.Empty() && output->GetOutputData().uOutputNo == outputNo) return index;
        }
        ADD_FAILURE() << "no tree row for output " << outputNo;
        return QModelIndex();
    }
    // Acts out a drop from the tree. The slot's arguments name only the target cell, so the output
    // must be made the tree's current row first. Notices are closed before the slot runs, so
    // NoticeText() afterwards speaks of this drop alone. The last argument is 0 here, while the
    // tests that drag one cell onto another pass 1 and the source's type and id.
    static void Drop(CScreenCfgDlg& dialog, const HDecoder& decoder, int outputNo, const MONITORINFO_ID& cell)
    {
        dialog.GetTreeView()->setCurrentIndex(OutputIndex(decoder, outputNo));
        decoderdialogs::CloseNotices();
        dialog.OnMonitorDropSlot(0, 0, cell, 0);
    }
    static void BindKeys(const MONITORINFO_ID& cell, int& decoderKey, int& outputNo)
    {
        // A value apart from the -1 that an unbound cell reports, so a cell without any info is
        // not mistaken for an unbound one.
        decoderKey = outputNo = -100;
        if (auto info = Info(cell)) {
            info->GetBindKey1(decoderKey);
            info->GetBindKey2(outputNo);
        }
    }
    static Monitor* Widget(const MONITORINFO_ID& id)
    {
        Monitor* monitor = nullptr;
        MonitorMgr::GetInstance()->FindMonitor(id, monitor);
        return monitor;
    }
};

TEST_F(ScreenCfgDlgTest, RefusedScreensLeaveTheWallCanvasAsItWas)
{
    const int screen = Screen(2, 2);
    TvwallScene wall;
    CScreenCfgDlg probe;
    // The TV-wall page's canvas holds the screen's cells.
    ASSERT_TRUE(probe.InitScreen(screen, 2, 2));
    // The probe was needed only to get the screen's monitors built. They are cleared and detached
    // before the first one goes to the wall's scene, whose canvas is then the parent that no
    // refused dialog may change.
    probe.ClearScene();
    MonitorMgr::GetInstance()->DetachAllMonitors();
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    ASSERT_EQ(cells.size(), 4u);
    Monitor* first = nullptr;
    ASSERT_TRUE(MonitorMgr::GetInstance()->GetMonitorAt(0, first));
    ASSERT_TRUE(wall.AddMonitor(cells[0], first));
    QWidget* canvas = first->parentWidget();
    ASSERT_NE(canvas, nullptr);

    struct Case {
        int lsh, rows, columns;
    };
    // Against the stored 2 x 2 screen: no rows, no columns, a key no screen has, one column too
    // many and one row too many. Each must be refused before a monitor is moved.
    const Case cases[] = {{screen, 0, 2}, {screen, 2, 0}, {screen + 100, 2, 2}, {screen, 2, 3}, {screen, 3, 2}};
    for (const Case& c : cases) {
        {
            CScreenCfgDlg dialog;
            EXPECT_FALSE(dialog.InitScreen(c.lsh, c.rows, c.columns)) << c.lsh << " " << c.rows << "x" << c.columns;
            EXPECT_EQ(first->parentWidget(), canvas);
        }
        // Nor does the refused dialog take them when it goes.
        EXPECT_EQ(first->parentWidget(), canvas);
    }
}

TEST_F(ScreenCfgDlgTest, GrownScreenShowsEveryCellWithCloseButtonAndTheBigScreenWithout)
{
    const int screen = Screen(2, 2);
    // A matrix big screen over the first column, then the screen grows to 2 x 3.
    std::vector<MONITORINFO_ID> cells = Cells(screen);
    tagMonitorCreateData join;
    join.iScreenLsh = screen;
    join.enumInfoType = enumMainMonitor;
    join.struRowColumn = tagRowColumn(2, 1);
    // In a 2 x 2 screen these are row 0 and row 1 of column 0, which agrees with the two rows by
    // one column given above.
    join.vecCellIDs = {cells[0], cells[2]};
    join.iRowIndex = 0;
    join.iColumnIndex = 0;
    join.struMatrixJoinScreenData.iMatrixKey = 5;
    join.struMatrixJoinScreenData.iScreenNo = 0;
    join.struMatrixJoinScreenData.iOutputNo = 1;
    join.struMatrixJoinScreenData.iValue = 7;
    const MONITORINFO_ID bigScreen = TvwallFactory::GetInstance()->CreateMonitor(join);
    ASSERT_TRUE(bigScreen.IsValid());
    ASSERT_NE(MonitorMgr::GetInstance()->CreateMonitor(bigScreen), nullptr);
    tagMatrixBackGround record;
    // The stored record is fetched first so that only the column count differs when it is written
    // back. The cells are then read again: 2 x 3 gives six, so the two lying under the big screen
    // are still counted.
    ASSERT_TRUE(CScreenBackGroundMgr::GetInstance()->FindByLsh(screen, record));
    record.uColumn = 3;
    Centre()->ModifyScreenBackGround(record);
    cells = Cells(screen);
    ASSERT_EQ(cells.size(), 6u);

    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 2, 3));
    QWidget* canvas = nullptr;
    for (const MONITORINFO_ID& cell : cells) {
        Monitor* widget = Widget(cell);
        ASSERT_NE(widget, nullptr) << cell.iInfoID;
        // The first cell sets the canvas and the others are compared with it, so all six must
        // share one parent. That parent may lie deeper inside the scene, which is why the next
        // check asks for an ancestor.
        if (!canvas) canvas = widget->parentWidget();
        EXPECT_EQ(widget->parentWidget(), canvas);
        EXPECT_TRUE(dialog.GetScene()->isAncestorOf(widget));
        EXPECT_TRUE(widget->IsCloseButtonShown());
    }
    Monitor* big = Widget(bigScreen);
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(dialog.GetScene()->isAncestorOf(big));
    EXPECT_FALSE(big->IsCloseButtonShown());

    dialog.ClearScene();
    EXPECT_FALSE(dialog.GetScene()->isAncestorOf(Widget(cells[0])));
}

TEST_F(ScreenCfgDlgTest, DroppedOutputIsWrittenAndStoredOnTheCellItNames)
{
    const HDecoder decoder = Decoder("198.51.100.71");
    const int key = decoder->GetDecoderData().uLsh;
    const int screen = Screen(2, 3);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    ASSERT_EQ(cells.size(), 6u);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 2, 3));
    // Registering the decoder and opening the screen may have called the device too. The journal
    // is emptied so that the count of display writes below belongs to the drop.
    BrontelControl_ClearJournal();
    // Regions the output kept from an earlier use.
    const int outputKey = OutputRow(key, 2).uLsh;
    // These leftovers give the later checks their meaning: an empty index and a usage of 0 can
    // then come only from rows the drop has written anew.
    Korvane::CDecoderMgr::GetInstance()->SetOutputRegion(outputKey, 255, "old", 3);

    // The fifth cell is row 1, column 1.
    Drop(dialog, decoder, 2, cells[4]);
    EXPECT_TRUE(NoticeText().isEmpty()) << NoticeText().toStdString();
    int boundKey = 0, boundOutput = 0;
    BindKeys(cells[4], boundKey, boundOutput);
    EXPECT_EQ(boundKey, key);
    EXPECT_EQ(boundOutput, 2);
    EXPECT_EQ(dialog.GetScene()->GetSelectedMonitor(), cells[4]);
    EXPECT_TRUE(dialog.HasChanged());

    ASSERT_EQ(Calls(kSetDisplay).size(), 1u);
    const std::vector<uint8_t> display = Display("198.51.100.71", 2);
    // The size is checked before a field is read from the raw bytes at its offset. One window on
    // the device goes with the divide type of 1 stored in the output's row.
    ASSERT_EQ(display.size(), sizeof(BRONTEL_OUTPUT_DISPLAY_CFG));
    EXPECT_EQ(U32(display, offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount)), 1u);

    const Korvane::tagDecoderOutputData row = OutputRow(key, 2);
    EXPECT_EQ(row.uBackGroundLsh, screen);
    // Cell 4 of three columns is row 4 / 3 = 1 and column 4 % 3 = 1. uYPos holds the column, as
    // the swap on a one-row screen shows.
    EXPECT_EQ(row.uXPos, 1);
    EXPECT_EQ(row.uYPos, 1);
    EXPECT_EQ(row.uDivideType, 1);
    EXPECT_EQ(row.uScreenType, 1);
    EXPECT_EQ(row.uEnableWnd, 1);
    const std::vector<Korvane::tagDecoderOutputRegionData> regions = Regions(row.uLsh);
    // A drop stores the full set of sixteen regions, numbered 0 to 15, although the output shows a
    // single window.
    ASSERT_EQ(regions.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(regions[static_cast<size_t>(i)].uRegionNo, i);
        EXPECT_STREQ(regions[static_cast<size_t>(i)].szRegionIndex, "");
        EXPECT_EQ(regions[static_cast<size_t>(i)].uUsage, 0);
    }
    const std::string outputRegions =
        "FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = " + std::to_string(outputKey);
    // The same rows counted by SQL, apart from the region data process. A total of 16 rules out
    // leftovers, and 16 distinct numbers among the blank rows rule out duplicates and old
    // contents.
    EXPECT_EQ(m_databases.ReadResourceSysFileInt("SELECT COUNT(*) " + outputRegions + ";"), 16);
    EXPECT_EQ(m_databases.ReadResourceSysFileInt("SELECT COUNT(DISTINCT RegionNo) " + outputRegions +
                                                 " AND RegionIndex = '' AND \"Usage\" = 0;"),
              16);

    // Another output dropped on the same cell replaces the first, whose placement goes.
    Drop(dialog, decoder, 3, cells[4]);
    BindKeys(cells[4], boundKey, boundOutput);
    EXPECT_EQ(boundOutput, 3);
    const Korvane::tagDecoderOutputData released = OutputRow(key, 2);
    // -1 marks an output that is on no screen. Its region rows are deleted and not just blanked,
    // while output 3 gets a set of its own.
    EXPECT_EQ(released.uBackGroundLsh, -1);
    EXPECT_TRUE(Regions(released.uLsh).empty());
    EXPECT_EQ(Regions(OutputRow(key, 3).uLsh).size(), 16u);
}

TEST_F(ScreenCfgDlgTest, EachOutputRuleRefusesWithItsText)
{
    const int screen = Screen(2, 3);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    // VGA 1..4 and HDMI 25..26 on a device of type 701; a second device of type 28.
    BrontelDecoderDesc pairDesc = DecoderDesc("198.51.100.72", 701);
    pairDesc.hdmi.count = 2;
    HDecoder pair = AddDecoder(pairDesc);
    ASSERT_TRUE(Centre()->RegisterDecoder(pair));
    const HDecoder single = Decoder("198.51.100.73", 28);
    const HDecoder plain = Decoder("198.51.100.74");
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 2, 3));

    // Sets up one conflict per device and keeps cells[3] free for the refused drops: VGA 2 of the
    // pair, output 1 of the type 28 device and output 1 of the plain one are now in use.
    Drop(dialog, pair, 2, cells[0]);
    Drop(dialog, single, 1, cells[1]);
    Drop(dialog, plain, 1, cells[2]);
    int key = 0, output = 0;
    BindKeys(cells[2], key, output);
    ASSERT_EQ(output, 1);

    struct Case {
        HDecoder decoder;
        int outputNo;
        const char* text;
    };
    // An HDMI output is paired with the VGA output 24 below it. Output 26 is refused because VGA 2
    // is bound, whereas 25 is accepted at the end because VGA 1 is free. The second case drops an
    // output that already sits on cells[2], the third a second output of the type 28 device.
    const Case cases[] = {
        {pair, 26, "the VGA0x and HDMI0x can only exist one."},
        {plain, 1, "the decoder is used."},
        {single, 2, "Pindor only support one output at the same time."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BrontelControl_ClearJournal();
        Drop(dialog, c.decoder, c.outputNo, cells[3]);
        EXPECT_EQ(NoticeText(), QString::fromLatin1(c.text));
        BindKeys(cells[3], key, output);
        // The target stays unbound and no display write is sent, so each rule is applied before
        // the device is touched.
        EXPECT_EQ(key, -1);
        EXPECT_TRUE(Calls(kSetDisplay).empty());
    }
    // The partner of an unbound VGA output can be placed.
    Drop(dialog, pair, 25, cells[3]);
    EXPECT_TRUE(NoticeText().isEmpty()) << NoticeText().toStdString();
    BindKeys(cells[3], key, output);
    EXPECT_EQ(output, 25);
}

TEST_F(ScreenCfgDlgTest, ARefusedResourceKeepsTheCellsEarlierBinding)
{
    // One decode channel: while output 1 holds it, output 2 gets none.
    const HDecoder decoder = Decoder("198.51.100.75", 29, 1);
    const int key = decoder->GetDecoderData().uLsh;
    const int screen = Screen(1, 2);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 1, 2));
    Drop(dialog, decoder, 1, cells[0]);
    int boundKey = 0, output = 0;
    BindKeys(cells[0], boundKey, output);
    ASSERT_EQ(output, 1);

    BrontelControl_ClearJournal();
    // The cell's own output holds the only channel, yet it is not given up to make room. The new
    // output's resource is checked before the old binding is released, otherwise a refusal would
    // leave the cell empty.
    Drop(dialog, decoder, 2, cells[0]);
    EXPECT_EQ(NoticeText(), QStringLiteral("No avaiable resource!"));
    BindKeys(cells[0], boundKey, output);
    EXPECT_EQ(boundKey, key);
    EXPECT_EQ(output, 1);
    EXPECT_TRUE(Calls(kSetDisplay).empty());
    EXPECT_EQ(OutputRow(key, 1).uBackGroundLsh, screen);
    EXPECT_EQ(Regions(OutputRow(key, 1).uLsh).size(), 16u);
    EXPECT_TRUE(Regions(OutputRow(key, 2).uLsh).empty());
}

TEST_F(ScreenCfgDlgTest, AFailedDeviceWriteLeavesTheCellUnbound)
{
    const HDecoder decoder = Decoder("198.51.100.77");
    const int screen = Screen(1, 1);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 1, 1));
    BrontelFailure rule;
    // Set only after the decoder is registered and the screen opened, so the write that fails is
    // the one made by the drop.
    rule.function = kSetDisplay;
    BrontelControl_InjectFailure(rule);
    Drop(dialog, decoder, 1, cells[0]);
    EXPECT_EQ(NoticeText(), QStringLiteral("set the decoder info failed."));
    int key = 0, output = 0;
    BindKeys(cells[0], key, output);
    EXPECT_EQ(key, -1);
    // A refused device write must leave no region rows behind for an output that was not placed.
    EXPECT_TRUE(Regions(OutputRow(decoder->GetDecoderData().uLsh, 1).uLsh).empty());
}

TEST_F(ScreenCfgDlgTest, RegionRowsThatCannotBeWrittenAreToldAndKeepTheOldOnes)
{
    const HDecoder decoder = Decoder("198.51.100.78");
    const int screen = Screen(1, 1);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 1, 1));
    const int outputKey = OutputRow(decoder->GetDecoderData().uLsh, 1).uLsh;
    Korvane::CDecoderMgr::GetInstance()->SetOutputRegion(outputKey, 255, "old", 3);
    // Made after the old rows are stored, so it meets only the drop's inserts. It stops the set at
    // region 9, and ABORT undoes just the failing statement. The old sixteen rows therefore
    // survive only if their removal and the new inserts are rolled back together.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse BEFORE INSERT ON TInfo_DecoderOutputRegion "
        "WHEN NEW.RegionNo = 9 BEGIN SELECT RAISE(ABORT, 'no'); END;");
    Drop(dialog, decoder, 1, cells[0]);
    EXPECT_EQ(NoticeText(), QStringLiteral("set the decoder info failed."));
    EXPECT_EQ(m_databases.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_DecoderOutputRegion WHERE "
                                                 "DecoderOutputLSH = " +
                                                 std::to_string(outputKey) + " AND RegionIndex = 'old';"),
              16);
}

TEST_F(ScreenCfgDlgTest, SwappingCellsMovesTheirRowsAndTouchesNoDevice)
{
    const HDecoder decoder = Decoder("198.51.100.78");
    const int key = decoder->GetDecoderData().uLsh;
    const int screen = Screen(1, 3);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 1, 3));
    Drop(dialog, decoder, 1, cells[0]);
    Drop(dialog, decoder, 2, cells[1]);
    BrontelControl_ClearJournal();

    // The source is named by type and id, and the last argument 1 marks a drag between cells.
    // Output 1 goes from column 0 to 1 and output 2 from 1 to 0. The whole journal must stay
    // empty, not only the display writes.
    dialog.OnMonitorDropSlot(cells[0].enumInfoType, cells[0].iInfoID, cells[1], 1);
    EXPECT_EQ(OutputRow(key, 1).uYPos, 1);
    EXPECT_EQ(OutputRow(key, 2).uYPos, 0);
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_TRUE(NoticeText().isEmpty());
}

TEST_F(ScreenCfgDlgTest, OnlyPlainCellsChangePlaces)
{
    const HDecoder decoder = Decoder("198.51.100.83");
    const int key = decoder->GetDecoderData().uLsh;
    const int screen = Screen(2, 2);
    std::vector<MONITORINFO_ID> cells = Cells(screen);
    tagMonitorCreateData join;
    join.iScreenLsh = screen;
    join.enumInfoType = enumMainMonitor;
    join.struRowColumn = tagRowColumn(2, 1);
    join.vecCellIDs = {cells[0], cells[2]};
    join.iRowIndex = 0;
    join.iColumnIndex = 0;
    join.struMatrixJoinScreenData.iMatrixKey = 5;
    join.struMatrixJoinScreenData.iScreenNo = 0;
    join.struMatrixJoinScreenData.iOutputNo = 1;
    join.struMatrixJoinScreenData.iValue = 7;
    const MONITORINFO_ID bigScreen = TvwallFactory::GetInstance()->CreateMonitor(join);
    ASSERT_TRUE(bigScreen.IsValid());
    ASSERT_NE(MonitorMgr::GetInstance()->CreateMonitor(bigScreen), nullptr);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 2, 2));
    // Output 1 on the cell at row 1, column 1; the matrix big screen over the first column.
    Drop(dialog, decoder, 1, cells[3]);
    QRect before;
    ASSERT_TRUE(Info(bigScreen)->GetRect(before));
    // Position and rectangle are noted before the drags. Both directions are then tried, since the
    // big screen has to be refused as the source as well as the target.
    const int yBefore = OutputRow(key, 1).uYPos;
    // A big screen dropped on a bound cell, and the cell on the big screen: neither moves.
    dialog.OnMonitorDropSlot(bigScreen.enumInfoType, bigScreen.iInfoID, cells[3], 1);
    QRect after;
    Info(bigScreen)->GetRect(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(OutputRow(key, 1).uYPos, yBefore);
    EXPECT_EQ(OutputRow(key, 1).uXPos, 1);
    dialog.OnMonitorDropSlot(cells[3].enumInfoType, cells[3].iInfoID, bigScreen, 1);
    Info(bigScreen)->GetRect(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(OutputRow(key, 1).uYPos, yBefore);
}

TEST_F(ScreenCfgDlgTest, ClosingACellCountsAsAChangeOnlyWhenItWasBound)
{
    const HDecoder decoder = Decoder("198.51.100.84");
    const int key = decoder->GetDecoderData().uLsh;
    const int screen = Screen(1, 2);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 1, 2));
    Widget(cells[1])->OnBtnClose();
    // Lets any queued change report reach the dialog before its flag is read, so the negative
    // check is not merely too early.
    QApplication::processEvents();
    EXPECT_FALSE(dialog.HasChanged());

    Drop(dialog, decoder, 1, cells[0]);
    // The drop has already marked the first dialog as changed. A second one over the same screen
    // starts unmarked, so its flag can come only from closing the bound cell.
    CScreenCfgDlg second;
    ASSERT_TRUE(second.InitScreen(screen, 1, 2));
    Widget(cells[0])->OnBtnClose();
    QApplication::processEvents();
    EXPECT_TRUE(second.HasChanged());
    EXPECT_EQ(OutputRow(key, 1).uBackGroundLsh, -1);
}

TEST_F(ScreenCfgDlgTest, ClickingACellFindsItsOutputInTheTree)
{
    const HDecoder decoder = Decoder("198.51.100.79");
    const int screen = Screen(1, 2);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 1, 2));
    Drop(dialog, decoder, 3, cells[0]);

    // The drop left output 3 as the current row, so it is cleared first to make the click find it.
    // The click on the unbound cell must then clear the current row again.
    dialog.GetTreeView()->setCurrentIndex(QModelIndex());
    dialog.OperatorSceneMonitorAreaClick(cells[0], 0);
    EXPECT_EQ(dialog.GetTreeView()->currentIndex(), OutputIndex(decoder, 3));
    dialog.OperatorSceneMonitorAreaClick(cells[1], 0);
    EXPECT_FALSE(dialog.GetTreeView()->currentIndex().isValid());
}

TEST_F(ScreenCfgDlgTest, TreeMenusOfferTheEntriesOfTheirRow)
{
    const HDecoder decoder = Decoder("198.51.100.80");
    CScreenCfgDlg dialog;
    TvwallGroupModelEx* tree = Tree();
    QModelIndex device = tree->IndexOfDecoder(decoder);
    ASSERT_TRUE(device.isValid());

    // The answer has to be queued before the call that opens the menu. An empty one stands for a
    // menu left without a choice. The invalid index further down gets no answer, because no menu
    // is expected there.
    CModalSeam::PushAnswer(QString());
    dialog.TreeViewRightClicked(device);
    EXPECT_EQ(dialog.GetLastMenuEntries(), (QStringList{"All Expand", "All Shrink", "Get Decoder Status"}));
    QModelIndex output = OutputIndex(decoder, 1);
    CModalSeam::PushAnswer(QString());
    dialog.TreeViewRightClicked(output);
    EXPECT_EQ(dialog.GetLastMenuEntries(), (QStringList{"Modify Decoder Output Info"}));
    QModelIndex none;
    dialog.TreeViewRightClicked(none);
    EXPECT_TRUE(dialog.GetLastMenuEntries().isEmpty());

    // Choosing "All Shrink" collapses the tree.
    CModalSeam::PushAnswer(QStringLiteral("All Shrink"));
    dialog.TreeViewRightClicked(device);
    EXPECT_FALSE(dialog.GetTreeView()->isExpanded(device));
}

TEST_F(ScreenCfgDlgTest, RenamingAnOutputRenamesItsRowAndItsCell)
{
    const HDecoder decoder = Decoder("198.51.100.81");
    const int screen = Screen(1, 1);
    const std::vector<MONITORINFO_ID> cells = Cells(screen);
    CScreenCfgDlg dialog;
    ASSERT_TRUE(dialog.InitScreen(screen, 1, 1));
    Drop(dialog, decoder, 2, cells[0]);

    QModelIndex row = OutputIndex(decoder, 2);
    // Queued before the double click, because the dialog is modal and the call below does not
    // return until it is answered. The handler runs in the user's place: it enters the name,
    // presses OK and hands back the dialog's result.
    CModalSeam::PushHandler([](QDialog* d) {
        EXPECT_EQ(static_cast<CBaseDialog*>(d)->GetTitle(), QStringLiteral("Modify Decoder Output Info"));
        d->findChild<QLineEdit*>("m_pLineEditOutputName")->setText(QStringLiteral("Lobby left"));
        static_cast<CBaseDialog*>(d)->GetOkBtn()->click();
        return QVariant(d->result());
    });
    dialog.DecoderGroupItemDoubleClicked(row);
    // Read through the index taken before the rename, so the model has to change the row in place
    // and not rebuild the tree.
    EXPECT_EQ(row.data().toString(), QStringLiteral("Lobby left"));
    EXPECT_EQ(row.data(Qt::ToolTipRole).toString(), QStringLiteral("Lobby left"));
    // Only the end is compared, as the cell's title may put other text before the output's name.
    EXPECT_TRUE(Widget(cells[0])->GetTitle().endsWith(QStringLiteral("Lobby left")))
        << Widget(cells[0])->GetTitle().toStdString();
    int key = 0, output = 0;
    BindKeys(cells[0], key, output);
    EXPECT_EQ(output, 2);
    EXPECT_TRUE(dialog.HasChanged());
}

TEST_F(ScreenCfgDlgTest, DeviceRowsOpenTheStatusAndOnlyBoardsTheirResolution)
{
    const HDecoder decoder = Decoder("198.51.100.82");
    CScreenCfgDlg dialog;
    QModelIndex device = Tree()->IndexOfDecoder(decoder);

    // Not a board: a double click opens nothing.
    dialog.DecoderGroupItemDoubleClicked(device);
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());

    // A failed status read shows its text and no dialog.
    BrontelControl_FailNext("BRONTEL_MatrixGetDeviceStatus", BRONTEL_ERR_NO_RIGHT, 1);
    dialog.OnGetDecoderStatus(device);
    EXPECT_EQ(NoticeText(), QStringLiteral("Get the decoder info failed"));
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());

    CModalSeam::PushAnswer(QDialog::Rejected);
    dialog.OnGetDecoderStatus(device);
    // No answer left over means the status dialog did open and took the queued one. Looking at the
    // status does not count as a change.
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    EXPECT_FALSE(dialog.HasChanged());
}

TEST_F(ScreenCfgDlgTest, ReturnAcceptsAndTheCloseButtonRejects)
{
    {
        CScreenCfgDlg dialog;
        QSignalSpy spy(&dialog, &CScreenCfgDlg::UpdateBackground);
        dialog.show();
        // The key goes to the tree and not to the dialog, since the tree has the focus while
        // outputs are being picked and Return must still accept from there.
        QTest::keyClick(dialog.GetTreeView(), Qt::Key_Return);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    CScreenCfgDlg dialog;
    QSignalSpy spy(&dialog, &CScreenCfgDlg::UpdateBackground);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // QDialog closes on Escape by default. This dialog must stay open and leave only by its close
    // button, which rejects without sending UpdateBackground.
    EXPECT_TRUE(dialog.isVisible());
    dialog.GetCloseBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Screen Info"));
}

}  // namespace
