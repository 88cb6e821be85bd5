// The configuration dialog's shell against a simulated decoder: the reads of opening and of each page's first
// visit, the effective device type, the page list by device type, pages whose read failed, the save right, the
// save and its report, the reboot offer, closing with and without changes, and the keys.
#include "DecoderConfigTestSupport.h"

#include "devices/DeviceCaps.h"
#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <cstring>

namespace {

using CallList = std::vector<std::pair<long long, int>>;

const QString kNoPrivilege = QStringLiteral("Failed to save decoder, Reason:No privilege.");
const QString kSaved = QStringLiteral("Save successful.");
const QString kRebootQuestion =
    QStringLiteral("Save successful. The parameters will take effect after rebooting device, reboot now?");

class DecoderConfigTest : public DecoderConfigFixture {};

TEST_F(DecoderConfigTest, OpeningReadsTheGeneralAlarmOutputStatusAndUserBlocksAndNothingElse)
{
    // The expected list shows the order of opening: general block, alarm summary, IP output list,
    // then a record and its IP record for each present output, and at last status and users. The
    // alarm input records wait for the first visit of their page.
    CDecoderConfig* dialog = Open(AddDeviceOnly(Device()));
    // Outputs 0 and 1 are the decoder's own; 35 is IP output entry 3.
    const CallList expected = {{1100, -1}, {100, -1},  {1052, 0},  {1026, 0},  {1250, 0}, {1026, 1},
                               {1250, 1},  {1026, 35}, {1250, 35}, {1060, -1}, {1006, -1}};
    EXPECT_EQ(Calls("BRONTEL_GetDVRConfig"), expected);
    // The filtered list and the whole journal have the same length, so opening makes no SDK call
    // of any other kind.
    EXPECT_EQ(BrontelControl_Journal().size(), expected.size());
    EXPECT_EQ(dialog->GetDeviceType(), 28);
    for (int page = 0; page < CDecoderConfig::PageCount; ++page)
        EXPECT_FALSE(dialog->IsPageFailed(page)) << page;

    // Each page reads its own blocks on its first visit only.
    const std::pair<int, CallList> visits[] = {
        {CDecoderConfig::PageGeneral, {}},
        {CDecoderConfig::PageNetwork, {{1000, -1}, {1010, -1}, {224, -1}, {1012, -1}}},
        {CDecoderConfig::PageAlarm,
         {{100, -1}, {1050, 0}, {1024, 0}, {1248, 0}, {1024, 1}, {1248, 1}, {1024, 33}, {1248, 33}}},
        {CDecoderConfig::PageUser, {}},
        {CDecoderConfig::PageException, {{1034, -1}}},
        {CDecoderConfig::PageLog, {}},
        {CDecoderConfig::PageOther, {{1036, -1}}},
        {CDecoderConfig::PageStatus, {}},
    };
    // An empty list in the table means that the page needs no configuration read on its visit. The
    // alarm page reads the summary again and then only inputs; input 33 is IP input entry 1, at 32
    // + 1.
    for (const auto& visit : visits) {
        BrontelControl_ClearJournal();
        Visit(visit.first);
        EXPECT_EQ(Child<QStackedWidget>("m_pStackedWidget")->currentIndex(), visit.first);
        EXPECT_EQ(Calls("BRONTEL_GetDVRConfig"), visit.second) << visit.first;
    }
    BrontelControl_ClearJournal();
    // Going through the pages backwards visits each one a second time, and the journal must stay
    // empty.
    for (int page = CDecoderConfig::PageOther; page >= 0; --page)
        Visit(page);
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_TRUE(Notice().isEmpty());
}

TEST_F(DecoderConfigTest, AFailingGeneralReadMeansTheDialogCannotOpen)
{
    const int id = AddDeviceOnly(Device());
    FailCommand("BRONTEL_GetDVRConfig", 1100, BRONTEL_ERR_TIMEOUT);
    Open(id, false);
    // The general block is the first read and the only one the dialog cannot do without: after its
    // failure none of the alarm, status or user blocks is requested.
    EXPECT_EQ(Calls("BRONTEL_GetDVRConfig"), (CallList{{1100, -1}}));
}

// The type is derived from two sources, the type number in the general block and characters in the
// serial number. The derived type steers what is shown, while the block keeps the number read from
// the device, so that a save does not change it there.
TEST_F(DecoderConfigTest, Type255WithTheSerialMarksActsAs701AndKeepsItsOwnTypeOnTheDevice)
{
    struct Case {
        const char* serial;
        unsigned short effective;
    };
    // The two cases that stay at 255 carry the same digits 6 and 4, once swapped and once at other
    // positions, so the match depends on both order and place.
    for (const Case& c : {Case{"xxx64-0007", 701}, Case{"xxx46-0007", 255}, Case{"x6x4x-0007", 255}}) {
        SCOPED_TRACE(c.serial);
        // Each case adds a decoder at the same address, so the simulator is emptied first.
        BrontelControl_Reset();
        TestDecoderConfig* dialog = Open(AddDeviceOnly(Device(255, c.serial)));
        EXPECT_EQ(dialog->GetDeviceType(), c.effective);
        EXPECT_EQ(dialog->m_struDeviceCfg.wDeviceType, 255);
        EXPECT_EQ(Child<QListWidget>("m_pListWidget")->item(CDecoderConfig::PageLog)->isHidden(),
                  !DeviceCaps::GetInstance()->IsLogPageShown(c.effective));

        Visit(CDecoderConfig::PageGeneral);
        // A changed device number makes the general block differ from what was read; without a
        // difference there would be no write to look at.
        dialog->m_struDeviceCfg.dwDeviceNumber = 9;
        BrontelControl_ClearJournal();
        dialog->SaveDeviceInfo_General();
        const auto writes = BrontelControl_Journal("BRONTEL_SetDVRConfig");
        ASSERT_EQ(writes.size(), 1u);
        // The type is stored low byte first: 255 gives 255, 0. Had the effective type 701 (0x02BD)
        // slipped into the block, the bytes would be 189, 2.
        EXPECT_EQ(writes[0].in[138], 255);
        EXPECT_EQ(writes[0].in[139], 0);
        EXPECT_EQ(writes[0].in[36], 9);
    }
}

// Runs the same checks for type 201 and for the ordinary type 28, so that each widget is proven
// both hidden for the one and present for the other.
TEST_F(DecoderConfigTest, TheCardServerTypeHidesAlarmOtherCountsAndAlarmOutputHandling)
{
    struct Case {
        unsigned short type;
        bool cardServer;
    };
    for (const Case& c : {Case{201, true}, Case{28, false}}) {
        SCOPED_TRACE(c.type);
        BrontelControl_Reset();
        Open(AddDeviceOnly(Device(c.type)));
        auto* list = Child<QListWidget>("m_pListWidget");
        EXPECT_EQ(list->item(CDecoderConfig::PageAlarm)->isHidden(), c.cardServer);
        EXPECT_EQ(list->item(CDecoderConfig::PageOther)->isHidden(), c.cardServer);
        // The log page is left out of both checks, because its visibility is decided by the device
        // capabilities and not by this type alone.
        for (int page : {CDecoderConfig::PageStatus, CDecoderConfig::PageGeneral, CDecoderConfig::PageNetwork,
                         CDecoderConfig::PageUser, CDecoderConfig::PageException})
            EXPECT_FALSE(list->item(page)->isHidden()) << page;
        // isHidden is used instead of isVisible, because a widget on a page that is not the
        // current one is not visible even when nobody has hidden it.
        for (const char* name :
             {"label_7", "label_12", "label_9", "m_plineEdit_ChannelNumber", "m_plineEdit_AlarmInNumber",
              "m_plineEdit_AlarmOutNumber", "m_pExceptioncheckBox_Alarmout", "label_139", "line_12",
              "m_pAnalogTreeView", "m_pcheckBox_ObtainAuto"})
            EXPECT_EQ(Child(name)->isHidden(), c.cardServer) << name;
        EXPECT_FALSE(Child("label_5")->isHidden());
        EXPECT_EQ(Child("m_pcomboBox_NICType")->isEnabled(), !c.cardServer);
        EXPECT_EQ(Child("m_plineEdit_DeviceNumber")->isEnabled(), !c.cardServer);

        auto* types = Child<QComboBox>("m_pcomboBox_ExceptionType");
        QStringList texts;
        // Each entry carries its exception code as item data. The code must be used rather than
        // the row: with the address conflict left out, row 1 means code 4, otherwise code 3.
        QList<int> codes;
        for (int i = 0; i < types->count(); ++i) {
            texts << types->itemText(i);
            codes << types->itemData(i).toInt();
        }
        if (c.cardServer) {
            EXPECT_EQ(texts, (QStringList{"Network Broken", "Illegal Access"}));
            EXPECT_EQ(codes, (QList<int>{2, 4}));
        } else {
            EXPECT_EQ(texts, (QStringList{"Network Broken", "IP Address Conflict", "Illegal Access"}));
            EXPECT_EQ(codes, (QList<int>{2, 3, 4}));
        }
        EXPECT_EQ(types->currentIndex(), 0);
    }
}

// A failed page still has blocks in memory, but they do not reflect the device. Saving them would
// overwrite real settings with whatever they hold, so the page is locked and its blocks are left
// out of the save.
TEST_F(DecoderConfigTest, APageWhoseReadFailedIsDisabledWithANoticeAndNeverWritten)
{
    struct Case {
        const char* what;
        unsigned int command;
        int page;
    };
    const Case cases[] = {
        {"serial port", 1036, CDecoderConfig::PageOther},
        {"DDNS", 1010, CDecoderConfig::PageNetwork},
        {"alarm inputs", 100, CDecoderConfig::PageAlarm},
        {"exception", 1034, CDecoderConfig::PageException},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is torn down and set up by hand so that each case starts with a fresh
        // simulator and dialog; the framework does this only once for the whole test.
        TearDown();
        SetUp();
        const int id = AddLoggedInDecoder(Device());
        TestDecoderConfig* dialog = Open(id);
        // The alarm summary is read at opening too: only the page's own read fails.
        FailCommand("BRONTEL_GetDVRConfig", c.command, BRONTEL_ERR_NO_RIGHT);
        // Clears any earlier notice, so the one checked below must come from this visit.
        CloseNotice();
        Visit(c.page);
        EXPECT_TRUE(dialog->IsPageFailed(c.page));
        EXPECT_FALSE(Child<QStackedWidget>("m_pStackedWidget")->widget(c.page)->isEnabled());
        EXPECT_EQ(Notice(), QStringLiteral("The parameters of this page could not be read from the device; they "
                                           "cannot be changed."));
        // Whatever the page's blocks hold, they never reach the device.
        dialog->m_struRS232Cfg.dwWorkMode = 2;
        // The members are changed directly, past the disabled widgets, which makes the blocks
        // differ from what was read. The header of 1020 also marks the alarm input as filled, so
        // the writer would have something to send.
        dialog->m_struNetCfg.wDevicePort = 9000;
        dialog->m_struAlarmInCfg[0].dwHeader = 1020;
        BrontelControl_ClearJournal();
        CloseNotice();
        dialog->ClickSaveBtn();
        EXPECT_TRUE(Writes().empty());
        // Leaving out a failed page is no save error: with nothing to write the save reports
        // success, yet no block counts as written.
        EXPECT_EQ(Notice(), kSaved);
        EXPECT_FALSE(dialog->HasWrittenBlocks());
    }
}

// The user table and the alarm summary are read at opening, long before their pages are shown.
// Such a failure does not stop the dialog from opening; it is remembered for the page, and the
// notice appears when the page is visited.
TEST_F(DecoderConfigTest, BlocksReadAtOpeningThatFailMarkTheirPages)
{
    const int id = AddLoggedInDecoder(Device());
    // The last argument limits the rule to one failure, so only the read at opening is hit.
    FailCommand("BRONTEL_GetDVRConfig", 1006, BRONTEL_ERR_TIMEOUT, 1);
    FailCommand("BRONTEL_GetDVRConfig", 100, BRONTEL_ERR_TIMEOUT, 1);
    TestDecoderConfig* dialog = Open(id);
    EXPECT_TRUE(dialog->IsPageFailed(CDecoderConfig::PageUser));
    EXPECT_TRUE(dialog->IsPageFailed(CDecoderConfig::PageAlarm));
    EXPECT_TRUE(Notice().isEmpty());
    Visit(CDecoderConfig::PageUser);
    EXPECT_FALSE(Notice().isEmpty());
    // Without the user table the login user's right is unknown: no save.
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_EQ(Notice(), kNoPrivilege);
    // The right is judged from the table read at opening, and the save is refused before any SDK
    // call, without reading the table again.
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(DecoderConfigTest, SavingWithNoPageVisitedWritesNothing)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Notice(), kSaved);
    EXPECT_FALSE(dialog->HasWrittenBlocks());
    // A block of a page never shown is not written either.
    dialog->m_struRS232Cfg.dwBaudRate = 3;
    // The block now differs from the device, but its page has not been visited, and a page must
    // have been shown before its blocks take part in a save.
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Writes().empty());
}

