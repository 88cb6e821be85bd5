// The Users page against a simulated decoder: which accounts the login user sees and may change, Add, Modify
// and Delete through the user dialog, and what the dialog's save writes.
#include "DecoderConfigTestSupport.h"

#include "foundation/Functional.h"
#include "remoteconfig/CRemoteUser.h"
#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"
#include "widgets/CTreeView.h"
#include "widgets/PublicControlFunc.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace {

// Adds the save results to what the tests can reach. OpenUsers() stores this type in m_dialog,
// which is what makes the static_casts in this suite valid; a dialog from the fixture's Open() is
// only a TestDecoderConfig.
class UserPageDialog : public TestDecoderConfig {
public:
    using CDecoderConfig::m_bNeedReboot;
    using CDecoderConfig::m_iRetUser;
    using CDecoderConfig::m_struUserCfgLoaded;
    using TestDecoderConfig::TestDecoderConfig;
};

// Builds one account. Level 2 is an administrator, 1 an operator, 0 an ordinary account, and 255
// marks an entry without a type.
tagDeviceUserInfo Entry(const char* name, uint8_t level)
{
    tagDeviceUserInfo user;
    // Every byte is set, padding included, because the tests compare entries and tables with
    // memcmp.
    std::memset(static_cast<void*>(&user), 0, sizeof(user));
    CopyToField(user.szUserName, name);
    std::strcpy(user.szPassword, "pw");
    std::strcpy(user.struUserIP.szIPv4, "0.0.0.0");
    user.byRemoteRights[kRemoteRightParameters] = 1;
    user.byUserLevel = level;
    return user;
}

// Tests fill m_table first and then call OpenUsers(), which copies it to the device. Later changes
// to m_table reach neither the device nor the dialog; from then on the dialog's own m_struUserCfg
// is the table to inspect.
class DecoderConfigUserPageTest : public DecoderConfigFixture {
protected:
    void SetUp() override
    {
        DecoderConfigFixture::SetUp();
        std::memset(static_cast<void*>(&m_table), 0, sizeof(m_table));
        // An unused entry is not all zero: it carries this address, the same form that Delete
        // leaves behind.
        for (auto& user : m_table.struUser)
            std::strcpy(user.struUserIP.szIPv4, "0.0.0.0");
    }

    // The device with m_table as its user table, logged in as `login`; the dialog on the Users page.
    UserPageDialog* OpenUsers(const char* login = "admin", BrontelDecoderDesc desc = Device())
    {
        // The login name is matched against the table's names by the page, so it decides what the
        // user may see and change.
        desc.user = login;
        const int id = AddLoggedInDecoder(desc);
        std::vector<uint8_t> block(sizeof(m_table));
        std::memcpy(block.data(), &m_table, sizeof(m_table));
        // The table has to be on the device before ShowDeviceInfo() reads it. Command 1006 reads
        // it, while the dialog saves it with 1007.
        EXPECT_TRUE(BrontelControl_SetConfig(kAddress, 8000, 1006, -1, block));
        auto dialog = std::make_unique<UserPageDialog>(nullptr);
        dialog->m_lUserID = id;
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        // Visit() finds its widgets through m_dialog, so the dialog must be handed over before the
        // page is changed.
        m_dialog = std::move(dialog);
        Visit(CDecoderConfig::PageUser);
        // Drops the calls made while opening, so that Writes() later lists only what the test
        // itself caused.
        BrontelControl_ClearJournal();
        return static_cast<UserPageDialog*>(m_dialog.get());
    }

    CTableView* Table() const { return Child<CTableView>("m_pUserTreeView"); }

    QStringList Column(int column) const
    {
        // Rows are not entry numbers: empty and hidden entries have no row. With entries 0, 1 and
        // 3 in use, entry 3 is on row 2.
        QStringList texts;
        for (int row = 0; row < Table()->RowCount(); ++row)
            texts << Table()->GetItemText(row, column);
        return texts;
    }

    // The buttons follow the current row, so tests select a row before they check or click one.
    void SelectRow(int row) { Table()->setCurrentIndex(Table()->GetModelIndex(row, 0)); }

    bool Enabled(const char* button) const { return Child<QWidget>(button)->isEnabled(); }

    void Click(const char* button) { Child<CPushButton>(button)->click(); }

