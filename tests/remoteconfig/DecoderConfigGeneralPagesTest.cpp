// The Status, General and Network pages against a simulated decoder: what they show of the general and network
// blocks, what a save writes back, the reboot rule as the operator meets it, and the NTP, DDNS and advanced
// dialogs opened from the Network page.
#include "DecoderConfigTestSupport.h"

#include "remoteconfig/CDDNSSettings.h"
#include "remoteconfig/CNTPSettings.h"
#include "remoteconfig/CNetAdvanceSettings.h"
#include "widgets/CPushButton.h"

#include <CBrontelBlockBuilder.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextCodec>
#include <QTranslator>

#include <cstring>

namespace {

// The same notice follows a save that had nothing to write, so the tests pair it with Writes() to
// tell the two cases apart.
const QString kSaved = QStringLiteral("Save successful.");

// The dialog with the Network page's own members in reach as well.
class PagesConfig : public TestDecoderConfig {
public:
    using CDecoderConfig::m_struDDNSCfg;
    using CDecoderConfig::m_struNetAdvance;
    using CDecoderConfig::m_struNTPCfg;
    using TestDecoderConfig::TestDecoderConfig;
};

// Lays a number out low byte first, as the blocks store it: 300 (0x12C) becomes 2C 01 00 00.
std::vector<uint8_t> U32(uint32_t value)
{
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

// Returns exactly width bytes: a shorter text is padded with zeros and a longer one is cut. A text
// of exactly width characters ends up without a terminator.
std::vector<uint8_t> Bytes(const std::string& text, size_t width)
{
    std::vector<uint8_t> bytes(width, 0);
    std::copy(text.begin(), text.begin() + static_cast<long>(std::min(width, text.size())), bytes.begin());
    return bytes;
}

// The tests share one course: add a simulated device, patch its blocks, open the dialog with
// OpenPages(), visit a page, edit its fields, save, then compare the journal of calls or the
// stored block. Patches have to come before OpenPages(), because the dialog takes its values when
// ShowDeviceInfo() runs there.
class DecoderConfigGeneralPagesTest : public DecoderConfigFixture {
protected:
    // Replaces the fixture's dialog with a fresh one for this login. The assignment destroys the
    // previous dialog, so a pointer from an earlier call must not be used afterwards. The journal
    // is cleared before the device is read, which keeps the calls of the device setup out of it.
    PagesConfig* OpenPages(int loginId)
    {
        m_dialog = std::make_unique<PagesConfig>(nullptr);
        m_dialog->m_lUserID = loginId;
        BrontelControl_ClearJournal();
        EXPECT_TRUE(m_dialog->ShowDeviceInfo());
        // The cast holds because m_dialog was given a PagesConfig a few lines above.
        return static_cast<PagesConfig*>(m_dialog.get());
    }

    QString Text(const char* name) const { return Child<QLineEdit>(name)->text(); }
    QString LabelText(const char* name) const { return Child<QLabel>(name)->text(); }
    // setText() acts as a program change: it works on a disabled field too, and Qt emits
    // textChanged but not textEdited for it.
    void Type(const char* name, const QString& text) const { Child<QLineEdit>(name)->setText(text); }

    // The one network-block write of the last save.
    static std::vector<uint8_t> WrittenBlock(long long command)
    {
        // The first match wins, so a test that saves the same block twice clears the journal in
        // between, or it would get the older bytes. Without a match the result is empty, which is
        // why callers assert the size before they index into it.
        for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_SetDVRConfig"))
            if (call.command == command) return call.in;
        return {};
    }
};

TEST_F(DecoderConfigGeneralPagesTest, TheStatusPageShowsTheIdentityCountsAndVersions)
{
    // The numbers are the raw words of the general block, and the two texts are what the labels
    // must make of them.
    struct Case {
        uint32_t version;
        uint32_t date;
        uint32_t decoding;
        uint32_t decodingDate;
        const char* shown;
        const char* decodingShown;
    };
    // The two versions are split differently. The device version 0x01020003 reads as byte 1, byte
    // 2 and low word 3, giving V1.2.3, and a zero top byte is left out, giving V2.3. The decoding
    // version has just two halves, so the same 0x01020003 gives 0x0102 = 258 and V258.3. Dates
    // hold year, month and day from the high half down, each padded to two digits: 12, 3, 15 gives
    // 120315, while a year of 2016 is printed whole.
    const Case cases[] = {
        {0x01020003u, (12u << 16) | (3u << 8) | 15u, (4u << 16) | 1u, (16u << 16) | (1u << 8) | 2u,
         "V1.2.3 build 120315", "V4.1 build 160102"},
        {0x00020003u, (12u << 16) | (3u << 8) | 15u, 0x01020003u, (2016u << 16) | (12u << 8) | 31u, "V2.3 build 120315",
         "V258.3 build 20161231"},
        {0, 0, 0, 0, "V0.0 build 000000", "V0.0 build 000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each row needs a fixture of its own. Tearing down first and setting up again keeps the
        // calls paired with the SetUp() and TearDown() that GoogleTest runs around the whole test
        // body.
        TearDown();
        SetUp();
        BrontelDecoderDesc desc = Device(28, "SN-STATUS-77");
        desc.decodeChannels = 6;
        desc.remoteConfig.alarmInputs = 16;
        desc.remoteConfig.alarmOutputs = 4;
        const int id = AddDeviceOnly(desc);
        PatchDevice(1100, -1, 92, U32(c.version));
        PatchDevice(1100, -1, 96, U32(c.date));
        PatchDevice(1100, -1, 100, U32(c.decoding));
        PatchDevice(1100, -1, 104, U32(c.decodingDate));
        // The word at 108 is shown in decimal as V7, the one at 112 in hexadecimal as 0x2ab.
        PatchDevice(1100, -1, 108, U32(7));
        PatchDevice(1100, -1, 112, U32(0x2ab));
        // The type name takes the last 40 bytes of the 180-byte block, from 140 on. The page shows
        // this text for the type.
        PatchDevice(1100, -1, 140, Bytes("Wall decoder 4-port", 40));
        OpenPages(id);
        EXPECT_EQ(Text("m_plineEdit_DeviceType"), QStringLiteral("Wall decoder 4-port"));
        EXPECT_EQ(Text("m_plineEdit_ChannelNumber"), QStringLiteral("6"));
        EXPECT_EQ(Text("m_plineEdit_AlarmInNumber"), QStringLiteral("16"));
        EXPECT_EQ(Text("m_plineEdit_AlarmOutNumber"), QStringLiteral("4"));
        EXPECT_EQ(Text("m_plineEdit_SerialNumber"), QStringLiteral("SN-STATUS-77"));
        EXPECT_EQ(LabelText("m_plabel_Version"), QString::fromLatin1(c.shown));
        EXPECT_EQ(LabelText("m_plabel_EncodeVersion"), QString::fromLatin1(c.decodingShown));
        EXPECT_EQ(LabelText("m_plabel_PanelVersion"), QStringLiteral("V7"));
        EXPECT_EQ(LabelText("m_plabel_HardwareVersion"), QStringLiteral("0x2ab"));
    }
}

TEST_F(DecoderConfigGeneralPagesTest, TheGeneralPageEditsTheNameAndNumberAndNothingElse)
{
    const int id = AddLoggedInDecoder(Device());
    PagesConfig* dialog = OpenPages(id);
    // A copy by value, taken before any edit, from which the expected block is built further down.
    const tagDeviceGeneralData before = dialog->m_struDeviceCfg;
    Visit(CDecoderConfig::PageGeneral);
    EXPECT_EQ(Text("m_plineEdit_DeviceName"), QStringLiteral("config-decoder"));
    EXPECT_EQ(Text("m_plineEdit_DeviceNumber"), QStringLiteral("1"));

    // Unchanged fields: nothing to write.
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Notice(), kSaved);

    // A name of 32 characters fills the field without a terminator.
    const QString name32 = QStringLiteral("Hall-A decoder, rack 3, slot 012");
    ASSERT_EQ(name32.size(), 32);
    Type("m_plineEdit_DeviceName", name32);
    // The blanks around the number have to be dropped as well: 42 is what must arrive in the
    // block.
    Type("m_plineEdit_DeviceNumber", QStringLiteral(" 42 "));
    // The unchanged save before this gave the same notice, so both journal and notice are emptied
    // to make the next checks speak for the second save.
    BrontelControl_ClearJournal();
    CloseNotice();
    dialog->ClickSaveBtn();
    // A block is read under one command number and written under the next: 1100 and 1101 here,
    // 1000 and 1001 for the network, 224 and 225 for NTP, 1010 and 1011 for DDNS.
    EXPECT_EQ(Writes(), (std::vector<long long>{1101}));
    EXPECT_EQ(Notice(), kSaved);
    std::vector<uint8_t> written = WrittenBlock(1101);
    // Stops the test when no write was found, since the iterators below would run past an empty
    // vector.
    ASSERT_EQ(written.size(), 180u);
    // The name field covers bytes 4 to 35, and the device number follows at 36. All 32 name bytes
    // are compared by range, because there is no terminator to stop at.
    EXPECT_EQ(std::string(written.begin() + 4, written.begin() + 36), name32.toStdString());
    EXPECT_EQ(written[36], 42);
    // Everything else goes back as it came.
    tagDeviceGeneralData expected = before;
    // Copies exactly the 32 characters. A string copy would add a terminator and spill into the
    // number behind the name.
    std::memcpy(expected.szDeviceName, name32.toLatin1().constData(), 32);
    expected.dwDeviceNumber = 42;
    EXPECT_EQ(std::memcmp(written.data(), &expected, 180), 0);

    // The next dialog shows the full name again.
    dialog = OpenPages(id);
    Visit(CDecoderConfig::PageGeneral);
    EXPECT_EQ(Text("m_plineEdit_DeviceName"), name32);

    // Blanks around the name are not stored.
    Type("m_plineEdit_DeviceName", QStringLiteral("  lobby  "));
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    written = WrittenBlock(1101);
    ASSERT_EQ(written.size(), 180u);
    // Read up to the terminator, so this also proves that a zero follows the five letters.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(written.data()) + 4), "lobby");
    // The last byte of the field held the final "2" of the 32-character name. Finding zero there
    // shows that the rest of the old name was cleared and not just cut off by one terminator.
    EXPECT_EQ(written[4 + 31], 0);
}

TEST_F(DecoderConfigGeneralPagesTest, ACardServersNumberOutsideTheRangeIsNotCheckedAndGoesBackAsItCame)
{
    // One number below and one above the accepted range of 1 to 255.
    for (uint32_t number : {0u, 300u}) {
        SCOPED_TRACE(number);
        TearDown();
        SetUp();
        const int id = AddLoggedInDecoder(Device(201));
        PatchDevice(1100, -1, 36, U32(number));
        PagesConfig* dialog = OpenPages(id);
        Visit(CDecoderConfig::PageGeneral);
        EXPECT_FALSE(Child<QLineEdit>("m_plineEdit_DeviceNumber")->isEnabled());
        // The name edit is what causes a write at all, since an unchanged block is not sent. The
        // odd number then travels along in the same block.
        Type("m_plineEdit_DeviceName", QStringLiteral("card room"));
        BrontelControl_ClearJournal();
        dialog->ClickSaveBtn();
        EXPECT_EQ(Notice(), kSaved);
        EXPECT_EQ(Writes(), (std::vector<long long>{1101}));
        const std::vector<uint8_t> written = WrittenBlock(1101);
        ASSERT_EQ(written.size(), 180u);
        // All four bytes are compared, because 300 does not fit in one: a check of the low byte
        // alone would see 44.
        EXPECT_EQ(std::vector<uint8_t>(written.begin() + 36, written.begin() + 40), U32(number));
    }
    // Another type's field is checked.
    TearDown();
    SetUp();
    const int id = AddLoggedInDecoder(Device());
    // The same 300 on the default type is refused even though the operator did not touch the
    // field. The check comes before the writing, so the journal stays empty.
    PatchDevice(1100, -1, 36, U32(300));
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageGeneral);
    dialog->ClickSaveBtn();
    EXPECT_EQ(Notice(), QStringLiteral("Device No. ranges is 1-255."));
    EXPECT_TRUE(Writes().empty());
}

TEST_F(DecoderConfigGeneralPagesTest, ANameLongerThanItsFieldIsCutAtACharacterBoundary)
{
    QTextCodec* codec = QTextCodec::codecForLocale();
    // 106 is the registered MIB number of UTF-8. The byte counts below hold for that codec alone,
    // so under another one the test is skipped.
    if (!codec || codec->mibEnum() != 106) GTEST_SKIP() << "needs a UTF-8 device codec";
    const int id = AddLoggedInDecoder(Device());
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageGeneral);
    // 30 bytes, then a character of three bytes that does not fit.
    Type("m_plineEdit_DeviceName", QString(30, QLatin1Char('n')) + QString::fromUtf8("\xe4\xb8\xad"));
    dialog->ClickSaveBtn();
    const std::vector<uint8_t> written = WrittenBlock(1101);
    ASSERT_EQ(written.size(), 180u);
    EXPECT_EQ(std::string(written.begin() + 4, written.begin() + 34), std::string(30, 'n'));
    // Two bytes of the field were still free, and a plain cut at 32 would have put the first two
    // bytes of the character here. The character has to go as a whole.
    EXPECT_EQ(written[34], 0);
    EXPECT_EQ(written[35], 0);
}

