/*
 * Edits weeks in day rows and moves them between the rows, a cache and the template store.
 * LoadTemplates fills the cache, OnLoadTemp shows one cached week, CacheIfModified takes the rows'
 * edits back into the cache, and OnSave in edit mode writes the changed templates to the store.
 * OnSave does not read the rows, so edits must be cached first. A template is addressed by its
 * absolute index, which CachePosition turns into a cache position. The lists of buttons, rows,
 * views and lines share one index per day.
 */
#include "widgets/ScheduleFrame.h"

#include "foundation/CSingleton.h"
#include "foundation/ClientLanguageMgr.h"
#include "foundation/schedule/CRecordSchedule.h"
#include "foundation/schedule/CRecordScheduleMgr.h"
#include "widgets/CGraphicsView.h"
#include "widgets/LogCategory.h"
#include "widgets/ScheduleDayScene.h"
#include "widgets/ScheduleFun.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace {

const char* const kActiveDayStyle = "color: rgb(88, 166, 220);border:none;";
const char* const kInactiveDayStyle = "color:rgb(0, 0, 127);border:none;";

// The store's template, or null when it cannot deliver it.
Korvane::CRecordSchedule* StoredTemplate(int index)
{
    // Tested before the cast, which would turn a negative index into a very large unsigned one.
    if (index < 0) return nullptr;
    try {
        return Korvane::CSingleton<Korvane::CRecordScheduleMgr>::GetInstance()->GetSchedule(
            static_cast<unsigned>(index));
    } catch (const std::exception& e) {
        qCWarning(lcWidgets, "[Vistrel][ScheduleFrame] template %d not available: %s", index, e.what());
    }
    return nullptr;
}

}  // namespace

// The cache starts empty, so until LoadTemplates has run OnLoadTemp only records the index and
// hides the hint.
ScheduleFrame::ScheduleFrame(QWidget* parent)
    : QFrame(parent),
      m_pTimeHint(nullptr),
      m_iActiveRow(-1),
      m_iMaxSegments(8),
      m_bRowsReadOnly(true),
      m_iFirstIndex(-1),
      m_iCurrentTemplate(-1),
      m_pLayout(nullptr),
      m_bEditable(false),
      m_iFailedTemplate(-1)
{
    setMouseTracking(true);
    setStyleSheet(QStringLiteral(
        "border-image: url(:/images/public/Schedule/ScheduleFrameBackground.png) 4; border-width: 4px;"));
    // The locale has to be set before the rows are added, because AddLine takes the day names from
    // it. Without a language the frame keeps its default locale.
    if (ClientLanguageProperty* language = Korvane::CSingleton<ClientLanguageMgr>::GetInstance()->GetTranslators()) {
        setLocale(language->GetLocale());
    }

    m_pLayout = new QFormLayout(this);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(6);
    m_pLayout->setContentsMargins(8, 10, 10, 15);
    for (int day = 0; day < 7; ++day)
        AddLine(day);

    m_pTimeHint = new QLineEdit(this);
    m_pTimeHint->setReadOnly(true);
    m_pTimeHint->setFixedSize(80, 22);
    m_pTimeHint->setAlignment(Qt::AlignCenter);
    // Its own border, not the frame's border image, so the text keeps its room.
    m_pTimeHint->setStyleSheet(QStringLiteral(
        "border-image: none; border: 1px solid rgb(150, 150, 150); background-color: rgb(255, 255, 225);"));
    m_pTimeHint->hide();
}

ScheduleFrame::~ScheduleFrame() {}

void ScheduleFrame::AddHolidayRow()
{
    // A second call adds nothing. The line should exist before LoadTemplates runs, since that
    // reads and caches only the days that have a row.
    if (m_lstRows.size() < 8) AddLine(7);
}

