// The Alarm, Exception and Other (serial port) pages of the decoder configuration dialog.
#include "remoteconfig/CDecoderConfig.h"

#include "foundation/Functional.h"
#include "remoteconfig/CAlarmAction.h"
#include "remoteconfig/DecoderConfigSdk.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"
#include "widgets/CScheduleComBoBox.h"
#include "widgets/CTableView.h"
#include "widgets/PublicControlFunc.h"
#include "widgets/ScheduleWidget.h"

#include "ui_DecodeWndConfig.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// Alarm records below this number are the decoder's own inputs and outputs, shown as "Local". A
// record n from here on belongs to an IP device and is described by link n - kAnalogAlarms of the
// matching IP alarm list, so the two ranges must never be indexed the same way.
constexpr int kAnalogAlarms = DecoderConfigSdk::kAnalogAlarmCount;
constexpr int kAlarmInCount = DecoderConfigSdk::kAlarmInCount;
constexpr int kAlarmOutCount = DecoderConfigSdk::kAlarmOutCount;
constexpr int kExceptionTypes = 32;
constexpr int kScheduleMode = 258;
constexpr int kSpanType = 7;
// StoreAlarmIn clears the whole name field and then copies up to this many bytes into it, so the
// record's szName must hold at least 32. A name of exactly 32 bytes gets no zero byte from the
// copy itself.
constexpr int kNameBytes = 32;
// The coarsest step of the schedule editor's drawing grid.
constexpr int kGridSeconds = 15 * 60;

// Bits of an exception record's dwHandleFlags, with the values 2, 4 and 8. Together they form the
// mask 14, which is the only part of the flags this page rewrites.
constexpr uint32_t kExceptionAudio = 1u << 1;
constexpr uint32_t kExceptionUpCenter = 1u << 2;
constexpr uint32_t kExceptionAlarmOut = 1u << 3;

// The value a control showed, kept on the control: a store writes a field only when the operator changed it, so
// codes the control cannot show and bytes it would round go back as the device gave them.
const char* const kShownProperty = "vistrelShownValue";

// Remembers the selected item's data, not its row. With nothing selected the property becomes an
// invalid QVariant, which TakeEdited also gets for an empty box, so a code without an item counts
// as unchanged.
void MarkShown(QComboBox* combo)
{
    combo->setProperty(kShownProperty, combo->currentIndex() < 0 ? QVariant() : combo->currentData());
}

// The combo's data when the operator chose another item since it was shown.
bool TakeEdited(QComboBox* combo, uint32_t& value)
{
    // Take a device code of 9 that no item offers: the box is empty, both values are invalid, the
    // result is false and the record keeps its 9. When the result is false, `value` is left
    // untouched, so callers must not use it then.
    const QVariant now = combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    if (now == combo->property(kShownProperty)) return false;
    // The new choice becomes the shown one, so a second store without another edit reports no
    // change.
    combo->setProperty(kShownProperty, now);
    if (!now.isValid()) return false;
    value = now.toUInt();
    return true;
}

// Selects the item whose data is the value; none when no item has it.
void SelectByData(QComboBox* combo, int value)
{
    // findData gives -1 for an unknown value, and index -1 clears the selection. The mark must be
    // taken after the selection, or the next store would take the program's own choice for an
    // edit.
    combo->setCurrentIndex(combo->findData(value));
    MarkShown(combo);
}

// A byte shown as a check mark (not 0: checked) changes only when the mark changed.
void StoreCheck(uint8_t& byte, bool checked)
{
    // A byte of 5 that is still checked stays 5 and becomes 0 only when unchecked; a byte of 0
    // becomes 1 when checked.
    if (checked != (byte != 0)) byte = checked ? 1 : 0;
}

