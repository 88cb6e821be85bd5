/*
 * Runs one matrix's device session: it logs in through the Brontel SDK, caches the ability block
 * and tells observers of logins, logouts and record changes. Login, Logout and SetMatrixInfo
 * change state under m_mutex, release it and only then notify, so an observer can call back
 * without the mutex being held. The getters here take the same mutex and return copies. Stored
 * port and password errors are gates that make Login fail before the SDK is called. The ability
 * outlives a logout, so its getters keep answering.
 */
#include "devices/CMatrixDev.h"
#include "devices/LogCategory.h"

#include "devices/CBigScreenMgr_Matrix.h"

#include <Brontel.h>

#include <QtGlobal>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A fixed field as a terminated text, whatever the record holds.
template <size_t N>
struct CFieldText {
    explicit CFieldText(const char (&field)[N])
    {
        // All N bytes are copied and the terminator goes into the extra byte, so a field filled to
        // its last character keeps that character.
        std::memcpy(szText, field, N);
        szText[N] = '\0';
    }
    ~CFieldText() { std::memset(szText, 0, sizeof(szText)); }
    char szText[N + 1];
};

}  // namespace

CMatrixDev::CMatrixDev(const _tagMatrix& struMatrix) : m_pBigScreenMgr(nullptr), m_struMatrix(struMatrix), m_iUserID(-1)
{
    // Held by the unique_ptr until Init has returned: if Init throws, the destructor of this
    // half-built object does not run and could not delete the manager.
    std::unique_ptr<CBigScreenMgr_Matrix> pBigScreenMgr(new CBigScreenMgr_Matrix);
    pBigScreenMgr->Init(m_struMatrix.uLsh);
    m_pBigScreenMgr = pBigScreenMgr.release();
}

CMatrixDev::~CMatrixDev()
{
    try {
        // Runs before the big-screen manager is deleted, so observers of event 2 can still reach
        // it through GetBigScreenMgr.
        Logout();
    } catch (...) {
        // An observer threw while being told of the logout; the matrix goes all the same.
    }
    delete m_pBigScreenMgr;
    m_pBigScreenMgr = nullptr;
}

bool CMatrixDev::Login()
{
    // Lock order: a manager's lock before a matrix's mutex. The big-screen refresh looks the
    // matrix up through the manager, so it and the notifications run with the mutex released.
    bool bLoggedIn = false;
    {
        Vekt_Guard guard(&m_mutex);
        // An existing login returns at once, without an event or another refresh.
        if (m_iUserID >= 0) return true;
        if (!m_strPortError.empty()) {
            // Another port than the stored one would reach another service, or another device.
            SetErrorCode(ERROR_MODULE, ERROR_SUBMODULE, ERROR_PORT_INVALID);
            qCWarning(lcDevices, "[Vistrel][MatrixDev]Login of matrix '%s' not tried: %s",
                      CFieldText<sizeof(m_struMatrix.szMatrixName)>(m_struMatrix.szMatrixName).szText,
                      m_strPortError.c_str());
        } else if (!m_strPasswordError.empty()) {
            // A login without the password would only be refused, or count against the account.
            SetErrorCode(ERROR_MODULE, ERROR_SUBMODULE, ERROR_PASSWORD_UNREADABLE);
            qCWarning(lcDevices, "[Vistrel][MatrixDev]Login of matrix '%s' not tried: %s",
                      CFieldText<sizeof(m_struMatrix.szMatrixName)>(m_struMatrix.szMatrixName).szText,
                      m_strPasswordError.c_str());
        } else {
            bLoggedIn = LoginLocked();
        }
    }
    if (!bLoggedIn) {
        Notify(EVENT_LOGIN_FAILED);
        return false;
    }
    // The login counts as successful whatever the refresh returns; a failed refresh only skips the
    // state update.
    if (m_pBigScreenMgr->RefreshFromDevice()) m_pBigScreenMgr->UpdateBigScreenState();
    Notify(EVENT_LOGIN);
    return true;
}

