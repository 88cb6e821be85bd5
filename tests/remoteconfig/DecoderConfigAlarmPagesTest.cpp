// The Alarm, Exception and Other (serial port) pages of the configuration dialog against a simulated decoder: what
// each page lists and shows, which edits reach which records, what a save writes and when it asks to reboot.
#include "DecoderConfigTestSupport.h"

#include "remoteconfig/CAlarmAction.h"
#include "widgets/CPushButton.h"
#include "widgets/CScheduleComBoBox.h"
#include "widgets/CTableView.h"
#include "widgets/PublicControlFunc.h"
#include "widgets/ScheduleWidget.h"

#include <CBrontelBlockBuilder.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>

namespace {

using CallList = std::vector<std::pair<long long, int>>;
using Bytes = std::vector<uint8_t>;

const QString kSaved = QStringLiteral("Save successful.");

constexpr size_t kExceptionRecord = 4;  // record t at 4 + 100 t
constexpr size_t kExceptionRecordSize = 100;

uint32_t U32(const Bytes& block, size_t at)
{
    return static_cast<uint32_t>(block[at]) | static_cast<uint32_t>(block[at + 1]) << 8 |
           static_cast<uint32_t>(block[at + 2]) << 16 | static_cast<uint32_t>(block[at + 3]) << 24;
}

Bytes LE32(uint32_t value)
{
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

QStringList Items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QStringList Rows(const CTableView* view)
{
    QStringList texts;
    for (int row = 0; row < view->GetRowCount(); ++row)
        texts << view->GetItemText(row, 0);
    return texts;
}

bool RowChecked(const CTableView* view, int row)
{
    return view->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

class AlarmPagesTest : public DecoderConfigFixture {
protected:
    // 4 analog alarm inputs and outputs; IP input 32 (device 1, its input 1), IP input 37 (device 2, input 3);
    // IP outputs 32 and 33 (device 1, its outputs 1 and 2).
    static BrontelDecoderDesc AlarmDevice(uint16_t type = 28)
    {
        BrontelDecoderDesc desc = Device(type);
        desc.remoteConfig.alarmInputs = 4;
        desc.remoteConfig.alarmOutputs = 4;
        desc.remoteConfig.ipAlarmInputs = {{0, 1, 1}, {5, 2, 3}};
        desc.remoteConfig.ipAlarmOutputs = {{0, 1, 1}, {1, 1, 2}};
        return desc;
    }

    TestDecoderConfig* OpenOn(int page, const BrontelDecoderDesc& desc)
    {
        TestDecoderConfig* dialog = Open(AddLoggedInDecoder(desc));
        Visit(page);
        EXPECT_TRUE(Notice().isEmpty());
        return dialog;
    }

    // Saves; the reboot question, when asked, is answered no. Returns whether it was asked.
    bool Save()
    {
        CModalSeam::Clear();
        CModalSeam::PushAnswer(0);
        CloseNotice();
        BrontelControl_ClearJournal();
        m_dialog->ClickSaveBtn();
        const bool asked = CModalSeam::PendingAnswers() == 0;
        CModalSeam::Clear();
        return asked;
    }

    static Bytes Stored(unsigned int command, int channel = -1)
    {
        return BrontelControl_GetConfig(kAddress, 8000, command, channel);
    }
};

// ---- Exception page -----------------------------------------------------------------------------------------------

TEST_F(AlarmPagesTest, TheExceptionPageListsEachOutputAndMapsRowsToTheOutputTheyName)
{
    TestDecoderConfig* dialog = OpenOn(CDecoderConfig::PageException, AlarmDevice());
    auto* view = Child<CTableView>("m_pAnalogTreeView");
    EXPECT_EQ(Rows(view), (QStringList{"Analog AlarmOut 01", "Analog AlarmOut 02", "Analog AlarmOut 03",
                                       "Analog AlarmOut 04", "IP AlarmOut 01", "IP AlarmOut 02"}));
    auto* types = Child<QComboBox>("m_pcomboBox_ExceptionType");
    EXPECT_EQ(Items(types), (QStringList{"Network Broken", "IP Address Conflict", "Illegal Access"}));
    EXPECT_EQ(types->currentData().toInt(), 2);

    // "Network Broken": trigger outputs, the fifth row is output 32.
    Child<QCheckBox>("m_pExceptioncheckBox_Alarmout")->setChecked(true);
    EXPECT_TRUE(view->isEnabled());
    view->SetItemCheckState(4, 0, true);
    view->SetItemCheckState(1, 0, true);
    // "Illegal Access": audio only; unticking the output box disables the rows but keeps what they hold.
    types->setCurrentIndex(2);
    EXPECT_FALSE(RowChecked(view, 4));
    Child<QCheckBox>("m_pExceptioncheckBox_Audio")->setChecked(true);
    view->SetItemCheckState(5, 0, true);
    EXPECT_FALSE(view->isEnabled());
    // Back to the first type: its edits are still there.
    types->setCurrentIndex(0);
    EXPECT_TRUE(Child<QCheckBox>("m_pExceptioncheckBox_Alarmout")->isChecked());
    EXPECT_TRUE(RowChecked(view, 4));
    EXPECT_TRUE(RowChecked(view, 1));
    EXPECT_FALSE(RowChecked(view, 0));

    EXPECT_FALSE(Save());
    EXPECT_EQ(Notice(), kSaved);
    EXPECT_EQ(Writes(), (std::vector<long long>{1035}));
    const Bytes block = Stored(1034);
    const size_t broken = kExceptionRecord + kExceptionRecordSize * 2;
    const size_t illegal = kExceptionRecord + kExceptionRecordSize * 4;
    EXPECT_EQ(U32(block, broken), 1u << 3);
    for (size_t out = 0; out < 96; ++out)
        EXPECT_EQ(block[broken + 4 + out], (out == 1 || out == 32) ? 1 : 0) << out;
    EXPECT_EQ(U32(block, illegal), 1u << 1);
    for (size_t out = 0; out < 96; ++out)
        EXPECT_EQ(block[illegal + 4 + out], out == 33 ? 1 : 0) << out;
    // A type never shown keeps its record.
    EXPECT_EQ(U32(block, kExceptionRecord + kExceptionRecordSize * 3), 0u);
    EXPECT_EQ(dialog->GetDeviceType(), 28);
}

TEST_F(AlarmPagesTest, UploadToCenterIsDisabledForBrokenNetworkAndAddressConflictButKeepsItsBit)
{
    const size_t conflict = kExceptionRecord + kExceptionRecordSize * 3;
    BrontelDecoderDesc desc = AlarmDevice();
    // "IP Address Conflict" uploads to the centre; bits 0 and 5 to 8 belong to the device.
    desc.remoteConfig.blocks.push_back({1034, -1, conflict, LE32(1u << 2 | 1u << 0 | 0x1E0u)});
    OpenOn(CDecoderConfig::PageException, desc);
    auto* types = Child<QComboBox>("m_pcomboBox_ExceptionType");
    auto* upload = Child<QCheckBox>("m_pExceptioncheckBox_Upcenter");
    struct Case {
        int index;
        bool enabled;
        bool checked;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{2, true, false}}) {
        types->setCurrentIndex(c.index);
        EXPECT_EQ(upload->isEnabled(), c.enabled) << c.index;
        EXPECT_EQ(upload->isChecked(), c.checked) << c.index;
    }

    // Showing every type and saving changes nothing.
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Notice(), kSaved);

    // An edit of that type writes the boxes' bits and keeps the device's own.
    types->setCurrentIndex(1);
    Child<QCheckBox>("m_pExceptioncheckBox_Audio")->setChecked(true);
    Save();
    EXPECT_EQ(Writes(), (std::vector<long long>{1035}));
    EXPECT_EQ(U32(Stored(1034), conflict), 1u << 1 | 1u << 2 | 1u << 0 | 0x1E0u);
}

// ---- Other page: the serial port ----------------------------------------------------------------------------------

TEST_F(AlarmPagesTest, TheSerialPortShowsTheDeviceCodesAndOnlyAWorkingModeChangeAsksToReboot)
{
    OpenOn(CDecoderConfig::PageOther, AlarmDevice());
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_bps")->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_Databits")->currentText(), QStringLiteral("8"));
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_Stopbits")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_Parity")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_FlowControl")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_Model")->currentText(), QStringLiteral("Control Panel"));

    // The baud rate alone: written, no question.
    Child<QComboBox>("m_pcomboBox_bps")->setCurrentIndex(14);
    EXPECT_FALSE(Save());
    EXPECT_EQ(Notice(), kSaved);
    EXPECT_EQ(Writes(), (std::vector<long long>{1037}));
    EXPECT_EQ(U32(Stored(1036), 4), 14u);

    // The working mode: the reboot question after the write.
    Child<QComboBox>("m_pcomboBox_Model")->setCurrentIndex(1);
    Child<QComboBox>("m_pcomboBox_Parity")->setCurrentIndex(2);
    EXPECT_TRUE(Save());
    EXPECT_EQ(Writes(), (std::vector<long long>{1037}));
    const Bytes block = Stored(1036);
    EXPECT_EQ(U32(block, 12), 2u);
    EXPECT_EQ(block[10], 2);
    EXPECT_EQ(U32(block, 4), 14u);

    // Nothing changed since: nothing written.
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Writes().empty());
}

