/*
 * Builds a read-only row that carries a matrix big screen's ID; its kind code tells it from a
 * decoder's big screen, which has the same icon.
 */
#include "tvwall/trees/CItemMatrixBigScreen.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemMatrixBigScreen::CItemMatrixBigScreen(int iBigScreenID) : m_iBigScreenID(iBigScreenID)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Online());
}

CItemMatrixBigScreen::~CItemMatrixBigScreen() = default;