void ScheduleFrame::AddLine(int day)
{
    // Qt counts days from 1 for Monday, so row 0 asks for dayName(1).
    const QString name = day == 7 ? tr("Holiday") : locale().dayName(day + 1, QLocale::ShortFormat);
    auto* button = new QPushButton(name, this);
    button->setStyleSheet(QStringLiteral("border:none;"));
    button->setFixedSize(50, 34);

    auto* line = new QWidget(this);
    line->setFixedSize(635, 44);
    line->setStyleSheet(
        QStringLiteral("border: none; border-image: none; "
                       "background-image: url(:/images/public/Schedule/ScheduleBackground.png);"));
    auto* grid = new QGridLayout(line);
    // The margins leave exactly the view's size: 10 + 576 + 49 is the line's width of 635, and 26
    // + 14 + 4 its height of 44.
    grid->setContentsMargins(10, 26, 49, 4);

    auto* row = new ScheduleDayScene(0, 0, 576, 14, line);
    row->SetMaxItemCount(m_iMaxSegments);
    auto* view = new CGraphicsView(row, line);
    view->setFixedSize(576, 14);
    view->setStyleSheet(QStringLiteral("border: none"));
    view->setBackgroundBrush(QPixmap(QStringLiteral(":/images/public/Schedule/ScheduleBackgroundScene.png")));
    // A line added later takes over the current read-only state and, above, the current maximum,
    // so it matches the earlier ones.
    view->SetReadOnly(m_bRowsReadOnly);
    grid->addWidget(view);
    m_pLayout->addRow(button, line);

    m_lstDayButtons.append(button);
    m_lstRows.append(row);
    m_lstViews.append(view);
    m_lstLines.append(line);

    connect(button, &QPushButton::clicked, this, &ScheduleFrame::OnBtnClickedDay);
    connect(row, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::SignalScenceSelected);
    connect(row, &ScheduleDayScene::TimeItemChange, this, &ScheduleFrame::OnTimeItemChange);
    // The delete request goes to every row; a row that is not active ignores it.
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, row, &ScheduleDayScene::DeleteSelectItem);
    connect(row, &ScheduleDayScene::TimeItemDeleteSelect, this, &ScheduleFrame::TimeItemDeleteSelect);
    connect(row, &ScheduleDayScene::SetSaveBtnEnable, this, &ScheduleFrame::SetSaveBtnEnable);
    connect(this, &ScheduleFrame::SignalTypeChange, row, &ScheduleDayScene::OnTypeChange);
}

void ScheduleFrame::LoadTemplates(int firstIndex)
{
    // Afterwards the cache holds 12 weeks, the 11 templates at positions 0 to 10 and the Custom
    // week at 11, while the dirty list has 11 flags and none for Custom. The rows serve as a work
    // area during loading, so OnLoadTemp has to follow to show the wanted week.
    m_iFirstIndex = firstIndex;
    m_lstTemplateCache.clear();
    m_lstDirty.clear();
    for (int i = 0; i < TemplateCount; ++i) {
        LoadTemplate(i);
        m_lstDirty.append(false);
    }
    m_lstTemplateCache.append(m_mapCurrentWeek);
}

void ScheduleFrame::LoadTemplate(int position)
{
    Korvane::CRecordSchedule* schedule = StoredTemplate(m_iFirstIndex + position);
    if (!schedule) {
        // Every later lookup uses the template's position in the cache.
        ScheduleWeek empty;
        for (int r = 0; r < m_lstRows.size(); ++r)
            empty.insert(r, std::vector<ScheduleData>());
        m_lstTemplateCache.append(empty);
        return;
    }
    // Each stored span passes through the row before it is cached, so the cached times are the
    // ones the row gives back. A later comparison or save then does not see rounding by the row as
    // an edit. The maximum is not applied here, so longer days reach the cache whole.
    for (int r = 0; r < m_lstRows.size(); ++r) {
        ScheduleDayScene* row = m_lstRows.at(r);
        row->SetModified(false);
        row->clear();
        std::vector<Korvane::CRecordingTime> times;
        schedule->GetDayTimes(times, static_cast<unsigned>(r));
        for (const Korvane::CRecordingTime& time : times) {
            const ScheduleData span = RecordingTimeToScheduleData(time);
            row->AddTimeItem(span.GetStartTime(), span.GetStopTime(), span.GetType());
        }
    }
    // As the rows show it, on their grid.
    m_lstTemplateCache.append(GetSchedule());
}

ScheduleWeek ScheduleFrame::GetSchedule() const
{
    ScheduleWeek week;
    for (int r = 0; r < m_lstRows.size(); ++r) {
        std::vector<ScheduleData> spans;
        // The times are read from the items themselves, so the result includes edits that are not
        // cached yet.
        for (ScheduleTimeItem* item : m_lstRows.at(r)->GetTimeItems()) {
            QTime start;
            QTime stop;
            item->GetTime(&start, &stop);
            spans.emplace_back(start, stop, item->GetItemType());
        }
        week.insert(r, spans);
    }
    return week;
}