TEST_F(AlarmPagesTest, ASerialCodeNoItemShowsStaysAsTheDeviceHasIt)
{
    BrontelDecoderDesc desc = AlarmDevice();
    desc.remoteConfig.blocks.push_back({1036, -1, 4, LE32(20)});
    desc.remoteConfig.blocks.push_back({1036, -1, 12, LE32(7)});
    OpenOn(CDecoderConfig::PageOther, desc);
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_bps")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_Model")->currentIndex(), -1);
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Writes().empty());

    Child<QComboBox>("m_pcomboBox_Stopbits")->setCurrentIndex(1);
    EXPECT_FALSE(Save());
    const Bytes block = Stored(1036);
    EXPECT_EQ(U32(block, 4), 20u);
    EXPECT_EQ(U32(block, 12), 7u);
    EXPECT_EQ(block[9], 1);
}

// ---- Alarm page ---------------------------------------------------------------------------------------------------

TEST_F(AlarmPagesTest, TheAlarmSelectorsListAnalogAndIPAlarmsWithWhereTheyAre)
{
    BrontelDecoderDesc desc = AlarmDevice();
    // IP device 2 feeds no IP channel: its input has an empty text.
    desc.remoteConfig.blocks.push_back({1060, -1, 9508 + 36 * 1 + 1, {0}});
    OpenOn(CDecoderConfig::PageAlarm, desc);
    auto* inputs = Child<QComboBox>("m_pcomboBox_AlarmIn");
    auto* outputs = Child<QComboBox>("m_pcomboBox_AlarmOut");
    EXPECT_EQ(Items(inputs), (QStringList{"A<-1", "A<-2", "A<-3", "A<-4", "D1<-1", ""}));
    EXPECT_EQ(inputs->itemData(4).toInt(), 32);
    EXPECT_EQ(inputs->itemData(5).toInt(), 37);
    EXPECT_EQ(Items(outputs), (QStringList{"A->1", "A->2", "A->3", "A->4", "D1->1", "D1->2"}));
    EXPECT_EQ(outputs->itemData(5).toInt(), 33);

    auto* address = Child<QLineEdit>("m_plineEdit_AlarmInIP");
    auto* name = Child<QLineEdit>("m_plineEdit_AlarmInName");
    EXPECT_EQ(address->text(), QStringLiteral("Local"));
    EXPECT_EQ(name->text(), QStringLiteral("Alarm input 1"));
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_AlarmInStatus")->currentText(), QStringLiteral("NO"));
    EXPECT_FALSE(Child<QCheckBox>("m_pcheckBox_AlarmInEnable")->isChecked());
    EXPECT_FALSE(Child<QComboBox>("m_pComboboxAlarmInSchedule")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("m_ppushButton_AlarmInActionSet")->isEnabled());
    // An empty schedule equals the first empty template.
    EXPECT_EQ(Items(Child<QComboBox>("m_pComboboxAlarmInSchedule")), QStringList{"Template01"});
    inputs->setCurrentIndex(4);
    EXPECT_EQ(address->text(), QStringLiteral("192.0.2.1"));
    EXPECT_EQ(name->text(), QStringLiteral("Alarm input 33"));
    inputs->setCurrentIndex(5);
    EXPECT_EQ(address->text(), QStringLiteral("192.0.2.2"));

    auto* outAddress = Child<QLineEdit>("m_plineEdit_AlarmOutIP");
    EXPECT_EQ(outAddress->text(), QStringLiteral("Local"));
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_AlarmOutDelay")->currentText(), QStringLiteral("5s"));
    outputs->setCurrentIndex(4);
    EXPECT_EQ(outAddress->text(), QStringLiteral("192.0.2.1"));

    // Looking at every input and output changes nothing.
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Notice(), kSaved);
}

