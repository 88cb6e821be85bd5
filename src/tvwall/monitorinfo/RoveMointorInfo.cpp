/*
 * Keeps a floating window's data in two reference-counted blocks: the one shared by every kind of
 * monitor, and one for the input, layer, base rectangle and window record. Views attached to the
 * same window hold the same blocks, so a write through one is seen through the others. Init stores
 * a copy of the big screen's binding, but GetBindKey1 and GetBindKey2 ask the parent at each call
 * instead of reading that copy.
 */
#include "tvwall/monitorinfo/RoveMointorInfo.h"

#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"
#include "tvwall/monitorinfo/RoveMonitorInfoData.h"

#include <QtGlobal>

RoveMointorInfo::RoveMointorInfo() : MonitorInfo_Base(nullptr), m_pRoveInfoData(nullptr) {}

RoveMointorInfo::RoveMointorInfo(MonitorInfoData* pBaseInfoData, RoveMonitorInfoData* pRoveInfoData)
    : MonitorInfo_Base(pBaseInfoData), m_pRoveInfoData(nullptr)
{
    Q_ASSERT_X(NULL != pBaseInfoData && NULL != pRoveInfoData, "RoveMointorInfo",
               "NULL != pBaseInfoData && NULL != pRoveInfoData");
    // The member starts null, so ShareBlock has nothing to release and only takes a reference. It
    // also accepts null, which matters in builds where Q_ASSERT_X does nothing.
    ShareBlock(m_pRoveInfoData, pRoveInfoData);
    SetMonitorType(nameMonitorInfoData::enumRoveMonitor);
}

RoveMointorInfo::~RoveMointorInfo()
{
    // Sharing null gives up this view's reference. The cast is needed because the template cannot
    // deduce Block from a bare nullptr.
    ShareBlock(m_pRoveInfoData, static_cast<RoveMonitorInfoData*>(nullptr));
}

bool RoveMointorInfo::Attach(const MonitorInfo_Base& other)
{
    const auto* same = dynamic_cast<const RoveMointorInfo*>(&other);
    if (!same) return false;
    // If the other view is empty or already on the same block, this view keeps what it holds and
    // the call still succeeds.
    if (!same->GetBaseData() || same->GetBaseData() == GetBaseData()) return true;
    ShareBlock(m_pRoveInfoData, same->m_pRoveInfoData);
    ShareBaseData(same->GetBaseData());
    return true;
}

bool RoveMointorInfo::GetParentBindKey(int iWhich, int& iKey) const
{
    // Preset so that each early return below leaves -1 in the caller's variable.
    iKey = -1;
    MONITORINFO_ID parentID;
    if (!GetParentMonitorID(parentID) || !parentID.IsValid()) return false;
    std::unique_ptr<MonitorInfo_Base> parent = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(parentID);
    if (!parent) return false;
    // 1 picks the parent's first key, any other number its second.
    return iWhich == 1 ? parent->GetBindKey1(iKey) : parent->GetBindKey2(iKey);
}

bool RoveMointorInfo::GetBindKey1(int& iKey) const
{
    return GetParentBindKey(1, iKey);
}

bool RoveMointorInfo::GetBindKey2(int& iKey) const
{
    return GetParentBindKey(2, iKey);
}

bool RoveMointorInfo::SetValue(int iValue)
{
    if (!m_pRoveInfoData) return false;
    m_pRoveInfoData->m_iInputIndex = iValue;
    return true;
}

bool RoveMointorInfo::GetValue(int& iValue) const
{
    if (!m_pRoveInfoData) return false;
    iValue = m_pRoveInfoData->m_iInputIndex;
    return true;
}

bool RoveMointorInfo::GetWindowConfig(tagWindowConfigRecord& struWindow) const
{
    if (!m_pRoveInfoData) return false;
    struWindow = m_pRoveInfoData->m_struWindow;
    return true;
}

bool RoveMointorInfo::SetScreenNo(int iLayer)
{
    if (!m_pRoveInfoData) return false;
    m_pRoveInfoData->m_iLayerIndex = iLayer;
    return true;
}

bool RoveMointorInfo::GetScreenNo(int& iLayer) const
{
    if (!m_pRoveInfoData) return false;
    iLayer = m_pRoveInfoData->m_iLayerIndex;
    return true;
}

bool RoveMointorInfo::SetBaseRect(const QRect& rect)
{
    if (!m_pRoveInfoData) return false;
    m_pRoveInfoData->m_rectBase = rect;
    return true;
}

void RoveMointorInfo::Init(const tagRoveInitData& struInitData)
{
    SetScreenNo(struInitData.iLayerIndex);
    SetValue(struInitData.iInputIndex);
    // The ID has to be stored before SetParentMonitorID, which enters this monitor into the
    // parent's children.
    SetMonitorInfoID(struInitData.struMonitorID);
    SetParentMonitorID(struInitData.struParentID);
    SetScreenLsh(struInitData.iScreenLsh);
    SetRect(struInitData.rect);
    SetBaseRect(struInitData.rectBase);

    // The window shows on the outputs of its big screen.
    std::unique_ptr<MainMonitorInfo> parent =
        CMonitorInfoMgr::GetInstance()->CreateMainMonitorInfo(struInitData.struParentID);
    // Each key is copied only if the parent can give it; without a big screen for that ID the
    // stored keys stay as they were.
    if (parent) {
        int key = -1;
        if (parent->GetBindKey1(key)) SetBindKey1(key);
        if (parent->GetBindKey3(key)) SetBindKey3(key);
        if (parent->GetBindKey2(key)) SetBindKey2(key);
        if (parent->GetBindKey4(key)) SetBindKey4(key);
    }
    SetNameF("Signal-%d", struInitData.iInputIndex);
}
