#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// The delegate of CTableView and CTreeView: paints the kit's row backgrounds and
// the arrow left of an indented first cell, and chooses each cell's editor by its
// roles: 133 a combo box, 138 a date-time edit, 139 a date edit, else a line edit
// (with a byte limit from role 153). The role numbers are CTableView::Role.
class CTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CTableDelegate(QAbstractItemView* pView, QObject* parent = nullptr);
    ~CTableDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SignalEditingFinished(QModelIndex index);

protected:
    QAbstractItemView* m_pView;
};
