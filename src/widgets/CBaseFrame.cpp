/*
 * Keeps one boolean flag for the frame, false until set.
 */
#include <vistrel/CBaseFrame.h>

CBaseFrame::CBaseFrame(QWidget* parent) : QFrame(parent), m_bFrameFlag(false) {}

CBaseFrame::~CBaseFrame() = default;

void CBaseFrame::SetFrameFlag(bool flag)
{
    if (m_bFrameFlag != flag) m_bFrameFlag = flag;
}