TEST_F(AlarmPagesTest, EditsStayWithTheirInputAndAContactTypeChangeAsksToReboot)
{
    TestDecoderConfig* dialog = OpenOn(CDecoderConfig::PageAlarm, AlarmDevice());
    auto* inputs = Child<QComboBox>("m_pcomboBox_AlarmIn");
    auto* name = Child<QLineEdit>("m_plineEdit_AlarmInName");
    auto* status = Child<QComboBox>("m_pcomboBox_AlarmInStatus");
    auto* enable = Child<QCheckBox>("m_pcheckBox_AlarmInEnable");

    name->setText(QStringLiteral("  front door  "));
    enable->setChecked(true);
    EXPECT_TRUE(Child<QComboBox>("m_pComboboxAlarmInSchedule")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("m_ppushButton_AlarmInActionSet")->isEnabled());
    inputs->setCurrentIndex(1);
    EXPECT_EQ(name->text(), QStringLiteral("Alarm input 2"));
    EXPECT_FALSE(enable->isChecked());
    name->setText(QStringLiteral("back door"));
    inputs->setCurrentIndex(0);
    EXPECT_EQ(name->text(), QStringLiteral("front door"));
    EXPECT_TRUE(enable->isChecked());
    inputs->setCurrentIndex(1);
    EXPECT_EQ(name->text(), QStringLiteral("back door"));

    // Names alone: no question; every listed input is written in number order.
    EXPECT_FALSE(Save());
    EXPECT_EQ(Notice(), kSaved);
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig"),
              (CallList{{1025, 0}, {1025, 1}, {1025, 2}, {1025, 3}, {1025, 32}, {1025, 37}}));
    EXPECT_EQ(CBrontelBlockBuilder::Text(Stored(1024, 0), 4, 32), "front door");
    EXPECT_EQ(Stored(1024, 0)[37], 1);
    EXPECT_EQ(CBrontelBlockBuilder::Text(Stored(1024, 1), 4, 32), "back door");

    // "NC" on the shown input: written, then the reboot question.
    status->setCurrentIndex(1);
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(1024, 1)[36], 1);
    EXPECT_EQ(dialog->m_struAlarmInCfg[1].byAlarmType, 1);
}

