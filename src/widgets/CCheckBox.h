#pragma once

#include <QCheckBox>

// Check box drawn with the client's indicator images.
class CCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* parent = nullptr);
    ~CCheckBox() override;

public slots:
    void ClickedToCheck();
};