TEST_F(DecoderConfigGeneralPagesTest, ANameIsCutAtACharacterBoundaryOfATwoByteDeviceCodec)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    if (!gbk) GTEST_SKIP() << "needs a GBK codec";
    QTextCodec* const previous = QTextCodec::codecForLocale();
    // The locale codec is global to the process. The destructor puts it back even when an ASSERT
    // leaves the test early, so later tests do not run under GBK.
    struct Restore {
        QTextCodec* codec;
        ~Restore() { QTextCodec::setCodecForLocale(codec); }
    } restore{previous};
    const int id = AddLoggedInDecoder(Device());
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageGeneral);
    // Switched after the page is filled, so the codec in force at the time of the save decides
    // where the name is cut.
    QTextCodec::setCodecForLocale(gbk);
    // 31 bytes, then a character of two bytes that does not fit.
    const QString wide = QString::fromUtf8("\xe4\xb8\xad");
    // The test rests on this width: 31 + 2 = 33 bytes is one more than the field holds, so the cut
    // falls in the middle of the character.
    ASSERT_EQ(gbk->fromUnicode(wide).size(), 2);
    Type("m_plineEdit_DeviceName", QString(31, QLatin1Char('n')) + wide);
    dialog->ClickSaveBtn();
    const std::vector<uint8_t> written = WrittenBlock(1101);
    ASSERT_EQ(written.size(), 180u);
    EXPECT_EQ(std::string(written.begin() + 4, written.begin() + 35), std::string(31, 'n'));
    // The single free byte stays zero and does not take the first half of the character.
    EXPECT_EQ(written[35], 0);
}

