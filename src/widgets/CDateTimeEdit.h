#pragma once

#include <QDateTimeEdit>

class CComplexCalendarTimePopup;

// The kit's date-time field: "yyyy-MM-dd hh:mm:ss", starting today at 00:00:00.
// A press on the edit opens the kit's calendar-and-time pop-up in place of Qt's
// calendar (below the edit, or above it near the bottom of the screen; a read-only
// edit opens nothing, and turning read-only or disabled closes an open pop-up); a
// confirmed value arrives through setDateTime.
class CDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
    CDateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);
    CDateTimeEdit(const QDate& date, QWidget* parent = nullptr);
    CDateTimeEdit(const QTime& time, QWidget* parent = nullptr);
    ~CDateTimeEdit() override;

    // The pop-up, null until the first press.
    CComplexCalendarTimePopup* GetPopup() const { return m_pPopup; }

protected:
    CDateTimeEdit(const QVariant& value, QMetaType::Type type, QWidget* parent = nullptr);

    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Init(bool startToday);

    CComplexCalendarTimePopup* m_pPopup = nullptr;
};
