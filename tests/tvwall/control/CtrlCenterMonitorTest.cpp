// The control centre's monitor operations against the simulator and fresh databases: closing and
// releasing each kind, dividing an output, join state, swapping, and the screen-controller area.
#include "../WallCtrlTestSupport.h"

#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCError.h"
#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/MonitorSubArea.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QFile>

#include <algorithm>

using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

// The decoder's address also selects the simulated device when a test reads display bytes back
// with Display().
const char* const kDecoder = "198.51.100.61";
// One string serves both the journal filter in Calls() and the failure rule in FailDisplayWrite(),
// so the writes that are counted and the writes that are refused belong to the same device call.
const char* const kSetDisplay = "BRONTEL_MatrixSetDisplayCfg_V41";

CTvwallCtrlCenter* Centre()
{
    return CTvwallCtrlCenter::GetInstance();
}

// The stored row of the decoder's output.
Korvane::tagDecoderOutputData OutputRow(int decoderKey, int outputNo)
{
    // The rows are read from the database on each call, so a test sees what was really stored and
    // not a copy held in memory.
    std::vector<Korvane::tagDecoderOutputData> rows;
    DecoderOutputDataProcess::GetOutputsOfDecoder(rows, decoderKey);
    for (const Korvane::tagDecoderOutputData& row : rows)
        if (row.uOutputNo == outputNo) return row;
    // ASSERT macros need a void function, so a missing row is recorded as a failure and a default
    // row goes back. The caller then carries on and compares against those defaults.
    ADD_FAILURE() << "no row for output " << outputNo;
    return Korvane::tagDecoderOutputData();
}

// Makes the simulator refuse the display write. Only the function name is set and the rest of the
// rule keeps its defaults. The tests arm it again before each write that has to be refused.
void FailDisplayWrite()
{
    BrontelFailure rule;
    rule.function = kSetDisplay;
    BrontelControl_InjectFailure(rule);
}

}  // namespace

class CtrlCenterMonitorTest : public WallCtrlFixture {
protected:
    void SetUp() override
    {
        WallCtrlFixture::SetUp();
        m_hDecoder = AddDecoder(DecoderDesc(kDecoder));
        // A fatal failure here makes gtest skip the test body, so the tests can take a logged-in
        // decoder for granted.
        ASSERT_TRUE(m_hDecoder->IsLogin());
        m_iKey = m_hDecoder->GetDecoderData().uLsh;
        // Calls made while the decoder was added must not count in a test that expects an exact
        // number of writes.
        BrontelControl_ClearJournal();
    }
    void TearDown() override
    {
        // The manager is a singleton and outlives the test, so a decode-resource object left under
        // this key could be found by the next one.
        DECRCCDecoderMgr::GetInstance()->RemoveAll();
        WallCtrlFixture::TearDown();
    }

    // A plain monitor bound to the output, with a widget placed for it.
    MONITORINFO_ID PlacedMonitor(int outputNo, int row, int column, Monitor** ppWidget = nullptr)
    {
        // The ID made here ties the two halves together: the widget is given it first and is then
        // filed under the same ID, so the centre can get from the monitor information to the
        // widget.
        const MONITORINFO_ID id = PlainMonitor(m_hDecoder, outputNo, 0, row, column);
        Monitor* widget = MonitorMgr::GetInstance()->AddNormalMonitor();
        widget->SetMonitorInfoID(id);
        MonitorMgr::GetInstance()->AddPlacedMonitor(id, widget);
        // Four areas make 3 the highest index, which the closing test uses.
        widget->SetAreaNum(4);
        // The widget pointer is only lent to the caller; no test deletes it.
        if (ppWidget) *ppWidget = widget;
        return id;
    }

    // Returns the area's ID and writes the window's ID to windowID. If the area's widget is not
    // found, the result is an invalid ID and windowID is left as it was, so callers check both.
    MONITORINFO_ID ScreenCtrlArea(const Korvane::tagScreenCtrlData& ctrl, const std::vector<MONITORINFO_ID>& cells,
                                  MONITORINFO_ID& windowID);

    HDecoder m_hDecoder;
    int m_iKey = 0;
};

