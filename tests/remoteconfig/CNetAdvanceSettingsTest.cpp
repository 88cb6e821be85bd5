// The advanced network dialog on its own copy of the record: the address and port checks of OK, and what OK
// writes back and keeps.
#include "remoteconfig/CNetAdvanceSettings.h"

#include "widgets/CPushButton.h"
#include "widgets/CToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include <cstring>
#include <memory>
#include <string>

// Drives the advanced network dialog through its widgets and compares the record it holds with the
// one the fixture filled in. Open copies m_record into a new dialog and has ShowAdvanceInfo fill
// the fields; a test then edits fields by object name, presses OK and reads m_struNetAdvanceData
// back. No test changes m_record after SetUp, so it is the reference for what must stay untouched.
// A refusal shows in the static tool tip, which is therefore hidden between tests and cases.
// PrintTo makes failed comparisons print a QString as quoted text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The text must be shorter than szIPv4: only the characters are copied, and the terminator is what
// the first memset left. The fill marks the reserved bytes so that a later change to them can be
// seen.
void PutAddress(tagIPAddrBlock& block, const char* text, uint8_t fill)
{
    std::memset(block.szIPv4, 0, sizeof(block.szIPv4));
    std::memcpy(block.szIPv4, text, std::strlen(text));
    std::memset(block.byReserved, fill, sizeof(block.byReserved));
}

class CNetAdvanceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three different fills, so that reserved bytes swapped between the addresses would be
        // noticed as well as lost ones.
        PutAddress(m_record.struDNS1, "192.0.2.53", 0x11);
        PutAddress(m_record.struDNS2, "192.0.2.54", 0x22);
        PutAddress(m_record.struAlarmHost, "198.51.100.9", 0x33);
        m_record.wAlarmHostPort = 7300;
        CToolTip::hideText();
    }

    void TearDown() override
    {
        m_dialog.reset();
        CToolTip::hideText();
    }

    // A second call destroys the previous dialog, so pointers and references taken from it, fields
    // included, end there. The fixture keeps ownership of the returned dialog.
    CNetAdvanceSettings* Open()
    {
        m_dialog = std::make_unique<CNetAdvanceSettings>(nullptr);
        // The record has to be in place before ShowAdvanceInfo, which takes the field texts from
        // it.
        m_dialog->m_struNetAdvanceData = m_record;
        m_dialog->ShowAdvanceInfo();
        m_dialog->show();
        return m_dialog.get();
    }

    QLineEdit* Field(const char* name) const
    {
        auto* child = m_dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    bool ClickOk() const
    {
        // The spy is connected before the click, since the click runs the dialog's handler before
        // it returns.
        QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
        m_dialog->GetOkBtn()->click();
        return accepted.count() == 1;
    }

    static std::string Text(const tagIPAddrBlock& block)
    {
        // The length is bounded by 16, so a text that fills the array without a terminator is not
        // read past its end.
        return std::string(block.szIPv4, strnlen(block.szIPv4, 16));
    }

    tagNetAdvanceData m_record;
    std::unique_ptr<CNetAdvanceSettings> m_dialog;
};

TEST_F(CNetAdvanceSettingsTest, TheFieldsShowTheRecord)
{
    Open();
    EXPECT_EQ(Field("m_plineEdit_DNS1")->text(), QStringLiteral("192.0.2.53"));
    EXPECT_EQ(Field("m_plineEdit_DNS2")->text(), QStringLiteral("192.0.2.54"));
    EXPECT_EQ(Field("m_plineEdit_HostIP")->text(), QStringLiteral("198.51.100.9"));
    EXPECT_EQ(Field("m_plineEdit_HostPort")->text(), QStringLiteral("7300"));
    // The tip says "host" where the refusal message further down says "Host"; the two texts are
    // compared separately.
    EXPECT_EQ(Field("m_plineEdit_HostPort")->toolTip(), QStringLiteral("Alarm host port ranges from 1 to 65535."));
    EXPECT_EQ(m_dialog->size(), QSize(340, 220));
}

TEST_F(CNetAdvanceSettingsTest, EachAddressIsCheckedInOrderAndRefusedWithItsMessage)
{
    struct Case {
        const char* field;
        const char* text;
        const char* message;  // null: accepted
    };
    const Case cases[] = {
        {"m_plineEdit_DNS1", "192.168.1.0", "DNS server1 address is not correct."},
        {"m_plineEdit_DNS1", "256.1.1.1", "DNS server1 address is not correct."},
        {"m_plineEdit_DNS1", "10.0 .0.1", "DNS server1 address is not correct."},
        {"m_plineEdit_DNS1", "10.0.0.x", "DNS server1 address is not correct."},
        {"m_plineEdit_DNS1", "10.0.0.1'", "DNS server1 address is not correct."},
        {"m_plineEdit_DNS1", "0.0.0.0", nullptr},
        {"m_plineEdit_DNS1", "", nullptr},
        {"m_plineEdit_DNS2", "1.2.3", "DNS Server2 Address is not correct."},
        {"m_plineEdit_HostIP", "1.2.3.256", "Alarm host IP address is not correct."},
        {"m_plineEdit_HostIP", " 203.0.113.7 ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        CNetAdvanceSettings* dialog = Open();
        QWidget* focused = Field("m_plineEdit_DNS2");
        // Focus is put on a known field before OK, so that a refusal which moved it would show.
        focused->setFocus();
        Field(c.field)->setText(QString::fromLatin1(c.text));
        const bool accepted = ClickOk();
        EXPECT_EQ(accepted, c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(CToolTip::text(), QString::fromLatin1(c.message));
            // Address messages leave the focus where it was.
            EXPECT_EQ(dialog->focusWidget(), focused);
            // The whole record is compared byte for byte: a refused OK must not have written even
            // the fields that were good.
            EXPECT_EQ(std::memcmp(&dialog->m_struNetAdvanceData, &m_record, sizeof(m_record)), 0);
        }
        // Several rows in a row expect the same message, so a tip left standing could pass for the
        // next row's.
        CToolTip::hideText();
    }
    // The first of several bad addresses is named.
    Open();
    // The host is edited first, yet the DNS2 message is expected: the order of the checks decides,
    // not that of the edits.
    Field("m_plineEdit_HostIP")->setText(QStringLiteral("x"));
    Field("m_plineEdit_DNS2")->setText(QStringLiteral("y"));
    EXPECT_FALSE(ClickOk());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("DNS Server2 Address is not correct."));
}

