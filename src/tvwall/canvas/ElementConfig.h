// One named split layout of the template: its items in document order and its stretch lists.
#pragma once

#include "tvwall/canvas/ElementItem.h"

#include <QString>

#include <vector>

class ElementConfig {
public:
    QString Name;           // grid size and window count, as "4x4-10"
    int Type = -1;          // read, not used
    QString RowStretch;     // comma-separated, as read
    QString ColumnStretch;  // comma-separated, as read

    void AddItem(const ElementItem& item);
    // Null when the index is negative or not below the count.
    const ElementItem* GetItem(int iIndex) const;
    int GetItemCount() const;
    // Nothing when the index is out of range.
    void RemoveItem(int iIndex);
    void RemoveAllItems();

private:
    std::vector<ElementItem> m_vecItems;
};
