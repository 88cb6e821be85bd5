/*
 * Turns a registry id into a table model. Each call with a known id allocates a new one, so the
 * caller has to take ownership of it.
 */
#include "management/ManagementTableModels.h"

#include "management/DecodeDevModel.h"
#include "management/ScreenModel.h"
#include "tvwall/trees/ModelManager.h"

#include <QAbstractItemModel>

namespace ManagementTableModels {

QAbstractItemModel* Make(int id)
{
    switch (id) {
        case ModelManager::enumBigScreenTable:
            return new ScreenModel(nullptr);
        case ModelManager::enumDeviceTable:
            return new DecodeDevModel(nullptr);
        default:
            return nullptr;
    }
}

}  // namespace ManagementTableModels
