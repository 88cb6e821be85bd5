// The NTP settings dialog on its own copy of the block: the zone chosen from the stored offsets, field enabling,
// the checks of OK in their order, and what OK writes back and leaves alone.
#include "remoteconfig/CNTPSettings.h"

#include "widgets/CPushButton.h"
#include "widgets/CToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

#include <cstring>
#include <memory>
#include <string>

// Checks how the NTP dialog turns a stored block into widgets and back, with most attention on the
// time zone. The fixture keeps a reference block, and Open copies it into a new dialog, loads the
// widgets and shows the window. A test changes the reference before Open to vary the input, or the
// widgets afterwards to act as the user. The results are read from the dialog's own block, while
// the error text is read from the tooltip shared by the whole process, which is why it is hidden
// around each test.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class CNTPSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(&m_block, 0, sizeof(m_block));
        // Copies the 16 characters without their terminator. The clearing above supplies the zero
        // that ends the name.
        std::memcpy(m_block.szServer, "pool.ntp.example", 16);
        m_block.wSyncInterval = 60;
        m_block.byEnable = 1;
        m_block.cHourOffset = 8;
        m_block.wPort = 123;
        m_block.byReserved1 = 0x69;
        // Gives the reserved bytes the distinct values 0x72 to 0x79, so a lost or shifted byte
        // shows in the comparisons.
        for (int i = 0; i < 8; ++i)
            m_block.byReserved2[i] = static_cast<uint8_t>(0x72 + i);
        CToolTip::hideText();
    }

    void TearDown() override
    {
        m_dialog.reset();
        CToolTip::hideText();
    }

    CNTPSettings* Open()
    {
        m_dialog = std::make_unique<CNTPSettings>(nullptr);
        // ShowNTPInfo reads this copy, so a change to m_block after Open no longer reaches the
        // dialog.
        m_dialog->m_struNTPData = m_block;
        m_dialog->ShowNTPInfo();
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

    QComboBox* Zone() const { return Child<QComboBox>("m_pcomboBox_Zone"); }
    // Reads the spin box and not the block. The two can differ, since the box shows hours from -12
    // to 13 only.
    int Hour() const { return Child<QSpinBox>("m_pspinBox_Hour")->value(); }
    int Minute() const { return Child<QSpinBox>("m_pspinBox_Minutes")->value(); }

    bool ClickOk() const
    {
        QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
        m_dialog->GetOkBtn()->click();
        return accepted.count() == 1;
    }

    tagNTPData m_block;
    std::unique_ptr<CNTPSettings> m_dialog;
};

