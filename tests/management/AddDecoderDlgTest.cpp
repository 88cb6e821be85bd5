// The decoder add and modify dialog: its field checks in order, the test login before anything is stored,
// the three ways of reaching a device, and a modification that puts the old values back when it fails.
#include "DeviceManageTestSupport.h"

#include "data/DecoderDataProcess.h"
#include "devices/CDecoderMgr.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/Databases.h"
#include "management/CAddDecoderDlg.h"
#include "widgets/CPushButton.h"

#include <BrontelControl.h>
#include <sqlite3.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using decoderdialogs::NoticeText;

// Takes a device off line as soon as a TInfo_Decoder row is inserted or rewritten.
struct COfflineOnWrite {
    // The hook gets this object's address as its context, so the object has to stay alive and in
    // place while it is registered. Tests build it just before the click on OK they want to
    // disturb.
    COfflineOnWrite(const char* address, unsigned short port, int operation)
        : m_address(address), m_port(port), m_op(operation)
    {
        // SQLite keeps a single update hook per connection, so a second COfflineOnWrite on this
        // connection would silently replace the first. The destructor clears the hook and does not
        // bring back an earlier one.
        sqlite3_update_hook(Korvane::GetResourceSysDB()->GetHandle(), &COfflineOnWrite::Hook, this);
    }
    ~COfflineOnWrite() { sqlite3_update_hook(Korvane::GetResourceSysDB()->GetHandle(), nullptr, nullptr); }
    // SQLite calls this from inside the running statement, and an update hook must not touch the
    // connection that called it. That is why it does no SQL and just switches the simulated
    // device.
    static void Hook(void* self, int operation, const char*, const char* table, sqlite3_int64)
    {
        auto* me = static_cast<COfflineOnWrite*>(self);
        // Both the operation and the table have to match. An object built for SQLITE_UPDATE
        // therefore ignores the insert that created the row, and writes to other tables leave the
        // device on line.
        if (operation == me->m_op && std::string(table) == "TInfo_Decoder")
            BrontelControl_SetDeviceOnline(me->m_address.c_str(), me->m_port, false);
    }
    std::string m_address;
    unsigned short m_port;
    int m_op;
};

// Reads the rows through DecoderDataProcess rather than through CDecoderMgr, so that a test can
// check the table and the manager's list separately.
std::vector<Korvane::tagDecoderData> StoredDecoders()
{
    std::vector<Korvane::tagDecoderData> rows;
    DecoderDataProcess::GetAllDecoders(rows);
    return rows;
}

// Screen servers on the simulator at 192.168.1.30, ports 8000 and 8001.
bool AddScreenServersOnTwoPorts()
{
    // Two servers with the same address and password differ in the port alone. A record can thus
    // move from 8000 to 8001 and still reach a server that accepts its stored password.
    for (unsigned short port : {8000, 8001}) {
        BrontelScreenServerDesc desc;
        desc.address = "192.168.1.30";
        desc.port = port;
        desc.password = "srv-Pass1";
        if (!BrontelControl_AddScreenServer(desc)) return false;
    }
    return true;
}