bool IsRowChecked(const CTableView* view, int row)
{
    // A partly checked cell counts as checked. A cell without a check state reads as 0, which is
    // Qt::Unchecked.
    return view->GetItemData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

// The device's text of at most `width` bytes, up to its first zero byte.
QString DeviceText(const char* text, size_t width)
{
    // A full device field may have no zero byte, so the length is bounded by the field. The copy
    // adds the terminator that the conversion from c_str() relies on.
    const std::string bytes(text, strnlen(text, width));
    return PublicControlFunc::MultiByteToQString(bytes.c_str(), false);
}

// The text in the device codec, cut at a character boundary to fit `width` bytes.
std::string DeviceBytes(QString text, size_t width)
{
    // The byte length of a character depends on the codec, so the text is encoded again after each
    // cut instead of cutting the bytes. If 11 characters took 3 bytes each, the 33 bytes would
    // exceed 32 and dropping one character would leave 30.
    std::string bytes = PublicControlFunc::QStringToMultiByte(text, false);
    while (bytes.size() > width && !text.isEmpty()) {
        int cut = text.size() - 1;
        // A character outside the basic plane takes two QChars. Both halves go together, as a lone
        // surrogate cannot be encoded.
        if (cut > 0 && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate()) --cut;
        text.truncate(cut);
        bytes = PublicControlFunc::QStringToMultiByte(text, false);
    }
    return bytes;
}

// A device frame as the editor's span: a stop hour of 24 is the end of the day.
ScheduleData FrameSpan(const tagTimeFrame& frame)
{
    // The remainders keep QTime valid whatever the device sent: a start hour of 24 becomes 0 and a
    // minute of 60 becomes 0. From stop hour 24 on the minute is ignored, because QTime has no
    // 24:00 and 23:59:59 stands in for it.
    const QTime start(frame.byStartHour % 24, frame.byStartMinute % 60, 0);
    const QTime stop = frame.byStopHour >= 24 ? QTime(23, 59, 59) : QTime(frame.byStopHour, frame.byStopMinute % 60, 0);
    return ScheduleData(start, stop, kSpanType);
}

bool SameSpan(const ScheduleData& a, const ScheduleData& b)
{
    // Only the times are compared; the span type does not matter when a span is matched with the
    // one drawn before.
    return a.GetStartTime() == b.GetStartTime() && a.GetStopTime() == b.GetStopTime();
}

bool SpanBefore(const ScheduleData& a, const ScheduleData& b)
{
    // Orders by start and then by stop. Equal spans compare false both ways, as std::stable_sort
    // requires.
    if (a.GetStartTime() != b.GetStartTime()) return a.GetStartTime() < b.GetStartTime();
    return a.GetStopTime() < b.GetStopTime();
}

// A device schedule (7 days of 8 frames) as the editor's week: every frame a span, empty ones from 00:00 to 00:00,
// which the editor neither draws nor matches.
ScheduleWeek ToWeek(const tagTimeFrame (&frames)[kScheduleDays][kTimeFramesPerDay])
{
    ScheduleWeek week;
    for (int day = 0; day < kScheduleDays; ++day) {
        std::vector<ScheduleData>& spans = week[day];
        for (const tagTimeFrame& frame : frames[day])
            spans.push_back(FrameSpan(frame));
    }
    return week;
}

// The editor's week into the device schedule: each day's spans in order into its 8 frames, 23:59:59 as 24:00.
// The editor holds times only to its drawing grid: a span it gives back as it drew it (`drawn`, its week before
// the run) takes the device frame it was drawn from, so times the operator did not move stay as the device had them.
void FromWeek(const ScheduleWeek& week, const ScheduleWeek& drawn,
              tagTimeFrame (&frames)[kScheduleDays][kTimeFramesPerDay])
{
    // `frames` is both the source of the device's times and the target. The pointers kept in
    // `sources` lead into this copy, so clearing and refilling `frames` cannot change what they
    // refer to.
    tagTimeFrame read[kScheduleDays][kTimeFramesPerDay];
    std::memcpy(read, frames, sizeof(read));
    // Slots that receive no span below stay zero, which is an empty frame from 00:00 to 00:00.
    std::memset(frames, 0, sizeof(frames));
    for (int day = 0; day < kScheduleDays; ++day) {
        // The frames the editor drew and the spans it drew for them, both in time order: the grid keeps the order.
        std::vector<std::pair<ScheduleData, const tagTimeFrame*>> sources;
        for (const tagTimeFrame& frame : read[day]) {
            // A frame that starts and stops at the same time is empty and is left out here, as it
            // is from `shown`. Otherwise the two counts would differ and the day would lose its
            // pairing.
            const ScheduleData span = FrameSpan(frame);
            if (span.GetStartTime() != span.GetStopTime()) sources.emplace_back(span, &frame);
        }
        std::vector<ScheduleData> shown;
        for (const ScheduleData& span : drawn.value(day))
            if (span.GetStartTime() != span.GetStopTime()) shown.push_back(span);
        const auto before = [](const auto& a, const auto& b) { return SpanBefore(a.first, b.first); };
        std::stable_sort(sources.begin(), sources.end(), before);
        std::stable_sort(shown.begin(), shown.end(), SpanBefore);
        // Each drawn span must lie within the grid of its frame; else the day is written as the editor gives it.
        const auto near = [](const QTime& a, const QTime& b) { return qAbs(a.secsTo(b)) <= kGridSeconds; };
        // Pairing goes by position: after sorting, drawn span i must belong to frame i. A frame
        // from 08:07 drawn from 08:00 is 420 seconds off, within the 900 allowed. A different
        // count or one span too far off rejects the whole day.
        bool paired = shown.size() == sources.size();
        for (size_t i = 0; paired && i < shown.size(); ++i)
            paired = near(shown[i].GetStartTime(), sources[i].first.GetStartTime()) &&
                     near(shown[i].GetStopTime(), sources[i].first.GetStopTime());
        // Without sources the search below finds nothing, and every span of the day is written
        // with the editor's times. It also keeps the index into `shown` valid, since `sources` is
        // now either empty or of the same size.
        if (!paired) sources.clear();
        // Each device frame is given back once. Two frames starting at 08:01 and 08:04 may both be
        // drawn from 08:00; the marks let two equal spans take the two different frames.
        std::vector<bool> used(sources.size(), false);

        int slot = 0;
        for (const ScheduleData& span : week.value(day)) {
            // The device has room for 8 frames a day; further spans are dropped. Empty spans use
            // no slot, so the frames written are packed from slot 0.
            if (slot == kTimeFramesPerDay) break;
            if (span.GetStartTime() == span.GetStopTime()) continue;
            tagTimeFrame& frame = frames[day][slot++];
            bool kept = false;
            for (size_t i = 0; i < sources.size() && !kept; ++i) {
                // The match is exact against what the editor showed before it ran. A span the
                // operator moved no longer matches and takes the editor's times below.
                if (used[i] || !SameSpan(span, shown[i])) continue;
                frame = *sources[i].second;
                used[i] = kept = true;
            }
            if (kept) continue;
            frame.byStartHour = static_cast<uint8_t>(span.GetStartTime().hour());
            frame.byStartMinute = static_cast<uint8_t>(span.GetStartTime().minute());
            // Reverses FrameSpan. The frame gets hours and minutes only, so without this case the
            // end of the day would be stored as 23:59 and lose its last minute.
            if (span.GetStopTime() == QTime(23, 59, 59)) {
                frame.byStopHour = 24;
                frame.byStopMinute = 0;
            } else {
                frame.byStopHour = static_cast<uint8_t>(span.GetStopTime().hour());
                frame.byStopMinute = static_cast<uint8_t>(span.GetStopTime().minute());
            }
        }
    }
}

QString PageText(const char* text)
{
    // Functions outside the class have no tr() of their own. Using the dialog's context finds
    // their texts beside those the class translates with tr().
    return QCoreApplication::translate("CDecoderConfig", text);
}

// The name of the arming template the week equals, "Custom" when it equals none.
QString ScheduleName(QWidget* parent, const ScheduleWeek& week)
{
    // This editor is never run; it is created only to compare the week with its templates and is
    // destroyed on return.
    ScheduleWidget editor(kScheduleMode, parent);
    const int match = editor.FindMatchingTemplate(week);
    if (match == 44) return PageText(QT_TRANSLATE_NOOP("CDecoderConfig", "Day Template"));
    if (match == 45) return PageText(QT_TRANSLATE_NOOP("CDecoderConfig", "Business Day"));
    static const char* const kNumbered[] = {
        QT_TRANSLATE_NOOP("CDecoderConfig", "Template01"), QT_TRANSLATE_NOOP("CDecoderConfig", "Template02"),
        QT_TRANSLATE_NOOP("CDecoderConfig", "Template03"), QT_TRANSLATE_NOOP("CDecoderConfig", "Template04"),
        QT_TRANSLATE_NOOP("CDecoderConfig", "Template05"), QT_TRANSLATE_NOOP("CDecoderConfig", "Template06"),
        QT_TRANSLATE_NOOP("CDecoderConfig", "Template07"), QT_TRANSLATE_NOOP("CDecoderConfig", "Template08"),
        QT_TRANSLATE_NOOP("CDecoderConfig", "Template09")};
    // The order of the names is tied to the template numbers: 46 gives index 0, "Template01", and
    // 54 gives index 8, "Template09". Other results, including no match, end as "Custom".
    if (match >= 46 && match <= 54) return PageText(kNumbered[match - 46]);
    return PageText(QT_TRANSLATE_NOOP("CDecoderConfig", "Custom"));
}

// Where an alarm of an IP device is: the address of IP device `deviceId` (1 to 32) in the IP device block.
QString AlarmAddress(const tagIPDeviceData& status, int deviceId)
{
    // Device ids start at 1 and the array at 0, so id 1 reads entry 0 and id 32 entry 31. Id 0
    // must be answered before the subtraction, which would give -1.
    if (deviceId == 0) return PageText(QT_TRANSLATE_NOOP("CDecoderConfig", "Off Line"));
    // The block describes devices 1 to 32 only.
    if (deviceId > 32) return QString();
    const tagIPDeviceRecord& device = status.struDevice[deviceId - 1];
    return QString::fromLatin1(device.szAddress, static_cast<int>(strnlen(device.szAddress, sizeof(device.szAddress))));
}

}  // namespace

