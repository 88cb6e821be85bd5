/*
 * Edits the name, row count and column count of one screen record and saves it. SetMode fills or
 * clears the inputs; on OK they are checked in the order name, rows, columns, stopping at the
 * first bad one, and the record is written once all three pass. The save then goes through
 * CTvwallCtrlCenter as an add or a modify, and a modify first closes monitors in cells that the
 * new size no longer has. A failed save shows a message and leaves the dialog open.
 */
#include "management/AddScreenDlg.h"

#include "ui_AddScreenDlg.h"

#include "devices/CScreenBackGroundMgr.h"
#include "foundation/Functional.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CPushButton.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"
#include "widgets/PublicControlFunc.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Cells that a smaller size drops lose their windows on the device before the wall forgets them.
// Cells joined into a big screen are left to the big screen's own close.
void CloseDroppedCells(const tagMatrixBackGround& changed)
{
    tagMatrixBackGround old;
    // The old size is looked up by key, so this has to run while the manager still holds it. With
    // an unknown key there is nothing to compare and nothing is closed.
    if (!CScreenBackGroundMgr::GetInstance()->FindByLsh(changed.uLsh, old)) return;
    CMonitorInfoMgr* pRegistry = CMonitorInfoMgr::GetInstance();
    for (int r = 0; r < old.uRow; ++r) {
        for (int c = 0; c < old.uColumn; ++c) {
            // A cell stays only if both its row and its column fit the new size. Shrinking 4x4 to
            // 2x3 keeps 6 cells and looks at the other 10; going from 2x4 to 4x2 still drops the 4
            // cells in columns 2 and 3.
            if (r < changed.uRow && c < changed.uColumn) continue;
            std::vector<MONITORINFO_ID> vecIDs;
            pRegistry->FindMonitorInfoIDsByParams(changed.uLsh, r, c, vecIDs, nameMonitorInfoData::enumNormalMonitor);
            for (const MONITORINFO_ID& id : vecIDs) {
                std::unique_ptr<MonitorInfo_Base> info = pRegistry->GetMonitorInfo(id);
                int iDecoderKey = -1;
                int iState = 0;
                if (!info || !info->GetBindKey1(iDecoderKey) || iDecoderKey < 0) continue;
                // The type counts only when it could be read; a bound cell whose type is
                // unreadable is still closed.
                if (info->GetMonitorType(iState) && iState == 3) continue;
                // Released first, so this loop holds no monitor object while CloseMonitor works on
                // the same id.
                info.reset();
                CTvwallCtrlCenter::GetInstance()->CloseMonitor(id);
            }
        }
    }
}

}  // namespace

AddScreenDlg::AddScreenDlg(tagMatrixBackGround* data, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_iMode(enumAddMode),
      m_ui(new Ui::AddScreenDlg),
      m_pScreenData(data)
{
    m_ui->setupUi(GetCentralFrame());
    SetCloseBtnVisible(true);
    // Removes every connection of the button's clicked signal, so that OK does nothing but run the
    // checks below. It must stay ahead of the connect to OnAddScreenClicked, which it would
    // otherwise remove too.
    disconnect(GetOkBtn(), &QPushButton::clicked, nullptr, nullptr);

    // 0 to 16 can be typed (0 is refused with its message on OK); 17 and above cannot.
    const QRegularExpression rxCells(QStringLiteral("^(1[0-6]?|[02-9])?$"));
    m_ui->m_plineEditRow->setMaxLength(2);
    // A validator filters typing but not setText, which SetMode uses, so the OK handler tests the
    // range again.
    m_ui->m_plineEditRow->setValidator(new QRegularExpressionValidator(rxCells, m_ui->m_plineEditRow));
    m_ui->m_plineEditRow->setToolTip(tr("Row ranges from 1 to 16"));
    m_ui->m_plineEditColumn->setMaxLength(2);
    m_ui->m_plineEditColumn->setValidator(new QRegularExpressionValidator(rxCells, m_ui->m_plineEditColumn));
    m_ui->m_plineEditColumn->setToolTip(tr("Column ranges from 1 to 16"));
    m_ui->m_pEditName->setValidator(new CRegExpValidator(MAX_NAME_BYTES, m_ui->m_pEditName));

    connect(GetOkBtn(), &QPushButton::clicked, this, &AddScreenDlg::OnAddScreenClicked);
    setFixedSize(325, 240);
    m_ui->m_pEditName->setFocus();
    SetTitle(tr("Screen Info"));
}

// Defined here because the header only forward-declares Ui::AddScreenDlg, and the unique_ptr needs
// the complete type to delete it.
AddScreenDlg::~AddScreenDlg() = default;

bool AddScreenDlg::SetMode(int mode)
{
    m_iMode = mode;
    if (mode == enumAddMode) {
        SetTitle(tr("Add Screen Info"));
        m_ui->m_pEditName->clear();
        m_ui->m_plineEditRow->clear();
        m_ui->m_plineEditColumn->clear();
        m_ui->m_pcheckBox_InputConfig->setCheckState(Qt::Checked);
        return true;
    }
    SetTitle(tr("Modify Screen Info"));
    if (m_pScreenData) {
        m_ui->m_pEditName->setText(
            PublicControlFunc::MultiByteToQString(FieldText(m_pScreenData->szBackgroundName).c_str(), false));
        m_ui->m_plineEditRow->setText(QString::number(m_pScreenData->uRow));
        m_ui->m_plineEditColumn->setText(QString::number(m_pScreenData->uColumn));
    }
    m_ui->m_pcheckBox_InputConfig->setCheckState(Qt::Unchecked);
    return true;
}

bool AddScreenDlg::IsInputConfig() const
{
    return m_ui->m_pcheckBox_InputConfig->checkState() == Qt::Checked;
}

void AddScreenDlg::Refuse(QWidget* field, const QString& message)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), message);
}

