/*
 * Runs the dialog in which a weekly schedule is picked from a group of stored templates or drawn
 * as a Custom week. Each entry has an id, and adding m_iFirstIndex gives the index used with the
 * store and the frame; m_iCurrent holds that sum. Choosing an entry goes through OnTempChanged,
 * which caches the edits on screen, updates what may be edited and has the frame load the new
 * week. The dialog has two states, kept in m_bTemplateEditing: selecting, where OK and Cancel
 * close it, and template editing, where they save or drop the changes and go back to selecting.
 */
#include "widgets/ScheduleWidget.h"

#include "ui_ScheduleWidget.h"

#include "foundation/CSingleton.h"
#include "foundation/schedule/CRecordSchedule.h"
#include "foundation/schedule/CRecordScheduleMgr.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CPushButton.h"
#include "widgets/CRadioEditComb.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/LogCategory.h"
#include "widgets/PublicControlFunc.h"
#include "widgets/ScheduleDaySelect.h"
#include "widgets/ScheduleFrame.h"
#include "widgets/ScheduleFun.h"

#include <exception>

namespace {

const char* const kButtonStyle = "border-image: url(:/images/button/button.png);";
const char* const kButtonPressedStyle = "border-image: url(:/images/button/button_hover.png);";

// Longest template name, in bytes of the configured codec.
const int kMaxNameBytes = 32;

// Mode bits choosing the template group, tested in this order, with the group's first index.
const struct {
    int bit;
    // Added to an entry's id to get its index in the store: in the group starting at 11, entry 3
    // is template 14. The groups lie 11 apart, one place for each entry but Custom.
    int firstIndex;
} kGroups[] = {{16, 0}, {32, 11}, {64, 22}, {128, 33}, {256, 44}, {512, 55}};

// Modes that have an alarm template among the fixed entries and show the type buttons.
const int kRecordOrCapture = 16 | 512;

Korvane::CRecordScheduleMgr* Store()
{
    return Korvane::CSingleton<Korvane::CRecordScheduleMgr>::GetInstance();
}

// The store's template, or null when it cannot deliver it.
Korvane::CRecordSchedule* StoredTemplate(int index)
{
    // A negative index would turn into a huge unsigned one in the cast below.
    if (index < 0) return nullptr;
    // A failing store is logged and reported as null, so callers have one case to handle: a label
    // keeps its default text, and saving a name counts as failed.
    try {
        return Store()->GetSchedule(static_cast<unsigned>(index));
    } catch (const std::exception& e) {
        qCWarning(lcWidgets, "[Vistrel][ScheduleWidget] template %d not available: %s", index, e.what());
    }
    return nullptr;
}

}  // namespace

ScheduleWidget::ScheduleWidget(int mode, QWidget* parent) : ScheduleWidget(mode, false, parent) {}

