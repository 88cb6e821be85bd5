/*
 * Paints the calendar's cells from images. For a date cell, paint stores the style option and
 * hands over to the owner's paintCell; this class's paintCell then draws the standard cell from
 * that stored option, so it relies on paint having run first. QItemDelegate's painting in turn
 * calls drawDecoration for the cell picture and then drawDisplay for the text. Weekday headers are
 * drawn directly in paint.
 */
#include "widgets/CCalendarDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarWidget.h"
#include "widgets/PublicControlFunc.h"

// The owner is also the QObject parent, so it deletes the delegate and m_pOwner needs no cleanup.
CCalendarDelegate::CCalendarDelegate(CCalendarWidget* owner) : QItemDelegate(owner), m_pOwner(owner) {}

CCalendarDelegate::~CCalendarDelegate() = default;

void CCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const CCalendarModel*>(index.model());
    const QDate date = model ? model->DateForCell(index.row(), index.column()) : QDate();
    if (date.isValid()) {
        // The owner's paintCell receives only painter, rectangle and date; state and widget reach
        // paintCell below through this copy.
        m_storedOption = option;
        m_pOwner->paintCell(painter, option.rect, date);
        return;
    }
    if (model && index.row() < model->GetFirstRow()) {
        // The weekday header: its images depend on the column only.
        const QString text = index.data(Qt::DisplayRole).toString();
        QString image = QStringLiteral(":/images/public/Calendar/WeekMiddle.png");
        if (index.column() == 0) {
            image = QStringLiteral(":/images/public/Calendar/WeekLeft.png");
        } else if (index.column() == 6) {
            image = QStringLiteral(":/images/public/Calendar/WeekRight.png");
        }
        painter->drawPixmap(option.rect, PublicControlFunc::LoadPixmap(image));
        painter->drawText(option.rect, Qt::AlignCenter, text);
        return;
    }
    QItemDelegate::paint(painter, option, index);
}

// Draws nothing when the stored option has no item view or the view's model is not a
// CCalendarModel. The rectangle passed in replaces the stored one, so the caller decides where the
// cell lands.
void CCalendarDelegate::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(m_storedOption.widget);
    const auto* model = view ? qobject_cast<const CCalendarModel*>(view->model()) : nullptr;
    if (!model) return;
    m_storedOption.rect = rect;
    int row = -1;
    int column = -1;
    model->CellForDate(date, &row, &column);
    QItemDelegate::paint(painter, m_storedOption, model->index(row, column));
}

void CCalendarDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect&,
                                       const QPixmap&) const
{
    // Uses the whole cell, not the decoration rectangle, whose parameter is ignored. The grey
    // shows only where the picture is transparent, and the hover picture goes on top of the normal
    // one.
    painter->fillRect(option.rect, QColor(155, 155, 155, 255));
    painter->drawPixmap(option.rect,
                        PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/Calendar/CalendarNormal.png")));
    if (option.state & QStyle::State_MouseOver) {
        painter->drawPixmap(
            option.rect, PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/Calendar/CalendarHover.png")));
    }
}

void CCalendarDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                    const QString& text) const
{
    if (option.state & QStyle::State_Selected) {
        painter->drawPixmap(
            rect, PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/Calendar/CalendarFocus.png")));
        painter->drawText(rect, Qt::AlignCenter, text);
        // Returns before the base class, which would fill a selected cell with the palette's
        // highlight colour and cover the picture.
        return;
    }
    QItemDelegate::drawDisplay(painter, option, rect, text);
}
