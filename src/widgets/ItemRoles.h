#pragma once

// The item data roles that the kit's views and the module's models share, by number.
namespace ItemRoles {

enum : int {
    // A CTreeViewItem cell's flags, as an int.
    FlagsRole = 31,
    // The kind code of a tree item (Qt::UserRole + 1).
    KindRole = 33,
    // Qt::UserRole + 100: a stream's online flag in the stream tree; the keyword search
    // skips rows whose value here is 2, 3 or 4.
    StateRole = 132,
    // The values of the table delegate's date-time and date editors.
    DateTimeRole = 138,
    DateRole = 139,
};

}  // namespace ItemRoles
