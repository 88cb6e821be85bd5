// The DDNS settings dialog on its own copy of the block: the protocols offered by device type, which fields each
// protocol uses, the checks of OK in their order, what OK writes back and what it leaves alone.
#include "remoteconfig/CDDNSSettings.h"

#include "widgets/CPushButton.h"
#include "widgets/CToolTip.h"
#include "widgets/PublicControlFunc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include <cstring>
#include <memory>
#include <string>

// Runs the DDNS dialog against a block in which each of the ten records has its own values, so
// reading or writing the wrong record shows at once. The fixture keeps that block as the
// reference, and Open copies it into a new dialog, loads the fields and shows the window. Tests
// then change fields, click OK and compare the dialog's copy with the reference, often byte by
// byte. The tooltip that carries error messages is shared by the whole process, so it is hidden
// before and after each test. The QString printer stands outside the unnamed namespace, where
// GoogleTest can find it by argument-dependent lookup.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The fields that follow the enable box and the protocol. The port is not among them because it
// stays disabled in either case.
const char* const kFields[] = {"m_plineEdit_ServerName", "m_plineEdit_UserName", "m_plineEdit_Password",
                               "m_plineEdit_ConfirmPassword", "m_plineEdit_Domain"};

// Clears the whole field before copying, because the tests compare raw memory and leftover bytes
// would differ. "pass0" in 16 bytes becomes 5 characters and 11 zeros. Text as long as the field
// fills it without a terminator.
void PutText(char* field, size_t width, const char* text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text, std::min(width, std::strlen(text)));
}

// Stops at the first zero or at the width, whichever comes first, so a field filled to its last
// byte can be read without a terminator.
std::string Text(const char* field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

class CDDNSSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The block is a plain member, so it holds no defined values until this line. Full
        // comparisons need every byte to be known.
        std::memset(&m_block, 0, sizeof(m_block));
        for (int p = 0; p < 10; ++p) {
            tagDDNSRecord& record = m_block.struRecord[p];
            // The record number goes into each text, so "server3.example" in a field proves that
            // record 3 was loaded.
            const std::string n = std::to_string(p);
            PutText(record.szServerAddress, sizeof(record.szServerAddress), ("server" + n + ".example").c_str());
            PutText(record.szUserName, sizeof(record.szUserName), ("user" + n).c_str());
            PutText(record.szPassword, sizeof(record.szPassword), ("pass" + n).c_str());
            PutText(record.szDomain, sizeof(record.szDomain), ("home" + n + ".example").c_str());
            record.wPort = static_cast<uint16_t>(6500 + p);
            // Record 0 is filled with 0xA0 and record 9 with 0xA9. These bytes have no widget, so
            // a changed one means that OK rebuilt the record instead of updating it.
            std::memset(record.byRes, 0xA0 + p, sizeof(record.byRes));
        }
        m_block.byRes1[0] = 0x5A;
        m_block.byRes1[1] = 0x5B;
        std::memset(m_block.byRes2, 0xEE, sizeof(m_block.byRes2));
        CToolTip::hideText();
    }

    void TearDown() override
    {
        // The dialog goes before the tooltip is hidden, so the next test starts with neither.
        m_dialog.reset();
        CToolTip::hideText();
    }

    CDDNSSettings* Open(bool enabled, int protocol, unsigned short type = 28)
    {
        // The switches are set in the reference block itself, not just in the dialog's copy, so
        // that m_block stays exactly what the dialog was given.
        m_block.byEnable = enabled ? 1 : 0;
        m_block.byProtocol = static_cast<uint8_t>(protocol);
        m_dialog = std::make_unique<CDDNSSettings>(nullptr);
        // Clears the device copy so that the type set below is the one value in it that is not
        // zero.
        std::memset(&m_dialog->m_struDeviceCfg, 0, sizeof(m_dialog->m_struDeviceCfg));
        m_dialog->m_struDeviceCfg.wDeviceType = type;
        // The copy has to be in place before ShowDDNSInfo, which fills the widgets from it. The
        // device type must be set by then too, since it decides which protocols are listed.
        m_dialog->m_struDDNSCfg = m_block;
        m_dialog->ShowDDNSInfo();
        m_dialog->show();
        return m_dialog.get();
    }

    template <typename T = QLineEdit>
    T* Child(const char* name) const
    {
        T* child = m_dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QString FieldText(const char* name) const { return Child(name)->text(); }
    // setText does not pass through the field's validator and works on disabled fields, so tests
    // can put in text that typing would refuse.
    void Type(const char* name, const QString& text) const { Child(name)->setText(text); }

    // OK; true when the dialog accepted.
    bool ClickOk() const
    {
        // The spy is made for this one click, so earlier signals do not count. A failed check
        // leaves the count at 0.
        QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
        m_dialog->GetOkBtn()->click();
        return accepted.count() == 1;
    }

    // The reference for comparisons. The dialog works on its own copy, so OK does not change this
    // one.
    tagDDNSData m_block;
    std::unique_ptr<CDDNSSettings> m_dialog;
};

