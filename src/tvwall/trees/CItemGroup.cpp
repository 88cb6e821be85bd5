/*
 * Builds a read-only row that carries a group ID, with the group icon and its kind code under
 * KindRole.
 */
#include "tvwall/trees/CItemGroup.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemGroup::CItemGroup(int iGroupID) : m_iGroupID(iGroupID)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Group());
}

CItemGroup::~CItemGroup() = default;