// Choosing another record in a selector runs a Get slot, which stores the record on display before
// showing the next. The two check boxes only enable or disable dependent controls here; their
// marks reach the records when the page is stored. Run this once per dialog, as a second
// connection would run each slot twice.
void CDecoderConfig::ConnectAlarmPages()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    connect(ui.m_ppushButton_AlarmInActionSet, &QAbstractButton::clicked, this, &CDecoderConfig::ShowAlarmInActionDlg);
    connect(ui.m_pComboboxAlarmInSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDecoderConfig::OnShowAlarmInSchedule);
    connect(ui.m_pComboboxAlarmOutSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDecoderConfig::OnShowAlarmOutSchedule);
    connect(ui.m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, this, &CDecoderConfig::SetAlarmInState);
    connect(ui.m_pExceptioncheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CDecoderConfig::SetExceptionAlarmOutState);
    connect(ui.m_pcomboBox_ExceptionType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::GetExceptionType);
    connect(ui.m_pcomboBox_AlarmIn, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDecoderConfig::GetAlarmIn);
    connect(ui.m_pcomboBox_AlarmOut, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::GetAlarmOut);
}

// ---- Alarm page ---------------------------------------------------------------------------------------------------

void CDecoderConfig::ShowDeviceInfo_Alarm()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // Filling the selectors stores nothing.
    const QSignalBlocker inBlocker(ui.m_pcomboBox_AlarmIn);
    // Both blockers last until the function returns, so the selection made below does not run
    // GetAlarmIn or GetAlarmOut either. That is why the first records are shown by direct calls.
    const QSignalBlocker outBlocker(ui.m_pcomboBox_AlarmOut);
    for (int in = 0; in < kAlarmInCount; ++in) {
        // A zero header marks a record the device did not give, and it gets no item. The item
        // carries the record number because rows and records drift apart: if of the first three
        // analog inputs only 0 and 2 exist, "A<-3" is row 1 with data 2.
        if (m_struAlarmInCfg[in].dwHeader == 0) continue;
        const QString text = in < kAnalogAlarms
                                 ? QStringLiteral("A<-%1").arg(in + 1)
                                 : QString::fromStdString(FormatLinkTextIn(
                                       m_struDeviceStatus, m_struIPAlarmInList.struLink[in - kAnalogAlarms]));
        ui.m_pcomboBox_AlarmIn->addItem(text, in);
    }
    for (int out = 0; out < kAlarmOutCount; ++out) {
        if (m_struAlarmOutCfg[out].dwHeader == 0) continue;
        const QString text = out < kAnalogAlarms
                                 ? QStringLiteral("A->%1").arg(out + 1)
                                 : QString::fromStdString(FormatLinkTextOut(
                                       m_struDeviceStatus, m_struIPAlarmOutList.struLink[out - kAnalogAlarms]));
        ui.m_pcomboBox_AlarmOut->addItem(text, out);
    }
    // The working records go back to the device's copy before one is shown, so changes made to
    // them earlier are discarded here.
    std::memcpy(m_struAlarmInCfg, m_struAlarmInCfgLoaded, sizeof(m_struAlarmInCfg));
    std::memcpy(m_struAlarmOutCfg, m_struAlarmOutCfgLoaded, sizeof(m_struAlarmOutCfg));

    ui.m_pcomboBox_AlarmIn->setCurrentIndex(ui.m_pcomboBox_AlarmIn->count() > 0 ? 0 : -1);
    ui.m_pcomboBox_AlarmOut->setCurrentIndex(ui.m_pcomboBox_AlarmOut->count() > 0 ? 0 : -1);
    // With an empty selector, record 0 becomes current although it has a zero header. It can be
    // shown, but the store and dialog functions check the header and leave it alone.
    m_iCurAlarmIn = ui.m_pcomboBox_AlarmIn->count() > 0 ? ui.m_pcomboBox_AlarmIn->itemData(0).toInt() : 0;
    ShowAlarmInAction(m_iCurAlarmIn);
    m_iCurAlarmOut = ui.m_pcomboBox_AlarmOut->count() > 0 ? ui.m_pcomboBox_AlarmOut->itemData(0).toInt() : 0;
    ShowAlarmOutAction(m_iCurAlarmOut);
}

