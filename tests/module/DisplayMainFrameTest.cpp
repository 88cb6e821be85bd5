// The TV-wall page through the module's start-up, with the test host's catalogue behind the host
// callbacks, a recording operation log, the simulator and fresh databases.
#include "../tvwall/WallTestRows.h"

#include "ModuleDataDirTest.h"
#include "SampleCatalogue.h"
#include "TestDatabases.h"

#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/MatrixDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "devices/CDecOutput.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixDev.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/DECRCError.h"
#include "foundation/CSingleton.h"
#include "foundation/Functional.h"
#include "module/HostDeviceCallbacks.h"
#include "module/HostGroupStreamCallbacks.h"
#include "module/HostLogCallbacks.h"
#include "module/HostSmsCallback.h"
#include "module/HostSystemParamCallback.h"
#include "module/ModuleFrames.h"
#include "module/ModuleStartup.h"
#include "tvwall/DisplayMainFrame.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/TvwallScene.h"
#include "tvwall/canvas/TvwallSceneReal.h"
#include "tvwall/canvas/TvwallSceneSelector.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/ptz/CPTZControlWnd.h"
#include "tvwall/trees/CItemMatrixBigScreen.h"
#include "tvwall/trees/CStreamTreeIcons.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/_tag_struct_Item.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/TreeView.h"

#include "ui_DisplayMainFrame.h"

#include <Brontel.h>
#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Address shared by the simulated decoder, its stored row and the display-block helper, so that
// all three mean the same device. The join and matrix fixtures use constants of their own, and the
// display-block helper of this fixture does not reach those devices.
const char* const kDecoderAddress = "198.51.100.11";
// The same password goes into the simulator's descriptors and into the stored rows, so the login
// that the module makes from a row carries what the simulated device was given.
const char* const kPassword = "wall-Frame7";

// One call of the host's operation log, with the arguments kept in groups: the three numbers
// before the time, and the five after the text. Most tests look at the code alone; the stream drop
// test checks the whole entry.
struct LoggedOperation {
    int words[3];
    long long seconds;
    int code;
    std::string text;
    int tail[5];
};

// A static inside the function, built on first use and shared by the whole test program. Entries
// therefore outlive a test: SetUp clears the list, and tests clear it again just before the action
// they judge, so that set-up steps do not count.
std::vector<LoggedOperation>& Logged()
{
    static std::vector<LoggedOperation> s_logged;
    return s_logged;
}

// Its parameters follow the order in which the host's log callback is called. A null text is
// stored as an empty string, so a test can compare the entry without a null check, and the answer
// true tells the module that the entry was taken.
bool RecordOperation(int a, int b, int c, long long seconds, int code, const std::string* text, int d, int e, int f,
                     int g, int h)
{
    Logged().push_back({{a, b, c}, seconds, code, text ? *text : std::string(), {d, e, f, g, h}});
    return true;
}

// Gives the codes in the order they were logged. Comparing the result with a one-element list
// checks two things at once: that the expected code was logged, and that nothing else was logged
// beside it.
std::vector<int> LoggedCodes()
{
    std::vector<int> codes;
    for (const LoggedOperation& entry : Logged())
        codes.push_back(entry.code);
    return codes;
}

// The text of the shared notice, empty when none is shown.
QString NoticeText()
{
    // The notice is found among the application's widgets rather than through the page. A hidden
    // one is passed over, since its text may belong to an earlier message that is no longer shown.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* notice = qobject_cast<CInformationDlg*>(widget)) {
            if (!notice->isHidden()) return notice->GetBrowser()->toPlainText();
        }
    }
    // A null string counts as empty in Qt and compares equal to an empty text, so a test can use
    // either form to say that no notice is up.
    return QString();
}

// Called between steps so that the text of an earlier step cannot satisfy the check of a later
// one.
void CloseNotices()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<CInformationDlg*>(widget)) widget->close();
    }
    // A widget that deletes itself on close does so through a posted event, which a test without a
    // running event loop would not deliver. Sending the deferred deletions here makes such widgets
    // go before the next look at the widget list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Describes a device to the simulator. Serial, port, type, user and output count repeat what
// StoreDecoder writes into the row; change them in both places, or the row and the device no
// longer describe the same decoder.
BrontelDecoderDesc DecoderDesc(const std::string& address)
{
    BrontelDecoderDesc desc;
    desc.address = address;
    desc.port = 8000;
    desc.user = "admin";
    desc.password = kPassword;
    desc.serial = "SN-" + address;
    desc.deviceType = 28;
    desc.decodeChannels = 8;
    desc.firstChannel = 1;
    desc.vga.count = 2;
    return desc;
}

// Stores a row without any device behind it. The start-up tests use it alone for decoders whose
// login state they set by hand; SeedWall adds the simulated device first. The key is read from the
// record after the row was added.
int StoreDecoder(const std::string& name, const std::string& address)
{
    Korvane::tagDecoderData record;
    CopyToField(record.szName, name);
    CopyToField(record.szAddress, address);
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, kPassword);
    CopyToField(record.szIdentifier, "SN-" + address);
    record.wPort = 8000;
    record.wSubSysType = 28;
    record.uVGAOutputNum = 2;
    DecoderDataProcess::AddDecoder(record);
    return record.uLsh;
}

}  // namespace

// Base fixture of the page tests. The usual path is to seed the devices and rows, call Frame to
// build the page and end its start-up wait, select a window, pick a tree row, clear the journal
// and the log, act, and then compare what reached the simulator, the log, the notice and the
// database.
class DisplayMainFrameTest : public ModuleDataDirTest {
protected:
    void SetUp() override
    {
        ModuleDataDirTest::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone. Without this
        // check the rest would run on a data directory or databases that were not set up.
        if (HasFatalFailure()) return;
        // The simulator, the log list and the callback holders are shared by the tests of one
        // process. They are put into a known state here, whatever the test before left behind.
        BrontelControl_Reset();
        Logged().clear();
        SampleCatalogue::Fill();
        // The callbacks sit in singletons, and two tests replace the channel lookup by null to
        // play a host that cannot answer. Setting the whole group again for each test keeps that
        // change from reaching the next one.
        auto* streams = Korvane::CSingleton<HostGroupStreamCallbacks>::GetInstance();
        streams->SetFindGroup(&SampleCatalogue::FindGroup);
        streams->SetGetStream(&SampleCatalogue::GetStream);
        streams->SetFindStream(&SampleCatalogue::FindStream);
        streams->SetFindGroupAndStream(&SampleCatalogue::FindGroupAndStream);
        streams->SetGetAllGroups(&SampleCatalogue::GetAllGroups);
        streams->SetGetChannelByStream(&SampleCatalogue::GetChannelByStream);
        streams->SetGetStreamHandle(&SampleCatalogue::GetStreamHandle);
        auto* devices = Korvane::CSingleton<HostDeviceCallbacks>::GetInstance();
        devices->SetFindDeviceAndChannel(&SampleCatalogue::FindDeviceAndChannel);
        devices->SetFindStreamByDev(&SampleCatalogue::FindStreamByDev);
        Korvane::CSingleton<HostSmsCallback>::GetInstance()->SetFindSMS(&SampleCatalogue::FindSMS);
        Korvane::CSingleton<HostSystemParamCallback>::GetInstance()->SetGetSystemParamData(
            &SampleCatalogue::GetSystemParamData);
        Korvane::CSingleton<HostLogCallbacks>::GetInstance()->SetAddOperationLog(&RecordOperation);
    }
    void TearDown() override
    {
        CloseNotices();
        ModuleDataDirTest::TearDown();
        // The recorder is taken out after the base class has torn down, so an operation logged on
        // the way down still finds a function to call. The catalogue and the simulator follow last
        // for the same reason.
        Korvane::CSingleton<HostLogCallbacks>::GetInstance()->SetAddOperationLog(nullptr);
        SampleCatalogue::Clear();
        BrontelControl_Reset();
    }

    // A simulated decoder with its stored row and VGA01 placed on cell (0, 0) of a 2 x 2 screen.
    void SeedWall()
    {
        std::string error;
        // The ASSERT macros need a function that returns nothing, which is why the seeding helpers
        // leave their keys in fields instead of returning them.
        ASSERT_TRUE(BrontelControl_AddDecoder(DecoderDesc(kDecoderAddress), &error)) << error;
        // The order matters from here on: the outputs refer to the decoder row and to the screen
        // by key, so both must be stored before them.
        m_iDecoder = StoreDecoder("east", kDecoderAddress);
        m_iScreen = WallTestRows::AddScreen("Hall", 2, 2);
        const Korvane::tagDecoderOutputData first =
            WallTestRows::AddPlacedOutput(m_iDecoder, 1, "VGA01", m_iScreen, 0, 0, 1, 1);
        // Its one window, a preview window.
        WallTestRows::AddRegion(first.uLsh, 0, 0);
        // The second output takes the cell to the right. Cells (1, 0) and (1, 1) get no output,
        // and tests use (1, 0) as the unbound cell.
        WallTestRows::AddPlacedOutput(m_iDecoder, 2, "VGA02", m_iScreen, 0, 1, 1, 1);
    }

    // Builds the page and takes it through its start-up by hand, without waiting for the timer.
    // Seed what the page should find at start-up before calling this. It returns a pointer, so
    // failures are reported with EXPECT, and the tests do not delete the frame.
    DisplayMainFrame* Frame()
    {
        ModuleFrames::BuildFrames();
        DisplayMainFrame* frame = ModuleFrames::TvWall();
        // The start-up wait ends at once when nothing is pending.
        for (HDecoder& decoder : Decoders()) {
            // Cleared for decoders with and without a device, since one login left pending would
            // keep the page disabled after the tick below.
            decoder->SetLoginPending(false);
            // The simulated ones log in, as they do in the background of a real start-up.
            if (BrontelControl_HasDevice(decoder->GetDecoderData().szAddress, 8000)) {
                // Limited to decoders the simulator knows on port 8000: a stored row with no
                // device behind it has nothing to log in to and would fail this expectation.
                EXPECT_TRUE(decoder->Login());
            }
        }
        // Must come after the loop. The tick enables the page because it finds no pending login;
        // before the loop it could still count one as unfinished.
        Tick(frame);
        // The host shows the page: it takes the monitor widgets onto its canvas again.
        frame->RefreshDisplayFrame();
        return frame;
    }

    static std::vector<HDecoder> Decoders()
    {
        std::vector<HDecoder> decoders;
        Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(decoders);
        return decoders;
    }

    // Calls the slot by name. Within one thread Qt runs it before returning, so a test can step
    // the start-up wait tick by tick without letting 200 ms pass for each.
    static void Tick(DisplayMainFrame* frame) { QMetaObject::invokeMethod(frame, "OnGetBigScreenTimer"); }

    // The plain monitor of a cell of the seeded screen.
    MONITORINFO_ID CellMonitor(int row, int column) const
    {
        // Asks for plain monitors alone, so a big screen or a roving window lying over the same
        // cell is not returned. A cell without one gives a default id, which IsValid tells apart.
        // Tests ask again after a rebuild rather than keep an old id.
        std::vector<MONITORINFO_ID> ids;
        CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDsByParams(m_iScreen, row, column, ids,
                                                                   nameMonitorInfoData::enumNormalMonitor);
        return ids.empty() ? MONITORINFO_ID() : ids.front();
    }

