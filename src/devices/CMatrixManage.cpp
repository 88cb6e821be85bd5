/*
 * Keeps the list of matrices and guards it with m_lock: lookups share the lock, changes take it
 * exclusively. Removal has two steps: entries move to a local vector under the lock, and
 * ReleaseEntries notifies and deletes them once it is released, so that observers can call back.
 * LoadAll builds a complete new list before swapping it in. Callers receive handles that share a
 * link with the list entry, so a handle they hold turns empty when its matrix is removed.
 */
#include "devices/CMatrixManage.h"
#include "devices/LogCategory.h"

#include "devices/DECRCCDecoderFactory.h"
#include "foundation/Functional.h"

#include <cassert>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>

namespace {

bool IsBlank(const char* pszField)
{
    return pszField[0] == '\0';
}

// Lets AddMatrixByFields accept null texts: a null user name, password or address becomes blank,
// and AddMatrix then refuses it with 0x10104.
const char* OrEmpty(const char* pszText)
{
    return pszText ? pszText : "";
}

}  // namespace

CMatrixManage::CMatrixManage() : m_bLoaded(false) {}

CMatrixManage::~CMatrixManage()
{
    try {
        Clear();
    } catch (...) {
        // Observers are gone by now; nothing is left to tell.
    }
}

bool CMatrixManage::LoadAll()
{
    std::vector<Korvane::CRelinkableHandle<CMatrixDev>> vecOld;
    std::vector<_tagMatrix> vecRows;
    {
        // The exclusive lock covers the check, the table read and the swap, so two concurrent
        // calls cannot both load the list.
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (m_bLoaded) return true;
        // Everything is read and built first, so that a failure leaves the list as it was.
        // A row whose password cannot be read loads all the same; that matrix alone cannot log in.
        std::vector<Korvane::tagUnreadablePassword> vecUnreadable;
        std::vector<Korvane::tagUnreadablePassword> vecBadPorts;
        MatrixDataProcess::GetMatricesOfDomain(vecRows, LOCAL_DOMAIN, vecUnreadable, vecBadPorts);
        std::vector<Korvane::CRelinkableHandle<CMatrixDev>> vecNew;
        try {
            for (const _tagMatrix& struRow : vecRows) {
                std::unique_ptr<CMatrixDev> pMatrix(new CMatrixDev(struRow));
                // Row errors come in separate lists and are matched to their row by key. A matrix
                // can receive both kinds; its Login then reports the port error, which it tests
                // first.
                for (const Korvane::tagUnreadablePassword& struRowError : vecUnreadable) {
                    if (struRowError.uLsh != struRow.uLsh) continue;
                    pMatrix->SetPasswordUnreadable(struRowError.error.GetMessage());
                    qCWarning(lcDevices, "[Vistrel][MatrixManage]matrix '%s' cannot log in: %s",
                              FieldText(struRow.szMatrixName).c_str(), struRowError.error.GetMessage().c_str());
                }
                for (const Korvane::tagUnreadablePassword& struRowError : vecBadPorts) {
                    if (struRowError.uLsh != struRow.uLsh) continue;
                    pMatrix->SetStoredPortError(struRowError.error.GetMessage());
                    qCWarning(lcDevices, "[Vistrel][MatrixManage]matrix '%s' cannot log in: %s",
                              FieldText(struRow.szMatrixName).c_str(), struRowError.error.GetMessage().c_str());
                }
                // The entry goes into the list before the unique_ptr lets go, so a failing
                // emplace_back does not leak the matrix.
                vecNew.emplace_back(pMatrix.get(), true);
                pMatrix.release();
            }
        } catch (...) {
            // The matrices built so far never reached m_vecMatrix, so they are released without
            // event 3 and the old list and m_bLoaded stay unchanged.
            ReleaseEntries(vecNew, false);
            throw;
        }
        // The old entries are carried out of the locked block, because deleting a matrix logs it
        // out and notifies its observers, which must not happen under m_lock.
        vecOld.swap(m_vecMatrix);
        m_vecMatrix.swap(vecNew);
        m_bLoaded = true;
    }
    // Matrices added before the load are not dropped silently: their handles are emptied and
    // the objects deleted.
    ReleaseEntries(vecOld, false);
    // Each matrix's decode-resource object; one left from an earlier load would keep the old record.
    for (const _tagMatrix& struRow : vecRows) {
        DECRCCDecoderMgr::GetInstance()->RemoveMatrixByKey(struRow.uLsh);
        DECRCCDecoderFactory::GetInstance()->CreateMatrix(MakeDecRcMatrixData(struRow));
    }
    return true;
}

