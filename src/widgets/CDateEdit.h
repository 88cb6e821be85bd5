#pragma once

#include <QDateEdit>

class CCalendarTimePopup;

// The kit's date field. A press on the edit opens the kit's calendar pop-up in
// place of Qt's (below the edit, or above it near the bottom of the screen; a
// read-only edit opens nothing, and turning read-only or disabled closes an open
// pop-up); the date follows the calendar while the pop-up is open.
class CDateEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit CDateEdit(QWidget* parent = nullptr);
    explicit CDateEdit(const QDate& date, QWidget* parent = nullptr);
    ~CDateEdit() override;

    // The pop-up, null until the first press.
    CCalendarTimePopup* GetPopup() const { return m_pPopup; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CCalendarTimePopup* m_pPopup = nullptr;
};