// Tests open the dialog with Open, set its fields, press OK and then compare four places: the
// dialog's result, the notice or tool tip, the stored rows and the device manager. The simulator's
// call count and journal tell which logins the click caused.
class AddDecoderDlgTest : public devicemanage::DeviceManageFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be up before a device is added to the simulator. When the
        // assertion below fails, googletest skips the test body, so no test runs without the
        // decoder at 192.168.1.20.
        DeviceManageFixture::SetUp();
        ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    }
    // An empty handle opens the add form, a filled one the modification of that device. The dialog
    // has no parent, so the returned pointer is its sole owner. MakeModels runs on each call,
    // which is why tests read row counts of the models after Open, not before.
    std::unique_ptr<CAddDecoderDlg> Open(const HDecoder& decoder = HDecoder())
    {
        MakeModels();
        return std::unique_ptr<CAddDecoderDlg>(new CAddDecoderDlg(decoder, true, nullptr));
    }
    static QLineEdit* Field(CAddDecoderDlg* dialog, const char* name)
    {
        return decoderdialogs::FormWidget<QLineEdit>(dialog, name);
    }
    // Leaves out the private domain box and the device ID. A test that needs the box has to tick
    // it before calling Fill, because a change of the box empties the address and sets the port
    // back to 8000.
    static void Fill(CAddDecoderDlg* dialog, const QString& name, const QString& address, const QString& port,
                     const QString& user, const QString& password)
    {
        Field(dialog, "m_pEditName")->setText(name);
        Field(dialog, "m_pEditIP_DNS")->setText(address);
        Field(dialog, "m_pEditPort")->setText(port);
        Field(dialog, "m_pEditUserName")->setText(user);
        Field(dialog, "m_pEditPsw")->setText(password);
    }
    // click() runs the connected slots before it returns, so the result, the notice and the stored
    // rows can be checked on the next line without an event loop.
    static void Ok(CAddDecoderDlg* dialog) { dialog->GetOkBtn()->click(); }
    // The form's texts and the tool tip that OK shows for them.
    struct FieldCase {
        const char* name;
        const char* address;
        const char* port;
        const char* user;
        const char* password;
        // State of m_pCheckDNS: when true the address is that of an IP server and deviceId names
        // the device there.
        bool privateDomain;
        // Goes into m_pEditSerial even when privateDomain is false; those cases leave it empty.
        const char* deviceId;
        const char* tip;
    };
    // OK on the dialog of the device (add mode for an empty handle) refuses with the case's tool tip.
    void ExpectRefused(const HDecoder& decoder, const FieldCase& c)
    {
        // A new dialog for each case keeps texts of the previous case out of the form.
        auto dialog = Open(decoder);
        // Set ahead of Fill, since toggling the box would wipe the address and port of the case.
        dialog->findChild<QCheckBox*>("m_pCheckDNS")->setChecked(c.privateDomain);
        Fill(dialog.get(), c.name, c.address, c.port, c.user, c.password);
        Field(dialog.get(), "m_pEditSerial")->setText(c.deviceId);
        // Neighbouring cases can expect the same text, such as the ports "0" and "" in the add
        // table. Without hiding the old tip, the second would pass on the tip left by the first.
        CToolTip::hideText();
        Ok(dialog.get());
        EXPECT_EQ(CToolTip::text(), QString::fromUtf8(c.tip)) << c.tip;
        // 0 is the value a QDialog starts with, so the dialog was not accepted.
        EXPECT_EQ(dialog->result(), 0);
    }
};

TEST_F(AddDecoderDlgTest, AddStoresTheDecoderLogsItInAndListsIt)
{
    // Gives the lists an earlier entry, so that the new decoder is checked as an appended row and
    // not merely as the sole one.
    AddDecoder(devicemanage::Decoder("192.168.1.30"));
    auto dialog = Open();
    // This field belongs to the modification form, where it is visible; the add form hides it.
    EXPECT_TRUE(Field(dialog.get(), "m_pDevSerialLEdit")->isHidden());
    EXPECT_EQ(Field(dialog.get(), "m_pEditPort")->text(), "8000");
    // Counted after Open has made the models and before OK. With n rows here, the new decoder must
    // appear at index n and the count must become n + 1.
    const int tableRows = ModelManager::GetInstance()->GetModel(3)->rowCount();
    const int treeRows = Tree()->rowCount();
    // The spaces around the name are deliberate: the record must hold "Hall".
    Fill(dialog.get(), " Hall ", "192.168.1.20", "8000", "admin", wallctrl::Password());
    Ok(dialog.get());
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << NoticeText().toStdString();
    const HDecoder added = dialog->GetDecoder();
    ASSERT_FALSE(added.Empty());
    EXPECT_TRUE(added->IsLogin());
    const Korvane::tagDecoderData record = added->GetDecoderData();
    EXPECT_STREQ(record.szName, "Hall");
    // The login type follows from the form: 0 for a numeric address, 1 for a host name and 2 for a
    // device reached through an IP server.
    EXPECT_EQ(record.uLoginType, 0);
    EXPECT_EQ(record.uGuardState, 1);
    EXPECT_EQ(record.uDeviceKind, 0);

    Korvane::tagDecoderData stored;
    // Reads the row back by its key, because the record above comes from the manager and would
    // look right even if the table held something else.
    DecoderDataProcess::GetDecoder(record.uLsh, stored);
    EXPECT_STREQ(stored.szAddress, "192.168.1.20");
    EXPECT_EQ(stored.uLoginType, 0);
    EXPECT_EQ(stored.uGuardState, 1);
    auto* table = dynamic_cast<DecodeDevModel*>(ModelManager::GetInstance()->GetModel(3));
    ASSERT_EQ(table->rowCount(), tableRows + 1);
    EXPECT_EQ(table->GetDecoderOfRow(tableRows), added);
    ASSERT_EQ(Tree()->rowCount(), treeRows + 1);
    EXPECT_EQ(Tree()->GetDecoderAt(treeRows), added);
}

