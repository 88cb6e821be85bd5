/*
 * Sends a picture file with a position and a flash setting to one wall monitor as its logo.
 * SetMonitorID takes the monitor and the earlier values and fills the form. OnBtnOkClick has
 * CheckInput test the form, loads the whole file into memory, uploads it and closes the dialog. A
 * failure on the way shows a message and leaves the dialog open for another try.
 */
#include "tvwall/dialogs/CUpdateLogo.h"

#include "ui_CUpdateLogo.h"

#include "tvwall/control/CTvwallCtrl.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CPathComboBox.h"
#include "widgets/CPlainText.h"
#include "widgets/CPushButton.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIntValidator>

CUpdateLogo::CUpdateLogo(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(new Ui::DlgUpdateLogo)
{
    m_ui->setupUi(GetCentralFrame());
    SetCloseBtnVisible(true);
    SetOkBtnText(tr("Upload"));
    disconnect(GetOkBtn(), &QPushButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QPushButton::clicked, this, &CUpdateLogo::OnBtnOkClick);
    SetTitle(tr("Upload Logo"));
    setFixedSize(365, 217);

    // Each validator is a child of its edit field, which deletes it. Typing is held to four
    // digits, 1 to 9999.
    for (QLineEdit* pEdit : {m_ui->m_plineEditX, m_ui->m_plineEditY}) {
        pEdit->setValidator(new QIntValidator(1, 9999, pEdit));
        pEdit->setMaxLength(4);
    }
    CPathComboBox* pPath = m_ui->m_pcomboBox_FilePath;
    pPath->clear();
    pPath->SetMode(CPathComboBox::OpenFile);
    pPath->SetCaption(tr("Open Logo File"));
    pPath->SetFilter(tr("Picture Files (*.bmp)"));
    pPath->setToolTip(CPlainText::ToolTip(pPath->currentText()));
}

CUpdateLogo::~CUpdateLogo()
{
    m_struLogo.strFilePath.clear();
}

bool CUpdateLogo::SetMonitorID(const nameMonitorInfoData::MONITORINFO_ID& id, const LogoInfo& logo)
{
    // Stored before the monitor check, so GetLogoInfo returns the caller's values even when this
    // method returns false.
    m_struLogo = logo;
    if (id.iInfoID == nameMonitorInfoData::g_ciInvalidID) return false;
    m_struMonitorID = id;
    FillForm();
    return true;
}

LogoInfo CUpdateLogo::GetLogoInfo() const
{
    return m_struLogo;
}

void CUpdateLogo::FillForm()
{
    CPathComboBox* pPath = m_ui->m_pcomboBox_FilePath;
    // The earlier path is appended and selected; without one the box is left as it is.
    if (!m_struLogo.strFilePath.isEmpty()) {
        pPath->addItem(m_struLogo.strFilePath);
        pPath->setCurrentIndex(pPath->count() - 1);
        pPath->setToolTip(CPlainText::ToolTip(m_struLogo.strFilePath));
    }
    m_ui->m_plineEditX->setText(QString::number(m_struLogo.iPosX));
    m_ui->m_plineEditY->setText(QString::number(m_struLogo.iPosY));
    m_ui->m_pcheckBox_Flash->setChecked(m_struLogo.bFlash);
}

// The first field that fails gets the focus and ends the check, so the user sees one message at a
// time.
int CUpdateLogo::CheckInput()
{
    // isFile() is false for an empty path, a missing file and a directory alike.
    if (!QFileInfo(m_ui->m_pcomboBox_FilePath->currentText()).isFile()) {
        m_ui->m_pcomboBox_FilePath->setFocus();
        return enumInputNoFile;
    }
    bool bNumber = false;
    // Only the success of the conversion counts here, and an empty field fails it. The value is
    // dropped; OnBtnOkClick converts the same trimmed text again.
    m_ui->m_plineEditX->text().trimmed().toInt(&bNumber);
    if (!bNumber) {
        m_ui->m_plineEditX->setFocus();
        return enumInputPosX;
    }
    m_ui->m_plineEditY->text().trimmed().toInt(&bNumber);
    if (!bNumber) {
        m_ui->m_plineEditY->setFocus();
        return enumInputPosY;
    }
    return enumInputOk;
}

QString CUpdateLogo::InputErrorText(int iCode)
{
    switch (iCode) {
        case enumInputNoFile:
            return tr("The file is not exist");
        case enumInputPosX:
        case enumInputPosY:
            return tr("Pos is not available");
        default:
            return tr("UnKnow Error");
    }
}

void CUpdateLogo::ShowUploadFailed()
{
    ShowInformation(tr("Update Logo Failed, please check the file!"), this);
}

void CUpdateLogo::OnBtnOkClick()
{
    const int iCode = CheckInput();
    if (iCode != enumInputOk) {
        ShowInformation(InputErrorText(iCode), this);
        return;
    }
    const QString strPath = m_ui->m_pcomboBox_FilePath->currentText();
    const int iPosX = m_ui->m_plineEditX->text().trimmed().toInt();
    const int iPosY = m_ui->m_plineEditY->text().trimmed().toInt();
    const bool bFlash = m_ui->m_pcheckBox_Flash->isChecked();

    // The size is checked before anything is read; a file that cannot be read whole is not sent.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowUploadFailed();
        return;
    }
    const qint64 iSize = file.size();
    if (iSize < 0 || iSize > MAX_LOGO_SIZE) {
        ShowUploadFailed();
        return;
    }
    // read() may return fewer bytes than asked for, so the length is compared with iSize before
    // the upload.
    const QByteArray picture = file.read(iSize);
    file.close();
    if (picture.size() != iSize) {
        ShowUploadFailed();
        return;
    }

    if (!Korvane::CTvwallCtrl::GetInstance()->MonitorUpdateLogo(m_struMonitorID, iPosX, iPosY, bFlash,
                                                                static_cast<uint32_t>(iSize), picture.constData())) {
        ShowUploadFailed();
        return;
    }
    // Updated only after the device took the picture, so a failed upload leaves the earlier values
    // for GetLogoInfo.
    m_struLogo.strFilePath = strPath;
    m_struLogo.iPosX = iPosX;
    m_struLogo.iPosY = iPosY;
    m_struLogo.bFlash = bFlash;
    accept();
}
