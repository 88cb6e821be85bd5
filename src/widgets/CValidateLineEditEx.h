#pragma once

#include "widgets/CValidateLineEdit.h"

// A CValidateLineEdit that also refuses the apostrophe.
class CValidateLineEditEx : public CValidateLineEdit {
    Q_OBJECT

public:
    explicit CValidateLineEditEx(QWidget* parent = nullptr);
    ~CValidateLineEditEx() override;
};
