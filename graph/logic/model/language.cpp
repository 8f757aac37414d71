/*
 * Chooses between Japanese and English and installs the matching Qt translation. Japanese is the
 * text in the source and needs no file, so installing it only removes a translator. The language
 * last set is kept in one variable for the whole program, shared by all base names.
 */
#include "model/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <map>

namespace zl {

std::optional<Language> languageNamed(std::string_view name) {
    if (name == "ja") return Language::Japanese;
    if (name == "en") return Language::English;
    return std::nullopt;
}

const char* languageName(Language lang) { return lang == Language::Japanese ? "ja" : "en"; }

namespace {

// "ja", "ja-JP", "ja_JP.UTF-8" name Japanese; "jam" (Jamaican) does not.
bool isLanguage(const QString& tag, const char* code) {
    const QString c = QString::fromLatin1(code);
    if (!tag.startsWith(c, Qt::CaseInsensitive)) return false;
    // The size test comes first, so the character behind the code is read only when there is one.
    return tag.size() == c.size() || tag[c.size()] == u'-' || tag[c.size()] == u'_' || tag[c.size()] == u'.';
}

} // namespace

Language chooseLanguage(std::optional<Language> explicitChoice, const QStringList& uiLanguages) {
    if (explicitChoice) return *explicitChoice;
    // The user's order decides: "fr", "ja", "en" gives Japanese, while "fr", "de" falls through to
    // English.
    for (const QString& tag : uiLanguages) {
        if (isLanguage(tag, "ja")) return Language::Japanese;
        if (isLanguage(tag, "en")) return Language::English;
    }
    return Language::English;
}

Language systemLanguage(std::optional<Language> explicitChoice) {
    if (explicitChoice) return *explicitChoice;
    return chooseLanguage(std::nullopt, QLocale::system().uiLanguages());
}

QStringList translationDirs() {
    const QString bin = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(bin + QStringLiteral("/translations")),
            QDir::cleanPath(bin + QStringLiteral("/../share/zepgraph/translations"))};
}

namespace {
Language current = Language::Japanese;
}

Language installedLanguage() { return current; }

bool installTranslation(Language lang, const QString& base) {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application nothing is installed and the current language stays as it was.
    if (!app) return lang == Language::Japanese;
    // One translator per base name, owned by the application; a second choice replaces the first.
    static std::map<QString, QPointer<QTranslator>> installed;
    // A reference, so that setting slot below updates the map. The QPointer turns null when the
    // application deletes the translator, which keeps a dead one from being deleted again.
    QPointer<QTranslator>& slot = installed[base];
    if (slot) {
        // The old translator goes before the new file is looked for, so a failed search leaves the
        // texts in Japanese.
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    if (lang == Language::Japanese) {
        current = lang;
        return true;
    }
    auto* translator = new QTranslator(app);
    const QString file = base + QStringLiteral("_") + QString::fromLatin1(languageName(lang));
    for (const QString& dir : translationDirs()) {
        if (translator->load(file, dir)) {
            QCoreApplication::installTranslator(translator);
            slot = translator;
            current = lang;
            return true;
        }
    }
    delete translator;
    current = Language::Japanese;
    return false;
}

} // namespace zl
