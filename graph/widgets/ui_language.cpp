#include "ui_language.h"

#include <QString>

namespace zg {

bool installLanguage(zl::Language lang) {
    const bool windows = zl::installTranslation(lang, QStringLiteral("zepgraph"));
    const bool logic = zl::installLogicTranslation(lang);
    return windows && logic;
}

zl::Language uiLanguage() { return zl::installedLanguage(); }

} // namespace zg
