#pragma once

#include <QBasicTimer>
#include <QDate>
#include <QObject>
#include <QPointer>

class CCalendarDateValidator;
class QFrame;
class QLabel;

// Date typing over the kit's calendar: an event filter on the grid view that
// opens a small label with the date being typed. Return, Enter and Select
// accept, Escape drops the typing, and an idle pause of the accept delay
// takes the typed date over. Open typing never outlives the calendar: closing
// its window takes the typed date over at once, a press on the grid (its
// viewport is filtered too) or any other hiding drops it.
class CCalendarTextNavigator : public QObject {
    Q_OBJECT

public:
    explicit CCalendarTextNavigator(QObject* parent = nullptr);
    ~CCalendarTextNavigator() override;

    // The widget that the label is centred on; null disables typing.
    void SetWidget(QWidget* widget) { m_pWidget = widget; }
    QWidget* GetWidget() const { return m_pWidget; }
    // The date typing starts from; emits nothing.
    void SetDate(const QDate& date) { m_date = date; }
    QDate GetDate() const { return m_date; }
    void SetAcceptDelay(int ms) { m_iEditDelay = ms; }
    int GetAcceptDelay() const { return m_iEditDelay; }

    // The open label, null while closed.
    QLabel* GetDateLabel() const { return m_pDateText; }

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void dateChanged(QDate date);
    void editingFinished();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void CreateDateLabel();
    void UpdateDateLabel();
    void ApplyDate();
    void RemoveDateLabel();

    QLabel* m_pDateText = nullptr;
    QPointer<QFrame> m_pDateFrame;
    // The window whose closing is watched while the label is open.
    QPointer<QWidget> m_pWatchedWindow;
    QBasicTimer m_acceptTimer;
    CCalendarDateValidator* m_pDateValidator = nullptr;
    QWidget* m_pWidget = nullptr;
    int m_iEditDelay = 1500;
    QDate m_date;
};
