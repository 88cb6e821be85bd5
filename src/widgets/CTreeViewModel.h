#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>

class CTreeViewItem;
class QTreeView;

// The kit's item model behind CTableView and CTreeView: a tree of CTreeViewItem
// rows that store any role per cell. The root item holds the header texts and
// header check states; its number of header entries is the column count.
class CTreeViewModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // When the parent is a tree view, rows inserted by insertRows are expanded in it.
    explicit CTreeViewModel(QObject* parent = nullptr);
    ~CTreeViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Removing the last column removes every row as well.
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The item behind the index; the root item for an invalid index.
    CTreeViewItem* GetItem(const QModelIndex& index) const;
    // The view whose rows insertRows and InsertItem expand; a null view changes nothing.
    void SetTreeView(QTreeView* view);
    // Inserts one item (with its children and data) at row of parent and expands it; the model owns it.
    bool InsertItem(CTreeViewItem* item, int row, const QModelIndex& parent = QModelIndex());
    // Inserts the items (with their children and data) as rows of parent from row on; the model owns them.
    bool InsertItems(int row, const QList<CTreeViewItem*>& items, const QModelIndex& parent = QModelIndex());
    // Removes every top-level row, then resets the model.
    void RemoveAll();

private:
    void InsertCellsOfChildren(CTreeViewItem* parentItem, int column, int count);
    // The column insertion for the rows below parent, each parent announced on its own.
    void InsertColumnsBelow(const QModelIndex& parent, int column, int count);
    void RemoveCellsOfChildren(CTreeViewItem* parentItem, int column, int count);
    void RemoveColumnsBelow(const QModelIndex& parent, int column, int count);

    CTreeViewItem* m_pRootItem;
    QPointer<QTreeView> m_pTreeView;
};
