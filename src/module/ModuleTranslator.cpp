/*
 * Switches the application's translators when the language changes. The installed pair is
 * remembered in QPointers, which turn null if a translator is deleted elsewhere, so the next Apply
 * never removes a dangling one.
 */
#include "module/ModuleTranslator.h"

#include "foundation/ClientLanguageMgr.h"

#include <QCoreApplication>
#include <QTranslator>

QPointer<QTranslator> ModuleTranslator::s_pModule;
QPointer<QTranslator> ModuleTranslator::s_pQt;

void ModuleTranslator::Apply(int language)
{
    ClientLanguageMgr* languages = Korvane::CSingleton<ClientLanguageMgr>::GetInstance();
    languages->SetLanguage(language);
    languages->SetModuleKind(ClientLanguageMgr::KindVistrel);
    ClientLanguageProperty* entry = languages->GetTranslators();
    // With no entry the pair already installed stays in place, although the language manager has
    // taken the new settings.
    if (!entry) return;

    if (s_pModule) QCoreApplication::removeTranslator(s_pModule);
    if (s_pQt) QCoreApplication::removeTranslator(s_pQt);
    s_pModule = entry->GetModuleTranslator();
    s_pQt = entry->GetQtTranslator();
    if (s_pModule) QCoreApplication::installTranslator(s_pModule);
    if (s_pQt) QCoreApplication::installTranslator(s_pQt);
}
