/*
 * Binds a spanning monitor to its stored information and shows one sub-window per joined cell.
 * Both SetMonitorInfoID and SetAreaNumByRowCol first grow the pool of windows through
 * PrepareSubAreas, then let the split manager arrange them in rows and columns. Init has to run
 * before either of them, as it creates the first window and the split manager.
 */
#include "tvwall/canvas/MainMonitor.h"

#include "tvwall/canvas/CMainMonitorSplitManger.h"
#include "tvwall/canvas/MonitorSubArea.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include "widgets/PublicControlFunc.h"

#include <vector>

using namespace nameMonitorInfoData;

MainMonitor::MainMonitor(QWidget* parent) : Monitor(parent)
{
    setStyleSheet("background-color: rgb(54, 54, 54);");
}

void MainMonitor::Init(int iKind)
{
    SetupUi();
    InitSplitManager();
    // The class selector keeps this background off the child widgets, which a bare sheet would
    // reach too.
    setStyleSheet("MainMonitor{background-color: rgb(54, 54, 54);}");
    // Comes after SetupUi, which creates the close button hidden.
    ShowCloseButton(true);
    for (MonitorSubArea* area : m_vecSubArea)
        area->SetBorderStyle(iKind, false);
}

void MainMonitor::InitSplitManager()
{
    // Through this type, the virtual SetSplitModeByRowCol reaches the free rows and columns
    // instead of the named modes.
    m_pSplitManager.reset(new CMainMonitorSplitManger);
    QList<QWidget*> frames;
    for (MonitorSubArea* area : m_vecSubArea)
        frames.append(area);
    m_pSplitManager->Init(":/template/Default.xml", m_pContainer, frames, 1);
}

void MainMonitor::PrepareSubAreas(int iCount)
{
    if (iCount <= 0 || iCount <= GetSubAreaCount()) return;
    const int kind = GetMonitorInfoID().enumInfoType;
    for (int i = GetSubAreaCount(); i < iCount; ++i) {
        MonitorSubArea* area = NewSubArea(i);
        area->SetBorderStyle(kind, false);
        m_vecSubArea.push_back(area);
        if (m_pSplitManager) m_pSplitManager->AddFrame(area);
    }
}

void MainMonitor::SetAreaNumByRowCol(int iRows, int iColumns)
{
    if (iRows <= 0 || iColumns <= 0) return;
    PrepareSubAreas(iRows * iColumns);
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(GetMonitorInfoID());
    int count = 0;
    if (!info || !info->GetCellCount(count)) return;
    // Written only on a real change; the grid is arranged in either case, as the same count can
    // have another shape, such as 2 x 3 and 3 x 2.
    if (count != iRows * iColumns) info->SetCellCount(iRows * iColumns);
    if (m_pSplitManager) m_pSplitManager->SetSplitModeByRowCol(iRows, iColumns);
    SelectArea(0, false);
}

void MainMonitor::SetMonitorInfoID(const MONITORINFO_ID& struID)
{
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struID);
    if (!info) return;
    QRect rect;
    tagRowColumn size;
    char name[65] = {0};
    std::vector<MONITORINFO_ID> cells;
    info->GetRect(rect);
    info->GetRowColumn(size);
    info->GetName(name, sizeof(name));
    info->GetChildMonitorIDs(cells, enumNormalMonitor);
    setGeometry(rect);
    // A repeated key has by now taken over the stored rectangle, and its windows need no
    // rebuilding.
    if (struID == GetMonitorInfoID()) return;

    // The key goes in before PrepareSubAreas, which styles new windows by the kind in
    // GetMonitorInfoID().
    SetMonitorInfoIDOnly(struID);
    PrepareSubAreas(size.iRow * size.iColumn);
    if (m_pSplitManager) m_pSplitManager->SetSplitModeByRowCol(size.iRow, size.iColumn);
    SetTitle(PublicControlFunc::MultiByteToQString(name));
    // The pool never shrinks and may hold more windows than there are cells, so the shorter of the
    // two sets the limit.
    const size_t count = std::min(cells.size(), m_vecSubArea.size());
    for (size_t i = 0; i < count; ++i) {
        MonitorSubArea* area = m_vecSubArea[i];
        area->SetMonitorInfoID(cells[i]);
        // The cells of a big screen carry the names of the joined monitors.
        if (struID.enumInfoType == enumMainMonitor || struID.enumInfoType == enumDecoderMainMonitor) {
            area->ShowTitle(true);
            area->RefreshTitle();
        }
    }
}

void MainMonitor::mouseMoveEvent(QMouseEvent* event)
{
    Monitor::mouseMoveEvent(event);
}
