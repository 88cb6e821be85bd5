#include "management/ManagementTableModels.h"

#include "tvwall/ModelManager.h"

#include <QAbstractItemModel>

namespace ManagementTableModels {

QAbstractItemModel* Make(int id)
{
    switch (id) {
    case ModelManager::enumDeviceTable:
    case ModelManager::enumBigScreenTable:
    default:
        return nullptr;
    }
}

}  // namespace ManagementTableModels
