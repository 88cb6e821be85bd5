#pragma once

#include "widgets/ItemRoles.h"

#include <QList>
#include <QPair>
#include <QVariant>

// A node of CTreeViewModel: its child rows, and for each column a list of
// (role, value) pairs. The root item's header lists hold the header texts and
// check states. Item flags are kept as the int value of role 31.
class CTreeViewItem {
public:
    enum { FlagsRole = ItemRoles::FlagsRole };

    explicit CTreeViewItem(CTreeViewItem* parent = nullptr);
    virtual ~CTreeViewItem();

    CTreeViewItem* GetChild(int row) const;
    int GetChildCount() const;
    int GetRow() const;
    int GetColumnCount() const;
    CTreeViewItem* GetParent() const { return m_pParent; }
    void SetParent(CTreeViewItem* parent) { m_pParent = parent; }

    // Qt::EditRole is kept as Qt::DisplayRole. An invalid value removes the role.
    QVariant GetData(int column, int role) const;
    bool SetData(int column, int role, const QVariant& value);
    // The column's display text.
    void SetText(int column, const QString& text);

    Qt::ItemFlags GetFlags(int column) const;
    void SetFlags(int column, Qt::ItemFlags flags);
    // Adds (on) or removes the flags from the cell's flags.
    void SetFlag(int column, bool on, Qt::ItemFlags flags);
    void SetItemEnabled(int column, bool enabled);

    QVariant GetHeaderData(int column, int role) const;
    bool SetHeaderData(int column, int role, const QVariant& value);

    // Empty header entries at position: the column count, kept by the root item.
    bool InsertColumns(int position, int count);
    // Empty cells at position in this row; the cells from there on move one column on per cell.
    void InsertCells(int position, int count);
    // Header entries at position, then the same on every child.
    bool RemoveColumns(int position, int count);
    // The cells of the columns position .. position + count - 1 of this row; the cells after them move back.
    void RemoveCells(int position, int count);
    // Inserts the item at row; the caller sets its parent. The item becomes this item's child.
    bool InsertChild(int row, CTreeViewItem* item);
    bool InsertChildren(int position, int count);
    bool InsertChildren(int row, const QList<CTreeViewItem*>& items);
    bool RemoveChildren(int position, int count);

    static Qt::ItemFlags DefaultFlags();

private:
    using RoleList = QList<QPair<int, QVariant>>;

    static QVariant FindRole(const RoleList& roles, int role);
    static void StoreRole(RoleList& roles, int role, const QVariant& value);

    QList<CTreeViewItem*> m_lstChildren;
    QList<QVariant> m_lstHeaderData;
    QList<QVariant> m_lstHeaderCheck;
    CTreeViewItem* m_pParent;
    QList<RoleList> m_lstColumnData;
};
