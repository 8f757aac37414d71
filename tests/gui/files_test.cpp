// The file commands from the window: the close refused on Cancel, the toolbar's file buttons, the
// command line of the start, the print dialog and printing into a PDF file with the overlay page.
#include "gui_test.h"
#include "insatsu.h"
#include "modal_script.h"
#include "printing.h"
#include "startup.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Pages of a PDF file: its page objects.
int pdfPages(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("%PDF")) return -1;
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ") +
               bytes.count("/Type /Page/") + bytes.count("/Type /Page>"));
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    // The template command's dialog opens on the starting graphs that come with the program, and each
    // of them loads as a template.
    void templateDialogOffersTheInstalledTemplates() {
        gt::Window win;
        const QString dir = zg::templateDirectory();
        QVERIFY(!dir.isEmpty());
        for (const char* name : {"linear.zep", "loglog.zep", "two-y-axes.zep", "error-bars.zep"}) {
            const std::string path = (dir + "/" + name).toStdString();
            win.doc().templatePath.clear();
            win.ui.openAnswers = {path};
            win.w->run("TemplateLoad");
            QCOMPARE(QString::fromStdString(win.ui.openRequests.back().initialName), dir + "/");
            QCOMPARE(win.doc().templatePath, path);
            QVERIFY(win.ui.messages.empty());
        }
        QCOMPARE(win.doc().LogMemoriMX, int16_t(0));
        win.doc().templatePath.clear();
        win.ui.openAnswers = {(dir + "/loglog.zep").toStdString()};
        win.w->run("TemplateLoad");
        QCOMPARE(win.doc().LogMemoriMX, int16_t(1));
        QCOMPARE(win.doc().LogMemoriMY, int16_t(1));
    }

    void closeIsRefusedOnCancel() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        zl::markModified(w.document());
        win.ui.answers = {IDCANCEL};
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(win.ui.messages.size(), size_t(1));
        QCOMPARE(win.ui.messages[0].text,
                 std::string("Zep-Graph [無題] の内容が変更されています\n現在のグラフを保存しますか？"));
        // Yes with the save dialog cancelled keeps the program running as well.
        win.ui.answers = {IDYES};
        win.ui.saveAnswers = {std::nullopt};
        w.run("End");
        QVERIFY(w.isVisible());
        // No ends it.
        win.ui.answers = {IDNO};
        QVERIFY(w.close());
    }

    void toolbarFileButtons() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        gt::Files files;
        const std::string p = files.graph("a.zep", 321, 1);
        win.ui.openAnswers = {p};
        QTest::mouseClick(w.findChild<QToolButton*>("ToolButton(1)"), Qt::LeftButton);
        QCOMPARE(w.document().XScalemax, 321.0f);
        QCOMPARE(w.windowTitle(), "Zep-Graph [" + QString::fromStdString(p) + "]");
        // Button 2 saves under a new name.
        const std::string q = files.path("b.zep");
        win.ui.saveAnswers = {q};
        QTest::mouseClick(w.findChild<QToolButton*>("ToolButton(2)"), Qt::LeftButton);
        QCOMPARE(win.ui.saveRequests.size(), size_t(1));
        QVERIFY(QFile::exists(QString::fromStdString(q)));
        QCOMPARE(w.windowTitle(), "Zep-Graph [" + QString::fromStdString(q) + "]");
        // Button 0 starts a new graph without asking: nothing has changed.
        QTest::mouseClick(w.findChild<QToolButton*>("ToolButton(0)"), Qt::LeftButton);
        QVERIFY(win.ui.messages.empty());
        QCOMPARE(w.windowTitle(), QString("Zep-Graph [無題]"));
        QCOMPARE(w.document().Nseries, int16_t(0));
    }

    void commandLineOfTheStart() {
        gt::Files files;
        const std::string base = files.graph("base.zep", 111), data = files.graph("data.zep", 222, 2);
        gt::Window win({"/t", base, data});
        QCOMPARE(win.doc().XScalemax, 222.0f);
        QCOMPARE(win.doc().Nseries, int16_t(2));
        QCOMPARE(win.w->windowTitle(), "Zep-Graph [" + QString::fromStdString(data) + "]");
        win.w->run("Newpaper");
        QCOMPARE(win.doc().XScalemax, 111.0f);
        QCOMPARE(win.w->windowTitle(), QString("Zep-Graph [無題]"));
    }

    void printDialogAnswers() {
        zg::InsatsuDialog dlg;
        QCOMPARE(dlg.windowTitle(), QString("グラフの印刷"));
        struct Case {
            bool tick;
            const char* button;
            zl::PrintResult result;
        };
        for (Case c : {Case{false, "Command1", zl::kPrintPage}, Case{true, "Command1", zl::kPrintOverlay},
                       Case{true, "Command2", zl::kPrintCancel}}) {
            gt::ModalScript script;
            script.then([&dlg, c](QDialog&) {
                if (c.tick) dlg.overlayBox()->setChecked(true);
                dlg.findChild<QPushButton*>(c.button)->click();
            });
            QCOMPARE(dlg.ask(), c.result);
            // The overlay box is cleared every time.
            QVERIFY(!dlg.overlayBox()->isChecked());
        }
    }

    // With no printer on the system the print goes into a PDF file; an overlay print and the next one
    // share one sheet.
    void printsToPdfWithOverlay() {
        gt::Window win({gt::exampleGraph()});
        zg::GraphWindow& w = *win.w;
        zg::PrinterSession printer(&w, win.ui, w.document());
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        gt::Files files;
        const std::string one = files.path("one.pdf"), two = files.path("two.pdf");
        win.ui.saveAnswers = {one, two};
        w.files().print(zl::kPrintOverlay, printer);
        QVERIFY(printer.documentOpen());
        w.files().print(zl::kPrintPage, printer);
        QVERIFY(!printer.documentOpen());
        QCOMPARE(win.ui.saveRequests.size(), size_t(1));
        QCOMPARE(pdfPages(one), 1);
        // A plain print is a sheet of its own.
        w.files().print(zl::kPrintPage, printer);
        QCOMPARE(pdfPages(two), 1);
        QCOMPARE(win.ui.saveRequests.size(), size_t(2));
        QVERIFY(win.ui.messages.empty());
        // A cancelled choice of the file prints nothing.
        w.files().print(zl::kPrintPage, printer);
        QVERIFY(!printer.documentOpen());
    }

    // --render draws the graph of the command line into a PNG file; a graph that cannot be read
    // writes nothing and fails.
    void renderWithoutWindows() {
        gt::Files files;
        zg::ProgramArgs args;
        args.renderPath = QString::fromStdString(files.path("out.png"));
        args.words = {gt::exampleGraph()};
        QCOMPARE(zg::runRender(args), 0);
        QImage img(args.renderPath);
        QVERIFY(!img.isNull());
        QCOMPARE(img.pixel(img.width() / 2, img.height() / 12), qRgb(255, 255, 255));
        args.renderPath = QString::fromStdString(files.path("none.png"));
        args.words = {files.path("missing.zep")};
        QCOMPARE(zg::runRender(args), 1);
        QVERIFY(!QFile::exists(args.renderPath));
    }
};

ZEP_GUI_TEST(FilesTest)
#include "files_test.moc"
