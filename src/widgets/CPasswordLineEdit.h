#pragma once

#include <QLineEdit>

// A line edit for passwords: the text is hidden, and the copy, cut and paste
// keys are swallowed (they reach neither the edit nor its parent).
class CPasswordLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);
    ~CPasswordLineEdit() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