void CDecoderConfig::ShowAlarmInAction(int iAlarmInNo)
{
    const int n = iAlarmInNo;
    if (n < 0 || n >= kAlarmInCount) return;
    Ui_DecodeWndConfig& ui = *m_pUi;
    // The controls are filled from the working record, so edits stored on an earlier switch appear
    // again when the operator comes back to this input.
    const tagAlarmInData& record = m_struAlarmInCfg[n];

    ui.m_plineEdit_AlarmInIP->setText(
        n < kAnalogAlarms
            ? tr("Local")
            : AlarmAddress(m_struDeviceStatus, m_struIPAlarmInList.struLink[n - kAnalogAlarms].byDeviceID));
    const QString name = DeviceText(record.szName, sizeof(record.szName));
    ui.m_plineEdit_AlarmInName->setText(name);
    // The decoded text is remembered so that StoreAlarmIn compares text with text. A name whose
    // bytes would not survive decoding and encoding stays as it is unless edited.
    ui.m_plineEdit_AlarmInName->setProperty(kShownProperty, name);
    SelectByData(ui.m_pcomboBox_AlarmInStatus, record.byAlarmType);
    ui.m_pcheckBox_AlarmInEnable->setChecked(record.byHandleOn != 0);
    ui.m_pcheckBox_AlarmInEnable->setProperty(kShownProperty, record.byHandleOn != 0);
    // Called directly because setChecked sends no stateChanged when the mark is the same as for
    // the previous input.
    SetAlarmInState();

    ui.m_pComboboxAlarmInSchedule->clear();
    // The box holds one item, the schedule's name, for display only. The schedule itself lives in
    // the record and is changed through OnShowAlarmInSchedule.
    ui.m_pComboboxAlarmInSchedule->addItem(ScheduleName(this, ToWeek(record.struArmSchedule)));
}