TEST_F(AlarmPagesTest, AnApostropheInANameLeftOnAnotherInputIsRefused)
{
    OpenOn(CDecoderConfig::PageAlarm, AlarmDevice());
    Child<QLineEdit>("m_plineEdit_AlarmInName")->setText(QStringLiteral("it's"));
    Child<QComboBox>("m_pcomboBox_AlarmIn")->setCurrentIndex(1);

    Save();
    EXPECT_EQ(Notice(), QStringLiteral("Alarm name cannot contain the following symbol (')."));
    EXPECT_TRUE(Calls("BRONTEL_SetDVRConfig").empty());
    EXPECT_EQ(CBrontelBlockBuilder::Text(Stored(1024, 0), 4, 32), "Alarm input 1");
}

TEST_F(AlarmPagesTest, ANameIsCutAtACharacterBoundaryOfThirtyTwoBytes)
{
    OpenOn(CDecoderConfig::PageAlarm, AlarmDevice());
    auto* name = Child<QLineEdit>("m_plineEdit_AlarmInName");
    // 31 ASCII bytes and a character of more than one byte: the character does not fit.
    const QString text = QString(31, QLatin1Char('a')) + QChar(0x00E9);
    name->setText(text);
    const std::string encoded = PublicControlFunc::QStringToMultiByte(text, false);
    ASSERT_GT(encoded.size(), 32u);
    EXPECT_FALSE(Save());
    EXPECT_EQ(CBrontelBlockBuilder::Text(Stored(1024, 0), 4, 32), std::string(31, 'a'));
    EXPECT_EQ(Stored(1024, 0)[4 + 31], 0);

    // A name of exactly 32 bytes fills the field and shows whole.
    name->setText(QString(32, QLatin1Char('b')));
    Save();
    EXPECT_EQ(CBrontelBlockBuilder::Text(Stored(1024, 0), 4, 32), std::string(32, 'b'));
    Child<QComboBox>("m_pcomboBox_AlarmIn")->setCurrentIndex(1);
    Child<QComboBox>("m_pcomboBox_AlarmIn")->setCurrentIndex(0);
    EXPECT_EQ(name->text(), QString(32, QLatin1Char('b')));
}

