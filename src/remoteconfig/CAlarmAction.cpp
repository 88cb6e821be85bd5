/*
 * Moves one alarm input's record into the controls and back. ShowAlarmActionInfo fills the check
 * boxes, the two tables and the channel list from the record; SaveAlarmActionInfo writes them back
 * and accepts the dialog. The PTZ controls are shared by all channels, so they are stored and
 * reloaded whenever another channel is picked. A snapshot of those controls tells an operator's
 * edit from a value that merely looks different on screen, and what was not edited keeps its
 * bytes.
 */
#include "remoteconfig/CAlarmAction.h"

#include "devices/DeviceCaps.h"
#include "widgets/CCheckBox.h"
#include "widgets/CComboBox.h"
#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"

#include "ui_CAlarmAction.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cstring>
#include <initializer_list>

namespace {

// Bit positions in dwHandleFlags of the alarm-input record.
constexpr uint32_t kFlagMonitor = 1u << 0;
constexpr uint32_t kFlagAudio = 1u << 1;
constexpr uint32_t kFlagUpCenter = 1u << 2;
constexpr uint32_t kFlagAlarmOut = 1u << 3;
constexpr uint32_t kFlagEmail = 1u << 4;
constexpr uint32_t kFlagFtp = 1u << 9;
// The bits this dialog edits; the others go back as the device gave them.
constexpr uint32_t kEditedFlags = kFlagMonitor | kFlagAudio | kFlagUpCenter | kFlagAlarmOut | kFlagEmail | kFlagFtp;

// Analog entries come first in the record's arrays and IP entries follow from index 32: outputs 32
// to 95, channels 32 to 63.
constexpr int kAnalogCount = 32;
constexpr int kAlarmOutCount = 96;
constexpr int kIPChannelCount = 32;

// A cell without a check state yields 0, which is Qt::Unchecked, so it counts as unchecked.
bool IsChecked(const CTableView* view, int row)
{
    return view->GetItemData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

// A byte the row showed as (byte != 0) changes only when the row's check changed.
void StoreCheck(uint8_t& byte, bool checked)
{
    // A byte of 5 shows as checked: left checked it stays 5, unchecked it becomes 0. Only a byte
    // that was 0 turns into 1.
    if (checked != (byte != 0)) byte = checked ? 1 : 0;
}

// The number under Qt::UserRole is the array index that SaveAlarmActionInfo reads back. Rows are
// skipped for absent entries, so the row position cannot stand in for it.
void AddRow(CTableView* view, const QString& text, int number, bool checked)
{
    const int row = view->InsertRow();
    view->SetItemText(row, 0, text);
    view->SetItemData(row, 0, number, Qt::UserRole);
    view->SetItemCheckState(row, 0, checked);
}

}  // namespace

CAlarmAction::CAlarmAction(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_iCurChannel(0),
      m_iAnalogChannelNum(0),
      m_iIPChannelNum(0),
      m_bShowFtp(false),
      m_pUi(new Ui_DlgAlarmAction)
{
    m_pUi->setupUi(GetCentralFrame());
    setFixedSize(480, 590);
    SetCloseBtnVisible(true);

    Ui_DlgAlarmAction& ui = *m_pUi;
    for (QCheckBox* box :
         {static_cast<QCheckBox*>(ui.m_pcheckBox_Preset), static_cast<QCheckBox*>(ui.m_pcheckBox_Patrol),
          static_cast<QCheckBox*>(ui.m_pcheckBox_Pattern)})
        box->setChecked(false);
    // The upper limits fit a byte, which is how StorePTZInfo writes the numbers.
    ui.m_pspinBox_Preset->setRange(1, 255);
    ui.m_pspinBox_Patrol->setRange(1, 16);
    ui.m_pspinBox_Pattern->setRange(1, 6);
    for (QSpinBox* spin : {ui.m_pspinBox_Preset, ui.m_pspinBox_Patrol, ui.m_pspinBox_Pattern})
        spin->setEnabled(false);

    connect(ui.m_pcomboBox_Channel, qOverload<int>(&QComboBox::currentIndexChanged), this, &CAlarmAction::GetChannelNO);
    connect(ui.m_pcheckBox_Preset, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePreset);
    connect(ui.m_pcheckBox_Patrol, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePatrol);
    connect(ui.m_pcheckBox_Pattern, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePattern);
    connect(ui.m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this, &CAlarmAction::SetAlarmOutState);
    // Drops every receiver attached to the OK click so far, so that the click runs
    // SaveAlarmActionInfo alone and the dialog is accepted after the record is written.
    disconnect(GetOkBtn(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QAbstractButton::clicked, this, &CAlarmAction::SaveAlarmActionInfo);

    // Zeroed blocks read as nothing present: no alarm outputs, no analog channels and no IP
    // devices, so a block the caller leaves out adds no rows.
    std::memset(&m_struAlarmInCfg, 0, sizeof(m_struAlarmInCfg));
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struDeviceStatus, 0, sizeof(m_struDeviceStatus));
    std::memset(m_struAlarmOutCfg, 0, sizeof(m_struAlarmOutCfg));

    // Baseline for the unchecked boxes and their present numbers, so that StorePTZInfo sees no
    // edit if it runs before ShowPTZInfo.
    const int shown[6] = {
        0, 0, 0, ui.m_pspinBox_Preset->value(), ui.m_pspinBox_Patrol->value(), ui.m_pspinBox_Pattern->value()};
    std::memcpy(m_iShownPTZ, shown, sizeof(m_iShownPTZ));
}

// Defined here because unique_ptr needs the complete Ui_DlgAlarmAction, which the header merely
// forward-declares.
CAlarmAction::~CAlarmAction() = default;

// The caller fills the four public blocks first. Rows and channel entries are added without
// clearing earlier ones, so this is meant to run once per dialog.
void CAlarmAction::ShowAlarmActionInfo(bool showFtp)
{
    Ui_DlgAlarmAction& ui = *m_pUi;
    m_bShowFtp = showFtp;

    const uint32_t flags = m_struAlarmInCfg.dwHandleFlags;
    ui.m_pcheckBox_Audio->setChecked(flags & kFlagAudio);
    ui.m_pcheckBox_Email->setChecked(flags & kFlagEmail);
    ui.m_pcheckBox_Upcenter->setChecked(flags & kFlagUpCenter);
    ui.m_pcheckBox_Monitor->setChecked(flags & kFlagMonitor);
    ui.m_pcheckBox_Alarmout->setChecked(flags & kFlagAlarmOut);
    // Hidden or not, the box holds the bit, so OK gives it back as it was.
    ui.m_pPicToFtpAlarmCheck->setChecked(flags & kFlagFtp);
    ui.m_pPicToFtpAlarmCheck->setVisible(showFtp);

    for (CTableView* view : {ui.m_ptableWidget_Alarmout, ui.m_ptableWidget_Record}) {
        view->SetColumnCount(1);
        view->header()->hide();
    }
    // Set directly because setChecked emits no stateChanged when the box already has the wanted
    // state, and SetAlarmOutState then does not run.
    ui.m_ptableWidget_Alarmout->setEnabled(ui.m_pcheckBox_Alarmout->isChecked());

    for (int out = 0; out < kAlarmOutCount; ++out) {
        // A record with header 0 gets no row, and its trigger byte is therefore left alone on
        // saving.
        if (m_struAlarmOutCfg[out].dwHeader == 0) continue;
        // Numbering restarts for the IP outputs: index 31 reads "Analog AlarmOut 32" and index 32
        // reads "IP AlarmOut 1".
        const QString text = out < kAnalogCount ? tr("Analog AlarmOut ") + QString::number(out + 1)
                                                : tr("IP AlarmOut ") + QString::number(out - kAnalogCount + 1);
        AddRow(ui.m_ptableWidget_Alarmout, text, out, m_struAlarmInCfg.byTriggerOutput[out] != 0);
    }

    {
        // Adding the first entry makes it current and would call GetChannelNO while the list is
        // half built. The blocker holds that back until the scope ends; the current channel is set
        // just after it.
        const QSignalBlocker blocker(ui.m_pcomboBox_Channel);
        m_iAnalogChannelNum = 0;
        m_iIPChannelNum = 0;
        // The cap keeps analog channels below index 32, where the IP channels begin.
        const int analog = qMin<int>(m_struDeviceCfg.byChannelNum, kAnalogCount);
        for (int channel = 0; channel < analog; ++channel) {
            const QString text = tr("Camera ") + QString::asprintf("%02d", channel + 1);
            AddRow(ui.m_ptableWidget_Record, text, channel, m_struAlarmInCfg.byTriggerRecord[channel] != 0);
            ui.m_pcomboBox_Channel->addItem(text, channel);
            ++m_iAnalogChannelNum;
        }
        for (int k = 0; k < kIPChannelCount; ++k) {
            if (m_struDeviceStatus.struChannel[k].byDeviceID == 0) continue;
            // IP slot 2 becomes channel 34 and is shown as "IP Camera 03". An empty slot leaves a
            // gap in the channel numbers but does not shift the later ones.
            const int channel = kAnalogCount + k;
            const QString text = tr("IP Camera ") + QString::asprintf("%02d", k + 1);
            AddRow(ui.m_ptableWidget_Record, text, channel, m_struAlarmInCfg.byTriggerRecord[channel] != 0);
            ui.m_pcomboBox_Channel->addItem(text, channel);
            ++m_iIPChannelNum;
        }
        ui.m_pcomboBox_Channel->setCurrentIndex(ui.m_pcomboBox_Channel->count() > 0 ? 0 : -1);
    }
    // Without analog channels this is the first IP channel, 32 or above. With no channels at all
    // it is 0, which is still a valid index for ShowPTZInfo.
    m_iCurChannel = ui.m_pcomboBox_Channel->count() > 0 ? ui.m_pcomboBox_Channel->itemData(0).toInt() : 0;
    ShowPTZInfo();

    // Hiding comes after filling: the hidden controls hold the record's own values, so OK writes
    // them back unchanged.
    if (DeviceCaps::GetInstance()->IsInTypeSet1(m_struDeviceCfg.wDeviceType)) {
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 ui.label_74, ui.frame_15, ui.label_76, ui.m_pcomboBox_Channel, ui.m_pcheckBox_Preset,
                 ui.m_pspinBox_Preset, ui.m_pcheckBox_Patrol, ui.m_pspinBox_Patrol, ui.m_pcheckBox_Pattern,
                 ui.m_pspinBox_Pattern, ui.m_pcheckBox_Email, ui.m_pcheckBox_Monitor, ui.label_75,
                 ui.m_ptableWidget_Record})
            widget->hide();
        setFixedSize(380, 440);
    }
}

