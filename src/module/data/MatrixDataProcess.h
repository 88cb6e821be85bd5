// Table TMatrix of "ResourceSys.db": the video matrices of a domain.
#pragma once

#include <cstdint>
#include <vector>

// No constructor: whoever fills one zero-fills it first.
struct _tagMatrix {
    int32_t uGlobNum;
    int32_t uLocalNum;
    int32_t uLsh;
    int32_t uLshDom;  // domain
    char szMatrixName[64];
    char szUserName[64];
    char szUserPwd[64];  // clear in memory; protected in the table
    char szDeviceIP[64];
    char szGateWay[64];
    char szIdentifier[256];  // serial number
    uint16_t wPort;
    int32_t uGuardState;
    int32_t uMatrixType;
};

namespace MatrixDataProcess {

// Opens "Ardel.db" as well, then reads the matrices of the domain in table order.
bool GetMatricesOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh);
// False, with an all-zero record, when there is no such matrix.
bool GetMatrix(_tagMatrix& matrix, int32_t lsh);
bool AddMatrix(_tagMatrix& matrix);
void UpdateMatrix(const _tagMatrix& matrix);
bool DeleteMatrix(int32_t lsh);
bool DeleteMatricesOfDomain(int32_t domainLsh);
void DeleteAllMatrices();

}  // namespace MatrixDataProcess
