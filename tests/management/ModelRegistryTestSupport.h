// The model registry's models made again for each test case: the registry builds them once per
// process from what the managers hold at that moment, so later cases would see the devices and
// screens of the first one.
#pragma once

#include "management/ManagementTableModels.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"

namespace modelregistry {

// Every model made again from the decoders and screens the managers hold now, in the registry's
// own order. No page or dialog may hold one of the old models.
inline void RemakeModels()
{
    ModelManager* registry = ModelManager::GetInstance();
    registry->DeleteAll();
    if (QAbstractItemModel* table = ManagementTableModels::Make(ModelManager::enumDeviceTable))
        registry->AddModel(ModelManager::enumDeviceTable, table);
    registry->AddModel(ModelManager::enumDecoderTree, new TvwallGroupModelEx(nullptr));
    registry->AddModel(ModelManager::enumStreamTree, new CTvwallStreamModelEx(nullptr));
    if (QAbstractItemModel* table = ManagementTableModels::Make(ModelManager::enumBigScreenTable))
        registry->AddModel(ModelManager::enumBigScreenTable, table);
}

inline TvwallGroupModelEx* DecoderTree()
{
    return dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree));
}

}  // namespace modelregistry
