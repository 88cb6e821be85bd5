#pragma once

#include <QWidget>

#include <memory>

class CFilterLineEdit;
class QPushButton;

namespace Ui {
class CSearchLineEditUi;
}

// A filter box with a search button beside it.
class CSearchLineEdit : public QWidget {
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);
    ~CSearchLineEdit() override;

    void SetPlaceholderText(const QString& text);
    QString GetText() const;
    void SetEditFocus();
    bool HasEditFocus() const;
    void SetSelection(int start, int length);
    void SetEditToolTip(const QString& tip);
    void SetButtonFocus();
    // The filter box takes no text longer than maxBytes in the device codec.
    void SetMaxBytes(int maxBytes, QObject* validatorParent);

    CFilterLineEdit* GetFilterLineEdit() const;
    QPushButton* GetSearchButton() const;

signals:
    void SignalFilterChanged(QString text);
    void SignalSearch();

private:
    std::unique_ptr<Ui::CSearchLineEditUi> m_ui;
};