TEST_F(AlarmPagesTest, AChangedDelayWritesTheOutputsOnly)
{
    OpenOn(CDecoderConfig::PageAlarm, AlarmDevice());
    auto* outputs = Child<QComboBox>("m_pcomboBox_AlarmOut");
    outputs->setCurrentIndex(5);
    Child<QComboBox>("m_pcomboBox_AlarmOutDelay")->setCurrentIndex(7);
    outputs->setCurrentIndex(0);
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_AlarmOutDelay")->currentText(), QStringLiteral("5s"));
    EXPECT_FALSE(Save());
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig"),
              (CallList{{1027, 0}, {1027, 1}, {1027, 2}, {1027, 3}, {1027, 32}, {1027, 33}}));
    EXPECT_EQ(U32(Stored(1026, 33), 36), 7u);
    EXPECT_EQ(Notice(), kSaved);
}

TEST_F(AlarmPagesTest, SchedulesMatchTheirTemplateAndAnEndOfDayStopGoesBackAs24)
{
    BrontelDecoderDesc desc = AlarmDevice();
    // Input 0: Monday to Friday, the whole day: the business-day template.
    for (size_t day = 0; day < 5; ++day)
        desc.remoteConfig.blocks.push_back({1024, 0, 140 + 32 * day, {0, 0, 24, 0}});
    // Input 1: Monday 08:00 to the end of the day (any stop minute) and 02:00 to 06:15.
    desc.remoteConfig.blocks.push_back({1024, 1, 140, {8, 0, 24, 30, 2, 0, 6, 15}});
    OpenOn(CDecoderConfig::PageAlarm, desc);
    auto* inputs = Child<QComboBox>("m_pcomboBox_AlarmIn");
    auto* schedule = Child<CScheduleComBoBox>("m_pComboboxAlarmInSchedule");
    EXPECT_EQ(Items(schedule), QStringList{"Business Day"});
    inputs->setCurrentIndex(1);
    EXPECT_EQ(Items(schedule), QStringList{"Custom"});

    // The editor gets the week with 23:59:59 for the end of the day; the operator adds Tuesday 20:00 to the end
    // of the day, which OK writes as 24:00.
    ScheduleWeek given;
    CModalSeam::PushHandler([&](QDialog* editor) {
        auto* widget = static_cast<ScheduleWidget*>(editor);
        given = widget->GetSchedule();
        ScheduleWeek edited = given;
        edited[1] = {ScheduleData(QTime(20, 0), QTime(23, 59, 59), 7)};
        widget->SetSchedule(edited);
        return QVariant(QDialog::Accepted);
    });
    emit schedule->ShowDialog();
    ASSERT_EQ(given.value(0).size(), 2u);
    EXPECT_EQ(given.value(0)[0].GetStartTime(), QTime(8, 0));
    EXPECT_EQ(given.value(0)[0].GetStopTime(), QTime(23, 59, 59));
    EXPECT_EQ(given.value(0)[1].GetStopTime(), QTime(6, 15, 0));
    EXPECT_TRUE(given.value(1).empty());
    EXPECT_EQ(Items(schedule), QStringList{"Custom"});
    EXPECT_FALSE(Save());
    const Bytes record = Stored(1024, 1);
    EXPECT_EQ(Writes(), (std::vector<long long>(6, 1025)));
    // Monday's frames, untouched, stay as the device had them, its stop minute too.
    EXPECT_EQ(Bytes(record.begin() + 140, record.begin() + 148), (Bytes{8, 0, 24, 30, 2, 0, 6, 15}));
    EXPECT_EQ(Bytes(record.begin() + 172, record.begin() + 176), (Bytes{20, 0, 24, 0}));
    for (size_t at = 148; at < 364; ++at) {
        if (at < 172 || at >= 176) {
            EXPECT_EQ(record[at], 0) << at;
        }
    }

    // A cancelled editor changes neither the record nor the name shown.
    inputs->setCurrentIndex(0);
    CModalSeam::PushAnswer(QDialog::Rejected);
    emit schedule->ShowDialog();
    EXPECT_EQ(Items(schedule), QStringList{"Business Day"});
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Writes().empty());
}