// The monitor is divided, given a changed area state and stored regions first, so that each later
// check sees a value that the close had to put back.
TEST_F(CtrlCenterMonitorTest, ClosingABoundPlainMonitorClearsTheOutputThenUnbindsIt)
{
    ASSERT_TRUE(Centre()->RegisterDecoder(m_hDecoder));
    Monitor* widget = nullptr;
    const MONITORINFO_ID id = PlacedMonitor(2, 0, 1, &widget);
    // Area 3 is moved to state 2 so that finding it in state 1 after the close proves a reset.
    widget->SetSubAreaState(3, 2);
    ASSERT_TRUE(Centre()->SetMonitorDecoderOutput(id, 4, nullptr, nullptr));
    // Regions are stored under the key of the output's row, not under the output number.
    const int outputKey = OutputRow(m_iKey, 2).uLsh;
    // Without these planted rows the check for an empty region list could pass with nothing having
    // been deleted.
    WallTestRows::AddRegion(outputKey, 0, 0);
    WallTestRows::AddRegion(outputKey, 3, 2);
    // The division above wrote the display too; clearing the journal leaves the close as the sole
    // source of the one write expected below.
    BrontelControl_ClearJournal();

    EXPECT_TRUE(Centre()->CloseMonitor(id));
    std::vector<Korvane::tagDecoderOutputRegionData> regions;
    DecoderOutputRegionDataProcess::GetRegions(regions, outputKey);
    EXPECT_TRUE(regions.empty());

    const std::vector<BrontelCall> writes = Calls(kSetDisplay);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].channel, 2);
    const std::vector<uint8_t> display = Display(kDecoder, 2);
    ASSERT_EQ(display.size(), sizeof(BRONTEL_OUTPUT_DISPLAY_CFG));
    // The device is cleared by writing a configuration with no windows, where the division had
    // asked for 4, and with the 36 bytes from byJoinedChannel set to zero.
    EXPECT_EQ(U32(display, offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount)), 0u);
    EXPECT_TRUE(Zero(display, offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byJoinedChannel),
                     offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byJoinedChannel) + 36));

    auto info = Info(id);
    ASSERT_TRUE(info);
    int key = 0;
    info->GetBindKey1(key);
    // A bind key of -1 means that the monitor is not bound to any decoder.
    EXPECT_EQ(key, -1);
    // All sixteen sub-window states are checked although the widget was given only four areas, so
    // the reset must not stop at the current division.
    for (int i = 0; i < 16; ++i) {
        int usage = 0;
        info->GetSubWindowState(i, usage);
        EXPECT_EQ(usage, 1) << "area " << i;
    }
    EXPECT_EQ(widget->GetSubArea(3)->GetState(), 1);
    int cells = 0;
    info->GetCellCount(cells);
    EXPECT_EQ(cells, 1);
    EXPECT_EQ(widget->GetTitle().toStdString(), WallTestRows::NameOf(*info));
    const Korvane::tagDecoderOutputData row = OutputRow(m_iKey, 2);
    // The output's row survives the close, since OutputRow() still finds it. It loses its wall and
    // its position, each becoming -1, and its division goes from 4 back to 0.
    EXPECT_EQ(row.uBackGroundLsh, -1);
    EXPECT_EQ(row.uXPos, -1);
    EXPECT_EQ(row.uYPos, -1);
    EXPECT_EQ(row.uDivideType, 0);
    EXPECT_EQ(row.uScreenType, 1);
}

TEST_F(CtrlCenterMonitorTest, ClosingWithoutDecodeResourceFailsButStillReleases)
{
    // The decoder is in the device list; its decode-resource object is not.
    DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(m_iKey);
    Monitor* widget = nullptr;
    const MONITORINFO_ID id = PlacedMonitor(1, 0, 0, &widget);
    // Starting at -1 shows that the code was really written by the call.
    int error = -1;
    EXPECT_FALSE(Centre()->CloseNormalMonitor(id, &error));
    EXPECT_EQ(error, CTvwallCtrlCenter::ERR_NO_DECODE_RC);

    // CloseMonitor gives only true or false. False here does not mean that nothing happened: the
    // monitor is unbound and back to one cell, as the checks below show.
    EXPECT_FALSE(Centre()->CloseMonitor(id));
    // Without the decode-resource object no write is even attempted, unlike a refusal by the
    // device.
    EXPECT_TRUE(Calls(kSetDisplay).empty());
    auto info = Info(id);
    ASSERT_TRUE(info);
    int key = 0;
    info->GetBindKey1(key);
    EXPECT_EQ(key, -1);
    int cells = 0;
    info->GetCellCount(cells);
    EXPECT_EQ(cells, 1);
}

