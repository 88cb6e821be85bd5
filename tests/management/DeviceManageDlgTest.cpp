// The device management page: its buttons following the selection and the right, the device limit,
// removal of several rows, the remote configuration, the discovery path into the add dialog, and the
// operation-log entries of each action.
#include "DeviceManageTestSupport.h"

#include "devices/CDecoderMgr.h"
#include "devices/CScreenServer.h"
#include "foundation/Functional.h"
#include "management/CAddDecoderDlg.h"
#include "management/CDeviceManageDlg.h"
#include "management/QtTirox.h"
#include "remoteconfig/CDecoderConfig.h"
#include "widgets/CBaseDialog.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"
#include "widgets/CTreeView.h"

#include <QAbstractItemView>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>

namespace {

using decoderdialogs::NoticeText;

// Each test fills the manager first, then calls Open, queues the answers for the dialogs it
// expects and clicks a button. A click runs its modal dialogs to the end before it returns, so
// results can be checked on the next line. Rows are always rows of the sort proxy, not of the
// model beneath it.
class DeviceManageDlgTest : public devicemanage::DeviceManageFixture {
protected:
    void TearDown() override
    {
        // The page is destroyed before the base fixture takes down its own state, so it never
        // outlives the models it shows.
        m_frame.reset();
        DeviceManageFixture::TearDown();
    }
    CDeviceManageDlg* Open()
    {
        // The models are built anew on each call, before the page that shows them, so a test that
        // adds records behind the page can call Open again to see them.
        MakeModels();
        // reset evaluates the new page first and deletes the old one afterwards, so on a second
        // Open both exist for a moment. Pointers to the earlier page or its widgets are dead after
        // this line.
        m_frame.reset(new CDeviceManageDlg(nullptr));
        return m_frame.get();
    }
    CTreeView* View() { return decoderdialogs::FormWidget<CTreeView>(m_frame.get(), "m_pTreeView"); }
    QPushButton* Button(const char* name) { return decoderdialogs::FormWidget<QPushButton>(m_frame.get(), name); }
    QSortFilterProxyModel* Proxy() { return m_frame->GetProxyModel(); }
    // Selects exactly these top-level rows of the page.
    void SelectRows(const std::vector<int>& rows)
    {
        QItemSelectionModel* selection = View()->selectionModel();
        // clearSelection drops the selection but leaves the current index, so selecting no rows
        // still leaves a current row behind.
        selection->clearSelection();
        for (int row : rows)
            selection->select(Proxy()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current index without touching the selection. The default behaviour
        // of a plain current change in the view could reduce a selection such as {0, 2} to one
        // row.
        if (!rows.empty()) selection->setCurrentIndex(Proxy()->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
    }
    // The next modal dialog is answered with the result; its title is recorded.
    void AnswerDialog(int result)
    {
        // The handler runs later, when the page opens a dialog. It clicks nothing and simply
        // returns the result, so the dialog's own confirmation code is not run. A dialog of
        // another class leaves an empty title in the list, which makes an unexpected one visible.
        CModalSeam::PushHandler([this, result](QDialog* dialog) {
            auto* base = qobject_cast<CBaseDialog*>(dialog);
            m_titles << (base ? base->GetTitle() : QString());
            return QVariant(result);
        });
    }
    // The next add dialog is filled with a name and an address and confirmed.
    static void AnswerAddDialog(const QString& name, const QString& address)
    {
        // Name and address are captured by value because the handler runs after this function has
        // returned.
        CModalSeam::PushHandler([name, address](QDialog* dialog) {
            auto* add = qobject_cast<CAddDecoderDlg*>(dialog);
            // Any other dialog is answered with 0, as if cancelled, so a wrong dialog leads to a
            // failed expectation and not to a null pointer.
            if (!add) return QVariant(0);
            add->findChild<QLineEdit*>("m_pEditName")->setText(name);
            add->findChild<QLineEdit*>("m_pEditIP_DNS")->setText(address);
            add->findChild<QLineEdit*>("m_pEditUserName")->setText("admin");
            add->findChild<QLineEdit*>("m_pEditPsw")->setText(wallctrl::Password());
            // Unlike AnswerDialog, this goes through the real OK button, so the dialog's own
            // checks and the adding take place. The result is read back from the dialog because a
            // rejected input would leave it unconfirmed.
            add->GetOkBtn()->click();
            return QVariant(add->result());
        });
    }
    // Stand-alone decoders in the manager, one per address 192.168.2.<first..>, not on the simulator.
    static void AddRecords(int count, int first = 1)
    {
        // The number ends up in both name and address, which keeps them distinct. A second call in
        // one test therefore needs another start value.
        for (int i = first; i < first + count; ++i) {
            Korvane::tagDecoderData record;
            CopyToField(record.szName, "Rec-" + std::to_string(i));
            CopyToField(record.szAddress, "192.168.2." + std::to_string(i));
            CopyToField(record.szUserName, "admin");
            CopyToField(record.szUserPwd, "pw");
            // A failing ASSERT leaves only this helper, not the calling test, which is why callers
            // check the row count where it matters.
            ASSERT_FALSE(Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, true).Empty());
        }
    }

    std::unique_ptr<CDeviceManageDlg> m_frame;
    // Grows with each dialog answered through AnswerDialog; tests that check a later step empty it
    // first.
    QStringList m_titles;
};

TEST_F(DeviceManageDlgTest, ButtonsFollowTheSelection)
{
    AddRecords(3);
    CDeviceManageDlg* frame = Open();
    EXPECT_EQ(frame->GetFrameType(), 13);
    EXPECT_EQ(Proxy()->rowCount(), 3);
    EXPECT_TRUE(m_frame->findChild<QLineEdit*>("m_pSearchEdit")->isHidden());
    // One row allows modifying, configuring and removing, several rows allow only removing, and no
    // row allows none of them. Adding does not depend on the selection.
    struct Case {
        std::vector<int> rows;
        bool modify;
        bool remove;
    } cases[] = {{{1}, true, true}, {{0, 2}, false, true}, {{}, false, false}, {{2}, true, true}};
    // All cases run on the same page, so each starts from the button state the previous one left.
    // The last case shows that buttons disabled by the empty selection come back.
    for (const Case& c : cases) {
        SelectRows(c.rows);
        EXPECT_EQ(Button("m_pModifyBtn")->isEnabled(), c.modify) << c.rows.size();
        EXPECT_EQ(Button("m_pConfigBtn")->isEnabled(), c.modify) << c.rows.size();
        EXPECT_EQ(Button("m_pRemoveBtn")->isEnabled(), c.remove) << c.rows.size();
        EXPECT_TRUE(Button("m_pAddBtn")->isEnabled());
    }
}

TEST_F(DeviceManageDlgTest, WithoutTheRightNothingRunsAndApplyingItDisablesEverything)
{
    AddRecords(1);
    // The selected row is a device the simulator has: only the right keeps its configuration closed.
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.20"), false);
    CDeviceManageDlg* frame = Open();
    SelectRows({1});
    // This only records the right. The buttons stay enabled, so the clicks below do reach their
    // handlers, and it is the handlers that have to refuse.
    frame->SetManageRight(false);
    EXPECT_TRUE(Button("m_pAddBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pModifyBtn")->isEnabled());
    // One answer is queued although no dialog may open. That it is still pending after all the
    // clicks proves that none did.
    AnswerDialog(1);
    for (const char* name : {"m_pAddBtn", "m_pModifyBtn", "m_pRemoveBtn", "m_pConfigBtn", "m_pTIROXBtn"})
        Button(name)->click();
    // The slot is called by name through the meta-object, which needs no access to it from here.
    QMetaObject::invokeMethod(frame, "OnDoubleClicked", Q_ARG(QModelIndex, Proxy()->index(1, 0)));
    EXPECT_EQ(CModalSeam::PendingAnswers(), 1);
    // Remote configuration starts by logging the device in, so a device still logged out shows
    // that the handler stopped before that step.
    EXPECT_FALSE(decoder->IsLogin());
    EXPECT_EQ(Proxy()->rowCount(), 2);
    EXPECT_TRUE(m_log.m_codes.empty());

    // Only now does the missing right become visible: every button and the tree itself are
    // disabled.
    frame->ApplyManageRight();
    for (const char* name : {"m_pAddBtn", "m_pModifyBtn", "m_pRemoveBtn", "m_pConfigBtn", "m_pTIROXBtn"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    EXPECT_FALSE(View()->isEnabled());
    frame->SetManageRight(true);
    frame->ApplyManageRight();
    EXPECT_TRUE(View()->isEnabled());
    EXPECT_TRUE(Button("m_pAddBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pTIROXBtn")->isEnabled());
    // Modify comes back because row 1 is still selected; regaining the right restores the state
    // that fits the selection.
    EXPECT_TRUE(Button("m_pModifyBtn")->isEnabled());
}

TEST_F(DeviceManageDlgTest, AddStopsAtSixtyFourDevices)
{
    // With 63 devices there is room for one more, so the dialog opens. It is answered with 0, and
    // a cancelled add leaves the log empty.
    AddRecords(63);
    Open();
    AnswerDialog(0);
    Button("m_pAddBtn")->click();
    EXPECT_EQ(m_titles, QStringList{"Add Decoder Device"});
    EXPECT_TRUE(m_log.m_codes.empty());

    // The start value 100 avoids the addresses 1 to 63 already in use and brings the total to
    // exactly 64.
    AddRecords(1, 100);
    Open();
    ASSERT_EQ(Proxy()->rowCount(), 64);
    m_titles.clear();
    // This answer must stay unused: the limit is checked before the dialog opens, so only the
    // notice appears.
    AnswerDialog(1);
    Button("m_pAddBtn")->click();
    EXPECT_TRUE(m_titles.isEmpty());
    EXPECT_EQ(NoticeText(), "Decoder number already achieved maximum.");
    // Removes the unused answer so that it cannot be taken by a later dialog.
    CModalSeam::Clear();
}

TEST_F(DeviceManageDlgTest, AddThroughTheDialogLogsElevenAndMakesTheNewRowCurrent)
{
    // The device is known to the simulator only, not to the manager, so the dialog can reach it
    // and still add it as new.
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    AddRecords(2);
    Open();
    AnswerAddDialog("Hall", "192.168.1.20");
    Button("m_pAddBtn")->click();
    // The notice text is printed on failure because it tells why the dialog refused.
    EXPECT_EQ(m_log.m_codes, std::vector<int>{11}) << NoticeText().toStdString();
    ASSERT_EQ(Proxy()->rowCount(), 3);
    // The two records occupy rows 0 and 1, so the new device lands in row 2 and becomes current.
    EXPECT_EQ(View()->currentIndex().row(), 2);
    EXPECT_EQ(Proxy()->index(2, 0).data().toString(), "Hall");
}

TEST_F(DeviceManageDlgTest, AfterAnAddInASortedTableTheNewDeviceIsCurrentAndADeleteTakesIt)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    AddRecords(2);
    Open();
    // By name, the new "Hall" comes first.
    Proxy()->sort(0, Qt::AscendingOrder);
    AnswerAddDialog("Hall", "192.168.1.20");
    Button("m_pAddBtn")->click();
    ASSERT_EQ(Proxy()->rowCount(), 3);
    // The new device has source row 2 but proxy row 0. A page that used the source row directly
    // would make "Rec-2" current, and the delete below would then take the wrong device.
    EXPECT_EQ(View()->currentIndex().data().toString(), "Hall");

    // Answers the question whether to delete; 1 confirms and 0 declines.
    CModalSeam::PushAnswer(1);
    Button("m_pRemoveBtn")->click();
    ASSERT_EQ(Proxy()->rowCount(), 2);
    EXPECT_EQ(Proxy()->index(0, 0).data().toString(), "Rec-1");
    EXPECT_EQ(Proxy()->index(1, 0).data().toString(), "Rec-2");
    EXPECT_TRUE(Korvane::CDecoderMgr::GetInstance()->FindDecoderByName("Hall").Empty());
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{11, 13}));
}

TEST_F(DeviceManageDlgTest, DeletingSeveralRowsLogsEachRemovalFromTheLastRowUp)
{
    AddRecords(6);
    Open();
    SelectRows({2, 4});
    // Declined: neither the table nor the log may change.
    CModalSeam::PushAnswer(0);
    Button("m_pRemoveBtn")->click();
    EXPECT_EQ(Proxy()->rowCount(), 6);
    EXPECT_TRUE(m_log.m_codes.empty());

    CModalSeam::PushAnswer(1);
    Button("m_pRemoveBtn")->click();
    // One entry per removed device, not one per click.
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{13, 13}));
    ASSERT_EQ(Proxy()->rowCount(), 4);
    QStringList names;
    for (int row = 0; row < 4; ++row)
        names << Proxy()->index(row, 0).data().toString();
    // Rows 2 and 4 are Rec-3 and Rec-5. If row 2 went first, row 4 would by then be Rec-6 and the
    // wrong device would be lost, hence the order from the last row up.
    EXPECT_EQ(names, (QStringList{"Rec-1", "Rec-2", "Rec-4", "Rec-6"}));
    EXPECT_EQ(Korvane::CDecoderMgr::GetInstance()->GetDecoderCount(), 4);
    // After removing several rows the first row is current. After the single removal below, which
    // takes the last of four rows, it is the new last row, 2.
    EXPECT_EQ(View()->currentIndex().row(), 0);

    SelectRows({3});
    CModalSeam::PushAnswer(1);
    Button("m_pRemoveBtn")->click();
    EXPECT_EQ(Proxy()->rowCount(), 3);
    EXPECT_EQ(View()->currentIndex().row(), 2);
}