// The editor holds times to its drawing grid (minutes of a few at a time): the frames it gives back as it drew them
// keep the device's own minutes, on inputs and outputs, and only the span the operator added is new.
TEST_F(AlarmPagesTest, AnAcceptedScheduleKeepsTheMinutesTheOperatorDidNotMove)
{
    BrontelDecoderDesc desc = AlarmDevice();
    const Bytes monday{2, 7, 6, 17, 9, 1, 11, 59};
    const Bytes tuesday{0, 3, 23, 58};
    desc.remoteConfig.blocks.push_back({1024, 0, 140, monday});
    desc.remoteConfig.blocks.push_back({1024, 0, 140 + 32, tuesday});
    desc.remoteConfig.blocks.push_back({1026, 1, 40, monday});
    OpenOn(CDecoderConfig::PageAlarm, desc);
    Child<QComboBox>("m_pcomboBox_AlarmOut")->setCurrentIndex(1);

    // Accepted untouched: nothing to write.
    for (const char* name : {"m_pComboboxAlarmInSchedule", "m_pComboboxAlarmOutSchedule"}) {
        CModalSeam::PushAnswer(QDialog::Accepted);
        emit Child<CScheduleComBoBox>(name)->ShowDialog();
    }
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Writes().empty());

    // A span added on Wednesday: the other days and frames go back as read.
    const auto addWednesday = [](QDialog* editor) {
        auto* widget = static_cast<ScheduleWidget*>(editor);
        ScheduleWeek week = widget->GetSchedule();
        week[2] = {ScheduleData(QTime(10, 0), QTime(12, 0), 7)};
        widget->SetSchedule(week);
        return QVariant(QDialog::Accepted);
    };
    for (const char* name : {"m_pComboboxAlarmInSchedule", "m_pComboboxAlarmOutSchedule"}) {
        CModalSeam::PushHandler(addWednesday);
        emit Child<CScheduleComBoBox>(name)->ShowDialog();
    }
    EXPECT_FALSE(Save());
    const Bytes input = Stored(1024, 0);
    EXPECT_EQ(Bytes(input.begin() + 140, input.begin() + 148), monday);
    EXPECT_EQ(Bytes(input.begin() + 172, input.begin() + 176), tuesday);
    EXPECT_EQ(Bytes(input.begin() + 204, input.begin() + 208), (Bytes{10, 0, 12, 0}));
    const Bytes output = Stored(1026, 1);
    EXPECT_EQ(Bytes(output.begin() + 40, output.begin() + 48), monday);
    EXPECT_EQ(Bytes(output.begin() + 104, output.begin() + 108), (Bytes{10, 0, 12, 0}));
}

