/*
 * Separates receiving progress from showing it: OnProgressChanged only stores a percentage, and
 * the timer's UpdateBar copies it to the bar, so frequent reports cause no extra repaints.
 */
#include "widgets/CLogSearchProgress.h"
#include "widgets/LogCategory.h"

#include <QTimer>

#include "ui_CLogSearchProgress.h"

CLogSearchProgress::CLogSearchProgress(QWidget* parent)
    : CBaseDialog(parent, true, false, true, false, true), m_ui(new Ui::LogSearchProgressUi)
{
    // Lets ProgressInfo travel through queued connections, for example from a worker thread.
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    m_ui->setupUi(GetCentralFrame());
    SetTitle(tr("Progress"));
    setFixedSize(374, 184);
    connect(this, &QDialog::rejected, this, &CLogSearchProgress::OnCancel);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CLogSearchProgress::UpdateBar);
    m_pTimer->start(500);
}

CLogSearchProgress::~CLogSearchProgress()
{
    m_pTimer->stop();
}

void CLogSearchProgress::SetLabelText(const QString& strText)
{
    m_ui->pProgressLabel->setText(strText);
}

void CLogSearchProgress::OnProgressChanged(ProgressInfo struInfo)
{
    if (struInfo.iTotal == 0) {
        qCWarning(lcWidgets, "CLogSearchProgress: progress with a zero total ignored");
        return;
    }
    // The factor 1.0 makes this a floating-point division. The cast below truncates, so 199 of 200
    // gives 99 and the dialog does not close early.
    const double dPercent = struInfo.iCurrent * 1.0 / struInfo.iTotal * 100;
    // Bounded because converting a double outside the int range is undefined.
    m_iPercent = int(qBound(-2147483648.0, dPercent, 2147483647.0));
}

void CLogSearchProgress::UpdateBar()
{
    m_ui->pProgressBar->setValue(m_iPercent);
    // Only a dialog still on screen closes itself; one already closed stays closed.
    if (m_iPercent == 100 && isVisible()) accept();
}