// Runs when another channel is picked. The old channel must be stored before m_iCurChannel moves,
// because StorePTZInfo writes to the channel that member names.
void CAlarmAction::GetChannelNO(int index)
{
    // The index is -1 when the list has no current entry.
    if (index < 0) return;
    const int channel = m_pUi->m_pcomboBox_Channel->itemData(index).toInt();
    if (channel == m_iCurChannel) return;
    StorePTZInfo();
    m_iCurChannel = channel;
    ShowPTZInfo();
}

void CAlarmAction::ShowPTZInfo()
{
    Ui_DlgAlarmAction& ui = *m_pUi;
    ui.m_pspinBox_Preset->setRange(1, 255);
    ui.m_pspinBox_Patrol->setRange(1, 16);
    ui.m_pspinBox_Pattern->setRange(1, 6);
    const int c = m_iCurChannel;
    // Each setChecked that changes a box runs ChangePTZState, which unchecks the other two. If a
    // record has both preset and patrol on, patrol is set later and remains the one shown.
    ui.m_pcheckBox_Preset->setChecked(m_struAlarmInCfg.byPresetOn[c] != 0);
    ui.m_pcheckBox_Patrol->setChecked(m_struAlarmInCfg.byPatrolOn[c] != 0);
    ui.m_pcheckBox_Pattern->setChecked(m_struAlarmInCfg.byPatternOn[c] != 0);
    // The spin boxes hold their minimum for a number the record leaves at 0.
    ui.m_pspinBox_Preset->setValue(m_struAlarmInCfg.byPresetNo[c]);
    ui.m_pspinBox_Patrol->setValue(m_struAlarmInCfg.byPatrolNo[c]);
    ui.m_pspinBox_Pattern->setValue(m_struAlarmInCfg.byPatternNo[c]);

    // Taken from the controls and not from the record, after ranges and mutual exclusion have had
    // their effect. A patrol number of 200 shows as 16 and is remembered as 16, so looking at a
    // channel does not count as editing it.
    const int shown[6] = {ui.m_pcheckBox_Preset->isChecked(),  ui.m_pcheckBox_Patrol->isChecked(),
                          ui.m_pcheckBox_Pattern->isChecked(), ui.m_pspinBox_Preset->value(),
                          ui.m_pspinBox_Patrol->value(),       ui.m_pspinBox_Pattern->value()};
    std::memcpy(m_iShownPTZ, shown, sizeof(m_iShownPTZ));
}

