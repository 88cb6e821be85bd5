/*
 * Keeps the wall screens as owned raw pointers and answers lookups by key, name and block of
 * cells. Readers take the manager's lock shared and changes take it exclusively; where a screen's
 * own lock is needed as well, it is taken second. Load builds and adds the screens that
 * CreateBackGroundFromDb did not accept. Clear and Remove unlink screens under the lock but delete
 * them after releasing it.
 */
#include "devices/CScreenBackGroundMgr.h"

#include "devices/CScreenBackGround.h"
#include "devices/IWallScreenMonitors.h"
#include "devices/LogCategory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

using namespace nameMonitorInfoData;

CScreenBackGroundMgr::CScreenBackGroundMgr() = default;

CScreenBackGroundMgr::~CScreenBackGroundMgr()
{
    // At unload the registry may be gone already.
    for (CScreenBackGround* screen : m_vecScreenBackGrounds) {
        // Must come before the delete: the screen's destructor would otherwise call the registry
        // to find and remove its monitors.
        screen->DetachMonitors();
        delete screen;
    }
}

// Takes no lock on the manager, so the pointer is good only while the caller holds m_lock; after
// that Remove or Clear may delete the screen. GetLsh takes the screen's own lock, which the caller
// must therefore not hold.
CScreenBackGround* CScreenBackGroundMgr::FindScreen(int uLsh) const
{
    for (CScreenBackGround* screen : m_vecScreenBackGrounds) {
        if (screen->GetLsh() == uLsh) return screen;
    }
    return nullptr;
}

// Runs without m_lock, because Add takes it exclusively and a second lock on the same thread would
// block. The result is true even when screens were left out or refused.
bool CScreenBackGroundMgr::Load()
{
    std::vector<tagMatrixBackGround> backGrounds;
    ScreenBackGroundDataProcess::GetAllBackGrounds(backGrounds);
    IWallScreenMonitors* monitors = IWallScreenMonitors::Get();
    for (const tagMatrixBackGround& backGround : backGrounds) {
        // No page makes a screen of more than 16 x 16 cells: a larger grid is abnormal data,
        // whose monitors would not fit in memory. That screen is left out, its row as it is.
        if (backGround.uRow > MAX_CELLS_PER_SIDE || backGround.uColumn > MAX_CELLS_PER_SIDE) {
            qCWarning(lcDevices, "[Vistrel][CScreenBackGroundMgr]wall screen %d left out: %d x %d cells",
                      backGround.uLsh, backGround.uRow, backGround.uColumn);
            continue;
        }
        if (monitors->CreateBackGroundFromDb(backGround)) continue;
        // Without the TV wall the screens still load, with no monitors.
        auto screen = std::make_unique<CScreenBackGround>(backGround);
        // Ownership passes only once Add has stored the pointer. If the key is already present,
        // the unique_ptr keeps the screen and deletes it.
        if (Add(screen.get())) screen.release();
    }
    return true;
}

void CScreenBackGroundMgr::Clear()
{
    // Swapping the list out lets the deletes run without m_lock. Each screen's destructor calls
    // into the monitor registry, and a call from there back into this manager would otherwise
    // block. Readers see an empty list from the swap on.
    std::vector<CScreenBackGround*> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        removed.swap(m_vecScreenBackGrounds);
    }
    for (CScreenBackGround* screen : removed)
        delete screen;
}

bool CScreenBackGroundMgr::Add(CScreenBackGround* pScreen)
{
    if (!pScreen) return false;
    const int lsh = pScreen->GetLsh();
    std::unique_lock<std::shared_mutex> lock(m_lock);
    // Tested under the same exclusive lock as the insertion, so two threads adding the same key
    // cannot both pass.
    if (FindScreen(lsh)) return false;
    // A pointer listed twice would be deleted twice by Clear or the destructor.
    if (std::find(m_vecScreenBackGrounds.begin(), m_vecScreenBackGrounds.end(), pScreen) !=
        m_vecScreenBackGrounds.end()) {
        return false;
    }
    m_vecScreenBackGrounds.push_back(pScreen);
    return true;
}

bool CScreenBackGroundMgr::Remove(int uLsh)
{
    CScreenBackGround* removed = nullptr;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        auto it = std::find_if(m_vecScreenBackGrounds.begin(), m_vecScreenBackGrounds.end(),
                               [uLsh](const CScreenBackGround* screen) { return screen->GetLsh() == uLsh; });
        if (it == m_vecScreenBackGrounds.end()) return false;
        removed = *it;
        m_vecScreenBackGrounds.erase(it);
    }
    // Deleted after the lock is released, for the same reason as in Clear. The screen is already
    // out of the list, so no new lookup can reach it.
    delete removed;
    return true;
}

bool CScreenBackGroundMgr::SetData(const tagMatrixBackGround& struMatrixData)
{
    // Exclusive, so a reader walking several screens does not meet a record that changes midway.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    CScreenBackGround* screen = FindScreen(struMatrixData.uLsh);
    // The screen was found by the record's own key, so its key test passes and false means that no
    // screen has this key.
    return screen && screen->SetData(struMatrixData);
}

