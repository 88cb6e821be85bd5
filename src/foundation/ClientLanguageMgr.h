#pragma once

#include "foundation/CSingleton.h"
#include "foundation/ClientLanguageProperty.h"
#include "foundation/KorvaneExport.h"

#include <QString>
#include <QVector>

// The translations of the client's modules in English and Chinese, loaded
// once from the translations folder beside the executable.
class KORVANE_API ClientLanguageMgr : public Korvane::CSingleton<ClientLanguageMgr> {
public:
    enum { English = 0, Chinese = 1 };
    enum { KindConfiguration = 1, KindIoGroup = 2, KindVistrel = 3 };

    // Translations under the executable's directory.
    ClientLanguageMgr();
    // Translations under baseDir (a directory holding translations/).
    explicit ClientLanguageMgr(const QString& baseDir);
    ~ClientLanguageMgr();

    // 0 and 12 English, 1 and 13 Chinese; any other code keeps the current language.
    void SetLanguage(int code);
    int GetLanguage() const { return m_iCurLanguage; }
    void SetModuleKind(int kind) { m_iCurModuleKind = kind; }
    int GetModuleKind() const { return m_iCurModuleKind; }

    // The entry of the current kind and language, else of the kind in English, else null.
    ClientLanguageProperty* GetTranslators() const;
    bool LoadEntry(int moduleKind, int languageCode);

    const QVector<ClientLanguageProperty*>& GetEntries() const { return m_vecEntries; }

private:
    ClientLanguageProperty* FindEntry(int moduleKind, int language) const;

    QString m_strBaseDir;
    QVector<ClientLanguageProperty*> m_vecEntries;
    int m_iCurLanguage;
    int m_iCurModuleKind;
};

KORVANE_SINGLETON_EXTERN(ClientLanguageMgr)
