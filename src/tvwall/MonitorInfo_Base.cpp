/*
 * Gives the monitor kinds a common view onto a reference-counted data block that several views can
 * share. A view holds one reference to its block until it is destroyed or ShareBaseData swaps the
 * block, and what one view changes, the others on that block see. The bool accessors return false
 * and change nothing when the view has no block. Parent and child links are stored as monitor
 * keys, and SetParentMonitorID and SetChildMonitorIDs call each other through the registry to keep
 * both ends in step.
 */
#include "tvwall/MonitorInfo_Base.h"

#include "tvwall/CMonitorInfoMgr.h"
#include "tvwall/MonitorInfoData.h"

#include <vistrel/DecoderData.h>

#include "data/DecoderOutputDataProcess.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

MonitorInfo_Base::MonitorInfo_Base(MonitorInfoData* pBaseInfoData) : m_pBaseInfoData(pBaseInfoData)
{
    if (m_pBaseInfoData) m_pBaseInfoData->AddRef();
}

MonitorInfo_Base::~MonitorInfo_Base()
{
    ShareBaseData(nullptr);
}

void MonitorInfo_Base::ShareBaseData(MonitorInfoData* pBaseInfoData)
{
    // The new reference is taken before the old one is dropped: with the same block passed in,
    // releasing first could free it while it is still needed.
    if (pBaseInfoData) pBaseInfoData->AddRef();
    MonitorInfoData* old = m_pBaseInfoData;
    m_pBaseInfoData = pBaseInfoData;
    if (old) old->Release();
}

bool MonitorInfo_Base::Attach(const MonitorInfo_Base& other)
{
    // Nothing to take over, or the block is shared already: both count as success and this view
    // keeps what it has.
    if (!other.m_pBaseInfoData || other.m_pBaseInfoData == m_pBaseInfoData) return true;
    ShareBaseData(other.m_pBaseInfoData);
    return true;
}

bool MonitorInfo_Base::GetBindKey1(int& iKey) const
{
    if (!m_pBaseInfoData) return false;
    iKey = m_pBaseInfoData->m_iBindKey1;
    return true;
}

bool MonitorInfo_Base::GetBindKey2(int& iKey) const
{
    if (!m_pBaseInfoData) return false;
    iKey = m_pBaseInfoData->m_iBindKey2;
    return true;
}

bool MonitorInfo_Base::InitFromDecoderOutput(const Korvane::tagDecoderData& struDecoder,
                                             const Korvane::tagDecoderOutputData& struOutput)
{
    // The monitor remembers its output by four keys: the decoder, the output number, the output's
    // own key and the decoder's slot. These setters fail only without a block, so the last result
    // speaks for all four.
    SetBindKey1(struOutput.uDecoderLsh);
    SetBindKey2(struOutput.uOutputNo);
    SetBindKey3(struOutput.uLsh);
    return SetBindKey4(struDecoder.uSlotNum);
}

bool MonitorInfo_Base::SetValue(int)
{
    // The base keeps no such value, so setter and getter both refuse.
    return false;
}

bool MonitorInfo_Base::GetValue(int&) const
{
    return false;
}

bool MonitorInfo_Base::SetMonitorInfoID(const MONITORINFO_ID& struID)
{
    if (!m_pBaseInfoData) return false;
    // The key is a number with a kind; the exclusive lock keeps GetMonitorInfoID from reading one
    // part old and the other new.
    std::unique_lock<std::shared_mutex> lock(m_pBaseInfoData->m_lock);
    m_pBaseInfoData->m_struMonitorID = struID;
    return true;
}

bool MonitorInfo_Base::GetMonitorInfoID(MONITORINFO_ID& struID) const
{
    if (!m_pBaseInfoData) return false;
    std::shared_lock<std::shared_mutex> lock(m_pBaseInfoData->m_lock);
    struID = m_pBaseInfoData->m_struMonitorID;
    return true;
}

bool MonitorInfo_Base::SetParam1(int iRow)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iRow = iRow;
    return true;
}