    // Answers the next user dialog: fills what is given, notes the mode's state, presses OK.
    void AnswerUserDialog(const QString& name, const QString& ip = QString(), bool* nameEnabled = nullptr,
                          int* types = nullptr)
    {
        // Only queued here; it runs when the next modal dialog opens, which must be a CRemoteUser.
        // Copy capture keeps the texts alive until then, but the variables behind nameEnabled and
        // types must still exist at that time.
        CModalSeam::PushHandler([=](QDialog* dialog) {
            auto* user = static_cast<CRemoteUser*>(dialog);
            auto* nameField = user->findChild<QLineEdit*>(QStringLiteral("m_pUserName"));
            // Noted before anything is filled in, so this is the state the dialog itself chose.
            if (nameEnabled) *nameEnabled = nameField->isEnabled();
            if (types) *types = user->findChild<QComboBox*>(QStringLiteral("m_pUserComboBox"))->count();
            // An empty name leaves the field as it is, which suits Modify and the modes where the
            // name is locked.
            if (!name.isEmpty()) nameField->setText(name);
            user->findChild<QLineEdit*>(QStringLiteral("m_pPassword"))->setText(QStringLiteral("pw"));
            user->findChild<QLineEdit*>(QStringLiteral("m_pVerifyPassword"))->setText(QStringLiteral("pw"));
            if (!ip.isEmpty()) user->findChild<QLineEdit*>(QStringLiteral("m_pIPAddress"))->setText(ip);
            user->GetOkBtn()->click();
            return QVariant();
        });
    }

    // Indexed by entry number, as on the device.
    tagDeviceUserCfg m_table;
};

TEST_F(DecoderConfigUserPageTest, EntriesWithoutTypesShowEntryZeroAsAdministratorWhoManagesEveryAccount)
{
    // No entry has a type, so position decides: entry 0 is treated as the administrator and the
    // others show as "Guest".
    m_table.struUser[0] = Entry("admin", 255);
    m_table.struUser[1] = Entry("user1", 255);
    // Entry 2 stays free, which gives the Add below a gap to fill.
    m_table.struUser[3] = Entry("user3", 255);
    OpenUsers();
    EXPECT_EQ(Column(0), (QStringList{"admin", "user1", "user3"}));
    EXPECT_EQ(Column(1), (QStringList{"Administrator", "Guest", "Guest"}));
    EXPECT_EQ(Column(2), (QStringList{"0.0.0.0", "0.0.0.0", "0.0.0.0"}));
    EXPECT_EQ(Column(3).value(0), QStringLiteral("00:00:00:00:00:00"));
    EXPECT_TRUE(Enabled("m_pUserAddBtn"));

    // Add offers only "Guest": the device keeps no types.
    int types = 0;
    AnswerUserDialog(QStringLiteral("user2"), QString(), nullptr, &types);
    Click("m_pUserAddBtn");
    EXPECT_EQ(types, 1);
    // The account takes the gap at entry 2, yet its row comes last: the table appends new rows and
    // does not sort them by entry.
    EXPECT_STREQ(static_cast<UserPageDialog*>(m_dialog.get())->m_struUserCfg.struUser[2].szUserName, "user2");
    EXPECT_EQ(Column(0).value(3), QStringLiteral("user2"));
    EXPECT_EQ(Column(1).value(3), QStringLiteral("Guest"));

    // Entry 0 without a type is the administrator: not removable, refused by Delete.
    SelectRow(0);
    EXPECT_FALSE(Enabled("m_pUserRemoveBtn"));
    // Called directly because the button is disabled; the method has to refuse by itself.
    static_cast<UserPageDialog*>(m_dialog.get())->DeleteRemoteUser();
    EXPECT_EQ(Notice(), QStringLiteral("Can not delete administrator."));
    // value(1) gives an empty default when there is no second item, so this checks that the
    // refused Delete asked no further question.
    EXPECT_TRUE(CModalSeam::Asked().value(1).isEmpty());
    SelectRow(1);
    EXPECT_TRUE(Enabled("m_pUserRemoveBtn"));
}

