// The language of the windows: --lang on the command line, the choice kept from the window's
// settings menu and the locale, in that order; in English every menu speaks English with mnemonics
// that work (each item keeps one where the Japanese has one, and no two items of a menu share one).
#include "clpdata.h"
#include "doc_fixture.h"
#include "edit/data_editor.h"
#include "graph_menus.h"
#include "gui_test.h"
#include "language_fixture.h"
#include "language_menu.h"
#include "startup.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <map>

namespace {

// The mnemonic letter of a caption ("Save &As..." gives 'a'), or 0.
QChar mnemonic(const QString& caption) {
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != u'&') continue;
        if (caption[k + 1] == u'&') {
            ++k;
            continue;
        }
        return caption[k + 1].toLower();
    }
    return QChar();
}

// The mnemonic faults of one menu's items (or the menu bar's).
QStringList mnemonicFaults(const QString& menu, const QList<QAction*>& actions) {
    QStringList faults;
    std::map<QChar, QString> taken;
    for (const QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty()) continue;
        const QChar m = mnemonic(a->text());
        if (m.isNull()) continue;
        auto [at, fresh] = taken.emplace(m, a->text());
        if (!fresh) faults << QString("%1: \"%2\" and \"%3\" share &%4").arg(menu, at->second, a->text(), m);
    }
    return faults;
}

// Runs parseProgramArgs on a command line given as words after the program's name.
zg::ProgramArgs parsed(QStringList words) {
    words.prepend("zepgraph");
    std::vector<QByteArray> bytes;
    for (const QString& w : words) bytes.push_back(w.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    return zg::parseProgramArgs(int(argv.size()), argv.data());
}

} // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void init() { zg::saveLanguage(std::nullopt); }
    void cleanup() {
        zg::saveLanguage(std::nullopt);
        zg::installLanguage(zl::Language::Japanese);
    }

    void langOptionNamesTheLanguage_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("language"); // -1: none, 0 Japanese, 1 English
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QStringList{"a.zep"} << -1 << "";
        QTest::newRow("en") << QStringList{"--lang", "en", "a.zep"} << 1 << "";
        QTest::newRow("ja after =") << QStringList{"--lang=ja"} << 0 << "";
        QTest::newRow("the later wins") << QStringList{"--lang=ja", "--lang", "en"} << 1 << "";
        QTest::newRow("other word") << QStringList{"--lang", "de"} << -1 << "--lang takes ja or en";
        QTest::newRow("no word") << QStringList{"--lang"} << -1 << "--lang takes ja or en";
        QTest::newRow("empty") << QStringList{"--lang="} << -1 << "--lang takes ja or en";
        QTest::newRow("after --") << QStringList{"--", "--lang"} << -1 << "";
        QTest::newRow("longer name") << QStringList{"--language=en"} << -1
                                     << "unknown option '--language=en'";
    }
    void langOptionNamesTheLanguage() {
        QFETCH(QStringList, words);
        QFETCH(int, language);
        QFETCH(QString, error);
        const zg::ProgramArgs a = parsed(words);
        QCOMPARE(QString::fromStdString(a.error), error);
        if (!error.isEmpty()) return;
        QCOMPARE(a.language.has_value(), language >= 0);
        if (a.language) QCOMPARE(int(*a.language), language);
    }

    // --lang over the choice kept, the choice kept over the locale; English installs the translations.
    void startSpeaksTheChosenLanguage() {
        zg::ProgramArgs args;
        zg::saveLanguage(zl::Language::English);
        QCOMPARE(zg::startLanguage(args), zl::Language::English);
        QCOMPARE(zg::uiLanguage(), zl::Language::English);
        QCOMPARE(QCoreApplication::translate("zg::FormBase", "ｷｬﾝｾﾙ"), QString("Cancel"));
        args.language = zl::Language::Japanese;
        QCOMPARE(zg::startLanguage(args), zl::Language::Japanese);
        QCOMPARE(QCoreApplication::translate("zg::FormBase", "ｷｬﾝｾﾙ"), QString("ｷｬﾝｾﾙ"));
        // With nothing chosen, the locale decides.
        zg::saveLanguage(std::nullopt);
        QCOMPARE(zg::startLanguage(zg::ProgramArgs{}), zl::systemLanguage());
    }

    // The settings menu's language items keep the choice, check it when the menu drops down, and say
    // that a change waits for the next start.
    void menuKeepsTheChoiceForTheNextStart() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        w.run("Language(2)");
        QCOMPARE(zg::savedLanguage(), std::optional(zl::Language::English));
        QCOMPARE(QSettings("zepgraph", "zepgraph").value("language").toString(), QString("en"));
        QCOMPARE(win.ui.messages.size(), size_t(1));
        QCOMPARE(win.ui.messages[0].text,
                 std::string("表示する言語は、次に Zep-Graph を起動したときから変わります。"));
        // Japanese, which is spoken now, needs no word.
        w.run("Language(1)");
        QCOMPARE(zg::savedLanguage(), std::optional(zl::Language::Japanese));
        QCOMPARE(win.ui.messages.size(), size_t(1));
        QMenu* menu = w.findChild<QMenu*>("LanguageMenu");
        emit menu->aboutToShow();
        QVERIFY(w.command("Language(1)")->isChecked());
        QVERIFY(!w.command("Language(0)")->isChecked());
        w.run("Language(0)");
        QCOMPARE(zg::savedLanguage(), std::nullopt);
        QVERIFY(!QSettings("zepgraph", "zepgraph").contains("language"));
        emit menu->aboutToShow();
        QVERIFY(w.command("Language(0)")->isChecked());
    }

    void englishMenusHaveWorkingMnemonics() {
        gt::English english;
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        QStringList faults = mnemonicFaults("menu bar", w.menuBar()->actions());
        for (const QMenu* m : w.findChildren<QMenu*>())
            faults << mnemonicFaults(m->objectName(), m->actions());
        int count = 0;
        const zg::MenuItemDef* items = zg::mainMenuItems(&count);
        for (int i = 0; i < count; ++i) {
            const QString source = QString::fromUtf8(items[i].caption);
            if (source == "-") continue;
            const QString text = w.command(QString::fromUtf8(items[i].name))->text();
            if (!mnemonic(source).isNull() && mnemonic(text).isNull())
                faults << QString("\"%1\" lost its mnemonic").arg(text);
            // Every caption that is not plain ASCII (numbers, "English") comes out translated, but the
            // face names, which are data, and the name of Japanese in Japanese.
            bool ascii = true;
            for (QChar c : source) ascii = ascii && c.unicode() < 0x80;
            const bool data = QByteArray(items[i].name).startsWith("Moji_Font(") || source == "日本語";
            if (!ascii && !data && text == source) faults << QString("\"%1\" untranslated").arg(text);
        }
        // The data editor's own menus.
        std::unique_ptr<zl::Document> doc = zt::newDocument();
        zt::addCurve(*doc, {1, 2, 3}, {4, 5, 6});
        zg::ClpdataForm editor(*doc, 1, zl::loadDataSheet(*doc, 1), false, win.ui);
        for (const QMenuBar* bar : editor.findChildren<QMenuBar*>())
            faults << mnemonicFaults("data editor", bar->actions());
        for (const QMenu* m : editor.findChildren<QMenu*>())
            faults << mnemonicFaults("data editor " + m->title(), m->actions());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(w.findChild<QMenu*>("Files")->title(), QString("&File"));
        QVERIFY(editor.findChildren<QMenu*>().size() >= 3);
    }
};

ZEP_GUI_TEST(LanguageChoiceTest)
#include "language_choice_test.moc"
