#pragma once

#include <QListView>

// The kit's list view, for forms that want it by name.
class CListView : public QListView {
    Q_OBJECT

public:
    explicit CListView(QWidget* parent = nullptr);
    ~CListView() override;
};