bool CMatrixDev::LoginLocked()
{
    BRONTEL_DEVICE_INFO struDeviceInfo;
    std::memset(&struDeviceInfo, 0, sizeof(struDeviceInfo));
    int iUserID = -1;
    {
        const CFieldText<sizeof(m_struMatrix.szDeviceIP)> address(m_struMatrix.szDeviceIP);
        const CFieldText<sizeof(m_struMatrix.szUserName)> user(m_struMatrix.szUserName);
        const CFieldText<sizeof(m_struMatrix.szUserPwd)> password(m_struMatrix.szUserPwd);
        iUserID = BRONTEL_Login_V30(address.szText, m_struMatrix.wPort, user.szText, password.szText, &struDeviceInfo);
        if (iUserID < 0) {
            // Read straight after the failed login and kept as the error value under sub-module 1,
            // which sets it apart from the two stored-data errors of sub-module 0.
            const unsigned int uError = BRONTEL_GetLastError();
            const char* pszText = BRONTEL_GetErrorMsg(nullptr);
            SetErrorCode(ERROR_MODULE, ERROR_SUBMODULE_LOGIN, static_cast<int>(uError));
            qCDebug(lcDevices, "[Vistrel][MatrixDev]Login %s:%u failed, lastError:%u %s", address.szText,
                    static_cast<unsigned>(m_struMatrix.wPort), uError, pszText ? pszText : "");
        }
    }
    if (iUserID < 0) return false;
    // Stored only on success, so a failed login leaves -1 and IsLoggedIn stays false.
    m_iUserID = iUserID;
    // Read once, at the first successful login; a failed read is tried again at the next one.
    if (m_ability.IsEmpty()) {
        // A failed read leaves the ability empty without failing the login. The full buffer length
        // is always passed on, so only the size word can make Assign call the block malformed.
        std::vector<char> vecAbility(CMatrixAbility::ABILITY_SIZE, 0);
        if (BRONTEL_GetDeviceAbility(m_iUserID, BRONTEL_ABILITY_MATRIX, nullptr, 0, vecAbility.data(),
                                     CMatrixAbility::ABILITY_SIZE))
            m_ability.Assign(vecAbility.data(), vecAbility.size());
    }
    return true;
}

bool CMatrixDev::Logout()
{
    {
        Vekt_Guard guard(&m_mutex);
        if (m_iUserID >= 0) {
            BRONTEL_Logout_V30(m_iUserID);
            // Reset before the event goes out, so observers already see the matrix as logged out.
            // The event is sent even when there was no login to end.
            m_iUserID = -1;
        }
    }
    Notify(EVENT_LOGOUT);
    return true;
}

bool CMatrixDev::IsLoggedIn() const
{
    Vekt_Guard guard(&m_mutex);
    return m_iUserID >= 0;
}

int CMatrixDev::GetUserID() const
{
    // The id is a snapshot: another thread may log out as soon as the mutex is released.
    Vekt_Guard guard(&m_mutex);
    return m_iUserID;
}

_tagMatrix CMatrixDev::GetMatrixInfo() const
{
    Vekt_Guard guard(&m_mutex);
    return m_struMatrix;
}

int CMatrixDev::GetMatrixLsh() const
{
    Vekt_Guard guard(&m_mutex);
    return m_struMatrix.uLsh;
}

void CMatrixDev::SetMatrixInfo(const _tagMatrix& struMatrix)
{
    {
        Vekt_Guard guard(&m_mutex);
        m_struMatrix = struMatrix;
        // A record with an empty password keeps the earlier error, so Login stays blocked; the
        // port follows the same rule with 0. A current login and the ability are left untouched.
        if (m_struMatrix.szUserPwd[0] != '\0') m_strPasswordError.clear();
        if (m_struMatrix.wPort != 0) m_strPortError.clear();
    }
    Notify(EVENT_INFO_CHANGED);
}

void CMatrixDev::SetPasswordUnreadable(const std::string& strError)
{
    // Affects later logins only; a login that already exists goes on.
    Vekt_Guard guard(&m_mutex);
    m_strPasswordError = strError;
}

std::string CMatrixDev::GetPasswordError() const
{
    Vekt_Guard guard(&m_mutex);
    return m_strPasswordError;
}

void CMatrixDev::SetStoredPortError(const std::string& strError)
{
    Vekt_Guard guard(&m_mutex);
    m_strPortError = strError;
}

std::string CMatrixDev::GetStoredPortError() const
{
    Vekt_Guard guard(&m_mutex);
    return m_strPortError;
}

int CMatrixDev::GetScreenCount() const
{
    // This and the other ability getters give 0 until an ability has been read.
    Vekt_Guard guard(&m_mutex);
    return m_ability.GetScreenCount();
}

int CMatrixDev::GetAbilityByte17() const
{
    Vekt_Guard guard(&m_mutex);
    return m_ability.GetValue17();
}

int CMatrixDev::GetAbilityByte20() const
{
    Vekt_Guard guard(&m_mutex);
    return m_ability.GetValue20();
}

int CMatrixDev::GetAbilityByte24987() const
{
    Vekt_Guard guard(&m_mutex);
    return m_ability.GetReserveResources();
}

int CMatrixDev::GetSlotFirstOutputNo(int iSlot) const
{
    Vekt_Guard guard(&m_mutex);
    return m_ability.GetSlotFirstOutputNo(iSlot);
}