// A text the operator did not edit goes back as it came: bytes behind its terminator, and a name in another
// codec than the device codec, which the field cannot show as it is.
TEST_F(DecoderConfigGeneralPagesTest, AnUnchangedTextKeepsItsBytes)
{
    const int id = AddLoggedInDecoder(Device());
    PatchDevice(1100, -1, 4, Bytes("\xd6\xd0\xce\xc4", 32));
    // This and the next patches plant bytes behind the terminators of texts in the general,
    // network and NTP blocks. A save that rebuilt those texts from the boxes would zero them, and
    // the block would then count as changed.
    PatchDevice(1100, -1, 4 + 20, {0x5A, 0x00, 0x7E});
    PatchDevice(1000, -1, 4 + 14, {0x33});
    PatchDevice(1000, -1, 148 + 14, {0x44});
    PatchDevice(1000, -1, 1552 + 13, {0x55});
    PatchDevice(1000, -1, 1052, {'1', '9', '2', '.', '0', '.', '2', '.', '5', '3', 0, 0x66, 0x66});
    PatchDevice(224, -1, 0, {'n', 't', 'p', '.', 'e', 'x', 0, 0x77});
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageGeneral);
    Visit(CDecoderConfig::PageNetwork);
    // The advanced and NTP dialogs confirmed without an edit.
    for (const char* button : {"pAdvanceBtn", "pNTPBtn"}) {
        // The handler is queued before the click, because the click opens the modal dialog and
        // does not return until it is closed.
        CModalSeam::PushHandler([](QDialog* shown) {
            static_cast<CBaseDialog*>(shown)->GetOkBtn()->click();
            return QVariant();
        });
        Child<QAbstractButton>(button)->click();
    }
    // Nothing left in the queue proves that both buttons did open a dialog and that both handlers
    // ran.
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Notice(), kSaved);

    // An edited text is written zero-filled.
    Type("m_plineEdit_IPAddress", QStringLiteral("198.51.100.99"));
    CloseNotice();
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    const std::vector<uint8_t> written = WrittenBlock(1001);
    ASSERT_EQ(written.size(), 1956u);
    // The comparison covers the whole 16-byte field: 13 characters and three zeros, so the byte
    // planted at 4 + 14 is gone. The mask was not edited and keeps its own planted byte.
    EXPECT_EQ(std::vector<uint8_t>(written.begin() + 4, written.begin() + 20), Bytes("198.51.100.99", 16));
    EXPECT_EQ(written[148 + 14], 0x44);
}

