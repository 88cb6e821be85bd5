// One video matrix: its stored record (a TMatrix row), its login, the ability read at the first
// successful login and the manager of the big screens joined on it.
#pragma once

#include "data/MatrixDataProcess.h"
#include "devices/CMatrixAbility.h"
#include "devices/CObservableMatrix.h"
#include "foundation/CBaseErrorCode.h"

#include <Vekt.h>

#include <cstdint>
#include <string>

class CBigScreenMgr_Matrix;

class CMatrixDev : public CObservableMatrix, public Korvane::CBaseErrorCode {
public:
    // Events read with GetNotifyType.
    enum {
        EVENT_LOGIN = 1,         // after a successful login, once the big screens were refreshed
        EVENT_LOGOUT = 2,        // after every logout
        EVENT_REMOVE = 3,        // by the manager, just before the matrix goes
        EVENT_LOGIN_FAILED = 4,  // after a failed login
        EVENT_INFO_CHANGED = 5,  // after SetMatrixInfo
    };
    // Error values: module 2, sub-module 1, the device SDK's last error after a failed login;
    // sub-module 0, ERROR_PASSWORD_UNREADABLE when the stored password cannot be read,
    // ERROR_PORT_INVALID when the stored port is outside 1-65535.
    enum {
        ERROR_MODULE = 2,
        ERROR_SUBMODULE_LOGIN = 1,
        ERROR_SUBMODULE = 0,
        ERROR_PASSWORD_UNREADABLE = 0x30104,
        ERROR_PORT_INVALID = 0x30105,
    };

    // Not logged in, zero ability; the big-screen manager loads the matrix's stored big screens.
    explicit CMatrixDev(const _tagMatrix& struMatrix);
    CMatrixDev(const CMatrixDev&) = delete;
    CMatrixDev& operator=(const CMatrixDev&) = delete;
    // Logs out, then deletes the big-screen manager.
    ~CMatrixDev() override;

    // True when already logged in. Reads the ability at the first successful login, refreshes the
    // big screens from the device, then sends event 1; a failure keeps the SDK's error and sends 4.
    // The refresh and every event run without the matrix's mutex: a manager's lock comes first.
    bool Login();
    // Ends the login when there is one, then sends event 2; true.
    bool Logout();
    bool IsLoggedIn() const;
    // The login id, -1 when logged out.
    int GetUserID() const;

    // A copy of the record.
    _tagMatrix GetMatrixInfo() const;
    int GetMatrixLsh() const;
    // Replaces the whole record (no row is written) and sends event 5. A record with a password
    // makes an unreadable stored one forgotten.
    void SetMatrixInfo(const _tagMatrix& struMatrix);
    // The stored password could not be read (the text names the row and the key file): every
    // login fails with event 4 and ERROR_PASSWORD_UNREADABLE, no login is tried.
    void SetPasswordUnreadable(const std::string& strError);
    // Empty while the password is known.
    std::string GetPasswordError() const;
    // The stored port is outside 1-65535 (the text names the row and the value): every login
    // fails with event 4 and ERROR_PORT_INVALID, no login is tried, until SetMatrixInfo gives a port.
    void SetStoredPortError(const std::string& strError);
    // Empty while the port is usable.
    std::string GetStoredPortError() const;

    int GetScreenCount() const;
    int GetAbilityByte17() const;
    int GetAbilityByte20() const;
    // 0: the wall control first reserves free decode resources when it joins a big screen.
    int GetAbilityByte24987() const;
    // Output number of the first output of the board in that slot, 0 when there is none.
    int GetSlotFirstOutputNo(int iSlot) const;

    CBigScreenMgr_Matrix* GetBigScreenMgr() const { return m_pBigScreenMgr; }

private:
    // The device login and the first ability read; the caller holds the mutex.
    bool LoginLocked();

    CBigScreenMgr_Matrix* m_pBigScreenMgr;
    _tagMatrix m_struMatrix;
    int32_t m_iUserID;
    mutable Vekt_Mutex m_mutex;  // record, login id and ability; re-entrant for its holder
    CMatrixAbility m_ability;
    std::string m_strPasswordError;
    std::string m_strPortError;
};
