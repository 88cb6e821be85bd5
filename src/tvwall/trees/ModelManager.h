// The registry of the item models that the module's trees and tables share, each made once
// and found by its id: 2 the decoder tree, 3 the device table, 4 the big-screen table, 5 the
// group and stream tree. Ids without a model answer null.
#pragma once

#include "foundation/CSingleton.h"

#include <QMap>

class QAbstractItemModel;

class ModelManager : public Korvane::CSingleton<ModelManager> {
public:
    enum { enumDecoderTree = 2, enumDeviceTable = 3, enumBigScreenTable = 4, enumStreamTree = 5 };

    // Makes and registers the models in the order device table, decoder tree, stream tree,
    // big-screen table; the tables come from IManagementTableModels, a table it does not make
    // stays unregistered.
    ModelManager();
    ~ModelManager();

    // Stores the model under a free id and takes it over; a taken id keeps its model
    // (the caller keeps the one refused).
    bool AddModel(int id, QAbstractItemModel* pModel);
    QAbstractItemModel* GetModel(int id) const;
    // Destroys every registered model.
    void DeleteAll();

private:
    QMap<int, QAbstractItemModel*> m_mapModels;
};
