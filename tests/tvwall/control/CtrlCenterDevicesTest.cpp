// The control centre's device, big-screen and wall-screen operations against a simulated matrix, a simulated
// high-definition decoder and fresh databases: joins, big-screen close and release, stored big screens,
// wall-screen resizing.
#include "../WallCtrlTestSupport.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/MatrixDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CMatrixDev.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/DECRCCDecoderMgr.h"
#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/TvwallScene.h"
#include "tvwall/canvas/TvwallSceneReal.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "widgets/CInformationDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <QToolButton>

#include <set>
#include <utility>

using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

// The simulator tells its devices apart by these strings: the matrix, the decoder board that sits
// in it, and a separate decoder that only some tests add through AddHdDecoder.
const char* const kMatrix = "198.51.100.80";
const char* const kBoard = "198.51.100.81";
const char* const kHdDecoder = "198.51.100.82";

CTvwallCtrlCenter* Centre()
{
    return CTvwallCtrlCenter::GetInstance();
}

// Picks the big-screen writes out of the journalled set-config calls. Clearing a big screen goes
// through the same command as joining one, so a close adds an entry here too. The journal keeps
// growing until it is cleared, so a test that counts has to clear it after its own preparation.
std::vector<BrontelCall> JoinWrites()
{
    std::vector<BrontelCall> writes;
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_SetDVRConfig"))
        if (call.command == BRONTEL_SET_BIGSCREEN_CFG) writes.push_back(call);
    return writes;
}

// Makes the next big-screen write fail as busy, whether it joins or clears. The rule is spent by
// one failing write: the close-button test is refused once and then closes the same big screen
// without resetting anything. Arm it only after a preparatory join, or that join takes the
// failure.
void FailJoinWrite()
{
    BrontelFailure rule;
    rule.function = "BRONTEL_SetDVRConfig";
    rule.command = BRONTEL_SET_BIGSCREEN_CFG;
    rule.error = BRONTEL_ERR_BUSY;
    BrontelControl_InjectFailure(rule);
}

// Gives the cell's join state: 3 while it belongs to a big screen, 1 once it is free again. An id
// without a monitor also yields 0, so a check for "not 3" does not prove that the cell exists,
// while a check for 1 or 3 does.
int State(const MONITORINFO_ID& id)
{
    int state = 0;
    if (auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) info->GetMonitorType(state);
    return state;
}

// Collects the (row, column) pairs of the screen's plain cells and leaves big screens and rove
// windows out. Being a set, it ignores order and would hide two cells at one position; tests that
// care about identity compare the ids from MonitorsOfScreen instead.
std::set<std::pair<int, int>> PlainCells(int screen)
{
    std::set<std::pair<int, int>> cells;
    for (const MONITORINFO_ID& id : WallTestRows::MonitorsOfScreen(screen)) {
        if (id.enumInfoType != enumNormalMonitor) continue;
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
        cells.insert({info->GetParam1(), info->GetParam2()});
    }
    return cells;
}

// Records the operation codes the canvas reports.
class CRecordingServices : public IHostWallServices {
public:
    // The port holds a plain pointer to this object, so the destructor has to take it out again.
    // The tests declare it before the scene, which means it is destroyed after the scene and can
    // still receive reports while the scene goes down.
    CRecordingServices() { IHostWallServices::Port().Install(this); }
    ~CRecordingServices() override { IHostWallServices::Port().Remove(this); }
    bool FindStream(int, int, Korvane::tagStreamData*) override { return false; }
    bool FindStreamByDev(const char*, unsigned short, unsigned char, Korvane::tagStreamData*) override { return false; }
    bool IsStreamInGroup(int, int, int*) override { return false; }
    bool ReportOperation(int iCode) override
    {
        vecCodes.push_back(iCode);
        return true;
    }
    // Codes in the order they arrived. Tests compare the whole vector, so an extra, missing or
    // misplaced entry fails as well as a wrong one.
    std::vector<int> vecCodes;
};

// The text of the shown notice, empty when none is shown.
QString NoticeText()
{
    // Returns the first visible notice that turns up. A notice left open by an earlier step would
    // satisfy a later check, which is why CloseNotices runs between steps that each expect their
    // own.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* notice = qobject_cast<CInformationDlg*>(widget);
        if (notice && notice->isVisible()) return notice->GetBrowser()->toPlainText();
    }
    return QString();
}

void CloseNotices()
{
    // allWidgets returns its list by value, so closing windows inside the loop does not disturb
    // the iteration.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<CInformationDlg*>(widget)) widget->close();
    }
}

}  // namespace

