/*
 * Builds stream rows in two ways: from nothing, with kind and flags set here, or as a copy of a
 * prototype that already carries both.
 */
#include "tvwall/trees/CItemStream.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

CItemStream::CItemStream(int iStreamID, int iStreamIndex) : m_iStreamID(iStreamID), m_iStreamIndex(iStreamIndex)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
}

CItemStream::CItemStream(const CItemStream& prototype, int iStreamID, int iStreamIndex)
    : QStandardItem(prototype), m_iStreamID(iStreamID), m_iStreamIndex(iStreamIndex)
{
}

CItemStream::~CItemStream() = default;
