#pragma once

#include <QFrame>

#include <memory>

class QButtonGroup;
class Ui_ScheduleDaySelect;

// The pop-up of the schedule editor's "Copy to": a box per day (ids 1 Monday .. 7
// Sunday, 8 Holiday: the week frame's row index plus 1), "All", OK and Cancel.
// OK reports each checked day; the check marks stay for the next showing.
class ScheduleDaySelect : public QFrame {
    Q_OBJECT

public:
    ScheduleDaySelect(QWidget* parent, bool holiday);
    ~ScheduleDaySelect() override;

    QButtonGroup* GetButtonGroup() const { return m_pButtonGroup; }

signals:
    void CheckedDay(int iDay);

public slots:
    void OnClickOkBtn();
    void OnStateChanged(int state);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui_ScheduleDaySelect> m_pUi;
    QButtonGroup* m_pButtonGroup;
};
