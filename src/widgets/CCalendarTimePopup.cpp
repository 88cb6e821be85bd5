/*
 * Hosts a calendar in a pop-up window and sorts its signals into changes made by the operator and
 * changes made by loading a date. m_bLoading mutes the calendar while setDate and setDateRange
 * run, and m_bDateChanged records whether a choice was made. hideEvent reads that flag when the
 * window goes away and, without a choice, hands back the date from setDate. A calendar must be in
 * place before the date methods are called, which the constructor ensures.
 */
#include "widgets/CCalendarTimePopup.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "widgets/CCalendarWidget.h"
#include "widgets/PublicControlFunc.h"

CCalendarTimePopup::CCalendarTimePopup(QWidget* parent, CCalendarWidget* calendar) : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    if (!calendar) calendar = new CCalendarWidget(this);
    setCalendarWidget(calendar);
    // Has to follow setCalendarWidget, which sets m_pCalendar; the shape is taken from the
    // calendar's size at this moment.
    setMask(PublicControlFunc::GetTopRoundRegion(m_pCalendar->rect(), 2));
}

CCalendarTimePopup::~CCalendarTimePopup() = default;

void CCalendarTimePopup::setCalendarWidget(CCalendarWidget* calendar)
{
    Q_ASSERT(calendar && "pCalendar");
    if (!calendar) return;

    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (!layout) {
        layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // The popup owns its calendar, so a replaced one is deleted; passing the current one again
    // keeps it.
    if (m_pCalendar != calendar) delete m_pCalendar;
    m_pCalendar = calendar;
    if (calendar->parentWidget() != this) calendar->setParent(this);
    layout->addWidget(calendar);
    resize(calendar->width(), calendar->height());

    connect(calendar, &CCalendarWidget::activated, this, &CCalendarTimePopup::dateSelected);
    connect(calendar, &CCalendarWidget::clicked, this, &CCalendarTimePopup::dateSelected);
    connect(calendar, &CCalendarWidget::SelectionChanged, this, &CCalendarTimePopup::dateSelectionChanged);
    calendar->setFocus();
}

void CCalendarTimePopup::setDate(QDate date)
{
    m_oldDate = date;
    m_bLoading = true;
    m_pCalendar->SetSelectedDate(date);
    m_bLoading = false;
}

void CCalendarTimePopup::setDateRange(QDate min, QDate max)
{
    m_bLoading = true;
    // New bounds may move the selection, which must not count as a choice.
    m_pCalendar->SetMinimumDate(min);
    m_pCalendar->SetMaximumDate(max);
    m_bLoading = false;
}

QDate CCalendarTimePopup::selectedDate() const
{
    return m_pCalendar->GetSelectedDate();
}

void CCalendarTimePopup::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pCalendar->SetFirstDayOfWeek(day);
}

void CCalendarTimePopup::dateSelectionChanged()
{
    if (m_bLoading) return;
    m_bDateChanged = true;
    emit newDateSelected(m_pCalendar->GetSelectedDate());
}

void CCalendarTimePopup::dateSelected(QDate date)
{
    // Set before close, because closing leads to hideEvent, which would otherwise report the old
    // date as well.
    m_bDateChanged = true;
    emit activated(date);
    close();
}

bool CCalendarTimePopup::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape takes back earlier choices of this showing: with the flag cleared, hideEvent
        // sends hidingCalendar with the old date when the base class closes the popup.
        m_bDateChanged = false;
    }
    return QWidget::event(event);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    if (auto* edit = qobject_cast<QDateTimeEdit*>(parentWidget())) {
        QStyleOptionComboBox option;
        option.initFrom(edit);
        QRect arrow = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
        arrow.moveTo(edit->mapToGlobal(arrow.topLeft()));
        // A press that closes a popup is normally replayed to the widget below. On the edit's
        // arrow that would open the calendar again at once, so the replay is turned off before the
        // base class handles the press.
        if (arrow.contains(event->globalPosition().toPoint()) || rect().contains(event->position().toPoint())) {
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    QWidget::mousePressEvent(event);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent*)
{
    emit resetButton();
}

void CCalendarTimePopup::hideEvent(QHideEvent*)
{
    emit resetButton();
    if (!m_bDateChanged) emit hidingCalendar(m_oldDate);
}