TEST_F(AlarmPagesTest, TheOutputScheduleIsEditedOnTheShownOutput)
{
    BrontelDecoderDesc desc = AlarmDevice();
    for (size_t day = 0; day < 7; ++day)
        desc.remoteConfig.blocks.push_back({1026, 33, 40 + 32 * day, {0, 0, 24, 0}});
    OpenOn(CDecoderConfig::PageAlarm, desc);
    auto* schedule = Child<CScheduleComBoBox>("m_pComboboxAlarmOutSchedule");
    EXPECT_EQ(Items(schedule), QStringList{"Template01"});
    Child<QComboBox>("m_pcomboBox_AlarmOut")->setCurrentIndex(5);
    EXPECT_EQ(Items(schedule), QStringList{"Day Template"});
    CModalSeam::PushAnswer(QDialog::Accepted);
    emit schedule->ShowDialog();
    EXPECT_EQ(Items(schedule), QStringList{"Day Template"});
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Writes().empty());
}

TEST_F(AlarmPagesTest, TheLinkageDialogWorksOnACopyOfTheShownInput)
{
    BrontelDecoderDesc desc = AlarmDevice();
    desc.remoteConfig.blocks.push_back({1024, 2, 37, {1}});
    OpenOn(CDecoderConfig::PageAlarm, desc);
    auto* inputs = Child<QComboBox>("m_pcomboBox_AlarmIn");
    inputs->setCurrentIndex(2);
    auto* button = Child<QPushButton>("m_ppushButton_AlarmInActionSet");
    ASSERT_TRUE(button->isEnabled());
    Child<QLineEdit>("m_plineEdit_AlarmInName")->setText(QStringLiteral("pending"));

    // Cancelled: nothing changes.
    CModalSeam::PushHandler([](QDialog* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Audio"))->setChecked(true);
        return QVariant(QDialog::Rejected);
    });
    button->click();
    EXPECT_EQ(Calls("BRONTEL_SetDVRConfig").size(), 0u);

    QString title;
    CModalSeam::PushHandler([&](QDialog* dialog) {
        title = static_cast<CBaseDialog*>(dialog)->GetTitle();
        dialog->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Audio"))->setChecked(true);
        static_cast<CBaseDialog*>(dialog)->GetOkBtn()->click();
        return QVariant(dialog->result());
    });
    button->click();
    EXPECT_EQ(title, QStringLiteral("Alarm In Action Settings"));
    EXPECT_FALSE(Save());
    const Bytes record = Stored(1024, 2);
    EXPECT_EQ(U32(record, 40), 1u << 1);
    // The name edited before the dialog is stored too.
    EXPECT_EQ(CBrontelBlockBuilder::Text(record, 4, 32), "pending");
}

// Type 255 with "64" in its serial is handled as 701: the linkage dialog has that type's small layout, so what the
// operator can set there is what the device has.
TEST_F(AlarmPagesTest, TheLinkageDialogOfAMarkedType255DeviceIsThatOf701)
{
    BrontelDecoderDesc desc = AlarmDevice(255);
    desc.serial = "xxx64-0007";
    desc.remoteConfig.blocks.push_back({1024, 0, 37, {1}});
    TestDecoderConfig* dialog = OpenOn(CDecoderConfig::PageAlarm, desc);
    ASSERT_EQ(dialog->GetDeviceType(), 701);

    // Every box the operator can see is ticked.
    QSize size;
    CModalSeam::PushHandler([&](QDialog* shown) {
        size = shown->size();
        for (QCheckBox* box : shown->findChildren<QCheckBox*>())
            if (box->isVisibleTo(shown)) box->setChecked(true);
        static_cast<CBaseDialog*>(shown)->GetOkBtn()->click();
        return QVariant(shown->result());
    });
    Child<QPushButton>("m_ppushButton_AlarmInActionSet")->click();
    EXPECT_EQ(size, QSize(380, 440));
    EXPECT_FALSE(Save());
    const Bytes record = Stored(1024, 0);
    ASSERT_EQ(record.size(), sizeof(tagAlarmInData));
    // Audio, upload to centre and alarm output; no monitor, e-mail or PTZ action.
    EXPECT_EQ(U32(record, 40), 1u << 1 | 1u << 2 | 1u << 3);
    for (size_t at : {size_t{428}, size_t{748}, size_t{876}})
        EXPECT_EQ(record[at], 0) << at;
}