bool MonitorInfo_Base::GetParam1(int& iRow) const
{
    if (!m_pBaseInfoData) return false;
    std::shared_lock<std::shared_mutex> lock(m_pBaseInfoData->m_lock);
    iRow = m_pBaseInfoData->m_iRow;
    return true;
}

int MonitorInfo_Base::GetParam1() const
{
    // Without a block the caller gets -1, which cannot be mistaken for the factory's rows, counted
    // from 0.
    int row = -1;
    GetParam1(row);
    return row;
}

bool MonitorInfo_Base::SetParam2(int iColumn)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iColumn = iColumn;
    return true;
}

bool MonitorInfo_Base::GetParam2(int& iColumn) const
{
    if (!m_pBaseInfoData) return false;
    iColumn = m_pBaseInfoData->m_iColumn;
    return true;
}

int MonitorInfo_Base::GetParam2() const
{
    int column = -1;
    GetParam2(column);
    return column;
}

bool MonitorInfo_Base::SetCellCount(int iCount)
{
    if (!m_pBaseInfoData || iCount < 1) return false;
    m_pBaseInfoData->m_iCellCount = iCount;
    // Windows past the count go to usage 1, so a smaller division keeps no state of a larger one:
    // going from 16 to 4 resets windows 4 to 15, while 0 to 3 keep theirs.
    for (int i = iCount; i < MonitorInfoData::MAX_SUB_WINDOWS; ++i)
        m_pBaseInfoData->m_astruSubWindows[i].iUsage = 1;
    return true;
}

bool MonitorInfo_Base::GetCellCount(int& iCount) const
{
    if (!m_pBaseInfoData) return false;
    iCount = m_pBaseInfoData->m_iCellCount;
    return true;
}

bool MonitorInfo_Base::SetRowColumn(const tagRowColumn& struRowColumn)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_struRowColumn = struRowColumn;
    return true;
}

bool MonitorInfo_Base::GetRowColumn(tagRowColumn& struRowColumn) const
{
    if (!m_pBaseInfoData) return false;
    struRowColumn = m_pBaseInfoData->m_struRowColumn;
    return true;
}

bool MonitorInfo_Base::SetRect(const QRect& rect)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_rect = rect;
    return true;
}

bool MonitorInfo_Base::GetRect(QRect& rect) const
{
    if (!m_pBaseInfoData) return false;
    rect = m_pBaseInfoData->m_rect;
    return true;
}

bool MonitorInfo_Base::SetScreenLsh(int iScreenLsh)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iScreenLsh = iScreenLsh;
    return true;
}

bool MonitorInfo_Base::GetScreenLsh(int& iScreenLsh) const
{
    if (!m_pBaseInfoData) return false;
    iScreenLsh = m_pBaseInfoData->m_iScreenLsh;
    return true;
}

bool MonitorInfo_Base::SetBindKey1(int iKey)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iBindKey1 = iKey;
    return true;
}

bool MonitorInfo_Base::SetBindKey2(int iKey)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iBindKey2 = iKey;
    return true;
}

bool MonitorInfo_Base::SetBindKey3(int iKey)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iBindKey3 = iKey;
    return true;
}

bool MonitorInfo_Base::GetBindKey3(int& iKey) const
{
    if (!m_pBaseInfoData) return false;
    iKey = m_pBaseInfoData->m_iBindKey3;
    return true;
}

bool MonitorInfo_Base::SetBindKey4(int iKey)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iBindKey4 = iKey;
    return true;
}

bool MonitorInfo_Base::GetBindKey4(int& iKey) const
{
    if (!m_pBaseInfoData) return false;
    iKey = m_pBaseInfoData->m_iBindKey4;
    return true;
}

bool MonitorInfo_Base::SetSubWindowState(int iIndex, int iUsage)
{
    // The range is that of the block's fixed array, not the current cell count.
    if (!m_pBaseInfoData || iIndex < 0 || iIndex >= MonitorInfoData::MAX_SUB_WINDOWS) return false;
    m_pBaseInfoData->m_astruSubWindows[iIndex].iUsage = iUsage;
    return true;
}