// A value the box does not show (neither 1 nor off as 0) stays until the operator changes the box.
TEST_F(DecoderConfigGeneralPagesTest, AnAutomaticAddressByteTheBoxLeavesAloneStaysAsRead)
{
    const int id = AddLoggedInDecoder(Device());
    PatchDevice(1000, -1, 1050, {7});
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageNetwork);
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Writes().empty());
    // Changing the address forces the network block to be written, which makes the untouched byte
    // at 1050 visible in the output.
    Type("m_plineEdit_IPAddress", QStringLiteral("198.51.100.82"));
    CloseNotice();
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    const std::vector<uint8_t> written = WrittenBlock(1001);
    ASSERT_EQ(written.size(), 1956u);
    EXPECT_EQ(written[1050], 7);
}

TEST_F(DecoderConfigGeneralPagesTest, TheNetworkPageShowsTheNetworkBlock)
{
    const int id = AddLoggedInDecoder(Device());
    // Interface types count from 1 while the box counts from 0, so a stored 4 selects the entry at
    // index 3.
    PatchDevice(1000, -1, 292, U32(4));
    // The bytes 00 and 09 are there to show that each part of the MAC address is printed with two
    // lower-case digits.
    PatchDevice(1000, -1, 300, {0x0A, 0xBC, 0x00, 0xDE, 0xF1, 0x09});
    OpenPages(id);
    Visit(CDecoderConfig::PageNetwork);
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_NICType")->currentText(), QStringLiteral("100M Full-Dup"));
    EXPECT_EQ(Text("m_plineEdit_IPAddress"), QString::fromLatin1(kAddress));
    EXPECT_EQ(Text("m_plineEdit_DevicePort"), QStringLiteral("8000"));
    EXPECT_EQ(Text("m_plineEdit_Mask"), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(Text("m_plineEdit_Gateway"), QStringLiteral("198.51.100.1"));
    EXPECT_EQ(Text("m_plineEdit_MAC"), QStringLiteral("0a:bc:00:de:f1:09"));
    EXPECT_FALSE(Child("m_plineEdit_MAC")->isEnabled());
    EXPECT_FALSE(Child("m_pcheckBox_ObtainAuto")->isHidden());
    EXPECT_FALSE(Child<QCheckBox>("m_pcheckBox_ObtainAuto")->isChecked());
}

TEST_F(DecoderConfigGeneralPagesTest, TheAutomaticAddressByteFollowsTheBoxUnlessTheDeviceDoesNotOfferIt)
{
    struct Case {
        uint8_t stored;
        bool hidden;
        bool checked;
        bool tick;  // the operator's choice
        uint8_t written;
    };
    // 255 marks a device without the option: the box is hidden and the byte stays 255 even if the
    // box gets ticked. For the other values the box decides, so 1 turns to 0 when unticked, and 0
    // and 7 both turn to 1 when ticked.
    for (const Case& c : {Case{255, true, false, true, 255}, Case{1, false, true, false, 0},
                          Case{0, false, false, true, 1}, Case{7, false, false, true, 1}}) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        const int id = AddLoggedInDecoder(Device());
        PatchDevice(1000, -1, 1050, {c.stored});
        PagesConfig* dialog = OpenPages(id);
        Visit(CDecoderConfig::PageNetwork);
        auto* box = Child<QCheckBox>("m_pcheckBox_ObtainAuto");
        // isHidden() tells whether the box itself was hidden. OpenPages() does not show the
        // dialog, and isVisible() is false for all children of a window that is not shown.
        EXPECT_EQ(box->isHidden(), c.hidden);
        EXPECT_EQ(box->isChecked(), c.checked);
        box->setChecked(c.tick);
        // The address fields stay editable whatever the box says.
        EXPECT_TRUE(Child("m_plineEdit_IPAddress")->isEnabled());
        // Needed for the first row, where the byte does not change and nothing else would cause a
        // write.
        Type("m_plineEdit_IPAddress", QStringLiteral("198.51.100.80"));
        dialog->ClickSaveBtn();
        const std::vector<uint8_t> written = WrittenBlock(1001);
        ASSERT_EQ(written.size(), 1956u);
        EXPECT_EQ(written[1050], c.written);
    }
}

