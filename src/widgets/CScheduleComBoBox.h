#pragma once

#include <QComboBox>

// Combo box whose drop-down is a request to open a dialog instead of a list.
class CScheduleComBoBox : public QComboBox {
    Q_OBJECT

public:
    explicit CScheduleComBoBox(QWidget* parent = nullptr);
    ~CScheduleComBoBox() override;

    void showPopup() override;

signals:
    void ShowDialog();
};
