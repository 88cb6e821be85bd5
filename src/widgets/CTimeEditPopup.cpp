/*
 * Offers numbers in a table and reports the one pressed. The section picks one of two forms, and
 * either leaves its table in m_pTableWidget for the shared connections.
 */
#include "widgets/CTimeEditPopup.h"

#include <QDateTimeEdit>
#include <QTableWidget>

#include "ui_HourTimeEditPopup.h"
#include "ui_MinuteTimeEditPopup.h"

CTimeEditPopup::CTimeEditPopup(int section, QWidget* parent) : QFrame(parent)
{
    if (section == QDateTimeEdit::HourSection) {
        m_pHourUi = std::make_unique<Ui_HourTimeEditPopupClass>();
        m_pHourUi->setupUi(this);
        m_pTableWidget = m_pHourUi->tableWidget;
    } else {
        Q_ASSERT(section == QDateTimeEdit::MinuteSection && "0");
        m_pMinuteUi = std::make_unique<Ui_MinuteTimeEditPopupClass>();
        m_pMinuteUi->setupUi(this);
        m_pTableWidget = m_pMinuteUi->tableWidget;
    }
    // Slots run in the order of connection, so the pop-up is hidden before the value goes out.
    connect(m_pTableWidget, &QTableWidget::itemPressed, this, &QWidget::hide);
    connect(m_pTableWidget, &QTableWidget::itemPressed, this, &CTimeEditPopup::OnItemPressed);
}

CTimeEditPopup::~CTimeEditPopup() = default;

void CTimeEditPopup::OnItemPressed(QTableWidgetItem* item)
{
    if (!item) return;
    bool ok = false;
    const int value = item->text().toInt(&ok, 10);
    // "05" sends 5; an empty cell sends nothing.
    if (ok) emit SignalTimeChanged(value);
}