TEST_F(DecoderConfigGeneralPagesTest, AnInterfaceTypeOutsideTheListShowsNoneAndStaysAsRead)
{
    const int id = AddLoggedInDecoder(Device());
    PatchDevice(1000, -1, 292, U32(9));
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageNetwork);
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_NICType")->currentIndex(), -1);
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Writes().empty());

    // The journal needs no clearing here, since the save before it was just seen to write nothing.
    Type("m_plineEdit_IPAddress", QStringLiteral("198.51.100.81"));
    dialog->ClickSaveBtn();
    std::vector<uint8_t> written = WrittenBlock(1001);
    ASSERT_EQ(written.size(), 1956u);
    EXPECT_EQ(written[292], 9);
    // A type the operator picks is written.
    Child<QComboBox>("m_pcomboBox_NICType")->setCurrentIndex(5);
    // The block with type 9 is still in the journal and would be found first by WrittenBlock().
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    written = WrittenBlock(1001);
    ASSERT_EQ(written.size(), 1956u);
    // Index 5 is stored as 5 + 1 = 6.
    EXPECT_EQ(written[292], 6);
}

TEST_F(DecoderConfigGeneralPagesTest, AnAddressChangeSavesQuietlyAndAPortChangeOffersAReboot)
{
    const int id = AddLoggedInDecoder(Device());
    PagesConfig* dialog = OpenPages(id);
    // Taken from the simulated device before the edits, as the base for the byte-by-byte
    // comparison.
    const std::vector<uint8_t> before = BrontelControl_GetConfig(kAddress, 8000, 1000, -1);
    Visit(CDecoderConfig::PageNetwork);
    Type("m_plineEdit_IPAddress", QStringLiteral(" 198.51.100.90 "));
    Type("m_plineEdit_Mask", QStringLiteral("255.255.0.0"));
    Type("m_plineEdit_Gateway", QStringLiteral("198.51.1.1"));
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_EQ(Writes(), (std::vector<long long>{1001}));
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
    EXPECT_EQ(Notice(), kSaved);
    // The device is still looked up under its first address. The address in the block is stored
    // content and does not move the simulated device, and the same goes for the port further down.
    const std::vector<uint8_t> stored = BrontelControl_GetConfig(kAddress, 8000, 1000, -1);
    EXPECT_EQ(CBrontelBlockBuilder::Text(stored, 4, 16), "198.51.100.90");
    EXPECT_EQ(CBrontelBlockBuilder::Text(stored, 148, 16), "255.255.0.0");
    EXPECT_EQ(CBrontelBlockBuilder::Text(stored, 1552, 16), "198.51.1.1");
    // Only the three texts changed.
    std::vector<uint8_t> expected = before;
    // Takes the three edited 16-byte fields over from the stored block. Those were checked above,
    // so the comparison that follows fails on a difference in any other byte.
    for (size_t offset : {size_t(4), size_t(148), size_t(1552)})
        std::copy(stored.begin() + static_cast<long>(offset), stored.begin() + static_cast<long>(offset + 16),
                  expected.begin() + static_cast<long>(offset));
    EXPECT_EQ(stored, expected);

    // The port asks; "no" keeps the device running.
    Type("m_plineEdit_DevicePort", QStringLiteral("8100"));
    // The answer has to be queued before the save, because the question comes up while the save is
    // running.
    CModalSeam::PushAnswer(0);
    CloseNotice();
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_EQ(Writes(), (std::vector<long long>{1001}));
    ASSERT_EQ(CModalSeam::Asked().size(), 1);
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 0);
    // Declining the reboot does not undo the write: the new port is stored all the same.
    EXPECT_EQ(CBrontelBlockBuilder::U16(BrontelControl_GetConfig(kAddress, 8000, 1000, -1), 296), 8100);
}