TEST_F(CDDNSSettingsTest, TheTypesWithoutNoIpOfferThreeProtocols)
{
    struct Case {
        unsigned short type;
        int count;
    };
    // Types 200 to 202 lack the fourth protocol. 28 and 203 lie outside that range, 203 directly
    // after it, and catch a range check that is off by one.
    for (const Case& c : {Case{28, 4}, Case{200, 3}, Case{201, 3}, Case{202, 3}, Case{203, 4}, Case{701, 4}}) {
        SCOPED_TRACE(c.type);
        Open(true, 1, c.type);
        auto* list = Child<QComboBox>("m_pcomboBox_Protocol");
        ASSERT_EQ(list->count(), c.count);
        const char* texts[] = {"IP Server", "Dyndns", "PeanutHull", "No-IP"};
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(list->itemText(i), QString::fromLatin1(texts[i]));
            // Item data equals the position, and the same number is the protocol value and the
            // index of its record.
            EXPECT_EQ(list->itemData(i).toInt(), i);
        }
        EXPECT_EQ(list->currentIndex(), 1);
        EXPECT_EQ(FieldText("m_plineEdit_ServerName"), QStringLiteral("server1.example"));
        // The port of record 1 is 6500 + 1, which shows that the port field follows the protocol
        // as well.
        EXPECT_EQ(FieldText("m_plineEdit_Port"), QStringLiteral("6501"));
    }
}

TEST_F(CDDNSSettingsTest, EachProtocolEnablesItsOwnFieldsAndThePortNever)
{
    struct Case {
        int protocol;
        bool server;
        bool account;
    };
    // Protocol 0 uses the server but no account, 2 uses an account but no server, and 1 and 3 use
    // both.
    for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.protocol);
        Open(true, c.protocol);
        EXPECT_TRUE(Child<QComboBox>("m_pcomboBox_Protocol")->isEnabled());
        EXPECT_EQ(Child("m_plineEdit_ServerName")->isEnabled(), c.server);
        for (const char* name :
             {"m_plineEdit_UserName", "m_plineEdit_Password", "m_plineEdit_ConfirmPassword", "m_plineEdit_Domain"})
            EXPECT_EQ(Child(name)->isEnabled(), c.account) << name;
        EXPECT_FALSE(Child("m_plineEdit_Port")->isEnabled());
        // The user name is loaded even for protocol 0, where its field is disabled: "user0" is
        // shown but cannot be edited.
        EXPECT_EQ(FieldText("m_plineEdit_UserName"), QStringLiteral("user%1").arg(c.protocol));
        EXPECT_EQ(Child("m_plineEdit_Password")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Child("m_plineEdit_ConfirmPassword")->echoMode(), QLineEdit::Password);

        // Off: the list and every field; on again: the protocol's own.
        Child<QCheckBox>("m_pcheckBox_EnableDDNS")->setChecked(false);
        EXPECT_FALSE(Child<QComboBox>("m_pcomboBox_Protocol")->isEnabled());
        for (const char* name : kFields)
            EXPECT_FALSE(Child(name)->isEnabled()) << name;
        Child<QCheckBox>("m_pcheckBox_EnableDDNS")->setChecked(true);
        // Turning DDNS on again must restore the protocol's own set and not enable all the fields.
        // With protocol 2 the server stays disabled.
        EXPECT_EQ(Child("m_plineEdit_ServerName")->isEnabled(), c.server);
        EXPECT_EQ(Child("m_plineEdit_Domain")->isEnabled(), c.account);
        EXPECT_FALSE(Child("m_plineEdit_Port")->isEnabled());
    }
}