TEST_F(CtrlCenterMonitorTest, ClosingAPlainMonitorReportsTheDeviceRefusal)
{
    ASSERT_TRUE(Centre()->RegisterDecoder(m_hDecoder));
    const MONITORINFO_ID id = PlacedMonitor(1, 0, 0);
    FailDisplayWrite();
    int error = 0;
    EXPECT_FALSE(Centre()->CloseNormalMonitor(id, &error));
    EXPECT_EQ(error, CTvwallCtrlCenter::ERR_DEVICE_REFUSED);
    // The rule is armed a second time because the next close makes its own display write, which
    // has to be refused as well.
    FailDisplayWrite();
    EXPECT_FALSE(Centre()->CloseMonitor(id));
    int key = 0;
    Info(id)->GetBindKey1(key);
    // The refusal is reported, yet the monitor is still unbound, so a device that does not answer
    // cannot hold a monitor on to its output.
    EXPECT_EQ(key, -1);
    EXPECT_FALSE(Centre()->CloseMonitor(MONITORINFO_ID()));
}

// The cases share one fixture and run in order, each leaving its state to the next. Moving or
// inserting a case can therefore change the code that a later one gets.
TEST_F(CtrlCenterMonitorTest, OutputDivisionErrorCodes)
{
    ASSERT_TRUE(Centre()->RegisterDecoder(m_hDecoder));
    const MONITORINFO_ID bound = PlacedMonitor(1, 0, 0);
    // An empty decoder handle gives a monitor that has information but no binding.
    const MONITORINFO_ID unbound = PlainMonitor(HDecoder(), 1, 0, 1, 1);
    // This ID is well formed but no monitor was created for it, so it gets past the validity check
    // and fails at the lookup, with code 3 instead of 2.
    const MONITORINFO_ID unknown(987654, enumNormalMonitor);

    struct Case {
        const char* name;
        MONITORINFO_ID id;
        int divideType;
        std::function<void()> prepare;
        int error;
    };
    const std::vector<Case> cases = {
        {"invalid id", MONITORINFO_ID(), 4, [] {}, 2},
        {"no information", unknown, 4, [] {}, 3},
        {"not bound", unbound, 4, [] {}, 4},
        {"no decode resource", bound, 4, [this] { DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(m_iKey); }, 5},
        {"device refused", bound, 4,
         [this] {
             // The case before removed the decode-resource object. It has to be registered again,
             // or this case would stop at code 5 and never reach the device. The sixteen-window
             // check after the loop needs it too.
             Centre()->RegisterDecoder(m_hDecoder);
             FailDisplayWrite();
         },
         6},
    };
    for (const Case& c : cases) {
        c.prepare();
        int error = -1;
        int windows = -1;
        EXPECT_FALSE(Centre()->SetMonitorDecoderOutput(c.id, c.divideType, &error, &windows)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }

    // Sixteen windows from eight decode channels: the decode-resource manager's code.
    int error = -1;
    // The output is bound and registered at this point, so the one thing left to fail is the
    // number of channels: 16 windows are asked for and 8 are there.
    EXPECT_FALSE(Centre()->SetMonitorDecoderOutput(bound, 16, &error, nullptr));
    EXPECT_EQ(error, DECRCGetLastErrorCode());
    // The lower layer's code is handed on unchanged. Its range, 1126 to 1143, does not overlap the
    // centre's own codes 2 to 6, so a caller can tell the two apart.
    EXPECT_GE(error, 1126);
    EXPECT_LE(error, 1143);
    EXPECT_FALSE(DECRCGetErrorText(error, 1).isEmpty());
}

TEST_F(CtrlCenterMonitorTest, OutputDivisionStoresTheOutputRow)
{
    ASSERT_TRUE(Centre()->RegisterDecoder(m_hDecoder));
    // Output 3 is placed at row 2, column 1. The two differ so that a mix-up of row and column
    // would show in the stored position.
    const MONITORINFO_ID id = PlacedMonitor(3, 2, 1);
    int error = -1;
    int windows = -1;
    ASSERT_TRUE(Centre()->SetMonitorDecoderOutput(id, 4, &error, &windows));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(windows, 4);
    const std::vector<uint8_t> display = Display(kDecoder, 3);
    EXPECT_EQ(U32(display, offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, dwWindowCount)), 4u);
    const Korvane::tagDecoderOutputData row = OutputRow(m_iKey, 3);
    EXPECT_EQ(row.uBackGroundLsh, m_iScreen);
    // uXPos holds the row and uYPos the column, against what the names suggest: row 2, column 1 is
    // stored as X 2, Y 1.
    EXPECT_EQ(row.uXPos, 2);
    EXPECT_EQ(row.uYPos, 1);
    EXPECT_EQ(row.uDivideType, 4);
    EXPECT_EQ(row.uScreenType, 1);
    // For four windows the field holds 4, not the 15 that a mask of four bits would give.
    EXPECT_EQ(row.uEnableWnd, 4);
}