bool MonitorInfo_Base::GetSubWindowState(int iIndex, int& iUsage) const
{
    if (!m_pBaseInfoData || iIndex < 0 || iIndex >= MonitorInfoData::MAX_SUB_WINDOWS) return false;
    iUsage = m_pBaseInfoData->m_astruSubWindows[iIndex].iUsage;
    return true;
}

bool MonitorInfo_Base::SetName(const char* pszName)
{
    if (!m_pBaseInfoData || !pszName) return false;
    // Cleared first, so a shorter name leaves no tail of a longer one before it.
    std::memset(m_pBaseInfoData->m_szName, 0, sizeof(m_pBaseInfoData->m_szName));
    std::memcpy(m_pBaseInfoData->m_szName, pszName, strnlen(pszName, MonitorInfoData::NAME_LEN));
    return true;
}

bool MonitorInfo_Base::GetName(char* pszName, size_t uSize) const
{
    if (!m_pBaseInfoData || !pszName || uSize == 0) return false;
    // One byte is kept for the terminator: a 10-byte name read into 8 bytes comes back as its
    // first 7 and a zero. The size is at least 1 here, so the subtraction cannot wrap.
    const size_t length = std::min(strnlen(m_pBaseInfoData->m_szName, MonitorInfoData::NAME_LEN), uSize - 1);
    std::memcpy(pszName, m_pBaseInfoData->m_szName, length);
    pszName[length] = '\0';
    return true;
}

bool MonitorInfo_Base::SetMonitorType(int iType)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iMonitorType = iType;
    return true;
}

bool MonitorInfo_Base::GetMonitorType(int& iType) const
{
    if (!m_pBaseInfoData) return false;
    iType = m_pBaseInfoData->m_iMonitorType;
    return true;
}

bool MonitorInfo_Base::SetParentMonitorID(const MONITORINFO_ID& struParentID)
{
    if (!m_pBaseInfoData) return false;
    // Stored before the lookup, so the parent is recorded even if it is not registered yet; the
    // result is then false.
    m_pBaseInfoData->m_struParentID = struParentID;

    std::unique_ptr<MonitorInfo_Base> parent = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struParentID);
    if (!parent) return false;
    MONITORINFO_ID self;
    GetMonitorInfoID(self);
    std::vector<MONITORINFO_ID> children;
    parent->GetAllChildMonitorIDs(children);
    // This test ends the mutual calls. Linking monitor 5 to parent 9 puts 5 in the parent's list,
    // SetChildMonitorIDs calls back here for 5, and this second pass finds 5 listed and stops.
    if (std::find(children.begin(), children.end(), self) == children.end()) {
        children.push_back(self);
        parent->SetChildMonitorIDs(children);
    }
    return true;
}

bool MonitorInfo_Base::GetParentMonitorID(MONITORINFO_ID& struParentID) const
{
    if (!m_pBaseInfoData) return false;
    struParentID = m_pBaseInfoData->m_struParentID;
    return true;
}

bool MonitorInfo_Base::SetChildMonitorIDs(const std::vector<MONITORINFO_ID>& vecChildIDs)
{
    if (!m_pBaseInfoData) return false;
    // A copy: a child's back link may replace the list while it is walked.
    const std::vector<MONITORINFO_ID> children = vecChildIDs;
    // Stored before the walk, because each child's back link reads this list through the registry;
    // a child missing from it would add itself and start another round.
    m_pBaseInfoData->m_vecChildIDs = children;

    MONITORINFO_ID self;
    GetMonitorInfoID(self);
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    for (const MONITORINFO_ID& childID : children) {
        std::unique_ptr<MonitorInfo_Base> child = registry->GetMonitorInfo(childID);
        // A key without a monitor ends the walk with false; by then the list is stored and the
        // children before it are linked.
        if (!child) return false;
        child->SetParentMonitorID(self);
    }
    return true;
}

bool MonitorInfo_Base::GetAllChildMonitorIDs(std::vector<MONITORINFO_ID>& vecChildIDs) const
{
    if (!m_pBaseInfoData) return false;
    vecChildIDs = m_pBaseInfoData->m_vecChildIDs;
    return true;
}
