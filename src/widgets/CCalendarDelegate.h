#pragma once

#include <QItemDelegate>
#include <QStyleOptionViewItem>

class CCalendarWidget;
class QDate;

// Paints the day cells of the kit's calendar with the calendar images; dated
// cells go through the owner's paintCell so that it can draw over them.
class CCalendarDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit CCalendarDelegate(CCalendarWidget* owner);
    ~CCalendarDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The standard painting of one dated cell; called back by CCalendarWidget::paintCell.
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
    void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;

private:
    CCalendarWidget* m_pOwner;
    // The option of the day cell being painted.
    mutable QStyleOptionViewItem m_storedOption;
};