TEST_F(CtrlCenterMonitorTest, OutputDivisionOfADecoderNoLongerListedFailsWithoutCode)
{
    ASSERT_TRUE(Centre()->RegisterDecoder(m_hDecoder));
    const MONITORINFO_ID id = PlacedMonitor(1, 0, 0);
    // This empties the device list, while the fixture's own handle still refers to the decoder.
    Korvane::CDecoderMgr::GetInstance()->UnInit();
    int error = -1;
    EXPECT_FALSE(Centre()->SetMonitorDecoderOutput(id, 4, &error, nullptr));
    // The error code is 0 although the call failed, so callers must go by the return value and not
    // by the code alone.
    EXPECT_EQ(error, 0);
}

TEST_F(CtrlCenterMonitorTest, JoinStateReachesTheOutputRowOnlyWhenBound)
{
    const MONITORINFO_ID bound = PlacedMonitor(2, 0, 0);
    EXPECT_TRUE(Centre()->SetMonitorJoinState(bound, 3));
    EXPECT_EQ(OutputRow(m_iKey, 2).uScreenType, 3);
    int state = 0;
    Info(bound)->GetMonitorType(state);
    EXPECT_EQ(state, 3);

    const MONITORINFO_ID unbound = PlainMonitor(HDecoder(), 1, 0, 1, 1);
    // False says that no output row was written. The state is still kept in the monitor's
    // information, as the next check shows.
    EXPECT_FALSE(Centre()->SetMonitorJoinState(unbound, 3));
    Info(unbound)->GetMonitorType(state);
    EXPECT_EQ(state, 3);
    EXPECT_FALSE(Centre()->SetMonitorJoinState(MONITORINFO_ID(4242, enumNormalMonitor), 1));
}

TEST_F(CtrlCenterMonitorTest, SwapMovesOnlyTheBoundOutputsStoredPosition)
{
    Monitor* widgetA = nullptr;
    const MONITORINFO_ID a = PlacedMonitor(2, 0, 0, &widgetA);
    // This monitor names output 1 but has no decoder, so the fixture decoder's output 1 must not
    // be taken for its own.
    const MONITORINFO_ID b = PlainMonitor(HDecoder(), 1, 0, 1, 3);
    ASSERT_TRUE(Centre()->SetMonitorJoinState(a, 1));
    QRect rectA;
    QRect rectB;
    // Both rectangles are read before the swap, because the swap exchanges them.
    Info(a)->GetRect(rectA);
    Info(b)->GetRect(rectB);
    const Korvane::tagDecoderOutputData other = OutputRow(m_iKey, 1);

    ASSERT_TRUE(Centre()->SwapMonitors(a, b));

    const Korvane::tagDecoderOutputData row = OutputRow(m_iKey, 2);
    EXPECT_EQ(row.uBackGroundLsh, m_iScreen);
    // Monitor a moves from row 0, column 0 to b's place at row 1, column 3, and its output's row
    // follows with X 1, Y 3.
    EXPECT_EQ(row.uXPos, 1);
    EXPECT_EQ(row.uYPos, 3);
    const Korvane::tagDecoderOutputData untouched = OutputRow(m_iKey, 1);
    EXPECT_EQ(untouched.uXPos, other.uXPos);
    EXPECT_EQ(untouched.uYPos, other.uYPos);
    EXPECT_EQ(Info(a)->GetParam1(), 1);
    EXPECT_EQ(Info(a)->GetParam2(), 3);
    EXPECT_EQ(Info(b)->GetParam1(), 0);
    EXPECT_EQ(Info(b)->GetParam2(), 0);
    // The widget has to move as well, to the rectangle that b had before the swap.
    EXPECT_EQ(widgetA->geometry(), rectB);
}

