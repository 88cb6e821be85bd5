/*
 * Joins a calendar model, a grid view, a delegate and a navigator for typed dates into one month
 * calendar of fixed size. Requests from the view, the navigator and the setters go to the model
 * first; the date is then read back, ShowMonth turns the page and RefreshSelection marks the
 * cells. Three positions are kept apart: the model's selected date, the shown page and the view's
 * current cell. The paging methods set the last two and leave the selected date alone. The view's
 * selection consists of cells, not dates, so it has to be rebuilt when the page, range, mode or
 * first weekday changes.
 */
#include "widgets/CCalendarWidget.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/ClientLanguageMgr.h"
#include "widgets/CCalendarDelegate.h"
#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarTextNavigator.h"
#include "widgets/CCalendarView.h"
#include "widgets/CCursorProvider.h"
#include "widgets/LogCategory.h"
#include "widgets/PublicControlFunc.h"

namespace {

// Time between showing the calendar and the first check of whether the mouse is over it.
constexpr int kLeaveCheckDelayMs = 100;

}  // namespace

// The order matters: the view needs the model before its selection model is taken, the navigation
// bar reads the model, and the setters near the end use the navigator. The objects made here with
// new get a Qt parent, directly or through a layout, which deletes them.
CCalendarWidget::CCalendarWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CCalendarWidget"));
    setStyleSheet(QStringLiteral("QWidget#CCalendarWidget{background:none;border:none;}"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    // Without a language entry the widget keeps the locale it already has. The month name in the
    // navigation bar comes from this locale.
    if (ClientLanguageProperty* language = Korvane::CSingleton<ClientLanguageMgr>::GetInstance()->GetTranslators()) {
        setLocale(language->GetLocale());
    }

    auto* layoutV = new QVBoxLayout(this);
    auto* frameBack = new QFrame(this);
    frameBack->setObjectName(QStringLiteral("pFrameBack"));
    frameBack->setStyleSheet(QStringLiteral("QFrame#pFrameBack{background:none;background-color:rgb(155,155,155);}"));
    auto* gridLayout = new QGridLayout(frameBack);

    m_pModel = new CCalendarModel(frameBack);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    m_pModel->SetDayFormat(Qt::Saturday, weekend);
    m_pModel->SetDayFormat(Qt::Sunday, weekend);

    m_pView = new CCalendarView(frameBack);
    m_pView->setObjectName(QStringLiteral("qt_calendar_calendarview"));
    m_pView->setModel(m_pModel);
    // The link goes both ways: the view shows the model, and the model is told which view it
    // serves.
    m_pModel->SetView(m_pView);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectItems);
    QHeaderView* header = m_pView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(25);
    header->setDefaultSectionSize(25);
    for (int section = 0; section <= 7 && section < header->count(); ++section)
        header->resizeSection(section, 25);
    header->setSectionsClickable(false);
    // Seven rows share the grid's height, below the style's default minimum.
    m_pView->verticalHeader()->setMinimumSectionSize(10);
    m_pView->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pView->verticalHeader()->setSectionsClickable(false);
    // Taken after setModel, because that call gives the view a new selection model; a pointer
    // fetched earlier would refer to the old one.
    m_pSelection = m_pView->selectionModel();

    CreateNavigationBar(frameBack);
    m_pView->setFrameStyle(QFrame::NoFrame);
    m_pDelegate = new CCalendarDelegate(this);
    m_pView->setItemDelegate(m_pDelegate);

    RefreshSelection();
    UpdateNavigationBar();

    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the calendar goes to the grid, so key presses reach the view's own handlers.
    setFocusProxy(m_pView);
    // Without tracking, Qt sends mouse moves only while a button is held, and the view would get
    // no hover moves.
    m_pView->setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    connect(m_pModel, &CCalendarModel::SignalDateChanged, this, &CCalendarWidget::SignalDateChanged);
    connect(m_pView, &CCalendarView::showDate, this, &CCalendarWidget::OnShowDate);
    // OnChangeDate has two overloads, so the one with three parameters has to be named here. The
    // navigator is connected to the other one in SetNavigatorEnabled.
    connect(m_pView, &CCalendarView::changeDate, this, qOverload<QDate, bool, bool>(&CCalendarWidget::OnChangeDate));
    connect(m_pView, &CCalendarView::clicked, this, &CCalendarWidget::clicked);
    connect(m_pView, &CCalendarView::editingFinished, this, &CCalendarWidget::OnEditingFinished);
    connect(m_pView, &CCalendarView::SignalSelectDate, this, &CCalendarWidget::OnSlotSelectDate);
    connect(m_pPrevMonth, &QToolButton::clicked, this, &CCalendarWidget::OnPrevMonthClicked);
    connect(m_pNextMonth, &QToolButton::clicked, this, &CCalendarWidget::OnNextMonthClicked);
    connect(m_pPrevYear, &QToolButton::clicked, this, &CCalendarWidget::OnPrevYearClicked);
    connect(m_pNextYear, &QToolButton::clicked, this, &CCalendarWidget::OnNextYearClicked);

    gridLayout->addWidget(m_pView, 0, 0);
    gridLayout->setContentsMargins(4, 0, 4, 2);
    layoutV->setContentsMargins(0, 0, 0, 0);
    layoutV->setSpacing(0);
    // Adding the bar to this layout moves it out of frameBack, where it was created, and places it
    // above the grid as a direct child of the calendar.
    layoutV->addWidget(m_pNavBarBackground);
    layoutV->addWidget(frameBack);

    m_pNavigator = new CCalendarTextNavigator(this);
    SetDateEditEnabled(true);

    SetVerticalHeaderFormat(NoVerticalHeader);
    SetHorizontalHeaderFormat(SingleLetterDayNames);

    // The width holds seven columns of 25 pixels and the grid's side margins of 4 each: 175 + 8 =
    // 183. Of the height, the bar takes 26 and the bottom margin 2, which leaves 172 for the
    // grid's stretched rows. A change to the column width or the margins has to be carried over
    // here.
    setFixedSize(183, 200);
    setMask(PublicControlFunc::GetTopRoundRegion(QRect(0, 0, 187, 200), 2));

    m_pLeaveTimer = new QTimer(this);
    m_pLeaveTimer->setObjectName(QStringLiteral("m_pLeaveTimer"));
    m_pLeaveTimer->setSingleShot(true);
    m_pLeaveTimer->setInterval(kLeaveCheckDelayMs);
    connect(m_pLeaveTimer, &QTimer::timeout, this, &CCalendarWidget::OnCallJudgePos);

    // Comes after the navigator and the delegate exist: it switches typed editing to suit the mode
    // and marks the model's date in the grid.
    SetSelectionMode(SingleSelection);
    SetOtherMonthDaysVisible(true);
}

