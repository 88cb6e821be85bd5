/*
 * Holds one wall screen's record behind a shared lock and answers which monitors stand on which
 * cells. The monitors stay in the registry behind IWallScreenMonitors: queries fetch their IDs by
 * the screen's key and work on that local list. The block and cell queries copy the record first,
 * so m_lock is free while cells are compared. The destructor takes the monitors out of the
 * registry unless DetachMonitors ran before it.
 */
#include "devices/CScreenBackGround.h"

#include "devices/IWallScreenMonitors.h"

#include <QtGlobal>

#include <cstdint>
#include <mutex>

using namespace nameMonitorInfoData;

namespace {

// The cell of a registered monitor, read through a plain view of its shared block.
bool ReadCell(const MONITORINFO_ID& struID, int& iRow, int& iColumn)
{
    return IWallScreenMonitors::Get()->GetMonitorCell(struID, iRow, iColumn);
}

// The block lies inside a screen of that size.
bool IsInside(const tagMatrixBackGround& struData, int iRow, int iColumn, int iRows, int iColumns)
{
    // The sums below are 64-bit, so a huge row or column cannot overflow. In a 4-row screen, row 3
    // with 1 row gives 4 and passes, row 4 gives 5 and fails.
    if (iRow < 0 || iColumn < 0 || iRows < 1 || iColumns < 1) return false;
    return static_cast<int64_t>(iRow) + iRows <= struData.uRow &&
           static_cast<int64_t>(iColumn) + iColumns <= struData.uColumn;
}

}  // namespace

CScreenBackGround::CScreenBackGround(const tagMatrixBackGround& struMatrixData)
    : m_struMatrixBackGroundData(struMatrixData), m_bOwnsMonitors(true)
{
}

CScreenBackGround::~CScreenBackGround()
{
    if (!m_bOwnsMonitors) return;
    // The IDs are collected before the first removal, so the loop does not walk a list that
    // RemoveMonitor is changing.
    std::vector<MONITORINFO_ID> ids;
    GetMonitorIDs(ids);
    IWallScreenMonitors* monitors = IWallScreenMonitors::Get();
    for (const MONITORINFO_ID& id : ids)
        monitors->RemoveMonitor(id);
}

void CScreenBackGround::GetData(tagMatrixBackGround& struMatrixData) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    struMatrixData = m_struMatrixBackGroundData;
}

bool CScreenBackGround::SetData(const tagMatrixBackGround& struMatrixData)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    Q_ASSERT_X(m_struMatrixBackGroundData.uLsh == struMatrixData.uLsh, "CScreenBackGround::SetData",
               "m_struMatrixBackGroundData.uLsh == struMatrixData.uLsh");
    // Still refuses the record where the assertion is compiled out: the key is what ties the
    // screen to its monitors in the registry.
    if (m_struMatrixBackGroundData.uLsh != struMatrixData.uLsh) return false;
    m_struMatrixBackGroundData = struMatrixData;
    return true;
}

int CScreenBackGround::GetLsh() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_struMatrixBackGroundData.uLsh;
}

void CScreenBackGround::GetMonitorIDs(std::vector<MONITORINFO_ID>& vecIDs) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    IWallScreenMonitors::Get()->FindMonitorIDsByScreen(m_struMatrixBackGroundData.uLsh, vecIDs);
}

bool CScreenBackGround::GetBlockMonitorIDs(int iRow, int iColumn, int iRows, int iColumns,
                                           std::vector<MONITORINFO_ID>& vecIDs, int iKind) const
{
    // GetData and GetMonitorIDs each take m_lock, so it must not be held here: std::shared_mutex
    // is not recursive.
    tagMatrixBackGround data;
    GetData(data);
    // A block may run past the screen's edge: it gives the cells inside the screen. Only a
    // block larger than the screen, or an empty one, is refused.
    if (iRows < 1 || iColumns < 1 || iRows > data.uRow || iColumns > data.uColumn) return false;

    std::vector<MONITORINFO_ID> ids;
    GetMonitorIDs(ids);
    const int count = static_cast<int>(ids.size());
    int start = -1;
    for (int i = 0; i < count && start < 0; ++i) {
        int row = -1;
        int column = -1;
        if (ids[i].enumInfoType == iKind && ReadCell(ids[i], row, column) && row == iRow && column == iColumn) {
            start = i;
        }
    }
    if (start < 0) return false;

    // The monitor at position i stands on cell (i / C, i mod C).
    const int C = data.uColumn;
    // C is at least 1, because the size test refused any iColumns above uColumn; the divisions
    // cannot hit zero.
    const int firstColumn = start % C;
    const int endColumn = firstColumn + iColumns;
    const int endRow = start / C + iRows;
    // Starting at the first cell makes a lower row bound needless. With C = 4, start = 6 and a
    // block of 2 x 3, firstColumn is 2, endColumn 5 and endRow 3, so positions 6, 7, 10 and 11 are
    // taken and the column past the edge gives nothing.
    for (int i = start; i < count; ++i) {
        if (i % C >= firstColumn && i % C < endColumn && i / C < endRow) vecIDs.push_back(ids[i]);
    }
    return true;
}

bool CScreenBackGround::FindMonitorIDsAt(int iRow, int iColumn, std::vector<MONITORINFO_ID>& vecIDs, int iKind) const
{
    tagMatrixBackGround data;
    GetData(data);
    // A cell outside the screen is refused before the registry is asked, with vecIDs untouched.
    if (!IsInside(data, iRow, iColumn, 1, 1)) return false;

    std::vector<MONITORINFO_ID> ids;
    GetMonitorIDs(ids);
    bool found = false;
    for (const MONITORINFO_ID& id : ids) {
        int row = -1;
        int column = -1;
        if (!ReadCell(id, row, column) || row != iRow || column != iColumn) continue;
        if (iKind == -1) {
            vecIDs.push_back(id);
            found = true;
        } else if (id.enumInfoType == iKind) {
            vecIDs.push_back(id);
            return true;
        }
    }
    return found;
}

// Has to run before the delete, since the destructor reads the flag once at its start.
void CScreenBackGround::DetachMonitors()
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_bOwnsMonitors = false;
}
