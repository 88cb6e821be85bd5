/*
 * Holds the translators and start-up image of one language entry, and frees the translators with
 * it.
 */
#include "foundation/ClientLanguageProperty.h"

ClientLanguageProperty::ClientLanguageProperty() : m_iLanguage(-1), m_iModuleKind(0) {}

ClientLanguageProperty::~ClientLanguageProperty()
{
    // A QPointer becomes null when its object is destroyed elsewhere, so a translator that is
    // already gone is not deleted twice.
    delete m_pModuleTranslator.data();
    delete m_pQtTranslator.data();
}

void ClientLanguageProperty::SetStartupImage(int languageCode)
{
    const char* path = nullptr;
    if (languageCode == 0 || (languageCode >= 2 && languageCode <= 11)) {
        path = ":images/Loading_bg_English.png";
    } else if (languageCode == 1) {
        path = ":images/Loading_bg_Chinese.png";
    } else if (languageCode == 12 || (languageCode >= 14 && languageCode <= 23)) {
        path = ":images/Loading_bg_English_Morv.png";
    } else if (languageCode == 13) {
        path = ":images/Loading_bg_Chinese_Morv.png";
    }
    if (path) m_startupImage = QPixmap(QString::fromLatin1(path));
}