// A block counts as unsaved until its write succeeds. After a failure the comparison against the
// last known device state must still show a difference, or the next save would skip it and the
// entry would be lost without a word.
TEST_F(DecoderConfigTest, AFailedWriteIsReportedByItsItemAndTriedAgainByTheNextSave)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    Visit(CDecoderConfig::PageGeneral);
    Child<QLineEdit>("m_plineEdit_DeviceNumber")->setText(QStringLiteral("1"));
    Visit(CDecoderConfig::PageOther);
    Child<QLineEdit>("m_plineEdit_DeviceName")->setText(QStringLiteral("renamed"));
    // Without a count the rule stays active until it is removed by its number, which is done
    // before the second save.
    const int rule = FailCommand("BRONTEL_SetDVRConfig", 1101, BRONTEL_ERR_BUSY);
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    // The message is built by adding each failed item's name followed by a space, hence the space
    // at the end.
    EXPECT_EQ(Notice(), QStringLiteral("Save failed! Error item:General "));
    EXPECT_EQ(Writes(), (std::vector<long long>{1101}));
    // The single write was refused, so nothing has reached the device and the dialog reports no
    // written block.
    EXPECT_FALSE(dialog->HasWrittenBlocks());

    // The serial port changes too: the failed general block is written again beside it.
    BrontelControl_RemoveFailure(rule);
    dialog->m_struRS232Cfg.dwBaudRate = 3;
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_EQ(Writes(), (std::vector<long long>{1101, 1037}));
    EXPECT_EQ(Notice(), kSaved);
    EXPECT_TRUE(dialog->HasWrittenBlocks());
    // The name is taken from the simulated device itself, at offset 4 with a length of 32, to
    // prove that the repeated write carried the entry made before the failure.
    EXPECT_EQ(CBrontelBlockBuilder::Text(BrontelControl_GetConfig(kAddress, 8000, 1100, -1), 4, 32), "renamed");

    // Each save reports only its own failures.
    FailCommand("BRONTEL_SetDVRConfig", 1037, BRONTEL_ERR_BUSY, 1);
    dialog->m_struRS232Cfg.dwBaudRate = 4;
    dialog->ClickSaveBtn();
    // The general item is no longer named, so the list of failed items is started anew with each
    // save.
    EXPECT_EQ(Notice(), QStringLiteral("Save failed! Error item:Other "));
}