    // Joins decode channel 3 into window 0 of the output, as a divided output has it.
    static void JoinChannel(int outputNo, int window, int channel)
    {
        // Reads the whole display block, changes one byte and writes it back, so the output's
        // other settings stay as the device had them. The channel is the caller's choice, and 0
        // stands for a window with no decode channel, as the refused-drop test uses it.
        std::vector<uint8_t> block =
            BrontelControl_GetDisplayConfig(kDecoderAddress, 8000, static_cast<unsigned int>(outputNo));
        // Checked before the byte below is written: the offset is computed from the structure, and
        // a missing or shorter block would be written past its end.
        ASSERT_EQ(block.size(), sizeof(BRONTEL_OUTPUT_DISPLAY_CFG));
        // The joined channels are one byte per window, side by side. Window 0 is the first byte of
        // the field, window 1 the next one, and so on.
        block[offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byJoinedChannel) + static_cast<size_t>(window)] =
            static_cast<uint8_t>(channel);
        ASSERT_TRUE(BrontelControl_SetDisplayConfig(kDecoderAddress, 8000, static_cast<unsigned int>(outputNo), block));
    }

    static void Select(DisplayMainFrame* frame, const MONITORINFO_ID& id, int window)
    {
        // The window number is put into the monitor's information first, and then the click is
        // handed straight to the scene, without mouse events. Selecting also makes the page read
        // the window's state from the decoder, so tests select the same window again to see the
        // effect of a command.
        if (auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) info->SetParam4(window);
        frame->GetScene()->GetSceneReal()->OnMonitorAreaClick(id, window, true);
    }

    static CTvwallStreamModelEx* Streams()
    {
        return dynamic_cast<CTvwallStreamModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree));
    }

    // Makes the stream row of the group current in the tree; the stream on line unless told.
    static int PickStream(DisplayMainFrame* frame, int group, int position, bool online = true)
    {
        Korvane::tagStreamData stream;
        // Reads the stream at this position to learn its id, since the on-line state is kept by id
        // while the tree is addressed by group and position. The position counts from 0 within the
        // group.
        EXPECT_TRUE(SampleCatalogue::GetStream(group, position, &stream));
        SampleCatalogue::SetStreamOnline(stream.iStreamID, online);
        const QModelIndex index = Streams()->GetStreamIndex(group, position);
        EXPECT_TRUE(index.isValid());
        // The drop slot takes no stream as an argument: what is dropped is the tree's current row.
        // This line therefore decides what a following drop or double click will start.
        frame->GetForm()->m_pGroupTree->setCurrentIndex(index);
        return stream.iStreamID;
    }

    static void PickGroup(DisplayMainFrame* frame, int group)
    {
        // The group's own row becomes current, not one of its streams, and that makes the next
        // drop a cycling one. The search gives a negative row for a group the tree does not hold,
        // which stops the helper here.
        const int row = Streams()->FindStreamGroupRow(group);
        ASSERT_GE(row, 0);
        frame->GetForm()->m_pGroupTree->setCurrentIndex(Streams()->index(row, 0));
    }

    // Window 0 of the monitor on decode channel 3, cycling group 1, and selected again.
    static void CycleGroupInWindow0(DisplayMainFrame* frame, const MONITORINFO_ID& monitor)
    {
        JoinChannel(1, 0, 3);
        Select(frame, monitor, 0);
        PickGroup(frame, 1);
        frame->OnMonitorDropSlot(0, 0, monitor, 0);
        // The drop has changed what the window does. This second selection reads the state back,
        // and from it the page decides between offering Pause and Start Cycling.
        Select(frame, monitor, 0);
    }

    // The keys of the one stored big-screen row, read through a connection of its own: matrix, decoder,
    // big-screen number, screen, row and column of the first cell.
    std::vector<long long> StoredBigScreenKeys() const
    {
        std::vector<long long> keys;
        // Each column is read by a query of its own, because the helper returns a single list of
        // numbers. The order of the names here is the order of the values that the callers
        // compare.
        for (const char* column : {"MatrixLsh", "DecLsh", "BigScreenID", "BackGroundLsh", "XPos", "YPos"}) {
            const std::vector<long long> values = WallTestRows::RawInts(
                m_db.GetResourceSysPath(), std::string("SELECT ") + column + " FROM TInfo_BigScreenInfo;");
            // The result is meaningful for exactly one stored row. With none or several an empty
            // list is returned, which cannot equal the six expected values, so the caller's
            // comparison fails.
            if (values.size() != 1) return {};
            keys.push_back(values.front());
        }
        return keys;
    }

    // Keys of the seeded decoder and screen; -1 until a seeding helper has run.
    int m_iDecoder = -1;
    int m_iScreen = -1;
};

TEST_F(DisplayMainFrameTest, StartUpWaitsForPendingLoginsWithProgress)
{
    // None of the three rows has a simulated device, so no real login can end by itself and upset
    // the count. The test alone decides which login is pending.
    StoreDecoder("one", "198.51.100.21");
    StoreDecoder("two", "198.51.100.22");
    StoreDecoder("three", "198.51.100.23");
    ModuleFrames::BuildFrames();
    DisplayMainFrame* frame = ModuleFrames::TvWall();
    EXPECT_EQ(frame->GetFrameType(), 6);
    EXPECT_FALSE(frame->isEnabled());
    ASSERT_TRUE(frame->GetProgressTimer()->isActive());
    EXPECT_EQ(frame->GetProgressTimer()->interval(), 200);

    std::vector<HDecoder> decoders = Decoders();
    ASSERT_EQ(decoders.size(), 3u);
    // First set back for all three, because the start-up may have marked them; then one is made
    // pending again, which leaves a known state of two finished and one waiting.
    for (HDecoder& decoder : decoders)
        decoder->SetLoginPending(false);
    decoders[1]->SetLoginPending(true);
    Tick(frame);
    EXPECT_FALSE(frame->isEnabled());
    // The bar shows the finished share in whole percent: two of three logins give 2 * 100 / 3 =
    // 66, rounded down.
    EXPECT_EQ(frame->GetForm()->m_pprogressBar_BigScreen->value(), 66);

    // The login ends: the next tick enables the page and the progress controls go.
    decoders[1]->SetLoginPending(false);
    Tick(frame);
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_FALSE(frame->GetProgressTimer()->isActive());
    EXPECT_TRUE(frame->GetForm()->m_pprogressBar_BigScreen->isHidden());
    EXPECT_TRUE(frame->GetForm()->m_plabel_GetBigScreenInfo->isHidden());
    EXPECT_TRUE(frame->GetLoginsNotFinished().isEmpty());
}

TEST_F(DisplayMainFrameTest, WithoutDecodersThePageIsEnabledAtOnceAndListsTheScreens)
{
    const int hall = WallTestRows::AddScreen("Hall", 2, 2);
    const int room = WallTestRows::AddScreen("Control room", 1, 2);
    ModuleFrames::BuildFrames();
    DisplayMainFrame* frame = ModuleFrames::TvWall();
    // With no decoder there is nothing to wait for, so the first tick is enough to end the
    // start-up.
    Tick(frame);
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_FALSE(frame->GetProgressTimer()->isActive());

    QComboBox* combo = frame->GetForm()->comboBox;
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Hall"));
    // The item carries the screen's key as an unsigned number, and the text is for display. Code
    // that searches the list by key has to pass the same type, as the test that turns to another
    // screen does.
    EXPECT_EQ(combo->itemData(0).toUInt(), static_cast<unsigned>(hall));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Control room"));
    EXPECT_EQ(combo->itemData(1).toUInt(), static_cast<unsigned>(room));
    EXPECT_EQ(frame->GetCurScreenLsh(), hall);
    // The canvas shows the first screen's four cells.
    EXPECT_EQ(MonitorMgr::GetInstance()->GetPoolSize() >= 4, true);
}

TEST_F(DisplayMainFrameTest, ALoginThatNeverEndsEnablesThePageAfterTheBound)
{
    StoreDecoder("stuck", "198.51.100.24");
    // With ticks of 200 ms a limit of 600 ms is reached on the third: 200 and 400 are still below
    // it, 600 is not. That is why the page is still disabled after two ticks and enabled after one
    // more.
    DisplayMainFrame::SetLoginWaitLimit(600);
    ModuleFrames::BuildFrames();
    DisplayMainFrame* frame = ModuleFrames::TvWall();
    std::vector<HDecoder> decoders = Decoders();
    ASSERT_EQ(decoders.size(), 1u);
    decoders[0]->SetLoginPending(true);
    Tick(frame);
    Tick(frame);
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_EQ(frame->GetForm()->m_pprogressBar_BigScreen->value(), 0);
    Tick(frame);
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_FALSE(frame->GetProgressTimer()->isActive());
    // The page opens without the decoder but does not hide that: the one still waiting is kept by
    // name and shown in the notice.
    EXPECT_EQ(frame->GetLoginsNotFinished(), QStringList({QStringLiteral("stuck")}));
    EXPECT_TRUE(NoticeText().contains(QStringLiteral("stuck")));
    // The limit is static and outlives the frame, so it is put back; otherwise later tests would
    // give up after three ticks.
    DisplayMainFrame::SetLoginWaitLimit(DisplayMainFrame::DEFAULT_LOGIN_WAIT_MS);
}

TEST_F(DisplayMainFrameTest, WithdrawnRightDisablesTheControlsAtOnce)
{
    DisplayMainFrame* frame = Frame();
    Ui::DisplayMainFrame* form = frame->GetForm();
    // The right is withdrawn without a call to ApplyManageRight, so the controls must go dead from
    // this call alone.
    frame->SetTVWallRight(false);
    QWidget* const controls[] = {form->m_pBtnCycle,  form->m_pBtnPauseCycle, form->m_pBtnSplit1, form->m_pBtnSplit16,
                                 form->m_pBtnSplit4, form->m_pBtnSplit9,     form->m_pBtnStart,  form->m_pBtnStop,
                                 form->m_pGroupTree, form->comboBox,         frame->GetScene(),  form->m_pBtnPreview,
                                 form->m_pBtnAlarm,  form->m_pBtnPtz};
    for (QWidget* control : controls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(form->m_pBtnReset->isHidden());

    // Applying the rights again while the right is still withdrawn must not switch anything back
    // on.
    frame->ApplyManageRight();
    for (QWidget* control : controls)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    frame->SetTVWallRight(true);
    frame->ApplyManageRight();
    EXPECT_TRUE(form->m_pGroupTree->isEnabled());
    EXPECT_TRUE(form->comboBox->isEnabled());
    // Nothing is selected: the tool buttons stay as the tool-bar state leaves them.
    EXPECT_FALSE(form->m_pBtnStart->isEnabled());
    EXPECT_TRUE(form->m_pBtnReset->isHidden());
}

TEST_F(DisplayMainFrameTest, ReleaseCleansTheSdkUpOnceAfterEveryLogout)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDecoder);
    ASSERT_FALSE(decoder.Empty());
    // Frame has already logged this decoder in. Asking again must still report success, and the
    // release below must leave no login open however often it was asked for.
    ASSERT_TRUE(decoder->Login());
    BrontelControl_ClearJournal();
    ASSERT_TRUE(ModuleStartup::Release());
    const std::vector<BrontelCall> calls = BrontelControl_Journal();
    ASSERT_FALSE(calls.empty());
    // The order is the point. As the cleanup is the last call in the journal and happens once,
    // every logout recorded there came before it; a logout after the cleanup would stand behind it
    // and fail this check.
    EXPECT_EQ(calls.back().function, "BRONTEL_Cleanup");
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Cleanup"), 1);
    EXPECT_FALSE(BrontelControl_Journal("BRONTEL_Logout_V30").empty());
    EXPECT_EQ(BrontelControl_LoginCount(kDecoderAddress, 8000), 0);
}

TEST_F(DisplayMainFrameTest, DroppingAStreamStartsDecodingOnTheJoinedChannelAndLogsIt)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    ASSERT_TRUE(monitor.IsValid());
    JoinChannel(1, 0, 3);
    Select(frame, monitor, 0);
    ASSERT_EQ(frame->GetScene()->GetSelectedMonitor(), monitor);
    const int streamId = PickStream(frame, 1, 0);
    // Selecting and picking talk to the device as well. Both records are emptied after the
    // preparation, so what they hold afterwards comes from the drop alone.
    BrontelControl_ClearJournal();
    Logged().clear();

    frame->OnMonitorDropSlot(0, 0, monitor, 0);

    const std::vector<BrontelCall> starts = BrontelControl_Journal("BRONTEL_MatrixStartDynamic_V30");
    ASSERT_EQ(starts.size(), 1u);
    // The command goes to the channel joined into the window, here 3, and not to the number of the
    // window or the output, which are 0 and 1.
    EXPECT_EQ(starts[0].channel, 3);
    ASSERT_EQ(starts[0].in.size(), 492u);
    // Follows the stream the way the page has to: stream id to channel, the channel's iID1 to the
    // device, and the device's address into the request. The size checked above guarantees that
    // offset 224 lies inside the block read here as text.
    DynamicDecodeInfo channel;
    ASSERT_TRUE(SampleCatalogue::GetChannelByStream(streamId, &channel));
    tagHostDeviceData device;
    DynamicDecodeInfo deviceChannel;
    ASSERT_TRUE(SampleCatalogue::FindDeviceAndChannel(channel.iID1, &device, &deviceChannel));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(starts[0].in.data()) + 224), std::string(device.szAddress));

    ASSERT_EQ(Logged().size(), 1u);
    const LoggedOperation& entry = Logged()[0];
    EXPECT_EQ(entry.words[0], -1);
    EXPECT_EQ(entry.words[1], -1);
    EXPECT_EQ(entry.words[2], -1);
    // The time differs from run to run, so a lower bound is enough to tell a real value from zero
    // or from an unset field.
    EXPECT_GT(entry.seconds, 1600000000LL);
    EXPECT_EQ(entry.code, 1700);
    EXPECT_EQ(entry.text, "Set Dynamic decoder info");
    const int tail[5] = {-1, 0, -1, 0, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(entry.tail[i], tail[i]);

    Ui::DisplayMainFrame* form = frame->GetForm();
    EXPECT_TRUE(form->m_pBtnStop->isEnabled());
    EXPECT_TRUE(form->m_pBtnPtz->isEnabled());
    EXPECT_FALSE(form->m_pBtnStart->isEnabled());

    // A failed read of the window's state keeps the last known one: Stop stays reachable.
    BrontelControl_FailNext("BRONTEL_MatrixGetDecChanInfo_V30", 23, 1);
    Select(frame, monitor, 0);
    BrontelControl_ClearFailures();
    EXPECT_EQ(NoticeText().toStdString(), "The window state could not be read from the decoder.");
    EXPECT_TRUE(form->m_pBtnStop->isEnabled());
    CloseNotices();

    // Stop: accepted by the device, logged, and Start comes back.
    Logged().clear();
    // Exactly one entry with code 1702 is expected, and the two buttons change places: a stopped
    // window offers Start again and no longer Stop.
    frame->OnBtnStopClick();
    EXPECT_EQ(LoggedCodes(), std::vector<int>({1702}));
    EXPECT_TRUE(form->m_pBtnStart->isEnabled());
    EXPECT_FALSE(form->m_pBtnStop->isEnabled());

    // A refused Start shows its notice and logs nothing.
    Logged().clear();
    // The refusal comes from the device after the page has sent the command. A log entry stands
    // for a command that was carried out, so none may appear here.
    BrontelControl_FailNext("BRONTEL_MatrixSetDecChanEnable", 23, 1);
    frame->OnBtnStartClick();
    BrontelControl_ClearFailures();
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(NoticeText().toStdString(), "The decoder refused the command.");
}

