#include "management/CScreenMgrFrame.h"

#include <QVBoxLayout>

CScreenMgrFrame::CScreenMgrFrame(QWidget* parent) : CBaseFrame(parent), m_bManageRight(true)
{
    setObjectName(QStringLiteral("CScreenMgrFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

CScreenMgrFrame::~CScreenMgrFrame() = default;

int CScreenMgrFrame::GetFrameType()
{
    return FrameType;
}

void CScreenMgrFrame::ApplyManageRight()
{
    // The page's controls follow the stored right here.
}

void CScreenMgrFrame::SetManageRight(bool right)
{
    m_bManageRight = right;
}