// Gives each test a logged-in matrix, a decoder board tied to it by the matrix key, and the
// board's output numbers. The helpers cover the separate places a big screen lives in: the device,
// the wall's monitor objects, the database rows and the live lists. A test combines the ones it
// needs and must use the same screen number in each.
class CtrlCenterDevicesTest : public WallCtrlFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the databases and m_iScreen, used further down, come
        // from it.
        WallCtrlFixture::SetUp();
        BrontelMatrixDesc desc;
        desc.address = kMatrix;
        desc.password = Password();
        desc.screenCount = 4;
        desc.signalCount = 8;
        desc.reserveResources = 1;
        BrontelMatrixBoardDesc board;
        board.slot = 1;
        desc.boards.push_back(board);
        std::string error;
        ASSERT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;
        _tagMatrix record;
        // Zeroes the fields that are not set below. The key is then put to -1, since zero would
        // look like a value while the row has no key yet.
        std::memset(&record, 0, sizeof(record));
        record.uLsh = -1;
        CopyToField(record.szMatrixName, "Wall matrix");
        CopyToField(record.szUserName, "admin");
        CopyToField(record.szUserPwd, Password());
        CopyToField(record.szDeviceIP, kMatrix);
        record.wPort = 8000;
        record.uMatrixType = 1;
        ASSERT_TRUE(MatrixDataProcess::AddMatrix(record));
        // AddMatrix writes the new row's key back into the record, so it can be read only after
        // the insert succeeded.
        m_iMatrixKey = record.uLsh;
        // The manager is a singleton and may still hold matrices from an earlier test. Clearing
        // and reloading makes it hold what this test's database contains, including the row just
        // added.
        CMatrixManage::GetInstance()->Clear();
        ASSERT_TRUE(CMatrixManage::GetInstance()->LoadAll());
        ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrixKey, m_hMatrix));
        ASSERT_TRUE(m_hMatrix->Login());
        // The board refers to the matrix by its key, so it can be added only once the matrix row
        // exists.
        m_hBoard = AddDecoder(DecoderDesc(kBoard, 102), true, m_iMatrixKey, 1);
        ASSERT_TRUE(m_hBoard->IsLogin());
        // The output numbers are taken from the decoder instead of being assumed, so the tests
        // hold whatever numbering the board reports.
        for (int i = 0; i < m_hBoard->GetDecOutputCount(); ++i)
            m_vecOutputs.push_back(m_hBoard->GetOutputAt(i)->GetOutputData().uOutputNo);
        // Later code indexes this list without checking its length. The largest join here, 1 by 3,
        // reaches index 2, and an ASSERT stops the test before a short list could be overrun.
        ASSERT_GE(m_vecOutputs.size(), 4u);
        // Login and loading may have been journalled as well. Without this, a test that expects an
        // entirely empty journal would fail on its own preparation.
        BrontelControl_ClearJournal();
    }
    void TearDown() override
    {
        // The decode-resource manager is a singleton too, so whatever a test registered there
        // would otherwise carry over into the next one.
        DECRCCDecoderMgr::GetInstance()->RemoveAll();
        WallCtrlFixture::TearDown();
    }

    // Four cells of the wall screen bound to the board's first four outputs, row by row.
    std::vector<MONITORINFO_ID> BoundCells(int rows, int columns)
    {
        std::vector<MONITORINFO_ID> cells;
        // The output index is r * columns + c: in a 2 by 2 block, cell (1, 0) takes index 2, and
        // in a 1 by 3 row the last cell takes index 2 as well.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                cells.push_back(PlainMonitor(m_hBoard, m_vecOutputs[static_cast<size_t>(r * columns + c)], 0, r, c));
        return cells;
    }

    // Builds the wall's side of a matrix big screen only. The join on the device and the stored
    // row are separate steps, taken with JoinMatrixBigScreen and StoreBigScreen. The row and
    // column name the top left cell, so a 1 by 2 screen at (0, 1) covers columns 1 and 2.
    MONITORINFO_ID BigScreenOver(const std::vector<MONITORINFO_ID>& cells, int rows, int columns, int screenNo,
                                 int screen, int row = 0, int column = 0)
    {
        tagMonitorCreateData data;
        data.iScreenLsh = screen;
        data.enumInfoType = enumMainMonitor;
        data.struRowColumn = tagRowColumn(rows, columns);
        data.vecCellIDs = cells;
        data.iRowIndex = row;
        data.iColumnIndex = column;
        data.struMatrixJoinScreenData.iMatrixKey = m_iMatrixKey;
        data.struMatrixJoinScreenData.iScreenNo = screenNo;
        data.struMatrixJoinScreenData.iOutputNo = 1;
        data.struMatrixJoinScreenData.iValue = 1;
        const MONITORINFO_ID id = TvwallFactory::GetInstance()->CreateMonitor(data);
        // A Google Test ASSERT needs a function returning void, so the helpers that return an id
        // use EXPECT and hand back even an invalid id. A caller that cannot go on with one has to
        // check it itself.
        EXPECT_TRUE(id.IsValid());
        return id;
    }

    // Saves a row for the matrix with the decoder key left at its default. Saving the same number
    // again replaces the earlier row, so the second wall screen wins. A failing ASSERT leaves only
    // this helper, not the calling test.
    void StoreBigScreen(int screenNo, int backGround)
    {
        tagBigScreenInfo row;
        CopyToField(row.szBigScreenName, "Big");
        row.uMatrixLsh = m_iMatrixKey;
        row.uBigScreenID = screenNo;
        row.uBackGroundLsh = backGround;
        ASSERT_TRUE(Centre()->SaveBigScreen(row));
    }

    // Reads the list the matrix object keeps in memory, whereas StoredBigScreens reads the
    // database. A close has to update both, so the tests look at each.
    std::vector<tagDeviceBigScreenInfo> MatrixEntries() const
    {
        std::vector<tagDeviceBigScreenInfo> list;
        m_hMatrix->GetBigScreenMgr()->GetDeviceBigScreens(list);
        return list;
    }

    MONITORINFO_ID RoveOn(const MONITORINFO_ID& big)
    {
        tagMonitorCreateData data;
        data.iScreenLsh = m_iScreen;
        data.enumInfoType = enumRoveMonitor;
        // The parent ties the rove window to its big screen, and closing the big screen is
        // expected to take the window with it.
        data.struParentID = big;
        data.rectMonitor = QRect(10, 10, 120, 120);
        data.struRoveData.iInputIndex = 1;
        data.struRoveData.iLayerIndex = 0;
        const MONITORINFO_ID id = TvwallFactory::GetInstance()->CreateMonitor(data);
        EXPECT_TRUE(id.IsValid());
        return id;
    }

    std::vector<tagBigScreenInfo> StoredBigScreens() const
    {
        std::vector<tagBigScreenInfo> rows;
        // Decoder key 0 selects the rows that belong to the matrix itself. A row saved for a
        // decoder is not returned, even when it has the same screen number.
        BigScreenInfoDataProcess::GetBigScreens(m_iMatrixKey, 0, rows);
        return rows;
    }

    // A high-definition decoder that joins big screens: VGA outputs 1 to 4, HDMI outputs 25 to 28 and
    // big screens 0 to 3 at channels 1 to 4.
    static HDecoder AddHdDecoder()
    {
        BrontelDecoderDesc desc = DecoderDesc(kHdDecoder, 701);
        desc.hdmi.count = 4;
        desc.joinableBigScreens = 4;
        desc.firstBigScreen = 1;
        return AddDecoder(desc);
    }

    // Joins two outputs from the first into the decoder's screen on the device and on cells (row, 0) and
    // (row, 1), and stores its row and list entry as a join does.
    MONITORINFO_ID DecoderBigScreenOn(const HDecoder& decoder, int firstOutput, int screenNo, int row)
    {
        JoinChannel(kHdDecoder, firstOutput, 0, 3);
        // The screen takes firstOutput and the one after it, so two big screens on one decoder
        // need start numbers at least two apart: 25 uses 25 and 26, and the next can begin at 27.
        const std::vector<MONITORINFO_ID> cells = {PlainMonitor(decoder, firstOutput, 0, row, 0),
                                                   PlainMonitor(decoder, firstOutput + 1, 0, row, 1)};
        // The join fills these in, and value and output then go into the monitor's data, so the
        // wall describes the screen that the device really made.
        int value = 0;
        int output = 0;
        int error = 0;
        EXPECT_TRUE(
            Centre()->JoinDecoderBigScreen(cells[0], screenNo, tagRowColumn(1, 2), cells, &value, &output, &error));
        tagMonitorCreateData data;
        data.iScreenLsh = m_iScreen;
        data.enumInfoType = enumDecoderMainMonitor;
        data.struRowColumn = tagRowColumn(1, 2);
        data.vecCellIDs = cells;
        data.iRowIndex = row;
        data.iColumnIndex = 0;
        data.struDecoderJoinScreenData.iDecoderKey = decoder->GetDecoderID();
        data.struDecoderJoinScreenData.iScreenNo = screenNo;
        data.struDecoderJoinScreenData.iOutputNo = output;
        data.struDecoderJoinScreenData.iValue = value;
        const MONITORINFO_ID big = TvwallFactory::GetInstance()->CreateMonitor(data);
        EXPECT_TRUE(big.IsValid());
        // The row is derived from the monitor's own data instead of being filled in by hand. A
        // later close looks for the row by those same keys, so a mismatch here would leave it
        // behind.
        tagBigScreenInfo stored;
        auto view = CMonitorInfoMgr::GetInstance()->CreateDecoderMainMonitorInfo(big);
        EXPECT_TRUE(view && view->GetMonitorKeys(stored));
        EXPECT_TRUE(Centre()->SaveBigScreen(stored));
        // Saving writes the database only as far as this helper relies on it; the decoder's own
        // list gets its entry here, and the close tests check that it disappears again.
        decoder->GetBigScreenMgr()->AddBigScreen(stored);
        return big;
    }

    // The numbers of the decoder's stored big screens, as the file holds them.
    std::vector<long long> StoredDecoderScreens(int decoderKey) const
    {
        // Reads through the database file's path and not through the data classes, so a mistake in
        // those classes cannot hide itself. Decoder rows carry matrix key 0, and the ordering lets
        // callers compare against a fixed vector.
        return WallTestRows::RawInts(m_databases.GetResourceSysPath(),
                                     "SELECT BigScreenID FROM TInfo_BigScreenInfo WHERE MatrixLsh = 0 AND DecLsh = " +
                                         std::to_string(decoderKey) + " ORDER BY BigScreenID;");
    }

    // Byte 4 of the configuration is 1 while the screen is joined and 0 after it was cleared.
    // Reading it with at() makes a reply that is too short fail instead of being read past its
    // end.
    static int UseFlagOf(int screenNo)
    {
        // Screen n of the decoder sits at channel n + 1.
        return BrontelControl_GetConfig(kHdDecoder, 8000, BRONTEL_GET_BIGSCREEN_CFG, screenNo + 1).at(4);
    }

    // Stays -1 until SetUp has stored the matrix; adding 100 to it gives a key that no row has.
    int m_iMatrixKey = -1;
    Korvane::CHandle<CMatrixDev> m_hMatrix;
    HDecoder m_hBoard;
    std::vector<int> m_vecOutputs;
};

