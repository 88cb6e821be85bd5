// The item models of the management frames' tables, made for the TV wall's model registry.
#pragma once

class QAbstractItemModel;

namespace ManagementTableModels {

// The model registered under the id (3 the device table, 4 the big-screen table), with no
// parent, or null for any other id.
QAbstractItemModel* Make(int id);

}  // namespace ManagementTableModels
