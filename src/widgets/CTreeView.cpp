/*
 * Keeps check states consistent across a tree and adds cell writes, row insertion and expansion by
 * mouse to the table view. State changes go to the model through setData, whose dataChanged signal
 * leads back into OnDataChanged; that slot writes further states to the parent and the children
 * and so re-enters itself. The recursion ends because children already in the wanted state are not
 * written again. Text and check state writes pass through EnsureCell first, so that a missing
 * column exists before its value is set.
 */
#include "widgets/CTreeView.h"

#include <QMouseEvent>

CTreeView::CTreeView(QWidget* parent) : CTableView(parent), m_bDrawBranches(false)
{
    setIndentation(16);
    setRootIsDecorated(true);
    // A model installed by the base constructor did not pass through this class's setModel, since
    // virtual calls made there do not reach it, so it is connected here.
    if (model())
        connect(model(), &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged, Qt::UniqueConnection);
}

CTreeView::~CTreeView() = default;

void CTreeView::setModel(QAbstractItemModel* newModel)
{
    // The unique connection keeps a model that is set twice from calling the slot twice. A
    // replaced model stays connected, but OnDataChanged ignores indexes that are not from the
    // current model.
    if (newModel)
        connect(newModel, &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged, Qt::UniqueConnection);
    CTableView::setModel(newModel);
}

void CTreeView::SetDrawBranches(bool draw)
{
    m_bDrawBranches = draw;
}

void CTreeView::SetRootIsDecorated(bool on)
{
    setRootIsDecorated(on);
}

QModelIndex CTreeView::GetCurrentIndex() const
{
    return selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
}

int CTreeView::GetExpandState() const
{
    QAbstractItemModel* m = model();
    if (!m) return 1;
    const int rows = m->rowCount(QModelIndex());
    int expanded = 0;
    for (int row = 0; row < rows; ++row) {
        if (isExpanded(m->index(row, 0, QModelIndex()))) ++expanded;
    }
    // Tested before the comparison with rows, so that an empty model (0 of 0) gives 0 and not 2.
    if (expanded == 0) return 0;
    return expanded == rows ? 2 : 1;
}

QModelIndex CTreeView::EnsureCell(const QModelIndex& index)
{
    QAbstractItemModel* m = model();
    if (!m || !index.isValid()) return QModelIndex();
    EnsureColumn(index.column());
    if (!m->hasIndex(index.row(), index.column(), index.parent())) return QModelIndex();
    return m->index(index.row(), index.column(), index.parent());
}

void CTreeView::SetItemText(const QModelIndex& index, const QString& text)
{
    const QModelIndex cell = EnsureCell(index);
    if (cell.isValid()) model()->setData(cell, text, Qt::EditRole);
}

void CTreeView::SetItemCheckState(const QModelIndex& index, bool checked)
{
    const QModelIndex cell = EnsureCell(index);
    if (cell.isValid()) model()->setData(cell, checked ? 2 : 0, Qt::CheckStateRole);
}

void CTreeView::RemoveRow(const QModelIndex& index)
{
    if (index.isValid() && model()) model()->removeRow(index.row(), index.parent());
}

QModelIndex CTreeView::InsertRowAfter(const QModelIndex& after, const QString& text, QIcon icon)
{
    // The text and icon are not placed: the row is created empty.
    Q_UNUSED(text)
    Q_UNUSED(icon)
    QAbstractItemModel* m = model();
    if (!m) return QModelIndex();

    QModelIndex target = after;
    if (!target.isValid()) {
        if (m->columnCount(QModelIndex()) == 0) m->insertColumn(0, QModelIndex());
        // With 3 root rows this is row 2 and the new row becomes row 3. With none, index(-1, ...)
        // is invalid, its row() is -1, and the insertion goes to row 0.
        target = m->index(m->rowCount(QModelIndex()) - 1, 0, QModelIndex());
    }
    const QModelIndex parent = target.parent();
    if (!m->insertRow(target.row() + 1, parent)) return QModelIndex();
    return m->index(target.row() + 1, 0, parent);
}

void CTreeView::SetCheckState(const QModelIndex& index, uint state)
{
    model()->setData(index, int(state), Qt::CheckStateRole);
}

void CTreeView::SetChildrenState(const QModelIndex& parent, uint state)
{
    QAbstractItemModel* m = model();
    const int rows = m->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = m->index(row, 0, parent);
        const QVariant value = child.data(Qt::CheckStateRole);
        // Each write re-enters OnDataChanged for the child, which carries the state on to the next
        // level down.
        if (value.isValid() && value.toUInt() != state) SetCheckState(child, state);
    }
}

// Only the first index of the reported range is looked at. State 1 matches no branch, so a partly
// checked item changes neither its parent nor its children.
void CTreeView::OnDataChanged(QModelIndex index)
{
    QAbstractItemModel* m = model();
    if (!m || index.model() != m) return;
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!value.isValid()) return;

    const uint s = value.toUInt();
    const QModelIndex parent = index.parent();
    if (!parent.isValid()) {
        if (s == 2 || s == 0) SetChildrenState(index, s);
    } else {
        const QVariant parentValue = parent.data(Qt::CheckStateRole);
        const uint p = parentValue.toUInt();
        // The tests on p keep a push from above from bouncing back: the parent already holds the
        // new state then, and only the children follow. Example: the parent is 0, one of its two
        // children becomes 2, and the parent becomes 1.
        if (s == 2 && parentValue.isValid() && p != 2) {
            bool someUnchecked = false;
            bool someChecked = false;
            const int rows = m->rowCount(parent);
            for (int row = 0; row < rows; ++row) {
                const uint state = m->index(row, 0, parent).data(Qt::CheckStateRole).toUInt();
                if (state == 0 || state == 1) someUnchecked = true;
                if (state == 2) someChecked = true;
            }
            SetCheckState(parent, someUnchecked && someChecked ? 1 : (someUnchecked ? 0 : 2));
            SetChildrenState(index, 2);
        } else if (s == 0 && p != 0) {
            bool anyChecked = false;
            const int rows = m->rowCount(parent);
            for (int row = 0; row < rows && !anyChecked; ++row) {
                anyChecked = m->index(row, 0, parent).data(Qt::CheckStateRole).toUInt() == 2;
            }
            if (parentValue.isValid()) SetCheckState(parent, anyChecked ? 1 : 0);
            SetChildrenState(index, 0);
        } else if (s == 0) {
            SetChildrenState(index, 0);
        } else if (s == 2 && p == 2) {
            SetChildrenState(index, 2);
        }
    }
    viewport()->update();
}

void CTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex current = GetCurrentIndex();
    if (!current.isValid()) return;
    const QRect r = visualRect(current);
    // For a cell with left 0 and width 200 the band runs from x = 178 to 197, both included.
    const QRect band(QPoint(r.left() + r.width() - 22, r.top()), QPoint(r.right() - 2, r.bottom()));
    if (band.contains(event->position().toPoint())) setExpanded(current, !isExpanded(current));
}

void CTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (m_bDrawBranches) QTreeView::drawBranches(painter, rect, index);
}