TEST_F(CtrlCenterMonitorTest, OperationsWhoseOutputRowCannotBeWrittenGiveFalse)
{
    ASSERT_TRUE(Centre()->RegisterDecoder(m_hDecoder));
    const MONITORINFO_ID a = PlacedMonitor(2, 0, 0);
    const MONITORINFO_ID b = PlacedMonitor(3, 1, 3);
    const Korvane::tagDecoderOutputData rowA = OutputRow(m_iKey, 2);
    const Korvane::tagDecoderOutputData rowB = OutputRow(m_iKey, 3);
    // The trigger aborts each UPDATE on the output table but leaves reads working, so the rows can
    // still be compared. It is set once the starting rows have been read.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse BEFORE UPDATE ON TInfo_DecoderOutput BEGIN SELECT RAISE(ABORT, 'no'); END;");
    // Compares both outputs with their starting rows, in two places each: the database and the
    // copy held by the output object. A failed write must not leave that copy ahead of what is
    // stored.
    const auto unchanged = [&](const char* what) {
        for (const auto& entry : {std::make_pair(2, rowA), std::make_pair(3, rowB)}) {
            Korvane::CHandle<Korvane::CDecOutput> output;
            ASSERT_TRUE(m_hDecoder->FindOutputByNo(entry.first, output));
            for (const Korvane::tagDecoderOutputData& row : {OutputRow(m_iKey, entry.first), output->GetOutputData()}) {
                EXPECT_EQ(row.uXPos, entry.second.uXPos) << what;
                EXPECT_EQ(row.uYPos, entry.second.uYPos) << what;
                EXPECT_EQ(row.uDivideType, entry.second.uDivideType) << what;
                EXPECT_EQ(row.uScreenType, entry.second.uScreenType) << what;
                EXPECT_EQ(row.uEnableWnd, entry.second.uEnableWnd) << what;
            }
        }
    };

    // Starting at true means that a call which throws, and so never assigns, also fails the check
    // for false.
    bool result = true;
    int error = -1;
    EXPECT_NO_THROW(result = Centre()->SetMonitorDecoderOutput(a, 4, &error, nullptr));
    EXPECT_FALSE(result);
    unchanged("division");
    EXPECT_NO_THROW(result = Centre()->SetMonitorJoinState(a, 3));
    EXPECT_FALSE(result);
    unchanged("join state");
    EXPECT_NO_THROW(result = Centre()->SwapMonitors(a, b));
    EXPECT_FALSE(result);
    unchanged("swap");
    // The monitors' own positions must stay in step with the rows, so a swap that fails leaves a
    // in row 0 and b in row 1.
    EXPECT_EQ(Info(a)->GetParam1(), 0);
    EXPECT_EQ(Info(b)->GetParam1(), 1);
    // A release whose rows cannot be written keeps the monitor bound.
    EXPECT_NO_THROW(result = Centre()->ReleaseMonitor(b));
    EXPECT_FALSE(result);
    unchanged("release");
    // The variable starts at the unbound value, so a match with the decoder's key can only come
    // from the monitor's information.
    int key = -1;
    Info(b)->GetBindKey1(key);
    EXPECT_EQ(key, m_iKey);
}

