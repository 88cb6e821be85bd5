#pragma once

#include "widgets/CBaseDialog.h"

#include <memory>

namespace Ui {
class CInputInfoClass;
}

// One-line name entry. OK (or Return) checks the name and emits
// ClickedOKSig(name); closing the dialog is left to the receiver.
class CInputInfoDlg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CInputInfoDlg(QWidget* parent = nullptr);
    ~CInputInfoDlg() override;

    QString GetName() const;
    virtual void SetName(QString strName);

signals:
    void ClickedOKSig(QString strPresetName);

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::CInputInfoClass> m_ui;
};
