#pragma once

#include "widgets/CFancyLineEdit.h"

// A filter box: a clear button at the right end that shows while there is text,
// and SignalFilterChanged only when the text really changed.
class CFilterLineEdit : public CFancyLineEdit {
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);
    ~CFilterLineEdit() override;

signals:
    void SignalFilterChanged(QString text);

private slots:
    void OnTextChanged();

private:
    QString m_strLastFilterText;
};
