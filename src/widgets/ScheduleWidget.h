#pragma once

#include "widgets/CBaseDialog.h"
#include "widgets/ScheduleData.h"
#include "widgets/ScheduleTimeItem.h"

#include <QList>
#include <QStringList>

#include <memory>

class CPushButton;
class CRadioEditComb;
class ScheduleDaySelect;
class ScheduleFrame;
class Ui_ScheduleWidgetClass;

// The weekly schedule editor: the eleven stored templates of one template group and
// the Custom week on the left, the week frame on the right, the record-type and edit
// buttons above it. The caller hands it a week (SetSchedule), which selects the
// template equal to it or shows it as the Custom week, and after OK reads the week
// (GetSchedule) and the chosen entry's name (GetTemplateName).
//
// Mode bits: the first of 16 (record, templates 0..10), 32 (11..), 64 (22..),
// 128 (33..), 256 (44.., spans of type 7) and 512 (capture, 55..) chooses the group;
// bit 2 keeps OK enabled whatever entry is selected. Stored templates are read-only
// except in template editing ("Edit"), where the numbered templates can be renamed
// and redrawn and "Save" writes them to the store.
class ScheduleWidget : public CBaseDialog {
    Q_OBJECT

public:
    explicit ScheduleWidget(int mode, QWidget* parent = nullptr);
    ScheduleWidget(int mode, bool holiday, QWidget* parent = nullptr);
    ~ScheduleWidget() override;

    // Call after construction and before exec().
    void SetSchedule(const ScheduleWeek& week);
    // The absolute index of the first template of the group equal to the week, or -1.
    int FindMatchingTemplate(const ScheduleWeek& week);
    // The rows as they stand: keys 0..6, and 7 with the holiday row.
    ScheduleWeek GetSchedule() const;
    void GetSchedule(ScheduleWeek& week) const;
    // The text of the selected entry, empty when none is selected.
    QString GetTemplateName() const;
    void GetTemplateName(QString& name) const;
    // The text of the entry with that id (0..10, 1000 Custom); the Custom entry's when none has it.
    QString GetTemplateNameByIndex(int id) const;
    void SetMaxSegmentCount(int count);
    bool HasMode(int bits) const;

    ScheduleFrame* GetScheduleFrame() const;
    QList<CRadioEditComb*> GetEntries() const { return m_lstEntries; }
    CRadioEditComb* GetEntry(int id) const;
    ScheduleDaySelect* GetDaySelect() const { return m_pDaySelect; }
    int GetCurrentEntry() const { return m_iCurrent; }
    int GetFirstIndex() const { return m_iFirstIndex; }
    bool IsEntryEditable() const { return m_bEditable; }
    bool IsTemplateEditing() const { return m_bTemplateEditing; }

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void LoadTempByType(int iType);
    void SaveScheduleTemp(bool bEditMode);

public slots:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int iType);
    void OnBtnCommand();
    void OnBtnEventCommand();
    void OnScenceSelected(bool bSel);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();

private:
    void ChooseGroup();
    void SetupEntries();
    void RefreshTemplateState(int id);
    void PressTypeButton(int type);
    QList<CPushButton*> TypeButtons() const;
    // 3 in the record and capture groups, else 2: the entries below it are the fixed templates.
    int FixedCount() const;
    // Checks the changed names; false after showing the first failure at its entry.
    bool CheckNames();
    // Writes the changed names of the renamable entries; false at the first one not written.
    bool SaveNames(int* failedId);
    void ReloadTemplateList();

    std::unique_ptr<Ui_ScheduleWidgetClass> m_pUi;
    QList<CRadioEditComb*> m_lstEntries;
    int m_iCurrent;
    ScheduleDaySelect* m_pDaySelect;
    int m_iMode;
    int m_iFirstIndex;
    bool m_bHoliday;
    bool m_bEditable;
    int m_iType;
    bool m_bTemplateEditing;
    QStringList m_lstSavedNames;
    int m_iMaxSegments;
    // The Custom week as it was when template editing began, for Cancel.
    ScheduleWeek m_mapCustomAtEdit;
};