TEST_F(CDDNSSettingsTest, OkChecksTheFieldsInOrderAndNamesTheFirstFailureAtItsField)
{
    struct Case {
        int protocol;
        const char* field;
        const char* text;
        const char* message;
        const char* at;
    };
    // Each row spoils one field of a valid form, under a protocol that uses that field. Two blanks
    // as server name count as empty because the name is trimmed first. "pass2" fails because the
    // password field still holds "pass1" from record 1.
    const Case cases[] = {
        {1, "m_plineEdit_ServerName", "  ", "Server name cannot be empty.", "m_plineEdit_ServerName"},
        {0, "m_plineEdit_ServerName", "a'b", "Server name cannot contain the following symbol (').",
         "m_plineEdit_ServerName"},
        {1, "m_plineEdit_UserName", "", "User name cannot be empty.", "m_plineEdit_UserName"},
        {3, "m_plineEdit_UserName", "o'neil", "User name cannot contain the following symbol (').",
         "m_plineEdit_UserName"},
        {2, "m_plineEdit_Password", "", "Password cannot be empty.", "m_plineEdit_Password"},
        {1, "m_plineEdit_Password", "it's", "Password cannot contain the following symbol (').",
         "m_plineEdit_Password"},
        {1, "m_plineEdit_ConfirmPassword", "", "Password cannot be empty.", "m_plineEdit_ConfirmPassword"},
        {2, "m_plineEdit_ConfirmPassword", "x'", "Password cannot contain the following symbol (').",
         "m_plineEdit_ConfirmPassword"},
        {1, "m_plineEdit_ConfirmPassword", "pass2", "The password you typed do not match.",
         "m_plineEdit_ConfirmPassword"},
        {3, "m_plineEdit_Domain", "", "Domain name cannot be empty.", "m_plineEdit_Domain"},
        {2, "m_plineEdit_Domain", "my'home", "Domain name cannot contain the following symbol (').",
         "m_plineEdit_Domain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Open(true, c.protocol);
        Type(c.field, QString::fromLatin1(c.text));
        EXPECT_FALSE(ClickOk());
        EXPECT_TRUE(CToolTip::isVisible());
        EXPECT_EQ(CToolTip::text(), QString::fromLatin1(c.message));
        // focusWidget on the dialog gives the child that last received the focus within it, so the
        // check does not depend on the window being active.
        EXPECT_EQ(m_dialog->focusWidget(), Child(c.at));
        // The checks all come before the first write, so a refused OK leaves the block byte for
        // byte as it was.
        EXPECT_EQ(std::memcmp(&m_dialog->m_struDDNSCfg, &m_block, sizeof(m_block)), 0);
        CToolTip::hideText();
    }

    // Two failures at once: the earlier field is named.
    Open(true, 1);
    // The domain is emptied first and the user name second, yet the user name is reported: the
    // order of the checks counts, not the order of editing.
    Type("m_plineEdit_Domain", QString());
    Type("m_plineEdit_UserName", QString());
    EXPECT_FALSE(ClickOk());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("User name cannot be empty."));
}

TEST_F(CDDNSSettingsTest, FieldsAProtocolDoesNotUseAreNotChecked)
{
    // PeanutHull needs no server, IP Server no account.
    Open(true, 2);
    Type("m_plineEdit_ServerName", QString());
    EXPECT_TRUE(ClickOk());
    // Not being checked does not mean being skipped: the empty server name is still stored over
    // "server2.example".
    EXPECT_EQ(Text(m_dialog->m_struDDNSCfg.struRecord[2].szServerAddress, 64), "");

    Open(true, 0);
    for (const char* name :
         {"m_plineEdit_UserName", "m_plineEdit_Password", "m_plineEdit_ConfirmPassword", "m_plineEdit_Domain"})
        Type(name, QString());
    EXPECT_TRUE(ClickOk());
    const tagDDNSRecord& record = m_dialog->m_struDDNSCfg.struRecord[0];
    // The account fields are disabled for protocol 0, but OK stores their empty texts all the
    // same.
    EXPECT_EQ(Text(record.szUserName, 32), "");
    EXPECT_EQ(Text(record.szDomain, 64), "");
}