CCalendarWidget::~CCalendarWidget() = default;

// Builds the buttons and labels and then brings them in line with the model. The model must exist
// by now, and the view and its selection model too, because ShowMonth uses them when the page
// changes.
void CCalendarWidget::CreateNavigationBar(QWidget* parent)
{
    m_pNavBarBackground = new QWidget(parent);
    m_pNavBarBackground->setObjectName(QStringLiteral("qt_calendar_navigationbar"));
    m_pNavBarBackground->setAutoFillBackground(true);
    m_pNavBarBackground->setFixedHeight(26);
    m_pNavBarBackground->setStyleSheet(QStringLiteral("border:none;background-color: rgb(96, 95, 93);"));

    m_pPrevMonth = new QToolButton(m_pNavBarBackground);
    m_pNextMonth = new QToolButton(m_pNavBarBackground);
    m_pNextYear = new QToolButton(m_pNavBarBackground);
    m_pPrevYear = new QToolButton(m_pNavBarBackground);
    for (QToolButton* button : {m_pPrevMonth, m_pNextMonth, m_pNextYear, m_pPrevYear}) {
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    }
    UpdateButtonIcons();

    m_pMonthLabel = new QLabel(m_pNavBarBackground);
    m_pMonthLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    m_pMonthLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pYearLabel = new QLabel(m_pNavBarBackground);
    m_pYearLabel->setFixedWidth(30);
    m_pYearLabel->setAlignment(Qt::AlignCenter);
    QFont font = this->font();
    font.setBold(true);
    m_pMonthLabel->setFont(font);
    m_pYearLabel->setFont(font);

    auto* layout = new QHBoxLayout(m_pNavBarBackground);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPrevMonth);
    layout->addWidget(m_pMonthLabel);
    layout->addWidget(m_pNextMonth);
    layout->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addWidget(m_pPrevYear);
    layout->addWidget(m_pYearLabel);
    layout->addWidget(m_pNextYear);

    m_pPrevMonth->setObjectName(QStringLiteral("qt_calendar_prevmonth"));
    m_pNextMonth->setObjectName(QStringLiteral("qt_calendar_nextmonth"));
    m_pMonthLabel->setObjectName(QStringLiteral("qt_calendar_m_monthlabel"));
    m_pYearLabel->setObjectName(QStringLiteral("qt_calendar_m_yearlabel"));

    UpdateNavigationButtons();
    // Returns at once if the model already shows the month of its date. The labels would then stay
    // empty, so the constructor calls UpdateNavigationBar itself afterwards.
    ShowMonth(m_pModel->GetDate().year(), m_pModel->GetDate().month());
}