// Three cells are offered each time. A 2 by 2 screen needs four and a 1 by 2 screen needs two, so
// both sizes are wrong; 1 by 3 fits, but there the screen number is negative.
TEST_F(CtrlCenterDevicesTest, AJoinOfTheWrongSizeIsRefusedBeforeTheDevice)
{
    const std::vector<MONITORINFO_ID> cells = BoundCells(1, 3);
    struct Case {
        tagRowColumn size;
        int screenNo;
    };
    for (const Case& c : {Case{tagRowColumn(2, 2), 1}, Case{tagRowColumn(1, 2), 1}, Case{tagRowColumn(1, 3), -1}}) {
        int slot = 7;
        int value = 7;
        int output = 7;
        EXPECT_FALSE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, c.screenNo, c.size, cells, &slot, &value, &output));
        int error = 0;
        EXPECT_FALSE(Centre()->JoinDecoderBigScreen(cells[0], c.screenNo, c.size, cells, &value, &output, &error));
    }
    // Checks the whole journal and not just the join writes, so a refusal that first asked the
    // device something would fail as well.
    EXPECT_TRUE(BrontelControl_Journal().empty());
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_NE(State(cell), 3);
}

// The join must go out as a single write that carries one 12-byte entry per cell, starting at byte
// 16.
TEST_F(CtrlCenterDevicesTest, AJoinWritesOneEntryPerCellAndMarksTheCellsJoined)
{
    std::vector<MONITORINFO_ID> cells = BoundCells(1, 3);
    // The middle cell shows on output 0: it cannot take part.
    CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cells[1])->SetBindKey2(0);
    int slot = -1;
    int value = -1;
    int output = -1;
    ASSERT_TRUE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, 2, tagRowColumn(1, 3), cells, &slot, &value, &output));

    const std::vector<BrontelCall> writes = JoinWrites();
    ASSERT_EQ(writes.size(), 1u);
    // For a matrix the channel is the screen number itself, whereas a decoder's screen n uses
    // channel n + 1.
    EXPECT_EQ(writes[0].channel, 2);
    const std::vector<uint8_t>& in = writes[0].in;
    // Three entries need 16 + 36 = 52 bytes. The ASSERT guards the indexing below, which would
    // otherwise read past a short buffer.
    ASSERT_GE(in.size(), 16u + 12u * 3u);
    // The sequence is the cell's position counted from 1, and a cell without a usable output gets
    // 255. It still uses up its position, so the third cell is 3 and not 2.
    const uint8_t sequences[] = {1, 255, 3};
    const int outputs[] = {m_vecOutputs[0], 0, m_vecOutputs[2]};
    // For the last cell, i = 2, the entry starts at byte 40: sequence at 40, the constant 1 at 41,
    // the output number at 42, and zeros from 43 up to and including 51.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(in[16 + 12 * i], sequences[i]) << "cell " << i;
        EXPECT_EQ(in[17 + 12 * i], 1) << "cell " << i;
        EXPECT_EQ(in[18 + 12 * i], outputs[i]) << "cell " << i;
        EXPECT_TRUE(Zero(in, 19 + 12 * i, 28 + 12 * i));
    }
    // The middle cell is marked as joined too. It lies under the big screen, although it shows no
    // part of the picture.
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_EQ(State(cell), 3);
}

