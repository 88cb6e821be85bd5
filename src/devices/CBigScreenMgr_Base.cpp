/*
 * Keeps two lists of big screens under one mutex: the stored ones, keyed by uBigScreenID, and
 * those of the device, keyed by uScreenIndex. LoadStoredBigScreens replaces the first from the
 * database; BeginRefresh empties the second and EndRefresh installs the newly collected one.
 * MarkStoredBigScreens then matches the two by number, so it belongs after both have been filled.
 * Getters hand out copies, so callers hold nothing that a later change could invalidate.
 */
#include "devices/CBigScreenMgr_Base.h"

#include <algorithm>
#include <cstring>

tagDeviceBigScreenInfo::tagDeviceBigScreenInfo()
{
    // Filling raw bytes is valid only while each member is plain data; a std::string or vector
    // member would be corrupted.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

CBigScreenMgr_Base::CBigScreenMgr_Base() : m_iDeviceKey(0) {}

CBigScreenMgr_Base::~CBigScreenMgr_Base() = default;

namespace {

// The iterator points into the list passed in, so for a member list m_mutex must be held from the
// search until the last use of the iterator.
template <typename T>
typename std::vector<T>::iterator FindStored(std::vector<T>& list, int key)
{
    return std::find_if(list.begin(), list.end(), [key](const T& item) { return item.uBigScreenID == key; });
}

template <typename T>
typename std::vector<T>::const_iterator FindStored(const std::vector<T>& list, int key)
{
    return std::find_if(list.begin(), list.end(), [key](const T& item) { return item.uBigScreenID == key; });
}

template <typename T>
typename std::vector<T>::iterator FindDevice(std::vector<T>& list, int key)
{
    return std::find_if(list.begin(), list.end(), [key](const T& item) { return item.uScreenIndex == key; });
}

template <typename T>
typename std::vector<T>::const_iterator FindDevice(const std::vector<T>& list, int key)
{
    return std::find_if(list.begin(), list.end(), [key](const T& item) { return item.uScreenIndex == key; });
}

}  // namespace

bool CBigScreenMgr_Base::GetBigScreens(std::vector<tagBigScreenInfo>& bigScreens) const
{
    Vekt_Guard guard(&m_mutex);
    bigScreens = m_vcBigScreens;
    return true;
}

void CBigScreenMgr_Base::AddBigScreen(const tagBigScreenInfo& bigScreen)
{
    Vekt_Guard guard(&m_mutex);
    // An ID already listed keeps its old entry; replacing it takes UpdateBigScreen.
    if (FindStored(m_vcBigScreens, bigScreen.uBigScreenID) != m_vcBigScreens.end()) return;
    m_vcBigScreens.push_back(bigScreen);
}

bool CBigScreenMgr_Base::RemoveBigScreen(int bigScreenId)
{
    Vekt_Guard guard(&m_mutex);
    const auto it = FindStored(m_vcBigScreens, bigScreenId);
    if (it == m_vcBigScreens.end()) return false;
    m_vcBigScreens.erase(it);
    return true;
}

bool CBigScreenMgr_Base::UpdateBigScreen(const tagBigScreenInfo& bigScreen)
{
    Vekt_Guard guard(&m_mutex);
    const auto it = FindStored(m_vcBigScreens, bigScreen.uBigScreenID);
    if (it == m_vcBigScreens.end()) return false;
    *it = bigScreen;
    return true;
}

// When the ID is not listed, `bigScreen` is left as the caller passed it.
bool CBigScreenMgr_Base::GetBigScreen(int bigScreenId, tagBigScreenInfo& bigScreen) const
{
    Vekt_Guard guard(&m_mutex);
    const auto it = FindStored(m_vcBigScreens, bigScreenId);
    if (it == m_vcBigScreens.end()) return false;
    bigScreen = *it;
    return true;
}

bool CBigScreenMgr_Base::GetDeviceBigScreens(std::vector<tagDeviceBigScreenInfo>& bigScreens) const
{
    Vekt_Guard guard(&m_mutex);
    bigScreens = m_vcDeviceBigScreens;
    return true;
}

bool CBigScreenMgr_Base::GetDeviceBigScreen(int screenIndex, tagDeviceBigScreenInfo& bigScreen) const
{
    Vekt_Guard guard(&m_mutex);
    const auto it = FindDevice(m_vcDeviceBigScreens, screenIndex);
    if (it == m_vcDeviceBigScreens.end()) return false;
    bigScreen = *it;
    return true;
}

// Returns true even when no entry has this index, so the result does not tell whether a state was
// changed.
bool CBigScreenMgr_Base::SetDeviceBigScreenState(int screenIndex, bool state)
{
    Vekt_Guard guard(&m_mutex);
    const auto it = FindDevice(m_vcDeviceBigScreens, screenIndex);
    if (it != m_vcDeviceBigScreens.end()) it->bState = state;
    return true;
}

void CBigScreenMgr_Base::AddDeviceBigScreen(const tagDeviceBigScreenInfo& bigScreen)
{
    Vekt_Guard guard(&m_mutex);
    if (FindDevice(m_vcDeviceBigScreens, bigScreen.uScreenIndex) != m_vcDeviceBigScreens.end()) return;
    m_vcDeviceBigScreens.push_back(bigScreen);
}

bool CBigScreenMgr_Base::RemoveDeviceBigScreen(int screenIndex)
{
    Vekt_Guard guard(&m_mutex);
    const auto it = FindDevice(m_vcDeviceBigScreens, screenIndex);
    if (it == m_vcDeviceBigScreens.end()) return false;
    m_vcDeviceBigScreens.erase(it);
    return true;
}

bool CBigScreenMgr_Base::UpdateDeviceBigScreen(const tagDeviceBigScreenInfo& bigScreen)
{
    Vekt_Guard guard(&m_mutex);
    const auto it = FindDevice(m_vcDeviceBigScreens, bigScreen.uScreenIndex);
    if (it == m_vcDeviceBigScreens.end()) return false;
    *it = bigScreen;
    return true;
}

// The use flag is judged first, so an unused entry is skipped whatever its other fields hold. For
// a used one, 0 and 0xFF both count as no size: 2 rows by 0 columns gives enumJoinClear, while 2
// by 3 with a main source other than byInvalidMainSource gives enumJoinKeep.
CBigScreenMgr_Base::JoinVerdict CBigScreenMgr_Base::JudgeJoin(const tagBRONTEL_BIGSCREENCFG& struJoin,
                                                              uint8_t byInvalidMainSource)
{
    if (struJoin.byUseFlag == 0 || struJoin.byUseFlag == 0xFF) return enumJoinSkip;
    if (struJoin.byRows == 0 || struJoin.byRows == 0xFF || struJoin.byColumns == 0 || struJoin.byColumns == 0xFF ||
        struJoin.byMainSource == byInvalidMainSource) {
        return enumJoinClear;
    }
    return enumJoinKeep;
}

void CBigScreenMgr_Base::LoadStoredBigScreens(int32_t iMatrixLsh, int32_t iDecLsh)
{
    std::vector<tagBigScreenInfo> rows;
    // Read before the mutex is taken, so other threads can use the lists while the database works.
    BigScreenInfoDataProcess::GetBigScreens(iMatrixLsh, iDecLsh, rows);
    std::vector<tagBigScreenInfo> stored;
    // Keeps the uniqueness that AddBigScreen enforces: the first row of an ID wins, so rows with
    // IDs 1, 2, 1 give two entries.
    stored.reserve(rows.size());
    for (const tagBigScreenInfo& row : rows)
        if (FindStored(stored, row.uBigScreenID) == stored.end()) stored.push_back(row);
    Vekt_Guard guard(&m_mutex);
    m_vcBigScreens.swap(stored);
}

// From here until EndRefresh, readers see an empty device list. The device key is returned from
// under the same lock.
int CBigScreenMgr_Base::BeginRefresh()
{
    Vekt_Guard guard(&m_mutex);
    m_vcDeviceBigScreens.clear();
    return m_iDeviceKey;
}

void CBigScreenMgr_Base::EndRefresh(std::vector<tagDeviceBigScreenInfo>& found)
{
    Vekt_Guard guard(&m_mutex);
    // The swap discards whatever was added to the member list since BeginRefresh; `found` comes
    // back holding that old content.
    m_vcDeviceBigScreens.swap(found);
}

void CBigScreenMgr_Base::MarkStoredBigScreens()
{
    Vekt_Guard guard(&m_mutex);
    for (const tagBigScreenInfo& struStored : m_vcBigScreens) {
        const auto it = FindDevice(m_vcDeviceBigScreens, struStored.uBigScreenID);
        // Only sets the flag, so entries without a stored match keep their state. With stored IDs
        // 1 and 3 and device indexes 1 and 2, only index 1 is marked.
        if (it != m_vcDeviceBigScreens.end()) it->bState = true;
    }
}