// Leaves the record untouched when the controls still equal the snapshot. Otherwise it writes all
// three on-bytes, and just those numbers that matter.
void CAlarmAction::StorePTZInfo()
{
    const Ui_DlgAlarmAction& ui = *m_pUi;
    const int now[6] = {ui.m_pcheckBox_Preset->isChecked(),  ui.m_pcheckBox_Patrol->isChecked(),
                        ui.m_pcheckBox_Pattern->isChecked(), ui.m_pspinBox_Preset->value(),
                        ui.m_pspinBox_Patrol->value(),       ui.m_pspinBox_Pattern->value()};
    if (std::memcmp(now, m_iShownPTZ, sizeof(now)) == 0) return;

    // The operator chose this channel's action: the three choices go together, a number when it was edited or
    // its action is the chosen one.
    const int c = m_iCurChannel;
    uint8_t* const on[3] = {&m_struAlarmInCfg.byPresetOn[c], &m_struAlarmInCfg.byPatrolOn[c],
                            &m_struAlarmInCfg.byPatternOn[c]};
    uint8_t* const number[3] = {&m_struAlarmInCfg.byPresetNo[c], &m_struAlarmInCfg.byPatrolNo[c],
                                &m_struAlarmInCfg.byPatternNo[c]};
    for (int i = 0; i < 3; ++i) {
        *on[i] = now[i] ? 1 : 0;
        // Say preset 5 was on and the operator checks patrol, whose byte is 0 and shows as 1. The
        // on-bytes become 0, 1, 0 and the patrol number becomes 1 although nobody edited it; the
        // preset number stays as read.
        if (now[i] || now[3 + i] != m_iShownPTZ[3 + i]) *number[i] = static_cast<uint8_t>(now[3 + i]);
    }
    // The stored state is the new baseline, so a second call without edits does nothing.
    std::memcpy(m_iShownPTZ, now, sizeof(now));
}

