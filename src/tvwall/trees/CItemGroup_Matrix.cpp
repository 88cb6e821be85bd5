/*
 * Builds a read-only row that holds a matrix handle, with the group icon and its own kind code
 * under KindRole.
 */
#include "tvwall/trees/CItemGroup_Matrix.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemGroup_Matrix::CItemGroup_Matrix(const Korvane::CHandle<CMatrixDev>& hMatrix) : m_hMatrix(hMatrix)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Group());
}

CItemGroup_Matrix::~CItemGroup_Matrix() = default;
