#pragma once

#include <QString>
#include <QVariant>

// A small settings store whose keys last as long as the object: each store has
// a scope of its own (organisation "Temporary" and an application name that no
// other store uses), which its destructor clears.
class CTemporarySettings {
public:
    CTemporarySettings();
    ~CTemporarySettings();

    CTemporarySettings(const CTemporarySettings&) = delete;
    CTemporarySettings& operator=(const CTemporarySettings&) = delete;

    void SetScope(const QString& organisation, const QString& application);
    QString GetOrganisation() const { return m_strOrganisation; }
    QString GetApplication() const { return m_strApplication; }

    void SetValue(const QString& key, const QVariant& value);
    QVariant GetValue(const QString& key, const QVariant& defaultValue = QVariant()) const;
    // Removes every key of the scope.
    void Clear();

private:
    QString m_strOrganisation;
    QString m_strApplication;
    bool m_bOwnScope;
};