void ScheduleFrame::SetCustomWeek(const ScheduleWeek& week)
{
    m_mapCurrentWeek = week;
    // The last cache entry is the Custom week and is kept equal to the member here. Before the
    // first load there is no entry, and LoadTemplates appends the member later.
    if (!m_lstTemplateCache.isEmpty()) m_lstTemplateCache.last() = week;
}

int ScheduleFrame::CachePosition(int templateIndex) const
{
    if (m_lstTemplateCache.isEmpty()) return -1;
    if (templateIndex >= CustomTemplate) return m_lstTemplateCache.size() - 1;
    // With a first index of 11 and 12 cached weeks, template 13 gives position 2. Template 22
    // would give 11, which is the Custom week's place, and is therefore refused with -1.
    const int position = templateIndex - m_iFirstIndex;
    return position >= 0 && position < m_lstTemplateCache.size() - 1 ? position : -1;
}

bool ScheduleFrame::CacheIfModified()
{
    const bool modified =
        std::any_of(m_lstRows.begin(), m_lstRows.end(), [](ScheduleDayScene* row) { return row->IsModified(); });
    // The rows stay marked as modified after caching; FillRows is what resets them. The result
    // tells whether there were edits, not whether a cache position was found for them.
    if (modified) CacheEditedWeek();
    return modified;
}

void ScheduleFrame::CacheEditedWeek()
{
    const int position = CachePosition(m_iCurrentTemplate);
    if (position < 0) return;
    ScheduleWeek week = GetSchedule();
    // A day not edited keeps what the cache holds, also the spans beyond the maximum that
    // its row does not show.
    const ScheduleWeek& cached = m_lstTemplateCache.at(position);
    for (int r = 0; r < m_lstRows.size(); ++r) {
        // With a maximum of 4, a cached day of 6 spans shows only 4. If only another day was
        // edited, this keeps all 6 instead of cutting the day down to what is visible.
        if (!m_lstRows.at(r)->IsModified() && cached.contains(r)) week[r] = cached.value(r);
    }
    m_lstTemplateCache[position] = week;
    // The Custom week has no dirty flag because it is not written to the template store; OnSave
    // outside edit mode takes it over into m_mapCurrentWeek.
    if (m_iCurrentTemplate < CustomTemplate) m_lstDirty[position] = true;
}

void ScheduleFrame::ClearAll()
{
    for (ScheduleDayScene* row : m_lstRows) {
        // Marking each row as modified makes CacheEditedWeek take the empty days; unmarked rows
        // would get their cached spans back.
        row->SetModified(true);
        row->clear();
    }
    m_pTimeHint->hide();
}

void ScheduleFrame::SetEditable(bool editable)
{
    // The rows are not touched now; FillRows passes the flag on at the next fill.
    m_bEditable = editable;
}

void ScheduleFrame::SetRowsReadOnly(bool readOnly)
{
    for (CGraphicsView* view : m_lstViews)
        view->SetReadOnly(readOnly);
    m_bRowsReadOnly = readOnly;
}

void ScheduleFrame::SetMaxSegmentCount(int count)
{
    // The rows hold 0 to 8 spans; loading must not put more into them.
    if (count < 0 || count > 8 || count == m_iMaxSegments) return;
    // Spans already shown stay even if they exceed the new maximum; the next fill applies it.
    m_iMaxSegments = count;
    for (ScheduleDayScene* row : m_lstRows)
        row->SetMaxItemCount(count);
}

void ScheduleFrame::FillRows(const ScheduleWeek& week)
{
    for (int r = 0; r < m_lstRows.size(); ++r) {
        ScheduleDayScene* row = m_lstRows.at(r);
        // Refilling discards whatever the row held, including edits not cached, so callers that
        // want to keep them must run CacheIfModified first.
        row->SetModified(false);
        row->clear();
        row->SetEditable(m_bEditable);
        const auto entry = week.constFind(r);
        // A week without an entry for this day leaves the row empty, for example a holiday row
        // added after the week was built.
        if (entry == week.constEnd()) continue;
        const size_t count = std::min<size_t>(entry->size(), static_cast<size_t>(m_iMaxSegments));
        for (size_t i = 0; i < count; ++i) {
            const ScheduleData& span = (*entry)[i];
            row->AddTimeItem(span.GetStartTime(), span.GetStopTime(), span.GetType());
        }
    }
}