TEST_F(DisplayMainFrameTest, ADoubleClickActsAsADropOnTheSelectedMonitor)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    // Channel 4 and the second stream differ from the values of the plain drop test, so a fixed
    // channel or a fixed stream could not pass both.
    JoinChannel(1, 0, 4);
    Select(frame, monitor, 0);
    PickStream(frame, 1, 1);
    BrontelControl_ClearJournal();
    QModelIndex index = frame->GetForm()->m_pGroupTree->currentIndex();
    // The signal is raised directly on the tree instead of through mouse events. It names the row
    // but no monitor, so the page has to take the window selected before.
    emit frame->GetForm()->m_pGroupTree->ItemDoubleClicked(index);
    const std::vector<BrontelCall> starts = BrontelControl_Journal("BRONTEL_MatrixStartDynamic_V30");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].channel, 4);
}

TEST_F(DisplayMainFrameTest, RefusedDropsShowTheirNoticeAndLogNothing)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    Select(frame, monitor, 0);

    // Each case spoils one of three conditions and leaves the other two in order: the stream is on
    // line, the window has a decode channel, and the host can name the stream's channel. The
    // notice thus shows which check refused the drop.
    struct Case {
        const char* name;
        bool online;
        bool joinChannel;
        bool hostKnowsChannel;
        const char* notice;
    } cases[] = {
        {"offline", false, true, true, "The channel is not online."},
        {"no decode channel", true, false, true, "Output no association resources, please reallocate resources."},
        {"no channel from the host", true, true, false, "The stream is not available."},
    };
    for (const Case& c : cases) {
        // Without this the notice of the previous case could still be on screen and be read as the
        // answer to this one.
        CloseNotices();
        JoinChannel(1, 0, c.joinChannel ? 3 : 0);
        // With a null callback the host has no answer for any stream. Cases that need the answer
        // set it again, and SetUp does so for the next test.
        Korvane::CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetGetChannelByStream(
            c.hostKnowsChannel ? &SampleCatalogue::GetChannelByStream : nullptr);
        PickStream(frame, 2, 0, c.online);
        BrontelControl_ClearJournal();
        Logged().clear();
        frame->OnMonitorDropSlot(0, 0, monitor, 0);
        EXPECT_EQ(NoticeText(), QString::fromLatin1(c.notice)) << c.name;
        EXPECT_TRUE(BrontelControl_Journal("BRONTEL_MatrixStartDynamic_V30").empty()) << c.name;
        EXPECT_TRUE(Logged().empty()) << c.name;
    }
}

TEST_F(DisplayMainFrameTest, AGroupDropWritesTheCyclingListAndLogs1703)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    JoinChannel(1, 0, 3);
    Select(frame, monitor, 0);
    PickGroup(frame, 1);
    BrontelControl_ClearJournal();
    Logged().clear();
    frame->OnMonitorDropSlot(0, 0, monitor, 0);
    // One entry for the whole group, not one for each stream in it.
    EXPECT_EQ(LoggedCodes(), std::vector<int>({1703}));
    EXPECT_FALSE(BrontelControl_Journal().empty());
    bool cycling = false;
    // The wall's own record has to agree with the device: window 0 is now marked as cycling, which
    // the tool bar and later commands rely on.
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(monitor)->GetSubWindowFlag1(0, cycling));
    EXPECT_TRUE(cycling);

    // A group none of whose streams the host can deliver writes nothing.
    Korvane::CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetGetChannelByStream(nullptr);
    CloseNotices();
    BrontelControl_ClearJournal();
    Logged().clear();
    PickGroup(frame, 2);
    frame->OnMonitorDropSlot(0, 0, monitor, 0);
    EXPECT_TRUE(Logged().empty());
    // The window already cycles group 1 at this point, so a half-done drop of group 2 would
    // disturb a working list. The journal must show no configuration write at all.
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_SetDVRConfig").empty());
    EXPECT_EQ(NoticeText(), QStringLiteral("No stream of the group can be cycled."));
}

TEST_F(DisplayMainFrameTest, ACyclingListTheDecoderRefusesShowsItsNoticeAndLogsNothing)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    JoinChannel(1, 0, 3);
    Select(frame, monitor, 0);
    PickGroup(frame, 1);
    // The rule names the function and leaves the other fields at their defaults. It is in place
    // before the drop, so the decoder turns down the list itself and not a later command.
    BrontelFailure rule;
    rule.function = "BRONTEL_MatrixSetLoopDecChanInfo_V30";
    BrontelControl_InjectFailure(rule);
    Logged().clear();
    frame->OnMonitorDropSlot(0, 0, monitor, 0);
    // Shows that the write was really attempted. Without it the empty log could also mean that the
    // drop had ended before it reached the device.
    EXPECT_FALSE(BrontelControl_Journal("BRONTEL_MatrixSetLoopDecChanInfo_V30").empty());
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(NoticeText(), QStringLiteral("The decoder refused the command."));
}

TEST_F(DisplayMainFrameTest, WithoutTheRightNoCommandReachesTheDevice)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    JoinChannel(1, 0, 3);
    Select(frame, monitor, 0);
    PickStream(frame, 1, 0);
    // Everything else a command needs is ready: a joined channel, a selected window and an on-line
    // stream. The missing right is the one thing left that can stop the calls below.
    frame->SetTVWallRight(false);
    BrontelControl_ClearJournal();
    Logged().clear();

    frame->OnMonitorDropSlot(0, 0, monitor, 0);
    frame->MonitorRegionRightMenuClick(monitor, Monitor::enumStartDecode);
    frame->MonitorRegionRightMenuClick(monitor, Monitor::enumDivide4);
    // The slots are called directly because a disabled button would swallow a click. Each way in,
    // by drop, menu or tool bar, has to check the right itself and not lean on the state of the
    // button.
    frame->OnBtnStartClick();
    frame->OnBtnSplit4Click();
    frame->OnBtnAlarmClick();

    // The whole journal is compared, so even a command that only reads from the device would be
    // noticed.
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_TRUE(Logged().empty());
    Ui::DisplayMainFrame* form = frame->GetForm();
    for (QToolButton* button : form->m_pFrameBottom->findChildren<QToolButton*>())
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(DisplayMainFrameTest, DividingAnOutputLogs1710AndAFailedDivisionShowsItsText)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    Select(frame, monitor, 0);
    Logged().clear();
    frame->OnBtnSplit4Click();
    EXPECT_EQ(LoggedCodes(), std::vector<int>({1710}));
    int cells = 0;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(monitor)->GetCellCount(cells));
    EXPECT_EQ(cells, 4);

    // The device refuses the resource layer's write: the decode-resource text of its code.
    struct Case {
        const char* name;
        bool unbound;
        bool refuse;
        void (DisplayMainFrame::*slot)();
    } cases[] = {
        {"refused", false, true, &DisplayMainFrame::OnBtnSplit1Click},
        {"more windows than channels", false, false, &DisplayMainFrame::OnBtnSplit16Click},
        {"unbound cell", true, false, &DisplayMainFrame::OnBtnSplit4Click},
    };
    for (const Case& c : cases) {
        CloseNotices();
        Logged().clear();
        // Puts the last error on a known value just below the range accepted further down. If the
        // failing step set no code of its own, 1126 would still be there and the strict comparison
        // would catch it.
        DECRCSetLastError(1126);
        if (c.refuse) BrontelControl_FailNext("BRONTEL_MatrixSetDisplayCfg_V41", 23, 1);
        Select(frame, c.unbound ? CellMonitor(1, 0) : monitor, 0);
        (frame->*c.slot)();
        BrontelControl_ClearFailures();
        EXPECT_TRUE(Logged().empty()) << c.name;
        const int code = DECRCGetLastErrorCode();
        // Without an output there is no decoder to ask, so a fixed text is expected. The other two
        // cases must show the text that belongs to the error code just left behind.
        if (c.unbound) {
            EXPECT_EQ(NoticeText().toStdString(), "set the decoder info failed.") << c.name;
        } else {
            EXPECT_GT(code, 1126) << c.name;
            EXPECT_LE(code, 1275) << c.name;
            EXPECT_EQ(NoticeText().toStdString(), DECRCGetErrorText(code, 1).toStdString()) << c.name;
        }
    }
    // The division that did happen stays.
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(monitor)->GetCellCount(cells));
    EXPECT_EQ(cells, 4);
}

TEST_F(DisplayMainFrameTest, NotificationsAnswerAsTheHostExpects)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    EXPECT_FALSE(frame->UpdateGroup(1, 3, 0));
    EXPECT_TRUE(frame->UpdateGroup(1, 2, 5));
    // No window has the alarm usage.
    EXPECT_FALSE(frame->MonitorAlarmShow(SampleCatalogue::StreamIdAt(0)));
    EXPECT_TRUE(NoticeText().isEmpty());

    // The alarm window: the host's alarm stream starts there and 1715 is logged.
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    JoinChannel(1, 0, 5);
    Select(frame, monitor, 0);
    frame->OnBtnAlarmClick();
    std::vector<tagMonitorInfoUseType> alarms;
    // State 2 is what the alarm button gives to a window. One match shows that the selected window
    // got it and no other did.
    CMonitorInfoMgr::GetInstance()->FindSubWindowsByState(alarms, 2);
    ASSERT_EQ(alarms.size(), 1u);
    const int streamId = SampleCatalogue::StreamIdAt(0);
    SampleCatalogue::SetStreamOnline(streamId, true);
    Logged().clear();
    BrontelControl_ClearJournal();
    EXPECT_TRUE(frame->MonitorAlarmShow(streamId));
    EXPECT_EQ(LoggedCodes(), std::vector<int>({1715}));
    const std::vector<BrontelCall> starts = BrontelControl_Journal("BRONTEL_MatrixStartDynamic_V30");
    ASSERT_EQ(starts.size(), 1u);
    // Nobody picks a stream in the tree here: the stream comes from the host's call and the
    // channel, 5, from the window marked for alarms.
    EXPECT_EQ(starts[0].channel, 5);
}