// The swap touches outputs of two decoders, so both rows have to change together or not at all,
// even when the failure comes as late as the commit.
TEST_F(CtrlCenterMonitorTest, ASwapOverTwoDecodersWhoseCommitFailsKeepsBothOutputsAsStored)
{
    HDecoder other = AddDecoder(DecoderDesc("198.51.100.62"));
    ASSERT_TRUE(other->IsLogin());
    const MONITORINFO_ID a = PlacedMonitor(2, 0, 0);
    const MONITORINFO_ID b = PlainMonitor(other, 3, 0, 1, 3);
    // The starting rows are taken before the swap, each with the decoder and output number needed
    // to look it up again.
    const struct {
        HDecoder decoder;
        int outputNo;
        Korvane::tagDecoderOutputData row;
    } outputs[] = {{m_hDecoder, 2, OutputRow(m_iKey, 2)}, {other, 3, OutputRow(other->GetDecoderData().uLsh, 3)}};

    // Another connection reads: both rows are written, the commit is refused.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(m_databases.GetResourceSysPath()).constData(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock in SQLite. The SELECT takes a shared one and the open transaction
    // holds it, which in rollback-journal mode blocks a commit but not the writes before it.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM TInfo_DecoderOutput;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    bool result = true;
    EXPECT_NO_THROW(result = Centre()->SwapMonitors(a, b));
    // The reader lets go of its lock once the swap has returned, so it holds back neither the
    // checks below nor the tear-down.
    sqlite3_exec(reader, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_FALSE(result);
    for (const auto& entry : outputs) {
        Korvane::CHandle<Korvane::CDecOutput> output;
        ASSERT_TRUE(entry.decoder->FindOutputByNo(entry.outputNo, output));
        const Korvane::tagDecoderOutputData stored = OutputRow(entry.decoder->GetDecoderData().uLsh, entry.outputNo);
        // The object's copy is checked beside the stored row, because it must also go back to the
        // old place when the commit is refused.
        for (const Korvane::tagDecoderOutputData& row : {stored, output->GetOutputData()}) {
            EXPECT_EQ(row.uBackGroundLsh, entry.row.uBackGroundLsh) << entry.outputNo;
            EXPECT_EQ(row.uXPos, entry.row.uXPos) << entry.outputNo;
            EXPECT_EQ(row.uYPos, entry.row.uYPos) << entry.outputNo;
        }
    }
    EXPECT_EQ(Info(a)->GetParam1(), 0);
    EXPECT_EQ(Info(b)->GetParam1(), 1);
}

TEST_F(CtrlCenterMonitorTest, SwappingTwoUnboundMonitorsChangesNothing)
{
    const MONITORINFO_ID a = PlainMonitor(HDecoder(), 1, 0, 0, 0);
    const MONITORINFO_ID b = PlainMonitor(HDecoder(), 1, 0, 1, 1);
    // One bound monitor is enough for a swap to succeed, as the earlier test shows. With none
    // bound it is refused, and both monitors keep their positions.
    EXPECT_FALSE(Centre()->SwapMonitors(a, b));
    EXPECT_EQ(Info(a)->GetParam1(), 0);
    EXPECT_EQ(Info(b)->GetParam1(), 1);
    EXPECT_FALSE(Centre()->SwapMonitors(a, MONITORINFO_ID(5151, enumNormalMonitor)));
}

TEST_F(CtrlCenterMonitorTest, RoveOperationsRefuseOtherKinds)
{
    // A monitor that is valid, bound and placed is used, so its kind is what is left to cause the
    // refusals.
    const MONITORINFO_ID plain = PlacedMonitor(1, 0, 0);
    EXPECT_FALSE(Centre()->MoveRoveWindow(plain));
    EXPECT_FALSE(Centre()->RaiseRoveWindow(plain));
    EXPECT_FALSE(Centre()->OpenRoveWindow(plain, 1, 0, QRect(0, 0, 100, 100)));
    int window = 0;
    EXPECT_FALSE(Centre()->SetScreenCtrlWindow(plain, 0, &window, QRect(0, 0, 10, 10)));
}

// A screen controller's area over two cells, with one window in it.
MONITORINFO_ID CtrlCenterMonitorTest::ScreenCtrlArea(const Korvane::tagScreenCtrlData& ctrl,
                                                     const std::vector<MONITORINFO_ID>& cells, MONITORINFO_ID& windowID)
{
    tagMonitorCreateData area;
    area.iScreenLsh = m_iScreen;
    area.enumInfoType = enumScreenCtrlMonitor;
    // One row by two columns has to agree with the two cells passed in and with the controller's
    // stored size.
    area.struRowColumn = tagRowColumn(1, 2);
    area.vecCellIDs = cells;
    area.iRowIndex = 0;
    area.iColumnIndex = 0;
    // For an area the kind words carry the controller's key and type. For the window below, the
    // key comes first as well, but the words after it are used differently.
    area.aiKindWords[0] = ctrl.uLsh;
    area.aiKindWords[1] = ctrl.uCtrlType;
    const MONITORINFO_ID areaID = TvwallFactory::GetInstance()->CreateMonitor(area);
    Monitor* areaWidget = nullptr;
    if (!MonitorMgr::GetInstance()->FindMonitor(areaID, areaWidget) || !areaWidget) return MONITORINFO_ID();
    areaWidget->SelectArea(0, false);

    tagMonitorCreateData window;
    window.iScreenLsh = m_iScreen;
    window.enumInfoType = enumScreenCtrlRoveMonitor;
    // The parent ID makes the window belong to the area, which is how a release of the area can
    // find it and drop it.
    window.struParentID = areaID;
    window.aiKindWords[0] = ctrl.uLsh;
    window.aiKindWords[1] = 0;
    window.aiKindWords[2] = 1;
    windowID = TvwallFactory::GetInstance()->CreateMonitor(window);
    EXPECT_TRUE(windowID.IsValid());
    return areaID;
}

TEST_F(CtrlCenterMonitorTest, ReleasingAScreenControllerAreaDropsItsWindowsAndResetsItsRow)
{
    const Korvane::tagScreenCtrlData ctrl = WallTestRows::AddPlacedCtrl("Ctrl", m_iScreen, 0, 0, 1, 2);
    // The cells lie at row 0, columns 0 and 1, which is the 1 by 2 place given to the controller
    // above.
    std::vector<MONITORINFO_ID> cells = {PlainMonitor(HDecoder(), 1, 0, 0, 0), PlainMonitor(HDecoder(), 1, 0, 0, 1)};
    MONITORINFO_ID windowID;
    const MONITORINFO_ID areaID = ScreenCtrlArea(ctrl, cells, windowID);
    ASSERT_TRUE(areaID.IsValid() && windowID.IsValid());

    // Nothing on the device, then the release.
    BrontelControl_ClearJournal();
    EXPECT_TRUE(Centre()->CloseMonitor(areaID));
    // Closing this kind makes no device call at all, whereas closing a bound plain monitor writes
    // the display.
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_FALSE(Info(areaID));
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(windowID));
    Monitor* gone = nullptr;
    EXPECT_FALSE(MonitorMgr::GetInstance()->FindMonitor(windowID, gone));
    EXPECT_FALSE(MonitorMgr::GetInstance()->FindMonitor(areaID, gone));
    std::vector<Korvane::tagScreenCtrlData> placed;
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(placed, m_iScreen);
    EXPECT_TRUE(placed.empty());
    std::vector<Korvane::tagScreenCtrlData> onNone;
    // The controller's row is not deleted but moved to background 0, with its position reset to 0,
    // 0. A released decoder output is marked with -1 instead.
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(onNone, 0);
    ASSERT_EQ(onNone.size(), 1u);
    EXPECT_EQ(onNone[0].uXPos, 0);
    EXPECT_EQ(onNone[0].uYPos, 0);
    // The covered cells have no parent any more.
    for (const MONITORINFO_ID& cell : cells) {
        MONITORINFO_ID parent;
        Info(cell)->GetParentMonitorID(parent);
        EXPECT_FALSE(parent.IsValid());
    }
}

