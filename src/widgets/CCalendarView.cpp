/*
 * Translates mouse, wheel and keyboard input on the month grid into dates and reports them by
 * signals; it changes neither the model's date nor its page itself. A press records the cell, the
 * page and the selection, moves rebuild the dragged range from that cell, and the release reports
 * a range or a single day. Cell indexes stand for other dates once the page turns, so drag and
 * release first check PressedPageShown. Without a CCalendarModel the mouse and wheel handlers fall
 * back to QTableView.
 */
#include "widgets/CCalendarView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

#include "widgets/CCalendarModel.h"

CCalendarView::CCalendarView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    // The model supplies weekday names and week numbers as cells, so the table's own headers would
    // duplicate them.
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CCalendarView::~CCalendarView() = default;

CCalendarModel* CCalendarView::CalendarModel() const
{
    return qobject_cast<CCalendarModel*>(model());
}

QDate CCalendarView::DateOfIndex(const QModelIndex& index) const
{
    const CCalendarModel* calendar = CalendarModel();
    if (!calendar || !index.isValid()) return QDate();
    return calendar->DateForCell(index.row(), index.column());
}

QDate CCalendarView::DateAtEvent(QMouseEvent* event) const
{
    const CCalendarModel* calendar = CalendarModel();
    if (!calendar) return QDate();
    const QModelIndex index = indexAt(event->position().toPoint());
    // A point outside the cells gives row and column -1, for which DateForCell returns a null
    // date.
    const QDate date = calendar->DateForCell(index.row(), index.column());
    if (date.isValid() && date >= calendar->GetMinimumDate() && date <= calendar->GetMaximumDate()) return date;
    return QDate();
}

bool CCalendarView::event(QEvent* event)
{
    if (event->type() == QEvent::FocusOut) emit focusout();
    return QTableView::event(event);
}

void CCalendarView::keyPressEvent(QKeyEvent* event)
{
    if (SelectionOn()) {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            // Return accepts the date here and is not passed to the item view's own handling.
            emit editingFinished();
            return;
        }
        // The calendar shows its own date or range: the item view's select-all and
        // space toggling would select cells that are no date of it.
        if (CalendarModel() && (key == Qt::Key_Space || event->matches(QKeySequence::SelectAll))) {
            event->ignore();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

// The item view's type-to-find would jump to cells by their day number, so it is switched off.
void CCalendarView::keyboardSearch(const QString&) {}

// Never picks a new index itself: the target day goes out through changeDate, and currentIndex is
// read after that, so a move made by the receiver is returned. A current cell without a date gives
// an invalid target and no signal.
QModelIndex CCalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const CCalendarModel* calendar = CalendarModel();
    if (!calendar || !SelectionOn()) return currentIndex();

    const QModelIndex index = currentIndex();
    QDate date = calendar->DateForCell(index.row(), index.column());
    const bool rtl = isRightToLeft();
    switch (cursorAction) {
        case QAbstractItemView::MoveUp:
            date = date.addDays(-7);
            break;
        case QAbstractItemView::MoveDown:
            date = date.addDays(7);
            break;
        case QAbstractItemView::MoveLeft:
            date = date.addDays(rtl ? 1 : -1);
            break;
        case QAbstractItemView::MoveRight:
            date = date.addDays(rtl ? -1 : 1);
            break;
        case QAbstractItemView::MoveHome:
            date = QDate(date.year(), date.month(), 1);
            break;
        case QAbstractItemView::MoveEnd:
            date = QDate(date.year(), date.month(), date.daysInMonth());
            break;
        case QAbstractItemView::MovePageUp:
            // A day missing from the target month becomes its last one: page up from the 31st into
            // a 30-day month lands on the 30th.
            date = date.addMonths(-1);
            break;
        case QAbstractItemView::MovePageDown:
            date = date.addMonths(1);
            break;
        case QAbstractItemView::MoveNext:
        case QAbstractItemView::MovePrevious:
            return currentIndex();
    }
    if (date.isValid()) emit changeDate(date, true, false);
    return currentIndex();
}

void CCalendarView::wheelEvent(QWheelEvent* event)
{
    const CCalendarModel* calendar = CalendarModel();
    if (!calendar) {
        QTableView::wheelEvent(event);
        return;
    }
    // The delta is in eighths of a degree and a usual wheel notch is 15 degrees: 120 / 8 / 15 = 1
    // step. Turning away from the user is positive and, through the minus sign below, goes to an
    // earlier month.
    const int steps = (event->angleDelta().y() / 8) / 15;
    const QModelIndex index = currentIndex();
    QDate date = calendar->DateForCell(index.row(), index.column());
    if (!date.isValid()) date = calendar->GetDate();
    emit showDate(date.addMonths(-steps));
    event->accept();
}

void CCalendarView::mousePressEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || !SelectionOn()) return;

    m_bPressedInShownMonth = false;
    const QDate date = DateAtEvent(event);
    if (date.isValid()) {
        m_bValidMousePress = true;
        // Kept so that a release over no selectable day can put the selection back.
        m_selectionAtPress = selectionModel()->selection();
        m_iPressedYear = calendar->GetShownYear();
        m_iPressedMonth = calendar->GetShownMonth();
        int row = -1;
        int column = -1;
        calendar->CellForDate(date, &row, &column);
        if (row != -1 && column != -1) {
            m_pressedIndex = calendar->index(row, column);
            m_bPressedInShownMonth = date.month() == calendar->GetShownMonth();
            // NoUpdate moves the current cell without touching the selection; the release relies
            // on the old selection still being there.
            selectionModel()->setCurrentIndex(m_pressedIndex, QItemSelectionModel::NoUpdate);
        }
    } else {
        m_pressedIndex = QModelIndex();
        m_bValidMousePress = false;
        event->ignore();
    }
    // Without a drag, the end of the range is the pressed cell itself.
    m_lastRangeIndex = m_pressedIndex;
}

