/*
 * Turns mouse moves over the tree into drags that carry row numbers, and double clicks and context
 * menu requests on an item into signals. A left press stores its position; once the mouse is far
 * enough from it, mouseMoveEvent calls StartDrag, which drags the item under the stored position,
 * not the one now under the mouse.
 */
#include "widgets/TreeView.h"

#include "widgets/CTreeViewDelegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace {

void AppendField(QByteArray& bytes, int value)
{
    // Byte k is the remainder of value divided k times by 256, truncating toward zero.
    for (int k = 0; k < 4; ++k) {
        // 300 gives 2C 01 00 00. For -1 the first remainder is -1 (FF) and the quotient 0, so
        // zeros follow.
        bytes.append(char(value % 256));
        value /= 256;
    }
}

}  // namespace

TreeView::TreeView(QWidget* parent) : CTreeView(parent), m_ptDragStart(0, 0)
{
    header()->hide();
    setIndentation(0);
    SetDrawRowLine(false);
    // In place of the table delegate, which goes.
    QAbstractItemDelegate* tableDelegate = itemDelegate();
    setItemDelegate(new CTreeViewDelegate(this, this));
    // Deleted only after the view has its new delegate, so that it never holds a dead one; the
    // view does not delete a replaced delegate itself.
    delete tableDelegate;
}

TreeView::~TreeView() = default;

QByteArray TreeView::DragPayload(int first, int second)
{
    QByteArray bytes;
    AppendField(bytes, first);
    AppendField(bytes, second);
    return bytes;
}

void TreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) m_ptDragStart = event->position().toPoint();
    CTableView::mousePressEvent(event);
}

void TreeView::mouseMoveEvent(QMouseEvent* event)
{
    const bool due =
        (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_ptDragStart).manhattanLength() >= QApplication::startDragDistance();
    // Where no drag can start, the move ends here and CTableView does not see it.
    if (due && !StartDrag()) return;
    CTableView::mouseMoveEvent(event);
}

bool TreeView::StartDrag()
{
    const QModelIndex item = indexAt(m_ptDragStart);
    if (!item.isValid()) return false;
    auto* standardModel = qobject_cast<QStandardItemModel*>(model());
    if (!standardModel) return false;
    QStandardItem* standardItem = standardModel->itemFromIndex(item);
    if (!standardItem || !standardItem->isDragEnabled()) return false;

    // The third child of the second group gives 1 and 2, that group itself 1 and -1.
    const bool group = !item.parent().isValid();
    const int first = group ? item.row() : item.parent().row();
    const int second = group ? -1 : item.row();

    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(DragFormat()), DragPayload(first, second));

    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(second < 0 ? QStringLiteral(":/images/Import/GroupList/group.png")
                                       : QStringLiteral(":/images/public/TreeView/camera.png")));
    setCurrentIndex(item);
    // Runs until the drop or its cancelling; the result is not read, so true does not mean
    // dropped.
    drag->exec(Qt::MoveAction);
    return true;
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) emit ItemDoubleClicked(index);
}

void TreeView::contextMenuEvent(QContextMenuEvent* event)
{
    QModelIndex index = indexAt(event->pos());
    if (index.isValid()) emit ItemRightClicked(index);
    event->accept();
}