TEST_F(DeviceManageDlgTest, ControllerRowsGoBeforeTheirServerAndARefusalIsNotLogged)
{
    BrontelScreenServerDesc desc;
    desc.address = "192.168.1.30";
    desc.password = "srv-Pass1";
    desc.comPorts = 2;
    for (int number : {0, 1}) {
        BrontelScreenCtrlDesc ctrl;
        ctrl.number = number;
        ctrl.name = "Ctrl-" + std::to_string(number);
        ctrl.serialFlag = 1;
        desc.controllers.push_back(ctrl);
    }
    ASSERT_TRUE(BrontelControl_AddScreenServer(desc));
    Korvane::tagDecoderData record;
    // The kind has to be set before the record is added, since it decides that a screen server is
    // created and not a decoder.
    record.uDeviceKind = 1;
    CopyToField(record.szName, "Server");
    CopyToField(record.szAddress, "192.168.1.30");
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, "srv-Pass1");
    HDecoder server = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, true);
    // The login comes before the page is opened, so both controllers are present as child rows
    // once it shows.
    ASSERT_TRUE(server->Login());
    Open();
    const QModelIndex serverRow = Proxy()->index(0, 0);
    // Stops here if the controllers are missing, because the selections below would otherwise work
    // on invalid indexes.
    ASSERT_EQ(Proxy()->rowCount(serverRow), 2);

    // The device refuses: the row stays and nothing is logged.
    View()->selectionModel()->select(Proxy()->index(1, 0, serverRow),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    View()->selectionModel()->setCurrentIndex(Proxy()->index(1, 0, serverRow), QItemSelectionModel::NoUpdate);
    BrontelFailure refuse;
    refuse.function = "BRONTEL_SetDVRConfig";
    BrontelControl_InjectFailure(refuse);
    // The user confirms, so the only thing that can keep the row is the device's refusal.
    CModalSeam::PushAnswer(1);
    Button("m_pRemoveBtn")->click();
    EXPECT_EQ(Proxy()->rowCount(serverRow), 2);
    EXPECT_TRUE(m_log.m_codes.empty());

    // A controller and its server together: the controller first, then the server.
    View()->selectionModel()->select(Proxy()->index(0, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Select adds to the existing selection, so the server stays selected next to its controller.
    // The parent index is fetched again rather than reusing one taken before the failed removal.
    View()->selectionModel()->select(Proxy()->index(1, 0, Proxy()->index(0, 0)),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    CModalSeam::PushAnswer(1);
    Button("m_pRemoveBtn")->click();
    // Two entries are possible only if the controller goes first: with the server gone its child
    // rows would be gone too, leaving one removal to log.
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{13, 13}));
    EXPECT_EQ(Proxy()->rowCount(), 0);
    EXPECT_TRUE(server.Empty());
}

TEST_F(DeviceManageDlgTest, AServerWhoseRowsCannotBeDeletedStaysListedAndIsNotLogged)
{
    BrontelScreenServerDesc desc;
    desc.address = "192.168.1.30";
    desc.password = "srv-Pass1";
    desc.controllers.resize(2);
    // Gives the second controller a number of its own, so that the two are stored as separate
    // rows.
    desc.controllers[1].number = 1;
    ASSERT_TRUE(BrontelControl_AddScreenServer(desc));
    HDecoder server = devicemanage::AddScreenServerRecord("Server", "192.168.1.30", "srv-Pass1");
    ASSERT_TRUE(server->Login());
    // The statement is built while the server still exists, because its id is needed again after
    // the handle has become empty.
    const std::string ctrlRows =
        "SELECT COUNT(*) FROM TInfo_ScreenCtrl WHERE ServerLSH = " + std::to_string(server->GetDecoderID()) + ";";
    // The login stored both controllers. Without these rows the trigger below would have nothing
    // to refuse.
    ASSERT_EQ(m_databases.ReadResourceSysFileInt(ctrlRows), 2);
    Open();
    SelectRows({0});
    // RAISE(ABORT) makes SQLite fail each DELETE that would take a row from this table, so the
    // removal breaks in the database although the user confirmed it.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER TestNoCtrlDelete BEFORE DELETE ON TInfo_ScreenCtrl BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    CModalSeam::PushAnswer(1);
    // The error has to be dealt with inside the click handler: an exception must not travel out
    // through Qt's signal delivery.
    EXPECT_NO_THROW(Button("m_pRemoveBtn")->click());
    EXPECT_FALSE(server.Empty());
    ASSERT_EQ(Proxy()->rowCount(), 1);
    // Device, table rows and stored rows are all as before; a half-finished removal would show in
    // one of these counts.
    EXPECT_EQ(Proxy()->rowCount(Proxy()->index(0, 0)), 2);
    EXPECT_EQ(m_databases.ReadResourceSysFileInt(ctrlRows), 2);
    EXPECT_TRUE(m_log.m_codes.empty());

    // Still followed by the table: once the rows can go, the row goes with the server.
    TestDatabases::ExecResourceSys("DROP TRIGGER TestNoCtrlDelete;");
    SelectRows({0});
    CModalSeam::PushAnswer(1);
    Button("m_pRemoveBtn")->click();
    EXPECT_TRUE(server.Empty());
    EXPECT_EQ(Proxy()->rowCount(), 0);
    EXPECT_EQ(m_databases.ReadResourceSysFileInt(ctrlRows), 0);
    // The controllers were not selected themselves, so they vanish with their server under a
    // single entry, and the failed first attempt added none.
    EXPECT_EQ(m_log.m_codes, std::vector<int>{13});
}

TEST_F(DeviceManageDlgTest, RemoteConfigurationLogsTheDeviceInAndOpensTheParameters)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.21"), false);
    // Taken off the simulator only; the manager keeps the record, so the device is listed in row 0
    // but cannot be logged in.
    BrontelControl_RemoveDevice("192.168.1.21", 8000);
    Korvane::tagDecoderData record;
    CopyToField(record.szName, "Hall");
    CopyToField(record.szAddress, "192.168.1.20");
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, wallctrl::Password());
    HDecoder hall = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, true);
    Open();

    // The first device is gone from the network: no dialog.
    SelectRows({0});
    // The answer is there in case a dialog opens by mistake: its title would then show up in the
    // list.
    AnswerDialog(1);
    Button("m_pConfigBtn")->click();
    EXPECT_EQ(NoticeText(), "Login failed!");
    EXPECT_TRUE(m_titles.isEmpty());
    // The first answer was not used. Left in the queue, it would come ahead of the one pushed for
    // the second device.
    CModalSeam::Clear();

    SelectRows({1});
    // Confirms the starting point, so that the login seen after the click is the work of the
    // button.
    ASSERT_FALSE(hall->IsLogin());
    AnswerDialog(1);
    Button("m_pConfigBtn")->click();
    EXPECT_TRUE(hall->IsLogin());
    EXPECT_EQ(m_titles, QStringList{"Decoder Parameters"});
    // Closed without a block written: nothing to report.
    EXPECT_TRUE(m_log.m_codes.empty());
    EXPECT_FALSE(decoder.Empty());
}

