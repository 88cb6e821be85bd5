#pragma once

#include "widgets/CSearchLineEdit.h"
#include "widgets/ItemRoles.h"

#include <QModelIndex>
#include <QModelIndexList>
#include <QPointer>
#include <QStringList>

class QAbstractItemModel;
class QAbstractItemView;

// The keyword search above a tree: typing makes the first row that holds the
// keywords (separated by blanks, compared without case) the view's current row;
// the search button steps to the next such row, wrapping at the end. Rows whose
// role 132 holds 2, 3 or 4 are never chosen. It never changes the model.
class CLocationViewWidget : public CSearchLineEdit {
    Q_OBJECT

public:
    enum { KindRole = ItemRoles::StateRole };

    explicit CLocationViewWidget(QWidget* parent = nullptr);
    ~CLocationViewWidget() override;

    // The view whose current index follows the searches; a second view replaces the first.
    void SetView(QAbstractItemView* pView);
    QAbstractItemView* GetView() const { return m_pView; }

signals:
    void SignalSearchFinished(QModelIndex index);

protected slots:
    void OnFilterChanged(QString text);
    void OnSearchNext();

private:
    static bool IsExcluded(const QModelIndex& index);
    static bool HoldsAll(const QModelIndex& index, const QStringList& keywords);
    void Collect(QAbstractItemModel* model, const QModelIndex& parent, const QStringList& keywords,
                 const QModelIndex& current, QModelIndexList& found) const;

    QPointer<QAbstractItemView> m_pView;
};
