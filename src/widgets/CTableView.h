#pragma once

#include "widgets/CTreeViewItem.h"
#include "widgets/CTreeViewModel.h"

#include <QIcon>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

class CHeaderView;

// The kit's row-and-column table: a flat QTreeView over its own CTreeViewModel,
// with the check-box header and the kit's delegate. Cells are addressed by row
// and column at the root. Kit roles (Qt 4 numbers, kept): 31 item flags,
// 133 combo entries, 134 chosen entry, 135 button cell, 138 date-time value,
// 139 date value, 151/152 status pictures, 153 byte limit of the line editor.
class CTableView : public QTreeView {
    Q_OBJECT

public:
    enum Role {
        FlagsRole = CTreeViewItem::FlagsRole,
        ComboListRole = 133,
        ComboIndexRole = 134,
        ButtonRole = 135,
        DateTimeRole = ItemRoles::DateTimeRole,
        DateRole = ItemRoles::DateRole,
        StatusPixmapRole1 = 151,
        StatusPixmapRole2 = 152,
        MaxBytesRole = 153,
    };

    explicit CTableView(QWidget* parent = nullptr);
    ~CTableView() override;

    void setModel(QAbstractItemModel* model) override;
    using QTreeView::edit;

    int RowCount() const;
    int GetRowCount() const;
    QModelIndex GetModelIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;
    int InsertRow();
    int InsertFirstRow();
    int InsertRowAt(int row);
    void RemoveRowAt(int row);
    void RemoveLastRow();
    void RemoveAllRows();
    // The items become top-level rows after the last one; the model owns them.
    void AppendItems(const QList<CTreeViewItem*>& items);

    void SetColumnCount(int count);
    void SetHeaderLabels(const QStringList& labels);
    void SetHeaderText(int column, const QString& text);
    void SetHeaderCheckState(int column, bool checked);

    void SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    void SetItemCheckState(int row, int column, bool checked);
    void SetItemIcon(int row, int column, const QString& text, const QIcon& icon);
    void SetItemIconFlag(int row, int column, bool flag);
    void SetItemWidget(int row, int column, QWidget* widget);
    Qt::ItemFlags GetItemFlags(int row, int column) const;
    void SetItemFlags(int row, int column, Qt::ItemFlags flags);
    bool SetItemData(int row, int column, const QVariant& value, int role);
    QVariant GetItemData(int row, int column, int role) const;
    void SetItemMaxLength(int row, int column, int maxBytes);
    void SetItemComboList(int row, int column, const QVariant& items);
    CTreeViewItem* GetItem(const QModelIndex& index) const;

    void SetDrawRowLine(bool draw);
    void SetHandCursorEnabled(bool on);
    virtual bool IsItemClickable(const QModelIndex& index);

    CHeaderView* GetHeaderView() const;
    // The view's own model; null once another model has been set.
    CTreeViewModel* GetOwnModel() const { return m_pModel; }

signals:
    void SignalHeaderCheckStateChanged(int state);
    void SignalClickRelease(QModelIndex index);
    void PressedBtn(QModelIndex index);
    void ClickedBtn(QModelIndex index);
    void currentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void SignalEditingFinished(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

    // Inserts column c at the root when the model has no more than c columns.
    void EnsureColumn(int column);
    // EnsureColumn, then the index of the cell at the root (valid when the row exists).
    QModelIndex EnsureColumnIndex(int row, int column);
    CTreeViewModel* KitModel() const;

private:
    QPointer<CTreeViewModel> m_pModel;
    bool m_bDrawRowLine;
    QPersistentModelIndex m_miPressed;
    bool m_bHandCursor;
};