// A matrix row the host adds or changes with a stored port outside 1-65535 logs in at no other port.
TEST_F(DisplayMainFrameTest, AMatrixTheHostTellsOfWithAPortOutsideTheRangeDoesNotLogIn)
{
    const char* const address = "198.51.100.40";
    DisplayMainFrame* frame = Frame();
    std::string error;
    // 70000 does not fit into 16 bits and would be cut to 70000 - 65536 = 4464. A simulated matrix
    // listens on that port and one on 8000, so a login with a cut or a default port would succeed
    // and be seen in the journal.
    for (int port : {8000, 70000 & 0xFFFF}) {
        BrontelMatrixDesc desc;
        desc.address = address;
        desc.port = static_cast<uint16_t>(port);
        desc.password = kPassword;
        ASSERT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;
    }
    _tagMatrix row;
    // The record is filled with zeros before its fields are set, so the fields not named here hold
    // no random values. The key starts at -1, and the one used below is read after the row was
    // added.
    std::memset(static_cast<void*>(&row), 0, sizeof(row));
    row.uLsh = -1;
    CopyToField(row.szMatrixName, "added");
    CopyToField(row.szUserName, "admin");
    CopyToField(row.szUserPwd, kPassword);
    CopyToField(row.szDeviceIP, address);
    row.wPort = 8000;
    row.uMatrixType = 1;
    ASSERT_TRUE(MatrixDataProcess::AddMatrix(row));
    // The bad port is written by SQL, past the record and the data class, because the row is meant
    // to hold a number that no 16-bit port can.
    const std::string setPort = "UPDATE TMatrix SET Port = 70000 WHERE Lsh = " + std::to_string(row.uLsh) + ";";

    for (int operation : {1, 2}) {
        SCOPED_TRACE("operation " + std::to_string(operation));
        TestDatabases::ExecResourceSys(operation == 1 ? setPort : "UPDATE TMatrix SET Port = 8000;");
        // For a change the module must know the matrix with a good port first. The row is
        // therefore set to 8000 and announced, and then spoilt, so that the second announcement
        // has to turn a usable matrix into one that does not log in.
        if (operation == 2) {
            ASSERT_TRUE(frame->UpdateGroup(2, 1, row.uLsh));
            TestDatabases::ExecResourceSys(setPort);
        }
        // Emptied after the announcement with the good port, whose own login must not be counted
        // against the one that follows.
        BrontelControl_ClearJournal();
        // The answer is still true: the notification was dealt with and the matrix is listed,
        // although it cannot be reached.
        EXPECT_TRUE(frame->UpdateGroup(operation, 1, row.uLsh));
        EXPECT_TRUE(BrontelControl_Journal("BRONTEL_Login_V30").empty());
        Korvane::CHandle<CMatrixDev> matrix;
        ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(row.uLsh, matrix));
        EXPECT_FALSE(matrix->IsLoggedIn());
        // The reason kept with the matrix has to name the table and the row, so that whoever reads
        // it can find the record to correct.
        const std::string why = matrix->GetStoredPortError();
        EXPECT_NE(why.find("TMatrix row " + std::to_string(row.uLsh)), std::string::npos) << why;
    }
}

TEST_F(DisplayMainFrameTest, ARefreshAfterTheCurrentScreenWasDeletedSelectsTheFirst)
{
    const int hall = WallTestRows::AddScreen("Hall", 2, 2);
    const int room = WallTestRows::AddScreen("Control room", 1, 2);
    DisplayMainFrame* frame = Frame();
    QComboBox* combo = frame->GetForm()->comboBox;
    // Changing the list's index is how the operator turns the page, and the current screen follows
    // it. The second screen is chosen so that deleting it takes away what is on show.
    combo->setCurrentIndex(1);
    EXPECT_EQ(frame->GetCurScreenLsh(), room);

    CScreenBackGroundMgr::GetInstance()->Remove(room);
    frame->RefreshDisplayFrame();
    ASSERT_EQ(combo->count(), 1);
    // The old index 1 no longer exists in a list of one entry, so the page has to fall back to
    // index 0 and take the key of that screen along.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(frame->GetCurScreenLsh(), hall);
}

TEST_F(DisplayMainFrameTest, JoinChecksGiveTheirTexts)
{
    const struct {
        int code;
        const char* text;
    } texts[] = {
        {1, "All the child screen must be Normal screen!"},
        {2, "All the child screen must have the output info!"},
        {3, "All the child screen must be 1 divide!"},
        {4, "BNC can't be join the screen except bnc1!"},
        {5, "All the child screen must be the matrix decoder!"},
        {6, "All the child screen must be the same matrix!"},
        {7, "Unknow Error!"},
        {21, "All the child screen must be the same decoder!"},
        {22, "Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)"},
        {99, "Unknow Error!"},
    };
    // The decoder key -1 means that no decoder is known. Code 7 then gives the general text, the
    // same as a number outside the table such as 99; with a real decoder it gives the longer text
    // checked further down.
    for (const auto& t : texts)
        EXPECT_EQ(DisplayMainFrame::GetJoinErrorText(t.code, -1), QString::fromLatin1(t.text)) << t.code;

    SeedWall();
    DisplayMainFrame* frame = Frame();
    int code = 0;
    int rows = 0;
    int columns = 0;
    // Two cells of one decoder: too few for a decoder big screen.
    EXPECT_FALSE(frame->CheckDecoderJoinScreens({CellMonitor(0, 0), CellMonitor(0, 1)}, code, rows, columns));
    EXPECT_EQ(code, 22);
    // An unbound cell.
    code = 0;
    int decoderId = -1;
    EXPECT_FALSE(frame->CheckMatrixJoinScreens({CellMonitor(1, 0)}, code, decoderId, rows, columns));
    EXPECT_EQ(code, 2);
    // The stored rows give both outputs the BNC type: the first one's decoding subsystem is shared with
    // the second, which a monitor shows.
    code = 0;
    EXPECT_FALSE(frame->CheckMatrixJoinScreens({CellMonitor(0, 0)}, code, decoderId, rows, columns));
    EXPECT_EQ(code, 7);
    // The check also hands back the decoder it stumbled over. The message needs it: its text ends
    // with that decoder's name, here east.
    EXPECT_EQ(decoderId, m_iDecoder);
    EXPECT_EQ(DisplayMainFrame::GetJoinErrorText(code, decoderId).toStdString(),
              "BNC2 has used, the decoding subsystem of BNC1cannot be used as a large screen. east");
    // The second BNC output is no first one.
    code = 0;
    EXPECT_FALSE(frame->CheckMatrixJoinScreens({CellMonitor(0, 1)}, code, decoderId, rows, columns));
    EXPECT_EQ(code, 4);
}

// A 701 decoder whose four outputs fill a 2 x 2 screen.
class DisplayMainFrameJoinTest : public DisplayMainFrameTest {
protected:
    // With joined: the device already has a 2 x 2 big screen over its four outputs, stored nowhere.
    void SeedJoinWall(bool joined = false, int rows = 2, int columns = 2)
    {
        // The address, type and output count of the device are repeated in the stored row below
        // and have to match it, as in the base fixture.
        BrontelDecoderDesc desc = DecoderDesc(kJoinAddress);
        desc.deviceType = 701;
        desc.vga.count = 4;
        desc.joinableBigScreens = 4;
        desc.firstBigScreen = 1;
        if (joined) {
            BrontelBigScreenDesc big;
            big.number = 1;
            big.rows = 2;
            big.columns = 2;
            big.mainSource = 3;
            // Positions and outputs both count from 1 and run along the rows: cell 1 is top left
            // on output 1, cell 4 bottom right on output 4. Tests rely on this order when they
            // compare the outputs bound to the cells.
            for (int i = 0; i < 4; ++i) {
                BrontelBigScreenCellDesc cell;
                cell.position = i + 1;
                cell.outputNo = i + 1;
                big.cells.push_back(cell);
            }
            desc.bigScreens.push_back(big);
        }
        std::string error;
        ASSERT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        Korvane::tagDecoderData record;
        CopyToField(record.szName, "joiner");
        CopyToField(record.szAddress, kJoinAddress);
        CopyToField(record.szUserName, "admin");
        CopyToField(record.szUserPwd, kPassword);
        CopyToField(record.szIdentifier, desc.serial);
        record.wPort = 8000;
        record.wSubSysType = 701;
        record.uVGAOutputNum = 4;
        DecoderDataProcess::AddDecoder(record);
        m_iDecoder = record.uLsh;
        m_iScreen = WallTestRows::AddScreen("Joined", rows, columns);
        // The outputs of a device big screen are on no screen yet: its cells are free.
        for (int i = 0; i < 4; ++i) {
            const std::string name = "VGA0" + std::to_string(i + 1);
            // The index is split into row and column: 0 gives (0, 0), 1 gives (0, 1), 2 gives (1,
            // 0) and 3 gives (1, 1). A screen key of -1 stores the output as lying on no screen.
            WallTestRows::AddPlacedOutput(m_iDecoder, i + 1, name.c_str(), joined ? -1 : m_iScreen, i / 2, i % 2, 1, 1);
        }
    }

    std::vector<MONITORINFO_ID> SelectAll(DisplayMainFrame* frame)
    {
        // The monitors are put into the selector directly, in place of a rubber band drawn with
        // the mouse. The ids come back along the rows, and callers compare that order with the
        // children of the big screen.
        std::vector<MONITORINFO_ID> cells;
        for (int i = 0; i < 4; ++i) {
            const MONITORINFO_ID id = CellMonitor(i / 2, i % 2);
            cells.push_back(id);
            Monitor* widget = nullptr;
            EXPECT_TRUE(MonitorMgr::GetInstance()->FindMonitor(id, widget));
            frame->GetScene()->GetSceneReal()->GetSelector()->AddMonitor(widget);
        }
        return cells;
    }

    static int StoredBigScreens()
    {
        return TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_BigScreenInfo;");
    }

    // The stored rows as the file holds them, read through a connection of its own.
    long long RawCount(const std::string& sql) const
    {
        const std::vector<long long> values = WallTestRows::RawInts(m_db.GetResourceSysPath(), sql);
        // A query that gives nothing yields -1, so it cannot be mistaken for a count of 0.
        return values.empty() ? -1 : values.front();
    }

    static void RefuseBigScreenRows()
    {
        // The trigger makes SQLite reject the insert while the rest of the database stays
        // writable. ABORT takes back the failing statement alone, so what was written before it
        // has to be undone by the module. The name is needed by the tests that drop the trigger
        // again.
        TestDatabases::ExecResourceSys(
            "CREATE TRIGGER NoBigScreen BEFORE INSERT ON TInfo_BigScreenInfo BEGIN SELECT RAISE(ABORT, 'refused'); "
            "END;");
    }

    // Window 0 of output 1 decodes channel 2, as a join needs.
    static void GiveOutputOneAChannel()
    {
        std::vector<uint8_t> block = BrontelControl_GetDisplayConfig(kJoinAddress, 8000, 1);
        ASSERT_EQ(block.size(), sizeof(BRONTEL_OUTPUT_DISPLAY_CFG));
        block[offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byJoinedChannel)] = 2;
        ASSERT_TRUE(BrontelControl_SetDisplayConfig(kJoinAddress, 8000, 1, block));
    }

    static std::vector<BrontelCall> JoinWrites()
    {
        // The same call carries many kinds of settings, so the command is compared too. Other
        // configuration writes during a join are left out of the count.
        std::vector<BrontelCall> writes;
        for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_SetDVRConfig"))
            if (call.command == BRONTEL_SET_BIGSCREEN_CFG) writes.push_back(call);
        return writes;
    }

    static int UseFlagOf(int channel)
    {
        // Reads the flag from the block the device holds, not from what the module believes. The
        // checked access throws on a block that is too short instead of reading past it.
        return BrontelControl_GetConfig(kJoinAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, channel).at(4);
    }

    std::vector<MONITORINFO_ID> DecoderBigScreens() const
    {
        std::vector<MONITORINFO_ID> bigScreens;
        CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoIDs(m_iDecoder, bigScreens);
        return bigScreens;
    }

    // The decoder's group in the tree with a row for its device big screen, made current.
    QStandardItem* ListDeviceBigScreen(DisplayMainFrame* frame, const HDecoder& decoder, int bigScreenId)
    {
        // The tree is filled by hand, so the test does not depend on whether the login already
        // listed the big screen. The group comes first, since the big-screen row hangs below it
        // and is found through it.
        _tag_struct_Item entry;
        entry.iKind = _tag_struct_Item::enumDecoderGroup;
        entry.hDecoder = decoder;
        EXPECT_TRUE(Streams()->AddGroup(entry));
        const int group = Streams()->FindDecoderGroupRow(decoder);
        EXPECT_GE(group, 0);
        QStandardItem* item = Streams()->AddDecoderBigScreen(bigScreenId, Streams()->index(group, 0), "Screen");
        EXPECT_NE(item, nullptr);
        if (item) frame->GetForm()->m_pGroupTree->setCurrentIndex(item->index());
        return item;
    }

    static int BoundDecoder(const MONITORINFO_ID& id)
    {
        // -100 marks a value that was never read. It differs from -1, the key of an unbound cell,
        // so a missing monitor cannot pass for a free one.
        int key = -100;
        if (auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) info->GetBindKey1(key);
        return key;
    }

    // Selects the four cells and accepts the question, the change made while it is open: nothing reaches
    // the device, the wall, the stored rows or the log. The cells selected.
    std::vector<MONITORINFO_ID> JoinChangedDuringTheQuestion(
        DisplayMainFrame* frame, const std::function<void(const std::vector<MONITORINFO_ID>&)>& change)
    {
        // With a decode channel in place and a valid 2 x 2 block, the join would go through. What
        // the caller changes while the question is open is then the one reason for it to stop.
        GiveOutputOneAChannel();
        const std::vector<MONITORINFO_ID> cells = SelectAll(frame);
        BrontelControl_ClearJournal();
        Logged().clear();
        // The handler runs in place of the modal question, at the moment the operator would be
        // reading it. It makes the change and then returns 1, the answer that accepts. It captures
        // by reference, which holds because it is used up inside the call below.
        CModalSeam::PushHandler([&](QDialog*) {
            change(cells);
            return QVariant(1);
        });
        frame->OnSigSelectRubberBand();
        // Shows that the question was really asked. Had the page given up earlier, the handler
        // would still be waiting, and the empty results below would prove nothing.
        EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
        EXPECT_TRUE(JoinWrites().empty());
        EXPECT_TRUE(DecoderBigScreens().empty());
        EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_BigScreenInfo;"), 0);
        EXPECT_TRUE(Logged().empty());
        return cells;
    }

    static constexpr const char* kJoinAddress = "198.51.100.12";
};

