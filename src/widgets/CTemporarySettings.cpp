/*
 * Keeps values in QSettings under a pair of scope names and clears them on destruction. Each
 * access opens a short-lived QSettings with the current names.
 */
#include "widgets/CTemporarySettings.h"

#include <QFile>
#include <QSettings>
#include <QUuid>

CTemporarySettings::CTemporarySettings()
    : m_strOrganisation(QStringLiteral("Temporary")),
      m_strApplication(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_bOwnScope(true)
{
}

CTemporarySettings::~CTemporarySettings()
{
    Clear();
    if (!m_bOwnScope) return;
    // The store's own scope leaves no file behind.
    const QString file = QSettings(m_strOrganisation, m_strApplication).fileName();
    // The temporary QSettings above is already destroyed, so it cannot write the file again.
    QFile::remove(file);
}

// The destructor still clears every key of a scope named here; only its file is kept.
void CTemporarySettings::SetScope(const QString& organisation, const QString& application)
{
    m_strOrganisation = organisation;
    m_strApplication = application;
    m_bOwnScope = false;
}

void CTemporarySettings::SetValue(const QString& key, const QVariant& value)
{
    QSettings settings(m_strOrganisation, m_strApplication);
    settings.setValue(key, value);
}

QVariant CTemporarySettings::GetValue(const QString& key, const QVariant& defaultValue) const
{
    QSettings settings(m_strOrganisation, m_strApplication);
    return settings.value(key, defaultValue);
}

void CTemporarySettings::Clear()
{
    QSettings settings(m_strOrganisation, m_strApplication);
    settings.clear();
}