TEST_F(CtrlCenterMonitorTest, AScreenControllerAreaWhoseRowCannotBeWrittenStaysOnTheWall)
{
    const Korvane::tagScreenCtrlData ctrl = WallTestRows::AddPlacedCtrl("Ctrl", m_iScreen, 0, 0, 1, 2);
    std::vector<MONITORINFO_ID> cells = {PlainMonitor(HDecoder(), 1, 0, 0, 0), PlainMonitor(HDecoder(), 1, 0, 0, 1)};
    MONITORINFO_ID windowID;
    const MONITORINFO_ID areaID = ScreenCtrlArea(ctrl, cells, windowID);
    ASSERT_TRUE(areaID.IsValid() && windowID.IsValid());
    // With updates refused the controller's row cannot be reset, so nothing else may be taken down
    // either. Otherwise the stored wall would still show an area that is gone from memory.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse BEFORE UPDATE ON TInfo_ScreenCtrl BEGIN SELECT RAISE(ABORT, 'no'); END;");

    bool result = true;
    EXPECT_NO_THROW(result = Centre()->CloseMonitor(areaID));
    EXPECT_FALSE(result);
    // The release is tried on the same area after the close has failed, which also shows that the
    // failed close left it whole.
    EXPECT_NO_THROW(result = Centre()->ReleaseMonitor(areaID));
    EXPECT_FALSE(result);
    EXPECT_TRUE(Info(areaID));
    EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(windowID));
    Monitor* kept = nullptr;
    EXPECT_TRUE(MonitorMgr::GetInstance()->FindMonitor(windowID, kept));
    EXPECT_TRUE(MonitorMgr::GetInstance()->FindMonitor(areaID, kept));
    std::vector<Korvane::tagScreenCtrlData> placed;
    ScreenCtrlDataProcess::GetScreenCtrlsOfBackGround(placed, m_iScreen);
    EXPECT_EQ(placed.size(), 1u);
    for (const MONITORINFO_ID& cell : cells) {
        MONITORINFO_ID parent;
        Info(cell)->GetParentMonitorID(parent);
        // The cells still point to the area, so the link that a successful release would cut is
        // intact.
        EXPECT_EQ(parent, areaID);
    }
}

