#include "widgets/CDateTimeEdit.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "widgets/CComplexCalendarTimePopup.h"
#include "widgets/PublicControlFunc.h"

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    Init(true);
}

// The forms with an initial value keep it (a time-only edit has one fixed date).
CDateTimeEdit::CDateTimeEdit(const QDateTime& dateTime, QWidget* parent) : QDateTimeEdit(dateTime, parent)
{
    Init(false);
}

CDateTimeEdit::CDateTimeEdit(const QDate& date, QWidget* parent) : QDateTimeEdit(date, parent)
{
    Init(false);
}

CDateTimeEdit::CDateTimeEdit(const QTime& time, QWidget* parent) : QDateTimeEdit(time, parent)
{
    Init(false);
}

CDateTimeEdit::CDateTimeEdit(const QVariant& value, QMetaType::Type type, QWidget* parent)
    : QDateTimeEdit(value, type, parent)
{
    Init(false);
}

CDateTimeEdit::~CDateTimeEdit() = default;

void CDateTimeEdit::Init(bool startToday)
{
    m_pPopup = nullptr;
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Both parts explicitly: the time must not depend on what the base class started with.
    if (startToday) setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
}

void CDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    // A read-only value is not changed through the pop-up either.
    if (isReadOnly()) {
        event->accept();
        return;
    }
    if (calendarPopup()) lineEdit()->setCursorPosition(0);
    if (!m_pPopup) {
        m_pPopup = new CComplexCalendarTimePopup(this);
        connect(m_pPopup, &CComplexCalendarTimePopup::SignalNewDateSelected, this, &QDateTimeEdit::setDateTime);
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    PublicControlFunc::ShowDropDown(m_pPopup, this);
}

void CDateTimeEdit::changeEvent(QEvent* event)
{
    QDateTimeEdit::changeEvent(event);
    PublicControlFunc::CloseDropDownOfLockedEdit(m_pPopup, this, event);
}
