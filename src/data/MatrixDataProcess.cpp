/*
 * Reads and writes the matrix rows, alone or by domain. The readers funnel into ReadOfDomain and
 * ReadOne, which fill records through ReadRow, and their optional lists collect unreadable
 * passwords and bad ports. RowValues gives both writers one order of values, while each of them
 * prepares the password in its own way. Only AddMatrix takes the table lock, since it reads back
 * the key of the row it has just added.
 */
#include "data/MatrixDataProcess.h"

#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <cstring>

using namespace Korvane;

namespace MatrixDataProcess {

namespace {

// Fields are taken by position from SELECT *, so the column order of TMatrix matters. A null
// `unreadable` makes a password that cannot be read raise an error; a null `badPorts` leaves a
// port out of range as 0 without a report.
void ReadRow(const CSQLite3Recordset& rs, _tagMatrix& record, std::vector<tagUnreadablePassword>* unreadable,
             std::vector<tagUnreadablePassword>* badPorts)
{
    // Clears the whole record, so that fields without a column hold zero and not stack contents.
    // This works only while _tagMatrix stays a plain structure with no members such as
    // std::string.
    std::memset(&record, 0, sizeof(record));
    record.uLsh = rs.GetIntField(0);
    record.uLshDom = rs.GetIntField(1);
    record.uGlobNum = rs.GetIntField(2);
    record.uLocalNum = rs.GetIntField(3);
    CopyToField(record.szMatrixName, rs.GetStringField(4));
    CopyToField(record.szUserName, rs.GetStringField(5));
    CopyToField(record.szUserPwd,
                CSecretStore::GetInstance()->RevealRow(rs.GetStringField(6), "TMatrix", record.uLsh, unreadable));
    CopyToField(record.szDeviceIP, rs.GetStringField(7));
    CopyToField(record.szGateWay, rs.GetStringField(8));
    record.wPort = DBStoredPort(rs, 9, "TMatrix", record.uLsh, badPorts);
    CopyToField(record.szIdentifier, rs.GetStringField(10));
    record.uMatrixType = rs.GetIntField(11);
    record.uGuardState = rs.GetIntField(12);
}

// The row's values; `password` is the value to store.
CSQLite3Params RowValues(const _tagMatrix& matrix, const std::string& password)
{
    // These 12 values follow the column order of both the INSERT and the UPDATE; moving one means
    // changing both statements. The key is left out, because an INSERT does not have it yet.
    return {matrix.uLshDom,
            matrix.uGlobNum,
            matrix.uLocalNum,
            FieldText(matrix.szMatrixName),
            FieldText(matrix.szUserName),
            password,
            FieldText(matrix.szDeviceIP),
            FieldText(matrix.szGateWay),
            matrix.wPort,
            FieldText(matrix.szIdentifier),
            matrix.uMatrixType,
            matrix.uGuardState};
}

// A domain without matrices gives an empty vector and true, so the result does not tell whether
// there were any. An error midway leaves the rows read so far.
bool ReadOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh, std::vector<tagUnreadablePassword>* unreadable,
                  std::vector<tagUnreadablePassword>* badPorts = nullptr)
{
    return DBGuarded([&] {
        GetArdelDB();
        matrices.clear();
        if (unreadable) unreadable->clear();
        if (badPorts) badPorts->clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TMatrix WHERE Lsh_Dom = ?;", {domainLsh}, rs);
        while (!rs.IsEOF()) {
            _tagMatrix record;
            ReadRow(rs, record, unreadable, badPorts);
            matrices.push_back(record);
            rs.MoveNext();
        }
        return true;
    });
}

bool ReadOne(_tagMatrix& matrix, int32_t lsh, std::vector<tagUnreadablePassword>* unreadable,
             std::vector<tagUnreadablePassword>* badPorts = nullptr)
{
    // Zeroed before the query, so a missing row or an error leaves an empty record and not the
    // caller's old data. `lsh` is a copy, so passing the key held in this same record still works.
    std::memset(&matrix, 0, sizeof(matrix));
    return DBGuarded([&] {
        if (unreadable) unreadable->clear();
        if (badPorts) badPorts->clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TMatrix WHERE Lsh = ?;", {lsh}, rs);
        // The lists are already empty here, so false comes without a report about an earlier row.
        if (rs.IsEOF()) return false;
        _tagMatrix record;
        ReadRow(rs, record, unreadable, badPorts);
        matrix = record;
        return true;
    });
}

}  // namespace