// Cells may be marked as joined only after the device accepted the write; otherwise the wall would
// show them taken by a big screen that does not exist.
TEST_F(CtrlCenterDevicesTest, AFailedJoinLeavesTheCellsAlone)
{
    const std::vector<MONITORINFO_ID> cells = BoundCells(1, 2);
    FailJoinWrite();
    int slot = 0;
    int value = 0;
    int output = 0;
    EXPECT_FALSE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, 1, tagRowColumn(1, 2), cells, &slot, &value, &output));
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_NE(State(cell), 3);
    // An unknown matrix: refused, no device call.
    BrontelControl_ClearJournal();
    EXPECT_FALSE(
        Centre()->JoinMatrixBigScreen(m_iMatrixKey + 100, 1, tagRowColumn(1, 2), cells, &slot, &value, &output));
    EXPECT_TRUE(JoinWrites().empty());
}

// A close has to undo each trace of the big screen: the device's use flag, the cells' state, the
// monitor and the rove window on it, their widgets, the stored row and the entry in the live list.
TEST_F(CtrlCenterDevicesTest, ClosingABigScreenClearsTheDeviceThenReleasesIt)
{
    const std::vector<MONITORINFO_ID> cells = BoundCells(1, 2);
    int slot = 0;
    int value = 0;
    int output = 0;
    ASSERT_TRUE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, 1, tagRowColumn(1, 2), cells, &slot, &value, &output));
    const MONITORINFO_ID big = BigScreenOver(cells, 1, 2, 1, m_iScreen);
    StoreBigScreen(1, m_iScreen);
    // Screen 2 is stored but not closed. Its row must survive, which shows that the delete is
    // narrowed to the number and does not sweep the whole matrix.
    StoreBigScreen(2, m_iScreen);
    const MONITORINFO_ID rove = RoveOn(big);

    ASSERT_TRUE(Centre()->CloseMonitor(big));

    EXPECT_EQ(BrontelControl_GetConfig(kMatrix, 8000, BRONTEL_GET_BIGSCREEN_CFG, 1)[4], 0);
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_EQ(State(cell), 1);
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(rove));
    Monitor* widget = nullptr;
    EXPECT_FALSE(MonitorMgr::GetInstance()->FindMonitor(big, widget));
    EXPECT_FALSE(MonitorMgr::GetInstance()->FindMonitor(rove, widget));
    const std::vector<tagBigScreenInfo> rows = StoredBigScreens();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].uBigScreenID, 2);
    for (const tagDeviceBigScreenInfo& entry : MatrixEntries())
        EXPECT_NE(entry.uScreenIndex, 1);
}

// When the device itself is gone, its big screens disappear from the wall, but the cells beneath
// them remain and must become usable again. The test goes through this for a matrix and then for a
// decoder, on the same two cells.
TEST_F(CtrlCenterDevicesTest, DeletingADeviceFreesTheCellsOfItsBigScreens)
{
    const std::vector<MONITORINFO_ID> cells = BoundCells(1, 2);
    int slot = 0;
    int value = 0;
    int output = 0;
    ASSERT_TRUE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, 1, tagRowColumn(1, 2), cells, &slot, &value, &output));
    const MONITORINFO_ID big = BigScreenOver(cells, 1, 2, 1, m_iScreen);
    for (const MONITORINFO_ID& cell : cells)
        ASSERT_EQ(State(cell), 3);

    ASSERT_TRUE(Centre()->OnMatrixDeleted(m_iMatrixKey));

    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));
    // No cell stays joined to a big screen that is gone.
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_EQ(State(cell), 1) << "cell " << cell.iInfoID;

    // A decoder big screen goes with its decoder, its cells free again.
    tagMonitorCreateData data;
    data.iScreenLsh = m_iScreen;
    data.enumInfoType = enumDecoderMainMonitor;
    data.struRowColumn = tagRowColumn(1, 2);
    data.vecCellIDs = cells;
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    data.struDecoderJoinScreenData.iDecoderKey = m_hBoard->GetDecoderData().uLsh;
    data.struDecoderJoinScreenData.iScreenNo = 0;
    data.struDecoderJoinScreenData.iOutputNo = m_vecOutputs[0];
    data.struDecoderJoinScreenData.iValue = 1;
    const MONITORINFO_ID decoderBig = TvwallFactory::GetInstance()->CreateMonitor(data);
    ASSERT_TRUE(decoderBig.IsValid());
    // No join is made on a device in this half, so the cells are marked by hand. Without it they
    // would already be at 1 and the final check would prove nothing.
    for (const MONITORINFO_ID& cell : cells)
        Centre()->SetMonitorJoinState(cell, 3);
    ASSERT_TRUE(Centre()->OnDecoderDeleted(m_hBoard->GetDecoderData().uLsh));
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(decoderBig));
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_EQ(State(cell), 1) << "cell " << cell.iInfoID;
}

// If the device refuses the clear, it still shows the big screen, so the wall must keep the
// monitor, the widget, the stored row and the joined cells to match it.
TEST_F(CtrlCenterDevicesTest, ABigScreenTheDeviceKeepsStaysOnTheWall)
{
    const std::vector<MONITORINFO_ID> cells = BoundCells(1, 2);
    int slot = 0;
    int value = 0;
    int output = 0;
    ASSERT_TRUE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, 1, tagRowColumn(1, 2), cells, &slot, &value, &output));
    const MONITORINFO_ID big = BigScreenOver(cells, 1, 2, 1, m_iScreen);
    StoreBigScreen(1, m_iScreen);
    // Armed after the join, so that the failure hits the write made by CloseMonitor.
    FailJoinWrite();

    EXPECT_FALSE(Centre()->CloseMonitor(big));

    EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));
    Monitor* widget = nullptr;
    // The widget exists without a separate call because TvwallFactory makes it together with the
    // monitor's data.
    EXPECT_TRUE(MonitorMgr::GetInstance()->FindMonitor(big, widget));
    EXPECT_EQ(StoredBigScreens().size(), 1u);
    for (const MONITORINFO_ID& cell : cells)
        EXPECT_EQ(State(cell), 3);
}