TEST_F(DecoderConfigGeneralPagesTest, TheTypesWithTheirOwnNetworkRuleAlwaysAsk)
{
    // An address edit alone saves without a question on the default type, as the test before this
    // one shows. For these three types the same edit must ask.
    for (unsigned short type : {200, 201, 202}) {
        SCOPED_TRACE(type);
        TearDown();
        SetUp();
        PagesConfig* dialog = OpenPages(AddDeviceOnly(Device(type)));
        Visit(CDecoderConfig::PageNetwork);
        EXPECT_EQ(Child("m_pcheckBox_ObtainAuto")->isHidden(), type == 201);
        Type("m_plineEdit_IPAddress", QStringLiteral("198.51.100.91"));
        CModalSeam::PushAnswer(1);
        CloseNotice();
        BrontelControl_ClearJournal();
        // The save is run here step by step in place of ClickSaveBtn(). The order matters: the
        // fields are checked, taken over, written, and then the outcome is handled, which is where
        // the question and the notice are expected by the end.
        ASSERT_TRUE(dialog->CheckValueValid());
        dialog->SetDeviceInfo();
        dialog->SaveDeviceInfo();
        dialog->CheckSaveState();
        EXPECT_EQ(Writes(), (std::vector<long long>{1001}));
        EXPECT_EQ(CModalSeam::Asked().size(), 1);
        EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 1);
        EXPECT_EQ(Notice(), QStringLiteral("Reboot successful."));
    }
}

TEST_F(DecoderConfigGeneralPagesTest, TheNtpAndDdnsDialogsWriteOnlyTheirOwnBlocks)
{
    const int id = AddLoggedInDecoder(Device());
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageNetwork);
    // Kept to prove that the bytes which the dialog does not offer come back unchanged.
    const std::vector<uint8_t> ntpBefore = BrontelControl_GetConfig(kAddress, 8000, 224, -1);

    QString title;
    // Capturing by reference is fine because the handler runs inside the click below, while the
    // locals still exist.
    CModalSeam::PushHandler([&](QDialog* shown) {
        auto* ntp = qobject_cast<CNTPSettings*>(shown);
        EXPECT_NE(ntp, nullptr);
        // An ASSERT cannot be used in a lambda that returns a value, so a wrong dialog is reported
        // by the EXPECT and then rejected by hand.
        if (!ntp) return QVariant(QDialog::Rejected);
        title = ntp->GetTitle();
        ntp->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Enable"))->setChecked(true);
        ntp->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Server"))->setText(QStringLiteral("ntp.example"));
        ntp->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Port"))->setText(QStringLiteral("123"));
        ntp->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Time"))->setText(QStringLiteral("30"));
        // Entry 24 is the zone GMT+05:45. Its odd minutes show that hours and minutes are stored
        // apart, as 5 at offset 67 and 45 at 68.
        ntp->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Zone"))->setCurrentIndex(24);
        ntp->GetOkBtn()->click();
        return QVariant();
    });
    Child<QAbstractButton>("pNTPBtn")->click();
    EXPECT_EQ(title, QStringLiteral("NTP Settings"));
    // Confirming the dialog fills the page's own copy. The device gets it with the next save.
    EXPECT_EQ(std::string(dialog->m_struNTPCfg.szServer), "ntp.example");
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_EQ(Writes(), (std::vector<long long>{225}));
    EXPECT_EQ(Notice(), kSaved);
    const std::vector<uint8_t> ntp = BrontelControl_GetConfig(kAddress, 8000, 224, -1);
    EXPECT_EQ(CBrontelBlockBuilder::Text(ntp, 0, 64), "ntp.example");
    EXPECT_EQ(ntp[66], 1);
    EXPECT_EQ(ntp[67], 5);
    EXPECT_EQ(ntp[68], 45);
    EXPECT_EQ(ntp[69], ntpBefore[69]);
    EXPECT_TRUE(std::equal(ntp.begin() + 72, ntp.begin() + 80, ntpBefore.begin() + 72));

    CModalSeam::PushHandler([&](QDialog* shown) {
        auto* ddns = qobject_cast<CDDNSSettings*>(shown);
        EXPECT_NE(ddns, nullptr);
        if (!ddns) return QVariant(QDialog::Rejected);
        title = ddns->GetTitle();
        ddns->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_EnableDDNS"))->setChecked(true);
        ddns->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_ServerName"))->setText(QStringLiteral("ip.example"));
        ddns->GetOkBtn()->click();
        return QVariant();
    });
    Child<QAbstractButton>("pDDNSBtn")->click();
    EXPECT_EQ(title, QStringLiteral("DDNS Settings"));
    BrontelControl_ClearJournal();
    CloseNotice();
    dialog->ClickSaveBtn();
    EXPECT_EQ(Writes(), (std::vector<long long>{1011}));
    const std::vector<uint8_t> ddns = BrontelControl_GetConfig(kAddress, 8000, 1010, -1);
    EXPECT_EQ(ddns[0], 1);
    EXPECT_EQ(ddns[1], 0);
    // Behind a 4-byte head the block holds entries of 188 bytes. With byte 1 at 0 the server name
    // lands in the first entry, at 4 + 112 = 116.
    EXPECT_EQ(CBrontelBlockBuilder::Text(ddns, 4 + 112, 64), "ip.example");
}