// The order of the steps matters. The type signal is connected before ChooseGroup emits it,
// ChooseGroup sets the first index that SetupEntries and LoadTemplates use, and the remaining
// connections exist before OnTempChanged sends its first load request.
ScheduleWidget::ScheduleWidget(int mode, bool holiday, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(new Ui_ScheduleWidgetClass),
      m_iCurrent(-1),
      m_pDaySelect(nullptr),
      m_iMode(mode),
      m_iFirstIndex(0),
      m_bHoliday(holiday),
      m_bEditable(false),
      m_iType(ScheduleTimeItem::Continuous),
      m_bTemplateEditing(false),
      m_iMaxSegments(8)
{
    SetCloseBtnVisible(true);
    SetTitle(tr("Templates Select"));
    SetOkBtnText(tr("OK"));
    // Closing is left to OnConfirm and OnCancleClicked, since in template editing neither button
    // may close the dialog.
    SetOkBtnAutoAccept(false);
    SetCancleBtnAutoReject(false);

    auto* form = new QWidget(this);
    m_pUi->setupUi(form);
    SetCentralWidget(form);
    // The position in this list is the entry's id, except for Custom, which has to stay last:
    // several loops stop one short of the end to leave it out, and GetTemplateNameByIndex falls
    // back to it.
    m_lstEntries = {m_pUi->pDayFrame,    m_pUi->pWorkDayFrame, m_pUi->pAlarmFrame,  m_pUi->pTemp01Frame,
                    m_pUi->pTemp02Frame, m_pUi->pTemp03Frame,  m_pUi->pTemp04Frame, m_pUi->pTemp05Frame,
                    m_pUi->pTemp06Frame, m_pUi->pTemp07Frame,  m_pUi->pTemp08Frame, m_pUi->pCustomFrame};
    m_pUi->m_pBtnEventCommand->hide();
    ScheduleFrame* frame = m_pUi->m_pScheduleFrame;
    if (holiday) frame->AddHolidayRow();
    connect(this, &ScheduleWidget::SignalTypeChange, frame, &ScheduleFrame::SignalTypeChange);

    ChooseGroup();
    SetupEntries();
    frame->LoadTemplates(m_iFirstIndex);

    m_pUi->m_pBtnRemove->setToolTip(tr("Remove"));
    m_pUi->m_pBtnEmpty->setToolTip(tr("Delete All"));
    m_pUi->m_pBtnCopy->setToolTip(tr("Copy to"));
    connect(m_pUi->m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(m_pUi->m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(m_pUi->m_pBtnCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(m_pUi->m_pBtnEventCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEventCommand);
    connect(m_pUi->m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(m_pUi->m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(m_pUi->m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(m_pUi->m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);
    connect(this, &ScheduleWidget::SaveScheduleTemp, frame, &ScheduleFrame::OnSave);
    connect(this, &ScheduleWidget::SignalDeleteSelectItem, frame, &ScheduleFrame::SignalDeleteSelectItem);
    connect(this, &ScheduleWidget::LoadTempByType, frame, &ScheduleFrame::OnLoadTemp);
    connect(frame, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &ScheduleWidget::OnConfirm);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &ScheduleWidget::OnCancleClicked);
    GetOkBtn()->setFocus();

    // m_iCurrent is still -1, so this counts as a change and sets up the buttons for the first
    // entry.
    OnTempChanged(0);
    if (holiday) {
        frame->setFixedSize(721, 420);
        setFixedSize(885, 570);
    } else {
        frame->setFixedSize(721, 400);
        setFixedSize(885, 555);
    }
}

ScheduleWidget::~ScheduleWidget() {}

// The first matching bit wins: a mode of 48 has bits 16 and 32 and takes the group at 0. Without a
// group bit the first index is 0 as well.
void ScheduleWidget::ChooseGroup()
{
    m_iFirstIndex = 0;
    int bit = 0;
    for (const auto& group : kGroups) {
        if (m_iMode & group.bit) {
            m_iFirstIndex = group.firstIndex;
            bit = group.bit;
            break;
        }
    }
    switch (bit) {
        case 32:
            emit SignalTypeChange(ScheduleTimeItem::Type4);
            break;
        case 64:
            emit SignalTypeChange(ScheduleTimeItem::Type5);
            break;
        case 128:
            emit SignalTypeChange(ScheduleTimeItem::Type6);
            break;
        case 256:
            emit SignalTypeChange(ScheduleTimeItem::Type7);
            break;
        case 512:
            m_pUi->m_pBtnContinuous->setText(tr("Schedule Capture"));
            m_pUi->m_pBtnEvent->setText(tr("Event Capture"));
            emit SignalTypeChange(ScheduleTimeItem::Continuous);
            break;
        // Bit 16 and modes without a group bit leave the frame's span type as it is.
        default:
            break;
    }
}

void ScheduleWidget::SetupEntries()
{
    const bool recordOrCapture = HasMode(kRecordOrCapture);
    // Both variants come to 12 texts, one per entry: the alarm template takes the third place
    // where it exists, and otherwise a ninth numbered template fills up the list.
    QStringList texts = {tr("Day Template"), tr("Business Day")};
    if (recordOrCapture) texts << tr("Alarm Template");
    texts << tr("Template01") << tr("Template02") << tr("Template03") << tr("Template04") << tr("Template05")
          << tr("Template06") << tr("Template07") << tr("Template08");
    if (!recordOrCapture) texts << tr("Template09");
    texts << tr("Custom");
    for (int i = 0; i < m_lstEntries.size(); ++i)
        m_lstEntries.at(i)->SetText(texts.value(i));
    if (!recordOrCapture) {
        for (CPushButton* button : TypeButtons())
            button->hide();
    }

    for (int i = 0; i < m_lstEntries.size(); ++i) {
        CRadioEditComb* entry = m_lstEntries.at(i);
        // Mode 1 is used while selecting; OnEditTemplate switches the entries to 2 or 3 and
        // ReloadTemplateList puts them back to 1.
        entry->SetMode(1);
        entry->SetValidator(new CRegExpValidator(kMaxNameBytes, entry));
        const bool custom = i == m_lstEntries.size() - 1;
        entry->SetId(custom ? ScheduleFrame::CustomTemplate : i);
        if (!custom) {
            // A stored name replaces the default text. If the template is not available or has an
            // empty name, the default stays. Custom has no stored template to ask.
            if (Korvane::CRecordSchedule* schedule = StoredTemplate(m_iFirstIndex + i)) {
                if (!schedule->GetName().empty())
                    entry->SetText(PublicControlFunc::MultiByteToQString(schedule->GetName().c_str(), false));
            }
        }
        connect(entry, &CRadioEditComb::SignalSelected, this, &ScheduleWidget::OnTempChanged);
    }
}

// The position follows the type: types 1 to 3 sit at type - 1, and EventCommand, whose value is 8,
// sits at 3. PressTypeButton and RefreshTemplateState both depend on this order.
QList<CPushButton*> ScheduleWidget::TypeButtons() const
{
    return {m_pUi->m_pBtnContinuous, m_pUi->m_pBtnEvent, m_pUi->m_pBtnCommand, m_pUi->m_pBtnEventCommand};
}

// The number of entries at the head of the list whose names and spans stay locked even in template
// editing.
int ScheduleWidget::FixedCount() const
{
    return HasMode(kRecordOrCapture) ? 3 : 2;
}

ScheduleFrame* ScheduleWidget::GetScheduleFrame() const
{
    return m_pUi->m_pScheduleFrame;
}

// Gives null for an unknown id, which callers have to check.
CRadioEditComb* ScheduleWidget::GetEntry(int id) const
{
    for (CRadioEditComb* entry : m_lstEntries) {
        if (entry->GetId() == id) return entry;
    }
    return nullptr;
}

bool ScheduleWidget::HasMode(int bits) const
{
    return (m_iMode & bits) != 0;
}

void ScheduleWidget::SetMaxSegmentCount(int count)
{
    // A count outside 0 to 8 is ignored and the previous limit stays.
    if (count < 0 || count > 8) return;
    m_iMaxSegments = count;
    m_pUi->m_pScheduleFrame->SetMaxSegmentCount(count);
}

// Shows a given week as the template it equals, or else as the Custom week. The match is a store
// index, so in the group starting at 11 a match of 14 selects entry 3. The Custom week has to be
// set before its entry is chosen, because choosing it makes the frame load it.
void ScheduleWidget::SetSchedule(const ScheduleWeek& week)
{
    const int match = FindMatchingTemplate(week);
    if (match >= 0) {
        OnTempChanged(match - m_iFirstIndex);
    } else {
        m_pUi->m_pScheduleFrame->SetCustomWeek(week);
        OnTempChanged(ScheduleFrame::CustomTemplate);
    }
}

int ScheduleWidget::FindMatchingTemplate(const ScheduleWeek& week)
{
    Korvane::CRecordSchedule::Week days;
    // A day without spans still adds an empty list, so the days after it keep their places in the
    // comparison.
    for (auto it = week.constBegin(); it != week.constEnd(); ++it) {
        std::vector<ScheduleData> spans;
        for (const ScheduleData& span : it.value()) {
            // A span that starts and stops at the same time covers nothing and would spoil an
            // otherwise equal week.
            if (span.GetStartTime() != span.GetStopTime()) spans.push_back(span);
        }
        // The store compares span by span and reads its days by start: a week drawn in
        // another order is the same week.
        days.push_back(ScheduleDayToRecordingTimes(spans));
    }
    // The full count of 8 is passed as 0, a smaller one such as 4 as it is.
    const int limit = m_iMaxSegments == 8 ? 0 : m_iMaxSegments;
    try {
        return Store()->FindSchedule(days, static_cast<unsigned>(m_iFirstIndex), ScheduleFrame::TemplateCount, limit);
    } catch (const std::exception& e) {
        qCWarning(lcWidgets, "[Vistrel][ScheduleWidget] templates not available: %s", e.what());
    }
    // A store that fails looks like no match, so SetSchedule still shows the week, as Custom.
    return -1;
}

ScheduleWeek ScheduleWidget::GetSchedule() const
{
    return m_pUi->m_pScheduleFrame->GetSchedule();
}

void ScheduleWidget::GetSchedule(ScheduleWeek& week) const
{
    week = GetSchedule();
}

QString ScheduleWidget::GetTemplateName() const
{
    for (CRadioEditComb* entry : m_lstEntries) {
        if (entry->IsSelected()) return entry->GetText();
    }
    return QString();
}

void ScheduleWidget::GetTemplateName(QString& name) const
{
    name = GetTemplateName();
}

// An unknown id gives the text of the last entry, Custom.
QString ScheduleWidget::GetTemplateNameByIndex(int id) const
{
    if (CRadioEditComb* entry = GetEntry(id)) return entry->GetText();
    return m_lstEntries.last()->GetText();
}

// Reached both from an entry's signal and by direct calls with an id. In a direct call sender() is
// not an entry, the cast gives null, and marking the entry is left to RefreshTemplateState or the
// caller.
void ScheduleWidget::OnTempChanged(int iType)
{
    if (auto* from = qobject_cast<CRadioEditComb*>(sender())) {
        for (CRadioEditComb* entry : m_lstEntries)
            entry->SetSelected(entry == from, m_bTemplateEditing);
    }
    // Edits of the entry shown so far go into the frame's cache.
    m_pUi->m_pScheduleFrame->CacheIfModified();
    const int index = iType + m_iFirstIndex;
    // State is refreshed just when the entry really changes. Callers that switch between selecting
    // and editing stay on the same entry and therefore call RefreshTemplateState themselves.
    if (index != m_iCurrent) {
        m_iCurrent = index;
        RefreshTemplateState(iType);
    }
    // Sent for an unchanged index too: after a cancel or a save the same entry has to be loaded
    // again.
    emit LoadTempByType(index);
}

// Locks everything first and then opens what the entry allows, so nothing stays enabled from the
// entry shown before. It reads m_bTemplateEditing, which must be set before the call.
void ScheduleWidget::RefreshTemplateState(int id)
{
    ScheduleFrame* frame = m_pUi->m_pScheduleFrame;
    frame->SetRowsReadOnly(true);
    // Depends on mode bit 2 alone, whichever entry is chosen.
    SetOkBtnEnable(HasMode(2));
    for (CPushButton* button : TypeButtons()) {
        button->setEnabled(false);
        button->setStyleSheet(QString::fromLatin1(kButtonStyle));
    }
    m_pUi->m_pBtnEmpty->setEnabled(false);
    m_pUi->m_pBtnRemove->setEnabled(false);
    m_pUi->m_pBtnCopy->setEnabled(false);
    m_bEditable = false;

    for (CRadioEditComb* entry : m_lstEntries)
        entry->SetSelected(entry->GetId() == id, false);
    m_pUi->m_pBtnEditTemp->show();
    // While selecting, Custom is the one entry that can be drawn on, and it has no template to
    // edit, so the edit button goes.
    if (!m_bTemplateEditing) {
        if (id == ScheduleFrame::CustomTemplate) {
            m_bEditable = true;
            m_pUi->m_pBtnEditTemp->hide();
        }
    } else {
        m_pUi->m_pBtnEditTemp->hide();
        // The fixed templates never are, the numbered ones and the Custom week are.
        m_bEditable = FixedCount() - 1 < id && id <= ScheduleFrame::CustomTemplate;
    }

    // Remove and Copy stay disabled here; OnScenceSelected enables them once a span is selected.
    if (m_bEditable) {
        for (CPushButton* button : TypeButtons())
            button->setEnabled(true);
        m_pUi->m_pBtnEmpty->setEnabled(true);
        frame->SetRowsReadOnly(false);
        const QList<CPushButton*> buttons = TypeButtons();
        // Shows the last chosen type as pressed again, since the styles were reset above. Event is
        // type 2 and so button 1.
        const int pressed = m_iType == ScheduleTimeItem::EventCommand ? 3 : m_iType - 1;
        if (pressed >= 0 && pressed < buttons.size())
            buttons.at(pressed)->setStyleSheet(QString::fromLatin1(kButtonPressedStyle));
    }
    frame->SetEditable(m_bEditable);
}

// Sends the type to the frame and keeps it in m_iType, from which RefreshTemplateState restores
// the pressed button after a change of entry.
void ScheduleWidget::PressTypeButton(int type)
{
    emit SignalTypeChange(static_cast<ScheduleTimeItem::ScheduleItemType>(type));
    m_iType = type;
    const QList<CPushButton*> buttons = TypeButtons();
    const int pressed = type == ScheduleTimeItem::EventCommand ? 3 : type - 1;
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setStyleSheet(QString::fromLatin1(i == pressed ? kButtonPressedStyle : kButtonStyle));
}

void ScheduleWidget::OnBtnContinue()
{
    PressTypeButton(ScheduleTimeItem::Continuous);
}

void ScheduleWidget::OnBtnEvent()
{
    PressTypeButton(ScheduleTimeItem::Event);
}

void ScheduleWidget::OnBtnCommand()
{
    PressTypeButton(ScheduleTimeItem::Command);
}

void ScheduleWidget::OnBtnEventCommand()
{
    PressTypeButton(ScheduleTimeItem::EventCommand);
}

void ScheduleWidget::OnBtnDelete()
{
    emit SignalDeleteSelectItem();
    update();
}

void ScheduleWidget::OnBtnEmpty()
{
    m_pUi->m_pScheduleFrame->ClearAll();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    // Created on first use and kept, so the connection is made once and one choice of days is not
    // handled several times.
    if (!m_pDaySelect) {
        m_pDaySelect = new ScheduleDaySelect(this, m_bHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::CheckedDay, m_pUi->m_pScheduleFrame, &ScheduleFrame::OnCheckdDay);
    }
    CPushButton* copy = m_pUi->m_pBtnCopy;
    // Placed below the button on every click, as the dialog may have been moved in between.
    m_pDaySelect->move(copy->mapToGlobal(QPoint(0, copy->height())));
    m_pDaySelect->show();
}

// Copying needs template editing as well, so on the Custom week outside it a selected span can be
// removed but not copied.
void ScheduleWidget::OnScenceSelected(bool bSel)
{
    m_pUi->m_pBtnRemove->setEnabled(m_bEditable && bSel);
    m_pUi->m_pBtnCopy->setEnabled(m_bEditable && bSel && m_bTemplateEditing);
}

// Enters the editing state and records what Cancel has to bring back: the names here, the Custom
// week further down. The flag comes first because the calls below read it.
void ScheduleWidget::OnEditTemplate()
{
    m_bTemplateEditing = true;
    m_pUi->m_pBtnEditTemp->hide();
    m_lstSavedNames.clear();
    for (CRadioEditComb* entry : m_lstEntries)
        m_lstSavedNames << entry->GetText();

    const int fixed = FixedCount();
    for (int i = 0; i < m_lstEntries.size(); ++i) {
        CRadioEditComb* entry = m_lstEntries.at(i);
        // The fixed entries and Custom share one mode, the numbered templates get the other;
        // SaveNames writes the names of the latter alone.
        entry->SetMode(i < fixed || entry->GetId() == ScheduleFrame::CustomTemplate ? 3 : 2);
    }

    const int id = m_iCurrent - m_iFirstIndex;
    if (CRadioEditComb* entry = GetEntry(id)) entry->SetSelected(true, true);
    RefreshTemplateState(id);
    // The index has not changed, so this call just caches the edits drawn so far and loads the
    // entry again.
    OnTempChanged(id);
    // With the edits drawn on it so far, which the entry's change above cached.
    const QList<ScheduleWeek> cache = m_pUi->m_pScheduleFrame->GetTemplateCache();
    m_mapCustomAtEdit = cache.isEmpty() ? m_pUi->m_pScheduleFrame->GetCustomWeek() : cache.last();
    SetTitle(tr("Templates Edit"));
    SetOkBtnText(tr("Save"));
}

// Checks the changed names and stops at the first bad one with a tip on its entry. It writes
// nothing, so OnConfirm can call it before touching the store.
bool ScheduleWidget::CheckNames()
{
    for (int i = 0; i < m_lstEntries.size(); ++i) {
        CRadioEditComb* entry = m_lstEntries.at(i);
        const QString text = entry->GetText();
        if (text == m_lstSavedNames.value(i)) continue;
        // Trimming serves this test alone. A name with a leading space is kept as typed and counts
        // as different from the same name without it.
        if (text.trimmed().isEmpty()) {
            entry->ShowTip(tr("Template name cannot be empty."));
            return false;
        }
        // Against what the other entries are called now, so that two names can be swapped.
        for (int j = 0; j < m_lstEntries.size(); ++j) {
            if (j != i && m_lstEntries.at(j)->GetText() == text) {
                entry->ShowTip(tr("Template name already exist."));
                return false;
            }
        }
        if (!PublicControlFunc::IsValidName(text)) {
            entry->ShowTip(tr("Template name cannot contain the following symbols: ' \\ / : * ? \" < > |"));
            return false;
        }
    }
    return true;
}

// Writes the changed names of the numbered templates, leaving out the fixed ones and Custom. It
// stops at the first failure and puts that entry's id in failedId, which is left alone on success.
// Names written before the failure equal their saved copy from then on, so another attempt skips
// them.
bool ScheduleWidget::SaveNames(int* failedId)
{
    const int fixed = FixedCount();
    for (int i = fixed; i + 1 < m_lstEntries.size(); ++i) {
        CRadioEditComb* entry = m_lstEntries.at(i);
        const QString text = entry->GetText();
        if (text == m_lstSavedNames.value(i)) continue;
        Korvane::CRecordSchedule* schedule = StoredTemplate(entry->GetId() + m_iFirstIndex);
        bool written = schedule != nullptr;
        if (written) {
            try {
                schedule->SetName(PublicControlFunc::QStringToMultiByte(text, false));
            } catch (const std::exception& e) {
                qCWarning(lcWidgets, "[Vistrel][ScheduleWidget] name of template %d not written: %s",
                          entry->GetId() + m_iFirstIndex, e.what());
                written = false;
            }
        }
        if (!written) {
            *failedId = entry->GetId();
            return false;
        }
        // What the store holds now is what Cancel goes back to.
        m_lstSavedNames[i] = text;
    }
    return true;
}

// While selecting, OK stores the state and closes the dialog. While editing it saves templates and
// names, and the dialog stays open whatever the outcome.
void ScheduleWidget::OnConfirm()
{
    ScheduleFrame* frame = m_pUi->m_pScheduleFrame;
    if (!m_bTemplateEditing) {
        if (m_iCurrent >= m_iFirstIndex + ScheduleFrame::CustomTemplate) frame->CacheIfModified();
        emit SaveScheduleTemp(false);
        accept();
        return;
    }

    // The entry on screen may hold edits not cached yet, and saving without this step would miss
    // them.
    frame->CacheIfModified();
    if (!CheckNames()) return;
    // Spans first, then names; a template not written keeps its edits and editing goes on.
    int failedId = -1;
    // Called directly instead of through SaveScheduleTemp, because the result decides whether
    // editing ends.
    bool saved = frame->OnSave(true);
    if (!saved)
        failedId = frame->GetFailedTemplate() - m_iFirstIndex;
    else
        saved = SaveNames(&failedId);
    if (saved) {
        ReloadTemplateList();
        return;
    }
    // Names the template by the text its entry has now, which may be a new name not stored yet.
    ShowInformation(tr("The template \"%1\" could not be saved.").arg(GetTemplateNameByIndex(failedId)), this);
}

void ScheduleWidget::OnCancleClicked()
{
    if (!m_bTemplateEditing) {
        reject();
        return;
    }
    // The group again as stored, and the Custom week as it was when editing began: every
    // edit made since goes.
    m_pUi->m_pScheduleFrame->SetCustomWeek(m_mapCustomAtEdit);
    m_pUi->m_pScheduleFrame->LoadTemplates(m_iFirstIndex);
    const int fixed = FixedCount();
    // Skips the fixed entries and Custom, as SaveNames does. If a save failed halfway, names
    // already written stay, because their saved copies were updated.
    for (int i = fixed; i + 1 < m_lstEntries.size(); ++i) {
        CRadioEditComb* entry = m_lstEntries.at(i);
        if (entry->GetText() != m_lstSavedNames.value(i)) entry->SetText(m_lstSavedNames.value(i));
    }
    ReloadTemplateList();
}

// Leaves the editing state after a save or a cancel, keeping the same entry chosen.
void ScheduleWidget::ReloadTemplateList()
{
    SetTitle(tr("Templates Select"));
    SetOkBtnText(tr("OK"));
    m_pUi->m_pBtnEditTemp->show();
    // Has to be cleared before RefreshTemplateState, which would otherwise leave a numbered
    // template open for drawing.
    m_bTemplateEditing = false;
    for (CRadioEditComb* entry : m_lstEntries)
        entry->SetMode(1);

    const int id = m_iCurrent - m_iFirstIndex;
    if (CRadioEditComb* entry = GetEntry(id)) entry->SetSelected(true, false);
    // Needed besides the call below, which skips the refresh as the index is the same. For Custom
    // it hides the edit button shown above again.
    RefreshTemplateState(id);
    OnTempChanged(id);
}
