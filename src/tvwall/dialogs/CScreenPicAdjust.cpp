/*
 * Turns presses on the direction buttons into picture shift commands for one monitor and shows the
 * offset reached. eventFilter catches the press, DirectionOf finds the direction, and MovePicture
 * works out the new offset from the slider's step, sends it and updates the stored pair on
 * success. The offsets start at 0 with the dialog and are not read from the device. SetMonitorID
 * has to run before the first press, since it supplies the target monitor.
 */
#include "tvwall/dialogs/CScreenPicAdjust.h"

#include "ui_CScreenPicAdjust.h"

#include "tvwall/control/CTvwallCtrl.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CPushButton.h"
#include "widgets/CSlider.h"

#include <QEvent>

#include <cstdlib>

CScreenPicAdjust::CScreenPicAdjust(QWidget* parent)
    : CBaseDialog(parent, true, false, false, false, true),
      m_ui(new Ui::dlgScreenPicAdjust),
      m_iHorizontal(0),
      m_iVertical(0)
{
    m_ui->setupUi(GetCentralFrame());
    SetCloseBtnVisible(true);
    SetTitle(QStringLiteral("Picture Adjust"));
    setFixedSize(258, 259);

    m_ui->m_pSliderSpeed->SetShowTip(true);
    m_ui->m_pSliderSpeed->setRange(1, 100);
    m_ui->m_pSliderSpeed->setValue(50);
    m_ui->m_plabelPosition->setText(QStringLiteral("(0, 0)"));

    // The filter sees the mouse press itself, so the picture moves on press and not on release.
    // The four corner buttons are filtered too, but they are hidden and DirectionOf returns false
    // for them.
    for (CPushButton* pButton :
         {m_ui->m_pBtnLeftUp, m_ui->m_pBtnUp, m_ui->m_pBtnRightUp, m_ui->m_pBtnLeft, m_ui->m_pBtnMiddle,
          m_ui->m_pBtnRight, m_ui->m_pBtnLeftDown, m_ui->m_pBtnDown, m_ui->m_pBtnRightDown})
        pButton->installEventFilter(this);
    m_ui->m_pBtnLeftUp->hide();
    m_ui->m_pBtnLeftDown->hide();
    m_ui->m_pBtnRightUp->hide();
    m_ui->m_pBtnRightDown->hide();

    connect(m_ui->m_ppushButtonAdd, &QPushButton::clicked, this, &CScreenPicAdjust::OnIncrease);
    connect(m_ui->m_ppushButtonSub, &QPushButton::clicked, this, &CScreenPicAdjust::OnDecrease);
}

CScreenPicAdjust::~CScreenPicAdjust() = default;

bool CScreenPicAdjust::SetMonitorID(const nameMonitorInfoData::MONITORINFO_ID& id)
{
    if (id.iInfoID == nameMonitorInfoData::g_ciInvalidID) return false;
    m_struMonitorID = id;
    return true;
}

bool CScreenPicAdjust::DirectionOf(QObject* watched, Direction& direction) const
{
    if (watched == m_ui->m_pBtnUp)
        direction = enumDirUp;
    else if (watched == m_ui->m_pBtnDown)
        direction = enumDirDown;
    else if (watched == m_ui->m_pBtnLeft)
        direction = enumDirLeft;
    else if (watched == m_ui->m_pBtnRight)
        direction = enumDirRight;
    else if (watched == m_ui->m_pBtnMiddle)
        direction = enumDirMiddle;
    else
        return false;
    return true;
}

bool CScreenPicAdjust::eventFilter(QObject* watched, QEvent* event)
{
    Direction direction = enumDirMiddle;
    // The event still goes to the base class after the move, so the button handles its own press
    // as usual.
    if (event->type() == QEvent::MouseButtonPress && DirectionOf(watched, direction)) MovePicture(direction);
    return QDialog::eventFilter(watched, event);
}

void CScreenPicAdjust::MovePicture(Direction direction)
{
    const int iStep = m_ui->m_pSliderSpeed->value();
    int iHorizontal = m_iHorizontal;
    int iVertical = m_iVertical;
    switch (direction) {
        case enumDirUp:
            iVertical += iStep;
            break;
        case enumDirDown:
            iVertical -= iStep;
            break;
        case enumDirLeft:
            iHorizontal -= iStep;
            break;
        case enumDirRight:
            iHorizontal += iStep;
            break;
        case enumDirMiddle:
            iHorizontal = 0;
            iVertical = 0;
            break;
    }

    // A command carries one axis and the total offset, not the step. From (50,0), Left with step
    // 80 gives -30 and sends enumCmdLeft with 30.
    int iCommand = 0;
    int iValue = 0;
    // A move on one axis sets the other to 0, so at most one offset is non-zero: from (30,0), Up
    // with step 50 ends at (0,50). Centring from (30,0) sends enumCmdRight with 0; at (0,0)
    // nothing changes and nothing is sent.
    if (iHorizontal != m_iHorizontal) {
        iCommand = iHorizontal < 0 ? enumCmdLeft : enumCmdRight;
        iValue = std::abs(iHorizontal);
        iVertical = 0;
    } else if (iVertical != m_iVertical) {
        iCommand = iVertical < 0 ? enumCmdDown : enumCmdUp;
        iValue = std::abs(iVertical);
        iHorizontal = 0;
    } else {
        return;
    }

    // The position follows only what the device took.
    if (!Korvane::CTvwallCtrl::GetInstance()->MonitorPicAdjust(m_struMonitorID, iCommand, iValue)) {
        ShowInformation(tr("Picture Adjust failed"), this);
        return;
    }
    m_iHorizontal = iHorizontal;
    m_iVertical = iVertical;
    ShowPosition();
}

void CScreenPicAdjust::ShowPosition()
{
    m_ui->m_plabelPosition->setText(QStringLiteral("(%1,%2)").arg(m_iHorizontal).arg(m_iVertical));
}

void CScreenPicAdjust::OnIncrease()
{
    // The sum is not checked here; the range of 1 to 100 given to the slider in the constructor
    // bounds it.
    m_ui->m_pSliderSpeed->setValue(m_ui->m_pSliderSpeed->value() + 1);
}

void CScreenPicAdjust::OnDecrease()
{
    m_ui->m_pSliderSpeed->setValue(m_ui->m_pSliderSpeed->value() - 1);
}