void CDecoderConfig::ShowAlarmOutAction(int iAlarmOutNo)
{
    const int n = iAlarmOutNo;
    if (n < 0 || n >= kAlarmOutCount) return;
    Ui_DecodeWndConfig& ui = *m_pUi;
    // Only the delay is edited in place on this side. The schedule box again shows just a name,
    // and OnShowAlarmOutSchedule changes the record directly.
    const tagAlarmOutData& record = m_struAlarmOutCfg[n];

    ui.m_plineEdit_AlarmOutIP->setText(
        n < kAnalogAlarms
            ? tr("Local")
            : AlarmAddress(m_struDeviceStatus, m_struIPAlarmOutList.struLink[n - kAnalogAlarms].byDeviceID));
    SelectByData(ui.m_pcomboBox_AlarmOutDelay, static_cast<int>(record.dwDelay));
    ui.m_pComboboxAlarmOutSchedule->clear();
    ui.m_pComboboxAlarmOutSchedule->addItem(ScheduleName(this, ToWeek(record.struSchedule)));
}

void CDecoderConfig::StoreAlarmIn()
{
    // Writes into the record named by m_iCurAlarmIn, so that number must still belong to the input
    // whose values the controls hold.
    if (m_iCurAlarmIn < 0 || m_iCurAlarmIn >= kAlarmInCount) return;
    Ui_DecodeWndConfig& ui = *m_pUi;
    tagAlarmInData& record = m_struAlarmInCfg[m_iCurAlarmIn];
    // A record the device did not give is never written: nothing goes into it.
    if (record.dwHeader == 0) return;

    const QString name = ui.m_plineEdit_AlarmInName->text();
    if (name != ui.m_plineEdit_AlarmInName->property(kShownProperty).toString()) {
        const std::string bytes = DeviceBytes(name.trimmed(), kNameBytes);
        // Clears the whole field first so that a shorter name leaves no tail: "Gate" copied over
        // "Front door" would otherwise read "Gatet door". DeviceBytes has already limited the copy
        // to kNameBytes.
        std::memset(record.szName, 0, sizeof(record.szName));
        std::memcpy(record.szName, bytes.data(), bytes.size());
        // Keeps the text as typed, not the trimmed one, because the next comparison is with the
        // text of the control.
        ui.m_plineEdit_AlarmInName->setProperty(kShownProperty, name);
    }
    uint32_t value = 0;
    if (TakeEdited(ui.m_pcomboBox_AlarmInStatus, value)) record.byAlarmType = static_cast<uint8_t>(value);
    const bool enabled = ui.m_pcheckBox_AlarmInEnable->isChecked();
    // Compares marks, not bytes, so a nonzero byHandleOn other than 1 survives unless the operator
    // toggles the box.
    if (enabled != ui.m_pcheckBox_AlarmInEnable->property(kShownProperty).toBool()) {
        record.byHandleOn = enabled ? 1 : 0;
        ui.m_pcheckBox_AlarmInEnable->setProperty(kShownProperty, enabled);
    }
}

