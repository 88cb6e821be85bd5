// The alarm linkage dialog on its own: what it lists and shows from the copies it is given, what OK stores into
// its record and what it leaves as it was, the PTZ choice per channel, and the reduced layout of set-1 types.
#include "remoteconfig/CAlarmAction.h"

#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// Each test follows the same path: Make builds a dialog around a known device copy, the test edits
// the alarm record inside it, ShowAlarmActionInfo loads that record into the widgets, and a click
// on OK stores them back into the same record. Widgets are found by object name, so renaming one
// in the dialog breaks the lookups here. Edits meant to be shown have to come after Make, which
// starts with a fresh record, and before ShowAlarmActionInfo. The fixture owns the dialog, and a
// second Make destroys the first along with its widgets.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Collects the first column from top to bottom, so comparing the result checks the order and the
// number of rows as well as their texts.
QStringList Rows(const CTableView* view)
{
    QStringList texts;
    for (int row = 0; row < view->GetRowCount(); ++row)
        texts << view->GetItemText(row, 0);
    return texts;
}

// The check state travels as an integer, and Qt::Checked is 2, so a partially checked row (1)
// counts as not checked.
bool RowChecked(const CTableView* view, int row)
{
    return view->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

class AlarmActionTest : public ::testing::Test {
protected:
    // A type outside set 1 shows the whole dialog; 28 is in it.
    static constexpr uint16_t kFullType = 50;
    // Make takes the type as an argument because the layout depends on it: 28 gives the reduced
    // dialog of 380 by 440, while 50 gives the full one of 480 by 590.
    static constexpr uint16_t kSetOneType = 28;

    // 2 analog channels, IP channels 1 and 4; analog outputs 0 and 1, IP outputs 32 and 34.
    CAlarmAction* Make(uint16_t type = kFullType)
    {
        // The parent is null, so the unique_ptr is the sole owner. Assigning it deletes the
        // previous dialog, and pointers or references taken from that one must not be used again.
        dialog = std::make_unique<CAlarmAction>(nullptr);
        dialog->m_struDeviceCfg.wDeviceType = type;
        dialog->m_struDeviceCfg.byChannelNum = 2;
        // A non-zero device ID makes the IP channel appear. Slots 0 and 3 become "IP Camera 01"
        // and "IP Camera 04", and since IP channels follow 32 analog ones, slot 3 is channel 32 +
        // 3 = 35 in the record.
        dialog->m_struDeviceStatus.struChannel[0].byDeviceID = 1;
        dialog->m_struDeviceStatus.struChannel[3].byDeviceID = 2;
        // Outputs whose header is filled in are the ones listed. Indexes from 32 up are IP outputs
        // counted from 1, so 32 reads "IP AlarmOut 1" and 34 reads "IP AlarmOut 3".
        for (int out : {0, 1, 32, 34})
            dialog->m_struAlarmOutCfg[out].dwHeader = 280;
        dialog->m_struAlarmInCfg.dwHeader = 1020;
        return dialog.get();
    }

    template <typename T = QWidget>
    T* Child(const char* name) const
    {
        T* child = dialog->findChild<T*>(QString::fromLatin1(name));
        // A wrong name is reported here with its text, and the caller then receives null. An
        // ASSERT cannot be used because the function returns a value.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // A click runs its handlers before it returns, so the record can be read straight afterwards.
    void Ok() { dialog->GetOkBtn()->click(); }

    // Refers to the record inside the current dialog, not to a copy, so writes before
    // ShowAlarmActionInfo are input and reads after Ok are the result.
    tagAlarmInData& Record() { return dialog->m_struAlarmInCfg; }
    uint32_t Flags() const { return dialog->m_struAlarmInCfg.dwHandleFlags; }

    std::unique_ptr<CAlarmAction> dialog;
};

TEST_F(AlarmActionTest, ListsTheOutputsAndChannelsTheCopiesName)
{
    Make();
    // Output 34 is expected in row 3 and output 1 in row 1. The gap between index and row shows
    // that rows are matched to outputs by index, not by position.
    Record().byTriggerOutput[34] = 1;
    Record().byTriggerOutput[1] = 1;
    Record().byTriggerRecord[35] = 1;
    dialog->ShowAlarmActionInfo(false);
    auto* outputs = Child<CTableView>("m_ptableWidget_Alarmout");
    auto* records = Child<CTableView>("m_ptableWidget_Record");
    EXPECT_EQ(Rows(outputs), (QStringList{"Analog AlarmOut 1", "Analog AlarmOut 2", "IP AlarmOut 1", "IP AlarmOut 3"}));
    EXPECT_EQ((std::vector<bool>{RowChecked(outputs, 0), RowChecked(outputs, 1), RowChecked(outputs, 2),
                                 RowChecked(outputs, 3)}),
              (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Rows(records), (QStringList{"Camera 01", "Camera 02", "IP Camera 01", "IP Camera 04"}));
    EXPECT_TRUE(RowChecked(records, 3));
    EXPECT_FALSE(RowChecked(records, 2));
    auto* channels = Child<QComboBox>("m_pcomboBox_Channel");
    ASSERT_EQ(channels->count(), 4);
    EXPECT_EQ(channels->itemText(3), QStringLiteral("IP Camera 04"));
    // The item carries the channel index 35 although it stands at position 3, so code that needs
    // the channel must read the item data and not the row.
    EXPECT_EQ(channels->itemData(3).toInt(), 35);
    EXPECT_EQ(dialog->GetAnalogChannelNum(), 2);
    EXPECT_EQ(dialog->GetIPChannelNum(), 2);
    EXPECT_EQ(dialog->GetCurrentChannel(), 0);
    EXPECT_EQ(dialog->size(), QSize(480, 590));
    // isVisibleTo tells whether the box would appear if the dialog were shown, so it works without
    // opening a window. Passing false to ShowAlarmActionInfo is what hides this box.
    EXPECT_FALSE(Child<QCheckBox>("m_pPicToFtpAlarmCheck")->isVisibleTo(dialog.get()));
    EXPECT_TRUE(Child<QCheckBox>("m_pcheckBox_Email")->isVisibleTo(dialog.get()));

    // Unchecking and checking rows: each row stores its own output or channel, the rest stay as they were.
    Record().byTriggerOutput[33] = 1;
    // Output 33 has no row because its header is not set, yet its flag is now 1. OK must go
    // through the listed rows rather than clear the whole array, or that flag would be lost.
    outputs->SetItemCheckState(1, 0, false);
    // Row 2 is output 32, so the check has to land in byTriggerOutput[32] and not in
    // byTriggerOutput[2].
    outputs->SetItemCheckState(2, 0, true);
    records->SetItemCheckState(0, 0, true);
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    Ok();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(Record().byTriggerOutput[1], 0);
    EXPECT_EQ(Record().byTriggerOutput[32], 1);
    EXPECT_EQ(Record().byTriggerOutput[33], 1);
    EXPECT_EQ(Record().byTriggerOutput[34], 1);
    EXPECT_EQ(Record().byTriggerRecord[0], 1);
    EXPECT_EQ(Record().byTriggerRecord[35], 1);
}

TEST_F(AlarmActionTest, TheActionBoxesRoundTripTheirBitsAndKeepTheDevicesOwn)
{
    struct Box {
        const char* name;
        uint32_t bit;
    };
    const Box boxes[] = {{"m_pcheckBox_Monitor", 1u << 0},  {"m_pcheckBox_Audio", 1u << 1},
                         {"m_pcheckBox_Upcenter", 1u << 2}, {"m_pcheckBox_Alarmout", 1u << 3},
                         {"m_pcheckBox_Email", 1u << 4},    {"m_pPicToFtpAlarmCheck", 1u << 9}};
    // The boxes use bits 0 to 4 and 9, so together with these the 32 bits are split without
    // overlap. For bit 9 the expected word is 0xFFFFFDE0 | 0x200 = 0xFFFFFFE0.
    const uint32_t own = 0x1E0u | 0xFFFFFC00u;  // bits 5 to 8 and 10 to 31
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        Make();
        Record().dwHandleFlags = own | box.bit;
        dialog->ShowAlarmActionInfo(false);
        // With one box bit set at a time, a box that read a neighbour's bit would show up here as
        // a wrong check.
        for (const Box& other : boxes)
            EXPECT_EQ(Child<QCheckBox>(other.name)->isChecked(), other.bit == box.bit) << other.name;
        // Nothing was touched, so OK has to return the word unchanged. For the picture box this
        // happens while it is hidden, so a hidden box still keeps its bit.
        Ok();
        EXPECT_EQ(Flags(), own | box.bit);

        // The second half goes the other way: no box bit is set at the start, and the bit has to
        // come from checking the box.
        Make();
        Record().dwHandleFlags = own;
        dialog->ShowAlarmActionInfo(true);
        EXPECT_TRUE(Child<QCheckBox>("m_pPicToFtpAlarmCheck")->isVisibleTo(dialog.get()));
        Child<QCheckBox>(box.name)->setChecked(true);
        Ok();
        EXPECT_EQ(Flags(), own | box.bit);
    }
}

TEST_F(AlarmActionTest, TheOutputListFollowsTriggerAlarmOutputAndIsStoredEitherWay)
{
    Make();
    // Bit 3 belongs to the alarm output box, which enables the list.
    Record().dwHandleFlags = 1u << 3;
    dialog->ShowAlarmActionInfo(false);
    auto* outputs = Child<CTableView>("m_ptableWidget_Alarmout");
    EXPECT_TRUE(outputs->isEnabled());
    outputs->SetItemCheckState(0, 0, true);
    Child<QCheckBox>("m_pcheckBox_Alarmout")->setChecked(false);
    EXPECT_FALSE(outputs->isEnabled());
    Ok();
    EXPECT_EQ(Flags(), 0u);
    // The row was checked before the list was disabled. OK stores it even though the flag that
    // enables the list is now off.
    EXPECT_EQ(Record().byTriggerOutput[0], 1);
}

TEST_F(AlarmActionTest, OnePTZActionPerChannelAndNumbersAreWrittenOnlyWhenEdited)
{
    Make();
    // Channel 0: preset and patrol both on, preset number 0; channel 1: pattern 4.
    Record().byPresetOn[0] = 1;
    // Two actions are on for one channel, a state the boxes cannot show together. The order is
    // preset, patrol, pattern, so patrol wins.
    Record().byPatrolOn[0] = 1;
    Record().byPatrolNo[0] = 5;
    Record().byPatternOn[1] = 1;
    Record().byPatternNo[1] = 4;
    Record().byPresetNo[1] = 0;
    dialog->ShowAlarmActionInfo(false);
    auto* preset = Child<QCheckBox>("m_pcheckBox_Preset");
    auto* patrol = Child<QCheckBox>("m_pcheckBox_Patrol");
    auto* pattern = Child<QCheckBox>("m_pcheckBox_Pattern");
    auto* presetNo = Child<QSpinBox>("m_pspinBox_Preset");
    auto* patrolNo = Child<QSpinBox>("m_pspinBox_Patrol");
    // The last enabled action is the one shown; a preset of 0 shows as 1.
    EXPECT_FALSE(preset->isChecked());
    EXPECT_TRUE(patrol->isChecked());
    EXPECT_FALSE(pattern->isChecked());
    EXPECT_TRUE(patrolNo->isEnabled());
    EXPECT_FALSE(presetNo->isEnabled());
    // The spin box starts at 1 and cannot show a stored 0, so the shown number may differ from the
    // record until something is edited.
    EXPECT_EQ(presetNo->value(), 1);
    EXPECT_EQ(patrolNo->value(), 5);
    EXPECT_EQ(presetNo->minimum(), 1);
    EXPECT_EQ(presetNo->maximum(), 255);
    EXPECT_EQ(patrolNo->maximum(), 16);
    EXPECT_EQ(Child<QSpinBox>("m_pspinBox_Pattern")->maximum(), 6);

    // Looking at the channels changes nothing.
    auto* channels = Child<QComboBox>("m_pcomboBox_Channel");
    channels->setCurrentIndex(1);
    EXPECT_TRUE(pattern->isChecked());
    EXPECT_EQ(Child<QSpinBox>("m_pspinBox_Pattern")->value(), 4);
    channels->setCurrentIndex(0);
    // Taken just before OK, so the comparison covers what OK does. Channel 0 must keep both
    // actions on, and the preset number 0 of channel 1 must not turn into the 1 that was shown.
    const tagAlarmInData shown = Record();
    Ok();
    EXPECT_EQ(std::memcmp(&Record(), &shown, sizeof(shown)), 0);

    // Choosing the preset on channel 0 takes the others off; its number is written as shown.
    Make();
    Record().byPresetOn[0] = 1;
    Record().byPatrolOn[0] = 1;
    Record().byPatrolNo[0] = 5;
    Record().byPatternNo[1] = 4;
    dialog->ShowAlarmActionInfo(false);
    // Make has replaced the dialog, so the widgets are looked up anew and the earlier pointers are
    // left alone.
    preset = Child<QCheckBox>("m_pcheckBox_Preset");
    Child<QCheckBox>("m_pcheckBox_Preset")->setChecked(true);
    EXPECT_FALSE(Child<QCheckBox>("m_pcheckBox_Patrol")->isChecked());
    EXPECT_FALSE(Child<QSpinBox>("m_pspinBox_Patrol")->isEnabled());
    EXPECT_TRUE(Child<QSpinBox>("m_pspinBox_Preset")->isEnabled());
    // Moving to channel 1 and back keeps channel 0's choice.
    Child<QComboBox>("m_pcomboBox_Channel")->setCurrentIndex(1);
    EXPECT_FALSE(Child<QCheckBox>("m_pcheckBox_Preset")->isChecked());
    // No action is chosen on channel 1, yet changing the number counts as an edit. It has to reach
    // the record as 2 in place of 4 while byPatternOn stays 0.
    Child<QSpinBox>("m_pspinBox_Pattern")->setValue(2);
    Child<QComboBox>("m_pcomboBox_Channel")->setCurrentIndex(0);
    EXPECT_TRUE(Child<QCheckBox>("m_pcheckBox_Preset")->isChecked());
    Ok();
    EXPECT_EQ(Record().byPresetOn[0], 1);
    // Choosing the preset also writes its shown number, so the record gets 1 without the spin box
    // being touched. Patrol loses its flag below but keeps its number 5.
    EXPECT_EQ(Record().byPresetNo[0], 1);
    EXPECT_EQ(Record().byPatrolOn[0], 0);
    EXPECT_EQ(Record().byPatrolNo[0], 5);
    // Channel 1: only its edited pattern number; no action chosen.
    EXPECT_EQ(Record().byPatternNo[1], 2);
    EXPECT_EQ(Record().byPatternOn[1], 0);
    EXPECT_EQ(Record().byPresetNo[1], 0);
    EXPECT_EQ(Record().byPatrolNo[1], 0);
}

TEST_F(AlarmActionTest, SetOneTypesShowOnlyTheActionsAndStoreTheHiddenBoxesAsShown)
{
    Make(kSetOneType);
    // Bits 0 and 4 belong to the monitor and email boxes, both hidden in this layout. They must
    // survive OK, which with audio checked gives 1 + 2 + 16 = 19.
    Record().dwHandleFlags = 1u << 0 | 1u << 4;
    Record().byTriggerRecord[1] = 1;
    dialog->ShowAlarmActionInfo(false);
    EXPECT_EQ(dialog->size(), QSize(380, 440));
    // The list mixes labels, a frame, boxes and a table, so Child is used with its default QWidget
    // type.
    for (const char* name :
         {"label_74", "frame_15", "label_76", "m_pcomboBox_Channel", "m_pcheckBox_Preset", "m_pspinBox_Preset",
          "m_pcheckBox_Patrol", "m_pspinBox_Patrol", "m_pcheckBox_Pattern", "m_pspinBox_Pattern", "m_pcheckBox_Email",
          "m_pcheckBox_Monitor", "label_75", "m_ptableWidget_Record"})
        EXPECT_FALSE(Child(name)->isVisibleTo(dialog.get())) << name;
    for (const char* name :
         {"label_77", "m_pcheckBox_Audio", "m_pcheckBox_Upcenter", "m_pcheckBox_Alarmout", "m_ptableWidget_Alarmout"})
        EXPECT_TRUE(Child(name)->isVisibleTo(dialog.get())) << name;
    Child<QCheckBox>("m_pcheckBox_Audio")->setChecked(true);
    Ok();
    EXPECT_EQ(Flags(), 1u << 0 | 1u << 1 | 1u << 4);
    EXPECT_EQ(Record().byTriggerRecord[1], 1);
}

TEST_F(AlarmActionTest, CancelAndCloseRejectAndEscapeDoesNothing)
{
    for (bool viaClose : {false, true}) {
        Make();
        dialog->ShowAlarmActionInfo(false);
        dialog->show();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        // A plain QDialog rejects on Escape, so a count of 0 shows that this dialog handles the
        // key itself.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(finished.count(), 0);
        (viaClose ? dialog->GetCloseBtn() : dialog->GetCancelBtn())->click();
        ASSERT_EQ(finished.count(), 1);
        // The first argument of finished is the result code, which tells a rejection from an
        // acceptance.
        EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected);
    }
}

TEST_F(AlarmActionTest, WithNoChannelOkStillStoresChannelZerosChoice)
{
    Make();
    // Both sources of channels are emptied, the analog count and the IP device IDs. This has to
    // follow Make, which fills them.
    dialog->m_struDeviceCfg.byChannelNum = 0;
    std::memset(&dialog->m_struDeviceStatus, 0, sizeof(dialog->m_struDeviceStatus));
    Record().byPatrolNo[0] = 9;
    dialog->ShowAlarmActionInfo(false);
    EXPECT_EQ(Child<QComboBox>("m_pcomboBox_Channel")->count(), 0);
    Child<QCheckBox>("m_pcheckBox_Pattern")->setChecked(true);
    Ok();
    EXPECT_EQ(Record().byPatternOn[0], 1);
    // The combo box has no current item, so the choice falls to index 0. Pattern gets the lowest
    // number of its spin box, and the unedited patrol number 9 stays.
    EXPECT_EQ(Record().byPatternNo[0], 1);
    EXPECT_EQ(Record().byPatrolNo[0], 9);
}

// The whole dialog, as types outside set 1 show it.
TEST_F(AlarmActionTest, ScreenshotOfTheFullDialog)
{
    QFile style(QStringLiteral(":/qss/Saltrel.qss"));
    // If the resource is not there, the picture is taken in the default look and the test goes on.
    if (style.open(QIODevice::ReadOnly)) qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    Make();
    dialog->SetTitle(QStringLiteral("Alarm In Action Settings"));
    Record().dwHandleFlags = 1u << 1 | 1u << 3 | 1u << 4;
    Record().byTriggerOutput[0] = 1;
    Record().byTriggerOutput[34] = 1;
    Record().byTriggerRecord[1] = 1;
    Record().byPresetOn[0] = 1;
    Record().byPresetNo[0] = 7;
    dialog->ShowAlarmActionInfo(false);
    dialog->show();
    // The window has to be on screen before it is grabbed, so that its layout is settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QString dir = QStringLiteral(VISTREL_BINARY_DIR "/screenshots");
    // mkpath also succeeds when the directory is already there, so repeated runs work.
    ASSERT_TRUE(QDir().mkpath(dir));
    QCoreApplication::processEvents();
    const QString path = dir + QStringLiteral("/AlarmAction_Full.png");
    EXPECT_TRUE(dialog->grab().toImage().save(path)) << path.toStdString();
    // The style sheet belongs to the application and not to this dialog. Without this line, later
    // tests in the same process would run with it.
    qApp->setStyleSheet(QString());
}

}  // namespace
