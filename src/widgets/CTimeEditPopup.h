#pragma once

#include <QFrame>

#include <memory>

class QTableWidget;
class QTableWidgetItem;
class Ui_HourTimeEditPopupClass;
class Ui_MinuteTimeEditPopupClass;

// The table laid over the kit's time field: the hours 0 to 23, or the minutes
// 0 to 55 in steps of 5. A press on a value hides the table and reports it.
class CTimeEditPopup : public QFrame {
    Q_OBJECT

public:
    // section: QDateTimeEdit::HourSection or QDateTimeEdit::MinuteSection.
    CTimeEditPopup(int section, QWidget* parent);
    ~CTimeEditPopup() override;

    QTableWidget* GetTableWidget() const { return m_pTableWidget; }

signals:
    void SignalTimeChanged(int value);

public slots:
    void OnItemPressed(QTableWidgetItem* item);

private:
    // Only the form of the section is set up.
    std::unique_ptr<Ui_HourTimeEditPopupClass> m_pHourUi;
    std::unique_ptr<Ui_MinuteTimeEditPopupClass> m_pMinuteUi;
    QTableWidget* m_pTableWidget = nullptr;
};