void CDecoderConfig::StoreAlarmOut()
{
    if (m_iCurAlarmOut < 0 || m_iCurAlarmOut >= kAlarmOutCount) return;
    if (m_struAlarmOutCfg[m_iCurAlarmOut].dwHeader == 0) return;
    uint32_t value = 0;
    if (TakeEdited(m_pUi->m_pcomboBox_AlarmOutDelay, value)) m_struAlarmOutCfg[m_iCurAlarmOut].dwDelay = value;
}

void CDecoderConfig::GetAlarmIn(int index)
{
    // The order matters: the controls still hold the previous input, and m_iCurAlarmIn still names
    // it. Changing the number first would write the old input's edits into the newly chosen
    // record.
    StoreAlarmIn();
    m_iCurAlarmIn = static_cast<int>(m_pUi->m_pcomboBox_AlarmIn->itemData(index).toUInt());
    ShowAlarmInAction(m_iCurAlarmIn);
}

void CDecoderConfig::GetAlarmOut(int index)
{
    // Stores the delay under the old number before moving on, for the same reason as in
    // GetAlarmIn.
    StoreAlarmOut();
    m_iCurAlarmOut = static_cast<int>(m_pUi->m_pcomboBox_AlarmOut->itemData(index).toUInt());
    ShowAlarmOutAction(m_iCurAlarmOut);
}

void CDecoderConfig::SetDeviceInfo_Alarm()
{
    // Only the input and output on display can have edits still in the controls; those shown
    // earlier were stored when the selector moved away from them.
    StoreAlarmIn();
    StoreAlarmOut();
}

void CDecoderConfig::SetAlarmInState()
{
    // Changes no record. The schedule and action of a disabled input keep their values and are
    // only closed to editing.
    const bool enabled = m_pUi->m_pcheckBox_AlarmInEnable->isChecked();
    m_pUi->m_pComboboxAlarmInSchedule->setEnabled(enabled);
    m_pUi->m_ppushButton_AlarmInActionSet->setEnabled(enabled);
}

void CDecoderConfig::OnShowAlarmInSchedule()
{
    if (m_iCurAlarmIn < 0 || m_iCurAlarmIn >= kAlarmInCount) return;
    tagAlarmInData& record = m_struAlarmInCfg[m_iCurAlarmIn];
    if (record.dwHeader == 0) return;
    ScheduleWidget editor(kScheduleMode, this);
    editor.SetSchedule(ToWeek(record.struArmSchedule));
    // Read back before the editor runs, this is the unedited week as the editor's grid holds it.
    // FromWeek needs it to tell a span the operator moved from one the grid merely rounded.
    const ScheduleWeek drawn = editor.GetSchedule();
    // A cancelled editor leaves both the record and the shown schedule name unchanged.
    if (CModalSeam::Exec(&editor) != QDialog::Accepted) return;
    m_pUi->m_pComboboxAlarmInSchedule->clear();
    m_pUi->m_pComboboxAlarmInSchedule->addItem(editor.GetTemplateName());
    // The record's schedule must still hold the device's frames at this point, because FromWeek
    // takes the exact times of unmoved spans from it before overwriting it.
    FromWeek(editor.GetSchedule(), drawn, record.struArmSchedule);
}

void CDecoderConfig::OnShowAlarmOutSchedule()
{
    if (m_iCurAlarmOut < 0 || m_iCurAlarmOut >= kAlarmOutCount) return;
    tagAlarmOutData& record = m_struAlarmOutCfg[m_iCurAlarmOut];
    if (record.dwHeader == 0) return;
    ScheduleWidget editor(kScheduleMode, this);
    editor.SetSchedule(ToWeek(record.struSchedule));
    // As for the inputs, the week is taken between SetSchedule and the run so that rounding by the
    // grid is not mistaken for an edit.
    const ScheduleWeek drawn = editor.GetSchedule();
    if (CModalSeam::Exec(&editor) != QDialog::Accepted) return;
    m_pUi->m_pComboboxAlarmOutSchedule->clear();
    m_pUi->m_pComboboxAlarmOutSchedule->addItem(editor.GetTemplateName());
    FromWeek(editor.GetSchedule(), drawn, record.struSchedule);
}

