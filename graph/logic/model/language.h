// The language the programs speak: Japanese, in which every text is written, or English through the
// translations (translations/*.ts, compiled to .qm files). An explicit choice (--lang, the window's
// setting) wins; otherwise the user's locale decides as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG): Japanese for ja, English for every other language.
#pragma once
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace zl {

enum class Language { Japanese, English };

// "ja" or "en", as --lang and the settings write them; nothing for any other word.
std::optional<Language> languageNamed(std::string_view name);
const char* languageName(Language lang);

// The language for an explicit choice (when there is one) and the user's languages in order of
// preference (QLocale::uiLanguages: "ja-JP", "en-US", "C", ...). The first of them that is Japanese or
// English decides; a list with neither speaks English.
Language chooseLanguage(std::optional<Language> explicitChoice, const QStringList& uiLanguages);

// chooseLanguage over the system locale's languages.
Language systemLanguage(std::optional<Language> explicitChoice = std::nullopt);

// The folders searched for the .qm files, in order: translations/ beside the program (the build
// tree), then share/zepgraph/translations of the installed tree.
QStringList translationDirs();

// Installs on the application the translation `base`_en.qm for English, replacing the one installed
// before under the same base name; for Japanese removes it, so every text stays as it is written.
// Returns false when English is asked for and the file is not found (the texts stay Japanese).
// Needs a QCoreApplication.
bool installTranslation(Language lang, const QString& base);

// The language of the last translation installed: Japanese before any, and after English was asked
// for and not found. The help pages and other texts outside the translations follow it.
Language installedLanguage();

// The logic's own translation (zeplogic_en.qm): the messages, captions and prompts of graph/logic.
inline bool installLogicTranslation(Language lang) {
    return installTranslation(lang, QStringLiteral("zeplogic"));
}

} // namespace zl