// The save right is looked up by the login user's name in the user table of the device. The name
// must match in full, the first entry with that name decides, and remote right 3 of that entry
// must be set.
TEST_F(DecoderConfigTest, OnlyALoginUserTheDeviceNamesWithTheParameterRightMaySave)
{
    // Entry k of the user table: name at 4 + 792 k, remote right 3 at 4 + 792 k + 83.
    auto entry = [](int k, size_t offset) { return static_cast<size_t>(4 + 792 * k) + offset; };
    struct Case {
        const char* what;
        // Pairs of an offset in the user block and the bytes to place there. Entry 0 has its right
        // at 4 + 83 = 87; entry 3 has its name at 4 + 3 * 792 = 2380 and its right at 2463.
        std::vector<std::pair<size_t, std::vector<uint8_t>>> patches;
        bool saves;
    };
    const std::vector<uint8_t> admin = {'a', 'd', 'm', 'i', 'n', 0};
    // In the case with two entries, entry 0 is the administrator without the right and entry 3 has
    // the same name with it. The save is refused, so the search ends at the first match and does
    // not look for a better one.
    const Case cases[] = {
        {"administrator with the right", {}, true},
        {"without remote right 3", {{entry(0, 83), {0}}}, false},
        {"login user not named", {{entry(0, 0), {'o', 't', 'h', 'e', 'r', 0}}}, false},
        {"name only as a prefix", {{entry(0, 0), {'a', 'd', 'm', 'i', 'n', '2', 0}}}, false},
        {"first of two entries decides", {{entry(0, 83), {0}}, {entry(3, 0), admin}, {entry(3, 83), {1}}}, false},
        {"a later entry has the right", {{entry(0, 0), {'x', 0}}, {entry(5, 0), admin}, {entry(5, 83), {1}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int id = AddLoggedInDecoder(Device());
        // The table is patched before the dialog opens, since it is read then and later changes on
        // the device would not be noticed.
        for (const auto& patch : c.patches)
            PatchDevice(1006, -1, patch.first, patch.second);
        TestDecoderConfig* dialog = Open(id);
        Visit(CDecoderConfig::PageOther);
        // One changed block gives the save something to write, so that a permitted save differs
        // from a refused one in the writes too.
        dialog->m_struRS232Cfg.dwBaudRate = 2;
        BrontelControl_ClearJournal();
        dialog->ClickSaveBtn();
        EXPECT_EQ(Notice(), c.saves ? kSaved : kNoPrivilege);
        EXPECT_EQ(Writes(), c.saves ? std::vector<long long>{1037} : std::vector<long long>{});
    }
}

// Three ways a save can end apart from success: the device refuses the write, the login has no
// decoder any more, or there is no login id. The first two give different notices and the last
// gives none.
TEST_F(DecoderConfigTest, TheDevicesOwnRefusalAndALostLoginAreReported)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    Visit(CDecoderConfig::PageOther);
    dialog->m_struRS232Cfg.dwBaudRate = 2;
    FailCommand("BRONTEL_SetDVRConfig", 1037, BRONTEL_ERR_NO_RIGHT, 1);
    dialog->ClickSaveBtn();
    // A refusal by the device with the "no right" error gives the same notice as the dialog's own
    // right check, and not the list of failed items.
    EXPECT_EQ(Notice(), kNoPrivilege);
    EXPECT_FALSE(dialog->HasWrittenBlocks());

    // The decoder logged out meanwhile: its login id finds no decoder.
    m_decoder->Logout();
    BrontelControl_ClearJournal();
    dialog->ClickSaveBtn();
    EXPECT_EQ(Notice(), QStringLiteral("Save failed, Reason:User ID is error."));
    EXPECT_TRUE(BrontelControl_Journal().empty());

    // No login id: nothing at all.
    CloseNotice();
    // A login id of -1 makes the save return silently, before the decoder is looked up; the notice
    // was closed just above so that an old one cannot be mistaken for a new one.
    dialog->m_lUserID = -1;
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Notice().isEmpty());
}

// The checks cover the three visited pages together and run before the first write. One bad entry
// therefore stops the whole save, including blocks that are fine, and the device is never left
// with half of the entries.
TEST_F(DecoderConfigTest, TheEntriesOfVisitedPagesAreCheckedBeforeAnyWrite)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    Visit(CDecoderConfig::PageGeneral);
    Visit(CDecoderConfig::PageNetwork);
    Visit(CDecoderConfig::PageAlarm);
    dialog->m_struDeviceCfg.dwDeviceNumber = 5;
    struct Field {
        const char* name;
        const char* text;
    };
    const Field valid[] = {{"m_plineEdit_DeviceName", "hall"},
                           {"m_plineEdit_DeviceNumber", "12"},
                           {"m_plineEdit_IPAddress", "198.51.100.70"},
                           {"m_plineEdit_DevicePort", "8000"},
                           {"m_plineEdit_Mask", ""},
                           {"m_plineEdit_Gateway", "0.0.0.0"},
                           {"m_plineEdit_AlarmInName", "door"}};
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // Several values lie just outside a limit: 256 is one above the largest device number, 1999
    // one below the smallest port. The address ending in 0, the mask with a gap in its ones and
    // the gateway with two parts are refused by form.
    const Case cases[] = {
        {"m_plineEdit_DeviceName", "hall's", "Device name cannot contain the following symbol (')."},
        {"m_plineEdit_DeviceNumber", "", "Device No. ranges is 1-255."},
        {"m_plineEdit_DeviceNumber", "256", "Device No. ranges is 1-255."},
        {"m_plineEdit_IPAddress", "198.51.100.0", "IP address is not correct."},
        {"m_plineEdit_DevicePort", "1999", "Device port ranges is 2000-65535."},
        {"m_plineEdit_Mask", "255.0.255.0", "Subnet mask address is not correct."},
        {"m_plineEdit_Gateway", "10.1", "Default gateway is not correct."},
        {"m_plineEdit_AlarmInName", "o'clock", "Alarm name cannot contain the following symbol (')."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The other fields are put back to valid entries first, so that the message can only come
        // from the one field under test and not from the case before.
        for (const Field& field : valid)
            Child<QLineEdit>(field.name)->setText(QString::fromUtf8(field.text));
        Child<QLineEdit>(c.field)->setText(QString::fromUtf8(c.text));
        BrontelControl_ClearJournal();
        dialog->ClickSaveBtn();
        EXPECT_EQ(Notice(), QString::fromUtf8(c.message));
        EXPECT_TRUE(Writes().empty());
    }
    for (const Field& field : valid)
        Child<QLineEdit>(field.name)->setText(QString::fromUtf8(field.text));
    dialog->ClickSaveBtn();
    // The general and network blocks (the mask and gateway changed), then only the alarm page's records.
    const std::vector<long long> writes = Writes();
    // The size is asserted first because the next line takes the first two elements, which would
    // be undefined on a shorter list.
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(std::vector<long long>(writes.begin(), writes.begin() + 2), (std::vector<long long>{1101, 1001}));
    for (size_t i = 2; i < writes.size(); ++i)
        EXPECT_TRUE(writes[i] == 1025 || writes[i] == 1027) << writes[i];
    EXPECT_EQ(Notice(), kSaved);
}

// Whether a reboot is offered depends on what changed and on the device type: a new port needs one
// on type 28, a new address alone does not, but on type 200 it does.
TEST_F(DecoderConfigTest, ASaveThatNeedsARebootOffersIt)
{
    struct Case {
        const char* what;
        unsigned short type;
        bool port;  // else the address
        // The answer handed to the question: 1 stands for yes, 0 for no.
        int answer;
        bool rebootRefused;
        bool question;
        const char* notice;
        int reboots;
    };
    // Answering no leaves the notice empty, because the question already says that the save
    // succeeded. A refused reboot is reported and the device's reboot counter stays at 0.
    const Case cases[] = {
        {"port, yes", 28, true, 1, false, true, "Reboot successful.", 1},
        {"port, refused", 28, true, 1, true, true, "Reboot failed!", 0},
        {"port, no", 28, true, 0, false, true, "", 0},
        {"address alone", 28, false, 1, false, false, "Save successful.", 0},
        {"address on type 200", 200, false, 1, false, true, "Reboot successful.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int id = AddDeviceOnly(Device(c.type));
        // Saving needs the decoder manager's decoder for this login; type 200 is opened without it.
        TestDecoderConfig* dialog = Open(id);
        Visit(CDecoderConfig::PageNetwork);
        if (c.port)
            dialog->m_struNetCfg.wDevicePort = 8100;
        else
            std::strcpy(dialog->m_struNetCfg.struIPAddress.szIPv4, "198.51.100.71");
        if (c.rebootRefused) BrontelControl_FailNext("BRONTEL_RebootDVR", BRONTEL_ERR_NO_RIGHT, 1);
        // The answer is queued before the save, even for the case in which no question is
        // expected; the clearing after the checks drops it again, so that it cannot answer a
        // question in the next case.
        CModalSeam::PushAnswer(c.answer);
        CloseNotice();
        // Writing and reporting are two steps: the first sends the changed blocks and notes
        // whether a reboot is needed, the second turns that into a notice or a question. They must
        // run in this order.
        dialog->SaveDeviceInfo();
        dialog->CheckSaveState();
        EXPECT_EQ(CModalSeam::Asked().size(), c.question ? 1 : 0);
        EXPECT_EQ(Notice(), QString::fromUtf8(c.notice));
        EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), c.reboots);
        CModalSeam::Clear();
        // The need is answered once.
        CloseNotice();
        // A second report without a new save gives only the plain success notice, whatever the
        // answer was and whether or not the reboot worked. The need is cleared once it has been
        // asked.
        dialog->CheckSaveState();
        EXPECT_EQ(Notice(), kSaved);
    }
}