TEST_F(DecoderConfigGeneralPagesTest, ARefusedDdnsWriteIsReportedAndTriedAgainAlone)
{
    const int id = AddLoggedInDecoder(Device());
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageNetwork);
    // The members are set directly, without the two dialogs. Two blocks are changed so that the
    // second save can show which of them is sent again.
    dialog->m_struDDNSCfg.byEnable = 1;
    dialog->m_struNTPCfg.wSyncInterval = 90;
    // The refusal is limited to one call, so the second save gets through.
    FailCommand("BRONTEL_SetDVRConfig", 1011, BRONTEL_ERR_BUSY, 1);
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    // The refused call is in the journal too, and the NTP block before it was accepted.
    EXPECT_EQ(Writes(), (std::vector<long long>{225, 1011}));
    EXPECT_EQ(Notice(), QStringLiteral("Save failed! Error item:DDNS "));
    CloseNotice();
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    // An accepted block counts as stored and is not sent again; the refused one still counts as
    // changed.
    EXPECT_EQ(Writes(), (std::vector<long long>{1011}));
    EXPECT_EQ(Notice(), kSaved);
    ASSERT_FALSE(BrontelControl_GetConfig(kAddress, 8000, 1010, -1).empty());
    EXPECT_EQ(BrontelControl_GetConfig(kAddress, 8000, 1010, -1)[0], 1);
}

TEST_F(DecoderConfigGeneralPagesTest, ACancelledDialogLeavesItsBlockAsItWas)
{
    const int id = AddLoggedInDecoder(Device());
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageNetwork);
    const char* buttons[] = {"pNTPBtn", "pDDNSBtn", "pAdvanceBtn"};
    for (const char* button : buttons) {
        SCOPED_TRACE(button);
        // Changes every line edit and flips every check box before cancelling, so a dialog that
        // passed its edits on regardless would cause a write below.
        CModalSeam::PushHandler([](QDialog* shown) {
            for (QLineEdit* field : shown->findChildren<QLineEdit*>())
                field->setText(QStringLiteral("1.1.1.1"));
            for (QCheckBox* box : shown->findChildren<QCheckBox*>())
                box->setChecked(!box->isChecked());
            static_cast<CBaseDialog*>(shown)->GetCancelBtn()->click();
            return QVariant();
        });
        Child<QAbstractButton>(button)->click();
    }
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Notice(), kSaved);
}

TEST_F(DecoderConfigGeneralPagesTest, TheAdvancedSettingsTravelInsideTheNetworkBlockWhole)
{
    const int id = AddLoggedInDecoder(Device());
    std::vector<uint8_t> dns1(144, 0x5C);
    // Eleven bytes are copied, the ten characters and the terminator. The 0x5C filling starts
    // right behind it and must not show up in the field.
    std::copy_n("192.0.2.53", 11, dns1.begin());
    PatchDevice(1000, -1, 1052, dns1);
    PagesConfig* dialog = OpenPages(id);
    Visit(CDecoderConfig::PageNetwork);

    QString shownDns;
    CModalSeam::PushHandler([&](QDialog* shown) {
        shownDns = shown->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_DNS1"))->text();
        shown->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_DNS2"))->setText(QStringLiteral("192.0.2.54"));
        shown->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_HostIP"))->setText(QStringLiteral("203.0.113.9"));
        shown->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_HostPort"))->setText(QStringLiteral("7400"));
        static_cast<CBaseDialog*>(shown)->GetOkBtn()->click();
        return QVariant();
    });
    Child<QAbstractButton>("pAdvanceBtn")->click();
    EXPECT_EQ(shownDns, QStringLiteral("192.0.2.53"));
    // Bytes the dialog does not edit come from the advanced copy too.
    std::memset(dialog->m_struNetAdvance.struDNS2.byReserved, 0x77, 128);
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_EQ(Writes(), (std::vector<long long>{1001}));
    EXPECT_EQ(Notice(), kSaved);
    const std::vector<uint8_t> written = WrittenBlock(1001);
    ASSERT_EQ(written.size(), 1956u);
    const auto* advance = reinterpret_cast<const uint8_t*>(&dialog->m_struNetAdvance);
    // The advanced copy holds three addresses of 144 bytes in a row, DNS1, DNS2 and the host. In
    // the network block the first two lie at 1052 and 1052 + 144 = 1196, but the host lies before
    // them at 900.
    EXPECT_TRUE(std::equal(advance, advance + 144, written.begin() + 1052));
    EXPECT_TRUE(std::equal(advance + 144, advance + 288, written.begin() + 1196));
    EXPECT_TRUE(std::equal(advance + 288, advance + 432, written.begin() + 900));
    // Offset 16 is the first byte behind the address text. DNS1 still has the device's filling
    // there, and DNS2 has the value set in the copy after the dialog was closed.
    EXPECT_EQ(written[1052 + 16], 0x5C);
    EXPECT_EQ(written[1196 + 16], 0x77);
    EXPECT_EQ(CBrontelBlockBuilder::Text(written, 900, 16), "203.0.113.9");
    EXPECT_EQ(CBrontelBlockBuilder::U16(written, 1048), 7400);
}

