#pragma once

#include <QDateTime>
#include <QItemSelection>
#include <QWidget>

#include <memory>

class CTimeEditPopup;
class QStandardItemModel;
class Ui_CComplexCalendarTimePopupClass;

// The drop-down of the kit's date-time edit: a month calendar, seven quick
// half-hour choices around the edit's time, a time field with hour and minute
// tables, and "Confirm". Only "Confirm" reports, and only a changed value.
class CComplexCalendarTimePopup : public QWidget {
    Q_OBJECT

public:
    explicit CComplexCalendarTimePopup(QWidget* parent = nullptr);
    ~CComplexCalendarTimePopup() override;

    void SetDateRange(QDate min, QDate max);
    // Loads the pop-up for one showing.
    void SetDateTime(QDateTime value);

signals:
    void SignalNewDateSelected(QDateTime dtTime);

public slots:
    void OnClickedTimeEdit();
    void OnSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CTimeEditPopup* ShowTable(CTimeEditPopup*& table, int section);

    std::unique_ptr<Ui_CComplexCalendarTimePopupClass> m_pUi;
    QStandardItemModel* m_pTimeModel = nullptr;
    QDateTime m_dtOldDateTime;
    CTimeEditPopup* m_pHourPopup = nullptr;
    CTimeEditPopup* m_pMinutePopup = nullptr;
};