void AddScreenDlg::OnAddScreenClicked()
{
    if (!m_pScreenData) return;
    const QString strName = m_ui->m_pEditName->text().trimmed();
    const QString strRow = m_ui->m_plineEditRow->text().trimmed();
    const QString strColumn = m_ui->m_plineEditColumn->text().trimmed();

    if (strName.isEmpty()) {
        Refuse(m_ui->m_pEditName, tr("Nick name cannot be empty."));
        return;
    }
    if (strName.contains(QLatin1Char('\''))) {
        Refuse(m_ui->m_pEditName, tr("Nick name cannot contain the following symbol (')."));
        return;
    }
    const std::string strEncoded = PublicControlFunc::QStringToMultiByte(strName, false);
    int iFoundLsh = -1;
    // A hit with the record's own key is the screen being edited, so keeping its name is no
    // duplicate.
    if (CScreenBackGroundMgr::GetInstance()->FindLshByName(strEncoded, iFoundLsh) && iFoundLsh != m_pScreenData->uLsh) {
        Refuse(m_ui->m_pEditName, tr("This nick name already exist."));
        return;
    }
    // Text that is no number counts as 0.
    const int iRow = strRow.toInt();
    if (strRow.isEmpty() || iRow < 1 || iRow > MAX_CELLS) {
        Refuse(m_ui->m_plineEditRow, tr("Row No. ranges from 1 to %1.").arg(MAX_CELLS));
        return;
    }
    const int iColumn = strColumn.toInt();
    if (strColumn.isEmpty() || iColumn < 1 || iColumn > MAX_CELLS) {
        Refuse(m_ui->m_plineEditColumn, tr("Column No. ranges from 1 to %1.").arg(MAX_CELLS));
        return;
    }

    // Nothing is written before this point, so a refused input leaves the caller's record as it
    // was.
    m_pScreenData->uRow = iRow;
    m_pScreenData->uColumn = iColumn;
    // Clearing the whole field first keeps the tail of a longer old name from surviving behind a
    // shorter new one.
    std::memset(m_pScreenData->szBackgroundName, 0, sizeof(m_pScreenData->szBackgroundName));
    std::memcpy(m_pScreenData->szBackgroundName, strEncoded.data(),
                std::min(strEncoded.size(), static_cast<size_t>(MAX_NAME_BYTES)));

    CTvwallCtrlCenter* pCenter = CTvwallCtrlCenter::GetInstance();
    if (m_iMode == enumAddMode) {
        pCenter->AddScreenBackGround(*m_pScreenData);
        // A row that could not be inserted has no key: the screen was not added.
        if (m_pScreenData->uLsh < 0) {
            ShowInformation(tr("Failed to save the screen."), this);
            return;
        }
    } else {
        CloseDroppedCells(*m_pScreenData);
        if (!pCenter->ModifyScreenBackGround(*m_pScreenData)) {
            ShowInformation(tr("Failed to save the screen."), this);
            return;
        }
    }
    accept();
}
