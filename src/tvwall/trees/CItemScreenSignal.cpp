/*
 * Makes a signal row that cannot be edited, carries its kind under KindRole and starts with the
 * on-line camera picture.
 */
#include "tvwall/trees/CItemScreenSignal.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemScreenSignal::CItemScreenSignal(int iSignalIndex, int iScreenCtrlID)
    : m_iSignalIndex(iSignalIndex), m_iScreenCtrlID(iScreenCtrlID)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Online());
}

CItemScreenSignal::~CItemScreenSignal() = default;
