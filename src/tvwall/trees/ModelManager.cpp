/*
 * Builds the shared item models when the registry is constructed, hands them out by id and
 * destroys them in a fixed order. An id without a model is looked up as null, so callers must test
 * what they get.
 */
#include "tvwall/trees/ModelManager.h"

#include "tvwall/control/IManagementTableModels.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/TvwallGroupModelEx.h"

#include <QAbstractItemModel>

ModelManager::ModelManager()
{
    // The models reach each other through the registry only after it is made.
    const auto addTable = [this](int id) {
        if (QAbstractItemModel* model = IManagementTableModels::Get()->MakeTableModel(id)) AddModel(id, model);
    };
    addTable(enumDeviceTable);
    AddModel(enumDecoderTree, new TvwallGroupModelEx(nullptr));
    AddModel(enumStreamTree, new CTvwallStreamModelEx(nullptr));
    addTable(enumBigScreenTable);
}

ModelManager::~ModelManager()
{
    DeleteAll();
}

bool ModelManager::AddModel(int id, QAbstractItemModel* pModel)
{
    Q_ASSERT_X(pModel, "ModelManager::AddModel", "pModel");
    if (!pModel || m_mapModels.contains(id)) return false;
    m_mapModels.insert(id, pModel);
    return true;
}

QAbstractItemModel* ModelManager::GetModel(int id) const
{
    return m_mapModels.value(id, nullptr);
}

void ModelManager::DeleteAll()
{
    // The decoder tree goes first: it refers to the stream tree.
    const QMap<int, QAbstractItemModel*> models = m_mapModels;
    // The registry is emptied before the first delete, so a model looking up another one from its
    // destructor gets null instead of a pointer to a destroyed object. It also makes a second call
    // harmless, such as the destructor's after an explicit one.
    m_mapModels.clear();
    delete models.value(enumDecoderTree, nullptr);
    for (auto it = models.begin(); it != models.end(); ++it) {
        if (it.key() != enumDecoderTree) delete it.value();
    }
}