// Matrix key, decoder key and screen number together identify a row. Saving screen 3 twice for the
// matrix therefore leaves one row with the later wall screen, and screen 4 makes the second.
TEST_F(CtrlCenterDevicesTest, ABigScreenIsStoredOncePerMatrixDecoderAndNumber)
{
    StoreBigScreen(3, m_iScreen);
    StoreBigScreen(3, m_iScreen + 1);
    StoreBigScreen(4, m_iScreen);
    // Number 3 again, but owned by a decoder, so it is a row of its own: two for the matrix and
    // one for the decoder make three in total.
    tagBigScreenInfo decoderRow;
    decoderRow.uDecLsh = m_hBoard->GetDecoderData().uLsh;
    decoderRow.uBigScreenID = 3;
    ASSERT_TRUE(Centre()->SaveBigScreen(decoderRow));
    const std::vector<tagBigScreenInfo> rows = StoredBigScreens();
    ASSERT_EQ(rows.size(), 2u);
    std::vector<tagBigScreenInfo> all;
    BigScreenInfoDataProcess::GetAllBigScreens(all);
    EXPECT_EQ(all.size(), 3u);
    for (const tagBigScreenInfo& row : rows) {
        if (row.uBigScreenID == 3) {
            EXPECT_EQ(row.uBackGroundLsh, m_iScreen + 1);
        }
    }
}

// Resizing must work on the difference between the sizes. Rebuilding the whole grid would give the
// kept cells new ids and lose whatever refers to the old ones.
TEST_F(CtrlCenterDevicesTest, ResizingAWallScreenAddsAndDropsExactlyTheChangedCells)
{
    tagMatrixBackGround screen;
    CopyToField(screen.szBackgroundName, "Resized");
    screen.uRow = 2;
    screen.uColumn = 2;
    ASSERT_TRUE(Centre()->AddScreenBackGround(screen));
    // AddScreenBackGround writes the new key into the structure passed in, and the later calls
    // depend on it.
    ASSERT_GT(screen.uLsh, 0);
    const std::set<std::pair<int, int>> square = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(PlainCells(screen.uLsh), square);
    const std::vector<MONITORINFO_ID> before = WallTestRows::MonitorsOfScreen(screen.uLsh);

    tagMatrixBackGround wider = screen;
    // Going from 2 by 2 to 2 by 3 adds one column, which means exactly the cells (0, 2) and (1,
    // 2).
    wider.uColumn = 3;
    Centre()->ModifyScreenBackGround(wider);
    std::set<std::pair<int, int>> grown = square;
    grown.insert({0, 2});
    grown.insert({1, 2});
    EXPECT_EQ(PlainCells(screen.uLsh), grown);
    for (const MONITORINFO_ID& id : before)
        EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) << "kept cell " << id.iInfoID;
    tagMatrixBackGround stored;
    ASSERT_TRUE(CScreenBackGroundMgr::GetInstance()->FindByLsh(screen.uLsh, stored));
    EXPECT_EQ(stored.uColumn, 3);
    std::vector<tagMatrixBackGround> rows;
    // The size is checked in the database as well as in the manager's list, since either could be
    // updated without the other.
    ScreenBackGroundDataProcess::GetAllBackGrounds(rows);
    bool found = false;
    for (const tagMatrixBackGround& row : rows)
        if (row.uLsh == screen.uLsh) found = row.uColumn == 3 && row.uRow == 2;
    EXPECT_TRUE(found);

    Centre()->ModifyScreenBackGround(screen);
    EXPECT_EQ(PlainCells(screen.uLsh), square);
    // Comparing the ids shows more than the positions do: shrinking back removed the two added
    // cells and left the original four in place, in their old order.
    EXPECT_EQ(WallTestRows::MonitorsOfScreen(screen.uLsh), before);

    // An unknown wall screen changes nothing.
    tagMatrixBackGround unknown = wider;
    unknown.uLsh = screen.uLsh + 50;
    Centre()->ModifyScreenBackGround(unknown);
    EXPECT_EQ(PlainCells(screen.uLsh), square);
}

// A big screen that loses one of its cells cannot stay. It has to be cleared on the device before
// the cells go, because otherwise the device would keep a screen that the wall can no longer
// close.
TEST_F(CtrlCenterDevicesTest, ShrinkingAWallScreenClosesABigScreenOverTheBorderOnTheDeviceFirst)
{
    tagMatrixBackGround screen;
    CopyToField(screen.szBackgroundName, "Border");
    screen.uRow = 1;
    screen.uColumn = 3;
    ASSERT_TRUE(Centre()->AddScreenBackGround(screen));
    // The big screen covers columns 1 and 2 of the only row.
    std::vector<MONITORINFO_ID> cells;
    for (int c = 1; c <= 2; ++c) {
        std::vector<MONITORINFO_ID> found;
        ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDsByParams(screen.uLsh, 0, c, found, 1));
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(found[0]);
        Korvane::CHandle<Korvane::CDecOutput> output;
        ASSERT_TRUE(m_hBoard->FindOutputByNo(m_vecOutputs[static_cast<size_t>(c)], output));
        // The cells were built by AddScreenBackGround and must stay part of the screen being
        // resized, so they are bound to the board's outputs here and not made with PlainMonitor.
        info->InitFromDecoderOutput(m_hBoard->GetDecoderData(), output->GetOutputData());
        cells.push_back(found[0]);
    }
    int slot = 0;
    int value = 0;
    int output = 0;
    ASSERT_TRUE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, 2, tagRowColumn(1, 2), cells, &slot, &value, &output));
    const MONITORINFO_ID big = BigScreenOver(cells, 1, 2, 2, screen.uLsh, 0, 1);
    StoreBigScreen(2, screen.uLsh);
    ASSERT_EQ(BrontelControl_GetConfig(kMatrix, 8000, BRONTEL_GET_BIGSCREEN_CFG, 2)[4], 1);
    // Drops the join's own write, so that the count below covers the resize alone.
    BrontelControl_ClearJournal();

    tagMatrixBackGround narrower = screen;
    // With two columns left, column 2 goes. The big screen loses cells[1] at (0, 2) and keeps
    // cells[0] at (0, 1), so it straddles the new border.
    narrower.uColumn = 2;
    Centre()->ModifyScreenBackGround(narrower);

    // Exactly one write is expected, the one that clears screen 2; a second would mean the close
    // ran twice or tried to join again.
    EXPECT_EQ(JoinWrites().size(), 1u);
    EXPECT_EQ(BrontelControl_GetConfig(kMatrix, 8000, BRONTEL_GET_BIGSCREEN_CFG, 2)[4], 0);
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));
    EXPECT_TRUE(StoredBigScreens().empty());
    // The kept cell of the big screen is free again, the dropped one is gone.
    EXPECT_EQ(State(cells[0]), 1);
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cells[1]));
    const std::set<std::pair<int, int>> kept = {{0, 0}, {0, 1}};
    EXPECT_EQ(PlainCells(screen.uLsh), kept);
}

