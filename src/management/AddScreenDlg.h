// The nickname, rows and columns of one big screen, checked and then stored through the control
// centre: added in mode 1, changed in any other mode. The record belongs to the caller, who reads
// it and the "Input Config" box after an accepted run.
#pragma once

#include "data/tagMatrixBackGround.h"
#include "widgets/CBaseDialog.h"

#include <memory>

namespace Ui {
class AddScreenDlg;
}

class QWidget;

class AddScreenDlg : public CBaseDialog {
    Q_OBJECT

public:
    enum { enumAddMode = 1, enumModifyMode = 2 };
    enum { MAX_CELLS = 16, MAX_NAME_BYTES = 32 };

    AddScreenDlg(tagMatrixBackGround* data, QWidget* parent = nullptr);
    ~AddScreenDlg() override;

    // Titles the dialog and fills (modify) or clears (add) the fields; always true.
    bool SetMode(int mode);
    int GetMode() const { return m_iMode; }
    bool IsInputConfig() const;

protected slots:
    void OnAddScreenClicked();

private:
    // Focus in the field and the message as the kit's tool tip at the field.
    void Refuse(QWidget* field, const QString& message);

    int m_iMode;
    std::unique_ptr<Ui::AddScreenDlg> m_ui;
    tagMatrixBackGround* m_pScreenData;
};
