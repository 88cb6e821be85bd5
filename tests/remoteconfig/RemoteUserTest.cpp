// The device user dialog on its own: the rights it offers per device type, the channel rows, what each edit mode
// allows, the checks of OK in their order, and what an accepted run stores in the entry.
#include "remoteconfig/CRemoteUser.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"
#include "widgets/CToolTip.h"
#include "widgets/CTreeView.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <memory>
#include <string>

namespace {

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The fields are filled to their full width, so a name or password of exactly that size has no
// terminator. Level 0 is shown as "Guest" and level 2 as "Administrator".
tagDeviceUserInfo Entry(const char* name, uint8_t level, const char* password = "pw1")
{
    tagDeviceUserInfo user;
    std::memset(static_cast<void*>(&user), 0, sizeof(user));
    std::strncpy(user.szUserName, name, sizeof(user.szUserName));
    std::strncpy(user.szPassword, password, sizeof(user.szPassword));
    std::strcpy(user.struUserIP.szIPv4, "0.0.0.0");
    user.byUserLevel = level;
    return user;
}

class RemoteUserTest : public ::testing::Test {
protected:
    // Tests name these users by index: 0 is the administrator, 1 a guest, 2 a user of level 1.
    // Loops over cases call this again to undo their changes to the table.
    void SetUp() override
    {
        CModalSeam::Clear();
        std::memset(static_cast<void*>(&m_table), 0, sizeof(m_table));
        m_table.struUser[0] = Entry("admin", 2);
        m_table.struUser[1] = Entry("guest1", 0);
        m_table.struUser[2] = Entry("oper1", 1);
    }

    // A dialog for the device type in mode; `entry` (for a modification) is copied from the table.
    CRemoteUser* Make(int mode, uint16_t type = 90, int entry = -1, int analog = 4, bool levels = true)
    {
        // Destroys the dialog of an earlier call, so widgets and entry references obtained from it
        // are no longer valid afterwards.
        m_dialog = std::make_unique<CRemoteUser>(nullptr);
        m_dialog->m_iEditMode = mode;
        m_dialog->m_bLevelSupported = levels;
        m_dialog->m_struUserCfg = m_table;
        // With entry -1 the dialog keeps the user entry it was constructed with, as the add mode
        // needs.
        if (entry >= 0) m_dialog->m_struUserInfo = m_table.struUser[entry];
        std::memset(static_cast<void*>(&m_dialog->m_struGeneralCfg), 0, sizeof(m_dialog->m_struGeneralCfg));
        m_dialog->m_struGeneralCfg.wDeviceType = type;
        m_dialog->m_struGeneralCfg.byChannelNum = static_cast<uint8_t>(analog);
        std::memset(static_cast<void*>(&m_dialog->m_struIPDeviceData), 0, sizeof(m_dialog->m_struIPDeviceData));
        // An IP channel is in use when its device ID is not 0. Elements 0 and 2 therefore give the
        // rows "IP Camera 01" and "IP Camera 03", and IP channel 2 gets no row.
        m_dialog->m_struIPDeviceData.struChannel[0].byDeviceID = 1;
        m_dialog->m_struIPDeviceData.struChannel[2].byDeviceID = 2;
        // Fills the widgets from the members set above, so it has to come last.
        m_dialog->SetUserInfo();
        return m_dialog.get();
    }

