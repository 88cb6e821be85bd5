#pragma once

#include <QDate>
#include <QItemSelection>
#include <QModelIndex>
#include <QTableView>

class CCalendarModel;

// The grid view of the kit's calendar: keys, wheel and clicks become date
// requests, and a drag over the days of the shown month selects a range.
// It changes no dates itself; the calendar widget handles its signals.
class CCalendarView : public QTableView {
    Q_OBJECT

public:
    explicit CCalendarView(QWidget* parent = nullptr);
    ~CCalendarView() override;

    // The date under the mouse when it lies within the model's bounds, else invalid.
    QDate DateAtEvent(QMouseEvent* event) const;

signals:
    void showDate(QDate date);
    void changeDate(QDate date, bool changeMonth, bool bChangeDate = false);
    void clicked(QDate date);
    void editingFinished();
    void focusout();
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    CCalendarModel* CalendarModel() const;
    bool SelectionOn() const { return selectionMode() != QAbstractItemView::NoSelection; }
    QDate DateOfIndex(const QModelIndex& index) const;
    void SelectDragRange(const QModelIndex& hovered);
    bool PressedPageShown() const;
    // The standard move handling without the buttons: hover tracking, no drag selection.
    void HoverMove(QMouseEvent* event);

    bool m_bValidMousePress = false;
    QModelIndex m_pressedIndex;
    QModelIndex m_lastRangeIndex;
    bool m_bPressedInShownMonth = false;
    // The selection before the press: a drag that reports nothing gives it back.
    QItemSelection m_selectionAtPress;
    // The page of the press: the pressed cell means its day on that page only.
    int m_iPressedYear = 0;
    int m_iPressedMonth = 0;
};
