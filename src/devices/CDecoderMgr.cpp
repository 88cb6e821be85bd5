#include "devices/CDecoderMgr.h"

#include "Functional.h"
#include "module/data/DecoderDataProcess.h"
#include "module/data/ScreenServerDataProcess.h"

#include <cassert>
#include <mutex>

namespace Korvane {

CDecoderMgr::CDecoderMgr() = default;

CDecoderMgr::~CDecoderMgr()
{
    try {
        UnInit();
    } catch (...) {
    }
}

void CDecoderMgr::UnInit()
{
    for (auto& handle : m_vsRHDecocers)
        if (!handle.Empty()) handle->Logout();
    std::vector<CRelinkableHandle<CDecoder>> taken;
    taken.swap(m_vsRHDecocers);
    for (auto& handle : taken) {
        assert(!handle.Empty());
        CDecoder* pDecoder = handle.Empty() ? nullptr : handle.GetPtr();
        handle.Relink(nullptr, false);
        delete pDecoder;
    }
}

void CDecoderMgr::Release()
{
    UnInit();
}

HDecoder CDecoderMgr::FindDecoderByID(int key) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const int index = FindIndexByID(key);
    return index < 0 ? HDecoder() : HDecoder(m_vsRHDecocers[static_cast<size_t>(index)]);
}

int CDecoderMgr::FindIndexByID(int key) const
{
    for (size_t i = 0; i < m_vsRHDecocers.size(); ++i)
        if (!m_vsRHDecocers[i].Empty() && m_vsRHDecocers[i]->GetDecoderID() == key) return static_cast<int>(i);
    return -1;
}

int CDecoderMgr::GetDecoderCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<int>(m_vsRHDecocers.size());
}

HDecoder CDecoderMgr::AddDecoder(tagDecoderData& data, bool insertRow)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    // Screen servers join the list with their own class.
    if (data.uDeviceKind == 1) return HDecoder();
    for (const auto& handle : m_vsRHDecocers) {
        const tagDecoderData other = handle->GetDecoderData();
        if (IsEqualField(other.szName, data.szName)) return HDecoder();
        // Decoders reached through an IP server have no address of their own.
        if (data.szAddress[0] != 0 && IsEqualField(other.szAddress, data.szAddress) && other.wPort == data.wPort)
            return HDecoder();
    }
    if (insertRow) DecoderDataProcess::AddDecoder(data);
    CRelinkableHandle<CDecoder> handle(new CDecoder(data), true);
    m_vsRHDecocers.push_back(handle);
    return handle;
}

void CDecoderMgr::RemoveDecoder(int key, bool deleteFromDb)
{
    int index = -1;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        index = FindIndexByID(key);
    }
    RemoveDecoderAt(index, deleteFromDb);
}

void CDecoderMgr::RemoveDecoderAt(int index, bool deleteFromDb)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (index < 0 || static_cast<size_t>(index) >= m_vsRHDecocers.size()) return;
    CRelinkableHandle<CDecoder> handle = m_vsRHDecocers[static_cast<size_t>(index)];
    const int key = handle->GetDecoderID();
    if (deleteFromDb) {
        if (handle->GetDeviceKind() == 1)
            ScreenServerDataProcess::DeleteScreenServer(key);
        else
            DecoderDataProcess::DeleteDecoder(key);
    }

    // Observers may call back into the manager.
    lock.unlock();
    handle->Notify(CObservableDecoder::enumEventRemoved);
    lock.lock();
    if (handle.Empty()) return;

    // Every copy is empty before the decoder goes.
    CDecoder* pDecoder = handle.GetPtr();
    for (auto it = m_vsRHDecocers.begin(); it != m_vsRHDecocers.end(); ++it) {
        if (*it == handle) {
            m_vsRHDecocers.erase(it);
            break;
        }
    }
    handle.Relink(nullptr, false);
    lock.unlock();
    delete pDecoder;
}

bool CDecoderMgr::IsDuplicate(int ownKey, const std::function<bool(const tagDecoderData&)>& predicate) const
{
    for (const auto& handle : m_vsRHDecocers) {
        if (handle.Empty()) continue;
        const tagDecoderData other = handle->GetDecoderData();
        if (other.uLsh == ownKey) continue;
        if (predicate(other)) return true;
    }
    return false;
}

}  // namespace Korvane
