/*
 * Loads the translators of three module kinds in two languages on construction and later hands out
 * the entry that fits the current selection. SetLanguage and SetModuleKind change just the
 * selection, and GetTranslators searches the loaded entries without touching the disk. The module
 * kind starts at 0, which no entry has, so a kind must be set before GetTranslators can return
 * anything but null.
 */
#include "foundation/ClientLanguageMgr.h"

#include <QCoreApplication>

KORVANE_SINGLETON_INSTANTIATE(ClientLanguageMgr)

namespace {

// Kind 2 in Chinese gives "translations/iogroup_zh.qm". The range check guards the array index,
// and the empty result makes LoadEntry fail.
QString ModuleFile(int moduleKind, bool chinese)
{
    static const char* const kBase[] = {"configuration", "iogroup", "vistrel"};
    if (moduleKind < 1 || moduleKind > 3) return QString();
    return QStringLiteral("translations/%1_%2.qm")
        .arg(QLatin1String(kBase[moduleKind - 1]), chinese ? QStringLiteral("zh") : QStringLiteral("en"));
}

}  // namespace

ClientLanguageMgr::ClientLanguageMgr() : ClientLanguageMgr(QCoreApplication::applicationDirPath()) {}

ClientLanguageMgr::ClientLanguageMgr(const QString& baseDir)
    : m_strBaseDir(baseDir + QLatin1Char('/')), m_iCurLanguage(English), m_iCurModuleKind(0)
{
    for (int kind = KindConfiguration; kind <= KindVistrel; ++kind) {
        LoadEntry(kind, English);
        LoadEntry(kind, Chinese);
    }
}

ClientLanguageMgr::~ClientLanguageMgr()
{
    qDeleteAll(m_vecEntries);
}

// Codes 12 and 13 fold into 0 and 1 here, because FindEntry compares with the language numbers the
// constructor loaded.
void ClientLanguageMgr::SetLanguage(int code)
{
    if (code == 0 || code == 12) {
        m_iCurLanguage = English;
    } else if (code == 1 || code == 13) {
        m_iCurLanguage = Chinese;
    }
}

ClientLanguageProperty* ClientLanguageMgr::FindEntry(int moduleKind, int language) const
{
    for (ClientLanguageProperty* entry : m_vecEntries) {
        if (entry->GetModuleKind() == moduleKind && entry->GetLanguage() == language) return entry;
    }
    return nullptr;
}

ClientLanguageProperty* ClientLanguageMgr::GetTranslators() const
{
    if (ClientLanguageProperty* entry = FindEntry(m_iCurModuleKind, m_iCurLanguage)) return entry;
    return FindEntry(m_iCurModuleKind, English);
}

// Builds a complete entry first and adds it to the list only if its files loaded, so a failed load
// leaves the list as it was.
bool ClientLanguageMgr::LoadEntry(int moduleKind, int languageCode)
{
    auto* entry = new ClientLanguageProperty;
    entry->SetLanguage(languageCode);
    entry->SetModuleKind(moduleKind);
    auto* moduleTranslator = new QTranslator;
    auto* qtTranslator = new QTranslator;

    const QString& dir = m_strBaseDir;
    bool loaded = false;
    const bool english = languageCode == 0 || languageCode == 12;
    const bool chinese = languageCode == 1 || languageCode == 13;
    const QString moduleFile = ModuleFile(moduleKind, chinese);
    if (!moduleFile.isEmpty() && english) {
        if (moduleTranslator->load(dir + moduleFile)) {
            // Qt's own English texts are optional.
            (void)qtTranslator->load(dir + QStringLiteral("translations/qt_en_CN.qm"));
            entry->SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
            loaded = true;
        }
    } else if (!moduleFile.isEmpty() && chinese) {
        if (moduleTranslator->load(dir + moduleFile)) {
            // Unlike English, a Chinese entry needs Qt's own texts as well: without them it is
            // dropped, and GetTranslators falls back to English.
            loaded = qtTranslator->load(dir + QStringLiteral("translations/qt_zh_CN.qm"));
            entry->SetLocale(QLocale(QLocale::Chinese, QLocale::China));
        }
    }

    // The entry takes both translators before the result is checked, so deleting it on failure
    // frees them too.
    entry->SetModuleTranslator(moduleTranslator);
    entry->SetQtTranslator(qtTranslator);
    if (!loaded) {
        delete entry;
        return false;
    }
    m_vecEntries.append(entry);
    return true;
}