// The same dialog is closed three times: unchanged, changed with "no", and changed with "yes".
// Each time it finishes with Accepted, so the caller cannot tell from the result whether anything
// was saved; HasWrittenBlocks tells that.
TEST_F(DecoderConfigTest, ClosingAsksOnlyWhenABlockChangedAndAlwaysAccepts)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    QSignalSpy finished(dialog, &QDialog::finished);
    dialog->OnClose();
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);

    // A change and "no": nothing written, accepted.
    Visit(CDecoderConfig::PageOther);
    dialog->m_struRS232Cfg.dwBaudRate = 1;
    QString title, text;
    // The handler stands in for the user: it takes title and text from the question while that is
    // open, then returns 0 for "no".
    CModalSeam::PushHandler([&](QDialog* question) {
        title = static_cast<CBaseDialog*>(question)->GetTitle();
        text = question->findChild<QTextBrowser*>()->toPlainText();
        return QVariant(0);
    });
    BrontelControl_ClearJournal();
    dialog->OnClose();
    EXPECT_EQ(CModalSeam::Asked().size(), 1);
    EXPECT_EQ(title, QStringLiteral("Information"));
    EXPECT_EQ(text, QStringLiteral("Do you want to save the modified settings?"));
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(finished.count(), 2);

    // "Yes": saved, then accepted.
    CModalSeam::Clear();
    // Saying "no" did not undo the change in the block, so closing once more asks again; this time
    // the answer is yes.
    CModalSeam::PushAnswer(1);
    dialog->OnClose();
    EXPECT_EQ(Writes(), (std::vector<long long>{1037}));
    EXPECT_EQ(Notice(), kSaved);
    EXPECT_EQ(finished.count(), 3);
    EXPECT_TRUE(dialog->HasWrittenBlocks());
}

