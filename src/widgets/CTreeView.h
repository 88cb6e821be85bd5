#pragma once

#include "widgets/CTableView.h"

// The kit's tree: a CTableView with indentation and root decoration, optional
// branch drawing, tri-state check propagation between an item, its parent and its
// children, and expansion toggled by a release in the 20 px band at the right end
// of the current cell.
class CTreeView : public CTableView {
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);
    ~CTreeView() override;

    void setModel(QAbstractItemModel* model) override;

    void SetDrawBranches(bool draw);
    void SetRootIsDecorated(bool on);
    QModelIndex GetCurrentIndex() const;
    // 0 no top-level row expanded (also for an empty model), 2 all, 1 mixed or no model.
    int GetExpandState() const;

    using CTableView::SetItemText;
    void SetItemText(const QModelIndex& index, const QString& text);
    void SetItemCheckState(const QModelIndex& index, bool checked);
    void RemoveRow(const QModelIndex& index);
    // Inserts an empty row after `after` (at the end of the root for an invalid index); the new row's index.
    QModelIndex InsertRowAfter(const QModelIndex& after, const QString& text, QIcon icon);

public slots:
    void OnDataChanged(QModelIndex index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    // The cell at the index's row and column under its parent, its column created
    // at the root first when missing; invalid when there is no such cell.
    QModelIndex EnsureCell(const QModelIndex& index);
    void SetCheckState(const QModelIndex& index, uint state);
    // Sets every child of parent that holds a check state to state.
    void SetChildrenState(const QModelIndex& parent, uint state);

    bool m_bDrawBranches;
};