void CCalendarWidget::UpdateButtonIcons()
{
    const QIcon previous(PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/Calendar/CalendarPre.png")));
    const QIcon next(PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/Calendar/CalendarNext.png")));
    m_pPrevMonth->setIcon(previous);
    m_pPrevYear->setIcon(previous);
    m_pNextMonth->setIcon(next);
    m_pNextYear->setIcon(next);
}

// Reads the shown page from the model, so the model has to be on the new page before this is
// called. The standalone form of the month name is used because the name appears without a day,
// which some languages write differently.
void CCalendarWidget::UpdateNavigationBar()
{
    if (!m_pMonthLabel) return;
    m_pMonthLabel->setText(locale().standaloneMonthName(m_pModel->GetShownMonth(), QLocale::LongFormat));
    m_pYearLabel->setText(QString::number(m_pModel->GetShownYear()));
}

// The month and year buttons of one direction share a state: they go off only on the very month of
// the bound. With a maximum in March 2024 and January 2024 shown, the next year button stays on,
// and a click ends in March 2024 because UpdateCurrentPage limits the target.
void CCalendarWidget::UpdateNavigationButtons()
{
    if (!m_pPrevMonth) return;
    const int year = m_pModel->GetShownYear();
    const int month = m_pModel->GetShownMonth();
    const QDate min = m_pModel->GetMinimumDate();
    const QDate max = m_pModel->GetMaximumDate();
    const bool atMinimum = year == min.year() && month == min.month();
    const bool atMaximum = year == max.year() && month == max.month();
    m_pPrevMonth->setEnabled(!atMinimum);
    m_pPrevYear->setEnabled(!atMinimum);
    m_pNextMonth->setEnabled(!atMaximum);
    m_pNextYear->setEnabled(!atMaximum);
}

// The one place here that turns the page. The model goes first, since the labels, the selection
// and the buttons are all derived from its shown month. Slots of CurrentPageChanged run before the
// selection is rebuilt for the new page. When the page is already shown nothing is refreshed, so
// callers that change the date or range call RefreshSelection themselves.
void CCalendarWidget::ShowMonth(int year, int month)
{
    if (m_pModel->GetShownYear() == year && m_pModel->GetShownMonth() == month) return;
    m_pModel->ShowMonth(year, month);
    UpdateNavigationBar();
    emit CurrentPageChanged(year, month);
    m_pView->updateGeometry();
    RefreshSelection();
    UpdateNavigationButtons();
}

// The date of the view's current cell, which may differ from the selected date after paging. With
// no current cell, row and column are -1; callers test the result and fall back on the model's
// date.
QDate CCalendarWidget::GetCurrentDate() const
{
    const QModelIndex index = m_pView->currentIndex();
    return m_pModel->DateForCell(index.row(), index.column());
}

void CCalendarWidget::MoveCurrentCell(const QDate& date)
{
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    if (row != -1 && column != -1) {
        // NoUpdate moves the current cell and leaves the selected cells as they are, so turning
        // pages does not look like choosing a date.
        m_pSelection->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
    }
}

// Limits the date to the model's bounds before showing it, so a step too far lands on the bound
// itself. With a minimum of 15 January, one month back from 10 February gives 10 January, which
// becomes 15 January. The current cell moves there; the selected date stays.
void CCalendarWidget::UpdateCurrentPage(const QDate& date)
{
    if (!date.isValid()) return;
    QDate newDate = date;
    const QDate min = m_pModel->GetMinimumDate();
    const QDate max = m_pModel->GetMaximumDate();
    if (min.isValid() && newDate < min) newDate = min;
    if (max.isValid() && newDate > max) newDate = max;
    ShowMonth(newDate.year(), newDate.month());
    MoveCurrentCell(newDate);
}

// Rebuilds the selected cells from the model: the range in MultiSelection, the single date in the
// other modes. Row and column still at -1 mean that the date has no cell on the page, and it is
// skipped.
void CCalendarWidget::RefreshSelection()
{
    if (!m_pSelection) return;
    m_pSelection->clearSelection();
    int row = -1;
    int column = -1;
    if (GetSelectionMode() != MultiSelection) {
        m_pModel->CellForDate(m_pModel->GetDate(), &row, &column);
        if (row != -1 && column != -1) {
            m_pSelection->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::Select);
        }
        return;
    }

    QDate day = m_pModel->GetRangeBegin();
    QDate last = m_pModel->GetRangeEnd();
    if (!day.isValid() || !last.isValid()) return;
    // Only the days that a page can show: a month page spans at most six weeks around the month.
    const QDate first(m_pModel->GetShownYear(), m_pModel->GetShownMonth(), 1);
    if (first.isValid()) {
        // Keeps a long range cheap. For March 2024 the limits are 16 February and 26 April, so a
        // range over the whole year takes 71 steps instead of 366. A range that lies entirely
        // outside the limits ends up with its first day after its last, and the loop does not run.
        if (day < first.addDays(-14)) day = first.addDays(-14);
        if (last > first.addDays(56)) last = first.addDays(56);
    }
    for (; day <= last; day = day.addDays(1)) {
        m_pModel->CellForDate(day, &row, &column);
        if (row != -1 && column != -1) {
            // Select adds to the cells chosen so far, so the days build up into the range. Each
            // call also moves the current cell, which ends on the last day of the range that has a
            // cell.
            m_pSelection->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::Select);
        }
    }
}

