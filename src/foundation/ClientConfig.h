#pragma once

#include "foundation/KorvaneExport.h"

#include <QString>

// One setting of the client configuration: an element name and its value.
class KORVANE_API ClientConfig {
public:
    ClientConfig() = default;
    virtual ~ClientConfig();

    void SetKey(const QString& key) { m_strKey = key; }
    const QString& GetKey() const { return m_strKey; }
    void SetValue(const QString& value) { m_strValue = value; }
    const QString& GetValue() const { return m_strValue; }

private:
    QString m_strKey;
    QString m_strValue;
};