// One big screen is stored on the removed wall screen and one on another. Only the first may go,
// although both belong to the same matrix.
TEST_F(CtrlCenterDevicesTest, RemovingAWallScreenDropsItsRowsAndItsStoredBigScreens)
{
    tagMatrixBackGround screen;
    CopyToField(screen.szBackgroundName, "Gone");
    screen.uRow = 1;
    screen.uColumn = 1;
    ASSERT_TRUE(Centre()->AddScreenBackGround(screen));
    StoreBigScreen(1, screen.uLsh);
    StoreBigScreen(2, m_iScreen);
    EXPECT_TRUE(Centre()->RemoveScreen(screen.uLsh));
    tagMatrixBackGround stored;
    EXPECT_FALSE(CScreenBackGroundMgr::GetInstance()->FindByLsh(screen.uLsh, stored));
    std::vector<tagMatrixBackGround> rows;
    ScreenBackGroundDataProcess::GetAllBackGrounds(rows);
    for (const tagMatrixBackGround& row : rows)
        EXPECT_NE(row.uLsh, screen.uLsh);
    const std::vector<tagBigScreenInfo> left = StoredBigScreens();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].uBigScreenID, 2);
}

// Triggers make the database refuse one kind of write at a time. Each operation must then report
// failure and leave memory and rows agreeing with each other, instead of being carried out by
// half.
TEST_F(CtrlCenterDevicesTest, AWallScreenWhoseRowsCannotBeWrittenStaysAsItWas)
{
    tagMatrixBackGround screen;
    CopyToField(screen.szBackgroundName, "Kept");
    screen.uRow = 2;
    screen.uColumn = 2;
    ASSERT_TRUE(Centre()->AddScreenBackGround(screen));
    StoreBigScreen(1, screen.uLsh);
    const std::set<std::pair<int, int>> square = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    const std::string key = std::to_string(screen.uLsh);
    const std::string bigScreens = "SELECT COUNT(*) FROM TInfo_BigScreenInfo WHERE BackGroundLsh = " + key + ";";

    // The big-screen rows cannot go: the screen's row stays too, and so does the screen.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER keepBig BEFORE DELETE ON TInfo_BigScreenInfo "
        "BEGIN SELECT RAISE(ABORT, 'no'); END;");
    EXPECT_FALSE(Centre()->RemoveScreen(screen.uLsh));
    tagMatrixBackGround stored;
    EXPECT_TRUE(CScreenBackGroundMgr::GetInstance()->FindByLsh(screen.uLsh, stored));
    EXPECT_EQ(
        m_databases.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_ScreenBackGround WHERE LSH = " + key + ";"), 1);
    // The wall screen's row and its big-screen rows go together or not at all. If just one were
    // deleted, the stored big screens would point at a wall screen that is not there.
    EXPECT_EQ(m_databases.ReadResourceSysFileInt(bigScreens), 1);

    // A row that cannot be updated keeps the cells and the size.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER keepScreen BEFORE UPDATE ON TInfo_ScreenBackGround "
        "BEGIN SELECT RAISE(ABORT, 'no'); END;");
    tagMatrixBackGround wider = screen;
    wider.uColumn = 3;
    // The failed update must not show in memory either: the cells stay at 2 by 2 and the manager
    // still reports two columns.
    EXPECT_FALSE(Centre()->ModifyScreenBackGround(wider));
    EXPECT_EQ(PlainCells(screen.uLsh), square);
    ASSERT_TRUE(CScreenBackGroundMgr::GetInstance()->FindByLsh(screen.uLsh, stored));
    EXPECT_EQ(stored.uColumn, 2);

    // A screen whose row cannot be inserted is not built.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER noScreen BEFORE INSERT ON TInfo_ScreenBackGround "
        "BEGIN SELECT RAISE(ABORT, 'no'); END;");
    tagMatrixBackGround refused;
    CopyToField(refused.szBackgroundName, "Refused");
    refused.uRow = 1;
    refused.uColumn = 1;
    EXPECT_FALSE(Centre()->AddScreenBackGround(refused));
    // A refused screen gets no key, so the caller cannot mistake it for a stored one.
    EXPECT_EQ(refused.uLsh, -1);

    // The insert trigger can stay, because the steps that follow only update and delete these
    // rows. With the other two gone the same calls succeed, which shows that the refusals left
    // nothing broken: 2 rows by 3 columns give 6 cells.
    TestDatabases::ExecResourceSys("DROP TRIGGER keepBig; DROP TRIGGER keepScreen;");
    EXPECT_TRUE(Centre()->ModifyScreenBackGround(wider));
    EXPECT_EQ(PlainCells(screen.uLsh).size(), 6u);
    EXPECT_TRUE(Centre()->RemoveScreen(screen.uLsh));
    EXPECT_EQ(m_databases.ReadResourceSysFileInt(bigScreens), 0);
    EXPECT_FALSE(CScreenBackGroundMgr::GetInstance()->FindByLsh(screen.uLsh, stored));
}

// Key 0 and empty handles are turned down first. After that the notifications must keep the
// decode-resource manager matching the devices that exist.
TEST_F(CtrlCenterDevicesTest, DeviceNotificationsKeepTheDecodeResourcesInStep)
{
    EXPECT_FALSE(Centre()->OnDecoderDeleted(0));
    EXPECT_FALSE(Centre()->OnMatrixDeleted(0));
    EXPECT_FALSE(Centre()->RegisterDecoder(HDecoder()));
    EXPECT_FALSE(Centre()->OnDecoderModified(HDecoder(), false));
    EXPECT_FALSE(Centre()->OnMatrixModified(Korvane::CHandle<CMatrixDev>(), false));

    const int boardKey = m_hBoard->GetDecoderData().uLsh;
    // Takes the board out first, so that finding it afterwards can only be the work of
    // RegisterDecoder.
    DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(boardKey);
    ASSERT_TRUE(Centre()->RegisterDecoder(m_hBoard));
    DECRCCDecoder* rc = nullptr;
    EXPECT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(boardKey, rc));
    const MONITORINFO_ID cell = PlainMonitor(m_hBoard, m_vecOutputs[0], 0, 0, 0);
    ASSERT_TRUE(Centre()->OnDecoderModified(m_hBoard, false));
    EXPECT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(boardKey, rc));

    ASSERT_TRUE(Centre()->OnDecoderDeleted(boardKey));
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->FindDecoder(boardKey, rc));
    // Starts at 0 so that the -1 has to come from the cell. The cell itself outlives its decoder
    // and only loses its binding.
    int key = 0;
    CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cell)->GetBindKey1(key);
    EXPECT_EQ(key, -1);

    DECRCCMatrix* matrix = nullptr;
    ASSERT_TRUE(Centre()->OnMatrixModified(m_hMatrix, false));
    EXPECT_TRUE(DECRCCDecoderMgr::GetInstance()->FindMatrix(m_iMatrixKey, matrix));
    const MONITORINFO_ID big =
        BigScreenOver({PlainMonitor(m_hBoard, m_vecOutputs[1], 0, 1, 1)}, 1, 1, 3, m_iScreen, 1, 1);
    ASSERT_TRUE(Centre()->OnMatrixDeleted(m_iMatrixKey));
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->FindMatrix(m_iMatrixKey, matrix));
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));
}