TEST_F(AddDecoderDlgTest, HostNameAndIPServerAreStoredWithTheirLoginTypes)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("127.0.0.1")));
    auto dialog = Open();
    Fill(dialog.get(), "ByName", "localhost", "8000", "admin", wallctrl::Password());
    Ok(dialog.get());
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << NoticeText().toStdString();
    EXPECT_EQ(dialog->GetDecoder()->GetDecoderData().uLoginType, 1);
    EXPECT_STREQ(dialog->GetDecoder()->GetDecoderData().szAddress, "localhost");

    // The entry leads from the device ID to the decoder that SetUp placed at 192.168.1.20. The
    // form is given just the server's address and the ID, so the login succeeds through this
    // lookup.
    BrontelControl_AddIpServerEntry("172.16.0.1", "SN-192.168.1.20", "", "192.168.1.20");
    auto server = Open();
    // Ticked before Fill for the same reason as in ExpectRefused: the change of state clears the
    // address.
    server->findChild<QCheckBox*>("m_pCheckDNS")->setChecked(true);
    EXPECT_FALSE(Field(server.get(), "m_pEditSerial")->isHidden());
    Fill(server.get(), "ByServer", "172.16.0.1", "8000", "admin", wallctrl::Password());
    Field(server.get(), "m_pEditSerial")->setText("SN-192.168.1.20");
    Ok(server.get());
    ASSERT_EQ(server->result(), QDialog::Accepted) << NoticeText().toStdString();
    // For login type 2 the text of the address field ends up in szIPServerAddr and the device ID
    // in szIDForLoginIPServer.
    Korvane::tagDecoderData stored;
    DecoderDataProcess::GetDecoder(server->GetDecoder()->GetDecoderID(), stored);
    EXPECT_EQ(stored.uLoginType, 2);
    EXPECT_STREQ(stored.szIPServerAddr, "172.16.0.1");
    EXPECT_STREQ(stored.szIDForLoginIPServer, "SN-192.168.1.20");
}

TEST_F(AddDecoderDlgTest, FieldChecksReportTheFirstFailureInOrderAndStoreNothing)
{
    AddDecoder(devicemanage::Decoder("192.168.1.30"));
    const FieldCase cases[] = {
        {"", "", "0", "", "", false, "", "Nick name cannot be empty."},
        {"a'b", "", "0", "", "", false, "", "Nick name cannot contain the following symbol (')."},
        {"Dec-192.168.1.30", "", "0", "", "", false, "", "This nick name already exist."},
        {"New", "", "0", "", "", false, "", "IP address cannot be empty."},
        {"New", "", "0", "", "", true, "", "Address cannot be empty."},
        {"New", "10.0.0.'", "0", "", "", false, "", "IP address cannot contain the following symbol (')."},
        {"New", "srv'", "0", "", "", true, "", "Address cannot contain the following symbol (')."},
        {"New", "192.168.1.30", "8000", "", "", false, "", "This device already exist."},
        {"New", "172.16.0.1", "8000", "", "", true, "SN-192.168.1.30", "This device already exist."},
        {"New", "192.168.1.20", "8000", "", "", false, "", "User name cannot be empty."},
        {"New", "192.168.1.20", "8000", "ad'min", "", false, "", "User name cannot contain the following symbol (')."},
        {"New", "192.168.1.20", "8000", "admin", "", false, "", "Password cannot be empty."},
        {"New", "192.168.1.20", "8000", "admin", "p'w", false, "", "Password cannot contain the following symbol (')."},
        {"New", "192.168.1.20", "0", "admin", "pw", false, "", "Port No. ranges from 1 to 65535."},
        {"New", "192.168.1.20", "", "admin", "pw", false, "", "Port No. ranges from 1 to 65535."},
        // A device ID with an apostrophe is refused only after every other field passed.
        {"New", "172.16.0.1", "0", "admin", "pw", true, "SN'1", "Port No. ranges from 1 to 65535."},
        {"New", "172.16.0.1", "8000", "admin", "pw", true, "SN'1",
         "device serial cannot contain the following symbol (')."},
    };
    const size_t rows = StoredDecoders().size();
    for (const FieldCase& c : cases)
        ExpectRefused(HDecoder(), c);
    // The row count and the login count together show that a refused form gets neither as far as
    // the test login nor to the table.
    EXPECT_EQ(StoredDecoders().size(), rows);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), 1);  // the fixture's own login
}

