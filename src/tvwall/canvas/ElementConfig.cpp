/*
 * Keeps a layout's items in the order added, with index checks on reading and removal.
 */
#include "tvwall/canvas/ElementConfig.h"

void ElementConfig::AddItem(const ElementItem& item)
{
    m_vecItems.push_back(item);
}

const ElementItem* ElementConfig::GetItem(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetItemCount()) return nullptr;
    // The pointer refers into the vector, so adding or removing items may invalidate it.
    return &m_vecItems[static_cast<size_t>(iIndex)];
}

int ElementConfig::GetItemCount() const
{
    return static_cast<int>(m_vecItems.size());
}

void ElementConfig::RemoveItem(int iIndex)
{
    if (iIndex < 0 || iIndex >= GetItemCount()) return;
    m_vecItems.erase(m_vecItems.begin() + iIndex);
}

void ElementConfig::RemoveAllItems()
{
    m_vecItems.clear();
}