TEST_F(DeviceManageDlgTest, ConfigurationThatWroteABlockIsLoggedByTheDeviceKind)
{
    BrontelScreenServerDesc desc;
    desc.address = "192.168.1.30";
    desc.password = "srv-Pass1";
    desc.comPorts = 2;
    BrontelScreenCtrlDesc ctrl;
    ctrl.number = 0;
    ctrl.name = "Ctrl-0";
    ctrl.serialFlag = 1;
    desc.controllers.push_back(ctrl);
    ASSERT_TRUE(BrontelControl_AddScreenServer(desc));
    Korvane::tagDecoderData record;
    record.uDeviceKind = 1;
    CopyToField(record.szName, "Server");
    CopyToField(record.szAddress, "192.168.1.30");
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, "srv-Pass1");
    HDecoder server = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, true);
    ASSERT_TRUE(server->Login());
    AddDecoder(devicemanage::Decoder("192.168.1.20"));
    Open();

    // Used for both devices, so it has to cope with differing pages: the device number is filled
    // in only where the field exists, while the name field is required.
    const auto renameAndClose = [](QDialog* dialog) {
        auto* config = qobject_cast<CDecoderConfig*>(dialog);
        // Another dialog or a missing page list gives 0 and writes nothing, so the log comparison
        // at the end fails instead of the test crashing.
        if (!config) return QVariant(0);
        auto* pages = config->findChild<QListWidget*>("m_pListWidget");
        if (!pages) return QVariant(0);
        // Each page is made current before its fields are looked up and filled.
        pages->setCurrentRow(CDecoderConfig::PageGeneral);
        if (auto* number = config->findChild<QLineEdit*>("m_plineEdit_DeviceNumber")) number->setText("1");
        pages->setCurrentRow(CDecoderConfig::PageOther);
        auto* name = config->findChild<QLineEdit*>("m_plineEdit_DeviceName");
        EXPECT_NE(name, nullptr);
        if (name) name->setText("renamed");
        // Saving is what writes the blocks. The flag checked next is what separates this test from
        // one that merely opens and closes the dialog, where nothing is logged.
        config->ClickSaveBtn();
        EXPECT_TRUE(config->HasWrittenBlocks()) << NoticeText().toStdString();
        config->OnClose();
        return QVariant(config->result());
    };
    // A controller row configures its screen server.
    const QModelIndex controller = Proxy()->index(0, 0, Proxy()->index(0, 0));
    // SelectRows handles top-level rows only, so the controller is selected here directly,
    // together with becoming current.
    View()->selectionModel()->setCurrentIndex(controller,
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    CModalSeam::PushHandler(renameAndClose);
    Button("m_pConfigBtn")->click();
    SelectRows({1});
    CModalSeam::PushHandler(renameAndClose);
    Button("m_pConfigBtn")->click();
    // The codes follow the order of the clicks: 26 for the screen server reached through its
    // controller, 14 for the decoder.
    EXPECT_EQ(m_log.m_codes, (std::vector<int>{26, 14})) << NoticeText().toStdString();
}