TEST_F(CNTPSettingsTest, TheStoredOffsetsChooseTheZoneAndStayUnlessAZoneIsPicked)
{
    struct Case {
        int hour;
        int minute;
        int index;  // -1: no zone
        int shownHour;
    };
    // Minutes are stored without a sign, so -4 and 30 together mean 4:30 behind GMT. 2:15 and 0:30
    // match no zone and give index -1. Hours of -13 and 14 match none either, and the spin box
    // shows them as -12 and 13.
    const Case cases[] = {
        {0, 0, 14, 0},   {5, 45, 24, 5}, {-4, 30, 9, -4},   {-3, 30, 11, -3}, {9, 30, 30, 9}, {-12, 0, 0, -12},
        {13, 0, 34, 13}, {2, 15, -1, 2}, {-13, 0, -1, -12}, {14, 0, -1, 13},  {0, 30, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        m_block.cHourOffset = static_cast<int8_t>(c.hour);
        m_block.cMinuteOffset = static_cast<int8_t>(c.minute);
        CNTPSettings* dialog = Open();
        EXPECT_EQ(Zone()->currentIndex(), c.index);
        EXPECT_EQ(Hour(), c.shownHour);
        EXPECT_EQ(Minute(), c.minute);
        ASSERT_TRUE(ClickOk());
        // No zone was picked, so OK must keep the stored offsets and not take them from the spin
        // box: -13 stays -13 although -12 is shown.
        EXPECT_EQ(dialog->m_struNTPData.cHourOffset, c.hour);
        EXPECT_EQ(dialog->m_struNTPData.cMinuteOffset, c.minute);
    }
    // The 35 entries have indexes 0 to 34, and the last one is the zone at 13 hours.
    EXPECT_EQ(Zone()->count(), 35);
    EXPECT_EQ(Zone()->itemText(14), QStringLiteral("(GMT) Dublin, Edinburgh, London"));
    EXPECT_EQ(Zone()->itemText(24), QStringLiteral("(GMT+05:45) Kathmandu"));
    EXPECT_EQ(Zone()->itemText(9), QStringLiteral("(GMT-04:30) Caracas"));
}

TEST_F(CNTPSettingsTest, APickedZoneGivesItsOffsets)
{
    struct Case {
        int index;
        int hour;
        int minute;
    };
    // Index 15 is a second zone at offset 0. A stored 0:00 selects index 14, the first match, so
    // 15 can be reached only by picking it.
    for (const Case& c : {Case{30, 9, 30}, Case{9, -4, 30}, Case{15, 0, 0}, Case{0, -12, 0}, Case{24, 5, 45}}) {
        SCOPED_TRACE(c.index);
        // 2:15 matches no zone, so the list starts without a selection. Each pick is then a real
        // change of index, including index 0, and the change signal is sent.
        m_block.cHourOffset = 2;
        m_block.cMinuteOffset = 15;
        CNTPSettings* dialog = Open();
        Zone()->setCurrentIndex(c.index);
        EXPECT_EQ(Hour(), c.hour);
        EXPECT_EQ(Minute(), c.minute);
        ASSERT_TRUE(ClickOk());
        EXPECT_EQ(dialog->m_struNTPData.cHourOffset, c.hour);
        EXPECT_EQ(dialog->m_struNTPData.cMinuteOffset, c.minute);
    }
}

TEST_F(CNTPSettingsTest, TheEnableBoxDecidesWhichFieldsCanBeEditedAndTheSpinBoxesNever)
{
    m_block.byEnable = 0;
    Open();
    const char* fields[] = {"m_plineEdit_Server", "m_plineEdit_Port", "m_plineEdit_Time"};
    for (const char* name : fields)
        EXPECT_FALSE(Child(name)->isEnabled()) << name;
    EXPECT_FALSE(Zone()->isEnabled());
    // Checking the box has to enable the fields at once, without loading the block again.
    Child<QCheckBox>("m_pcheckBox_Enable")->setChecked(true);
    for (const char* name : fields)
        EXPECT_TRUE(Child(name)->isEnabled()) << name;
    EXPECT_TRUE(Zone()->isEnabled());
    // The offsets come from the chosen zone, so the two spin boxes just display them and stay
    // disabled even with NTP on.
    EXPECT_FALSE(Child<QSpinBox>("m_pspinBox_Hour")->isEnabled());
    EXPECT_FALSE(Child<QSpinBox>("m_pspinBox_Minutes")->isEnabled());
}

TEST_F(CNTPSettingsTest, WithNtpOffOkChecksNothingAndAnEmptyPortBecomesZero)
{
    m_block.byEnable = 0;
    CNTPSettings* dialog = Open();
    // The field is disabled here, but setText still works on it. With NTP on, an empty port would
    // stop OK.
    Child("m_plineEdit_Port")->setText(QString());
    Child("m_plineEdit_Server")->setText(QString());
    ASSERT_TRUE(ClickOk());
    EXPECT_FALSE(CToolTip::isVisible());
    EXPECT_EQ(dialog->m_struNTPData.byEnable, 0);
    EXPECT_EQ(int(dialog->m_struNTPData.wPort), 0);
    EXPECT_EQ(dialog->m_struNTPData.szServer[0], 0);
    // The interval was not touched, so it goes from the block to the field and back without
    // changing.
    EXPECT_EQ(int(dialog->m_struNTPData.wSyncInterval), 60);
}

TEST_F(CNTPSettingsTest, OkChecksTheFieldsInOrderWithTheFocusOnTheFailingOne)
{
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // Blanks alone count as an empty server name. The values 0 and 10081 lie just outside the
    // ranges, and the accepted upper ends are tested with the write-back further down.
    const Case cases[] = {
        {"m_plineEdit_Server", "   ", "Server name cannot be empty."},
        {"m_plineEdit_Server", "ntp'host", "Server name cannot contain the following symbol (')."},
        {"m_plineEdit_Port", "", "Port cannot be empty."},
        {"m_plineEdit_Port", "0", "Port range is 1 to 65535."},
        {"m_plineEdit_Time", "", "Interval cannot be empty."},
        {"m_plineEdit_Time", "0", "Synchronization interval ranges from 1 to 10080."},
        {"m_plineEdit_Time", "10081", "Synchronization interval ranges from 1 to 10080."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CNTPSettings* dialog = Open();
        Child(c.field)->setText(QString::fromLatin1(c.text));
        EXPECT_FALSE(ClickOk());
        EXPECT_EQ(CToolTip::text(), QString::fromLatin1(c.message));
        EXPECT_EQ(dialog->focusWidget(), Child(c.field));
        // A refused OK must not leave a partly written block, even when the failing field is the
        // last one checked.
        EXPECT_EQ(std::memcmp(&dialog->m_struNTPData, &m_block, sizeof(m_block)), 0);
        CToolTip::hideText();
    }
    // The server is checked before the port.
    Open();
    Child("m_plineEdit_Port")->setText(QString());
    Child("m_plineEdit_Server")->setText(QString());
    EXPECT_FALSE(ClickOk());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Server name cannot be empty."));
}

TEST_F(CNTPSettingsTest, OkWritesTheFieldsAndLeavesTheReservedBytes)
{
    CNTPSettings* dialog = Open();
    Child("m_plineEdit_Server")->setText(QStringLiteral("  time.example  "));
    // The port and the interval are both set to the highest value that their checks accept.
    Child("m_plineEdit_Port")->setText(QStringLiteral("65535"));
    Child("m_plineEdit_Time")->setText(QStringLiteral("10080"));
    ASSERT_TRUE(ClickOk());
    tagNTPData expected = m_block;
    // The new name has 12 characters and the old one 16. Without this clearing, the last four
    // characters of the old name would remain in the expected block.
    std::memset(expected.szServer, 0, sizeof(expected.szServer));
    std::memcpy(expected.szServer, "time.example", 12);
    expected.wPort = 65535;
    expected.wSyncInterval = 10080;
    EXPECT_EQ(std::memcmp(&dialog->m_struNTPData, &expected, sizeof(expected)), 0);
    EXPECT_EQ(dialog->m_struNTPData.byReserved1, 0x69);
    // The last reserved byte was set to 0x72 + 7 = 0x79.
    EXPECT_EQ(dialog->m_struNTPData.byReserved2[7], 0x79);
}

TEST_F(CNTPSettingsTest, AServerNameOfSixtyFourBytesIsShownAndWrittenWhole)
{
    // The name fills the field to its last byte and leaves no room for a terminator, so the dialog
    // has to limit its reading by the field size.
    const std::string name(64, 'n');
    std::memcpy(m_block.szServer, name.data(), 64);
    CNTPSettings* dialog = Open();
    EXPECT_EQ(Child("m_plineEdit_Server")->text(), QString::fromStdString(name));
    // The field takes no 65th byte.
    QString longer = QString::fromStdString(name) + QLatin1Char('x');
    int pos = longer.size();
    // Invalid, as opposed to Intermediate, makes the line edit refuse the keystroke, so the name
    // never grows past the field.
    EXPECT_EQ(Child("m_plineEdit_Server")->validator()->validate(longer, pos), QValidator::Invalid);
    ASSERT_TRUE(ClickOk());
    EXPECT_EQ(std::memcmp(dialog->m_struNTPData.szServer, name.data(), 64), 0);
    EXPECT_EQ(int(dialog->m_struNTPData.wSyncInterval), 60);
}

TEST_F(CNTPSettingsTest, ReturnRunsOkAndEscapeAndCancelDoNotAccept)
{
    CNTPSettings* dialog = Open();
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    EXPECT_TRUE(dialog->isVisible());
    // The Select key is treated like Return. The count of 1 afterwards also shows that Escape did
    // not accept.
    QKeyEvent select(QEvent::KeyPress, Qt::Key_Select, Qt::NoModifier);
    QApplication::sendEvent(dialog, &select);
    EXPECT_EQ(accepted.count(), 1);

    dialog = Open();
    Child("m_plineEdit_Port")->setText(QStringLiteral("1000"));
    QSignalSpy rejected(dialog, &QDialog::rejected);
    dialog->GetCancelBtn()->click();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The port was edited to 1000, but the block changes on OK and not while typing, so after
    // Cancel it still holds 123.
    EXPECT_EQ(int(dialog->m_struNTPData.wPort), 123);
}

}  // namespace
