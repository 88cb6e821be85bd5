/*
 * Stores the tree behind the model as nodes that own their child nodes and hold sparse cells. A
 * row's cell list grows only when a value is written, so it may be shorter or longer than the
 * header lists, and a cell that is not there reads as an invalid value. Header entries and row
 * cells are changed by separate calls, which the model pairs up. Nothing here notifies views; the
 * model wraps the structural calls in its own signals.
 */
#include "widgets/CTreeViewItem.h"

CTreeViewItem::CTreeViewItem(CTreeViewItem* parent) : m_pParent(parent) {}

CTreeViewItem::~CTreeViewItem()
{
    // Deletes the whole subtree, as each child does the same. The item does not take itself out of
    // its parent's list, so rows are to be removed through RemoveChildren.
    qDeleteAll(m_lstChildren);
}

CTreeViewItem* CTreeViewItem::GetChild(int row) const
{
    return m_lstChildren.value(row, nullptr);
}

int CTreeViewItem::GetChildCount() const
{
    return m_lstChildren.size();
}

int CTreeViewItem::GetRow() const
{
    if (!m_pParent) return 0;
    // A linear search among the siblings; the result is -1 while the parent is set but the item is
    // not yet in its list.
    return int(m_pParent->m_lstChildren.indexOf(const_cast<CTreeViewItem*>(this)));
}

int CTreeViewItem::GetColumnCount() const
{
    return m_lstHeaderData.size();
}

QVariant CTreeViewItem::FindRole(const RoleList& roles, int role)
{
    for (const auto& entry : roles) {
        if (entry.first == role) return entry.second;
    }
    return QVariant();
}

// Keeps at most one entry per role, so FindRole can stop at its first match.
void CTreeViewItem::StoreRole(RoleList& roles, int role, const QVariant& value)
{
    for (int i = 0; i < roles.size(); ++i) {
        if (roles.at(i).first != role) continue;
        if (!value.isValid()) {
            // Removing the entry makes the role read as invalid again, just as if it had never
            // been set.
            roles.removeAt(i);
        } else if (roles.at(i).second.metaType() != value.metaType() || roles.at(i).second != value) {
            roles[i].second = value;
        }
        return;
    }
    if (value.isValid()) roles.append(qMakePair(role, value));
}

QVariant CTreeViewItem::GetData(int column, int role) const
{
    if (role == Qt::EditRole) role = Qt::DisplayRole;
    if (column < 0 || column >= m_lstColumnData.size()) return QVariant();
    return FindRole(m_lstColumnData.at(column), role);
}

bool CTreeViewItem::SetData(int column, int role, const QVariant& value)
{
    if (column < 0) return false;
    if (role == Qt::EditRole) role = Qt::DisplayRole;
    // Writing column 3 of a row with one cell appends three empty lists, giving four cells. There
    // is no check against the header count.
    while (m_lstColumnData.size() <= column)
        m_lstColumnData.append(RoleList());
    StoreRole(m_lstColumnData[column], role, value);
    return true;
}

void CTreeViewItem::SetText(int column, const QString& text)
{
    SetData(column, Qt::DisplayRole, text);
}

Qt::ItemFlags CTreeViewItem::DefaultFlags()
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable;
}

Qt::ItemFlags CTreeViewItem::GetFlags(int column) const
{
    // Column -1 holds no data, so it yields the default flags.
    const QVariant flags = GetData(column, FlagsRole);
    if (!flags.isValid()) return DefaultFlags();
    return Qt::ItemFlags(flags.toInt());
}

void CTreeViewItem::SetFlags(int column, Qt::ItemFlags flags)
{
    SetData(column, FlagsRole, int(flags));
}

void CTreeViewItem::SetFlag(int column, bool on, Qt::ItemFlags flags)
{
    // Starts from the flags in effect, so the first change to a cell without flags of its own
    // stores the defaults together with that change.
    Qt::ItemFlags current = GetFlags(column);
    if (on) {
        current |= flags;
    } else {
        current &= ~flags;
    }
    SetFlags(column, current);
}

