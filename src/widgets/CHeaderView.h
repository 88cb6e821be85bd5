#pragma once

#include <QHeaderView>
#include <QPointer>

// The horizontal header of the kit's views. While the model holds a header check
// state for section 0, a tri-state box in that section mirrors the check states
// of the top-level rows (column 0); clicking it checks or unchecks them all.
class CHeaderView : public QHeaderView {
    Q_OBJECT

public:
    // parent: the view the header belongs to; its indentation places the box.
    CHeaderView(Qt::Orientation orientation, QWidget* parent);
    ~CHeaderView() override;

    void setModel(QAbstractItemModel* model) override;
    QRect GetCheckRect() const { return m_rcCheck; }

signals:
    void SignalCheckStateChanged(int state);
    void SignalHeadClicked(int state);

public slots:
    void OnDataChanged(QModelIndex index);
    void OnUpdateCheckState();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QVariant HeaderCheckState() const;

    mutable QRect m_rcCheck;
    QWidget* m_pView;
};
