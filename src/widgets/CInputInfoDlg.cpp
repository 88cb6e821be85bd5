/*
 * Asks for a name and hands it on once it passes the checks. The OK button and the Return keys
 * both end in ClickedOKBtn, which takes the trimmed text, shows a tooltip at the edit when it is
 * empty or not valid, and otherwise emits ClickedOKSig.
 */
#include "widgets/CInputInfoDlg.h"

#include <QKeyEvent>

#include "ui_CInputInfoDlg.h"

#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"
#include "widgets/PublicControlFunc.h"

CInputInfoDlg::CInputInfoDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(new Ui::CInputInfoClass)
{
    m_ui->setupUi(GetCentralFrame());
    m_ui->m_pEditName->setValidator(new CRegExpValidator(64, QRegExp(QStringLiteral("[^']+$")), m_ui->m_pEditName));
    setFixedSize(324, 160);
    m_ui->m_pEditName->setFocus();
    // A refused name must leave the dialog open for another try, so OK is handled by ClickedOKBtn
    // below.
    SetOkBtnAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
}

CInputInfoDlg::~CInputInfoDlg() = default;

QString CInputInfoDlg::GetName() const
{
    return m_ui->m_pEditName->text().trimmed();
}

void CInputInfoDlg::SetName(QString strName)
{
    m_ui->m_pEditName->setText(strName);
}

void CInputInfoDlg::ClickedOKBtn()
{
    const QString strName = GetName();
    const QPoint ptTip = m_ui->m_pEditName->mapToGlobal(QPoint(0, 0));
    // The name is already trimmed, so one made of blanks only is refused here too.
    if (strName.isEmpty()) {
        CToolTip::showText(ptTip, tr("Name cannot be empty."));
        return;
    }
    // The validator guards typed input, but QLineEdit::setText does not apply it, so a name given
    // through SetName is first checked here.
    if (!PublicControlFunc::IsValidName(strName)) {
        CToolTip::showText(ptTip, tr("Name cannot contain the following symbol (' )."));
        return;
    }
    emit ClickedOKSig(strName);
}

void CInputInfoDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // The base class does not see these keys, so they cannot trigger a second action
            // there.
            ClickedOKBtn();
            break;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}