TEST_F(DisplayMainFrameJoinTest, ADeclinedJoinWritesNothingAndAnAcceptedOneMakesTheBigScreen)
{
    SeedJoinWall();
    DisplayMainFrame* frame = Frame();

    // Declined: nothing reaches the device, the selection goes.
    std::vector<MONITORINFO_ID> cells = SelectAll(frame);
    BrontelControl_ClearJournal();
    Logged().clear();
    // The answer has to be queued before the slot is called, since the question is modal and the
    // call does not return until it has been answered.
    CModalSeam::PushAnswer(0);
    frame->OnSigSelectRubberBand();
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_SetDVRConfig").empty());
    EXPECT_EQ(StoredBigScreens(), 0);
    EXPECT_TRUE(Logged().empty());
    // The declined selection is gone as well, which is why the cells are selected anew before each
    // further attempt.
    EXPECT_FALSE(frame->GetScene()->GetSelectedMonitor().IsValid());

    // Accepted, but the first cell's output has no decode channel for the big screen.
    SelectAll(frame);
    CModalSeam::PushAnswer(1);
    frame->OnSigSelectRubberBand();
    EXPECT_EQ(NoticeText().toStdString(), "Output distribution channel decoding, please reconfigure output");
    EXPECT_EQ(StoredBigScreens(), 0);
    EXPECT_TRUE(Logged().empty());

    // Accepted with a channel: the device gets the big screen, one row is stored, 1716 is logged and
    // the wall shows a decoder big screen over the four cells.
    std::vector<uint8_t> block = BrontelControl_GetDisplayConfig(kJoinAddress, 8000, 1);
    ASSERT_EQ(block.size(), sizeof(BRONTEL_OUTPUT_DISPLAY_CFG));
    block[offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byJoinedChannel)] = 2;
    ASSERT_TRUE(BrontelControl_SetDisplayConfig(kJoinAddress, 8000, 1, block));
    CloseNotices();
    SelectAll(frame);
    CModalSeam::PushAnswer(1);
    BrontelControl_ClearJournal();
    frame->OnSigSelectRubberBand();
    EXPECT_FALSE(BrontelControl_Journal("BRONTEL_SetDVRConfig").empty());
    EXPECT_EQ(StoredBigScreens(), 1);
    EXPECT_EQ(LoggedCodes(), std::vector<int>({1716}));
    std::vector<MONITORINFO_ID> bigScreens;
    CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoIDs(m_iDecoder, bigScreens);
    ASSERT_EQ(bigScreens.size(), 1u);
    std::vector<MONITORINFO_ID> children;
    CMonitorInfoMgr::GetInstance()
        ->GetMonitorInfo(bigScreens[0])
        ->GetChildMonitorIDs(children, nameMonitorInfoData::enumNormalMonitor);
    // The same cells in the same order: the big screen keeps them along the rows, as they were
    // selected.
    EXPECT_EQ(children, cells);
    for (const MONITORINFO_ID& cell : cells) {
        // 3 is the state of a cell that belongs to a big screen; a plain cell has 1, as the tests
        // of failed joins expect.
        int state = 0;
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cell)->GetMonitorType(state);
        EXPECT_EQ(state, 3);
    }

    // A cell already joined is no plain monitor any more.
    int code = 0;
    int rows = 0;
    int columns = 0;
    EXPECT_FALSE(frame->CheckDecoderJoinScreens(cells, code, rows, columns));
    EXPECT_EQ(code, 1);
}

TEST_F(DisplayMainFrameJoinTest, ThreeCellsOrAColumnOfFiveAreNoDecoderShape)
{
    SeedJoinWall();
    DisplayMainFrame* frame = Frame();
    // Three cells leave a gap in the rectangle, so no supported mode fits, although each of them
    // taken alone would do.
    std::vector<MONITORINFO_ID> cells = {CellMonitor(0, 0), CellMonitor(0, 1), CellMonitor(1, 0)};
    int code = 0;
    int rows = 0;
    int columns = 0;
    EXPECT_FALSE(frame->CheckDecoderJoinScreens(cells, code, rows, columns));
    EXPECT_EQ(code, 22);
    // The 2 x 2 block passes with its shape.
    cells.push_back(CellMonitor(1, 1));
    code = 0;
    EXPECT_TRUE(frame->CheckDecoderJoinScreens(cells, code, rows, columns));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 2);
}

TEST_F(DisplayMainFrameJoinTest, ADeviceBigScreenDroppedOnTheWallIsPlacedOverItsBlock)
{
    SeedJoinWall(true);
    DisplayMainFrame* frame = Frame();
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDecoder);
    ASSERT_FALSE(decoder.Empty());
    tagDeviceBigScreenInfo device;
    // Makes sure that the login took over the big screen the device already had. Without that
    // record the drop below would fail for a different reason.
    ASSERT_TRUE(decoder->GetBigScreenMgr()->GetDeviceBigScreen(1, device));
    // The decoder's group lists the big screen the wall does not show.
    QStandardItem* bigScreenItem = ListDeviceBigScreen(frame, decoder, 1);
    ASSERT_NE(bigScreenItem, nullptr);
    const int group = Streams()->FindDecoderGroupRow(decoder);
    ASSERT_GE(group, 0);

    // On the second row only two of the four cells lie inside the screen: nothing is placed.
    Select(frame, CellMonitor(1, 0), 0);
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);
    std::vector<MONITORINFO_ID> bigScreens;
    CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoIDs(m_iDecoder, bigScreens);
    EXPECT_TRUE(bigScreens.empty());
    EXPECT_EQ(StoredBigScreens(), 0);

    Select(frame, CellMonitor(0, 0), 0);
    frame->GetForm()->m_pGroupTree->setCurrentIndex(bigScreenItem->index());
    // The id passed is an empty one, so the place comes from the selected monitor and the big
    // screen from the current tree row. Both were set again just before.
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);
    CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoIDs(m_iDecoder, bigScreens);
    ASSERT_EQ(bigScreens.size(), 1u);
    EXPECT_EQ(StoredBigScreens(), 1);
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT BigScreenID FROM TInfo_BigScreenInfo;"), 1);
    // Each cell is bound to the output the device names for it, and that output now lies on the screen.
    for (int i = 0; i < 4; ++i) {
        int outputNo = -1;
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(CellMonitor(i / 2, i % 2))->GetBindKey2(outputNo);
        EXPECT_EQ(outputNo, i + 1);
    }
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE BackGroundLsh = " +
                                                 std::to_string(m_iScreen) + " AND ScreenType = 3;"),
              4);
    // The row left the tree.
    bool listed = false;
    // The device's big screen rows carry the item type UserType + 9. Once placed, none may be left
    // below the decoder, or the operator could place the same one twice.
    for (int i = 0; i < Streams()->item(group)->rowCount(); ++i)
        listed = listed || Streams()->item(group)->child(i)->type() == QStandardItem::UserType + 9;
    EXPECT_FALSE(listed);
}

TEST_F(DisplayMainFrameJoinTest, CellsThatChangeWhileTheQuestionIsOpenAreCheckedAgain)
{
    SeedJoinWall();
    DisplayMainFrame* frame = Frame();
    // While the operator reads the question, the last cell loses its output.
    JoinChangedDuringTheQuestion(frame, [](const std::vector<MONITORINFO_ID>& cells) {
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cells[3])->ClearBinding();
    });
    EXPECT_EQ(NoticeText().toStdString(), "All the child screen must have the output info!");
}

TEST_F(DisplayMainFrameJoinTest, AJoinWhoseScreenIsNoLongerShownAfterTheQuestionWritesNothing)
{
    SeedJoinWall();
    const int other = WallTestRows::AddScreen("Other", 2, 2);
    DisplayMainFrame* frame = Frame();
    // While the operator reads the question, the page turns to another screen.
    const std::vector<MONITORINFO_ID> cells =
        JoinChangedDuringTheQuestion(frame, [&](const std::vector<MONITORINFO_ID>&) {
            QComboBox* combo = frame->GetForm()->comboBox;
            // The key is wrapped as an unsigned number because the list's entries hold it that
            // way. Turning the list takes the page to the other screen while the question is still
            // open.
            combo->setCurrentIndex(combo->findData(QVariant(static_cast<unsigned int>(other))));
        });
    for (const MONITORINFO_ID& cell : cells) {
        int state = 0;
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cell)->GetMonitorType(state);
        EXPECT_EQ(state, 1);
    }
}

TEST_F(DisplayMainFrameJoinTest, AJoinWhoseRowIsRefusedIsUndoneOnTheDevice)
{
    SeedJoinWall();
    DisplayMainFrame* frame = Frame();
    GiveOutputOneAChannel();
    // In place before the join starts, so the device write succeeds and storing the row is the
    // step that fails.
    RefuseBigScreenRows();
    const std::vector<MONITORINFO_ID> cells = SelectAll(frame);
    BrontelControl_ClearJournal();
    Logged().clear();
    CModalSeam::PushAnswer(1);
    frame->OnSigSelectRubberBand();

    // Written, then cleared again: the device keeps no big screen the wall does not know.
    const std::vector<BrontelCall> writes = JoinWrites();
    // The first write makes the big screen and the second takes it back. Both must go to the same
    // number, and the use flag read from the device afterwards must be 0.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].channel, writes[1].channel);
    EXPECT_EQ(UseFlagOf(writes[0].channel), 0);
    EXPECT_EQ(NoticeText().toStdString(), "Join the big screen failed");
    EXPECT_TRUE(DecoderBigScreens().empty());
    for (const MONITORINFO_ID& cell : cells) {
        int state = 0;
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cell)->GetMonitorType(state);
        EXPECT_EQ(state, 1);
    }
    EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_BigScreenInfo;"), 0);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(DisplayMainFrameJoinTest, APlacementWhoseRowIsRefusedLeavesTheCellsAndOutputsAsTheyWere)
{
    SeedJoinWall(true);
    DisplayMainFrame* frame = Frame();
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDecoder);
    ASSERT_FALSE(decoder.Empty());
    QStandardItem* item = ListDeviceBigScreen(frame, decoder, 1);
    ASSERT_NE(item, nullptr);
    RefuseBigScreenRows();
    Select(frame, CellMonitor(0, 0), 0);
    frame->GetForm()->m_pGroupTree->setCurrentIndex(item->index());
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);

    EXPECT_EQ(NoticeText().toStdString(), "Join the big screen failed");
    EXPECT_TRUE(DecoderBigScreens().empty());
    // The cells were free before the drop, so -1 is the state to come back to and not merely an
    // empty one.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BoundDecoder(CellMonitor(i / 2, i % 2)), -1) << i;
    EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE ScreenType = 3 OR BackGroundLsh = " +
                       std::to_string(m_iScreen) + ";"),
              0);
    EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_BigScreenInfo;"), 0);
    tagDeviceBigScreenInfo device;
    // The record is read again from the manager. A false bState says that the wall does not show
    // this big screen, so it can still be placed.
    ASSERT_TRUE(decoder->GetBigScreenMgr()->GetDeviceBigScreen(1, device));
    EXPECT_FALSE(device.bState);
    // The tree still offers it, and once the row can be stored it is placed.
    EXPECT_EQ(Streams()->itemFromIndex(frame->GetForm()->m_pGroupTree->currentIndex()), item);
    // With the trigger gone the same row is dropped again. This shows that the failed attempt left
    // nothing behind that would block a second one.
    TestDatabases::ExecResourceSys("DROP TRIGGER NoBigScreen;");
    CloseNotices();
    Select(frame, CellMonitor(0, 0), 0);
    frame->GetForm()->m_pGroupTree->setCurrentIndex(item->index());
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);
    EXPECT_EQ(DecoderBigScreens().size(), 1u);
    EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_BigScreenInfo;"), 1);
}

