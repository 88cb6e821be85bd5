#pragma once

#include <QDate>
#include <QWidget>

class CCalendarWidget;

// The drop-down calendar of the kit's date edit: a pop-up window holding one
// CCalendarWidget that reports the day the operator picks.
class CCalendarTimePopup : public QWidget {
    Q_OBJECT

public:
    explicit CCalendarTimePopup(QWidget* parent = nullptr, CCalendarWidget* calendar = nullptr);
    ~CCalendarTimePopup() override;

    void setCalendarWidget(CCalendarWidget* calendar);
    CCalendarWidget* calendarWidget() const { return m_pCalendar; }
    // Loads the date of one showing; loading is not a choice of the operator.
    void setDate(QDate date);
    void setDateRange(QDate min, QDate max);
    QDate selectedDate() const;
    void setFirstDayOfWeek(Qt::DayOfWeek day);

signals:
    void activated(QDate date);
    void newDateSelected(QDate newDate);
    void hidingCalendar(QDate oldDate);
    void resetButton();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void dateSelected(QDate date);
    void dateSelectionChanged();

private:
    CCalendarWidget* m_pCalendar = nullptr;
    QDate m_oldDate;
    bool m_bDateChanged = false;
    bool m_bLoading = false;
};