// Answering yes promises a save. When the entry check or the right check refuses it, the dialog
// must stay open, or the user's changes would be lost.
TEST_F(DecoderConfigTest, ASaveOnClosingThatCannotGoAheadKeepsTheDialogOpen)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    QSignalSpy finished(dialog, &QDialog::finished);
    Visit(CDecoderConfig::PageGeneral);
    Child<QLineEdit>("m_plineEdit_DeviceNumber")->setText(QString());  // an empty number: the check fails
    CModalSeam::PushAnswer(1);
    dialog->OnClose();
    EXPECT_EQ(Notice(), QStringLiteral("Device No. ranges is 1-255."));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(Writes().empty());

    // The same right check as the Save button.
    Child<QLineEdit>("m_plineEdit_DeviceNumber")->setText(QStringLiteral("3"));
    // Offset 87 is remote right 3 of the first user entry. The dialog that is already open has
    // read the table, so a second one is opened to pick up the missing right.
    PatchDevice(1006, -1, 4 + 83, {0});
    TestDecoderConfig* second = Open(m_decoder->GetUserID());
    QSignalSpy secondFinished(second, &QDialog::finished);
    Visit(CDecoderConfig::PageOther);
    second->m_struRS232Cfg.dwBaudRate = 1;
    CModalSeam::PushAnswer(1);
    second->OnClose();
    EXPECT_EQ(Notice(), kNoPrivilege);
    EXPECT_EQ(secondFinished.count(), 0);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(DecoderConfigTest, ReturnEnterAndSelectSaveAndEscapeDoesNothing)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    QSignalSpy finished(dialog, &QDialog::finished);
    // Nothing was changed, so each key leads to a save without writes and its success notice.
    // Closing the notice before each key keeps one key's result from passing for the next.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        CloseNotice();
        QTest::keyClick(dialog, key);
        EXPECT_EQ(Notice(), kSaved) << key;
    }
    CloseNotice();
    // By default a QDialog rejects itself on Escape, which would emit finished; the count of 0
    // shows that this dialog swallows the key.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(Notice().isEmpty());
    EXPECT_EQ(finished.count(), 0);
    // The close button closes through the dialog's own slot.
    Child<QPushButton>("m_pSaveBtn")->click();
    EXPECT_EQ(Notice(), kSaved);
    // With no change there is no question, so one click on the close button gives one finished
    // signal.
    dialog->GetCloseBtn()->click();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(DecoderConfigTest, TheItemEnterSlotIsPublicAndDoesNothing)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    const QMetaObject* meta = dialog->metaObject();
    // The lookup goes by the exact signature text and gives -1 when there is no such slot, so
    // renaming the slot or changing its parameter type fails here instead of when a connection is
    // made at run time.
    const int slot = meta->indexOfSlot("OnItemEnter(QListWidgetItem*)");
    ASSERT_GE(slot, 0);
    EXPECT_EQ(meta->method(slot).methodType(), QMetaMethod::Slot);
    EXPECT_EQ(meta->method(slot).access(), QMetaMethod::Public);

    BrontelControl_ClearJournal();
    auto* pages = Child<QListWidget>("m_pListWidget");
    QListWidgetItem* network = pages->item(CDecoderConfig::PageNetwork);
    // Entering a row of the page list loads nothing, and neither does the slot itself.
    emit pages->itemEntered(network);
    EXPECT_TRUE(QMetaObject::invokeMethod(dialog, "OnItemEnter", Q_ARG(QListWidgetItem*, network)));
    // The slot must also accept a null item, which means that it may not look into it.
    dialog->OnItemEnter(nullptr);
    EXPECT_TRUE(BrontelControl_Journal().empty());
    // The dialog opens on the status page and has to stay there: only a change of the current row
    // loads a page, not the pointer entering one.
    EXPECT_EQ(pages->currentRow(), CDecoderConfig::PageStatus);
    EXPECT_EQ(Child<QStackedWidget>("m_pStackedWidget")->currentIndex(), CDecoderConfig::PageStatus);
    EXPECT_TRUE(Notice().isEmpty());
}

