// The process-wide list of the matrices of the local domain (domain 0): loaded once from
// TMatrix, logged in together, found by key, index or handle, added and removed.
#pragma once

#include "devices/CMatrixDev.h"
#include "foundation/CBaseErrorCode.h"
#include "foundation/CSingleton.h"
#include "foundation/patterns/CRelinkableHandle.h"

#include <cstdint>
#include <shared_mutex>
#include <vector>

class CMatrixManage : public Korvane::CSingleton<CMatrixManage>, public Korvane::CBaseErrorCode {
public:
    // Error values: module 2, sub-module 0.
    enum {
        ERROR_MODULE = 2,
        ERROR_SUBMODULE = 0,
        ERROR_MISSING_LOGIN_DATA = 0x10104,  // empty user name, password or address
        ERROR_DUPLICATE = 0x10105,           // name or serial number of a listed matrix
        ERROR_INDEX = 0x10108,               // list index outside the list
    };
    enum { NAME_COMPARE_LEN = 63, SERIAL_COMPARE_LEN = 255 };
    // The domain whose matrices are loaded.
    enum { LOCAL_DOMAIN = 0 };

    // When not yet loaded: replaces the list by the TMatrix rows of domain 0, in table order,
    // none logged in. Nothing when already loaded. True.
    bool LoadAll();
    // Empties every handle and deletes every matrix, then forgets the list; the next LoadAll
    // reads the table again.
    void Clear();

    // Appends a matrix built from the record (no row is written). An empty handle, with the error
    // value set, for an empty user name, password or address (0x10104) or for the name (63
    // characters) or the serial number (255) of a listed matrix (0x10105).
    Korvane::CHandle<CMatrixDev> AddMatrix(const _tagMatrix& struMatrix);
    // AddMatrix of a record with those values (texts cut to the fields, numbers 0, type 1).
    bool AddMatrixByFields(const char* pszName, const char* pszAddress, uint16_t wPort, const char* pszUser,
                           const char* pszPassword, const char* pszSerial);

    // The first matrix with that key: event 3, out of the list, every handle emptied, deleted.
    // False when none (no error value is set).
    bool RemoveMatrix(int iKey);
    bool RemoveMatrixByHandle(const Korvane::CHandle<CMatrixDev>& hMatrix);
    // 0x10108 and false for an index outside the list.
    bool RemoveMatrixAt(int iIndex);

    bool FindMatrix(int iKey, Korvane::CHandle<CMatrixDev>& hMatrix) const;
    // List index of the entry sharing the handle's link, -1 when none.
    int FindIndex(const Korvane::CHandle<CMatrixDev>& hMatrix) const;
    // An empty handle for an index outside the list.
    void GetMatrixAt(Korvane::CHandle<CMatrixDev>& hMatrix, int iIndex) const;
    int GetMatrixCount() const;
    // Once loaded: every handle, in list order; before, the vector is left as it is.
    void GetAllMatrix(std::vector<Korvane::CHandle<CMatrixDev>>& vecMatrix) const;
    bool IsLoaded() const;

    // Logs every matrix in, in list order; results are not looked at. True.
    bool LoginAll();

    bool IsIndexValid(int iIndex) const;

private:
    friend class Korvane::CSingleton<CMatrixManage>;

    CMatrixManage();
    ~CMatrixManage();

    // Empties the handles and deletes the matrices of entries already out of the list.
    static void ReleaseEntries(std::vector<Korvane::CRelinkableHandle<CMatrixDev>>& vecEntries, bool bNotifyRemove);
    bool IsIndexValidLocked(int iIndex) const;

    bool m_bLoaded;
    std::vector<Korvane::CRelinkableHandle<CMatrixDev>> m_vecMatrix;
    mutable std::shared_mutex m_lock;
};