    // A missing widget is recorded as a failure and null is returned; ASSERT cannot be used in a
    // function that returns a value. The object names are thus part of what the dialog must keep.
    template <typename T>
    T* Child(const char* name) const
    {
        T* child = m_dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The left view lists the rights. The right view is shared: it shows the channels of the right
    // that is current on the left.
    CTreeView* Rights() const { return Child<CTreeView>("m_pLeftTreeView"); }
    CTreeView* Channels() const { return Child<CTreeView>("m_pRightTreeView"); }

    QStringList RightTexts() const
    {
        QStringList texts;
        for (int row = 0; row < Rights()->RowCount(); ++row)
            texts << Rights()->GetItemText(row, 0);
        return texts;
    }

    // The row of a right changes with the device type, so tests look it up by its text. The result
    // is -1 if the right is not offered.
    int RightRow(const QString& text) const { return RightTexts().indexOf(text); }

    // Writes through the model, so the dialog reacts to the change, for example by checking all
    // channels of a right. The 2 is the value of Qt::Checked.
    void SetChecked(CTreeView* view, int row, bool checked)
    {
        view->model()->setData(view->GetModelIndex(row, 0), checked ? 2 : 0, Qt::CheckStateRole);
    }

    bool IsChecked(CTreeView* view, int row) const
    {
        return view->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    // Changing the current right is more than a selection: the dialog shows or hides the channel
    // column and, where rights can be edited, stores the channels of the right being left.
    void Select(const QString& right) { Rights()->setCurrentIndex(Rights()->GetModelIndex(RightRow(right), 0)); }

    void Fill(const QString& name, const QString& password, const QString& verify, const QString& ip,
              const QString& mac)
    {
        Child<QLineEdit>("m_pUserName")->setText(name);
        Child<QLineEdit>("m_pPassword")->setText(password);
        Child<QLineEdit>("m_pVerifyPassword")->setText(verify);
        Child<QLineEdit>("m_pIPAddress")->setText(ip);
        Child<QLineEdit>("m_pMAC")->setText(mac);
    }

    // OK pressed; the refusal shown, empty when the dialog accepted.
    QString PressOk()
    {
        // The message and the result of an earlier press would otherwise remain, and a test that
        // presses twice could read the old outcome.
        CToolTip::hideText();
        m_dialog->setResult(0);
        m_dialog->GetOkBtn()->click();
        if (m_dialog->result() == QDialog::Accepted) return QString();
        return CToolTip::text();
    }

    // Make copies this table, so a test has to change it before calling Make.
    tagDeviceUserCfg m_table;
    std::unique_ptr<CRemoteUser> m_dialog;
};

TEST_F(RemoteUserTest, TheRightsOfferedFollowTheDeviceType)
{
    const struct {
        uint16_t type;
        QStringList rights;
    } cases[] = {
        {20,
         {"Remote Parameter Settings", "Remote Voice Talking", "Remote Alarm Upload", "Remote Control Serial Port",
          "Remote Shutdown/Reboot"}},
        {201,
         {"Remote PTZ Control", "Remote Playback", "Remote Parameter Settings", "Remote Log Query",
          "Remote Alarm Upload", "Remote Shutdown/Reboot"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Make(CRemoteUser::enumAddUser, c.type);
        EXPECT_EQ(RightTexts(), c.rights);
    }
    // The default type of Make, with the full list the other tests choose their rights from.
    Make(CRemoteUser::enumAddUser, 90);
    const QStringList all = RightTexts();
    EXPECT_EQ(all.size(), 23);
    EXPECT_EQ(all.first(), QStringLiteral("Local PTZ Control"));
    EXPECT_EQ(all.last(), QStringLiteral("Remote Shutdown/Reboot"));
    EXPECT_FALSE(all.contains(QStringLiteral("Remote Reservation")));
}

TEST_F(RemoteUserTest, ChannelRowsListAnalogThenIpChannelsInUseAndKeepTheirBytes)
{
    // Analog channels start at byte 0 and IP channels at byte 32, so 1 is Camera 02 and 34 is IP
    // Camera 03.
    m_table.struUser[1].byRemotePreviewChans[1] = 1;
    m_table.struUser[1].byRemotePreviewChans[34] = 1;
    Make(CRemoteUser::enumModifyUser, 90, 1);
    QStringList rows;
    for (int row = 0; row < Channels()->RowCount(); ++row)
        rows << Channels()->GetItemText(row, 0);
    EXPECT_EQ(rows, (QStringList{"Camera 01", "Camera 02", "Camera 03", "Camera 04", "IP Camera 01", "IP Camera 03"}));
    // No right bound to channels is current yet, so the channel column is hidden.
    EXPECT_TRUE(Channels()->isColumnHidden(0));

    // The stored rights show on the rows of their channels: IP channel 3 is byte 34.
    Select(QStringLiteral("Remote Preview"));
    EXPECT_FALSE(Channels()->isColumnHidden(0));
    const bool expected[] = {false, true, false, false, false, true};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(IsChecked(Channels(), row), expected[row]) << row;

    // IP Camera 01 granted too; leaving the right stores its rows.
    SetChecked(Channels(), 4, true);
    Select(QStringLiteral("Remote Parameter Settings"));
    EXPECT_TRUE(Channels()->isColumnHidden(0));
    Fill("guest1", "pw1", "pw1", "", "00:00:00:00:00:00");
    EXPECT_EQ(PressOk(), QString());
    // All 64 bytes are compared: 1 and 34 were stored before, 32 is the row checked above, and no
    // other byte may have been touched.
    const uint8_t* preview = m_dialog->m_struUserInfo.byRemotePreviewChans;
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(preview[i], (i == 1 || i == 32 || i == 34) ? 1 : 0) << i;
}

// Where the rights are read-only, looking at them changes nothing: OK stores the entry's channels as they were,
// listed or not.
TEST_F(RemoteUserTest, ReadOnlyRightsKeepEveryChannelByteWhenLookedAt)
{
    const struct {
        int mode;
        int entry;
        uint16_t type;
        const char* right;
    } cases[] = {{CRemoteUser::enumModifySelf, 1, 90, "Remote Preview"},
                 {CRemoteUser::enumModifyAdmin, 0, 90, "Remote Preview"},
                 {CRemoteUser::enumModifySelf, 1, 201, "Remote Playback"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        // Each case changes its user entry, so the table is built anew.
        SetUp();
        tagDeviceUserInfo& user = m_table.struUser[c.entry];
        // Only byte 1 has a row, Camera 02. Byte 10 lies beyond the four analog channels and byte
        // 33 is an IP channel not in use; rebuilding the bytes from the rows alone would lose
        // both.
        for (uint8_t* chans : {user.byRemotePreviewChans, user.byRemotePlaybackChans}) {
            chans[1] = 1;
            chans[10] = 1;
            chans[33] = 1;
        }
        Make(c.mode, c.type, c.entry);
        // Going to a right with channels and away again is the step that stores the rows in a mode
        // with editable rights. Here it must store nothing.
        Select(QString::fromLatin1(c.right));
        Select(QStringLiteral("Remote Parameter Settings"));
        EXPECT_EQ(PressOk(), QString());
        // Compares the whole entry, so name, password, addresses and level must also come through
        // unchanged.
        EXPECT_EQ(std::memcmp(&m_dialog->m_struUserInfo, &user, sizeof(user)), 0);
    }
}

TEST_F(RemoteUserTest, CheckingAChannelBoundRightSetsAllItsChannelsAndItsByteOnlyOnOk)
{
    Make(CRemoteUser::enumModifyUser, 90, 1);
    const int playback = RightRow(QStringLiteral("Remote Playback"));
    // The right has to be current before it is checked, because the channel view only shows the
    // channels of the current right.
    Select(QStringLiteral("Remote Playback"));
    SetChecked(Rights(), playback, true);
    for (int row = 0; row < 6; ++row)
        EXPECT_TRUE(IsChecked(Channels(), row)) << row;
    // Points into the dialog's entry, where the channel bytes change at once. Bytes 4 and 33 have
    // no row and stay 0, so "all channels" means the listed ones.
    const uint8_t* chans = m_dialog->m_struUserInfo.byRemotePlaybackChans;
    EXPECT_EQ(chans[0], 1);
    EXPECT_EQ(chans[3], 1);
    EXPECT_EQ(chans[4], 0);
    EXPECT_EQ(chans[32], 1);
    EXPECT_EQ(chans[33], 0);
    EXPECT_EQ(chans[34], 1);
    // The right's own byte, unlike its channels, is written only when OK accepts.
    EXPECT_EQ(m_dialog->m_struUserInfo.byRemoteRights[2], 0);

    Fill("guest1", "pw1", "pw1", "", "00:00:00:00:00:00");
    EXPECT_EQ(PressOk(), QString());
    EXPECT_EQ(m_dialog->m_struUserInfo.byRemoteRights[2], 1);
    EXPECT_EQ(m_dialog->m_struUserInfo.byRemoteRights[11], 0);
}

TEST_F(RemoteUserTest, TheModesDecideTypesNameAndCheckBoxes)
{
    Make(CRemoteUser::enumAddUser);
    auto* combo = Child<QComboBox>("m_pUserComboBox");
    // Adding a user offers two types, starting with "Guest".
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Guest"));
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(Child<QLineEdit>("m_pIPAddress")->text(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(Child<QLineEdit>("m_pMAC")->text(), QStringLiteral("00:00:00:00:00:00"));
    EXPECT_TRUE(Rights()->GetItemFlags(0, 0).testFlag(Qt::ItemIsUserCheckable));

    // A device without user types offers only "Guest".
    Make(CRemoteUser::enumAddUser, 90, -1, 4, false);
    combo = Child<QComboBox>("m_pUserComboBox");
    EXPECT_EQ(combo->count(), 1);
    EXPECT_FALSE(combo->isEnabled());

    Make(CRemoteUser::enumModifyAdmin, 90, 0);
    // Fetched again because Make has replaced the dialog the old pointer belonged to.
    combo = Child<QComboBox>("m_pUserComboBox");
    EXPECT_EQ(combo->currentText(), QStringLiteral("Administrator"));
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>("m_pUserName")->isEnabled());
    EXPECT_TRUE(Rights()->isHeaderHidden());
    EXPECT_FALSE(Rights()->GetItemFlags(0, 0).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(Channels()->GetItemFlags(0, 0).testFlag(Qt::ItemIsUserCheckable));

    // Level 255 is shown as "Guest" and is stored as 0 on OK, even though the type cannot be
    // changed here.
    m_table.struUser[2].byUserLevel = 255;
    Make(CRemoteUser::enumModifyUser, 90, 2);
    combo = Child<QComboBox>("m_pUserComboBox");
    EXPECT_EQ(combo->currentText(), QStringLiteral("Guest"));
    EXPECT_FALSE(combo->isEnabled());
    Fill("oper1", "pw1", "pw1", "", "00:00:00:00:00:00");
    EXPECT_EQ(PressOk(), QString());
    EXPECT_EQ(m_dialog->m_struUserInfo.byUserLevel, 0);

    // A type none of the items has shows no type and stores 0.
    m_table.struUser[2].byUserLevel = 7;
    Make(CRemoteUser::enumModifyUser, 90, 2);
    EXPECT_EQ(Child<QComboBox>("m_pUserComboBox")->currentIndex(), -1);
    // No Fill is needed: the dialog starts with the entry's own name, password and addresses, and
    // these pass the checks.
    EXPECT_EQ(PressOk(), QString());
    EXPECT_EQ(m_dialog->m_struUserInfo.byUserLevel, 0);

    Make(CRemoteUser::enumModifySelf, 90, 2);
    EXPECT_FALSE(Child<QComboBox>("m_pUserComboBox")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>("m_pUserName")->isEnabled());
}

TEST_F(RemoteUserTest, OkChecksTheFieldsInOrderAndKeepsTheEntryOnARefusal)
{
    // The rows follow the order of the checks. Some would also fail a later one: a blank password
    // with the verify text "pw" does not match either, yet the empty password is reported. " oper1
    // " is trimmed before it is compared with the names in the table.
    const struct {
        const char* name;
        const char* password;
        const char* verify;
        const char* ip;
        const char* mac;
        const char* message;
        const char* focus;
    } cases[] = {
        {"  ", "pw", "pw", "", "00:00:00:00:00:00", "User name cannot be empty.", "m_pUserName"},
        {"bad'name", "pw", "pw", "", "00:00:00:00:00:00", "User name cannot contain the following symbol (').",
         "m_pUserName"},
        {" oper1 ", "pw", "pw", "", "00:00:00:00:00:00", "This user name already exist.", "m_pUserName"},
        {"new", "   ", "pw", "", "00:00:00:00:00:00", "Password cannot be empty.", "m_pPassword"},
        {"new", "p'w", "pw", "", "00:00:00:00:00:00", "Password cannot contain the following symbol (').",
         "m_pPassword"},
        {"new", "pw", "", "", "00:00:00:00:00:00", "Password cannot be empty.", "m_pVerifyPassword"},
        {"new", "pw", "p'w", "", "00:00:00:00:00:00", "Password cannot contain the following symbol (').",
         "m_pVerifyPassword"},
        {"new", "pw", "pw2", "", "00:00:00:00:00:00", "The password you typed do not match.", "m_pVerifyPassword"},
        {"new", "pw", "pw", "192.0.2.0", "00:00:00:00:00:00", "IP address is not correct.", nullptr},
        {"new", "pw", "pw", "", "", "MAC address is not correct.", "m_pMAC"},
        {"new", "pw", "pw", "", "00:00:00:00:00", "MAC address is not correct.", "m_pMAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Make(CRemoteUser::enumAddUser);
        m_dialog->show();
        Fill(QString::fromUtf8(c.name), QString::fromUtf8(c.password), QString::fromUtf8(c.verify),
             QString::fromUtf8(c.ip), QString::fromUtf8(c.mac));
        // Puts the focus on a field that none of the focus checks expects, so a match below can
        // only come from the refusal moving it.
        Child<QLineEdit>("m_pIPAddress")->setFocus();
        EXPECT_EQ(PressOk(), QString::fromUtf8(c.message));
        // The entry of a new user starts with an empty name, so a first byte of 0 shows that the
        // refused input was not stored.
        EXPECT_EQ(m_dialog->m_struUserInfo.szUserName[0], 0);
        // The row for the IP address names no widget, so its focus is not checked.
        if (c.focus) {
            EXPECT_EQ(m_dialog->focusWidget(), Child<QWidget>(c.focus));
        }
    }
}

TEST_F(RemoteUserTest, APasswordLongerThanItsFieldIsRefusedNeverCut)
{
    Make(CRemoteUser::enumAddUser);
    // Nine characters, seventeen bytes.
    const QString password = QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9x");
    // Eight characters of two bytes and one of one byte make 17. A limit counted in characters
    // would let these nine pass, although the field has only 16 bytes.
    ASSERT_EQ(password.toStdString().size(), 17u);
    Fill("new", password, password, "", "00:00:00:00:00:00");
    EXPECT_EQ(PressOk(), QStringLiteral("Password cannot be longer than 16 bytes."));
    EXPECT_EQ(m_dialog->m_struUserInfo.szUserName[0], 0);
}

TEST_F(RemoteUserTest, AnAcceptedAddStoresTheTrimmedFields)
{
    Make(CRemoteUser::enumAddUser);
    Child<QComboBox>("m_pUserComboBox")->setCurrentIndex(1);
    SetChecked(Rights(), RightRow(QStringLiteral("Local Log Query")), true);
    // A verify text that differs only by outer blanks matches.
    Fill("abcdefghijklmnopqrstuvwxyz012345", "0123456789abcdef", " 0123456789abcde", " 192.0.2.9 ",
         "AB:cd:01:23:45:67");
    // The verify text is trimmed to 15 characters while the password has 16, so they differ. The
    // next line gives a password that becomes the same 15 characters once its trailing blank is
    // removed.
    EXPECT_EQ(PressOk(), QStringLiteral("The password you typed do not match."));
    Child<QLineEdit>("m_pPassword")->setText(QStringLiteral("0123456789abcde "));
    EXPECT_EQ(PressOk(), QString());
    const tagDeviceUserInfo& user = m_dialog->m_struUserInfo;
    // The name has 32 characters and fills its field without a terminator, so it is compared by
    // length and not as a C string.
    EXPECT_EQ(std::string(user.szUserName, 32), "abcdefghijklmnopqrstuvwxyz012345");
    // Fifteen characters leave one byte in the field, which must be 0.
    EXPECT_EQ(std::string(user.szPassword, 16), std::string("0123456789abcde\0", 16));
    EXPECT_STREQ(user.struUserIP.szIPv4, "192.0.2.9");
    const uint8_t mac[] = {0xAB, 0xCD, 0x01, 0x23, 0x45, 0x67};
    EXPECT_EQ(std::memcmp(user.byMAC, mac, 6), 0);
    // The level stored is 1, matching the second item chosen above.
    EXPECT_EQ(user.byUserLevel, 1);
    // "Local Log Query" is byte 4 of the local rights; its neighbour is checked to catch a shift
    // by one.
    EXPECT_EQ(user.byLocalRights[4], 1);
    EXPECT_EQ(user.byLocalRights[3], 0);

    // Shown again in full, the MAC in lower case.
    m_table.struUser[5] = user;
    // The entry was copied into the table first because this call destroys the dialog that `user`
    // refers to. `user` must not be used from here on.
    Make(CRemoteUser::enumModifyUser, 90, 5);
    EXPECT_EQ(Child<QLineEdit>("m_pUserName")->text(), QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"));
    EXPECT_EQ(Child<QLineEdit>("m_pPassword")->text(), QStringLiteral("0123456789abcde"));
    EXPECT_EQ(Child<QLineEdit>("m_pMAC")->text(), QStringLiteral("ab:cd:01:23:45:67"));
    EXPECT_TRUE(IsChecked(Rights(), RightRow(QStringLiteral("Local Log Query"))));
    // Its own name passes the duplicate check; an empty IP is stored as "0.0.0.0".
    Child<QLineEdit>("m_pIPAddress")->clear();
    EXPECT_EQ(PressOk(), QString());
    EXPECT_STREQ(m_dialog->m_struUserInfo.struUserIP.szIPv4, "0.0.0.0");
}

TEST_F(RemoteUserTest, ADisabledNameIsNeitherCheckedNorRewritten)
{
    // The quote would be refused in a name that can be edited. In this mode the name field is
    // disabled, so OK has to skip the check and leave the stored name alone.
    std::strcpy(m_table.struUser[0].szUserName, "ad'min");
    Make(CRemoteUser::enumModifyAdmin, 90, 0);
    EXPECT_EQ(PressOk(), QString());
    EXPECT_STREQ(m_dialog->m_struUserInfo.szUserName, "ad'min");
    // The level also stays 2 and is not reset by the disabled type box.
    EXPECT_EQ(m_dialog->m_struUserInfo.byUserLevel, 2);
}

TEST_F(RemoteUserTest, ReturnRunsTheChecksAndEscapeAndCancelLeaveTheEntry)
{
    Make(CRemoteUser::enumAddUser);
    m_dialog->show();
    // Return has to lead to the same checks as the OK button, shown here by the refusal of the
    // empty name.
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("User name cannot be empty."));
    // A QDialog normally closes on Escape; this one has to stay open.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(m_dialog->isVisible());

    // The input is valid, so in the first run below only Cancel can be the reason that nothing is
    // stored.
    Fill("new", "pw", "pw", "", "00:00:00:00:00:00");
    // The handler plays the user while the dialog runs modally, so it must be pushed before Exec.
    // Each of the two runs gets its own.
    CModalSeam::PushHandler([](QDialog* dialog) {
        static_cast<CRemoteUser*>(dialog)->GetCancelBtn()->click();
        return QVariant();
    });
    EXPECT_EQ(CModalSeam::Exec(m_dialog.get()), QDialog::Rejected);
    EXPECT_EQ(m_dialog->m_struUserInfo.szUserName[0], 0);

    // The fields still hold the text filled in before the cancelled run, so Enter alone is enough
    // to have it accepted and stored.
    CModalSeam::PushHandler([](QDialog* dialog) {
        QTest::keyClick(dialog, Qt::Key_Enter);
        return QVariant();
    });
    EXPECT_EQ(CModalSeam::Exec(m_dialog.get()), QDialog::Accepted);
    EXPECT_STREQ(m_dialog->m_struUserInfo.szUserName, "new");
}

}  // namespace