// An operation code is reported only when the close really happened, with a code of its own for
// each kind of window: rove window, matrix big screen and decoder big screen.
TEST_F(CtrlCenterDevicesTest, TheCloseButtonLogsOnlyAfterASuccessfulClose)
{
    CRecordingServices services;
    TvwallScene scene;
    scene.resize(600, 400);
    scene.show();
    const std::vector<MONITORINFO_ID> cells = BoundCells(1, 2);
    int slot = 0;
    int value = 0;
    int output = 0;
    ASSERT_TRUE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, 1, tagRowColumn(1, 2), cells, &slot, &value, &output));
    const MONITORINFO_ID big = BigScreenOver(cells, 1, 2, 1, m_iScreen);
    // Opens the window on the device, while RoveOn below makes the monitor for it on the wall.
    // Closing by the button needs both, because its entry depends on the device clearing the
    // window.
    ASSERT_TRUE(Centre()->OpenRoveWindow(big, 1, 0, QRect(0, 0, 100, 100)));
    const MONITORINFO_ID rove = RoveOn(big);
    Monitor* bigWidget = MonitorMgr::GetInstance()->CreateMonitor(big);
    Monitor* roveWidget = MonitorMgr::GetInstance()->CreateMonitor(rove);
    ASSERT_TRUE(scene.AddMonitor(big, bigWidget));
    ASSERT_TRUE(scene.AddMonitor(rove, roveWidget, bigWidget));

    // The rove window first, by its button: 1714 once the device cleared it.
    auto* button = roveWidget->findChild<QToolButton*>("toolButton");
    ASSERT_NE(button, nullptr);
    button->click();
    // click() returns with nothing reported yet; the entry arrives only when the event loop runs.
    // The checks that follow a close therefore come after processEvents.
    EXPECT_TRUE(services.vecCodes.empty());
    QApplication::processEvents();
    EXPECT_EQ(services.vecCodes, std::vector<int>{1714});
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(rove));

    // A refused clear of the big screen: no entry, a notice, the big screen stays.
    FailJoinWrite();
    bigWidget->OnBtnClose();
    QApplication::processEvents();
    EXPECT_EQ(services.vecCodes, std::vector<int>{1714});
    EXPECT_FALSE(NoticeText().isEmpty());
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));

    // The injected failure was spent on the first attempt, so the same button now succeeds and
    // adds exactly one entry.
    bigWidget->OnBtnClose();
    QApplication::processEvents();
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the macro's arguments at the commas.
    EXPECT_EQ(services.vecCodes, (std::vector<int>{1714, 1712}));
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));

    // A decoder big screen: 1718 once the device cleared it.
    CloseNotices();
    HDecoder decoder = AddHdDecoder();
    const MONITORINFO_ID decoderBig = DecoderBigScreenOn(decoder, 25, 1, 2);
    ASSERT_TRUE(decoderBig.IsValid());
    Monitor* decoderWidget = MonitorMgr::GetInstance()->CreateMonitor(decoderBig);
    ASSERT_TRUE(scene.AddMonitor(decoderBig, decoderWidget));
    decoderWidget->OnBtnClose();
    QApplication::processEvents();
    EXPECT_EQ(services.vecCodes, (std::vector<int>{1714, 1712, 1718}));
    EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(decoderBig));
    EXPECT_EQ(UseFlagOf(1), 0);
    EXPECT_TRUE(StoredDecoderScreens(decoder->GetDecoderID()).empty());

    // One whose decoder is gone: no close, no entry, the big screen stays. A plain cell logs nothing.
    const MONITORINFO_ID orphan = DecoderBigScreenOn(decoder, 27, 2, 3);
    ASSERT_TRUE(orphan.IsValid());
    Monitor* orphanWidget = MonitorMgr::GetInstance()->CreateMonitor(orphan);
    ASSERT_TRUE(scene.AddMonitor(orphan, orphanWidget));
    // Only the program forgets the decoder; the simulated device is still there, so its use flag
    // can be read below and must still be 1.
    Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(decoder->GetDecoderID(), false);
    orphanWidget->OnBtnClose();
    Monitor* cellWidget = MonitorMgr::GetInstance()->AddNormalMonitor();
    ASSERT_TRUE(scene.AddMonitor(cells[0], cellWidget));
    cellWidget->OnBtnClose();
    QApplication::processEvents();
    EXPECT_EQ(services.vecCodes, (std::vector<int>{1714, 1712, 1718}));
    EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(orphan));
    EXPECT_EQ(UseFlagOf(2), 1);
    scene.ClearScene();
}