void ScheduleFrame::OnLoadTemp(int iType)
{
    // Recorded even when the cache is empty or has no such template, in which case a later
    // CacheEditedWeek finds no position and does nothing.
    m_iCurrentTemplate = iType;
    m_pTimeHint->hide();
    if (m_lstTemplateCache.isEmpty()) return;
    const int position = CachePosition(iType);
    FillRows(position >= 0 ? m_lstTemplateCache.at(position) : ScheduleWeek());
}

void ScheduleFrame::ReloadWeek()
{
    // The current template index stays as it was; only the contents of the rows change.
    FillRows(m_mapCurrentWeek);
}

bool ScheduleFrame::OnSave(bool bEditMode)
{
    emit SetSaveBtnEnable(false);
    m_iFailedTemplate = -1;
    // Outside edit mode nothing goes to the store. Only the Custom week is taken from the cache,
    // and edits to other templates stay there with their dirty flags.
    if (!bEditMode) {
        if (m_iCurrentTemplate >= CustomTemplate && !m_lstTemplateCache.isEmpty())
            m_mapCurrentWeek = m_lstTemplateCache.last();
        return true;
    }
    if (m_lstTemplateCache.isEmpty()) return true;

    // The bound leaves out the last entry, the Custom week, which has no dirty flag to look up.
    for (int i = 0; i + 1 < m_lstTemplateCache.size(); ++i) {
        if (!m_lstDirty.at(i)) continue;
        Korvane::CRecordSchedule* schedule = StoredTemplate(m_iFirstIndex + i);
        bool written = schedule != nullptr;
        // The days as stored, for a template refused on a later day.
        std::vector<std::vector<Korvane::CRecordingTime>> stored(m_lstRows.size());
        // All days are read before the first one is written, so the copy cannot contain new data.
        for (int r = 0; written && r < m_lstRows.size(); ++r)
            schedule->GetDayTimes(stored[r], static_cast<unsigned>(r));
        // Counts the days written so far. If day 3 is refused, days is 3 and the loop below
        // restores days 0, 1 and 2. Without a schedule it stays 0 and nothing is restored.
        int days = 0;
        for (int r = 0; written && r < m_lstRows.size(); ++r) {
            // In the order the store reads it back, so that a week matches it also after a restart.
            const std::vector<Korvane::CRecordingTime> times =
                ScheduleDayToRecordingTimes(m_lstTemplateCache.at(i).value(r));
            try {
                schedule->SetDayTimes(times, static_cast<unsigned>(r));
                ++days;
            } catch (const std::exception& e) {
                qCWarning(lcWidgets, "[Vistrel][ScheduleFrame] template %d day %d not written: %s", m_iFirstIndex + i,
                          r, e.what());
                written = false;
            }
        }
        // A template is written whole or not at all: the days already written go back.
        for (int r = 0; !written && r < days; ++r) {
            try {
                // A day that cannot be restored is logged and the loop goes on, so the remaining
                // days still get their stored spans back.
                schedule->SetDayTimes(stored[r], static_cast<unsigned>(r));
            } catch (const std::exception& e) {
                qCWarning(lcWidgets, "[Vistrel][ScheduleFrame] template %d day %d not restored: %s", m_iFirstIndex + i,
                          r, e.what());
            }
        }
        // Templates written earlier in this call stay written and are no longer dirty, so a
        // repeated save starts with the one that failed.
        if (!written) {
            // Later templates are not written either and the rows keep what they show.
            m_iFailedTemplate = m_iFirstIndex + i;
            return false;
        }
        m_lstDirty[i] = false;
    }
    // Refilling from the cache also clears the rows' modified flags, which marks the end of a
    // successful save.
    OnLoadTemp(m_iCurrentTemplate);
    return true;
}