TEST_F(CDDNSSettingsTest, OkWritesTheSwitchesAndTheShownProtocolsRecordOnly)
{
    Open(false, 1);
    Child<QCheckBox>("m_pcheckBox_EnableDDNS")->setChecked(true);
    // What is typed for one protocol is dropped when another is shown.
    Type("m_plineEdit_ServerName", QStringLiteral("dropped.example"));
    // Switching reloads the fields from the dialog's copy, where the text typed above was never
    // stored. That text must therefore appear neither in record 1 nor in record 3.
    Child<QComboBox>("m_pcomboBox_Protocol")->setCurrentIndex(3);
    EXPECT_EQ(FieldText("m_plineEdit_ServerName"), QStringLiteral("server3.example"));
    // Blanks around the server and user names are cut off before storing, so "  ddns.example  " is
    // expected as 12 characters.
    Type("m_plineEdit_ServerName", QStringLiteral("  ddns.example  "));
    Type("m_plineEdit_UserName", QStringLiteral(" operator "));
    // A password keeps its blanks.
    Type("m_plineEdit_Password", QStringLiteral(" s3cret "));
    Type("m_plineEdit_ConfirmPassword", QStringLiteral(" s3cret "));
    Type("m_plineEdit_Domain", QStringLiteral("cam.ddns.example"));
    ASSERT_TRUE(ClickOk());

    // Starts from the untouched block and applies just the expected changes, so the comparison
    // below also covers the other nine records, the reserved bytes and the port.
    tagDDNSData expected = m_block;
    expected.byEnable = 1;
    expected.byProtocol = 3;
    tagDDNSRecord& record = expected.struRecord[3];
    PutText(record.szServerAddress, 64, "ddns.example");
    PutText(record.szUserName, 32, "operator");
    // The blanks stay, giving 8 characters of the 16, because cutting them would silently change
    // the password.
    PutText(record.szPassword, 16, " s3cret ");
    PutText(record.szDomain, 64, "cam.ddns.example");
    const tagDDNSData& written = m_dialog->m_struDDNSCfg;
    EXPECT_EQ(std::memcmp(&written, &expected, sizeof(expected)), 0);
    EXPECT_EQ(int(written.struRecord[3].wPort), 6503);
    EXPECT_EQ(written.byRes1[0], 0x5A);
}

TEST_F(CDDNSSettingsTest, WithDdnsOffOkChecksNothingAndWritesTheFieldsAsTheyAre)
{
    CDDNSSettings* dialog = Open(false, 1);
    EXPECT_FALSE(Child<QCheckBox>("m_pcheckBox_EnableDDNS")->isChecked());
    EXPECT_FALSE(Child<QComboBox>("m_pcomboBox_Protocol")->isEnabled());
    for (const char* name : kFields)
        EXPECT_FALSE(Child(name)->isEnabled()) << name;
    // The fields are disabled but can still be set from code. Emptying them all would fail several
    // checks if DDNS were on.
    for (const char* name : kFields)
        Type(name, QString());
    EXPECT_TRUE(ClickOk());
    EXPECT_FALSE(CToolTip::isVisible());
    EXPECT_EQ(dialog->m_struDDNSCfg.byEnable, 0);
    EXPECT_EQ(dialog->m_struDDNSCfg.byProtocol, 1);
    // With DDNS off, OK still writes the shown record, so the emptied user name replaces "user1".
    // Record 2 is not shown and keeps its own.
    EXPECT_EQ(Text(dialog->m_struDDNSCfg.struRecord[1].szUserName, 32), "");
    EXPECT_EQ(Text(dialog->m_struDDNSCfg.struRecord[2].szUserName, 32), "user2");
}