TEST_F(DecoderConfigGeneralPagesTest, TheChineseCatalogueTranslatesTheThreeDialogs)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    // Installed before the dialogs are built, so that the texts set during their construction are
    // already looked up in the catalogue.
    QCoreApplication::installTranslator(&chinese);
    {
        CNTPSettings ntp(nullptr);
        EXPECT_EQ(ntp.findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Enable"))->text(), QStringLiteral("启用NTP"));
        EXPECT_EQ(ntp.findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Zone"))->itemText(24),
                  QStringLiteral("(GMT+05:45) 加德满都"));
        EXPECT_EQ(ntp.findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Port"))->toolTip(),
                  QStringLiteral("NTP端口范围为1到65535。"));
        CDDNSSettings ddns(nullptr);
        // No page has filled these two structures here, so they are zeroed to give ShowDDNSInfo()
        // defined values.
        std::memset(&ddns.m_struDeviceCfg, 0, sizeof(ddns.m_struDeviceCfg));
        std::memset(&ddns.m_struDDNSCfg, 0, sizeof(ddns.m_struDDNSCfg));
        ddns.ShowDDNSInfo();
        EXPECT_EQ(ddns.findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Protocol"))->itemText(2),
                  QStringLiteral("花生壳"));
        EXPECT_EQ(ddns.findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_EnableDDNS"))->text(),
                  QStringLiteral("启用DDNS"));
        CNetAdvanceSettings advance(nullptr);
        EXPECT_EQ(advance.findChild<QLabel*>(QStringLiteral("label_3"))->text(), QStringLiteral("报警主机IP:"));
    }
    // The dialogs are gone by now, thanks to the inner scope. Between installing and removing
    // there are just EXPECT checks, so a wrong text still gets here.
    QCoreApplication::removeTranslator(&chinese);
}

// Pictures of the three pages and the three dialogs filled from a simulated device.
TEST_F(DecoderConfigGeneralPagesTest, ScreenshotsOfThePagesAndDialogs)
{
    QFile style(QStringLiteral(":/qss/Saltrel.qss"));
    if (style.open(QIODevice::ReadOnly)) qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    const int id = AddLoggedInDecoder(Device(28, "SN-SHOT-0024"));
    // Byte 1 selects the second entry, so the texts below are placed behind the first one, from 4
    // + 188 on.
    PatchDevice(1010, -1, 0, {1, 1});
    PatchDevice(1010, -1, 4 + 188, Bytes("operator", 32));
    PatchDevice(1010, -1, 4 + 188 + 32, Bytes("secret", 16));
    PatchDevice(1010, -1, 4 + 188 + 48, Bytes("hall.ddns.example", 64));
    PatchDevice(1010, -1, 4 + 188 + 112, Bytes("members.ddns.example", 64));
    PatchDevice(224, -1, 0, Bytes("pool.ntp.example", 64));
    PatchDevice(224, -1, 66, {1, 8, 0});
    std::vector<uint8_t> dns(16, 0);
    // Ten characters go into 16 zeroed bytes, which leaves the terminator in place.
    std::copy_n("192.0.2.53", 10, dns.begin());
    PatchDevice(1000, -1, 1052, dns);
    PagesConfig* dialog = OpenPages(id);
    dialog->SetTitle(QStringLiteral("Decoder Parameters"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QString dir = QStringLiteral(VISTREL_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    auto save = [&](QWidget* widget, const QString& name) {
        // Lets pending layout and paint events run first, so the picture shows the page that was
        // just switched to.
        QCoreApplication::processEvents();
        const QImage image = widget->grab().toImage();
        const QString path = dir + QStringLiteral("/GeneralPages_%1.png").arg(name);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    };
    const std::pair<int, const char*> pages[] = {{CDecoderConfig::PageStatus, "Status"},
                                                 {CDecoderConfig::PageGeneral, "General"},
                                                 {CDecoderConfig::PageNetwork, "Network"}};
    for (const auto& page : pages) {
        Visit(page.first);
        save(dialog, QString::fromLatin1(page.second));
    }
    const std::pair<const char*, const char*> dialogs[] = {
        {"pNTPBtn", "NTPSettings"}, {"pDDNSBtn", "DDNSSettings"}, {"pAdvanceBtn", "AdvancedSettings"}};
    for (const auto& entry : dialogs) {
        CModalSeam::PushHandler([&](QDialog* shown) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
            save(shown, QString::fromLatin1(entry.second));
            // Rejecting closes each dialog without taking anything over, so the next one still
            // shows the patched values.
            return QVariant(QDialog::Rejected);
        });
        Child<QAbstractButton>(entry.first)->click();
    }
    // The style sheet belongs to the whole application and would otherwise stay on for the tests
    // that follow.
    qApp->setStyleSheet(QString());
}

}  // namespace
