#pragma once

#include <QDateTimeEdit>

// The kit's date-time field: "yyyy-MM-dd hh:mm:ss", starting today at 00:00:00.
class CDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
    ~CDateTimeEdit() override;
};