namespace {

// Records the keys it is given and registers nothing itself.
class CRecordingRegistrar : public IDecoderRegistrar {
public:
    bool RegisterDecoder(const HDecoder& decoder) override
    {
        m_registered.push_back(decoder->GetDecoderData().uLsh);
        return true;
    }

    std::vector<int> m_registered;
};

}  // namespace

TEST_F(CtrlCenterMonitorTest, LoadedDecodersAreRegisteredWithTheControlCentre)
{
    Korvane::tagDecoderData record;
    CopyToField(record.szName, "Stored");
    CopyToField(record.szAddress, "198.51.100.62");
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, Password());
    record.wPort = 8000;
    record.wSubSysType = 28;
    // The test searches by record.uLsh below without setting it, so it relies on this call to fill
    // in the new row's key.
    DecoderDataProcess::AddDecoder(record);

    // The start-up load goes through the registration the TV wall installed.
    CRecordingRegistrar registrar;
    // The port is given the address of a local object, so it has to be removed again before the
    // object goes out of scope.
    IDecoderRegistrar::Port().Install(&registrar);
    ASSERT_TRUE(Korvane::CDecoderMgr::GetInstance()->Init());
    IDecoderRegistrar::Port().Remove(&registrar);
    // Two decoders are loaded: the one that the fixture added and the one stored just above.
    EXPECT_EQ(registrar.m_registered.size(), 2u);
    EXPECT_NE(std::find(registrar.m_registered.begin(), registrar.m_registered.end(), record.uLsh),
              registrar.m_registered.end());
    DECRCCDecoder* rc = nullptr;
    // The recorder accepts the decoder but creates no decode-resource object. Finding none here
    // proves that the object found at the end comes from the second load.
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->FindDecoder(record.uLsh, rc));

    // With the real registration in place, the same load has to run again, because decoders are
    // registered while they are being loaded.
    InstallTvwallDevicePorts();
    ASSERT_TRUE(Korvane::CDecoderMgr::GetInstance()->Init());
    EXPECT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(record.uLsh, rc));
}
