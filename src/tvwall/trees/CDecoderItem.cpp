/*
 * Holds a decoder handle in a tree row that can be neither edited nor dragged, and stores the kind
 * code under KindRole for code that sees only the model.
 */
#include "tvwall/trees/CDecoderItem.h"

#include "widgets/ItemRoles.h"

CDecoderItem::CDecoderItem(const HDecoder& hDecoder) : m_hDecoder(hDecoder)
{
    Q_ASSERT_X(!hDecoder.Empty(), "CDecoderItem", "!hDecoder.Empty()");
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setDragEnabled(false);
}

CDecoderItem::~CDecoderItem() = default;