TEST_F(CDDNSSettingsTest, AProtocolTheListDoesNotOfferShowsAndWritesProtocolZero)
{
    struct Case {
        int protocol;
        unsigned short type;
    };
    // Protocol 3 has a record but is not offered for type 200. 4 and 9 have records but no list
    // entry, and 10 and 255 lie past the last record, so using them as an index would read outside
    // the array.
    for (const Case& c : {Case{3, 200}, Case{4, 28}, Case{9, 28}, Case{10, 28}, Case{255, 28}}) {
        SCOPED_TRACE(c.protocol);
        CDDNSSettings* dialog = Open(true, c.protocol, c.type);
        // Nothing is selected in the list, so the dialog has to fall back to protocol 0 by itself,
        // both for the values shown and for the fields enabled.
        EXPECT_EQ(Child<QComboBox>("m_pcomboBox_Protocol")->currentIndex(), -1);
        EXPECT_EQ(FieldText("m_plineEdit_ServerName"), QStringLiteral("server0.example"));
        EXPECT_TRUE(Child("m_plineEdit_ServerName")->isEnabled());
        EXPECT_FALSE(Child("m_plineEdit_UserName")->isEnabled());
        Type("m_plineEdit_ServerName", QStringLiteral("fallback.example"));
        ASSERT_TRUE(ClickOk());
        // OK replaces the protocol that was not offered by 0, so the block changes here even if
        // the user edits nothing.
        EXPECT_EQ(dialog->m_struDDNSCfg.byProtocol, 0);
        EXPECT_EQ(Text(dialog->m_struDDNSCfg.struRecord[0].szServerAddress, 64), "fallback.example");
        // Covers records 1 to 9 in one comparison, because the array is contiguous.
        EXPECT_EQ(std::memcmp(&dialog->m_struDDNSCfg.struRecord[1], &m_block.struRecord[1], sizeof(tagDDNSRecord) * 9),
                  0);
    }
}

// A password is never cut: its fields take no more characters than its 16 bytes hold.
TEST_F(CDDNSSettingsTest, APasswordLongerThanItsFieldCannotBeTyped)
{
    CDDNSSettings* dialog = Open(true, 1);
    // Six characters of three bytes each in the device codec.
    const QString wide = QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81\xe5\xaf\x86\xe7\xa0\x81\xe5\xaf\x86\xe7\xa0\x81");
    // The limit counts bytes in the device codec. The example needs 6 × 3 = 18 bytes to exceed 16,
    // so with another codec the test is skipped rather than failed.
    if (PublicControlFunc::QStringToByteArray(wide, false).size() != 18) GTEST_SKIP() << "needs a UTF-8 device codec";
    for (const char* name : {"m_plineEdit_Password", "m_plineEdit_ConfirmPassword"}) {
        SCOPED_TRACE(name);
        QLineEdit* field = Child(name);
        field->clear();
        // Each character as typing inserts it.
        for (const QChar c : wide)
            field->insert(QString(c));
        // Five characters take 15 bytes and fit. The sixth would make 18, so it is refused whole
        // and no character is split.
        EXPECT_EQ(field->text(), wide.left(5));
    }
    // What the fields hold is stored whole.
    ASSERT_TRUE(ClickOk());
    // The 15 bytes are read back as UTF-8 and must give the text the field shows.
    const std::string stored = Text(dialog->m_struDDNSCfg.struRecord[1].szPassword, 16);
    EXPECT_EQ(QString::fromStdString(stored), Child("m_plineEdit_Password")->text());
}

TEST_F(CDDNSSettingsTest, ReturnRunsOkAndEscapeAndCancelDoNotAccept)
{
    CDDNSSettings* dialog = Open(true, 1);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the dialog, so the result does not depend on which child has the focus. A
    // plain QDialog would close here.
    QApplication::sendEvent(dialog, &escape);
    EXPECT_TRUE(dialog->isVisible());
    Type("m_plineEdit_Domain", QString());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    // The Enter key takes the same path as the OK button: the empty domain is reported and the
    // dialog is not accepted.
    QApplication::sendEvent(dialog, &enter);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Domain name cannot be empty."));
    EXPECT_EQ(accepted.count(), 0);
    Type("m_plineEdit_Domain", QStringLiteral("d.example"));
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog, &ret);
    // A total of 1 means that neither Escape nor the refused attempt was accepted and that the
    // corrected one was.
    EXPECT_EQ(accepted.count(), 1);

    // Replaces the accepted dialog. The earlier pointer and spies belong to the old one, so a new
    // spy is made below.
    Open(true, 1);
    QSignalSpy cancelled(m_dialog.get(), &QDialog::rejected);
    m_dialog->GetCancelBtn()->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
}

}  // namespace