TEST_F(AddDecoderDlgTest, ModifyFieldChecksReportTheFirstFailureInOrderAndChangeNothing)
{
    AddDecoder(devicemanage::Decoder("192.168.1.30"));
    // Takes away the simulated decoder from SetUp, so that AddDecoder on the next line starts with
    // nothing at this address and port.
    BrontelControl_RemoveDevice("192.168.1.20", 8000);
    HDecoder edited = AddDecoder(devicemanage::Decoder("192.168.1.20"), false);
    // The order differs from that of the add form. The address duplicate still comes before the
    // user name, but the device ID is checked after the password, first for an apostrophe and then
    // for a duplicate, and the port comes last. So port 0 together with SN'1 reports the ID here,
    // while the add form reports the port. The edited device's own name, address and ID pass as no
    // duplicates.
    const FieldCase cases[] = {
        {"", "", "0", "", "p'w", false, "", "Nick name cannot be empty."},
        {"a'b", "", "0", "", "", false, "", "Nick name cannot contain the following symbol (')."},
        {"Dec-192.168.1.30", "", "0", "", "", false, "", "This nick name already exist."},
        {"Dec-192.168.1.20", "", "0", "", "", false, "", "IP address cannot be empty."},
        {"Dec-192.168.1.20", "", "0", "", "", true, "", "DNS address cannot be empty."},
        {"Dec-192.168.1.20", "10.0.0.'", "0", "", "", false, "", "IP address cannot contain the following symbol (')."},
        {"Dec-192.168.1.20", "srv'", "0", "", "", true, "", "DNS address cannot contain the following symbol (')."},
        {"Dec-192.168.1.20", "192.168.1.30", "8000", "", "", false, "", "This decoder already exist."},
        // A device ID is checked only after the user name and password.
        {"Dec-192.168.1.20", "172.16.0.1", "8000", "", "", true, "SN'1", "User name cannot be empty."},
        {"Dec-192.168.1.20", "192.168.1.20", "8000", "ad'min", "", false, "",
         "User name cannot contain the following symbol (')."},
        // An empty password keeps the stored one.
        {"Dec-192.168.1.20", "192.168.1.20", "0", "admin", "", false, "", "Port No. ranges from 1 to 65535."},
        {"Dec-192.168.1.20", "172.16.0.1", "0", "admin", "p'w", true, "SN'1",
         "Password cannot contain the following symbol (')."},
        {"Dec-192.168.1.20", "172.16.0.1", "0", "admin", "pw", true, "SN'1",
         "Decoder serial cannot contain the following symbol (')."},
        {"Dec-192.168.1.20", "172.16.0.1", "0", "admin", "pw", true, "SN-192.168.1.30", "This decoder already exist."},
        {"Dec-192.168.1.20", "172.16.0.1", "0", "admin", "pw", true, "SN-192.168.1.20",
         "Port No. ranges from 1 to 65535."},
    };
    // Read after both devices were set up, so logins made by the setup do not count as logins of
    // the dialog.
    const int logins = BrontelControl_CallCount("BRONTEL_Login_V30");
    for (const FieldCase& c : cases)
        ExpectRefused(edited, c);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), logins);
    const std::vector<Korvane::tagDecoderData> rows = StoredDecoders();
    ASSERT_EQ(rows.size(), 2u);
    for (const Korvane::tagDecoderData& row : rows)
        if (std::string(row.szAddress) == "192.168.1.20") {
            EXPECT_STREQ(row.szName, "Dec-192.168.1.20");
            EXPECT_EQ(row.wPort, 8000);
            // Several cases ticked the private domain box, so a type other than 0 would mean that
            // a refused form had leaked into the row.
            EXPECT_EQ(row.uLoginType, 0u);
        }
}

TEST_F(AddDecoderDlgTest, RefusedDevicesLeaveNoRow)
{
    BrontelDecoderDesc camera = devicemanage::Decoder("192.168.1.40", 65);
    ASSERT_TRUE(BrontelControl_AddDecoder(camera));
    struct Case {
        const char* address;
        // nullptr stands for the right password, so the first refusal is due to the device itself
        // and not to the credentials.
        const char* password;
        const char* notice;
    } cases[] = {
        {"192.168.1.40", nullptr, "The device you added is not a decoder device!"},
        {"192.168.1.20", "wrong", "Add failed(Login failed)!"},
    };
    for (const Case& c : cases) {
        // Removes the notices of the previous round, so that NoticeText reads the one this click
        // raises.
        decoderdialogs::CloseNotices();
        auto dialog = Open();
        Fill(dialog.get(), "New", c.address, "8000", "admin", c.password ? c.password : wallctrl::Password());
        Ok(dialog.get());
        EXPECT_EQ(NoticeText(), c.notice);
        EXPECT_EQ(dialog->result(), 0);
        // The caller takes the new device from GetDecoder, so after a refusal the handle has to
        // stay empty.
        EXPECT_TRUE(dialog->GetDecoder().Empty());
    }
    EXPECT_TRUE(StoredDecoders().empty());
    EXPECT_EQ(Korvane::CDecoderMgr::GetInstance()->GetDecoderCount(), 0);

    // The test login passes, the first login of the new device does not: the device and its row go again.
    COfflineOnWrite offline("192.168.1.20", 8000, SQLITE_INSERT);
    auto dialog = Open();
    Fill(dialog.get(), "New", "192.168.1.20", "8000", "admin", wallctrl::Password());
    // During this click the test login still finds the device on line, the INSERT fires the hook
    // that takes it off line, and the login of the new record then fails. The dialog has to undo a
    // row that was already written.
    Ok(dialog.get());
    EXPECT_EQ(NoticeText(), "Add failed(Login failed)!");
    EXPECT_TRUE(StoredDecoders().empty());
    EXPECT_EQ(Korvane::CDecoderMgr::GetInstance()->GetDecoderCount(), 0);
    // The table model must not keep an entry for the device that was taken back.
    EXPECT_EQ(ModelManager::GetInstance()->GetModel(3)->rowCount(), 0);
}

