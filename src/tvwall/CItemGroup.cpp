/*
 * A read-only tree row for one group, tagged with its kind, number and icon.
 */
#include "tvwall/CItemGroup.h"

#include "tvwall/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemGroup::CItemGroup(int iGroupID) : m_iGroupID(iGroupID)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Group());
}

CItemGroup::~CItemGroup() = default;
