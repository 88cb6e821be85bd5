// The split layouts of a template by name; the table owns them.
#pragma once

#include "tvwall/canvas/ElementConfig.h"

#include <QString>

#include <map>
#include <memory>

class ElementConfigMap {
public:
    ElementConfigMap() = default;
    ~ElementConfigMap();
    ElementConfigMap(const ElementConfigMap&) = delete;
    ElementConfigMap& operator=(const ElementConfigMap&) = delete;

    // Takes the layout; one of the same name is destroyed first.
    void Insert(std::unique_ptr<ElementConfig> pConfig);
    // Null when absent.
    const ElementConfig* Find(const QString& strName) const;
    void Remove(const QString& strName);
    void Clear();
    int Count() const;

private:
    std::map<QString, std::unique_ptr<ElementConfig>> m_mapConfigs;
};
