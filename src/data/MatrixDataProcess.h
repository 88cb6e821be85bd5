// Table TMatrix of "ResourceSys.db": the video matrices of a domain.
#pragma once

#include "data/_tagMatrix.h"

#include <cstdint>
#include <vector>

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