TEST_F(DeviceManageDlgTest, DiscoveredDeviceFillsTheAddDialog)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    BrontelDecoderDesc other = devicemanage::Decoder("192.168.1.21");
    // A port other than the usual 8000 shows that the port is carried over from discovery and is
    // not the add dialog's preset.
    other.port = 8002;
    ASSERT_TRUE(BrontelControl_AddDecoder(other));
    AddDecoder(devicemanage::Decoder("192.168.1.30"));
    Open();

    std::vector<std::string> serialsSeen;
    QString address, port, title;
    // The queue is used up in order: the discovery window, the confirmation, then the add dialog.
    // Capturing by reference works because all three run inside the click below, while these
    // variables still exist.
    CModalSeam::PushHandler([&](QDialog* dialog) {
        auto* window = dialog->findChild<QtTirox*>();
        if (!window) return QVariant(0);
        // The reports have to be delivered before the table is read, as its rows come from them.
        DeliverReports();
        // The device already added is marked; the other two are not.
        QStandardItemModel* table = window->GetTableModel();
        // Stays -1 if the wanted serial number never shows up; the index made from it is then
        // invalid and no device gets chosen.
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r) {
            // Joins the serial number from column 5 with the added mark from column 1, so that one
            // comparison checks both.
            serialsSeen.push_back(table->index(r, 5).data().toString().toStdString() + "=" +
                                  table->index(r, 1).data().toString().toStdString());
            if (table->index(r, 5).data().toString() == "SN-192.168.1.21") row = r;
        }
        auto* view = window->findChild<QAbstractItemView*>("tableWidgetDevice");
        view->setCurrentIndex(view->model()->index(row, 0));
        // Opens the confirmation while this handler is still running, which is why its answer is
        // queued next.
        window->findChild<QPushButton*>("pushButtonSelectDev")->click();
        return QVariant(dialog->result());
    });
    CModalSeam::PushAnswer(1);  // the confirmation of the choice
    CModalSeam::PushHandler([&](QDialog* dialog) {
        auto* add = qobject_cast<CAddDecoderDlg*>(dialog);
        if (!add) return QVariant(0);
        title = add->GetTitle();
        address = add->findChild<QLineEdit*>("m_pEditIP_DNS")->text();
        port = add->findChild<QLineEdit*>("m_pEditPort")->text();
        // The add dialog is cancelled once its fields are read, so nothing is added and the log
        // stays empty.
        return QVariant(0);
    });
    Button("m_pTIROXBtn")->click();
    // Sorted because the test does not rely on the order in which devices report.
    std::sort(serialsSeen.begin(), serialsSeen.end());
    EXPECT_EQ(serialsSeen,
              (std::vector<std::string>{"SN-192.168.1.20=No", "SN-192.168.1.21=No", "SN-192.168.1.30=Yes"}));
    EXPECT_EQ(title, "Add Decoder");
    EXPECT_EQ(address, "192.168.1.21");
    EXPECT_EQ(port, "8002");
    EXPECT_TRUE(m_log.m_codes.empty());
    // Discovery has to stop along with its window and must not run on behind the page.
    EXPECT_FALSE(TiroxControl_IsRunning());
}