void CDecoderConfig::ShowAlarmInActionDlg()
{
    if (m_iCurAlarmIn < 0 || m_iCurAlarmIn >= kAlarmInCount || m_struAlarmInCfg[m_iCurAlarmIn].dwHeader == 0) return;
    CAlarmAction dialog(this);
    dialog.SetTitle(tr("Alarm In Action Settings"));
    // The dialog works on copies, and only the input record is taken back when it is accepted.
    // Edits to the name, status or enable mark that are still in the controls are not in this
    // copy; StoreAlarmIn adds them to the returned record later.
    dialog.m_struAlarmInCfg = m_struAlarmInCfg[m_iCurAlarmIn];
    dialog.m_struDeviceCfg = EffectiveDeviceCfg();
    dialog.m_struDeviceStatus = m_struDeviceStatus;
    std::memcpy(dialog.m_struAlarmOutCfg, m_struAlarmOutCfg, sizeof(m_struAlarmOutCfg));
    dialog.ShowAlarmActionInfo(false);
    if (CModalSeam::Exec(&dialog) == QDialog::Accepted) m_struAlarmInCfg[m_iCurAlarmIn] = dialog.m_struAlarmInCfg;
}

// ---- Exception page -----------------------------------------------------------------------------------------------

void CDecoderConfig::ShowDeviceInfo_Exception()
{
    CTableView* view = m_pUi->m_pAnalogTreeView;
    // The rows come from the alarm output records, so these must have been read before this page
    // is shown. Rows are appended without clearing the table, so a second run would list the
    // outputs twice.
    view->SetColumnCount(1);
    m_iAnalogAlarmOutNum = 0;
    m_iIPAlarmOutNum = 0;
    // Each row carries the number of its output.
    for (int out = 0; out < kAlarmOutCount; ++out) {
        if (m_struAlarmOutCfg[out].dwHeader == 0) continue;
        const bool analog = out < kAnalogAlarms;
        const QString text = analog ? tr("Analog AlarmOut ") + QString::asprintf("%02d", out + 1)
                                    : tr("IP AlarmOut ") + QString::asprintf("%02d", out - kAnalogAlarms + 1);
        const int row = view->InsertRow();
        view->SetItemText(row, 0, text);
        view->SetItemData(row, 0, out, Qt::UserRole);
        view->SetItemCheckState(row, 0, false);
        // The conditional selects one of the two counters, and the increment applies to that one.
        ++(analog ? m_iAnalogAlarmOutNum : m_iIPAlarmOutNum);
    }
    // Takes the type of the first item without moving the selector, so the selector must still
    // stand on that item or the marks would belong to another type.
    m_iCurExceptionType = m_pUi->m_pcomboBox_ExceptionType->itemData(0).toInt();
    ShowExceptionAction(m_iCurExceptionType);
}

void CDecoderConfig::ShowExceptionAction(int iExceptionType)
{
    if (iExceptionType < 0 || iExceptionType >= kExceptionTypes) return;
    Ui_DecodeWndConfig& ui = *m_pUi;
    const tagExceptionRecord& record = m_struExceptionCfg.struRecord[iExceptionType];
    // For types 2 and 3 the box is only disabled. Its mark is still set from the record below, so
    // storing writes the device's bit back unchanged.
    ui.m_pExceptioncheckBox_Upcenter->setEnabled(iExceptionType != 2 && iExceptionType != 3);
    ui.m_pExceptioncheckBox_Audio->setChecked(record.dwHandleFlags & kExceptionAudio);
    ui.m_pExceptioncheckBox_Alarmout->setChecked(record.dwHandleFlags & kExceptionAlarmOut);
    ui.m_pExceptioncheckBox_Upcenter->setChecked(record.dwHandleFlags & kExceptionUpCenter);
    // setChecked is silent when the mark does not change, so the table's state is brought in line
    // explicitly.
    SetExceptionAlarmOutState();
    CTableView* view = ui.m_pAnalogTreeView;
    for (int row = 0; row < view->GetRowCount(); ++row) {
        const int out = view->GetItemData(row, 0, Qt::UserRole).toInt();
        // The row's output number indexes the trigger array and is checked first; a number out of
        // range shows as unchecked.
        view->SetItemCheckState(row, 0, out >= 0 && out < kAlarmOutCount && record.byTriggerOutput[out] != 0);
    }
}

