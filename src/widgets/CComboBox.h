#pragma once

#include <QComboBox>

// Combo box whose tool tip always shows its current text, so that long
// entries can be read in full.
class CComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);
    ~CComboBox() override;

public slots:
    void OnTextChanged(QString strText);
};
