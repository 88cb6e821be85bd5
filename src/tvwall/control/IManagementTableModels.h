// Makes the table models of the management frames (the device table, id 3, and the big-screen
// table, id 4) for the model registry. The module installs the maker at start-up; until then no
// table model is made.
#pragma once

#include "foundation/CUpwardPort.h"

class QAbstractItemModel;

class IManagementTableModels {
public:
    virtual ~IManagementTableModels() = default;

    // A new model with no parent, or null for an id without one.
    virtual QAbstractItemModel* MakeTableModel(int id) = 0;

    static Korvane::CUpwardPort<IManagementTableModels>& Port();
    // The installed maker or the default; never null.
    static IManagementTableModels* Get() { return Port().Get(); }
};