void CDecoderConfig::StoreExceptionAction()
{
    if (m_iCurExceptionType < 0 || m_iCurExceptionType >= kExceptionTypes) return;
    const Ui_DecodeWndConfig& ui = *m_pUi;
    tagExceptionRecord& record = m_struExceptionCfg.struRecord[m_iCurExceptionType];
    // The bits of the three boxes; the device's other bits stay.
    uint32_t flags = record.dwHandleFlags & ~(kExceptionAudio | kExceptionUpCenter | kExceptionAlarmOut);
    if (ui.m_pExceptioncheckBox_Audio->isChecked()) flags |= kExceptionAudio;
    if (ui.m_pExceptioncheckBox_Upcenter->isChecked()) flags |= kExceptionUpCenter;
    if (ui.m_pExceptioncheckBox_Alarmout->isChecked()) flags |= kExceptionAlarmOut;
    record.dwHandleFlags = flags;
    const CTableView* view = ui.m_pAnalogTreeView;
    for (int row = 0; row < view->GetRowCount(); ++row) {
        const int out = view->GetItemData(row, 0, Qt::UserRole).toInt();
        // The rows are stored even while the table is disabled, so the chosen outputs are kept
        // when the alarm output box is off.
        if (out >= 0 && out < kAlarmOutCount) StoreCheck(record.byTriggerOutput[out], IsRowChecked(view, row));
    }
}

void CDecoderConfig::GetExceptionType(int index)
{
    // Stores the marks under the previous type before the number changes; the other way round they
    // would overwrite the new type's record.
    StoreExceptionAction();
    m_iCurExceptionType = m_pUi->m_pcomboBox_ExceptionType->itemData(index).toInt();
    ShowExceptionAction(m_iCurExceptionType);
}

void CDecoderConfig::SetExceptionAlarmOutState()
{
    m_pUi->m_pAnalogTreeView->setEnabled(m_pUi->m_pExceptioncheckBox_Alarmout->isChecked());
}

void CDecoderConfig::SetDeviceInfo_Exception()
{
    // The other types were stored when the selector left them, so only the one on display remains.
    StoreExceptionAction();
}

// ---- Other page: the serial port ----------------------------------------------------------------------------------

void CDecoderConfig::ShowDeviceInfo_Other()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // A setting missing from its list leaves that box empty, and SetDeviceInfo_Other then keeps
    // the device's value in the block.
    SelectByData(ui.m_pcomboBox_bps, static_cast<int>(m_struRS232Cfg.dwBaudRate));
    SelectByData(ui.m_pcomboBox_Databits, m_struRS232Cfg.byDataBits);
    SelectByData(ui.m_pcomboBox_Stopbits, m_struRS232Cfg.byStopBits);
    SelectByData(ui.m_pcomboBox_Parity, m_struRS232Cfg.byParity);
    SelectByData(ui.m_pcomboBox_FlowControl, m_struRS232Cfg.byFlowControl);
    SelectByData(ui.m_pcomboBox_Model, static_cast<int>(m_struRS232Cfg.dwWorkMode));
}

void CDecoderConfig::SetDeviceInfo_Other()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    tagRS232Data& block = m_struRS232Cfg;
    // Shared by the calls below, and read only after TakeEdited returned true and has just filled
    // it. A box that was not edited therefore cannot pass on the value of the one before.
    uint32_t value = 0;
    if (TakeEdited(ui.m_pcomboBox_bps, value)) block.dwBaudRate = value;
    // The value is narrowed to one byte, so the item data of the four byte-sized settings must
    // stay within 0 to 255.
    if (TakeEdited(ui.m_pcomboBox_Databits, value)) block.byDataBits = static_cast<uint8_t>(value);
    if (TakeEdited(ui.m_pcomboBox_Stopbits, value)) block.byStopBits = static_cast<uint8_t>(value);
    if (TakeEdited(ui.m_pcomboBox_Parity, value)) block.byParity = static_cast<uint8_t>(value);
    if (TakeEdited(ui.m_pcomboBox_FlowControl, value)) block.byFlowControl = static_cast<uint8_t>(value);
    if (TakeEdited(ui.m_pcomboBox_Model, value)) block.dwWorkMode = value;
}