TEST_F(DecoderConfigUserPageTest, ARestrictedLoginUserSeesAndEditsOnlyItsOwnEntry)
{
    m_table.struUser[0] = Entry("admin", 2);
    m_table.struUser[1] = Entry("guest", 0);
    // The login user sits in entry 2 but is shown on row 0, so an edit that took the row for the
    // entry would change "admin".
    m_table.struUser[2] = Entry("oper", 1);
    UserPageDialog* dialog = OpenUsers("oper");
    EXPECT_EQ(Column(0), (QStringList{"oper"}));
    EXPECT_EQ(Column(1), (QStringList{"Operator"}));
    EXPECT_FALSE(Enabled("m_pUserAddBtn"));
    EXPECT_FALSE(Enabled("m_pUserRemoveBtn"));
    EXPECT_TRUE(Enabled("m_pUserModifyBtn"));
    SelectRow(0);
    EXPECT_FALSE(Enabled("m_pUserRemoveBtn"));

    // A double click edits the own entry in the mode without name or type changes.
    bool nameEnabled = true;
    AnswerUserDialog(QString(), QStringLiteral("192.0.2.20"), &nameEnabled);
    emit Table()->doubleClicked(Table()->GetModelIndex(0, 0));
    EXPECT_FALSE(nameEnabled);
    // Row 0 led back to entry 2.
    EXPECT_STREQ(dialog->m_struUserCfg.struUser[2].struUserIP.szIPv4, "192.0.2.20");
    EXPECT_EQ(Column(2), (QStringList{"192.0.2.20"}));
    // No answer is left over, so the double click really opened the user dialog.
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
}

TEST_F(DecoderConfigUserPageTest, ALoginUserTheTableDoesNotNameOnlySeesTheAccounts)
{
    m_table.struUser[0] = Entry("root", 2);
    m_table.struUser[1] = Entry("guest", 0);
    // Neither table entry has this name, so the page cannot tell the login user's level. It lists
    // all accounts but permits no change.
    UserPageDialog* dialog = OpenUsers("Admin");
    EXPECT_EQ(Column(0), (QStringList{"root", "guest"}));
    SelectRow(1);
    for (const char* button : {"m_pUserAddBtn", "m_pUserModifyBtn", "m_pUserRemoveBtn"})
        EXPECT_FALSE(Enabled(button)) << button;
    // The three methods are called past their disabled buttons. Each must return without opening a
    // dialog and leave every byte of the table alone.
    const tagDeviceUserCfg before = dialog->m_struUserCfg;
    dialog->AddRemoteUser();
    dialog->ModifyRemoteUser();
    dialog->DeleteRemoteUser();
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
    EXPECT_EQ(std::memcmp(&before, &dialog->m_struUserCfg, sizeof(before)), 0);
}

TEST_F(DecoderConfigUserPageTest, AddFillsTheFirstFreeEntryAndAFullTableIsRefused)
{
    // Leaves entries 3 and 4 free in front of the used entry 5, so "first free" differs from
    // "after the last": the new account belongs in 3, not 6.
    for (int k : {0, 1, 2, 5})
        m_table.struUser[k] = Entry(k == 0 ? "admin" : ("user" + std::to_string(k)).c_str(), k == 0 ? 2 : 0);
    UserPageDialog* dialog = OpenUsers();
    AnswerUserDialog(QStringLiteral("newbie"));
    Click("m_pUserAddBtn");
    EXPECT_STREQ(dialog->m_struUserCfg.struUser[3].szUserName, "newbie");
    EXPECT_EQ(Column(0), (QStringList{"admin", "user1", "user2", "user5", "newbie"}));

    // A cancelled run adds nothing.
    CModalSeam::PushAnswer(QDialog::Rejected);
    Click("m_pUserAddBtn");
    // Entry 4 would have been the next one filled.
    EXPECT_EQ(dialog->m_struUserCfg.struUser[4].szUserName[0], 0);

    // Fills the remaining entries in the block only, while the view still shows five rows. The
    // refusal must therefore come from the entries and not from the row count.
    for (int k = 0; k < 32; ++k)
        if (dialog->m_struUserCfg.struUser[k].szUserName[0] == 0)
            std::strcpy(dialog->m_struUserCfg.struUser[k].szUserName, ("x" + std::to_string(k)).c_str());
    // Also forgets the dialogs run so far, so the empty Asked() below shows that the full table is
    // refused before the user dialog opens.
    CModalSeam::Clear();
    Click("m_pUserAddBtn");
    EXPECT_EQ(Notice(), QStringLiteral("User number already achieved maximum."));
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
}

