// The main window as a new user drives it: every menu command runs and returns, whatever is built
// behind it; the clipboard commands that need no dialog; the splash that gives way to the start's
// messages; the PDF file that is not replaced without asking.
#include "graph_menus.h"
#include "gui_test.h"
#include "io/metaout.h"
#include "printing.h"
#include "saisho.h"
#include "startup.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// Closes whatever modal dialog is open, for as long as it lives.
class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++closed;
                d->reject();
            }
        });
        timer_.start(20);
    }
    int closed = 0;

private:
    QTimer timer_;
};

QByteArray bytesOf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Each command of the menu tree, picked in turn on the example graph, comes back with the window
    // still there and no dialog left open; those whose dialogs are not built do nothing.
    void everyCommandReturns() {
        gt::Files files;
        const std::string copy = files.path("sample.zep");
        QVERIFY(QFile::copy(QString::fromStdString(gt::exampleGraph()), QString::fromStdString(copy)));
        gt::Window win({copy});
        zg::GraphWindow& w = *win.w;
        const QByteArray before = bytesOf(copy);
        ModalCloser closer;
        int ran = 0;
        for (QAction* a : w.findChildren<QAction*>()) {
            const QString name = a->objectName();
            if (name.isEmpty() || a->isSeparator() || a->menu() || name == "End" || !w.command(name))
                continue;
            w.run(name);
            ++ran;
            QVERIFY2(w.isVisible(), qPrintable(name));
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(name));
        }
        // Every item of the tree but End (its own test closes the window).
        int count = 0, leaves = 0;
        const zg::MenuItemDef* items = zg::mainMenuItems(&count);
        for (int i = 0; i < count; ++i)
            if (std::string(items[i].caption) != "-" &&
                !(i + 1 < count && items[i + 1].depth > items[i].depth))
                ++leaves;
        QCOMPARE(ran, leaves - 1);
        // The print and printer setup dialogs were shown and cancelled.
        QVERIFY(closer.closed >= 2);
        // New came first, so the save commands asked for a name (cancelled) and left the file alone.
        QCOMPARE(bytesOf(copy), before);
    }

    // すべてコピー puts the table of all curves on the clipboard; 図形の貼り付け takes the metafile
    // picture from it as a new figure.
    void clipboardCommandsWithoutDialogs() {
        zt::FakeUiPort ui;
        zg::GraphWindow w(&ui);
        zg::bindFormCommands(w);
        w.show();
        w.start({gt::exampleGraph()});
        QVERIFY(w.document().Nseries > 0);
        w.run("AllCopyMenu");
        QVERIFY(ui.clipboard && !ui.clipboard->empty());
        QVERIFY(ui.clipboard->find('\t') != std::string::npos);

        zl::Document small;
        std::optional<zl::GraphMetafile> g = zl::recordGraph(small, 0.5, ui);
        QVERIFY(g);
        ui.pictures["image/x-wmf"] = zl::placeableMetafile(*g);
        const int figures = w.document().MetaPicCount;
        w.prepareMenu("Hensyu");
        w.run("ZukeiPaste");
        QCOMPARE(int(w.document().MetaPicCount), figures + 1);
        QVERIFY(w.document().modified);
        QVERIFY(ui.messages.empty());
    }

    // A message of the start (a graph on the command line that cannot be read) is not hidden under
    // the splash, which stays on top: the splash gives way to any dialog, not to the main window.
    void splashGivesWayToDialogs() {
        auto* splash = new zg::SaishoWindow;
        splash->stepAsideForDialogs();
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QWidget other;
        other.show();
        QVERIFY(splash->isVisible());
        QMessageBox box(QMessageBox::Warning, "Zep-Graph", "指定したファイルは存在しません");
        box.show();
        QVERIFY(!splash->isVisible());
        box.hide();
        delete splash;
        // Once the splash is gone, dialogs are shown as ever.
        box.show();
        QVERIFY(box.isVisible());
    }

    // Printing into an existing PDF file asks first, in the program's words; No prints nothing and
    // leaves the file as it was.
    void pdfFileIsNotReplacedWithoutAsking() {
        gt::Window win({gt::exampleGraph()});
        zg::GraphWindow& w = *win.w;
        zg::PrinterSession printer(&w, win.ui, w.document());
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        gt::Files files;
        const std::string pdf = files.path("old.pdf");
        {
            QFile f(QString::fromStdString(pdf));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        win.ui.saveAnswers = {pdf};
        win.ui.answers = {IDNO};
        w.files().print(zl::kPrintPage, printer);
        QCOMPARE(win.ui.texts(),
                 std::vector<std::string>{"ファイル " + pdf + " はすでに存在します。\n上書きしますか？"});
        QCOMPARE(win.ui.messages[0].type, unsigned(MB_YESNO | MB_ICONQUESTION));
        QVERIFY(!printer.documentOpen());
        QCOMPARE(bytesOf(pdf), QByteArray("keep"));
        QVERIFY(!win.ui.saveRequests[0].overwritePrompt);
        // Yes replaces it with the printed sheet.
        win.ui.saveAnswers = {pdf};
        win.ui.answers = {IDYES};
        w.files().print(zl::kPrintPage, printer);
        QVERIFY(bytesOf(pdf).startsWith("%PDF"));
    }

    // Qt's own dialogs speak Japanese with the program, where Qt's translations are installed.
    void qtDialogsInJapanese() {
        const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(dir + "/qtbase_ja.qm")) QSKIP("Qt's Japanese translation is not installed");
        QVERIFY(zg::installQtJapanese());
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QApplication::removeTranslator(t);
            delete t;
        }
        QVERIFY(cancel != "Cancel");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }
};

ZEP_GUI_TEST(CommandsTest)
#include "commands_test.moc"
