/*
 * Presents a tree of items to Qt's views. Each index carries a pointer to its row's item, so reads
 * and writes go from the index to the item and from there to the column's cell. Structural changes
 * check their arguments first, then alter the items between the begin and end signals, so that
 * views and persistent indexes stay in step. Columns are counted once, at the root, yet are
 * announced for each parent that has rows. A tree view, if known, is told to expand rows after
 * their insertion has ended.
 */
#include "widgets/CTreeViewModel.h"

#include "widgets/CTreeViewItem.h"

#include <QTreeView>

CTreeViewModel::CTreeViewModel(QObject* parent)
    : QAbstractItemModel(parent), m_pRootItem(new CTreeViewItem(nullptr)), m_pTreeView(qobject_cast<QTreeView*>(parent))
{
}

CTreeViewModel::~CTreeViewModel()
{
    // Frees every item in the model, since each item deletes its children.
    delete m_pRootItem;
}

// An index from another model also ends at the root item, as its internal pointer cannot be read
// as an item of this one.
CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    if (index.isValid() && index.model() == this) {
        if (auto* item = static_cast<CTreeViewItem*>(index.internalPointer())) return item;
    }
    return m_pRootItem;
}

void CTreeViewModel::SetTreeView(QTreeView* view)
{
    if (view) m_pTreeView = view;
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0) return QModelIndex();
    // Only the first column of a row has children.
    if (parent.isValid() && parent.column() != 0) return QModelIndex();
    CTreeViewItem* child = GetItem(parent)->GetChild(row);
    // GetChild gives null for a row past the end, which makes the index invalid. The column is not
    // compared with the column count.
    if (!child) return QModelIndex();
    return createIndex(row, column, child);
}

QModelIndex CTreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid()) return QModelIndex();
    CTreeViewItem* parentItem = GetItem(index)->GetParent();
    // Top-level rows have the root item as parent, and the root is never exposed as an index.
    if (!parentItem || parentItem == m_pRootItem || !parentItem->GetParent()) return QModelIndex();
    // Column 0, because only that column has children. GetRow searches the siblings, so the cost
    // grows with their number.
    return createIndex(parentItem->GetRow(), 0, parentItem);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0) return 0;
    return GetItem(parent)->GetChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex&) const
{
    return m_pRootItem->GetColumnCount();
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    return GetItem(index)->GetData(index.column(), role);
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) return false;
    CTreeViewItem* item = GetItem(index);
    const QVariant old = item->GetData(index.column(), role);
    // Only a real change is stored and reported.
    if (!old.isValid() && !value.isValid()) return false;
    // The types are compared too, because QVariant can find values of different types equal, such
    // as int 1 and double 1.0. Refusing unchanged values also stops listeners that write back from
    // looping. A change from valid to invalid passes and removes the role.
    if (old.isValid() && value.isValid() && old.metaType() == value.metaType() && old == value) return false;

    item->SetData(index.column(), role, value);
    // A value kept beyond the last column is shown by no view: there is nothing to announce.
    if (index.column() < columnCount(QModelIndex())) emit dataChanged(index, index);
    return true;
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Answered before the orientation is looked at, so it holds for both headers and for any
    // section.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (orientation == Qt::Vertical) return QVariant();
    if (role != Qt::DisplayRole && role != Qt::CheckStateRole) return QVariant();
    return m_pRootItem->GetHeaderData(section, role);
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (!m_pRootItem->SetHeaderData(section, role, value)) return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool CTreeViewModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    if (column < 0 || column > m_pRootItem->GetColumnCount() || count < 1) return false;
    Q_UNUSED(parent)
    // Columns belong to the root: every row has them, so the cells of the rows
    // under each parent move, announced parent by parent.
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    const bool ok = m_pRootItem->InsertColumns(column, count);
    InsertCellsOfChildren(m_pRootItem, column, count);
    endInsertColumns();
    for (int row = 0; row < m_pRootItem->GetChildCount(); ++row)
        InsertColumnsBelow(index(row, 0, QModelIndex()), column, count);
    return ok;
}

void CTreeViewModel::InsertCellsOfChildren(CTreeViewItem* parentItem, int column, int count)
{
    // Rows whose cells end before the column stay as they are, since their missing cells read as
    // empty anyway.
    for (int row = 0; row < parentItem->GetChildCount(); ++row)
        parentItem->GetChild(row)->InsertCells(column, count);
}

void CTreeViewModel::InsertColumnsBelow(const QModelIndex& parent, int column, int count)
{
    CTreeViewItem* item = GetItem(parent);
    // Without children there are no cells below this parent to move, so nothing is announced and
    // the recursion ends.
    if (item->GetChildCount() == 0) return;
    beginInsertColumns(parent, column, column + count - 1);
    InsertCellsOfChildren(item, column, count);
    endInsertColumns();
    // The child indexes are built after the bracket has closed, so they describe the tree in its
    // new state.
    for (int row = 0; row < item->GetChildCount(); ++row)
        InsertColumnsBelow(index(row, 0, parent), column, count);
}