// Eleven three-byte characters do not fit the 32-byte name field: the stored name ends on a whole character, so
// that its row still leads back to its entry.
TEST_F(DecoderConfigUserPageTest, ANameCutToItsFieldKeepsWholeCharactersAndStaysEditable)
{
    m_table.struUser[0] = Entry("admin", 2);
    UserPageDialog* dialog = OpenUsers();
    // Eleven characters of three bytes make 33. The field holds 31 bytes plus the terminator, and
    // 31 bytes have room for ten whole characters, so 30 bytes are stored. A plain cut at 31 would
    // leave a broken eleventh character.
    const QString name(11, QChar(0x914d));
    const std::string typed = PublicControlFunc::QStringToMultiByte(name, false);
    // With a two-byte codec the name takes 22 bytes, fits the field and is not cut at all.
    if (typed.size() != 33) GTEST_SKIP() << "needs a name codec of three bytes for this character";
    AnswerUserDialog(name);
    Click("m_pUserAddBtn");
    const tagDeviceUserInfo& added = dialog->m_struUserCfg.struUser[1];
    // The length is bounded by the field, so the read stays inside it even without a terminator.
    const std::string stored(added.szUserName, strnlen(added.szUserName, sizeof(added.szUserName)));
    EXPECT_EQ(stored, typed.substr(0, 30));
    EXPECT_EQ(Column(0).value(1), QString(10, QChar(0x914d)));

    SelectRow(1);
    // Enabled buttons show that the row's text was matched to its entry again. A half character
    // would change in the conversion and break that match.
    EXPECT_TRUE(Enabled("m_pUserModifyBtn"));
    EXPECT_TRUE(Enabled("m_pUserRemoveBtn"));
    // The answer 1 confirms the question; 0 declines it.
    CModalSeam::PushAnswer(1);
    Click("m_pUserRemoveBtn");
    EXPECT_EQ(dialog->m_struUserCfg.struUser[1].szUserName[0], 0);
    EXPECT_EQ(Column(0), (QStringList{"admin"}));
}

TEST_F(DecoderConfigUserPageTest, DeleteRefusesAdministratorsAndTheLoginUserAndAsksFirst)
{
    m_table.struUser[0] = Entry("admin", 2);
    // A second administrator who is not the login user, so the refusal for this row rests on the
    // level alone.
    m_table.struUser[1] = Entry("boss", 2);
    m_table.struUser[2] = Entry("guest", 0);
    UserPageDialog* dialog = OpenUsers();

    SelectRow(1);
    EXPECT_FALSE(Enabled("m_pUserRemoveBtn"));
    dialog->DeleteRemoteUser();
    EXPECT_EQ(Notice(), QStringLiteral("Can not delete administrator."));
    // Removes the refusal from view before the next account is tried.
    CloseNotice();

    SelectRow(2);
    EXPECT_TRUE(Enabled("m_pUserRemoveBtn"));
    CModalSeam::PushAnswer(0);
    Click("m_pUserRemoveBtn");
    // The question was asked once, and since it was declined the entry stays.
    EXPECT_EQ(CModalSeam::Asked().size(), 1);
    EXPECT_STREQ(dialog->m_struUserCfg.struUser[2].szUserName, "guest");

    CModalSeam::PushAnswer(1);
    Click("m_pUserRemoveBtn");
    // The expected entry is compared whole, so name, password, rights and level must all be gone
    // and only the empty address remain.
    tagDeviceUserInfo deleted;
    std::memset(static_cast<void*>(&deleted), 0, sizeof(deleted));
    std::strcpy(deleted.struUserIP.szIPv4, "0.0.0.0");
    EXPECT_EQ(std::memcmp(&deleted, &dialog->m_struUserCfg.struUser[2], sizeof(deleted)), 0);
    EXPECT_EQ(Column(0), (QStringList{"admin", "boss"}));
    // Deleting changes only the dialog's copy; the device sees nothing before a save.
    EXPECT_TRUE(BrontelControl_Journal("BRONTEL_SetDVRConfig").empty());
}

