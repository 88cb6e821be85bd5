// Table TMatrix of "ResourceSys.db": the video matrices of a domain.
#pragma once

#include "data/_tagMatrix.h"
#include "foundation/db/tagUnreadablePassword.h"

#include <cstdint>
#include <vector>

namespace MatrixDataProcess {

// Opens "Ardel.db" as well, then reads the matrices of the domain in table order. A stored
// password that cannot be read raises CError naming the row and the key file. A stored port
// outside 1-65535 reads as port 0.
bool GetMatricesOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh);
// The same, but a row whose stored password cannot be read is returned with an empty password
// and reported in `unreadable` (cleared first); UpdateMatrix of such a record keeps the stored value.
bool GetMatricesOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh,
                         std::vector<Korvane::tagUnreadablePassword>& unreadable);
// The same, and each row whose stored port is outside 1-65535 is reported in `badPorts` (cleared
// first; CError code 4 naming the row and the value), with port 0 in its record.
bool GetMatricesOfDomain(std::vector<_tagMatrix>& matrices, int32_t domainLsh,
                         std::vector<Korvane::tagUnreadablePassword>& unreadable,
                         std::vector<Korvane::tagUnreadablePassword>& badPorts);
// False, with an all-zero record, when there is no such matrix.
bool GetMatrix(_tagMatrix& matrix, int32_t lsh);
bool GetMatrix(_tagMatrix& matrix, int32_t lsh, std::vector<Korvane::tagUnreadablePassword>& unreadable);
// As the first, and a stored port outside 1-65535 is reported in `badPorts` (cleared first).
bool GetMatrixCheckingPort(_tagMatrix& matrix, int32_t lsh, std::vector<Korvane::tagUnreadablePassword>& badPorts);
bool AddMatrix(_tagMatrix& matrix);
// An empty password keeps a stored one that cannot be read.
void UpdateMatrix(const _tagMatrix& matrix);
bool DeleteMatrix(int32_t lsh);
bool DeleteMatricesOfDomain(int32_t domainLsh);
void DeleteAllMatrices();

}  // namespace MatrixDataProcess
