/*
 * Collects a date and a time and hands them over as one value. SetDateTime() loads the old value
 * into the calendar and the time field and fills the quick-pick list around it. A pick from the
 * list only writes into the time field, so the calendar and that field hold the pending value
 * until OnClickedConfirmBtn() joins them. The hour and minute tables are built on first use, kept,
 * and hidden when the user turns to another part of the pop-up.
 */
#include "widgets/CComplexCalendarTimePopup.h"

#include <QDateTimeEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ui_CComplexCalendarTimePopup.h"
#include "widgets/CTimeEditPopup.h"

namespace {

constexpr int kQuickPickCount = 7;
constexpr int kQuickPickStepMinutes = 30;

// The time rounded to a half hour by its minute: 0-15 the full hour, 16-44 half
// past, 45-59 the next full hour; seconds play no part.
int RoundedMinutesOfDay(const QTime& time)
{
    int hour = time.hour();
    int minute = 0;
    if (time.minute() > 44) {
        // The modulo keeps late times within the day: 23:50 becomes hour 0 and returns 0, not
        // 1440.
        hour = (hour + 1) % 24;
    } else if (time.minute() > 15) {
        minute = 30;
    }
    return hour * 60 + minute;
}

}  // namespace

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget* parent)
    : QWidget(parent, Qt::Popup), m_pUi(std::make_unique<Ui_CComplexCalendarTimePopupClass>())
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_WindowPropagation);
    m_pTimeModel = new QStandardItemModel(this);
    m_pUi->m_pListView->setModel(m_pTimeModel);

    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::clicked, this, &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pUi->m_pListView, &QAbstractItemView::clicked, this, &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    // setModel() gives the view a new selection model, so this connection has to come after it;
    // another setModel() later would leave it on the old one.
    connect(m_pUi->m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CComplexCalendarTimePopup::OnSelectionChanged);
    connect(m_pUi->m_pTimeEdit, &CTimeEdit::SignalClicked, this, &CComplexCalendarTimePopup::OnClickedTimeEdit);
    connect(m_pUi->m_pConfirmBtn, &QPushButton::clicked, this, &CComplexCalendarTimePopup::OnClickedConfirmBtn);
}

CComplexCalendarTimePopup::~CComplexCalendarTimePopup() = default;

void CComplexCalendarTimePopup::SetDateRange(QDate min, QDate max)
{
    m_pUi->m_pCalendarWidget->SetDateRange(min, max);
}

void CComplexCalendarTimePopup::SetDateTime(QDateTime value)
{
    m_dtOldDateTime = value;
    m_pUi->m_pCalendarWidget->SetSelectedDate(value.date());
    m_pTimeModel->clear();
    m_pUi->m_pTimeEdit->setTime(value.time());

    const int rounded = RoundedMinutesOfDay(value.time());
    // Starts 90 minutes early to put the rounded time in the fourth of the seven rows; up to 01:30
    // the list starts at 00:00 instead. 10:20 rounds to 630, so the rows run from 540 (09:00) to
    // 720 (12:00).
    const int first = rounded <= 3 * kQuickPickStepMinutes ? 0 : rounded - 3 * kQuickPickStepMinutes;
    for (int i = 0; i < kQuickPickCount; ++i) {
        // Wraps past midnight: 23:20 rounds to 1410, the list starts at 22:00, and its fifth row,
        // 1440, becomes 00:00.
        const int minutes = (first + i * kQuickPickStepMinutes) % (24 * 60);
        auto* item = new QStandardItem(QTime(minutes / 60, minutes % 60).toString(QStringLiteral("hh:mm")));
        item->setEditable(false);
        m_pTimeModel->appendRow(item);
    }
}

void CComplexCalendarTimePopup::OnSelectionChanged(QItemSelection selected, QItemSelection)
{
    const QModelIndexList indexes = selected.indexes();
    // A deselection arrives with nothing selected and leaves the time field as it is.
    if (indexes.isEmpty()) return;
    const QTime picked = QTime::fromString(indexes.first().data(Qt::DisplayRole).toString(), QStringLiteral("hh:mm"));
    if (!picked.isValid()) return;
    const QTime current = m_pUi->m_pTimeEdit->time();
    // The list has no seconds, so those in the field are kept: 10:20:45 with a pick of 11:00
    // becomes 11:00:45.
    m_pUi->m_pTimeEdit->setTime(QTime(picked.hour(), picked.minute(), current.second(), 0));
}

// Takes the pointer by reference, so the table made on the first call is stored in the caller's
// member and its signal is connected just once.
CTimeEditPopup* CComplexCalendarTimePopup::ShowTable(CTimeEditPopup*& table, int section)
{
    if (!table) {
        table = new CTimeEditPopup(section, m_pUi->frame);
        const QPoint corner = m_pUi->m_pTimeEdit->geometry().topRight();
        table->move(corner.x() - table->width(), corner.y() - table->height());
        connect(table, &CTimeEditPopup::SignalTimeChanged, m_pUi->m_pTimeEdit, &CTimeEdit::OnChangeTime);
    }
    table->raise();
    table->show();
    return table;
}

void CComplexCalendarTimePopup::OnClickedTimeEdit()
{
    CTimeEdit* edit = m_pUi->m_pTimeEdit;
    switch (edit->sectionAt(edit->currentSectionIndex())) {
        case QDateTimeEdit::HourSection:
            // Both tables open at the same corner of the time field, so the other one is hidden
            // first.
            if (m_pMinutePopup) m_pMinutePopup->hide();
            ShowTable(m_pHourPopup, QDateTimeEdit::HourSection);
            break;
        case QDateTimeEdit::MinuteSection:
        case QDateTimeEdit::SecondSection:
            if (m_pHourPopup) m_pHourPopup->hide();
            ShowTable(m_pMinutePopup, QDateTimeEdit::MinuteSection);
            break;
        default:
            OnHidePopupTimeWnd();
            break;
    }
}

void CComplexCalendarTimePopup::OnHidePopupTimeWnd()
{
    if (m_pMinutePopup) m_pMinutePopup->hide();
    if (m_pHourPopup) m_pHourPopup->hide();
}

void CComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    close();
    const QDateTime value(m_pUi->m_pCalendarWidget->GetSelectedDate(), m_pUi->m_pTimeEdit->time(), Qt::LocalTime);
    if (value != m_dtOldDateTime) emit SignalNewDateSelected(value);
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    if (auto* edit = qobject_cast<QDateTimeEdit*>(parentWidget())) {
        QStyleOptionComboBox option;
        option.initFrom(edit);
        QRect arrow = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
        // subControlRect() answers in the edit's coordinates, while the press is compared in
        // global ones.
        arrow.moveTo(edit->mapToGlobal(arrow.topLeft()));
        if (arrow.contains(event->globalPosition().toPoint()) || rect().contains(event->position().toPoint())) {
            // Qt can replay the press that closes a pop-up to the widget below it; without this a
            // press on the arrow would open the pop-up again at once.
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void CComplexCalendarTimePopup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Children hidden only through their parent come back with it, so the tables are hidden
    // explicitly to keep them out of the next showing.
    OnHidePopupTimeWnd();
}