TEST_F(DisplayMainFrameJoinTest, APlacementWhoseOutputRowIsRefusedLeavesTheCellsAndOutputsAsTheyWere)
{
    SeedJoinWall(true);
    DisplayMainFrame* frame = Frame();
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDecoder);
    ASSERT_FALSE(decoder.Empty());
    QStandardItem* item = ListDeviceBigScreen(frame, decoder, 1);
    ASSERT_NE(item, nullptr);
    // A copy of each output's data from before the drop. The outputs live in memory as well as in
    // the database, and an undo that restores the rows alone would leave the two apart.
    std::vector<Korvane::tagDecoderOutputData> before;
    for (int no = 1; no <= 4; ++no) {
        Korvane::CHandle<Korvane::CDecOutput> output;
        ASSERT_TRUE(decoder->FindOutputByNo(no, output));
        before.push_back(output->GetOutputData());
    }
    // The third cell's output row cannot be written; the two before it were.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER NoOutput BEFORE UPDATE ON TInfo_DecoderOutput WHEN NEW.OutputNo = 3 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Select(frame, CellMonitor(0, 0), 0);
    frame->GetForm()->m_pGroupTree->setCurrentIndex(item->index());
    // The slot is called from the user interface, so a database error has to end in a notice and
    // may not leave the slot as an exception.
    EXPECT_NO_THROW(frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0));

    EXPECT_EQ(NoticeText().toStdString(), "Join the big screen failed");
    EXPECT_TRUE(DecoderBigScreens().empty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BoundDecoder(CellMonitor(i / 2, i % 2)), -1) << i;
    EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE ScreenType = 3 OR BackGroundLsh = " +
                       std::to_string(m_iScreen) + ";"),
              0);
    for (int no = 1; no <= 4; ++no) {
        Korvane::CHandle<Korvane::CDecOutput> output;
        ASSERT_TRUE(decoder->FindOutputByNo(no, output));
        EXPECT_EQ(output->GetOutputData().uBackGroundLsh, before[no - 1].uBackGroundLsh) << no;
        EXPECT_EQ(output->GetOutputData().uScreenType, before[no - 1].uScreenType) << no;
        EXPECT_EQ(output->GetOutputData().uDivideType, before[no - 1].uDivideType) << no;
    }
    EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_BigScreenInfo;"), 0);
    tagDeviceBigScreenInfo device;
    ASSERT_TRUE(decoder->GetBigScreenMgr()->GetDeviceBigScreen(1, device));
    EXPECT_FALSE(device.bState);
}

TEST_F(DisplayMainFrameJoinTest, ADeviceRecordOfMoreThanAHundredCellsIsNotPlaced)
{
    // A record claiming 11 x 10 cells, of which it can hold the first 100: nothing past them is read.
    SeedJoinWall(true, 11, 10);
    DisplayMainFrame* frame = Frame();
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDecoder);
    ASSERT_FALSE(decoder.Empty());
    tagDeviceBigScreenInfo device;
    // Starts from the record the device really gave and changes a copy of it. The copy is listed
    // under number 3, next to the true big screen.
    ASSERT_TRUE(decoder->GetBigScreenMgr()->GetDeviceBigScreen(1, device));
    device.uScreenIndex = 3;
    device.bState = false;
    tagBRONTEL_BIGSCREENCFG join;
    std::memcpy(&join, device.struJoinInfo, sizeof(join));
    join.byRows = 11;
    join.byColumns = 10;
    // Fills the 100 cells the record has room for, at positions 1 to 100. The claimed shape asks
    // for 11 * 10 = 110, so ten more would have to come from behind the array.
    for (int i = 0; i < 100; ++i) {
        join.struCells[i].byPosition = static_cast<uint8_t>(i + 1);
        join.struCells[i].byOutputNo = 1;
    }
    std::memcpy(device.struJoinInfo, &join, sizeof(join));
    decoder->GetBigScreenMgr()->AddDeviceBigScreen(device);
    QStandardItem* item = ListDeviceBigScreen(frame, decoder, 3);
    ASSERT_NE(item, nullptr);
    Select(frame, CellMonitor(0, 0), 0);
    frame->GetForm()->m_pGroupTree->setCurrentIndex(item->index());
    // Static, because a Qt message handler is a plain function and the lambda may capture nothing.
    // It is emptied first, since it keeps its contents between runs in one process.
    static QStringList s_messages;
    s_messages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { s_messages << text; });
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);
    // The earlier handler is put back before the checks, so that the messages of what follows are
    // no longer collected.
    qInstallMessageHandler(previous);

    for (const QString& text : s_messages)
        EXPECT_FALSE(text.contains(QLatin1String("childIndex:100"))) << text.toStdString();
    EXPECT_TRUE(DecoderBigScreens().empty());
    // Ten columns to a row: index 0 is cell (0, 0) and index 109 is cell (10, 9), the last one.
    for (int i = 0; i < 110; ++i)
        EXPECT_EQ(BoundDecoder(CellMonitor(i / 10, i % 10)), -1) << i;
    EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_BigScreenInfo;"), 0);
    EXPECT_EQ(RawCount("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE ScreenType = 3;"), 0);
}

TEST_F(DisplayMainFrameJoinTest, ModifyScreenInfoReadsAndWritesTheBigScreensOwnNumber)
{
    SeedJoinWall();
    DisplayMainFrame* frame = Frame();
    GiveOutputOneAChannel();
    SelectAll(frame);
    CModalSeam::PushAnswer(1);
    frame->OnSigSelectRubberBand();
    const std::vector<MONITORINFO_ID> bigScreens = DecoderBigScreens();
    ASSERT_EQ(bigScreens.size(), 1u);
    int screenNo = -1;
    int outputNo = -1;
    auto view = CMonitorInfoMgr::GetInstance()->CreateDecoderMainMonitorInfo(bigScreens[0]);
    ASSERT_TRUE(view && view->GetScreenNo(screenNo) && view->GetOutputNo(outputNo));
    // The big screen has two numbers, its own and that of its output. Were they equal, the test
    // could not tell which of them was used to address the device.
    ASSERT_NE(screenNo, outputNo);
    // The view counts from 0 and the device's channels from 1, so both numbers are raised by one.
    const int own = screenNo + 1;
    const int other = outputNo + 1;
    const std::vector<uint8_t> otherBefore =
        BrontelControl_GetConfig(kJoinAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, other);

    Select(frame, bigScreens[0], 0);
    BrontelControl_ClearJournal();
    CModalSeam::PushAnswer(QDialog::Accepted);
    frame->MonitorRegionRightMenuClick(bigScreens[0], Monitor::enumModifyScreenInfo);

    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    EXPECT_TRUE(NoticeText().isEmpty()) << NoticeText().toStdString();
    const std::vector<BrontelCall> writes = JoinWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].channel, own);
    EXPECT_EQ(UseFlagOf(own), 1);
    EXPECT_EQ(BrontelControl_GetConfig(kJoinAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, own).at(9), 1);  // NTSC
    // The block stored under the output's number is compared whole with its earlier copy, so that
    // a write to the wrong place shows even if the right place was written too.
    EXPECT_EQ(BrontelControl_GetConfig(kJoinAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, other), otherBefore);
}

// A matrix with one decoder board on slot 1 whose four VGA outputs fill a 2 x 2 screen.
class DisplayMainFrameMatrixJoinTest : public DisplayMainFrameTest {
protected:
    // Without reserved resources the matrix decodes a big screen on its last board of four free channels,
    // which makes five boards; the cells are the outputs of the board on slot 1. Not placed, those outputs
    // are on no screen: the cells are free for a device big screen.
    void SeedMatrixWall(bool bReserved = true, bool bPlaced = true)
    {
        BrontelMatrixDesc desc;
        desc.address = kMatrixAddress;
        desc.port = 8000;
        desc.user = "admin";
        desc.password = kPassword;
        desc.screenCount = 4;
        desc.signalCount = 8;
        desc.reserveResources = bReserved ? 1 : 0;
        // One board with reserved resources and five without. The slot count here and the stored
        // rows added further down use the same limit, so the simulated matrix and the database
        // agree.
        for (int slot = 1; slot <= (bReserved ? 1 : 5); ++slot) {
            BrontelMatrixBoardDesc board;
            board.slot = slot;
            board.vga = true;
            board.bnc = false;
            desc.boards.push_back(board);
        }
        std::string error;
        ASSERT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;
        _tagMatrix matrix;
        std::memset(static_cast<void*>(&matrix), 0, sizeof(matrix));
        matrix.uLsh = -1;
        CopyToField(matrix.szMatrixName, "central");
        CopyToField(matrix.szUserName, "admin");
        CopyToField(matrix.szUserPwd, kPassword);
        CopyToField(matrix.szDeviceIP, kMatrixAddress);
        matrix.wPort = 8000;
        matrix.uMatrixType = 1;
        ASSERT_TRUE(MatrixDataProcess::AddMatrix(matrix));
        // Kept before the board is stored, because the board's row refers to the matrix by this
        // key and to its place in it by the slot number.
        m_iMatrix = matrix.uLsh;

        BrontelDecoderDesc boardDesc = DecoderDesc(kBoardAddress);
        boardDesc.deviceType = 102;
        boardDesc.vga.count = 4;
        ASSERT_TRUE(BrontelControl_AddDecoder(boardDesc, &error)) << error;
        Korvane::tagDecoderData record;
        CopyToField(record.szName, "board");
        CopyToField(record.szAddress, kBoardAddress);
        CopyToField(record.szUserName, "admin");
        CopyToField(record.szUserPwd, kPassword);
        CopyToField(record.szIdentifier, boardDesc.serial);
        record.wPort = 8000;
        record.wSubSysType = 102;
        record.uVGAOutputNum = 4;
        record.uLshMatrix = m_iMatrix;
        record.uSlotNum = 1;
        DecoderDataProcess::AddDecoder(record);
        m_iDecoder = record.uLsh;
        // Begins at 2 because slot 1 was stored above. With reserved resources the limit is 1, so
        // the loop does not run.
        for (int slot = 2; slot <= (bReserved ? 1 : 5); ++slot)
            AddBoard(slot);
        m_iScreen = WallTestRows::AddScreen("Matrix hall", 2, 2);
        for (int i = 0; i < 4; ++i) {
            Korvane::tagDecoderOutputData output;
            CopyToField(output.szName, "VGA0" + std::to_string(i + 1));
            output.uDecoderLsh = m_iDecoder;
            output.uOutputNo = i + 1;
            output.uOutputType = Korvane::CDecOutput::enumTypeVGA;
            output.uDivideType = 1;
            output.uXPos = i / 2;
            output.uYPos = i % 2;
            output.uScreenType = 1;
            DecoderOutputDataProcess::AddOutput(output);
            // The screen is set by an update after the row has been added. Not placed, the output
            // keeps its position but gets -1 as its screen, which leaves the cells free.
            output.uBackGroundLsh = bPlaced ? m_iScreen : -1;
            DecoderOutputDataProcess::UpdateOutput(output);
        }
    }

    // A simulated decoder board of the matrix, stored on the slot.
    void AddBoard(int slot)
    {
        // The last part of the address is 20 plus the slot, 22 for slot 2 up to 25 for slot 5. The
        // numbers 20 and 21 are taken by the matrix and by the board on slot 1.
        const std::string address = "198.51.100." + std::to_string(20 + slot);
        BrontelDecoderDesc other = DecoderDesc(address);
        other.deviceType = 102;
        std::string error;
        ASSERT_TRUE(BrontelControl_AddDecoder(other, &error)) << error;
        Korvane::tagDecoderData row;
        CopyToField(row.szName, "board-" + std::to_string(slot));
        CopyToField(row.szAddress, address);
        CopyToField(row.szUserName, "admin");
        CopyToField(row.szUserPwd, kPassword);
        CopyToField(row.szIdentifier, other.serial);
        row.wPort = 8000;
        row.wSubSysType = 102;
        row.uLshMatrix = m_iMatrix;
        row.uSlotNum = slot;
        DecoderDataProcess::AddDecoder(row);
    }