TEST_F(AddDecoderDlgTest, RowsThatCannotBeWrittenAreTheDialogsFailureNotices)
{
    // No decoder row can be inserted: the add fails with its notice.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER noAdd BEFORE INSERT ON TInfo_Decoder "
        "BEGIN SELECT RAISE(ABORT, 'no'); END;");
    {
        auto dialog = Open();
        Fill(dialog.get(), "New", "192.168.1.20", "8000", "admin", wallctrl::Password());
        Ok(dialog.get());
        // A row that cannot be written gives the same notice as a refused login. The notice alone
        // does not tell the two apart, so the checks of the table and the manager below carry the
        // proof.
        EXPECT_EQ(NoticeText(), "Add failed(Login failed)!");
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(dialog->GetDecoder().Empty());
    }
    EXPECT_TRUE(StoredDecoders().empty());
    EXPECT_EQ(Korvane::CDecoderMgr::GetInstance()->GetDecoderCount(), 0);

    // The row is in, the outputs of the first login cannot be: the device and its row go again.
    TestDatabases::ExecResourceSys(
        "DROP TRIGGER noAdd; CREATE TRIGGER noOutput BEFORE INSERT ON "
        "TInfo_DecoderOutput BEGIN SELECT RAISE(ABORT, 'no'); END;");
    {
        decoderdialogs::CloseNotices();
        auto dialog = Open();
        Fill(dialog.get(), "New", "192.168.1.20", "8000", "admin", wallctrl::Password());
        Ok(dialog.get());
        EXPECT_EQ(NoticeText(), "Add failed(Login failed)!");
        EXPECT_EQ(dialog->result(), 0);
    }
    // The trigger on TInfo_Decoder is gone in this round and the decoder row could be inserted, so
    // an empty table means that it was deleted again.
    EXPECT_TRUE(StoredDecoders().empty());
    EXPECT_EQ(Korvane::CDecoderMgr::GetInstance()->GetDecoderCount(), 0);

    // A rename whose row cannot be rewritten keeps the old name.
    TestDatabases::ExecResourceSys("DROP TRIGGER noOutput;");
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.31"), true);
    // Taken before the dialog opens: its szName is the expected value later, and its uLsh is the
    // key for reading the row.
    const Korvane::tagDecoderData before = decoder->GetDecoderData();
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER noRewrite BEFORE UPDATE ON TInfo_Decoder "
        "BEGIN SELECT RAISE(ABORT, 'no'); END;");
    decoderdialogs::CloseNotices();
    auto dialog = Open(decoder);
    Field(dialog.get(), "m_pEditName")->setText("Renamed");
    Ok(dialog.get());
    // This notice is for a failed write; when the login with new values fails, the text is "Modify
    // failed(Login failed)!" instead.
    EXPECT_EQ(NoticeText(), "Modify failed!");
    EXPECT_EQ(dialog->result(), 0);
    // The record in memory and the row are compared separately, because a new name set in memory
    // ahead of the failed write would leave the two apart.
    EXPECT_STREQ(decoder->GetDecoderData().szName, before.szName);
    Korvane::tagDecoderData stored;
    DecoderDataProcess::GetDecoder(before.uLsh, stored);
    EXPECT_STREQ(stored.szName, before.szName);
}

TEST_F(AddDecoderDlgTest, ReturnRunsTheCheckAndPrivateDomainResetsTheAddress)
{
    auto dialog = Open();
    // Port 9000 differs from the default on purpose, otherwise the reset to 8000 could not be
    // seen. The empty name is there for the Return key further down.
    Fill(dialog.get(), "", "192.168.1.20", "9000", "admin", "pw");
    auto* dns = dialog->findChild<QCheckBox*>("m_pCheckDNS");
    dns->setChecked(true);
    EXPECT_TRUE(Field(dialog.get(), "m_pEditIP_DNS")->text().isEmpty());
    EXPECT_EQ(Field(dialog.get(), "m_pEditPort")->text(), "8000");
    EXPECT_EQ(dialog->findChild<QLabel*>("m_pLabelIP_DNS")->text(), "DNS Address:");
    dns->setChecked(false);
    EXPECT_EQ(dialog->findChild<QLabel*>("m_pLabelIP_DNS")->text(), "Address:");
    // The key goes to the dialog itself and not to a field. The address is empty too after the
    // toggling, but the name is checked first and gives the tip.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(CToolTip::text(), "Nick name cannot be empty.");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), 0);
}

