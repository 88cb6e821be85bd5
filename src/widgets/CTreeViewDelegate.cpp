/*
 * Paints tree rows in two styles, chosen by whether the row has a parent: top-level rows get a
 * frame and an expansion arrow, rows at any deeper level a selection frame and status pictures.
 * These decorations are drawn first and the standard item painting follows on top.
 */
#include "widgets/CTreeViewDelegate.h"

#include "widgets/CTableView.h"
#include "widgets/PublicControlFunc.h"

#include <qdrawutil.h>
#include <QPainter>

namespace {

const QMargins kFrameMargins(3, 1, 3, 2);

void DrawFrame(QPainter* painter, const QRect& rect, const QString& image)
{
    // A picture that cannot be loaded leaves the row without a frame. The margins are the border
    // widths that keep their size while the middle stretches.
    const QPixmap pixmap = PublicControlFunc::LoadPixmap(image);
    if (!pixmap.isNull()) qDrawBorderPixmap(painter, rect, kFrameMargins, pixmap);
}

}  // namespace

CTreeViewDelegate::CTreeViewDelegate(QAbstractItemView* pView, QObject* parent) : CTableDelegate(pView, parent) {}

CTreeViewDelegate::~CTreeViewDelegate() = default;

void CTreeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.parent().isValid()) {
        if (option.state & QStyle::State_Selected) {
            DrawFrame(painter, option.rect, QStringLiteral(":images/public/TreeView/TreeSelect.png"));
        }
        int x = option.rect.topRight().x();
        // The order fixes the places: role 2 is outermost. With a right edge at 199 and 16 px
        // pictures, x is 179, then 159. A missing role takes no space.
        for (int role : {int(CTableView::StatusPixmapRole2), int(CTableView::StatusPixmapRole1)}) {
            const QVariant value = index.data(role);
            if (!value.isValid()) continue;
            const QPixmap pixmap = value.value<QPixmap>();
            x = x - pixmap.width() - 4;
            const int y = option.rect.y() + (option.rect.height() - pixmap.height()) / 2;
            if (!pixmap.isNull()) painter->drawPixmap(x, y, pixmap);
        }
    } else {
        DrawFrame(painter, option.rect, QStringLiteral(":images/public/TreeView/TreeNormal.png"));
        const QPixmap arrow = PublicControlFunc::LoadPixmap(
            (option.state & QStyle::State_Open) ? QStringLiteral(":images/public/TreeView/TreeArrowUp.png")
                                                : QStringLiteral(":images/public/TreeView/TreeArrowDown.png"));
        const QPoint corner(option.rect.width() - arrow.width() - 4,
                            option.rect.y() + (option.rect.height() - arrow.height()) / 2);
        // The hover picture goes under the arrow, which is drawn after it at the same corner.
        if (option.state & QStyle::State_MouseOver) {
            painter->drawPixmap(
                corner, PublicControlFunc::LoadPixmap(QStringLiteral(":images/public/TreeView/TreeArrowHover.png")));
        }
        painter->drawPixmap(corner, arrow);
    }
    QStyledItemDelegate::paint(painter, option, index);
}
