/*
 * Builds a read-only row that holds a screen controller handle, with the group icon and its own
 * kind code under KindRole.
 */
#include "tvwall/trees/CItemGroup_Screen.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemGroup_Screen::CItemGroup_Screen(const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl)
    : m_hScreenCtrl(hScreenCtrl)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Group());
}

CItemGroup_Screen::~CItemGroup_Screen() = default;
