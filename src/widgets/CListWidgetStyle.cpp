/*
 * Replaces the drawing of one primitive, the item view's item panel, and leaves the others to
 * CPelmorStyle.
 */
#include "widgets/CListWidgetStyle.h"

#include <QPainter>
#include <QStyleOptionViewItem>

CListWidgetStyle::CListWidgetStyle() = default;

CListWidgetStyle::~CListWidgetStyle() = default;

void CListWidgetStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (element != PE_PanelItemViewItem) {
        CPelmorStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* pItem = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    // An item neither hovered nor selected gets no panel at all; the cast yields null for an
    // option of another type.
    if (!pItem || !(pItem->state & (State_MouseOver | State_Selected))) return;
    painter->fillRect(subElementRect(SE_ItemViewItemDecoration, option, widget), pItem->backgroundBrush);
}