TEST_F(AlarmPagesTest, ADeviceWithoutAlarmRecordsListsNothingAndWritesNothing)
{
    const int id = AddLoggedInDecoder(AlarmDevice());
    FailCommand("BRONTEL_GetDVRConfig", 1024, BRONTEL_ERR_TIMEOUT);
    Open(id);
    Visit(CDecoderConfig::PageAlarm);
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_AlarmIn")->count(), 0);
    EXPECT_EQ(Child<QLineEdit>("m_plineEdit_AlarmInIP")->text(), QStringLiteral("Local"));
    Child<QLineEdit>("m_plineEdit_AlarmInName")->setText(QStringLiteral("nobody"));
    Child<QComboBox>("m_pcomboBox_AlarmInStatus")->setCurrentIndex(1);
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Writes().empty());
}

// Pictures of the three pages and the linkage dialog filled from a simulated device.
TEST_F(AlarmPagesTest, ScreenshotsOfThePagesAndTheLinkageDialog)
{
    QFile style(QStringLiteral(":/qss/Saltrel.qss"));
    if (style.open(QIODevice::ReadOnly)) qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    BrontelDecoderDesc desc = AlarmDevice();
    // Input 0: enabled, normally closed, business days; audio warning, outputs 2 and 33, records camera 2, preset 7.
    desc.remoteConfig.blocks.push_back({1024, 0, 36, {1, 1}});
    desc.remoteConfig.blocks.push_back({1024, 0, 40, LE32(1u << 1 | 1u << 3)});
    desc.remoteConfig.blocks.push_back({1024, 0, 44 + 1, {1}});
    desc.remoteConfig.blocks.push_back({1024, 0, 44 + 33, {1}});
    desc.remoteConfig.blocks.push_back({1024, 0, 364 + 1, {1}});
    desc.remoteConfig.blocks.push_back({1024, 0, 428, {1}});
    desc.remoteConfig.blocks.push_back({1024, 0, 492, {7}});
    for (size_t day = 0; day < 5; ++day)
        desc.remoteConfig.blocks.push_back({1024, 0, 140 + 32 * day, {0, 0, 24, 0}});
    desc.remoteConfig.blocks.push_back({1026, 0, 36, LE32(3)});
    // "Network Broken": audio warning and output 3.
    desc.remoteConfig.blocks.push_back(
        {1034, -1, kExceptionRecord + kExceptionRecordSize * 2, LE32(1u << 1 | 1u << 3)});
    desc.remoteConfig.blocks.push_back({1034, -1, kExceptionRecord + kExceptionRecordSize * 2 + 4 + 2, {1}});
    desc.remoteConfig.blocks.push_back({1036, -1, 4, LE32(12)});
    TestDecoderConfig* dialog = Open(AddLoggedInDecoder(desc));
    dialog->SetTitle(QStringLiteral("Decoder Parameters"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QString dir = QStringLiteral(VISTREL_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    auto save = [&](QWidget* widget, const QString& name) {
        QCoreApplication::processEvents();
        const QImage image = widget->grab().toImage();
        const QString path = dir + QStringLiteral("/AlarmPages_%1.png").arg(name);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    };
    const std::pair<int, const char*> pages[] = {{CDecoderConfig::PageAlarm, "Alarm"},
                                                 {CDecoderConfig::PageException, "Exception"},
                                                 {CDecoderConfig::PageOther, "Other"}};
    for (const auto& page : pages) {
        Visit(page.first);
        save(dialog, QString::fromLatin1(page.second));
    }
    Visit(CDecoderConfig::PageAlarm);
    CModalSeam::PushHandler([&](QDialog* shown) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        save(shown, QStringLiteral("AlarmAction"));
        return QVariant(QDialog::Rejected);
    });
    Child<QPushButton>("m_ppushButton_AlarmInActionSet")->click();
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    qApp->setStyleSheet(QString());
}

}  // namespace