TEST_F(AddDecoderDlgTest, ModifyWithoutChangeAcceptsWithoutLoginAndKeepsThePassword)
{
    BrontelControl_RemoveDevice("192.168.1.20", 8000);
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.20"), false);
    auto dialog = Open(decoder);
    EXPECT_FALSE(Field(dialog.get(), "m_pDevSerialLEdit")->isHidden());
    EXPECT_EQ(Field(dialog.get(), "m_pEditIP_DNS")->text(), "192.168.1.20");
    EXPECT_EQ(Field(dialog.get(), "m_pEditName")->text(), "Dec-192.168.1.20");
    // The stored password is not shown in the form. An empty field on OK means that it stays as it
    // is.
    EXPECT_TRUE(Field(dialog.get(), "m_pEditPsw")->text().isEmpty());
    // Taken just before OK: an unchanged form has to be accepted without one more login.
    const int logins = BrontelControl_CallCount("BRONTEL_Login_V30");
    Ok(dialog.get());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), logins);

    // A new name only: the stored password stays and the device logs in with it.
    auto rename = Open(decoder);
    Field(rename.get(), "m_pEditName")->setText("Renamed");
    Ok(rename.get());
    EXPECT_EQ(rename->result(), QDialog::Accepted) << NoticeText().toStdString();
    EXPECT_STREQ(decoder->GetDecoderData().szName, "Renamed");
    // The password field was left empty, so the record must still hold the old password and not an
    // empty one.
    EXPECT_STREQ(decoder->GetDecoderData().szUserPwd, wallctrl::Password());
    EXPECT_TRUE(decoder->IsLogin());
}

TEST_F(AddDecoderDlgTest, PortChangeTestsLogsOutRewritesAndRestoresTheOldRowWhenTheLoginFails)
{
    BrontelDecoderDesc moved = devicemanage::Decoder("192.168.1.20");
    // A second device at the same address on port 8001 is the target of the change. With both
    // ports alive, a login can succeed before and after it.
    moved.port = 8001;
    ASSERT_TRUE(BrontelControl_AddDecoder(moved));
    BrontelControl_RemoveDevice("192.168.1.20", 8000);
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.20"), true);
    const int key = decoder->GetDecoderID();

    {
        // Watches for UPDATE because a modification rewrites the row. Port 8001 alone goes off
        // line, so port 8000 still answers when the dialog falls back to the old values.
        COfflineOnWrite offline("192.168.1.20", 8001, SQLITE_UPDATE);
        auto dialog = Open(decoder);
        Field(dialog.get(), "m_pEditPort")->setText("8001");
        // Cleared right before the click, so the journal holds the calls of this modification and
        // none of the setup.
        BrontelControl_ClearJournal();
        Ok(dialog.get());
        EXPECT_EQ(NoticeText(), "Modify failed(Login failed)!");
        EXPECT_EQ(dialog->result(), 0);
    }
    Korvane::tagDecoderData stored;
    DecoderDataProcess::GetDecoder(key, stored);
    EXPECT_EQ(stored.wPort, 8000);
    EXPECT_EQ(decoder->GetDecoderData().wPort, 8000);
    EXPECT_TRUE(decoder->IsLogin());
    std::vector<std::string> calls;
    // Other calls in the journal are passed over, since the test is about the order of logins and
    // logouts.
    for (const BrontelCall& call : BrontelControl_Journal())
        if (call.function == "BRONTEL_Login_V30" || call.function == "BRONTEL_Logout_V30")
            calls.push_back(call.function + "@" + call.device);
    // The refused login opened no session and therefore has no logout of its own. Comparing whole
    // vectors also catches an extra or missing call, such as an edited device that is not logged
    // out before its row is rewritten.
    const std::vector<std::string> expected = {
        "BRONTEL_Login_V30@192.168.1.20:8001",  "BRONTEL_Logout_V30@192.168.1.20:8001",  // test login
        "BRONTEL_Logout_V30@192.168.1.20:8000",                                          // the edited device
        "BRONTEL_Login_V30@192.168.1.20:8001",  // refused: the device went off line
        "BRONTEL_Login_V30@192.168.1.20:8000",  // the old values again
    };
    EXPECT_EQ(calls, expected);

    // The hook ended with the block above, so nothing takes port 8001 off line this time and the
    // same change goes through.
    BrontelControl_SetDeviceOnline("192.168.1.20", 8001, true);
    auto dialog = Open(decoder);
    Field(dialog.get(), "m_pEditPort")->setText("8001");
    Ok(dialog.get());
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << NoticeText().toStdString();
    DecoderDataProcess::GetDecoder(key, stored);
    EXPECT_EQ(stored.wPort, 8001);
    EXPECT_EQ(decoder->GetLoginAddress(), "192.168.1.20");
}

