#pragma once

#include "widgets/ScheduleData.h"
#include "widgets/ScheduleTimeItem.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QTime>

class CGraphicsView;
class QFormLayout;
class QLineEdit;
class QPushButton;
class ScheduleDayScene;

// The week editor of the schedule dialog: a line per day (a day button and a day row),
// Monday first, with an optional holiday line, and a time hint that floats under the
// pointer. It caches the eleven templates of one template group as the rows show them,
// plus the Custom week, shows one of them in the rows, keeps the rows' edits per
// template and writes edited templates to the template store.
class ScheduleFrame : public QFrame {
    Q_OBJECT

public:
    enum { TemplateCount = 11, CustomTemplate = 1000 };

    explicit ScheduleFrame(QWidget* parent = nullptr);
    ~ScheduleFrame() override;

    void AddHolidayRow();
    // Reads the group's templates from the store into the cache, the Custom week last.
    void LoadTemplates(int firstIndex);
    // One entry per line, each the line's spans in the row's order.
    ScheduleWeek GetSchedule() const;
    void SetCustomWeek(const ScheduleWeek& week);
    ScheduleWeek GetCustomWeek() const { return m_mapCurrentWeek; }
    bool CacheIfModified();
    void CacheEditedWeek();
    void ClearAll();
    void SetEditable(bool editable);
    void SetRowsReadOnly(bool readOnly);
    void SetMaxSegmentCount(int count);
    void SetActiveRow(ScheduleDayScene* row);
    // Refills the rows from the Custom week.
    void ReloadWeek();

    int GetRowCount() const { return m_lstRows.size(); }
    ScheduleDayScene* GetRow(int index) const { return m_lstRows.value(index); }
    CGraphicsView* GetView(int index) const { return m_lstViews.value(index); }
    QPushButton* GetDayButton(int index) const { return m_lstDayButtons.value(index); }
    QLineEdit* GetTimeHint() const { return m_pTimeHint; }
    int GetActiveRow() const { return m_iActiveRow; }
    int GetCurrentTemplate() const { return m_iCurrentTemplate; }
    int GetFirstIndex() const { return m_iFirstIndex; }
    QList<ScheduleWeek> GetTemplateCache() const { return m_lstTemplateCache; }
    bool IsTemplateDirty(int position) const { return m_lstDirty.value(position, false); }
    // After a save in edit mode that failed: the absolute index of the template not written, else -1.
    int GetFailedTemplate() const { return m_iFailedTemplate; }

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SetSaveBtnEnable(bool bEnabled);
    void SignalScenceSelected(bool bSel);

public slots:
    void OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void OnCopy(int iForm, int iTo);
    // In edit mode writes every template with cached edits; false when one could not be
    // written, which keeps its stored days, stays marked and leaves the rows as they are.
    bool OnSave(bool bEditMode);
    void OnSceneSelectChaned();
    void OnCheckdDay(int iDay);
    void TimeItemDeleteSelect();
    void OnBtnClickedDay();
    void OnLoadTemp(int iType);

private:
    void AddLine(int day);
    void LoadTemplate(int position);
    // Clears the rows and fills them from a week, at most the maximum spans per row.
    void FillRows(const ScheduleWeek& week);
    void ActivateRow(int index);
    // The cache position of a template index, the last one for the Custom week; -1 when none.
    int CachePosition(int templateIndex) const;

    QList<QPushButton*> m_lstDayButtons;
    QList<ScheduleDayScene*> m_lstRows;
    QList<CGraphicsView*> m_lstViews;
    QList<QWidget*> m_lstLines;
    QLineEdit* m_pTimeHint;
    int m_iActiveRow;
    int m_iMaxSegments;
    bool m_bRowsReadOnly;
    int m_iFirstIndex;
    int m_iCurrentTemplate;
    QFormLayout* m_pLayout;
    ScheduleWeek m_mapCurrentWeek;
    QList<ScheduleWeek> m_lstTemplateCache;
    QList<bool> m_lstDirty;
    bool m_bEditable;
    int m_iFailedTemplate;
};
