/*
 * Builds a read-only row that holds a decoder handle, with the group icon and its kind code under
 * KindRole.
 */
#include "tvwall/trees/CItemGroup_Decoder.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemGroup_Decoder::CItemGroup_Decoder(const HDecoder& hDecoder) : m_hDecoder(hDecoder)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Group());
}

CItemGroup_Decoder::~CItemGroup_Decoder() = default;
