/*
 * Answers a press with a calendar pop-up in place of the base class handling. The pop-up is built
 * on the first press as a child of the edit and then reused, so its signals are connected once.
 * Each press reloads the range and the date, and the pop-up's signals write back through
 * setDate().
 */
#include "widgets/CDateEdit.h"

#include <QMouseEvent>

#include "widgets/CCalendarTimePopup.h"
#include "widgets/PublicControlFunc.h"

CDateEdit::CDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
}

CDateEdit::CDateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent)
{
    setCalendarPopup(true);
}

CDateEdit::~CDateEdit() = default;

void CDateEdit::mousePressEvent(QMouseEvent* event)
{
    // A read-only date is not changed through the pop-up either.
    if (isReadOnly()) {
        event->accept();
        return;
    }
    if (!m_pPopup) {
        m_pPopup = new CCalendarTimePopup(this);
        connect(m_pPopup, &CCalendarTimePopup::newDateSelected, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::hidingCalendar, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, m_pPopup, &QWidget::close);
        // The arrow is drawn from the edit's own state: a repaint shows it released.
        connect(m_pPopup, &CCalendarTimePopup::resetButton, this, qOverload<>(&QWidget::update));
    }
    // The range goes in before the date, so the date meets this edit's present limits, not those
    // of the last showing.
    m_pPopup->setDateRange(minimumDate(), maximumDate());
    m_pPopup->setDate(date());
    PublicControlFunc::ShowDropDown(m_pPopup, this);
}

void CDateEdit::changeEvent(QEvent* event)
{
    QDateEdit::changeEvent(event);
    PublicControlFunc::CloseDropDownOfLockedEdit(m_pPopup, this, event);
}
