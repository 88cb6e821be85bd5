/*
 * Builds a read-only row that carries a big screen's ID, with its kind code stored under KindRole;
 * no text is set here.
 */
#include "tvwall/trees/CItemDecoderBigScreen.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemDecoderBigScreen::CItemDecoderBigScreen(int iBigScreenID) : m_iBigScreenID(iBigScreenID)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Online());
}

CItemDecoderBigScreen::~CItemDecoderBigScreen() = default;