    DisplayMainFrame* MatrixFrame()
    {
        DisplayMainFrame* frame = Frame();
        Korvane::CHandle<CMatrixDev> matrix;
        EXPECT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrix, matrix));
        // Frame logs in the decoders but not the matrix, so that is done here. A joined screen has
        // to be set up in the simulator before this call, as the login is what brings it into the
        // module.
        if (!matrix.Empty()) matrix->Login();
        return frame;
    }

    std::vector<MONITORINFO_ID> SelectAll(DisplayMainFrame* frame)
    {
        std::vector<MONITORINFO_ID> cells;
        for (int i = 0; i < 4; ++i) {
            const MONITORINFO_ID id = CellMonitor(i / 2, i % 2);
            cells.push_back(id);
            Monitor* widget = nullptr;
            EXPECT_TRUE(MonitorMgr::GetInstance()->FindMonitor(id, widget));
            frame->GetScene()->GetSceneReal()->GetSelector()->AddMonitor(widget);
        }
        return cells;
    }

    static std::vector<long long> BigScreenCommands()
    {
        std::vector<long long> commands;
        // Keeps writes and reads of the big-screen settings in the order they happened, so a test
        // can ask for a write followed by its read-back. Other calls are skipped.
        for (const BrontelCall& call : BrontelControl_Journal()) {
            if ((call.function == "BRONTEL_SetDVRConfig" || call.function == "BRONTEL_GetDVRConfig") &&
                (call.command == BRONTEL_SET_BIGSCREEN_CFG || call.command == BRONTEL_GET_BIGSCREEN_CFG))
                commands.push_back(call.command);
        }
        return commands;
    }

    static int StoredBigScreens()
    {
        return TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_BigScreenInfo;");
    }

    // Screen 0 of the matrix joined over the four outputs of slot 1, decoded on the board of the main slot,
    // with one window of signal 2 over its top-left quarter. Set before the matrix logs in.
    static void JoinScreenZero(int mainSlot, int mainOutputNo)
    {
        tagBRONTEL_BIGSCREENCFG join;
        // The structures go to the simulator byte by byte, so unset fields must be zero. The
        // window's left and top stay at zero this way, which puts it into the corner.
        std::memset(&join, 0, sizeof(join));
        join.dwSize = sizeof(join);
        join.byUseFlag = 1;
        join.byRows = 2;
        join.byColumns = 2;
        join.byMainSource = static_cast<uint8_t>(mainSlot);
        join.byMainOutputNo = static_cast<uint8_t>(mainOutputNo);
        for (int i = 0; i < 4; ++i) {
            // Positions and output numbers count from 1, while the array counts from 0. The slot
            // is 1 for the four cells, whatever board does the decoding.
            join.struCells[i].byPosition = static_cast<uint8_t>(i + 1);
            join.struCells[i].bySlot = 1;
            join.struCells[i].byOutputNo = static_cast<uint8_t>(i + 1);
        }
        std::vector<uint8_t> block(sizeof(join));
        std::memcpy(block.data(), &join, sizeof(join));
        // The block is stored under the command that reads it, since it is to be the answer to the
        // module's later question. The last number before the block, 0, is the screen.
        ASSERT_TRUE(BrontelControl_SetConfig(kMatrixAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, 0, block));
        BRONTEL_ALLWINCFG windows;
        std::memset(&windows, 0, sizeof(windows));
        windows.dwSize = sizeof(windows);
        BRONTEL_WINCFG& window = windows.struWinCfg[0];
        window.dwSize = sizeof(window);
        window.byEnable = 1;
        window.byInputIdx = 2;
        // Half of each side of the base: 960 of 1920 and 540 of 1080, which makes a quarter of the
        // area.
        window.wWidth = 960;
        window.wHeight = 540;
        window.wBaseWidth = 1920;
        window.wBaseHeight = 1080;
        std::vector<uint8_t> list(sizeof(windows));
        std::memcpy(list.data(), &windows, sizeof(windows));
        ASSERT_TRUE(BrontelControl_SetConfig(kMatrixAddress, 8000, BRONTEL_GET_ALLWINCFG, 0, list));
    }

    // The matrix's device big screen 0 listed in the tree, made current, and cell (0, 0) selected.
    QStandardItem* PickScreenZero(DisplayMainFrame* frame)
    {
        Korvane::CHandle<CMatrixDev> matrix;
        EXPECT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrix, matrix));
        const int group = Streams()->FindMatrixGroupRow(matrix);
        EXPECT_GE(group, 0);
        if (group < 0) return nullptr;
        QStandardItem* item = nullptr;
        // The login may already have listed the big screen. An existing row is taken in that case
        // and a new one added only when the search finds none, so the tree does not offer the same
        // screen twice.
        for (int i = 0; i < Streams()->item(group)->rowCount() && !item; ++i) {
            auto* screen = dynamic_cast<CItemMatrixBigScreen*>(Streams()->item(group)->child(i));
            if (screen && screen->GetBigScreenID() == 0) item = screen;
        }
        if (!item) item = Streams()->AddMatrixBigScreen(0, Streams()->index(group, 0), "Screen(1)");
        EXPECT_NE(item, nullptr);
        Select(frame, CellMonitor(0, 0), 0);
        // Done last, so that the big-screen row is the current one when the drop follows.
        if (item) frame->GetForm()->m_pGroupTree->setCurrentIndex(item->index());
        return item;
    }

    int RoveMonitors() const
    {
        int roves = 0;
        // Counts by the type in the id, over the monitors of the seeded screen. The roving windows
        // lie on top of a big screen and are separate from the monitors of its cells.
        for (const MONITORINFO_ID& id : WallTestRows::MonitorsOfScreen(m_iScreen))
            if (id.enumInfoType == nameMonitorInfoData::enumRoveMonitor) ++roves;
        return roves;
    }

    // No cell bound, no output of slot 1 on the screen or joined, no big screen of the matrix and no row.
    void ExpectNothingPlaced(const QString& path) const
    {
        for (int i = 0; i < 4; ++i) {
            // -100 again tells a key that was not read from -1, the key of a free cell.
            int key = -100;
            CMonitorInfoMgr::GetInstance()->GetMonitorInfo(CellMonitor(i / 2, i % 2))->GetBindKey1(key);
            EXPECT_EQ(key, -1) << i;
        }
        EXPECT_EQ(WallTestRows::RawInts(path,
                                        "SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE ScreenType = 3 OR "
                                        "BackGroundLsh = " +
                                            std::to_string(m_iScreen) + ";"),
                  std::vector<long long>{0});
        EXPECT_EQ(WallTestRows::RawInts(path, "SELECT COUNT(*) FROM TInfo_BigScreenInfo;"), std::vector<long long>{0});
        std::vector<MONITORINFO_ID> bigScreens;
        CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoIDs(m_iMatrix, bigScreens);
        EXPECT_TRUE(bigScreens.empty());
        EXPECT_EQ(RoveMonitors(), 0);
    }

    int m_iMatrix = -1;
    static constexpr const char* kMatrixAddress = "198.51.100.20";
    static constexpr const char* kBoardAddress = "198.51.100.21";
};

TEST_F(DisplayMainFrameMatrixJoinTest, APlacementWhoseRowIsRefusedLeavesNoRoveWindowAndOnceStoredShowsOne)
{
    SeedMatrixWall(true, false);
    // Slot 1 and its output 1 do the decoding here, a board the matrix does list, so the placement
    // has what it needs and fails for the refused row alone.
    JoinScreenZero(1, 1);
    DisplayMainFrame* frame = MatrixFrame();
    Korvane::CHandle<CMatrixDev> matrix;
    ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrix, matrix));
    tagDeviceBigScreenInfo device;
    ASSERT_TRUE(matrix->GetBigScreenMgr()->GetDeviceBigScreen(0, device));
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER NoBigScreen BEFORE INSERT ON TInfo_BigScreenInfo BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ASSERT_NE(PickScreenZero(frame), nullptr);
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);

    EXPECT_EQ(NoticeText().toStdString(), "Join the big screen failed");
    ExpectNothingPlaced(m_db.GetResourceSysPath());

    // Stored, the big screen comes with the device's one window.
    TestDatabases::ExecResourceSys("DROP TRIGGER NoBigScreen;");
    CloseNotices();
    ASSERT_NE(PickScreenZero(frame), nullptr);
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);
    std::vector<MONITORINFO_ID> bigScreens;
    CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoIDs(m_iMatrix, bigScreens);
    ASSERT_EQ(bigScreens.size(), 1u);
    // The device was set up with one window on this screen. It appears with the stored big screen,
    // where the failed attempt must not have shown it.
    EXPECT_EQ(RoveMonitors(), 1);
    EXPECT_EQ(StoredBigScreens(), 1);
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE ScreenType = 3;"), 4);
}

TEST_F(DisplayMainFrameMatrixJoinTest, APlacedBigScreenIsNotOfferedAgainWhenTheMatrixLogsInAgain)
{
    SeedMatrixWall(true, false);
    JoinScreenZero(1, 1);
    DisplayMainFrame* frame = MatrixFrame();
    Korvane::CHandle<CMatrixDev> matrix;
    ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrix, matrix));
    ASSERT_NE(PickScreenZero(frame), nullptr);
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);
    std::vector<MONITORINFO_ID> bigScreens;
    CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoIDs(m_iMatrix, bigScreens);
    ASSERT_EQ(bigScreens.size(), 1u);
    tagBigScreenInfo row;
    // The row has to be known to the matrix's own manager too and not just to the wall, so that a
    // later login can recognise the big screen as placed.
    EXPECT_TRUE(matrix->GetBigScreenMgr()->GetBigScreen(0, row));

    // The matrix comes back: its big screen is the one on the wall, not one to place again.
    ASSERT_TRUE(matrix->Logout());
    ASSERT_TRUE(matrix->Login());
    // Lets events posted by the login run before the tree is looked at, so a row added late would
    // still be seen.
    QApplication::processEvents();
    tagDeviceBigScreenInfo device;
    ASSERT_TRUE(matrix->GetBigScreenMgr()->GetDeviceBigScreen(0, device));
    // After the new login the device's record must come back marked as shown on the wall. That
    // mark is the difference between a big screen in use and one the tree offers.
    EXPECT_TRUE(device.bState);
    const int group = Streams()->FindMatrixGroupRow(matrix);
    ASSERT_GE(group, 0);
    for (int i = 0; i < Streams()->item(group)->rowCount(); ++i)
        EXPECT_EQ(dynamic_cast<CItemMatrixBigScreen*>(Streams()->item(group)->child(i)), nullptr) << i;
    CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoIDs(m_iMatrix, bigScreens);
    EXPECT_EQ(bigScreens.size(), 1u);
}

// A rebuild after a device's login redraws the page that shows the wall, and only that page.
TEST_F(DisplayMainFrameMatrixJoinTest, ARebuildAfterADeviceLoginRedrawsThePageShowingTheWall)
{
    SeedMatrixWall();
    DisplayMainFrame* frame = MatrixFrame();
    TvwallFactory* factory = TvwallFactory::GetInstance();
    // Both kinds of device have a refresh of their own that rebuilds the wall. The pairs let one
    // loop check them alike and name the one that fails.
    const std::vector<std::pair<const char*, std::function<void()>>> rebuilds = {
        {"decoder", [&] { factory->OnDecoderRefresh(m_iDecoder, 0); }},
        {"matrix", [&] { factory->OnMatrixRefresh(m_iMatrix, 0); }},
    };
    Monitor* first = nullptr;
    ASSERT_TRUE(MonitorMgr::GetInstance()->GetMonitorAt(0, first));
    ASSERT_NE(first, nullptr);
    // The precondition for the first count: the widget must sit inside the frame, for that is what
    // makes the wall this page's.
    ASSERT_TRUE(frame->isAncestorOf(first));
    QWidget* page = first->parentWidget();
    for (const auto& rebuild : rebuilds) {
        const int before = frame->RefreshCount();
        rebuild.second();
        EXPECT_EQ(frame->RefreshCount(), before + 1) << rebuild.first;
        // Held by a configuration view the wall is not the page's.
        first->SetSceneMode(0);
        rebuild.second();
        first->SetSceneMode(1);
        // Nor when it sits on a widget outside the frame.
        QWidget other;
        first->setParent(&other);
        rebuild.second();
        // The monitor has to return to its page before the temporary widget goes out of scope,
        // because a Qt widget deletes its children with it.
        first->setParent(page);
        // Still one more than before: of the three rebuilds, the two made while the wall was
        // elsewhere did not redraw the page.
        EXPECT_EQ(frame->RefreshCount(), before + 1) << rebuild.first;
    }
}

TEST_F(DisplayMainFrameMatrixJoinTest, ADeviceBigScreenWithoutAMainOutputIsNotPlaced)
{
    // The main slot is a board the matrix does not list, and the device names no main output.
    SeedMatrixWall(true, false);
    // Stores a board on slot 2 while the simulated matrix lists slot 1 alone. The module can thus
    // find a decoder for the main slot but no board of the matrix behind it.
    AddBoard(2);
    JoinScreenZero(2, 0);
    DisplayMainFrame* frame = MatrixFrame();
    Korvane::CHandle<CMatrixDev> matrix;
    ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrix, matrix));
    tagDeviceBigScreenInfo device;
    ASSERT_TRUE(matrix->GetBigScreenMgr()->GetDeviceBigScreen(0, device));
    // Confirms that the record really came in without a main output, so the refusal below is for
    // that reason.
    ASSERT_EQ(device.uOutputNo, 0);
    ASSERT_NE(PickScreenZero(frame), nullptr);
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);

    ExpectNothingPlaced(m_db.GetResourceSysPath());
    ASSERT_TRUE(matrix->GetBigScreenMgr()->GetDeviceBigScreen(0, device));
    EXPECT_FALSE(device.bState);
}

