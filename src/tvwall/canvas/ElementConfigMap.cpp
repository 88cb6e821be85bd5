/*
 * Owns the layouts by name and lends out plain pointers, which stay valid until that layout is
 * replaced, removed or cleared.
 */
#include "tvwall/canvas/ElementConfigMap.h"

ElementConfigMap::~ElementConfigMap()
{
    Clear();
}

void ElementConfigMap::Insert(std::unique_ptr<ElementConfig> pConfig)
{
    if (!pConfig) return;
    const QString name = pConfig->Name;
    // Needed because emplace leaves an existing entry alone and would drop the new layout.
    m_mapConfigs.erase(name);
    m_mapConfigs.emplace(name, std::move(pConfig));
}

const ElementConfig* ElementConfigMap::Find(const QString& strName) const
{
    auto it = m_mapConfigs.find(strName);
    return it == m_mapConfigs.end() ? nullptr : it->second.get();
}

void ElementConfigMap::Remove(const QString& strName)
{
    m_mapConfigs.erase(strName);
}

void ElementConfigMap::Clear()
{
    m_mapConfigs.clear();
}

int ElementConfigMap::Count() const
{
    return static_cast<int>(m_mapConfigs.size());
}