TEST_F(DeviceManageDlgTest, DoubleClickOpensTheModifyDialogAndTheIPColumnSortsByNumber)
{
    // Added in the order 10, 9, 100, which is neither the numeric nor the text order, so a sort
    // that does nothing is noticed. As text, 9 would come last.
    AddRecords(1, 10);
    AddRecords(1, 9);
    AddRecords(1, 100);
    Open();
    // The dialog is only answered, not filled in; a confirmed result is enough for the page to log
    // 12.
    AnswerDialog(1);
    QMetaObject::invokeMethod(m_frame.get(), "OnDoubleClicked", Q_ARG(QModelIndex, Proxy()->index(0, 0)));
    EXPECT_EQ(m_titles, QStringList{"Connection Settings"});
    EXPECT_EQ(m_log.m_codes, std::vector<int>{12});

    View()->header()->setSortIndicator(1, Qt::AscendingOrder);
    QMetaObject::invokeMethod(m_frame.get(), "OnSortTable", Q_ARG(int, 1));
    Proxy()->sort(1, Qt::AscendingOrder);
    EXPECT_EQ(Proxy()->index(0, 1).data().toString(), "192.168.2.9");
    EXPECT_EQ(Proxy()->index(1, 1).data().toString(), "192.168.2.10");
    EXPECT_EQ(Proxy()->index(2, 1).data().toString(), "192.168.2.100");

    // A search text is a fixed text.
    QMetaObject::invokeMethod(m_frame.get(), "OnSearchDev", Q_ARG(QString, QStringLiteral(" Rec-1. ")));
    // Read as a pattern, the dot would stand for any character and "Rec-1." would fit Rec-10 and
    // Rec-100. As fixed text it fits neither.
    EXPECT_EQ(Proxy()->rowCount(), 0);
    QMetaObject::invokeMethod(m_frame.get(), "OnSearchDev", Q_ARG(QString, QStringLiteral("Rec-1")));
    // A part of the name is enough: Rec-10 and Rec-100 match, Rec-9 does not.
    EXPECT_EQ(Proxy()->rowCount(), 2);
    QMetaObject::invokeMethod(m_frame.get(), "OnSearchDev", Q_ARG(QString, QString()));
    EXPECT_EQ(Proxy()->rowCount(), 3);
}

