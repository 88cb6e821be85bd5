/*
 * Describes a screen controller's area as one monitor laid over a block of plain cells. Init turns
 * the first cell's rectangle and the row and column counts into the area's rectangle, name and
 * child list. The links to the cells run both ways: the area lists its children, and each child
 * stores its parent. DetachChildren and UpdateChildParents change the children's side, looking
 * each one up in the registry and skipping those not found.
 */
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"

#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"
#include "tvwall/monitorinfo/ScreenCtrlMonitorInfoData.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <string>

tagScreenCtrlInitData::tagScreenCtrlInitData()
    : iRow(-1), iColumn(-1), iScreenLsh(-1), iScreenCtrlKey(-1), iCtrlType(0), rectFirstCell(0, 0, 0, 0)
{
    std::memset(szCtrlName, 0, sizeof(szCtrlName));
}

ScreenCrtlMonitorInfo::ScreenCrtlMonitorInfo() : MonitorInfo_Base(nullptr), m_pScreenInfoData(nullptr) {}

ScreenCrtlMonitorInfo::ScreenCrtlMonitorInfo(MonitorInfoData* pBaseInfoData, ScreenCtrlMonitorInfoData* pScreenInfoData)
    : MonitorInfo_Base(pBaseInfoData), m_pScreenInfoData(pScreenInfoData)
{
    Q_ASSERT_X(NULL != pBaseInfoData && NULL != pScreenInfoData, "ScreenCrtlMonitorInfo",
               "NULL != pBaseInfoData && NULL != pScreenInfoData");
    // This reference is given back by the destructor, or by Attach when it changes blocks.
    if (m_pScreenInfoData) m_pScreenInfoData->AddRef();
    SetMonitorType(nameMonitorInfoData::enumScreenCtrlMonitor);
}

ScreenCrtlMonitorInfo::~ScreenCrtlMonitorInfo()
{
    if (m_pScreenInfoData) m_pScreenInfoData->Release();
    m_pScreenInfoData = nullptr;
}

bool ScreenCrtlMonitorInfo::Attach(const MonitorInfo_Base& other)
{
    const auto* same = dynamic_cast<const ScreenCrtlMonitorInfo*>(&other);
    if (!same) return false;
    if (!same->GetBaseData() || same->GetBaseData() == GetBaseData()) return true;

    // The new block is referenced before the old one is released, so a block held by both views
    // cannot lose its last reference in between.
    if (same->m_pScreenInfoData) same->m_pScreenInfoData->AddRef();
    if (m_pScreenInfoData) m_pScreenInfoData->Release();
    m_pScreenInfoData = same->m_pScreenInfoData;
    ShareBaseData(same->GetBaseData());
    return true;
}

bool ScreenCrtlMonitorInfo::SetScreenCtrlKey(int iKey)
{
    if (!m_pScreenInfoData) return false;
    m_pScreenInfoData->m_iScreenCtrlKey = iKey;
    return true;
}

bool ScreenCrtlMonitorInfo::GetScreenCtrlKey(int& iKey) const
{
    if (!m_pScreenInfoData) return false;
    iKey = m_pScreenInfoData->m_iScreenCtrlKey;
    return true;
}

bool ScreenCrtlMonitorInfo::Init(const tagScreenCtrlInitData& struInitData)
{
    const int rows = struInitData.struRowColumn.iRow;
    const int columns = struInitData.struRowColumn.iColumn;
    // Checked before the first write, so a refused call leaves the area as it was.
    if (rows < 1 || columns < 1) return false;

    SetMonitorInfoID(struInitData.struMonitorID);
    SetParam1(struInitData.iRow);
    SetParam2(struInitData.iColumn);
    SetScreenLsh(struInitData.iScreenLsh);
    // Needs the ID stored above, since it also points each child back to this area.
    SetChildMonitorIDs(struInitData.vecCellIDs);
    const QRect& first = struInitData.rectFirstCell;
    // Assumes cells of equal size: a first cell of 160 by 160 at (320, 0) with 2 rows and 3
    // columns gives 480 by 320 at (320, 0), and a cell count of 6.
    SetRect(QRect(first.left(), first.top(), first.width() * columns, first.height() * rows));
    SetRowColumn(struInitData.struRowColumn);
    SetCellCount(rows * columns);

    const std::string ctrlName(struInitData.szCtrlName,
                               strnlen(struInitData.szCtrlName, sizeof(struInitData.szCtrlName)));
    // Holds the longest case, 64 name bytes plus two numbers. SetName then cuts to 63 bytes, so a
    // long controller name can lose the "-2*3" part.
    char name[128];
    std::snprintf(name, sizeof(name), "%s-%d*%d", ctrlName.c_str(), rows, columns);
    SetName(name);
    SetScreenCtrlKey(struInitData.iScreenCtrlKey);
    return true;
}

void ScreenCrtlMonitorInfo::DetachChildren()
{
    std::vector<MONITORINFO_ID> cells;
    // Children of other kinds are left out and keep their parent.
    GetChildMonitorIDs(cells, nameMonitorInfoData::enumNormalMonitor);
    for (const MONITORINFO_ID& cellID : cells) {
        std::unique_ptr<MonitorInfo_Base> cell = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(cellID);
        if (cell) cell->SetParentMonitorID(MONITORINFO_ID());
    }
}

void ScreenCrtlMonitorInfo::UpdateChildParents()
{
    MONITORINFO_ID self;
    if (!GetMonitorInfoID(self)) return;
    std::vector<MONITORINFO_ID> children;
    // The loop runs over a copy of the list, because SetParentMonitorID itself enters the child
    // into the parent's children.
    GetAllChildMonitorIDs(children);
    for (const MONITORINFO_ID& childID : children) {
        std::unique_ptr<MonitorInfo_Base> child = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(childID);
        if (child) child->SetParentMonitorID(self);
    }
}
