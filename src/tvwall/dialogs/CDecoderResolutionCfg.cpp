/*
 * Lets the user choose one of at most two decoding resolutions for a decoder and writes the choice
 * to its record. SetDecoder must succeed first: it takes the handle, builds the list the outputs
 * allow and selects the stored value. OnBtnOkClick then stores the selected item's code and closes
 * the dialog, or tries to put the old code back and stays open.
 */
#include "tvwall/dialogs/CDecoderResolutionCfg.h"

#include "ui_CDecoderResolutionCfg.h"

#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "tvwall/LogCategory.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CPlainText.h"
#include "widgets/CPushButton.h"
#include "widgets/PublicControlFunc.h"

CDecoderResolutionCfg::CDecoderResolutionCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(new Ui::DlgDecoderResoluntionCfg)
{
    m_ui->setupUi(GetCentralFrame());
    SetCloseBtnVisible(true);
    // Drops the existing clicked connections, so that OK closes the dialog only through accept()
    // in OnBtnOkClick, after the store succeeded.
    disconnect(GetOkBtn(), &QPushButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QPushButton::clicked, this, &CDecoderResolutionCfg::OnBtnOkClick);
    SetTitle(QStringLiteral("Modify Decoder Resolution"));
    setFixedSize(354, 180);
}

CDecoderResolutionCfg::~CDecoderResolutionCfg()
{
    m_hDecoder = Korvane::CHandle<Korvane::CDecoder>();
}

bool CDecoderResolutionCfg::SetDecoder(const Korvane::CHandle<Korvane::CDecoder>& hDecoder)
{
    if (hDecoder.Empty() || hDecoder->GetDecoderKind() != 8) return false;
    m_hDecoder = hDecoder;
    const bool bAllBNC = m_hDecoder->AreAllOutputsBNC();

    QComboBox* pCombo = m_ui->m_pcomboBox_Resolution;
    pCombo->clear();
    pCombo->addItem(QStringLiteral("720P"), static_cast<int>(enumResolution720P));
    // 1080P is offered only when all outputs are BNC. The item data carries the code to store, not
    // the list position.
    if (bAllBNC) pCombo->addItem(QStringLiteral("1080P"), static_cast<int>(enumResolution1080P));

    const Korvane::tagDecoderData data = m_hDecoder->GetDecoderData();
    int iStored = data.uDecodingResolution;
    // Codes up to 5, 0 included, count as 720P. A stored 6 is neither in the list nor 8, so
    // SetDecoder returns false for it.
    if (iStored <= enumResolution720P) iStored = enumResolution720P;
    int iIndex = pCombo->findData(iStored, Qt::UserRole);
    // A stored 1080P that the outputs no longer allow opens on 720P, so that OK can correct it.
    if (iIndex < 0 && iStored == enumResolution1080P) iIndex = 0;
    if (iIndex < 0) return false;
    pCombo->setCurrentIndex(iIndex);

    const QString strName = PublicControlFunc::MultiByteToQString(FieldText(data.szName).c_str(), false);
    m_ui->m_plineEdit_DecoderName->setText(strName);
    m_ui->m_plineEdit_DecoderName->setToolTip(CPlainText::ToolTip(strName));
    m_ui->m_plineEdit_DecoderName->setEnabled(false);
    return true;
}

void CDecoderResolutionCfg::OnBtnOkClick()
{
    if (m_hDecoder.Empty()) return;
    const int iCode = m_ui->m_pcomboBox_Resolution->currentData(Qt::UserRole).toInt();
    // Taken before the write, so that the catch block can put it back. That second write may throw
    // too; its exception is swallowed so that the message still appears.
    const int iOld = m_hDecoder->GetDecoderData().uDecodingResolution;
    try {
        m_hDecoder->SetDecodingResolution(iCode);
    } catch (const Korvane::CError& e) {
        qCWarning(lcTvwall, "[Vistrel][DecoderResolutionCfg] storing the decoding resolution failed: %s", e.what());
        // The record keeps what the table still holds.
        try {
            m_hDecoder->SetDecodingResolution(iOld);
        } catch (const Korvane::CError&) {
        }
        ShowInformation(tr("Failed to save the decoder resolution."), this);
        return;
    }
    accept();
}