TEST_F(AddDecoderDlgTest, ModifyChecksSkipTheEditedDeviceItself)
{
    HDecoder other = AddDecoder(devicemanage::Decoder("192.168.1.30"));
    BrontelControl_AddIpServerEntry("172.16.0.1", "SN-192.168.1.20", "", "192.168.1.20");
    // Filled by hand because the record has to be of login type 2, with the server's address and
    // the device ID in place of a device address.
    Korvane::tagDecoderData record;
    CopyToField(record.szName, "Remote");
    CopyToField(record.szIPServerAddr, "172.16.0.1");
    CopyToField(record.szIDForLoginIPServer, "SN-192.168.1.20");
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, wallctrl::Password());
    record.uLoginType = 2;
    HDecoder remote = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, true);
    ASSERT_TRUE(remote->Login());

    auto dialog = Open(remote);
    // The form of a type 2 record opens with the box ticked and the device ID filled in, so the
    // test need not toggle the box and lose the address.
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("m_pCheckDNS")->isChecked());
    EXPECT_EQ(Field(dialog.get(), "m_pEditSerial")->text(), "SN-192.168.1.20");
    // Its own name and serial number are no duplicates; another device's are.
    Field(dialog.get(), "m_pEditUserName")->setText("admin");
    // This ID belongs to the decoder at 192.168.1.30. The refused dialog stays usable, so the
    // steps below go on correcting the same form.
    Field(dialog.get(), "m_pEditSerial")->setText("SN-192.168.1.30");
    Ok(dialog.get());
    EXPECT_EQ(CToolTip::text(), "This decoder already exist.");
    Field(dialog.get(), "m_pEditSerial")->setText("SN-192.168.1.20");
    Field(dialog.get(), "m_pEditName")->setText("Dec-192.168.1.30");
    Ok(dialog.get());
    EXPECT_EQ(CToolTip::text(), "This nick name already exist.");
    Field(dialog.get(), "m_pEditName")->setText("Remote");
    Field(dialog.get(), "m_pEditPort")->setText("8000");
    Ok(dialog.get());
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << NoticeText().toStdString();
    EXPECT_FALSE(other.Empty());
}