void CMatrixManage::Clear()
{
    std::vector<Korvane::CRelinkableHandle<CMatrixDev>> vecOld;
    {
        // The list and the loaded flag change under one lock, so no reader finds a loaded manager
        // whose list has just been emptied here.
        std::unique_lock<std::shared_mutex> lock(m_lock);
        vecOld.swap(m_vecMatrix);
        m_bLoaded = false;
    }
    // No event 3 is sent on this path, but each matrix's destructor still sends event 2 through
    // Logout.
    ReleaseEntries(vecOld, false);
}

void CMatrixManage::ReleaseEntries(std::vector<Korvane::CRelinkableHandle<CMatrixDev>>& vecEntries, bool bNotifyRemove)
{
    // Notifications run without the manager's lock, so observers may look matrices up; the
    // first exception of an observer is passed on once every matrix is gone.
    std::exception_ptr pFirstError;
    for (Korvane::CRelinkableHandle<CMatrixDev>& rhMatrix : vecEntries) {
        assert(!rhMatrix.Empty());
        if (rhMatrix.Empty()) continue;
        CMatrixDev* pMatrix = rhMatrix.GetPtr();
        if (bNotifyRemove) {
            try {
                // Sent while the handles still resolve, so an observer can use the matrix one last
                // time.
                pMatrix->Notify(CMatrixDev::EVENT_REMOVE);
            } catch (...) {
                if (!pFirstError) pFirstError = std::current_exception();
            }
        }
        // A separate try block, so the matrix is released even when an observer of event 3 threw.
        try {
            rhMatrix.ReleaseTarget();
        } catch (...) {
            if (!pFirstError) pFirstError = std::current_exception();
        }
    }
    // Emptied before the rethrow, so the caller's vector holds no released entries when the
    // exception arrives.
    vecEntries.clear();
    if (pFirstError) std::rethrow_exception(pFirstError);
}

Korvane::CHandle<CMatrixDev> CMatrixManage::AddMatrix(const _tagMatrix& struMatrix)
{
    // Needs only the argument, so it runs before the lock is taken.
    if (IsBlank(struMatrix.szUserName) || IsBlank(struMatrix.szUserPwd) || IsBlank(struMatrix.szDeviceIP)) {
        SetErrorCode(ERROR_MODULE, ERROR_SUBMODULE, ERROR_MISSING_LOGIN_DATA);
        return Korvane::CHandle<CMatrixDev>();
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    for (const auto& rhMatrix : m_vecMatrix) {
        if (rhMatrix.Empty()) continue;
        // Takes the matrix's mutex while m_lock is held. This is the required order; code holding
        // a matrix's mutex must not call into the manager.
        const _tagMatrix struListed = rhMatrix->GetMatrixInfo();
        // Names that agree in their first 63 characters count as the same. Unlike serial numbers,
        // blank names are compared too, so a second unnamed matrix is refused.
        const bool bSameName = std::strncmp(struListed.szMatrixName, struMatrix.szMatrixName, NAME_COMPARE_LEN) == 0;
        // A blank serial number is no serial number: two matrices without one are not duplicates.
        const bool bSameSerial =
            !IsBlank(struMatrix.szIdentifier) &&
            std::strncmp(struListed.szIdentifier, struMatrix.szIdentifier, SERIAL_COMPARE_LEN) == 0;
        if (bSameName || bSameSerial) {
            SetErrorCode(ERROR_MODULE, ERROR_SUBMODULE, ERROR_DUPLICATE);
            return Korvane::CHandle<CMatrixDev>();
        }
    }
    // The constructor runs under the exclusive lock, and std::shared_mutex is not recursive, so
    // nothing it calls may look a matrix up through this manager.
    std::unique_ptr<CMatrixDev> pMatrix(new CMatrixDev(struMatrix));
    m_vecMatrix.emplace_back(pMatrix.get(), true);
    pMatrix.release();
    return m_vecMatrix.back();
}

bool CMatrixManage::AddMatrixByFields(const char* pszName, const char* pszAddress, uint16_t wPort, const char* pszUser,
                                      const char* pszPassword, const char* pszSerial)
{
    _tagMatrix struMatrix;
    // Fields not set below stay 0, including the key uLsh, so a matrix added this way is listed
    // under key 0.
    std::memset(&struMatrix, 0, sizeof(struMatrix));
    CopyToField(struMatrix.szMatrixName, OrEmpty(pszName));
    CopyToField(struMatrix.szDeviceIP, OrEmpty(pszAddress));
    CopyToField(struMatrix.szUserName, OrEmpty(pszUser));
    CopyToField(struMatrix.szUserPwd, OrEmpty(pszPassword));
    CopyToField(struMatrix.szIdentifier, OrEmpty(pszSerial));
    struMatrix.wPort = wPort;
    struMatrix.uMatrixType = 1;
    const bool bAdded = !AddMatrix(struMatrix).Empty();
    std::memset(struMatrix.szUserPwd, 0, sizeof(struMatrix.szUserPwd));
    return bAdded;
}

bool CMatrixManage::RemoveMatrix(int iKey)
{
    std::vector<Korvane::CRelinkableHandle<CMatrixDev>> vecRemoved;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        for (auto it = m_vecMatrix.begin(); it != m_vecMatrix.end(); ++it) {
            if (!it->Empty() && (*it)->GetMatrixLsh() == iKey) {
                // The handle is copied before the erase, so the link to the matrix survives until
                // ReleaseEntries. The erase invalidates the iterator, hence the break right after
                // it.
                vecRemoved.push_back(*it);
                m_vecMatrix.erase(it);
                break;
            }
        }
    }
    if (vecRemoved.empty()) return false;
    // The entry has left the list by now, so an observer of event 3 that searches for this matrix
    // no longer finds its entry. An observer's exception leaves this method after the matrix is
    // gone, in place of the true result.
    ReleaseEntries(vecRemoved, true);
    return true;
}

