#pragma once

#include <QWidget>

// The plain widget offered through the designer interface.
class Vistrel : public QWidget {
    Q_OBJECT

public:
    explicit Vistrel(QWidget* parent = nullptr);
    ~Vistrel() override;
};