bool CCalendarView::PressedPageShown() const
{
    // The year is compared too, since the same month of another year holds different dates in the
    // same cells.
    const CCalendarModel* calendar = CalendarModel();
    return calendar && calendar->GetShownYear() == m_iPressedYear && calendar->GetShownMonth() == m_iPressedMonth;
}

void CCalendarView::SelectDragRange(const QModelIndex& hovered)
{
    const CCalendarModel* calendar = CalendarModel();
    QItemSelectionModel* selection = selectionModel();
    // The range is rebuilt on each move, so it also shrinks when the pointer comes back.
    selection->clearSelection();

    const bool hoveredAbove = hovered.row() < m_pressedIndex.row();
    const QModelIndex upper = hoveredAbove ? hovered : m_pressedIndex;
    const QModelIndex lower = hoveredAbove ? m_pressedIndex : hovered;
    const int lastColumn = calendar->columnCount() - 1;

    auto selectSpan = [&](int row, int fromColumn, int toColumn) {
        const QModelIndex from = calendar->index(row, fromColumn);
        const QModelIndex to = calendar->index(row, toColumn);
        selection->select(QItemSelection(from, to), QItemSelectionModel::Select);
        m_lastRangeIndex = to;
    };

    if (upper.row() == lower.row()) {
        // Same row: from the earlier to the later column.
        selectSpan(upper.row(), qMin(upper.column(), lower.column()), qMax(upper.column(), lower.column()));
        // selectSpan leaves the right end here; on a drag to the left the day under the pointer is
        // the other end.
        m_lastRangeIndex = hovered;
        return;
    }
    // Selects in reading order. With eight columns, a drag from row 2, column 5 to row 4, column 3
    // takes columns 5 to 7 of row 2, all of row 3 and columns 0 to 3 of row 4.
    selectSpan(upper.row(), upper.column(), lastColumn);
    for (int row = upper.row() + 1; row < lower.row(); ++row)
        selectSpan(row, 0, lastColumn);
    selectSpan(lower.row(), 0, lower.column());
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar || !SelectionOn()) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QDate date = DateAtEvent(event);
    // Days of neighbouring months do not extend the drag; the range stays as it was at the last
    // day of the shown month.
    if (!date.isValid() || date.month() != calendar->GetShownMonth()) return;

    int row = -1;
    int column = -1;
    calendar->CellForDate(date, &row, &column);
    if (row == -1 || column == -1) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QModelIndex hovered = calendar->index(row, column);
    const bool pageShown = PressedPageShown();
    if (m_bPressedInShownMonth && m_pressedIndex.isValid() && pageShown) {
        SelectDragRange(hovered);
        // The view's own drag selection would undo the range.
        HoverMove(event);
        return;
    }
    selectionModel()->setCurrentIndex(hovered, QItemSelectionModel::NoUpdate);
    if (m_bValidMousePress && !pageShown) {
        // A press made on another page selects nothing on this one.
        HoverMove(event);
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void CCalendarView::HoverMove(QMouseEvent* event)
{
    // The copy carries the position but no buttons, so the base class does its hover handling
    // without starting a drag selection.
    QMouseEvent hover(QEvent::MouseMove, event->position(), event->scenePosition(), event->globalPosition(),
                      Qt::NoButton, Qt::NoButton, event->modifiers());
    QTableView::mouseMoveEvent(&hover);
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || !SelectionOn()) return;

    if (m_bValidMousePress && !PressedPageShown()) {
        // The page turned while the button was down (wheel, keys): the press is void.
        m_bValidMousePress = false;
        m_selectionAtPress = QItemSelection();
    } else if (m_bValidMousePress) {
        m_bValidMousePress = false;
        QDate date = DateAtEvent(event);
        if (date.isValid()) {
            const QDate begin = DateOfIndex(m_pressedIndex);
            // Released over a day of another month than the pressed one, the range ends at the
            // last cell recorded by the drag.
            if (date.month() != begin.month()) date = DateOfIndex(m_lastRangeIndex);
            if (begin != date && m_pressedIndex.isValid()) {
                // Ordered by date, so pressing on the 10th and releasing on the 5th reports the
                // 5th to the 10th.
                emit SignalSelectDate(qMin(begin, date), qMax(begin, date));
            } else {
                // A plain click leaves the earlier selection in place, so two or more cells here
                // mean that a range was still selected.
                const int selected = selectionModel()->selectedIndexes().size();
                emit changeDate(date, true, selected >= 2);
                emit SignalSelectDate(date, date);
            }
            emit clicked(date);
            // Where the style activates on a single click the release accepts the date; elsewhere
            // mouseDoubleClickEvent does, so the two do not both emit editingFinished.
            if (style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this)) {
                emit editingFinished();
            }
        } else {
            // Released over no selectable day: nothing is reported, so the drag's cells go.
            selectionModel()->select(m_selectionAtPress, QItemSelectionModel::ClearAndSelect);
        }
        m_selectionAtPress = QItemSelection();
    } else {
        event->ignore();
    }
    // Cleared last, because the range above is worked out from it.
    m_pressedIndex = QModelIndex();
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar || !SelectionOn()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // Makes the release that follows the double click report nothing, as the first click has
    // already been reported.
    m_bValidMousePress = false;
    const QDate date = DateAtEvent(event);
    // Accepts only on the day that is already the model's date, so a double click on another cell
    // has no effect here.
    if (date == calendar->GetDate() &&
        !style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this)) {
        emit editingFinished();
    }
}
