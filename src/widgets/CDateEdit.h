#pragma once

#include <QDateEdit>

// The kit's date field.
class CDateEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit CDateEdit(QWidget* parent = nullptr);
    ~CDateEdit() override;
};