void ScheduleFrame::OnCopy(int iForm, int iTo)
{
    // The source is a row index but the target is a day id counted from 1: OnCopy(0, 3) copies
    // Monday to Wednesday, row 2.
    const int target = iTo - 1;
    // Copying a row onto itself must be refused because the target is cleared before the source is
    // read. A source of -1, meaning no active row, is refused here too.
    if (iForm < 0 || iForm >= m_lstRows.size() || target == iForm || target < 0 || target >= m_lstRows.size()) return;
    ScheduleDayScene* to = m_lstRows.at(target);
    to->clear();
    for (ScheduleTimeItem* item : m_lstRows.at(iForm)->GetTimeItems()) {
        QTime start;
        QTime stop;
        item->GetTime(&start, &stop);
        to->AddTimeItem(start, stop, item->GetItemType());
    }
    // Set even when the source is empty, since the target has then been emptied and that is an
    // edit to cache.
    to->SetModified(true);
}

void ScheduleFrame::OnCheckdDay(int iDay)
{
    // Takes one day id per call, so copying to several days means one call for each; the active
    // row remains the source throughout.
    OnCopy(m_iActiveRow, iDay);
}

void ScheduleFrame::TimeItemDeleteSelect()
{
    // The hint may still show the times of a span that has just been deleted.
    m_pTimeHint->hide();
}

void ScheduleFrame::ActivateRow(int index)
{
    // Visits every row so that at most one ends up active. An index of -1 matches none and
    // deactivates them all.
    for (int r = 0; r < m_lstRows.size(); ++r) {
        QPushButton* button = m_lstDayButtons.at(r);
        QFont font = button->font();
        font.setUnderline(r == index);
        button->setFont(font);
        if (r == index) {
            m_lstRows.at(r)->SetActive(true);
            button->setStyleSheet(QString::fromLatin1(kActiveDayStyle));
            m_iActiveRow = r;
        } else {
            button->setStyleSheet(QString::fromLatin1(kInactiveDayStyle));
            m_lstRows.at(r)->SetActive(false);
        }
    }
}

void ScheduleFrame::SetActiveRow(ScheduleDayScene* row)
{
    const int index = m_lstRows.indexOf(row);
    ActivateRow(index);
    // Reports a selection whatever the row's items say, because the callers pass a row the user is
    // working on.
    if (index >= 0) emit SignalScenceSelected(true);
}

void ScheduleFrame::OnBtnClickedDay()
{
    // All day buttons share this slot, so the sender tells which day was clicked.
    const int index = m_lstDayButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (index < 0) return;
    ActivateRow(index);
    ScheduleDayScene* row = m_lstRows.at(index);
    const QList<ScheduleTimeItem*> spans = row->GetTimeItems();
    // Selecting the spans makes the following delete request act on the whole day. Each selection
    // change may emit its own signal, so the final state is sent once more after the loop, also
    // for a day without spans.
    for (ScheduleTimeItem* span : spans)
        span->setSelected(true);
    emit SignalScenceSelected(!spans.isEmpty());
    m_pTimeHint->hide();
}

void ScheduleFrame::OnSceneSelectChaned()
{
    const int index = m_lstRows.indexOf(qobject_cast<ScheduleDayScene*>(sender()));
    if (index < 0) return;
    for (int r = 0; r < m_lstRows.size(); ++r) {
        QPushButton* button = m_lstDayButtons.at(r);
        QFont font = button->font();
        font.setUnderline(r == index);
        button->setFont(font);
        button->setStyleSheet(QString::fromLatin1(r == index ? kActiveDayStyle : kInactiveDayStyle));
        // The sending row's own flag is left alone, because SetActive emits its signal before
        // storing the flag. Rows that are already inactive return from SetActive without a signal.
        if (r != index) m_lstRows.at(r)->SetActive(false);
    }
    m_iActiveRow = index;
    m_pTimeHint->hide();
}

void ScheduleFrame::OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse)
{
    auto* row = qobject_cast<ScheduleDayScene*>(sender());
    const int index = m_lstRows.indexOf(row);
    if (index < 0) return;
    // Changing a span makes its row the active one, so a following delete or copy acts on the row
    // just edited.
    SetActiveRow(row);
    const int x = mapFromGlobal(ptMouse).x() - 10;
    const int y = m_lstLines.at(index)->y() + 45;
    m_pTimeHint->move(x, y);
    // Seconds are cut off, so a span that runs to 23:59:59 shows 23:59 as its end.
    m_pTimeHint->setText(timeStart.toString(QStringLiteral("hh:mm")) + QLatin1Char('-') +
                         timeStop.toString(QStringLiteral("hh:mm")));
    // A holiday line is created after the hint and would otherwise lie above it.
    m_pTimeHint->raise();
    m_pTimeHint->show();
    update();
}
