// Printing through a printer session on a print system the test controls: the setup starting from
// the graph's paper, the job's title, a sheet that does not hold the graph, and printers that cannot
// be reached or do not take the job.
#include "gui_test.h"
#include "io/print_paper.h"
#include "modal_script.h"
#include "printing.h"
#include "window_fixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

struct FakeSystem final : zg::PrintSystem {
    bool printers = false; // with none, the output is a PDF file
    bool ready = true;
    bool taken = true;
    int readyAsked = 0;
    int printersAsked = 0;
    bool hasPrinters() override {
        ++printersAsked;
        return printers;
    }
    bool printerReady(const QPrinter&) override {
        ++readyAsked;
        return ready;
    }
    bool jobTaken(const QPrinter&) override { return taken; }
};

QByteArray fileBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The session over a window's document, with the fake system kept in reach.
struct Session {
    FakeSystem* system;
    std::unique_ptr<zg::PrinterSession> s;
    explicit Session(gt::Window& win, FakeSystem init = {}) {
        auto fake = std::make_unique<FakeSystem>(init);
        system = fake.get();
        s = std::make_unique<zg::PrinterSession>(win.w.get(), win.ui, win.doc(), std::move(fake));
    }
};

void confirmSetup(QDialog& d) {
    auto* box = d.findChild<QDialogButtonBox*>();
    QVERIFY(box);
    box->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    // Making the session (the window does at its start) asks the print system nothing; the printer is
    // made at its first use, which finds no printer here and so prints to a PDF file.
    void printerIsMadeAtFirstUse() {
        gt::Window win;
        Session p(win);
        QCOMPARE(p.system->printersAsked, 0);
        QCOMPARE(p.s->pageHeightTwips() > 0, true);
        QCOMPARE(p.system->printersAsked, 1);
        QCOMPARE(p.s->printer().outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(p.s->printer().fullPage(), true);
        QCOMPARE(p.system->printersAsked, 1);
    }

    // The setup opens at the graph's paper, its button confirms, and confirming it unchanged leaves
    // later prints on that paper.
    void setupStartsFromTheGraphsPaper() {
        gt::Window win;
        gt::Files files;
        Session p(win);
        QPrinter& printer = p.s->printer();
        printer.setOutputFileName(QString::fromStdString(files.path("setup.pdf")));
        gt::ModalScript script;
        script.then([&printer](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("プリンタの設定"));
            auto* box = d.findChild<QDialogButtonBox*>();
            QVERIFY(box);
            QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QString("OK"));
            const QPageLayout l = printer.pageLayout();
            QCOMPARE(l.orientation(), QPageLayout::Landscape);
            QCOMPARE(l.pageSize().id(), QPageSize::A4);
            QCOMPARE(l.margins(), QMarginsF(0, 0, 0, 0));
            confirmSetup(d);
        });
        p.s->setup();
        QVERIFY(script.finished());
        win.w->files().print(zl::kPrintPage, *p.s);
        QVERIFY(win.ui.messages.empty());
        // A4 landscape in points: 842 wide, 595 high.
        const QByteArray pdf = fileBytes(files.path("setup.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.contains("/MediaBox [0 0 841.89") || pdf.contains("/MediaBox [0 0 842"));

        // A graph turned to B5 portrait opens the setup on its new paper.
        win.doc().PaperWidth = 182;
        win.doc().PaperHeight = 257;
        script.then([&printer](QDialog& d) {
            const QPageLayout l = printer.pageLayout();
            QCOMPARE(l.orientation(), QPageLayout::Portrait);
            QCOMPARE(l.pageSize().id(), QPageSize::JisB5); // 182 x 257 mm
            d.reject();
        });
        p.s->setup();
        QVERIFY(script.finished());
    }

    // The job is named after the graph's file, "無題" when it has none.
    void jobCarriesTheFileName() {
        gt::Files files;
        const std::string graph = files.graph("messung.zep", 100);
        gt::Window win({graph});
        Session p(win);
        win.ui.saveAnswers = {files.path("a.pdf"), files.path("b.pdf")};
        win.w->files().print(zl::kPrintPage, *p.s);
        QCOMPARE(p.s->printer().docName(), QString("messung.zep"));
        const QByteArray title =
            QByteArray("\xFE\xFF", 2) + QByteArray("\0m\0e\0s\0s\0u\0n\0g\0.\0z\0e\0p", 22);
        QVERIFY(fileBytes(files.path("a.pdf")).contains(title));
        win.w->run("Newpaper");
        win.w->files().print(zl::kPrintPage, *p.s);
        QCOMPARE(p.s->printer().docName(), QString("無題"));
        QVERIFY(win.ui.messages.empty());
    }

    // A sheet that does not hold the graph's page asks first; No prints nothing.
    void smallerSheetAsksFirst() {
        gt::Window win;
        gt::Files files;
        Session p(win);
        p.s->printer().setOutputFileName(QString::fromStdString(files.path("small.pdf")));
        gt::ModalScript script;
        script.then(confirmSetup);
        p.s->setup();
        // The user turned the sheet to portrait in the setup.
        p.s->printer().setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        win.w->files().print(zl::kPrintPage, *p.s);
        QCOMPARE(win.ui.messages.size(), size_t(1));
        QCOMPARE(QString::fromStdString(win.ui.messages[0].text),
                 QString("プリンタの用紙 (210 × 297 mm) にはグラフの用紙 (297 × 210 mm) が収まりません。\n"
                         "グラフの一部が印刷されません。このまま印刷しますか？\n"
                         "([プリンタの設定]で用紙の方向とサイズを変えられます。)"));
        QVERIFY(!p.s->documentOpen());
        QVERIFY(!QFile::exists(QString::fromStdString(files.path("small.pdf"))));
        win.ui.answers = {IDYES};
        win.w->files().print(zl::kPrintPage, *p.s);
        QCOMPARE(win.ui.messages.size(), size_t(2));
        QVERIFY(fileBytes(files.path("small.pdf")).startsWith("%PDF"));
    }

    // A printer that cannot be reached is told before a page is started; a job it does not take is
    // told when the sheet ends; an overlay sheet ended by the setup is told too.
    void failuresAreTold() {
        gt::Window win;
        gt::Files files;
        const QString failed = QString::fromUtf8(zl::kPrintFailedText);
        {
            FakeSystem init;
            init.printers = true;
            init.ready = false;
            Session p(win, init);
            win.w->files().print(zl::kPrintPage, *p.s);
            QCOMPARE(p.system->readyAsked, 1);
            QVERIFY(!p.s->documentOpen());
            QCOMPARE(win.ui.messages.size(), size_t(1));
            QCOMPARE(QString::fromStdString(win.ui.messages[0].text), failed);
            QCOMPARE(win.ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
        }
        win.ui.messages.clear();
        {
            FakeSystem init;
            init.taken = false;
            Session p(win, init);
            win.ui.saveAnswers = {files.path("lost.pdf"), files.path("overlay.pdf")};
            win.w->files().print(zl::kPrintPage, *p.s);
            QVERIFY(!p.s->documentOpen());
            QCOMPARE(win.ui.messages.size(), size_t(1));
            QCOMPARE(QString::fromStdString(win.ui.messages[0].text), failed);
            win.w->files().print(zl::kPrintOverlay, *p.s);
            QVERIFY(p.s->documentOpen());
            QCOMPARE(win.ui.messages.size(), size_t(1));
            gt::ModalScript script;
            script.then([](QDialog& d) { d.reject(); });
            p.s->setup();
            QVERIFY(!p.s->documentOpen());
            QCOMPARE(win.ui.messages.size(), size_t(2));
            QCOMPARE(QString::fromStdString(win.ui.messages[1].text), failed);
        }
    }
};

ZEP_GUI_TEST(PrintingTest)
#include "printing_test.moc"