void CTreeViewItem::SetItemEnabled(int column, bool enabled)
{
    SetFlag(column, enabled, Qt::ItemIsEnabled);
}

QVariant CTreeViewItem::GetHeaderData(int column, int role) const
{
    if (column < 0 || column >= m_lstHeaderData.size()) return QVariant();
    if (role == Qt::CheckStateRole) return m_lstHeaderCheck.at(column);
    if (role == Qt::DisplayRole) return m_lstHeaderData.at(column);
    return QVariant();
}

bool CTreeViewItem::SetHeaderData(int column, int role, const QVariant& value)
{
    if (column < 0 || column >= m_lstHeaderData.size()) return false;
    if (role == Qt::CheckStateRole) {
        m_lstHeaderCheck[column] = value;
    } else {
        // Any role other than the check state lands in the text, Qt::EditRole included.
        m_lstHeaderData[column] = value;
    }
    return true;
}

bool CTreeViewItem::InsertColumns(int position, int count)
{
    if (position < 0 || position > m_lstHeaderData.size() || count < 0) return false;
    for (int i = 0; i < count; ++i) {
        // Both header lists change together: GetHeaderData checks the column against one list and
        // then reads either.
        m_lstHeaderData.insert(position, QVariant());
        m_lstHeaderCheck.insert(position, QVariant());
    }
    return true;
}

void CTreeViewItem::InsertCells(int position, int count)
{
    // A row whose cells end before the position has nothing to move.
    if (position < 0 || position >= m_lstColumnData.size()) return;
    for (int i = 0; i < count; ++i)
        m_lstColumnData.insert(position, RoleList());
}

bool CTreeViewItem::RemoveColumns(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_lstHeaderData.size()) return false;
    for (int i = 0; i < count; ++i) {
        m_lstHeaderData.removeAt(position);
        m_lstHeaderCheck.removeAt(position);
    }
    for (CTreeViewItem* child : m_lstChildren)
        child->RemoveColumns(position, count);
    return true;
}

void CTreeViewItem::RemoveCells(int position, int count)
{
    if (position < 0 || count < 1 || position >= m_lstColumnData.size()) return;
    // Cuts the range to the cells that exist: with 3 cells, position 1 and count 5, last is 3 and
    // cells 1 and 2 go.
    const int last = qMin(int(m_lstColumnData.size()), position + count);
    m_lstColumnData.erase(m_lstColumnData.begin() + position, m_lstColumnData.begin() + last);
}

bool CTreeViewItem::InsertChild(int row, CTreeViewItem* item)
{
    Q_ASSERT_X(item != nullptr, "pItem", "pItem != NULL");
    // On false the item was not taken over and still belongs to the caller.
    if (!item || row < 0 || row > m_lstChildren.size()) return false;
    m_lstChildren.insert(row, item);
    return true;
}

bool CTreeViewItem::InsertChildren(int position, int count)
{
    if (position < 0 || position > m_lstChildren.size()) return false;
    for (int i = 0; i < count; ++i)
        m_lstChildren.insert(position, new CTreeViewItem(this));
    return true;
}

bool CTreeViewItem::InsertChildren(int row, const QList<CTreeViewItem*>& items)
{
    if (row < 0 || row > m_lstChildren.size()) return false;
    int at = row;
    for (CTreeViewItem* item : items) {
        Q_ASSERT_X(item != nullptr, "pItem", "pItem != NULL");
        if (!item) continue;
        item->SetParent(this);
        // Advancing the position keeps the order of the list: two items inserted at row 1 land in
        // rows 1 and 2.
        m_lstChildren.insert(at++, item);
    }
    return true;
}

bool CTreeViewItem::RemoveChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_lstChildren.size()) return false;
    // The position stays the same because the later children move down after each removal.
    // Deleting a child frees its subtree as well.
    for (int i = 0; i < count; ++i)
        delete m_lstChildren.takeAt(position);
    return true;
}