// The navigator's widget doubles as the on/off flag. Returning when nothing changes matters: a
// second connect would make each typed date run the slots twice. What is connected and installed
// in one branch has to be undone in the other.
void CCalendarWidget::SetNavigatorEnabled(bool enable)
{
    const bool enabled = m_pNavigator->GetWidget() != nullptr;
    if (enabled == enable) return;
    if (enable) {
        m_pNavigator->SetWidget(this);
        connect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this,
                qOverload<QDate>(&CCalendarWidget::OnChangeDate));
        connect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this, &CCalendarWidget::OnEditingFinished);
        // Both objects are filtered because key presses go to the view while mouse events go to
        // its viewport.
        m_pView->installEventFilter(m_pNavigator);
        m_pView->viewport()->installEventFilter(m_pNavigator);
    } else {
        m_pNavigator->SetWidget(nullptr);
        disconnect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this,
                   qOverload<QDate>(&CCalendarWidget::OnChangeDate));
        disconnect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this, &CCalendarWidget::OnEditingFinished);
        m_pView->removeEventFilter(m_pNavigator);
        m_pView->viewport()->removeEventFilter(m_pNavigator);
    }
}

// Properties

QDate CCalendarWidget::GetSelectedDate() const
{
    return m_pModel->GetDate();
}

void CCalendarWidget::SetSelectedDate(QDate date)
{
    if (!date.isValid()) return;
    // The same date is skipped only while the current cell is on it too. After paging away,
    // setting the selected date again brings its page back and emits SelectionChanged.
    if (date == m_pModel->GetDate() && date == GetCurrentDate()) return;
    m_pModel->SetDate(date);
    // Needed even though ShowMonth refreshes as well, because ShowMonth returns early when the
    // date is on the page already shown.
    RefreshSelection();
    const QDate current = m_pModel->GetDate();
    ShowMonth(current.year(), current.month());
    m_pNavigator->SetDate(current);
    emit SelectionChanged();
}

