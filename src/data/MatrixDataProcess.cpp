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

void ReadRow(const CSQLite3Recordset& rs, _tagMatrix& record)
{
    std::memset(&record, 0, sizeof(record));
    record.uLsh = rs.GetIntField(0);
    record.uLshDom = rs.GetIntField(1);
    record.uGlobNum = rs.GetIntField(2);
    record.uLocalNum = rs.GetIntField(3);
    CopyToField(record.szMatrixName, rs.GetStringField(4));
    CopyToField(record.szUserName, rs.GetStringField(5));
    CopyToField(record.szUserPwd, CSecretStore::GetInstance()->Reveal(rs.GetStringField(6)));
    CopyToField(record.szDeviceIP, rs.GetStringField(7));
    CopyToField(record.szGateWay, rs.GetStringField(8));
    record.wPort = static_cast<uint16_t>(rs.GetIntField(9));
    CopyToField(record.szIdentifier, rs.GetStringField(10));
    record.uMatrixType = rs.GetIntField(11);
    record.uGuardState = rs.GetIntField(12);
}

CSQLite3Params RowValues(const _tagMatrix& matrix)
{
    return {matrix.uLshDom,
            matrix.uGlobNum,
            matrix.uLocalNum,
            FieldText(matrix.szMatrixName),
            FieldText(matrix.szUserName),
            CSecretStore::GetInstance()->Protect(FieldText(matrix.szUserPwd)),
            FieldText(matrix.szDeviceIP),
            FieldText(matrix.szGateWay),
            matrix.wPort,
            FieldText(matrix.szIdentifier),
            matrix.uMatrixType,
            matrix.uGuardState};
}

}  // namespace

bool GetMatricesOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh)
{
    return DBGuarded([&] {
        GetArdelDB();
        matrices.clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TMatrix WHERE Lsh_Dom = ?;", {domainLsh}, rs);
        while (!rs.IsEOF()) {
            _tagMatrix record;
            ReadRow(rs, record);
            matrices.push_back(record);
            rs.MoveNext();
        }
        return true;
    });
}

bool GetMatrix(_tagMatrix& matrix, int32_t lsh)
{
    std::memset(&matrix, 0, sizeof(matrix));
    return DBGuarded([&] {
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TMatrix WHERE Lsh = ?;", {lsh}, rs);
        if (rs.IsEOF()) return false;
        _tagMatrix record;
        ReadRow(rs, record);
        matrix = record;
        return true;
    });
}

bool AddMatrix(_tagMatrix& matrix)
{
    return DBGuarded([&] {
        const CSQLite3Params values = RowValues(matrix);
        Vekt_Guard guard(&TableLock(TABLE_LOCK_MATRIX));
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
        CSQLite3Params values = RowValues(matrix);
        values.push_back(matrix.uLsh);
        DBExecute(GetResourceSysDB(),
                  "UPDATE TMatrix SET Lsh_Dom = ?, GlobNum = ?, LocalNum = ?, MatrixName = ?, UserName = ?, "
                  "UserPwd = ?, DeviceIP = ?, GateWay = ?, Port = ?, Identifier = ?, MatrixType = ?, GuardState = ? "
                  "WHERE Lsh = ?;",
                  values);
    });
}

bool DeleteMatrix(int32_t lsh)
{
    return DBGuarded([&] {
        DBExecute(GetResourceSysDB(), "DELETE FROM TMatrix WHERE Lsh = ?;", {lsh});
        return true;
    });
}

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
