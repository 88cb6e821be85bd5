#include "management/CDeviceManageDlg.h"

#include <QVBoxLayout>

CDeviceManageDlg::CDeviceManageDlg(QWidget* parent)
    : CBaseFrame(parent), m_bManageRight(true), m_bSupportScreenCtrl(true)
{
    setObjectName(QStringLiteral("CDeviceManageDlg"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

CDeviceManageDlg::~CDeviceManageDlg() = default;

int CDeviceManageDlg::GetFrameType()
{
    return FrameType;
}

void CDeviceManageDlg::ApplyManageRight()
{
    // The page's controls follow the stored right here.
}

void CDeviceManageDlg::SetManageRight(bool right)
{
    m_bManageRight = right;
}

void CDeviceManageDlg::SetSupportScreenCtrl(bool supported)
{
    m_bSupportScreenCtrl = supported;
}