QDate CCalendarWidget::GetMinimumDate() const
{
    return m_pModel->GetMinimumDate();
}

QDate CCalendarWidget::GetMaximumDate() const
{
    return m_pModel->GetMaximumDate();
}

// Common end of the bound setters. They take oldDate before touching the model, so a difference
// here means that the new bounds moved the selected date. Only then do the selection, page and
// navigator follow and SelectionChanged go out; otherwise just the buttons are updated.
void CCalendarWidget::BoundsChanged(const QDate& oldDate)
{
    UpdateNavigationButtons();
    const QDate current = m_pModel->GetDate();
    if (current == oldDate) return;
    RefreshSelection();
    ShowMonth(current.year(), current.month());
    m_pNavigator->SetDate(current);
    emit SelectionChanged();
}

void CCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->GetMinimumDate()) return;
    const QDate oldDate = m_pModel->GetDate();
    m_pModel->SetMinimumDate(date);
    BoundsChanged(oldDate);
}

void CCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->GetMaximumDate()) return;
    const QDate oldDate = m_pModel->GetDate();
    m_pModel->SetMaximumDate(date);
    BoundsChanged(oldDate);
}

// Both bounds go to the model in one call and BoundsChanged runs once, so listeners get at most
// one SelectionChanged from here. If either date is invalid, neither bound changes.
void CCalendarWidget::SetDateRange(QDate minDate, QDate maxDate)
{
    if (!minDate.isValid() || !maxDate.isValid()) return;
    if (minDate == m_pModel->GetMinimumDate() && maxDate == m_pModel->GetMaximumDate()) return;
    const QDate oldDate = m_pModel->GetDate();
    m_pModel->SetRange(minDate, maxDate);
    BoundsChanged(oldDate);
}

Qt::DayOfWeek CCalendarWidget::GetFirstDayOfWeek() const
{
    return m_pModel->GetFirstDayOfWeek();
}

void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_pModel->GetFirstDayOfWeek()) return;
    m_pModel->SetFirstDayOfWeek(day);
    // Another first weekday puts the dates in other cells, while the view's selection would stay
    // on the old ones.
    RefreshSelection();
}

bool CCalendarWidget::IsGridVisible() const
{
    return m_pView->showGrid();
}