void CScreenBackGroundMgr::GetAll(std::vector<tagMatrixBackGround>& vecMatrixData) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    // The caller's vector is replaced here, whereas the monitor queries append to theirs.
    vecMatrixData.clear();
    vecMatrixData.reserve(m_vecScreenBackGrounds.size());
    for (const CScreenBackGround* screen : m_vecScreenBackGrounds) {
        tagMatrixBackGround data;
        screen->GetData(data);
        vecMatrixData.push_back(data);
    }
}

bool CScreenBackGroundMgr::FindByLsh(int uLsh, tagMatrixBackGround& struMatrixData) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const CScreenBackGround* screen = FindScreen(uLsh);
    // With an unknown key struMatrixData keeps what the caller had in it.
    if (!screen) return false;
    screen->GetData(struMatrixData);
    return true;
}

bool CScreenBackGroundMgr::FindLshByName(const std::string& strName, int& uLsh) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CScreenBackGround* screen : m_vecScreenBackGrounds) {
        tagMatrixBackGround data;
        screen->GetData(data);
        // strnlen stops at the end of the field, so a name that fills it without a terminating
        // zero is still read within bounds.
        const std::string name(data.szBackgroundName, strnlen(data.szBackgroundName, sizeof(data.szBackgroundName)));
        if (name == strName) {
            uLsh = data.uLsh;
            return true;
        }
    }
    return false;
}

bool CScreenBackGroundMgr::GetMonitorIDs(int uLsh, std::vector<MONITORINFO_ID>& vecIDs) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const CScreenBackGround* screen = FindScreen(uLsh);
    // False means an unknown key only; a screen without monitors gives true and appends nothing.
    if (!screen) return false;
    screen->GetMonitorIDs(vecIDs);
    return true;
}

bool CScreenBackGroundMgr::GetBlockMonitorIDs(int uLsh, int iRow, int iColumn, int iRows, int iColumns,
                                              std::vector<MONITORINFO_ID>& vecIDs, int iKind) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const CScreenBackGround* screen = FindScreen(uLsh);
    return screen && screen->GetBlockMonitorIDs(iRow, iColumn, iRows, iColumns, vecIDs, iKind);
}

bool CScreenBackGroundMgr::ApplyLayout(int uLsh, int iRow, int iColumn, int iRows, int iColumns,
                                       std::vector<MONITORINFO_ID>& vecIDs, int iKind) const
{
    // Takes no lock of its own, because GetBlockMonitorIDs does and locking a std::shared_mutex
    // twice on one thread is undefined. It only collects IDs and changes nothing on the screen.
    return GetBlockMonitorIDs(uLsh, iRow, iColumn, iRows, iColumns, vecIDs, iKind);
}

// Unlike GetBlockMonitorIDs, this starts from a monitor number instead of a cell and refuses a
// block that runs past the screen's edge.
bool CScreenBackGroundMgr::IsNormalMonitorBlock(int uLsh, int iMonitorNumber, int iRows, int iColumns,
                                                std::vector<MONITORINFO_ID>& vecIDs) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const CScreenBackGround* screen = FindScreen(uLsh);
    if (!screen) return false;
    tagMatrixBackGround data;
    screen->GetData(data);
    std::vector<MONITORINFO_ID> ids;
    screen->GetMonitorIDs(ids);

    const int count = static_cast<int>(ids.size());
    int start = -1;
    for (int i = 0; i < count && start < 0; ++i) {
        if (ids[i].iInfoID == iMonitorNumber) start = i;
    }
    // The test of uColumn protects the division and remainder below from zero.
    if (start < 0 || iRows < 1 || iColumns < 1 || data.uColumn < 1) return false;

    // The monitor at position i stands on cell (i / C, i mod C); the block must lie inside the screen.
    const int C = data.uColumn;
    const int firstColumn = start % C;
    // On a 4 x 4 screen, start = 6 is row 1, column 2: two columns end at 4 and fit, three would
    // end at 5 and are refused. The sums are 64-bit so that large sizes cannot overflow.
    if (static_cast<int64_t>(firstColumn) + iColumns > C || static_cast<int64_t>(start / C) + iRows > data.uRow) {
        return false;
    }
    const int endColumn = firstColumn + iColumns;
    const int endRow = start / C + iRows;
    for (int i = start; i < count; ++i) {
        if (i % C < firstColumn || i % C >= endColumn || i / C >= endRow) continue;
        vecIDs.push_back(ids[i]);
        // Tested after the ID is appended, so on false the last entry of vecIDs is the monitor
        // that is not plain. If positions 6, 7 and 10 are due and 7 is the odd one, the caller
        // gets 6 and 7.
        if (ids[i].enumInfoType != enumNormalMonitor) return false;
    }
    return true;
}

bool CScreenBackGroundMgr::HasNonNormalMonitor(int uLsh) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const CScreenBackGround* screen = FindScreen(uLsh);
    if (!screen) return false;
    std::vector<MONITORINFO_ID> ids;
    screen->GetMonitorIDs(ids);
    // An empty screen gives false, as does an unknown key above, so false alone does not prove
    // that the screen exists.
    return std::any_of(ids.begin(), ids.end(),
                       [](const MONITORINFO_ID& id) { return id.enumInfoType != enumNormalMonitor; });
}
