#pragma once

#include "widgets/CTableDelegate.h"

// The delegate of the group/stream tree: group rows as framed bars with an arrow
// at their right end, child rows with a selection frame and up to two status
// pictures (roles 151 and 152) at their right end.
class CTreeViewDelegate : public CTableDelegate {
    Q_OBJECT

public:
    explicit CTreeViewDelegate(QAbstractItemView* pView, QObject* parent = nullptr);
    ~CTreeViewDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
