/*
 * Edits one decoder output: its name, PAL or NTSC, interface type and display format. SetDecOutput
 * reads the device's current settings into three members and fills the controls; a change of
 * interface type refills the format box through DispFormatComboSelected. OnBtnOkClick checks the
 * name, writes to the device and updates the stored record, using those three members to undo the
 * device write if storing fails. m_bSwitchable decides how the type box is read: as a switchable
 * interface for an HD output, as the output type itself for the others.
 */
#include "tvwall/dialogs/CTVWallDecOut.h"

#include "ui_CTVWallDecOut.h"

#include "foundation/ClientLanguageMgr.h"
#include "foundation/Functional.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CPushButton.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"
#include "widgets/PublicControlFunc.h"

#include <QRegExp>

#include <string>
#include <vector>

using Korvane::CDecOutput;

namespace {

// The name field and the duplicate check share this decoding, so both see a stored name as the
// same text.
QString StoredName(const Korvane::tagDecoderOutputData& data)
{
    return PublicControlFunc::MultiByteToQString(FieldText(data.szName).c_str(), false);
}

}  // namespace

CTVWallDecOut::CTVWallDecOut(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(new Ui::DlgTVWallDecOut),
      m_bSwitchable(false),
      m_iDisplayFormat(0),
      m_iInterfaceIndex(0),
      m_iVideoFormat(0)
{
    m_ui->setupUi(GetCentralFrame());
    SetCloseBtnVisible(true);
    disconnect(GetOkBtn(), &QPushButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QPushButton::clicked, this, &CTVWallDecOut::OnBtnOkClick);
    // currentIndexChanged also fires while SetDecOutput fills the box, not just on a user's
    // choice, so the slot must cope with a partly filled list.
    connect(m_ui->m_pcomboBoxDispFormat, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTVWallDecOut::DispFormatComboSelected);
    m_ui->m_pLineEditOutputName->setFocus();
    m_ui->m_pLineEditOutputName->setMaxLength(32);
    SetTitle(QStringLiteral("Modify Output Info"));
    setFixedSize(354, 220);
}

CTVWallDecOut::~CTVWallDecOut()
{
    m_hOutput = Korvane::CHandle<CDecOutput>();
    m_hDecoder = Korvane::CHandle<Korvane::CDecoder>();
}

// Turns the device's interface index into the mask form that GetSwitchableTypes() returns, so that
// SetDecOutput can compare the two.
uint32_t CTVWallDecOut::InterfaceIndexToMask(int iIndex)
{
    switch (iIndex) {
        case 0:
            return CDecOutput::enumMaskBNC;
        case 1:
            return CDecOutput::enumMaskVGA;
        case 2:
            return CDecOutput::enumMaskHDMI;
        case 3:
            return CDecOutput::enumMaskDVI;
        case 4:
            return CDecOutput::enumMaskYPbPr;
        default:
            return 0;
    }
}

bool CTVWallDecOut::SetDecOutput(const Korvane::CHandle<Korvane::CDecoder>& hDecoder,
                                 const Korvane::CHandle<Korvane::CDecOutput>& hOutput)
{
    if (hDecoder.Empty() || hOutput.Empty()) return false;
    m_hDecoder = hDecoder;
    m_hOutput = hOutput;
    const Korvane::tagDecoderOutputData data = m_hOutput->GetOutputData();
    const int iOutputNo = data.uOutputNo;
    // The three values read here stay as they are while the dialog is open, because OnBtnOkClick
    // sends them back to the device when storing fails.
    if (!Korvane::CTvwallCtrl::GetInstance()->GetDecOutputConfig(m_hDecoder, iOutputNo, &m_iVideoFormat,
                                                                 &m_iDisplayFormat, &m_iInterfaceIndex))
        return false;

    m_ui->m_pLineEditOutputName->setText(StoredName(data));
    m_ui->m_pLineEditOutputName->setValidator(
        new CRegExpValidator(32, QRegExp(QStringLiteral("[^']+$"), Qt::CaseSensitive), m_ui->m_pLineEditOutputName));

    // Any other video format code leaves the choice to the client language: PAL for language 1,
    // NTSC otherwise.
    if (m_iVideoFormat == enumVideoPAL) {
        m_ui->m_pradioButtonPAL->setChecked(true);
    } else if (m_iVideoFormat == enumVideoNTSC) {
        m_ui->m_pradioButtonNTSC->setChecked(true);
    } else if (ClientLanguageMgr::GetInstance()->GetLanguage() == 1) {
        m_ui->m_pradioButtonPAL->setChecked(true);
    } else {
        m_ui->m_pradioButtonNTSC->setChecked(true);
    }

    QComboBox* pTypes = m_ui->m_pcomboBoxDispFormat;
    pTypes->clear();
    if (data.uOutputType == CDecOutput::enumTypeHD) {
        m_bSwitchable = true;
        const uint32_t uDeviceMask = InterfaceIndexToMask(m_iInterfaceIndex);
        // The first match wins. Without a match the box stays on its first entry, which Qt selects
        // when an item is added to an empty box.
        int iSelected = -1;
        for (uint32_t uMask : m_hOutput->GetSwitchableTypes()) {
            pTypes->addItem(QString::fromStdString(CDecOutput::OutputTypeMaskToText(uMask)));
            if (iSelected < 0 && uMask == uDeviceMask) iSelected = pTypes->count() - 1;
        }
        if (iSelected >= 0) pTypes->setCurrentIndex(iSelected);
    } else {
        m_bSwitchable = false;
        pTypes->addItem(QString::fromStdString(CDecOutput::OutputTypeIndexToText(data.uOutputType)));
        pTypes->setCurrentIndex(0);
        // An output that is not BNC loses the PAL/NTSC choice; the next test hides the format box
        // in the same way.
        if (!m_hDecoder->IsBNCOutput(iOutputNo)) {
            m_ui->label_2->hide();
            m_ui->m_pradioButtonPAL->hide();
            m_ui->m_pradioButtonNTSC->hide();
        }
        if (!m_hDecoder->IsNonBNCOutput(iOutputNo)) {
            m_ui->label_4->hide();
            m_ui->m_pcomboBoxResolution->hide();
        }
        // The single entry gives way to two, because the user may change such an output from one
        // type to the other. A stored type other than DVI starts on HDMI.
        if (m_hDecoder->IsHDMIOrDVIOutput(iOutputNo)) {
            pTypes->clear();
            pTypes->addItem(QStringLiteral("DVI"));
            pTypes->addItem(QStringLiteral("HDMI"));
            pTypes->setCurrentIndex(data.uOutputType == CDecOutput::enumTypeDVI ? 0 : 1);
        }
    }

    // Called directly because the signal does not fire when the index stays the same. It must come
    // before findData(), since it empties and refills the box being searched.
    DispFormatComboSelected(0);
    QComboBox* pFormats = m_ui->m_pcomboBoxResolution;
    const int iFormat = pFormats->findData(static_cast<uint32_t>(m_iDisplayFormat), Qt::UserRole);
    // A device format that the list lacks falls back to the first entry.
    pFormats->setCurrentIndex(iFormat >= 0 ? iFormat : 0);

    if (pTypes->count() <= 1) pTypes->setEnabled(false);
    return true;
}

void CTVWallDecOut::DispFormatComboSelected(int iSelectedItemIndex)
{
    // The type is taken from the box's current text and not from the index, so SetDecOutput can
    // pass 0 whatever is selected.
    Q_UNUSED(iSelectedItemIndex);
    QComboBox* pFormats = m_ui->m_pcomboBoxResolution;
    pFormats->clear();
    if (m_hOutput.Empty()) {
        pFormats->setEnabled(false);
        return;
    }
    const std::string strType = m_ui->m_pcomboBoxDispFormat->currentText().toStdString();
    std::vector<CDecOutput::DecOutputDispFormat> formats;
    // The second argument goes with the kind of key: 0 with a type mask, 1 with a type index.
    if (m_bSwitchable)
        m_hOutput->GetDispFormats(formats, 0, CDecOutput::OutputTypeTextToMask(strType));
    else
        m_hOutput->GetDispFormats(formats, 1, static_cast<uint32_t>(CDecOutput::OutputTypeTextToIndex(strType)));
    // The code travels as item data under Qt::UserRole: SetDecOutput finds the device's format by
    // it and OnBtnOkClick reads the choice back from it.
    for (CDecOutput::DecOutputDispFormat code : formats)
        pFormats->addItem(QString::fromStdString(CDecOutput::DispFormatToText(code)), static_cast<uint32_t>(code));
    pFormats->setEnabled(pFormats->count() > 0);
}

bool CTVWallDecOut::FindOutputByName(const QString& strName, Korvane::CHandle<Korvane::CDecOutput>& hFound) const
{
    if (m_hDecoder.Empty()) return false;
    std::vector<Korvane::CHandle<CDecOutput>> outputs;
    m_hDecoder->GetAllOutputs(outputs);
    for (const auto& hOutput : outputs) {
        // Skipping the edited output lets it keep its own name.
        if (hOutput.Empty() || hOutput == m_hOutput) continue;
        // The comparison is exact, so "Out 1" and "out 1" count as different names.
        if (StoredName(hOutput->GetOutputData()) == strName) {
            hFound = hOutput;
            return true;
        }
    }
    return false;
}

int CTVWallDecOut::CheckOutputName(const QString& strName) const
{
    if (strName.isEmpty()) return enumNameEmpty;
    if (strName.contains(QLatin1Char('\''))) return enumNameApostrophe;
    Korvane::CHandle<CDecOutput> hFound;
    if (FindOutputByName(strName, hFound)) return enumNameTaken;
    return enumNameOk;
}

QString CTVWallDecOut::NameErrorText(int iCode)
{
    switch (iCode) {
        case enumNameEmpty:
            return tr("Nick name cannot be empty.");
        case enumNameApostrophe:
            return tr("Nick name cannot contain the following symbol (').");
        case enumNameTaken:
            return tr("This nick name already exist.");
        default:
            return tr("No Error");
    }
}

void CTVWallDecOut::ShowNameError(int iCode)
{
    m_ui->m_pLineEditOutputName->setFocus();
    CToolTip::showText(m_ui->m_pLineEditOutputName->mapToGlobal(QPoint(0, 0)), NameErrorText(iCode), this);
}

void CTVWallDecOut::OnBtnOkClick()
{
    if (m_hDecoder.Empty() || m_hOutput.Empty()) return;
    const QString strName = m_ui->m_pLineEditOutputName->text().trimmed();
    const int iNameCode = CheckOutputName(strName);
    if (iNameCode != enumNameOk) {
        ShowNameError(iNameCode);
        return;
    }

    // PAL is sent unless NTSC alone is checked.
    int iVideoFormat = enumVideoPAL;
    if (m_ui->m_pradioButtonNTSC->isChecked() && !m_ui->m_pradioButtonPAL->isChecked()) iVideoFormat = enumVideoNTSC;

    const Korvane::tagDecoderOutputData data = m_hOutput->GetOutputData();
    const std::string strType = m_ui->m_pcomboBoxDispFormat->currentText().toStdString();
    // A switchable output keeps its stored type and sends the chosen interface. For the others the
    // interface stays 0 and the stored type may change, for example from DVI to HDMI.
    int iNewType = data.uOutputType;
    int iInterface = 0;
    if (m_bSwitchable)
        iInterface = CDecOutput::OutputTypeTextToIndexAll(strType);
    else
        iNewType = CDecOutput::OutputTypeTextToIndex(strType);

    // currentData() is invalid when the format box is empty; 0 is sent then.
    const QVariant code = m_ui->m_pcomboBoxResolution->currentData(Qt::UserRole);
    const int iDisplayFormat = code.isValid() ? static_cast<int>(code.toUInt()) : 0;

    // The device first: a refused write changes nothing stored. Name, type and number are stored
    // together or not at all.
    const int iOutputNo = data.uOutputNo;
    Korvane::CTvwallCtrl* pCtrl = Korvane::CTvwallCtrl::GetInstance();
    bool bDeviceWritten = false;
    // The result can be false because the device refused or because storing failed. bDeviceWritten
    // tells the two apart, so a refused write is not followed by an undo.
    const bool bStored = m_hDecoder->StoreAllOrNone([&] {
        if (!pCtrl->ModifyDecoderOutput(m_hDecoder, iOutputNo, PublicControlFunc::QStringToMultiByte(strName, false),
                                        iVideoFormat, iDisplayFormat, iInterface))
            return false;
        bDeviceWritten = true;
        if (iNewType != data.uOutputType) m_hDecoder->ChangeOutputType(iOutputNo, iNewType);
        return true;
    });
    if (!bStored) {
        // The device gets back what it had when the dialog opened; the output's name is unchanged.
        if (bDeviceWritten)
            pCtrl->ModifyDecoderOutput(m_hDecoder, iOutputNo, FieldText(data.szName), m_iVideoFormat, m_iDisplayFormat,
                                       m_iInterfaceIndex);
        ShowInformation(tr("Modify Output Info failed!"), this);
        return;
    }
    accept();
}