// Offscreen pictures of the page and of the discovery window, kept as test artifacts for reviewing the look
// ($VISTREL_ARTIFACT_DIR, else <build>/artifacts).
TEST_F(DeviceManageDlgTest, PageAndDiscoveryWindowPictures)
{
    QString dir = qEnvironmentVariable("VISTREL_ARTIFACT_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(VISTREL_BINARY_DIR "/artifacts");
    // mkpath also succeeds when the directory exists. Its result is not looked at; a directory
    // that cannot be made shows up when the picture is saved.
    QDir().mkpath(dir);
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    AddDecoder(devicemanage::Decoder("192.168.1.30"));
    AddRecords(2);
    CDeviceManageDlg* frame = Open();
    // The size is fixed before the grab so that the picture can be compared. The check below
    // expects one image pixel per widget unit, as with a device pixel ratio of 1.
    frame->resize(962, 629);
    frame->show();
    const QImage page = frame->grab().toImage();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(962, 629));
    EXPECT_TRUE(page.save(dir + QStringLiteral("/DeviceManagePage.png")));

    QtTirox window({"SN-192.168.1.30"}, 3);
    DeliverReports();
    // Only the two simulated decoders report. The two plain records exist in the manager alone and
    // are not discovered.
    ASSERT_EQ(window.GetTableModel()->rowCount(), 2);
    window.show();
    const QImage discovery = window.grab().toImage();
    ASSERT_FALSE(discovery.isNull());
    EXPECT_TRUE(discovery.save(dir + QStringLiteral("/DiscoveryWindow.png")));
}

}  // namespace
