#pragma once

#include <QPointer>
#include <QTranslator>

// Installs the module's translators of the chosen language in the
// application, removing the pair installed before.
class ModuleTranslator {
public:
    // 0 or 12 English, 1 or 13 Chinese, another code keeps the language.
    static void Apply(int language);

private:
    static QPointer<QTranslator> s_pModule;
    static QPointer<QTranslator> s_pQt;
};