bool CMatrixManage::RemoveMatrixByHandle(const Korvane::CHandle<CMatrixDev>& hMatrix)
{
    if (hMatrix.Empty()) return false;
    return RemoveMatrix(hMatrix->GetMatrixLsh());
}

bool CMatrixManage::RemoveMatrixAt(int iIndex)
{
    std::vector<Korvane::CRelinkableHandle<CMatrixDev>> vecRemoved;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        // Checked under the same lock as the erase, so the index cannot go stale in between. With
        // three matrices, 2 is accepted and 3 is refused.
        if (!IsIndexValidLocked(iIndex)) {
            SetErrorCode(ERROR_MODULE, ERROR_SUBMODULE, ERROR_INDEX);
            return false;
        }
        vecRemoved.push_back(m_vecMatrix[static_cast<size_t>(iIndex)]);
        m_vecMatrix.erase(m_vecMatrix.begin() + iIndex);
    }
    ReleaseEntries(vecRemoved, true);
    return true;
}

bool CMatrixManage::FindMatrix(int iKey, Korvane::CHandle<CMatrixDev>& hMatrix) const
{
    // Without a match the caller's handle keeps its old value, whereas GetMatrixAt empties it for
    // a bad index. Test the result before using the handle.
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& rhMatrix : m_vecMatrix) {
        if (!rhMatrix.Empty() && rhMatrix->GetMatrixLsh() == iKey) {
            hMatrix = rhMatrix;
            return true;
        }
    }
    return false;
}

int CMatrixManage::FindIndex(const Korvane::CHandle<CMatrixDev>& hMatrix) const
{
    // The index describes the list only at this moment; an add, removal or reload by another
    // thread can make it wrong once the lock is released.
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (size_t i = 0; i < m_vecMatrix.size(); ++i)
        if (m_vecMatrix[i] == hMatrix) return static_cast<int>(i);
    return -1;
}

void CMatrixManage::GetMatrixAt(Korvane::CHandle<CMatrixDev>& hMatrix, int iIndex) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    if (IsIndexValidLocked(iIndex))
        hMatrix = m_vecMatrix[static_cast<size_t>(iIndex)];
    else
        hMatrix = Korvane::CHandle<CMatrixDev>();
}

int CMatrixManage::GetMatrixCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<int>(m_vecMatrix.size());
}

void CMatrixManage::GetAllMatrix(std::vector<Korvane::CHandle<CMatrixDev>>& vecMatrix) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    // Matrices added before the load are therefore not reported here, although GetMatrixCount
    // counts them.
    if (!m_bLoaded) return;
    vecMatrix.assign(m_vecMatrix.begin(), m_vecMatrix.end());
}

bool CMatrixManage::IsLoaded() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_bLoaded;
}

bool CMatrixManage::LoginAll()
{
    // A copy, so that a login's observers may change the list meanwhile.
    std::vector<Korvane::CHandle<CMatrixDev>> vecMatrix;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        vecMatrix.assign(m_vecMatrix.begin(), m_vecMatrix.end());
    }
    // Runs without m_lock, because each Login refreshes its big screens by looking the matrix up
    // through this manager. Handles emptied since the copy are skipped, and one failed login does
    // not stop the rest.
    for (const auto& hMatrix : vecMatrix)
        if (!hMatrix.Empty()) hMatrix->Login();
    return true;
}

bool CMatrixManage::IsIndexValid(int iIndex) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return IsIndexValidLocked(iIndex);
}

bool CMatrixManage::IsIndexValidLocked(int iIndex) const
{
    // The caller already holds m_lock, shared or exclusive. Methods that hold it must use this
    // form, since IsIndexValid would lock the same mutex a second time.
    return iIndex >= 0 && static_cast<size_t>(iIndex) < m_vecMatrix.size();
}