TEST_F(CtrlCenterDevicesTest, ADecoderBigScreenClosesAndReleasesByItsScreenNumber)
{
    // Screen 1 on HDMI 25, and screen 0 on VGA 2 beside a joined screen 2: closing either clears its own
    // screen on the device and drops its own row and list entries; the other screens stay.
    struct Case {
        int firstOutput;
        int screenNo;
        int otherScreen;
    };
    // In the first pass screen 1 takes outputs 25 and 26, so screen 3 goes on 27 and 28. In the
    // second, screen 0 takes 2 and 3, which leaves 25 and 26 for screen 2. Number 0 is a real
    // screen here and must not be treated as "none".
    for (const Case& c : {Case{25, 1, 3}, Case{2, 0, 2}}) {
        SCOPED_TRACE(c.screenNo);
        // Both passes use the same device address and the same database, so the simulator and the
        // table are emptied before each.
        BrontelControl_Reset();
        TestDatabases::ExecResourceSys("DELETE FROM TInfo_BigScreenInfo;");
        HDecoder decoder = AddHdDecoder();
        const int key = decoder->GetDecoderID();
        // The other screen is made first and on the same decoder, so a close that picked a screen
        // by its place in the list and not by its number could hit the wrong one.
        const MONITORINFO_ID other = DecoderBigScreenOn(decoder, c.firstOutput == 25 ? 27 : 25, c.otherScreen, 3);
        const MONITORINFO_ID big = DecoderBigScreenOn(decoder, c.firstOutput, c.screenNo, 2);
        ASSERT_EQ(UseFlagOf(c.screenNo), 1);
        ASSERT_EQ(UseFlagOf(c.otherScreen), 1);

        ASSERT_TRUE(Centre()->CloseMonitor(big));

        EXPECT_EQ(UseFlagOf(c.screenNo), 0);
        EXPECT_EQ(UseFlagOf(c.otherScreen), 1);
        EXPECT_FALSE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big));
        EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(other));
        EXPECT_EQ(StoredDecoderScreens(key), std::vector<long long>{c.otherScreen});
        tagBigScreenInfo row;
        // GetBigScreen looks in the list of stored rows and GetDeviceBigScreen in the list of what
        // the device reports; the close must drop the number from both.
        EXPECT_FALSE(decoder->GetBigScreenMgr()->GetBigScreen(c.screenNo, row));
        EXPECT_TRUE(decoder->GetBigScreenMgr()->GetBigScreen(c.otherScreen, row));
        tagDeviceBigScreenInfo entry;
        EXPECT_FALSE(decoder->GetBigScreenMgr()->GetDeviceBigScreen(c.screenNo, entry));
        EXPECT_TRUE(decoder->GetBigScreenMgr()->GetDeviceBigScreen(c.otherScreen, entry));
        // Widgets go first, then the monitor data, then the decoder they refer to. That leaves the
        // cells in rows 2 and 3 free for the next pass.
        MonitorMgr::GetInstance()->DeleteAll();
        CMonitorInfoMgr::GetInstance()->DeleteAll();
        Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(key, true);
    }
}

// Saving over an existing number inserts a new row, so a refused insert must not cost the old one.
// The row still names the first wall screen afterwards, and the caller is told that the save
// failed.
TEST_F(CtrlCenterDevicesTest, ABigScreenRowTheDatabaseRefusesKeepsTheStoredOneAndReportsIt)
{
    StoreBigScreen(3, m_iScreen);
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER NoBigScreen BEFORE INSERT ON TInfo_BigScreenInfo BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    tagBigScreenInfo row;
    CopyToField(row.szBigScreenName, "Big");
    row.uMatrixLsh = m_iMatrixKey;
    row.uBigScreenID = 3;
    row.uBackGroundLsh = m_iScreen + 1;
    EXPECT_FALSE(Centre()->SaveBigScreen(row));
    const std::string rows =
        "SELECT BackGroundLsh FROM TInfo_BigScreenInfo WHERE MatrixLsh = " + std::to_string(m_iMatrixKey) +
        " AND BigScreenID = 3;";
    // Reads the rows from the file directly, so the result does not depend on anything the program
    // still holds in memory.
    EXPECT_EQ(WallTestRows::RawInts(m_databases.GetResourceSysPath(), rows), std::vector<long long>{m_iScreen});

    TestDatabases::ExecResourceSys("DROP TRIGGER NoBigScreen;");
    EXPECT_TRUE(Centre()->SaveBigScreen(row));
    EXPECT_EQ(WallTestRows::RawInts(m_databases.GetResourceSysPath(), rows), std::vector<long long>{m_iScreen + 1});
}

// The device agrees to the clear here, but the database will not give up the row. Dropping the
// monitor anyway would leave a stored big screen with nothing on the wall to close it by, so the
// monitor and its widget stay.
TEST_F(CtrlCenterDevicesTest, ABigScreenWhoseRowCannotBeDeletedStaysOnTheWall)
{
    CRecordingServices services;
    TvwallScene scene;
    scene.resize(600, 400);
    scene.show();
    const std::vector<MONITORINFO_ID> cells = BoundCells(1, 2);
    int slot = 0;
    int value = 0;
    int output = 0;
    ASSERT_TRUE(Centre()->JoinMatrixBigScreen(m_iMatrixKey, 1, tagRowColumn(1, 2), cells, &slot, &value, &output));
    const MONITORINFO_ID matrixBig = BigScreenOver(cells, 1, 2, 1, m_iScreen);
    StoreBigScreen(1, m_iScreen);
    HDecoder decoder = AddHdDecoder();
    const MONITORINFO_ID decoderBig = DecoderBigScreenOn(decoder, 25, 1, 2);
    ASSERT_TRUE(decoderBig.IsValid());
    // Counts the rows of both owners together: one for the matrix and one for the decoder, so 2
    // means that neither was lost.
    const auto storedRows = [] {
        return TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_BigScreenInfo;");
    };
    ASSERT_EQ(storedRows(), 2);
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse BEFORE DELETE ON TInfo_BigScreenInfo BEGIN SELECT RAISE(ABORT, 'no'); END;");

    for (const MONITORINFO_ID& big : {matrixBig, decoderBig}) {
        Monitor* widget = MonitorMgr::GetInstance()->CreateMonitor(big);
        ASSERT_TRUE(widget && scene.AddMonitor(big, widget));
        // By the close button: nothing escapes the slot, no entry, a notice.
        EXPECT_NO_THROW(widget->OnBtnClose()) << big.enumInfoType;
        QApplication::processEvents();
        EXPECT_TRUE(services.vecCodes.empty()) << big.enumInfoType;
        EXPECT_FALSE(NoticeText().isEmpty()) << big.enumInfoType;
        // Closed inside the loop so that the second pass has to raise a notice of its own.
        CloseNotices();
        EXPECT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big)) << big.enumInfoType;
        Monitor* kept = nullptr;
        EXPECT_TRUE(MonitorMgr::GetInstance()->FindMonitor(big, kept)) << big.enumInfoType;
        // Starts as true, so the false checked below must have been returned by ReleaseMonitor and
        // is not left over from an exception.
        bool result = true;
        EXPECT_NO_THROW(result = Centre()->ReleaseMonitor(big)) << big.enumInfoType;
        EXPECT_FALSE(result) << big.enumInfoType;
        EXPECT_EQ(storedRows(), 2) << big.enumInfoType;
    }
    // The delete notifications meet the same refusing trigger. They must not let the database
    // error out to the caller, and both rows are still there afterwards.
    EXPECT_NO_THROW(Centre()->OnDecoderDeleted(decoder->GetDecoderID()));
    EXPECT_NO_THROW(Centre()->OnMatrixDeleted(m_iMatrixKey));
    EXPECT_EQ(storedRows(), 2);
}
