// The logo upload dialog: a BMP file, its position on the screen and the flash choice, uploaded to
// the decoder output behind one wall monitor.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "tvwall/dialogs/LogoInfo.h"
#include "widgets/CBaseDialog.h"

#include <memory>

namespace Ui {
class DlgUpdateLogo;
}

class CUpdateLogo : public CBaseDialog {
    Q_OBJECT

public:
    // Results of the input check.
    enum { enumInputOk = 0, enumInputPosX = 1, enumInputPosY = 2, enumInputNoFile = 3 };
    // The largest picture the device takes, in bytes.
    enum { MAX_LOGO_SIZE = 102400 };

    explicit CUpdateLogo(QWidget* parent = nullptr);
    ~CUpdateLogo() override;

    // Takes the record in every case; false for the invalid key, with the form left unfilled.
    bool SetMonitorID(const nameMonitorInfoData::MONITORINFO_ID& id, const LogoInfo& logo);
    LogoInfo GetLogoInfo() const;

    static QString InputErrorText(int iCode);

public slots:
    void OnBtnOkClick();

private:
    void FillForm();
    // The first failed check, with the focus moved to its field.
    int CheckInput();
    void ShowUploadFailed();

    std::unique_ptr<Ui::DlgUpdateLogo> m_ui;
    nameMonitorInfoData::MONITORINFO_ID m_struMonitorID;
    LogoInfo m_struLogo;
};
