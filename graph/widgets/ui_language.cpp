/*
 * Installs the translations and picks fonts by the language installed at the time of the call, so
 * a font handed out earlier does not follow a later change.
 */
#include "ui_language.h"

#include "twips.h"

#include <QString>

#include <cstring>

namespace zg {

bool installLanguage(zl::Language lang) {
    // Both run before the results are joined, so a failure of the first does not skip the second.
    const bool windows = zl::installTranslation(lang, QStringLiteral("zepgraph"));
    const bool logic = zl::installLogicTranslation(lang);
    return windows && logic;
}

zl::Language uiLanguage() { return zl::installedLanguage(); }

QFont interfaceFont(const char* faceUtf8, double points) {
    if (uiLanguage() != zl::Language::English) return faceFont(faceUtf8, points);
    const char* western = std::strcmp(faceUtf8, "ＭＳ 明朝") == 0       ? "Times New Roman"
                          : std::strcmp(faceUtf8, "ＭＳ ゴシック") == 0 ? "Arial"
                                                                        : faceUtf8;
    QFont f = faceFont(western, points);
    // The Japanese face behind it for any character the Western one lacks.
    if (western != faceUtf8) f.setFamilies({f.family(), faceFont(faceUtf8, points).family()});
    return f;
}

} // namespace zg