TEST_F(DecoderConfigUserPageTest, ModifyingAnAdministratorRunsInTheAdministratorMode)
{
    m_table.struUser[0] = Entry("admin", 2);
    m_table.struUser[1] = Entry("guest", 0);
    UserPageDialog* dialog = OpenUsers();
    bool nameEnabled = true;
    int types = 0;
    SelectRow(0);
    AnswerUserDialog(QString(), QString(), &nameEnabled, &types);
    // For an administrator the name is locked and a single type is offered, so pressing OK cannot
    // lower the level, which stays 2.
    Click("m_pUserModifyBtn");
    EXPECT_FALSE(nameEnabled);
    EXPECT_EQ(types, 1);
    EXPECT_EQ(dialog->m_struUserCfg.struUser[0].byUserLevel, 2);

    // The same variables are used again: the change from false to true and from 1 to 2 shows that
    // the second run was in the other mode.
    SelectRow(1);
    AnswerUserDialog(QStringLiteral("visitor"), QString(), &nameEnabled, &types);
    Click("m_pUserModifyBtn");
    EXPECT_TRUE(nameEnabled);
    EXPECT_EQ(types, 2);
    EXPECT_EQ(Column(0), (QStringList{"admin", "visitor"}));
    EXPECT_STREQ(dialog->m_struUserCfg.struUser[1].szUserName, "visitor");
}

TEST_F(DecoderConfigUserPageTest, SaveWritesTheTableOnlyWhenChangedAndAnAddressChangeAsksForAReboot)
{
    m_table.struUser[0] = Entry("admin", 2);
    UserPageDialog* dialog = OpenUsers();
    // Nothing differs from what was loaded, so no write is sent.
    dialog->SaveDeviceInfo_User();
    EXPECT_TRUE(Writes().empty());

    AnswerUserDialog(QStringLiteral("bound"), QStringLiteral("192.0.2.30"));
    Click("m_pUserAddBtn");
    dialog->SaveDeviceInfo_User();
    EXPECT_EQ(Writes(), (std::vector<long long>{1007}));
    EXPECT_EQ(dialog->m_iRetUser, 0);
    EXPECT_TRUE(dialog->m_bNeedReboot);
    // Read back with 1006 to show that the device now holds exactly the dialog's table.
    const std::vector<uint8_t> stored = BrontelControl_GetConfig(kAddress, 8000, 1006, -1);
    ASSERT_EQ(stored.size(), sizeof(tagDeviceUserCfg));
    EXPECT_EQ(std::memcmp(stored.data(), &dialog->m_struUserCfg, stored.size()), 0);

    // Written once; a second save finds no difference.
    BrontelControl_ClearJournal();
    dialog->SaveDeviceInfo_User();
    EXPECT_TRUE(Writes().empty());

    // A refused write keeps the difference for the next save.
    dialog->m_struUserCfg.struUser[1].byLocalRights[0] = 1;
    // Only one write is refused, so the second save meets a working device.
    FailCommand("BRONTEL_SetDVRConfig", 1007, BRONTEL_ERR_TIMEOUT, 1);
    dialog->SaveDeviceInfo_User();
    EXPECT_EQ(dialog->m_iRetUser, -1);
    // The loaded copy may follow the edited one only after a successful write. Otherwise this save
    // would find no difference and the change would be lost without a sign.
    dialog->SaveDeviceInfo_User();
    EXPECT_EQ(Writes(), (std::vector<long long>{1007, 1007}));
}

