/*
 * Keeps a controller window's data in two reference-counted blocks, the common one and one for
 * three numbers and the window record. A view is either built on both blocks or made empty and
 * attached later; until then the accessors of the second block answer false and leave the output
 * argument alone. Init fills the identity, place and three numbers, while the window record
 * arrives separately through SetWindowConfig.
 */
#include "tvwall/monitorinfo/SCtrlRoveMointorInfo.h"

#include "tvwall/monitorinfo/MonitorInfoData.h"
#include "tvwall/monitorinfo/SCtrlRoveMonitorInfoData.h"

#include <QtGlobal>

SCtrlRoveMointorInfo::SCtrlRoveMointorInfo() : MonitorInfo_Base(nullptr), m_pSctrlRoveData(nullptr) {}

SCtrlRoveMointorInfo::SCtrlRoveMointorInfo(MonitorInfoData* pBaseData, SCtrlRoveMonitorInfoData* pSctrlRoveData)
    : MonitorInfo_Base(pBaseData), m_pSctrlRoveData(nullptr)
{
    Q_ASSERT_X(NULL != pBaseData && NULL != pSctrlRoveData, "SCtrlRoveMointorInfo",
               "NULL != pBaseData && NULL != pSctrlRoveData");
    ShareBlock(m_pSctrlRoveData, pSctrlRoveData);
    // The type is written to the shared block, so it holds for each view of this window.
    SetMonitorType(nameMonitorInfoData::enumScreenCtrlRoveMonitor);
}

SCtrlRoveMointorInfo::~SCtrlRoveMointorInfo()
{
    ShareBlock(m_pSctrlRoveData, static_cast<SCtrlRoveMonitorInfoData*>(nullptr));
}

bool SCtrlRoveMointorInfo::Attach(const MonitorInfo_Base& other)
{
    // The cast turns away other kinds, which lack the second block. It is also what permits the
    // calls below: GetBaseData is protected and can be reached only through this class.
    const auto* same = dynamic_cast<const SCtrlRoveMointorInfo*>(&other);
    if (!same) return false;
    if (!same->GetBaseData() || same->GetBaseData() == GetBaseData()) return true;
    // Both blocks are exchanged together, so the view never pairs one window's numbers with
    // another window's common data.
    ShareBlock(m_pSctrlRoveData, same->m_pSctrlRoveData);
    ShareBaseData(same->GetBaseData());
    return true;
}

bool SCtrlRoveMointorInfo::SetValue1(int iValue)
{
    if (!m_pSctrlRoveData) return false;
    m_pSctrlRoveData->m_iValue1 = iValue;
    return true;
}

bool SCtrlRoveMointorInfo::GetValue1(int& iValue) const
{
    if (!m_pSctrlRoveData) return false;
    iValue = m_pSctrlRoveData->m_iValue1;
    return true;
}

bool SCtrlRoveMointorInfo::SetValue2(int iValue)
{
    if (!m_pSctrlRoveData) return false;
    m_pSctrlRoveData->m_iValue2 = iValue;
    return true;
}

bool SCtrlRoveMointorInfo::GetValue2(int& iValue) const
{
    if (!m_pSctrlRoveData) return false;
    iValue = m_pSctrlRoveData->m_iValue2;
    return true;
}

bool SCtrlRoveMointorInfo::SetValue3(int iValue)
{
    if (!m_pSctrlRoveData) return false;
    m_pSctrlRoveData->m_iValue3 = iValue;
    return true;
}

bool SCtrlRoveMointorInfo::GetValue3(int& iValue) const
{
    if (!m_pSctrlRoveData) return false;
    iValue = m_pSctrlRoveData->m_iValue3;
    return true;
}

bool SCtrlRoveMointorInfo::SetWindowConfig(const tagWindowConfigRecord& struWindow)
{
    if (!m_pSctrlRoveData) return false;
    m_pSctrlRoveData->m_struWindow = struWindow;
    return true;
}

void SCtrlRoveMointorInfo::Init(const tagSCtrlRoveInitData& struInitData)
{
    // The ID goes in first because SetParentMonitorID lists this monitor under its parent.
    SetMonitorInfoID(struInitData.struMonitorID);
    SetParentMonitorID(struInitData.struParentID);
    SetScreenLsh(struInitData.iScreenLsh);
    SetRect(struInitData.rect);
    SetValue1(struInitData.iValue1);
    SetValue2(struInitData.iValue2);
    SetValue3(struInitData.iValue3);
}
