#pragma once

#include <QLineEdit>

// The kit's line edit: reports the end of editing with its text, the cursor
// position after a press, and getting the focus.
class CLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);
    ~CLineEdit() override;

signals:
    void SignalEditingFinished(const QString& text);
    void SignalCursorPosition(int pos);
    void SignalFocusIn();

public slots:
    void OnEditingFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