void CCalendarWidget::SetGridVisible(bool bShow)
{
    m_pView->setShowGrid(bShow);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

// The cast here and the one in SetSelectionMode rely on both enums using the same values for the
// same modes.
CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const
{
    return static_cast<SelectionMode>(m_pView->selectionMode());
}

// NoSelection turns typed editing off but keeps m_bDateEditEnabled, so editing comes back with the
// next mode that allows it. The cells are rebuilt because the mode decides whether a date or a
// range is marked.
void CCalendarWidget::SetSelectionMode(SelectionMode mode)
{
    m_pView->setSelectionMode(static_cast<QAbstractItemView::SelectionMode>(mode));
    SetNavigatorEnabled(m_bDateEditEnabled && mode != NoSelection);
    RefreshSelection();
}

CCalendarWidget::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const
{
    return static_cast<HorizontalHeaderFormat>(m_pModel->GetHorizontalHeaderFormat());
}

void CCalendarWidget::SetHorizontalHeaderFormat(HorizontalHeaderFormat format)
{
    if (format == GetHorizontalHeaderFormat()) return;
    m_pModel->SetHorizontalHeaderFormat(format);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

CCalendarWidget::VerticalHeaderFormat CCalendarWidget::GetVerticalHeaderFormat() const
{
    return m_pModel->IsWeekNumbersShown() ? ISOWeekNumbers : NoVerticalHeader;
}

void CCalendarWidget::SetVerticalHeaderFormat(VerticalHeaderFormat format)
{
    const bool show = format == ISOWeekNumbers;
    if (show != m_pModel->IsWeekNumbersShown()) m_pModel->SetWeekNumbersShown(show);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

void CCalendarWidget::SetNavigationBarVisible(bool bVisible)
{
    m_bNavBarVisible = bVisible;
    m_pNavBarBackground->setVisible(bVisible);
    updateGeometry();
}

void CCalendarWidget::SetHeaderVisible(bool visible)
{
    SetNavigationBarVisible(visible);
}

// Only records the wish while the mode is NoSelection; SetSelectionMode applies it later.
void CCalendarWidget::SetDateEditEnabled(bool enable)
{
    if (enable == m_bDateEditEnabled) return;
    m_bDateEditEnabled = enable;
    SetNavigatorEnabled(enable && GetSelectionMode() != NoSelection);
}

int CCalendarWidget::GetDateEditAcceptDelay() const
{
    return m_pNavigator->GetAcceptDelay();
}

void CCalendarWidget::SetDateEditAcceptDelay(int delay)
{
    m_pNavigator->SetAcceptDelay(delay);
}

int CCalendarWidget::GetYearShown() const
{
    return m_pModel->GetShownYear();
}

int CCalendarWidget::GetMonthShown() const
{
    return m_pModel->GetShownMonth();
}

// Text formats

QTextCharFormat CCalendarWidget::headerTextFormat() const
{
    return m_pModel->GetHeaderFormat();
}

void CCalendarWidget::setHeaderTextFormat(const QTextCharFormat& format)
{
    m_pModel->SetHeaderFormat(format);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

QTextCharFormat CCalendarWidget::weekdayTextFormat(Qt::DayOfWeek dayOfWeek) const
{
    return m_pModel->GetDayFormats().value(dayOfWeek);
}

void CCalendarWidget::setWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format)
{
    m_pModel->SetDayFormat(dayOfWeek, format);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

QMap<QDate, QTextCharFormat> CCalendarWidget::dateTextFormat() const
{
    return m_pModel->GetDateFormats();
}

QTextCharFormat CCalendarWidget::dateTextFormat(const QDate& date) const
{
    return m_pModel->GetDateFormats().value(date);
}

void CCalendarWidget::setDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    // A null date drops the formats of all dates at once. Qt also treats an impossible date, such
    // as 30 February, as null.
    if (date.isNull()) {
        m_pModel->ClearDateFormats();
    } else {
        m_pModel->SetDateFormat(date, format);
    }
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

void CCalendarWidget::updateCell(const QDate& date)
{
    if (!date.isValid()) {
        qCWarning(lcWidgets, "CCalendarWidget::updateCell: Invalid date");
        return;
    }
    // A hidden calendar needs no request, since it is painted when shown.
    if (!isVisible()) return;
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    if (row == -1 || column == -1) return;
    // visualRect gives viewport coordinates, so the update goes to the viewport and repaints this
    // one cell.
    m_pView->viewport()->update(m_pView->visualRect(m_pModel->index(row, column)));
}

void CCalendarWidget::updateCells()
{
    if (isVisible()) m_pView->viewport()->update();
}

void CCalendarWidget::SetOtherMonthDaysVisible(bool visible)
{
    if (visible == m_pModel->IsOtherMonthDaysVisible()) return;
    m_pModel->SetOtherMonthDaysVisible(visible);
    updateCells();
}

// Pages

void CCalendarWidget::SetCurrentPage(int iYear, int iMonth)
{
    // Also serves as the check of the arguments: month 0 or 13 gives an invalid date, and the page
    // stays.
    const QDate first(iYear, iMonth, 1);
    if (!first.isValid()) return;
    // Read before ShowMonth, because after the page turns the same cell stands for another date.
    QDate current = GetCurrentDate();
    if (!current.isValid()) current = m_pModel->GetDate();
    // Keeps the day number where the month allows it: from 31 January to February 2024 gives
    // min(31, 29) = 29.
    const int day = qMin(current.day(), first.daysInMonth());
    ShowMonth(iYear, iMonth);
    // Has to follow ShowMonth, whose RefreshSelection may put the current cell on the selected
    // date.
    MoveCurrentCell(QDate(iYear, iMonth, day));
}

// December carries over into January of the next year. This and the other Show methods go through
// SetCurrentPage, which does not apply the model's bounds, unlike the slots of the navigation
// buttons.
void CCalendarWidget::ShowNextMonth()
{
    int year = GetYearShown();
    int month = GetMonthShown();
    if (month == 12) {
        ++year;
        month = 1;
    } else {
        ++month;
    }
    SetCurrentPage(year, month);
}

void CCalendarWidget::ShowPreviousMonth()
{
    int year = GetYearShown();
    int month = GetMonthShown();
    if (month == 1) {
        --year;
        month = 12;
    } else {
        --month;
    }
    SetCurrentPage(year, month);
}

// From 29 February 2024 the current cell goes to 28 February 2025, through the day limit in
// SetCurrentPage.
void CCalendarWidget::ShowNextYear()
{
    SetCurrentPage(GetYearShown() + 1, GetMonthShown());
}

void CCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(GetYearShown() - 1, GetMonthShown());
}

// Turns to the page of the selected date, but the current cell keeps its own day number. From 20
// May with 5 March selected, it ends on 20 March.
void CCalendarWidget::ShowSelectedDate()
{
    const QDate date = GetSelectedDate();
    SetCurrentPage(date.year(), date.month());
}

void CCalendarWidget::ShowToDay()
{
    const QDate date = QDate::currentDate();
    SetCurrentPage(date.year(), date.month());
}

void CCalendarWidget::OnShowDate(QDate date)
{
    UpdateCurrentPage(date);
}

// Steps from the current cell rather than the selected date, so repeated clicks go on from page to
// page. addMonths shortens the day where needed: 31 March 2024 becomes 29 February. The other
// three button slots work the same way.
void CCalendarWidget::OnPrevMonthClicked()
{
    QDate date = GetCurrentDate();
    if (!date.isValid()) date = m_pModel->GetDate();
    UpdateCurrentPage(date.addMonths(-1));
}

void CCalendarWidget::OnNextMonthClicked()
{
    QDate date = GetCurrentDate();
    if (!date.isValid()) date = m_pModel->GetDate();
    UpdateCurrentPage(date.addMonths(1));
}

void CCalendarWidget::OnPrevYearClicked()
{
    QDate date = GetCurrentDate();
    if (!date.isValid()) date = m_pModel->GetDate();
    UpdateCurrentPage(date.addYears(-1));
}

void CCalendarWidget::OnNextYearClicked()
{
    QDate date = GetCurrentDate();
    if (!date.isValid()) date = m_pModel->GetDate();
    UpdateCurrentPage(date.addYears(1));
}

// Selection and ranges

void CCalendarWidget::OnChangeDate(QDate date)
{
    // Typed dates bring their month into view, and retyping the selected date emits no
    // SelectionChanged.
    OnChangeDate(date, true, false);
}

// With changeMonth false the page stays, even if the new date belongs to a neighbouring month.
// bChangeDate forces the refresh and the signal for an unchanged date. The comparison uses the
// date read back from the model, so a request that leaves the model's date as it was counts as no
// change.
void CCalendarWidget::OnChangeDate(QDate date, bool changeMonth, bool bChangeDate)
{
    const QDate oldDate = m_pModel->GetDate();
    m_pModel->SetDate(date);
    const QDate current = m_pModel->GetDate();
    if (changeMonth) ShowMonth(current.year(), current.month());
    if (current != oldDate || bChangeDate) {
        RefreshSelection();
        m_pNavigator->SetDate(current);
        emit SelectionChanged();
    }
}

// Takes over a range dragged in the view. Listeners of SignalSelectDate already find the new range
// in the model, but the cells are marked after they return. The selected date and the page are
// left alone here.
void CCalendarWidget::OnSlotSelectDate(QDate dtBegin, QDate dtEnd)
{
    m_pModel->SetSelectRange(dtBegin, dtEnd);
    emit SignalSelectDate(dtBegin, dtEnd);
    RefreshSelection();
}

void CCalendarWidget::OnEditingFinished()
{
    emit activated(m_pModel->GetDate());
}

// Sets the range from code: unlike a drag, it also makes the first day the selected date and shows
// its month. It emits neither SignalSelectDate nor SelectionChanged itself. An unchanged range
// returns early and does not bring its page back.
void CCalendarWidget::SetSelectRange(const QDate& begin, const QDate& end)
{
    if (!begin.isValid() || !end.isValid()) return;
    if (begin == m_pModel->GetRangeBegin() && end == m_pModel->GetRangeEnd()) return;
    m_pModel->SetSelectRange(begin, end);
    m_pModel->SetDate(begin);
    RefreshSelection();
    const QDate current = m_pModel->GetDate();
    ShowMonth(current.year(), current.month());
    m_pNavigator->SetDate(current);
}

void CCalendarWidget::GetSelectRange(QDate& begin, QDate& end) const
{
    begin = m_pModel->GetRangeBegin();
    end = m_pModel->GetRangeEnd();
}

// Date marks

void CCalendarWidget::SetDateMark(const QDate& date, int kind)
{
    // Creates the list for a kind on first use. A date marked twice with one kind is stored twice
    // and takes two removals.
    m_mapDateMarks[kind].append(date);
    updateCell(date);
}

void CCalendarWidget::ClearDateMarks(int kind)
{
    m_mapDateMarks.remove(kind);
    updateCells();
}

// Removes one entry, from the first kind that holds the date. A date marked with kinds 1 and 2
// therefore stays marked after one call, and its cell is repainted with the remaining kind.
void CCalendarWidget::RemoveDateMark(const QDate& date)
{
    for (auto it = m_mapDateMarks.begin(); it != m_mapDateMarks.end(); ++it) {
        if (it.value().removeOne(date)) break;
    }
    updateCell(date);
}

// Returns the first kind found in the map's order, or -1 for an unmarked date. Kinds should be 0
// or higher, since paintCell draws nothing for a negative one.
int CCalendarWidget::GetDateMark(const QDate& date) const
{
    for (auto it = m_mapDateMarks.constBegin(); it != m_mapDateMarks.constEnd(); ++it) {
        if (it.value().contains(date)) return it.key();
    }
    return -1;
}

bool CCalendarWidget::HasDateMark(const QDate& date) const
{
    return GetDateMark(date) != -1;
}

// The kind is ignored here: each mark gets the same colour.
QColor CCalendarWidget::GetMarkColor(int) const
{
    return QColor(250, 90, 55, 255);
}

void CCalendarWidget::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    // The delegate paints first, so the mark lies on top of the cell's background and text.
    m_pDelegate->paintCell(painter, rect, date);
    const int kind = GetDateMark(date);
    if (kind < 0) return;

    // Legs of a third of the cell, ending on the outer edges of its last pixel column and row.
    const int leg = qMin(rect.width(), rect.height()) / 3;
    // QRect::right() would be one pixel less than x + width. For a cell of 25 by 22 at the origin
    // the leg is 22 / 3 = 7, and the corners are (25, 22), (25, 15) and (18, 22).
    const qreal right = rect.x() + rect.width();
    const qreal bottom = rect.y() + rect.height();
    QPainterPath path;
    path.moveTo(right, bottom);
    path.lineTo(right, bottom - leg);
    path.lineTo(right - leg, bottom);
    path.closeSubpath();
    painter->fillPath(path, QBrush(GetMarkColor(kind)));
}

// Leave detection

bool CCalendarWidget::event(QEvent* event)
{
    switch (event->type()) {
        case QEvent::Leave:
            OnCallJudgePos();
            break;
        case QEvent::Show:
            // A calendar that opens away from the mouse gets no Leave event, as the mouse was
            // never inside. The delayed check reports that case.
            if (m_pLeaveTimer) m_pLeaveTimer->start();
            break;
        case QEvent::LocaleChange:
            // The constructor's setLocale can send this event before the view and the labels
            // exist.
            if (m_pView) {
                UpdateNavigationBar();
                updateCells();
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

// Compares the real mouse position with the widget's area, because a Leave event can also arrive
// while the mouse is still above it, for instance when a popup opens. LeaveCalendar can be emitted
// more than once while the mouse stays outside.
void CCalendarWidget::OnCallJudgePos()
{
    const QPoint pos = mapFromGlobal(CCursorProvider::Pos());
    if (!rect().contains(pos)) emit LeaveCalendar();
}