// The alarm outputs are one item in the report but several writes. Output 0 is stored before
// output 1 is refused, so the save fails as a whole and yet the device has changed, which
// HasWrittenBlocks must say.
TEST_F(DecoderConfigTest, APartialAlarmWriteCountsAsAWrittenBlock)
{
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(Device()));
    Visit(CDecoderConfig::PageAlarm);
    dialog->m_struAlarmOutCfg[0].dwDelay = 3;
    dialog->m_struAlarmOutCfg[1].dwDelay = 3;
    BrontelFailure rule;
    rule.function = "BRONTEL_SetDVRConfig";
    rule.command = 1027;
    rule.channel = 1;
    rule.error = BRONTEL_ERR_BUSY;
    BrontelControl_InjectFailure(rule);
    dialog->ClickSaveBtn();
    EXPECT_EQ(Notice(), QStringLiteral("Save failed! Error item:Alarm Out "));
    // The list ends with the refused channel 1; the records behind it are not sent.
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig"), (CallList{{1027, 0}, {1027, 1}}));
    EXPECT_TRUE(dialog->HasWrittenBlocks());
}

// Modify is available for whichever row is selected, while remove needs the manage right and a row
// other than the first, which holds the administrator here.
TEST_F(DecoderConfigTest, TheUserSelectionEnablesModifyAndRemoveByTheUserRight)
{
    TestDecoderConfig* dialog = Open(AddDeviceOnly(Device()));
    auto* view = Child<CTableView>("m_pUserTreeView");
    for (const char* name : {"admin", "guest"}) {
        const int row = view->InsertRow();
        view->SetItemText(row, 0, QString::fromLatin1(name));
    }
    auto* modify = Child<QPushButton>("m_pUserModifyBtn");
    auto* remove = Child<QPushButton>("m_pUserRemoveBtn");
    struct Case {
        bool manage;
        int row;
        bool removable;
    };
    for (const Case& c : {Case{true, 0, false}, Case{true, 1, true}, Case{false, 1, false}, Case{false, 0, false}}) {
        dialog->m_bUserManage = c.manage;
        // Modify is switched off by hand before each selection, so it can only be on afterwards if
        // the selection handler has enabled it.
        modify->setEnabled(false);
        // The second and third case select the same row. Clearing the selection first makes it
        // change again, so the handler runs and sees the new right.
        view->selectionModel()->clearSelection();
        view->selectionModel()->setCurrentIndex(view->GetModelIndex(c.row, 0, QModelIndex()),
                                                QItemSelectionModel::ClearAndSelect);
        EXPECT_TRUE(modify->isEnabled()) << c.manage << c.row;
        EXPECT_EQ(remove->isEnabled(), c.removable) << c.manage << c.row;
    }
}

}  // namespace