// Keeps at most one of the three actions checked; none is also allowed. The argument is 0 for
// preset, 1 for patrol and 2 for pattern, the order of both arrays.
void CAlarmAction::ChangePTZState(int which)
{
    Ui_DlgAlarmAction& ui = *m_pUi;
    QCheckBox* const boxes[3] = {ui.m_pcheckBox_Preset, ui.m_pcheckBox_Patrol, ui.m_pcheckBox_Pattern};
    QSpinBox* const spins[3] = {ui.m_pspinBox_Preset, ui.m_pspinBox_Patrol, ui.m_pspinBox_Pattern};
    if (!boxes[which]->isChecked()) {
        spins[which]->setEnabled(false);
        return;
    }
    spins[which]->setEnabled(true);
    for (int i = 0; i < 3; ++i) {
        if (i == which) continue;
        // Unchecking a checked box re-enters this method for that box, which takes the unchecked
        // branch and ends there.
        boxes[i]->setChecked(false);
        spins[i]->setEnabled(false);
    }
}

void CAlarmAction::ChangeStatePreset()
{
    ChangePTZState(0);
}

void CAlarmAction::ChangeStatePatrol()
{
    ChangePTZState(1);
}

void CAlarmAction::ChangeStatePattern()
{
    ChangePTZState(2);
}

// Greys the table without touching its rows: their checks are still saved while the box is off.
void CAlarmAction::SetAlarmOutState()
{
    m_pUi->m_ptableWidget_Alarmout->setEnabled(m_pUi->m_pcheckBox_Alarmout->isChecked());
}

void CAlarmAction::SaveAlarmActionInfo()
{
    const Ui_DlgAlarmAction& ui = *m_pUi;
    // Starts from the bits this dialog does not edit. With 0x225 read, 0x20 survives the mask;
    // checking Monitor alone then gives 0x21.
    uint32_t flags = m_struAlarmInCfg.dwHandleFlags & ~kEditedFlags;
    if (ui.m_pcheckBox_Monitor->isChecked()) flags |= kFlagMonitor;
    if (ui.m_pcheckBox_Audio->isChecked()) flags |= kFlagAudio;
    if (ui.m_pcheckBox_Upcenter->isChecked()) flags |= kFlagUpCenter;
    if (ui.m_pcheckBox_Alarmout->isChecked()) flags |= kFlagAlarmOut;
    if (ui.m_pcheckBox_Email->isChecked()) flags |= kFlagEmail;
    if (ui.m_pPicToFtpAlarmCheck->isChecked()) flags |= kFlagFtp;
    m_struAlarmInCfg.dwHandleFlags = flags;

    // Each row names its output or channel; bytes without a row stay as read.
    const CTableView* outputs = ui.m_ptableWidget_Alarmout;
    for (int row = 0; row < outputs->GetRowCount(); ++row) {
        const int out = outputs->GetItemData(row, 0, Qt::UserRole).toInt();
        // The stored number is checked against the array before it is used as an index.
        if (out >= 0 && out < kAlarmOutCount)
            StoreCheck(m_struAlarmInCfg.byTriggerOutput[out], IsChecked(outputs, row));
    }
    const CTableView* records = ui.m_ptableWidget_Record;
    for (int row = 0; row < records->GetRowCount(); ++row) {
        const int channel = records->GetItemData(row, 0, Qt::UserRole).toInt();
        if (channel >= 0 && channel < static_cast<int>(sizeof(m_struAlarmInCfg.byTriggerRecord)))
            StoreCheck(m_struAlarmInCfg.byTriggerRecord[channel], IsChecked(records, row));
    }
    // Channel changes store just the channel being left, so the one still on screen is stored
    // here, before accept() lets the caller take the record.
    StorePTZInfo();
    accept();
}
