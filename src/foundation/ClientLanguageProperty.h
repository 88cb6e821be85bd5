#pragma once

#include "foundation/KorvaneExport.h"

#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QTranslator>

// One language entry of one client module: its locale, the module's
// translator, Qt's translator and the start-up image.
class KORVANE_API ClientLanguageProperty {
public:
    ClientLanguageProperty();
    virtual ~ClientLanguageProperty();

    int GetLanguage() const { return m_iLanguage; }
    void SetLanguage(int language) { m_iLanguage = language; }
    const QLocale& GetLocale() const { return m_locale; }
    void SetLocale(const QLocale& locale) { m_locale = locale; }
    int GetModuleKind() const { return m_iModuleKind; }
    void SetModuleKind(int kind) { m_iModuleKind = kind; }

    QTranslator* GetModuleTranslator() const { return m_pModuleTranslator; }
    void SetModuleTranslator(QTranslator* translator) { m_pModuleTranslator = translator; }
    QTranslator* GetQtTranslator() const { return m_pQtTranslator; }
    void SetQtTranslator(QTranslator* translator) { m_pQtTranslator = translator; }

    const QPixmap& GetStartupImage() const { return m_startupImage; }
    // Loads the start-up image of a language code; other codes leave it unchanged.
    void SetStartupImage(int languageCode);

private:
    ClientLanguageProperty(const ClientLanguageProperty&) = delete;
    ClientLanguageProperty& operator=(const ClientLanguageProperty&) = delete;

    int m_iLanguage;
    QLocale m_locale;
    QPointer<QTranslator> m_pModuleTranslator;
    QPointer<QTranslator> m_pQtTranslator;
    QPixmap m_startupImage;
    int m_iModuleKind;
};