// Type 255 with "64" in its serial is handled as 701: Add and Modify offer only that type's five rights, so every
// right the operator can grant there is one the device has.
TEST_F(DecoderConfigUserPageTest, AMarkedType255DeviceIsOfferedTheRightsOf701)
{
    m_table.struUser[0] = Entry("admin", 2);
    m_table.struUser[1] = Entry("guest", 0);
    // Entry() sets this right. It is cleared so that the rights checked at the end come only from
    // the boxes ticked in the dialog.
    m_table.struUser[1].byRemoteRights[kRemoteRightParameters] = 0;
    UserPageDialog* dialog = OpenUsers("admin", Device(255, "xxx64-0007"));
    // The later expectations depend on this mapping, so the test stops here if it fails.
    ASSERT_EQ(dialog->GetDeviceType(), 701);

    // Grants every right the dialog lists.
    QList<int> offered;
    auto grantAll = [&](const QString& name) {
        // The handler runs after grantAll() has returned, so the name is captured by value, while
        // offered outlives both runs and is captured by reference.
        CModalSeam::PushHandler([&offered, name](QDialog* shown) {
            auto* user = static_cast<CRemoteUser*>(shown);
            auto* rights = user->findChild<CTreeView*>(QStringLiteral("m_pLeftTreeView"));
            offered << rights->RowCount();
            // Sets the check state through the model, row by row, as ticking each box would.
            for (int row = 0; row < rights->RowCount(); ++row)
                rights->model()->setData(rights->GetModelIndex(row, 0), Qt::Checked, Qt::CheckStateRole);
            if (!name.isEmpty()) user->findChild<QLineEdit*>(QStringLiteral("m_pUserName"))->setText(name);
            user->findChild<QLineEdit*>(QStringLiteral("m_pPassword"))->setText(QStringLiteral("pw"));
            user->findChild<QLineEdit*>(QStringLiteral("m_pVerifyPassword"))->setText(QStringLiteral("pw"));
            user->GetOkBtn()->click();
            return QVariant();
        });
    };
    // "viewer" goes into entry 2, the first free one. Row 1 is still "guest", which is then
    // modified, so both ways of granting rights are covered.
    grantAll(QStringLiteral("viewer"));
    Click("m_pUserAddBtn");
    SelectRow(1);
    grantAll(QString());
    Click("m_pUserModifyBtn");
    EXPECT_EQ(offered, (QList<int>{5, 5}));

    CModalSeam::PushAnswer(0);
    dialog->ClickSaveBtn();
    EXPECT_EQ(Notice(), QStringLiteral("Save successful."));
    const std::vector<uint8_t> stored = BrontelControl_GetConfig(kAddress, 8000, 1006, -1);
    ASSERT_EQ(stored.size(), sizeof(tagDeviceUserCfg));
    tagDeviceUserCfg table;
    // Copied into a table of its own, so the checks read what the device stored and not the
    // dialog's state.
    std::memcpy(static_cast<void*>(&table), stored.data(), sizeof(table));
    // Entry 1 was modified and entry 2 added; both must end with the same rights.
    for (int entry : {1, 2}) {
        SCOPED_TRACE(entry);
        const tagDeviceUserInfo& user = table.struUser[entry];
        EXPECT_STREQ(user.szUserName, entry == 1 ? "guest" : "viewer");
        for (int i = 0; i < 32; ++i) {
            EXPECT_EQ(user.byLocalRights[i], 0) << i;
            // Five positions for the five listed rows. Every other remote right and all local
            // rights must stay 0, otherwise the dialog would have granted something it never
            // listed.
            const bool granted = i == 3 || i == 6 || i == 8 || i == 10 || i == 13;
            EXPECT_EQ(user.byRemoteRights[i], granted ? 1 : 0) << i;
        }
        // Ticking the rights must not switch on a channel in any of the four lists either.
        for (const uint8_t* channels :
             {user.byRemotePreviewChans, user.byRemotePlaybackChans, user.byLocalPlaybackChans, user.byRemotePTZChans})
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ(channels[i], 0) << i;
    }
}

TEST_F(DecoderConfigUserPageTest, ATableThatFailedToReadIsShownEmptyAndNeverWritten)
{
    m_table.struUser[0] = Entry("admin", 2);
    BrontelDecoderDesc desc = Device();
    const int id = AddLoggedInDecoder(desc);
    // Set after the login and before ShowDeviceInfo(), so that only the reading of the table
    // fails. OpenUsers() has no gap for this, hence the steps are written out here.
    FailCommand("BRONTEL_GetDVRConfig", 1006, BRONTEL_ERR_TIMEOUT);
    auto owned = std::make_unique<UserPageDialog>(nullptr);
    UserPageDialog* dialog = owned.get();
    dialog->m_lUserID = id;
    // One unreadable block does not keep the dialog from opening.
    ASSERT_TRUE(dialog->ShowDeviceInfo());
    m_dialog = std::move(owned);
    Visit(CDecoderConfig::PageUser);
    EXPECT_EQ(Table()->RowCount(), 0);
    for (const char* button : {"m_pUserAddBtn", "m_pUserModifyBtn", "m_pUserRemoveBtn"})
        EXPECT_FALSE(Enabled(button)) << button;
    dialog->AddRemoteUser();
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
    BrontelControl_ClearJournal();
    // Saves everything, not just this page. The table in memory was never filled from the device,
    // so writing it would replace the real accounts with an empty list.
    dialog->SaveDeviceInfo();
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