TEST_F(AddDecoderDlgTest, AnAddWhoseRowCannotBeWrittenAddsNothing)
{
    auto dialog = Open();
    // The trigger is created after the dialog is open, and the count is taken from the models that
    // Open made.
    const int tableRows = ModelManager::GetInstance()->GetModel(3)->rowCount();
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER TestNoInsert BEFORE INSERT ON TInfo_Decoder BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Fill(dialog.get(), "Hall", "192.168.1.20", "8000", "admin", wallctrl::Password());
    // A failed write has to end as a notice; an exception must not leave the click.
    EXPECT_NO_THROW(Ok(dialog.get()));
    EXPECT_EQ(NoticeText(), "Add failed(Login failed)!");
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(dialog->GetDecoder().Empty());
    EXPECT_EQ(Korvane::CDecoderMgr::GetInstance()->GetDecoderCount(), 0);
    EXPECT_EQ(ModelManager::GetInstance()->GetModel(3)->rowCount(), tableRows);
    EXPECT_EQ(m_databases.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_Decoder;"), 0);
    // Counts the sessions open at the device now, not the logins made so far. 0 means that the
    // test login was closed again.
    EXPECT_EQ(BrontelControl_LoginCount("192.168.1.20", 8000), 0);
}

TEST_F(AddDecoderDlgTest, AChangeWhoseRowCannotBeWrittenLeavesTheDeviceAsItWas)
{
    ASSERT_TRUE(AddScreenServersOnTwoPorts());
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.21")));
    HDecoder server = devicemanage::AddScreenServerRecord("Server", "192.168.1.30", "srv-Pass1");
    ASSERT_TRUE(server->Login());
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.22"));
    ASSERT_TRUE(decoder->IsLogin());
    const struct {
        HDecoder device;
        const char* table;
        const char* field;
        const char* value;
    } cases[] = {
        {server, "TInfo_ScreenServer", "m_pEditPort", "8001"},
        {decoder, "TInfo_Decoder", "m_pEditIP_DNS", "192.168.1.21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const Korvane::tagDecoderData before = c.device->GetDecoderData();
        // The row as it was.
        const std::string stored =
            "SELECT COUNT(*) FROM " + std::string(c.table) + " WHERE LSH = " + std::to_string(before.uLsh) +
            " AND Port = " + std::to_string(before.wPort) + " AND Address = '" + before.szAddress + "';";
        // Run before the change as well, to show that the query really matches the row; otherwise
        // the same check at the end would prove nothing.
        ASSERT_EQ(m_databases.ReadResourceSysFileInt(stored), 1);
        TestDatabases::ExecResourceSys("CREATE TRIGGER TestNoUpdate BEFORE UPDATE ON " + std::string(c.table) +
                                       " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        auto dialog = Open(c.device);
        Field(dialog.get(), c.field)->setText(c.value);
        // The two devices have different passwords, so the handle decides which one is typed.
        Field(dialog.get(), "m_pEditPsw")->setText(c.device == server ? "srv-Pass1" : wallctrl::Password());
        EXPECT_NO_THROW(Ok(dialog.get()));
        EXPECT_EQ(NoticeText(), "Modify failed!");
        EXPECT_EQ(dialog->result(), 0);
        const Korvane::tagDecoderData after = c.device->GetDecoderData();
        EXPECT_STREQ(after.szAddress, before.szAddress);
        EXPECT_EQ(after.wPort, before.wPort);
        // Key, port and address are all part of the condition, so a row with any of them changed
        // would count 0.
        EXPECT_EQ(m_databases.ReadResourceSysFileInt(stored), 1);
        // Back on line where it was.
        EXPECT_TRUE(c.device->IsLogin());
        // One session at the old address and port: the device was logged in again once, with none
        // left over.
        EXPECT_EQ(BrontelControl_LoginCount(before.szAddress, before.wPort), 1);
        // The next round creates a trigger of the same name, which SQLite refuses while this one
        // exists.
        TestDatabases::ExecResourceSys("DROP TRIGGER TestNoUpdate;");
    }
}

TEST_F(AddDecoderDlgTest, AScreenServersLoginDataChangeIsProvedWithTheScreenServerChecks)
{
    ASSERT_TRUE(AddScreenServersOnTwoPorts());
    HDecoder server = devicemanage::AddScreenServerRecord("Server", "192.168.1.30", "srv-Pass1");
    ASSERT_TRUE(server->Login());
    // Tail of a query; the tests below put "SELECT Port " in front of it.
    const std::string row = "FROM TInfo_ScreenServer WHERE LSH = " + std::to_string(server->GetDecoderID()) + ";";

    // New values that reach no screen server leave the row and the login as they were.
    const struct {
        const char* address;
        const char* port;
        // An empty text keeps the stored password, so in the last case it is the address where
        // nothing answers that fails. The first case gives the decoder's right password, so its
        // refusal comes from the kind of device.
        const char* password;
    } refused[] = {
        {"192.168.1.20", "8000", wallctrl::Password()},  // a decoder
        {"192.168.1.30", "8001", "wrong-Pw1"},           // a wrong password
        {"192.168.1.31", "8000", ""},                    // nothing there
    };
    for (const auto& values : refused) {
        auto dialog = Open(server);
        Field(dialog.get(), "m_pEditIP_DNS")->setText(values.address);
        Field(dialog.get(), "m_pEditPort")->setText(values.port);
        Field(dialog.get(), "m_pEditPsw")->setText(values.password);
        Ok(dialog.get());
        EXPECT_EQ(NoticeText(), "Modify failed(Login failed)!") << values.address;
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_EQ(m_databases.ReadResourceSysFileInt("SELECT Port " + row), 8000);
        // The server has to be on line with its old values after each refusal, and the next round
        // starts from that state.
        EXPECT_TRUE(server->IsLogin());
    }

    auto dialog = Open(server);
    // The password field stays empty, so the stored password is used, which the server on port
    // 8001 accepts as well.
    Field(dialog.get(), "m_pEditPort")->setText("8001");
    Ok(dialog.get());
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << NoticeText().toStdString();
    EXPECT_EQ(m_databases.ReadResourceSysFileInt("SELECT Port " + row), 8001);
    // A screen server goes through the same dialog as a decoder, but its row must stay in its own
    // table.
    EXPECT_EQ(m_databases.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_Decoder;"), 0);
    EXPECT_EQ(server->GetDecoderData().wPort, 8001);
    EXPECT_TRUE(server->IsLogin());
}

}  // namespace