TEST_F(DisplayMainFrameMatrixJoinTest, AJoinThatFailsAfterTheDeviceWriteLeavesDeviceRowsAndWallAsTheyWere)
{
    // The matrix keeps its own decoding resources: it names no main board nor output of the big screen.
    SeedMatrixWall();
    DisplayMainFrame* frame = MatrixFrame();
    const std::vector<MONITORINFO_ID> cells = SelectAll(frame);
    BrontelControl_ClearJournal();
    Logged().clear();
    CModalSeam::PushAnswer(1);
    frame->OnSigSelectRubberBand();

    EXPECT_EQ(NoticeText().toStdString(), "Join the big screen failed");
    const std::vector<long long> commands = BigScreenCommands();
    // The first command must be the write. This shows that the join got as far as the device and
    // that there was something to take back.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), BRONTEL_SET_BIGSCREEN_CFG);
    // The device holds no joined screen again.
    int checked = 0;
    // Goes through the four screens the simulated matrix has. A screen whose block is missing or
    // of another size is skipped, and the count afterwards makes sure that the loop did not skip
    // them all.
    for (int screen = 0; screen < 4; ++screen) {
        const std::vector<uint8_t> block =
            BrontelControl_GetConfig(kMatrixAddress, 8000, BRONTEL_GET_BIGSCREEN_CFG, screen);
        if (block.size() != sizeof(tagBRONTEL_BIGSCREENCFG)) continue;
        ++checked;
        EXPECT_EQ(block[offsetof(tagBRONTEL_BIGSCREENCFG, byUseFlag)], 0) << "screen " << screen;
    }
    EXPECT_GT(checked, 0);
    Korvane::CHandle<CMatrixDev> matrix;
    ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrix, matrix));
    // The manager's own list must be empty too, or the undone big screen could still be offered
    // for placement.
    std::vector<tagDeviceBigScreenInfo> listed;
    matrix->GetBigScreenMgr()->GetDeviceBigScreens(listed);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(StoredBigScreens(), 0);
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE ScreenType = 3;"), 0);
    EXPECT_TRUE(Logged().empty());
    std::vector<MONITORINFO_ID> bigScreens;
    CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoIDs(m_iMatrix, bigScreens);
    EXPECT_TRUE(bigScreens.empty());
    for (const MONITORINFO_ID& cell : cells) {
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cell);
        ASSERT_TRUE(info);
        int state = 0;
        info->GetMonitorType(state);
        EXPECT_EQ(state, 1);
    }
}

TEST_F(DisplayMainFrameMatrixJoinTest, AMatrixJoinWritesReadsBackStoresAndShowsTheBigScreen)
{
    SeedMatrixWall(false);
    DisplayMainFrame* frame = MatrixFrame();
    const std::vector<MONITORINFO_ID> cells = SelectAll(frame);
    BrontelControl_ClearJournal();
    Logged().clear();
    CModalSeam::PushAnswer(1);
    frame->OnSigSelectRubberBand();

    EXPECT_EQ(NoticeText().toStdString(), "");
    // One write and then one read: the module asks the matrix for the finished big screen, because
    // the matrix and not the caller chooses the board and output that decode it.
    EXPECT_EQ(BigScreenCommands(), std::vector<long long>({BRONTEL_SET_BIGSCREEN_CFG, BRONTEL_GET_BIGSCREEN_CFG}));
    EXPECT_EQ(StoredBigScreens(), 1);
    EXPECT_EQ(LoggedCodes(), std::vector<int>({1711}));
    std::vector<MONITORINFO_ID> bigScreens;
    CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoIDs(m_iMatrix, bigScreens);
    ASSERT_EQ(bigScreens.size(), 1u);
    EXPECT_EQ(bigScreens[0].enumInfoType, nameMonitorInfoData::enumMainMonitor);
    std::vector<MONITORINFO_ID> children;
    CMonitorInfoMgr::GetInstance()
        ->GetMonitorInfo(bigScreens[0])
        ->GetChildMonitorIDs(children, nameMonitorInfoData::enumNormalMonitor);
    EXPECT_EQ(children, cells);
    for (const MONITORINFO_ID& cell : cells) {
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cell);
        ASSERT_TRUE(info);
        int state = 0;
        info->GetMonitorType(state);
        EXPECT_EQ(state, 3);
        EXPECT_FALSE(WallTestRows::NameOf(*info).empty());
    }
    Monitor* widget = nullptr;
    // The big screen needs a widget of its own on the canvas; a record alone would leave it out of
    // sight.
    EXPECT_TRUE(MonitorMgr::GetInstance()->FindMonitor(bigScreens[0], widget));
}

TEST_F(DisplayMainFrameTest, AWindowWithoutACyclingListIsNeverSwitchedToCycling)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    JoinChannel(1, 0, 3);
    Select(frame, monitor, 0);
    BrontelControl_ClearJournal();
    Logged().clear();
    // The window has a decode channel but no list to cycle. Menu and tool bar are both tried, as
    // each is a way to the same command.
    frame->MonitorRegionRightMenuClick(monitor, Monitor::enumStartCycleDecode);
    frame->OnBtnCycleClick();
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_MatrixSetLoopDecChanEnable").empty());
    EXPECT_TRUE(Logged().empty());

    // With the group's list written the command reaches the decoder.
    PickGroup(frame, 1);
    frame->OnMonitorDropSlot(0, 0, monitor, 0);
    BrontelControl_ClearJournal();
    Logged().clear();
    frame->MonitorRegionRightMenuClick(monitor, Monitor::enumStartCycleDecode);
    // The same menu entry that did nothing before now sends exactly one command. The list was the
    // missing condition.
    EXPECT_EQ(BrontelControl_Journal("BRONTEL_MatrixSetLoopDecChanEnable").size(), 1u);
    EXPECT_EQ(LoggedCodes(), std::vector<int>({1704}));
}

// Paused through the tool bar, the window reads back as a paused cycling one: Start Cycling is offered and
// switches the decoder's cycling on again.
TEST_F(DisplayMainFrameTest, PauseCyclingThenStartCyclingThroughTheToolBar)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    CycleGroupInWindow0(frame, monitor);
    ASSERT_TRUE(frame->GetForm()->m_pBtnPauseCycle->isEnabled());

    // A click on the real button, which does nothing while the button is disabled. The test
    // therefore also depends on the tool bar having offered it.
    frame->GetForm()->m_pBtnPauseCycle->click();
    Select(frame, monitor, 0);
    EXPECT_TRUE(frame->GetForm()->m_pBtnCycle->isEnabled());
    EXPECT_FALSE(frame->GetForm()->m_pBtnPauseCycle->isEnabled());

    BrontelControl_ClearJournal();
    Logged().clear();
    frame->GetForm()->m_pBtnCycle->click();
    const std::vector<BrontelCall> switches = BrontelControl_Journal("BRONTEL_MatrixSetLoopDecChanEnable");
    ASSERT_EQ(switches.size(), 1u);
    // The switch travels as a four-byte number with the lowest byte first, so 1 0 0 0 is the value
    // 1, cycling on.
    EXPECT_EQ(switches[0].in, std::vector<uint8_t>({1, 0, 0, 0}));
    EXPECT_EQ(LoggedCodes(), std::vector<int>({1704}));
    Select(frame, monitor, 0);
    EXPECT_TRUE(frame->GetForm()->m_pBtnPauseCycle->isEnabled());
    EXPECT_FALSE(frame->GetForm()->m_pBtnCycle->isEnabled());
}

TEST_F(DisplayMainFrameTest, RemovingTheDecoderOfALiveWindowWithThePTZPanelOpenLeavesNothingToCommand)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    // A child widget counts as visible only when its parents are shown, so without this the check
    // of the PTZ panel could not succeed.
    frame->show();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    JoinChannel(1, 0, 3);
    Select(frame, monitor, 0);
    PickStream(frame, 1, 0);
    frame->OnMonitorDropSlot(0, 0, monitor, 0);
    frame->OnBtnPtzClick();
    ASSERT_TRUE(frame->GetPTZWnd()->isVisible());
    EXPECT_EQ(frame->GetPTZWnd()->size(), QSize(205, 390));

    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(m_iDecoder);
    ASSERT_FALSE(decoder.Empty());
    // A copy, because the record is still needed for the notification after the handle has been
    // given up.
    const Korvane::tagDecoderData record = decoder->GetDecoderData();
    // Gives up the test's own handle, so that it does not keep the decoder in use while the module
    // removes it.
    decoder = HDecoder();
    ASSERT_TRUE(frame->UpdateDecoder(3, &record, nullptr));
    Logged().clear();
    BrontelControl_ClearJournal();
    // The window, the tool bar, the menu and the rebuilt wall find no decoder: nothing is sent or logged.
    frame->OnBtnStopClick();
    frame->UpdateToolState(true);
    frame->MonitorRegionRightMenuClick(monitor, Monitor::enumDivide4);
    frame->RefreshDisplayFrame();
    // The monitor is looked up anew because the wall has just been rebuilt. The commands are tried
    // before and after the rebuild, since a window might hold on to the old decoder in either
    // state.
    Select(frame, CellMonitor(0, 0), 0);
    frame->OnBtnStartClick();
    frame->OnBtnSplit4Click();
    EXPECT_TRUE(Logged().empty());
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_MatrixStopDynamic").empty());
    EXPECT_FALSE(frame->GetForm()->m_pBtnStop->isEnabled());
    EXPECT_FALSE(frame->GetForm()->m_pBtnPtz->isEnabled());
    frame->hide();
}

TEST_F(DisplayMainFrameTest, ASelectedLiveWindowMarksTheStreamsItShowsPlaying)
{
    SeedWall();
    DisplayMainFrame* frame = Frame();
    const MONITORINFO_ID monitor = CellMonitor(0, 0);
    ASSERT_TRUE(monitor.IsValid());
    JoinChannel(1, 0, 3);
    Select(frame, monitor, 0);
    // Both picks serve to put their stream on line, so that the icons can be compared later. The
    // first stream is picked last, which leaves it as the row to be dropped.
    PickStream(frame, 1, 1);
    PickStream(frame, 1, 0);
    auto shows = [](int group, int position, const QIcon& icon) {
        const QStandardItem* item = Streams()->itemFromIndex(Streams()->GetStreamIndex(group, position));
        // Icons have no comparison of their own in Qt. The cache key is the same for copies of one
        // icon, so this works as long as the row was given the shared icon and not one loaded
        // anew.
        return item && item->icon().cacheKey() == icon.cacheKey();
    };

    // One stream decoded: only its row is marked.
    frame->OnMonitorDropSlot(0, 0, monitor, 0);
    // The marks follow the selection: selecting again reads what the window shows now and moves
    // the playing icon to those rows.
    Select(frame, monitor, 0);
    EXPECT_TRUE(shows(1, 0, CStreamTreeIcons::Playing()));
    EXPECT_TRUE(shows(1, 1, CStreamTreeIcons::Online()));

    // The group cycled: every stream of its list that is on line.
    PickGroup(frame, 1);
    frame->OnMonitorDropSlot(0, 0, monitor, 0);
    Select(frame, monitor, 0);
    EXPECT_TRUE(frame->GetForm()->m_pBtnPauseCycle->isEnabled());
    EXPECT_TRUE(shows(1, 0, CStreamTreeIcons::Playing()));
    EXPECT_TRUE(shows(1, 1, CStreamTreeIcons::Playing()));

    // Another monitor selected: the marks go.
    Select(frame, CellMonitor(0, 1), 0);
    EXPECT_TRUE(shows(1, 0, CStreamTreeIcons::Online()));
    EXPECT_TRUE(shows(1, 1, CStreamTreeIcons::Online()));
}

TEST_F(DisplayMainFrameJoinTest, AJoinedDecoderBigScreenRowHoldsItsDecoderNumberScreenAndFirstCell)
{
    SeedJoinWall();
    DisplayMainFrame* frame = Frame();
    GiveOutputOneAChannel();
    SelectAll(frame);
    CModalSeam::PushAnswer(1);
    frame->OnSigSelectRubberBand();
    // In the order of the columns: matrix 0 because a decoder made it, the decoder's key,
    // big-screen number 0, the screen, and the first cell (0, 0).
    EXPECT_EQ(StoredBigScreenKeys(), std::vector<long long>({0, m_iDecoder, 0, m_iScreen, 0, 0}));
}

TEST_F(DisplayMainFrameMatrixJoinTest, APlacedMatrixBigScreenRowHoldsItsMatrixNumberScreenAndFirstCell)
{
    SeedMatrixWall(true, false);
    JoinScreenZero(1, 1);
    DisplayMainFrame* frame = MatrixFrame();
    ASSERT_NE(PickScreenZero(frame), nullptr);
    frame->OnMonitorDropSlot(0, 0, MONITORINFO_ID(), 0);
    // The mirror of the decoder's row: here the matrix key is set and the decoder key is 0. A
    // reader of the table can tell from these two columns which kind of device owns the big
    // screen.
    EXPECT_EQ(StoredBigScreenKeys(), std::vector<long long>({m_iMatrix, 0, 0, m_iScreen, 0, 0}));
}
