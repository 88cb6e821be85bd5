#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>

// The line editor of a view cell: reports the end of editing with the cell's index.
class CViewEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CViewEdit(QWidget* parent = nullptr);
    ~CViewEdit() override;

    void SetIndex(const QModelIndex& index);
    QModelIndex GetIndex() const { return m_miIndex; }

signals:
    void SignalEditingFinished(QModelIndex index);

public slots:
    void OnEditingFinished();

private:
    QPersistentModelIndex m_miIndex;
};