bool GetMatricesOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh)
{
    return ReadOfDomain(matrices, domainLsh, nullptr);
}

bool GetMatricesOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh,
                         std::vector<tagUnreadablePassword>& unreadable)
{
    return ReadOfDomain(matrices, domainLsh, &unreadable);
}

bool GetMatricesOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh,
                         std::vector<tagUnreadablePassword>& unreadable, std::vector<tagUnreadablePassword>& badPorts)
{
    return ReadOfDomain(matrices, domainLsh, &unreadable, &badPorts);
}

bool GetMatrix(_tagMatrix& matrix, int32_t lsh)
{
    return ReadOne(matrix, lsh, nullptr);
}

bool GetMatrix(_tagMatrix& matrix, int32_t lsh, std::vector<tagUnreadablePassword>& unreadable)
{
    return ReadOne(matrix, lsh, &unreadable);
}

// An unreadable password still raises an error here, since no list is passed for it. The port list
// lets the caller tell why `wPort` came back as 0.
bool GetMatrixCheckingPort(_tagMatrix& matrix, int32_t lsh, std::vector<tagUnreadablePassword>& badPorts)
{
    return ReadOne(matrix, lsh, nullptr, &badPorts);
}

bool AddMatrix(_tagMatrix& matrix)
{
    return DBGuarded([&] {
        // The values, including the protected password, are built before the lock is taken, to
        // keep it short.
        const CSQLite3Params values =
            RowValues(matrix, CSecretStore::GetInstance()->Protect(FieldText(matrix.szUserPwd)));
        Vekt_Guard guard(&TableLock(TABLE_LOCK_MATRIX));
        // The highest Lsh is taken as the new key, so the lock must cover the INSERT and this
        // SELECT together; a row added between them would give this record another matrix's key.
        matrix.uLsh = DBInsert(GetResourceSysDB(),
                               "INSERT INTO TMatrix (Lsh_Dom, GlobNum, LocalNum, MatrixName, UserName, UserPwd, "
                               "DeviceIP, GateWay, Port, Identifier, MatrixType, GuardState) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                               values, "SELECT MAX(Lsh ) FROM TMatrix; ");
        return true;
    });
}

void UpdateMatrix(const _tagMatrix& matrix)
{
    DBGuarded([&] {
        // The key and the column names let the call look up what the row holds now before it
        // settles which password value is written back.
        CSQLite3Params values = RowValues(matrix, DBPasswordToStore(GetResourceSysDB(), "TMatrix", "Lsh", "UserPwd",
                                                                    matrix.uLsh, FieldText(matrix.szUserPwd)));
        // The key becomes the 13th value, for the WHERE after the 12 columns. The port is written
        // as given, 0 included.
        values.push_back(matrix.uLsh);
        DBExecute(GetResourceSysDB(),
                  "UPDATE TMatrix SET Lsh_Dom = ?, GlobNum = ?, LocalNum = ?, MatrixName = ?, UserName = ?, "
                  "UserPwd = ?, DeviceIP = ?, GateWay = ?, Port = ?, Identifier = ?, MatrixType = ?, GuardState = ? "
                  "WHERE Lsh = ?;",
                  values);
    });
}

// True also when no row had this key. The statement names TMatrix alone, so a decoder's Lsh_Matrix
// is not changed by it.
bool DeleteMatrix(int32_t lsh)
{
    return DBGuarded([&] {
        DBExecute(GetResourceSysDB(), "DELETE FROM TMatrix WHERE Lsh = ?;", {lsh});
        return true;
    });
}

// Matches on the domain key, so one call can remove many rows or none, with true in both cases.
bool DeleteMatricesOfDomain(int32_t domainLsh)
{
    return DBGuarded([&] {
        DBExecute(GetResourceSysDB(), "DELETE FROM TMatrix WHERE Lsh_Dom = ?;", {domainLsh});
        return true;
    });
}

void DeleteAllMatrices()
{
    DBGuarded([&] { DBExecute(GetResourceSysDB(), "DELETE FROM TMatrix;"); });
}

}  // namespace MatrixDataProcess
