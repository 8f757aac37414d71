/*
 * Stores the interface language chosen in the menu and ticks the stored choice when the menu
 * opens. The running interface is not switched; choose() only saves and, where needed, tells the
 * user about the next start. An absent setting stands for the system's language.
 */
#include "language_menu.h"

#include "graphwin.h"
#include "ui_language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

namespace zg {

namespace {

constexpr const char* kKey = "language";

QSettings settings() { return QSettings(QStringLiteral("zepgraph"), QStringLiteral("zepgraph")); }

// Keeps the choice; when the language of the next start differs from the one now spoken, says that
// the change waits for it.
void choose(GraphWindow& w, std::optional<zl::Language> lang) {
    saveLanguage(lang);
    // Compares resolved languages, not choices: going from the system's language to Japanese gives
    // no message if the interface already speaks Japanese.
    if (zl::systemLanguage(lang) == uiLanguage()) return;
    const QString text = QCoreApplication::translate(
        "zg::GraphWindow", "表示する言語は、次に Zep-Graph を起動したときから変わります。");
    w.ui().messageBox(text.toStdString(), zl::kCaption, MB_OK | MB_ICONINFORMATION);
}

} // namespace

std::optional<zl::Language> savedLanguage() {
    return zl::languageNamed(settings().value(kKey).toString().toStdString());
}

// The system's language is stored by removing the key, so that a later change of locale still
// takes effect.
void saveLanguage(std::optional<zl::Language> lang) {
    QSettings s = settings();
    if (lang)
        s.setValue(kKey, QString::fromLatin1(zl::languageName(*lang)));
    else
        s.remove(kKey);
}

void bindLanguageCommands(GraphWindow& w) {
    // The index is the number in the action name Language(k), and the menu handler below maps the
    // saved choice back to the same numbers.
    const std::optional<zl::Language> choices[3] = {std::nullopt, zl::Language::Japanese,
                                                    zl::Language::English};
    auto* group = new QActionGroup(&w);
    for (int k = 0; k < 3; ++k) {
        QAction* a = w.command(QStringLiteral("Language(%1)").arg(k));
        if (!a) continue;
        a->setCheckable(true);
        group->addAction(a);
        w.setCommand(a->objectName(), [&w, lang = choices[k]] { choose(w, lang); });
    }
    // The choice kept shows checked whenever the menu drops down.
    if (auto* menu = w.findChild<QMenu*>(QStringLiteral("LanguageMenu")))
        QObject::connect(menu, &QMenu::aboutToShow, &w, [&w] {
            // Reads the settings afresh, so the tick follows what was saved and not the last
            // click. The group is exclusive, so checking one action clears the others.
            const std::optional<zl::Language> saved = savedLanguage();
            const int k = !saved ? 0 : *saved == zl::Language::Japanese ? 1 : 2;
            if (QAction* a = w.command(QStringLiteral("Language(%1)").arg(k))) a->setChecked(true);
        });
}

} // namespace zg
