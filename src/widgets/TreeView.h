#pragma once

#include "widgets/CTreeView.h"

#include <QPoint>

// The kit's draggable group/stream tree: top-level rows (groups) and their child
// rows (streams) are dragged with the data "Group/Stream": 8 bytes, two 32-bit
// integers least significant byte first: the group row, then the stream row
// (-1 for a group). The dragged item becomes the current item before the drag
// runs, so a drop target takes it from the tree's current index (the payload
// cannot tell -1 from row 255: both are FF 00 00 00). Dragging
// needs a QStandardItemModel whose item allows it.
class TreeView : public CTreeView {
    Q_OBJECT

public:
    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    static const char* DragFormat() { return "Group/Stream"; }
    // The 8-byte payload for a group row (stream < 0) or a stream row.
    static QByteArray DragPayload(int first, int second);

signals:
    void ItemRightClicked(QModelIndex& index);
    void ItemDoubleClicked(QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // False when no drag was due for this item.
    bool StartDrag();

    QPoint m_ptDragStart;
};