TEST_F(CNetAdvanceSettingsTest, AnAlarmHostNeedsAPortAndNoHostTakesPortZero)
{
    CNetAdvanceSettings* dialog = Open();
    // Focus starts away from the port field, so the check below proves that the refusal moved it
    // there.
    Field("m_plineEdit_DNS1")->setFocus();
    Field("m_plineEdit_HostPort")->setText(QString());
    EXPECT_FALSE(ClickOk());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Alarm Host port ranges from 1 to 65535."));
    EXPECT_EQ(dialog->focusWidget(), Field("m_plineEdit_HostPort"));

    for (const char* host : {"", "0.0.0.0"}) {
        SCOPED_TRACE(host);
        dialog = Open();
        Field("m_plineEdit_HostIP")->setText(QString::fromLatin1(host));
        Field("m_plineEdit_HostPort")->setText(QString());
        ASSERT_TRUE(ClickOk());
        EXPECT_EQ(dialog->m_struNetAdvanceData.wAlarmHostPort, 0);
        EXPECT_EQ(Text(dialog->m_struNetAdvanceData.struAlarmHost), host);
    }
}

TEST_F(CNetAdvanceSettingsTest, OkWritesTheTrimmedTextsAndKeepsTheRestOfEachAddress)
{
    CNetAdvanceSettings* dialog = Open();
    Field("m_plineEdit_DNS1")->setText(QStringLiteral(" 203.0.113.1 "));
    Field("m_plineEdit_DNS2")->setText(QString());
    Field("m_plineEdit_HostIP")->setText(QStringLiteral("203.0.113.200"));
    Field("m_plineEdit_HostPort")->setText(QStringLiteral("65535"));
    ASSERT_TRUE(ClickOk());
    const tagNetAdvanceData& written = dialog->m_struNetAdvanceData;
    EXPECT_EQ(Text(written.struDNS1), "203.0.113.1");
    for (char c : written.struDNS2.szIPv4)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(Text(written.struAlarmHost), "203.0.113.200");
    EXPECT_EQ(written.struAlarmHost.szIPv4[15], 0);
    EXPECT_EQ(written.wAlarmHostPort, 65535);
    // The reserved bytes still carry the fills from SetUp, although the text in front of them was
    // replaced.
    EXPECT_EQ(std::memcmp(written.struDNS1.byReserved, m_record.struDNS1.byReserved, 128), 0);
    EXPECT_EQ(std::memcmp(written.struDNS2.byReserved, m_record.struDNS2.byReserved, 128), 0);
    EXPECT_EQ(std::memcmp(written.struAlarmHost.byReserved, m_record.struAlarmHost.byReserved, 128), 0);

    // All four empty: three empty addresses and port 0.
    dialog = Open();
    for (const char* name : {"m_plineEdit_DNS1", "m_plineEdit_DNS2", "m_plineEdit_HostIP", "m_plineEdit_HostPort"})
        Field(name)->setText(QString());
    ASSERT_TRUE(ClickOk());
    EXPECT_EQ(Text(dialog->m_struNetAdvanceData.struDNS1), "");
    EXPECT_EQ(Text(dialog->m_struNetAdvanceData.struAlarmHost), "");
    EXPECT_EQ(dialog->m_struNetAdvanceData.wAlarmHostPort, 0);
}

TEST_F(CNetAdvanceSettingsTest, ReturnRunsOkAndEscapeAndCancelDoNotAccept)
{
    CNetAdvanceSettings* dialog = Open();
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    // QDialog by itself closes on Escape; this dialog has to stay open, which also lets the Return
    // key below reach it.
    EXPECT_TRUE(dialog->isVisible());
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog, &ret);
    // One signal for both keys together: Escape gave none and Return gave one.
    EXPECT_EQ(accepted.count(), 1);

    dialog = Open();
    Field("m_plineEdit_DNS1")->setText(QStringLiteral("203.0.113.1"));
    dialog->GetCancelBtn()->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The edit stayed in the field; Cancel leaves the record's old address.
    EXPECT_EQ(Text(dialog->m_struNetAdvanceData.struDNS1), "192.0.2.53");
}

}  // namespace
