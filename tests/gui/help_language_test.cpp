// F1 shows the help pages in the language of the interface: the English ones from help/en beside the
// Japanese when English is chosen, the Japanese ones otherwise.
#include "gui_test.h"
#include "model/language.h"
#include "window_fixture.h"

#include <QTest>
#include <QTextBrowser>

namespace {

class HelpLanguageTest : public QObject {
    Q_OBJECT

    // The title of the page F1 shows first, and of the page a link of it leads to.
    static QStringList titlesShown(const QString& link) {
        gt::Window win;
        win.w->activateWindow();
        if (!QTest::qWaitForWindowActive(win.w.get())) return {};
        QTest::keyClick(win.w.get(), Qt::Key_F1);
        auto* browser = win.w->findChild<QTextBrowser*>("HelpBrowser");
        if (!browser) return {};
        QStringList titles = {browser->documentTitle()};
        browser->setSource(QUrl(link));
        titles << browser->documentTitle();
        return titles;
    }

private slots:
    void cleanup() { zl::installLogicTranslation(zl::Language::Japanese); }

    void englishPagesWhenEnglishIsChosen() {
        QVERIFY(zl::installLogicTranslation(zl::Language::English));
        QVERIFY(zg::helpDirectory().endsWith("/en"));
        QCOMPARE(titlesShown("data.html"), QStringList({"Zep-Graph Help Contents", "Reading data"}));
    }

    void japanesePagesOtherwise() {
        QVERIFY(zl::installLogicTranslation(zl::Language::Japanese));
        QVERIFY(!zg::helpDirectory().endsWith("/en"));
        QCOMPARE(titlesShown("data.html"), QStringList({"Zep-Graph ヘルプ 目次", "データの読み込み"}));
    }
};

} // namespace

ZEP_GUI_TEST(HelpLanguageTest)
#include "help_language_test.moc"
