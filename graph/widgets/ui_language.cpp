#include "ui_language.h"

#include <QString>

namespace zg {

namespace {
zl::Language current = zl::Language::Japanese;
} // namespace

bool installLanguage(zl::Language lang) {
    current = lang;
    const bool windows = zl::installTranslation(lang, QStringLiteral("zepgraph"));
    const bool logic = zl::installLogicTranslation(lang);
    return windows && logic;
}

zl::Language uiLanguage() { return current; }

} // namespace zg
