#pragma once

#include <QIntValidator>

// QIntValidator that also refuses a lone plus sign and the text "00".
class CIntValidator : public QIntValidator {
    Q_OBJECT

public:
    explicit CIntValidator(QObject* parent = nullptr);
    CIntValidator(int bottom, int top, QObject* parent = nullptr);
    ~CIntValidator() override;

    State validate(QString& input, int& pos) const override;
};