bool CTreeViewModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    Q_UNUSED(parent)
    if (column < 0 || count < 1 || column + count > m_pRootItem->GetColumnCount()) return false;
    // As on insertion: the rows' cells go with their columns, announced parent by parent.
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    // This removes header entries; the cells of the rows go in the next call, inside the same
    // bracket.
    const bool ok = m_pRootItem->RemoveColumns(column, count);
    RemoveCellsOfChildren(m_pRootItem, column, count);
    endRemoveColumns();
    for (int row = 0; row < m_pRootItem->GetChildCount(); ++row)
        RemoveColumnsBelow(index(row, 0, QModelIndex()), column, count);
    // Runs after all column brackets are closed, because removeRows opens one of its own.
    if (m_pRootItem->GetColumnCount() == 0) {
        const int rows = rowCount(QModelIndex());
        if (rows > 0) removeRows(0, rows, QModelIndex());
    }
    return ok;
}

void CTreeViewModel::RemoveCellsOfChildren(CTreeViewItem* parentItem, int column, int count)
{
    for (int row = 0; row < parentItem->GetChildCount(); ++row)
        parentItem->GetChild(row)->RemoveCells(column, count);
}

void CTreeViewModel::RemoveColumnsBelow(const QModelIndex& parent, int column, int count)
{
    CTreeViewItem* item = GetItem(parent);
    if (item->GetChildCount() == 0) return;
    beginRemoveColumns(parent, column, column + count - 1);
    RemoveCellsOfChildren(item, column, count);
    endRemoveColumns();
    // Descends only after this parent's removal has ended, so the brackets of different levels
    // never nest.
    for (int row = 0; row < item->GetChildCount(); ++row)
        RemoveColumnsBelow(index(row, 0, parent), column, count);
}

bool CTreeViewModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() && parent.column() != 0) return false;
    CTreeViewItem* item = GetItem(parent);
    if (row < 0 || row > item->GetChildCount() || count < 1) return false;
    beginInsertRows(parent, row, row + count - 1);
    const bool ok = item->InsertChildren(row, count);
    endInsertRows();
    // The index exists only once the insertion has ended. When several rows are inserted, the call
    // expands the first of them.
    if (m_pTreeView) m_pTreeView->expand(index(row, 0, parent));
    return ok;
}

bool CTreeViewModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // For a parent outside column 0 rowCount is 0, so such a request is refused here. The check
    // must come before the begin signal, which commits the model to the change.
    if (count < 1 || row < 0 || row + count > rowCount(parent)) return false;
    beginRemoveRows(parent, row, row + count - 1);
    const bool ok = GetItem(parent)->RemoveChildren(row, count);
    endRemoveRows();
    return ok;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    // The empty area of a view takes drops, and nothing else.
    if (!index.isValid()) return m_pRootItem->GetFlags(-1) & Qt::ItemIsDropEnabled;
    return GetItem(index)->GetFlags(index.column());
}

bool CTreeViewModel::InsertItems(int row, const QList<CTreeViewItem*>& items, const QModelIndex& parent)
{
    // Null entries are dropped before the range is computed, so the announced rows match those
    // inserted: two items and a null at row 2 give rows 2 to 3. On false the items remain the
    // caller's. Unlike InsertItem, this expands nothing.
    QList<CTreeViewItem*> rows;
    for (CTreeViewItem* item : items) {
        if (item) rows.append(item);
    }
    CTreeViewItem* parentItem = GetItem(parent);
    if (rows.isEmpty() || row < 0 || row > parentItem->GetChildCount()) return false;
    if (parent.isValid() && parent.column() != 0) return false;

    beginInsertRows(parent, row, row + int(rows.size()) - 1);
    const bool ok = parentItem->InsertChildren(row, rows);
    endInsertRows();
    return ok;
}

bool CTreeViewModel::InsertItem(CTreeViewItem* item, int row, const QModelIndex& parent)
{
    Q_ASSERT_X(item != nullptr, "pItem", "pItem != NULL");
    if (!item) return false;
    if (parent.isValid() && parent.column() != 0) return false;
    CTreeViewItem* parentItem = GetItem(parent);
    if (row < 0 || row > parentItem->GetChildCount()) return false;

    beginInsertRows(parent, row, row);
    // InsertChild does not set the parent, and parent() depends on it, so it is set before the end
    // signal lets views ask for it.
    item->SetParent(parentItem);
    const bool ok = parentItem->InsertChild(row, item);
    endInsertRows();
    if (m_pTreeView) m_pTreeView->expand(index(row, 0, parent));
    return ok;
}

void CTreeViewModel::RemoveAll()
{
    // Header texts and the column count survive. The reset that follows is sent even when there
    // were no rows, and makes views drop the state they keep for the model.
    const int rows = rowCount(QModelIndex());
    if (rows > 0) removeRows(0, rows, QModelIndex());
    beginResetModel();
    endResetModel();
}
